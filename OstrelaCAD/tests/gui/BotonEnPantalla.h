#pragma once
// Where a tool bar's button is on the screen, for real clicks: the mouse is run along the bar and
// the button under it noted, as the toolkit reports it.
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "OstrelaCAD/Tools/XPToolBar.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/ToolBar.h"
#include "Platform/Ui/WaitFor.h"

namespace cadtest {

// The button's middle on the screen; (0, 0) when the bar has no such button.
inline wxPoint BotonEnPantalla(CToolBar& barra, UINT id) {
  auto* herramientas = dynamic_cast<wxToolBar*>(barra.GetWidget());
  if (!herramientas) return {};
  int debajo = -1;
  auto anota = [&](wxCommandEvent& e) {
    debajo = e.GetSelection();
    e.Skip();
  };
  herramientas->Bind(wxEVT_TOOL_ENTER, anota);
  wxUIActionSimulator raton;
  const int y = herramientas->GetSize().y / 2;
  int primero = -1, ultimo = -1;
  for (int x = 1; x < herramientas->GetSize().x; x += 3) {
    raton.MouseMove(herramientas->ClientToScreen(wxPoint(x, y)));
    kv::WaitForIdle();
    if (debajo == int(id)) {
      if (primero < 0) primero = x;
      ultimo = x;
    } else if (primero >= 0) {
      break;
    }
  }
  herramientas->Unbind(wxEVT_TOOL_ENTER, anota);
  if (primero < 0) return {};
  return herramientas->ClientToScreen(wxPoint((primero + ultimo) / 2, y));
}

// The middle of a button of a bar that draws itself, on the screen; (0, 0) when it has no such button.
inline wxPoint BotonEnPantalla(CXPToolBar& barra, UINT id) {
  const CRect boton = barra.RectanguloBoton(barra.CommandToIndex(id));
  if (boton.IsRectEmpty()) return {};
  return barra.GetWidget()->ClientToScreen(wxPoint(boton.CenterPoint().x, boton.CenterPoint().y));
}

}  // namespace cadtest
