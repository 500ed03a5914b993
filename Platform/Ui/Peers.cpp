// The widgets behind windows: a peer per window, chosen by its class and style, that mirrors the
// window's state onto a wxWidgets widget and turns the widget's events into the window's messages.
#include <dlfcn.h>

#include <algorithm>
#include <functional>

#include <wx/odcombo.h>
#include <wx/tglbtn.h>

#include "Platform/Core/Exception.h"
#include "Platform/Core/SharedState.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/AnimateCtrl.h"
#include "Platform/Ui/ControlPeers.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/HtmlHelp.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/OwnerDraw.h"
#include "Platform/Ui/PropertyGridCtrl.h"
#include "Platform/Ui/PropertySheet.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/TabToolTips.h"
#include "Platform/Ui/ToolTip.h"
#include "Platform/Ui/ToolBar.h"
#include "Platform/Ui/Peer.h"
#include "Platform/Ui/UiState.h"
#include "Platform/Ui/VisualManager.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/WxText.h"
#include "Platform/Ui/WxPeer.h"

namespace kv {
namespace {

struct PaintScope {
  HWND hwnd;
  void* cairo;
  CRect update;
};
// The paints in progress, innermost last; shared by every library of the process, as a library
// that paints into a window another library's peer made (the drawing engine's tool tip on the
// program's plan) must find the context that peer opened.
std::vector<PaintScope>& Paints() { return SharedState<std::vector<PaintScope>>("paints"); }

class CanvasWindow : public wxWindow {
 public:
  CanvasWindow(wxWindow* parent, const CRect& r, long style)
      : wxWindow(parent, wxID_ANY, wxPoint(r.left, r.top), wxSize(r.Width(), r.Height()), style) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
  }
  HWND hwnd = nullptr;

 private:
  void OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    Guarded([&] {
      if (!IsWindow(hwnd)) return;
      // Erased with the window's background first, as the platform's class brush does.
      dc.SetBackground(wxBrush(GetBackgroundColour()));
      dc.Clear();
      wxGraphicsContext* gc = wxGraphicsContext::Create(dc);
      const wxRect box = GetUpdateRegion().GetBox();
      Paints().push_back(PaintScope{hwnd, gc ? gc->GetNativeContext() : nullptr,
                                    CRect(box.x, box.y, box.x + box.width, box.y + box.height)});
      ::SendMessage(hwnd, WM_ERASEBKGND, 0, 0);
      ::SendMessage(hwnd, WM_PAINT, 0, 0);
      if (State().trackedWindow == hwnd && State().trackPaint) State().trackPaint(Paints().back().cairo);
      Paints().pop_back();
      delete gc;
    });
  }
  wxDECLARE_EVENT_TABLE();
};

wxBEGIN_EVENT_TABLE(CanvasWindow, wxWindow)
  EVT_PAINT(CanvasWindow::OnPaint)
wxEND_EVENT_TABLE()

class CanvasPeer : public WxPeer {
 public:
  CanvasPeer(HWND hwnd, CanvasWindow* canvas) : WxPeer(hwnd, canvas, false) {
    canvas->hwnd = hwnd;
    ForwardInput(canvas, this);
    // The window's own scroll bars report as the platform's scroll messages, to the window itself.
    ForwardScrolls(canvas, [this](wxScrollWinEvent& e, UINT code) { Scrolled(e, code); });
  }
  // A window that draws itself shows a new state by drawing again.
  void Refresh() override { m_widget->Refresh(); }

  void ShowScrollBar(int bar) override {
    const WindowRecord* record = FindRecord(m_hwnd);
    if (!record) return;
    const ScrollBarState& state = record->scrollBars[bar];
    const int orient = bar == SB_HORZ ? wxHORIZONTAL : wxVERTICAL;
    if (!m_widget->CanScroll(orient)) return;
    // A bar whose style was taken away has no range, which hides it.
    if (!(record->style & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL))) {
      m_widget->SetScrollbar(orient, 0, 0, 0);
      return;
    }
    m_widget->SetScrollbar(orient, state.pos - state.min, std::max(int(state.page), 1), state.max - state.min + 1);
  }

 private:
  void Scrolled(wxScrollWinEvent& e, UINT code) {
    Guarded([&] {
      WindowRecord* record = FindRecord(m_hwnd);
      if (!record) return;
      const int bar = e.GetOrientation() == wxHORIZONTAL ? SB_HORZ : SB_VERT;
      ScrollBarState& state = record->scrollBars[bar];
      const int pos = state.min + e.GetPosition();
      if (code == SB_THUMBTRACK || code == SB_THUMBPOSITION) state.trackPos = pos;
      ::SendMessage(m_hwnd, bar == SB_HORZ ? WM_HSCROLL : WM_VSCROLL, MAKEWPARAM(WORD(code), WORD(pos)), 0);
      // The bar shows where the window put it (it may not have moved at all).
      if (IsWindow(m_hwnd)) ShowScrollBar(bar);
    });
  }
};

// Top-level windows: frames for plain windows, dialogs for dialogs.
template <class Base>
class TopLevel : public Base {
 public:
  using Base::Base;
  HWND hwnd = nullptr;
};

class TopLevelPeer : public WxPeer {
 public:
  TopLevelPeer(HWND hwnd, wxTopLevelWindow* window, bool isDialog) : WxPeer(hwnd, window, true) {
    window->Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& e) {
      e.Skip();
      Guarded([&] { SystemColoursChanged(); });
    });
    window->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
      // Closing asks the window (WM_CLOSE); only DestroyWindow removes the widget.
      if (e.CanVeto()) e.Veto();
      Guarded([&] {
        if (IsWindow(m_hwnd)) ::SendMessage(m_hwnd, WM_CLOSE);
      });
    });
    if (isDialog) {
      window->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
        const int key = e.GetKeyCode();
        // Each window from the focus up to the dialog may take the key first (accelerator tables).
        bool taken = false;
        const KeyEventScope modifiers(e);
        Guarded([&] {
          MSG msg{State().focus ? State().focus : m_hwnd, e.AltDown() ? WM_SYSKEYDOWN : WM_KEYDOWN,
                  KeyCodeToVirtualKey(key), 1, 0, {0, 0}};
          for (HWND h = msg.hwnd; h && !taken; h = (h == m_hwnd) ? nullptr : ::GetParent(h))
            if (CWnd* w = CWnd::FromHandle(h)) taken = w->PreTranslateMessage(&msg) != 0;
        });
        if (taken) return;
        if (key == WXK_F1) {
          Guarded([&] { RequestHelp(State().focus ? State().focus : m_hwnd); });
          return;
        }
        if (key != WXK_ESCAPE && key != WXK_RETURN && key != WXK_NUMPAD_ENTER) {
          e.Skip();
          return;
        }
        // Enter presses the default button, Escape cancels, unless the focused control wants the key.
        const HWND focus = State().focus;
        const LRESULT code = focus ? ::SendMessage(focus, WM_GETDLGCODE) : 0;
        if ((code & DLGC_WANTALLKEYS) || (key != WXK_ESCAPE && (GetWindowLongStyle(focus) & ES_WANTRETURN))) {
          e.Skip();
          return;
        }
        Guarded([&] {
          UINT id = IDCANCEL;
          if (key != WXK_ESCAPE) {
            id = IDOK;
            if (code & DLGC_UNDEFPUSHBUTTON) id = UINT(GetDlgCtrlID(focus));
            else if (const WindowRecord* r = FindRecord(m_hwnd))
              for (HWND child : r->children)
                if ((FindRecord(child)->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON &&
                    FindRecord(child)->className.CompareNoCase(WC_BUTTON) == 0)
                  id = UINT(FindRecord(child)->id);
          }
          const HWND button = ::GetDlgItem(m_hwnd, int(id));
          if (button && !IsWindowEnabled(button)) return;
          ::SendMessage(m_hwnd, WM_COMMAND, MAKEWPARAM(WORD(id), BN_CLICKED), reinterpret_cast<LPARAM>(button));
        });
      });
    }
  }
  void SetText(const CString& text) override { static_cast<wxTopLevelWindow*>(m_widget)->SetTitle(ToWx(text)); }

  // The visual manager takes the new colours, then the window and its bars show them.
  void SystemColoursChanged() {
    if (!IsWindow(m_hwnd)) return;
    if (CMFCVisualManager* manager = CMFCVisualManager::GetInstance()) manager->OnUpdateSystemColors();
    ::SendMessage(m_hwnd, WM_SYSCOLORCHANGE, 0, 0);
    RefreshTree(m_hwnd);
  }
  static void RefreshTree(HWND hwnd) {
    const WindowRecord* record = FindRecord(hwnd);
    if (!record) return;
    const std::vector<HWND> children = record->children;
    for (HWND child : children) {
      RefreshPeer(child);
      RefreshTree(child);
    }
  }
  void Show(bool show) override {
    if (show) ApplyTrackingLimits();
    m_widget->Show(show);
    if (show) m_widget->Raise();
  }

 private:
  // The smallest size the user may drag the window to, as the window answers WM_GETMINMAXINFO
  // when it is shown (the toolkit takes it as the window's minimum size).
  void ApplyTrackingLimits() {
    MINMAXINFO info{};
    Guarded([&] { ::SendMessage(m_hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info)); });
    if (info.ptMinTrackSize.x > 0 || info.ptMinTrackSize.y > 0)
      m_widget->SetMinSize(wxSize(int(info.ptMinTrackSize.x), int(info.ptMinTrackSize.y)));
  }
  static DWORD GetWindowLongStyle(HWND hwnd) {
    const WindowRecord* r = FindRecord(hwnd);
    return r ? r->style : 0;
  }
};

// ---- controls --------------------------------------------------------------------------------

class ButtonPeer : public WxPeer {
 public:
  ButtonPeer(HWND hwnd, wxWindow* widget, DWORD kind) : WxPeer(hwnd, widget, false), m_kind(kind) {
    if (auto* button = dynamic_cast<wxButton*>(widget)) {
      button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Guarded([&] { ClickButton(m_hwnd); }); });
    } else if (auto* check = dynamic_cast<wxCheckBox*>(widget)) {
      check->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        Guarded([&] {
          if (m_kind == BS_AUTOCHECKBOX || m_kind == BS_AUTO3STATE) ClickButton(m_hwnd);
          else NotifyParent(m_hwnd, BN_CLICKED);  // a manual box changes only when told to
          Refresh();
        });
      });
    } else if (auto* toggle = dynamic_cast<wxToggleButton*>(widget)) {
      toggle->Bind(wxEVT_TOGGLEBUTTON, [this](wxCommandEvent&) {
        Guarded([&] {
          if (m_kind == BS_AUTOCHECKBOX) ClickButton(m_hwnd);
          else NotifyParent(m_hwnd, BN_CLICKED);
          Refresh();
        });
      });
    } else if (auto* radio = dynamic_cast<wxRadioButton*>(widget)) {
      radio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        Guarded([&] {
          if (m_kind == BS_AUTORADIOBUTTON) ClickButton(m_hwnd);
          else NotifyParent(m_hwnd, BN_CLICKED);
          Refresh();
        });
      });
    }
    Refresh();
  }
  void Refresh() override {
    if (!IsWindow(m_hwnd)) return;
    const int check = ControlStateOf<ButtonData>(m_hwnd).check;
    if (auto* box = dynamic_cast<wxCheckBox*>(m_widget)) {
      box->Set3StateValue(check == int(BST_CHECKED) ? wxCHK_CHECKED
                          : check == int(BST_INDETERMINATE) && box->Is3State() ? wxCHK_UNDETERMINED
                                                                              : wxCHK_UNCHECKED);
    } else if (auto* toggle = dynamic_cast<wxToggleButton*>(m_widget)) {
      toggle->SetValue(check == int(BST_CHECKED));
    } else if (auto* radio = dynamic_cast<wxRadioButton*>(m_widget)) {
      // The toolkit clears the others of the group itself; it cannot clear a radio alone.
      if (check == int(BST_CHECKED) && !radio->GetValue()) radio->SetValue(true);
    }
  }

 private:
  DWORD m_kind;
};

class EditPeer : public WxPeer {
 public:
  EditPeer(HWND hwnd, wxTextCtrl* text) : WxPeer(hwnd, text, false), m_text(text) {
    ForwardKeys(text, this);
    text->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
      Guarded([&] {
        if (m_settingText || !IsWindow(m_hwnd)) return;
        FindRecord(m_hwnd)->text = FromWx(m_text->GetValue());
        ControlStateOf<EditData>(m_hwnd).modified = true;
        NotifyParent(m_hwnd, EN_CHANGE);
      });
    });
    Refresh();
  }
  void SetText(const CString& value) override {
    m_settingText = true;
    m_text->ChangeValue(ToWx(value));
    m_settingText = false;
  }
  bool GetText(CString& value) const override {
    value = FromWx(m_text->GetValue());
    return true;
  }
  void Refresh() override {
    if (!IsWindow(m_hwnd)) return;
    const EditData& edit = ControlStateOf<EditData>(m_hwnd);
    m_text->SetSelection(edit.selStart, edit.selEnd);
    if (edit.limit < 0x7FFFFFFE) m_text->SetMaxLength(edit.limit);
    m_text->SetEditable(!(FindRecord(m_hwnd)->style & ES_READONLY));
  }

 protected:
  void FocusArrived() override {
    WxPeer::FocusArrived();
    NotifyParent(m_hwnd, EN_SETFOCUS);
  }
  void FocusLeft() override {
    if (!IsWindow(m_hwnd)) return;
    long from = 0, to = 0;
    m_text->GetSelection(&from, &to);
    ControlStateOf<EditData>(m_hwnd).selStart = int(from);
    ControlStateOf<EditData>(m_hwnd).selEnd = int(to);
    NotifyParent(m_hwnd, EN_KILLFOCUS);
  }

 private:
  wxTextCtrl* m_text;
  bool m_settingText = false;
};

// A closed combo box's height: the window's height counts its drop-down list.
constexpr int kClosedComboHeight = 22;

// Combo boxes (list-only ones on wxChoice) and list boxes share the item mirroring.
class ItemsPeer : public WxPeer {
 public:
  ItemsPeer(HWND hwnd, wxWindow* widget, wxItemContainer* items, bool isCombo)
      : WxPeer(hwnd, widget, false), m_items(items), m_isCombo(isCombo) {
    auto selected = [this](wxCommandEvent&) {
      Guarded([&] {
        if (m_refreshing || !IsWindow(m_hwnd)) return;
        ListData& list = ControlStateOf<ListData>(m_hwnd);
        list.current = m_items->GetSelection();
        if (auto* box = dynamic_cast<wxListBox*>(m_widget); box && box->HasMultipleSelection())
          for (std::size_t i = 0; i < list.items.size(); ++i) list.items[i].selected = box->IsSelected(int(i));
        if (m_isCombo && list.current >= 0) FindRecord(m_hwnd)->text = list.items[std::size_t(list.current)].text;
        NotifyParent(m_hwnd, m_isCombo ? CBN_SELCHANGE : LBN_SELCHANGE);
      });
    };
    widget->Bind(wxEVT_CHOICE, selected);
    widget->Bind(wxEVT_COMBOBOX, selected);
    widget->Bind(wxEVT_LISTBOX, selected);
    widget->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { Guarded([&] { NotifyParent(m_hwnd, LBN_DBLCLK); }); });
    widget->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
      Guarded([&] {
        auto* combo = dynamic_cast<wxComboBox*>(m_widget);
        if (m_refreshing || !combo || !IsWindow(m_hwnd)) return;
        FindRecord(m_hwnd)->text = FromWx(combo->GetValue());
        NotifyParent(m_hwnd, CBN_EDITCHANGE);
      });
    });
    Refresh();
  }
  void SetText(const CString& text) override {
    if (auto* combo = dynamic_cast<wxComboBox*>(m_widget)) {
      m_refreshing = true;
      combo->ChangeValue(ToWx(text));
      m_refreshing = false;
    }
  }
  bool GetText(CString& text) const override {
    if (auto* combo = dynamic_cast<wxComboBox*>(m_widget)) {
      text = FromWx(combo->GetValue());
      return true;
    }
    return false;
  }
  // A combo's height counts its drop-down list too; the closed box keeps its own.
  void SetRect(const CRect& r) override {
    if (!m_isCombo) return WxPeer::SetRect(r);
    m_widget->SetSize(r.left, r.top, r.Width(), std::min(int(r.Height()), kClosedComboHeight));
  }
  void Refresh() override {
    if (!IsWindow(m_hwnd)) return;
    m_refreshing = true;
    const ListData& list = ControlStateOf<ListData>(m_hwnd);
    MirrorItems(list.items);
    auto* combo = dynamic_cast<wxComboBox*>(m_widget);
    if (auto* box = dynamic_cast<wxListBox*>(m_widget); box && box->HasMultipleSelection()) {
      for (std::size_t i = 0; i < list.items.size(); ++i)
        if (box->IsSelected(int(i)) != list.items[i].selected) box->SetSelection(int(i), list.items[i].selected);
    } else if (const int wanted = list.current >= 0 ? list.current : wxNOT_FOUND; m_items->GetSelection() != wanted) {
      m_items->SetSelection(wanted);
    }
    if (combo && list.current < 0) {
      const wxString editText = ToWx(FindRecord(m_hwnd)->text);
      if (combo->GetValue() != editText) combo->ChangeValue(editText);
    }
    m_refreshing = false;
  }

 private:
  // Only the run of items that changed goes to the widget: a list filled an item at a time would
  // otherwise rebuild the widget's whole list on each item.
  void MirrorItems(const std::vector<ListItem>& items) {
    const std::size_t shown = m_shown.size(), wanted = items.size();
    std::size_t head = 0;
    while (head < shown && head < wanted && m_shown[head] == items[head].text) ++head;
    std::size_t tail = 0;
    while (tail < shown - head && tail < wanted - head && m_shown[shown - 1 - tail] == items[wanted - 1 - tail].text) ++tail;
    if (head == 0 && tail == 0 && shown > 0) m_items->Clear();
    else for (std::size_t gone = shown - head - tail; gone > 0; --gone) m_items->Delete(unsigned(head));
    m_shown.erase(m_shown.begin() + std::ptrdiff_t(head), m_shown.begin() + std::ptrdiff_t(shown - tail));
    if (const std::size_t added = wanted - head - tail; added > 0) {
      wxArrayString texts;
      std::vector<CString> fresh;
      texts.Alloc(added);
      fresh.reserve(added);
      for (std::size_t i = head; i < head + added; ++i) {
        texts.Add(ToWx(items[i].text));
        fresh.push_back(items[i].text);
      }
      m_shown.insert(m_shown.begin() + std::ptrdiff_t(head), fresh.begin(), fresh.end());
      if (head == m_items->GetCount()) m_items->Append(texts);
      else m_items->Insert(texts, unsigned(head));
    }
  }

  wxItemContainer* m_items;
  bool m_isCombo;
  bool m_refreshing = false;
  std::vector<CString> m_shown;  // the widget's items, as last mirrored
};

// A list-only combo whose entries the program draws (CBS_OWNERDRAWFIXED): each entry, and the
// closed box's choice, goes to the parent as WM_DRAWITEM on a device context over the toolkit's.
class OwnerDrawnChoice : public wxOwnerDrawnComboBox {
 public:
  OwnerDrawnChoice(wxWindow* parent, const wxPoint& at, const wxSize& size)
      : wxOwnerDrawnComboBox(parent, wxID_ANY, wxString(), at, size, 0, nullptr, wxCB_READONLY) {}
  HWND hwnd = nullptr;

 protected:
  void OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const override {
    if (item < 0 || rect.width <= 0 || rect.height <= 0) return;
    Guarded([&] {
      const WindowRecord* record = FindRecord(hwnd);
      if (!record) return;
      const bool chosen = (flags & wxODCB_PAINTING_SELECTED) != 0;
      dc.DrawBitmap(PaintOffScreen(rect.GetSize(), ToColour(::GetSysColor(COLOR_WINDOW)), [&](CDC& cdc) {
        DRAWITEMSTRUCT draw{};
        draw.CtlType = ODT_COMBOBOX;
        draw.CtlID = UINT(record->id);
        draw.itemID = UINT(item);
        draw.itemAction = ODA_DRAWENTIRE;
        draw.itemState = (chosen ? ODS_SELECTED : 0) | ((flags & wxODCB_PAINTING_CONTROL) ? ODS_COMBOBOXEDIT : 0);
        draw.hwndItem = hwnd;
        draw.hDC = cdc.GetSafeHdc();
        draw.rcItem = RECT{0, 0, rect.width, rect.height};
        draw.itemData = ::SendMessage(hwnd, CB_GETITEMDATA, WPARAM(item), 0);
        ::SendMessage(record->parent, WM_DRAWITEM, WPARAM(record->id), reinterpret_cast<LPARAM>(&draw));
      }), rect.x, rect.y);
    });
  }
  wxCoord OnMeasureItem(size_t) const override { return kOwnerDrawnItemHeight; }

 private:
  static constexpr wxCoord kOwnerDrawnItemHeight = 20;
};

// The platform's up-down control is two small arrow buttons; GTK's spin button carries an entry
// and will not shrink to the template's width, so the arrows are drawn here.
class SpinArrows : public wxWindow {
 public:
  SpinArrows(wxWindow* parent, const wxPoint& at, const wxSize& size, bool horizontal)
      : wxWindow(parent, wxID_ANY, at, size, wxBORDER_NONE), m_horizontal(horizontal) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &SpinArrows::OnPaint, this);
  }
  // +1 for the up (right) half, -1 for the other.
  int HalfAt(const wxPoint& p) const {
    const wxSize s = GetClientSize();
    return m_horizontal ? (p.x >= s.x / 2 ? 1 : -1) : (p.y < s.y / 2 ? 1 : -1);
  }

 private:
  void OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    const wxSize s = GetClientSize();
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    const wxRect first = m_horizontal ? wxRect(0, 0, s.x / 2, s.y) : wxRect(0, 0, s.x, s.y / 2);
    const wxRect second = m_horizontal ? wxRect(s.x / 2, 0, s.x - s.x / 2, s.y) : wxRect(0, s.y / 2, s.x, s.y - s.y / 2);
    dc.DrawRectangle(first);
    dc.DrawRectangle(second);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT)));
    dc.SetPen(*wxTRANSPARENT_PEN);
    auto arrow = [&](const wxRect& r, int direction) {
      const wxPoint c(r.x + r.width / 2, r.y + r.height / 2);
      const int a = std::max(2, std::min(r.width, r.height) / 4);
      wxPoint points[3];
      if (m_horizontal) {
        points[0] = wxPoint(c.x + direction * a, c.y);
        points[1] = wxPoint(c.x - direction * a, c.y - a);
        points[2] = wxPoint(c.x - direction * a, c.y + a);
      } else {
        points[0] = wxPoint(c.x, c.y - direction * a);
        points[1] = wxPoint(c.x - a, c.y + direction * a);
        points[2] = wxPoint(c.x + a, c.y + direction * a);
      }
      dc.DrawPolygon(3, points);
    };
    arrow(first, m_horizontal ? -1 : 1);
    arrow(second, m_horizontal ? 1 : -1);
  }
  bool m_horizontal;
};

class SpinPeer : public WxPeer {
 public:
  SpinPeer(HWND hwnd, SpinArrows* arrows) : WxPeer(hwnd, arrows, false) {
    arrows->Bind(wxEVT_LEFT_DOWN, [this, arrows](wxMouseEvent& e) { Step(arrows->HalfAt(e.GetPosition())); });
    arrows->Bind(wxEVT_LEFT_DCLICK, [this, arrows](wxMouseEvent& e) { Step(arrows->HalfAt(e.GetPosition())); });
  }

  void Step(int direction) {
    Guarded([&] {
      if (!IsWindow(m_hwnd)) return;
      ::SendMessage(m_hwnd, UDM_GETPOS32);  // reads the buddy's text
      RangeData& range = ControlStateOf<RangeData>(m_hwnd);
      // The original control steps towards its upper bound on "up", whichever way the range runs.
      const int delta = range.upper >= range.lower ? direction : -direction;
      NMUPDOWN change{{}, range.pos, delta};
      change.hdr.code = UDN_DELTAPOS;
      if (NotifyParent(m_hwnd, change.hdr)) return;  // the parent refused the change
      int next = range.pos + change.iDelta;
      const int low = std::min(range.lower, range.upper), high = std::max(range.lower, range.upper);
      if (next < low) next = (FindRecord(m_hwnd)->style & UDS_WRAP) ? high : low;
      if (next > high) next = (FindRecord(m_hwnd)->style & UDS_WRAP) ? low : high;
      ::SendMessage(m_hwnd, UDM_SETPOS32, 0, next);
      const WindowRecord* record = FindRecord(m_hwnd);
      const UINT scroll = (record->style & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
      ::SendMessage(record->parent, scroll, MAKEWPARAM(SB_THUMBPOSITION, WORD(next)), reinterpret_cast<LPARAM>(m_hwnd));
    });
  }
};

class GaugePeer : public WxPeer {
 public:
  GaugePeer(HWND hwnd, wxGauge* gauge) : WxPeer(hwnd, gauge, false), m_gauge(gauge) { Refresh(); }
  void Refresh() override {
    if (!IsWindow(m_hwnd)) return;
    const RangeData& range = ControlStateOf<RangeData>(m_hwnd);
    m_gauge->SetRange(std::max(range.upper - range.lower, 1));
    m_gauge->SetValue(std::clamp(range.pos - range.lower, 0, std::max(range.upper - range.lower, 1)));
  }

 private:
  wxGauge* m_gauge;
};

class SliderPeer : public WxPeer {
 public:
  SliderPeer(HWND hwnd, wxSlider* slider) : WxPeer(hwnd, slider, false), m_slider(slider) {
    slider->Bind(wxEVT_SLIDER, [this](wxCommandEvent&) {
      Guarded([&] {
        if (!IsWindow(m_hwnd)) return;
        ControlStateOf<RangeData>(m_hwnd).pos = m_slider->GetValue();
        const WindowRecord* record = FindRecord(m_hwnd);
        const UINT scroll = (record->style & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
        ::SendMessage(record->parent, scroll, MAKEWPARAM(SB_THUMBPOSITION, WORD(m_slider->GetValue())),
                      reinterpret_cast<LPARAM>(m_hwnd));
      });
    });
    Refresh();
  }
  void Refresh() override {
    if (!IsWindow(m_hwnd)) return;
    const RangeData& range = ControlStateOf<RangeData>(m_hwnd);
    m_slider->SetRange(range.lower, std::max(range.upper, range.lower + 1));
    m_slider->SetValue(range.pos);
    m_slider->SetLineSize(std::max(1, range.lineSize));
    m_slider->SetPageSize(std::max(1, range.pageSize < 0 ? (range.upper - range.lower) / 5 : range.pageSize));
    ShowTics(range);
  }

 private:
  // The ticks set and, with any, the two ends', as the platform's slider marks them; laid out anew
  // only when they change.
  void ShowTics(const RangeData& range) {
    std::vector<int> tics;
    if (!range.tics.empty()) tics = {range.lower, range.upper};
    tics.insert(tics.end(), range.tics.begin(), range.tics.end());
    if (tics == m_shownTics) return;
    m_slider->ClearTicks();
    for (int at : tics) m_slider->SetTick(at);
    m_shownTics = std::move(tics);
  }

  wxSlider* m_slider;
  std::vector<int> m_shownTics;
};

// The platform clips the text of a check box or radio button at the control's edge; GTK will not
// make one narrower than its whole text, and complains when laid out so. An ellipsized label may
// be narrower. GTK is reached through the library the toolkit already loaded.
void LetLabelShrink(wxWindow* button) {
  using BinChild = void* (*)(void*);
  using SetEllipsize = void (*)(void*, int);
  static const auto binChild = reinterpret_cast<BinChild>(dlsym(RTLD_DEFAULT, "gtk_bin_get_child"));
  static const auto setEllipsize = reinterpret_cast<SetEllipsize>(dlsym(RTLD_DEFAULT, "gtk_label_set_ellipsize"));
  constexpr int kEllipsizeEnd = 3;  // PANGO_ELLIPSIZE_END
  if (!binChild || !setEllipsize) return;
  if (void* label = binChild(button->GetHandle())) setEllipsize(label, kEllipsizeEnd);
}

// A static text takes its parent's font, as every control does, when it has been made: it then
// asks its widget twice for the font it had, a full style look-up each, which made the static
// texts the dearest controls of a dialog. The parent's own font given before the widget is made
// reaches the widget with its style at creation and the toolkit inherits nothing more. A parent
// showing the default font (it may have none of its own) and underlined or struck fonts (which
// mark the label's text as well) are left to the toolkit.
wxStaticText* NewStaticText(wxWindow* parent, const wxString& label, const wxPoint& at, const wxSize& size, long style) {
  auto* text = new wxStaticText;
  if (!parent->IsKindOf(wxCLASSINFO(wxControl))) {
    const wxFont font = parent->GetFont();
    if (font.IsOk() && !font.GetUnderlined() && !font.GetStrikethrough() &&
        font != wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT))
      text->wxWindowBase::SetFont(font);  // the base's only: the widget does not exist yet
  }
  text->Create(parent, wxID_ANY, label, at, size, style);
  return text;
}

bool StartsRadioGroup(HWND radio) {
  const WindowRecord* record = FindRecord(radio);
  if (record->style & WS_GROUP) return true;
  CWnd* previous = CWnd::FromHandle(radio)->GetWindow(GW_HWNDPREV);
  if (!previous) return true;
  const WindowRecord* before = FindRecord(previous->m_hWnd);
  const DWORD kind = before->style & BS_TYPEMASK;
  return before->className.CompareNoCase(WC_BUTTON) != 0 || (kind != BS_RADIOBUTTON && kind != BS_AUTORADIOBUTTON);
}

// Tabs on the toolkit's notebook: its pages are empty; the windows a tab stands for are siblings
// laid over it, as on the original platform.
class TabPeer : public WxPeer {
 public:
  TabPeer(HWND hwnd, wxNotebook* book) : WxPeer(hwnd, book, false), m_book(book) {
    book->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, [this](wxBookCtrlEvent& e) {
      Guarded([&] {
        if (m_refreshing || !IsWindow(m_hwnd)) return;
        NMHDR header{nullptr, 0, TCN_SELCHANGING};
        if (NotifyParent(m_hwnd, header)) e.Veto();
      });
    });
    book->Bind(wxEVT_MOTION, [this](wxMouseEvent& e) {
      e.Skip();
      Guarded([&] { ShowTipOf(m_book->HitTest(e.GetPosition())); });
    });
    book->Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent& e) {
      e.Skip();
      m_tipTab = wxNOT_FOUND;
    });
    book->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& e) {
      Guarded([&] {
        LowerShownPage();
        if (m_refreshing || !IsWindow(m_hwnd)) return;
        ControlStateOf<TabData>(m_hwnd).current = e.GetSelection();
        NMHDR header{nullptr, 0, TCN_SELCHANGE};
        NotifyParent(m_hwnd, header);
      });
    });
    Refresh();
  }
  void Refresh() override {
    if (!IsWindow(m_hwnd)) return;
    m_refreshing = true;
    const TabData& tabs = ControlStateOf<TabData>(m_hwnd);
    if (tabs.imageList != m_shownImages) {
      m_shownImages = tabs.imageList;
      m_book->AssignImageList(ToWxImages(tabs.imageList));
    }
    bool same = m_book->GetPageCount() == tabs.items.size();
    for (std::size_t i = 0; same && i < tabs.items.size(); ++i) same = m_book->GetPageText(i) == ToWx(tabs.items[i]);
    if (!same) {
      m_book->DeleteAllPages();
      for (const CString& text : tabs.items) m_book->AddPage(new wxPanel(m_book), ToWx(text));
    }
    for (std::size_t i = 0; i < tabs.images.size(); ++i)
      if (m_book->GetPageImage(i) != tabs.images[i]) m_book->SetPageImage(i, tabs.images[i]);
    if (tabs.current >= 0 && tabs.current < int(m_book->GetPageCount())) m_book->ChangeSelection(std::size_t(tabs.current));
    LowerShownPage();
    m_refreshing = false;
  }

 private:
  // The toolkit brings the page it shows to the top; an empty one must stay beneath the windows laid
  // over it, or the pointer finds it instead of their controls.
  void LowerShownPage() {
    if (wxWindow* shown = m_book->GetCurrentPage()) shown->Lower();
  }
  // A tab control with tips asks its parent for the tip of the tab the mouse came onto.
  void ShowTipOf(int tab) {
    const WindowRecord* record = FindRecord(m_hwnd);
    if (!record || !(record->style & TCS_TOOLTIPS) || tab == m_tipTab) return;
    m_tipTab = tab;
    NMTTDISPINFO info{};
    if (tab != wxNOT_FOUND && record->parent) {
      info.hdr = {m_hwnd, UINT_PTR(tab), TTN_GETDISPINFO};
      ::SendMessage(record->parent, WM_NOTIFY, WPARAM(record->id), reinterpret_cast<LPARAM>(&info));
    }
    SetToolTip(m_hwnd, info.lpszText ? CString(info.lpszText) : CString(info.szText));
  }

  wxNotebook* m_book;
  const CImageList* m_shownImages = nullptr;
  bool m_refreshing = false;
  int m_tipTab = wxNOT_FOUND;
};

// A tool bar on the toolkit's: a tool per button, its tip from the string table. The toolkit shows
// no hot pictures of its own: a button under the mouse takes its hot picture until the mouse leaves.
class ToolBarPeer : public WxPeer {
 public:
  ToolBarPeer(HWND hwnd, wxToolBar* bar) : WxPeer(hwnd, bar, false), m_bar(bar) {
    bar->Bind(wxEVT_TOOL, [this](wxCommandEvent& e) {
      Guarded([&] {
        if (!IsWindow(m_hwnd)) return;
        auto* owner = static_cast<CToolBar*>(CWnd::FromHandle(m_hwnd));
        PressToolButton(m_hwnd, owner->CommandToIndex(UINT(e.GetId())));
      });
    });
    bar->Bind(wxEVT_TOOL_DROPDOWN, [this](wxCommandEvent& e) {
      Guarded([&] {
        if (!IsWindow(m_hwnd)) return;
        auto* owner = static_cast<CToolBar*>(CWnd::FromHandle(m_hwnd));
        DropToolButtonMenu(m_hwnd, owner->CommandToIndex(UINT(e.GetId())));
      });
    });
    bar->Bind(wxEVT_TOOL_ENTER, [this](wxCommandEvent& e) {
      e.Skip();
      Guarded([&] {
        if (IsWindow(m_hwnd)) ShowHot(e.GetSelection());
      });
    });
    Refresh();
  }
  void Refresh() override {
    if (!IsWindow(m_hwnd)) return;
    if (CMFCVisualManager::GetInstance()) m_bar->SetBackgroundColour(ToColour(AfxBarBackground(AfxBarKind::ToolBar)));
    const ToolBarData& data = ToolBarStateOf(m_hwnd);
    auto* owner = static_cast<CToolBar*>(CWnd::FromHandle(m_hwnd));
    const long orientation = data.vertical ? wxTB_VERTICAL : wxTB_HORIZONTAL;
    if (!m_bar->HasFlag(orientation))
      m_bar->SetWindowStyleFlag((m_bar->GetWindowStyleFlag() & ~long(wxTB_VERTICAL | wxTB_HORIZONTAL)) | orientation);
    // A button that became a check box (its first check mark), took another command, picture or
    // menu needs its tool made again.
    std::vector<BuiltTool> tools;
    for (const ToolButton& b : data.buttons) tools.push_back({b.id, b.image, (b.style & TBBS_CHECKBOX) != 0, b.menu});
    const ShownLists lists{data.images, data.disabledImages, data.hotImages};
    if (tools != m_tools || !(m_built == lists)) {
      m_bar->ClearTools();
      m_hot = -1;
      m_built = lists;
      m_tools = tools;
      const CSize picture = data.images ? data.images->GetImageSize() : CSize(16, 16);
      m_bar->SetToolBitmapSize(wxSize(picture.cx, picture.cy));
      for (std::size_t i = 0; i < data.buttons.size(); ++i) {
        const ToolButton& button = data.buttons[i];
        if (button.style & TBBS_SEPARATOR) {
          m_bar->AddSeparator();
          continue;
        }
        wxBitmap normal = Picture(data.images, button.image, picture);
        if (!normal.IsOk()) normal = wxBitmap(picture.cx, picture.cy);
        const wxBitmap disabled = Picture(data.disabledImages, button.image, picture);
        const wxItemKind kind = button.menu ? wxITEM_DROPDOWN : (button.style & TBBS_CHECKBOX) ? wxITEM_CHECK : wxITEM_NORMAL;
        m_bar->AddTool(int(button.id), wxString(), normal, disabled.IsOk() ? disabled : wxNullBitmap, kind,
                       ToWx(Tip(*owner, int(i))));
      }
      m_bar->Realize();
    }
    for (const ToolButton& button : data.buttons) {
      if (button.style & TBBS_SEPARATOR) continue;
      m_bar->EnableTool(int(button.id), !(button.style & TBBS_DISABLED));
      if (button.style & TBBS_CHECKBOX) m_bar->ToggleTool(int(button.id), (button.style & TBBS_CHECKED) != 0);
    }
  }

 private:
  struct BuiltTool {
    UINT id;
    int image;
    bool check;
    HMENU menu;
    bool operator==(const BuiltTool&) const = default;
  };
  struct ShownLists {
    const CImageList* normal;
    const CImageList* disabled;
    const CImageList* hot;
    bool operator==(const ShownLists&) const = default;
  };

  // A button's picture from a list; an invalid bitmap when the list has none for it.
  static wxBitmap Picture(const CImageList* images, int index, const CSize& size) {
    if (!images || index < 0 || index >= images->GetImageCount()) return wxBitmap();
    return wxBitmap(ToWxImage(images->Image(index), size.cx, size.cy));
  }

  // The tool under the mouse (-1: none) shows its hot picture; the one before gets its own back.
  void ShowHot(int id) {
    const ToolBarData& data = ToolBarStateOf(m_hwnd);
    if (!data.hotImages || id == m_hot) return;
    const CSize size = data.images ? data.images->GetImageSize() : CSize(16, 16);
    for (const ToolButton& button : data.buttons) {
      if ((button.style & TBBS_SEPARATOR) || (int(button.id) != m_hot && int(button.id) != id)) continue;
      const wxBitmap shown = Picture(int(button.id) == id ? data.hotImages : data.images, button.image, size);
      if (shown.IsOk()) m_bar->SetToolNormalBitmap(int(button.id), shown);
    }
    m_hot = id;
  }

  // The label, and under it the description where the bar shows one; no label, no tip.
  static CString Tip(const CToolBar& bar, int index) {
    const CString label = bar.GetButtonTip(index);
    const CString description = bar.GetButtonDescription(index);
    return label.IsEmpty() || description.IsEmpty() ? label : label + "\n" + description;
  }

  wxToolBar* m_bar;
  ShownLists m_built{nullptr, nullptr, nullptr};
  std::vector<BuiltTool> m_tools;
  int m_hot = -1;
};

long StaticAlignment(DWORD style) {
  switch (style & SS_TYPEMASK) {
    case SS_RIGHT: return wxALIGN_RIGHT;
    case SS_CENTER: return wxALIGN_CENTRE_HORIZONTAL;
    default: return wxALIGN_LEFT;
  }
}

// A closed combo box of the platform's dialog font is 12 dialog units (about 21 pixels) high.

std::unique_ptr<WindowPeer> MakeControlPeer(HWND hwnd, const WindowRecord& r, wxWindow* parent) {
  const wxPoint at(r.rect.left, r.rect.top);
  const wxSize size(r.rect.Width(), r.rect.Height());
  const wxString label = ToWx(r.text);
  const CString& cls = r.className;
  const DWORD style = r.style;
  if (cls.CompareNoCase(WC_BUTTON) == 0) {
    const DWORD kind = style & BS_TYPEMASK;
    if (kind == BS_OWNERDRAW) return MakeOwnerDrawButtonPeer(hwnd, r, parent);
    wxWindow* widget = nullptr;
    switch (kind) {
      case BS_CHECKBOX: case BS_AUTOCHECKBOX:
        // A push-like box is a button that stays down while checked; one showing a picture has no text.
        if (style & BS_PUSHLIKE)
          widget = new wxToggleButton(parent, wxID_ANY, (style & (BS_ICON | BS_BITMAP)) ? wxString() : label, at, size);
        else
          widget = new wxCheckBox(parent, wxID_ANY, label, at, size);
        break;
      case BS_3STATE: case BS_AUTO3STATE:
        widget = new wxCheckBox(parent, wxID_ANY, label, at, size, wxCHK_3STATE);
        break;
      case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON:
        // The toolkit groups radios by creation order as the platform does by WS_GROUP; a radio
        // after a control of another kind starts a group too.
        widget = new wxRadioButton(parent, wxID_ANY, label, at, size, StartsRadioGroup(hwnd) ? wxRB_GROUP : 0);
        break;
      case BS_GROUPBOX:
        widget = new wxStaticBox(parent, wxID_ANY, label, at, size);
        break;
      default: {
        auto* button = new wxButton(parent, wxID_ANY, label, at, size);
        if (kind == BS_DEFPUSHBUTTON) button->SetDefault();
        widget = button;
      }
    }
    if (dynamic_cast<wxCheckBox*>(widget) || dynamic_cast<wxRadioButton*>(widget)) LetLabelShrink(widget);
    return std::make_unique<ButtonPeer>(hwnd, widget, kind);
  }
  if (cls.CompareNoCase(WC_EDIT) == 0) {
    long flags = wxBORDER_SUNKEN;
    if (style & ES_MULTILINE) flags |= wxTE_MULTILINE;
    if (style & ES_PASSWORD) flags |= wxTE_PASSWORD;
    if (style & ES_READONLY) flags |= wxTE_READONLY;
    if ((style & 3) == ES_RIGHT) flags |= wxTE_RIGHT;
    if ((style & 3) == ES_CENTER) flags |= wxTE_CENTRE;
    return std::make_unique<EditPeer>(hwnd, new wxTextCtrl(parent, wxID_ANY, label, at, size, flags));
  }
  if (cls.CompareNoCase(WC_STATIC) == 0) {
    const DWORD kind = style & SS_TYPEMASK;
    if (kind == SS_ETCHEDHORZ || kind == SS_ETCHEDVERT)
      return std::make_unique<WxPeer>(hwnd, new wxStaticLine(parent, wxID_ANY, at, size,
                                                              kind == SS_ETCHEDVERT ? wxLI_VERTICAL : wxLI_HORIZONTAL),
                                      false);
    if (kind == SS_BITMAP || kind == SS_ICON) return MakePicturePeer(hwnd, r, parent);
    if (kind == SS_BLACKFRAME || kind == SS_ETCHEDFRAME || kind == SS_GRAYRECT || kind == SS_BLACKRECT ||
        kind == SS_WHITERECT || kind == SS_OWNERDRAW) {
      auto* canvas = new CanvasWindow(parent, r.rect, kind == SS_BLACKFRAME || kind == SS_ETCHEDFRAME ? wxBORDER_THEME : 0);
      return std::make_unique<CanvasPeer>(hwnd, canvas);
    }
    auto* text = NewStaticText(parent, label, at, size, StaticAlignment(style) | wxST_NO_AUTORESIZE);
    return std::make_unique<WxPeer>(hwnd, text, false);
  }
  if (cls.CompareNoCase(WC_COMBOBOX) == 0) {
    // A combo's template height includes its drop-down list; the closed box keeps its own height.
    if ((style & 3) == CBS_DROPDOWNLIST && (style & CBS_OWNERDRAWFIXED)) {
      auto* choice = new OwnerDrawnChoice(parent, at, wxSize(size.x, kClosedComboHeight));
      choice->hwnd = hwnd;
      return std::make_unique<ItemsPeer>(hwnd, choice, choice, true);
    }
    if ((style & 3) == CBS_DROPDOWNLIST) {
      auto* choice = new wxChoice(parent, wxID_ANY, at, wxSize(size.x, kClosedComboHeight));
      return std::make_unique<ItemsPeer>(hwnd, choice, choice, true);
    }
    auto* combo = new wxComboBox(parent, wxID_ANY, label, at, wxSize(size.x, kClosedComboHeight));
    return std::make_unique<ItemsPeer>(hwnd, combo, combo, true);
  }
  if (cls.CompareNoCase(WC_LISTBOX) == 0) {
    long flags = (style & LBS_MULTIPLESEL) ? wxLB_MULTIPLE : (style & LBS_EXTENDEDSEL) ? wxLB_EXTENDED : wxLB_SINGLE;
    auto* box = new wxListBox(parent, wxID_ANY, at, size, 0, nullptr, flags);
    return std::make_unique<ItemsPeer>(hwnd, box, box, false);
  }
  if (cls.CompareNoCase(UPDOWN_CLASS) == 0)
    return std::make_unique<SpinPeer>(hwnd, new SpinArrows(parent, at, size, (style & UDS_HORZ) != 0));
  if (cls.CompareNoCase(WC_LISTVIEW) == 0) return MakeListViewPeer(hwnd, r, parent);
  if (cls.CompareNoCase(ANIMATE_CLASS) == 0) return MakePicturePeer(hwnd, r, parent);
  if (cls.CompareNoCase(RICHEDIT_CLASS) == 0) return MakeRichEditPeer(hwnd, r, parent);
  if (cls.CompareNoCase(DATETIMEPICK_CLASS) == 0) return MakeDateTimePeer(hwnd, r, parent);
  if (cls.CompareNoCase(PROPERTYGRID_CLASS) == 0) return MakePropertyGridPeer(hwnd, r, parent);
  if (cls.CompareNoCase(WC_TREEVIEW) == 0) return MakeTreeViewPeer(hwnd, r, parent);
  if (cls.CompareNoCase(TOOLBAR_CLASS) == 0)
    return std::make_unique<ToolBarPeer>(hwnd, new wxToolBar(parent, wxID_ANY, at, size, wxTB_HORIZONTAL | wxTB_FLAT));
  if (cls.CompareNoCase(WC_TABCONTROL) == 0 && (style & TCS_FIXEDWIDTH)) return MakeCompactTabPeer(hwnd, r, parent);
  if (cls.CompareNoCase(WC_TABCONTROL) == 0)
    return std::make_unique<TabPeer>(hwnd, new wxNotebook(parent, wxID_ANY, at, size));
  if (cls.CompareNoCase(PROGRESS_CLASS) == 0)
    return std::make_unique<GaugePeer>(hwnd, new wxGauge(parent, wxID_ANY, 100, at, size));
  if (cls.CompareNoCase(TRACKBAR_CLASS) == 0)
    return std::make_unique<SliderPeer>(
        hwnd, new wxSlider(parent, wxID_ANY, 0, 0, 100, at, size, (style & TBS_VERT) ? wxSL_VERTICAL : wxSL_HORIZONTAL));
  return nullptr;
}

}  // namespace

void* CurrentPaintCairo(HWND hwnd, CRect* updateRect) {
  const std::vector<PaintScope>& paints = Paints();
  for (auto it = paints.rbegin(); it != paints.rend(); ++it)
    if (it->hwnd == hwnd) {
      if (updateRect) *updateRect = it->update;
      return it->cairo;
    }
  return nullptr;
}

// The toolkit runtime's peer factory: a widget by the window's class and style.
std::unique_ptr<WindowPeer> MakeWxPeer(CWnd& window, WindowPeer* parent) {
  const HWND hwnd = window.m_hWnd;
  const WindowRecord* record = FindRecord(hwnd);
  if (!record) return nullptr;
  wxWindow* parentWidget = parent ? parent->Widget() : nullptr;
  const bool child = (record->style & WS_CHILD) != 0;
  if (child && !parentWidget) return nullptr;
  if (child) {
    if (auto peer = MakeControlPeer(hwnd, *record, parentWidget)) return peer;
    if (record->className == "#32770") {
      // A child dialog (a property page) is a panel that its controls sit on.
      auto* panel = new wxPanel(parentWidget, wxID_ANY, wxPoint(record->rect.left, record->rect.top),
                                wxSize(record->rect.Width(), record->rect.Height()));
      return std::make_unique<WxPeer>(hwnd, panel, false);
    }
    long flags = wxTAB_TRAVERSAL;
    if (record->style & WS_HSCROLL) flags |= wxHSCROLL;
    if (record->style & WS_VSCROLL) flags |= wxVSCROLL;
    if (record->style & WS_BORDER) flags |= wxBORDER_SIMPLE;
    if (record->exStyle & WS_EX_CLIENTEDGE) flags |= wxBORDER_SUNKEN;
    auto* canvas = new CanvasWindow(parentWidget, record->rect, flags);
    return std::make_unique<CanvasPeer>(hwnd, canvas);
  }
  // Top-level: a dialog or a frame, owned by its owner's widget so it stays above it.
  wxWindow* ownerWidget = nullptr;
  if (const WindowRecord* owner = FindRecord(record->owner); owner && owner->peer) ownerWidget = owner->peer->Widget();
  const wxPoint at(record->rect.left, record->rect.top);
  const bool isDialog = record->className == "#32770";
  long flags = wxCLIP_CHILDREN;
  if (record->style & WS_CAPTION) flags |= wxCAPTION;
  if (record->style & WS_SYSMENU) flags |= wxSYSTEM_MENU | wxCLOSE_BOX;
  if (record->style & WS_THICKFRAME) flags |= wxRESIZE_BORDER;
  if (record->style & WS_MAXIMIZEBOX) flags |= wxMAXIMIZE_BOX;
  if (record->style & WS_MINIMIZEBOX && !isDialog) flags |= wxMINIMIZE_BOX;
  wxTopLevelWindow* top = nullptr;
  if (isDialog) top = new wxDialog(ownerWidget, wxID_ANY, ToWx(record->text), at, wxDefaultSize, flags);
  else top = new wxFrame(ownerWidget, wxID_ANY, ToWx(record->text), at, wxDefaultSize, flags);
  top->SetClientSize(record->rect.Width(), record->rect.Height());
  auto peer = std::make_unique<TopLevelPeer>(hwnd, top, isDialog);
  if (!isDialog) ForwardInput(top, peer.get());
  return peer;
}

}  // namespace kv
