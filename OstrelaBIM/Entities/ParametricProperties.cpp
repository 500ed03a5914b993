// The parametric entities' property sheet: the kind's geometry page and the parameter tables page
// in management mode over a copy of the document's tables.
#include "OstrelaBIM/Entities/ParamTableSetDialog.h"
#include "OstrelaBIM/Entities/Parametric.h"
#include "OstrelaBIM/Model/EntitySheet.h"
#include "OstrelaBIM/Model/ModelDocument.h"

namespace parametric {

bool RunPropertySheet(CEntity& entity, EntitySheet& sheet, CPropertyPage* geometry, int& tableKey) {
  CParamTableSetDialog tables;
  IModelDocument* document = entity.GetDocument();
  if (const CParamTableSet* set = document ? document->GetParamTables() : nullptr) tables.m_set = *set;
  tables.m_currentKey = tableKey;
  if (geometry) sheet.pages.push_back(geometry);
  sheet.pages.push_back(&tables);
  if (RunEntitySheet(entity, sheet) != IDOK) return false;
  if (document) document->ReplaceParamTables(tables.m_set);
  tableKey = tables.m_currentKey;
  return true;
}

}  // namespace parametric
