/*
 * Runs a modal prompt for one angle: PideAngulo seeds the dialog's value, DoDataExchange moves it
 * to and from the input field, and the caller's variable is written only on OK, so cancelling
 * leaves it as it was.
 */
#include "OstrelaCAD/Tools/AngleDialog.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Tools/DlgIntCoor.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaNum/OstrelaNum.h"

CAngleDialog::CAngleDialog(CWnd* parent) : CDialog(cad::IDD_ANGULO, parent) {}

void CAngleDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  cad::IntercambiaNumeroFinito(dx, cad::IDC_ANGULO, m_grados, cad::kDecimalesAngulo);
}

bool cad::PideAngulo(CDatosGraficos& motor, double& grados) {
  CAngleDialog dialogo(CWnd::FromHandle(motor.m_hWndFrame));
  dialogo.m_grados = grados;
  if (dialogo.DoModal() != IDOK) return false;
  grados = dialogo.m_grados;
  return true;
}
