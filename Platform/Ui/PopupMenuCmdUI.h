#pragma once
// The command states of a dialog's popup menu, asked of the dialog as a frame would ask them (the
// framework does so only for frame windows).
#include "Platform/Ui/Menu.h"

// Runs target's update handlers for every item of popup (nothing for the system menu): a submenu
// item under the id of its submenu's first item, never disabled for want of a handler; any other
// item under its own id, disabled without a handler unless it is a system command (0xF000 on).
void UpdatePopupMenuCmdUI(CCmdTarget* target, CMenu* popup, BOOL systemMenu);
