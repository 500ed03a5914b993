// The category tree in the blocks dialog: its tree control, combo box, context menu commands,
// label editing and the menus of the insertion tool.
#include <unordered_set>

#include "OstrelaBIM/Model/CategoryTable.h"
#include "Platform/Ui/ComboBoxEx.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/TreeCtrl.h"

namespace {

constexpr int kRootImage = 1;
constexpr int kBranchImage = 4;
constexpr int kLeafImage = 5;
constexpr const char* kNewCategoryBase = "Categoria";
constexpr const char* kDeleteQuestion =
    "Se dispone a borrar la categoría '%1' y todas las que cuelgan de ella.\nLos símbolos pertenecientes a estas "
    "categorías pasarán a la categoría raiz. \n¿ Desea continuar ?";
constexpr const char* kNameTaken = "Ya existe una categoría con el nombre '%s'. Introduzca uno diferente";

// The tree has one image for the root and one for every other category; the branch image is used
// by the combo box only.
int TreeImage(const CCategory& category) { return category.m_parentId == 0 ? kRootImage : kLeafImage; }

}  // namespace

// The item data is the raw category pointer that InsertTree stores, so an item must not outlive
// its category.
CCategory* CCategoryTable::SelectedCategory(const CTreeCtrl& tree) {
  const HTREEITEM item = tree.GetSelectedItem();
  return item ? reinterpret_cast<CCategory*>(tree.GetItemData(item)) : nullptr;
}

int CCategoryTable::FillTree(CTreeCtrl& tree) {
  // The old items hold pointers to categories, so they go before the root is looked up, and the
  // tree is left empty when there is none.
  tree.DeleteAllItems();
  CCategory* root = Find(m_rootId);
  if (!root) return 0;
  InsertTree(tree, *root, TVI_ROOT);
  ExpandAll(tree, *root);
  return 1;
}

HTREEITEM CCategoryTable::InsertTree(CTreeCtrl& tree, CCategory& category, HTREEITEM parent) {
  // Pre-order: the item of the last category met one level up is the parent of the next.
  std::vector<HTREEITEM> levels;
  WalkSubtree(category, [&](const CCategory& c, int depth) {
    auto& node = const_cast<CCategory&>(c);
    // A category at depth 2 hangs under levels[1], the item of the depth 1 category visited last,
    // which in pre-order is its parent.
    const HTREEITEM under = depth == 0 ? parent : levels[depth - 1];
    node.m_treeItem = tree.InsertItem(node.m_name, TreeImage(node), TreeImage(node), under, TVI_LAST);
    tree.SetItemData(node.m_treeItem, DWORD_PTR(&node));
    // Cuts off the deeper levels of a branch that is finished, so that levels ends with the
    // current item.
    levels.resize(depth + 1);
    levels[depth] = node.m_treeItem;
  });
  return levels.empty() ? nullptr : levels.front();
}

void CCategoryTable::ExpandAll(CTreeCtrl& tree, const CCategory& category) const {
  WalkSubtree(category, [&](const CCategory& c, int) {
    // Parents are expanded before their children, and a category that was never inserted into a
    // tree is passed over.
    if (c.m_treeItem) tree.Expand(c.m_treeItem, TVE_EXPAND);
  });
}

int CCategoryTable::FillCombo(CComboBoxEx& combo) const {
  combo.ResetContent();
  const CCategory* root = Find(m_rootId);
  if (!root) return 0;
  int index = 0, indent = 0;
  return InsertIntoCombo(combo, *root, index, indent);
}

int CCategoryTable::InsertIntoCombo(CComboBoxEx& combo, const CCategory& category, int& index, int& indent) const {
  int first = -1;
  const int baseIndent = indent;
  WalkSubtree(category, [&](const CCategory& c, int depth) {
    COMBOBOXEXITEM item;
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
    // The index belongs to the caller and goes up by one for each category visited, so a further
    // call with the same variable continues after these items.
    item.iItem = index++;
    item.pszText = c.m_name;
    item.iImage = item.iSelectedImage = c.m_parentId == 0 ? kRootImage : c.m_children.empty() ? kLeafImage : kBranchImage;
    item.iIndent = baseIndent + depth;
    // The combo box stores the id, not the pointer that the tree stores, so the entry has to be
    // resolved through Find.
    item.lParam = c.m_id;
    const int inserted = combo.InsertItem(&item);
    // Keeps the position of the first item that went in; it stays -1 as long as insertions fail.
    if (first < 0) first = inserted;
  });
  return first;
}

int CCategoryTable::NewSubcategory(CTreeCtrl& tree) {
  CCategory* selected = SelectedCategory(tree);
  if (!selected || selected->HasFlag(category_flags::kNoChildren)) return 0;
  // The category enters the table with a free name before its label is edited, so an edit that is
  // cancelled leaves a complete category.
  const int id = AddCategory(std::make_unique<CCategory>(MakeUniqueName(kNewCategoryBase), 0), selected);
  CCategory* created = Find(id);
  const HTREEITEM item = InsertTree(tree, *created, selected->m_treeItem);
  // Expanding comes after the insertion, because a tree item without children has nothing to
  // expand.
  tree.Expand(selected->m_treeItem, TVE_EXPAND);
  tree.SelectItem(item);
  tree.EditLabel(item);
  return 1;
}

int CCategoryTable::RenameSelected(CTreeCtrl& tree) const {
  const CCategory* selected = SelectedCategory(tree);
  if (!selected || selected->HasFlag(category_flags::kNoRename)) return 0;
  // Only opens the label editor; the name itself changes in OnEndLabelEdit.
  tree.EditLabel(selected->m_treeItem);
  return 1;
}

int CCategoryTable::DeleteSelected(CTreeCtrl& tree) {
  CCategory* selected = SelectedCategory(tree);
  if (!selected || selected->HasFlag(category_flags::kNoDelete)) return 0;
  CString question = kDeleteQuestion;
  question.Replace("%1", selected->m_name);
  // Any answer but yes leaves both the table and the tree untouched.
  if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return 0;
  // The items go before the categories, because their item data points to the nodes that
  // DeleteCategory destroys. The selected pointer is dead after the next call.
  tree.DeleteItem(selected->m_treeItem);
  DeleteCategory(selected);
  return 1;
}

int CCategoryTable::EditSelectedStyles(CTreeCtrl& tree, const CategoryStylesEditor& editor) const {
  CCategory* selected = SelectedCategory(tree);
  if (!selected || !editor) return 0;
  // The editor works on a copy, so cancelling leaves the category's flags unchanged.
  int flags = selected->m_flags;
  if (!editor(flags)) return 0;
  constexpr int kStyles = category_flags::kNoDelete | category_flags::kNoRename | category_flags::kNoExport |
                          category_flags::kNoMove | category_flags::kNoChildren;
  // Only the five style bits come from the editor. Flags 0x10004 with an edited value of 0x20000
  // give 0x20004: the bit 4 survives and the old style bit goes.
  selected->m_flags = (selected->m_flags & ~kStyles) | (flags & kStyles);
  return 1;
}

// This query, CanRename and CanDelete make the same tests as their commands, which repeat them
// before acting; a change to one belongs in the other too.
bool CCategoryTable::CanNewSubcategory(const CTreeCtrl& tree) const {
  const CCategory* selected = SelectedCategory(tree);
  return selected && !selected->HasFlag(category_flags::kNoChildren);
}
bool CCategoryTable::CanRename(const CTreeCtrl& tree) const {
  const CCategory* selected = SelectedCategory(tree);
  return selected && !selected->HasFlag(category_flags::kNoRename);
}
bool CCategoryTable::CanDelete(const CTreeCtrl& tree) const {
  const CCategory* selected = SelectedCategory(tree);
  return selected && !selected->HasFlag(category_flags::kNoDelete);
}
bool CCategoryTable::CanExport(const CTreeCtrl& tree) const {
  const CCategory* selected = SelectedCategory(tree);
  return selected && !selected->HasFlag(category_flags::kNoExport);
}
// No protection flag blocks this, since a flag that did could not be cleared again in the dialog.
bool CCategoryTable::CanEditStyles(const CTreeCtrl& tree) const { return SelectedCategory(tree) != nullptr; }

void CCategoryTable::OnBeginLabelEdit(const NMTVDISPINFO& info, long& result) const {
  const auto* category = reinterpret_cast<const CCategory*>(info.item.lParam);
  // The rename protection is tested here as well as in RenameSelected, because the tree control
  // can start a label edit by itself.
  result = !category || category->HasFlag(category_flags::kNoRename) ? 1 : 0;
}

void CCategoryTable::OnEndLabelEdit(CTreeCtrl& tree, const NMTVDISPINFO& info, long& result) {
  // Refusal is the default, so each early return keeps the old text.
  result = 0;
  auto* category = reinterpret_cast<CCategory*>(info.item.lParam);
  // The control passes a null text when the edit was cancelled; an empty name is refused in the
  // same way.
  if (!category || category->HasFlag(category_flags::kNoRename) || !info.item.pszText || !*info.item.pszText) return;
  const CString text = info.item.pszText;
  // Finding the category itself is no conflict, so confirming an unchanged label is accepted,
  // unlike in Rename.
  if (const CCategory* other = FindByName(text); other && other != category) {
    CString message;
    message.Format(kNameTaken, text.GetString());
    AfxMessageBox(message, MB_OK);
    return;
  }
  category->m_name = text;
  tree.SetItemText(info.item.hItem, text);
  result = 1;
}

// A category without children to show becomes a command that carries its id; one with children
// becomes a popup and cannot be chosen itself.
void CCategoryTable::BuildMenu(CMenu& menu, const CCategory& category) const {
  std::unordered_set<int> seen;
  const auto build = [&](const auto& self, CMenu& into, const CCategory& c, int depth) -> void {
    if (depth > kMaxDepth || !seen.insert(c.m_id).second) return;
    std::vector<const CCategory*> children;
    // Children already met are left out, so a category whose children all loop back becomes a
    // plain command and not an empty popup.
    for (int child : c.m_children)
      if (const CCategory* found = Find(child); found && !seen.contains(child)) children.push_back(found);
    if (children.empty()) {
      into.AppendMenu(MF_STRING, UINT_PTR(c.m_id), c.m_name);
      return;
    }
    CMenu popup;
    popup.CreatePopupMenu();
    for (const CCategory* child : children) self(self, popup, *child, depth + 1);
    // Detach hands the submenu over to the menu it is appended to; otherwise the local object
    // would destroy it at the end of the scope.
    into.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.Detach()), c.m_name);
  };
  build(build, menu, category, 0);
}

void CCategoryTable::BuildRootMenu(CMenu& menu) const {
  const CCategory* root = Find(m_rootId);
  if (!root) return;
  // The root gets no entry of its own: its children stand at the top level of the menu.
  for (int child : root->m_children)
    if (const CCategory* found = Find(child)) BuildMenu(menu, *found);
}

int CCategoryTable::MoveTo(CTreeCtrl& tree, CCategory& category, CCategory& target) {
  if (!CanMoveTo(category, target)) return 0;
  // The old parent is found through m_parentId, so this comes before the next line overwrites it.
  if (CCategory* parent = Find(category.m_parentId)) parent->RemoveChild(category.m_id);
  category.m_parentId = target.m_id;
  // The category becomes the last child, so moving it to the parent it already has puts it behind
  // its siblings.
  target.m_children.push_back(category.m_id);
  // Deleting the item removes the items below it too; InsertTree then builds the whole branch
  // again and gives each category its new item.
  tree.DeleteItem(category.m_treeItem);
  const HTREEITEM item = InsertTree(tree, category, target.m_treeItem);
  tree.SelectItem(item);
  return 1;
}
