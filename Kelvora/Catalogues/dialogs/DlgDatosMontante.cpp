/*
 * Runs the level change and riser dialogs on top of the shared pipe section logic. Both start with
 * IniciarMarco and then IniciarTramo, and both take the pipe series, size and fixings back on OK.
 * The riser also works on a list of configurations held in memory: creating, editing or deleting
 * one changes that list, sets m_bBaseModificada and refills the combo. The list is written to the
 * user base only by the riser's OnOK, so Cancel discards those changes.
 */
#include "Kelvora/Catalogues/dialogs/DlgDatosMontante.h"

#include <memory>

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/ElementosProyecto.h"
#include "Kelvora/Catalogues/bases/BaseUsuario.h"
#include "Kelvora/Catalogues/bases/ItemConfBajante.h"
#include "Kelvora/Catalogues/dialogs/BotonImagen.h"
#include "Kelvora/Catalogues/dialogs/DlgBaseConfiguraBajante.h"
#include "Kelvora/Catalogues/dialogs/DlgConfiguraBajante.h"
#include "Kelvora/Catalogues/dialogs/DlgConsulta.h"
#include "Kelvora/Catalogues/dialogs/ValorPositivo.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Catalogues/res/DialogosDatos.h"
#include "OstrelaItem/OstrelaItem.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr int kImagenTuberia = 1;  // the pipe picture of the size query

}  // namespace

// The level change.

namespace {
// The control names in this file hold for one template only: IDC_EDIT_1108 is the level difference
// here and the vertical length in the riser.
constexpr UINT kHomogeneizacionNivel = IDC_COMBO_1031, kDiferencia = IDC_EDIT_1108;
constexpr UINT kNoComprobarNivel = IDC_CHECK_1363, kModeloAbrazadera = IDC_EDIT_1114, kTamanoAbrazadera = 1561;
}  // namespace

// The braces fill Controles in order: name check box, label button, fixing check box, fixing edit
// button, pipe query button. The sixth id is left out and stays 0, so there is no query button for
// the fixing rows.
CDlgDatosCambioNivel::CDlgDatosCambioNivel(CWnd* parent)
    : CDlgDatosTramo(IDD_DATOS_CAMBIO_NIVEL,
                     {IDC_CHECK_1362, IDC_BOTON_1402, IDC_CHECK_1364, IDC_BOTON_1401, IDC_BOTON_1531}, false, parent) {
  // A value other than 0 makes OnConsultar use this picture instead of looking up those of the
  // element.
  m_nImagenConsulta = kImagenTuberia;
}

void CDlgDatosCambioNivel::DoDataExchange(CDataExchange* dx) {
  CDlgDatosTramo::DoDataExchange(dx);
  DDX_CBIndex(dx, kHomogeneizacionNivel, m_nHomogeneizacion);
  cuDDX_INTL_Text(dx, kDiferencia, m_dDiferenciaNivel, -1, 3, "Longitud");
  DDX_Check(dx, kNoComprobarNivel, m_bNoComprobar);
  DDX_Text(dx, kModeloAbrazadera, m_strModeloAccesorio);
  DDX_Text(dx, kTamanoAbrazadera, m_strTamanoAccesorio);
}

BOOL CDlgDatosCambioNivel::OnInitDialog() {
  // The fixed combo is filled before IniciarMarco, whose data exchange selects m_nHomogeneizacion
  // by index; in an empty combo there would be nothing to select.
  LlenarComboFijo(*this, kHomogeneizacionNivel, IDS_HOMOGENEIZACION, kNumeroHomogeneizaciones);
  IniciarMarco();
  IniciarTramo();
  AplicarNombre();
  nuAjustarEtiquetas(this);
  return TRUE;
}

void CDlgDatosCambioNivel::OnOK() {
  // When the exchange fails the dialog stays open. AceptarTramo closes it if its own checks pass.
  if (UpdateData(TRUE)) AceptarTramo(m_bNoComprobar);
}

// The riser.

namespace {
constexpr UINT kLongitudVertical = IDC_EDIT_1108, kLongitudHorizontal = IDC_EDIT_1110;
constexpr UINT kTramoHorizontal = IDC_CHECK_1365, kHorizontalInicio = IDC_CHECK_1366;
constexpr UINT kModeloAccesorio = IDC_EDIT_1114, kTamanoAccesorio = 1561, kConsultarAccesorio = IDC_BOTON_1404;
constexpr UINT kConsumoManual = IDC_CHECK_1362, kCaudal = IDC_EDIT_1111, kPresion = IDC_EDIT_1112;
constexpr UINT kEtiquetaCaudal = 1542, kEtiquetaPresion = 1543;
constexpr UINT kUsarConfiguracion = IDC_CHECK_1525, kConfiguracion = IDC_COMBO_1031, kDescripcion = IDC_EDIT_1109;
constexpr UINT kNueva = IDC_BOTON_1531, kEditar = IDC_BOTON_1401, kEliminar = IDC_BOTON_1402;
}  // namespace

BEGIN_MESSAGE_MAP(CDlgDatosBajante, CDlgDatosTramo)
  ON_BN_CLICKED(kTramoHorizontal, &CDlgDatosBajante::OnHorizontal)
  ON_BN_CLICKED(kUsarConfiguracion, &CDlgDatosBajante::OnUsarConfiguracion)
  ON_CBN_SELCHANGE(kConfiguracion, &CDlgDatosBajante::OnConfiguracion)
  ON_BN_CLICKED(kNueva, &CDlgDatosBajante::OnNueva)
  ON_BN_CLICKED(kEditar, &CDlgDatosBajante::OnEditar)
  ON_BN_CLICKED(kEliminar, &CDlgDatosBajante::OnEliminar)
  ON_BN_CLICKED(kConsultarAccesorio, &CDlgDatosBajante::OnConsultarAccesorio)
END_MESSAGE_MAP()

CDlgDatosBajante::CDlgDatosBajante(CWnd* parent)
    : CDlgDatosTramo(IDD_DATOS_BAJANTE,
                     {IDC_CHECK_1363, IDC_BOTON_1403, IDC_CHECK_1364, IDC_BOTON_1406, IDC_BOTON_1532}, false, parent) {
  m_nImagenConsulta = kImagenTuberia;
}

// The list owns the configurations until here, after OK and Cancel alike. The combo's item
// pointers only borrow them.
CDlgDatosBajante::~CDlgDatosBajante() { ucLimpiarBase(m_lstConfiguraciones); }

// The fitting's model is not exchanged, because its edit shows the catalogue name while
// m_strModeloAccesorio must keep the model itself. The chosen configuration is read from the combo
// in OnOK.
void CDlgDatosBajante::DoDataExchange(CDataExchange* dx) {
  CDlgDatosTramo::DoDataExchange(dx);
  DDX_Control(dx, kConfiguracion, m_comboConfiguracion);
  cuDDX_INTL_Text(dx, kLongitudVertical, m_dLongitudVertical, -1, 3, "Longitud");
  DDX_Check(dx, kTramoHorizontal, m_bTramoHorizontal);
  cuDDX_INTL_Text(dx, kLongitudHorizontal, m_dLongitudHorizontal, -1, 3, "Longitud");
  DDX_Check(dx, kHorizontalInicio, m_bHorizontalInicio);
  DDX_Text(dx, kTamanoAccesorio, m_strTamanoAccesorio);
  DDX_Check(dx, kConsumoManual, m_bConsumoManual);
  cuDDX_INTL_Text(dx, kCaudal, m_dCaudal, -1, 3, "Caudal");
  // The check directly follows the exchange of the flow, since a failed validation puts the focus
  // back on the control exchanged last.
  DDV_ValorNoNegativo(dx, m_dCaudal);
  cuDDX_INTL_Text(dx, kPresion, m_dPresion, -1, 3, "Presión");
  DDX_Check(dx, kUsarConfiguracion, m_bUsarConfiguracion);
}

BOOL CDlgDatosBajante::OnInitDialog() {
  // This attaches m_comboConfiguracion and sets the check boxes, which the steps below read.
  IniciarMarco();
  ConfigurarBotonImagen(GetDlgItem(kConsultarAccesorio), IDB_CONSULTAR, IDS_TIP_CONSULTAR, m_iconosBajante[0]);
  ConfigurarBotonImagen(GetDlgItem(kNueva), IDB_ANADIR, IDS_TIP_ANADIR, m_iconosBajante[1]);
  ConfigurarBotonImagen(GetDlgItem(kEditar), IDB_EDITAR, IDS_TIP_EDITAR, m_iconosBajante[2]);
  ConfigurarBotonImagen(GetDlgItem(kEliminar), IDB_ELIMINAR, IDS_TIP_ELIMINAR, m_iconosBajante[3]);
  IniciarTramo();
  OnHorizontal();
  Habilitar(m_bConsumoManual, {kCaudal, kPresion, kEtiquetaCaudal, kEtiquetaPresion});
  // Without its fitting in the catalogue the riser offers no configuration; the rest still runs.
  const CContextoAplicacion* aplicacion = DameAplicacion();
  const CModeloCatalogo* accesorio =
      aplicacion ? aplicacion->m_baseAccesorios.BuscarModelo(m_strModeloAccesorio) : nullptr;
  if (accesorio) {
    SetDlgItemText(kModeloAccesorio, accesorio->DameNombre());
    CargarBaseConfBajantes(m_lstConfiguraciones);
    RellenarConfiguraciones();
  }
  AplicarNombre();
  OnUsarConfiguracion();
  nuAjustarEtiquetas(this);
  return TRUE;
}

void CDlgDatosBajante::OnHorizontal() {
  m_bTramoHorizontal = AplicarCheck(kTramoHorizontal, {kHorizontalInicio});
  // The flag is inverted: a ticked box gives 1, so the edit gets read-only 0. The length is made
  // read-only, not disabled, so it can still be selected and copied.
  GetDlgItem(kLongitudHorizontal)->SendMessage(EM_SETREADONLY, WPARAM(!m_bTramoHorizontal));
}

void CDlgDatosBajante::OnUsarConfiguracion() {
  m_bUsarConfiguracion = AplicarCheck(kUsarConfiguracion, {kConfiguracion, kDescripcion, kNueva, kEditar, kEliminar});
}

// Rebuilds the combo from the list and selects the entry whose reference equals
// m_strConfiguracion. With references A, B, C and B stored, index 1 is selected; with no match,
// elegida stays -1 and index 0 is taken. Callers set m_strConfiguracion first to decide what is
// shown.
void CDlgDatosBajante::RellenarConfiguraciones() {
  m_comboConfiguracion.ResetContent();
  int elegida = -1;
  for (POSITION pos = m_lstConfiguraciones.GetHeadPosition(); pos;) {
    auto* configuracion = static_cast<CItemConfBajante*>(m_lstConfiguraciones.GetNext(pos));
    const int indice = m_comboConfiguracion.AddString(configuracion->m_strReferencia);
    m_comboConfiguracion.SetItemDataPtr(indice, configuracion);
    // The first match wins if a reference is repeated.
    if (elegida < 0 && configuracion->m_strReferencia == m_strConfiguracion) elegida = indice;
  }
  // Without this return Elegida would give null for an empty combo and the line that shows the
  // description would dereference it.
  if (m_comboConfiguracion.GetCount() == 0) return;
  m_comboConfiguracion.SetCurSel(elegida < 0 ? 0 : elegida);
  SetDlgItemText(kDescripcion, Elegida()->m_strDescripcion);
}

// The pointer belongs to m_lstConfiguraciones and must not be deleted without removing it from
// there. It is null when nothing is selected.
CItemConfBajante* CDlgDatosBajante::Elegida() const {
  const int elegida = m_comboConfiguracion.GetCurSel();
  return elegida < 0 ? nullptr : static_cast<CItemConfBajante*>(m_comboConfiguracion.GetItemDataPtr(elegida));
}

void CDlgDatosBajante::OnConfiguracion() {
  const CItemConfBajante* configuracion = Elegida();
  if (!configuracion) return;
  m_strConfiguracion = configuracion->m_strReferencia;
  SetDlgItemText(kDescripcion, configuracion->m_strDescripcion);
}

void CDlgDatosBajante::OnNueva() {
  const CElementosProyecto* elementos = DameElementosProyecto();
  CMontanteBajante* montante = elementos ? elementos->DameMontante(m_idEntidad) : nullptr;
  if (!montante) return;
  // The unique_ptr owns the new configuration while the dialog runs, so Cancel frees it without
  // touching the list.
  auto nueva = std::make_unique<CItemConfBajante>();
  CDlgConfiguraBajante dialogo(this);
  dialogo.m_pMontante = montante;
  dialogo.m_pConfiguracion = nueva.get();
  dialogo.m_pConfiguraciones = &m_lstConfiguraciones;
  if (dialogo.DoModal() != IDOK) return;
  // The reference is copied before release empties the pointer, and it makes the refill select the
  // new entry.
  m_strConfiguracion = nueva->m_strReferencia;
  m_lstConfiguraciones.AddTail(nueva.release());
  m_bBaseModificada = TRUE;
  RellenarConfiguraciones();
}

void CDlgDatosBajante::OnEditar() {
  CItemConfBajante* configuracion = Elegida();
  const CElementosProyecto* elementos = DameElementosProyecto();
  CMontanteBajante* montante = elementos ? elementos->DameMontante(m_idEntidad) : nullptr;
  if (!configuracion || !montante) return;
  CDlgConfiguraBajante dialogo(this);
  dialogo.m_pMontante = montante;
  // The dialog gets the object held in the list, not a copy, so no item is added after OK. System
  // configurations are opened read-only.
  dialogo.m_pConfiguracion = configuracion;
  dialogo.m_pConfiguraciones = &m_lstConfiguraciones;
  dialogo.m_bSoloLectura = configuracion->m_bSistema;
  if (dialogo.DoModal() != IDOK) return;
  // The reference may have been edited, so it is taken again before the combo is refilled.
  m_strConfiguracion = configuracion->m_strReferencia;
  m_bBaseModificada = TRUE;
  RellenarConfiguraciones();
}

void CDlgDatosBajante::OnEliminar() {
  CItemConfBajante* configuracion = Elegida();
  if (!configuracion) return;
  // Configurations of the system cannot be deleted, and the user is told so before any
  // confirmation is asked.
  if (configuracion->m_bSistema) {
    AfxMessageBox(IDS_BAJANTE_SISTEMA, MB_ICONINFORMATION);
    return;
  }
  if (AfxMessageBox(IDS_BAJANTE_ELIMINAR, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
  // The item leaves the list before it is deleted. Until the refill below, the combo still holds
  // the old pointer, so Elegida must not be called in between.
  m_lstConfiguraciones.RemoveAt(m_lstConfiguraciones.Find(configuracion));
  delete configuracion;
  m_strConfiguracion.Empty();
  // The description is cleared here because RellenarConfiguraciones returns early, without
  // touching it, when the last configuration is gone.
  SetDlgItemText(kDescripcion, "");
  m_bBaseModificada = TRUE;
  RellenarConfiguraciones();
}

void CDlgDatosBajante::OnConsultarAccesorio() {
  ConsultarTamanosElemento(CDlgConsulta::kAccesorios, m_strModeloAccesorio);
}

// Does not go through AceptarTramo, because the riser has no dimensioned-by-hand rule and must
// write the configurations between the fixing checks and closing.
void CDlgDatosBajante::OnOK() {
  if (!UpdateData(TRUE)) return;
  TomarSerieYTamano();
  // This also picks up an entry that a refill selected by default. With no selection the index is
  // -1 and m_strConfiguracion keeps its value.
  if (const int elegida = m_comboConfiguracion.GetCurSel(); elegida >= 0)
    m_comboConfiguracion.GetLBText(elegida, m_strConfiguracion);
  // The fixing checks come before the base is written, so a refused OK leaves the base as it was.
  if (!TomarFijacionesElegidas()) return;
  // The base is written only after a change. If writing fails the dialog stays open with the flag
  // still set, so the next OK tries again.
  if (m_bBaseModificada && !GuardarConfiguracionesBajante(m_lstConfiguraciones)) return;
  EndDialog(IDOK);
}
