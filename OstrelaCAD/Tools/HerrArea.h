#pragma once
// CHerrArea: the area and perimeter of a clicked polygon, or the length of a clicked chain, stored
// in the engine and reported to the measure window. The measured polygon (filled, with its
// figures under G-flag 0x10000) stays on the view until it is next painted.
#include "OstrelaCAD/Tools/HerrPolilinea.h"

class CHerrArea : public CHerrPolilinea {
 public:
  CHerrArea(CDatosGraficos& motor, UINT comando) : CHerrPolilinea(motor, kHerrArea, comando) {}

  void DibujarRastro(CDC& dc) override;
  // The polygon's measure ("&Cerrar", the key C, a click on the first vertex).
  void Cerrar() override;
  // The chain's length ("&Terminar", Enter).
  void Ejecutar() override;

  void MostrarArea(CDC& dc);
  void CalcularArea();
  void CalcularLongitud();

 private:
  // The measure reported, the vertices dropped and the run completed.
  void Completa();
};
