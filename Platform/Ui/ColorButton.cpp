#include "Platform/Ui/ColorButton.h"

#include "Platform/Gdi/DC.h"
#include "Platform/Ui/ColorDialog.h"
#include "Platform/Ui/Reflect.h"
#include "Platform/Ui/SysColors.h"

BEGIN_MESSAGE_MAP(CMFCColorButton, CButton)
  ON_MESSAGE(WM_REFLECT_BASE + WM_COMMAND, &CMFCColorButton::OnReflectedCommand)
END_MESSAGE_MAP()

void CMFCColorButton::SetColor(COLORREF color) {
  m_color = color;
  if (m_hWnd) Invalidate();
}

void CMFCColorButton::DrawItem(DRAWITEMSTRUCT* drawItem) {
  CDC& dc = *CDC::FromHandle(drawItem->hDC);
  CRect rect(drawItem->rcItem);
  const bool pressed = (drawItem->itemState & ODS_SELECTED) != 0;
  const COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT), shadow = ::GetSysColor(COLOR_BTNSHADOW);
  dc.FillSolidRect(&rect, ::GetSysColor(COLOR_BTNFACE));
  dc.Draw3dRect(&rect, pressed ? shadow : light, pressed ? light : shadow);
  rect.DeflateRect(4, 4);
  const bool enabled = !(drawItem->itemState & ODS_DISABLED);
  dc.FillSolidRect(&rect, enabled ? m_color : ::GetSysColor(COLOR_BTNFACE));
  dc.Draw3dRect(&rect, shadow, shadow);
}

LRESULT CMFCColorButton::OnReflectedCommand(WPARAM wParam, LPARAM) {
  if (HIWORD(DWORD(wParam)) != BN_CLICKED) return 0;
  CColorDialog dialog(m_color, CC_FULLOPEN | CC_ANYCOLOR, GetParent());
  if (dialog.DoModal() == IDOK) SetColor(dialog.GetColor());
  return 0;  // the parent hears the click too
}
