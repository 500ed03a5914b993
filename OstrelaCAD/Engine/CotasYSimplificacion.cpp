// Two batch edits of the selection reported to the host as one operation each: simplifying
// polylines (closed ones that are circles become circles) and giving entities one elevation.
#include <cmath>
#include <memory>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/DialogosMotor.h"
#include "OstrelaCAD/Engine/HostMessages.h"
#include "Platform/Ui/MessageBox.h"
#include "OstrelaCAD/Engine/PreguntaTolerancia.h"
#include "OstrelaCAD/Entities/Curva.h"
#include "OstrelaCAD/Entities/Linea.h"
#include "OstrelaCAD/Tools/DlgForzarCota.h"
#include "OstrelaCAD/Tools/DlgSimplificar.h"
#include "OstrelaNum/OstrelaNum.h"

namespace {

constexpr UINT kOpSimplificar = 26;
constexpr UINT kOpCota = 17;
constexpr LONG kFormatoNumero = 3;

// The tolerance dialog, offering the value last confirmed in this process.
bool PreguntaConDialogo(CDatosGraficos& motor, double& tolerancia) {
  CDlgSimplificar dialogo(CWnd::FromHandle(motor.m_hWndFrame));
  if (dialogo.DoModal() != IDOK) return false;
  tolerancia = dialogo.m_longitudMinima;
  return true;
}

// Made on the first call and shared by every engine in the process.
cad::PreguntaTolerancia& Pregunta() {
  static cad::PreguntaTolerancia pregunta = PreguntaConDialogo;
  return pregunta;
}

}  // namespace

cad::PreguntaTolerancia cad::AsignaPreguntaTolerancia(PreguntaTolerancia pregunta) {
  PreguntaTolerancia anterior = Pregunta();
  Pregunta() = std::move(pregunta);
  return anterior;
}

// Answers 0 only when the question is declined, before the start of an operation is announced. A
// run that changes nothing still answers 1 and is reported as cancelled.
int CDatosGraficos::SimplificaSeleccion(double t) {
  if (t <= cad::kTolerancia) {
    // The question edits a copy, so declining keeps the last confirmed value. With no question
    // installed, that value is used as it is.
    double pedida = m_toleranciaSimplificar;
    if (Pregunta() && !Pregunta()(*this, pedida)) return 0;
    m_toleranciaSimplificar = t = pedida;
  }
  NotificaInicioOperacion(kOpSimplificar, 0);
  int cuenta = 0;
  // Walks a copy because replacing a polyline below takes it out of m_seleccion and adds its
  // circle.
  for (CEntidad* e : std::vector<CEntidad*>(m_seleccion)) {
    if (!e->PuedeSimplificarse()) continue;
    auto* linea = dynamic_cast<CLinea*>(e);
    cad::PuntoMundo centro;
    double radio = 0;
    if (linea && e->EsPolilineaCerrada() && linea->DetectarCirculo(centro, radio)) {
      // Equal start and end angles make a full circle.
      auto circulo = std::make_unique<CCurva>(centro, radio, 0, 0, &e->m_props);
      // When the circle is not added, its pointer still owns it and frees it, and the polyline
      // stays unchanged.
      if (!AnadeEntidadDuplicada(e, circulo.get())) continue;
      CEntidad* nuevo = circulo.release();
      // The polyline goes only after its circle is in the drawing; the circle then takes its place
      // in the selection.
      EliminaEntidad(e, true);
      AlternaSeleccionEntidades({nuevo});
      ++cuenta;
      continue;
    }
    // Filed before Simplificar touches it, so that undo has the earlier shape.
    ArchivaEnAccion(e, CAction::kModificada);
    if (e->Simplificar(&t) == 1) ++cuenta;
  }
  if (cuenta > 0) {
    EnviaMensajeVista(cad::kMsgOperationDone, kOpSimplificar, kOpSimplificar);
    RedibujaSeleccion();
    NotificaDibujoModificado();
    InvalidaVista(true);
  } else {
    EnviaMensajeVista(cad::kMsgOperationCancelled, kOpSimplificar, kOpSimplificar);
  }
  return 1;
}

int CDatosGraficos::ForzarCota() {
  CDlgForzarCota dialogo(*this, CWnd::FromHandle(m_hWndFrame));
  {
    // The guard ends with these braces, before entities change or the message box opens; dialogo
    // is declared outside because its choices are read afterwards.
    const cad::DialogoMotorAbierto abierto(*this, dialogo, true);
    if (!abierto.Abierto()) return 1;
    if (dialogo.DoModal() != IDOK || dialogo.m_entidades.empty()) return 1;
  }
  NotificaInicioOperacion(kOpCota, 0);
  const double z = dialogo.m_nuevaCota;
  int cuenta = 0;
  for (CEntidad* e : dialogo.m_entidades) {
    double baja = 0, alta = 0;
    if (!e || !e->DameCota(&baja, &alta)) continue;
    // Left alone only when it lies wholly at that elevation already.
    if (std::fabs(baja - z) <= cad::kTolerancia && std::fabs(alta - z) <= cad::kTolerancia) continue;
    // With z = 3, an entity from 3 to 5 gets here because its top is 2 away, while one from 3 to 3
    // was skipped.
    ArchivaEnAccion(e, CAction::kModificada);
    e->AsignaCota(&z);
    ++cuenta;
  }
  CString informe;
  informe.Format("Se ha asignado la cota %s a %s entidades.", nuConvertFltToIntlStr(z, 4, kFormatoNumero).GetString(),
                 nuConvertFltToIntlStr(cuenta, 0, kFormatoNumero).GetString());
  MuestraTexto(informe, MB_OK);
  if (cuenta > 0) {
    EnviaMensajeVista(cad::kMsgOperationDone, kOpSimplificar, kOpSimplificar);
    NotificaDibujoModificado();
  } else {
    EnviaMensajeVista(cad::kMsgOperationCancelled, kOpSimplificar, kOpSimplificar);
  }
  return 1;
}
