/*
 * Stands in for the information panel in tests: code that asks the windows object for the tree
 * gets it emptied and fills it through the sink interface, and the test then reads the items back.
 * The items lie in one flat vector and their nesting is held just by parent handles. Clearing
 * starts the numbering at 1 again, so handles kept from an earlier filling name other items or
 * none.
 */
#pragma once
// An information tree that records its items, and panel windows that hand it out emptied.
#include <vector>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Geometry/InfoTree.h"

class CRecordingTree : public IInfoTreeSink {
 public:
  struct Item {
    CString text;
    int image = 0;
    InfoTreeItem parent = 0;
    std::intptr_t data = 0;
    bool bold = false, expanded = false;
  };
  // Items are numbered from 1 in the order inserted.
  InfoTreeItem InsertItem(const CString& text, int image, InfoTreeItem parent) override {
    items.push_back({text, image, parent});
    return InfoTreeItem(items.size());
  }
  void SetBold(InfoTreeItem item) override { At(item).bold = true; }
  void SetItemData(InfoTreeItem item, std::intptr_t data) override { At(item).data = data; }
  void SetItemText(InfoTreeItem item, const CString& text) override { At(item).text = text; }
  void ToggleExpanded(InfoTreeItem item) override { At(item).expanded = !At(item).expanded; }
  // Handle 1 is items[0]. Handle 0 wraps round to the largest size_t, so at() throws.
  Item& At(InfoTreeItem item) { return items.at(std::size_t(item) - 1); }
  // The pointers lead into the vector and last until the next insertion or clearing.
  std::vector<const Item*> ChildrenOf(InfoTreeItem parent) const {
    std::vector<const Item*> out;
    for (const Item& item : items)
      if (item.parent == parent) out.push_back(&item);
    return out;
  }
  std::vector<Item> items;
};

class CInfoTreeWindows : public CRecordingWindows {
 public:
  IInfoTreeSink* ClearInformationTree(bool activatePage) override {
    // Stays true once any call has asked for the page.
    activated = activated || activatePage;
    tree.items.clear();
    return &tree;
  }
  CRecordingTree tree;
  bool activated = false;
};
