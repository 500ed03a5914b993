#pragma once
// The engine's view painted into a picture as the host view paints it.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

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

// Paints the drawing's window onto a picture under build/bin/screenshots, for a person to look at.
inline void GuardaVista(const char* nombre, double x0, double y0, double x1, double y1) {
  constexpr int kAncho = 1200, kAlto = 600;
  sgOnSize(0, kAncho, kAlto);
  sgZoomVentana(x0, y0, x1, y1);
  CImageDC imagen(kAncho, kAlto);
  PintaVista(imagen);
  const std::string ruta = (std::filesystem::path(KV_BINARY_DIR) / "screenshots" / nombre).string();
  std::filesystem::create_directories(std::filesystem::path(ruta).parent_path());
  ASSERT_TRUE(imagen.SaveAsPng(ruta.c_str()));
}
