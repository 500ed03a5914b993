/*
 * A click reflected back to the button runs its menu modally, so the choice is stored before the
 * parent handles that click.
 */
#include "Platform/Ui/MenuButton.h"

#include "Platform/Ui/Menu.h"
#include "Platform/Ui/Reflect.h"

BEGIN_MESSAGE_MAP(CMFCMenuButton, CButton)
  ON_MESSAGE(WM_REFLECT_BASE + WM_COMMAND, &CMFCMenuButton::OnReflectedCommand)
END_MESSAGE_MAP()

LRESULT CMFCMenuButton::OnReflectedCommand(WPARAM wParam, LPARAM) {
  if (HIWORD(DWORD(wParam)) != BN_CLICKED) return 0;
  // Cleared first, so a null menu handle leaves 0 and not the previous click's command.
  m_nMenuResult = 0;
  if (CMenu* menu = CMenu::FromHandle(m_hMenu)) {
    CRect button;
    GetWindowRect(&button);
    m_nMenuResult = int(menu->TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD | TPM_NONOTIFY, button.left, button.bottom, this));
  }
  return 0;  // the parent hears the click too
}
