/*
 * Shows the symbols as a tree of root, categories and symbols, and lets the user edit, rename,
 * delete, move and export them. Edits go to m_copias, the caller's copies, while m_motor is only
 * read. Symbol items and copies are linked by name, so an item's text and its copy's name must
 * change together. OnSeleccion keeps m_actual on the selected symbol's copy, from which the symbol
 * commands work. m_editando and m_arrastrado change what keys, OK and Cancel do during a rename or
 * a drag. Exports go from the copies back to the drawing's symbols by id.
 */
#include "OstrelaCAD/Tools/SymbolManagerDialog.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>

#include "OstrelaCAD/Engine/ArchivoSimbolos.h"
#include "OstrelaCAD/Engine/DatosGraficos.h"
#include "OstrelaCAD/Engine/ExportFrame.h"
#include "OstrelaCAD/Engine/Settings.h"
#include "OstrelaCAD/Tools/DialogoLista.h"
#include "OstrelaCAD/Tools/Simbolo.h"
#include "OstrelaCAD/Tools/SymbolDialogs.h"
#include "OstrelaCAD/res/Dialogs.h"
#include "OstrelaCAD/res/Strings.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Core/File.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/DataExchange.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MessageBox.h"

using namespace cad;

namespace {

constexpr int kAnchoMinimo = 200, kAltoMinimo = 200;
constexpr int kLadoImagen = 32;
constexpr const char* kImagenesArbol = "res/images/142.png";  // root, open and closed category, symbol
constexpr const char* kImagenesBarra = "res/images/40.png";   // the tool bar's buttons in order
// Pixels of this magenta become transparent in both strips.
constexpr COLORREF kMascaraImagenes = RGB(255, 0, 255);
// In the order of the pictures in the tree's strip, since the values serve as image indexes.
enum ImagenArbol { kImagenRaiz, kImagenAbierta, kImagenCerrada, kImagenSimbolo };
// A category item carries this plus its index: category 2 holds 0xFFFF0002, by which ItemCategoria
// finds it.
constexpr DWORD_PTR kDatoCategoria = 0xFFFF0000;

// The 0 is a separator and uses up no picture, so the five commands go with five pictures.
constexpr UINT kBotones[] = {CSymbolManagerDialog::kComandoPropiedades, CSymbolManagerDialog::kComandoEliminar,
                             CSymbolManagerDialog::kComandoNombre, 0, CSymbolManagerDialog::kComandoExportar,
                             CSymbolManagerDialog::kComandoExportarCarpeta};
struct ElementoMenu {
  UINT id;
  const char* texto;
};
// The part after a tab only shows the key; PreTranslateMessage does the handling.
constexpr ElementoMenu kMenuContextual[] = {{CSymbolManagerDialog::kComandoPropiedades, "Propiedades...\tAlt+Intro"},
                                            {CSymbolManagerDialog::kComandoEliminar, "&Eliminar\tSupr"},
                                            {CSymbolManagerDialog::kComandoNombre, "Cambiar &nombre\tF2"},
                                            {CSymbolManagerDialog::kComandoExportar, "Exportar"},
                                            {CSymbolManagerDialog::kComandoExportarCarpeta, "Exportar a carpeta"}};
constexpr const char* kValorCarpetaExportacion = "SBLExportFolder";
constexpr const char* kFicheroEnCarpeta = "%s\\%s.sbl";
constexpr const char* kFiltroSBL = "Librería de símbolos (*.sbl)|*.sbl||";

// The window's place at the last closing in this run, empty until then.
CRect g_lugar;

CString Cadena(UINT id) {
  CString texto;
  texto.LoadString(id);
  return texto;
}

// The user's documents folder: XDG_DOCUMENTS_DIR of the user's folder list, else the home folder.
CString CarpetaDocumentos() {
  const char* home = std::getenv("HOME");
  const std::string casa = home ? home : "";
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // An XDG_CONFIG_HOME that is unset or empty gives way to .config in the home folder. If the list
  // can't be opened, the loop ends at once and the home folder is returned.
  std::ifstream lista((config && *config ? std::string(config) : casa + "/.config") + "/user-dirs.dirs");
  for (std::string linea; std::getline(lista, linea);) {
    const std::string clave = "XDG_DOCUMENTS_DIR=\"";
    // A line counts only if it starts with the key and ends in a quote; a line commented out with
    // # fails the first test.
    if (linea.rfind(clave, 0) != 0 || linea.back() != '"') continue;
    std::string ruta = linea.substr(clave.size(), linea.size() - clave.size() - 1);
    // With HOME as /home/u, "$HOME/Documentos" becomes /home/u/Documentos; 5 is the length of
    // "$HOME".
    if (ruta.rfind("$HOME", 0) == 0) ruta = casa + ruta.substr(5);
    return CString(ruta.c_str());
  }
  return CString(casa.c_str());
}

}  // namespace

namespace cad {

// A null item stands for the selected one, and with no selection the result is 0. For a root with
// two categories of 3 and 1 symbols it gives 2, or 2 + 3 + 1 = 6 when recursive.
int ContarHijosArbol(const CTreeCtrl& arbol, HTREEITEM item, bool recursivo) {
  if (!item) item = arbol.GetSelectedItem();
  int cuenta = 0;
  for (HTREEITEM hijo = item ? arbol.GetChildItem(item) : nullptr; hijo; hijo = arbol.GetNextSiblingItem(hijo))
    cuenta += 1 + (recursivo ? ContarHijosArbol(arbol, hijo, true) : 0);
  return cuenta;
}

// Turns a name into a single path component: separators and control characters become underscores,
// so "A/B" gives "A_B". An empty name, "." and "..", which can't name a file, become "_".
// Different names may end up the same, as "A/B" and "A_B" do.
CString NombreFicheroSeguro(const CString& nombre) {
  std::string seguro;
  // iscntrl is defined only for unsigned char values and EOF, and the bytes of accented letters
  // can be negative as char, hence the cast.
  for (char c : std::string(nombre.GetString()))
    seguro += c == '/' || c == '\\' || std::iscntrl(static_cast<unsigned char>(c)) ? '_' : c;
  if (seguro.empty() || seguro == "." || seguro == "..") seguro = "_";
  return CString(seguro.c_str());
}

}  // namespace cad

BEGIN_MESSAGE_MAP(CSymbolManagerDialog, CDialog)
  ON_WM_SIZE()
  ON_WM_GETMINMAXINFO()
  ON_WM_DESTROY()
  ON_WM_CONTEXTMENU()
  ON_WM_LBUTTONUP()
  ON_MESSAGE(WM_KICKIDLE, &CSymbolManagerDialog::OnKickIdle)
  ON_NOTIFY(TVN_SELCHANGED, IDC_ARBOL_SIMBOLOS, &CSymbolManagerDialog::OnSeleccion)
  ON_NOTIFY(TVN_ITEMEXPANDED, IDC_ARBOL_SIMBOLOS, &CSymbolManagerDialog::OnExpandido)
  ON_NOTIFY(TVN_BEGINDRAG, IDC_ARBOL_SIMBOLOS, &CSymbolManagerDialog::OnComienzaArrastre)
  ON_NOTIFY(TVN_BEGINLABELEDIT, IDC_ARBOL_SIMBOLOS, &CSymbolManagerDialog::OnComienzaNombre)
  ON_NOTIFY(TVN_ENDLABELEDIT, IDC_ARBOL_SIMBOLOS, &CSymbolManagerDialog::OnTerminaNombre)
  ON_COMMAND(CSymbolManagerDialog::kComandoPropiedades, &CSymbolManagerDialog::Propiedades)
  ON_COMMAND(CSymbolManagerDialog::kComandoEliminar, &CSymbolManagerDialog::Eliminar)
  ON_COMMAND(CSymbolManagerDialog::kComandoNombre, &CSymbolManagerDialog::CambiarNombre)
  ON_COMMAND(CSymbolManagerDialog::kComandoExportar, &CSymbolManagerDialog::Exportar)
  ON_COMMAND(CSymbolManagerDialog::kComandoExportarCarpeta, &CSymbolManagerDialog::ExportarACarpeta)
  ON_UPDATE_COMMAND_UI(CSymbolManagerDialog::kComandoPropiedades, &CSymbolManagerDialog::OnUpdateSimbolo)
  ON_UPDATE_COMMAND_UI(CSymbolManagerDialog::kComandoNombre, &CSymbolManagerDialog::OnUpdateSimbolo)
  ON_UPDATE_COMMAND_UI(CSymbolManagerDialog::kComandoEliminar, &CSymbolManagerDialog::OnUpdateEliminarExportar)
  ON_UPDATE_COMMAND_UI(CSymbolManagerDialog::kComandoExportar, &CSymbolManagerDialog::OnUpdateEliminarExportar)
  ON_UPDATE_COMMAND_UI(CSymbolManagerDialog::kComandoExportarCarpeta, &CSymbolManagerDialog::OnUpdateExportarCarpeta)
END_MESSAGE_MAP()

CSymbolManagerDialog::CSymbolManagerDialog(const CDatosGraficos& motor, std::vector<std::unique_ptr<CSimbolo>>& copias,
                                           CWnd* parent)
    : CDialog(IDD_GESTION_SIMBOLOS, parent), m_motor(motor), m_copias(copias) {}

// Builds the tool bar, the image lists and the tree once the base class has run. The symbols'
// pictures join the tree's image list as their items are inserted, after the fixed ones, so the
// strip must be loaded first.
BOOL CSymbolManagerDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  ColocaDialogo(*this, g_lugar, CSize(kAnchoMinimo, kAltoMinimo));
  m_arbol.SubclassDlgItem(IDC_ARBOL_SIMBOLOS, this);
  // Copies an embedded picture's bytes into the vector that AddStrip takes.
  auto tira = [](const char* nombre) {
    const auto png = kv::FindEmbedded(CadModule().Name(), nombre);
    return std::vector<BYTE>(png.begin(), png.end());
  };
  m_imagenesBarra.Create(kLadoImagen, kLadoImagen, ILC_COLOR32 | ILC_MASK, 5, 0);
  m_imagenesBarra.AddStrip(tira(kImagenesBarra), kMascaraImagenes);
  m_barra.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY);
  m_barra.LoadToolBar({kLadoImagen, kLadoImagen, kBotones}, &m_imagenesBarra);
  // Room for the four fixed pictures and one for each copy.
  m_imagenesArbol.Create(kLadoImagen, kLadoImagen, ILC_COLOR32 | ILC_MASK, int(m_copias.size()) + 4, 0);
  m_imagenesArbol.AddStrip(tira(kImagenesArbol), kMascaraImagenes);
  m_arbol.SetImageList(&m_imagenesArbol, TVSIL_NORMAL);

  const HTREEITEM raiz = m_arbol.InsertItem(Cadena(IDS_CATEGORIAS), kImagenRaiz, kImagenRaiz);
  std::vector<const CSimbolo*> porNombre;
  for (const auto& copia : m_copias) porNombre.push_back(copia.get());
  // Sorting a list of pointers puts each category's items in name order and leaves the caller's
  // vector as it was.
  std::stable_sort(porNombre.begin(), porNombre.end(),
                   [](const CSimbolo* a, const CSimbolo* b) { return a->m_nombre.Compare(b->m_nombre) < 0; });
  for (std::size_t c = 0; c < m_motor.m_categorias.size(); ++c) {
    const HTREEITEM categoria = m_arbol.InsertItem(m_motor.m_categorias[c], kImagenCerrada, kImagenCerrada, raiz);
    m_arbol.SetItemData(categoria, kDatoCategoria + c);
    for (const CSimbolo* copia : porNombre)
      if (copia->m_categoria == c) InsertaSimbolo(*copia, categoria);
  }
  m_arbol.Expand(raiz, TVE_EXPAND);
  cad::DisponeDialogoLista(*this, m_barra, m_arbol);
  // Set last, so that OnSize does nothing for size messages that come before the bar and the tree
  // are ready.
  m_iniciado = true;
  return TRUE;
}

// Draws the symbol's picture into the tree's image list and inserts an item that uses it. The text
// is the copy's name, the key by which CopiaDe finds the copy again.
HTREEITEM CSymbolManagerDialog::InsertaSimbolo(const CSimbolo& copia, HTREEITEM categoria) {
  CDC referencia;
  referencia.CreateCompatibleDC(nullptr);
  const int imagen =
      AnadirImagenSimbolo(copia, CSize(kLadoImagen, kLadoImagen), &referencia, m_imagenesArbol, false);
  return m_arbol.InsertItem(copia.m_nombre, imagen, imagen, categoria);
}

// The depth gives the kind: an item without parent is the root, one without grandparent a
// category, anything deeper a symbol. A null item, as from a click beside the items, gives
// kNinguno.
CSymbolManagerDialog::Nodo CSymbolManagerDialog::TipoDe(HTREEITEM item) const {
  if (!item) return kNinguno;
  const HTREEITEM padre = m_arbol.GetParentItem(item);
  if (!padre) return kRaiz;
  return m_arbol.GetParentItem(padre) ? kSimbolo : kCategoria;
}

// Goes by the item's text, so it is meant for category items alone.
WORD CSymbolManagerDialog::CategoriaDe(HTREEITEM item) const { return m_motor.BuscarCategoria(m_arbol.GetItemText(item)); }

// The way back from a category's index to its item, by item data; null when the tree has no such
// category.
HTREEITEM CSymbolManagerDialog::ItemCategoria(WORD categoria) const {
  const HTREEITEM raiz = m_arbol.GetRootItem();
  for (HTREEITEM item = raiz ? m_arbol.GetChildItem(raiz) : nullptr; item; item = m_arbol.GetNextSiblingItem(item))
    if (m_arbol.GetItemData(item) == kDatoCategoria + categoria) return item;
  return nullptr;
}

// The first copy with this name, or null. The name can serve as a key because AceptaNombre refuses
// one that another copy has.
CSimbolo* CSymbolManagerDialog::CopiaDe(const CString& nombre) const {
  for (const auto& copia : m_copias)
    if (copia->m_nombre == nombre) return copia.get();
  return nullptr;
}

// Follows each change of selection. This is where m_actual is given a copy; the root, a category
// or no selection sets it to null.
void CSymbolManagerDialog::OnSeleccion(NMHDR*, LRESULT* resultado) {
  const HTREEITEM item = m_arbol.GetSelectedItem();
  m_actual = TipoDe(item) == kSimbolo ? CopiaDe(m_arbol.GetItemText(item)) : nullptr;
  *resultado = 0;
}

// Shows a category as an open or closed folder. The message comes for both directions, so the
// item's state tells which; the root keeps its picture.
void CSymbolManagerDialog::OnExpandido(NMHDR* cabecera, LRESULT* resultado) {
  const HTREEITEM item = reinterpret_cast<NMTREEVIEW*>(cabecera)->itemNew.hItem;
  if (TipoDe(item) == kCategoria) {
    const int imagen = m_arbol.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED ? kImagenAbierta : kImagenCerrada;
    m_arbol.SetItemImage(item, imagen, imagen);
  }
  *resultado = 0;
}

// ---- keys, OK and Cancel while a name is edited or an item dragged ------------------------------

BOOL CSymbolManagerDialog::PreTranslateMessage(MSG* mensaje) {
  // During a rename Delete and F2 belong to the label editor, and during a drag a command could
  // remove the item being dragged.
  if (m_editando || m_arrastrado) return CDialog::PreTranslateMessage(mensaje);
  // Alt+Enter arrives as WM_SYSKEYDOWN, not as WM_KEYDOWN.
  const bool alt = mensaje->message == WM_SYSKEYDOWN;
  if (mensaje->message != WM_KEYDOWN && !alt) return CDialog::PreTranslateMessage(mensaje);
  UINT comando = 0;
  if (alt && mensaje->wParam == VK_RETURN) comando = kComandoPropiedades;
  else if (!alt && mensaje->wParam == VK_DELETE) comando = kComandoEliminar;
  else if (!alt && mensaje->wParam == VK_F2) comando = kComandoNombre;
  if (!comando) return CDialog::PreTranslateMessage(mensaje);
  // The keys obey the same enabling as the tool bar.
  struct Estado : CCmdUI {
    void Enable(BOOL on) override { activo = on; }
    BOOL activo = FALSE;
  } estado;
  estado.m_nID = comando;
  // Runs the command's update handler, whose answer lands in activo through Enable.
  estado.DoUpdate(this, TRUE);
  if (estado.activo) SendMessage(WM_COMMAND, comando);
  // The key is used up even when its command is disabled, so it does not travel on to the
  // controls.
  return TRUE;
}

void CSymbolManagerDialog::OnOK() {
  // Ends the edit and keeps the text, provided OnTerminaNombre accepts it; the dialog stays open.
  // During a drag OK has no effect.
  if (m_editando) m_arbol.EndEditLabelNow(FALSE);
  else if (!m_arrastrado) EndDialog(IDOK);
}

void CSymbolManagerDialog::OnCancel() {
  // TRUE cancels the edit, so the first Escape leaves the name as it was and only a later one
  // closes the dialog.
  if (m_editando) m_arbol.EndEditLabelNow(TRUE);
  else if (!m_arrastrado) EndDialog(IDCANCEL);
}

// ---- commands ------------------------------------------------------------------------------------

void CSymbolManagerDialog::Propiedades() {
  const HTREEITEM item = m_arbol.GetSelectedItem();
  if (!m_actual || TipoDe(item) != kSimbolo) return;
  // Kept to tell whether the item has to go to another category.
  const WORD antes = m_actual->m_categoria;
  std::vector<const CSimbolo*> lista;
  for (const auto& copia : m_copias) lista.push_back(copia.get());
  if (!m_actual->Propiedades(lista, this)) return;
  // The item's text follows the name, or CopiaDe would no longer find the copy from the item.
  m_arbol.SetItemText(item, m_actual->m_nombre);
  if (m_actual->m_categoria == antes) return;
  m_arbol.DeleteItem(item);
  if (const HTREEITEM categoria = ItemCategoria(m_actual->m_categoria)) {
    const HTREEITEM movido = InsertaSimbolo(*m_actual, categoria);
    m_arbol.SelectItem(movido);
    m_arbol.EnsureVisible(movido);
  }
}

// Deletes all symbols, those of a category or a single one, depending on the selected item, and
// asks first. Copies and items go together, while the categories stay. The drawing itself is not
// changed here.
void CSymbolManagerDialog::Eliminar() {
  const HTREEITEM item = m_arbol.GetSelectedItem();
  auto pregunta = [this](UINT titulo, const CString& texto) {
    return MessageBox(texto, Cadena(titulo), MB_YESNO | MB_ICONQUESTION) == IDYES;
  };
  auto borra = [this](auto&& entra) {
    std::erase_if(m_copias, [&](const std::unique_ptr<CSimbolo>& copia) { return entra(*copia); });
  };
  switch (TipoDe(item)) {
    case kRaiz:
      if (!pregunta(IDS_TITULO_BORRAR_TODOS_SIMBOLOS, Cadena(IDS_BORRAR_TODOS_SIMBOLOS))) return;
      // Cleared before the copies are destroyed, so that it does not point at one that is gone.
      m_actual = nullptr;
      m_copias.clear();
      // The first child is asked for again after each deletion, because a deleted item can't lead
      // to its next sibling.
      for (HTREEITEM c = m_arbol.GetChildItem(item); c; c = m_arbol.GetNextSiblingItem(c))
        while (const HTREEITEM hijo = m_arbol.GetChildItem(c)) m_arbol.DeleteItem(hijo);
      break;
    case kCategoria: {
      if (!pregunta(IDS_TITULO_BORRAR_SIMBOLOS_CATEGORIA, AfxFormatString1(IDS_BORRAR_SIMBOLOS_CATEGORIA, m_arbol.GetItemText(item)))) return;
      const WORD categoria = CategoriaDe(item);
      m_actual = nullptr;
      borra([categoria](const CSimbolo& copia) { return copia.m_categoria == categoria; });
      while (const HTREEITEM hijo = m_arbol.GetChildItem(item)) m_arbol.DeleteItem(hijo);
      break;
    }
    case kSimbolo: {
      if (!m_actual || !pregunta(IDS_TITULO_BORRAR_SIMBOLO, AfxFormatString1(IDS_BORRAR_SIMBOLO, m_actual->m_nombre)))
        return;
      // DeleteItem can move the selection, and OnSeleccion then sets m_actual to another copy, so
      // the one to erase is remembered beforehand.
      const CSimbolo* borrado = m_actual;
      m_actual = nullptr;
      m_arbol.DeleteItem(item);
      borra([borrado](const CSimbolo& copia) { return &copia == borrado; });
      break;
    }
    case kNinguno: break;
  }
}

// A name is edited in the tree's own label editor (also after a slow click); Enter (OK) keeps it,
// Escape drops it.
void CSymbolManagerDialog::CambiarNombre() {
  const HTREEITEM item = m_arbol.GetSelectedItem();
  if (m_actual && TipoDe(item) == kSimbolo) m_arbol.EditLabel(item);
}

// Comes before the label editor opens, whether by command or by a click. m_editando becomes true
// only when the edit is allowed, since PreTranslateMessage, OnOK and OnCancel take it to mean an
// open editor.
void CSymbolManagerDialog::OnComienzaNombre(NMHDR* cabecera, LRESULT* resultado) {
  const HTREEITEM item = reinterpret_cast<NMTVDISPINFO*>(cabecera)->item.hItem;
  m_editando = !m_arrastrado && m_actual && TipoDe(item) == kSimbolo;
  *resultado = m_editando ? FALSE : TRUE;  // only symbol items are renamed
}

// A null text means that the edit was cancelled. TRUE makes the tree take the typed text, so it is
// returned only when the copy has received the same name.
void CSymbolManagerDialog::OnTerminaNombre(NMHDR* cabecera, LRESULT* resultado) {
  m_editando = false;
  const char* texto = reinterpret_cast<NMTVDISPINFO*>(cabecera)->item.pszText;
  *resultado = texto && AceptaNombre(texto) ? TRUE : FALSE;
}

// Checks the new name and stores it in the selected copy. An empty or unchanged name is refused
// silently, one already in use with a message; on false the tree keeps the old text.
bool CSymbolManagerDialog::AceptaNombre(const CString& nuevo) {
  if (!m_actual || nuevo.IsEmpty() || nuevo == m_actual->m_nombre) return false;
  if (CopiaDe(nuevo)) {
    MessageBox(AfxFormatString2(IDS_NOMBRE_SIMBOLO_REPETIDO, m_actual->m_nombre, nuevo), Cadena(IDS_TITULO_RENOMBRAR_SIMBOLO),
               MB_OK | MB_ICONERROR);
    return false;
  }
  m_actual->m_nombre = nuevo;
  return true;
}

void CSymbolManagerDialog::OnComienzaArrastre(NMHDR* cabecera, LRESULT* resultado) {
  EmpiezaArrastre(reinterpret_cast<NMTREEVIEW*>(cabecera)->itemNew.hItem);
  *resultado = 0;
}

// Symbols alone can be dragged, and not during a rename. The capture brings the button's release
// to this dialog although the pointer is over the tree, and so to OnLButtonUp.
void CSymbolManagerDialog::EmpiezaArrastre(HTREEITEM item) {
  if (m_editando || TipoDe(item) != kSimbolo) return;
  m_arrastrado = item;
  SetCapture();
}

void CSymbolManagerDialog::OnLButtonUp(UINT flags, CPoint punto) {
  if (!m_arrastrado) return CDialog::OnLButtonUp(flags, punto);
  ReleaseCapture();
  // The point comes in the dialog's coordinates and HitTest wants the tree's, so it is converted
  // by way of the screen.
  ClientToScreen(&punto);
  m_arbol.ScreenToClient(&punto);
  SueltaEn(m_arbol.HitTest(punto));
}

// Moves the dragged symbol to another category. A drop on the root, a symbol, empty space or its
// own category changes nothing. The item is deleted and inserted again under the destination,
// reusing its picture, and the copy then takes the new category.
void CSymbolManagerDialog::SueltaEn(HTREEITEM destino) {
  const HTREEITEM arrastrado = m_arrastrado;
  // Cleared before the early returns, or keys, OK and Cancel would stay blocked after a drop that
  // moves nothing.
  m_arrastrado = nullptr;
  if (!arrastrado || TipoDe(destino) != kCategoria) return;
  const HTREEITEM origen = m_arbol.GetParentItem(arrastrado);
  if (origen == destino) return;
  // Looked up before the item is deleted, since the item's text is the key.
  CSimbolo* copia = CopiaDe(m_arbol.GetItemText(arrastrado));
  int imagen = kImagenSimbolo, seleccionada = kImagenSimbolo;
  m_arbol.GetItemImage(arrastrado, imagen, seleccionada);
  const CString texto = m_arbol.GetItemText(arrastrado);
  m_arbol.DeleteItem(arrastrado);
  const HTREEITEM movido = m_arbol.InsertItem(texto, imagen, seleccionada, destino);
  // A category left without symbols has nothing to show open, so it gets the closed folder.
  if (!m_arbol.ItemHasChildren(origen)) m_arbol.SetItemImage(origen, kImagenCerrada, kImagenCerrada);
  // Expanding from code need not send the notification that OnExpandido answers, so the open
  // folder is set here.
  m_arbol.SetItemImage(destino, kImagenAbierta, kImagenAbierta);
  m_arbol.Expand(destino, TVE_EXPAND);
  m_arbol.SelectItem(movido);
  if (copia) copia->m_categoria = CategoriaDe(destino);
}

// Turns the copies that pass the filter into the drawing's symbols by id. The filter sees the
// copy: a symbol moved in the dialog from category 0 to 1 is exported with category 1, yet written
// as the drawing holds it. A copy whose id the drawing does not know is left out.
template <typename Filtro>
std::vector<const CSimbolo*> CSymbolManagerDialog::Originales(Filtro&& entra) const {
  std::vector<const CSimbolo*> originales;
  for (const auto& copia : m_copias)
    if (entra(*copia))
      if (const CSimbolo* original = m_motor.BuscarSimboloPorId(copia->m_id)) originales.push_back(original);
  return originales;
}

// The drawing's symbols as they are: the dialog's changes are not applied yet.
void CSymbolManagerDialog::Exportar() {
  const HTREEITEM item = m_arbol.GetSelectedItem();
  const Nodo tipo = TipoDe(item);
  if (tipo == kNinguno) return;
  // The item's text is proposed as the file name; from the root none is.
  CFileDialog dialogo(FALSE, "sbl", tipo == kRaiz ? "" : m_arbol.GetItemText(item).GetString(),
                      OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFiltroSBL, this);
  if (dialogo.DoModal() != IDOK) return;
  const WORD categoria = tipo == kCategoria ? CategoriaDe(item) : 0;
  const CSimbolo* actual = m_actual;
  // The root takes every copy, a category those it holds now in the dialog, a symbol just its own
  // copy.
  const auto simbolos = Originales([&](const CSimbolo& copia) {
    return tipo == kRaiz || (tipo == kCategoria ? copia.m_categoria == categoria : &copia == actual);
  });
  // With nothing to write, no file is created.
  if (simbolos.empty()) return;
  try {
    EscribirSBL(dialogo.GetPathName(), simbolos);
  } catch (const CException& error) {
    AvisoNombreSimbolo(*this, error.GetErrorMessage());
  }
}

// True when the file may be written: it does not exist yet or the user agrees to replace it.
// Exportar gets this question from its file dialog, but a folder picker does not know the file
// names.
bool CSymbolManagerDialog::ConfirmaSobrescribir(const CString& ruta) {
  if (!CFile::Exists(ruta)) return true;
  CString texto;
  texto.Format(Cadena(IDS_SOBRESCRIBIR_ARCHIVO).GetString(), ruta.GetString());
  return MessageBox(texto, Cadena(IDS_TITULO_OSTRELACAD), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// One file per category (from the root) or per symbol (from a category), each name one safe
// component inside the folder.
void CSymbolManagerDialog::ExportarACarpeta() {
  const HTREEITEM item = m_arbol.GetSelectedItem();
  const Nodo tipo = TipoDe(item);
  if (tipo != kRaiz && tipo != kCategoria) return;
  // Starts in the folder of the last export, or in the documents folder when the profile has none.
  const CString inicial = CadProfile().GetProfileString(kSectionSettings, kValorCarpetaExportacion, CarpetaDocumentos());
  CFolderPickerDialog selector(inicial, 0, this);
  const INT_PTR respuesta = selector.DoModal();
  if (respuesta != IDOK) return;
  const CString carpeta = selector.GetFolderPath();
  // Stored before any file is written, so the choice is remembered even if the writing fails.
  CadProfile().WriteProfileString(kSectionSettings, kValorCarpetaExportacion, carpeta);
  // Writes one file. An empty list or a refused overwrite skips it, and an error is shown; in each
  // case the loop below goes on with the next item.
  auto escribe = [&](const CString& nombre, const std::vector<const CSimbolo*>& simbolos) {
    CString ruta;
    ruta.Format(kFicheroEnCarpeta, carpeta.GetString(), NombreFicheroSeguro(nombre).GetString());
    if (simbolos.empty() || !ConfirmaSobrescribir(ruta)) return;
    try {
      EscribirSBL(ruta, simbolos);
    } catch (const CException& error) {
      AvisoNombreSimbolo(*this, error.GetErrorMessage());
    }
  };
  for (HTREEITEM hijo = m_arbol.GetChildItem(item); hijo; hijo = m_arbol.GetNextSiblingItem(hijo)) {
    const CString nombre = m_arbol.GetItemText(hijo);
    if (tipo == kRaiz) {
      // A category without symbols makes no file and asks no question.
      if (!m_arbol.ItemHasChildren(hijo)) continue;
      const WORD categoria = CategoriaDe(hijo);
      escribe(nombre, Originales([categoria](const CSimbolo& c) { return c.m_categoria == categoria; }));
    } else {
      // The item's text is the copy's name, so the filter picks out the copy behind this item.
      escribe(nombre, Originales([&nombre](const CSimbolo& c) { return c.m_nombre == nombre; }));
    }
  }
}

// ---- enabling, menu, layout ----------------------------------------------------------------------

void CSymbolManagerDialog::OnUpdateSimbolo(CCmdUI* ui) {
  ui->Enable(TipoDe(m_arbol.GetSelectedItem()) == kSimbolo && m_actual);
}

// Follows what the commands would act on: the root needs at least one copy, a category at least
// one symbol below it.
void CSymbolManagerDialog::OnUpdateEliminarExportar(CCmdUI* ui) {
  const HTREEITEM item = m_arbol.GetSelectedItem();
  switch (TipoDe(item)) {
    case kRaiz: ui->Enable(!m_copias.empty()); break;
    case kCategoria: ui->Enable(m_arbol.ItemHasChildren(item)); break;
    case kSimbolo: ui->Enable(TRUE); break;
    case kNinguno: ui->Enable(FALSE); break;
  }
}

// Differs from the rule above for a single symbol, which is refused because ExportarACarpeta works
// from the root or a category.
void CSymbolManagerDialog::OnUpdateExportarCarpeta(CCmdUI* ui) {
  const HTREEITEM item = m_arbol.GetSelectedItem();
  const Nodo tipo = TipoDe(item);
  ui->Enable(tipo == kRaiz ? !m_copias.empty() : tipo == kCategoria && m_arbol.ItemHasChildren(item));
}

// Opens the menu when the pointer is on a symbol; the root, categories and empty space have none.
void CSymbolManagerDialog::OnContextMenu(CWnd* ventana, CPoint punto) {
  if (ventana != &m_arbol) return;
  CPoint cliente = punto;
  m_arbol.ScreenToClient(&cliente);
  const HTREEITEM item = m_arbol.HitTest(cliente);
  if (TipoDe(item) != kSimbolo) return;
  // Selecting comes before the menu because OnSeleccion sets m_actual, on which the enabling and
  // the commands depend.
  m_arbol.SelectItem(item);
  CMenu menu;
  menu.CreatePopupMenu();
  for (const ElementoMenu& e : kMenuContextual) menu.AppendMenu(MF_STRING, e.id, e.texto);
  UpdateMenuCommandStates(menu, *this, FALSE);
  // TPM_RETURNCMD hands back the chosen id instead of sending it, or 0 when the menu is dismissed.
  // The id is then sent as WM_COMMAND and takes the same path as a tool bar button.
  constexpr UINT kModo = TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD;
  if (const UINT comando = UINT(menu.TrackPopupMenu(kModo, punto.x, punto.y, this))) SendMessage(WM_COMMAND, comando);
}

// The modal loop sends this when it runs idle, and the tool bar's buttons are then enabled or
// greyed through the update handlers. Returning 0 asks for no further idle rounds.
LRESULT CSymbolManagerDialog::OnKickIdle(WPARAM, LPARAM) {
  if (IsWindowVisible() && IsWindow(m_barra.m_hWnd)) m_barra.OnUpdateCmdUI(this, FALSE);
  return 0;
}

void CSymbolManagerDialog::OnSize(UINT, int, int) {
  if (m_iniciado) cad::DisponeDialogoLista(*this, m_barra, m_arbol);
}

void CSymbolManagerDialog::OnGetMinMaxInfo(MINMAXINFO* info) {
  info->ptMinTrackSize.x = kAnchoMinimo;
  info->ptMinTrackSize.y = kAltoMinimo;
}

// The place is read while the window still exists; the next dialog of this run is put there by
// OnInitDialog.
void CSymbolManagerDialog::OnDestroy() {
  GetWindowRect(&g_lugar);
  CDialog::OnDestroy();
}
