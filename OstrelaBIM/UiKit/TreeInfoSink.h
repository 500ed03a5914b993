#pragma once
// The lines of an information tree (entities, tables, the site) put into a tree control, and the
// folders of such trees, whose pictures show them open while expanded.
#include "OstrelaBIM/Geometry/InfoTree.h"
#include "Platform/Ui/TreeCtrl.h"

class CTreeInfoSink : public IInfoTreeSink {
 public:
  explicit CTreeInfoSink(CTreeCtrl& tree) : m_tree(tree) {}
  InfoTreeItem InsertItem(const CString& text, int image, InfoTreeItem parent) override {
    return InfoTreeItem(m_tree.InsertItem(text, image, image, parent ? Item(parent) : TVI_ROOT));
  }
  void SetBold(InfoTreeItem item) override { m_tree.SetItemState(Item(item), TVIS_BOLD, TVIS_BOLD); }
  void SetItemData(InfoTreeItem item, std::intptr_t data) override { m_tree.SetItemData(Item(item), DWORD_PTR(data)); }
  void SetItemText(InfoTreeItem item, const CString& text) override { m_tree.SetItemText(Item(item), text); }
  void ToggleExpanded(InfoTreeItem item) override { m_tree.Expand(Item(item), TVE_TOGGLE); }
  static HTREEITEM Item(InfoTreeItem item) { return reinterpret_cast<HTREEITEM>(item); }

 private:
  CTreeCtrl& m_tree;
};

// After TVN_ITEMEXPANDED: an item showing one of the two folder pictures takes the open one while
// expanded and the closed one otherwise; other items keep theirs.
inline void ShowFolderState(CTreeCtrl& tree, const NMTREEVIEW& change, int openImage, int closedImage) {
  int image = 0, selected = 0;
  if (!tree.GetItemImage(change.itemNew.hItem, image, selected) || (image != openImage && image != closedImage)) return;
  const int now = change.action == TVE_EXPAND ? openImage : closedImage;
  tree.SetItemImage(change.itemNew.hItem, now, now);
}
