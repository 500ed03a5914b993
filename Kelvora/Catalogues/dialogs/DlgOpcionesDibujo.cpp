/*
 * Exchanges the drawing options between plain members and controls, with ranges checked as the
 * values are read. The caller's values are shown by the exchange that the base OnInitDialog runs,
 * and come back through the same exchange on OK. Two dialogs do more while open: the detail sheet
 * rebuilds its resolution list when the paper changes, and the grid recomputes its counts when a
 * size edit is left. The label and results table dialogs build on a common font dialog, whose
 * exchange runs before their own.
 */
#include "Kelvora/Catalogues/dialogs/DlgOpcionesDibujo.h"

#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Catalogues/res/DialogosDibujo.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Papers are compared by their index in the combo, A1 being 0, so "up to A2" is an index of at
// most 1.
constexpr int kPapelA2 = 1;                // A1 and A2 are the papers a high resolution may fail on
constexpr int kResolucionMedia = 1;
constexpr int kPapelesMuyAlta = 2;         // from A3 on, the very high resolution is offered
constexpr double kTamanoRotuloMaximo = 1000;
constexpr double kTablaMinimo = 0.01, kTablaMaximo = 100;
constexpr UINT kCuadriculaMaxima = 10000;


}  // namespace

// The detail sheet.

BEGIN_MESSAGE_MAP(CDlgConfiguraDetalle, CDialogEx)
  ON_CBN_SELCHANGE(IDC_PAPEL, &CDlgConfiguraDetalle::OnPapel)
  ON_CBN_SELCHANGE(IDC_RESOLUCION, &CDlgConfiguraDetalle::OnResolucion)
END_MESSAGE_MAP()

CDlgConfiguraDetalle::CDlgConfiguraDetalle(CWnd* parent) : CDialogEx(IDD_CONFIGURA_DETALLE, parent) {}

// Each range check directly follows the exchange of its own control, because a failed check
// returns the focus to the control exchanged last. A radio group with no button chosen reads as -1
// and is refused by the range 0 to 1.
void CDlgConfiguraDetalle::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Radio(dx, IDC_HORIZONTAL, m_nOrientacion);
  DDV_MinMaxInt(dx, m_nOrientacion, 0, 1);
  DDX_CBIndex(dx, IDC_PAPEL, m_nPapel);
  DDX_CBIndex(dx, IDC_RESOLUCION, m_nResolucion);
  DDX_Check(dx, IDC_CAJETIN, m_bCajetin);
}

// Both combos are filled before the base call, since that call selects rows by index and an empty
// list has no row to select.
BOOL CDlgConfiguraDetalle::OnInitDialog() {
  auto* papel = static_cast<CComboBox*>(GetDlgItem(IDC_PAPEL));
  for (const char* texto : {"A1", "A2", "A3", "A4"}) papel->AddString(texto);
  RellenarResoluciones();
  CDialogEx::OnInitDialog();
  return TRUE;
}

// Rebuilds the list for the current paper and keeps the chosen resolution where it still exists.
// With A4 (3) there are four entries; going from there to A1 (0) with very high (3) chosen leaves
// three entries, so the choice drops to 2, high.
void CDlgConfiguraDetalle::RellenarResoluciones() {
  auto* resolucion = static_cast<CComboBox*>(GetDlgItem(IDC_RESOLUCION));
  resolucion->ResetContent();
  const int cuantas = m_nPapel >= kPapelesMuyAlta ? 4 : 3;
  for (int i = 0; i < cuantas; ++i) {
    CString texto;
    // The names are loaded by offset, so the resolution strings must keep consecutive ids from low
    // to very high.
    texto.LoadString(IDS_RESOLUCION_BAJA + UINT(i));
    resolucion->AddString(texto);
  }
  if (m_nResolucion >= cuantas) m_nResolucion = cuantas - 1;
  resolucion->SetCurSel(m_nResolucion);
}

void CDlgConfiguraDetalle::OnPapel() {
  const int elegido = static_cast<CComboBox*>(GetDlgItem(IDC_PAPEL))->GetCurSel();
  // GetCurSel gives -1 when nothing is selected; the member then keeps its last valid index.
  if (elegido < 0) return;
  m_nPapel = elegido;
  RellenarResoluciones();
}

void CDlgConfiguraDetalle::OnResolucion() {
  const int elegida = static_cast<CComboBox*>(GetDlgItem(IDC_RESOLUCION))->GetCurSel();
  if (elegida >= 0) m_nResolucion = elegida;
}

// Replaces the base OnOK, so it must read the controls and close the dialog itself. A refused
// value leaves the dialog open. The message is only information: A2 with high (1 and 2) shows it
// and still closes with that choice, while A3 with very high closes without it.
void CDlgConfiguraDetalle::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (m_nResolucion > kResolucionMedia && m_nPapel <= kPapelA2) AfxMessageBox(IDS_PDF_RESOLUCION, MB_ICONINFORMATION);
  EndDialog(IDOK);
}

// The labels and the results table.

BEGIN_MESSAGE_MAP(CDlgFuenteDibujo, CDialogEx)
  ON_WM_DRAWITEM()
END_MESSAGE_MAP()

void CDlgFuenteDibujo::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  // The combo must be attached to its control before the face name is exchanged through it.
  DDX_Control(dx, IDC_FUENTE_DIBUJO, m_fuentes);
  m_fuentes.ExchangeFaceName(dx, m_strFuente);
}

BOOL CDlgFuenteDibujo::OnInitDialog() {
  CDialogEx::OnInitDialog();
  CString muestra;
  muestra.LoadString(IDS_TEXTO_PRUEBA);
  // The sample text is set before Init, so the combo already has it when it is initialised.
  m_fuentes.m_strSample = muestra;
  m_fuentes.Init(m_strFuente);
  cuCompletarEtiquetas(m_hWnd);
  nuAjustarEtiquetas(this);
  return TRUE;
}

// An owner-drawn control sends its draw requests to its parent, so the dialog hands those of the
// font combo back to it.
void CDlgFuenteDibujo::OnDrawItem(int id, LPDRAWITEMSTRUCT elemento) {
  if (id == IDC_FUENTE_DIBUJO) m_fuentes.DrawItem(*elemento);
}

CDlgConfiguraRotulacion::CDlgConfiguraRotulacion(CWnd* parent) : CDlgFuenteDibujo(IDD_CONFIGURA_ROTULACION, parent) {}

void CDlgConfiguraRotulacion::DoDataExchange(CDataExchange* dx) {
  CDlgFuenteDibujo::DoDataExchange(dx);
  DDX_INTL_Text(dx, IDC_TAMANO_DIBUJO, m_dTamano, 2, 2);
  // A size of 0 is accepted here, unlike in the results table, whose smallest value is 0.01.
  DDV_MinMaxDouble(dx, m_dTamano, 0, kTamanoRotuloMaximo);
  DDX_Radio(dx, IDC_FONDO_SOLIDO, m_nFondo);
  DDV_MinMaxInt(dx, m_nFondo, 0, 1);
  DDX_Radio(dx, IDC_ROTULACION_REDUCIDA, m_nTipo);
  DDV_MinMaxInt(dx, m_nTipo, 0, 1);
}

CDlgConfigTablaResult::CDlgConfigTablaResult(CWnd* parent) : CDlgFuenteDibujo(IDD_CONFIG_TABLA_RESULT, parent) {}

void CDlgConfigTablaResult::DoDataExchange(CDataExchange* dx) {
  // The base exchange attaches the font combo and exchanges the font before the sizes.
  CDlgFuenteDibujo::DoDataExchange(dx);
  DDX_INTL_Text(dx, IDC_TAMANO_DIBUJO, m_dTamanoTexto, 2, 2);
  DDV_MinMaxDouble(dx, m_dTamanoTexto, kTablaMinimo, kTablaMaximo);
  DDX_INTL_Text(dx, IDC_DISTANCIA_FILAS, m_dDistanciaFilas, 2, 2);
  DDV_MinMaxDouble(dx, m_dDistanciaFilas, kTablaMinimo, kTablaMaximo);
}

// The grid.

BEGIN_MESSAGE_MAP(CDlgConfiguraCuadricula, CDialogEx)
  ON_EN_CHANGE(IDC_TAMANO_X, &CDlgConfiguraCuadricula::OnCambio)
  ON_EN_CHANGE(IDC_TAMANO_Y, &CDlgConfiguraCuadricula::OnCambio)
  ON_EN_KILLFOCUS(IDC_TAMANO_X, &CDlgConfiguraCuadricula::OnSalida)
  ON_EN_KILLFOCUS(IDC_TAMANO_Y, &CDlgConfiguraCuadricula::OnSalida)
END_MESSAGE_MAP()

CDlgConfiguraCuadricula::CDlgConfiguraCuadricula(CWnd* parent) : CDialogEx(IDD_CONFIGURA_CUADRICULA, parent) {}

// The sizes are whole and at least 1, so neither grid direction can come back as 0 after OK.
void CDlgConfiguraCuadricula::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Text(dx, IDC_TAMANO_X, m_nTamanoX);
  DDV_MinMaxUInt(dx, m_nTamanoX, 1, kCuadriculaMaxima);
  DDX_Text(dx, IDC_TAMANO_Y, m_nTamanoY);
  DDV_MinMaxUInt(dx, m_nTamanoY, 1, kCuadriculaMaxima);
}

BOOL CDlgConfiguraCuadricula::OnInitDialog() {
  CDialogEx::OnInitDialog();
  cuCompletarEtiquetas(m_hWnd);
  MostrarCuadriculas();
  nuAjustarEtiquetas(this);
  return TRUE;
}

// Only notes that a size was edited; the counts wait until the focus leaves the edit, so
// half-typed numbers are not checked.
void CDlgConfiguraCuadricula::OnCambio() { m_bCambiado = 1; }

// Reads both sizes, whichever edit was left. If one is refused the counts stay as they were and
// the flag stays set, so the next exit tries again.
void CDlgConfiguraCuadricula::OnSalida() {
  if (!m_bCambiado) return;
  if (UpdateData(TRUE)) MostrarCuadriculas();
}

// Shows the counts from the members, not from the edits, so the members must be up to date. A size
// of 25 gives 25, or 50 with the half-metre grid; the largest result, 20000, fits an int. Clearing
// the flag at the end means that leaving an unchanged edit does nothing.
void CDlgConfiguraCuadricula::MostrarCuadriculas() {
  const UINT factor = m_bMedioMetro ? 2 : 1;
  CString formato, texto;
  formato.LoadString(IDS_CUADRICULAS);
  texto.Format(formato.GetString(), int(m_nTamanoX * factor));
  SetDlgItemText(IDC_CUADRICULAS_X, texto);
  texto.Format(formato.GetString(), int(m_nTamanoY * factor));
  SetDlgItemText(IDC_CUADRICULAS_Y, texto);
  m_bCambiado = 0;
}

// The background template.

CDlgGiroPlantilla::CDlgGiroPlantilla(CWnd* parent) : CDialogEx(IDD_GIRO_PLANTILLA, parent) {}

// The angle is exchanged as a plain number, while the centre goes through the length units.
void CDlgGiroPlantilla::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Text(dx, IDC_ANGULO, m_dAngulo);
  cuDDX_INTL_Text(dx, IDC_CENTRO_X, m_dCentroX, -1, 3, "Longitud");
  cuDDX_INTL_Text(dx, IDC_CENTRO_Y, m_dCentroY, -1, 3, "Longitud");
}

BOOL CDlgGiroPlantilla::OnInitDialog() {
  CDialogEx::OnInitDialog();
  cuCompletarEtiquetas(m_hWnd);
  nuAjustarEtiquetas(this);
  return TRUE;
}

CDlgCalibrarPlano::CDlgCalibrarPlano(CWnd* parent) : CDialog(IDD_CALIBRAR_PLANO, parent) {}

void CDlgCalibrarPlano::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_IMAGEN_PLANTILLA, m_imagen);
  cuDDX_INTL_Text(dx, IDC_MEDIDO, m_dMedido, -1, 3, "Longitud");
  cuDDX_INTL_Text(dx, IDC_REAL, m_dReal, -1, 3, "Longitud");
}

BOOL CDlgCalibrarPlano::OnInitDialog() {
  CDialog::OnInitDialog();
  cuCompletarEtiquetas(m_hWnd);
  // The picture control is attached by the exchange inside the base call; it gets its entity here,
  // before the dialog is first shown.
  m_imagen.m_idEntidad = m_idEntidad;
  nuAjustarEtiquetas(this);
  return TRUE;
}
