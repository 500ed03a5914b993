/*
 * Lets the user switch a label on or off and pick its position from a radio group. The check box
 * and the opener's restriction together decide whether the positions are enabled and which of two
 * pictures is shown.
 */
#include "Kelvora/Catalogues/dialogs/DlgPosicionaRotulacion.h"

#include "Kelvora/Catalogues/res/Dialogos.h"
#include "OstrelaNum/OstrelaNum.h"

namespace {

// The position is the offset from the first radio button, so the ids must be consecutive and in
// position order.
constexpr int kUltimaPosicion = IDC_POSICION_ULTIMA - IDC_POSICION_DEFECTO;

}  // namespace

BEGIN_MESSAGE_MAP(CDlgPosicionaRotulacion, CDialogEx)
  ON_BN_CLICKED(IDC_ROTULAR, &CDlgPosicionaRotulacion::OnRotular)
END_MESSAGE_MAP()

CDlgPosicionaRotulacion::CDlgPosicionaRotulacion(CWnd* parent) : CDialogEx(IDD_POSICIONA_ROTULACION, parent) {}

void CDlgPosicionaRotulacion::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Check(dx, IDC_ROTULAR, m_bRotular);
  DDX_Radio(dx, IDC_POSICION_DEFECTO, m_nPosicion);
  DDV_MinMaxInt(dx, m_nPosicion, 0, kUltimaPosicion);
}

BOOL CDlgPosicionaRotulacion::OnInitDialog() {
  CDialogEx::OnInitDialog();
  AplicarRotular();
  nuAjustarEtiquetas(this);
  return TRUE;
}

void CDlgPosicionaRotulacion::OnRotular() {
  m_bRotular = IsDlgButtonChecked(IDC_ROTULAR) ? 1 : 0;
  AplicarRotular();
}

// Disabled buttons keep their mark and are still read on OK, so switching the label off does not
// lose its position.
void CDlgPosicionaRotulacion::AplicarRotular() {
  const BOOL elegible = m_bRotular && !m_bSoloActivar;
  for (UINT id = IDC_POSICION_DEFECTO; id <= IDC_POSICION_ULTIMA; ++id) GetDlgItem(id)->EnableWindow(elegible);
  GetDlgItem(IDC_IMAGEN_ROTULO)->ShowWindow(elegible ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_IMAGEN_SIN_ROTULO)->ShowWindow(elegible ? SW_HIDE : SW_SHOW);
}
