/*
 * Moves a chart's options between public members and dialog controls through DoDataExchange, and
 * enables or disables the controls that depend on a check box, radio or list. OnInitDialog fills
 * the scale lists, lets the base class run the first exchange and then calls the click handlers
 * itself, so the starting state and later clicks share one path. Tables tie titles, axes and
 * format buttons to control ids, and the row numbers of the title and axis tables double as
 * indexes into the member arrays. OnFormato works beside the exchange, editing the page's own
 * CTexto copies in a nested entity sheet.
 */
#include "OstrelaCAD/Tools/DlgTabGraficaOpciones.h"

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Entities/Grafica.h"
#include "OstrelaCAD/Tools/DlgTabGraficaDatos.h"
#include "OstrelaCAD/Tools/EntityDialog.h"
#include "OstrelaCAD/res/DialogsGrafica.h"
#include "OstrelaCAD/res/Strings.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/MessageBox.h"

using namespace cad;

namespace {

constexpr int kDecimales = 2;
constexpr LONG kFormato = 2;
constexpr double kPasoMinimo = 0.01;
// Values OnEscala writes into the parameter edit for the scales whose parameter the user cannot
// choose.
constexpr double kBaseLogaritmica = 10, kParametroLineal = 1;
constexpr int kPaginaFormatoTexto = 2;  // the text page of the entity sheet
// The position in this list is the value stored in m_tipoEje and compared with the kEscala
// constants in OnEscala, so the order must match those constants.
constexpr const char* kEscalas[] = {"Lineal", "Exponencial", "Logarítmica"};

// The controls of each title: check box, edit and format button.
struct ControlesTitulo {
  int mostrar, texto, formato;
};
// Row i belongs to m_titulos[i] and m_mostrarTitulo[i], and also to the Texto value i, which
// OnFormato uses as an index here.
constexpr ControlesTitulo kTitulos[3] = {
    {IDC_GRAFICA_MOSTRAR_TITULO, IDC_GRAFICA_TITULO, IDC_GRAFICA_FORMATO_TITULO},
    {IDC_GRAFICA_MOSTRAR_TITULO_X, IDC_GRAFICA_TITULO_X, IDC_GRAFICA_FORMATO_TITULO_X},
    {IDC_GRAFICA_MOSTRAR_TITULO_Y, IDC_GRAFICA_TITULO_Y, IDC_GRAFICA_FORMATO_TITULO_Y},
};
// Per axis: step and divisions edits, scale list and its parameter.
struct ControlesEje {
  int paso, divisiones, escala, parametro;
};
// Row 0 is the X axis and row 1 the Y axis, the same order as the two-element member arrays.
constexpr ControlesEje kEjes[2] = {
    {IDC_GRAFICA_PASO_X, IDC_GRAFICA_DIVISIONES_X, IDC_GRAFICA_ESCALA_X, IDC_GRAFICA_PARAMETRO_X},
    {IDC_GRAFICA_PASO_Y, IDC_GRAFICA_DIVISIONES_Y, IDC_GRAFICA_ESCALA_Y, IDC_GRAFICA_PARAMETRO_Y},
};
// The format buttons and the text each one edits.
struct BotonFormato {
  int id;
  CDlgTabGraficaOpciones::Texto texto;
};
constexpr BotonFormato kFormatos[] = {
    {IDC_GRAFICA_FORMATO_TITULO, CDlgTabGraficaOpciones::kTextoTitulo},
    {IDC_GRAFICA_FORMATO_TITULO_X, CDlgTabGraficaOpciones::kTextoTituloX},
    {IDC_GRAFICA_FORMATO_TITULO_Y, CDlgTabGraficaOpciones::kTextoTituloY},
    {IDC_GRAFICA_FORMATO_ETIQUETAS, CDlgTabGraficaOpciones::kTextoEtiquetas},
    {IDC_GRAFICA_FORMATO_LEYENDA, CDlgTabGraficaOpciones::kTextoLeyenda},
};

}  // namespace

// The range entries need consecutive control ids. A new title or format button must fall inside
// its range, and its handler finds it by looking the id up in the tables.
BEGIN_MESSAGE_MAP(CDlgTabGraficaOpciones, CMFCPropertyPage)
  ON_WM_DRAWITEM()
  ON_COMMAND_RANGE(IDC_GRAFICA_MOSTRAR_TITULO, IDC_GRAFICA_MOSTRAR_TITULO_Y, &CDlgTabGraficaOpciones::OnTitulo)
  ON_BN_CLICKED(IDC_GRAFICA_POR_PASO, &CDlgTabGraficaOpciones::OnDivisiones)
  ON_BN_CLICKED(IDC_GRAFICA_POR_NUMERO, &CDlgTabGraficaOpciones::OnDivisiones)
  ON_CONTROL_RANGE(CBN_SELCHANGE, IDC_GRAFICA_ESCALA_X, IDC_GRAFICA_ESCALA_Y, &CDlgTabGraficaOpciones::OnEscala)
  ON_BN_CLICKED(IDC_GRAFICA_MOSTRAR_LEYENDA, &CDlgTabGraficaOpciones::OnLeyenda)
  ON_COMMAND_RANGE(IDC_GRAFICA_FORMATO_TITULO, IDC_GRAFICA_FORMATO_TITULO_Y, &CDlgTabGraficaOpciones::OnFormato)
  ON_COMMAND_RANGE(IDC_GRAFICA_FORMATO_ETIQUETAS, IDC_GRAFICA_FORMATO_LEYENDA, &CDlgTabGraficaOpciones::OnFormato)
END_MESSAGE_MAP()

CDlgTabGraficaOpciones::CDlgTabGraficaOpciones(CDatosGraficos& motor, const CDlgTabGraficaDatos* datos)
    : CMFCPropertyPage(IDD_TAB_GRAFICA_OPCIONES), m_motor(motor), m_datos(datos) {
  // Each slot gets an object here, so OnFormato can dereference m_textos without a null test.
  for (auto& texto : m_textos) texto = std::make_unique<CTexto>();
}

void CDlgTabGraficaOpciones::Habilita(int id, bool habilitado) {
  // An id that has no control in the dialog is skipped quietly.
  if (CWnd* control = GetDlgItem(id)) control->EnableWindow(habilitado ? TRUE : FALSE);
}

BOOL CDlgTabGraficaOpciones::OnInitDialog() {
  // The colour buttons receive the engine before the first exchange hands them a colour.
  for (auto& boton : m_colores) boton.Vincula(m_motor);
  for (int eje = 0; eje < 2; ++eje) {
    // The lists must hold their entries before the exchange selects one.
    CComboBox* escala = static_cast<CComboBox*>(GetDlgItem(kEjes[eje].escala));
    for (const char* nombre : kEscalas) escala->AddString(nombre);
  }
  // The base class loads the members into the controls here, so the handlers called below read
  // boxes, radios and lists that are already set.
  CMFCPropertyPage::OnInitDialog();
  const auto png = kv::FindEmbedded(CadModule().Name(), "res/images/163.png");
  // The buttons only borrow the icon handle. The member owns it and has to outlive them.
  m_iconoFormato.reset(kv::CreateIconFromPng(png));
  for (const BotonFormato& boton : kFormatos)
    static_cast<CButton*>(GetDlgItem(boton.id))->SetIcon(m_iconoFormato.get());
  // Setting a check box from code sends no click message, so the handlers are called directly to
  // bring the dependent controls into line.
  for (const ControlesTitulo& titulo : kTitulos) OnTitulo(UINT(titulo.mostrar));
  OnEscala(UINT(IDC_GRAFICA_ESCALA_X));
  OnEscala(UINT(IDC_GRAFICA_ESCALA_Y));
  OnDivisiones();
  OnLeyenda();
  return TRUE;
}

void CDlgTabGraficaOpciones::DoDataExchange(CDataExchange* dx) {
  CMFCPropertyPage::DoDataExchange(dx);
  DDX_Check(dx, IDC_GRAFICA_DEGRADADO, m_degradado);
  for (int i = 0; i < 3; ++i) DDX_Check(dx, kTitulos[i].mostrar, m_mostrarTitulo[i]);
  for (int i = 0; i < 3; ++i) DDX_Text(dx, kTitulos[i].texto, m_titulos[i]);
  for (int eje = 0; eje < 2; ++eje) {
    DDX_INTL_Text(dx, kEjes[eje].paso, m_paso[eje], kDecimales, kFormato);
    // The range check directly follows its edit's exchange, so a failure puts the focus back on
    // that edit. It applies to the step whichever kind of division is selected.
    DDV_MinMaxDouble(dx, m_paso[eje], kPasoMinimo, std::numeric_limits<double>::max());
  }
  DDX_Check(dx, IDC_GRAFICA_PROLONGAR_X, m_prolongarDivisiones[0]);
  DDX_Check(dx, IDC_GRAFICA_PROLONGAR_Y, m_prolongarDivisiones[1]);
  // Gives the position of the checked button in its radio group, with IDC_GRAFICA_POR_PASO as 0.
  // It has to be read before the check on the number of divisions below.
  DDX_Radio(dx, IDC_GRAFICA_POR_PASO, m_tipoDivisiones);
  constexpr int kColor[2] = {IDC_GRAFICA_COLOR_DIVISIONES_X, IDC_GRAFICA_COLOR_DIVISIONES_Y};
  constexpr int kEstilo[2] = {IDC_GRAFICA_ESTILO_DIVISIONES_X, IDC_GRAFICA_ESTILO_DIVISIONES_Y};
  for (int eje = 0; eje < 2; ++eje) {
    DDX_Text(dx, kEjes[eje].divisiones, m_nMaximoDivisiones[eje]);
    IntercambiaValorBoton(dx, kColor[eje], m_colores[eje], m_colorDivisiones[eje]);
    IntercambiaValorBoton(dx, kEstilo[eje], m_estilos[eje], m_estiloDivisiones[eje]);
  }
  DDX_Check(dx, IDC_GRAFICA_ETIQUETAS_X, m_mostrarEtiquetas[0]);
  DDX_Check(dx, IDC_GRAFICA_ETIQUETAS_Y, m_mostrarEtiquetas[1]);
  for (int eje = 0; eje < 2; ++eje) DDX_CBIndex(dx, kEjes[eje].escala, m_tipoEje[eje]);
  for (int eje = 0; eje < 2; ++eje) DDX_INTL_Text(dx, kEjes[eje].parametro, m_parametroEje[eje], kDecimales, kFormato);
  // The count matters only when divisions go by number, so with divisions by step a count of 0 is
  // accepted. With divisions by number, {10, 0} passes for X and stops the save at Y.
  if (dx->m_bSaveAndValidate && m_tipoDivisiones == kDivisionesPorNumero)
    for (int eje = 0; eje < 2; ++eje)
      if (m_nMaximoDivisiones[eje] < 1) {
        AfxMessageBox(IDS_DIVISIONES_NO_VALIDAS, MB_OK | MB_ICONSTOP);
        // Fail throws after moving the focus to the control prepared here, so the message must
        // come first and the legend fields below are not read.
        dx->PrepareEditCtrl(kEjes[eje].divisiones);
        dx->Fail();
      }
  DDX_Check(dx, IDC_GRAFICA_MOSTRAR_LEYENDA, m_mostrarLeyenda);
  DDX_Radio(dx, IDC_GRAFICA_LEYENDA_ARRIBA, m_posicionLeyenda);
}

void CDlgTabGraficaOpciones::OnTitulo(UINT id) {
  // Serves both a click and the initial setup. An id that matches no title changes nothing.
  for (const ControlesTitulo& titulo : kTitulos)
    if (UINT(titulo.mostrar) == id) Habilita(titulo.texto, IsDlgButtonChecked(titulo.mostrar) != 0);
}

void CDlgTabGraficaOpciones::OnDivisiones() {
  const bool porPaso = IsDlgButtonChecked(IDC_GRAFICA_POR_PASO) != 0;
  // Step and count exclude each other, so exactly one of the two edits is left enabled on each
  // axis before the category rule is applied.
  for (const ControlesEje& eje : kEjes) {
    Habilita(eje.paso, porPaso);
    Habilita(eje.divisiones, !porPaso);
  }
  // The category axis has one division per category.
  if (m_datos && m_datos->m_tiposValores == kValoresCategorias) {
    // The loop above has already disabled one edit of this axis, so just the other is left to turn
    // off. By number with categories on X, the X count goes off too and the Y count stays enabled.
    const ControlesEje& categorias = kEjes[m_datos->m_ejeCategorias == kEjeX ? 0 : 1];
    Habilita(porPaso ? categorias.paso : categorias.divisiones, false);
  }
}

void CDlgTabGraficaOpciones::OnEscala(UINT id) {
  for (const ControlesEje& eje : kEjes) {
    if (UINT(eje.escala) != id) continue;
    const int tipo = static_cast<CComboBox*>(GetDlgItem(eje.escala))->GetCurSel();
    // The exponential scale is the one whose parameter the user types, so its text is left as it
    // stands.
    if (tipo == kEscalaExponencial) {
      Habilita(eje.parametro, true);
      continue;
    }
    const double fijo = tipo == kEscalaLogaritmica ? kBaseLogaritmica : kParametroLineal;
    // Writes to the control, not to m_parametroEje, which picks the value up at the next save. A
    // logarithmic axis shows 10 and a linear one 1, in the same decimals and format as the
    // exchange.
    SetDlgItemText(eje.parametro, nuConvertFltToIntlStr(fijo, kDecimales, kFormato));
    Habilita(eje.parametro, false);
  }
}

void CDlgTabGraficaOpciones::OnLeyenda() {
  const bool mostrar = IsDlgButtonChecked(IDC_GRAFICA_MOSTRAR_LEYENDA) != 0;
  // Relies on the position radios having consecutive ids from IDC_GRAFICA_LEYENDA_ARRIBA to
  // IDC_GRAFICA_LEYENDA_DERECHA.
  for (int id = IDC_GRAFICA_LEYENDA_ARRIBA; id <= IDC_GRAFICA_LEYENDA_DERECHA; ++id) Habilita(id, mostrar);
  Habilita(IDC_GRAFICA_FORMATO_LEYENDA, mostrar);
}

// The text's own sheet, on its text page, edits the page's copy. A title takes its edit's text
// first and gives it back; labels and legend keep their text, so only the format changes.
void CDlgTabGraficaOpciones::OnFormato(UINT id) {
  for (const BotonFormato& boton : kFormatos) {
    if (UINT(boton.id) != id) continue;
    CTexto& texto = *m_textos[boton.texto];
    // The three titles come first in the enumeration, so for them the value is also the row in
    // kTitulos.
    const bool esTitulo = boton.texto <= kTextoTituloY;
    CString guardado = texto.m_texto;
    // Reads the edit itself because m_titulos may lag behind what has been typed since the last
    // exchange.
    if (esTitulo) GetDlgItemText(kTitulos[boton.texto].texto, texto.m_texto);
    CEntityDialog::s_ultimaPagina = kPaginaFormatoTexto;
    // A false result leaves the edit and the remaining steps untouched. A title's copy then still
    // holds the text just taken from its edit.
    if (!m_motor.DialogoEntidad({&texto}, this)) return;
    if (esTitulo) {
      SetDlgItemText(kTitulos[boton.texto].texto, texto.m_texto);
    } else {
      texto.m_texto = guardado;
      // Called after the text is put back, so that it works on the restored text with the new
      // format.
      texto.ActualizarExtension();
    }
  }
}

void CDlgTabGraficaOpciones::OnDrawItem(int /*id*/, LPDRAWITEMSTRUCT dibujo) {
  // Passes the drawing request to the button object attached to the window. For a window without
  // such an object FromHandle returns a plain CWnd, the cast gives null and nothing is drawn.
  if (dibujo)
    if (auto* boton = dynamic_cast<CButton*>(CWnd::FromHandle(dibujo->hwndItem))) boton->DrawItem(dibujo);
}
