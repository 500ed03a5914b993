/*
 * Keeps the position of the chosen option as a LONG in m_varValue and translates it to text and
 * back. When the list opens, CreateCombo passes a new control to OfferCombo, which creates and
 * fills it and lets the grid's owner adjust it; OnSelectCombo then stores the pick and reports it.
 * OfferCombo and DrawValueText are kept apart so that a derived line can bring its own kind of
 * list and its own text.
 */
#include "OstrelaBIM/UiKit/PropertyComboBox.h"

#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Styles.h"
#include "Platform/Ui/SysColors.h"

namespace {
constexpr UINT kInPlaceComboId = 3;
constexpr int kListHeight = 400;  // below the line, for the drop-down part
}  // namespace

CPropertyComboBox::CPropertyComboBox(const CString& name, int option, LPCTSTR description, DWORD_PTR data)
    : CMFCPropertyGridProperty(name, CComVariant(LONG(option)), description, data) {
  m_dwFlags |= AFX_PROP_HAS_LIST;
  AllowEdit(FALSE);
}

CString CPropertyComboBox::FormatProperty() {
  // GetOption may give null for a position without an option, which shows as empty text here and
  // draws nothing in OnDrawValue.
  const LPCTSTR option = GetOption(int(m_varValue.Long()));
  return option ? option : "";
}

BOOL CPropertyComboBox::TextToVar(const CString& text) {
  // The first equal text wins, so of two options with one text the later can't be reached this
  // way. Without a match the value stays.
  for (int i = 0; i < GetOptionCount(); ++i)
    if (text == GetOption(i)) {
      m_varValue = CComVariant(LONG(i));
      return TRUE;
    }
  return FALSE;
}

void CPropertyComboBox::DrawValueText(CDC* dc, CRect rect, const CString& text) {
  CFont bold;
  CFont* previous = nullptr;
  if (IsModified() && m_pWndList && m_pWndList->IsMarkModifiedProperties()) {
    LOGFONT face{};
    // The weight is changed inside the condition, between reading the current font and creating
    // its bold copy. If any step fails, previous stays null and the text is drawn in the normal
    // font.
    if (CFont* font = dc->GetCurrentFont(); font && font->GetLogFont(&face) && (face.lfWeight = FW_BOLD, bold.CreateFontIndirect(&face)))
      previous = dc->SelectObject(&bold);
  }
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(GetSysColor(m_bEnabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  rect.DeflateRect(3, 0);
  dc->DrawText(text, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  // The old font has to be back in the context before the local bold one is destroyed on return.
  if (previous) dc->SelectObject(previous);
}

void CPropertyComboBox::OnDrawValue(CDC* dc, CRect rect) {
  if (const LPCTSTR option = GetOption(int(m_varValue.Long()))) DrawValueText(dc, rect, option);
}

// The grid's widget shows the list's entries in a list of its own: this one holds them, unseen.
CComboBox* CPropertyComboBox::OfferCombo(std::unique_ptr<CComboBox> combo, CWnd* parent, CRect rect) {
  rect.bottom += kListHeight;
  // On failure the unique_ptr destroys the control, and the caller gets null.
  if (!parent || !combo->Create(WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST, rect, parent, kInPlaceComboId)) return nullptr;
  for (int i = 0; i < GetOptionCount(); ++i) combo->AddString(GetOption(i));
  CWnd* owner = m_pWndList ? m_pWndList->GetOwner() : nullptr;
  if (!owner && m_pWndList) owner = m_pWndList->GetParent();
  // Sent after the options are in, so the owner can change them as well as add to them, and sent
  // synchronously, so the list is complete when it is returned.
  if (owner) owner->SendMessage(WM_FILL_PROPERTY_COMBO, WPARAM(m_dwData), reinterpret_cast<LPARAM>(combo.get()));
  return combo.release();
}

CComboBox* CPropertyComboBox::CreateCombo(CWnd* parent, CRect rect) {
  return OfferCombo(std::make_unique<CComboBox>(), parent, rect);
}

void CPropertyComboBox::OnSelectCombo() {
  const int picked = m_pWndCombo ? m_pWndCombo->GetCurSel() : -1;
  // Nothing selected, or the same option again, is no change and isn't reported.
  if (picked < 0 || picked == int(m_varValue.Long())) return;
  SetValue(CComVariant(LONG(picked)));
  if (m_pWndList) m_pWndList->OnPropertyChanged(this);
}
