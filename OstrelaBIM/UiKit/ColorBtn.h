#pragma once
// CColorBtn: a plain colour swatch on an owner-drawn button.
#include "Platform/Ui/OwnerDraw.h"

class CDC;

class CColorBtn : public CButton {
 public:
  COLORREF m_crColor = 0;
  int m_bEmpty = -1;  // nonzero: a plain button face without colour

  void DrawItem(DRAWITEMSTRUCT* drawItem) override;
};

// A two-pixel edge inside rect, sunken (dark above and left) or raised; the swatches' frames.
void DrawSwatchEdge(CDC& dc, const CRect& rect, bool sunken);
