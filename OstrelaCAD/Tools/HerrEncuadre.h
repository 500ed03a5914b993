#pragma once
// CHerrEncuadre: the pan tool (31). Dragging with the primary or middle button scrolls the host
// view so the drawing follows the mouse; a vertical drag with the secondary button zooms. The
// engine also hands it every middle-button event and the button events made with Ctrl held, so
// the view pans without leaving the current tool.
#include "OstrelaCAD/Tools/Herr.h"

class CHerrEncuadre : public CHerr {
 public:
  static constexpr int kCursorMano = 70, kCursorZoom = 71, kCursorReposo = 631;
  static constexpr UINT kComando = 33207;

  explicit CHerrEncuadre(CDatosGraficos& motor) : CHerr(motor, kHerrEncuadre, kComando) {}

  bool UsaReferencias() const override { return false; }
  bool UsaOrto() const override { return false; }
  bool UsaRejilla() const override { return false; }
  int DameCursor() const override;
  // Takes the anchor: the point and the view's scroll positions (V1 and V3).
  void OnLButtonDown(UINT flags, CPoint punto) override;
  void OnMButtonDown(UINT flags, CPoint punto) override { CHerrEncuadre::OnLButtonDown(flags, punto); }
  void OnMButtonDblClk(UINT flags, CPoint punto) override;
  // No context menu: a Ctrl+right click must not open one.
  void OnRButtonDown(UINT /*flags*/, CPoint /*punto*/) override {}
  void OnMouseMove(UINT flags, CPoint punto) override;

  // The zoom factor of a secondary-button drag of so many pixels.
  static double FactorZoomArrastre(int pixeles);

  // The system swaps the mouse buttons (the toolkit reports logical buttons, so never here).
  int m_botonesCambiados = 0;
};
