/*
 * Runs the property sheet on a tool's preview and keeps just the id of the layer chosen, which
 * CapaOActual later turns back into a layer.
 */
#include "OstrelaCAD/Tools/PreviaHerramienta.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Tools/EntityDialog.h"

bool cad::EditaPreviaEnHoja(CDatosGraficos& motor, CEntidad& previa, DWORD& idCapa) {
  previa.AsignarMotor(&motor);
  previa.AsignarCapa(motor.m_capaActual);
  const int pagina = CEntityDialog::kPrimeraDeTipo;
  const bool aceptado = previa.MostrarDialogo(&pagina, CWnd::FromHandle(motor.m_hWndFrame)) != 0;
  const CCapa* capa = previa.m_capa;
  // Read before the preview lets go of its layer, and written after a cancel too.
  idCapa = capa ? capa->m_id : 0;
  previa.AsignarCapa(nullptr);
  return aceptado;
}

CCapa* cad::CapaOActual(const CDatosGraficos& motor, DWORD idCapa) {
  CCapa* capa = idCapa ? motor.BuscarCapa(idCapa) : nullptr;
  return capa ? capa : motor.m_capaActual;
}
