#pragma once
// A real popup menu runs its own loop: what a test does while it is open (look at it, type into it)
// runs from a timer once the menu is drawn, and the screen around it is saved for a person to look at.
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>

#include <dlfcn.h>

#include <cstring>
#include <functional>

#include "Platform/Ui/tests/ActWhen.h"
#include "Platform/Ui/tests/ToolkitWindowShown.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {

// Whether a popup menu of the toolkit holds the input and has drawn itself since it was seen
// first (asked of GTK, reached in the library the toolkit loaded).
inline bool MenuDibujado() {
  const auto funcion = [](const char* nombre) { return dlsym(RTLD_DEFAULT, nombre); };
  static const auto actual = reinterpret_cast<void* (*)()>(funcion("gtk_grab_get_current"));
  static const auto tipo = reinterpret_cast<const char* (*)(void*)>(funcion("g_type_name_from_instance"));
  void* menu = actual && tipo ? actual() : nullptr;
  if (menu && std::strcmp(tipo(menu), "GtkMenu") != 0) menu = nullptr;
  return kv::test::DrawnSinceAsked(menu);
}

// Runs the action once inside the loop of the popup menu the test opens next, when the menu is up
// and drawn: the timer only looks for it.
struct AccionConMenu : kv::test::ActWhen {
  explicit AccionConMenu(std::function<void()> hacer) : ActWhen(MenuDibujado, std::move(hacer)) {}
};

// Saves the screen's rectangle from origin as a screenshot.
inline void GuardaPantalla(wxPoint origen, wxSize tamano, const char* nombre) {
  wxScreenDC pantalla;
  wxBitmap imagen(tamano.x, tamano.y);
  wxMemoryDC memoria(imagen);
  memoria.Blit(0, 0, tamano.x, tamano.y, &pantalla, origen.x, origen.y);
  memoria.SelectObject(wxNullBitmap);
  imagen.SaveFile(kv::test::ScreenshotPath(nombre).c_str(), wxBITMAP_TYPE_PNG);
}

}  // namespace cadtest
