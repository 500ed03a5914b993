/*
 * Draws colour swatches, check dots and rounded frames with GDI, and turns a painted sample into a
 * menu entry's pictures. The drawing functions work on the caller's DC and put back the pen,
 * brush, text colour and background mode they change. SetMenuItemSwatch instead makes a memory DC
 * and a bitmap for each check state, and lets the caller's painter fill them.
 */
#include "OstrelaBIM/UiKit/SwatchDrawing.h"

#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/SysColors.h"

namespace {

constexpr int kDotRadius = 3;
constexpr int kSwatchCorner = 3;
constexpr int kTextGap = 3;

}  // namespace

void DrawRoundFrame(CDC& dc, const CRect& rect) {
  dc.FillSolidRect(&rect, ::GetSysColor(COLOR_WINDOW));
  CBrush hollow;
  hollow.CreateStockObject(HOLLOW_BRUSH);
  // The hollow brush keeps RoundRect from painting over the window colour filled just before.
  const ScopedPenAndBrush selected(dc, ::GetSysColor(COLOR_ACTIVEBORDER), &hollow);
  dc.RoundRect(rect.left, rect.top, rect.right, rect.bottom, 4, 4);
}

void DrawMenuCheckDot(CDC& dc, const CRect& rect, COLORREF color) {
  const int x = rect.left + kMenuCheckWidth / 2, y = (rect.top + rect.bottom) / 2;
  CBrush brush(color);
  // Declared after the brush, so it is destroyed first and the old brush is back in the DC before
  // this one is deleted.
  const ScopedPenAndBrush selected(dc, color, &brush);
  dc.Ellipse(x - kDotRadius, y - kDotRadius, x + kDotRadius, y + kDotRadius);
}

void DrawColorSwatch(CDC& dc, const CRect& rect, int offset, COLORREF fill, const CString& text, COLORREF textColor,
                     bool dot) {
  CRect swatch(rect.left + 1, rect.top + 1, rect.left + 1 + rect.Height() - 2, rect.bottom - 2);
  // Half of the room left over. For a rectangle 0,0,100,18 and a text 41 wide, the swatch spans 1
  // to 17, so the offset is (1 + 100 - 41 - 17 - 3) / 2 = 20.
  if (offset == 0) offset = (swatch.left + rect.Width() - dc.GetTextExtent(text).cx - swatch.right - kTextGap) / 2;
  swatch.OffsetRect(offset, 0);
  {
    CBrush brush(fill);
    const ScopedPenAndBrush selected(dc, ::GetSysColor(COLOR_BTNSHADOW), &brush);
    dc.RoundRect(swatch.left, swatch.top, swatch.right, swatch.bottom, kSwatchCorner, kSwatchCorner);
  }
  CRect label(swatch.right + kTextGap, rect.top, rect.right, rect.bottom);
  const COLORREF oldColor = dc.SetTextColor(textColor);
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  dc.DrawText(text, &label, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  dc.SetBkMode(oldMode);
  dc.SetTextColor(oldColor);
  if (dot) DrawMenuCheckDot(dc, rect, ::GetSysColor(COLOR_MENUTEXT));
}

void SetMenuItemSwatch(CMenu& menu, UINT id, int width, const SwatchPainter& paint, int height) {
  CBitmap swatches[2];
  for (int checked = 0; checked < 2; ++checked) {
    CDC memory;
    // Both pictures must succeed before the menu is touched; a failure on either leaves the entry
    // as it was.
    if (!memory.CreateCompatibleDC(nullptr) || !swatches[checked].CreateBitmap(width, height, 1, 32, nullptr))
      return;
    CBitmap* old = memory.SelectObject(&swatches[checked]);
    const CRect item(0, 0, width, height);
    memory.FillSolidRect(&item, ::GetSysColor(COLOR_MENU));
    paint(memory, item, checked != 0);
    // The bitmap has to leave the DC before the DC is destroyed and the bitmap is handed on.
    memory.SelectObject(old);
  }
  menu.SetMenuItemBitmaps(id, MF_BYCOMMAND, &swatches[0], &swatches[1]);
}
