/*
 * Previews the lengthening of the first selected entity up to the second, then carries it out.
 * Activar admits only two entities that can be extended. Each mouse move recomputes the added
 * segment in world coordinates and keeps a view copy for DibujarRastro; Ejecutar gives the engine
 * the cursor point and resets the tool.
 */
#include "OstrelaCAD/Tools/HerrProlongar.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/MessageBox.h"

int CHerrProlongar::Activar(int interactivo) {
  const auto& seleccion = m_motor.m_seleccion;
  if (seleccion.size() == 2 && seleccion.front()->PuedeProlongarse() && seleccion.back()->PuedeProlongarse())
    return CHerr::Activar(interactivo);
  return RechazaInicio(cad::IDS_PROLONGAR_SIN_LINEAS, cad::IDS_PROLONGAR_SIN_LINEAS);
}

void CHerrProlongar::OnMouseMove(UINT flags, CPoint punto) {
  CHerr::OnMouseMove(flags, punto);
  const auto& seleccion = m_motor.m_seleccion;
  int primero = 0;
  // The count is tested before front() and back() are used, so a selection that has shrunk since
  // Activar also ends the tool here.
  if (seleccion.size() < 2 ||
      !seleccion.front()->CalcularProlongacion(*seleccion.back(), m_puntos[0], m_inicio, m_fin, primero)) {
    m_motor.MuestraMensaje(cad::IDS_PROLONGAR_IMPOSIBLE, MB_OK);
    Terminar(1);
    return;
  }
  m_inicioVista = MundoAVista(m_inicio);
  m_finVista = MundoAVista(m_fin);
  // Once a segment is showing, a move within the same pixel needs a repaint only if the snap
  // reference changed.
  if (estado != 0 && !ReferenciaCambiada() && m_puntosVista[0] == m_puntosVista[2]) return;
  estado = 1;
  RepintaRastroEnCursor();
}

void CHerrProlongar::DibujarRastro(CDC& dc) {
  if (estado == 1) DibujarSegmentoPunteado(dc, m_inicioVista, m_finVista);
}

void CHerrProlongar::Ejecutar() {
  RepintarVista(nullptr);
  {
    CWaitCursor espera;
    m_motor.ProlongaSeleccion(&m_puntos[0].x);
  }
  CHerr::Ejecutar();
  Reiniciar();
}

void CHerrProlongar::ActualizarPuntosDispositivo() {
  m_inicioVista = MundoAVista(m_inicio);
  m_finVista = MundoAVista(m_fin);
  CHerr::ActualizarPuntosDispositivo();
}

void CHerrProlongar::Terminar(int volverAPuntero) {
  CHerr::Terminar(volverAPuntero);
  RepintarVista(nullptr);
}
