#pragma once
// The engine's view painted into a picture as the host view paints it.
#include "OstrelaCAD/OstrelaCAD.h"
#include "Platform/Gdi/DC.h"

inline void PintaVista(CImageDC& imagen) {
  const HDC dc = imagen.GetSafeHdc();
  sgOnPrepareDC(dc, dc, nullptr);
  CSize total;
  CPoint scroll;
  sgDameParametrosScroll(&total, &scroll);
  imagen.SetViewportOrg(-scroll.x, -scroll.y);
  sgOnDraw(dc, dc);
  imagen.SetWindowOrg(0, 0);
  imagen.SetViewportOrg(0, 0);
}
