/*
 * Tracks a rubber band on the view, converts it from device to logical to world coordinates, and
 * applies the entities found there to the engine's selection.
 */
#include "OstrelaCAD/Tools/SeleccionVentana.h"

#include <vector>

#include "OstrelaCAD/Engine/DCEx.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Tools/Q4RectTracker.h"

namespace cad {

bool SeleccionaPorVentana(CDatosGraficos& motor, CPoint punto, bool alternar, bool mayusculas,
                          std::vector<CEntidad*>* encontradas) {
  if (!IsWindow(motor.m_hWndVista)) return false;
  CQ4RectTracker banda;
  if (!banda.TrackRubberBand(CWnd::FromHandle(motor.m_hWndVista), punto, TRUE)) return false;
  CRect ventana = banda.m_rect;
  // The direction has to be read before NormalizeRect, which swaps the sides and so loses it.
  const bool cruce = ventana.right < ventana.left;
  ventana.NormalizeRect();
  {
    CDCEx dc(motor.m_hWndVista);
    dc.DPtoLP(&ventana);
  }
  double mundo[4];
  motor.ConvierteRectanguloAMundo(ventana, mundo);
  std::vector<CEntidad*> dentro;
  motor.BuscaEntidadesEnRectangulo(mundo, dentro, cruce ? 1 : 0);
  if (dentro.empty()) {
    if (!mayusculas) motor.AnulaSeleccion();
  } else if (alternar) {
    motor.AlternaSeleccionEntidades(dentro);
  } else {
    motor.SeleccionaSoloEntidades(dentro);
  }
  // Moved out last, because the selection calls above still need the list; an empty result also
  // replaces what the caller's vector held.
  if (encontradas) *encontradas = std::move(dentro);
  return true;
}

}  // namespace cad
