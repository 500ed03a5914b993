/*
 * Gives the equipment dialogs their common colour field: an edit with a palette index and a button
 * that shows the colour and opens the colour table. The index lives in m_nColor; m_bColorEditado
 * tells whether typed text still has to be taken over.
 */
#include "Kelvora/Catalogues/dialogs/DlgItemEquipo.h"

#include "Kelvora/Catalogues/res/Dialogos.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DataExchange.h"

namespace {

constexpr int kLadoMuestra = 16;
constexpr int kColorMaximo = 255;

// The palette picture of colour index indice + 1, with a dark frame.
kv::IconPtr MuestraPaleta(int indice) {
  const COLORREF rgb = indice + 1 <= kColorMaximo ? COLORREF(sgGetRGBColorByIndex((unsigned char)(indice + 1))) : 0;
  // COLORREF keeps red in the lowest byte while the pixels want it above green and blue, so pure
  // red 0x0000FF becomes 0xFFFF0000.
  const DWORD color = 0xFF000000 | DWORD(GetRValue(rgb)) << 16 | DWORD(GetGValue(rgb)) << 8 | GetBValue(rgb);
  kv::IconPtr icono(new HICON__{kLadoMuestra, kLadoMuestra, std::vector<DWORD>(kLadoMuestra * kLadoMuestra, color)});
  for (int i = 0; i < kLadoMuestra; ++i)
    for (int borde : {0, kLadoMuestra - 1}) {
      icono->pixels[std::size_t(borde * kLadoMuestra + i)] = 0xFF404040;
      icono->pixels[std::size_t(i * kLadoMuestra + borde)] = 0xFF404040;
    }
  return icono;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgItemEquipo, CDialogEx)
  ON_BN_CLICKED(IDC_ANADIR, &CDlgItemEquipo::OnTablaColores)
END_MESSAGE_MAP()

CDlgItemEquipo::CDlgItemEquipo(UINT plantilla, UINT idColor, CWnd* parent)
    : CDialogEx(plantilla, parent), m_idColor(idColor) {}

BOOL CDlgItemEquipo::OnInitDialog() {
  CDialogEx::OnInitDialog();
  cuCompletarEtiquetas(m_hWnd);
  MuestraColor(true);
  return TRUE;
}

BOOL CDlgItemEquipo::OnCommand(WPARAM wParam, LPARAM lParam) {
  // The edit's id is known only at run time, so its notifications are caught here and not in the
  // message map.
  if (LOWORD(wParam) == m_idColor && HIWORD(wParam) == EN_CHANGE) OnColorCambiado();
  else if (LOWORD(wParam) == m_idColor && HIWORD(wParam) == EN_KILLFOCUS) OnColorPierdeFoco();
  return CDialogEx::OnCommand(wParam, lParam);
}

void CDlgItemEquipo::IntercambiaColor(CDataExchange* dx) {
  DDX_Text(dx, int(m_idColor), m_nColor);
  DDV_MinMaxInt(dx, m_nColor, 0, kColorMaximo);
}

void CDlgItemEquipo::MuestraColor(bool alAbrir) {
  // Colour 7 gives 6, which MuestraPaleta turns back into index 7. Colour 0 shows index 1 on
  // opening and index 2 afterwards.
  const int imagen = m_nColor == 0 ? (alAbrir ? 0 : 1) : m_nColor - 1;
  kv::IconPtr nuevo = MuestraPaleta(imagen);
  // The button gets the new icon before the assignment below releases the old one it was showing.
  static_cast<CButton*>(GetDlgItem(IDC_ANADIR))->SetIcon(nuevo.get());
  m_icono = std::move(nuevo);
}

void CDlgItemEquipo::OnColorPierdeFoco() {
  // If the exchange fails the flag stays set, so the next loss of focus tries again.
  if (!m_bColorEditado || !UpdateData(TRUE)) return;
  MuestraColor(false);
  GetDlgItem(IDC_ANADIR)->SetFocus();
  m_bColorEditado = FALSE;
}

void CDlgItemEquipo::OnTablaColores() {
  if (SoloConsulta() || !UpdateData(TRUE)) return;
  short color = short(m_nColor);
  if (!sgChooseColorDialog(m_hWnd, &color, 1, 1)) return;
  m_nColor = color;
  UpdateData(FALSE);
  MuestraColor(false);
  // Cleared last, since UpdateData(FALSE) rewrites the edit and that raises EN_CHANGE.
  m_bColorEditado = FALSE;
}
