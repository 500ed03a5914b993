#pragma once
// The highlight notice of popup menus: while a popup is tracked, the item under the mouse is told
// to the popup's owner as WM_MENUSELECT (low word the command, high word the flags, the menu that
// holds the item as lParam); as the popup closes the owner hears flags 0xFFFF and no menu.
#include "Platform/Ui/Menu.h"

constexpr UINT MF_HILITE = 0x0080;
constexpr UINT MF_MOUSESELECT = 0x8000;

namespace kv {
// The item of the menu (the tracked popup or one of its submenus) highlighted under the mouse. A
// popup hook calls it to stand for the mouse; nothing happens while no popup is tracked.
void HighlightPopupItem(CMenu& menu, UINT id);
}  // namespace kv
