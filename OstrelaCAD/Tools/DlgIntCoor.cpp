/*
 * Converts between a stored point and the three fields in which it is typed. ActualizarEtiquetas
 * goes from point to fields, for the form and base that the buttons show; Punto goes back from
 * fields to point. Accepting reads the fields first and closes only if the resulting point is
 * finite. The stored coordinates are not updated by typing, so the result has to be taken from
 * Punto.
 */
#include "OstrelaCAD/Tools/DlgIntCoor.h"

#include <cmath>

#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/MessageBox.h"

using namespace cad;

namespace {

constexpr LONG kFormatoNumero = 2;
constexpr double kGradosPorRadian = 180 / M_PI;

bool Finito(const cad::PuntoMundo& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

}  // namespace

void cad::IntercambiaNumeroFinito(CDataExchange* dx, int id, double& valor, int decimales) {
  DDX_INTL_Text(dx, id, valor, decimales, kFormatoNumero);
  // Only a reading is checked; when writing, the value goes to the field as it is.
  if (!dx->m_bSaveAndValidate || std::isfinite(valor)) return;
  AfxMessageBox(AFX_IDP_PARSE_REAL, MB_OK | MB_ICONEXCLAMATION, AFX_IDP_PARSE_REAL);
  // Fail leaves by an exception, so the rest of the exchange is skipped and UpdateData returns
  // FALSE.
  dx->Fail();
}

BEGIN_MESSAGE_MAP(CDlgIntCoor, CDialog)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_RECTANGULARES, IDC_RELATIVAS, &CDlgIntCoor::OnForma)
END_MESSAGE_MAP()

CDlgIntCoor::CDlgIntCoor(CWnd* parent, const cad::PuntoMundo& punto, const cad::PuntoMundo& base, int relativas,
                         int polares)
    : CDialog(cad::IDD_INTRODUCIR_COORDENADAS, parent), m_x(punto.x), m_y(punto.y), m_z(punto.z), m_base(base), m_relativas(relativas),
      m_polares(polares) {}

BOOL CDlgIntCoor::OnInitDialog() {
  CDialog::OnInitDialog();
  CDataExchange escritura(this, FALSE);
  DDX_Radio(&escritura, IDC_RECTANGULARES, m_polares);
  DDX_Check(&escritura, IDC_RELATIVAS, m_relativas);
  ActualizarEtiquetas();
  return TRUE;
}

void CDlgIntCoor::LeeEleccion() {
  CDataExchange lectura(this, TRUE);
  DDX_Radio(&lectura, IDC_RECTANGULARES, m_polares);
  DDX_Check(&lectura, IDC_RELATIVAS, m_relativas);
}

// The choices are read first, since labels, base and decimals depend on them. The point (3, 4)
// shows as 3 and 4, or in polar form as 5 and 53.13; relative to a base of (1, 1) it shows as 2
// and 3. Text typed but not accepted is replaced.
void CDlgIntCoor::ActualizarEtiquetas() {
  LeeEleccion();
  const bool polares = m_polares == 1;
  SetDlgItemText(IDC_ETIQUETA_X, polares ? "m:" : "X:");
  SetDlgItemText(IDC_ETIQUETA_Y, polares ? "ß:" : "Y:");
  for (int id : {IDC_ETIQUETA_Z, IDC_COORDENADA_Z})
    if (CWnd* control = GetDlgItem(id)) control->ShowWindow(polares ? SW_HIDE : SW_SHOW);
  const double bx = m_relativas ? m_base.x : 0, by = m_relativas ? m_base.y : 0, bz = m_relativas ? m_base.z : 0;
  const double dx = m_x - bx, dy = m_y - by;
  m_campo1 = polares ? std::hypot(dx, dy) : dx;
  // The angle lies between -180 and 180 degrees, and is 0 when the point coincides with the base.
  m_campo2 = polares ? std::atan2(dy, dx) * kGradosPorRadian : dy;
  m_campo3 = m_z - bz;
  CDataExchange escritura(this, FALSE);
  cad::IntercambiaNumeroFinito(&escritura, IDC_COORDENADA_X, m_campo1, cad::kDecimalesCoordenada);
  cad::IntercambiaNumeroFinito(&escritura, IDC_COORDENADA_Y, m_campo2,
                               polares ? cad::kDecimalesAngulo : cad::kDecimalesCoordenada);
  cad::IntercambiaNumeroFinito(&escritura, IDC_COORDENADA_Z, m_campo3, cad::kDecimalesCoordenada);
}

void CDlgIntCoor::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Radio(dx, IDC_RECTANGULARES, m_polares);
  DDX_Check(dx, IDC_RELATIVAS, m_relativas);
  if (!dx->m_bSaveAndValidate) return;  // the fields are written from the point, not from themselves
  cad::IntercambiaNumeroFinito(dx, IDC_COORDENADA_X, m_campo1, cad::kDecimalesCoordenada);
  cad::IntercambiaNumeroFinito(dx, IDC_COORDENADA_Y, m_campo2, cad::kDecimalesCoordenada);
  // The z field is hidden in polar form, so its text is not read and cannot stop the dialog from
  // closing.
  if (m_polares != 1) cad::IntercambiaNumeroFinito(dx, IDC_COORDENADA_Z, m_campo3, cad::kDecimalesCoordenada);
}

// With a relative base of (10, 0), a distance of 5 at 90 degrees gives (10, 5), within rounding.
// The members must hold the fields' values, as they do after a successful UpdateData(TRUE).
cad::PuntoMundo CDlgIntCoor::Punto() const {
  const cad::PuntoMundo b = m_relativas ? m_base : cad::PuntoMundo{};
  if (m_polares == 1) {
    const double a = m_campo2 / kGradosPorRadian;
    return {b.x + m_campo1 * std::cos(a), b.y + m_campo1 * std::sin(a), b.z, 1};
  }
  return {b.x + m_campo1, b.y + m_campo2, b.z + m_campo3, 1};
}

void CDlgIntCoor::OnOK() {
  if (!UpdateData(TRUE)) return;
  // Finite fields may still add up beyond the largest double.
  if (!Finito(Punto())) {
    AfxMessageBox(AFX_IDP_PARSE_REAL, MB_OK | MB_ICONEXCLAMATION, AFX_IDP_PARSE_REAL);
    return;
  }
  // The dialog ends directly because the base OnOK would only repeat the exchange already made
  // above.
  EndDialog(IDOK);
}
