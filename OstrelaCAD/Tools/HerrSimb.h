#pragma once
// CHerrSimb: the symbol insertion tool (12). It keeps the symbol it inserts, by id so that a
// symbol deleted meanwhile is never reached, and the scale as (sx, sy, 0, 1).
#include "OstrelaCAD/Tools/Herr.h"

class CSimbolo;

class CHerrSimb : public CHerr {
 public:
  CHerrSimb(CDatosGraficos& motor, UINT comando) : CHerr(motor, kHerrSimbolo, comando) {}

  void AsignaSimbolo(const CSimbolo& simbolo, double sx, double sy);
  // The symbol set, or null when none was set or it is gone.
  CSimbolo* DameSimbolo() const;
  const double* DameEscala() const { return m_escala; }

 private:
  DWORD m_idSimbolo = 0;
  double m_escala[4] = {1, 1, 0, 1};
};
