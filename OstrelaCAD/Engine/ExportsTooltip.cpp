// The export of the view's tooltip.
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/OstrelaCAD.h"

// Shows a tooltip through the engine, with the caller's text and one image of the given list; the
// result is 1, or 0 without an engine.
int sgSetToolTipInfo(const char* text, HIMAGELIST images, const int& image, const int& width, const int& height) {
  return cad::ExportacionContada(0, [&](int& result) {
    if (!cad::g_motor) return;
    cad::g_motor->MuestraTooltip(text, kv::ImageListFromHandle(images), image, width, height);
    result = 1;
  });
}
