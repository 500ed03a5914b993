// The property grid on the toolkit's property grid (with its description box). The grid's lines
// are built again from the layer's whenever they change: grids hold tens of lines, not hundreds.
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>

#include <typeinfo>

#include "Platform/Gdi/DC.h"
#include "Platform/Ui/ControlPeers.h"
#include "Platform/Ui/PropertyGridCtrl.h"
#include "Platform/Ui/WxPeer.h"

namespace kv {
namespace {

// The value of a line of the program's own class is drawn by the line (OnDrawValue).
class LineRenderer : public wxPGDefaultRenderer {
 public:
  bool Render(wxDC& dc, const wxRect& rect, const wxPropertyGrid* grid, wxPGProperty* property, int column, int item,
              int flags) const override {
    auto* line = static_cast<CMFCPropertyGridProperty*>(property->GetClientData());
    if (column != 1 || item >= 0 || !line || typeid(*line) == typeid(CMFCPropertyGridProperty) || rect.width <= 0 ||
        rect.height <= 0)
      return wxPGDefaultRenderer::Render(dc, rect, grid, property, column, item, flags);
    Guarded([&] {
      const wxSize size(rect.width, rect.height);
      dc.DrawBitmap(PaintOffScreen(size, grid->GetCellBackgroundColour(),
                                   [&](CDC& cdc) {
                                     const wxFont shown = grid->GetFont();
                                     CFont font;
                                     font.CreatePointFont(shown.GetPointSize() * 10, FromWx(shown.GetFaceName()), &cdc);
                                     cdc.SelectObject(&font);
                                     line->OnDrawValue(&cdc, CRect(0, 0, size.x, size.y));
                                   }),
                    rect.x, rect.y);
    });
    return true;
  }
};

// A line offering a list: the value cell, not the list's entries, is drawn by a line of the program's
// own class.
class ListLineProperty : public wxEnumProperty {
 public:
  using wxEnumProperty::wxEnumProperty;
  wxPGCellRenderer* GetCellRenderer(int column) const override {
    static LineRenderer renderer;
    return column == 1 ? &renderer : wxEnumProperty::GetCellRenderer(column);
  }
};

// A value line: its text, and the button of lines that have one.
class LineProperty : public wxStringProperty {
 public:
  LineProperty(CMFCPropertyGridProperty& line, const wxString& label, const wxString& name)
      : wxStringProperty(label, name, ToWx(line.FormatProperty())), m_line(line) {}
  const wxPGEditor* DoGetEditorClass() const override {
    return (m_line.GetFlags() & AFX_PROP_HAS_BUTTON) ? wxPGEditor_TextCtrlAndButton : wxPGEditor_TextCtrl;
  }
  wxPGCellRenderer* GetCellRenderer(int column) const override {
    static LineRenderer renderer;
    return column == 1 ? &renderer : wxStringProperty::GetCellRenderer(column);
  }
  bool OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) override {
    if (event.GetEventType() == wxEVT_BUTTON) {
      Guarded([&] { m_line.OnClickButton(CPoint(0, 0)); });
      return true;
    }
    return wxStringProperty::OnEvent(grid, primary, event);
  }

 private:
  CMFCPropertyGridProperty& m_line;
};

// The toolkit's manager makes its header and description box on its first size event, and lays
// them out at a width it does not know yet when anything remakes them before that (showing the
// header does): this one knows its size and has its parts from the start.
class LaidOutGridManager : public wxPropertyGridManager {
 public:
  LaidOutGridManager(wxWindow* parent, const wxPoint& position, const wxSize& size, long style)
      : wxPropertyGridManager(parent, wxID_ANY, position, size, style) {
    const wxSize client = GetClientSize();
    RecalculatePositions(client.x, client.y);
    RecreateControls();
    RecalculatePositions(client.x, client.y);
  }
};

class PropertyGridPeer : public WxPeer {
 public:
  PropertyGridPeer(HWND hwnd, wxPropertyGridManager* manager) : WxPeer(hwnd, manager, false), m_manager(manager) {
    // The widget took the edit; the layer decides, and the widget is built again from the layer
    // (the old value back when the edit was refused) once its own event is over.
    manager->Bind(wxEVT_PG_CHANGED, [this](wxPropertyGridEvent& e) {
      Guarded([&] {
        CMFCPropertyGridCtrl* grid = Grid();
        CMFCPropertyGridProperty* line = LineOf(e.GetProperty());
        if (m_refreshing || !grid || !line) return;
        const wxVariant value = e.GetProperty()->GetValue();
        const CString text = value.GetType() == "bool" ? CString(grid->GetBoolLabel(value.GetBool()))
                                                       : FromWx(e.GetProperty()->GetValueAsString());
        CommitPropertyText(*grid, *line, text);
        m_manager->CallAfter([hwnd = m_hwnd] { RefreshPeer(hwnd); });
      });
    });
    manager->Bind(wxEVT_PG_SELECTED, [this](wxPropertyGridEvent& e) {
      Guarded([&] {
        CMFCPropertyGridCtrl* grid = Grid();
        if (!grid || m_refreshing) return;
        m_refreshing = true;  // the widget already shows the pick
        grid->SetCurSel(LineOf(e.GetProperty()));
        m_refreshing = false;
      });
    });
    auto expanded = [this](wxPropertyGridEvent& e, bool open) {
      Guarded([&] {
        if (CMFCPropertyGridProperty* line = LineOf(e.GetProperty()); line && !m_refreshing) {
          m_refreshing = true;
          line->Expand(open);
          m_refreshing = false;
        }
      });
    };
    manager->Bind(wxEVT_PG_ITEM_EXPANDED, [expanded](wxPropertyGridEvent& e) { expanded(e, true); });
    manager->Bind(wxEVT_PG_ITEM_COLLAPSED, [expanded](wxPropertyGridEvent& e) { expanded(e, false); });
    Refresh();
  }

  // The lines go with the window: the widget, which may paint a little longer, lets go of them.
  void Release() override {
    if (!m_widgetGone) m_manager->GetGrid()->Clear();
    m_lines.clear();
    WxPeer::Release();
  }

  void Refresh() override {
    CMFCPropertyGridCtrl* grid = Grid();
    if (m_refreshing || !grid) return;
    m_refreshing = true;
    wxPropertyGrid* pg = m_manager->GetGrid();
    pg->Freeze();
    pg->Clear();
    m_lines.clear();
    if (grid->IsAlphabeticMode()) {
      std::vector<CMFCPropertyGridProperty*> leaves;
      for (int i = 0; i < grid->GetPropertyCount(); ++i) CollectLeaves(grid->GetProperty(i), leaves);
      std::stable_sort(leaves.begin(), leaves.end(), [](auto* a, auto* b) { return CString(a->GetName()) < CString(b->GetName()); });
      for (CMFCPropertyGridProperty* line : leaves) pg->Append(Make(*grid, *line));
    } else {
      for (int i = 0; i < grid->GetPropertyCount(); ++i) AddLine(*grid, *grid->GetProperty(i), nullptr);
    }
    ShowLook(*grid);
    if (wxPGProperty* selected = Find(grid->GetCurSel())) {
      pg->SelectProperty(selected);
      m_manager->SetDescription(selected->GetLabel(), selected->GetHelpString());  // set only by a user's pick
    }
    pg->Thaw();
    m_refreshing = false;
  }

 private:
  CMFCPropertyGridCtrl* Grid() const {
    return IsWindow(m_hwnd) ? dynamic_cast<CMFCPropertyGridCtrl*>(CWnd::FromHandle(m_hwnd)) : nullptr;
  }
  CMFCPropertyGridProperty* LineOf(wxPGProperty* shown) const {
    return shown ? static_cast<CMFCPropertyGridProperty*>(shown->GetClientData()) : nullptr;
  }
  wxPGProperty* Find(const CMFCPropertyGridProperty* line) const {
    for (wxPGProperty* shown : m_lines)
      if (LineOf(shown) == line) return shown;
    return nullptr;
  }

  static void CollectLeaves(CMFCPropertyGridProperty* line, std::vector<CMFCPropertyGridProperty*>& leaves) {
    if (!line->IsVisible()) return;
    if (!line->IsGroup()) leaves.push_back(line);
    for (int i = 0; i < line->GetSubItemsCount(); ++i) CollectLeaves(line->GetSubItem(i), leaves);
  }

  void AddLine(CMFCPropertyGridCtrl& grid, CMFCPropertyGridProperty& line, wxPGProperty* parent) {
    if (!line.IsVisible()) return;
    wxPGProperty* shown = Make(grid, line);
    if (parent) m_manager->GetGrid()->AppendIn(parent, shown);
    else m_manager->GetGrid()->Append(shown);
    for (int i = 0; i < line.GetSubItemsCount(); ++i) AddLine(grid, *line.GetSubItem(i), shown);
    if (line.IsGroup() && !line.IsExpanded()) m_manager->GetGrid()->Collapse(shown);
  }

  wxPGProperty* Make(CMFCPropertyGridCtrl& grid, CMFCPropertyGridProperty& line) {
    const wxString label = ToWx(line.GetName());
    const wxString name = wxString::Format("line%zu", m_lines.size());
    wxPGProperty* shown = nullptr;
    if (line.IsGroup()) {
      shown = new wxPropertyCategory(label, name);
    } else if (line.GetFlags() & AFX_PROP_HAS_LIST) {
      wxPGChoices choices;
      if (line.GetValue().vt == VT_BOOL) {
        choices.Add(ToWx(grid.GetBoolLabel(true)));
        choices.Add(ToWx(grid.GetBoolLabel(false)));
      }
      for (int i = 0; i < line.GetOptionCount(); ++i) choices.Add(ToWx(line.GetOption(i)));
      const wxString value = ToWx(line.FormatProperty());
      if (line.IsAllowEdit() && line.GetValue().vt != VT_BOOL) {
        shown = new wxEditEnumProperty(label, name, choices, value);
      } else {
        const int index = choices.Index(value);
        shown = new ListLineProperty(label, name, choices, index >= 0 ? choices.GetValue(unsigned(index)) : 0);
        // A text that is none of the options (a mixed value) shows as it is, not as the first option.
        if (index < 0) shown->SetValueToUnspecified();
      }
    } else if (line.GetValue().vt == VT_BOOL) {
      // A boolean line without its list of the two labels is a check box.
      shown = new wxBoolProperty(label, name, line.GetValue().Boolean());
      shown->SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);
      shown->SetAttribute(wxPG_BOOL_USE_DOUBLE_CLICK_CYCLING, true);
    } else if (line.GetFlags() & AFX_PROP_HAS_SPIN) {
      CComVariant number = line.GetValue();
      shown = new wxIntProperty(label, name, number.ChangeType(VT_I4) ? number.Long() : 0);
      shown->SetEditor(wxPGEditor_SpinCtrl);
      shown->SetAttribute(wxPG_ATTR_MIN, line.GetSpinMin());
      shown->SetAttribute(wxPG_ATTR_MAX, line.GetSpinMax());
    } else {
      shown = new LineProperty(line, label, name);
      if (!line.IsAllowEdit()) shown->ChangeFlag(wxPG_PROP_READONLY, true);
    }
    shown->SetClientData(&line);
    shown->SetHelpString(ToWx(line.GetDescription()));
    if (!line.IsEnabled()) shown->Enable(false);
    if (grid.IsMarkModifiedProperties()) shown->SetModifiedStatus(line.IsModified() != 0);
    m_lines.push_back(shown);
    return shown;
  }

  void ShowLook(CMFCPropertyGridCtrl& grid) {
    wxPropertyGrid* pg = m_manager->GetGrid();
    const CMFCPropertyGridCtrl::Colors& c = grid.GetCustomColors();
    auto colour = [](COLORREF value, const wxColour& otherwise) { return value == CLR_DEFAULT ? otherwise : ToColour(value); };
    pg->SetCellBackgroundColour(colour(c.background, wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    pg->SetCellTextColour(colour(c.text, wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)));
    if (c.groupBackground != CLR_DEFAULT) pg->SetCaptionBackgroundColour(ToColour(c.groupBackground));
    if (c.groupText != CLR_DEFAULT) pg->SetCaptionTextColour(ToColour(c.groupText));
    if (c.line != CLR_DEFAULT) pg->SetLineColour(ToColour(c.line));
    if (grid.IsMarkModifiedProperties()) pg->SetWindowStyleFlag(pg->GetWindowStyleFlag() | wxPG_BOLD_MODIFIED);
    if (m_headerShown != (grid.IsHeaderCtrl() != 0)) {
      m_headerShown = grid.IsHeaderCtrl() != 0;
      m_manager->ShowHeader(m_headerShown);
    }
    m_manager->SetDescBoxHeight(grid.IsDescriptionArea() ? 60 : 0);
    const int width = m_manager->GetClientSize().x;
    const int left = grid.GetLeftColumnWidth() > 0 ? grid.GetLeftColumnWidth() : width / 2;
    if (left > 0) pg->SetSplitterPosition(left);
  }

  wxPropertyGridManager* m_manager;
  std::vector<wxPGProperty*> m_lines;
  bool m_headerShown = false;
  bool m_refreshing = false;
};

}  // namespace

std::unique_ptr<WindowPeer> MakePropertyGridPeer(HWND hwnd, const WindowRecord& r, wxWindow* parent) {
  auto* manager = new LaidOutGridManager(parent, wxPoint(r.rect.left, r.rect.top), wxSize(r.rect.Width(), r.rect.Height()),
                                         long(wxPG_DESCRIPTION) | wxBORDER_SUNKEN);
  static const bool editors = (wxPropertyGrid::RegisterAdditionalEditors(), true);  // the spin control
  (void)editors;
  manager->AddPage();
  return std::make_unique<PropertyGridPeer>(hwnd, manager);
}

}  // namespace kv
