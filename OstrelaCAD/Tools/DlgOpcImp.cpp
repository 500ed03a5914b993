/*
 * Edits the print area, scale, origin and frame layer of a print configuration. Asigna loads the
 * members before the dialog runs and Lee writes them back to a configuration. While the dialog is
 * open, the handlers work on the text of the fields, and the members catch up at the next data
 * exchange; the area mode and the frame layer are instead updated as they are picked. The two
 * change handlers keep the ratio and the paper units consistent with each other, and both refresh
 * the text on the paper size needed.
 */
#include "OstrelaCAD/Tools/DlgOpcImp.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/Zoom.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Tools/HerrAreaImpresion.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DataExchange.h"

using namespace cad;

namespace {

// The position in this array is the mode number kept in m_modoArea and in tipoArea, so the order
// must not change.
constexpr int kRadiosArea[5] = {IDC_AREA_EXTENSION, IDC_AREA_VISTA, IDC_AREA_TODO, IDC_AREA_VENTANA, IDC_AREA_SELECCION};
// The selection mode is also the highest one, and serves as the upper bound in checks and loops.
constexpr int kModoVentana = 3, kModoSeleccion = 4;
// Enabled only in window mode; in the other modes the area comes from the drawing.
constexpr int kControlesVentana[] = {IDC_AREA_IZQUIERDA,     IDC_AREA_SUPERIOR,     IDC_AREA_DERECHA,
                                     IDC_AREA_INFERIOR,      IDC_ETIQUETA_IZQUIERDA, IDC_ETIQUETA_SUPERIOR,
                                     IDC_ETIQUETA_DERECHA,   IDC_ETIQUETA_INFERIOR,  IDC_DESIGNAR};
constexpr int kControlesEscala[] = {IDC_ESCALA_PAPEL,           IDC_ESCALA_REAL,
                                    IDC_UNIDADES_REALES,        IDC_METROS_REALES,
                                    IDC_UNIDADES_PAPEL,         IDC_MILIMETROS_PAPEL,
                                    IDC_ETIQUETA_ESCALA,        IDC_ETIQUETA_UNIDADES_REALES,
                                    IDC_ETIQUETA_METROS_REALES, IDC_ETIQUETA_UNIDADES_PAPEL,
                                    IDC_ETIQUETA_MILIMETROS_PAPEL, IDC_ETIQUETA_ORIGEN_X,
                                    IDC_ETIQUETA_ORIGEN_Y,      IDC_ORIGEN_X,
                                    IDC_ORIGEN_Y,               IDC_CENTRAR,
                                    IDC_ORIGEN,                 IDC_TEXTO_PAPEL};
// These are also in the list above; HabilitaEscala sets them a second time, according to the
// centring choice.
constexpr int kControlesOrigen[] = {IDC_ETIQUETA_ORIGEN_X, IDC_ETIQUETA_ORIGEN_Y, IDC_ORIGEN_X, IDC_ORIGEN_Y};
// The unit rows, in grey.
constexpr int kControlesGrises[] = {IDC_UNIDADES_PAPEL,          IDC_MILIMETROS_PAPEL,         IDC_UNIDADES_REALES,
                                    IDC_METROS_REALES,           IDC_ETIQUETA_UNIDADES_PAPEL,  IDC_ETIQUETA_MILIMETROS_PAPEL,
                                    IDC_ETIQUETA_UNIDADES_REALES, IDC_ETIQUETA_METROS_REALES};
constexpr COLORREF kGris = RGB(127, 127, 127);

// The lower limit is positive, so a zero or negative scale value is refused when the fields are
// read.
constexpr double kMinimo = 1e-10, kMaximo = 1e50;
constexpr double kEpsilon = 2.220446049250313e-16;  // 2^-52
constexpr double kMargenPapel = 16;                  // 8 mm on each side
constexpr double kMilimetrosPorMetro = 1000;
constexpr LONG kFormatoUsuario = 2;

// The smallest ISO A sheet, upright ('v') or lying ('h'), that holds a width and height in mm.
struct HojaA {
  double ancho, alto;
  int numero;
  char orientacion;
};
// The search takes the first row that fits, so the rows must run from the smallest sheet to the
// largest.
constexpr HojaA kHojas[] = {
    {148, 210, 5, 'v'}, {210, 148, 5, 'h'}, {210, 297, 4, 'v'},  {297, 210, 4, 'h'},
    {297, 420, 3, 'v'}, {420, 297, 3, 'h'}, {420, 594, 2, 'v'},  {594, 420, 2, 'h'},
    {594, 841, 1, 'v'}, {841, 594, 1, 'h'}, {841, 1189, 0, 'v'}, {1189, 841, 0, 'h'},
};

template <std::size_t N>
bool Contiene(const int (&ids)[N], int id) {
  return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgOpcImp, CDialog)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_AREA_EXTENSION, IDC_AREA_VENTANA, &CDlgOpcImp::OnModoArea)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_AREA_SELECCION, IDC_AREA_SELECCION, &CDlgOpcImp::OnModoArea)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_AJUSTAR_PAPEL, IDC_ESCALAR, &CDlgOpcImp::OnOpcionEscala)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_ORIGEN, IDC_CENTRAR, &CDlgOpcImp::OnOpcionEscala)
  ON_EN_CHANGE(IDC_UNIDADES_PAPEL, &CDlgOpcImp::OnCambioUnidades)
  ON_EN_CHANGE(IDC_MILIMETROS_PAPEL, &CDlgOpcImp::OnCambioUnidades)
  ON_EN_CHANGE(IDC_ESCALA_PAPEL, &CDlgOpcImp::OnCambioEscala)
  ON_EN_CHANGE(IDC_ESCALA_REAL, &CDlgOpcImp::OnCambioEscala)
  ON_EN_CHANGE(IDC_UNIDADES_REALES, &CDlgOpcImp::OnCambioEscala)
  ON_EN_CHANGE(IDC_METROS_REALES, &CDlgOpcImp::OnCambioEscala)
  ON_CBN_SELCHANGE(IDC_CAPA_MARCO, &CDlgOpcImp::OnCapa)
  ON_BN_CLICKED(IDC_PLUMILLAS, &CDlgOpcImp::OnPlumillas)
  ON_BN_CLICKED(IDC_IMPRESORA, &CDlgOpcImp::OnImpresora)
  ON_BN_CLICKED(IDC_VISTA_PREVIA, &CDlgOpcImp::OnVistaPrevia)
  ON_BN_CLICKED(IDC_DESIGNAR, &CDlgOpcImp::OnDesignar)
  ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CDlgOpcImp::CDlgOpcImp(CDatosGraficos& motor, CWnd* parent) : CDialog(IDD_OPCIONES_IMPRESION, parent), m_motor(motor) {}

// An area mode out of range becomes window mode, which uses the four stored limits as they are.
void CDlgOpcImp::Asigna(const tagLOGPRINT& c) {
  m_modoArea = c.tipoArea >= 0 && c.tipoArea <= kModoSeleccion ? c.tipoArea : kModoVentana;
  m_izquierda = c.ventanaIzquierda;
  m_superior = c.ventanaSuperior;
  m_derecha = c.ventanaDerecha;
  m_inferior = c.ventanaInferior;
  // The low byte holds the scale choice, where only 1 means a typed scale, and the next byte holds
  // the origin choice. For example, 0x101 means a typed scale and a typed origin, and 0 means
  // fitted to the paper and centred.
  m_escalar = (c.flagsEscala & 0xFF) == 1 ? 1 : 0;
  m_origen = (c.flagsEscala & 0xFF00) ? 1 : 0;
  m_origenX = c.origenX;
  m_origenY = c.origenY;
  m_unidadesPapel = c.escalaUnidades;
  m_milimetrosPapel = c.escalaMilimetros;
  m_marcoUnidades = c.escalaMarcoUnidades;
  m_marcoMilimetros = c.escalaMarcoMilimetros;
  m_capaMarco = DWORD(c.capaMarco);
}

void CDlgOpcImp::Lee(tagLOGPRINT& c) const {
  c.tipoArea = m_modoArea;
  c.ventanaIzquierda = m_izquierda;
  c.ventanaSuperior = m_superior;
  c.ventanaDerecha = m_derecha;
  c.ventanaInferior = m_inferior;
  // Only the two low bytes are replaced: 0x30001 with m_escalar 0 and m_origen 1 becomes 0x30100.
  c.flagsEscala = (c.flagsEscala & ~0xFFFF) | (m_escalar ? 1 : 0) | (m_origen ? 0x100 : 0);
  c.origenX = m_origenX;
  c.origenY = m_origenY;
  c.escalaUnidades = m_unidadesPapel;
  c.escalaMilimetros = m_milimetrosPapel;
  c.escalaMarcoUnidades = m_marcoUnidades;
  c.escalaMarcoMilimetros = m_marcoMilimetros;
  c.capaMarco = int(m_capaMarco);
}

// The area is turned into millimetres and the margin added before a sheet is sought. An area of
// 100 by 50 units at 2 mm per unit needs 216 by 116 mm, and the first row that holds it is A4
// lying. The units must not be zero, because they divide.
CString CDlgOpcImp::TextoPapel(double ancho, double alto, double unidades, double milimetros) {
  const double f = milimetros / unidades;
  const double w = ancho * f + kMargenPapel, h = alto * f + kMargenPapel;
  CString hoja;
  // This text stays if no row is large enough.
  hoja.LoadString(IDS_PAPEL_MAYOR_A0);
  for (const HojaA& fila : kHojas)
    if (w < fila.ancho && h < fila.alto) {
      CString formato;
      formato.LoadString(IDS_PAPEL_MINIMO);
      hoja.Format(formato, fila.numero, fila.orientacion);
      break;
    }
  CString formato, texto;
  formato.LoadString(IDS_PAPEL_NECESARIO);
  texto.Format(formato, w, h, static_cast<const char*>(hoja));
  return texto;
}

BOOL CDlgOpcImp::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_motor.m_seleccion.empty()) {
    GetDlgItem(IDC_AREA_SELECCION)->EnableWindow(FALSE);
    // Without a selection that mode has nothing to measure, so the drawing's extent is used
    // instead.
    if (m_modoArea == kModoSeleccion) m_modoArea = 0;
  } else if (!m_areaDada) {
    // A present selection is proposed only if the caller has not marked the area as given.
    m_modoArea = kModoSeleccion;
  }
  for (int modo = 0; modo <= kModoSeleccion; ++modo) CheckDlgButton(kRadiosArea[modo], modo == m_modoArea);
  // The click handler is called directly to fill the limits and enable the right fields, as
  // checking a button from code sends no click.
  OnModoArea(UINT(kRadiosArea[m_modoArea]));
  HabilitaEscala();
  // The ratio is worked out from the unit fields, which the base call has already written.
  OnCambioUnidades();

  auto* capas = static_cast<CComboBox*>(GetDlgItem(IDC_CAPA_MARCO));
  CString ninguna;
  ninguna.LoadString(IDS_NINGUNA);
  // The row for no layer carries 0, the same value that m_capaMarco holds for none.
  capas->SetItemData(capas->AddString(ninguna), 0);
  for (const auto& capa : m_motor.m_capas) {
    const int fila = capas->AddString(capa->m_nombre);
    capas->SetItemData(fila, capa->m_id);
    if (capa->m_id == m_capaMarco) capas->SetCurSel(fila);
  }
  // No row matched, either because no layer was set or because its id is not in the drawing; the
  // member is cleared so that it agrees with the row shown.
  if (capas->GetCurSel() < 0) {
    capas->SetCurSel(0);
    m_capaMarco = 0;
  }
  return TRUE;
}

void CDlgOpcImp::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Radio(dx, IDC_AJUSTAR_PAPEL, m_escalar);
  DDX_Radio(dx, IDC_CENTRAR, m_origen);
  // The area and the origin keep their decimals through the exchange.
  DDX_INTL_Text(dx, IDC_AREA_IZQUIERDA, m_izquierda, 2, kFormatoUsuario);
  DDX_INTL_Text(dx, IDC_AREA_SUPERIOR, m_superior, 2, kFormatoUsuario);
  DDX_INTL_Text(dx, IDC_AREA_DERECHA, m_derecha, 2, kFormatoUsuario);
  DDX_INTL_Text(dx, IDC_AREA_INFERIOR, m_inferior, 2, kFormatoUsuario);
  DDX_INTL_Text(dx, IDC_ORIGEN_X, m_origenX, 2, kFormatoUsuario);
  DDX_INTL_Text(dx, IDC_ORIGEN_Y, m_origenY, 2, kFormatoUsuario);
  // Each row refers to the member itself, so one loop serves both for writing and for reading.
  struct Campo {
    int id;
    double& valor;
    int decimales;
  };
  const Campo campos[] = {
      {IDC_ESCALA_PAPEL, m_escalaPapel, 0},       {IDC_ESCALA_REAL, m_escalaReal, 0},
      {IDC_UNIDADES_REALES, m_unidadesReales, 2}, {IDC_METROS_REALES, m_metrosReales, 2},
      {IDC_UNIDADES_PAPEL, m_unidadesPapel, 2},   {IDC_MILIMETROS_PAPEL, m_milimetrosPapel, 2},
      {IDC_MARCO_UNIDADES, m_marcoUnidades, 2},   {IDC_MARCO_MILIMETROS, m_marcoMilimetros, 2},
  };
  for (const Campo& campo : campos) {
    DDX_INTL_Text(dx, campo.id, campo.valor, campo.decimales, kFormatoUsuario);
    // The limit check must directly follow the exchange of its own field, because a failure
    // returns the focus to the last control exchanged. It applies even when the scale fields are
    // disabled.
    DDV_MinMaxDouble(dx, campo.valor, kMinimo, kMaximo);
  }
}

void CDlgOpcImp::OnModoArea(UINT id) {
  // An id not in the array gives 5, which the next line rejects.
  const int modo = int(std::find(std::begin(kRadiosArea), std::end(kRadiosArea), int(id)) - std::begin(kRadiosArea));
  if (modo > kModoSeleccion) return;
  m_modoArea = modo;
  double rect[4] = {0, 0, 0, 0};
  bool hay = false;
  switch (modo) {
    case 0: hay = m_motor.DameExtensionDibujo(rect, true) != 0; break;
    case 1:
      if (const CZoom* zoom = m_motor.ZoomActual()) {
        zoom->m_visible.Copia(rect);
        hay = true;
      }
      break;
    case 2:
      m_motor.m_papel.Copia(rect);
      hay = true;
      break;
    case kModoSeleccion: hay = m_motor.CalculaExtensionGrupo(m_motor.m_seleccion, rect) != 0; break;
    // Window mode computes nothing, so the limits already in the fields stay and can be edited.
    default: break;
  }
  // If the engine or the view gives no area, the previous numbers remain.
  if (hay) MuestraArea(rect);
  HabilitaVentana(modo == kModoVentana);
  // This comes last because it reads the limits back from the fields just written.
  ActualizaTextoPapel();
}

// The rectangle is ordered left, top, right, bottom.
void CDlgOpcImp::MuestraArea(const double rect[4]) {
  PonNumero(IDC_AREA_IZQUIERDA, rect[0], 2);
  PonNumero(IDC_AREA_SUPERIOR, rect[1], 2);
  PonNumero(IDC_AREA_DERECHA, rect[2], 2);
  PonNumero(IDC_AREA_INFERIOR, rect[3], 2);
}

void CDlgOpcImp::HabilitaVentana(bool si) {
  for (int id : kControlesVentana) GetDlgItem(id)->EnableWindow(si);
}

// The buttons are read instead of m_escalar and m_origen, which do not change until the next
// exchange.
void CDlgOpcImp::HabilitaEscala() {
  const bool escalar = IsDlgButtonChecked(IDC_ESCALAR) != 0;
  for (int id : kControlesEscala) GetDlgItem(id)->EnableWindow(escalar);
  // When fitting to the paper everything stays disabled, including the origin fields.
  if (!escalar) return;
  const bool enOrigen = !IsDlgButtonChecked(IDC_CENTRAR);
  for (int id : kControlesOrigen) GetDlgItem(id)->EnableWindow(enOrigen);
}

void CDlgOpcImp::OnOpcionEscala(UINT) { HabilitaEscala(); }

void CDlgOpcImp::OnCambioUnidades() {
  // Writing a field sends its own change notice, so without this flag the two change handlers
  // would call each other and overwrite the text being typed.
  if (m_actualizando) return;
  m_actualizando = true;
  const double u = Numero(IDC_UNIDADES_PAPEL), p = Numero(IDC_MILIMETROS_PAPEL);
  const double n = Numero(IDC_UNIDADES_REALES), m = Numero(IDC_METROS_REALES);
  // Both products are in the same measure, so their quotient is the scale. With 1 unit as 10 mm on
  // paper and 1 unit as 1 m in reality, c is 1000 and a is 10, which gives 1 to 100.
  const double c = m * kMilimetrosPorMetro * u, a = n * p;
  // A product near zero, as when a field holds 0, leaves the ratio as it was and avoids dividing
  // by it.
  if (std::fabs(c) > 1e-6 && std::fabs(a) > 1e-6) {
    PonNumero(IDC_ESCALA_PAPEL, c > a ? 1 : a / c, 0);
    PonNumero(IDC_ESCALA_REAL, c > a ? c / a : 1, 0);
  }
  ActualizaTextoPapel();
  m_actualizando = false;
}

// The inverse of OnCambioUnidades: the ratio and the real units decide the paper units. At 1 to
// 100 with 1 unit as 1 m, a is 1000 and b is 100, so 1 unit takes 10 mm. The smaller side is
// always written as 1.
void CDlgOpcImp::OnCambioEscala() {
  if (m_actualizando) return;
  m_actualizando = true;
  const double s1 = Numero(IDC_ESCALA_PAPEL), s2 = Numero(IDC_ESCALA_REAL);
  const double n = Numero(IDC_UNIDADES_REALES), m = Numero(IDC_METROS_REALES);
  const double a = s1 * m * kMilimetrosPorMetro, b = s2 * n;
  if (std::fabs(a) > kEpsilon && std::fabs(b) > kEpsilon) {
    PonNumero(IDC_UNIDADES_PAPEL, a > b ? 1 : b / a, 2);
    PonNumero(IDC_MILIMETROS_PAPEL, a > b ? a / b : 1, 2);
  }
  ActualizaTextoPapel();
  m_actualizando = false;
}

void CDlgOpcImp::ActualizaTextoPapel() {
  const double u = Numero(IDC_UNIDADES_PAPEL), p = Numero(IDC_MILIMETROS_PAPEL);
  // Written as a negation so that NaN is refused along with zero and negative units; the previous
  // text then stays.
  if (!(u > kEpsilon)) return;
  const double ancho = Numero(IDC_AREA_DERECHA) - Numero(IDC_AREA_IZQUIERDA);
  // Top minus bottom, since the drawing's y grows upwards.
  const double alto = Numero(IDC_AREA_SUPERIOR) - Numero(IDC_AREA_INFERIOR);
  SetDlgItemText(IDC_TEXTO_PAPEL, TextoPapel(ancho, alto, u, p));
}

// Reads the field's current text without an exchange, so half-typed values raise no message.
double CDlgOpcImp::Numero(int id) const {
  CString texto;
  GetDlgItemText(id, texto);
  return nuConvertIntlStrToFlt(texto);
}

void CDlgOpcImp::PonNumero(int id, double valor, int decimales) {
  SetDlgItemText(id, nuConvertFltToIntlStr(valor, decimales, kFormatoUsuario));
}

// The combo takes no part in DoDataExchange, so the member is updated here on each change.
void CDlgOpcImp::OnCapa() {
  auto* capas = static_cast<CComboBox*>(GetDlgItem(IDC_CAPA_MARCO));
  const int fila = capas->GetCurSel();
  m_capaMarco = fila >= 0 ? DWORD(capas->GetItemData(fila)) : 0;
}

void CDlgOpcImp::OnPlumillas() { m_motor.DialogoPlumillas(this); }

void CDlgOpcImp::OnImpresora() {
  // The command is posted, so the view handles it after this handler has returned; with no live
  // view window nothing happens.
  if (IsWindow(m_motor.m_hWndVista)) ::PostMessage(m_motor.m_hWndVista, WM_COMMAND, kComandoConfigurarImpresora, 0);
}

void CDlgOpcImp::OnVistaPrevia() {
  // Fields that cannot be read keep the dialog open and the preview flag unset.
  if (!UpdateData(TRUE)) return;
  m_vistaPrevia = true;
  // The result is the same as for a normal accept; m_vistaPrevia is what tells the two apart.
  EndDialog(IDOK);
}

void CDlgOpcImp::OnDesignar() {
  if (!UpdateData(TRUE)) return;
  auto* herr = dynamic_cast<CHerrAreaImpresion*>(m_motor.BuscaHerramienta(kHerrAreaImpresion));
  // The tool is looked up before closing, so that the dialog stays open if it is not available.
  if (!herr) return;
  EndDialog(IDCANCEL);
  // EndDialog ends the dialog but not this object, so the members read above can still be copied.
  // The tool gets them before it is activated.
  Lee(herr->m_configuracion);
  m_motor.SeleccionaHerramienta(kHerrAreaImpresion, 1, 1);
}

HBRUSH CDlgOpcImp::OnCtlColor(CDC* dc, CWnd* ventana, UINT tipo) {
  // The base call comes first because it may set the colours itself; only the text colour is then
  // replaced, and its brush is kept.
  HBRUSH brocha = CDialog::OnCtlColor(dc, ventana, tipo);
  if (ventana && Contiene(kControlesGrises, ventana->GetDlgCtrlID())) dc->SetTextColor(kGris);
  return brocha;
}
