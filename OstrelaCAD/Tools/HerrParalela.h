#pragma once
// CHerrParalela: parallels of the selected lines and curves through the side of a clicked point,
// at the distance of that point from the nearest point of the selection.
#include "OstrelaCAD/Tools/Herr.h"

class CHerrParalela : public CHerr {
 public:
  CHerrParalela(CDatosGraficos& motor, UINT comando) : CHerr(motor, kHerrParalela, comando) {}

  // Nothing selected that takes a parallel: IDS_PARALELA_SIN_ORIGEN and the pointer tool.
  int Activar(int interactivo) override;
  void OnLButtonDown(UINT flags, CPoint punto) override { CompletaEnClic(flags, punto); }
  // The nearest point of the selection follows the cursor.
  void OnMouseMove(UINT flags, CPoint punto) override;
  void DibujarRastro(CDC& dc) override;
  void Ejecutar() override;
  void Terminar(int volverAPuntero) override;

  cad::PuntoMundo m_lado;  // the cursor point the parallels were last computed for

 private:
  double Distancia() const;
};
