#pragma once
// Helpers shared by the kernel's tests: archive round trips, 2D polygon areas and a recording
// information tree.
#include <cstddef>
#include <string>
#include <vector>

#include "OstrelaBIM/Geometry/InfoTree.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"

#include "Platform/Core/tests/ArchiveBytes.h"

template <typename T>
std::vector<BYTE> StoreToBytes(T& object) {
  return kv::test::StoreBytes([&](CArchive& ar) { object.Serialize(ar); });
}

template <typename T>
void LoadFromBytes(T& object, const std::vector<BYTE>& bytes) {
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { object.Serialize(ar); });
}

template <typename V>
std::vector<BYTE> BytesOf(std::initializer_list<V> values) {
  std::vector<BYTE> bytes;
  for (V v : values) {
    const BYTE* p = reinterpret_cast<const BYTE*>(&v);
    bytes.insert(bytes.end(), p, p + sizeof v);
  }
  return bytes;
}

using Polygon = std::vector<double>;  // x, y pairs

// The signed area of a polygon (positive counter-clockwise), by the shoelace formula.
inline double SignedArea(const Polygon& p) {
  double a = 0;
  const std::size_t n = p.size() / 2;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    a += p[2 * i] * p[2 * j + 1] - p[2 * j] * p[2 * i + 1];
  }
  return a / 2;
}

// Records the items inserted, as "parent|image|text" lines.
class RecordingTree : public IInfoTreeSink {
 public:
  struct Item {
    InfoTreeItem parent;
    int image;
    std::string text;
    bool sorted = false;
    bool toggled = false;
  };
  InfoTreeItem InsertItem(const CString& text, int image, InfoTreeItem parent) override {
    items.push_back({parent, image, text.str()});
    return InfoTreeItem(items.size());
  }
  InfoTreeItem InsertItemSorted(const CString& text, int image, InfoTreeItem parent) override {
    items.push_back({parent, image, text.str(), true});
    return InfoTreeItem(items.size());
  }
  void SetItemText(InfoTreeItem item, const CString& text) override { items[std::size_t(item) - 1].text = text.str(); }
  void ToggleExpanded(InfoTreeItem item) override { items[std::size_t(item) - 1].toggled ^= true; }
  std::vector<Item> items;
};
