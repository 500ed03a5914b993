/*
 * Previews and makes a corner between two selected entities. Each move asks the first entity for
 * the corner with the last one, given the cursor, and stores the two ends and the corner for the
 * trail; the click hands the cursor point to the engine.
 */
#include "OstrelaCAD/Tools/HerrEsquina.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Ui/MessageBox.h"

int CHerrEsquina::Activar(int interactivo) {
  const auto& seleccion = m_motor.m_seleccion;
  // The size is tested first, so front and back are two existing entities.
  if (seleccion.size() == 2 && seleccion.front()->PuedeFormarEsquina() && seleccion.back()->PuedeFormarEsquina())
    return CHerr::Activar(interactivo);
  return RechazaInicio(cad::IDS_ESQUINA_SIN_LINEAS, cad::IDS_ESQUINA_SIN_LINEAS);
}

void CHerrEsquina::OnMouseMove(UINT flags, CPoint punto) {
  CHerr::OnMouseMove(flags, punto);
  const auto& seleccion = m_motor.m_seleccion;
  int a = 0, b = 0;
  if (seleccion.size() < 2 ||
      !seleccion.front()->CalcularEsquina(*seleccion.back(), m_puntos[0], m_extremoA, m_extremoB, m_esquina, a, b)) {
    m_motor.MuestraMensaje(cad::IDS_ESQUINA_IMPOSIBLE, MB_OK);
    Terminar(1);
    return;
  }
  // The ends and the corner have just been recalculated in world units, and the trail draws from
  // their view points.
  ActualizarPuntosDispositivo();
  // At step 0 this test does not return, so the first successful move draws the trail even without
  // displacement.
  if (estado != 0 && !ReferenciaCambiada() && m_puntosVista[0] == m_puntosVista[2]) return;
  estado = 1;
  RepintaRastroEnCursor();
}

void CHerrEsquina::DibujarRastro(CDC& dc) {
  if (estado != 1) return;
  DibujarSegmentoPunteado(dc, m_extremoAVista, m_esquinaVista);
  DibujarSegmentoPunteado(dc, m_extremoBVista, m_esquinaVista);
}

void CHerrEsquina::ActualizarPuntosDispositivo() {
  m_extremoAVista = MundoAVista(m_extremoA);
  m_extremoBVista = MundoAVista(m_extremoB);
  m_esquinaVista = MundoAVista(m_esquina);
  CHerr::ActualizarPuntosDispositivo();
}

void CHerrEsquina::Terminar(int volverAPuntero) {
  CHerr::Terminar(volverAPuntero);
  // Follows the base ending so that the trail does not stay on the view.
  RepintarVista(nullptr);
}

void CHerrEsquina::Ejecutar() {
  RepintarVista(nullptr);
  m_motor.EsquinaSeleccion(&m_puntos[0].x);
  CHerr::Ejecutar();
  Reiniciar();
}
