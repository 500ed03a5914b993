#include "OstrelaCAD/Tools/DrawPropertiesDialog.h"

#include <algorithm>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Tools/PosicionBarra.h"

namespace {
constexpr UINT kBarResourceId = 206;
const CRect kRectComboCapas(6, 6, 216, 200);
const CRect kRectComboHipervinculos(6, 34, 216, 200);
}  // namespace

bool CDrawPropertiesDialog::Crear(HWND frame) {
  if (!CreateEx(0, "CDrawPropertiesDialog", "", WS_CHILD, 0, 0, 0, 0, frame, HMENU(UINT_PTR(kBarResourceId))))
    return false;
  m_comboCapas.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, kRectComboCapas, this, IDC_COMBO_CAPAS);
  m_comboHipervinculos.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_SORT, kRectComboHipervinculos,
                              this, IDC_COMBO_HIPERVINCULOS);
  return true;
}

void CDrawPropertiesDialog::ActualizarComboCapas(const CDatosGraficos& motor) {
  const int elegida = m_comboCapas.GetCurSel();
  const DWORD anterior = elegida >= 0 ? DWORD(m_comboCapas.GetItemData(elegida)) : 0;
  motor.LlenaComboCapas(m_comboCapas);
  int eleccion = -1;
  for (int i = 0; i < m_comboCapas.GetCount(); ++i)
    if (DWORD(m_comboCapas.GetItemData(i)) == anterior) eleccion = i;
  m_comboCapas.SetCurSel(eleccion);
}

void CDrawPropertiesDialog::ActualizarControles(const CDatosGraficos& motor) {
  const CCapa* capa = motor.m_seleccion.empty() ? motor.m_capaActual : motor.BuscarCapa(motor.DameCapaSeleccion());
  if (!capa || !capa->SeleccionarEnCombo(m_comboCapas)) m_comboCapas.SetCurSel(-1);
}

void CDrawPropertiesDialog::LlenarHipervinculos(const std::vector<CString>& textos, const CString& actual) {
  m_comboHipervinculos.ResetContent();
  for (const CString& texto : textos) m_comboHipervinculos.AddString(texto);
  m_comboHipervinculos.SetCurSel(actual.IsEmpty() ? -1 : m_comboHipervinculos.FindStringExact(-1, actual));
}

// The stored show state counts only when the caller asks for it (1); the stored corner only where
// the bar stays reachable in its frame.
void CDrawPropertiesDialog::AjustarVentanaEnPantalla(int showCommand) {
  cad::BarPlacement placement;
  int show = showCommand;
  if (cad::CargaPosicionBarra(placement)) {
    if (showCommand == 1) show = int(placement.showCmd);
    CRect actual, area, rect;
    GetWindowRect(&actual);
    if (CWnd* parent = GetParent()) parent->GetClientRect(&area);
    // A bar not laid out yet has no size of its own: it takes the stored one.
    const CRect guardada(placement.normalPosition);
    const CSize tamano = actual.IsRectEmpty() ? guardada.Size() : actual.Size();
    if (cad::PosicionBarraAdmitida(guardada, tamano, area, rect)) MoveWindow(&rect, FALSE);
  }
  ShowWindow(show);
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
