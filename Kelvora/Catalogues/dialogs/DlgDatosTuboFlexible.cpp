/*
 * Lets the user choose a hose by series, then model, then size, and names the drawing symbol for
 * each mount. The three lists form a chain: a new series refills the models, and the model taken
 * from that list decides the sizes. Handlers keep the text members current while the dialog runs,
 * and OnOK reads the three combos once more before closing. The other fields travel through the
 * data exchange.
 */
#include "Kelvora/Catalogues/dialogs/DlgDatosTuboFlexible.h"

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/dialogs/BotonImagen.h"
#include "Kelvora/Catalogues/dialogs/CombosOpciones.h"
#include "Kelvora/Catalogues/dialogs/DlgConsulta.h"
#include "Kelvora/Catalogues/dialogs/DlgDatosTramo.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Catalogues/res/DialogosDatos.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/DataExchange.h"

namespace {

// These ids belong to this template alone: IDC_CHECK_1360 is the name check box here, while the
// pipe section dialogs use it to force the series.
constexpr UINT kTipoTramo = IDC_COMBO_1031, kMontaje = IDC_COMBO_1032, kSerie = IDC_COMBO_1029;
constexpr UINT kModelo = IDC_COMBO_1030, kTamano = IDC_COMBO_1033, kHomogeneizacion = IDC_COMBO_1034;
constexpr UINT kTamanoForzado = IDC_CHECK_1361, kConsultar = IDC_BOTON_1531;
constexpr int kPrimeraImagenTuboFlexible = 50;

// By mount: the full-size symbol, then the half-size one.
constexpr const char* kSimbolos[][2] = {
    {"KVRF_TFLEX_1M", "KVRF_TFLEX_05M"},
    {"KVRF_TFLEX_1Mc90D", "KVRF_TFLEX_05Mc90D"},
    {"KVRF_TFLEX_1Mc90I", "KVRF_TFLEX_05Mc90I"},
    {"KVRF_TFLEX_1Mc180", "KVRF_TFLEX_05Mc180"},
};

}  // namespace

CString DameSimboloTuboFlexible(int montaje, bool mitad) {
  // Valid mounts are 0 to 3, and any other value gives an empty string. Mount 2 at half size gives
  // KVRF_TFLEX_05Mc90I.
  if (montaje < 0 || montaje >= int(std::size(kSimbolos))) return {};
  return kSimbolos[montaje][mitad ? 1 : 0];
}

BEGIN_MESSAGE_MAP(CDlgDatosTuboFlexible, CDlgDatosElemento)
  ON_CBN_SELCHANGE(kSerie, &CDlgDatosTuboFlexible::OnSerie)
  ON_CBN_SELCHANGE(kModelo, &CDlgDatosTuboFlexible::OnModelo)
  ON_CBN_SELCHANGE(kTamano, &CDlgDatosTuboFlexible::OnTamano)
  ON_CBN_SELCHANGE(kTipoTramo, &CDlgDatosTuboFlexible::OnTipoTramo)
  ON_BN_CLICKED(kTamanoForzado, &CDlgDatosTuboFlexible::OnTamanoForzado)
  ON_BN_CLICKED(kConsultar, &CDlgDatosTuboFlexible::OnConsultar)
END_MESSAGE_MAP()

CDlgDatosTuboFlexible::CDlgDatosTuboFlexible(CWnd* parent)
    : CDlgDatosElemento(IDD_DATOS_TUBO_FLEXIBLE, IDC_CHECK_1360, IDC_BOTON_1401, true, parent) {}

// Series, model and size are exchanged only as controls; their texts are read by the handlers and
// OnOK.
void CDlgDatosTuboFlexible::DoDataExchange(CDataExchange* dx) {
  CDlgDatosElemento::DoDataExchange(dx);
  DDX_Control(dx, kSerie, m_comboSerie);
  DDX_Control(dx, kModelo, m_comboModelo);
  DDX_Control(dx, kTamano, m_comboTamano);
  DDX_CBIndex(dx, kTipoTramo, m_nTipoTramo);
  DDX_CBIndex(dx, kMontaje, m_nMontaje);
  DDX_Check(dx, kTamanoForzado, m_bTamanoForzado);
  DDX_CBIndex(dx, kHomogeneizacion, m_nHomogeneizacion);
}

BOOL CDlgDatosTuboFlexible::OnInitDialog() {
  // The three fixed combos are filled before IniciarMarco, because its data exchange selects their
  // items by index.
  LlenarComboFijo(*this, kTipoTramo, IDS_TIPOS_TRAMO_TUBO, kNumeroTiposTramo);
  LlenarComboFijo(*this, kMontaje, IDS_MONTAJES_TUBO, kNumeroMontajes);
  LlenarComboFijo(*this, kHomogeneizacion, IDS_HOMOGENEIZACION, kNumeroHomogeneizaciones);
  IniciarMarco();
  ConfigurarBotonImagen(GetDlgItem(kConsultar), IDB_CONSULTAR, IDS_TIP_CONSULTAR, m_icono);
  if (CContextoAplicacion* aplicacion = DameAplicacion()) aplicacion->m_baseTuberia.LlenarComboFamilias(m_comboSerie, &m_strSerie);
  RellenarModelosYTamanos();
  AplicarNombre();
  // Enables the size combo only while its box is ticked.
  OnTamanoForzado();
  nuAjustarEtiquetas(this);
  return TRUE;
}

void CDlgDatosTuboFlexible::RellenarModelosYTamanos() {
  CContextoAplicacion* aplicacion = DameAplicacion();
  // Without the application the combos stay empty, and OnOK then refuses to close.
  if (!aplicacion) return;
  aplicacion->m_baseAccesorios.LlenarComboModelosTipo(m_comboModelo, kTipoTuboFlexible, &m_strSerie, &m_strModelo);
  // The model is taken from the refilled combo before the sizes are listed, since the model of the
  // previous series may not be in it.
  ModeloElegido(m_comboModelo, m_strModelo);
  aplicacion->m_baseAccesorios.LlenarComboDiametrosFlexible(m_comboTamano, &m_strSerie, &m_strModelo, &m_strTamano);
}

void CDlgDatosTuboFlexible::OnSerie() {
  // With no series selected the models and sizes are left alone.
  if (!TextoElegido(m_comboSerie, m_strSerie)) return;
  RellenarModelosYTamanos();
}

void CDlgDatosTuboFlexible::OnModelo() { ModeloElegido(m_comboModelo, m_strModelo); }

void CDlgDatosTuboFlexible::OnTamano() {
  // An unforced size is not followed here, though OnOK reads the combo in either case.
  if (m_bTamanoForzado) TextoElegido(m_comboTamano, m_strTamano);
}

void CDlgDatosTuboFlexible::OnTipoTramo() {
  const int elegido = static_cast<CComboBox*>(GetDlgItem(kTipoTramo))->GetCurSel();
  // An index of -1, nothing selected, must not replace the stored type.
  if (elegido >= 0) m_nTipoTramo = elegido;
}

void CDlgDatosTuboFlexible::OnTamanoForzado() { m_bTamanoForzado = AplicarCheck(kTamanoForzado, {kTamano}); }

void CDlgDatosTuboFlexible::OnConsultar() {
  // The query shows one fixed picture; the 0 means no second one.
  ConsultarTamanos(CDlgConsulta::kAccesorios, m_strModelo, kPrimeraImagenTuboFlexible, 0);
}

void CDlgDatosTuboFlexible::OnOK() {
  // A series without hose models leaves nothing to choose: only Cancel closes.
  if (m_comboSerie.GetCurSel() < 0 || m_comboModelo.GetCurSel() < 0 || m_comboTamano.GetCurSel() < 0) return;
  if (!UpdateData(TRUE)) return;
  TextoElegido(m_comboSerie, m_strSerie);
  ModeloElegido(m_comboModelo, m_strModelo);
  // The selection was checked above, so the index is valid. The size is stored even when it is not
  // forced, unlike in the pipe section dialogs.
  m_comboTamano.GetLBText(m_comboTamano.GetCurSel(), m_strTamano);
  EndDialog(IDOK);
}
