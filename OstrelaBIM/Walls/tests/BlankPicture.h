#pragma once
// A white picture for the device-context drawings, with no brush, so they leave their outlines only.
#include "Platform/Gdi/DC.h"

inline void ClearToWhite(CImageDC& dc, int width, int height) {
  CRect all(0, 0, width, height);
  CBrush white;
  white.CreateSolidBrush(RGB(255, 255, 255));
  dc.FillRect(&all, &white);
  dc.SelectStockObject(NULL_BRUSH);
}
