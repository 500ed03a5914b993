#include "OstrelaBIM/Ui/InterfaceDialogs.h"

#include <utility>

#include "OstrelaBIM/Ui/CleanDialog.h"
#include "OstrelaBIM/Ui/DlgSelectAll.h"

bool CInterfaceDialogs::EditAutoRefPoints(CWnd*, CAutoRefPointsFields&) { return false; }

bool CInterfaceDialogs::EditViewOptions(CWnd*, int, CViewOptionsFields&) { return false; }

bool CInterfaceDialogs::SelectAll(CWnd* parent, CIGDoc& document, short colour) {
  CDlgSelectAll dialog(&document, parent);
  dialog.m_nColor = colour;
  return dialog.DoModal() == IDOK;
}

bool CInterfaceDialogs::ConfirmCleanUp(CWnd* parent, const std::vector<CEntity*>& overlapping,
                                       const std::vector<CEntity*>& defective, const std::vector<CEntity*>& invalidIds) {
  CCleanDialog dialog(parent);
  dialog.m_Overlapping = overlapping;
  dialog.m_Defective = defective;
  dialog.m_InvalidIds = invalidIds;
  return dialog.DoModal() == IDOK;
}

IDocumentDialogs* InstallInterfaceDialogs() {
  static CInterfaceDialogs dialogs;
  return std::exchange(DocumentDialogs(), &dialogs);
}
