#include "Platform/Ui/CompactTabs.h"

#include <algorithm>

#include "Platform/Ui/ControlPeers.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/PropertySheet.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/TabToolTips.h"
#include "Platform/Ui/ToolTip.h"
#include "Platform/Ui/WxPeer.h"

namespace kv {
namespace {

constexpr int kStripInset = 2;           // the first tab's distance from the left and the top
constexpr int kPaddingX = 4, kPaddingY = 2;
constexpr int kDefaultMinWidth = 8;
constexpr int kRaised = 2;               // how far the chosen tab stands out

CSize PictureSize(const TabData& tabs) {
  return tabs.imageList && tabs.imageList->GetImageCount() > 0 ? tabs.imageList->GetImageSize() : CSize(0, 0);
}

CSize TabSize(const TabData& tabs) {
  const CSize picture = PictureSize(tabs);
  const int minWidth = tabs.minTabWidth >= 0 ? tabs.minTabWidth : kDefaultMinWidth;
  return CSize(std::max({int(tabs.itemSize.cx), minWidth, int(picture.cx)}) + 2 * kPaddingX,
               std::max(int(tabs.itemSize.cy), int(picture.cy)) + 2 * kPaddingY);
}

}  // namespace

CRect FixedTabRect(const TabData& tabs, int index) {
  if (index < 0 || index >= int(tabs.items.size())) return CRect();
  const CSize size = TabSize(tabs);
  const int left = kStripInset + index * size.cx;
  return CRect(left, kStripInset, left + size.cx, kStripInset + size.cy);
}

int FixedTabAt(const TabData& tabs, CPoint point) {
  for (int i = 0; i < int(tabs.items.size()); ++i)
    if (FixedTabRect(tabs, i).PtInRect(point)) return i;
  return -1;
}

namespace {

wxPen Line(int colour) { return wxPen(ToColour(::GetSysColor(colour))); }

// The strip: tabs with a raised frame on the dialog's face, the chosen one standing out and open
// to the line under the tabs; a click chooses a tab, asking the parent first, as the notebook does.
class CompactTabStrip : public wxWindow {
 public:
  CompactTabStrip(wxWindow* parent, const CRect& r)
      : wxWindow(parent, wxID_ANY, wxPoint(r.left, r.top), wxSize(r.Width(), r.Height()), wxBORDER_NONE) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { Guarded([&] { Paint(); }); });
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) { Guarded([&] { Choose(e.GetPosition()); }); });
    Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
      e.Skip();
      Guarded([&] { ShowTipOf(IsWindow(hwnd) ? FixedTabAt(ControlStateOf<TabData>(hwnd), CPoint(e.GetX(), e.GetY())) : -1); });
    });
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& e) {
      e.Skip();
      m_tipTab = -1;
    });
  }
  HWND hwnd = nullptr;

 private:
  void Paint() {
    wxPaintDC dc(this);
    const wxColour ground = GetParent() ? GetParent()->GetBackgroundColour() : ToColour(::GetSysColor(COLOR_BTNFACE));
    dc.SetBackground(wxBrush(ground));
    dc.Clear();
    if (!IsWindow(hwnd)) return;
    const TabData& tabs = ControlStateOf<TabData>(hwnd);
    const CRect first = FixedTabRect(tabs, 0);
    const int base = first.IsRectEmpty() ? kStripInset + TabSize(tabs).cy : first.bottom;
    dc.SetPen(Line(COLOR_3DHILIGHT));
    dc.DrawLine(0, base, GetClientSize().x, base);
    for (int i = 0; i < int(tabs.items.size()); ++i)
      if (i != tabs.current) PaintTab(dc, tabs, i, FixedTabRect(tabs, i));
    if (tabs.current >= 0 && tabs.current < int(tabs.items.size())) {
      CRect chosen = FixedTabRect(tabs, tabs.current);
      chosen.InflateRect(kRaised, kRaised, kRaised, 1);
      PaintTab(dc, tabs, tabs.current, chosen);
    }
  }
  // A tab: the face, light left and top edges, dark right edge, its picture in the middle.
  void PaintTab(wxDC& dc, const TabData& tabs, int index, const CRect& r) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToColour(::GetSysColor(COLOR_BTNFACE))));
    dc.DrawRectangle(r.left, r.top, r.Width(), r.Height());
    dc.SetPen(Line(COLOR_3DHILIGHT));
    dc.DrawLine(r.left, r.bottom, r.left, r.top + 1);
    dc.DrawLine(r.left + 1, r.top, r.right - 2, r.top);
    dc.SetPen(Line(COLOR_3DSHADOW));
    dc.DrawLine(r.right - 1, r.top + 1, r.right - 1, r.bottom);
    const int image = tabs.images[std::size_t(index)];
    if (!tabs.imageList || image < 0 || image >= tabs.imageList->GetImageCount()) return;
    const CSize picture = tabs.imageList->GetImageSize();
    const wxBitmap bitmap(ToWxImage(tabs.imageList->Image(image), picture.cx, picture.cy));
    dc.DrawBitmap(bitmap, r.left + (r.Width() - picture.cx) / 2, r.top + (r.Height() - picture.cy) / 2, true);
  }
  void Choose(wxPoint at) {
    if (!IsWindow(hwnd)) return;
    const int tab = FixedTabAt(ControlStateOf<TabData>(hwnd), CPoint(at.x, at.y));
    if (tab < 0 || tab == ControlStateOf<TabData>(hwnd).current) return;
    NMHDR changing{nullptr, 0, TCN_SELCHANGING};
    if (NotifyParent(hwnd, changing) || !IsWindow(hwnd)) return;
    ControlStateOf<TabData>(hwnd).current = tab;
    Refresh();
    NMHDR changed{nullptr, 0, TCN_SELCHANGE};
    NotifyParent(hwnd, changed);
  }
  // A strip with tips asks its parent for the tip of the tab the mouse came onto.
  void ShowTipOf(int tab) {
    const WindowRecord* record = FindRecord(hwnd);
    if (!record || !(record->style & TCS_TOOLTIPS) || tab == m_tipTab) return;
    m_tipTab = tab;
    NMTTDISPINFO info{};
    if (tab >= 0 && record->parent) {
      info.hdr = {hwnd, UINT_PTR(tab), TTN_GETDISPINFO};
      ::SendMessage(record->parent, WM_NOTIFY, WPARAM(record->id), reinterpret_cast<LPARAM>(&info));
    }
    kv::SetToolTip(hwnd, info.lpszText ? CString(info.lpszText) : CString(info.szText));
  }

  int m_tipTab = -1;
};

class CompactTabPeer : public WxPeer {
 public:
  CompactTabPeer(HWND hwnd, CompactTabStrip* strip) : WxPeer(hwnd, strip, false) { strip->hwnd = hwnd; }
  void Refresh() override { m_widget->Refresh(); }
};

}  // namespace

std::unique_ptr<WindowPeer> MakeCompactTabPeer(HWND hwnd, const WindowRecord& record, wxWindow* parent) {
  return std::make_unique<CompactTabPeer>(hwnd, new CompactTabStrip(parent, record.rect));
}

}  // namespace kv
