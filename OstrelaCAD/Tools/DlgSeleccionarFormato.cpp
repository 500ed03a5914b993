/*
 * Edits the three text sizes of a format and its scale, copied in by Asigna before the dialog runs
 * and out by Lee once it is confirmed. Faces, heights and colours pass through DoDataExchange; the
 * scale is parsed from its combo in OnOK, and the millimetres are a derived view that is not
 * stored. A height edit leads to ActualizarMilimetros, a millimetre or scale edit to
 * ActualizarUnidades, and two flags keep the text written by one from starting the other.
 */
#include "OstrelaCAD/Tools/DlgSeleccionarFormato.h"

#include <cmath>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/DialogoFormato.h"
#include "OstrelaCAD/Engine/DialogosMotor.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Tools/StyleButton.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/ControlColors.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/MessageBox.h"

using namespace cad;

namespace {

constexpr LONG kFormatoUsuario = 2;
constexpr int kDecimalesAltura = 5, kDecimalesMilimetros = 1, kDecimalesEscala = 0;
constexpr double kMilimetrosPorUnidad = 1000, kUnidadesPorMilimetro = 0.001;
constexpr double kEscalaNula = 1e-6;
constexpr COLORREF kGrisAlturas = RGB(127, 127, 127);

// The four id tables share one index with the member arrays: 0 small, 1 medium, 2 large.
constexpr int kFuentes[CDlgSeleccionarFormato::kTamanos] = {IDC_FUENTE_PEQUENOS, IDC_FUENTE_MEDIANOS, IDC_FUENTE_GRANDES};
constexpr int kAlturas[CDlgSeleccionarFormato::kTamanos] = {IDC_ALTURA_PEQUENOS, IDC_ALTURA_MEDIANOS, IDC_ALTURA_GRANDES};
constexpr int kMilimetros[CDlgSeleccionarFormato::kTamanos] = {IDC_MM_PEQUENOS, IDC_MM_MEDIANOS, IDC_MM_GRANDES};
constexpr int kColores[CDlgSeleccionarFormato::kTamanos] = {IDC_COLOR_PEQUENOS, IDC_COLOR_MEDIANOS, IDC_COLOR_GRANDES};

// The sizes and scales the combos offer, as the user's number texts.
constexpr const char* kMilimetrosOfrecidos[] = {"2,5", "3,5", "5", "7", "10", "14", "20"};
constexpr const char* kEscalasOfrecidas[] = {"1", "2", "5", "10", "20", "50", "100", "200", "500", "1000", "2000", "5000", "10000"};

// Also refuses NaN and infinity; the lower bound keeps the division in ActualizarMilimetros away
// from a divisor close to zero.
bool EscalaValida(double escala) { return std::isfinite(escala) && escala > 0 && std::fabs(escala) > kEscalaNula; }

CString TextoDe(const CWnd& dialogo, int id) {
  CString texto;
  dialogo.GetDlgItemText(id, texto);
  return texto;
}

// A combo's entry text, or nothing when none is chosen.
bool TextoElegido(const CWnd& dialogo, int id, CString& texto) {
  const auto* combo = static_cast<const CComboBox*>(dialogo.GetDlgItem(id));
  if (!combo || combo->GetCurSel() < 0) return false;
  combo->GetLBText(combo->GetCurSel(), texto);
  return true;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgSeleccionarFormato, CDialog)
  ON_WM_CTLCOLOR()
  ON_WM_DRAWITEM()
  ON_CBN_SELCHANGE(IDC_ESCALA_FORMATO, &CDlgSeleccionarFormato::OnEscalaElegida)
  ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_MM_PEQUENOS, IDC_MM_GRANDES, &CDlgSeleccionarFormato::OnMilimetrosElegidos)
  ON_CBN_EDITCHANGE(IDC_ESCALA_FORMATO, &CDlgSeleccionarFormato::OnEscalaEditada)
  ON_CONTROL_RANGE(CBN_EDITCHANGE, IDC_MM_PEQUENOS, IDC_MM_GRANDES, &CDlgSeleccionarFormato::OnMilimetrosEditados)
  ON_CONTROL_RANGE(EN_CHANGE, IDC_ALTURA_PEQUENOS, IDC_ALTURA_GRANDES, &CDlgSeleccionarFormato::OnAlturaCambiada)
END_MESSAGE_MAP()

CDlgSeleccionarFormato::CDlgSeleccionarFormato(CDatosGraficos& motor, CWnd* parent)
    : CDialog(IDD_FORMATO, parent) {
  for (CChooseColorButton& boton : m_botonesColor) boton.Vincula(motor);
}

void CDlgSeleccionarFormato::Asigna(const ValoresFormato& valores) {
  for (int i = 0; i < kTamanos; ++i) {
    m_fuentes[i] = valores.fuentes[i];
    m_alturas[i] = valores.alturas[i];
    m_colores[i] = valores.colores[i];
  }
  m_escala = valores.escala;
}

void CDlgSeleccionarFormato::Lee(ValoresFormato& valores) const {
  for (int i = 0; i < kTamanos; ++i) {
    valores.fuentes[i] = m_fuentes[i];
    valores.alturas[i] = m_alturas[i];
    valores.colores[i] = m_colores[i];
  }
  valores.escala = m_escala;
}

BOOL CDlgSeleccionarFormato::OnInitDialog() {
  for (int i = 0; i < kTamanos; ++i) {
    m_combosFuente[i].SubclassDlgItem(kFuentes[i], this);
    m_combosFuente[i].Llenar(m_fuentes[i]);  // a face not installed stays as its own entry
    auto* milimetros = static_cast<CComboBox*>(GetDlgItem(kMilimetros[i]));
    for (const char* texto : kMilimetrosOfrecidos)
      if (milimetros) milimetros->AddString(texto);
  }
  if (auto* escalas = static_cast<CComboBox*>(GetDlgItem(IDC_ESCALA_FORMATO)))
    for (const char* texto : kEscalasOfrecidas) escalas->AddString(texto);
  // The base call runs the data exchange, so the combos are subclassed and filled before it. The
  // scale text is set after it, because the exchange writes m_textoEscala into the same combo.
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_ESCALA_FORMATO, nuConvertFltToIntlStr(m_escala, kDecimalesEscala, kFormatoUsuario));
  ActualizarMilimetros();
  return TRUE;
}

// The millimetres are left out because they follow from height and scale; m_escala is left out
// because OnOK parses and checks it itself.
void CDlgSeleccionarFormato::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  for (int i = 0; i < kTamanos; ++i) {
    DDX_FontPreviewCombo(dx, kFuentes[i], m_fuentes[i]);
    DDX_INTL_Text(dx, kAlturas[i], m_alturas[i], kDecimalesAltura, kFormatoUsuario);
    IntercambiaValorBoton(dx, kColores[i], m_botonesColor[i], m_colores[i]);
  }
  DDX_CBString(dx, IDC_ESCALA_FORMATO, m_textoEscala);
}

// Works from the texts on screen, not from the members, which are stale while the user types. A
// height of 0.25 at 1:100 gives 0.25 * 1000 / 100 = 2.5 mm.
void CDlgSeleccionarFormato::ActualizarMilimetros() {
  if (!m_unidadesAMilimetros) return;
  const double escala = nuConvertIntlStrToFlt(TextoDe(*this, IDC_ESCALA_FORMATO));
  if (!EscalaValida(escala)) return;
  // Blocks ActualizarUnidades while the rounded texts are written: 0.256 at 1:100 shows as 2.6 mm,
  // which would otherwise come back as a height of 0.26.
  m_milimetrosAUnidades = 0;
  for (int i = 0; i < kTamanos; ++i) {
    const double altura = nuConvertIntlStrToFlt(TextoDe(*this, kAlturas[i]));
    SetDlgItemText(kMilimetros[i],
                   nuConvertFltToIntlStr(altura * kMilimetrosPorUnidad / escala, kDecimalesMilimetros, kFormatoUsuario));
  }
  m_milimetrosAUnidades = 1;
}

// The inverse step: 3.5 mm at 1:50 gives 3.5 * 50 * 0.001 = 0.175 units. A new scale therefore
// keeps the millimetres and changes the heights.
void CDlgSeleccionarFormato::ActualizarUnidades(const TextosFormato& nuevos) {
  if (!m_milimetrosAUnidades) return;
  const double escala =
      nuConvertIntlStrToFlt(nuevos.escala ? *nuevos.escala : TextoDe(*this, IDC_ESCALA_FORMATO));
  if (!EscalaValida(escala)) return;
  m_unidadesAMilimetros = 0;
  for (int i = 0; i < kTamanos; ++i) {
    const CString milimetros = nuevos.milimetros[i] ? *nuevos.milimetros[i] : TextoDe(*this, kMilimetros[i]);
    const double altura = nuConvertIntlStrToFlt(milimetros) * escala * kUnidadesPorMilimetro;
    SetDlgItemText(kAlturas[i], nuConvertFltToIntlStr(altura, kDecimalesAltura, kFormatoUsuario));
  }
  m_unidadesAMilimetros = 1;
}

void CDlgSeleccionarFormato::OnEscalaElegida() {
  CString escala;
  if (!TextoElegido(*this, IDC_ESCALA_FORMATO, escala)) return;
  TextosFormato nuevos;
  // Only the address of the local text is stored, so the record is good for this call and must not
  // be kept.
  nuevos.escala = &escala;
  ActualizarUnidades(nuevos);
}

void CDlgSeleccionarFormato::OnMilimetrosElegidos(UINT id) {
  CString milimetros;
  if (!TextoElegido(*this, int(id), milimetros)) return;
  TextosFormato nuevos;
  // Only the combo that reported gets a replacement text; the null entries make ActualizarUnidades
  // read the other two from their controls.
  for (int i = 0; i < kTamanos; ++i)
    if (kMilimetros[i] == int(id)) nuevos.milimetros[i] = &milimetros;
  ActualizarUnidades(nuevos);
}

HBRUSH CDlgSeleccionarFormato::OnCtlColor(CDC* dc, CWnd* ventana, UINT tipo) {
  // The base call comes first so that a text colour set there cannot replace the grey; its brush
  // is returned unchanged.
  const HBRUSH brocha = CDialog::OnCtlColor(dc, ventana, tipo);
  const int id = ventana ? ventana->GetDlgCtrlID() : 0;
  if (id >= IDC_ALTURA_PEQUENOS && id <= IDC_ALTURA_GRANDES) dc->SetTextColor(kGrisAlturas);
  return brocha;
}

// The face lists draw each face in itself; the colour buttons draw themselves.
void CDlgSeleccionarFormato::OnDrawItem(int id, LPDRAWITEMSTRUCT dibujo) {
  for (int i = 0; i < kTamanos; ++i) {
    if (id == kFuentes[i]) m_combosFuente[i].DibujarElemento(*dibujo);
    if (id == kColores[i]) m_botonesColor[i].DrawItem(dibujo);
  }
}

// The scale is checked before the base call, so a bad one leaves the dialog open, the focus on its
// combo and the members as they were.
void CDlgSeleccionarFormato::OnOK() {
  const double escala = nuConvertIntlStrToFlt(TextoDe(*this, IDC_ESCALA_FORMATO));
  if (!EscalaValida(escala)) {
    AfxMessageBox(AFX_IDP_PARSE_REAL, MB_OK | MB_ICONEXCLAMATION, AFX_IDP_PARSE_REAL);
    if (CWnd* control = GetDlgItem(IDC_ESCALA_FORMATO)) control->SetFocus();
    return;
  }
  m_escala = escala;
  CDialog::OnOK();
}

namespace cad {

// Returns 0 without touching the values when there is no engine, when the guard does not report
// itself open or when the user cancels.
int EjecutaDialogoFormato(ValoresFormato& valores) {
  if (!g_motor) return 0;
  CDatosGraficos& motor = *g_motor;
  CDlgSeleccionarFormato dialogo(motor, CWnd::FromHandle(motor.m_hWndFrame));
  dialogo.Asigna(valores);
  // Declared after the dialog it refers to, so it is destroyed first; it must stay alive for the
  // whole of DoModal.
  DialogoMotorAbierto abierto(motor, dialogo, true);
  if (!abierto.Abierto() || dialogo.DoModal() != IDOK) return 0;
  dialogo.Lee(valores);
  return 1;
}

}  // namespace cad
