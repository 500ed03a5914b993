#include "OstrelaCAD/Tools/HerrCirculo.h"

#include <cmath>

#include "OstrelaCAD/Entities/Curva.h"

void CHerrCirculo::OnLButtonDown(UINT flags, CPoint punto) {
  if (!PuntoDeClic(flags, punto, estado == 0 ? nullptr : &m_puntos[1])) return;
  if (estado == 0) FijaPuntoBase();
  else if (!MismaPlanta(m_puntos[0], m_puntos[1])) Ejecutar();
}

void CHerrCirculo::DibujarRastro(CDC& dc) {
  if (estado != 1) return;
  DibujarSegmentoPunteado(dc, m_puntosVista[1], m_puntosVista[0]);
  DibujarArco(dc, m_puntosVista[1], m_puntosVista[0], m_puntosVista[0]);
}

void CHerrCirculo::Ejecutar() {
  if (estado != 1) return;
  RepintarVista(nullptr);
  CompletaConCurva(m_puntos[0], 0, 0);
}

void CHerrCirculo::CompletaConCurva(const cad::PuntoMundo& puntoRadio, double anguloInicial, double anguloFinal) {
  const cad::PuntoMundo& centro = m_puntos[1];
  const double radio = std::hypot(puntoRadio.x - centro.x, puntoRadio.y - centro.y);
  CompletaConEntidad(new CCurva(centro, radio, anguloInicial, anguloFinal));
}

void CHerrCirculo::Terminar(int volverAPuntero) {
  CHerrDosPuntos::Terminar(volverAPuntero);
  RepintarVista(nullptr);
}
