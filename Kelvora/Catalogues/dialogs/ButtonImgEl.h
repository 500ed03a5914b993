#pragma once
// The element picture of the element dialogs: an owner-drawn button that draws a drawing entity at
// one scale shared by every such button of the program, changed by the mouse wheel.
#include "Platform/Ui/Controls.h"

class CButtonImgEl : public CButton {
 public:
  void DrawItem(DRAWITEMSTRUCT* dibujo) override;
  // A wheel turn: forward adds the step, backward takes it off while the scale stays above 0.
  // The turn always counts as handled.
  BOOL OnMouseWheel(UINT flags, short distancia, CPoint punto);

  DWORD m_idEntidad = 0;             // the entity drawn; 0 none
  double m_dIncrementoZoom = 0.5;    // scale change of one notch
  static double s_dEscala;           // shared by every picture button, 1 at start, never reset

 protected:
  DECLARE_MESSAGE_MAP()
};
