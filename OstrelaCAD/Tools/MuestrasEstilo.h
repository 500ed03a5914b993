#pragma once
// Samples of a fill style and of a pen style inside an owner-drawn button or menu entry, with the
// selection mark of owner-drawn items.
#include "OstrelaBIM/UiKit/SwatchDrawing.h"
#include "Platform/Core/Geometry.h"
#include "Platform/Gdi/GdiTypes.h"

class CDC;

namespace cad {

// The system's width of a menu check mark: the inset of menu samples and the place of the mark.
inline constexpr int kAnchoMarcaMenu = kMenuCheckWidth;

// A small filled dot half a check-mark width from the item's left edge, vertically centred.
inline void DibujarMarcaSeleccion(CDC& dc, const CRect& item, COLORREF color) { DrawMenuCheckDot(dc, item, color); }
// The brush in the given colour as a rounded rectangle, outlined in the button shadow colour unless
// the inset is 0.
void DibujarMuestraRelleno(CDC& dc, const CRect& item, int sangria, const LOGBRUSH& brocha, COLORREF color,
                           bool seleccionado);
// A horizontal line of the pen style across the middle of the item.
void DibujarMuestraPluma(CDC& dc, const CRect& item, int sangria, int estilo, COLORREF color, bool seleccionado);

}  // namespace cad
