#include "OstrelaXML/TreeItems.h"

#include <algorithm>

#include "OstrelaXML/DataDefinition.h"

namespace xml {

int ItemDepth(const CTreeCtrl& tree, HTREEITEM item) {
  int depth = 0;
  for (HTREEITEM parent = tree.GetParentItem(item); parent; parent = tree.GetParentItem(parent)) ++depth;
  return depth;
}

int DeepestDepth(const CTreeCtrl& tree) {
  int deepest = 0;
  for (HTREEITEM item = tree.GetRootItem(); item; item = NextInPreorder(tree, item))
    deepest = std::max(deepest, ItemDepth(tree, item));
  return deepest;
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
