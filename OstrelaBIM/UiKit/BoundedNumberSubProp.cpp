/*
 * Checks the text typed into a whole-number grid line against its bounds, stores and reports an
 * accepted number, and refuses one out of bounds with a message box.
 */
#include "OstrelaBIM/UiKit/BoundedNumberSubProp.h"

#include <cstdlib>

#include "Platform/Ui/MessageBox.h"

namespace {
bool MessageShown = false;  // one message at a time: the box's own focus change may end the edit again
}  // namespace

CBoundedNumberSubProp::CBoundedNumberSubProp(const CString& name, int value, int minValue, int maxValue,
                                             LPCTSTR description)
    : CMFCPropertyGridProperty(name, CComVariant(LONG(value)), description) {
  m_nMinValue = minValue;
  m_nMaxValue = maxValue;
}

BOOL CBoundedNumberSubProp::TextToVar(const CString& text) {
  // Compared before any parsing, so a starting value outside the bounds can be left as it is
  // without a message.
  if (text == FormatProperty()) return TRUE;
  const long number = std::strtol(text.GetString(), nullptr, 10);
  if (number >= m_nMinValue && number <= m_nMaxValue) {
    if (!CMFCPropertyGridProperty::TextToVar(text)) return FALSE;
    // The owner is told of the parent line, not of this one.
    if (m_pParent && m_pWndList) m_pWndList->OnPropertyChanged(m_pParent);
    return TRUE;
  }
  if (MessageShown) return TRUE;
  MessageShown = true;
  CString message;
  message.Format("Value must be between %d and %d.", m_nMinValue, m_nMaxValue);
  AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
  MessageShown = false;
  return FALSE;
}
