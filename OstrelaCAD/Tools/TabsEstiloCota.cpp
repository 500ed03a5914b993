/*
 * Edits a dimension style in property pages: its name, line ends, text, dimension lines and
 * reference lines. Each page keeps its values in members, and DoDataExchange moves them to and
 * from the controls. Lists are filled and colour buttons linked before the base OnInitDialog,
 * which runs the first exchange and needs the entries in place to select them. The name page
 * checks its value against the style table when the user leaves the page or applies; number limits
 * are enforced inside the exchange.
 */
#include "OstrelaCAD/Tools/TabsEstiloCota.h"

#include <cstring>
#include <span>

#include "OstrelaCAD/Engine/OstrelaCADApp.h"
#include "OstrelaCAD/Entities/TablaEstilosAcotacion.h"
#include "OstrelaCAD/Tools/ControlesPropiedadesDibujo.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/res/Strings.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/MessageBox.h"

using namespace cad;

namespace {

constexpr LONG kFormatoNumeroUsuario = 2;
constexpr int kDecimalesLongitud = 3, kDecimalesAngulo = 1;
constexpr double kAnguloMinimo = 5, kAnguloMaximo = 150;
constexpr double kValorMinimo = 0.000001, kValorMaximo = 1000000;
// The page stores the position of the chosen entry, not its text, so the order is part of the
// data: 1 is "Flecha", 3 is "Trazo oblíquo". Inserting an entry in the middle would change what
// existing numbers mean.
constexpr const char* kExtremos[] = {"Ninguna", "Flecha", "Flecha abierta", "Trazo oblíquo", "Círculo"};
// Unlike the line ends, a suffix is exchanged as text, so its spelling matters and not its
// position. The leading space belongs to the value.
constexpr const char* kSufijos[] = {"", " m", " cm", " mm", " Ø", " °"};
constexpr const char* kPosiciones[] = {"Alineada"};
constexpr double kMuestraFuente = 0.123;
// A negative lfHeight asks for the height of the characters; a positive one would ask for the cell
// height, which includes internal leading.
constexpr LONG kAlturaMuestra = -16;

void LlenaLista(CWnd& pagina, int id, std::span<const char* const> textos) {
  if (auto* combo = static_cast<CComboBox*>(pagina.GetDlgItem(id)))
    for (const char* texto : textos) combo->AddString(texto);
}

// The colour pickers show the engine's colours.
void VinculaColores(std::initializer_list<CChooseColorButton*> botones) {
  // Without an engine the buttons stay unlinked and the page still opens.
  if (!g_motor) return;
  for (CChooseColorButton* boton : botones) boton->Vincula(*g_motor);
}

}  // namespace

// ---- General ---------------------------------------------------------------------------------------

CTabEstiloCota::CTabEstiloCota() : CMFCPropertyPage(IDD_TAB_ESTILO_GENERAL) {}

BOOL CTabEstiloCota::OnInitDialog() {
  CMFCPropertyPage::OnInitDialog();
  // The standard style keeps its name.
  if (CWnd* nombre = GetDlgItem(IDC_NOMBRE_ESTILO)) nombre->EnableWindow(m_nombre != kNombreEstiloEstandar);
  return TRUE;
}

void CTabEstiloCota::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Text(dx, IDC_NOMBRE_ESTILO, m_nombre);
}

// Checks the text now in the edit box, which may be newer than m_nombre; before the page has a
// window, m_nombre itself is checked. On refusal it shows the reason and returns false with the
// name selected for retyping.
bool CTabEstiloCota::NombreAceptado() {
  CString nombre = m_nombre;
  if (m_hWnd) GetDlgItemText(IDC_NOMBRE_ESTILO, nombre);
  // Finding the edited style itself is no clash, so an unchanged name passes. If m_estilo is null,
  // any match counts as taken; without a table only the empty name is refused.
  const CEstiloAcotacion* otro = m_tabla ? m_tabla->BuscarEstiloPorNombre(nombre) : nullptr;
  if (!nombre.IsEmpty() && (!otro || otro == m_estilo)) return true;
  if (nombre.IsEmpty()) {
    CString mensaje;
    mensaje.LoadString(IDS_NOMBRE_ESTILO_VACIO);
    AfxMessageBox(mensaje);
  } else {
    AfxMessageBox(AfxFormatString1(IDS_NOMBRE_ESTILO_REPETIDO, nombre));
  }
  // Another page may be in front during an apply. The page is activated first because that also
  // creates its controls if needed, and focus can only go to a visible one.
  if (CPropertySheet* hoja = GetSheet()) hoja->SetActivePage(this);
  if (CWnd* edit = GetDlgItem(IDC_NOMBRE_ESTILO)) {
    edit->SetFocus();
    edit->SendMessage(EM_SETSEL, 0, -1);
  }
  return false;
}

// The name is tested first, so a refused one never reaches the base call, whose exchange would
// copy it into m_nombre. Returning FALSE keeps the page active.
BOOL CTabEstiloCota::OnKillActive() { return NombreAceptado() && CMFCPropertyPage::OnKillActive(); }

BOOL CTabEstiloCota::OnApply() { return NombreAceptado() && CMFCPropertyPage::OnApply(); }

// ---- Extremos de cota --------------------------------------------------------------------------------

CTabExtremosCota::CTabExtremosCota() : CMFCPropertyPage(IDD_TAB_EXTREMOS_COTA) {}

BOOL CTabExtremosCota::OnInitDialog() {
  LlenaLista(*this, IDC_EXTREMO1, kExtremos);
  LlenaLista(*this, IDC_EXTREMO2, kExtremos);
  VinculaColores({&m_colorPluma, &m_colorRelleno});
  return CMFCPropertyPage::OnInitDialog();
}

void CTabExtremosCota::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_CBIndex(dx, IDC_EXTREMO1, m_extremo1);
  DDX_CBIndex(dx, IDC_EXTREMO2, m_extremo2);
  DDX_INTL_Text(dx, IDC_TAMANO_EXTREMO, m_tamano, kDecimalesLongitud, kFormatoNumeroUsuario);
  DDX_INTL_Text(dx, IDC_ANGULO_EXTREMO, m_angulo, kDecimalesAngulo, kFormatoNumeroUsuario);
  // Both limits are accepted: 5 and 150 pass, 4.9 fails and stops the exchange. The check comes
  // right after its own field because a failed DDV returns the focus to the control exchanged
  // last.
  DDV_MinMaxDouble(dx, m_angulo, kAnguloMinimo, kAnguloMaximo);
  IntercambiaValorBoton(dx, IDC_COLOR_PLUMA, m_colorPluma, m_props.colorLinea);
  IntercambiaValorBoton(dx, IDC_ESTILO_PLUMA, m_estiloPluma, m_props.estiloLinea);
  IntercambiaValorBoton(dx, IDC_COLOR_RELLENO, m_colorRelleno, m_props.colorRelleno);
  IntercambiaValorBoton(dx, IDC_ESTILO_RELLENO, m_estiloRelleno, m_props.estiloRelleno);
}

// ---- Texto de cota -----------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CTabTextoCota, CMFCPropertyPage)
  ON_CBN_SELCHANGE(IDC_FUENTE, &CTabTextoCota::OnFuente)
END_MESSAGE_MAP()

CTabTextoCota::CTabTextoCota() : CMFCPropertyPage(IDD_TAB_TEXTO_COTA) {}

BOOL CTabTextoCota::OnInitDialog() {
  LlenaLista(*this, IDC_SUFIJO, kSufijos);
  LlenaLista(*this, IDC_POSICION_TEXTO, kPosiciones);
  m_fuentes.SubclassDlgItem(IDC_FUENTE, this);
  m_fuentes.Llenar(m_fuente);
  VinculaColores({&m_botonColor});
  // The arrows stop at the same maximum that DoDataExchange checks; that check is still needed
  // because a number can also be typed.
  if (auto* flechas = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SPIN_DECIMALES)))
    flechas->SetRange(0, short(kDecimalesCotaMaximos));
  MuestraDibujosAltura(*this, m_dibujos);
  SetDlgItemText(IDC_MUESTRA_FUENTE, nuConvertFltToIntlStr(kMuestraFuente, kDecimalesLongitud, kFormatoNumeroUsuario));
  CMFCPropertyPage::OnInitDialog();
  // Setting a selection from code sends no CBN_SELCHANGE, so the sample is refreshed by hand,
  // after the base call has put m_fuente into the combo.
  OnFuente();
  return TRUE;
}

void CTabTextoCota::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Check(dx, IDC_SUPRIMIR_TEXTO, m_suprimir);
  DDX_Check(dx, IDC_FONDO_RELLENO, m_fondo);
  DDX_INTL_Text(dx, IDC_ALTURA_TEXTO_COTA, m_altura, kDecimalesLongitud, kFormatoNumeroUsuario);
  DDV_MinMaxDouble(dx, m_altura, kValorMinimo, kValorMaximo);
  IntercambiaValorBoton(dx, IDC_COLOR_TEXTO_COTA, m_botonColor, m_color);
  DDX_Text(dx, IDC_DECIMALES, m_decimales);
  DDV_MinMaxInt(dx, m_decimales, 0, kDecimalesCotaMaximos);
  DDX_INTL_Text(dx, IDC_MULTIPLICADOR, m_multiplicador, kDecimalesLongitud, kFormatoNumeroUsuario);
  DDV_MinMaxDouble(dx, m_multiplicador, kValorMinimo, kValorMaximo);
  DDX_CBString(dx, IDC_SUFIJO, m_sufijo);
  DDX_CBIndex(dx, IDC_POSICION_TEXTO, m_posicion);
  DDX_FontPreviewCombo(dx, IDC_FUENTE, m_fuente);
  DDX_Check(dx, IDC_NEGRITA, m_negrita);
  DDX_Check(dx, IDC_CURSIVA, m_cursiva);
  DDX_Check(dx, IDC_SUBRAYADO, m_subrayado);
  DDX_Check(dx, IDC_TACHADO, m_tachado);
  // Takes the first button of the group and exchanges a zero-based index: 0 means IDC_ALTURA_TOTAL
  // is checked. The order of the buttons in the dialog therefore fixes the stored value.
  DDX_Radio(dx, IDC_ALTURA_TOTAL, m_alturaCelda);
}

// The sample number in the face chosen.
void CTabTextoCota::OnFuente() {
  CString cara;
  if (m_fuentes.GetCurSel() >= 0) m_fuentes.GetLBText(m_fuentes.GetCurSel(), cara);
  CWnd* muestra = GetDlgItem(IDC_MUESTRA_FUENTE);
  if (!muestra || cara.IsEmpty()) return;
  LOGFONT logica{};
  logica.lfHeight = kAlturaMuestra;
  // Copies at most one character less than the array holds; as the structure starts zeroed, a
  // longer face name is cut but still terminated.
  std::strncpy(logica.lfFaceName, cara, sizeof(logica.lfFaceName) - 1);
  m_fuenteMuestra.DeleteObject();
  // The control keeps only the font handle, not a copy, so the font lives in a member and not in a
  // local variable.
  if (m_fuenteMuestra.CreateFontIndirect(&logica)) muestra->SetFont(&m_fuenteMuestra);
}

// ---- Líneas de cota ----------------------------------------------------------------------------------

CTabLineaCota::CTabLineaCota() : CMFCPropertyPage(IDD_TAB_LINEA_COTA) {}

BOOL CTabLineaCota::OnInitDialog() {
  VinculaColores({&m_botonColor});
  return CMFCPropertyPage::OnInitDialog();
}

void CTabLineaCota::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Check(dx, IDC_SUPRIMIR_PRIMERA, m_suprimir1);
  DDX_Check(dx, IDC_SUPRIMIR_SEGUNDA, m_suprimir2);
  IntercambiaValorBoton(dx, IDC_COLOR_LINEA_COTA, m_botonColor, m_color);
  // The same control ids serve several pages: each page is a dialog of its own and looks up only
  // its own children.
  IntercambiaValorBoton(dx, IDC_ESTILO_PLUMA, m_botonEstilo, m_estilo);
}

// ---- Líneas de referencia ----------------------------------------------------------------------------

CTabLineaReferencia::CTabLineaReferencia() : CMFCPropertyPage(IDD_TAB_LINEA_REFERENCIA) {}

BOOL CTabLineaReferencia::OnInitDialog() {
  VinculaColores({&m_botonColor});
  return CMFCPropertyPage::OnInitDialog();
}

void CTabLineaReferencia::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Check(dx, IDC_SUPRIMIR_PRIMERA, m_suprimir1);
  DDX_Check(dx, IDC_SUPRIMIR_SEGUNDA, m_suprimir2);
  DDX_INTL_Text(dx, IDC_EXTENSION, m_extension, kDecimalesLongitud, kFormatoNumeroUsuario);
  DDX_INTL_Text(dx, IDC_DESFASE_ORIGEN, m_desfase, kDecimalesLongitud, kFormatoNumeroUsuario);
  IntercambiaValorBoton(dx, IDC_COLOR_REFERENCIA, m_botonColor, m_color);
  IntercambiaValorBoton(dx, IDC_ESTILO_PLUMA, m_botonEstilo, m_estilo);
}
