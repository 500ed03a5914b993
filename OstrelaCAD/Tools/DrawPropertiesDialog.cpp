#include "OstrelaCAD/Tools/DrawPropertiesDialog.h"

#include <algorithm>

#include "OstrelaCAD/Engine/Settings.h"

namespace {
constexpr UINT kBarResourceId = 206;
}

bool CDrawPropertiesDialog::Crear(HWND frame) {
  return CreateEx(0, "CDrawPropertiesDialog", "", WS_CHILD, 0, 0, 0, 0, frame, HMENU(UINT_PTR(kBarResourceId))) != 0;
}

void CDrawPropertiesDialog::AjustarVentanaEnPantalla(int showCommand) {
  cad::BarPlacement placement;
  int show = SW_SHOWNORMAL;
  if (cad::CargaPosicionBarra(placement)) {
    CRect rect(placement.normalPosition);
    // Keep the bar reachable: a stored position left of or above the frame's origin moves back.
    rect.OffsetRect(std::max(0, -rect.left), std::max(0, -rect.top));
    MoveWindow(&rect, FALSE);
    show = int(placement.showCmd);
  }
  ShowWindow(showCommand == 1 ? show : showCommand);
}

BOOL CDrawPropertiesDialog::DestroyWindow() {
  if (m_hWnd) {
    cad::BarPlacement placement;
    placement.length = cad::kBarPlacementLength;
    placement.showCmd = IsWindowVisible() ? SW_SHOWNORMAL : SW_HIDE;
    CRect rect;
    GetWindowRect(&rect);
    if (CWnd* parent = GetParent()) parent->ScreenToClient(&rect);
    placement.normalPosition = rect;
    cad::GuardaPosicionBarra(placement);
  }
  return CWnd::DestroyWindow();
}
