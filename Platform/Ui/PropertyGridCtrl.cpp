/*
 * Holds a tree of named values and turns text entered for a line into its typed value. The grid
 * owns the top-level lines and a group owns its sub-items; a line keeps a plain pointer back to
 * its grid, null until attached, through which changes ask for a repaint. New text goes through
 * CommitPropertyText: ValidateItemData, TextToVar and OnEndEdit may each refuse it, a refusal
 * restores the old value, and a real change is sent to the owner window. SetValue called directly
 * repaints but does not notify the owner.
 */
#include "Platform/Ui/PropertyGridCtrl.h"

#include <algorithm>

#include "Platform/Gdi/DC.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/Peer.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/UiState.h"

// The number is handed out at run time for the name, so it cannot serve as a case label; the
// static asks for it once.
UINT AfxPropertyChangedMessage() {
  static const UINT message = RegisterWindowMessage("AFX_WM_PROPERTY_CHANGED");
  return message;
}

namespace {

// A different type counts as a different value even when both read the same: an integer 1 is not
// equal to a double 1.0. Types other than text and double are compared as whole numbers.
bool SameValue(const CComVariant& a, const CComVariant& b) {
  if (a.vt != b.vt) return false;
  switch (a.vt) {
    case VT_BSTR: return a.Text() == b.Text();
    case VT_R8: return a.Double() == b.Double();
    default: return a.Long() == b.Long();
  }
}

// A line not yet in a grid has nothing to repaint, so lines can be built and filled before they
// are added.
void Changed(CMFCPropertyGridCtrl* grid) {
  if (grid) kv::RefreshPeer(grid->m_hWnd);
}

}  // namespace

// ---- lines -----------------------------------------------------------------------------------

CMFCPropertyGridProperty::CMFCPropertyGridProperty(const CString& groupName, DWORD_PTR data, BOOL)
    : m_strName(groupName), m_dwData(data), m_bGroup(TRUE) {}

// The value is stored twice: the second copy is what IsModified compares with and
// ResetOriginalValue goes back to. A boolean is flagged as having a list from the start, without
// any AddOption. The three unnamed texts are ignored.
CMFCPropertyGridProperty::CMFCPropertyGridProperty(const CString& name, const CComVariant& value, LPCTSTR description,
                                                   DWORD_PTR data, LPCTSTR, LPCTSTR, LPCTSTR)
    : m_strName(name), m_strDescr(description ? description : ""), m_varValue(value), m_varValueOrig(value),
      m_dwData(data) {
  if (value.vt == VT_BOOL) m_dwFlags |= AFX_PROP_HAS_LIST;
}

CMFCPropertyGridProperty::~CMFCPropertyGridProperty() = default;

// On TRUE the group owns the item and deletes it, so it must come from new and be added only once.
// On FALSE (a null item, or a line that is not a group) ownership stays with the caller.
BOOL CMFCPropertyGridProperty::AddSubItem(CMFCPropertyGridProperty* item) {
  if (!item || !m_bGroup) return FALSE;
  item->m_pParent = this;
  item->Attach(m_pWndList);
  m_subItems.emplace_back(item);
  Changed(m_pWndList);
  return TRUE;
}

CMFCPropertyGridProperty* CMFCPropertyGridProperty::GetSubItem(int index) const {
  return index >= 0 && index < GetSubItemsCount() ? m_subItems[std::size_t(index)].get() : nullptr;
}

// Goes down the whole subtree, since a group may have been filled before it was given to the grid.
void CMFCPropertyGridProperty::Attach(CMFCPropertyGridCtrl* grid) {
  m_pWndList = grid;
  for (auto& item : m_subItems) item->Attach(grid);
}

void CMFCPropertyGridProperty::SetName(LPCTSTR name, BOOL) {
  m_strName = name ? name : "";
  Changed(m_pWndList);
}

// Takes any type without converting. The new type then decides how TextToVar reads the next text;
// the original value stays as it was, so IsModified may change.
void CMFCPropertyGridProperty::SetValue(const CComVariant& value) {
  m_varValue = value;
  Changed(m_pWndList);
}

void CMFCPropertyGridProperty::ResetOriginalValue() { SetValue(m_varValueOrig); }

BOOL CMFCPropertyGridProperty::IsModified() const { return !m_bGroup && !SameValue(m_varValue, m_varValueOrig); }

// A null option is stored as an empty text. Duplicates are refused only when insertUnique is set.
BOOL CMFCPropertyGridProperty::AddOption(LPCTSTR option, BOOL insertUnique) {
  const CString text = option ? option : "";
  if (insertUnique && std::find(m_options.begin(), m_options.end(), text) != m_options.end()) return FALSE;
  m_options.push_back(text);
  m_dwFlags |= AFX_PROP_HAS_LIST;
  return TRUE;
}

// The pointer belongs to the stored option; do not keep it across changes to the options.
LPCTSTR CMFCPropertyGridProperty::GetOption(int index) const {
  return index >= 0 && index < GetOptionCount() ? m_options[std::size_t(index)].GetString() : nullptr;
}

void CMFCPropertyGridProperty::EnableSpinControl(BOOL enable, int min, int max) {
  m_dwFlags = enable ? (m_dwFlags | AFX_PROP_HAS_SPIN) : (m_dwFlags & ~AFX_PROP_HAS_SPIN);
  m_nMinValue = min;
  m_nMaxValue = max;
  Changed(m_pWndList);
}

BOOL CMFCPropertyGridProperty::Enable(BOOL enable) {
  const BOOL was = m_bEnabled;
  m_bEnabled = enable;
  Changed(m_pWndList);
  return was;
}

BOOL CMFCPropertyGridProperty::Show(BOOL show, BOOL) {
  const BOOL was = m_bVisible;
  m_bVisible = show;
  Changed(m_pWndList);
  return was;
}

void CMFCPropertyGridProperty::Expand(BOOL expand) {
  m_bExpanded = expand;
  Changed(m_pWndList);
}

BOOL CMFCPropertyGridProperty::IsSelected() const { return m_pWndList && m_pWndList->GetCurSel() == this; }

void CMFCPropertyGridProperty::Redraw() { Changed(m_pWndList); }

CString CMFCPropertyGridProperty::FormatProperty() {
  if (m_bGroup) return CString();
  if (m_varValue.vt == VT_BOOL) return m_pWndList ? m_pWndList->GetBoolLabel(m_varValue.Boolean()) : (m_varValue.Boolean() ? "True" : "False");
  // Converts a copy, so the line's own value keeps its type. A value that cannot become text shows
  // as empty.
  CComVariant text = m_varValue;
  return text.ChangeType(VT_BSTR) ? text.Text() : CString();
}

void CMFCPropertyGridProperty::OnDrawValue(CDC* dc, CRect rect) {
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(GetSysColor(m_bEnabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  rect.left += 5;  // the grid's margin before a value
  dc->DrawText(FormatProperty(), &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void CMFCPropertyGridProperty::OnDrawName(CDC* dc, CRect rect) {
  dc->SetBkMode(TRANSPARENT);
  rect.left += 2;  // the grid's margin before a name
  dc->DrawText(m_strName, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// The current value's type decides what is accepted, and a refused text leaves the value
// untouched. The value is written directly, without a repaint; CommitPropertyText takes care of
// that.
BOOL CMFCPropertyGridProperty::TextToVar(const CString& text) {
  switch (m_varValue.vt) {
    case VT_BOOL: {
      const CString yes = m_pWndList ? m_pWndList->GetBoolLabel(true) : "True";
      const CString no = m_pWndList ? m_pWndList->GetBoolLabel(false) : "False";
      // The text must match a label exactly: with the labels True and False, "true" is refused.
      if (text != yes && text != no) return FALSE;
      m_varValue = CComVariant::Bool(text == yes);
      return TRUE;
    }
    // A line without a value yet takes any text and is a text line from then on.
    case VT_EMPTY:
    case VT_BSTR:
      m_varValue = CComVariant(text);
      return TRUE;
    default: {
      // Converted in a temporary, so that a failed conversion cannot spoil the stored value.
      CComVariant typed(text);
      if (!typed.ChangeType(m_varValue.vt)) return FALSE;
      m_varValue = typed;
      return TRUE;
    }
  }
}

// ---- file lines ------------------------------------------------------------------------------

CMFCPropertyGridFileProperty::CMFCPropertyGridFileProperty(const CString& name, BOOL openFileDialog,
                                                           const CString& fileName, LPCTSTR defaultExtension,
                                                           DWORD flags, LPCTSTR filter, LPCTSTR description,
                                                           DWORD_PTR data)
    : CMFCPropertyGridProperty(name, CComVariant(fileName), description, data),
      m_bOpenFileDialog(openFileDialog),
      m_strDefExt(defaultExtension ? defaultExtension : ""),
      m_strFilter(filter ? filter : ""),
      m_dwFileOpenFlags(flags) {
  m_dwFlags |= AFX_PROP_HAS_BUTTON;
}

void CMFCPropertyGridFileProperty::OnClickButton(CPoint) {
  CFileDialog dialog(m_bOpenFileDialog, m_strDefExt.IsEmpty() ? nullptr : m_strDefExt.GetString(), FormatProperty(),
                     m_dwFileOpenFlags, m_strFilter.IsEmpty() ? nullptr : m_strFilter.GetString(), m_pWndList);
  // The chosen path takes the same road as other new text, so it can be refused and the owner
  // hears of a change. Without a grid the choice is dropped.
  if (dialog.DoModal() == IDOK && m_pWndList) kv::CommitPropertyText(*m_pWndList, *this, dialog.GetPathName());
}

// ---- the grid --------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CMFCPropertyGridCtrl, CWnd)
  ON_WM_SIZE()
END_MESSAGE_MAP()

CMFCPropertyGridCtrl::CMFCPropertyGridCtrl()
    : m_colors{CLR_DEFAULT, CLR_DEFAULT, CLR_DEFAULT, CLR_DEFAULT, CLR_DEFAULT, CLR_DEFAULT, CLR_DEFAULT} {}

// The window is destroyed here, while the lines are still alive; the members go only after this
// body.
CMFCPropertyGridCtrl::~CMFCPropertyGridCtrl() {
  if (m_hWnd) DestroyWindow();
}

BOOL CMFCPropertyGridCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return CWnd::Create(PROPERTYGRID_CLASS, "", style, rect, parent, id);
}

// The grid takes ownership, so the line must come from new and be added once. Returns its index,
// or -1 for null.
int CMFCPropertyGridCtrl::AddProperty(CMFCPropertyGridProperty* prop, BOOL, BOOL adjustLayout) {
  if (!prop) return -1;
  prop->Attach(this);
  m_properties.emplace_back(prop);
  if (adjustLayout) AdjustLayout();
  return GetPropertyCount() - 1;
}

// Deletes the line and sets the caller's pointer to null. Only top-level lines are searched, so a
// sub-item gives FALSE and stays.
BOOL CMFCPropertyGridCtrl::DeleteProperty(CMFCPropertyGridProperty*& prop, BOOL, BOOL adjustLayout) {
  const auto at = std::find_if(m_properties.begin(), m_properties.end(), [&](const auto& p) { return p.get() == prop; });
  if (at == m_properties.end()) return FALSE;
  if (m_pSel && (m_pSel == prop || m_pSel->GetParent() == prop)) m_pSel = nullptr;
  m_properties.erase(at);
  prop = nullptr;
  if (adjustLayout) AdjustLayout();
  return TRUE;
}

void CMFCPropertyGridCtrl::RemoveAll() {
  // The selection is a plain pointer into the lines, so it is dropped before they are destroyed.
  m_pSel = nullptr;
  m_properties.clear();
  AdjustLayout();
}

CMFCPropertyGridProperty* CMFCPropertyGridCtrl::GetProperty(int index) const {
  return index >= 0 && index < GetPropertyCount() ? m_properties[std::size_t(index)].get() : nullptr;
}

namespace {
// The line of the data among the sub-items at every depth below the line, first in order.
CMFCPropertyGridProperty* FindSubItemByData(const CMFCPropertyGridProperty& prop, DWORD_PTR data) {
  for (int i = 0; i < prop.GetSubItemsCount(); ++i) {
    CMFCPropertyGridProperty* sub = prop.GetSubItem(i);
    if (sub->GetData() == data) return sub;
    if (CMFCPropertyGridProperty* found = FindSubItemByData(*sub, data)) return found;
  }
  return nullptr;
}
}  // namespace

// Searches depth first: a line's whole subtree comes before the next top-level line. If two lines
// carry the same data, the first one in that order is returned.
CMFCPropertyGridProperty* CMFCPropertyGridCtrl::FindItemByData(DWORD_PTR data, BOOL searchSubItems) const {
  for (const auto& prop : m_properties) {
    if (prop->GetData() == data) return prop.get();
    if (!searchSubItems) continue;
    if (CMFCPropertyGridProperty* found = FindSubItemByData(*prop, data)) return found;
  }
  return nullptr;
}

// The grid does not own the selection or check that the line is its own; null clears it.
void CMFCPropertyGridCtrl::SetCurSel(CMFCPropertyGridProperty* prop, BOOL) {
  m_pSel = prop;
  kv::RefreshPeer(m_hWnd);
}

BOOL CMFCPropertyGridCtrl::EditItem(CMFCPropertyGridProperty* prop, LPPOINT) {
  // A line whose text may not be edited can still be opened if it has a list, since a value can be
  // picked there.
  if (!prop || prop->IsGroup() || !prop->IsEnabled() || (!prop->IsAllowEdit() && !(prop->GetFlags() & AFX_PROP_HAS_LIST)))
    return FALSE;
  SetCurSel(prop);
  if (kv::WindowRecord* record = kv::FindRecord(m_hWnd); record && record->peer) record->peer->SetFocus();
  return TRUE;
}

BOOL CMFCPropertyGridCtrl::EndEditItem(BOOL) { return TRUE; }

void CMFCPropertyGridCtrl::EnsureVisible(CMFCPropertyGridProperty* prop, BOOL expandParents) {
  if (expandParents && prop && prop->GetParent()) prop->GetParent()->Expand(TRUE);
  kv::RefreshPeer(m_hWnd);
}

void CMFCPropertyGridCtrl::ExpandAll(BOOL expand) {
  // Sets the field of the top-level lines directly instead of calling Expand, which would ask for
  // a repaint per line.
  for (auto& prop : m_properties) prop->m_bExpanded = expand;
  AdjustLayout();
}

void CMFCPropertyGridCtrl::SetAlphabeticMode(BOOL set) {
  m_bAlphabeticMode = set;
  AdjustLayout();
}

void CMFCPropertyGridCtrl::EnableHeaderCtrl(BOOL enable, LPCTSTR, LPCTSTR) {
  m_bHeaderCtrl = enable;
  AdjustLayout();
}

void CMFCPropertyGridCtrl::EnableDescriptionArea(BOOL enable) {
  m_bDescriptionArea = enable;
  AdjustLayout();
}

void CMFCPropertyGridCtrl::MarkModifiedProperties(BOOL mark, BOOL) {
  m_bMarkModifiedProperties = mark;
  kv::RefreshPeer(m_hWnd);
}

// The labels are also what TextToVar accepts for a boolean, so changing them changes which texts
// can be entered.
void CMFCPropertyGridCtrl::SetBoolLabels(LPCTSTR trueText, LPCTSTR falseText) {
  m_strTrue = trueText ? trueText : "";
  m_strFalse = falseText ? falseText : "";
  kv::RefreshPeer(m_hWnd);
}

void CMFCPropertyGridCtrl::SetCustomColors(COLORREF background, COLORREF text, COLORREF groupBackground,
                                           COLORREF groupText, COLORREF descriptionBackground,
                                           COLORREF descriptionText, COLORREF line) {
  m_colors = Colors{background, text, groupBackground, groupText, descriptionBackground, descriptionText, line};
  kv::RefreshPeer(m_hWnd);
}

void CMFCPropertyGridCtrl::AdjustLayout() { kv::RefreshPeer(m_hWnd); }

void CMFCPropertyGridCtrl::OnSize(UINT, int, int) { AdjustLayout(); }

// The owner gets the control id and the line's address. SendMessage returns only after the handler
// has run, so the line may be read there; without an owner nothing is sent.
void CMFCPropertyGridCtrl::OnPropertyChanged(CMFCPropertyGridProperty* prop) const {
  if (CWnd* owner = GetOwner())
    owner->SendMessage(AFX_WM_PROPERTY_CHANGED, WPARAM(GetDlgCtrlID()), reinterpret_cast<LPARAM>(prop));
}

namespace kv {

bool CommitPropertyText(CMFCPropertyGridCtrl& grid, CMFCPropertyGridProperty& prop, const CString& text) {
  // A copy, needed both to undo a refused edit and to tell whether the value really changed.
  const CComVariant before = prop.GetValue();
  grid.m_strEditText = text;
  // The order matters: validation runs while the old value is still in place and can find the new
  // text in m_strEditText, and OnEndEdit already sees the new value. The first refusal stops the
  // rest.
  const bool taken = grid.ValidateItemData(&prop) && prop.TextToVar(text) && prop.OnEndEdit();
  grid.m_strEditText.Empty();
  if (!taken) {
    // Needed when OnEndEdit refuses after TextToVar has stored the value: with 5 before and "7"
    // entered, the line holds 7 here and goes back to 5.
    if (!SameValue(prop.GetValue(), before)) prop.SetValue(before);
    RefreshPeer(grid.m_hWnd);
    return false;
  }
  // Entering the same value again succeeds without a message. The line is not touched after this
  // call, so the owner's handler may delete it; the grid itself must survive.
  if (!SameValue(prop.GetValue(), before)) grid.OnPropertyChanged(&prop);
  RefreshPeer(grid.m_hWnd);
  return true;
}

CComboBox* OpenPropertyCombo(CMFCPropertyGridCtrl& grid, CMFCPropertyGridProperty& prop, const CRect& rect) {
  // The old combo is destroyed before the new one is created, so the two never exist side by side.
  // The line owns the combo: the returned pointer, null if CreateCombo gave none, holds until the
  // next call for this line at the latest.
  prop.m_pWndCombo.reset();
  prop.m_pWndCombo.reset(prop.CreateCombo(&grid, rect));
  return prop.m_pWndCombo.get();
}

}  // namespace kv
