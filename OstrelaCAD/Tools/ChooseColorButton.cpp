/*
 * Draws a button showing the current colour index and lets the user change it through a popup menu
 * or a colour dialog. A click builds the menu afresh from the basic colours, the inherited values
 * if allowed and the colours used in the drawing; the command chosen comes back to this same
 * window through the message map. Each route ends in Elegir, which stores the value, repaints and
 * notifies the parent. Vincula supplies the colour table and the engine, and without them the
 * button still works with fewer swatches and entries.
 */
#include "OstrelaCAD/Tools/ChooseColorButton.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/Tools/MuestrasEstilo.h"
#include "OstrelaCAD/Tools/StyleButton.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/Reflect.h"
#include "Platform/Ui/SysColors.h"

namespace {

constexpr short kColoresBasicos = 9;        // indexes 1-9, named from IDS_PRIMER_COLOR on
constexpr short kPrimerColorUsado = 11;     // used colours above the basic ones and 10
constexpr short kUltimoColor = 255;
constexpr int kMargenMuestra = 3;
constexpr int kAnchoMuestraMenu = 36;

// Index 3 takes its name from the string resource kPrimerColor + 3, while index 12 is shown as the
// number "12".
CString NombreEntrada(short indice) {
  CString nombre;
  if (indice <= kColoresBasicos) nombre.LoadString(CChooseColorButton::kPrimerColor + UINT(indice));
  else nombre.Format("%d", indice);
  return nombre;
}

}  // namespace

BEGIN_MESSAGE_MAP(CChooseColorButton, CButton)
  ON_MESSAGE(WM_REFLECT_BASE + WM_COMMAND, &CChooseColorButton::OnReflectedCommand)
  ON_COMMAND_RANGE(CChooseColorButton::kPrimerColor + 1, CChooseColorButton::kPrimerColor + kUltimoColor,
                   &CChooseColorButton::OnColorCommand)
  ON_COMMAND(CChooseColorButton::kOtroColor, &CChooseColorButton::OnOtroColor)
  ON_COMMAND_RANGE(cad::ID_POR_CAPA, cad::ID_POR_BLOQUE, &CChooseColorButton::OnHeredado)
  ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

void CChooseColorButton::Vincula(CDatosGraficos& motor) {
  // Both pointers refer to the caller's engine and are not owned, so the engine must outlive its
  // use by this button.
  m_pColorTable = &motor.m_tablaColores;
  m_motor = &motor;
}

// The colour's swatch and name, or the caption of an inherited or unknown value.
void CChooseColorButton::DrawItem(DRAWITEMSTRUCT* item) {
  CDC& dc = *CDC::FromHandle(item->hDC);
  CRect cara = cad::DibujarCaraBoton(dc, CRect(item->rcItem), m_bRelieve != 0);
  CString rotulo;
  const bool conMuestra = !cad::RotuloValorHeredado(m_nValor, 1, kUltimoColor, m_bRelieve != 0, rotulo) && m_pColorTable;
  if (conMuestra) {
    CRect muestra = cara;
    muestra.DeflateRect(kMargenMuestra, kMargenMuestra);
    // The swatch is twice as wide as it is high; the caption is then centred in what remains to
    // its right.
    muestra.right = muestra.left + muestra.Height() * 2;
    dc.FillSolidRect(&muestra, m_pColorTable->GetRGB(m_nValor));
    dc.Draw3dRect(&muestra, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNSHADOW));
    cara.left = muestra.right;
    rotulo = NombreEntrada(m_nValor);
  }
  const int modo = dc.SetBkMode(TRANSPARENT);
  const COLORREF anterior = dc.SetTextColor(::GetSysColor(COLOR_MENUTEXT));
  dc.DrawText(rotulo, &cara, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  dc.SetTextColor(anterior);
  dc.SetBkMode(modo);
}

// The toolkit's menus are not drawn by their owner: each colour entry shows its swatch as its
// picture (the value's with the selection mark) beside the colour's name or number.
void CChooseColorButton::OnClicked() {
  if (m_bDialogoDirecto) {
    ElegirOtro();
    return;
  }
  CMenu menu;
  menu.CreatePopupMenu();
  for (short indice = 1; indice <= kColoresBasicos; ++indice)
    menu.AppendMenu(MF_STRING | (indice == m_nValor ? MF_CHECKED : 0), kPrimerColor + UINT(indice), NombreEntrada(indice));
  CString otro;
  otro.LoadString(cad::IDS_ELEGIR_OTRO);
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING, kOtroColor, otro);
  if (m_bPermitirHeredados) cad::AnadeValoresHeredados(menu, m_nValor);
  // The drawing's other colours on top, highest first, apart from the basic ones.
  std::map<short, unsigned long> usados;
  // The map is walked in ascending order and each entry goes in at position 0, pushing the earlier
  // ones down. With 12 and 40 in use, the separator goes in first, then 12, then 40, so the menu
  // reads 40, 12, separator, basic colours. Without used colours to list, no separator is added.
  if (m_motor) m_motor->DameColoresUsados(usados, 0);
  bool primero = true;
  for (const auto& [indice, rgb] : usados) {
    if (indice < kPrimerColorUsado || indice > kUltimoColor) continue;
    if (primero) menu.InsertMenu(0, MF_BYPOSITION | MF_SEPARATOR);
    primero = false;
    menu.InsertMenu(0, MF_BYPOSITION | MF_STRING | (indice == m_nValor ? MF_CHECKED : 0), kPrimerColor + UINT(indice),
                    NombreEntrada(indice));
  }
  // Runs once the menu is complete, so that basic and used colours get their swatches alike. The
  // id test leaves out entries that do not stand for an index from 1 to 255.
  for (int i = 0; m_pColorTable && i < menu.GetMenuItemCount(); ++i) {
    const UINT id = menu.GetMenuItemID(i);
    if (id <= kPrimerColor || id > kPrimerColor + kUltimoColor) continue;
    const COLORREF rgb = m_pColorTable->GetRGB(short(id - kPrimerColor));
    // The colour is captured by value because the menu draws its entries later, when this loop's
    // variables are gone.
    cad::AsignaMuestraMenu(menu, id, kAnchoMuestraMenu, [rgb](CDC& dc, const CRect& item, bool marcado) {
      CRect muestra(item.left + cad::kAnchoMarcaMenu, item.top + kMargenMuestra, item.right - kMargenMuestra,
                    item.bottom - kMargenMuestra);
      dc.FillSolidRect(&muestra, rgb);
      dc.Draw3dRect(&muestra, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNSHADOW));
      if (marcado) cad::DibujarMarcaSeleccion(dc, item, ::GetSysColor(COLOR_MENUTEXT));
    });
  }
  CRect boton;
  GetWindowRect(&boton);
  // Opens under the button's lower left corner with this window as owner, which is what brings the
  // chosen command to the handlers of the message map.
  menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, boton.left, boton.bottom, this);
}

bool CChooseColorButton::ElegirOtro() {
  // The dialog works on a copy, so cancelling leaves the current value alone.
  short elegido = m_nValor;
  // The table's own dialog serves only a button that has a table but no engine; in the other cases
  // the general dialog is used.
  const bool elegida = m_motor || !m_pColorTable
                           ? sgChooseColorDialog(m_hWnd, &elegido, m_bPermitirHeredados, m_nOpcionDialogo) != 0
                           : m_pColorTable->ChooseColor(this, elegido, m_bPermitirHeredados != 0, m_nOpcionDialogo != 0);
  if (!elegida) return false;
  Elegir(elegido);
  return true;
}

void CChooseColorButton::Elegir(short valor) {
  // The value is stored before the parent is told, so its handler already finds the new one here.
  // The message goes out even when the same value is picked again.
  m_nValor = valor;
  Invalidate();
  if (CWnd* padre = GetParent()) padre->SendMessage(cad::kMsgValorElegido, WPARAM(valor), LPARAM(m_hWnd));
}

// Handles the button's own click notification, reflected back to it; 1 reports it as handled, and
// other notifications return 0.
LRESULT CChooseColorButton::OnReflectedCommand(WPARAM wParam, LPARAM) {
  if (HIWORD(DWORD(wParam)) != BN_CLICKED) return 0;
  OnClicked();
  return 1;
}

void CChooseColorButton::OnColorCommand(UINT id) { Elegir(short(id - kPrimerColor)); }

void CChooseColorButton::OnOtroColor() { ElegirOtro(); }

void CChooseColorButton::OnHeredado(UINT id) {
  // The permission is tested here too, so a command arriving without the menu entry cannot set an
  // inherited value.
  if (m_bPermitirHeredados) Elegir(id == cad::ID_POR_CAPA ? kPorCapa : kPorBloque);
}

// A right click goes straight to the dialog, whatever m_bDialogoDirecto says.
void CChooseColorButton::OnRButtonUp(UINT, CPoint) { ElegirOtro(); }
