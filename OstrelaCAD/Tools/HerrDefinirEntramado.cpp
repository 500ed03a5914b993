#include "OstrelaCAD/Tools/HerrDefinirEntramado.h"

#include <numbers>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Tools/DlgEntramado.h"

namespace {

constexpr double kGradosPorMediaVuelta = 180;

}  // namespace

void CHerrDefinirEntramado::Ejecutar() {
  RepintarVista(nullptr);
  const cad::PuntoMundo& origen = m_puntos[1];
  const cad::PuntoMundo& segundo = m_puntos[0];
  m_origen[0] = origen.x;
  m_origen[1] = origen.y;
  m_pasos[0] = m_pasos[1] = cad::Distancia2P(origen, segundo);
  m_angulo[0] = cad::Angulo2P(origen, segundo);
  CHerr::Ejecutar();
  Reiniciar();
  DialogoEntramado();
}

void CHerrDefinirEntramado::Terminar(int volverAPuntero) {
  CHerrLinea::Terminar(volverAPuntero);
  RepintarVista(nullptr);
  if (volverAPuntero) DialogoEntramado();
}

void CHerrDefinirEntramado::DialogoEntramado() {
  CDlgEntramado dialogo(CWnd::FromHandle(m_motor.m_hWndFrame), &m_motor);
  PasaADialogo(dialogo);
  m_motor.EjecutaDialogoEntramado(dialogo);
}

void CHerrDefinirEntramado::TomaDeDialogo(const CDlgEntramado& dialogo) {
  m_origen[0] = dialogo.m_origenX;
  m_origen[1] = dialogo.m_origenY;
  m_pasos[0] = dialogo.m_pasoU;
  m_pasos[1] = dialogo.m_pasoV;
  m_angulo[0] = dialogo.m_angulo * std::numbers::pi / kGradosPorMediaVuelta;
  m_visualizar = dialogo.m_visualizar;
  m_imantar = dialogo.m_imantar;
}

void CHerrDefinirEntramado::PasaADialogo(CDlgEntramado& dialogo) const {
  dialogo.m_origenX = m_origen[0];
  dialogo.m_origenY = m_origen[1];
  dialogo.m_pasoU = m_pasos[0];
  dialogo.m_pasoV = m_pasos[1];
  dialogo.m_angulo = m_angulo[0] * kGradosPorMediaVuelta / std::numbers::pi;
  dialogo.m_visualizar = m_visualizar;
  dialogo.m_imantar = m_imantar;
}
