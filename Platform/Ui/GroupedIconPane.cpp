/*
 * Draws a list control's icons under group headers in a scrolled pane over the list, and handles
 * mouse and keys there. Items, groups and selection live in the list's state, reached through
 * m_hwnd; the pane holds only the rows, their places and the focused item's index. ShowRows takes
 * the rows, LayOut turns them into m_places in unscrolled coordinates, and painting, hit testing
 * and key movement read those places. Places hold item indices, so new rows must follow when the
 * list's items change. Notifications run other code that may destroy the window, which is why
 * m_hwnd is tested so often.
 */
#include "Platform/Ui/GroupedIconPane.h"

#include <algorithm>
#include <cstdlib>

#include "Platform/Ui/Controls.h"
#include "Platform/Ui/ItemPicture.h"
#include "Platform/Ui/ListGroupHeader.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/WxPeer.h"

namespace kv {
namespace {

constexpr int kMargin = 4;
constexpr int kBandHeight = 26;
constexpr int kGroupGap = 6;     // below a group's last line
constexpr int kIconTop = 4;
constexpr int kLabelGap = 4;     // between a picture and its label
constexpr int kLabelLines = 2;
constexpr int kScrollStep = 8;
constexpr int kMinimumCellWidth = 76;

// The label's words in at most maxLines lines of the width; the last line ellipsized.
std::vector<wxString> WrapLabel(wxDC& dc, const wxString& text, int width, int maxLines) {
  // Fills the lines before the last word by word and leaves whatever remains to the last. With two
  // lines, "Annual report draft" becomes "Annual" and "report draft" if "Annual report" is too
  // wide.
  std::vector<wxString> lines;
  wxString line;
  wxString rest = text;
  while (!rest.empty() && int(lines.size()) < maxLines - 1) {
    const wxString word = rest.BeforeFirst(' ');
    const wxString tried = line.empty() ? word : line + " " + word;
    // The word stays in rest and is tried again on the new line. An empty line takes any word,
    // however wide; otherwise such a word would use up the lines with empty ones.
    if (!line.empty() && dc.GetTextExtent(tried).x > width) {
      lines.push_back(line);
      line.clear();
      continue;
    }
    line = tried;
    rest = rest.Contains(' ') ? rest.AfterFirst(' ') : wxString();
  }
  const wxString last = rest.empty() ? line : line.empty() ? rest : line + " " + rest;
  if (!last.empty()) lines.push_back(wxControl::Ellipsize(last, dc, wxELLIPSIZE_END, width));
  return lines;
}

// share is the part of a: 0.35 of a channel at 200 over one at 255 gives 70 + 165.75, cut to 235.
wxColour Blend(const wxColour& a, const wxColour& b, double share) {
  auto mix = [share](unsigned char x, unsigned char y) { return (unsigned char)(x * share + y * (1 - share)); };
  return wxColour(mix(a.Red(), b.Red()), mix(a.Green(), b.Green()), mix(a.Blue(), b.Blue()));
}

}  // namespace

GroupedIconPane::GroupedIconPane(wxListCtrl* list, HWND hwnd)
    : wxScrolled<wxWindow>(list, wxID_ANY, wxPoint(0, 0), list->GetClientSize(), wxVSCROLL),
      m_list(list), m_hwnd(hwnd) {
  // Stops the toolkit from erasing the background first; Paint covers the whole client area
  // itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  // The pane scrolls only up and down, and Scroll counts in steps of kScrollStep pixels.
  SetScrollRate(0, kScrollStep);
  SetFont(list->GetFont());
  Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Paint(); });
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) { Guarded([&] { Pressed(e); }); });
  Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& e) {
    Guarded([&] {
      // Mouse positions are relative to the visible area, places to the whole layout, so positions
      // are converted before the lookup.
      const int place = PlaceAt(CalcUnscrolledPosition(e.GetPosition()));
      Notify(NM_DBLCLK, place >= 0 ? m_places[std::size_t(place)].row.item : -1, e.GetPosition());
    });
  });
  Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& e) {
    Guarded([&] {
      SetFocus();
      const int place = PlaceAt(CalcUnscrolledPosition(e.GetPosition()));
      const int item = place >= 0 ? m_places[std::size_t(place)].row.item : -1;
      // A right click on a selected item keeps the selection, so a command can apply to several
      // items.
      if (item >= 0 && !(ListViewStateOf(m_hwnd).items[std::size_t(item)].state & LVIS_SELECTED)) Pick(item, true, false);
      if (IsWindow(m_hwnd)) Notify(NM_RCLICK, item, e.GetPosition());
    });
  });
  Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& e) { Guarded([&] { KeyPressed(e); }); });
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    e.Skip();
    LayOut();
  });
  // The list keeps its size; the pane covers its client area.
  list->Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    e.Skip();
    SetSize(m_list->GetClientSize());
  });
}

void GroupedIconPane::ShowRows(std::vector<ListViewRow> rows) {
  // Only the first filling scrolls to the focused item; later ones leave the user's scroll
  // position alone.
  const bool first = m_rows.empty();
  m_rows = std::move(rows);
  const ListViewData& data = ListViewStateOf(m_hwnd);
  // An index past the end of a shortened list is dropped, and the first focused or selected item
  // takes its place.
  if (m_focus >= int(data.items.size())) m_focus = -1;
  if (m_focus < 0)
    for (std::size_t i = 0; i < data.items.size() && m_focus < 0; ++i)
      if (data.items[i].state & (LVIS_FOCUSED | LVIS_SELECTED)) m_focus = int(i);
  LayOut();
  if (first && m_focus >= 0) EnsureVisible(m_focus);
}

// The list's own spacing wins for each direction where it is set. Otherwise, with 32-pixel
// pictures and lines of 16 pixels, the width is max(64, 76) = 76 and the height 4 + 32 + 4 + 2 *
// 16 + 4 = 76.
wxSize GroupedIconPane::CellSize() const {
  const CSize spacing = ListViewStateOf(m_hwnd).iconSpacing;
  int w = 0, h = 0;
  if (wxImageList* pictures = Pictures(); pictures && pictures->GetImageCount() > 0) pictures->GetSize(0, w, h);
  const int lineHeight = GetCharHeight();
  return wxSize(spacing.cx > 0 ? spacing.cx : std::max(w + 32, kMinimumCellWidth),
                spacing.cy > 0 ? spacing.cy : kIconTop + h + kLabelGap + kLabelLines * lineHeight + kMargin);
}

void GroupedIconPane::LayOut() {
  const wxSize cell = CellSize();
  const int width = std::max(GetClientSize().x, 1);
  // At least one cell goes on a line, even in a pane narrower than a cell. A width of 400 with
  // cells of 76 gives 392 / 76 = 5.
  const int perLine = std::max(1, (width - 2 * kMargin) / cell.x);
  m_places.clear();
  int y = kMargin, column = 0;
  for (const ListViewRow& row : m_rows) {
    // A negative item marks a group header. It first closes a line that has been started; directly
    // after another header only the gap is added, and at the very top nothing.
    if (row.item < 0) {
      if (column > 0) y += cell.y + kGroupGap;
      else if (!m_places.empty()) y += kGroupGap;
      m_places.push_back(Place{row, wxRect(0, y, width, kBandHeight)});
      y += kBandHeight;
      column = 0;
      continue;
    }
    // Wrapping waits for the next item, so a line that is exactly full adds no empty one, and
    // column stays above 0 while a line is open.
    if (column == perLine) {
      y += cell.y;
      column = 0;
    }
    m_places.push_back(Place{row, wxRect(kMargin + column * cell.x, y, cell.x, cell.y)});
    ++column;
  }
  if (column > 0) y += cell.y;
  // The virtual size sets the range of the scroll bar.
  SetVirtualSize(width, y + kMargin);
  Refresh(false);
}

int GroupedIconPane::PlaceAt(const wxPoint& unscrolled) const {
  for (std::size_t p = 0; p < m_places.size(); ++p)
    if (m_places[p].rect.Contains(unscrolled)) return int(p);
  return -1;
}

// Gives -1 for an item that no row shows.
int GroupedIconPane::PlaceOfItem(int item) const {
  for (std::size_t p = 0; p < m_places.size(); ++p)
    if (m_places[p].row.item == item) return int(p);
  return -1;
}

// The rectangle is relative to the visible area and may lie outside it when the item is scrolled
// away.
bool GroupedIconPane::ItemRect(int item, wxRect& rect) const {
  const int place = PlaceOfItem(item);
  if (place < 0) return false;
  rect = m_places[std::size_t(place)].rect;
  rect.SetPosition(CalcScrolledPosition(rect.GetPosition()));
  return true;
}

void GroupedIconPane::EnsureVisible(int item) {
  const int place = PlaceOfItem(item);
  if (place < 0) return;
  const wxRect& r = m_places[std::size_t(place)].rect;
  const int top = CalcUnscrolledPosition(wxPoint(0, 0)).y, height = GetClientSize().y;
  // The target rounds down to a step for the top edge and up for the bottom edge, so the cell is
  // not cut off. A cell ending at 503 in a pane 300 high gives (503 - 300 + 7) / 8 = 26 steps, a
  // top of 208 and a view down to 508.
  if (r.y < top) Scroll(0, r.y / kScrollStep);
  else if (r.GetBottom() >= top + height) Scroll(0, (r.GetBottom() + 1 - height + kScrollStep - 1) / kScrollStep);
}

void GroupedIconPane::Paint() {
  // A paint handler has to create its wxPaintDC even if it then draws nothing, so this stands
  // before the checks.
  wxPaintDC paint(this);
  Guarded([&] {
    const wxSize size = GetClientSize();
    if (size.x <= 0 || size.y <= 0 || !IsWindow(m_hwnd)) return;
    const ListViewData& data = ListViewStateOf(m_hwnd);
    const wxColour window = data.background != CLR_DEFAULT ? ToColour(data.background) : ToColour(::GetSysColor(COLOR_WINDOW));
    wxBitmap buffer(size);
    wxMemoryDC dc(buffer);
    dc.SetBackground(wxBrush(window));
    dc.Clear();
    dc.SetFont(GetFont());
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
    for (const Place& place : m_places) {
      wxRect r = place.rect;
      r.Offset(-origin);
      // Skips places wholly above or below the visible area.
      if (r.GetBottom() < 0 || r.y >= size.y) continue;
      if (place.row.item >= 0) {
        PaintItem(dc, data, data.items[std::size_t(place.row.item)], r);
      } else if (place.row.group >= 0 && place.row.group < int(data.groups.size())) {
        const ListViewGroup& group = data.groups[std::size_t(place.row.group)];
        // The header routine draws on a CDC and the buffer is a wxDC, so the band is painted as a
        // bitmap and copied in.
        dc.DrawBitmap(PaintOffScreen(r.GetSize(), window, [&](CDC& band) {
          DrawListGroupHeader(band, group, CRect(0, 0, r.width, r.height));
        }), r.x, r.y);
      }
    }
    // The bitmap must leave the memory context before another context draws it.
    dc.SelectObject(wxNullBitmap);
    paint.DrawBitmap(buffer, 0, 0);
  });
}

// The picture centred at the top of the cell, the label below it; a selected item's picture on a
// light shade of the selection colour and its label on the selection colour itself.
void GroupedIconPane::PaintItem(wxDC& dc, const ListViewData& data, const ListViewItem& item, const wxRect& cell) {
  const bool selected = item.state & LVIS_SELECTED;
  const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
  int w = 0, h = 0;
  wxImageList* pictures = Pictures();
  // Without a valid image w and h stay 0, and the label moves up to the picture's place.
  const bool pictured = pictures && item.image >= 0 && item.image < pictures->GetImageCount();
  if (pictured) pictures->GetSize(item.image, w, h);
  const int iconX = cell.x + (cell.width - w) / 2, iconY = cell.y + kIconTop;
  if (pictured) {
    if (selected) {
      dc.SetPen(*wxTRANSPARENT_PEN);
      dc.SetBrush(wxBrush(Blend(highlight, dc.GetBackground().GetColour(), 0.35)));
      dc.DrawRoundedRectangle(iconX - 3, iconY - 3, w + 6, h + 6, 3);
    }
    const CImageList* source = data.images[LVSIL_NORMAL];
    // Cut items and items with an overlay need a picture made for their state; the others are
    // drawn straight from the image list. The index is checked against this second list too.
    if (source && (item.state & (LVIS_CUT | LVIS_OVERLAYMASK)) && item.image < source->GetImageCount())
      dc.DrawBitmap(wxBitmap(ToWxImage(kv::ItemPicture(*source, item.image, item.state), w, h)), iconX, iconY, true);
    else
      pictures->Draw(item.image, dc, iconX, iconY, wxIMAGELIST_DRAW_TRANSPARENT);
  }
  const wxString label = item.texts.empty() ? wxString() : ToWx(item.texts[0]);
  const int textWidth = cell.width - 4;
  if (label.empty() || textWidth <= 0) return;
  const std::vector<wxString> lines = WrapLabel(dc, label, textWidth, kLabelLines);
  const int lineHeight = dc.GetCharHeight();
  int widest = 0;
  for (const wxString& line : lines) widest = std::max(widest, dc.GetTextExtent(line).x);
  // The box leaves 2 pixels on either side of the widest line: a 40-pixel label in a 76-pixel cell
  // at x = 0 gets a box at 16, 44 wide.
  const wxRect box(cell.x + (cell.width - widest) / 2 - 2, iconY + h + kLabelGap, widest + 4, int(lines.size()) * lineHeight);
  // The item's own colour comes first, then the list's, then the system's window text.
  COLORREF text = item.text != CLR_DEFAULT ? item.text : data.textColor;
  if (selected) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(highlight));
    dc.DrawRectangle(box);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
  } else {
    dc.SetTextForeground(text != CLR_DEFAULT ? ToColour(text) : ToColour(::GetSysColor(COLOR_WINDOWTEXT)));
  }
  int y = box.y;
  for (const wxString& line : lines) {
    dc.DrawText(line, cell.x + (cell.width - dc.GetTextExtent(line).x) / 2, y);
    y += lineHeight;
  }
  if ((item.state & LVIS_FOCUSED) && HasFocus()) {
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT), 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(box);
  }
}

// A click on an item picks it (with Ctrl, toggles it), on a header collapses or expands the group,
// elsewhere clears the selection; the list then hears the click, as it does from its own rows.
void GroupedIconPane::Pressed(wxMouseEvent& e) {
  SetFocus();
  const int place = PlaceAt(CalcUnscrolledPosition(e.GetPosition()));
  if (place >= 0 && m_places[std::size_t(place)].row.item < 0) {
    const HWND hwnd = m_hwnd;
    const int group = m_places[std::size_t(place)].row.group;
    // Deferred until this event is over, because toggling a group can change the rows and places
    // in use here. The call carries the handle and the group index by value.
    CallAfter([hwnd, group] { Guarded([&] { ToggleListGroup(hwnd, group); }); });
    return;
  }
  const int item = place >= 0 ? m_places[std::size_t(place)].row.item : -1;
  if (item >= 0) Pick(item, !e.ControlDown(), e.ControlDown());
  else if (!e.ControlDown()) Pick(-1, true, false);
  const HWND hwnd = m_hwnd;
  const wxPoint at = e.GetPosition();
  const WPARAM flags = MouseFlags(e);
  // The message goes out after the selection has changed and once this handler has returned, so
  // whatever the window does in answer cannot pull the pane from under it. The window may be gone
  // by then, hence the test.
  CallAfter([hwnd, at, flags] {
    Guarded([&] {
      if (IsWindow(hwnd)) ::SendMessage(hwnd, WM_LBUTTONDOWN, flags, PointParam(at.x, at.y));
    });
  });
}

// Picks an item as the user does: only it (the others lose their selection), or toggled; -1 clears.
void GroupedIconPane::Pick(int item, bool only, bool toggle) {
  const WindowRecord* record = FindRecord(m_hwnd);
  // In a single-selection list even a click with Ctrl clears the other items.
  const bool single = record && (record->style & LVS_SINGLESEL);
  if (only || single) {
    // The indices are gathered first because each state change may run code that alters the items;
    // window and count are therefore checked again before every change.
    std::vector<int> others;
    const std::vector<ListViewItem>& items = ListViewStateOf(m_hwnd).items;
    for (std::size_t i = 0; i < items.size(); ++i)
      if (int(i) != item && (items[i].state & LVIS_SELECTED)) others.push_back(int(i));
    for (int other : others) {
      if (!IsWindow(m_hwnd)) return;
      if (other < int(ListViewStateOf(m_hwnd).items.size())) ChangeListItemState(m_hwnd, other, 0, LVIS_SELECTED | LVIS_FOCUSED);
    }
  }
  // A call with -1 ends here, having only cleared the selection.
  if (!IsWindow(m_hwnd) || item < 0 || item >= int(ListViewStateOf(m_hwnd).items.size())) {
    Refresh(false);
    return;
  }
  m_focus = item;
  // Only toggling a selected item switches it off, and it still receives the focus. The mask
  // covers both bits, so the missing LVIS_SELECTED is cleared.
  const bool on = !(toggle && (ListViewStateOf(m_hwnd).items[std::size_t(item)].state & LVIS_SELECTED));
  ChangeListItemState(m_hwnd, item, on ? LVIS_SELECTED | LVIS_FOCUSED : LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  if (IsWindow(m_hwnd)) Refresh(false);
}

void GroupedIconPane::Notify(UINT code, int item, const wxPoint& at) {
  if (!IsWindow(m_hwnd)) return;
  NMLISTVIEW n{};
  n.hdr.code = code;
  n.iItem = item;
  // The pane sits at the origin of the list's client area, so its positions hold for the list as
  // well.
  n.ptAction = POINT{at.x, at.y};
  NotifyParent(m_hwnd, n.hdr);
}

// The arrows move to the neighbouring cell (up and down to the nearest cell of the line above or
// below), Home and End to the first and last item; Enter opens the focused item as a double click.
void GroupedIconPane::KeyPressed(wxKeyEvent& e) {
  // The parent hears of the key before the pane acts on it and may close the window in answer.
  NMLVKEYDOWN key{};
  key.hdr.code = LVN_KEYDOWN;
  key.wVKey = WORD(KeyCodeToVirtualKey(e.GetKeyCode()));
  NotifyParent(m_hwnd, key.hdr);
  if (!IsWindow(m_hwnd)) return;
  const int code = e.GetKeyCode();
  if (code == WXK_RETURN || code == WXK_NUMPAD_ENTER) {
    wxRect r;
    // Enter has no mouse position, so the cell's top left corner is reported. Without a focused
    // item on show the key is passed on.
    if (m_focus >= 0 && ItemRect(m_focus, r)) Notify(NM_DBLCLK, m_focus, r.GetPosition());
    else e.Skip();
    return;
  }
  const int next = NextPlace(PlaceOfItem(m_focus), code);
  // Keys that move nothing go on to other handlers, while a movement key in a pane without items
  // is swallowed.
  if (next == -2) {
    e.Skip();
    return;
  }
  if (next < 0) return;
  const int item = m_places[std::size_t(next)].row.item;
  Pick(item, true, false);
  EnsureVisible(item);
}

// The place the key moves to; -1 for none, -2 for a key that moves nothing.
int GroupedIconPane::NextPlace(int from, int key) const {
  // Holds the places of items only, so movement passes over headers. Left and right run on across
  // lines and groups and stop at the first and last item.
  std::vector<int> items;
  for (std::size_t p = 0; p < m_places.size(); ++p)
    if (m_places[p].row.item >= 0) items.push_back(int(p));
  if (items.empty()) return key == WXK_LEFT || key == WXK_RIGHT || key == WXK_UP || key == WXK_DOWN || key == WXK_HOME || key == WXK_END ? -1 : -2;
  // Without a focused item, from is not among these places, and an arrow key then goes to the
  // first item.
  const auto at = std::find(items.begin(), items.end(), from);
  switch (key) {
    case WXK_HOME: return items.front();
    case WXK_END: return items.back();
    case WXK_LEFT: return at == items.end() ? items.front() : at == items.begin() ? *at : *(at - 1);
    case WXK_RIGHT: return at == items.end() ? items.front() : at + 1 == items.end() ? *at : *(at + 1);
    case WXK_UP:
    case WXK_DOWN: {
      if (at == items.end()) return items.front();
      const wxRect& here = m_places[std::size_t(*at)].rect;
      int best = -1, bestLine = 0, bestDistance = 0;
      for (int p : items) {
        const wxRect& r = m_places[std::size_t(p)].rect;
        const bool beyond = key == WXK_UP ? r.y < here.y : r.y > here.y;
        if (!beyond) continue;
        const int distance = std::abs(r.GetX() - here.GetX());
        // The nearest line counts first, and the horizontal distance decides only within it. Going
        // down from x = 156 to a line with cells at 4 and 80, the distances are 152 and 76, so the
        // cell at 80 wins; on a tie the earlier cell stays.
        const bool nearerLine = best < 0 || (key == WXK_UP ? r.y > bestLine : r.y < bestLine);
        if (nearerLine || (r.y == bestLine && distance < bestDistance)) {
          best = p;
          bestLine = r.y;
          bestDistance = distance;
        }
      }
      // With no line beyond, the focus stays where it is.
      return best < 0 ? *at : best;
    }
    default: return -2;
  }
}

// A hidden pane counts as none. The pane returned is a child window of the list, so the caller
// must not delete it.
GroupedIconPane* ShownGroupedIconPane(wxWindow* list) {
  if (!list) return nullptr;
  for (wxWindow* child : list->GetChildren())
    if (auto* pane = dynamic_cast<GroupedIconPane*>(child); pane && pane->IsShown()) return pane;
  return nullptr;
}

}  // namespace kv
