#pragma once
// Drawing routines of the owner-drawn colour controls and menus: the flat rounded background of a
// colour button, the dot that marks the chosen entry, and a colour swatch with its name.
#include <functional>

#include "Platform/Core/Geometry.h"
#include "Platform/Core/String.h"
#include "Platform/Gdi/GdiTypes.h"

class CDC;
class CMenu;

// The width of a menu check mark: where the chosen entry's dot goes.
inline constexpr int kMenuCheckWidth = 15;

// The rectangle filled with the window colour, framed by a rounded line of the active border's.
void DrawRoundFrame(CDC& dc, const CRect& rect);
// A small filled dot half a check-mark width from the item's left edge, vertically centred.
void DrawMenuCheckDot(CDC& dc, const CRect& rect, COLORREF color);
// A square swatch of the fill colour on the rectangle's height, then the text beside it; with an
// offset of 0 swatch and text are centred together. The dot marks a chosen entry.
void DrawColorSwatch(CDC& dc, const CRect& rect, int offset, COLORREF fill, const CString& text, COLORREF textColor,
                     bool dot);

// The picture of a menu entry, as the toolkit's menus are not drawn by their owners: a sample
// painted on the menu's colour, unchecked and checked (`checked` set), `width` pixels wide.
using SwatchPainter = std::function<void(CDC& dc, const CRect& item, bool checked)>;
void SetMenuItemSwatch(CMenu& menu, UINT id, int width, const SwatchPainter& paint);
