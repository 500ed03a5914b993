// The block reference's property sheet: the General page and the parameter page in value editing
// on a working copy of its parameters, taken back on OK.
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/ParamTableSetDialog.h"
#include "OstrelaBIM/Model/EntitySheet.h"

bool CBlockRef::EditProperties(int) {
  CParamTableSetDialog page;
  CParamTable working(m_params);
  CParamTableSetDialog::CurrentTable() = &working;
  CParamTableSetDialog::Mode() = CParamTableSetDialog::kValueMode;
  EntitySheet sheet;
  sheet.pages = {&page};
  sheet.texturePage = false;
  if (RunEntitySheet(*this, sheet) != IDOK) return false;
  m_params = working;
  BuildInstances();
  UpdateBoundingCube();
  UpdateDisplayList();
  return true;
}
