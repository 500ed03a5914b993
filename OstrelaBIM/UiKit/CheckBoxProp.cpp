/*
 * Draws a grid line as a check box and ticks it by mouse or keyboard. The state is the line's own
 * value, a LONG of 0 or 1. Drawing the name records where the box lies, and the click handlers
 * test their point against that rectangle; the user's ways of ticking meet in Toggle, which also
 * tells the grid's owner.
 */
#include "OstrelaBIM/UiKit/CheckBoxProp.h"

#include <algorithm>

#include "OstrelaBIM/UiKit/GridRoutines.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/SysColors.h"

CCheckBoxProp::CCheckBoxProp(const CString& name, bool checked, const CString& description, DWORD_PTR data,
                             int column, const CString& text)
    : CMFCPropertyGridProperty(name, CComVariant(LONG(checked ? 1 : 0)), description, data),
      m_strText(text),
      m_nColumn(column) {
  AllowEdit(FALSE);
}

void CCheckBoxProp::SetChecked(bool checked) {
  SetValue(CComVariant(LONG(checked ? 1 : 0)));
  RedrawGrid(m_pWndList);
}

void CCheckBoxProp::Toggle() {
  // The new state is stored before the owner is told, so its handler already reads it from
  // IsChecked.
  SetChecked(!IsChecked());
  if (m_pWndList) m_pWndList->OnPropertyChanged(this);
}

void CCheckBoxProp::OnDrawName(CDC* dc, CRect rect) {
  m_rectCheck = rect;
  m_rectCheck.DeflateRect(1, 1);
  // One column is one row height: in a row 16 high, column 2 moves the box 32 to the right, and
  // the box is 14 wide after the deflation.
  m_rectCheck.OffsetRect(m_nColumn * rect.Height(), 0);
  m_rectCheck.right = m_rectCheck.left + m_rectCheck.Height();
  CRect name = rect;
  name.left = m_rectCheck.right + 1;
  CMFCPropertyGridProperty::OnDrawName(dc, name);
  OnDrawCheckBox(dc, m_rectCheck, IsChecked());
}

void CCheckBoxProp::OnDrawValue(CDC* dc, CRect rect) {
  if (m_strText.IsEmpty()) return;
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(GetSysColor(m_bEnabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  rect.left += 3;
  dc->DrawText(m_strText, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// A white box with a dark tick, whatever the row's text colour; greyed on a disabled line.
void CCheckBoxProp::OnDrawCheckBox(CDC* dc, CRect box, bool checked) {
  box.DeflateRect(1, 1);
  // Too small a box would leave no room for a tick, so nothing is drawn.
  if (box.Width() < 4) return;
  dc->FillSolidRect(&box, GetSysColor(m_bEnabled ? COLOR_WINDOW : COLOR_BTNFACE));
  CBrush frame(GetSysColor(COLOR_BTNSHADOW));
  dc->FrameRect(&box, &frame);
  if (!checked) return;
  // For a row 16 high the side is 12, and the tick runs through (2,6), (4,9) and (9,3) from the
  // box's corner with a pen 1 wide.
  const int side = box.Width();
  const POINT tick[] = {{box.left + side / 5, box.top + side / 2},
                        {box.left + side * 2 / 5, box.top + side * 3 / 4},
                        {box.left + side * 4 / 5, box.top + side / 4}};
  CPen pen(PS_SOLID, std::max(1, side / 7), GetSysColor(m_bEnabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
  CPen* previous = dc->SelectObject(&pen);
  dc->Polyline(tick, 3);
  // The local pen must leave the device context before it is destroyed.
  dc->SelectObject(previous);
}

BOOL CCheckBoxProp::OnDblClk(CPoint point) {
  // On the box the first click of the two already ticked it.
  if (m_bEnabled && !m_rectCheck.PtInRect(point)) Toggle();
  return TRUE;
}

BOOL CCheckBoxProp::PushChar(UINT ch) {
  if (ch == ' ' && m_bEnabled) Toggle();
  return TRUE;
}

void CCheckBoxProp::OnClickName(CPoint point) {
  if (m_bEnabled && m_rectCheck.PtInRect(point)) Toggle();
}
