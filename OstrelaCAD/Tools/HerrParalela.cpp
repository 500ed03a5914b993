/*
 * Each move looks up the selection's point nearest the cursor, keeps it as point 1 and stores the
 * cursor in m_lado. The distance between the two drives both the preview and the final parallels,
 * and estado 1 tells DibujarRastro that there is something to draw.
 */
#include "OstrelaCAD/Tools/HerrParalela.h"

#include <cmath>
#include <memory>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Entities/Entidad.h"
#include "OstrelaCAD/res/Strings.h"

int CHerrParalela::Activar(int interactivo) {
  for (const CEntidad* e : m_motor.m_seleccion)
    if (e->PuedeHacerseParalela()) return CHerr::Activar(interactivo);
  return RechazaInicio(cad::IDS_PARALELA_SIN_ORIGEN, cad::IDS_PARALELA_SIN_ORIGEN);
}

// Measured in plan: offsets of 3 and 4 give 5 whatever the heights.
double CHerrParalela::Distancia() const { return std::hypot(m_lado.x - m_puntos[1].x, m_lado.y - m_puntos[1].y); }

void CHerrParalela::OnMouseMove(UINT flags, CPoint punto) {
  CHerr::OnMouseMove(flags, punto);
  double cercano[4];
  // With no nearest point, m_lado keeps the side from the previous successful move.
  if (!m_motor.EntidadMasCercana(&m_puntos[0].x, cercano)) return;
  m_puntos[1] = {cercano[0], cercano[1], cercano[2], 1};
  m_lado = m_puntos[0];
  m_puntosVista[1] = MundoAVista(m_puntos[1]);
  if (m_puntosVista[0] != m_puntosVista[2]) {
    estado = 1;
    RepintarVista(this);
  }
  m_puntos[3] = m_puntos[1];
  m_puntosVista[3] = m_puntosVista[1];
  m_puntosVista[2] = m_puntosVista[0];
  m_puntos[2] = m_puntos[0];
}

void CHerrParalela::DibujarRastro(CDC& dc) {
  if (estado != 1) return;
  DibujarSegmentoPunteado(dc, m_puntosVista[0], m_puntosVista[1]);
  const double d = Distancia();
  // Each preview lives only for its own drawing; entities that yield no parallel are passed over.
  for (CEntidad* e : m_motor.m_seleccion)
    if (std::unique_ptr<CEntidad> paralela = e->Paralela(d, m_lado)) DibujarEntidadRastro(dc, *paralela, false);
}

void CHerrParalela::Ejecutar() {
  RepintarVista(nullptr);
  // Side and distance both come from m_lado, the point the preview used.
  m_motor.ParalelaSeleccion(&m_lado.x, Distancia());
  CHerr::Ejecutar();
  Reiniciar();
}

void CHerrParalela::Terminar(int volverAPuntero) {
  m_puntosVista[2] = CPoint(0, 0);
  CHerr::Terminar(volverAPuntero);
  RepintarVista(nullptr);
}
