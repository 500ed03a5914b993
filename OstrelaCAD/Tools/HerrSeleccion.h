#pragma once
// CHerrSeleccion: the pointer tool. A click selects the entity under it (Shift toggles), a drag on
// empty space selects by window (right to left: what the window crosses), and the selection frame
// is dragged to move or scale the selection.
#include "OstrelaCAD/Tools/Herr.h"

class CHerrSeleccion : public CHerr {
 public:
  explicit CHerrSeleccion(CDatosGraficos& motor) : CHerr(motor, kHerrSeleccion) {}

  bool EsContinuable() const override { return false; }
  bool MueveSeleccionConFlechas() const override { return true; }
  bool UsaReferencias() const override { return false; }
  bool UsaOrto() const override { return false; }
  bool UsaRejilla() const override { return false; }
  bool RecordarComoUltima() const override { return false; }
  void OnLButtonDown(UINT flags, CPoint punto) override;
  // The drawing's menu: clipboard, editing, repeat and new-entity commands.
  void OnRButtonDown(UINT flags, CPoint punto) override;
};
