#pragma once
// The information panel is a tree control owned by the user interface. The kernel only describes
// what goes into it, through this sink, so it needs no window of its own.
#include <cstdint>

#include "Platform/Core/String.h"

using InfoTreeItem = std::intptr_t;  // an item of the tree; 0 is the root
inline constexpr InfoTreeItem kInfoTreeRoot = 0;

class IInfoTreeSink {
 public:
  virtual ~IInfoTreeSink() = default;
  // Appends an item after the last child of parent, with text, image and selected image both
  // equal to image, state 0 and item data 0; returns the new item.
  virtual InfoTreeItem InsertItem(const CString& text, int image, InfoTreeItem parent) = 0;
  // As InsertItem, but in alphabetical order among parent's children; a sink without order appends.
  virtual InfoTreeItem InsertItemSorted(const CString& text, int image, InfoTreeItem parent) {
    return InsertItem(text, image, parent);
  }
  // Shows the item in bold; a sink without styles ignores it.
  virtual void SetBold(InfoTreeItem item) { (void)item; }
  // The item's data word (the handle of an entity's item); a sink without data ignores it.
  virtual void SetItemData(InfoTreeItem item, std::intptr_t data) { (void)item, (void)data; }
  // A summary written once the items under it are known; a sink that cannot change texts ignores it.
  virtual void SetItemText(InfoTreeItem item, const CString& text) { (void)item, (void)text; }
  // Opens a closed item or closes an open one; a sink without states ignores it.
  virtual void ToggleExpanded(InfoTreeItem item) { (void)item; }
};
