// The property grid on the toolkit's property grid (with its description box). The grid's lines
// are built again from the layer's whenever they change: grids hold tens of lines, not hundreds.
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/manager.h>

#include <functional>
#include <typeinfo>

#include "Platform/Gdi/DC.h"
#include "Platform/Ui/ComboBoxEx.h"
#include "Platform/Ui/ControlPeers.h"
#include "Platform/Ui/PropertyGridCtrl.h"
#include "Platform/Ui/WxPeer.h"

namespace kv {
namespace {

// Where the toolkit last drew a shown line's name cell: the line's clicks are given in that cell's
// coordinates, as its drawing was.
struct NameCell {
  mutable int left = 0;
};

// The value of a line of the program's own class is drawn by the line (OnDrawValue), and so is the
// name of a line that draws its own (OnDrawName), in the grid's text colour (greyed when disabled).
class LineRenderer : public wxPGDefaultRenderer {
 public:
  bool Render(wxDC& dc, const wxRect& rect, const wxPropertyGrid* grid, wxPGProperty* property, int column, int item,
              int flags) const override {
    auto* line = static_cast<CMFCPropertyGridProperty*>(property->GetClientData());
    const bool drawn = line && item < 0 && rect.width > 0 && rect.height > 0 &&
                       (column == 1 ? typeid(*line) != typeid(CMFCPropertyGridProperty) : column == 0 && line->DrawsName());
    if (!drawn) return wxPGDefaultRenderer::Render(dc, rect, grid, property, column, item, flags);
    if (auto* cell = dynamic_cast<const NameCell*>(property); cell && column == 0) cell->left = rect.x;
    const bool selected = column == 0 && (flags & Selected);
    // While the value is edited, only what the editor leaves in sight.
    const wxWindow* editor = column == 1 && property == grid->GetSelection() ? grid->GetEditorControl() : nullptr;
    if (editor && editor->GetPosition().x <= rect.x) return true;
    const wxRect visible = editor ? wxRect(rect.x, rect.y, editor->GetPosition().x - rect.x, rect.height) : rect;
    wxDCClipper clip(dc, visible);
    Guarded([&] {
      const wxSize size(rect.width, rect.height);
      const wxColour background = selected ? grid->GetSelectionBackgroundColour() : grid->GetCellBackgroundColour();
      dc.DrawBitmap(PaintOffScreen(size, background,
                                   [&](CDC& cdc) {
                                     const wxFont shown = grid->GetFont();
                                     CFont font;
                                     font.CreatePointFont(shown.GetPointSize() * 10, FromWx(shown.GetFaceName()), &cdc);
                                     cdc.SelectObject(&font);
                                     const CRect cell(0, 0, size.x, size.y);
                                     if (column == 1) {
                                       line->OnDrawValue(&cdc, cell);
                                       return;
                                     }
                                     const wxColour text = selected              ? grid->GetSelectionForegroundColour()
                                                           : line->IsEnabled() ? grid->GetCellTextColour()
                                                                               : grid->GetCellDisabledTextColour();
                                     cdc.SetTextColor(RGB(text.Red(), text.Green(), text.Blue()));
                                     line->OnDrawName(&cdc, cell);
                                   }),
                    rect.x, rect.y);
    });
    return true;
  }
};

// A line offering a list: the value cell, not the list's entries, is drawn by a line of the program's
// own class. A line that fills a list of its own (CreateCombo) gets it as the editor opens, and the
// toolkit's list shows its entries.
class ListLineProperty : public wxEnumProperty, public NameCell {
 public:
  using Opener = std::function<const CComboBox*(const wxRect&)>;
  ListLineProperty(const wxString& label, const wxString& name, wxPGChoices& choices, int value, Opener open)
      : wxEnumProperty(label, name, choices, value), m_open(std::move(open)) {}
  wxPGCellRenderer* GetCellRenderer(int column) const override {
    static LineRenderer renderer;
    return column <= 1 ? &renderer : wxEnumProperty::GetCellRenderer(column);
  }
  // The entries of the line's own list, if it made one, in place of its options.
  void OpenList(const wxRect& rect) {
    const CComboBox* combo = m_open(rect);
    if (!combo) return;
    const auto* extended = dynamic_cast<const CComboBoxEx*>(combo);
    std::unique_ptr<wxImageList> images(extended ? ToWxImages(extended->GetImageList()) : nullptr);
    wxPGChoices entries;
    for (int i = 0; i < combo->GetCount(); ++i) {
      CString text;
      combo->GetLBText(i, text);
      COMBOBOXEXITEM item;
      item.mask = CBEIF_IMAGE;
      item.iItem = i;
      if (images && extended->GetItem(&item) && item.iImage >= 0 && item.iImage < images->GetImageCount())
        entries.Add(ToWx(text), images->GetBitmap(item.iImage), i);
      else
        entries.Add(ToWx(text), i);
    }
    m_choices.Assign(entries);
    SetValueToUnspecified();  // the line draws its value
  }

 private:
  Opener m_open;
};

// The list editor that asks the line for its own list first.
class OwnListEditor : public wxPGChoiceEditor {
 public:
  wxString GetName() const override { return "KvOwnList"; }
  wxPGWindowList CreateControls(wxPropertyGrid* grid, wxPGProperty* property, const wxPoint& position,
                                const wxSize& size) const override {
    if (auto* list = dynamic_cast<ListLineProperty*>(property))
      Guarded([&] { list->OpenList(wxRect(position, size)); });
    return wxPGChoiceEditor::CreateControls(grid, property, position, size);
  }
};

const wxPGEditor* OwnListEditorClass() {
  static wxPGEditor* const editor = wxPropertyGrid::DoRegisterEditorClass(new OwnListEditor, "KvOwnList");
  return editor;
}

// No editor: a line that draws its own name and takes no typing answers clicks and keys itself.
class NoEditor : public wxPGTextCtrlEditor {
 public:
  wxString GetName() const override { return "KvNoEditor"; }
  wxPGWindowList CreateControls(wxPropertyGrid*, wxPGProperty*, const wxPoint&, const wxSize&) const override {
    return wxPGWindowList(nullptr);
  }
};

const wxPGEditor* NoEditorClass() {
  static wxPGEditor* const editor = wxPropertyGrid::DoRegisterEditorClass(new NoEditor, "KvNoEditor");
  return editor;
}

// A typing editor (with the button, when the line has one) that the line may place itself.
template <class ToolkitEditor>
class PlacedTextEditor : public ToolkitEditor {
 public:
  explicit PlacedTextEditor(const char* name) : m_name(name) {}
  wxString GetName() const override { return m_name; }
  wxPGWindowList CreateControls(wxPropertyGrid* grid, wxPGProperty* property, const wxPoint& position,
                                const wxSize& size) const override {
    wxPGWindowList controls = ToolkitEditor::CreateControls(grid, property, position, size);
    auto* line = static_cast<CMFCPropertyGridProperty*>(property->GetClientData());
    if (wxWindow* edit = controls.GetPrimary(); edit && line)
      Guarded([&] {
        // The value area up to the edit's right edge (left of the button): the toolkit moves the
        // edit right of a line's picture and fits its height to the text.
        const wxRect placed = edit->GetRect();
        const CRect area(grid->GetSplitterPosition(), position.y, placed.GetRight() + 1, position.y + size.y);
        CRect rect = area, spin;
        line->AdjustInPlaceEditRect(rect, spin);  // these editors have no spin control
        if (!(rect == area) && rect.Width() > 0 && rect.Height() > 0)
          edit->SetSize(rect.left, rect.top, rect.Width(), rect.Height());
      });
    return controls;
  }

 private:
  const char* m_name;
};

const wxPGEditor* PlacedTextEditorClass(bool withButton) {
  static wxPGEditor* const text =
      wxPropertyGrid::DoRegisterEditorClass(new PlacedTextEditor<wxPGTextCtrlEditor>("KvPlacedText"), "KvPlacedText");
  static wxPGEditor* const textAndButton = wxPropertyGrid::DoRegisterEditorClass(
      new PlacedTextEditor<wxPGTextCtrlAndButtonEditor>("KvPlacedTextAndButton"), "KvPlacedTextAndButton");
  return withButton ? textAndButton : text;
}

// A whole-number line with a spin control: the spin keeps to the line's bounds, a typed number goes
// to a line of the program's own class, which checks it itself.
class SpinLineProperty : public wxIntProperty {
 public:
  SpinLineProperty(const wxString& label, const wxString& name, long value, bool lineChecks)
      : wxIntProperty(label, name, value), m_lineChecks(lineChecks) {}
  bool ValidateValue(wxVariant& value, wxPGValidationInfo& info) const override {
    return m_lineChecks || wxIntProperty::ValidateValue(value, info);
  }

 private:
  bool m_lineChecks;
};

// A value line: its text, and the button of lines that have one.
class LineProperty : public wxStringProperty, public NameCell {
 public:
  LineProperty(CMFCPropertyGridProperty& line, const wxString& label, const wxString& name)
      : wxStringProperty(label, name, ToWx(line.FormatProperty())), m_line(line) {}
  const wxPGEditor* DoGetEditorClass() const override {
    return PlacedTextEditorClass((m_line.GetFlags() & AFX_PROP_HAS_BUTTON) != 0);
  }
  wxPGCellRenderer* GetCellRenderer(int column) const override {
    static LineRenderer renderer;
    return column <= 1 ? &renderer : wxStringProperty::GetCellRenderer(column);
  }
  // The toolkit draws a value under its open editor only for a line with a picture in front of
  // it; a line that moves its editor's left edge has part of its value in sight there.
  wxSize OnMeasureImage(int item) const override {
    if (item >= 0) return wxStringProperty::OnMeasureImage(item);
    CRect edit(0, 0, 100, 20), spin;
    m_line.AdjustInPlaceEditRect(edit, spin);
    return edit.left != 0 ? wxSize(-1, -1) : wxStringProperty::OnMeasureImage(item);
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
    // A refused text opens the editor on it again, for the user to mend.
    manager->Bind(wxEVT_PG_CHANGED, [this](wxPropertyGridEvent& e) {
      Guarded([&] {
        CMFCPropertyGridCtrl* grid = Grid();
        CMFCPropertyGridProperty* line = LineOf(e.GetProperty());
        if (m_refreshing || !grid || !line) return;
        const wxVariant value = e.GetProperty()->GetValue();
        if (line == m_listLine && m_list) {
          m_list->SetCurSel(int(value.GetLong()));
          line->OnSelectCombo();
          m_manager->CallAfter([hwnd = m_hwnd] { RefreshPeer(hwnd); });
          return;
        }
        const CString text = value.GetType() == "bool" ? CString(grid->GetBoolLabel(value.GetBool()))
                                                       : FromWx(e.GetProperty()->GetValueAsString());
        const bool taken = CommitPropertyText(*grid, *line, text);
        m_manager->CallAfter([hwnd = m_hwnd, line, text, taken] {
          RefreshPeer(hwnd);
          if (WindowRecord* record = FindRecord(hwnd); !taken && record)
            if (auto* peer = dynamic_cast<PropertyGridPeer*>(record->peer.get())) peer->Reopen(line, text);
        });
      });
    });
    // The lines' own hooks: a click on the name, a double-click, a typed key (before the grid's own).
    pg()->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
      e.Skip();
      Guarded([&] {
        CPoint at;
        if (CMFCPropertyGridProperty* line = LineAt(e.GetPosition(), at); line && line->DrawsName() && at.x >= 0)
          line->OnClickName(at);
      });
    });
    pg()->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& e) {
      bool taken = false;
      Guarded([&] {
        CPoint at;
        if (CMFCPropertyGridProperty* line = LineAt(e.GetPosition(), at); line && !line->IsGroup())
          taken = line->OnDblClk(at) != FALSE;
      });
      e.Skip(!taken);
    });
    pg()->Bind(wxEVT_CHAR, [this](wxKeyEvent& e) {
      bool taken = false;
      Guarded([&] {
        CMFCPropertyGridProperty* line = LineOf(pg()->GetSelection());
        if (line && !line->IsGroup() && !pg()->IsEditorFocused() && e.GetUnicodeKey() != WXK_NONE)
          taken = line->PushChar(UINT(e.GetUnicodeKey())) != FALSE;
      });
      e.Skip(!taken);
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
    m_list = nullptr;
    m_listLine = nullptr;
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
    m_list = nullptr;
    m_listLine = nullptr;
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

  // Opens the line's editor again on a text it refused.
  void Reopen(CMFCPropertyGridProperty* line, const CString& text) {
    wxPGProperty* shown = Find(line);
    if (!shown || !pg()->SelectProperty(shown, true)) return;
    if (auto* edit = wxDynamicCast(pg()->GetEditorControl(), wxTextCtrl)) {
      edit->ChangeValue(ToWx(text));
      edit->SelectAll();
      edit->SetFocus();
    }
  }

 private:
  wxPropertyGrid* pg() const { return m_manager->GetGrid(); }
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

  // The line under a point of the grid, and the point in the line's name cell (x negative left of it).
  CMFCPropertyGridProperty* LineAt(const wxPoint& position, CPoint& inCell) const {
    wxPGProperty* shown = pg()->HitTest(position).GetProperty();
    CMFCPropertyGridProperty* line = LineOf(shown);
    if (!line) return nullptr;
    const auto* cell = dynamic_cast<const NameCell*>(shown);
    const int top = pg()->CalcScrolledPosition(wxPoint(0, shown->GetY())).y;
    inCell = CPoint(position.x - (cell ? cell->left : 0), position.y - top);
    return line;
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
        shown = new ListLineProperty(label, name, choices, index >= 0 ? choices.GetValue(unsigned(index)) : 0,
                                     [this, &line, hwnd = m_hwnd](const wxRect& rect) -> const CComboBox* {
                                       CMFCPropertyGridCtrl* owner = Grid();
                                       if (!owner || !IsWindow(hwnd)) return nullptr;
                                       m_list = OpenPropertyCombo(*owner, line, CRect(rect.x, rect.y, rect.GetRight(), rect.GetBottom()));
                                       m_listLine = m_list ? &line : nullptr;
                                       return m_list;
                                     });
        shown->SetEditor(OwnListEditorClass());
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
      shown = new SpinLineProperty(label, name, number.ChangeType(VT_I4) ? number.Long() : 0,
                                   typeid(line) != typeid(CMFCPropertyGridProperty));
      shown->SetEditor(wxPGEditor_SpinCtrl);
      shown->SetAttribute(wxPG_ATTR_MIN, line.GetSpinMin());
      shown->SetAttribute(wxPG_ATTR_MAX, line.GetSpinMax());
    } else {
      shown = new LineProperty(line, label, name);
      if (!line.IsAllowEdit()) shown->ChangeFlag(wxPG_PROP_READONLY, true);
      if (!line.IsAllowEdit() && line.DrawsName()) shown->SetEditor(NoEditorClass());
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
  CComboBox* m_list = nullptr;  // the list the line of m_listLine made as its editor opened
  CMFCPropertyGridProperty* m_listLine = nullptr;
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
