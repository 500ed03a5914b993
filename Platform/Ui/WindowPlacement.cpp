#include "Platform/Ui/WindowPlacement.h"

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement) {
  RECT normal;
  if (!placement || !GetWindowRect(hwnd, &normal)) return FALSE;
  // The unset minimised and maximised positions, as the original platform reports them.
  *placement = {sizeof(WINDOWPLACEMENT), 0, UINT(SW_SHOWNORMAL), {-1, -1}, {-1, -1}, normal};
  return TRUE;
}

BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement) {
  CWnd* window = CWnd::FromHandle(hwnd);
  if (!window || !placement || placement->length != sizeof(WINDOWPLACEMENT)) return FALSE;
  window->MoveWindow(&placement->rcNormalPosition);
  return TRUE;
}
