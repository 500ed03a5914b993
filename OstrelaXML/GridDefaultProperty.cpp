/*
 * Converts between the value a grid line holds and the text the user sees and types.
 * FormatProperty turns the held value into text, TextToVar parses text back into m_varValue, and
 * CheckText tests typed text against the bounds without storing it. The variant's type decides how
 * a single value is handled, while a non-empty m_separator makes the line a list kept as one
 * string. A button line passes its shown text through the caller's hook and commits it only if it
 * changed.
 */
#include "OstrelaXML/GridDefaultProperty.h"

#include <cfloat>

#include "OstrelaXML/XMLText.h"
#include "Platform/Ui/MessageBox.h"

CGridDefaultProperty::CGridDefaultProperty(const CString& groupName)
    : CMFCPropertyGridProperty(groupName), m_minimum(-DBL_MAX), m_maximum(DBL_MAX) {
  // Typed() compares this pointer with the line's address before casting, so data set to something
  // else makes the line count as untyped.
  SetData(reinterpret_cast<DWORD_PTR>(this));
}

CGridDefaultProperty::CGridDefaultProperty(const CString& name, const CComVariant& value, const CString& description)
    : CMFCPropertyGridProperty(name, value, description), m_minimum(-DBL_MAX), m_maximum(DBL_MAX) {
  SetData(reinterpret_cast<DWORD_PTR>(this));
}

CGridDefaultProperty* CGridDefaultProperty::Typed(CMFCPropertyGridProperty* line) {
  return line && line->GetData() == reinterpret_cast<DWORD_PTR>(line) ? static_cast<CGridDefaultProperty*>(line)
                                                                         : nullptr;
}

xml::ValueType CGridDefaultProperty::CurrentType() const {
  switch (m_varValue.vt) {
    case VT_I2: return xml::ValueType::Short;
    case VT_I4: return xml::ValueType::Long;
    // Both real types are held as VT_R8, so only m_type tells them apart.
    case VT_R8: return m_type == "float" ? xml::ValueType::Float : xml::ValueType::Double;
    case VT_BOOL: return xml::ValueType::Bool;
    default: return xml::ValueType::Text;
  }
}

CString CGridDefaultProperty::FormatProperty() {
  if (m_bGroup) return CString();
  if (!m_separator.IsEmpty() && m_varValue.vt == VT_BSTR) {
    std::vector<CString> shown;
    for (const CString& element : xml::SplitAt(m_varValue.Text(), m_separator))
      shown.push_back(xml::ShowElement(element, xml::TypeOfTipo(m_type), m_unit, m_decimals));
    return xml::JoinNonEmpty(shown, m_separator);
  }
  if (m_varValue.vt == VT_R8) return xml::ShowReal(m_varValue.Double(), m_unit, m_decimals);
  return CMFCPropertyGridProperty::FormatProperty();
}

BOOL CGridDefaultProperty::TextToVar(const CString& text) {
  if (!m_separator.IsEmpty()) {
    std::vector<CString> canonical;
    for (const CString& element : xml::SplitAt(text, m_separator)) {
      CString parsed;
      // One bad element rejects the whole text before m_varValue is touched, so the old list
      // stays.
      if (!xml::ParseElement(element, xml::TypeOfTipo(m_type), m_unit, m_decimals, parsed)) return FALSE;
      canonical.push_back(parsed);
    }
    m_varValue = CComVariant(xml::JoinNonEmpty(canonical, m_separator));
    return TRUE;
  }
  const xml::ValueType type = CurrentType();
  if (type == xml::ValueType::Text || type == xml::ValueType::Bool) return CMFCPropertyGridProperty::TextToVar(text);
  CString canonical;
  double real = 0;
  if (!xml::ParseElement(text, type, m_unit, m_decimals, canonical, &real)) return FALSE;
  // The new variant keeps the type of the old one, because CurrentType reads it again next time: a
  // VT_I2 line stored as VT_I4 would be parsed as Long from then on.
  if (xml::IsReal(type)) m_varValue = CComVariant(real);
  else if (type == xml::ValueType::Short) m_varValue = CComVariant(SHORT(xml::ReadInt(canonical)));
  else m_varValue = CComVariant(LONG(xml::ReadInt(canonical)));
  return TRUE;
}

BOOL CGridDefaultProperty::CheckText(const CString& text) {
  // The message box below pumps messages, so this check can be entered again while it is open; the
  // inner call fails without a second box.
  if (m_busy) return FALSE;
  m_busy = TRUE;
  const xml::ValueType type = CurrentType();
  const xml::Bounds bounds{m_minimum, m_maximum};
  m_valid = TRUE;
  for (const CString& element : xml::SplitAt(text, m_separator)) {
    if (!xml::CheckElement(element, type, bounds, m_unit, m_error)) {
      m_valid = FALSE;
      break;
    }
  }
  if (!m_valid) AfxMessageBox(m_error, MB_ICONWARNING);
  m_busy = FALSE;
  return m_valid;
}

CGridCustomProperty::CGridCustomProperty(const CString& name, const CComVariant& value, const CString& description,
                                         CWnd* dialog, XMLPropertyButtonHook hook)
    : CGridDefaultProperty(name, value, description), m_dialog(dialog), m_hook(hook) {
  m_dwFlags |= AFX_PROP_HAS_BUTTON;
}

void CGridCustomProperty::OnClickButton(CPoint) {
  if (!m_hook) return;
  CString value = FormatProperty();
  const CString before = value;
  m_hook(m_dialog, m_pWndList, m_strName, value);
  if (value != before && m_pWndList) kv::CommitPropertyText(*m_pWndList, *this, value);
  Redraw();
}
