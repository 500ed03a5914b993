/*
 * Shows one record as the lines of a property grid and, in edit mode, writes the lines back on OK.
 * Fill makes a line per attribute, or a single line for the text of a record without attributes,
 * and keeps in m_attributes which attribute a line edits. OnOK turns each line's value into its
 * stored text, has CheckValue judge it where there is a definition, and assigns it. The caller
 * sets the record, definition, hooks and mode before DoModal, since OnInitDialog fills the grid
 * from them, and the record must outlive the dialog.
 */
#include "OstrelaXML/DlgPropertiesList.h"

#include <algorithm>

#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaXML/CurrentDocument.h"
#include "OstrelaXML/GridDefaultProperty.h"
#include "OstrelaXML/Library.h"
#include "OstrelaXML/PropertyLine.h"
#include "OstrelaXML/UnitsConverter.h"
#include "OstrelaXML/XMLNode.h"
#include "OstrelaXML/res/Resource.h"
#include "OstrelaXML/res/Strings.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/SystemParameters.h"

namespace {

constexpr int kNameMargin = 30;
constexpr COLORREF kGroupBackground = RGB(225, 241, 214);

// A line's value as text, as the platform converts a variant: reals in the user's number format
// with up to 15 significant digits, booleans "-1" or "0".
CString ValueText(CMFCPropertyGridProperty& line) {
  const CComVariant& value = line.GetValue();
  CString text;
  switch (value.vt) {
    case VT_R8: {
      // Format writes a point, which is then replaced by the user's decimal sign: 2.5 reads "2,5"
      // where that is a comma. OnOK therefore passes the text of a real through ToStoredNumber
      // before it stores it.
      text.Format("%.15g", value.Double());
      text.Replace(".", nuGetSDecimal());
      return text;
    }
    case VT_BOOL: return value.Boolean() ? "-1" : "0";
    case VT_I2:
    case VT_I4: text.Format("%ld", long(value.Long())); return text;
    case VT_BSTR: return value.Text();
    default: return text;
  }
}

}  // namespace

const UINT kPropertyChanged = AFX_WM_PROPERTY_CHANGED;

BEGIN_MESSAGE_MAP(CDlgPropertiesList, CDialog)
  ON_REGISTERED_MESSAGE(kPropertyChanged, &CDlgPropertiesList::OnPropertyChanged)
  ON_MESSAGE(WM_KICKIDLE, &CDlgPropertiesList::OnKickIdle)
  ON_COMMAND(xml::ID_EXPANDIR, &CDlgPropertiesList::OnExpandir)
  ON_COMMAND(xml::ID_ORDENAR, &CDlgPropertiesList::OnOrdenar)
  ON_COMMAND(xml::ID_RESTAURAR, &CDlgPropertiesList::OnRestaurar)
  ON_COMMAND(xml::ID_CONVERSOR, &CDlgPropertiesList::OnConversor)
  ON_UPDATE_COMMAND_UI(xml::ID_ORDENAR, &CDlgPropertiesList::OnUpdateOrdenar)
  ON_UPDATE_COMMAND_UI(xml::ID_EXPANDIR, &CDlgPropertiesList::OnUpdateCommand)
  ON_UPDATE_COMMAND_UI(xml::ID_RESTAURAR, &CDlgPropertiesList::OnUpdateCommand)
  ON_UPDATE_COMMAND_UI(xml::ID_CONVERSOR, &CDlgPropertiesList::OnUpdateCommand)
END_MESSAGE_MAP()

CDlgPropertiesList::CDlgPropertiesList(CWnd* parent) : CDialog(xml::IDD_PROPERTIES_LIST, parent) {}

BOOL CDlgPropertiesList::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_title.IsEmpty()) SetWindowText(m_title);
  xml::CreateDialogToolBar(m_toolBar, m_toolImages, *this, xml::IDR_PROPERTIES, xml::ToolBarProperties(),
                           "res/images/187.png", {}, 0);
  CRect client, ok;
  GetClientRect(&client);
  GetDlgItem(IDOK)->GetWindowRect(&ok);
  // The grid starts below the tool bar and ends above the OK button, so both heights are needed
  // before it is created.
  const int top = m_toolBar.CalcFixedLayout(FALSE, TRUE).cy;
  m_grid.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER,
                CRect(0, top, client.Width(), client.Height() - ok.Height() - xml::kDialogMargin), this,
                xml::IDC_PROPERTY_GRID);
  // The grid's text: the dialog's face at the height, weight and slant of the system's menus.
  LOGFONT font{};
  GetFont()->GetLogFont(&font);
  NONCLIENTMETRICS metrics{};
  metrics.cbSize = sizeof(metrics);
  // If the query fails, the font stays wholly that of the dialog.
  if (SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
    font.lfHeight = metrics.lfMenuFont.lfHeight;
    font.lfWeight = metrics.lfMenuFont.lfWeight;
    font.lfItalic = metrics.lfMenuFont.lfItalic;
  }
  m_gridFont.CreateFontIndirect(&font);
  m_grid.SetFont(&m_gridFont);
  m_grid.SetBoolLabels(xml::LoadText(xml::IDS_SI), xml::LoadText(xml::IDS_NO));
  m_grid.EnableHeaderCtrl(FALSE);
  m_grid.EnableDescriptionArea();
  m_grid.SetVSDotNetLook();
  m_grid.MarkModifiedProperties();
  m_grid.SetCustomColors(CLR_DEFAULT, CLR_DEFAULT, kGroupBackground, CLR_DEFAULT, CLR_DEFAULT, CLR_DEFAULT, CLR_DEFAULT);
  Fill();
  // Without a record there is no group and nothing to measure. The name column takes the widest
  // name plus the margin, but at least a quarter of the grid: in a grid 400 wide with a widest
  // name of 90 it is max(120, 100) = 120.
  if (m_group) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    if (CFont* font = m_grid.GetFont()) dc.SelectObject(font);
    int widest = dc.GetTextExtent(m_group->GetName()).cx;
    for (int i = 0; i < m_group->GetSubItemsCount(); ++i)
      widest = std::max(widest, int(dc.GetTextExtent(m_group->GetSubItem(i)->GetName()).cx));
    CRect grid;
    m_grid.GetClientRect(&grid);
    m_grid.SetLeftColumnWidth(std::max(widest + kNameMargin, grid.Width() / 4));
  }
  // In view mode only the closing button remains. OnOK also returns at once without m_edit, so
  // hiding the button is not the only guard against writing.
  if (!m_edit) {
    GetDlgItem(IDOK)->ShowWindow(SW_HIDE);
    SetDlgItemText(IDCANCEL, xml::LoadText(xml::IDS_CERRAR));
  }
  return TRUE;
}

void CDlgPropertiesList::Fill() {
  if (!m_record) return;
  m_group = new CGridDefaultProperty(m_record->m_name);
  // A record without attributes carries its value in its text. OnOK reads the same flag to know
  // where to write.
  m_textNode = m_record->m_attributes.empty();
  const xml::LineContext context{m_edit != 0, m_newRecord != 0, this, m_buttonHook};
  if (m_definition && m_textNode) {
    xml::MakePropertyLine(*m_definition, m_record->m_name, m_record->m_text, context, *m_group);
  } else if (m_definition) {
    // The lines follow the order of the definition, not that of the record's attributes, and a
    // property without a "Nombre" gets no line.
    for (CXMLNode* propiedad : m_definition->m_children) {
      CXMLAttribute* name = propiedad->FindAttribute("Nombre");
      if (!name) continue;
      // An attribute the record lacks is added with its type's default before its line is made.
      // Without this the map below would hold a null pointer, which OnOK would follow.
      if (!m_record->FindAttribute(name->m_value))
        m_record->SetAttribute(name->m_value, xml::DefaultValueText(propiedad->GetAttribute("Tipo")));
      // The key is the displayed name because OnOK and CheckValue know a line only by that name. A
      // property for which no line was made gets no entry.
      if (xml::MakePropertyLine(*m_definition, name->m_value, m_record->GetAttribute(name->m_value), context, *m_group))
        m_attributes[xml::DisplayName(*propiedad, name->m_value)] = m_record->FindAttribute(name->m_value);
    }
  } else if (m_textNode) {
    auto* line = new CMFCPropertyGridProperty(m_record->m_name, CComVariant(m_record->m_text), "");
    m_group->AddSubItem(line);
    line->Enable(m_edit);
  } else {
    for (const auto& attribute : m_record->m_attributes) {
      auto* line = new CMFCPropertyGridProperty(attribute->m_name, CComVariant(attribute->m_value), "");
      m_group->AddSubItem(line);
      line->Enable(m_edit);
      // The map points into the record itself, so its attributes must not be removed or replaced
      // while the dialog is open.
      m_attributes[attribute->m_name] = attribute.get();
    }
  }
  m_grid.AddProperty(m_group);
}

// Puts the line back to its original value and selects it. The callers then leave OnOK without
// ending the dialog, so the user can go on editing.
void CDlgPropertiesList::Refuse(CMFCPropertyGridProperty& line, const CString& message) {
  MessageBox(message, line.GetName(), MB_ICONWARNING);
  line.ResetOriginalValue();
  m_grid.SetCurSel(&line);
}

bool CDlgPropertiesList::CheckValue(CMFCPropertyGridProperty& line, CString& text) {
  CGridDefaultProperty* typed = CGridDefaultProperty::Typed(&line);
  if (!typed) return true;
  // The list shows option texts but the record stores positions: with the options "Bajo", "Medio"
  // and "Alto", "Medio" is stored as "1". A text that matches no option stays as it is.
  if (typed->m_type == "ListaIndice")
    for (int i = 0; i < typed->GetOptionCount(); ++i)
      if (text == typed->GetOption(i)) text = xml::FormatInt(i);
  if (typed->m_type != "unique") return true;
  if (text.IsEmpty()) {
    Refuse(line, xml::LoadText(xml::IDS_REFERENCIA_VACIA));
    return false;
  }
  // The displayed name may differ from the attribute's name, and the search for a duplicate needs
  // the latter.
  auto found = m_attributes.find(line.GetName());
  const CString attribute = found != m_attributes.end() ? found->second->m_name : CString(line.GetName());
  CXMLNode* parent = m_record->m_parent;
  // An unchanged value finds the record itself, which is no duplicate, hence the comparison with
  // m_record. A record without a parent has nothing to be compared with.
  CXMLNode* other = parent ? parent->FindNode(m_record->m_name, m_record->m_text, attribute, text) : nullptr;
  if (other && other != m_record) {
    Refuse(line, xml::LoadText(xml::IDS_REFERENCIA_REPETIDA, {text}));
    return false;
  }
  return true;
}

void CDlgPropertiesList::OnOK() {
  if (!m_edit || !m_group) return;
  // Values are written line by line, so a refusal at the third line leaves the first two already
  // in the record. A caller that must be able to undo keeps its own copy, as
  // CDlgXMLDocument::OnModificar does.
  for (int i = 0; i < m_group->GetSubItemsCount(); ++i) {
    CMFCPropertyGridProperty& line = *m_group->GetSubItem(i);
    CString text = ValueText(line);
    if (i == 0 && text.Find('#') >= 0) {
      Refuse(line, xml::LoadText(xml::IDS_CARACTER_ALMOHADILLA));
      return;
    }
    CGridDefaultProperty* typed = CGridDefaultProperty::Typed(&line);
    if (line.GetValue().vt == VT_R8) text = xml::ToStoredNumber(text);
    // A list of reals arrives as one string, which is not a number as a whole, so it is split at
    // its separator and each element is converted alone.
    if (typed && m_definition && !typed->m_separator.IsEmpty() && xml::IsReal(xml::TypeOfTipo(typed->m_type))) {
      std::vector<CString> stored;
      for (const CString& element : xml::SplitAt(text, typed->m_separator)) stored.push_back(xml::ToStoredNumber(element));
      text = xml::JoinNonEmpty(stored, typed->m_separator);
    }
    if (m_textNode) {
      m_record->m_text = text;
      continue;
    }
    auto found = m_attributes.find(line.GetName());
    // Lines that Fill did not map to an attribute are not written.
    if (found == m_attributes.end()) continue;
    if (m_definition && !CheckValue(line, text)) return;
    found->second->m_value = text;
  }
  EndDialog(IDOK);
}

BOOL CDlgPropertiesList::PreTranslateMessage(MSG* msg) {
  // Handled before the base class, where Enter would press the default button: here it moves to
  // the next line. The up and down arrows also change line, except on a list line, which keeps
  // them for itself.
  if (msg->message == WM_KEYDOWN && (msg->hwnd == m_grid.m_hWnd || m_grid.IsChild(CWnd::FromHandle(msg->hwnd)))) {
    const CMFCPropertyGridProperty* selected = m_grid.GetCurSel();
    const CGridDefaultProperty* typed = CGridDefaultProperty::Typed(const_cast<CMFCPropertyGridProperty*>(selected));
    const bool inList = typed && typed->IsListLine();
    if (msg->wParam == VK_RETURN) return m_grid.MoveSelection(1), TRUE;
    if ((msg->wParam == VK_DOWN || msg->wParam == VK_UP) && !inList) {
      m_grid.MoveSelection(msg->wParam == VK_DOWN ? 1 : -1);
      return TRUE;
    }
  }
  return CDialog::PreTranslateMessage(msg);
}

LRESULT CDlgPropertiesList::OnPropertyChanged(WPARAM, LPARAM lParam) {
  auto* line = reinterpret_cast<CMFCPropertyGridProperty*>(lParam);
  // The hook receives the value in the user's number format, not in the stored form that OnOK
  // produces.
  if (m_changedHook && line) m_changedHook(this, &m_grid, line->GetName(), ValueText(*line));
  return 0;
}

LRESULT CDlgPropertiesList::OnKickIdle(WPARAM, LPARAM) {
  xml::UpdateDialogToolBar(m_toolBar, *this);
  return 0;
}

void CDlgPropertiesList::OnExpandir() { m_grid.ExpandAll(TRUE); }

void CDlgPropertiesList::OnOrdenar() { m_grid.SetAlphabeticMode(!m_grid.IsAlphabeticMode()); }

void CDlgPropertiesList::OnUpdateOrdenar(CCmdUI* state) {
  state->Enable(TRUE);
  state->SetCheck(m_grid.IsAlphabeticMode() ? 1 : 0);
}

void CDlgPropertiesList::OnRestaurar() {
  if (!m_group) return;
  // Only the lines are reset; the record is not written until OK.
  for (int i = 0; i < m_group->GetSubItemsCount(); ++i) m_group->GetSubItem(i)->ResetOriginalValue();
}

void CDlgPropertiesList::OnConversor() { xml::StartUnitsConverter(); }
