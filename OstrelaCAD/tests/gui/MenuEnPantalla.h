#pragma once
// A real popup menu runs its own loop: what a test does while it is open (look at it, type into it)
// runs from a timer once the menu is drawn, and the screen around it is saved for a person to look at.
#include "Platform/Ui/tests/PopupMenuOnScreen.h"

namespace cadtest {

inline bool MenuDibujado() { return kv::test::PopupMenuDrawn(); }

using AccionConMenu = kv::test::ActInPopupMenu;

inline void GuardaPantalla(wxPoint origen, wxSize tamano, const char* nombre) {
  kv::test::SaveScreenArea(origen, tamano, nombre);
}

}  // namespace cadtest
