/*
 * Lets the user build a selection filter from layers, entity types, symbol categories, symbols and
 * draw properties. The checked layers decide which entities are counted, so the layer list is
 * filled first and the type tree is rebuilt from it whenever a layer check changes. Masks and
 * properties travel through Asigna and Lee, while the layer and symbol sets are written straight
 * into m_filtro by RecordarCapas and RecordarTipos. m_ocupado silences the list's notifications
 * while the code itself changes the rows.
 */
#include "OstrelaCAD/Tools/DlgSeleccionarTodo.h"

#include <algorithm>
#include <bit>
#include <map>
#include <vector>

#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/FiltroSeleccion.h"
#include "OstrelaCAD/Entities/Capa.h"
#include "OstrelaCAD/Tools/DlgTabEntidadGeneral.h"
#include "OstrelaCAD/Tools/MenuContextual.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Ui/Menu.h"

using namespace cad;

namespace {

// Type bit 5, the one type whose tree item has children. Its picture, 4 + 5 = 9, is the same as
// kImagenSimbolo.
constexpr DWORD kBitSimbolo = 0x20;
constexpr int kImagenPrimerTipo = 4, kImagenSimbolo = 9, kImagenCapa = 35, kImagenCapaProtegida = 37;
constexpr int kPopupCapas = 11, kPopupTipos = 12;  // of menu 37
constexpr int kLadoBoton = 16;
constexpr const char* kImagenesMarcar = "res/images/45.png";  // all checked, none checked

// The tool bars' buttons; branch commands show the same pictures as the whole tree's.
constexpr UINT kBotonesTipos[] = {ID_FILTRO_TIPOS_TODOS, ID_FILTRO_TIPOS_NINGUNO, 0, ID_FILTRO_RAMA, ID_FILTRO_SIN_RAMA};
constexpr UINT kBotonesCapas[] = {ID_FILTRO_CAPAS_TODAS, ID_FILTRO_CAPAS_NINGUNA};

// Check box and property button of each draw property, in the order of the filter's bits.
constexpr int kCasillas[4] = {IDC_FILTRO_COLOR_PLUMA, IDC_FILTRO_ESTILO_PLUMA, IDC_FILTRO_COLOR_RELLENO,
                              IDC_FILTRO_ESTILO_RELLENO};
constexpr int kBotones[4] = {IDC_COLOR_PLUMA, IDC_ESTILO_PLUMA, IDC_COLOR_RELLENO, IDC_ESTILO_RELLENO};
constexpr DWORD kBitsFormato[4] = {kFormatoColorLinea, kFormatoEstiloLinea, kFormatoColorRelleno, kFormatoEstiloRelleno};

// The modulo keeps the shift within 32 bits, where a larger one would be undefined. Categories 1
// and 33 thus share the bit 0x2.
DWORD BitCategoria(WORD categoria) { return DWORD(1) << (categoria % 32); }

// Empty, hidden or locked layers are neither listed nor counted when the tree is filled from the
// layers.
bool Candidata(const CCapa& capa) { return !capa.m_entidades.IsEmpty() && capa.VisibleYLibre(); }

template <class Accion>
void ParaCadaHijo(const CTreeCtrl& arbol, HTREEITEM padre, Accion accion) {
  // Visits direct children only. The next sibling is asked for after the action has run, so the
  // action must not delete the item it is given.
  for (HTREEITEM hijo = arbol.GetChildItem(padre); hijo; hijo = arbol.GetNextSiblingItem(hijo)) accion(hijo);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgSeleccionarTodo, CDialog)
  ON_COMMAND(ID_FILTRO_TIPOS_TODOS, &CDlgSeleccionarTodo::OnTiposTodos)
  ON_COMMAND(ID_FILTRO_TIPOS_NINGUNO, &CDlgSeleccionarTodo::OnTiposNinguno)
  ON_COMMAND(ID_FILTRO_RAMA, &CDlgSeleccionarTodo::OnRama)
  ON_COMMAND(ID_FILTRO_SIN_RAMA, &CDlgSeleccionarTodo::OnSinRama)
  ON_COMMAND(ID_FILTRO_CAPAS_TODAS, &CDlgSeleccionarTodo::OnCapasTodas)
  ON_COMMAND(ID_FILTRO_CAPAS_NINGUNA, &CDlgSeleccionarTodo::OnCapasNinguna)
  ON_UPDATE_COMMAND_UI_RANGE(ID_FILTRO_CAPAS_TODAS, ID_FILTRO_SIN_RAMA, &CDlgSeleccionarTodo::OnUpdateSiempre)
  ON_BN_CLICKED(IDC_FILTRAR_SELECCION, &CDlgSeleccionarTodo::OnFiltrarSeleccion)
  ON_CONTROL_RANGE(BN_CLICKED, IDC_FILTRO_COLOR_PLUMA, IDC_FILTRO_ESTILO_RELLENO, &CDlgSeleccionarTodo::OnUsarPropiedad)
  ON_NOTIFY(TVN_ITEMCHANGED, IDC_ARBOL_TIPOS, &CDlgSeleccionarTodo::OnArbolMarcado)
  ON_NOTIFY(TVN_ITEMEXPANDED, IDC_ARBOL_TIPOS, &CDlgSeleccionarTodo::OnArbolExpandido)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_LISTA_CAPAS_FILTRO, &CDlgSeleccionarTodo::OnCapaCambiada)
  ON_WM_CONTEXTMENU()
  ON_MESSAGE(WM_KICKIDLE, &CDlgSeleccionarTodo::OnKickIdle)
END_MESSAGE_MAP()

CDlgSeleccionarTodo::CDlgSeleccionarTodo(CDatosGraficos& motor, FiltroSeleccion& filtro, CWnd* parent)
    : CDialog(IDD_SELECCIONAR_TODO, parent), m_motor(motor), m_filtro(filtro) {
  m_botones.Vincula(motor);
}

void CDlgSeleccionarTodo::Asigna(const FiltroSeleccion& filtro) {
  m_mascaraTipos = filtro.tipos;
  // The marker bit belongs to the tree's item data, not to the mask, so it is stripped here and
  // again in RecordarTipos.
  m_mascaraCategorias = filtro.categorias & ~kMarcaCategoria;
  m_props = tagLOGDRAWPROP{short(filtro.colorLinea), short(filtro.estiloLinea), short(filtro.colorRelleno),
                           short(filtro.estiloRelleno)};
  for (int i = 0; i < 4; ++i) m_usar[i] = (DWORD(filtro.formato) & kBitsFormato[i]) ? TRUE : FALSE;
  m_filtrarSeleccion = filtro.soloSeleccion;
  m_zoom = filtro.zoom;
}

// Copies no layers or symbols: RecordarCapas and RecordarTipos have already put them in m_filtro.
// OnOK runs both before the dialog closes, so the masks read here are current.
void CDlgSeleccionarTodo::Lee(FiltroSeleccion& filtro) const {
  filtro.tipos = m_mascaraTipos;
  filtro.categorias = m_mascaraCategorias;
  filtro.colorLinea = m_props.colorLinea;
  filtro.estiloLinea = m_props.estiloLinea;
  filtro.colorRelleno = m_props.colorRelleno;
  filtro.estiloRelleno = m_props.estiloRelleno;
  // Rebuilt from zero so that the bit of a box the user cleared does not survive from the earlier
  // filter.
  filtro.formato = 0;
  for (int i = 0; i < 4; ++i)
    if (m_usar[i]) filtro.formato |= int(kBitsFormato[i]);
  filtro.soloSeleccion = m_filtrarSeleccion != 0;
  filtro.zoom = m_zoom;
}

void CDlgSeleccionarTodo::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  m_botones.Intercambia(dx, m_props);
  for (int i = 0; i < 4; ++i) DDX_Check(dx, kCasillas[i], m_usar[i]);
  DDX_Check(dx, IDC_FILTRAR_SELECCION, m_filtrarSeleccion);
  DDX_Check(dx, IDC_ZOOM_SELECCION, m_zoom);
}

// Builds a tool bar at the place of the control hueco, which supplies the position and width; the
// height comes from the bar's own layout.
void CDlgSeleccionarTodo::CreaBarra(CMFCDialogToolBar& barra, int hueco, std::span<const UINT> botones,
                                    CImageList& imagenes) {
  const auto png = kv::FindEmbedded(CadModule().Name(), kImagenesMarcar);
  const std::vector<BYTE> tira(png.begin(), png.end());
  imagenes.Create(kLadoBoton, kLadoBoton, ILC_COLOR32 | ILC_MASK, 4, 0);
  // Each strip brings two pictures, and one is added for every three entries begun. The five
  // entries of kBotonesTipos, one of them 0, take two strips, four pictures for four commands; the
  // two of kBotonesCapas take one strip.
  for (std::size_t i = 0; i < botones.size(); i += 3) imagenes.AddStrip(tira, RGB(0, 0, 0));
  barra.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY);
  barra.LoadToolBar({kLadoBoton, kLadoBoton, botones}, &imagenes);
  CWnd* lugar = GetDlgItem(hueco);
  if (!lugar) return;
  CRect rect;
  lugar->GetWindowRect(&rect);
  // GetWindowRect gives screen coordinates, but a child window is placed in its parent's client
  // coordinates.
  ScreenToClient(&rect);
  barra.SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), barra.CalcFixedLayout(FALSE, TRUE).cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CDlgSeleccionarTodo::OnInitDialog() {
  // Both controls are subclassed before the base call, so the members are already attached when
  // the data exchange runs.
  m_arbol.SubclassDlgItem(IDC_ARBOL_TIPOS, this);
  m_capas.SubclassDlgItem(IDC_LISTA_CAPAS_FILTRO, this);
  CDialog::OnInitDialog();
  CreaBarra(m_barraTipos, IDC_HUECO_BARRA_TIPOS, kBotonesTipos, m_imagenesTipos);
  CreaBarra(m_barraCapas, IDC_HUECO_BARRA_CAPAS, kBotonesCapas, m_imagenesCapas);
  // Reads the check boxes, so it has to follow the base call that sets them.
  MuestraBotonesPropiedades();
  CreaListaImagenesEntidades(m_imagenes);
  m_arbol.SetImageList(&m_imagenes, TVSIL_NORMAL);
  m_capas.SetImageList(&m_imagenes, LVSIL_SMALL);
  // With nothing selected there is nothing to restrict to. The exchange has already run, so the
  // box must be cleared along with the member.
  if (m_motor.m_seleccion.empty()) {
    m_filtrarSeleccion = FALSE;
    CheckDlgButton(IDC_FILTRAR_SELECCION, BST_UNCHECKED);
    GetDlgItem(IDC_FILTRAR_SELECCION)->EnableWindow(FALSE);
  }
  // The check boxes have to exist before RellenarListaCapas sets any of them.
  m_capas.SetExtendedStyle(LVS_EX_DOUBLEBUFFER | LVS_EX_FULLROWSELECT | LVS_EX_CHECKBOXES);
  CRect cliente;
  m_capas.GetClientRect(&cliente);
  CString cabecera;
  cabecera.LoadString(IDS_COLUMNA_CAPA);
  m_capas.InsertColumn(0, cabecera, LVCFMT_LEFT, cliente.Width());
  // Inserting and checking rows sends change notifications; without the flag each check would
  // rebuild the tree.
  m_ocupado = true;
  RellenarListaCapas();
  RellenarArbolTipos();
  // Entering with the selection as the source starts with every type, category and symbol checked,
  // whatever the masks said.
  if (m_filtrarSeleccion) MarcarTodo(TRUE);
  m_ocupado = false;
  return TRUE;
}

// Goes by the boxes on screen rather than m_usar, which is not updated until the next data
// exchange.
void CDlgSeleccionarTodo::MuestraBotonesPropiedades() {
  for (int i = 0; i < 4; ++i)
    if (CWnd* boton = GetDlgItem(kBotones[i])) boton->ShowWindow(IsDlgButtonChecked(kCasillas[i]) ? SW_SHOW : SW_HIDE);
}

// Lists the candidate layers, and under the selection filter only those holding a selected entity.
// The item data carries the layer id, by which the other methods recognise a row.
void CDlgSeleccionarTodo::RellenarListaCapas() {
  m_capas.DeleteAllItems();
  bool marcada = false;
  for (const auto& capa : m_motor.m_capas) {
    if (!Candidata(*capa)) continue;
    if (m_filtrarSeleccion && std::none_of(m_motor.m_seleccion.begin(), m_motor.m_seleccion.end(),
                                           [&](const CEntidad* e) { return e->m_capa == capa.get(); }))
      continue;
    const int fila = m_capas.InsertItem(m_capas.GetItemCount(), capa->m_nombre,
                                        (capa->m_flags & kCFlagProtegida) ? kImagenCapaProtegida : kImagenCapa);
    m_capas.SetItemData(fila, capa->m_id);
    if (m_filtro.capas.contains(capa->m_id)) {
      m_capas.SetCheck(fila, TRUE);
      marcada = true;
    }
  }
  // When none of the remembered layers is listed, all rows are checked: a filter holding only
  // layer 7 over a list of layers 3 and 5 checks both. Otherwise the tree would start empty.
  if (!marcada)
    for (int fila = 0; fila < m_capas.GetItemCount(); ++fila) m_capas.SetCheck(fila, TRUE);
}

// Groups the entities of the checked layers by type bit, then inserts one item per type with its
// count. Below the symbol type come the categories in use, and below each category its symbols in
// use. The checks of types and categories come from the two masks, so these must be up to date
// before the call.
void CDlgSeleccionarTodo::RellenarArbolTipos() {
  std::set<DWORD> capas;
  for (int fila = 0; fila < m_capas.GetItemCount(); ++fila)
    if (m_capas.GetCheck(fila)) capas.insert(DWORD(m_capas.GetItemData(fila)));
  // An entity without a layer matches no row and is left out.
  const auto elegida = [&](const CEntidad& e) { return e.m_capa && capas.contains(e.m_capa->m_id); };
  std::map<DWORD, std::vector<const CEntidad*>> grupos;  // by type bit, in increasing order
  if (m_filtrarSeleccion) {
    for (const CEntidad* e : m_motor.m_seleccion)
      if (elegida(*e)) grupos[e->DameBitTipo()].push_back(e);
  } else {
    for (const auto& capa : m_motor.m_capas) {
      if (!Candidata(*capa) || !capas.contains(capa->m_id)) continue;
      for (POSITION pos = capa->m_entidades.GetHeadPosition(); pos;) {
        const CEntidad* e = capa->m_entidades.GetNext(pos);
        grupos[e->DameBitTipo()].push_back(e);
      }
    }
  }
  m_arbol.SetRedraw(FALSE);
  m_arbol.DeleteAllItems();
  const UINT abrir = m_filtrarSeleccion ? TVE_EXPAND : TVE_COLLAPSE;
  for (const auto& [bit, entidades] : grupos) {
    // A zero bit has no index: countr_zero would return 32 and lead to a name and picture beyond
    // the types.
    if (!bit) continue;
    // The bit's position picks both name and picture: 0x20 gives 5, so the string
    // IDS_PRIMERA_CLASE + 5 and picture 9.
    const int indice = std::countr_zero(bit);
    CString nombre, texto;
    nombre.LoadString(IDS_PRIMERA_CLASE + UINT(indice));
    texto.Format("%s (%d)", nombre.GetString(), int(entidades.size()));
    const HTREEITEM tipo = m_arbol.InsertItem(texto, kImagenPrimerTipo + indice, kImagenPrimerTipo + indice);
    m_arbol.SetItemData(tipo, bit);
    m_arbol.SetCheck(tipo, (m_mascaraTipos & bit) != 0);
    if (bit != kBitSimbolo) continue;
    for (std::size_t c = 0; c < m_motor.m_categorias.size(); ++c) {
      const WORD categoria = WORD(c);
      if (std::none_of(entidades.begin(), entidades.end(), [&](const CEntidad* e) { return e->DameCategoria() == categoria; }))
        continue;
      // One value serves the category and all its symbols, so a rebuilt leaf takes its category's
      // check.
      const BOOL marcada = (m_mascaraCategorias & BitCategoria(categoria)) != 0;
      const HTREEITEM item = m_arbol.InsertItem(m_motor.m_categorias[c], kImagenCarpetaCerrada, kImagenCarpetaCerrada, tipo);
      m_arbol.SetItemData(item, BitCategoria(categoria) | kMarcaCategoria);
      m_arbol.SetCheck(item, marcada);
      for (const auto& simbolo : m_motor.m_simbolos) {
        if (simbolo->m_categoria != categoria ||
            std::none_of(entidades.begin(), entidades.end(),
                         [&](const CEntidad* e) { return e->DameSimboloAsociado() == simbolo->m_id; }))
          continue;
        const HTREEITEM hoja = m_arbol.InsertItem(simbolo->m_nombre, kImagenSimbolo, kImagenSimbolo, item);
        m_arbol.SetItemData(hoja, simbolo->m_id);
        m_arbol.SetCheck(hoja, marcada);
      }
      m_arbol.SortChildren(item);
      // Expanding works on children already in place, so it waits until the symbols are inserted
      // and sorted.
      m_arbol.Expand(item, abrir);
    }
    m_arbol.Expand(tipo, abrir);
  }
  m_arbol.SetRedraw(TRUE);
}

// Starts from an empty set, so a layer remembered earlier but not listed now is dropped.
void CDlgSeleccionarTodo::RecordarCapas() {
  m_filtro.capas.clear();
  for (int fila = 0; fila < m_capas.GetItemCount(); ++fila)
    if (m_capas.GetCheck(fila)) m_filtro.capas.insert(DWORD(m_capas.GetItemData(fila)));
}

// Reads the tree back level by level: type bits, category bits without their marker, then symbol
// ids. Everything is cleared first, so a type absent from the tree ends with its bit off.
void CDlgSeleccionarTodo::RecordarTipos() {
  m_mascaraTipos = m_mascaraCategorias = 0;
  m_filtro.simbolos.clear();
  for (HTREEITEM tipo = m_arbol.GetRootItem(); tipo; tipo = m_arbol.GetNextSiblingItem(tipo)) {
    const DWORD bit = DWORD(m_arbol.GetItemData(tipo));
    if (m_arbol.GetCheck(tipo)) m_mascaraTipos |= bit;
    if (bit != kBitSimbolo) continue;
    ParaCadaHijo(m_arbol, tipo, [&](HTREEITEM categoria) {
      if (m_arbol.GetCheck(categoria)) m_mascaraCategorias |= DWORD(m_arbol.GetItemData(categoria)) & ~kMarcaCategoria;
      ParaCadaHijo(m_arbol, categoria, [&](HTREEITEM simbolo) {
        if (m_arbol.GetCheck(simbolo)) m_filtro.simbolos.insert(DWORD(m_arbol.GetItemData(simbolo)));
      });
    });
  }
}

// Sets the item and everything below it, to any depth. Clearing a branch leaves its parents alone;
// checking it also checks them through OnArbolMarcado.
void CDlgSeleccionarTodo::MarcarRama(HTREEITEM item, BOOL marcar) {
  m_arbol.SetCheck(item, marcar);
  ParaCadaHijo(m_arbol, item, [&](HTREEITEM hijo) { MarcarRama(hijo, marcar); });
}

void CDlgSeleccionarTodo::MarcarTodo(BOOL marcar) {
  for (HTREEITEM item = m_arbol.GetRootItem(); item; item = m_arbol.GetNextSiblingItem(item)) MarcarRama(item, marcar);
  RecordarTipos();
}

// With no item selected no check changes, but the masks are still brought up to date from the
// tree.
void CDlgSeleccionarTodo::MarcarRamaElegida(BOOL marcar) {
  if (const HTREEITEM item = m_arbol.GetSelectedItem()) MarcarRama(item, marcar);
  RecordarTipos();
}

void CDlgSeleccionarTodo::MarcarCapas(BOOL marcar) {
  // Holds back the rebuild for each row; with ten rows the tree is rebuilt once at the end instead
  // of up to ten times.
  m_ocupado = true;
  for (int fila = 0; fila < m_capas.GetItemCount(); ++fila) m_capas.SetCheck(fila, marcar);
  m_ocupado = false;
  RecordarCapas();
  RellenarArbolTipos();
}

void CDlgSeleccionarTodo::OnFiltrarSeleccion() {
  // Taken from the box at once, since both refills read the member and no data exchange runs here.
  m_filtrarSeleccion = IsDlgButtonChecked(IDC_FILTRAR_SELECCION) ? TRUE : FALSE;
  m_ocupado = true;
  RellenarListaCapas();
  RellenarArbolTipos();
  if (m_filtrarSeleccion) MarcarTodo(TRUE);
  m_ocupado = false;
}

void CDlgSeleccionarTodo::OnUsarPropiedad(UINT) { MuestraBotonesPropiedades(); }

// An item being checked checks its parent and its parent's parent.
void CDlgSeleccionarTodo::OnArbolMarcado(NMHDR* cabecera, LRESULT* resultado) {
  *resultado = 0;
  const auto* cambio = reinterpret_cast<const NMTVITEMCHANGE*>(cabecera);
  // Bits 12 and up hold the state image, 1 unchecked and 2 checked: 0x2000 >> 12 = 2. Only a
  // change to checked goes on, so unchecking an item leaves its parents checked.
  if ((cambio->uStateNew >> 12) != 2 || (cambio->uStateOld >> 12) == 2) return;
  HTREEITEM padre = m_arbol.GetParentItem(cambio->hItem);
  // Two steps are enough, since a symbol has just its category and its type above it.
  for (int nivel = 0; padre && nivel < 2; ++nivel, padre = m_arbol.GetParentItem(padre)) m_arbol.SetCheck(padre, TRUE);
}

void CDlgSeleccionarTodo::OnArbolExpandido(NMHDR* cabecera, LRESULT* resultado) {
  *resultado = 0;
  const auto* cambio = reinterpret_cast<const NMTREEVIEW*>(cabecera);
  int imagen = -1, seleccionada = -1;
  // Only items already showing one of the folder pictures are switched, so types and symbols keep
  // their own.
  if (!m_arbol.GetItemImage(cambio->itemNew.hItem, imagen, seleccionada) ||
      (imagen != kImagenCarpetaAbierta && imagen != kImagenCarpetaCerrada))
    return;
  const int carpeta = (cambio->itemNew.state & TVIS_EXPANDED) ? kImagenCarpetaAbierta : kImagenCarpetaCerrada;
  m_arbol.SetItemImage(cambio->itemNew.hItem, carpeta, carpeta);
}

void CDlgSeleccionarTodo::OnCapaCambiada(NMHDR* cabecera, LRESULT* resultado) {
  *resultado = 0;
  const auto* cambio = reinterpret_cast<const NMLISTVIEW*>(cabecera);
  // The check state lies in the state image bits. Selecting or focusing a row leaves them equal,
  // the XOR gives zero there and no rebuild follows.
  if (!m_ocupado && ((cambio->uNewState ^ cambio->uOldState) & LVIS_STATEIMAGEMASK)) RellenarArbolTipos();
}

void CDlgSeleccionarTodo::OnContextMenu(CWnd* ventana, CPoint punto) {
  int popup = -1;
  if (ventana == &m_capas) popup = kPopupCapas;
  if (ventana == &m_arbol) {
    popup = kPopupTipos;
    CPoint cliente = punto;
    m_arbol.ScreenToClient(&cliente);
    // The item under the pointer becomes the selected one, because the branch commands act on the
    // selection through MarcarRamaElegida.
    if (const HTREEITEM item = m_arbol.HitTest(cliente)) m_arbol.SelectItem(item);
  }
  CMenu menu37;
  if (popup < 0 || !CargaMenuContextual(menu37) || !menu37.GetSubMenu(popup)) return;
  menu37.GetSubMenu(popup)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, punto.x, punto.y, this);
}

// The modal loop sends this message when idle, and the tool bar buttons are updated from here.
// Returning 0 asks for no further idle calls until new messages arrive.
LRESULT CDlgSeleccionarTodo::OnKickIdle(WPARAM, LPARAM) {
  if (!IsWindowVisible()) return 0;
  for (CMFCDialogToolBar* barra : {&m_barraTipos, &m_barraCapas})
    if (IsWindow(barra->m_hWnd)) barra->OnUpdateCmdUI(this, FALSE);
  return 0;
}

void CDlgSeleccionarTodo::OnOK() {
  // Tree and list are read while their windows still exist, before the base call ends the dialog.
  RecordarTipos();
  RecordarCapas();
  CDialog::OnOK();
}

namespace cad {

// The dialog gets the same filter twice: by reference for the layer and symbol sets it writes
// directly, and through Asigna and Lee for the rest, which is copied back only on IDOK.
int EjecutaDialogoSeleccionarTodo(CDatosGraficos& motor, FiltroSeleccion& filtro) {
  CDlgSeleccionarTodo dialogo(motor, filtro, CWnd::FromHandle(motor.m_hWndFrame));
  dialogo.Asigna(filtro);
  if (dialogo.DoModal() != IDOK) return 0;
  dialogo.Lee(filtro);
  return 1;
}

}  // namespace cad
