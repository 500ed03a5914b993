#pragma once
// CHerrConectar: the connection points of the selected lines and symbols near a clicked point moved
// onto one of them (a symbol's first).
#include "OstrelaCAD/Tools/Herr.h"

class CHerrConectar : public CHerr {
 public:
  CHerrConectar(CDatosGraficos& motor, UINT comando) : CHerr(motor, kHerrConectar, comando) {}

  bool UsaReferencias() const override { return false; }
  // Fewer than two selected entities that connect: IDS_CONECTAR_SIN_ENTIDADES and the pointer tool.
  int Activar(int interactivo) override;
  void OnLButtonDown(UINT flags, CPoint punto) override;
  void Ejecutar() override;
};
