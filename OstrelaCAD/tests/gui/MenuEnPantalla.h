#pragma once
// A real popup menu runs its own loop: what a test does while it is open (look at it, type into it)
// runs from a timer, and the screen around it is saved for a person to look at.
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/timer.h>

#include <functional>

#include "Platform/Ui/tests/UiTestSupport.h"

namespace cadtest {

// Runs the action once, after the delay, inside whatever loop is running then.
struct AccionDiferida : wxTimer {
  explicit AccionDiferida(std::function<void()> hacer, int milisegundos = 600) : accion(std::move(hacer)) {
    StartOnce(milisegundos);
  }
  void Notify() override { accion(); }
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
