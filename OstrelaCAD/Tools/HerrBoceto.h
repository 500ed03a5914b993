#pragma once
// CHerrBoceto: a freehand polyline. While the primary button is held every move that reaches
// another view point adds a vertex and shows its segment at once; the release creates the line,
// and the tool stays for the next stroke.
#include "OstrelaCAD/Tools/HerrPolilinea.h"

class CHerrBoceto : public CHerrPolilinea {
 public:
  using CHerrPolilinea::CHerrPolilinea;

  bool UsaReferencias() const override { return false; }
  bool UsaOrto() const override { return false; }
  bool UsaRejilla() const override { return false; }
  // A click alone does nothing: the stroke starts with the first move with the button held.
  void OnLButtonDown(UINT /*flags*/, CPoint /*punto*/) override {}
  void OnMouseMove(UINT flags, CPoint punto) override;
  // The tool menu without its first items, with "&Salir" for "&Cancelar" and no snap kinds.
  void OnRButtonDown(UINT flags, CPoint punto) override;
  void Ejecutar() override;
};
