/*
 * Edits the child records of a table node as a grid, one row for each record and one column for
 * each property of their definition. The constructor copies attributes into the rows in display
 * form, and cell checks and tool bar commands change only those rows. RunTableEdit calls WriteBack
 * after OK in an editable document, and only then do the nodes and the editor's tree change, so
 * Cancel leaves both as they were. The order of m_rows is what WriteBack follows.
 */
#include "OstrelaXML/DlgMultiEdicion.h"

#include <algorithm>

#include "OstrelaXML/DataDefinition.h"
#include "OstrelaXML/DlgXMLDocument.h"
#include "OstrelaXML/ItemMultiEdicion.h"
#include "OstrelaXML/Library.h"
#include "OstrelaXML/TreeItems.h"
#include "OstrelaXML/UnitsLink.h"
#include "OstrelaXML/XMLNode.h"
#include "OstrelaXML/res/Resource.h"
#include "OstrelaXML/res/Strings.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/WindowPlacement.h"

namespace {

// Used once, when the bar is created; Layout then sets the width anew.
constexpr int kToolBarExtra = 30;
constexpr int kColumnPadding = 15;
constexpr COLORREF kEvenRow = RGB(240, 250, 230);
constexpr COLORREF kOddRow = RGB(255, 255, 255);
// Modificar, Ver, Importar, Tabla, Acción and their separators, by position in tool bar 186.
constexpr int kRemovedButtons[] = {2, 3, 5, 6, 10, 11, 12, 13};

// The placement of the last table edit closed (length 0 before the first one).
WINDOWPLACEMENT g_placement{};

CString HeaderOf(const CXMLNode& propiedad) {
  // Tags are replaced before the colon is cut, so a label ending in a tag and a colon loses only
  // the colon. The emptiness test guards the index of the last character.
  CString header = xml::ReplaceUnitTags(propiedad.GetAttribute("Etiqueta"));
  if (!header.IsEmpty() && header[header.GetLength() - 1] == ':') header = header.Left(header.GetLength() - 1);
  return header;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgMultiEdicion, CDlgBaseDatos)
  ON_WM_SIZE()
  ON_WM_GETMINMAXINFO()
  ON_WM_DESTROY()
  ON_MESSAGE(WM_KICKIDLE, &CDlgMultiEdicion::OnKickIdle)
  ON_MESSAGE(WM_BD_ENTRA_COLUMNA, &CDlgMultiEdicion::OnEntraColumna)
  ON_MESSAGE(WM_BD_SALE_COLUMNA, &CDlgMultiEdicion::OnSaleColumna)
  ON_COMMAND(xml::ID_NUEVO, &CDlgMultiEdicion::OnNuevo)
  ON_COMMAND(xml::ID_DUPLICAR, &CDlgMultiEdicion::OnDuplicar)
  ON_COMMAND(xml::ID_ELIMINAR, &CDlgMultiEdicion::OnEliminar)
  ON_COMMAND(xml::ID_SUBIR, &CDlgMultiEdicion::OnSubir)
  ON_COMMAND(xml::ID_BAJAR, &CDlgMultiEdicion::OnBajar)
  ON_COMMAND(xml::ID_MODIFICAR, &CDlgMultiEdicion::OnModificar)
  ON_UPDATE_COMMAND_UI(xml::ID_NUEVO, &CDlgMultiEdicion::OnUpdateEdicion)
  ON_UPDATE_COMMAND_UI(xml::ID_DUPLICAR, &CDlgMultiEdicion::OnUpdateEdicion)
  ON_UPDATE_COMMAND_UI(xml::ID_ELIMINAR, &CDlgMultiEdicion::OnUpdateEdicion)
  ON_UPDATE_COMMAND_UI(xml::ID_SUBIR, &CDlgMultiEdicion::OnUpdateSubir)
  ON_UPDATE_COMMAND_UI(xml::ID_BAJAR, &CDlgMultiEdicion::OnUpdateBajar)
END_MESSAGE_MAP()

CDlgMultiEdicion::CDlgMultiEdicion(CDlgXMLDocument& editor, TREEITEM__* tableItem, CXMLNode& table,
                                   CXMLNode& definition)
    : CDlgBaseDatos(&editor), m_editor(editor), m_tableItem(tableItem), m_table(table),
      m_recordName(table.m_children.front()->m_name) {
  // The initialiser has already read the table's first child, so the table must not be empty;
  // RunTableEdit sees to that.
  const int count = int(definition.m_children.size());
  SetNumColumnas(count);
  for (int column = 0; column < count; ++column) {
    const CXMLNode& propiedad = *definition.m_children[std::size_t(column)];
    m_names.push_back(propiedad.GetAttribute("Nombre"));
    m_types.push_back(std::make_unique<CVarDataType>(propiedad));
    m_descriptions.push_back(propiedad.GetAttribute("Descripción"));
    // The types are held by unique_ptr, so the address of these options does not change as m_types
    // grows.
    if (editor.m_edit && m_types.back()->IsListColumn()) SetStringList(column, &m_types.back()->Options());
    SetEditable(column, TRUE);
    SetNumerica(column, m_types.back()->m_type != xml::ValueType::Text);
    SetCabecera(column, HeaderOf(propiedad));
  }
  for (CXMLNode* child : table.m_children) {
    auto* row = new CItemMultiEdicion;
    for (int column = 0; column < count; ++column)
      row->m_cells.push_back(m_types[std::size_t(column)]->DisplayForm(child->GetAttribute(m_names[std::size_t(column)])));
    // The first column is the record's key, held apart from the cells for the duplicate check.
    row->AsignaReferencia(count ? child->GetAttribute(m_names[0]) : CString());
    // Ties the row to its record. Rows added later in the dialog have none, which is how WriteBack
    // knows them.
    row->m_node = child;
    m_rows.Add(row);
  }
  SetItems(&m_rows);
  SetClaseItems(RUNTIME_CLASS(CItemMultiEdicion));
  SetEdicion(editor.m_edit);
}

CDlgMultiEdicion::~CDlgMultiEdicion() {
  ucLimpiarBase(m_rows);
  // Null when the dialog was never opened, since OnInitDialog creates the table.
  if (m_accelerators) DestroyAcceleratorTable(m_accelerators);
}

BOOL CDlgMultiEdicion::OnInitDialog() {
  // First, because the list and the other controls used below come from the base dialog.
  CDlgBaseDatos::OnInitDialog();
  SetWindowText(m_editor.Tree().GetItemText(HTREEITEM(m_tableItem)));
  // The tool bar takes over from the base dialog's own buttons.
  for (int id : {IDC_BD_NUEVO, IDC_BD_MODIFICAR, IDC_BD_ELIMINAR, IDC_BD_IMPORTAR, IDC_BD_COPIAR})
    if (CWnd* button = GetDlgItem(id)) button->ShowWindow(SW_HIDE);
  // The first dialog records the placement it opened with; later ones take over that of the last
  // one closed.
  if (g_placement.length == 0) ::GetWindowPlacement(m_hWnd, &g_placement);
  else ::SetWindowPlacement(m_hWnd, &g_placement);
  // A memory device context is enough to measure text. A column gets the widest of its header and
  // cells plus the padding: 60 and 82 give 82 + 15 = 97.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  if (CFont* font = GetFont()) dc.SelectObject(font);
  CListCtrlEx& list = GetLista();
  for (int column = 0; column < list.GetColumnCount(); ++column) {
    int width = dc.GetTextExtent(m_cabeceras[column]).cx;
    for (int row = 0; row < list.GetItemCount(); ++row)
      width = std::max(width, int(dc.GetTextExtent(list.GetItemText(row, column)).cx));
    list.SetColumnWidth(column, width + kColumnPadding);
  }
  std::vector<int> removed(std::begin(kRemovedButtons), std::end(kRemovedButtons));
  // No positions are passed for removal: the buttons are taken out below, highest first so the
  // remaining positions still hold.
  xml::CreateDialogToolBar(m_toolBar, m_toolImages, *this, xml::IDR_TREE_DOCUMENT, xml::ToolBarTreeDocument(),
                           "res/images/186.png", {}, kToolBarExtra);
  std::sort(removed.rbegin(), removed.rend());
  for (int position : removed) m_toolBar.RemoveButton(position);
  const auto keys = xml::AcceleratorsTreeDocument();
  m_accelerators = CreateAcceleratorTable(keys.data(), int(keys.size()));
  // Set only once list, bar and buttons exist; size messages that arrive earlier make Layout
  // return at once.
  m_initialised = true;
  Layout();
  m_toolBar.OnUpdateCmdUI(this, TRUE);  // right from the first paint, before the first idle message
  return TRUE;
}

void CDlgMultiEdicion::Layout() {
  if (!m_initialised) return;
  CRect client;
  GetClientRect(&client);
  // The bar's height and OK's rectangle come first because the list fills what lies between: with
  // a bar of 30 and OK at 400 it is 400 - 10 - 30 = 360 high.
  const int barHeight = xml::PlaceDialogToolBar(m_toolBar, *this, -1);
  const CRect ok = xml::PlaceOkCancel(*this);
  GetLista().MoveWindow(1, barHeight, client.Width() - 2, ok.top - xml::kDialogMargin - barHeight);
  // The description takes the room left of OK, less a margin on both sides; the width is held at 0
  // when OK leaves no room.
  if (CWnd* description = GetDlgItem(IDC_BD_DESCRIPCION))
    description->MoveWindow(xml::kDialogMargin, ok.top, std::max(ok.left - 2 * xml::kDialogMargin, 0), ok.Height());
}

void CDlgMultiEdicion::OnSize(UINT, int, int) { Layout(); }

void CDlgMultiEdicion::OnGetMinMaxInfo(MINMAXINFO* info) {
  // Windows also sends this message while the window is being created, when the limits are left
  // alone.
  if (m_initialised) xml::SetMinimumTrackSize(info);
}

// The window still exists at this point, so its placement can be read; it is kept after OK and
// Cancel alike.
void CDlgMultiEdicion::OnDestroy() {
  ::GetWindowPlacement(m_hWnd, &g_placement);
  CDlgBaseDatos::OnDestroy();
}

LRESULT CDlgMultiEdicion::OnKickIdle(WPARAM, LPARAM) {
  xml::UpdateDialogToolBar(m_toolBar, *this);
  return 0;
}

LRESULT CDlgMultiEdicion::OnEntraColumna(WPARAM, LPARAM column) {
  // The bounds are checked because the column arrives as a bare message parameter.
  if (column >= 0 && column < LPARAM(m_descriptions.size())) SetDlgItemText(IDC_BD_DESCRIPCION, m_descriptions[std::size_t(column)]);
  Layout();
  return 0;
}

LRESULT CDlgMultiEdicion::OnSaleColumna(WPARAM, LPARAM) {
  SetDlgItemText(IDC_BD_DESCRIPCION, "");
  return 0;
}

BOOL CDlgMultiEdicion::PreTranslateMessage(MSG* msg) {
  // Only for keys sent to the list itself and with no cell open, so keys typed into a cell's edit
  // box are not taken as commands.
  if (m_accelerators && msg->hwnd == GetLista().m_hWnd && !GetLista().IsEditing() &&
      TranslateAccelerator(m_hWnd, m_accelerators, msg))
    return TRUE;
  return CDlgBaseDatos::PreTranslateMessage(msg);
}

void CDlgMultiEdicion::ColorFila(int row, COLORREF& text, COLORREF& background) {
  text = CLR_DEFAULT;
  // The shade goes by position, so a row moved one place changes colour.
  background = row % 2 == 0 ? kEvenRow : kOddRow;
}

CItemMultiEdicion* CDlgMultiEdicion::SelectedRow() const {
  // Null when there is no item for the selection or it is of another class; the commands test for
  // it.
  return dynamic_cast<CItemMultiEdicion*>(ItemDeFila(FilaSeleccionada()));
}

bool CDlgMultiEdicion::IsKeyOfAnotherRow(const CString& key, const CItemMultiEdicion* row) const {
  for (CObject* object : m_rows) {
    auto* other = static_cast<CItemMultiEdicion*>(object);
    // A null row excludes none, as OnNuevo needs for a key that has no row yet.
    if (other != row && other->DameReferencia() == key) return true;
  }
  return false;
}

// Decides whether a typed cell text stands, and stores it in the row only if it does. The first
// column has further rules, since it holds the key.
BOOL CDlgMultiEdicion::ComprobarCelda(const CString& text, int row, int column) {
  // A message box below runs its own message loop, which can lead back here; the nested call is
  // refused instead of opening a second box.
  if (m_busy) return FALSE;
  auto* item = dynamic_cast<CItemMultiEdicion*>(ItemDeFila(row));
  // A cell outside the known rows or columns is accepted with nothing stored.
  if (!item || column < 0 || column >= int(m_types.size())) return TRUE;
  m_busy = true;
  const CVarDataType& type = *m_types[std::size_t(column)];
  bool accepted = type.Check(text) != 0;
  // The key must be filled in and unique, unless its type has a separator.
  if (accepted && column == 0 && type.m_separator.IsEmpty()) {
    if (text.IsEmpty()) {
      MessageBox(xml::LoadText(xml::IDS_REFERENCIA_VACIA), nullptr, MB_ICONSTOP);
      accepted = false;
    } else if (IsKeyOfAnotherRow(text, item)) {
      MessageBox(xml::LoadText(xml::IDS_REFERENCIA_REPETIDA, {text}), nullptr, MB_ICONSTOP);
      accepted = false;
    } else {
      // Updated at once, so the next duplicate check compares with the new key and not the old
      // one.
      item->AsignaReferencia(text);
    }
  }
  if (accepted) item->m_cells[std::size_t(column)] = text;
  m_busy = false;
  return accepted;
}

// Expects the cells in stored form, one for each column, and turns them into display form itself;
// a shorter m_cells would be read past its end.
void CDlgMultiEdicion::InsertRow(std::unique_ptr<CItemMultiEdicion> row, int at) {
  // From here on the row belongs with the list and m_rows, no longer to the unique_ptr.
  CItemMultiEdicion* added = row.release();
  for (std::size_t column = 0; column < m_types.size(); ++column)
    added->m_cells[column] = m_types[column]->DisplayForm(added->m_cells[column]);
  added->m_newRow = TRUE;
  CListCtrlEx& list = GetLista();
  // The new row takes position at, and the row that was there moves down.
  added->InsertarEnLista(list, at);
  added->ActualizarBase(list, m_rows);
  added->SeleccionarEnLista(list);
  LRESULT ignored = 0;
  OnCustomDraw(nullptr, &ignored);
  // Opens the key cell, so the user can replace the proposed key straight away.
  list.EditSubLabel(at, 0);
}

void CDlgMultiEdicion::OnNuevo() {
  const int at = FilaSeleccionada();
  // Needs a selected row, since the new one goes in at its place.
  if (!GetEdicion() || at < 0 || m_types.empty()) return;
  // An open cell edit is ended before the insertion shifts the row numbers.
  GetLista().CancelInPlaceEdit(FALSE);
  CString key;
  // Takes the lowest free number: with (1) and (2) in use the key ends in (3). The rows are
  // finite, so the loop ends.
  for (int n = 1;; ++n) {
    key.Format("%s(%d)", xml::LoadText(xml::IDS_NUEVO).GetString(), n);
    if (!IsKeyOfAnotherRow(key, nullptr)) break;
  }
  auto row = std::make_unique<CItemMultiEdicion>();
  row->m_cells.assign(m_types.size(), CString());
  row->m_cells[0] = key;
  row->AsignaReferencia(key);
  InsertRow(std::move(row), at);
}

void CDlgMultiEdicion::OnDuplicar() {
  const int at = FilaSeleccionada();
  CItemMultiEdicion* source = SelectedRow();
  if (!GetEdicion() || !source || m_types.empty()) return;
  GetLista().CancelInPlaceEdit(FALSE);
  auto row = std::make_unique<CItemMultiEdicion>();
  // Back to stored form, because InsertRow applies DisplayForm; passing display text would convert
  // it twice.
  for (std::size_t column = 0; column < m_types.size(); ++column)
    row->m_cells.push_back(m_types[column]->StoredForm(source->m_cells[column]));
  row->m_cells[0] = xml::LoadText(xml::IDS_COPIA_DE) + " " + row->m_cells[0];
  row->AsignaReferencia(row->m_cells[0]);
  // m_node is not copied from the source, so WriteBack creates a record of its own for the copy.
  InsertRow(std::move(row), at);
}

void CDlgMultiEdicion::OnEliminar() {
  const int at = FilaSeleccionada();
  CItemMultiEdicion* row = SelectedRow();
  if (!GetEdicion() || !row) return;
  CListCtrlEx& list = GetLista();
  list.CancelInPlaceEdit(FALSE);
  // When the list does not remove the row, nothing else is touched.
  if (!row->EliminarEnLista(list, at)) return;
  // Only noted: the node stays in the table until WriteBack, so Cancel keeps the record. A row
  // added in this dialog has no node to note.
  if (row->m_node) m_deleted.push_back(row->m_node);
  // Taken out of m_rows before it is deleted, so the destructor does not meet it again.
  row->EliminarEnBase(m_rows);
  delete row;
  // Selects the row that moved up, or the new last one: deleting row 4 of 0 to 4 leaves four rows,
  // and min(4, 3) selects 3.
  if (CItem* next = ItemDeFila(std::min(at, list.GetItemCount() - 1))) next->SeleccionarEnLista(list);
  LRESULT ignored = 0;
  OnCustomDraw(nullptr, &ignored);
  list.SetFocus();
}

void CDlgMultiEdicion::MoveRow(int step) {
  const int at = FilaSeleccionada();
  CItemMultiEdicion* row = SelectedRow();
  CListCtrlEx& list = GetLista();
  // Covers both directions: step -1 stops at the first row and step 1 at the last.
  if (!GetEdicion() || !row || at + step < 0 || at + step >= list.GetItemCount()) return;
  list.CancelInPlaceEdit(FALSE);
  list.DeleteItem(at);
  // at + step is right after the deletion as well: moving A down in A, B, C leaves B, C, and
  // inserting at 1 gives B, A, C.
  row->InsertarEnLista(list, at + step);
  // Brings the new order into m_rows, from which WriteBack orders the records.
  row->ActualizarBase(list, m_rows);
  row->SeleccionarEnLista(list);
  LRESULT ignored = 0;
  OnCustomDraw(nullptr, &ignored);
}

void CDlgMultiEdicion::OnSubir() { MoveRow(-1); }

void CDlgMultiEdicion::OnBajar() { MoveRow(1); }

void CDlgMultiEdicion::OnUpdateEdicion(CCmdUI* state) { state->Enable(GetEdicion()); }

// Above 0 rules out both the first row and no selection, in keeping with the limits of MoveRow.
void CDlgMultiEdicion::OnUpdateSubir(CCmdUI* state) { state->Enable(GetEdicion() && FilaSeleccionada() > 0); }

void CDlgMultiEdicion::OnUpdateBajar(CCmdUI* state) {
  const int at = FilaSeleccionada();
  state->Enable(GetEdicion() && at >= 0 && at + 1 < GetLista().GetItemCount());
}

// Removes the deleted records, then goes through the rows in order, creating or updating each
// one's node and tree item and placing them behind those of the row before.
void CDlgMultiEdicion::WriteBack() {
  CTreeCtrl& tree = m_editor.Tree();
  const HTREEITEM tableItem = HTREEITEM(m_tableItem);
  // Searched anew for each node, because items are deleted and copied along the way.
  auto itemOf = [&](const CXMLNode* node) {
    for (HTREEITEM item = tree.GetChildItem(tableItem); item; item = tree.GetNextSiblingItem(item))
      if (xml::NodeOf(tree, item) == node) return item;
    return HTREEITEM(nullptr);
  };
  for (CXMLNode* node : m_deleted) {
    // The tree item goes first, as it refers to the node about to be freed.
    if (HTREEITEM item = itemOf(node)) tree.DeleteItem(item);
    xml::FreeNode(node);
  }
  m_deleted.clear();
  // An empty root name means no definition is loaded; FormatXMLValue takes null for that.
  CXMLDocument* definition = m_editor.m_definition.m_root.m_name.IsEmpty() ? nullptr : &m_editor.m_definition;
  CXMLNode* previousNode = nullptr;
  HTREEITEM previousItem = nullptr;
  for (INT_PTR r = 0; r < m_rows.GetSize(); ++r) {
    auto* row = static_cast<CItemMultiEdicion*>(m_rows[r]);
    CXMLNode* node = row->m_node;
    HTREEITEM item = nullptr;
    if (!node) {
      node = m_table.AddChild(m_recordName, CString());
      for (std::size_t column = 0; column < m_names.size(); ++column)
        node->SetAttribute(m_names[column], m_types[column]->StoredForm(row->m_cells[column]));
      auto& siblings = m_table.m_children;
      // AddChild put the node last, so it is taken off the end and inserted at the row's index.
      // With r = 2 and two siblings left, min gives the end.
      siblings.pop_back();
      siblings.insert(siblings.begin() + std::min<std::ptrdiff_t>(r, std::ptrdiff_t(siblings.size())), node);
      item = xml::InsertRecordItem(tree, node, definition, tableItem, previousItem ? previousItem : TVI_FIRST);
    } else {
      // Only attributes the record already has are written, so a cell for a missing one does not
      // create it; a new record gets them all.
      for (std::size_t column = 0; column < m_names.size(); ++column)
        if (CXMLAttribute* attribute = node->FindAttribute(m_names[column]))
          attribute->m_value = m_types[column]->StoredForm(row->m_cells[column]);
      if (HTREEITEM old = itemOf(node)) {
        // A tree item is moved by copying it behind the previous one and deleting the old; the
        // copy must come first, since it reads the old item.
        item = xml::CopyItem(tree, old, tableItem, previousItem ? previousItem : TVI_FIRST);
        tree.DeleteItem(old);
        // Set after the attributes are written, because the caption is built from them.
        tree.SetItemText(item, FormatXMLValue(node, definition));
      }
    }
    // The first row's node stays where it stands and the others are placed behind their
    // predecessors, which leaves the nodes in row order.
    if (previousNode) node->MoveAfter(previousNode);
    // A row that was new now has its node, so it would count as an existing record from here on.
    row->m_node = node;
    previousNode = node;
    previousItem = item;
  }
}

namespace xml {

void RunTableEdit(CDlgXMLDocument& editor, TREEITEM__* tableItem, CXMLNode& table) {
  // Without a record there is no name by which to find the definition, so no dialog opens.
  if (table.m_children.empty()) return;
  CXMLNode* definition = editor.m_definition.m_root.m_name.IsEmpty()
                             ? nullptr
                             : FindRecordDefinition(editor.m_definition, table.m_children.front()->m_name);
  // The definition supplies the columns, so without one there is nothing to show.
  if (!definition) return;
  CDlgMultiEdicion dialog(editor, tableItem, table, *definition);
  // The dialog's window is gone once DoModal returns, so WriteBack works on the rows and the
  // editor's tree, not on the dialog's own list.
  if (dialog.DoModal() == IDOK && editor.m_edit) dialog.WriteBack();
}

}  // namespace xml
