// The list view on the toolkit's list: the layer keeps items and states, the widget shows them.
// In group view the widget's rows are the groups' header rows and their items (ShownListRows), so
// the widget's row numbers are mapped to items both ways. An owner-drawn report list (LVS_OWNERDRAWFIXED) keeps the widget's selection, keys, header and
// label editor, but its rows are drawn by the program (WM_DRAWITEM to the parent). The widget's
// columns follow the list's column order: widget column k shows the items' column m_order[k].
#include <algorithm>
#include <map>

#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/popupwin.h>
#include <wx/timer.h>

#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/ControlPeers.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/CustomDraw.h"
#include "Platform/Ui/GroupedIconPane.h"
#include "Platform/Ui/ItemPicture.h"
#include "Platform/Ui/ListCells.h"
#include "Platform/Ui/ListColumnOrder.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/ListGroupHeader.h"
#include "Platform/Ui/ListInfoTip.h"
#include "Platform/Ui/OwnerDraw.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/ToolTipCtrl.h"
#include "Platform/Ui/WxPeer.h"

namespace kv {
namespace {

// A cell shows its text on one line, as the system's list does: line breaks (an incidence's text
// ends with one) would make a second line that centring pushes the first above the row.
wxString CellText(const CString& text) {
  const wxString full = ToWx(text);
  const size_t first = full.find_first_not_of("\r\n"), last = full.find_last_not_of("\r\n");
  if (first == wxString::npos) return wxString();
  wxString shown = full.substr(first, last - first + 1);
  shown.Replace("\r\n", " ");
  shown.Replace("\r", " ");
  shown.Replace("\n", " ");
  return shown;
}

// The widget has one list of small pictures, shared by the rows and the header: the header's
// pictures follow the rows' (at the rows' size).
wxImageList* SmallImagesWithHeader(const CImageList* rows, const CImageList* header) {
  const int rowCount = rows ? rows->GetImageCount() : 0, headerCount = header ? header->GetImageCount() : 0;
  if (rowCount + headerCount == 0) return nullptr;
  const CSize size = rowCount ? rows->GetImageSize() : header->GetImageSize();
  auto* list = new wxImageList(size.cx, size.cy, true, rowCount + headerCount);
  for (const CImageList* images : {rows, header}) {
    const CSize own = images ? images->GetImageSize() : size;
    for (int i = 0; images && i < images->GetImageCount(); ++i) {
      wxImage picture = ToWxImage(images->Image(i), own.cx, own.cy);
      if (own != size) picture.Rescale(size.cx, size.cy);
      list->Add(wxBitmap(picture));
    }
  }
  return list;
}

// The tool-tip control the list was given (ListView_GetToolTips); none until asked for.
HWND OwnToolTips(HWND list) {
  for (const auto& [hwnd, record] : State().windows)
    if (record->owner == list && record->className.CompareNoCase(TOOLTIPS_CLASS) == 0) return hwnd;
  return nullptr;
}

long WidgetMode(DWORD style) {
  switch (style & LVS_TYPEMASK) {
    case LVS_REPORT: return wxLC_REPORT;
    case LVS_SMALLICON: return wxLC_SMALL_ICON;
    case LVS_LIST: return wxLC_LIST;
    default: return wxLC_ICON;
  }
}

class ListViewPeer : public WxPeer {
 public:
  ListViewPeer(HWND hwnd, wxListCtrl* list) : WxPeer(hwnd, list, false), m_list(list) {
    auto selection = [this](wxListEvent& e, bool selected) {
      Guarded([&] {
        if (m_refreshing || !IsWindow(m_hwnd)) return;
        const int item = ItemAt(e.GetIndex());
        if (item < 0) {
          if (selected) HeaderClicked(e.GetIndex());
          return;
        }
        const UINT state = selected ? LVIS_SELECTED | LVIS_FOCUSED : 0;
        const UINT mask = selected ? LVIS_SELECTED | LVIS_FOCUSED : LVIS_SELECTED;
        // The widget already shows the change: what it shows is noted first, so that a refresh the
        // parent causes while told of it (a page refusing to be left selects its own icon again)
        // redraws every row that differs from the list, this one and the one it left included.
        ShownState(item, state, mask);
        ChangeListItemState(m_hwnd, item, state, mask);
        // A pick the parent refused is taken back from the widget.
        const std::vector<ListViewItem>& items = ListViewStateOf(m_hwnd).items;
        const bool kept = item < int(items.size()) && (items[std::size_t(item)].state & LVIS_SELECTED);
        if (kept != selected) Refresh();
      });
    };
    list->Bind(wxEVT_LIST_ITEM_SELECTED, [selection](wxListEvent& e) { selection(e, true); });
    list->Bind(wxEVT_LIST_ITEM_DESELECTED, [selection](wxListEvent& e) { selection(e, false); });
    auto checked = [this](wxListEvent& e, bool on) {
      Guarded([&] {
        if (m_refreshing || !IsWindow(m_hwnd) || ItemAt(e.GetIndex()) < 0) return;
        ChangeListItemState(m_hwnd, ItemAt(e.GetIndex()), (on ? 2u : 1u) << 12, LVIS_STATEIMAGEMASK);
      });
    };
    list->Bind(wxEVT_LIST_ITEM_CHECKED, [checked](wxListEvent& e) { checked(e, true); });
    list->Bind(wxEVT_LIST_ITEM_UNCHECKED, [checked](wxListEvent& e) { checked(e, false); });
    auto notify = [this](wxListEvent& e, UINT code) {
      Guarded([&] {
        if (!IsWindow(m_hwnd)) return;
        NMLISTVIEW n{};
        n.hdr.code = code;
        n.iItem = code == LVN_COLUMNCLICK ? -1 : ItemAt(e.GetIndex());
        n.iSubItem = code == LVN_COLUMNCLICK ? ColumnShownAt(e.GetColumn()) : 0;
        n.ptAction = POINT{e.GetPoint().x, e.GetPoint().y};
        if (code == NM_DBLCLK && m_doubleClick != wxDefaultPosition) n.ptAction = POINT{m_doubleClick.x, m_doubleClick.y};
        m_doubleClick = wxDefaultPosition;
        NotifyParent(m_hwnd, n.hdr);
      });
    };
    list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [notify](wxListEvent& e) { notify(e, NM_DBLCLK); });
    list->Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, [notify](wxListEvent& e) { notify(e, NM_RCLICK); });
    list->Bind(wxEVT_LIST_COL_CLICK, [notify](wxListEvent& e) { notify(e, LVN_COLUMNCLICK); });
    // A parent that captures the mouse on LVN_BEGINDRAG gets the drag's moves and release.
    list->Bind(wxEVT_LIST_BEGIN_DRAG, [notify](wxListEvent& e) { notify(e, LVN_BEGINDRAG); });
    list->Bind(wxEVT_LIST_KEY_DOWN, [this](wxListEvent& e) {
      // The Windows list leaves F2 to its parent; the widget would start its label editor.
      if (e.GetKeyCode() != WXK_F2) e.Skip();
      Guarded([&] {
        if (!IsWindow(m_hwnd)) return;
        NMLVKEYDOWN key{};
        key.hdr.code = LVN_KEYDOWN;
        key.wVKey = WORD(KeyCodeToVirtualKey(e.GetKeyCode()));
        NotifyParent(m_hwnd, key.hdr);
      });
    });
    list->Bind(wxEVT_LIST_BEGIN_LABEL_EDIT, [this](wxListEvent& e) {
      Guarded([&] {
        NMLVDISPINFO info{};
        info.hdr.code = LVN_BEGINLABELEDIT;
        info.item.iItem = ItemAt(e.GetIndex());
        if (info.item.iItem < 0) e.Veto();  // a group's header is no item
        else if (IsWindow(m_hwnd) && NotifyParent(m_hwnd, info.hdr)) e.Veto();  // TRUE refuses the edit
      });
    });
    list->Bind(wxEVT_LIST_END_LABEL_EDIT, [this](wxListEvent& e) {
      // The parent decides; the list keeps its own label until told otherwise.
      e.Veto();
      Guarded([&] {
        if (!IsWindow(m_hwnd)) return;
        CString text = FromWx(e.GetLabel());
        NMLVDISPINFO info{};
        info.hdr.code = LVN_ENDLABELEDIT;
        info.item.iItem = ItemAt(e.GetIndex());
        if (info.item.iItem < 0) return;
        info.item.mask = LVIF_TEXT;
        info.item.pszText = e.IsEditCancelled() ? nullptr : text.GetBuffer();
        if (NotifyParent(m_hwnd, info.hdr) && info.item.pszText) {
          static_cast<CListCtrl*>(CWnd::FromHandle(m_hwnd))->SetItemText(info.item.iItem, 0, text);
        }
      });
    });
    // The widget's activation carries no point: the double click's, in the list's client
    // coordinates (its cells' own), tells the parent which column was hit.
    wxWindow* rows = list->GetTargetWindow();  // the generic list's rows, below its header
    rows->Bind(wxEVT_LEFT_DCLICK, [this, rows](wxMouseEvent& e) {
      e.Skip();
      m_doubleClick = rows->GetPosition() + e.GetPosition();
      m_selectAlone.Stop();
      m_doubleClicked = true;
    });
    // A plain click on a row of a selection of several selects that row alone, which the widget
    // does on the release; but a double click on it acts on the whole selection, as in the Windows
    // list. So that release waits for the double-click time, and a double click meanwhile (and its
    // own release) leaves the selection as it is.
    m_selectAlone.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Guarded([&] { SelectAlone(m_pressedInSelection); }); });
    rows->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) {
      if (m_doubleClicked) {
        m_doubleClicked = false;
        return;
      }
      if (m_pressedInSelection < 0) {
        e.Skip();
        return;
      }
      const int wait = wxSystemSettings::GetMetric(wxSYS_DCLICK_MSEC);
      m_selectAlone.StartOnce(wait > 0 ? wait : kDoubleClickTime);
    });
    // A click reaches the list as WM_LBUTTONDOWN once the widget has selected the row, so what the
    // list does with it (an editor over the cell) keeps the focus.
    rows->Bind(wxEVT_LEFT_DOWN, [this, rows](wxMouseEvent& e) {
      e.Skip();
      m_selectAlone.Stop();
      m_doubleClicked = false;
      int hit = 0;
      const long row = m_list->HitTest(e.GetPosition(), hit);
      const bool plain = !e.ControlDown() && !e.ShiftDown() && !m_list->HasFlag(wxLC_SINGLE_SEL);
      m_pressedInSelection = plain && row >= 0 && m_list->GetItemState(row, wxLIST_STATE_SELECTED) &&
                                     m_list->GetSelectedItemCount() > 1
                                 ? ItemAt(row)
                                 : -1;
      const wxPoint at = rows->GetPosition() + e.GetPosition();
      const HWND hwnd = m_hwnd;
      const WPARAM flags = MouseFlags(e);
      m_list->CallAfter([hwnd, at, flags] {
        Guarded([&] {
          if (IsWindow(hwnd)) ::SendMessage(hwnd, WM_LBUTTONDOWN, flags, PointParam(at.x, at.y));
        });
      });
    });
    ForwardScrolls(rows, [this](wxScrollWinEvent& e, UINT code) {
      e.Skip();
      Guarded([&] {
        if (!IsWindow(m_hwnd)) return;
        const UINT message = e.GetOrientation() == wxHORIZONTAL ? WM_HSCROLL : WM_VSCROLL;
        ::SendMessage(m_hwnd, message, MAKEWPARAM(WORD(code), WORD(e.GetPosition())), 0);
      });
    });
    // The header is the list's own child: a column being resized is told to the list.
    list->Bind(wxEVT_LIST_COL_BEGIN_DRAG, [this](wxListEvent& e) {
      e.Skip();
      Guarded([&] {
        if (!IsWindow(m_hwnd)) return;
        NMHEADER header{};
        header.hdr.hwndFrom = m_hwnd;
        header.hdr.code = HDN_BEGINTRACKA;
        header.iItem = ColumnShownAt(e.GetColumn());
        if (::SendMessage(m_hwnd, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header))) e.Veto();
      });
    });
    rows->Bind(wxEVT_MOTION, [this, rows](wxMouseEvent& e) {
      e.Skip();
      Guarded([&] { ShowInfoTip(rows, e.GetPosition()); });
    });
    rows->Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& e) {
      e.Skip();
      m_infoTip.clear();
      HideInfoTip();
    });
    m_tipDelay.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Guarded([&] { ShowTimedInfoTip(); }); });
    m_tipPop.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Guarded([&] { HideInfoTip(); }); });
    if (OwnerDrawn()) rows->SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Rows are painted here when their owner draws them or a cell has a colour of its own (the
    // toolkit's list colours whole rows only); otherwise the widget paints them.
    rows->Bind(wxEVT_PAINT, [this, rows](wxPaintEvent& e) {
      if (OwnerDrawn()) PaintRows(rows);
      else if (m_list->InReportView() && IsWindow(m_hwnd) && PaintsCells(ListViewStateOf(m_hwnd))) PaintCells(rows);
      else e.Skip();
    });
    Refresh();
  }
  ~ListViewPeer() override {
    ForgetListColumnOrder(m_hwnd);
    delete m_normal;
    delete m_small;
    for (auto& looks : m_looks) looks.clear();
  }

  // The colours the parent's custom draw gives each row, starting from the item's own. Until an
  // answer differs from those the rows keep what ShowItem gave them.
  void AskRowColours(const ListViewData& data) {
    // An owner that sets item colours while answering changes the list again: that change shows,
    // but asks no colours of its own, which would never end.
    if (m_askingColours) return;
    m_askingColours = true;
    const struct Done {
      bool& flag;
      ~Done() { flag = false; }
    } done{m_askingColours};
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
      const int index = m_rows[r].item;
      if (index < 0) continue;
      const ListViewItem& item = data.items[std::size_t(index)];
      const COLORREF back = item.background != CLR_DEFAULT ? item.background : data.textBackground;
      NMLVCUSTOMDRAW draw{};
      draw.nmcd.hdr.code = NM_CUSTOMDRAW;
      draw.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
      draw.nmcd.dwItemSpec = DWORD_PTR(index);
      draw.nmcd.lItemlParam = LPARAM(item.data);
      draw.clrText = item.text;
      draw.clrTextBk = back;
      NotifyParent(m_hwnd, draw.nmcd.hdr);
      if (!IsWindow(m_hwnd)) return;
      if (draw.clrText != item.text || draw.clrTextBk != back) m_customColours = true;
      if (!m_customColours) continue;
      const bool hasBack = draw.clrTextBk != CLR_DEFAULT && draw.clrTextBk != CLR_NONE;
      m_list->SetItemTextColour(long(r), draw.clrText != CLR_DEFAULT ? ToColour(draw.clrText) : m_list->GetTextColour());
      m_list->SetItemBackgroundColour(long(r), hasBack ? ToColour(draw.clrTextBk) : m_list->GetBackgroundColour());
    }
  }

  // Another view (the style's two view bits): the widget takes the matching mode and shows its rows again.
  void SetStyle(DWORD oldStyle, DWORD newStyle) override {
    if ((oldStyle & LVS_TYPEMASK) == (newStyle & LVS_TYPEMASK)) return;
    m_list->SetSingleStyle(WidgetMode(newStyle));
    m_built = false;
    Refresh();
  }

  // Changes only what differs from what the widget shows: rebuilding a list of a few hundred rows
  // on every item change is slow on the toolkit.
  void Refresh() override {
    if (!IsWindow(m_hwnd)) return;
    m_refreshing = true;
    const ListViewData& data = ListViewStateOf(m_hwnd);
    if (!m_built || NeedsRebuild(data)) Rebuild(data);
    else ShowChanges(data);
    AskRowColours(data);
    // What an owner draws need not change the items: every change repaints the rows.
    if (OwnerDrawn() || PaintsCells(data)) m_list->GetTargetWindow()->Refresh(false);
    ShowIconGroups(data);
    m_refreshing = false;
  }

 private:
  struct ShownLook {
    DWORD extendedStyle = 0;
    const CImageList* images[2] = {nullptr, nullptr};
    int imageCounts[2] = {0, 0};
    const CImageList* headerImages = nullptr;
    int headerImageCount = 0;
    COLORREF background = CLR_DEFAULT;
    COLORREF textColor = CLR_DEFAULT;
    COLORREF textBackground = CLR_DEFAULT;
    CSize iconSpacing{0, 0};
    bool operator==(const ShownLook&) const = default;
  };

  static ShownLook LookOf(const ListViewData& data) {
    ShownLook look;
    look.extendedStyle = data.extendedStyle;
    for (int kind : {LVSIL_NORMAL, LVSIL_SMALL}) {
      look.images[kind] = data.images[kind];
      look.imageCounts[kind] = data.images[kind] ? data.images[kind]->GetImageCount() : 0;
    }
    look.headerImages = data.headerImages;
    look.headerImageCount = data.headerImages ? data.headerImages->GetImageCount() : 0;
    look.background = data.background;
    look.textColor = data.textColor;
    look.textBackground = data.textBackground;
    look.iconSpacing = data.iconSpacing;
    return look;
  }

  static bool SameItem(const ListViewItem& a, const ListViewItem& b) {
    return a.texts == b.texts && a.image == b.image && a.state == b.state && a.text == b.text &&
           a.background == b.background && a.cellText == b.cellText && a.cellBack == b.cellBack &&
           a.cellImages == b.cellImages;
  }

  bool NeedsRebuild(const ListViewData& data) const {
    if (!(LookOf(data) == m_look) || data.columns.size() != m_columns.size()) return true;
    if (ListColumnOrder(m_hwnd) != m_order) return true;
    if (Grouped(data) || m_grouped) {
      if (ShownListRows(data) != m_rows || data.groups.size() != m_groups.size()) return true;
      for (std::size_t g = 0; g < data.groups.size(); ++g)
        if (data.groups[g].header != m_groups[g].header || data.groups[g].subtitle != m_groups[g].subtitle ||
            data.groups[g].task != m_groups[g].task || data.groups[g].state != m_groups[g].state)
          return true;
    }
    for (std::size_t c = 0; c < data.columns.size(); ++c)
      if (data.columns[c].heading != m_columns[c].heading || data.columns[c].format != m_columns[c].format ||
          data.columns[c].headerImage != m_columns[c].headerImage)
        return true;
    return false;
  }

  void Rebuild(const ListViewData& data) {
    m_list->Freeze();
    m_list->ClearAll();
    if (data.extendedStyle & LVS_EX_CHECKBOXES) m_list->EnableCheckBoxes(true);
    delete m_normal;
    delete m_small;
    for (auto& looks : m_looks) looks.clear();
    m_normal = ToWxImages(data.images[LVSIL_NORMAL]);
    m_small = SmallImagesWithHeader(data.images[LVSIL_SMALL], data.headerImages);
    m_list->SetImageList(m_normal, wxIMAGE_LIST_NORMAL);
    m_list->SetImageList(m_small, wxIMAGE_LIST_SMALL);
    const int firstHeaderImage = data.images[LVSIL_SMALL] ? data.images[LVSIL_SMALL]->GetImageCount() : 0;
    const int headerImageCount = data.headerImages ? data.headerImages->GetImageCount() : 0;
    // Other views keep their columns for a later switch to the report view; the widget has none.
    m_order = ListColumnOrder(m_hwnd);
    for (std::size_t c = 0; m_list->InReportView() && c < data.columns.size(); ++c) {
      const ListViewColumn& column = data.columns[std::size_t(m_order[c])];
      const int align = column.format & LVCFMT_JUSTIFYMASK;
      wxListItem heading;
      heading.SetText(ToWx(column.heading));
      heading.SetAlign(align == LVCFMT_RIGHT ? wxLIST_FORMAT_RIGHT : align == LVCFMT_CENTER ? wxLIST_FORMAT_CENTRE : wxLIST_FORMAT_LEFT);
      heading.SetWidth(column.width);
      if ((column.format & HDF_IMAGE) && column.headerImage >= 0 && column.headerImage < headerImageCount)
        heading.SetImage(firstHeaderImage + column.headerImage);
      m_list->InsertColumn(long(c), heading);
      if (column.format & (HDF_SORTUP | HDF_SORTDOWN)) m_list->ShowSortIndicator(int(c), (column.format & HDF_SORTUP) != 0);
    }
    // The toolkit's icon view takes the width of a cell; its rows keep their own height.
    if (data.iconSpacing.cx > 0) m_list->SetItemSpacing(data.iconSpacing.cx);
    if (data.background != CLR_DEFAULT) m_list->SetBackgroundColour(ToColour(data.background));
    if (data.textColor != CLR_DEFAULT) m_list->SetTextColour(ToColour(data.textColor));
    m_rows = ShownListRows(data);
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
      if (m_rows[r].item >= 0) ShowItem(long(r), data, data.items[std::size_t(m_rows[r].item)], nullptr);
      else ShowHeader(long(r), data.groups[std::size_t(m_rows[r].group)]);
    }
    m_list->Thaw();
    m_look = LookOf(data);
    m_columns = data.columns;
    m_items = data.items;
    m_groups = data.groups;
    m_grouped = Grouped(data);
    m_built = true;
  }

  static bool Grouped(const ListViewData& data) { return data.groupView && !data.groups.empty(); }

  // The icon view in group view is shown by a pane of our own over the widget's rows.
  void ShowIconGroups(const ListViewData& data) {
    wxWindow* rows = m_list->GetTargetWindow();
    if (!m_list->HasFlag(wxLC_ICON) || !Grouped(data)) {
      if (m_pane && m_pane->IsShown()) {
        m_pane->Hide();
        rows->Show();
        m_list->ShowScrollbars(wxSHOW_SB_DEFAULT, wxSHOW_SB_DEFAULT);
      }
      return;
    }
    if (!m_pane) {
      m_pane = new GroupedIconPane(m_list, m_hwnd);
      // The widget gives the focus to its rows; while they are hidden, the pane takes it.
      rows->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
        e.Skip();
        if (m_pane->IsShown()) m_list->CallAfter([pane = m_pane] { pane->SetFocus(); });
      });
    }
    // The widget keeps its rows (item queries name them) but shows neither them nor their scroll bars.
    rows->Hide();
    m_list->ShowScrollbars(wxSHOW_SB_NEVER, wxSHOW_SB_NEVER);
    m_pane->ShowRows(m_rows);
    m_pane->Show();
  }

  // Notes a change the widget made itself to what it shows of an item; it focuses one item at most.
  void ShownState(int item, UINT state, UINT mask) {
    if (item >= int(m_items.size())) return;
    if (state & LVIS_FOCUSED)
      for (ListViewItem& shown : m_items) shown.state &= ~LVIS_FOCUSED;
    UINT& shown = m_items[std::size_t(item)].state;
    shown = (shown & ~mask) | (state & mask);
  }

  // The items' column the widget shows at a place, and the place of an items' column.
  int ColumnShownAt(int shown) const {
    return shown >= 0 && shown < int(m_order.size()) ? m_order[std::size_t(shown)] : shown;
  }
  int ShownColumnOf(int column) const {
    const auto it = std::find(m_order.begin(), m_order.end(), column);
    return it == m_order.end() ? column : int(it - m_order.begin());
  }

  int ItemAt(long row) const {
    return row >= 0 && row < long(m_rows.size()) ? m_rows[std::size_t(row)].item : -1;
  }

  static wxString HeaderText(const ListViewGroup& group) {
    wxString text = ToWx(group.header);
    for (const CString* part : {&group.subtitle, &group.task})
      if (!part->IsEmpty()) text += "  " + ToWx(*part);
    return text;
  }

  // Other views than the report show a header as a row of its own in the heading's colour and bold.
  void ShowHeader(long row, const ListViewGroup& group) {
    m_list->InsertItem(row, HeaderText(group), -1);
    m_list->SetItemTextColour(row, ToColour(kListGroupHeaderColour));
    wxFont bold = m_list->GetFont();
    bold.MakeBold();
    m_list->SetItemFont(row, bold);
  }

  // A click on a header row selects nothing; a collapsible group collapses or expands.
  void HeaderClicked(long row) {
    const int group = row >= 0 && row < long(m_rows.size()) ? m_rows[std::size_t(row)].group : -1;
    const HWND hwnd = m_hwnd;
    m_list->CallAfter([this, hwnd, row, group] {
      Guarded([&] {
        if (!IsWindow(hwnd)) return;
        m_list->SetItemState(row, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
        ToggleListGroup(hwnd, group);
      });
    });
  }

  // The items that differ lie between an unchanged head and an unchanged tail: one inserted, deleted
  // or edited item touches one row of the widget.
  void ShowChanges(const ListViewData& data) {
    for (std::size_t c = 0; m_list->InReportView() && c < data.columns.size(); ++c)
      if (data.columns[c].width != m_columns[c].width) m_list->SetColumnWidth(ShownColumnOf(int(c)), data.columns[c].width);
    m_columns = data.columns;
    if (m_grouped) {
      // The rows are laid out as before (NeedsRebuild): only their items' looks may differ.
      for (std::size_t r = 0; r < m_rows.size(); ++r) {
        const int item = m_rows[r].item;
        if (item >= 0 && !SameItem(data.items[std::size_t(item)], m_items[std::size_t(item)]))
          ShowItem(long(r), data, data.items[std::size_t(item)], &m_items[std::size_t(item)]);
      }
      m_items = data.items;
      return;
    }
    const std::vector<ListViewItem>& now = data.items;
    const std::size_t shared = std::min(now.size(), m_items.size());
    std::size_t head = 0;
    while (head < shared && SameItem(now[head], m_items[head])) ++head;
    std::size_t tail = 0;
    while (tail < shared - head && SameItem(now[now.size() - 1 - tail], m_items[m_items.size() - 1 - tail])) ++tail;
    const std::size_t oldEnd = m_items.size() - tail, newEnd = now.size() - tail;
    const std::size_t common = std::min(oldEnd, newEnd);
    for (std::size_t i = head; i < common; ++i) ShowItem(long(i), data, now[i], &m_items[i]);
    for (std::size_t i = common; i < newEnd; ++i) ShowItem(long(i), data, now[i], nullptr);
    for (std::size_t i = oldEnd; i > common; --i) m_list->DeleteItem(long(common));
    m_items = now;
    m_rows = ShownListRows(data);
  }

  // An index that names no picture of the view's list shows none, as the common list does. A picture
  // with an item's cut or overlay look is added to the view's list once, after the list's own.
  int ShownImage(const ListViewData& data, const ListViewItem& item) {
    const bool small = m_list->InReportView() || m_list->HasFlag(wxLC_LIST) || m_list->HasFlag(wxLC_SMALL_ICON);
    wxImageList* images = small ? m_small : m_normal;
    const CImageList* source = data.images[small ? LVSIL_SMALL : LVSIL_NORMAL];
    const int image = item.image;
    const int own = source ? source->GetImageCount() : images ? images->GetImageCount() : 0;
    if (!images || image < 0 || image >= own) return -1;
    const UINT look = item.state & (LVIS_CUT | LVIS_OVERLAYMASK);
    if (!look || !source) return image;
    auto [made, added] = m_looks[small ? 1 : 0].try_emplace({image, look}, images->GetImageCount());
    if (added) {
      const CSize size = source->GetImageSize();
      images->Add(wxBitmap(ToWxImage(ItemPicture(*source, image, look), size.cx, size.cy)));
    }
    return made->second;
  }

  // The picture of a cell past the first, -1 when it names none of the small list's.
  static int CellImage(const ListViewData& data, const ListViewItem& item, std::size_t column) {
    const int image = column < item.cellImages.size() ? item.cellImages[column] : -1;
    const CImageList* source = data.images[LVSIL_SMALL];
    return source && image >= 0 && image < source->GetImageCount() ? image : -1;
  }

  // Shows one item at a row; before is what the row showed (null for a new row).
  void ShowItem(long row, const ListViewData& data, const ListViewItem& item, const ListViewItem* before) {
    auto textAt = [this](const ListViewItem& i, std::size_t shown) {
      const std::size_t c = std::size_t(ColumnShownAt(int(shown)));
      return c < i.texts.size() ? i.texts[c] : CString();
    };
    // The item's own picture goes with its first column, wherever that stands.
    auto imageAt = [&](const ListViewItem& i, std::size_t shown) {
      const std::size_t c = std::size_t(ColumnShownAt(int(shown)));
      return c == 0 ? ShownImage(data, i) : CellImage(data, i, c);
    };
    auto imageChanged = [&](std::size_t shown) {
      constexpr UINT kLook = LVIS_CUT | LVIS_OVERLAYMASK;
      const std::size_t c = std::size_t(ColumnShownAt(int(shown)));
      if (c != 0) return CellImage(data, item, c) != CellImage(data, *before, c);
      return item.image != before->image || (item.state & kLook) != (before->state & kLook);
    };
    if (!before) {
      m_list->InsertItem(row, CellText(textAt(item, 0)), imageAt(item, 0));
    } else {
      if (textAt(item, 0) != textAt(*before, 0)) m_list->SetItemText(row, CellText(textAt(item, 0)));
      if (imageChanged(0)) m_list->SetItemImage(row, imageAt(item, 0));
    }
    if (m_list->InReportView())
      for (std::size_t c = 1; c < data.columns.size(); ++c) {
        if (!before ? !textAt(item, c).IsEmpty() : textAt(item, c) != textAt(*before, c))
          m_list->SetItem(row, int(c), CellText(textAt(item, c)));
        if (!before ? imageAt(item, c) >= 0 : imageChanged(c)) m_list->SetItemColumnImage(row, int(c), imageAt(item, c));
      }
    if (!before || item.state != before->state) {
      // Focus first: a single-selection widget drops the selection of the row whose focus goes.
      m_list->SetItemState(row, (item.state & LVIS_FOCUSED) ? wxLIST_STATE_FOCUSED : 0, wxLIST_STATE_FOCUSED);
      m_list->SetItemState(row, (item.state & LVIS_SELECTED) ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
      if (data.extendedStyle & LVS_EX_CHECKBOXES) m_list->CheckItem(row, ((item.state >> 12) & 0xF) == 2);
    }
    if (!before ? item.text != CLR_DEFAULT : item.text != before->text)
      m_list->SetItemTextColour(row, item.text != CLR_DEFAULT ? ToColour(item.text) : m_list->GetTextColour());
    const COLORREF back = item.background != CLR_DEFAULT ? item.background : data.textBackground;
    const bool hasBack = back != CLR_DEFAULT && back != CLR_NONE;
    if (!before ? hasBack : item.background != before->background)
      m_list->SetItemBackgroundColour(row, hasBack ? ToColour(back) : m_list->GetBackgroundColour());
  }

  // The mouse at a point of the rows of an info-tip report list: the tip its parent gives the cell
  // there, shown while it stays the same.
  void ShowInfoTip(wxWindow* rows, const wxPoint& at) {
    if (!IsWindow(m_hwnd) || !m_list->InReportView()) return;
    const ListViewData& data = ListViewStateOf(m_hwnd);
    if (!(data.extendedStyle & LVS_EX_INFOTIP)) return;
    int hit = 0;
    const long row = m_list->HitTest(at, hit);
    const int item = row >= 0 ? ItemAt(row) : -1;
    int column = -1, right = 0;
    m_list->CalcScrolledPosition(0, 0, &right, nullptr);
    for (int c = 0; item >= 0 && column < 0 && c < m_list->GetColumnCount(); ++c)
      if (at.x < (right += m_list->GetColumnWidth(c))) column = c;
    wxString text;
    if (column >= 0) {
      char buffer[INFOTIPSIZE] = "";
      NMLVGETINFOTIP tip{};
      tip.hdr.code = LVN_GETINFOTIP;
      tip.pszText = buffer;
      tip.cchTextMax = INFOTIPSIZE;
      tip.iItem = item;
      tip.iSubItem = ColumnShownAt(column);
      tip.lParam = data.items[std::size_t(item)].data;
      NotifyParent(m_hwnd, tip.hdr);
      buffer[INFOTIPSIZE - 1] = '\0';
      // Tips break lines the Windows way; the toolkit's tooltips take a plain line feed.
      if (tip.pszText) text = ToWx(CString(tip.pszText));
      text.Replace("\r\n", "\n");
    }
    if (text == m_infoTip) return;
    m_infoTip = text;
    if (const HWND tips = OwnToolTips(m_hwnd)) return TimeInfoTip(tips);
    if (text.empty()) rows->UnsetToolTip();
    else rows->SetToolTip(text);
  }

 public:
  wxString ShownInfoTip() const { return m_tipWindow && m_tipWindow->IsShown() ? m_infoTip : wxString(); }

 private:
  // A new tip waits the initial delay, or the reshow delay when one was showing; it stays the
  // autopop delay.
  void TimeInfoTip(HWND tips) {
    const bool showing = m_tipWindow && m_tipWindow->IsShown();
    HideInfoTip();
    if (m_infoTip.empty()) return;
    m_tipDelay.StartOnce(std::max(1, int(::SendMessage(tips, TTM_GETDELAYTIME, showing ? TTDT_RESHOW : TTDT_INITIAL, 0))));
  }
  void ShowTimedInfoTip() {
    const HWND tips = OwnToolTips(m_hwnd);
    if (!tips || m_infoTip.empty()) return;
    if (!m_tipWindow) {
      m_tipWindow = new wxPopupWindow(m_list, wxBORDER_SIMPLE);
      m_tipText = new wxStaticText(m_tipWindow, wxID_ANY, "", wxPoint(3, 2));
    }
    m_tipWindow->SetBackgroundColour(ToColour(COLORREF(::SendMessage(tips, TTM_GETTIPBKCOLOR, 0, 0))));
    m_tipText->SetForegroundColour(ToColour(COLORREF(::SendMessage(tips, TTM_GETTIPTEXTCOLOR, 0, 0))));
    m_tipText->SetLabel(m_infoTip);
    m_tipWindow->SetClientSize(m_tipText->GetBestSize() + wxSize(6, 4));
    m_tipWindow->Position(wxGetMousePosition() + wxPoint(0, 20), wxSize(0, 0));
    m_tipWindow->Show();
    m_tipPop.StartOnce(std::max(1, int(::SendMessage(tips, TTM_GETDELAYTIME, TTDT_AUTOPOP, 0))));
  }
  void HideInfoTip() {
    m_tipDelay.Stop();
    m_tipPop.Stop();
    if (m_tipWindow) m_tipWindow->Hide();
  }

  bool OwnerDrawn() const {
    const WindowRecord* record = FindRecord(m_hwnd);
    return record && (record->style & LVS_OWNERDRAWFIXED) && m_list->InReportView();
  }

  // Drawn off screen and then shown, as owner-drawn buttons are.
  void PaintRows(wxWindow* rows) {
    wxPaintDC paint(rows);
    Guarded([&] {
      const WindowRecord* record = FindRecord(m_hwnd);
      const wxSize size = rows->GetClientSize();
      if (!record || size.x <= 0 || size.y <= 0) return;
      const wxColour back = ToColour(::GetSysColor(COLOR_WINDOW));
      // Rows are given in the list's client coordinates, as its cells are: the header lies above.
      const wxPoint below = rows->GetPosition();
      paint.DrawBitmap(PaintOffScreen(size, back, [&](CDC& dc) {
        dc.SetViewportOrg(-below.x, -below.y);
        DrawRows(*record, dc, wxRect(below, size));
      }), 0, 0);
    });
  }

  // Each visible row is drawn whole by the parent, in the rows' window coordinates.
  void DrawRows(const WindowRecord& record, CDC& dc, const wxRect& area) {
    const long count = std::min(long(m_rows.size()), long(m_list->GetItemCount()));
    std::vector<int> lines;  // the bottom of each row drawn, for the grid lines
    for (long row = std::max(m_list->GetTopItem(), 0L); row < count; ++row) {
      wxRect r;
      if (!m_list->GetItemRect(row, r) || r.y >= area.GetBottom()) break;
      const ListViewRow at = m_rows[std::size_t(row)];
      if (at.item < 0) {
        DrawListGroupHeader(dc, ListViewStateOf(m_hwnd).groups[std::size_t(at.group)], CRect(area.x, r.y, area.GetRight() + 1, r.y + r.height));
        continue;
      }
      const ListViewItem& shown = ListViewStateOf(m_hwnd).items[std::size_t(at.item)];
      DRAWITEMSTRUCT item{};
      item.CtlType = ODT_LISTVIEW;
      item.CtlID = UINT(record.id);
      item.itemID = UINT(at.item);
      item.itemAction = ODA_DRAWENTIRE;
      item.itemState = ((shown.state & LVIS_SELECTED) ? ODS_SELECTED : 0) |
                       ((shown.state & LVIS_FOCUSED) && m_list->HasFocus() ? ODS_FOCUS : 0);
      item.hwndItem = m_hwnd;
      item.hDC = dc.GetSafeHdc();
      item.rcItem = RECT{r.x, r.y, r.x + r.width, r.y + r.height};
      item.itemData = shown.data;
      ::SendMessage(record.parent, WM_DRAWITEM, WPARAM(record.id), reinterpret_cast<LPARAM>(&item));
      lines.push_back(r.y + r.height - 1);
      if (!IsWindow(m_hwnd)) return;
    }
    if (!(ListViewStateOf(m_hwnd).extendedStyle & LVS_EX_GRIDLINES)) return;
    CPen grid(PS_SOLID, 1, ::GetSysColor(COLOR_BTNFACE));
    CPen* previous = dc.SelectObject(&grid);
    int x = 0;
    m_list->CalcScrolledPosition(0, 0, &x, nullptr);
    for (int c = 0; c < m_list->GetColumnCount(); ++c) {
      x += m_list->GetColumnWidth(c);
      dc.MoveTo(x - 1, area.y);
      dc.LineTo(x - 1, area.GetBottom() + 1);
    }
    for (int y : lines) {
      dc.MoveTo(area.x, y);
      dc.LineTo(area.GetRight() + 1, y);
    }
    dc.SelectObject(previous);
  }

  static bool PaintsCells(const ListViewData& data) { return HasCellColours(data) || Grouped(data); }

  static bool HasCellColours(const ListViewData& data) {
    const auto coloured = [](const std::vector<COLORREF>& cells) {
      return std::any_of(cells.begin(), cells.end(), [](COLORREF c) { return c != CLR_DEFAULT; });
    };
    return std::any_of(data.items.begin(), data.items.end(),
                       [&](const ListViewItem& item) { return coloured(item.cellText) || coloured(item.cellBack); });
  }

  // The report rows as the widget shows them (selection, row colours, small pictures, alignment,
  // grid lines), each cell's text in its own colour when it has one.
  void PaintCells(wxWindow* rows) {
    wxPaintDC paint(rows);
    const ListViewData& data = ListViewStateOf(m_hwnd);
    const wxSize size = rows->GetClientSize();
    if (size.x <= 0 || size.y <= 0) return;
    wxBitmap buffer(size);
    wxMemoryDC dc(buffer);
    const wxColour window = m_list->GetBackgroundColour();
    dc.SetBackground(wxBrush(window));
    dc.Clear();
    dc.SetFont(m_list->GetFont());
    const wxPoint below = rows->GetPosition();  // item rectangles are in the list's coordinates
    const long count = std::min(long(m_rows.size()), long(m_list->GetItemCount()));
    const int columns = m_list->GetColumnCount();
    int scrolledLeft = 0;
    m_list->CalcScrolledPosition(0, 0, &scrolledLeft, nullptr);
    constexpr int kTextMargin = 4, kIconMargin = 2;
    std::vector<int> lines;
    for (long row = std::max(m_list->GetTopItem(), 0L); row < count; ++row) {
      wxRect r;
      if (!m_list->GetItemRect(row, r)) break;
      r.Offset(-below);
      if (r.y >= size.y) break;
      const ListViewRow at = m_rows[std::size_t(row)];
      if (at.item < 0) {
        dc.DrawBitmap(PaintOffScreen(wxSize(size.x, r.height), window, [&](CDC& band) {
          DrawListGroupHeader(band, data.groups[std::size_t(at.group)], CRect(0, 0, size.x, r.height));
        }), 0, r.y);
        continue;
      }
      const ListViewItem& item = data.items[std::size_t(at.item)];
      const bool selected = item.state & LVIS_SELECTED;
      const COLORREF back = item.background != CLR_DEFAULT ? item.background : data.textBackground;
      wxColour rowBack = selected ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)
                         : back != CLR_DEFAULT && back != CLR_NONE ? ToColour(back) : window;
      dc.SetPen(*wxTRANSPARENT_PEN);
      dc.SetBrush(wxBrush(rowBack));
      dc.DrawRectangle(0, r.y, size.x, r.height);
      int x = scrolledLeft;
      for (int shown = 0; shown < columns; ++shown) {
        const int width = m_list->GetColumnWidth(shown);
        wxRect cell(x, r.y, width, r.height);
        x += width;
        const int c = ColumnShownAt(shown);
        const COLORREF ownBack = std::size_t(c) < item.cellBack.size() ? item.cellBack[std::size_t(c)] : CLR_DEFAULT;
        if (!selected && ownBack != CLR_DEFAULT && ownBack != CLR_NONE) {
          dc.SetBrush(wxBrush(ToColour(ownBack)));
          dc.DrawRectangle(cell);
        }
        if (c == 0 && (data.extendedStyle & LVS_EX_CHECKBOXES)) {
          // The widget's own check box, which its painting of the rows would otherwise leave out.
          wxRendererNative& renderer = wxRendererNative::Get();
          const wxSize box = renderer.GetCheckBoxSize(rows);
          const bool checked = ((item.state >> 12) & 0xF) == 2;
          renderer.DrawCheckBox(rows, dc, wxRect(cell.x + kIconMargin, cell.y + (cell.height - box.y) / 2, box.x, box.y),
                                checked ? int(wxCONTROL_CHECKED) : 0);
          cell.x += kIconMargin + box.x;
          cell.width -= kIconMargin + box.x;
        }
        const int align = std::size_t(c) < data.columns.size() ? data.columns[std::size_t(c)].format & LVCFMT_JUSTIFYMASK : 0;
        const wxString label = std::size_t(c) < item.texts.size() ? CellText(item.texts[std::size_t(c)]) : wxString();
        const int image = !m_small ? -1 : c == 0 ? ShownImage(data, item) : CellImage(data, item, std::size_t(c));
        if (image >= 0) {
          int w = 0, h = 0;
          m_small->GetSize(image, w, h);
          // A picture alone in a centred cell stands in its middle, else before the text.
          const bool middle = c > 0 && label.empty() && align == LVCFMT_CENTER;
          const int left = middle ? cell.x + (cell.width - w) / 2 : cell.x + kIconMargin;
          m_small->Draw(image, dc, left, cell.y + (cell.height - h) / 2, wxIMAGELIST_DRAW_TRANSPARENT);
          cell.x += kIconMargin + w;
          cell.width -= kIconMargin + w;
        }
        const COLORREF own = std::size_t(c) < item.cellText.size() ? item.cellText[std::size_t(c)] : CLR_DEFAULT;
        const COLORREF text = own != CLR_DEFAULT ? own : item.text != CLR_DEFAULT ? item.text : data.textColor;
        dc.SetTextForeground(selected ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT)
                             : text != CLR_DEFAULT ? ToColour(text) : m_list->GetTextColour());
        const int flags = wxALIGN_CENTER_VERTICAL | (align == LVCFMT_RIGHT ? wxALIGN_RIGHT : align == LVCFMT_CENTER ? wxALIGN_CENTER_HORIZONTAL : wxALIGN_LEFT);
        cell.Deflate(kTextMargin, 0);
        if (cell.width <= 0) continue;
        wxDCClipper clip(dc, cell);
        dc.DrawLabel(wxControl::Ellipsize(label, dc, wxELLIPSIZE_END, cell.width), cell, flags);
      }
      lines.push_back(r.y + r.height - 1);
    }
    if (data.extendedStyle & LVS_EX_GRIDLINES) {
      dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
      for (int c = 0, x = scrolledLeft; c < columns; ++c) {
        x += m_list->GetColumnWidth(c);
        dc.DrawLine(x - 1, 0, x - 1, size.y);
      }
      for (int y : lines) dc.DrawLine(0, y, size.x, y);
    }
    dc.SelectObject(wxNullBitmap);
    paint.DrawBitmap(buffer, 0, 0);
  }

  // The row alone selected, the others deselected.
  void SelectAlone(int item) {
    m_pressedInSelection = -1;
    if (item < 0 || !IsWindow(m_hwnd)) return;
    for (int other = 0; other < int(ListViewStateOf(m_hwnd).items.size()); ++other)
      if (other != item) ChangeListItemState(m_hwnd, other, 0, LVIS_SELECTED);
    ChangeListItemState(m_hwnd, item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    RefreshPeer(m_hwnd);
  }

  static constexpr int kDoubleClickTime = 500;  // ms, when the system does not say

  wxListCtrl* m_list;
  wxImageList* m_normal = nullptr;
  wxImageList* m_small = nullptr;
  // Where the pictures with a look (picture, cut and overlay bits) stand in the normal and small lists.
  std::map<std::pair<int, UINT>, int> m_looks[2];
  GroupedIconPane* m_pane = nullptr;  // a child of the widget, gone with it
  bool m_refreshing = false;
  bool m_askingColours = false;
  bool m_built = false;
  bool m_customColours = false;  // the parent's custom draw has coloured a row
  wxPoint m_doubleClick = wxDefaultPosition;
  int m_pressedInSelection = -1;  // the item of a plain press on a selection of several
  bool m_doubleClicked = false;   // until the double click's release
  wxTimer m_selectAlone;
  ShownLook m_look;
  std::vector<ListViewColumn> m_columns;
  std::vector<int> m_order;  // the items' column each widget column shows
  wxString m_infoTip;  // the tip shown over the rows
  wxTimer m_tipDelay, m_tipPop;                // with a tool-tip control: until the tip shows, until it goes
  wxPopupWindow* m_tipWindow = nullptr;        // a child of the widget, gone with it
  wxStaticText* m_tipText = nullptr;
  std::vector<ListViewItem> m_items;  // what the widget shows
  std::vector<ListViewGroup> m_groups;
  std::vector<ListViewRow> m_rows;    // the widget's rows
  bool m_grouped = false;
};

}  // namespace

CString ShownListInfoTip(HWND list) {
  const WindowRecord* record = FindRecord(list);
  const auto* peer = record ? dynamic_cast<const ListViewPeer*>(record->peer.get()) : nullptr;
  return peer ? FromWx(peer->ShownInfoTip()) : CString();
}

std::unique_ptr<WindowPeer> MakeListViewPeer(HWND hwnd, const WindowRecord& r, wxWindow* parent) {
  const DWORD style = r.style;
  long flags = wxBORDER_SUNKEN | WidgetMode(style);
  if (style & LVS_SINGLESEL) flags |= wxLC_SINGLE_SEL;
  if (style & LVS_EDITLABELS) flags |= wxLC_EDIT_LABELS;
  if (style & LVS_NOCOLUMNHEADER) flags |= wxLC_NO_HEADER;
  if ((style & LVS_TYPEMASK) == LVS_REPORT && (ListViewStateOf(hwnd).extendedStyle & LVS_EX_GRIDLINES))
    flags |= wxLC_HRULES | wxLC_VRULES;
  auto* list = new wxListCtrl(parent, wxID_ANY, wxPoint(r.rect.left, r.rect.top), wxSize(r.rect.Width(), r.rect.Height()), flags);
  return std::make_unique<ListViewPeer>(hwnd, list);
}

}  // namespace kv

namespace {

// Made for the list and freed when the list takes it along.
class CListToolTips : public CToolTipCtrl {
 protected:
  void PostNcDestroy() override { delete this; }
};

}  // namespace

HWND ListView_GetToolTips(HWND list) {
  if (!IsWindow(list)) return nullptr;
  if (const HWND tips = kv::OwnToolTips(list)) return tips;
  auto* tips = new CListToolTips;
  if (!tips->Create(CWnd::FromHandle(list))) {
    delete tips;
    return nullptr;
  }
  return tips->m_hWnd;
}
