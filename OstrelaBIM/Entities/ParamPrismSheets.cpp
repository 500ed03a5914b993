// The property sheets of the parametric prism and face: their page with the texts and a copy of
// the point table, then the common pages; the document evaluates them after OK.
#include "OstrelaBIM/Entities/DlgTabParamFace3D.h"
#include "OstrelaBIM/Entities/DlgTabPrism.h"
#include "OstrelaBIM/Entities/ParamFace3D.h"
#include "OstrelaBIM/Entities/ParamPrism.h"
#include "OstrelaBIM/Model/EntitySheet.h"

namespace {

// The page of a kind, run with the kind's point table; the table back on OK.
template <class Kind>
bool RunPointTableSheet(Kind& entity, CDlgTabPointTable& page, int colourArgument) {
  page.m_points = entity.GetPointTable();
  EntitySheet sheet;
  sheet.pages = {&page};
  sheet.colourArgument = colourArgument;
  if (RunEntitySheet(entity, sheet) != IDOK) return false;
  entity.GetPointTable() = page.m_points;
  return true;
}

}  // namespace

bool CParamPrism::EditProperties(int colourArgument) {
  CDlgTabPrism page(true);
  const std::array<CString*, CDlgTabPrism::kTextCount> texts = {
      &directionX, &directionY, &directionZ, &height, &originX, &originY, &originZ, &repetitions, &rotation};
  for (std::size_t i = 0; i < texts.size(); ++i) page.m_texts[i] = *texts[i];
  if (!RunPointTableSheet(*this, page, colourArgument)) return false;
  for (std::size_t i = 0; i < texts.size(); ++i) *texts[i] = page.m_texts[i];
  if (page.m_bRemoveTransformation) ResetEditMatrix();
  return true;
}

bool CParamFace3D::EditProperties(int colourArgument) {
  CDlgTabParamFace3D page;
  page.m_strRepetitions = repetitions;
  if (!RunPointTableSheet(*this, page, colourArgument)) return false;
  repetitions = page.m_strRepetitions;
  if (page.m_bRemoveTransformation) ResetEditMatrix();
  return true;
}
