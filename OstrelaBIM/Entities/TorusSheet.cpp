// The property sheet of the torus (the torus's page, then the common pages) and the parametric
// torus's geometry page.
#include "OstrelaBIM/Entities/DlgTabTorus.h"
#include "OstrelaBIM/Entities/ParamSphere.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Model/EntitySheet.h"

bool CTorus::EditProperties(int) {
  CDlgTabTorus page(false);
  // Filled by position, so the order must follow the members of Shape. The page holds a copy in
  // degrees, and the torus keeps its values unless the sheet ends with OK.
  page.m_shape = {m_centre,    m_axis,        m_torusRadius, m_outerRadius, m_innerRadius, m_startAngle * 180 / kPi,
                  m_endAngle * 180 / kPi, m_ringCount, m_divisions};
  EntitySheet sheet;
  sheet.pages = {&page};
  if (RunEntitySheet(*this, sheet) != IDOK) return false;
  Shape shape = page.m_shape;
  // Back to radians before storing: 90 becomes π/2.
  shape.startAngle *= kPi / 180;
  shape.endAngle *= kPi / 180;
  SetShape(shape);
  // SetShape leaves the box alone, so it is renewed here, before the display list.
  UpdateBoundingCube();
  UpdateDisplayList();
  return true;
}

std::unique_ptr<CPropertyPage> CParamTorus::MakeGeometryPage(EntitySheet&) {
  auto page = std::make_unique<CDlgTabTorus>(true);
  const std::vector<CString*> texts = GetExpressionTexts();
  for (std::size_t i = 0; i < texts.size(); ++i) page->m_texts[i] = *texts[i];
  return page;
}

bool CParamTorus::TakeGeometryPage(CPropertyPage& geometry) {
  // Unchecked cast: the page must be the kind MakeGeometryPage creates. Texts return by the same
  // index they went out with.
  auto& page = static_cast<CDlgTabTorus&>(geometry);
  const std::vector<CString*> texts = GetExpressionTexts();
  for (std::size_t i = 0; i < texts.size(); ++i) *texts[i] = page.m_texts[i];
  return page.m_bRemoveTransformation != FALSE;
}
