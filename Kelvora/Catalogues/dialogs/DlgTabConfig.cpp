/*
 * Shows and edits the project's default materials directly in the project object, without an OK
 * step of its own. Actualizar fills the combos and the fixing list from the loaded catalogues and
 * the project; the change handlers write each choice back and mark the project as modified.
 * Fixings travel as composed strings: RellenarFijaciones unpacks them into ticked rows, and
 * TomarFijaciones rebuilds them from those rows. Both must agree on the order of the fields and on
 * the columns.
 */
#include "Kelvora/Catalogues/dialogs/DlgTabConfig.h"

#include "Kelvora/Catalogues/CamposTexto.h"
#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/OpcionesProyecto.h"
#include "Kelvora/Catalogues/catalogues/ModeloCatalogo.h"
#include "Kelvora/Catalogues/dialogs/BotonImagen.h"
#include "Kelvora/Catalogues/dialogs/CombosOpciones.h"
#include "Kelvora/Catalogues/dialogs/ListaFijaciones.h"
#include "Kelvora/Catalogues/dialogs/DlgBaseConfiguraBajante.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"

namespace {

// The pipe lengths a run is preferably made of (metres), by the project's option.
constexpr double kLongitudesTuberia[] = {4.0, 5.8};

// These values are the column indexes, so they must follow the order in which OnInitDialog inserts
// the columns.
enum ColumnaFijacion { kAccesorio, kMetros, kDim, kCp };
constexpr int kCodigoFijacion = 1;

CString Cadena(UINT id) {
  CString texto;
  texto.LoadString(id);
  return texto;
}

// Each row carries a pointer to its catalogue model as item data. The list does not own the model,
// and callers check for null.
const CModeloCatalogo* ModeloDeFila(const CListCtrl& lista, int fila) {
  return reinterpret_cast<const CModeloCatalogo*>(lista.GetItemData(fila));
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgTabConfig, CDialogEx)
  ON_CBN_SELCHANGE(IDC_SERIE_TUBERIAS, &CDlgTabConfig::OnCambioSerie)
  ON_CBN_SELCHANGE(IDC_VALVULAS_CORTE, &CDlgTabConfig::OnCambioCorte)
  ON_CBN_SELCHANGE(IDC_VALVULAS_REGULADORAS, &CDlgTabConfig::OnCambioReguladoras)
  ON_CBN_SELCHANGE(IDC_CONFIGURACION_BAJANTE, &CDlgTabConfig::OnCambioConfiguracion)
  ON_CBN_SELCHANGE(IDC_TIPO_LONGITUD_TUBERIA, &CDlgTabConfig::OnCambioLongitudTuberia)
  ON_EN_CHANGE(IDC_LONGITUD_BAJANTE, &CDlgTabConfig::OnCambioLongitudBajante)
  ON_EN_KILLFOCUS(IDC_LONGITUD_BAJANTE, &CDlgTabConfig::OnSalidaLongitudBajante)
  ON_BN_CLICKED(IDC_CONFIGURACION, &CDlgTabConfig::OnBaseConfiguraciones)
  ON_BN_CLICKED(IDC_EDITAR_FIJACION, &CDlgTabConfig::OnEditarFijacion)
  ON_NOTIFY(NM_DBLCLK, IDC_LISTA, &CDlgTabConfig::OnDobleClicLista)
  ON_NOTIFY(NM_CLICK, IDC_LISTA, &CDlgTabConfig::OnClicLista)
  ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CDlgTabConfig::CDlgTabConfig(COpcionesProyecto& proyecto, CWnd* parent)
    : CDialogEx(IDD_TAB_CONFIG, parent), m_proyecto(proyecto) {}

// Works straight on the project's members, so reading the controls changes the project at once.
// The flag is true only while values go to the controls, so that a change notice from the riser
// length edit at that moment is not taken for the user's.
void CDlgTabConfig::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  m_bMostrando = !dx->m_bSaveAndValidate;
  DDX_Control(dx, IDC_SERIE_TUBERIAS, m_comboSerie);
  DDX_Control(dx, IDC_VALVULAS_CORTE, m_comboCorte);
  DDX_Control(dx, IDC_VALVULAS_REGULADORAS, m_comboReguladoras);
  DDX_Control(dx, IDC_CONFIGURACION_BAJANTE, m_comboConfiguraciones);
  DDX_Control(dx, IDC_LISTA, m_lista);
  DDX_Control(dx, IDC_CONFIGURACION, m_botonBase);
  DDX_Control(dx, IDC_EDITAR_FIJACION, m_botonEditar);
  DDX_CBIndex(dx, IDC_TIPO_LONGITUD_TUBERIA, m_proyecto.m_nTipoLongTub);
  cuDDX_INTL_Text(dx, IDC_LONGITUD_BAJANTE, m_proyecto.m_dLongBajante, -1, 2, "Longitud");
  m_bMostrando = false;
}

BOOL CDlgTabConfig::OnInitDialog() {
  // The lengths are added before the base call, whose exchange selects the project's one by index.
  // The index is what the project stores, so the order of kLongitudesTuberia matters: 0 is 4.0 m
  // and 1 is 5.8 m.
  auto* longitudes = static_cast<CComboBox*>(GetDlgItem(IDC_TIPO_LONGITUD_TUBERIA));
  for (const double longitud : kLongitudesTuberia) longitudes->AddString(nuConvertFltToIntlStr(longitud, 2, 2) + " m.");
  CDialogEx::OnInitDialog();
  cuCompletarEtiquetas(m_hWnd);
  ConfigurarBotonImagen(&m_botonBase, IDB_EDITAR, IDS_TIP_EDITAR, m_iconos[0]);
  ConfigurarBotonImagen(&m_botonEditar, IDB_EDITAR, IDS_TIP_EDITAR, m_iconos[1]);
  // Must be set before the call to Actualizar below, which returns at once while it is 0.
  m_bInicializado = 1;

  m_lista.SetExtendedStyle(m_lista.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES | LVS_EX_GRIDLINES);
  CRect cliente;
  m_lista.GetClientRect(&cliente);
  // A client width of 400 gives 275 to the fitting and 100 to the metres, which leaves 25 free.
  m_lista.InsertColumn(kAccesorio, Cadena(IDS_COLUMNA_ACCESORIO), LVCFMT_LEFT, cliente.Width() * 3 / 4 - 25);
  m_lista.InsertColumn(kMetros, Cadena(IDS_COLUMNA_METROS_UNIDAD), LVCFMT_LEFT, cliente.Width() / 4);
  // These two columns have no width: they keep values of the fixing with its row, out of sight,
  // until TomarFijaciones reads them back.
  m_lista.InsertColumn(kDim, Cadena(IDS_COLUMNA_DIM), LVCFMT_LEFT, 0);
  m_lista.InsertColumn(kCp, Cadena(IDS_COLUMNA_CP), LVCFMT_LEFT, 0);

  Actualizar();
  nuAjustarEtiquetas(this);
  return TRUE;
}

void CDlgTabConfig::Actualizar() {
  // Before the first exchange the combos and the list have no window to fill, so an early call
  // does nothing.
  if (!m_bInicializado) return;
  if (CContextoAplicacion* aplicacion = DameAplicacion()) {
    aplicacion->m_baseTuberia.LlenarComboFamilias(m_comboSerie, &m_proyecto.m_strSerieTuberias);
    // The flag selects the kind of valve: FALSE fills the shut-off combo, TRUE the regulating one.
    aplicacion->m_baseValvulas.LlenarComboModelos(m_comboCorte, FALSE, &m_proyecto.m_strSerieValvulasCorte);
    aplicacion->m_baseValvulas.LlenarComboModelos(m_comboReguladoras, TRUE, &m_proyecto.m_strSerieValvulasReguladoras);
  }
  RellenarConfiguracionesBajante();
  RellenarFijaciones();
}

void CDlgTabConfig::RellenarConfiguracionesBajante() {
  LlenarComboConfiguraciones(m_comboConfiguraciones, m_proyecto.m_strConfBajante);
}

// Lists the catalogue's fixings first and then lays the project's entries over them. Each entry is
// matched to a row by model reference; that row takes the entry's metres and hidden values and is
// ticked. Rows without an entry stay as the catalogue filled them.
void CDlgTabConfig::RellenarFijaciones() {
  CContextoAplicacion* aplicacion = DameAplicacion();
  if (!aplicacion) return;
  aplicacion->m_baseAccesorios.LlenarListaFijaciones(m_lista);
  for (POSITION pos = m_proyecto.m_arrFijaciones.GetHeadPosition(); pos;) {
    int codigo = 0;
    CString modelo, metros, referencia, dim, cp;
    DescomponerCadenaCamposNum(m_proyecto.m_arrFijaciones.GetNext(pos), codigo, modelo, metros, referencia, dim, cp);
    // An entry whose model is not in the catalogue gets no row, so the next TomarFijaciones, which
    // rebuilds the entries from the rows, leaves it out.
    if (!aplicacion->m_baseAccesorios.BuscarModelo(modelo)) continue;
    for (int fila = 0; fila < m_lista.GetItemCount(); ++fila) {
      const CModeloCatalogo* deFila = ModeloDeFila(m_lista, fila);
      if (!deFila || deFila->DameReferencia() != modelo) continue;
      m_lista.SetItemText(fila, kMetros, metros);
      m_lista.SetItemText(fila, kDim, dim);
      m_lista.SetItemText(fila, kCp, cp);
      m_lista.SetCheck(fila, TRUE);
    }
  }
}

void CDlgTabConfig::OnCambioSerie() {
  TextoElegido(m_comboSerie, m_proyecto.m_strSerieTuberias);
  m_proyecto.MarcarProyectoModificado();
}

void CDlgTabConfig::OnCambioCorte() {
  ModeloElegido(m_comboCorte, m_proyecto.m_strSerieValvulasCorte);
  m_proyecto.MarcarProyectoModificado();
}

void CDlgTabConfig::OnCambioReguladoras() {
  ModeloElegido(m_comboReguladoras, m_proyecto.m_strSerieValvulasReguladoras);
  m_proyecto.MarcarProyectoModificado();
}

void CDlgTabConfig::OnCambioConfiguracion() {
  const int elegida = m_comboConfiguraciones.GetCurSel();
  // With no selection the index is -1 and the project's text is kept.
  if (elegida >= 0) m_comboConfiguraciones.GetLBText(elegida, m_proyecto.m_strConfBajante);
  m_proyecto.MarcarProyectoModificado();
}

void CDlgTabConfig::OnCambioLongitudTuberia() {
  const int elegida = static_cast<CComboBox*>(GetDlgItem(IDC_TIPO_LONGITUD_TUBERIA))->GetCurSel();
  if (elegida >= 0) m_proyecto.m_nTipoLongTub = elegida;
  m_proyecto.MarcarProyectoModificado();
}

// Only marks the project; the typed length is read when the edit loses the focus, not at each key.
void CDlgTabConfig::OnCambioLongitudBajante() {
  if (!m_bMostrando) m_proyecto.MarcarProyectoModificado();
}

// The exchange writes the length into the project. If the text is refused, UpdateData returns
// FALSE after telling the user.
void CDlgTabConfig::OnSalidaLongitudBajante() { UpdateData(TRUE); }

// The configuration dialog starts from the project's choice, and cancelling changes nothing here.
// After OK the old and new names are compared before the assignment, since afterwards they would
// be equal and no change would be seen. The combo is refilled even when the name is the same.
void CDlgTabConfig::OnBaseConfiguraciones() {
  CDlgBaseConfiguraBajante base(this);
  base.m_strSeleccion = m_proyecto.m_strConfBajante;
  if (base.DoModal() != IDOK) return;
  if (base.m_strSeleccion != m_proyecto.m_strConfBajante) m_proyecto.MarcarProyectoModificado();
  m_proyecto.m_strConfBajante = base.m_strSeleccion;
  RellenarConfiguracionesBajante();
}

void CDlgTabConfig::OnEditarFijacion() {
  const int fila = m_lista.GetNextItem(-1, LVNI_SELECTED);
  // The entries are rebuilt only when a row is selected and its edit was accepted; without a
  // selection the row is -1.
  if (fila >= 0 && EditarFilaFijacion(this, m_lista, fila)) TomarFijaciones();
  m_proyecto.MarcarProyectoModificado();
}

// Replaces all the project's entries, so a row that is not ticked is dropped from the project. The
// reference goes in twice because RellenarFijaciones unpacks a model and a reference as separate
// fields.
void CDlgTabConfig::TomarFijaciones() {
  m_proyecto.m_arrFijaciones.RemoveAll();
  for (int fila = 0; fila < m_lista.GetItemCount(); ++fila) {
    const CModeloCatalogo* modelo = ModeloDeFila(m_lista, fila);
    if (!modelo || !m_lista.GetCheck(fila)) continue;
    CString entrada;
    ComponerCadenaCampos(entrada, kCodigoFijacion, modelo->DameReferencia(), m_lista.GetItemText(fila, kMetros),
                         modelo->DameReferencia(), m_lista.GetItemText(fila, kDim), m_lista.GetItemText(fila, kCp));
    if (!entrada.IsEmpty()) m_proyecto.m_arrFijaciones.AddTail(entrada);
  }
}

void CDlgTabConfig::OnClicLista(NMHDR*, LRESULT*) { m_botonEditar.EnableWindow(TRUE); }

// Whenever the tab is shown, the edit button follows the selection: with no row selected it is
// disabled until the list is clicked.
void CDlgTabConfig::OnShowWindow(BOOL mostrar, UINT estado) {
  CDialogEx::OnShowWindow(mostrar, estado);
  if (mostrar) m_botonEditar.EnableWindow(m_lista.GetNextItem(-1, LVNI_SELECTED) >= 0);
}
