#include "OstrelaXML/TreeItems.h"

#include <algorithm>

#include "OstrelaXML/DataDefinition.h"

namespace xml {
namespace {

// Removes, children first, every item without children above the deepest level.
void PruneEmptiedGroups(CTreeCtrl& tree, HTREEITEM item, int depth, int deepest) {
  for (HTREEITEM child = tree.GetChildItem(item); child;) {
    HTREEITEM next = tree.GetNextSiblingItem(child);
    PruneEmptiedGroups(tree, child, depth + 1, deepest);
    child = next;
  }
  if (depth == 0 || depth >= deepest || tree.ItemHasChildren(item)) return;
  if (CXMLNode* node = NodeOf(tree, item)) FreeNode(node);
  tree.DeleteItem(item);
}

}  // namespace

void FreeNode(CXMLNode* node) {
  if (node->m_parent) node->m_parent->RemoveChild(node, 0);
  delete node;
}

HTREEITEM FillRecordTree(CTreeCtrl& tree, CXMLDocument& database, CXMLDocument* definition, const CString& rootText,
                         bool sort) {
  tree.DeleteAllItems();
  HTREEITEM root = tree.InsertItem(rootText, 0, 0);
  database.ReadDocument(&tree, definition, sort);
  if (!database.m_filter.IsEmpty()) PruneEmptiedGroups(tree, root, 0, DeepestDepth(tree));
  tree.Expand(root, TVE_EXPAND);
  if (sort) tree.SortChildren(root);
  return root;
}

int ItemDepth(const CTreeCtrl& tree, HTREEITEM item) {
  int depth = 0;
  for (HTREEITEM parent = tree.GetParentItem(item); parent; parent = tree.GetParentItem(parent)) ++depth;
  return depth;
}

namespace {
int DeepestBelow(const CTreeCtrl& tree, HTREEITEM first, int depth) {
  int deepest = depth;
  for (HTREEITEM item = first; item; item = tree.GetNextSiblingItem(item))
    if (HTREEITEM child = tree.GetChildItem(item)) deepest = std::max(deepest, DeepestBelow(tree, child, depth + 1));
  return deepest;
}
}  // namespace

int DeepestDepth(const CTreeCtrl& tree) {
  HTREEITEM root = tree.GetRootItem();
  return root ? DeepestBelow(tree, root, 0) : 0;
}

int ImageCount(const CTreeCtrl& tree) {
  CImageList* images = tree.GetImageList(TVSIL_NORMAL);
  return images ? images->GetImageCount() : 0;
}

int ItemImage(const CTreeCtrl& tree, HTREEITEM item, int imageCount) {
  return std::min(ItemDepth(tree, item), imageCount) - 1;
}

HTREEITEM InsertRecordItem(CTreeCtrl& tree, CXMLNode* node, CXMLDocument* definition, HTREEITEM parent,
                           HTREEITEM after) {
  HTREEITEM item = tree.InsertItem(FormatXMLValue(node, definition), parent, after);
  if (!item) return nullptr;
  tree.SetItemData(item, reinterpret_cast<DWORD_PTR>(node));
  int image = ItemImage(tree, item, ImageCount(tree));
  tree.SetItemImage(item, image, image);
  return item;
}

CString SelectionPath(const CTreeCtrl& tree, HTREEITEM item) {
  CString path;
  for (; item && tree.GetParentItem(item); item = tree.GetParentItem(item)) {
    CXMLNode* node = NodeOf(tree, item);
    CString link = node && !node->m_attributes.empty() ? node->m_attributes.front()->m_value : tree.GetItemText(item);
    path = path.IsEmpty() ? link : link + "#" + path;
  }
  return path;
}

HTREEITEM CopyItem(CTreeCtrl& tree, HTREEITEM item, HTREEITEM parent, HTREEITEM after) {
  int image = -1, selectedImage = -1;
  tree.GetItemImage(item, image, selectedImage);
  HTREEITEM copy = tree.InsertItem(tree.GetItemText(item), image, selectedImage, parent, after);
  tree.SetItemData(copy, tree.GetItemData(item));
  for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child))
    CopyItem(tree, child, copy, TVI_LAST);
  return copy;
}

HTREEITEM NextInPreorder(const CTreeCtrl& tree, HTREEITEM item) {
  if (HTREEITEM child = tree.GetChildItem(item)) return child;
  for (; item; item = tree.GetParentItem(item))
    if (HTREEITEM next = tree.GetNextSiblingItem(item)) return next;
  return nullptr;
}

}  // namespace xml
