// The geometry pages of the parametric prism and face: their texts and a copy of the point table.
#include "OstrelaBIM/Entities/DlgTabParamFace3D.h"
#include "OstrelaBIM/Entities/DlgTabPrism.h"
#include "OstrelaBIM/Entities/ParamFace3D.h"
#include "OstrelaBIM/Entities/ParamPrism.h"

namespace {

// The order is that of the page's m_texts, with the height before the origin, unlike
// GetExpressionTexts. Both page methods go through this array, so a text returns to the member it
// came from.
std::array<CString*, CDlgTabPrism::kTextCount> PrismTexts(CParamPrism& prism) {
  return {&prism.directionX, &prism.directionY, &prism.directionZ, &prism.height,  &prism.originX,
          &prism.originY,    &prism.originZ,    &prism.repetitions, &prism.rotation};
}

}  // namespace

std::unique_ptr<CPropertyPage> CParamPrism::MakeGeometryPage(EntitySheet&) {
  auto page = std::make_unique<CDlgTabPrism>(true);
  const auto texts = PrismTexts(*this);
  for (std::size_t i = 0; i < texts.size(); ++i) page->m_texts[i] = *texts[i];
  // The page edits points of its own; the prism's table stays unchanged until TakeGeometryPage
  // copies them back.
  page->m_points = m_pointTable;
  return page;
}

bool CParamPrism::TakeGeometryPage(CPropertyPage& geometry) {
  // The cast is unchecked: the page must be of the kind MakeGeometryPage creates.
  auto& page = static_cast<CDlgTabPrism&>(geometry);
  const auto texts = PrismTexts(*this);
  for (std::size_t i = 0; i < texts.size(); ++i) *texts[i] = page.m_texts[i];
  m_pointTable = page.m_points;
  return page.m_bRemoveTransformation != FALSE;
}

std::unique_ptr<CPropertyPage> CParamFace3D::MakeGeometryPage(EntitySheet&) {
  auto page = std::make_unique<CDlgTabParamFace3D>();
  page->m_strRepetitions = repetitions;
  page->m_points = m_pointTable;
  return page;
}

bool CParamFace3D::TakeGeometryPage(CPropertyPage& geometry) {
  auto& page = static_cast<CDlgTabParamFace3D&>(geometry);
  repetitions = page.m_strRepetitions;
  m_pointTable = page.m_points;
  // The flag is only passed on to the caller; nothing here acts on it.
  return page.m_bRemoveTransformation != FALSE;
}
