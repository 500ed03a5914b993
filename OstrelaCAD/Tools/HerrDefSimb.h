#pragma once
// CHerrDefSimb: the symbol definition tool (13). The selected entities become a symbol: a click
// gives its insertion point, further clicks its connection points, "Terminar" asks for the name
// and category. With one insertion of a symbol selected it redefines that symbol's connection
// points, from the insertion's placement, after asking.
#include <memory>
#include <vector>

#include "OstrelaCAD/Entities/Punto.h"
#include "OstrelaCAD/Tools/Herr.h"

class CBloque;
class CSimbolo;

class CHerrDefSimb : public CHerr {
 public:
  CHerrDefSimb(CDatosGraficos& motor, UINT comando) : CHerr(motor, kHerrDefSimbolo, comando) {}

  int Activar(int interactivo) override;
  void OnLButtonDown(UINT flags, CPoint punto) override;
  void OnMouseMove(UINT flags, CPoint punto) override { MoverConRastro(flags, punto); }
  void DibujarRastro(CDC& dc) override;
  void Terminar(int volverAPuntero) override;
  void Ejecutar() override;

  // Offsets of the clicked connection points from the insertion point.
  const std::vector<std::unique_ptr<CPunto>>& PuntosConexion() const { return m_conexiones; }
  CSimbolo* SimboloRedefinido() const { return m_simbolo; }

 private:
  void BorrarPuntos() { m_conexiones.clear(); }
  // Refuses (IDS_DEFSIMB_NO_DEFINIBLE) and ends: nothing to define a symbol from.
  int Rechaza(UINT mensaje);

  std::vector<std::unique_ptr<CPunto>> m_conexiones;
  CSimbolo* m_simbolo = nullptr;  // being redefined; null for a new symbol
  CBloque* m_insercion = nullptr; // the selected insertion of it
};
