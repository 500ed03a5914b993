/*
 * Implements the data dialogs of three kinds of element: fitting, valve and consumer. All derive
 * from CDlgDatosElemento, fill a model combo from a catalogue, and offer a size query for the
 * current model. The combo shows models, but what the dialogs keep is the model's reference in
 * m_strModelo, updated when the selection changes and again in OnOK. The valve and the consumer
 * also adapt their controls to the model or the options in force.
 */
#include "Kelvora/Catalogues/dialogs/DlgDatosAccesorio.h"

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/ElementosProyecto.h"
#include "Kelvora/Catalogues/ImagenesElemento.h"
#include "Kelvora/Catalogues/NombresGlobales.h"
#include "Kelvora/Catalogues/dialogs/BotonImagen.h"
#include "Kelvora/Catalogues/dialogs/CombosOpciones.h"
#include "Kelvora/Catalogues/dialogs/DlgConsulta.h"
#include "Kelvora/Catalogues/dialogs/ValorPositivo.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Catalogues/res/DialogosDatos.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/DataExchange.h"

namespace {

// Ids shared by the dialogs below. Each dialog gives its own meaning to the numbered controls:
// IDC_CHECK_1360 is the name check of the fitting, the forced model of the valve and the manual
// consumption of the consumer.
constexpr UINT kModelo = IDC_COMBO_1029, kConsultar = IDC_BOTON_1531, kTamano = IDC_EDIT_1109;
constexpr UINT kRotulacion = IDC_BOTON_1401;
constexpr int kLongitudNombreCapa = 255;
constexpr const char* kFamiliaAparatos = "Dravenics";
constexpr int kTipoAparatoRapido = 36, kTipoAparato = 20;

// Gives the model behind the selected item, or null when nothing is selected. The pointer is the
// one stored in the combo and is not owned by the caller.
const CModeloFiguras* ModeloDelCombo(const CComboBox& combo) {
  const int elegido = combo.GetCurSel();
  return elegido < 0 ? nullptr : static_cast<const CModeloFiguras*>(combo.GetItemDataPtr(elegido));
}

// The name of the entity's layer; empty when it has none.
CString NombreCapaEntidad(DWORD idEntidad) {
  DWORD capa = 0;
  if (!sgDameCapa(idEntidad, &capa)) return {};
  // One byte longer than the limit passed below and zeroed, so a name of 255 characters still ends
  // in a terminator.
  char nombre[kLongitudNombreCapa + 1] = {};
  if (!sgDameNombreCapa(capa, nombre, kLongitudNombreCapa)) return {};
  return nombre;
}

}  // namespace

// The fitting.

namespace {
constexpr UINT kNombreAccesorio = IDC_CHECK_1360, kPermanente = IDC_CHECK_1361, kEtiquetaNombre = 1571;
}  // namespace

BEGIN_MESSAGE_MAP(CDlgDatosAccesorio, CDlgDatosElemento)
  ON_BN_CLICKED(kPermanente, &CDlgDatosAccesorio::OnPermanente)
  ON_CBN_SELCHANGE(kModelo, &CDlgDatosAccesorio::OnModelo)
  ON_BN_CLICKED(kConsultar, &CDlgDatosAccesorio::OnConsultar)
END_MESSAGE_MAP()

CDlgDatosAccesorio::CDlgDatosAccesorio(CWnd* parent)
    : CDlgDatosElemento(IDD_DATOS_ACCESORIO, kNombreAccesorio, kRotulacion, false, parent) {}

void CDlgDatosAccesorio::DoDataExchange(CDataExchange* dx) {
  CDlgDatosElemento::DoDataExchange(dx);
  DDX_Control(dx, kModelo, m_comboModelo);
  DDX_Text(dx, kTamano, m_strTamano);
  DDX_Check(dx, kPermanente, m_bPermanente);
}

BOOL CDlgDatosAccesorio::OnInitDialog() {
  IniciarMarco();
  ConfigurarBotonImagen(GetDlgItem(kConsultar), IDB_CONSULTAR, IDS_TIP_CONSULTAR, m_icono);
  nuAjustarEtiquetas(this);
  // A fitting the calculation placed has no label and may be made permanent.
  if (NombreCapaEntidad(m_idEntidad) == kCapaCalculo) {
    // Swaps the name check and its labelling button for a plain caption and the check that makes
    // the fitting permanent. OnPermanente reverses this when that check is set.
    Mostrar(FALSE, {kNombreAccesorio, kRotulacion});
    Mostrar(TRUE, {kEtiquetaNombre, kPermanente});
  }
  if (CContextoAplicacion* aplicacion = DameAplicacion()) {
    // The combo is given a local copy, so filling it cannot alter m_strModelo.
    CString modelo = m_strModelo;
    aplicacion->m_baseAccesorios.LlenarComboModelosTipo(m_comboModelo, m_nTipoAccesorio, &m_strSerie, &modelo);
  }
  AplicarNombre();
  return TRUE;
}

void CDlgDatosAccesorio::OnPermanente() {
  // Reads the button directly rather than through UpdateData, which would exchange and validate
  // the other fields in the middle of editing.
  m_bPermanente = IsDlgButtonChecked(kPermanente) ? 1 : 0;
  Mostrar(m_bPermanente, {kNombreAccesorio, kRotulacion});
  // The caption and the name check are alternatives, so one is shown exactly when the other is
  // hidden.
  GetDlgItem(kEtiquetaNombre)->ShowWindow(m_bPermanente ? SW_HIDE : SW_SHOW);
}

void CDlgDatosAccesorio::OnModelo() { ModeloElegido(m_comboModelo, m_strModelo); }

void CDlgDatosAccesorio::OnConsultar() { ConsultarTamanosElemento(CDlgConsulta::kAccesorios, m_strModelo); }

void CDlgDatosAccesorio::OnOK() {
  if (!UpdateData(TRUE)) return;
  // An empty combo, as when there is no application object to fill it, leaves the stored reference
  // untouched.
  if (m_comboModelo.GetCount() > 0) ModeloElegido(m_comboModelo, m_strModelo);
  EndDialog(IDOK);
}

// The valve.

namespace {
constexpr UINT kModeloForzado = IDC_CHECK_1360, kSobreComponente = IDC_CHECK_1361, kNombreValvula = IDC_CHECK_1362;
constexpr UINT kPresion = IDC_EDIT_1108, kEtiquetaPresion = 1561;
// Model types that can be mounted on a component; AplicarMontaje enables the option for these
// alone.
constexpr int kTiposMontables[] = {9, 16, 17};
}  // namespace

BEGIN_MESSAGE_MAP(CDlgDatosValvula, CDlgDatosElemento)
  ON_BN_CLICKED(kModeloForzado, &CDlgDatosValvula::OnModeloForzado)
  ON_CBN_SELCHANGE(kModelo, &CDlgDatosValvula::OnModelo)
  ON_BN_CLICKED(kConsultar, &CDlgDatosValvula::OnConsultar)
END_MESSAGE_MAP()

CDlgDatosValvula::CDlgDatosValvula(CWnd* parent)
    : CDlgDatosElemento(IDD_DATOS_VALVULA, kNombreValvula, kRotulacion, false, parent) {}

void CDlgDatosValvula::DoDataExchange(CDataExchange* dx) {
  CDlgDatosElemento::DoDataExchange(dx);
  DDX_Control(dx, kModelo, m_comboModelo);
  DDX_Check(dx, kModeloForzado, m_bModeloForzado);
  DDX_Text(dx, kTamano, m_strTamano);
  cuDDX_INTL_Text(dx, kPresion, m_dPresion, -1, 3, "Presión");
  DDX_Check(dx, kSobreComponente, m_bSobreComponente);
}

BOOL CDlgDatosValvula::OnInitDialog() {
  IniciarMarco();
  ConfigurarBotonImagen(GetDlgItem(kConsultar), IDB_CONSULTAR, IDS_TIP_CONSULTAR, m_icono);
  const CElementosProyecto* elementos = DameElementosProyecto();
  // The kind comes from the project's elements. Without them the valve is treated as a regulating
  // one, and its pressure fields stay visible.
  const bool corte = elementos && elementos->DameClase(m_idEntidad) == kClaseValvulaCorte;
  if (corte) Mostrar(FALSE, {kEtiquetaPresion, kPresion});
  if (CContextoAplicacion* aplicacion = DameAplicacion()) {
    CString modelo = m_strModelo;
    // The flag is the reverse of corte: FALSE lists shut-off valves and TRUE regulating valves.
    aplicacion->m_baseValvulas.LlenarComboModelos(m_comboModelo, !corte, &modelo);
  }
  // Runs the click handler once by hand, so the model combo matches the check box from the start.
  OnModeloForzado();
  AplicarNombre();
  // Reads the combo's selection, so it has to follow the filling of the combo.
  AplicarMontaje();
  nuAjustarEtiquetas(this);
  return TRUE;
}

void CDlgDatosValvula::OnModeloForzado() { m_bModeloForzado = AplicarCheck(kModeloForzado, {kModelo}); }

// Enables the mounting option according to the selected model's type: 16 enables it, 10 disables
// it. With no model selected the option is disabled too.
void CDlgDatosValvula::AplicarMontaje() {
  const CModeloFiguras* modelo = ModeloDelCombo(m_comboModelo);
  bool montable = false;
  for (const int tipo : kTiposMontables) montable = montable || (modelo && modelo->DameTipo() == tipo);
  Habilitar(montable, {kSobreComponente});
}

void CDlgDatosValvula::OnModelo() {
  CString elegido;
  // Choosing the same model again stops here, which keeps the size already chosen.
  if (!ModeloElegido(m_comboModelo, elegido) || elegido == m_strModelo) return;
  // Another model: the size chosen for the old one means nothing for it.
  m_strModelo = elegido;
  m_strTamano.Empty();
  // The edit box is cleared along with the member, because UpdateData in OnOK would otherwise read
  // the old size back.
  SetDlgItemText(kTamano, "");
  AplicarMontaje();
}

void CDlgDatosValvula::OnConsultar() {
  // Both stay 0 when there are no project elements, and the query then shows no pictures.
  int primero = 0, segundo = 0;
  if (const CElementosProyecto* elementos = DameElementosProyecto())
    elementos->DameTiposValvula(m_strModelo, primero, segundo);
  ConsultarTamanos(CDlgConsulta::kValvulas, m_strModelo, primero, segundo);
}

void CDlgDatosValvula::OnOK() {
  if (!UpdateData(TRUE)) return;
  // The combo's choice is taken over only while the model is forced; otherwise m_strModelo keeps
  // its value.
  if (m_comboModelo.GetCount() > 0 && m_bModeloForzado) ModeloElegido(m_comboModelo, m_strModelo);
  EndDialog(IDOK);
}

// The consumer.

namespace {
constexpr UINT kConsumoManual = IDC_CHECK_1360, kNombreAparato = IDC_CHECK_1361;
constexpr UINT kCaudal = IDC_EDIT_1108, kPresionMinima = IDC_EDIT_1109, kTamanoAparato = IDC_EDIT_1111;
constexpr UINT kEtiquetaCaudal = 1539, kEtiquetaPresionMinima = 1540;
}  // namespace

BEGIN_MESSAGE_MAP(CDlgDatosAparato, CDlgDatosElemento)
  ON_CBN_SELCHANGE(kModelo, &CDlgDatosAparato::OnModelo)
  ON_BN_CLICKED(kConsultar, &CDlgDatosAparato::OnConsultar)
END_MESSAGE_MAP()

CDlgDatosAparato::CDlgDatosAparato(CWnd* parent)
    : CDlgDatosElemento(IDD_DATOS_APARATO, kNombreAparato, kRotulacion, false, parent) {}

void CDlgDatosAparato::DoDataExchange(CDataExchange* dx) {
  CDlgDatosElemento::DoDataExchange(dx);
  DDX_Control(dx, kModelo, m_comboModelo);
  DDX_Text(dx, kTamanoAparato, m_strTamano);
  DDX_Check(dx, kConsumoManual, m_bConsumoManual);
  cuDDX_INTL_Text(dx, kCaudal, m_dCaudal, -1, 3, "Caudal");
  // Placed straight after the exchange of the flow, since a validator acts on the control
  // exchanged last. It rejects negative values, and the pressure has no such limit.
  DDV_ValorNoNegativo(dx, m_dCaudal);
  cuDDX_INTL_Text(dx, kPresionMinima, m_dPresion, -1, 3, "Presión");
}

BOOL CDlgDatosAparato::OnInitDialog() {
  IniciarMarco();
  ConfigurarBotonImagen(GetDlgItem(kConsultar), IDB_CONSULTAR, IDS_TIP_CONSULTAR, m_icono);
  if (CContextoAplicacion* aplicacion = DameAplicacion()) {
    CString familia = kFamiliaAparatos, modelo = m_strModelo;
    // Only type 36 has a list of its own; any other value, an unset one included, falls back to
    // type 20.
    const int tipo = m_nTipoModelo == kTipoAparatoRapido ? kTipoAparatoRapido : kTipoAparato;
    aplicacion->m_baseAccesorios.LlenarComboModelosTipo(m_comboModelo, tipo, &familia, &modelo);
  }
  // Flow and minimum pressure can be edited only with manual consumption; their captions are
  // enabled or greyed with them.
  Habilitar(m_bConsumoManual, {kCaudal, kPresionMinima, kEtiquetaCaudal, kEtiquetaPresionMinima});
  AplicarNombre();
  nuAjustarEtiquetas(this);
  return TRUE;
}

void CDlgDatosAparato::OnModelo() {
  const CModeloFiguras* modelo = ModeloDelCombo(m_comboModelo);
  if (!modelo) return;
  // The type is kept together with the reference, because OnConsultar derives the pictures from
  // it.
  m_nTipoModelo = modelo->DameTipo();
  m_strModelo = modelo->DameReferencia();
}

void CDlgDatosAparato::OnConsultar() {
  int primero = 0, segundo = 0;
  if (const CContextoAplicacion* aplicacion = DameAplicacion(); aplicacion && aplicacion->m_pImagenesElemento)
    aplicacion->m_pImagenesElemento->DameTiposAccesorio(m_nTipoModelo, primero, segundo);
  ConsultarTamanos(CDlgConsulta::kAccesorios, m_strModelo, primero, segundo);
}

void CDlgDatosAparato::OnOK() {
  if (!UpdateData(TRUE)) return;
  // With no selection the reference the dialog was opened with survives, even if the catalogue
  // does not list it.
  if (m_comboModelo.GetCurSel() >= 0) ModeloElegido(m_comboModelo, m_strModelo);
  EndDialog(IDOK);
}
