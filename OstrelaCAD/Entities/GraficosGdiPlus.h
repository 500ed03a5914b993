#pragma once
// The GDI+ surface an entity draws on (print compositions and bitmaps): the graphics object and
// the status of the last of its calls that failed.
#include "Platform/Gdi/Graphics.h"

namespace cad {

struct GraficosGdiPlus {
  Gdiplus::Graphics& graficos;
  Gdiplus::Status estado = Gdiplus::Ok;

  // Keeps the status of a call that failed.
  void Anota(Gdiplus::Status resultado) {
    if (resultado != Gdiplus::Ok) estado = resultado;
  }
};

}  // namespace cad
