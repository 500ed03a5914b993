/*
 * Carries a tool through two clicks: the first fixes the base in P1, the second leaves its point
 * in P0 and runs the tool's own Ejecutar. An entity built there goes through layer, selection and
 * restart.
 */
#include "OstrelaCAD/Tools/HerrDosPuntos.h"

#include <algorithm>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Entidad.h"

void CHerrDosPuntos::OnLButtonDown(UINT flags, CPoint punto) {
  if (!PuntoDeClic(flags, punto, estado == 0 ? nullptr : &m_puntos[1])) return;
  if (estado == 0) FijaPuntoBase();
  else Ejecutar();
}

void CHerrDosPuntos::MoverConPrevia(UINT flags, CPoint punto) {
  CHerr::OnMouseMove(flags, punto);
  if (ReferenciaCambiada() || m_puntosVista[0] != m_puntosVista[2]) RepintaRastroEnCursor();
}

void CHerrDosPuntos::FijaPuntoBase() {
  // P2 is the last drawn position, so starting it here keeps a move without displacement from
  // repainting.
  m_puntos[1] = m_puntos[2] = m_puntos[0];
  m_puntosVista[1] = m_puntosVista[2] = m_puntosVista[0];
  MostrarMensaje(DameIdMensaje(1));
  estado = 1;
}

void CHerrDosPuntos::CompletaConEntidad(CEntidad* entidad, CCapa* capa) {
  if (AnadeEntidadCreada(entidad, capa)) CompletaConSeleccion();
  else Reiniciar();
}

// After false the entity no longer exists, so a caller must not touch its pointer.
bool CHerrDosPuntos::AnadeEntidadCreada(CEntidad* entidad, CCapa* capa) {
  entidad->AsignaDatoAuxiliar(int(dato));
  if (!m_motor.AnadeEntidad(entidad, capa)) {  // no layer to file it in: nothing is made
    delete entidad;
    return false;
  }
  m_entidadCreada = entidad;
  return true;
}

void CHerrDosPuntos::CompletaConSeleccion() {
  m_motor.SeleccionaSoloEntidad(m_entidadCreada);
  CHerr::Ejecutar();
  Reiniciar();
}

void CHerrDosPuntos::VentanaDePuntos(double ventana[4]) const {
  const cad::PuntoMundo& a = m_puntos[1];
  const cad::PuntoMundo& b = m_puntos[0];
  // Corners may come in either order: (5, 1) and (2, 7) give (2, 7, 5, 1).
  ventana[0] = std::min(a.x, b.x);
  ventana[1] = std::max(a.y, b.y);
  ventana[2] = std::max(a.x, b.x);
  ventana[3] = std::min(a.y, b.y);
}
