#pragma once
// Drawing routines of the owner-drawn colour controls and menus: the flat rounded background of a
// colour button, the dot that marks the chosen entry, and a colour swatch with its name.
#include <functional>

#include "Platform/Core/Geometry.h"
#include "Platform/Core/String.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"

class CMenu;

// A 1-pixel pen of a colour and a brush selected for one shape, put back when it is drawn.
class ScopedPenAndBrush {
 public:
  ScopedPenAndBrush(CDC& dc, COLORREF penColor, CBrush* brush) : m_dc(dc), m_pen(PS_SOLID, 1, penColor) {
    m_oldPen = dc.SelectObject(&m_pen);
    m_oldBrush = dc.SelectObject(brush);
  }
  ~ScopedPenAndBrush() {
    m_dc.SelectObject(m_oldBrush);
    m_dc.SelectObject(m_oldPen);
  }
  ScopedPenAndBrush(const ScopedPenAndBrush&) = delete;
  ScopedPenAndBrush& operator=(const ScopedPenAndBrush&) = delete;

 private:
  CDC& m_dc;
  CPen m_pen;
  CPen* m_oldPen;
  CBrush* m_oldBrush;
};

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
// painted on the menu's colour, unchecked and checked (`checked` set), `width` by `height` pixels.
using SwatchPainter = std::function<void(CDC& dc, const CRect& item, bool checked)>;
inline constexpr int kMenuSwatchHeight = 18;
void SetMenuItemSwatch(CMenu& menu, UINT id, int width, const SwatchPainter& paint, int height = kMenuSwatchHeight);
