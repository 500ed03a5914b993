/*
 * Walks the popup by position and has each item's state set from the target's handlers, skipping
 * separators, whose id is 0.
 */
#include "Platform/Ui/PopupMenuCmdUI.h"

namespace {

constexpr UINT kNoCommand = UINT(-1);
constexpr UINT kFirstSystemCommand = 0xF000;

}  // namespace

void UpdatePopupMenuCmdUI(CCmdTarget* target, CMenu* popup, BOOL systemMenu) {
  if (systemMenu || !target || !popup) return;
  for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
    const UINT id = popup->GetMenuItemID(i);
    if (id == 0) continue;
    if (id == kNoCommand) {
      CMenu* submenu = popup->GetSubMenu(i);
      // An empty submenu gives 0 here; it, and one that starts with a separator or a nested
      // submenu, is left as it was.
      const UINT first = submenu && submenu->GetMenuItemCount() > 0 ? submenu->GetMenuItemID(0) : 0;
      if (first != 0 && first != kNoCommand) UpdateMenuItemState(*popup, UINT(i), first, *target, FALSE);
      continue;
    }
    UpdateMenuItemState(*popup, UINT(i), id, *target, id < kFirstSystemCommand);
  }
}
