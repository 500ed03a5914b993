/*
 * Paints a colour swatch on an owner-drawn button, with a frame that other swatches share.
 */
#include "OstrelaBIM/UiKit/ColorBtn.h"

#include "Platform/Gdi/DC.h"
#include "Platform/Ui/SysColors.h"

void DrawSwatchEdge(CDC& dc, const CRect& rect, bool sunken) {
  const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW), light = ::GetSysColor(COLOR_BTNHIGHLIGHT);
  CRect ring = rect;
  // Each turn draws a one-pixel ring and steps inwards.
  for (int i = 0; i < 2; ++i) {
    dc.Draw3dRect(&ring, sunken ? shadow : light, sunken ? light : shadow);
    ring.DeflateRect(1, 1);
  }
}

void CColorBtn::DrawItem(DRAWITEMSTRUCT* drawItem) {
  if (!(drawItem->itemAction & ODA_DRAWENTIRE)) return;
  CDC& dc = *CDC::FromHandle(drawItem->hDC);
  CRect rect(drawItem->rcItem);
  if (m_bEmpty) {
    dc.FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
    return;
  }
  DrawSwatchEdge(dc, rect, true);
  // The two-pixel frame is already drawn, so the fill starts inside it.
  rect.DeflateRect(2, 2);
  dc.FillSolidRect(&rect, m_crColor);
}
