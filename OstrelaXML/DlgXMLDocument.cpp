/*
 * Shows the records of an XML document as a tree and carries out the commands on them.
 * OnInitDialog looks for the definition, which governs captions and property lines, and FillTree
 * builds the items, each leading to its node through xml::NodeOf. The commands change the node and
 * its item together, and the two must stay in step because items keep plain pointers to nodes.
 * Single records are edited in CDlgPropertiesList through EditRecord, several at once through
 * RunTableEdit. Hooks set by the caller can take over creating and modifying a record, and
 * g_placement carries the window's place from one editor to the next.
 */
#include "OstrelaXML/DlgXMLDocument.h"

#include <algorithm>
#include <filesystem>

#include "OstrelaXML/DataDefinition.h"
#include "OstrelaXML/DlgMultiEdicion.h"
#include "OstrelaXML/DlgPropertiesList.h"
#include "OstrelaXML/RecordImport.h"
#include "OstrelaXML/Library.h"
#include "OstrelaXML/TreeItems.h"
#include "OstrelaXML/res/Resource.h"
#include "OstrelaXML/res/Strings.h"
#include "Platform/Core/Embedded.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Profile.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/WidgetQueries.h"
#include "Platform/Ui/WindowPlacement.h"

namespace {

constexpr int kToolBarExtra = 30;
constexpr int kMainWindowWidth = 600;
constexpr int kMainWindowHeight = 650;
constexpr int kTreeImageSize = 16;
// Tool bar positions of the buttons an editor may not offer.
constexpr int kPositionModificar = 2;
constexpr int kPositionVer = 3;
constexpr int kPositionAccion = 13;
constexpr const char* kLinkProgram = "BRAKMORE";

// The placement of the last editor closed, kept for the life of the process (length 0 before the
// first editor).
WINDOWPLACEMENT g_placement{};

// A node without attributes is a text child, not a record. Null gives false, so an item without a
// node does not count as text and OnUpdateNuevo leaves the command enabled for it.
bool IsTextChild(const CXMLNode* node) { return node && node->m_attributes.empty(); }

}  // namespace

BEGIN_MESSAGE_MAP(CDlgXMLDocument, CDialog)
  ON_WM_SIZE()
  ON_WM_GETMINMAXINFO()
  ON_WM_DESTROY()
  ON_MESSAGE(WM_KICKIDLE, &CDlgXMLDocument::OnKickIdle)
  ON_NOTIFY(NM_DBLCLK, xml::IDC_TREE, &CDlgXMLDocument::OnDblClk)
  ON_NOTIFY(NM_RCLICK, xml::IDC_TREE, &CDlgXMLDocument::OnRClick)
  ON_STN_CLICKED(xml::IDC_LINK, &CDlgXMLDocument::OnLink)
  ON_COMMAND(xml::ID_NUEVO, &CDlgXMLDocument::OnNuevo)
  ON_COMMAND(xml::ID_MODIFICAR, &CDlgXMLDocument::OnModificar)
  ON_COMMAND(xml::ID_VER, &CDlgXMLDocument::OnModificar)
  ON_COMMAND(xml::ID_ELIMINAR, &CDlgXMLDocument::OnEliminar)
  ON_COMMAND(xml::ID_DUPLICAR, &CDlgXMLDocument::OnDuplicar)
  ON_COMMAND(xml::ID_IMPORTAR, &CDlgXMLDocument::OnImportar)
  ON_COMMAND(xml::ID_SUBIR, &CDlgXMLDocument::OnSubir)
  ON_COMMAND(xml::ID_BAJAR, &CDlgXMLDocument::OnBajar)
  ON_COMMAND(xml::ID_TABLA, &CDlgXMLDocument::OnTabla)
  ON_COMMAND(xml::ID_ACCION, &CDlgXMLDocument::OnAccion)
  ON_UPDATE_COMMAND_UI(xml::ID_NUEVO, &CDlgXMLDocument::OnUpdateNuevo)
  ON_UPDATE_COMMAND_UI(xml::ID_DUPLICAR, &CDlgXMLDocument::OnUpdateDuplicar)
  ON_UPDATE_COMMAND_UI(xml::ID_MODIFICAR, &CDlgXMLDocument::OnUpdateSeleccion)
  ON_UPDATE_COMMAND_UI(xml::ID_VER, &CDlgXMLDocument::OnUpdateSeleccion)
  ON_UPDATE_COMMAND_UI(xml::ID_ELIMINAR, &CDlgXMLDocument::OnUpdateEliminar)
  ON_UPDATE_COMMAND_UI(xml::ID_IMPORTAR, &CDlgXMLDocument::OnUpdateEdicion)
  ON_UPDATE_COMMAND_UI(xml::ID_SUBIR, &CDlgXMLDocument::OnUpdateEdicion)
  ON_UPDATE_COMMAND_UI(xml::ID_BAJAR, &CDlgXMLDocument::OnUpdateEdicion)
  ON_UPDATE_COMMAND_UI(xml::ID_TABLA, &CDlgXMLDocument::OnUpdateTabla)
  ON_UPDATE_COMMAND_UI(xml::ID_ACCION, &CDlgXMLDocument::OnUpdateAccion)
END_MESSAGE_MAP()

CDlgXMLDocument::CDlgXMLDocument(CWnd* parent) : CDialog(xml::IDD_XMLDOCUMENT, parent) {}

CDlgXMLDocument::~CDlgXMLDocument() {
  // The table exists only once OnInitDialog has run; a dialog that was never opened has none to
  // destroy.
  if (m_accelerators) DestroyAcceleratorTable(m_accelerators);
}

BOOL CDlgXMLDocument::OnInitDialog() {
  CDialog::OnInitDialog();
  // Takes what follows the last separator of either kind: in "C:\datos\obra.xml" the last one is
  // at 8, so Mid(9) gives "obra.xml". Without a separator both searches give -1 and the whole path
  // is used.
  if (m_caption.IsEmpty()) m_caption = m_path.Mid(std::max(m_path.ReverseFind('\\'), m_path.ReverseFind('/')) + 1);
  SetWindowText(m_caption);
  PlaceWindow();
  m_tree.SubclassDlgItem(xml::IDC_TREE, this);
  std::vector<int> removed;
  // The higher position goes first: removing a button shifts those after it, so taking out 2 or 3
  // before 13 would make 13 mean another button.
  if (!m_actionHook) removed.push_back(kPositionAccion);
  removed.push_back(m_edit ? kPositionVer : kPositionModificar);
  xml::CreateDialogToolBar(m_toolBar, m_toolImages, *this, xml::IDR_TREE_DOCUMENT, xml::ToolBarTreeDocument(),
                           "res/images/186.png", {}, kToolBarExtra);
  for (int position : removed) m_toolBar.RemoveButton(position);

  // The definition is looked for beside the document, "obra.xml" giving "obra.xdd". A file at
  // xml::DefinitionPath takes its place, but only if a definition folder is set and the file
  // exists.
  const int dot = m_path.ReverseFind('.');
  CString definitionPath = m_path.Left(dot + 1) + "xdd";
  const CString& folder = xml::State().dataDefinitionFolder;
  if (!folder.IsEmpty() && std::filesystem::exists(kv::NativePath(xml::DefinitionPath(m_path))))
    definitionPath = xml::DefinitionPath(m_path);
  bool hasDefinition = std::filesystem::exists(kv::NativePath(definitionPath));
  // A definition that exists but cannot be loaded turns the editor into a viewer without table
  // edit. A missing one does not: the records can then still be edited, with untyped lines.
  if (hasDefinition && m_definition.Load(definitionPath) != CXMLDocument::kSuccess) {
    m_edit = m_duplicate = FALSE;
    m_tableAllowed = false;
  }

  // The caller's images are used if given. The tree does not own its image list, so the editor's
  // own is a member that lives as long as the dialog.
  if (!m_images) {
    m_ownImages.Create(kTreeImageSize, kTreeImageSize, 0, 10, 0);
    const auto png = kv::FindEmbedded(xml::TheModule().Name(), "res/images/tree.png");
    m_ownImages.AddStrip(std::vector<BYTE>(png.begin(), png.end()), RGB(0, 0, 0));
    m_images = &m_ownImages;
  }
  m_tree.SetImageList(m_images, TVSIL_NORMAL);
  const auto keys = xml::AcceleratorsTreeDocument();
  m_accelerators = CreateAcceleratorTable(keys.data(), int(keys.size()));
  FillTree();
  // Returns to the item whose path the caller passed in, in the form OnOK stores on closing. If no
  // item has that path, nothing is selected here.
  if (!m_selection.IsEmpty())
    for (HTREEITEM item = m_tree.GetRootItem(); item; item = xml::NextInPreorder(m_tree, item))
      if (xml::SelectionPath(m_tree, item) == m_selection) {
        m_tree.SelectItem(item);
        m_tree.EnsureVisible(item);
        m_tree.SendMessage(WM_HSCROLL, SB_LINELEFT);
        break;
      }
  // With the error_code overload a failed read throws nothing but gives an empty path, so the name
  // is empty and the link stays hidden.
  std::error_code error;
  CString program = kv::PathFileName(kv::FromNativePath(std::filesystem::read_symlink("/proc/self/exe", error).string()));
  program.MakeUpper();
  if (CWnd* link = GetDlgItem(xml::IDC_LINK)) link->ShowWindow(program.Find(kLinkProgram) >= 0 ? SW_SHOW : SW_HIDE);
  // Until this point Layout does nothing. PlaceWindow above can already cause a WM_SIZE, at a time
  // when the tree and the tool bar are not yet set up.
  m_initialised = true;
  Layout();
  m_toolBar.OnUpdateCmdUI(this, TRUE);  // right from the first paint, before the first idle message
  return TRUE;
}

void CDlgXMLDocument::PlaceWindow() {
  if (g_placement.length == 0) {
    ::GetWindowPlacement(m_hWnd, &g_placement);
    // The first editor is inset by a tenth of the main window on each side, if that window is
    // larger than both limits: a main window from 100 to 1100 across gives 200 to 1000. Otherwise
    // the dialog keeps the place it was created at. Later editors use what OnDestroy saved.
    CRect main;
    if (CWnd* window = AfxGetMainWnd(); window && window != this) {
      window->GetWindowRect(&main);
      if (main.Width() > kMainWindowWidth && main.Height() > kMainWindowHeight)
        g_placement.rcNormalPosition = CRect(main.left + main.Width() / 10, main.top + main.Height() / 10,
                                             main.right - main.Width() / 10, main.bottom - main.Height() / 10);
    }
  }
  ::SetWindowPlacement(m_hWnd, &g_placement);
}

void CDlgXMLDocument::FillTree() {
  // The filter applies only to viewing; in edit mode the tree is filled without one.
  m_document.m_filter = m_edit ? CString() : m_filter;
  // An empty root name means that no definition was loaded, and is passed on as null. m_root is
  // renewed here because a refill replaces the items.
  m_root = xml::FillRecordTree(m_tree, m_document, m_definition.m_root.m_name.IsEmpty() ? nullptr : &m_definition,
                               m_rootText, m_sort);
}

void CDlgXMLDocument::Layout() {
  if (!m_initialised) return;
  CRect client;
  GetClientRect(&client);
  const int barHeight = xml::PlaceDialogToolBar(m_toolBar, *this, -1);
  const CRect ok = xml::PlaceOkCancel(*this);
  // The link keeps its size and sits in the bottom left corner; the tree then takes the height
  // between the tool bar and the OK button.
  if (CWnd* link = GetDlgItem(xml::IDC_LINK)) {
    CRect text;
    link->GetWindowRect(&text);
    link->MoveWindow(xml::kDialogMargin, client.bottom - xml::kDialogMargin - text.Height(), text.Width(), text.Height());
  }
  m_tree.MoveWindow(1, barHeight, client.Width() - 2, ok.top - xml::kDialogMargin - barHeight);
}

void CDlgXMLDocument::OnSize(UINT, int, int) { Layout(); }

void CDlgXMLDocument::OnGetMinMaxInfo(MINMAXINFO* info) {
  if (m_initialised) xml::SetMinimumTrackSize(info);
}

void CDlgXMLDocument::OnDestroy() {
  ::GetWindowPlacement(m_hWnd, &g_placement);
  CDialog::OnDestroy();
}

LRESULT CDlgXMLDocument::OnKickIdle(WPARAM, LPARAM) {
  xml::UpdateDialogToolBar(m_toolBar, *this);
  return 0;
}

BOOL CDlgXMLDocument::PreTranslateMessage(MSG* msg) {
  // The keys act as commands only while the tree itself has the focus; in other controls they keep
  // their usual meaning.
  if (m_accelerators && msg->hwnd == m_tree.m_hWnd && TranslateAccelerator(m_hWnd, m_accelerators, msg)) return TRUE;
  return CDialog::PreTranslateMessage(msg);
}

CXMLNode* CDlgXMLDocument::SelectedNode() const { return xml::NodeOf(m_tree, m_tree.GetSelectedItem()); }

CXMLNode* CDlgXMLDocument::RecordDefinition(const CString& name) {
  return m_definition.m_root.m_name.IsEmpty() ? nullptr : xml::FindRecordDefinition(m_definition, name);
}

CXMLNode* CDlgXMLDocument::AttributeDefinition(const CString& name) {
  // The search starts at the definition's root and names no record type, so a property is found by
  // its name alone.
  return m_definition.m_root.FindNode("Propiedad", "*", "Nombre", name);
}

void CDlgXMLDocument::RefreshCaption(HTREEITEM item) {
  CXMLNode* node = xml::NodeOf(m_tree, item);
  if (!node) return;
  const CString caption = FormatXMLValue(node, RecordDefinition(node->m_name) ? &m_definition : nullptr);
  // Stopping at an unchanged caption also spares the sorting of the siblings.
  if (caption == m_tree.GetItemText(item)) return;
  m_tree.SetItemText(item, caption);
  if (m_sort) m_tree.SortChildren(m_tree.GetParentItem(item));
}

// True only on OK. On false the node may already hold some of the new values, since the dialog
// writes line by line, so undoing is up to the caller: OnModificar restores a copy, OnNuevo
// removes the record.
bool CDlgXMLDocument::EditRecord(CXMLNode* node, const CString& title, bool newRecord) {
  CDlgPropertiesList dialog(this);
  dialog.m_edit = m_edit;
  dialog.m_record = node;
  dialog.m_title = title;
  dialog.m_definition = RecordDefinition(node->m_name);
  dialog.m_newRecord = newRecord;
  dialog.m_changedHook = m_changedHook;
  dialog.m_buttonHook = m_buttonHook;
  return dialog.DoModal() == IDOK;
}

void CDlgXMLDocument::RemoveNode(CXMLNode* node) { xml::FreeNode(node); }

void CDlgXMLDocument::OnModificar() {
  HTREEITEM item = m_tree.GetSelectedItem();
  CXMLNode* node = xml::NodeOf(m_tree, item);
  if (!node) return;
  // The hook's answer decides what follows: 1 means it changed the record, so the caption is
  // renewed; 2 means it is done and nothing needs renewing; any other answer goes on to the
  // property dialog.
  if (m_modifyHook) {
    const int answer = m_modifyHook(node);
    if (answer == 1) RefreshCaption(item);
    if (answer == 1 || answer == 2) return;
  }
  // The copy is taken before the dialog opens because Fill may add missing attributes and OnOK may
  // write some lines before refusing one. Cancelling in edit mode brings all of that back.
  CXMLNode backup;
  backup.CopyFrom(*node);
  if (EditRecord(node, m_tree.GetItemText(item), false)) RefreshCaption(item);
  else if (m_edit) node->CopyFrom(backup);
}

// Makes a record of the same shape as an existing one. It first settles the item to insert under,
// then finds a neighbour whose first child serves as model, and adds the tree item only once the
// record has been accepted.
void CDlgXMLDocument::OnNuevo() {
  HTREEITEM selected = m_tree.GetSelectedItem();
  if (!m_edit || !selected) return;
  const int depth = xml::ItemDepth(m_tree, selected);
  const int deepest = xml::DeepestDepth(m_tree);
  CXMLNode* selectedNode = xml::NodeOf(m_tree, selected);
  HTREEITEM target = selected;
  // An item at the deepest level is taken as a record, so the new one goes beside it, under its
  // parent.
  if (depth == deepest) target = m_tree.GetParentItem(selected);
  // The same holds for a record whose children are only text, which puts it one level above the
  // deepest. With records at depth 2 and their texts at 3, selecting a record makes its parent the
  // target.
  if (deepest == depth + 1 && selectedNode && !selectedNode->m_children.empty() &&
      selectedNode->m_children.front()->m_attributes.empty())
    target = m_tree.GetParentItem(selected);
  if (!target) return;

  // The first item with children wins, in this order: the target and its later siblings, the
  // selected item and its earlier siblings, then any other item at the depth of the selection. An
  // empty group can thus borrow the shape of a filled one.
  HTREEITEM templateItem = nullptr;
  for (HTREEITEM item = target; item && !templateItem; item = m_tree.GetNextSiblingItem(item))
    if (m_tree.ItemHasChildren(item)) templateItem = item;
  for (HTREEITEM item = selected; item && !templateItem; item = m_tree.GetPrevSiblingItem(item))
    if (m_tree.ItemHasChildren(item)) templateItem = item;
  for (HTREEITEM item = m_tree.GetRootItem(); item && !templateItem; item = xml::NextInPreorder(m_tree, item))
    if (item != target && xml::ItemDepth(m_tree, item) == depth && m_tree.ItemHasChildren(item)) templateItem = item;
  if (!templateItem) return;
  CXMLNode* model = xml::NodeOf(m_tree, m_tree.GetChildItem(templateItem));
  CXMLNode* parent = xml::NodeOf(m_tree, target);
  // An item without a node of its own falls back on the parent of the model. A model without
  // attributes is a text child, and no record is made from it.
  if (!parent && model) parent = model->m_parent;
  if (!model || !parent || model->m_attributes.empty()) return;

  CXMLNode* record = parent->AddChild(model->m_name, model->m_text);
  // The attributes are taken over by name with empty values. Children are copied only if they are
  // text; nested records of the model are left out.
  for (const auto& attribute : model->m_attributes) record->SetAttribute(attribute->m_name, CString());
  for (const CXMLNode* child : model->m_children)
    if (child->m_attributes.empty()) record->AddChild(child->m_name, child->m_text);
  // 2 drops the record, 3 opens the property dialog, and any other answer accepts the record as
  // the hook left it. Without a hook the dialog is shown.
  const int answer = m_newHook ? m_newHook(record) : 3;
  if (answer == 2) {
    RemoveNode(record);
    return;
  }
  if (answer == 3 &&
      !EditRecord(record, xml::LoadText(xml::IDS_NUEVO) + " [" + m_tree.GetItemText(target) + "]", true)) {
    // No item has been inserted yet, so removing the node is enough to undo everything.
    RemoveNode(record);
    return;
  }
  // Inserted only now so that the caption shows the values just entered.
  HTREEITEM item = xml::InsertRecordItem(m_tree, record, RecordDefinition(record->m_name) ? &m_definition : nullptr, target);
  if (m_sort) m_tree.SortChildren(target);
  const int lastImage = xml::ImageCount(m_tree) - 1;
  for (CXMLNode* child : record->m_children) {
    HTREEITEM childItem = m_tree.InsertItem(FormatXMLValue(child, &m_definition), lastImage, lastImage, item);
    m_tree.SetItemData(childItem, reinterpret_cast<DWORD_PTR>(child));
  }
  m_tree.Expand(item, TVE_EXPAND);
  m_tree.SelectItem(item);
}

void CDlgXMLDocument::OnEliminar() {
  HTREEITEM item = m_tree.GetSelectedItem();
  CXMLNode* node = xml::NodeOf(m_tree, item);
  if (!m_edit || !node || node->m_attributes.empty()) return;
  // A node without attributes was turned away above, so front() is valid. The question is built
  // while the node still exists.
  const CString question = xml::LoadText(xml::IDS_CONFIRMAR_ELIMINAR, {node->m_attributes.front()->m_value});
  if (MessageBox(question, nullptr, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
  RemoveNode(node);
  m_tree.DeleteItem(item);
}

// Copies a record with all its descendants and adds the copy under the given parent, in the
// document and in the tree, calling itself for nested records. Returns the item of the copy, which
// OnDuplicar selects.
HTREEITEM CDlgXMLDocument::CopyRecord(CXMLNode& source, CXMLNode& targetParent, HTREEITEM parentItem) {
  CXMLNode* copy = targetParent.AddChild(source.m_name, source.m_text);
  for (const auto& attribute : source.m_attributes) {
    CString value = attribute->m_value;
    CXMLNode* definition = AttributeDefinition(attribute->m_name);
    // A "unique" value already present under the new parent gets a prefix, so "A1" becomes the
    // text of IDS_COPIA_DE followed by " A1". The search must come before SetAttribute, or the
    // copy would find itself.
    if (definition && definition->GetAttribute("Tipo") == "unique" &&
        targetParent.FindNode(source.m_name, source.m_text, attribute->m_name, value))
      value = xml::LoadText(xml::IDS_COPIA_DE) + " " + value;
    copy->SetAttribute(attribute->m_name, value);
  }
  HTREEITEM item = xml::InsertRecordItem(m_tree, copy, RecordDefinition(copy->m_name) ? &m_definition : nullptr, parentItem);
  const int lastImage = xml::ImageCount(m_tree) - 1;
  for (CXMLNode* child : source.m_children) {
    // A child with attributes is a record and is copied by the same rules; the others are text and
    // become leaves with the last image.
    if (!child->m_attributes.empty()) {
      CopyRecord(*child, *copy, item);
      continue;
    }
    CXMLNode* text = copy->AddChild(child->m_name, child->m_text);
    HTREEITEM textItem = m_tree.InsertItem(FormatXMLValue(text, nullptr), lastImage, lastImage, item);
    m_tree.SetItemData(textItem, reinterpret_cast<DWORD_PTR>(text));
  }
  return item;
}

void CDlgXMLDocument::OnDuplicar() {
  HTREEITEM item = m_tree.GetSelectedItem();
  CXMLNode* node = xml::NodeOf(m_tree, item);
  if (!m_edit || !m_duplicate || !node || node->m_attributes.empty() || !node->m_parent) return;
  m_tree.SelectItem(CopyRecord(*node, *node->m_parent, m_tree.GetParentItem(item)));
}

void CDlgXMLDocument::MoveItem(bool up) {
  HTREEITEM item = m_tree.GetSelectedItem();
  if (!m_edit || !item || item == m_root) return;
  HTREEITEM sibling = up ? m_tree.GetPrevSiblingItem(item) : m_tree.GetNextSiblingItem(item);
  if (!sibling) return;
  // An item can only be inserted after another. Moving C up in A, B, C passes B and inserts after
  // A, giving A, C, B; moving B up has nothing before A, so TVI_FIRST is used. Moving down inserts
  // after the next sibling.
  HTREEITEM after = up ? m_tree.GetPrevSiblingItem(sibling) : sibling;
  HTREEITEM moved = xml::CopyItem(m_tree, item, m_tree.GetParentItem(item), after ? after : TVI_FIRST);
  // The move is a copy followed by a deletion, so the old handle is dead from here on and the copy
  // has to be selected.
  m_tree.DeleteItem(item);
  m_tree.SelectItem(moved);
  CXMLNode* node = xml::NodeOf(m_tree, moved);
  CXMLNode* other = xml::NodeOf(m_tree, sibling);
  // The node makes the same step in the document, relative to the node of the sibling that was
  // passed.
  if (node && other) up ? node->MoveBefore(other) : node->MoveAfter(other);
}

void CDlgXMLDocument::OnSubir() { MoveItem(true); }

void CDlgXMLDocument::OnBajar() { MoveItem(false); }

void CDlgXMLDocument::OnTabla() {
  HTREEITEM item = m_tree.GetSelectedItem();
  if (!item || !m_tableAllowed) return;
  // The root item stands for the document element, whose children then become the rows.
  CXMLNode* table = item == m_root ? &m_document.m_root : xml::NodeOf(m_tree, item);
  if (table) xml::RunTableEdit(*this, item, *table);
}

void CDlgXMLDocument::OnAccion() {
  CXMLNode* node = SelectedNode();
  if (m_actionHook && node) m_actionHook(node);
}

void CDlgXMLDocument::OnImportar() {
  if (!m_edit) return;
  CFileDialog dialog(TRUE, "xml", "*.xml", OFN_HIDEREADONLY, nullptr, this);
  // lpstrTitle holds only a pointer, so the string must live until DoModal returns.
  const CString title = xml::LoadText(xml::IDS_IMPORTAR);
  dialog.m_ofn.lpstrTitle = title;
  if (dialog.DoModal() != IDOK) return;
  // An import can add records anywhere in the document, so the tree is built anew instead of being
  // extended.
  if (xml::ImportRecords(m_document, dialog.GetPathName())) FillTree();
}

void CDlgXMLDocument::OnOK() {
  if (!UpdateData(TRUE)) return;
  // Left for the caller to read after the dialog closes; given to a later editor, it reopens at
  // the same item.
  m_selection = xml::SelectionPath(m_tree, m_tree.GetSelectedItem());
  EndDialog(IDOK);
}

void CDlgXMLDocument::OnDblClk(NMHDR*, LRESULT* result) {
  *result = 0;
  if (m_edit) OnModificar();
}

void CDlgXMLDocument::OnRClick(NMHDR*, LRESULT* result) {
  *result = 0;
  // Only a click on an item's label or icons counts: it selects the item, then offers the menu.
  CPoint at;
  // The position is in the tree's client coordinates, as HitTest expects, and is converted to
  // screen coordinates only for the menu.
  kv::MousePositionIn(m_tree.m_hWnd, at);
  UINT where = 0;
  const HTREEITEM item = m_tree.HitTest(at, &where);
  if (!item || !(where & TVHT_ONITEM)) return;
  m_tree.SelectItem(item);
  if (!m_edit) return;
  CMenu menu;
  if (!menu.LoadMenuIndirect(xml::MenuTreeDocument())) return;
  CMenu* popup = menu.GetSubMenu(0);
  // The menu is loaded afresh for each click, so its commands get their states from the OnUpdate
  // handlers before it is shown.
  UpdateMenuCommandStates(*popup, *this, TRUE);
  m_tree.ClientToScreen(&at);
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, this);
}

void CDlgXMLDocument::OnLink() {
  // The address comes from the settings. Only one that begins with the https scheme, in upper or
  // lower case, is opened; an empty or different one does nothing.
  const CString address = kv::Profile("Ostrela", "OstrelaXML").GetProfileString("Settings", "Galeria");
  if (address.Left(8).CompareNoCase("https://") == 0) kv::OpenWithDesktop(address);
}

void CDlgXMLDocument::OnUpdateNuevo(CCmdUI* state) {
  HTREEITEM item = m_tree.GetSelectedItem();
  state->Enable(m_edit && item && !IsTextChild(xml::NodeOf(m_tree, item)));
}

void CDlgXMLDocument::OnUpdateDuplicar(CCmdUI* state) {
  HTREEITEM item = m_tree.GetSelectedItem();
  state->Enable(m_edit && m_duplicate && item && item != m_root && !IsTextChild(xml::NodeOf(m_tree, item)));
}

void CDlgXMLDocument::OnUpdateSeleccion(CCmdUI* state) {
  HTREEITEM item = m_tree.GetSelectedItem();
  state->Enable(item && item != m_root);
}

void CDlgXMLDocument::OnUpdateEliminar(CCmdUI* state) {
  HTREEITEM item = m_tree.GetSelectedItem();
  state->Enable(m_edit && item && item != m_root && !IsTextChild(xml::NodeOf(m_tree, item)));
}

void CDlgXMLDocument::OnUpdateEdicion(CCmdUI* state) {
  HTREEITEM item = m_tree.GetSelectedItem();
  // Importing works on the whole document and needs no selection; the other commands handled here
  // need an item other than the root.
  state->Enable(m_edit && (state->m_nID == xml::ID_IMPORTAR || (item && item != m_root)));
}

void CDlgXMLDocument::OnUpdateTabla(CCmdUI* state) {
  HTREEITEM item = m_tree.GetSelectedItem();
  CXMLNode* table = item == m_root ? &m_document.m_root : xml::NodeOf(m_tree, item);
  // The columns come from the definition of the first child, so that child must be a record, not
  // text, and its type must be defined.
  state->Enable(m_tableAllowed && item && m_tree.ItemHasChildren(item) && table && !table->m_children.empty() &&
                !table->m_children.front()->m_attributes.empty() &&
                RecordDefinition(table->m_children.front()->m_name) != nullptr);
}

void CDlgXMLDocument::OnUpdateAccion(CCmdUI* state) { state->Enable(m_actionHook != nullptr); }
