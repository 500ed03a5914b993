#include "OstrelaBIM/Tools/ToolDraw.h"

#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Tools/ToolMenus.h"
#include "OstrelaBIM/Tools/ToolTexts.h"

void CToolDraw::OnRButtonDown(CIGView& view, UINT, POINT point) {
  using namespace tool_menus;
  CPoint screen(point);
  if (view.GetSafeHwnd()) view.ClientToScreen(&screen);
  screen.Offset(1, 1);
  CMenu menu, refPoints;
  if (!LoadToolMenu(menu, kPointsMenu) || !LoadToolMenu(refPoints, kRefPointsMenu)) return;
  CMenu* popup = menu.GetSubMenu(kPointPopup);
  if (!popup) return;
  if (OffersSplitWhileDrawing()) {
    InsertMenuItemBefore(*popup, kCancel, kSplitWhileDrawing, ToolText(kSplitWhileDrawing));
    InsertMenuItemBefore(*popup, kCancel, 0, CString());
  }
  if (CMenu* kinds = refPoints.GetSubMenu(0)) {
    popup->InsertMenu(UINT(FindMenuItem(*popup, kCoordinates)), MF_BYPOSITION | MF_POPUP,
                      reinterpret_cast<UINT_PTR>(kinds->GetSafeHmenu()), ToolText(tool_texts::kRefPointPopup));
    refPoints.RemoveMenu(0, MF_BYPOSITION);
  }
  if (ContinuousTool() && !IsInProgress())
    popup->ModifyMenu(kCancel, MF_BYCOMMAND | MF_STRING, kCancel, ToolText(kFinish));
  PrepareContextMenu(*popup, menu);
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, &view);
}
