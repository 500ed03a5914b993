#pragma once
// A real popup menu runs its own loop: what a test does while it is open (look at it, type into it)
// runs from a timer once the menu is drawn, and the screen around it is saved for a person to look at.
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/timer.h>

#include <dlfcn.h>

#include <cstring>
#include <functional>

#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {

// Whether a popup menu of the toolkit holds the input and has drawn itself since it was seen
// first (asked of GTK, reached in the library the toolkit loaded).
inline bool MenuDibujado() {
  struct Visto {
    void* menu = nullptr;
    bool dibujado = false;
  };
  static Visto visto;
  const auto funcion = [](const char* nombre) { return dlsym(RTLD_DEFAULT, nombre); };
  static const auto actual = reinterpret_cast<void* (*)()>(funcion("gtk_grab_get_current"));
  static const auto tipo = reinterpret_cast<const char* (*)(void*)>(funcion("g_type_name_from_instance"));
  static const auto conecta = reinterpret_cast<unsigned long (*)(void*, const char*, void (*)(), void*, void*, int)>(
      funcion("g_signal_connect_data"));
  static const auto redibuja = reinterpret_cast<void (*)(void*)>(funcion("gtk_widget_queue_draw"));
  if (!actual || !tipo || !conecta || !redibuja) return false;
  void* menu = actual();
  if (!menu || std::strcmp(tipo(menu), "GtkMenu") != 0) {
    visto = {};
    return false;
  }
  if (menu != visto.menu) {
    // It may have drawn before it was seen: it draws once more, and that is waited for.
    visto = {menu, false};
    using AlDibujar = int (*)(void*, void*, void*);
    const AlDibujar anota = [](void*, void*, void* dibujado) {
      *static_cast<bool*>(dibujado) = true;
      return 0;
    };
    constexpr int kDespues = 1;  // G_CONNECT_AFTER
    conecta(menu, "draw", reinterpret_cast<void (*)()>(anota), &visto.dibujado, nullptr, kDespues);
    redibuja(menu);
  }
  return visto.dibujado;
}

// Runs the action once inside the loop of the popup menu the test opens next, when the menu is up
// and drawn: the timer only looks for it.
struct AccionConMenu : wxTimer {
  explicit AccionConMenu(std::function<void()> hacer) : accion(std::move(hacer)) { Start(20); }
  void Notify() override {
    if (!MenuDibujado()) return;
    Stop();
    accion();
  }
  std::function<void()> accion;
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
