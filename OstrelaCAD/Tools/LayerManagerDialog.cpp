/*
 * Edits a drawing's layers in a list with a tool bar and a context menu. The dialog works on the
 * caller's vector of layer copies, held by reference, so a change lands there at once; the engine
 * is read for ids, entities and colours. Rows and layers are tied by the layer id kept as the
 * row's item data, so commands go from selected rows to layers, change them and rewrite the rows
 * through EscribeFila. The commands repeat the tests of the update handlers, because keys and
 * double clicks reach them directly.
 */
#include "OstrelaCAD/Tools/LayerManagerDialog.h"

#include <algorithm>

#include "OstrelaCAD/Engine/Colores.h"
#include "OstrelaCAD/Tools/ControlesPropiedadesDibujo.h"
#include "OstrelaCAD/Tools/DialogoLista.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/OstrelaCAD.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/SysColors.h"

namespace {

using namespace cad;

constexpr int kAnchoMinimo = 760, kAltoMinimo = 400;

// Zeros are separators. The other entries number twelve, the count the bar's image list is first
// sized for.
constexpr UINT kBotones[] = {ID_CAPA_NUEVA,    ID_CAPA_ELIMINAR,    ID_CAPA_NOMBRE,  0, ID_CAPA_SELECCIONAR_TODO, 0,
                             ID_CAPA_ACTUAL,   0,                   ID_CAPA_VISIBLE, ID_CAPA_OCULTAR,           0,
                             ID_CAPA_BLOQUEAR, ID_CAPA_DESBLOQUEAR, 0,               ID_CAPA_CALCULO,           ID_CAPA_SIN_CALCULO,
                             0,                ID_CAPA_PROPIEDADES};

// The list's context menu: the tool bar's commands (0: a separator).
struct ElementoMenu {
  UINT id;
  const char* texto;
};
constexpr ElementoMenu kMenuContextual[] = {
    {ID_CAPA_NUEVA, "&Nueva\tIns"},       {ID_CAPA_ELIMINAR, "&Eliminar\tSupr"},
    {ID_CAPA_NOMBRE, "Ca&mbiar nombre\tF2"}, {0, nullptr},
    {ID_CAPA_SELECCIONAR_TODO, "&Seleccionar todo"}, {0, nullptr},
    {ID_CAPA_ACTUAL, "Hacer &actual"},     {0, nullptr},
    {ID_CAPA_VISIBLE, "Hacer &visible"},   {ID_CAPA_OCULTAR, "&Ocultar"},
    {0, nullptr},                          {ID_CAPA_BLOQUEAR, "&Bloquear"},
    {ID_CAPA_DESBLOQUEAR, "&Desbloquear"}, {0, nullptr},
    {ID_CAPA_CALCULO, "Activar &cálculo"}, {ID_CAPA_SIN_CALCULO, "Desactivar cá&lculo"},
    {0, nullptr},                          {ID_CAPA_PROPIEDADES, "&Propiedades de dibujo..."}};

// The manager's window place, kept from one opening to the next within the run.
CRect g_lugar;

// SortItems passes the item data of two rows, which are layer ids, and the dialog as third
// argument. An id without a layer compares as equal.
int CompararNombres(LPARAM a, LPARAM b, LPARAM datos) {
  const auto& dialogo = *reinterpret_cast<const CLayerManagerDialog*>(datos);
  const CCapa* capaA = dialogo.CapaDeId(DWORD(a));
  const CCapa* capaB = dialogo.CapaDeId(DWORD(b));
  return capaA && capaB ? capaA->m_nombre.Compare(capaB->m_nombre) : 0;
}

}  // namespace

// ---- draw properties of the selected layers ----------------------------------------------------

CLayerDrawPropertiesDialog::CLayerDrawPropertiesDialog(CDatosGraficos& motor, CWnd* parent)
    : CDialog(IDD_PROPIEDADES_CAPAS, parent) {
  m_botones.Vincula(motor);
}

void CLayerDrawPropertiesDialog::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // The exchange runs through m_valores: PropiedadesDibujo fills it before DoModal and reads it
  // again after IDOK.
  m_botones.Intercambia(dx, m_valores);
}

// ---- the layer manager -------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CLayerManagerDialog, CDialog)
  ON_WM_SIZE()
  ON_WM_GETMINMAXINFO()
  ON_WM_DESTROY()
  ON_WM_CONTEXTMENU()
  ON_WM_DRAWITEM()
  ON_MESSAGE(WM_KICKIDLE, &CLayerManagerDialog::OnKickIdle)
  ON_COMMAND(ID_CAPA_NUEVA, &CLayerManagerDialog::NuevaCapa)
  ON_COMMAND(ID_CAPA_ELIMINAR, &CLayerManagerDialog::EliminarCapas)
  ON_COMMAND(ID_CAPA_NOMBRE, &CLayerManagerDialog::CambiarNombre)
  ON_COMMAND(ID_CAPA_SELECCIONAR_TODO, &CLayerManagerDialog::SeleccionarTodo)
  ON_COMMAND(ID_CAPA_ACTUAL, &CLayerManagerDialog::HacerActual)
  ON_COMMAND(ID_CAPA_VISIBLE, &CLayerManagerDialog::OnVisible)
  ON_COMMAND(ID_CAPA_OCULTAR, &CLayerManagerDialog::OnOcultar)
  ON_COMMAND(ID_CAPA_BLOQUEAR, &CLayerManagerDialog::OnBloquear)
  ON_COMMAND(ID_CAPA_DESBLOQUEAR, &CLayerManagerDialog::OnDesbloquear)
  ON_COMMAND(ID_CAPA_CALCULO, &CLayerManagerDialog::OnCalculo)
  ON_COMMAND(ID_CAPA_SIN_CALCULO, &CLayerManagerDialog::OnSinCalculo)
  ON_COMMAND(ID_CAPA_PROPIEDADES, &CLayerManagerDialog::PropiedadesDibujo)
  ON_UPDATE_COMMAND_UI(ID_CAPA_ELIMINAR, &CLayerManagerDialog::OnUpdateEliminar)
  ON_UPDATE_COMMAND_UI(ID_CAPA_NOMBRE, &CLayerManagerDialog::OnUpdateNombre)
  ON_UPDATE_COMMAND_UI(ID_CAPA_ACTUAL, &CLayerManagerDialog::OnUpdateActual)
  ON_UPDATE_COMMAND_UI_RANGE(ID_CAPA_VISIBLE, ID_CAPA_SIN_CALCULO, &CLayerManagerDialog::OnUpdateBit)
  ON_UPDATE_COMMAND_UI(ID_CAPA_PROPIEDADES, &CLayerManagerDialog::OnUpdatePropiedades)
  ON_NOTIFY(LVN_BEGINLABELEDIT, IDC_LISTA_CAPAS, &CLayerManagerDialog::OnBeginLabelEdit)
  ON_NOTIFY(LVN_ENDLABELEDIT, IDC_LISTA_CAPAS, &CLayerManagerDialog::OnEndLabelEdit)
  ON_NOTIFY(NM_DBLCLK, IDC_LISTA_CAPAS, &CLayerManagerDialog::OnDblClk)
  ON_NOTIFY(LVN_KEYDOWN, IDC_LISTA_CAPAS, &CLayerManagerDialog::OnKeyDown)
END_MESSAGE_MAP()

CLayerManagerDialog::CLayerManagerDialog(std::vector<std::unique_ptr<CCapa>>& capas, CDatosGraficos& motor,
                                         CWnd* parent)
    : CDialog(IDD_GESTION_CAPAS, parent), m_capas(capas), m_motor(motor) {}

// The order matters: the bar and the list must exist before Redistribuir lays them out, and a row
// needs its item data before EscribeFila can find its layer. m_iniciado comes last, to let OnSize
// take part from then on.
BOOL CLayerManagerDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  cad::ColocaDialogo(*this, g_lugar, CSize(kAnchoMinimo, kAltoMinimo));
  m_lista.SubclassDlgItem(IDC_LISTA_CAPAS, this);
  m_imagenesBarra.Create(32, 32, ILC_COLOR32 | ILC_MASK, 12, 0);
  const auto png = kv::FindEmbedded(cad::CadModule().Name(), "res/images/35.png");
  m_imagenesBarra.AddStrip(std::vector<BYTE>(png.begin(), png.end()), RGB(0, 0, 0));
  m_barra.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY);
  m_barra.LoadToolBar({32, 32, kBotones}, &m_imagenesBarra);
  Redistribuir();
  cad::PrepararListaCapas(m_lista, m_imagenesFilas, m_imagenesCabecera);
  for (const auto& capa : m_capas) {
    const int fila = m_lista.InsertItem(m_lista.GetItemCount(), capa->m_nombre);
    m_lista.SetItemData(fila, capa->m_id);
    EscribeFila(fila);
    m_siguienteId = std::max(m_siguienteId, capa->m_id + 1);
  }
  // The drawing's ids count as well as those of the copies: with 3 and 7 among the copies and 9 in
  // the drawing, the next id is at least 10. A new layer sharing an id with a drawing layer would
  // get its picture from that layer's entities.
  for (const auto& capa : m_motor.m_capas) m_siguienteId = std::max(m_siguienteId, capa->m_id + 1);
  m_lista.SortItems(CompararNombres, DWORD_PTR(this));
  // New layers take their order from the initial count upwards, which is how EliminarCapas tells
  // them from those present at opening.
  m_siguienteOrden = m_cuentaInicial = int(m_capas.size());
  if (m_lista.GetItemCount() > 0) m_lista.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_iniciado = true;
  return TRUE;
}

void CLayerManagerDialog::Redistribuir() { cad::DisponeDialogoLista(*this, m_barra, m_lista); }

void CLayerManagerDialog::OnSize(UINT, int, int) {
  // Size messages can arrive while OnInitDialog is still placing the dialog, before there is a bar
  // or a list to lay out.
  if (m_iniciado) Redistribuir();
}

// Holds the user's resizing to the same minimum that ColocaDialogo is given at opening.
void CLayerManagerDialog::OnGetMinMaxInfo(MINMAXINFO* info) {
  info->ptMinTrackSize.x = kAnchoMinimo;
  info->ptMinTrackSize.y = kAltoMinimo;
}

void CLayerManagerDialog::OnDestroy() {
  // Read while the window still exists; the next opening hands it to ColocaDialogo.
  GetWindowRect(&g_lugar);
  CDialog::OnDestroy();
}

// Null when no layer has the id, which callers have to test. The pointer stays good until that
// layer is erased, even if the vector grows, because the vector moves its unique_ptrs and not the
// layers.
CCapa* CLayerManagerDialog::CapaDeId(DWORD id) const {
  for (const auto& capa : m_capas)
    if (capa->m_id == id) return capa.get();
  return nullptr;
}

CCapa* CLayerManagerDialog::CapaDeFila(int fila) const { return CapaDeId(DWORD(m_lista.GetItemData(fila))); }

// Rows come in ascending order. The numbers hold only until a row is inserted, deleted or sorted,
// so code that changes the list must not keep them.
std::vector<int> CLayerManagerDialog::FilasSeleccionadas() const {
  std::vector<int> filas;
  for (int fila = m_lista.GetNextItem(-1, LVNI_SELECTED); fila >= 0; fila = m_lista.GetNextItem(fila, LVNI_SELECTED))
    filas.push_back(fila);
  return filas;
}

CCapa* CLayerManagerDialog::UnicaSeleccionada() const {
  const std::vector<int> filas = FilasSeleccionadas();
  return filas.size() == 1 ? CapaDeFila(filas.front()) : nullptr;
}

// False for an empty selection, so the commands enabled by it are greyed when nothing is selected.
bool CLayerManagerDialog::AlgunaSeleccionadaSin(DWORD bit) const {
  const std::vector<int> filas = FilasSeleccionadas();
  return std::any_of(filas.begin(), filas.end(), [&](int fila) {
    const CCapa* capa = CapaDeFila(fila);
    return capa && !(capa->m_flags & bit);
  });
}

// Gives 0 or 1 for an ordinary layer without or with entities, and 2 or 3 for a protected one.
// Images 4 to 7 of the same list belong to the state columns.
int CLayerManagerDialog::ImagenCapa(const CCapa& capa) const {
  // The copies hold no entities: the picture counts those of the drawing's layer of the same id.
  int imagen = (capa.m_flags & kCFlagProtegida) ? 2 : 0;
  for (const auto& original : m_motor.m_capas)
    if (original->m_id == capa.m_id && !original->m_entidades.IsEmpty()) ++imagen;
  return imagen;
}

// The row's item data must be set already. The picture is added here because it depends on the
// drawing, which the layer copy does not know.
void CLayerManagerDialog::EscribeFila(int fila) {
  CCapa* capa = CapaDeFila(fila);
  if (!capa) return;
  capa->MostrarEnLista(m_lista, fila);
  m_lista.SetItemImage(fila, ImagenCapa(*capa));
}

void CLayerManagerDialog::OnDrawItem(int control, LPDRAWITEMSTRUCT item) {
  if (control != IDC_LISTA_CAPAS || item->CtlType != ODT_LISTVIEW) return;
  const int fila = int(item->itemID);
  const CCapa* capa = CapaDeFila(fila);
  CDC* dc = CDC::FromHandle(item->hDC);
  if (!capa || !dc) return;
  // ImagenCapa and the flags are read afresh at each drawing, so the pictures follow the layer
  // itself and not the text stored in the row.
  DibujaNombre(*dc, fila, *capa, item->itemState & ODS_SELECTED);
  struct ColumnaEstado {
    DWORD bit;
    bool conBit;  // the picture shows when the bit is set (visibility shows when it is clear)
    int imagen;
  };
  constexpr ColumnaEstado kEstados[4] = {{kCFlagActual, true, 4}, {kCFlagOculta, false, 5},
                                         {kCFlagBloqueada, true, 6}, {kCFlagCalculo, true, 7}};
  const COLORREF fondo = ::GetSysColor(COLOR_WINDOW);
  CRect celda;
  for (int columna = 1; columna <= 4; ++columna) {
    if (!m_lista.GetSubItemRect(fila, columna, LVIR_BOUNDS, celda)) continue;
    dc->FillSolidRect(&celda, fondo);
    const ColumnaEstado& estado = kEstados[columna - 1];
    // A hidden layer has kCFlagOculta set, and true != false skips the picture, leaving the cell
    // blank; for a visible one false != false fails and image 5 is drawn. A locked layer gives
    // true != true, so its image 6 is drawn.
    if (((capa->m_flags & estado.bit) != 0) != estado.conBit) continue;
    const CSize lado = m_imagenesFilas.GetImageSize();
    const CPoint centro = celda.CenterPoint();
    m_imagenesFilas.Draw(dc, estado.imagen, CPoint(centro.x - lado.cx / 2, centro.y - lado.cy / 2), ILD_TRANSPARENT);
  }
  if (m_lista.GetSubItemRect(fila, 5, LVIR_BOUNDS, celda)) DibujaPluma(*dc, celda, *capa);
  if (m_lista.GetSubItemRect(fila, 6, LVIR_BOUNDS, celda)) DibujaRelleno(*dc, celda, *capa);
}

void CLayerManagerDialog::DibujaNombre(CDC& dc, int fila, const CCapa& capa, bool seleccionada) {
  CRect celda, icono, etiqueta;
  if (!m_lista.GetSubItemRect(fila, 0, LVIR_BOUNDS, celda)) return;
  m_lista.GetSubItemRect(fila, 0, LVIR_ICON, icono);
  m_lista.GetSubItemRect(fila, 0, LVIR_LABEL, etiqueta);
  dc.FillSolidRect(&celda, ::GetSysColor(COLOR_WINDOW));
  // The highlight covers the label alone; the icon and the other columns keep the window colour in
  // a selected row.
  if (seleccionada) dc.FillSolidRect(&etiqueta, ::GetSysColor(COLOR_HIGHLIGHT));
  const CSize lado = m_imagenesFilas.GetImageSize();
  m_imagenesFilas.Draw(&dc, ImagenCapa(capa), CPoint(icono.left, icono.top + (icono.Height() - lado.cy) / 2),
                       ILD_TRANSPARENT);
  // The edit control lies over this label, and the old name would show around it.
  if (fila == m_filaEditada) return;
  // Selection takes precedence over the grey of a hidden layer. SetTextColor returns the colour it
  // replaces, so all three branches yield the colour to restore at the end.
  const COLORREF anterior = seleccionada               ? dc.SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT))
                            : capa.m_flags & kCFlagOculta ? dc.SetTextColor(::GetSysColor(COLOR_GRAYTEXT))
                                                        : dc.GetTextColor();
  const int modo = dc.SetBkMode(TRANSPARENT);
  CFont* fuente = dc.SelectObject(m_lista.GetFont());
  constexpr int kSangria = 4;
  etiqueta.left += kSangria;
  dc.DrawText(capa.m_nombre, -1, &etiqueta, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  dc.SelectObject(fuente);
  dc.SetBkMode(modo);
  dc.SetTextColor(anterior);
}

void CLayerManagerDialog::DibujaPluma(CDC& dc, const CRect& celda, const CCapa& capa) const {
  dc.FillSolidRect(&celda, ::GetSysColor(COLOR_WINDOW));
  // This local minimum hides the file's constant of the same name: margins of 3 + 3 leave at least
  // one pixel of line in a cell 7 wide.
  constexpr int kMargen = 3, kAnchoMinimo = 7;
  if (celda.Width() < kAnchoMinimo) return;
  CPen pluma(capa.m_props.estiloLinea, 1, m_motor.DameColor(capa.m_props.colorLinea));
  CPen* anterior = dc.SelectObject(&pluma);
  const int centro = celda.CenterPoint().y;
  // Three lines one pixel thick make the sample visible while keeping the dashes, since GDI pens
  // of the plain dashed styles turn solid when wider than 1.
  for (int y = centro - 1; y <= centro + 1; ++y) {
    dc.MoveTo(celda.left + kMargen, y);
    dc.LineTo(celda.right - kMargen, y);
  }
  dc.SelectObject(anterior);
}

void CLayerManagerDialog::DibujaRelleno(CDC& dc, const CRect& celda, const CCapa& capa) const {
  dc.FillSolidRect(&celda, ::GetSysColor(COLOR_WINDOW));
  // Style 0 means no fill, so the cell stays blank.
  if (capa.m_props.estiloRelleno == 0) return;
  LOGBRUSH logica{BS_SOLID, 0, 0};
  cad::ConstruyeLogBrush(m_motor, capa.m_props, logica);
  CBrush brocha;
  brocha.CreateBrushIndirect(&logica);
  CBrush* brochaAnterior = dc.SelectObject(&brocha);
  // The null pen keeps an outline from being drawn around the sample, and the transparent mode
  // below lets the window colour show between hatch lines.
  CPen* plumaAnterior = static_cast<CPen*>(dc.SelectStockObject(NULL_PEN));
  const int modo = dc.SetBkMode(TRANSPARENT);
  dc.Rectangle(&celda);
  dc.SetBkMode(modo);
  // The earlier pen and brush go back before `brocha` is destroyed, as a GDI object must not be
  // deleted while selected.
  dc.SelectObject(plumaAnterior);
  dc.SelectObject(brochaAnterior);
}

void CLayerManagerDialog::NuevaCapa() {
  CString plantilla, nombre;
  plantilla.LoadString(IDS_NUEVA_CAPA);
  // Looks for the lowest number whose name is free: if the names for 0 and 1 are taken and that
  // for 2 is not, the loop stops at 2.
  for (int i = 0;; ++i) {
    CString numero;
    numero.Format("%d", i);
    nombre = plantilla;
    nombre.Replace("%1", numero);
    if (std::none_of(m_capas.begin(), m_capas.end(), [&](const auto& c) { return c->m_nombre == nombre; })) break;
  }
  auto capa = std::make_unique<CCapa>(nombre, 0);
  capa->m_orden = m_siguienteOrden++;
  capa->m_id = m_siguienteId++;  // identifies the row only; the engine gives the real id
  // Copied out now because `capa` is null after the move.
  const DWORD id = capa->m_id;
  m_capas.push_back(std::move(capa));
  const std::vector<int> seleccion = FilasSeleccionadas();
  // The row goes in before the first selected one, or at the end without a selection; names are
  // sorted at opening and not again here.
  const int fila = m_lista.InsertItem(seleccion.empty() ? m_lista.GetItemCount() : seleccion.front(), nombre);
  m_lista.SetItemData(fila, id);
  EscribeFila(fila);
  // CambiarNombre acts on exactly one selected row, so the old selection is cleared before the new
  // row is selected.
  for (int otra = 0; otra < m_lista.GetItemCount(); ++otra) m_lista.SetItemState(otra, 0, LVIS_SELECTED | LVIS_FOCUSED);
  m_lista.SetItemState(fila, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_lista.EnsureVisible(fila, FALSE);
  CambiarNombre();
}

// The drawing always keeps a layer, and a current one: the last copy is never deleted, and the
// current mark goes to "0", or to the first row when "0" is gone too.
void CLayerManagerDialog::EliminarCapas() {
  // Layers are gathered and not row numbers, because each deleted row shifts those below it.
  std::vector<CCapa*> borradas;
  for (int fila : FilasSeleccionadas())
    if (CCapa* capa = CapaDeFila(fila); capa && !(capa->m_flags & kCFlagProtegida)) borradas.push_back(capa);
  // The sizes match just when every layer is selected and none is protected. With three such
  // layers, the one in the lowest selected row is kept.
  if (!borradas.empty() && borradas.size() == m_capas.size()) borradas.pop_back();
  bool actualBorrada = false;
  for (CCapa* capa : borradas) {
    if (capa->m_flags & kCFlagActual) actualBorrada = true;
    // Remembered so that OnOK asks for confirmation; deleting a layer created in this session does
    // not set it.
    if (capa->m_orden < m_cuentaInicial) m_existenteBorrada = true;
    // The erase below destroys the layer, so its id is copied first and the pointer is not used
    // afterwards.
    const DWORD id = capa->m_id;
    for (int fila = 0; fila < m_lista.GetItemCount(); ++fila)
      if (m_lista.GetItemData(fila) == id) m_lista.DeleteItem(fila);
    std::erase_if(m_capas, [id](const auto& c) { return c->m_id == id; });
  }
  // The current mark needs a new holder only if its own layer went; otherwise the remaining flags
  // are already right.
  if (!actualBorrada || m_lista.GetItemCount() == 0) return;
  int nueva = 0;
  for (int fila = 0; fila < m_lista.GetItemCount(); ++fila)
    if (const CCapa* capa = CapaDeFila(fila); capa && capa->m_nombre == "0") {
      nueva = fila;
      break;
    }
  if (CCapa* capa = CapaDeFila(nueva)) capa->m_flags |= kCFlagActual;
  EscribeFila(nueva);
}

// Opens the edit in the row and returns; the new name arrives later in OnEndLabelEdit. A fixed
// name or any selection other than one row is ignored.
void CLayerManagerDialog::CambiarNombre() {
  const std::vector<int> filas = FilasSeleccionadas();
  if (filas.size() != 1) return;
  const CCapa* capa = CapaDeFila(filas.front());
  if (!capa || (capa->m_flags & kCFlagNombreFijo)) return;
  m_lista.EditLabel(filas.front());
}

void CLayerManagerDialog::OnBeginLabelEdit(NMHDR* cabecera, LRESULT* resultado) {
  const auto* info = reinterpret_cast<NMLVDISPINFO*>(cabecera);
  const CCapa* capa = CapaDeFila(info->item.iItem);
  *resultado = !capa || (capa->m_flags & kCFlagNombreFijo);  // TRUE refuses the edit
  if (*resultado) return;
  // DibujaNombre leaves out this row's text until OnEndLabelEdit sets the field back to -1.
  m_filaEditada = info->item.iItem;
  m_lista.Invalidate();
}

void CLayerManagerDialog::OnEndLabelEdit(NMHDR* cabecera, LRESULT* resultado) {
  const auto* info = reinterpret_cast<NMLVDISPINFO*>(cabecera);
  m_filaEditada = -1;
  // The text is null when the user cancels the edit, and the layer then keeps its name.
  if (info->item.pszText && FilasSeleccionadas().size() == 1) AplicarNombre(info->item.iItem, info->item.pszText);
  m_lista.Invalidate();
  *resultado = FALSE;  // the row's text is written by AplicarNombre, never by the list itself
}

void CLayerManagerDialog::OnKeyDown(NMHDR* cabecera, LRESULT* resultado) {
  *resultado = 0;
  switch (reinterpret_cast<NMLVKEYDOWN*>(cabecera)->wVKey) {
    case VK_F2: return CambiarNombre();
    case VK_DELETE: return EliminarCapas();
    case VK_INSERT: return NuevaCapa();
    default: return;
  }
}

// An empty, repeated or fixed name is refused and the layer stays as it was; only repetition
// brings a message. The layer itself is left out of the comparison, so confirming an unchanged
// name succeeds.
bool CLayerManagerDialog::AplicarNombre(int fila, const CString& texto) {
  CCapa* capa = CapaDeFila(fila);
  if (texto.IsEmpty() || !capa || (capa->m_flags & kCFlagNombreFijo)) return false;
  for (const auto& otra : m_capas) {
    if (otra.get() == capa || otra->m_nombre != texto) continue;
    CString formato, mensaje;
    formato.LoadString(IDS_NOMBRE_CAPA_REPETIDO);
    mensaje = formato;
    mensaje.Replace("%1", texto);
    AfxMessageBox(mensaje, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  capa->m_nombre = texto;
  EscribeFila(fila);
  return true;
}

void CLayerManagerDialog::SeleccionarTodo() {
  // Sets the selected state alone, so the focus stays on its row.
  for (int fila = 0; fila < m_lista.GetItemCount(); ++fila) m_lista.SetItemState(fila, LVIS_SELECTED, LVIS_SELECTED);
}

void CLayerManagerDialog::HacerActual() {
  CCapa* elegida = UnicaSeleccionada();
  if (!elegida || (elegida->m_flags & kCFlagNuncaActual)) return;
  // The mark is cleared everywhere before it is set, which keeps a single current layer. Every row
  // is then rewritten, since the previous holder can be any of them.
  for (const auto& capa : m_capas) capa->m_flags &= ~kCFlagActual;
  elegida->m_flags |= kCFlagActual;
  for (int fila = 0; fila < m_lista.GetItemCount(); ++fila) EscribeFila(fila);
}

// Returns -1 without a selection, 0 when no selected layer has the bit, 1 when all have it and 2
// when they differ: two out of three give 2. A row without a layer counts as lacking the bit.
int CLayerManagerDialog::EstadoBit(DWORD bit) const {
  const std::vector<int> filas = FilasSeleccionadas();
  if (filas.empty()) return -1;
  int con = 0;
  for (int fila : filas)
    if (const CCapa* capa = CapaDeFila(fila); capa && (capa->m_flags & bit)) ++con;
  return con == int(filas.size()) ? 1 : con == 0 ? 0 : 2;
}

// Layers whose `fijo` flag is set are passed over without notice, so a mixed selection changes
// only where it may.
void CLayerManagerDialog::CambiarBit(DWORD bit, DWORD fijo, int activar) {
  const std::vector<int> filas = FilasSeleccionadas();
  if (filas.empty()) return;
  for (int fila : filas) {
    CCapa* capa = CapaDeFila(fila);
    if (!capa || (capa->m_flags & fijo)) continue;
    if (activar) capa->m_flags |= bit;
    else capa->m_flags &= ~bit;
    EscribeFila(fila);
  }
}

void CLayerManagerDialog::DobleClicEnColumna(int columna) {
  struct Columna {
    DWORD bit, fijo;
    bool estadoEsBit;  // the column shows the bit set (visibility shows it clear)
  };
  constexpr Columna kColumnas[3] = {{kCFlagOculta, kCFlagVisibilidadFija, false},
                                    {kCFlagBloqueada, kCFlagBloqueoFijo, true},
                                    {kCFlagCalculo, kCFlagCalculoFijo, true}};
  if (columna == 1) return HacerActual();
  if (columna == 5 || columna == 6) return PropiedadesDibujo();
  if (columna < 2 || columna > 4) return;
  // Columns 2, 3 and 4 map to entries 0, 1 and 2. The name column and anything past the samples
  // have already returned.
  const Columna& c = kColumnas[columna - 2];
  // When all selected layers already show the column's state it goes; otherwise all take it.
  const int estado = EstadoBit(c.bit);
  const bool todasEnEstado = c.estadoEsBit ? estado == 1 : estado == 0;
  // Visible layers all selected: true == false fails, so 1 sets kCFlagOculta and hides them; if
  // just some are visible, false == false gives 0 and shows all. For locking, all locked gives 0
  // and unlocks, while a mixture gives 1 and locks all.
  CambiarBit(c.bit, c.fijo, todasEnEstado == c.estadoEsBit ? 0 : 1);
}

void CLayerManagerDialog::OnDblClk(NMHDR* cabecera, LRESULT* resultado) {
  const auto* n = reinterpret_cast<NMLISTVIEW*>(cabecera);
  *resultado = 0;
  // A double click below the rows has item -1. One on an unselected row does nothing, because the
  // column commands act on the selection.
  if (n->iItem < 0 || !(m_lista.GetItemState(n->iItem, LVIS_SELECTED) & LVIS_SELECTED)) return;
  for (int columna = 0; columna < m_lista.GetColumnCount(); ++columna) {
    CRect celda;
    // The column is found from the horizontal position alone. The right edge is excluded, so a
    // point on a border belongs to the column that starts there.
    if (m_lista.GetSubItemRect(n->iItem, columna, LVIR_BOUNDS, celda) && n->ptAction.x >= celda.left &&
        n->ptAction.x < celda.right)
      return DobleClicEnColumna(columna);
  }
}

void CLayerManagerDialog::OnContextMenu(CWnd* ventana, CPoint punto) {
  if (ventana != &m_lista) return;
  CMenu menu;
  menu.CreatePopupMenu();
  for (const ElementoMenu& e : kMenuContextual) menu.AppendMenu(e.id ? MF_STRING : MF_SEPARATOR, e.id, e.texto);
  // Runs the dialog's own update handlers over the menu, so its items are greyed and checked like
  // the tool bar's buttons.
  UpdateMenuCommandStates(menu, *this, FALSE);
  constexpr UINT kModo = TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD;
  // TPM_RETURNCMD makes the call return the chosen id, and 0 when the menu is dismissed. The
  // choice is then sent as WM_COMMAND and takes the same path through the message map as a button.
  if (const UINT comando = UINT(menu.TrackPopupMenu(kModo, punto.x, punto.y, this))) SendMessage(WM_COMMAND, comando);
}

// A dialog has no frame to refresh its tool bar, so the idle message of the modal loop does it,
// with this dialog as the target of the update handlers.
LRESULT CLayerManagerDialog::OnKickIdle(WPARAM, LPARAM) {
  if (IsWindowVisible() && IsWindow(m_barra.m_hWnd)) m_barra.OnUpdateCmdUI(this, FALSE);
  return 0;
}

// A field on which the selected layers differ becomes -1, as do all four without a selection. Line
// colours 3 and 3 with line styles 0 and 1 give colour 3 and style -1; a third layer with style 0
// differs from -1 and leaves it so.
tagLOGDRAWPROP CLayerManagerDialog::PropiedadesComunes() const {
  tagLOGDRAWPROP comunes{-1, -1, -1, -1};
  bool primera = true;
  for (int fila : FilasSeleccionadas()) {
    const CCapa* capa = CapaDeFila(fila);
    if (!capa) continue;
    if (primera) {
      comunes = capa->m_props;
      primera = false;
      continue;
    }
    for (auto campo : {&tagLOGDRAWPROP::colorLinea, &tagLOGDRAWPROP::estiloLinea, &tagLOGDRAWPROP::colorRelleno,
                       &tagLOGDRAWPROP::estiloRelleno})
      if (comunes.*campo != capa->m_props.*campo) comunes.*campo = -1;
  }
  return comunes;
}

// Negative fields mean no common value and are not written, so each layer keeps its own. After a
// colour 3 and a style -1, the selected layers all get colour 3 while their styles stay different.
void CLayerManagerDialog::AplicarPropiedades(const tagLOGDRAWPROP& valores) {
  for (int fila : FilasSeleccionadas()) {
    CCapa* capa = CapaDeFila(fila);
    if (!capa || (capa->m_flags & kCFlagPropiedadesFijas)) continue;
    for (auto campo : {&tagLOGDRAWPROP::colorLinea, &tagLOGDRAWPROP::estiloLinea, &tagLOGDRAWPROP::colorRelleno,
                       &tagLOGDRAWPROP::estiloRelleno})
      if (valores.*campo >= 0) capa->m_props.*campo = valores.*campo;
    EscribeFila(fila);
  }
}

void CLayerManagerDialog::PropiedadesDibujo() {
  // Opens only if at least one selected layer can take the values; AplicarPropiedades skips the
  // fixed ones.
  if (!AlgunaSeleccionadaSin(kCFlagPropiedadesFijas)) return;
  CLayerDrawPropertiesDialog dialogo(m_motor, this);
  dialogo.m_valores = PropiedadesComunes();
  if (dialogo.DoModal() == IDOK) AplicarPropiedades(dialogo.m_valores);
}

// Answering No keeps the dialog open with the deletions still made in the list; it does not bring
// the layers back.
void CLayerManagerDialog::OnOK() {
  if (m_existenteBorrada) {
    CString pregunta;
    pregunta.LoadString(IDS_CAPAS_ELIMINADAS);
    if (AfxMessageBox(pregunta, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  }
  CDialog::OnOK();
}

void CLayerManagerDialog::OnUpdateEliminar(CCmdUI* ui) {
  // Agrees with EliminarCapas: the last layer and protected ones stay, so the command needs a
  // second layer and an unprotected one in the selection.
  ui->Enable(m_capas.size() > 1 && AlgunaSeleccionadaSin(kCFlagProtegida));
}

void CLayerManagerDialog::OnUpdateNombre(CCmdUI* ui) {
  const CCapa* capa = UnicaSeleccionada();
  ui->Enable(capa && !(capa->m_flags & kCFlagNombreFijo));
}

// Needs a single selected layer that may become current; the radio mark shows that it already is.
void CLayerManagerDialog::OnUpdateActual(CCmdUI* ui) {
  const CCapa* capa = UnicaSeleccionada();
  ui->Enable(capa && !(capa->m_flags & kCFlagNuncaActual));
  ui->SetRadio(capa && (capa->m_flags & kCFlagActual));
}

// Serves six commands in three opposite pairs, looked up by id; an id of the range that is not in
// the table is disabled.
void CLayerManagerDialog::OnUpdateBit(CCmdUI* ui) {
  struct Fila {
    UINT id;
    DWORD bit, fijo;
    int marcadoCon;  // the state of EstadoBit that checks the button
  };
  constexpr Fila kFilas[] = {{ID_CAPA_VISIBLE, kCFlagOculta, kCFlagVisibilidadFija, 0},
                             {ID_CAPA_OCULTAR, kCFlagOculta, kCFlagVisibilidadFija, 1},
                             {ID_CAPA_BLOQUEAR, kCFlagBloqueada, kCFlagBloqueoFijo, 1},
                             {ID_CAPA_DESBLOQUEAR, kCFlagBloqueada, kCFlagBloqueoFijo, 0},
                             {ID_CAPA_CALCULO, kCFlagCalculo, kCFlagCalculoFijo, 1},
                             {ID_CAPA_SIN_CALCULO, kCFlagCalculo, kCFlagCalculoFijo, 0}};
  for (const Fila& f : kFilas) {
    if (f.id != ui->m_nID) continue;
    ui->Enable(AlgunaSeleccionadaSin(f.fijo));
    // A mixed selection gives 2 and an empty one -1, which match no entry, so neither button of a
    // pair is checked.
    ui->SetCheck(EstadoBit(f.bit) == f.marcadoCon);
    return;
  }
  ui->Enable(FALSE);
}

void CLayerManagerDialog::OnUpdatePropiedades(CCmdUI* ui) { ui->Enable(AlgunaSeleccionadaSin(kCFlagPropiedadesFijas)); }
