#include "OstrelaCAD/Tools/SeleccionVentana.h"

#include <vector>

#include "OstrelaCAD/Engine/DCEx.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Tools/Q4RectTracker.h"

namespace cad {

bool SeleccionaPorVentana(CDatosGraficos& motor, CPoint punto, bool alternar, bool mayusculas) {
  if (!IsWindow(motor.m_hWndVista)) return false;
  CQ4RectTracker banda;
  if (!banda.TrackRubberBand(CWnd::FromHandle(motor.m_hWndVista), punto, TRUE)) return false;
  CRect ventana = banda.m_rect;
  const bool cruce = ventana.right < ventana.left;
  ventana.NormalizeRect();
  {
    CDCEx dc(motor.m_hWndVista);
    dc.DPtoLP(&ventana);
  }
  double mundo[4];
  motor.ConvierteRectanguloAMundo(ventana, mundo);
  std::vector<CEntidad*> encontradas;
  motor.BuscaEntidadesEnRectangulo(mundo, encontradas, cruce ? 1 : 0);
  if (encontradas.empty()) {
    if (!mayusculas) motor.AnulaSeleccion();
  } else if (alternar) {
    motor.AlternaSeleccionEntidades(encontradas);
  } else {
    motor.SeleccionaSoloEntidades(encontradas);
  }
  return true;
}

}  // namespace cad
