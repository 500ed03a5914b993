/*
 * Paints one group's header band and flips a group between open and collapsed. Painting carries a
 * single x from left to right: each part drawn moves it on, so a missing triangle, subtitle or
 * task leaves no gap and the rule takes what remains. The toggle changes only the state bit that
 * the painter reads, then has the list's peer refresh.
 */
#include "Platform/Ui/ListGroupHeader.h"

#include <cstring>
#include <utility>

#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/SysColors.h"

namespace kv {
namespace {

constexpr COLORREF kRuleColour = RGB(0xE2, 0xE2, 0xE2);
constexpr int kHeaderMargin = 6;
constexpr int kTriangleWidth = 12;
// Negative, so GDI takes it as the character height without internal leading, not the cell height.
constexpr LONG kHeaderFontHeight = -13;

void MakeHeaderFont(CFont& font, LONG weight) {
  LOGFONT face{};
  face.lfHeight = kHeaderFontHeight;
  face.lfWeight = weight;
  std::strcpy(face.lfFaceName, "Arial");
  font.CreateFontIndirect(&face);
}

}  // namespace

void DrawListGroupHeader(CDC& dc, const ListViewGroup& group, const CRect& band) {
  dc.FillSolidRect(&band, ::GetSysColor(COLOR_WINDOW));
  int x = band.left + kHeaderMargin;
  const int middle = band.top + band.Height() / 2;
  if (group.state & LVGS_COLLAPSIBLE) {
    CPen pen(PS_SOLID, 1, kListGroupHeaderColour);
    CBrush brush(kListGroupHeaderColour);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    // With x = 6 and middle = 10 the open triangle spans x 6 to 14 and the closed one 8 to 13,
    // both inside kTriangleWidth.
    const POINT open[] = {{x, middle - 2}, {x + 8, middle - 2}, {x + 4, middle + 3}};
    const POINT closed[] = {{x + 2, middle - 4}, {x + 7, middle}, {x + 2, middle + 4}};
    dc.Polygon((group.state & LVGS_COLLAPSED) ? closed : open, 3);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    x += kTriangleWidth;
  }
  CFont heading, subtitle;
  MakeHeaderFont(heading, FW_BOLD);
  MakeHeaderFont(subtitle, FW_NORMAL);
  CFont* oldFont = dc.SelectObject(&heading);
  const int mode = dc.SetBkMode(TRANSPARENT);
  const COLORREF oldText = dc.SetTextColor(kListGroupHeaderColour);
  const CSize headingSize = dc.GetTextExtent(group.header);
  dc.TextOut(x, middle - headingSize.cy / 2, group.header);
  x += headingSize.cx + kHeaderMargin;
  // The subtitle, then the task in the heading's colour, as a link would show.
  const std::pair<const CString*, COLORREF> after[] = {{&group.subtitle, ::GetSysColor(COLOR_GRAYTEXT)},
                                                       {&group.task, kListGroupHeaderColour}};
  dc.SelectObject(&subtitle);
  for (const auto& [text, colour] : after) {
    if (text->IsEmpty()) continue;
    dc.SetTextColor(colour);
    const CSize size = dc.GetTextExtent(*text);
    dc.TextOut(x, middle - size.cy / 2, *text);
    x += size.cx + kHeaderMargin;
  }
  // The fonts are locals: the old one goes back before they are destroyed, as GDI must not lose a
  // selected object.
  dc.SelectObject(oldFont);
  dc.SetTextColor(oldText);
  dc.SetBkMode(mode);
  if (x < band.right - kHeaderMargin) {
    CPen rule(PS_SOLID, 1, kRuleColour);
    CPen* oldPen = dc.SelectObject(&rule);
    dc.MoveTo(x, middle);
    dc.LineTo(band.right - kHeaderMargin, middle);
    dc.SelectObject(oldPen);
  }
}

void ToggleListGroup(HWND list, int group) {
  if (!IsWindow(list)) return;
  ListViewData& data = ListViewStateOf(list);
  // The peer's header click arrives deferred and passes -1 for a row it no longer has.
  if (group < 0 || group >= int(data.groups.size())) return;
  ListViewGroup& shown = data.groups[std::size_t(group)];
  if (!(shown.state & LVGS_COLLAPSIBLE)) return;
  // The peer compares group states, so this flip makes its refresh rebuild the rows.
  shown.state ^= LVGS_COLLAPSED;
  RefreshPeer(list);
}

}  // namespace kv
