/*
 * Shows riser configurations in one list and the components of the selected one in another. The
 * dialog loads its own objects from the base file, and adding, editing and deleting touch only
 * those. Each change sets a modified flag and rebuilds the lists around the remembered reference.
 * OK writes the base when the flag is set and then reloads the application's list from it; leaving
 * any other way drops the changes.
 */
#include "Kelvora/Catalogues/dialogs/DlgBaseConfiguraBajante.h"

#include "Kelvora/Catalogues/ContextoAplicacion.h"
#include "Kelvora/Catalogues/bases/BaseUsuario.h"
#include "Kelvora/Catalogues/bases/ItemConfBajante.h"
#include "Kelvora/Catalogues/catalogues/RutaDatos.h"
#include "Kelvora/Catalogues/dialogs/BotonImagen.h"
#include "Kelvora/Catalogues/dialogs/DlgConfiguraBajante.h"
#include "Kelvora/Catalogues/res/Cadenas.h"
#include "Kelvora/Catalogues/res/Dialogos.h"
#include "OstrelaItem/OstrelaItem.h"
#include "OstrelaNum/OstrelaNum.h"
#include "OstrelaUnd/OstrelaUnd.h"
#include "Platform/Ui/MessageBox.h"

namespace {

CString Cadena(UINT id) {
  CString texto;
  texto.LoadString(id);
  return texto;
}

void IniciarLista(CListCtrl& lista, UINT cabecera) {
  lista.SetExtendedStyle(lista.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
  CRect cliente;
  lista.GetClientRect(&cliente);
  // The column is 15 pixels narrower than the client area, which leaves some room at the right
  // edge.
  lista.InsertColumn(0, Cadena(cabecera), LVCFMT_LEFT, cliente.Width() - 15);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgBaseConfiguraBajante, CDialogEx)
  ON_BN_CLICKED(IDC_ANADIR, &CDlgBaseConfiguraBajante::Anadir)
  ON_BN_CLICKED(IDC_EDITAR, &CDlgBaseConfiguraBajante::Editar)
  ON_BN_CLICKED(IDC_ELIMINAR, &CDlgBaseConfiguraBajante::Eliminar)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_LISTA, &CDlgBaseConfiguraBajante::OnCambioConfiguracion)
  ON_NOTIFY(NM_DBLCLK, IDC_LISTA, &CDlgBaseConfiguraBajante::OnDblClkConfiguraciones)
END_MESSAGE_MAP()

CDlgBaseConfiguraBajante::CDlgBaseConfiguraBajante(CWnd* parent)
    : CDialogEx(IDD_BASE_CONFIGURA_BAJANTE, parent) {
  // Without an application the selection stays empty and filling the list selects a row only if a
  // reference is empty too.
  if (const CContextoAplicacion* aplicacion = DameAplicacion()) m_strSeleccion = aplicacion->m_strConfBajanteProyecto;
}

// A CObList frees its nodes but not the objects they point to, so the configurations have to be
// released here.
CDlgBaseConfiguraBajante::~CDlgBaseConfiguraBajante() { ucLimpiarBase(m_lstConfiguraciones); }

void CDlgBaseConfiguraBajante::DoDataExchange(CDataExchange* dx) {
  CDialogEx::DoDataExchange(dx);
  DDX_Control(dx, IDC_LISTA, m_listaConfiguraciones);
  DDX_Control(dx, IDC_LISTA2, m_listaComponentes);
}

BOOL CDlgBaseConfiguraBajante::OnInitDialog() {
  CDialogEx::OnInitDialog();
  cuCompletarEtiquetas(m_hWnd);
  ConfigurarBotonImagen(GetDlgItem(IDC_ANADIR), IDB_ANADIR, IDS_TIP_ANADIR, m_iconos[0]);
  ConfigurarBotonImagen(GetDlgItem(IDC_EDITAR), IDB_EDITAR, IDS_TIP_EDITAR, m_iconos[1]);
  ConfigurarBotonImagen(GetDlgItem(IDC_ELIMINAR), IDB_ELIMINAR, IDS_TIP_ELIMINAR, m_iconos[2]);
  // The configurations are loaded and the columns created before any row is inserted. The
  // components are filled explicitly afterwards because the selection made while filling the first
  // list is ignored by its change handler.
  CargarBaseConfBajantes(m_lstConfiguraciones);
  InicializarListaConfiguraciones();
  InicializarListaComponentes();
  RellenarConfiguraciones();
  RellenarComponentes();
  nuAjustarEtiquetas(this);
  return TRUE;
}

void CDlgBaseConfiguraBajante::InicializarListaConfiguraciones() {
  IniciarLista(m_listaConfiguraciones, IDS_BAJANTE_REFERENCIA);
}

void CDlgBaseConfiguraBajante::InicializarListaComponentes() {
  IniciarLista(m_listaComponentes, IDS_BAJANTE_COMPONENTES);
}

void CDlgBaseConfiguraBajante::RellenarConfiguraciones() {
  // Deleting rows and setting the selection send change notifications. The flag keeps
  // OnCambioConfiguracion from altering m_strSeleccion or refilling the components while the list
  // is half built.
  m_bRellenando = true;
  m_listaConfiguraciones.DeleteAllItems();
  for (POSITION pos = m_lstConfiguraciones.GetHeadPosition(); pos;) {
    auto* configuracion = static_cast<CItemConfBajante*>(m_lstConfiguraciones.GetNext(pos));
    const int fila = m_listaConfiguraciones.InsertItem(m_listaConfiguraciones.GetItemCount(),
                                                       configuracion->m_strReferencia);
    // The row keeps a plain pointer to the configuration, so rows must be rebuilt whenever an
    // object leaves m_lstConfiguraciones.
    m_listaConfiguraciones.SetItemData(fila, reinterpret_cast<DWORD_PTR>(configuracion));
    if (configuracion->m_strReferencia == m_strSeleccion) {
      m_listaConfiguraciones.SetItemState(fila, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      m_listaConfiguraciones.EnsureVisible(fila, FALSE);
    }
  }
  m_bRellenando = false;
}

// Turns the selected row back into its configuration through the item data; null when no row is
// selected. The object still belongs to m_lstConfiguraciones.
CItemConfBajante* CDlgBaseConfiguraBajante::Elegida() const {
  const int fila = m_listaConfiguraciones.GetNextItem(-1, LVNI_SELECTED);
  return fila < 0 ? nullptr : reinterpret_cast<CItemConfBajante*>(m_listaConfiguraciones.GetItemData(fila));
}

void CDlgBaseConfiguraBajante::RellenarComponentes() {
  const CItemConfBajante* configuracion = Elegida();
  // With nothing selected the previous components stay on screen, which is why Eliminar clears
  // them itself.
  if (!configuracion) return;
  m_listaComponentes.DeleteAllItems();
  SetDlgItemText(IDC_REFERENCIA, configuracion->m_strDescripcion);
  // Two fixed rows head the list for every configuration; the stored components follow from the
  // third row on.
  m_listaComponentes.InsertItem(0, Cadena(IDS_BAJANTE_COLLARIN));
  m_listaComponentes.InsertItem(1, Cadena(IDS_BAJANTE_TRAMO));
  const CContextoAplicacion* aplicacion = DameAplicacion();
  for (const CString& componente : configuracion->m_arrComponentes) {
    int codigo = 0;
    CString tipo, modelo, dim, cp;
    // A component string that cannot be split into its fields is skipped without a message.
    if (!DescomponerCadenaCampos(componente, codigo, tipo, modelo, dim, cp)) continue;
    const CModeloFiguras* encontrado = nullptr;
    // The type field chooses the catalogue: "A" searches the fittings and "V" the valves. For any
    // other type, or a model that is not found, the row shows the stored model reference instead
    // of a name.
    if (aplicacion && tipo == "A") encontrado = aplicacion->m_baseAccesorios.BuscarModelo(modelo);
    else if (aplicacion && tipo == "V") encontrado = aplicacion->m_baseValvulas.BuscarModelo(modelo);
    m_listaComponentes.InsertItem(m_listaComponentes.GetItemCount(), encontrado ? encontrado->DameNombre() : modelo);
  }
}

void CDlgBaseConfiguraBajante::OnCambioConfiguracion(NMHDR* cabecera, LRESULT* resultado) {
  *resultado = 0;
  const auto* cambio = reinterpret_cast<const NMLISTVIEW*>(cabecera);
  // Reacts only when a row goes from unselected to selected. One click also reports the row that
  // loses the selection and focus changes, and those would otherwise refill the components
  // needlessly.
  if (m_bRellenando || !(cambio->uNewState & LVIS_SELECTED) || (cambio->uOldState & LVIS_SELECTED)) return;
  m_strSeleccion = m_listaConfiguraciones.GetItemText(cambio->iItem, 0);
  RellenarComponentes();
}

void CDlgBaseConfiguraBajante::Anadir() {
  // The unique_ptr owns the new configuration while the dialog runs, so cancelling destroys it.
  auto nueva = std::make_unique<CItemConfBajante>();
  CDlgConfiguraBajante dialogo(this);
  dialogo.m_pConfiguracion = nueva.get();
  dialogo.m_pConfiguraciones = &m_lstConfiguraciones;
  if (dialogo.DoModal() != IDOK) return;
  // The list takes the pointer before ownership is released, so a failure while adding the node
  // still frees the object.
  m_lstConfiguraciones.AddTail(nueva.get());
  Modificada(*nueva.release());
}

void CDlgBaseConfiguraBajante::Editar() {
  CItemConfBajante* configuracion = Elegida();
  if (!configuracion) return;
  CDlgConfiguraBajante dialogo(this);
  // The dialog receives the very object held in the list, not a copy, together with the whole
  // list.
  dialogo.m_pConfiguracion = configuracion;
  dialogo.m_pConfiguraciones = &m_lstConfiguraciones;
  // Configurations marked as belonging to the system are opened for reading only, matching the
  // refusal to delete them below.
  dialogo.m_bSoloLectura = configuracion->m_bSistema;
  if (dialogo.DoModal() == IDOK) Modificada(*configuracion);
}

void CDlgBaseConfiguraBajante::Modificada(const CItemConfBajante& configuracion) {
  // The reference is taken after editing, so a renamed configuration is found again under its new
  // name when the list is rebuilt.
  m_strSeleccion = configuracion.m_strReferencia;
  m_bModificado = TRUE;
  RellenarConfiguraciones();
  RellenarComponentes();
}

void CDlgBaseConfiguraBajante::Eliminar() {
  CItemConfBajante* configuracion = Elegida();
  if (!configuracion) return;
  // System configurations are refused before the user is asked to confirm.
  if (configuracion->m_bSistema) {
    AfxMessageBox(IDS_BAJANTE_SISTEMA, MB_ICONINFORMATION);
    return;
  }
  if (AfxMessageBox(IDS_BAJANTE_ELIMINAR, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) return;
  // The node is unlinked before the object is deleted. The row on screen still holds the old
  // pointer until RellenarConfiguraciones rebuilds the list, so nothing may call Elegida in
  // between.
  m_lstConfiguraciones.RemoveAt(m_lstConfiguraciones.Find(configuracion));
  delete configuracion;
  const CContextoAplicacion* aplicacion = DameAplicacion();
  // The selection falls back to the project's configuration. If that is the one just deleted, no
  // row matches and nothing is selected.
  m_strSeleccion = aplicacion ? aplicacion->m_strConfBajanteProyecto : CString();
  m_bModificado = TRUE;
  RellenarConfiguraciones();
  // Clears the deleted configuration's details first, since RellenarComponentes returns without
  // touching them when no row is selected.
  m_listaComponentes.DeleteAllItems();
  SetDlgItemText(IDC_REFERENCIA, "");
  RellenarComponentes();
}

BOOL GuardarConfiguracionesBajante(const CObList& configuraciones) {
  // Writing comes first: on failure the message names the file in the user's folder, and the
  // application's list has not been touched yet.
  if (!SalvarBaseConfBajantes(configuraciones)) {
    CString formato, texto;
    formato.LoadString(IDS_ERROR_GUARDAR_ARCHIVO);
    texto.Format(formato.GetString(),
                 DameRutaDatosUsuario(DameArchivoBaseConfBajantes(DameIdiomaPrograma())).GetString());
    AfxMessageBox(texto, MB_ICONERROR);
    return FALSE;
  }
  if (CContextoAplicacion* aplicacion = DameAplicacion()) {
    // The application's list is rebuilt from the file just written, not from the argument, so the
    // two never share objects. Pointers taken from the old list, such as the item data of a filled
    // combo, must not be used afterwards.
    ucLimpiarBase(aplicacion->m_lstConfBajantes);
    CargarBaseConfBajantes(aplicacion->m_lstConfBajantes);
  }
  return TRUE;
}

void CDlgBaseConfiguraBajante::OnOK() {
  // An unmodified base closes straight away without writing or reloading. After a failed write the
  // flag stays set, so pressing OK again retries.
  if (m_bModificado && !GuardarConfiguracionesBajante(m_lstConfiguraciones)) return;
  EndDialog(IDOK);
}
