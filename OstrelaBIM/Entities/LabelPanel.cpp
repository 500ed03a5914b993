// The label's panel drawn off screen through the drawing layer: a gradient with a border, the
// icon of the strip, the title on one line and the word-wrapped text, then made translucent.
#include <algorithm>
#include <cstring>

#include "OstrelaBIM/Entities/Label.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/Fonts.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/ListCtrl.h"

namespace {

constexpr int kIconSide = 16, kIconGap = 8, kTitleGap = 3;
// Texts wider than kMeasureWidth are wrapped to it; the height is a starting value that
// DT_CALCRECT replaces.
constexpr int kMeasureWidth = 300, kMeasureHeight = 150;
constexpr COLORREF kIconMask = RGB(255, 0, 255);

// The strip is decoded on the first call and kept for the life of the program, since the list is a
// static local.
const CImageList& LabelIcons() {
  static const CImageList icons = [] {
    CImageList list;
    list.Create(kIconSide, kIconSide, ILC_COLOR32 | ILC_MASK, 3, 0);
    const auto png = kv::FindEmbedded("OstrelaBIMEntities", "res/images/459.png");
    list.AddStrip(std::vector<BYTE>(png.begin(), png.end()), kIconMask);
    return list;
  }();
  return icons;
}

// The text's size in the measuring rectangle; a word-wrapped text narrower than it keeps its own
// width, as its longest line.
CSize Measure(CDC& dc, CFont& font, const CString& text, UINT format) {
  // This return also keeps an uncreated font from being selected: DrawLabelBitmap creates no font
  // for an empty title or text.
  if (text.IsEmpty()) return CSize(0, 0);
  CFont* old = dc.SelectObject(&font);
  CRect rect(0, 0, kMeasureWidth, kMeasureHeight);
  // The first pass has no wrapping and gives the longest line's width. A 180-pixel text stays 180
  // wide; a 700-pixel one is measured again with wrapping at 300 and grows in height instead. A
  // title has no DT_WORDBREAK, so it can be wider than 300.
  dc.DrawText(text, &rect, (format & ~DT_WORDBREAK) | DT_CALCRECT);
  if ((format & DT_WORDBREAK) && rect.Width() > kMeasureWidth) {
    rect = CRect(0, 0, kMeasureWidth, kMeasureHeight);
    dc.DrawText(text, &rect, format | DT_CALCRECT);
  }
  dc.SelectObject(old);
  return CSize(rect.Width(), rect.Height());
}

// Linear blend in int, so it can fall as well as rise: from 200 to 100 at step 5 of 10 gives 150.
// The max avoids a division by zero when the panel is one pixel high.
BYTE Mix(BYTE from, BYTE to, int step, int steps) { return BYTE(from + (int(to) - from) * step / std::max(steps, 1)); }

// From the start colour at the bottom to the end colour at the top.
void FillGradient(CDC& dc, int width, int height, COLORREF start, COLORREF end) {
  for (int y = 0; y < height; ++y) {
    const int step = height - 1 - y;
    const COLORREF c = RGB(Mix(GetRValue(start), GetRValue(end), step, height - 1),
                           Mix(GetGValue(start), GetGValue(end), step, height - 1),
                           Mix(GetBValue(start), GetBValue(end), step, height - 1));
    dc.FillSolidRect(0, y, width, 1, c);
  }
}

}  // namespace

// Measures first, since the bitmap must be created at its final size, then paints and copies the
// pixels out. The result is cleared at the start, so a false return leaves it empty. That happens
// with neither title nor text, or with a side outside 1 to kLargestLabelPanelSide.
bool DrawLabelBitmap(const LabelPanelStyle& style, LabelBitmap& out) {
  out = LabelBitmap();
  const bool hasTitle = !style.title.IsEmpty();
  if (!hasTitle && style.text.IsEmpty()) return false;
  kv::gdi::EnsureFontAliases();
  CFont titleFont, textFont;
  if (hasTitle) titleFont.CreateFontIndirect(&style.titleFont);
  if (!style.text.IsEmpty()) textFont.CreateFontIndirect(&style.textFont);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  // The icon belongs to the title line: without a title it is neither drawn nor given room.
  const bool icon = hasTitle && style.iconIndex >= 0;
  const int iconWidth = icon ? kIconSide : 0, iconGap = icon ? kIconGap : 0, titleGap = hasTitle ? kTitleGap : 0;
  const CSize title = Measure(dc, titleFont, style.title, DT_SINGLELINE | DT_NOPREFIX);
  const CSize text = Measure(dc, textFont, style.text, DT_WORDBREAK | DT_NOPREFIX);
  const int width = std::max(title.cx, text.cx) + 2 * style.margin + iconGap + iconWidth;
  // With margin 6, an icon, a 120 x 16 title and a 200 x 40 text, the width is 200 + 12 + 8 + 16 =
  // 236 and the height 12 + 40 + 16 + 3 = 71.
  const int height = 2 * style.margin + text.cy + std::max(int(title.cy), iconWidth) + titleGap;
  if (width <= 0 || height <= 0 || width > kLargestLabelPanelSide || height > kLargestLabelPanelSide) return false;

  CBitmap bitmap;
  // The format is fixed at 32 bits, whatever the screen uses, so the copy below can count on four
  // bytes a pixel and rows without padding.
  bitmap.CreateBitmap(width, height, 1, 32, nullptr);
  CBitmap* oldBitmap = dc.SelectObject(&bitmap);
  dc.SetBkMode(TRANSPARENT);
  // The gradient starts at the bottom, so bkColor2 is the bottom colour and bkColor1 the top one.
  FillGradient(dc, width, height, style.bkColor2, style.bkColor1);
  CBrush border(style.borderColor);
  const CRect whole(0, 0, width, height);
  dc.FrameRect(&whole, &border);
  if (icon) LabelIcons().Draw(&dc, style.iconIndex, CPoint(style.margin, style.margin), ILD_TRANSPARENT);
  if (hasTitle) {
    CFont* old = dc.SelectObject(&titleFont);
    dc.SetTextColor(style.titleColor);
    CRect at(style.margin + iconGap + iconWidth, style.margin, width, height);
    dc.DrawText(style.title, &at, DT_SINGLELINE | DT_NOPREFIX);
    dc.SelectObject(old);
  }
  if (!style.text.IsEmpty()) {
    CFont* old = dc.SelectObject(&textFont);
    dc.SetTextColor(style.textColor);
    CRect at(style.margin, style.margin + title.cy + titleGap, width, height);
    dc.DrawText(style.text, &at, DT_WORDBREAK | DT_NOPREFIX);
    dc.SelectObject(old);
  }
  // The bitmap is released from the DC before its bits are read, and before its destructor runs,
  // which comes ahead of the DC's.
  dc.SelectObject(oldBitmap);

  // Rows top-down from the drawing layer, bottom row first for GL, each pixel equally translucent.
  const size_t rowBytes = size_t(width) * 4;
  std::vector<BYTE> topDown(rowBytes * size_t(height));
  bitmap.GetBitmapBits(DWORD(topDown.size()), topDown.data());
  out.width = width;
  out.height = height;
  out.pixels.resize(topDown.size());
  // Percent to alpha: 0 gives 255, 40 gives 255 - 102 = 153 and 100 gives 0, fully invisible.
  const BYTE alpha = BYTE(255 - style.transparency * 255 / 100);
  for (int y = 0; y < height; ++y) {
    BYTE* row = out.pixels.data() + size_t(height - 1 - y) * rowBytes;
    std::memcpy(row, topDown.data() + size_t(y) * rowBytes, rowBytes);
    // GDI drawing does not maintain the fourth byte, so it is set for every pixel, text and border
    // included; DrawPanel's blending reads it.
    for (size_t x = 3; x < rowBytes; x += 4) row[x] = alpha;
  }
  return true;
}
