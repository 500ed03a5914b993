#pragma once
// The frame of the drawing's SVG file: page, export matrix, prologue and the text written.
#include <string>

#include "OstrelaCAD/Engine/RectanguloMundo.h"
#include "Platform/Core/String.h"

namespace cad {

// The page in millimetres for exported extents (420 wide when wider than high, else 297 high) and
// the matrix from drawing units to it: origin at the extents' top-left corner, y downwards.
struct PaginaSVG {
  double ancho = 0, alto = 0;
  double matriz[16] = {};
};
PaginaSVG CalculaPaginaSVG(const RectanguloMundo& extension);

// The nine prologue lines, declared UTF-8, with the page as the view box.
void EscribirCabeceraSVG(CString& salida, double ancho, double alto);

// The document's Windows-1252 text as UTF-8, without the control characters XML refuses.
std::string TextoSVGAUtf8(const CString& texto);

}  // namespace cad
