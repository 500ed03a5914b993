#pragma once
// CHerrPolilinea: a polyline of any number of clicked vertices, open or closed. Moves near the
// parallel to an earlier segment through an earlier vertex snap onto it (alignment guides). The
// base of the area-measuring and sketch tools.
#include <vector>

#include "OstrelaCAD/Tools/HerrLinea.h"

class CHerrPolilinea : public CHerrLinea {
 public:
  using CHerrLinea::CHerrLinea;

  // A run starts without vertices, also after an engine reset that ended none.
  int Activar(int interactivo) override;
  // Every distinct click adds a vertex; the area tool closes on a click at its first vertex.
  void OnLButtonDown(UINT flags, CPoint punto) override;
  // A guide shows only for the move that found it.
  void OnMouseMove(UINT flags, CPoint punto) override;
  // The tool menu with the finishing, closing and undo items the vertices allow.
  void OnRButtonDown(UINT flags, CPoint punto) override;
  // Enter completes, Esc takes back the last vertex (or ends), "C" closes.
  void OnChar(UINT caracter, UINT repeticiones, UINT flags) override;
  void DibujarRastro(CDC& dc) override;
  void Cerrar() override;
  int DeshacerUltimoPunto() override;
  bool AjustarAlineacion() override;
  void Ejecutar() override;
  void Terminar(int volverAPuntero) override;

  int NumeroVertices() const { return int(m_vertices.size()); }
  bool AlineacionActiva() const { return m_alineacionActiva; }
  const cad::PuntoMundo& ReferenciaAlineacion() const { return m_referenciaAlineacion; }

 protected:
  // Clears the vertices, the closing and the guide for the next run.
  void BorrarPuntos();

  std::vector<cad::PuntoMundo> m_vertices;  // in click order

 private:
  bool m_alineacionActiva = false;
  cad::PuntoMundo m_referenciaAlineacion, m_puntoAlineacion;
  bool m_cerrada = false;
};
