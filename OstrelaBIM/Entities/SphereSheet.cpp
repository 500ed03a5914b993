// The property sheet of the sphere (the sphere's page, then the common pages) and the parametric
// sphere's geometry page.
#include "OstrelaBIM/Entities/DlgTabSphere.h"
#include "OstrelaBIM/Entities/ParamSphere.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Model/EntitySheet.h"

namespace {

// The connection point: the flag and the code's chapter (bits 24-31), kind (16-23) and category.
void LoadConnection(CDlgTabSphere& page, const CSphere& sphere, EntitySheet& sheet) {
  page.m_pDocument = sphere.GetDocument();
  // The lambda holds the sheet by reference and looks up its callback only when called. The
  // callback may therefore be filled in after loading, but the sheet must outlive any use of the
  // page's function.
  page.m_setGeneralColour = [&sheet](short colour) {
    if (sheet.setGeneralColour) sheet.setGeneralColour(colour);
  };
  page.m_bConnection = sphere.TestBit16();
  // Unsigned, so a code with its top bit set shifts down without its sign. 0x02030005 gives
  // chapter 2, kind 3, category 5.
  const auto code = unsigned(sphere.GetConnectionKey());
  page.m_nChapter = int(code >> 24);
  page.m_nType = int(code >> 16 & 0xFF);
  page.m_nCategory = int(code & 0xFFFF);
}

void TakeConnection(const CDlgTabSphere& page, CSphere& sphere) {
  sphere.SetFlags(entity_flags::kBit16, page.m_bConnection != FALSE);
  // The code is stored even when the flag is off.
  sphere.SetConnectionCode(CSphere::PackConnectionCode(page.m_nChapter, page.m_nType, page.m_nCategory));
}

}  // namespace

bool CSphere::EditProperties(int) {
  CDlgTabSphere page(false);
  EntitySheet sheet;
  sheet.pages = {&page};
  page.m_origin = m_centre;
  page.m_radius = GetRadius();
  LoadConnection(page, *this, sheet);
  if (RunEntitySheet(*this, sheet) != IDOK) return false;
  // Taken before the centre is overwritten. From centre (0, 0, 0) and radius point (0, 2, 0), a
  // page with origin (1, 0, 0) and radius 5 gives radius point (1, 5, 0).
  CVector direction = m_radiusPoint - m_centre;
  if (!IsNearZero(direction.Length())) direction.Normalize();
  m_centre = page.m_origin;
  m_radiusPoint = m_centre + direction * page.m_radius;
  TakeConnection(page, *this);
  UpdateBoundingCube();
  UpdateDisplayList();
  return true;
}

std::unique_ptr<CPropertyPage> CParamSphere::MakeGeometryPage(EntitySheet& sheet) {
  auto page = std::make_unique<CDlgTabSphere>(true);
  page->m_strOriginX = originX;
  page->m_strOriginY = originY;
  page->m_strOriginZ = originZ;
  page->m_strRadius = radius;
  page->m_strRepetitions = repetitions;
  LoadConnection(*page, *this, sheet);
  return page;
}

bool CParamSphere::TakeGeometryPage(CPropertyPage& geometry) {
  // The cast is unchecked: geometry has to be the page MakeGeometryPage built.
  auto& page = static_cast<CDlgTabSphere&>(geometry);
  originX = page.m_strOriginX;
  originY = page.m_strOriginY;
  originZ = page.m_strOriginZ;
  radius = page.m_strRadius;
  repetitions = page.m_strRepetitions;
  // Only the parameters, flag and code change here; the sphere's two points are not recomputed.
  TakeConnection(page, *this);
  return page.m_bRemoveTransformation != FALSE;
}
