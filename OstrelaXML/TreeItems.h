#pragma once
// The items of a record tree: one per record, carrying its node, its caption as text and its
// depth as image.
#include "Platform/Ui/TreeCtrl.h"

class CXMLDocument;
class CXMLNode;

namespace xml {

// The number of ancestor items of an item (0 for a top-level item).
int ItemDepth(const CTreeCtrl& tree, HTREEITEM item);
// The deepest depth of any item of the tree.
int DeepestDepth(const CTreeCtrl& tree);
// The image of an item: its depth minus one, the depth capped at the number of images.
int ItemImage(const CTreeCtrl& tree, HTREEITEM item, int imageCount);
int ImageCount(const CTreeCtrl& tree);
inline CXMLNode* NodeOf(const CTreeCtrl& tree, HTREEITEM item) {
  return item ? reinterpret_cast<CXMLNode*>(tree.GetItemData(item)) : nullptr;
}
// An item for a record, with its caption and the image of its depth; after TVI_LAST, TVI_FIRST
// or an item.
HTREEITEM InsertRecordItem(CTreeCtrl& tree, CXMLNode* node, CXMLDocument* definition, HTREEITEM parent,
                           HTREEITEM after = TVI_LAST);
// The chain of the item's ancestors below the top-level item, down to the item, joined with "#":
// each link the first attribute of the node, or the item's text for a node without attributes.
CString SelectionPath(const CTreeCtrl& tree, HTREEITEM item);
// A copy of the item (text, images, data) with its whole subtree, inserted under parent after
// `after`; the item itself stays.
HTREEITEM CopyItem(CTreeCtrl& tree, HTREEITEM item, HTREEITEM parent, HTREEITEM after);
// Takes a node out of its parent and frees it with its subtree.
void FreeNode(CXMLNode* node);
// Fills the tree with one top-level item holding the database's records (its filter applied, its
// items captioned from the definition): items of groups the filter emptied leave the tree, and
// their nodes the database. With sort, children are in the tree's text order. The top-level item.
HTREEITEM FillRecordTree(CTreeCtrl& tree, CXMLDocument& database, CXMLDocument* definition, const CString& rootText,
                         bool sort);
// The items in pre-order.
HTREEITEM NextInPreorder(const CTreeCtrl& tree, HTREEITEM item);

}  // namespace xml
