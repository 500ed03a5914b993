#pragma once
// The command states of a page's popup menu, asked of the page as a frame would ask them.
#include "Platform/Ui/Menu.h"

// Runs destino's update handlers for every item of popup (nothing for the system menu): a
// submenu item under the id of its submenu's first item, never disabled for want of a handler;
// any other item under its own id, disabled without a handler unless it is a system command.
void ActualizarMenuEmergente(CWnd* destino, CMenu* popup, UINT posicion, BOOL menuSistema);
