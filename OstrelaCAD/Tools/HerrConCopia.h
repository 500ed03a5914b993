#pragma once
// CHerrConCopia: a two-point transform of the selection that works in place or, toggled from its
// menu ("&Crear copia"), on copies beside their sources (scale, mirror).
#include "OstrelaCAD/Tools/HerrMover.h"

class CHerrConCopia : public CHerrMover {
 public:
  using CHerrMover::CHerrMover;

  void CambiarCrearCopia() override { m_crearCopia = !m_crearCopia; }
  bool CrearCopia() const override { return m_crearCopia; }
  bool OfreceCrearCopia() const override { return true; }

 private:
  bool m_crearCopia = false;
};
