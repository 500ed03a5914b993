#pragma once
// Helpers shared by the kernel's tests: archive round trips and a recording information tree.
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

// Records the items inserted, as "parent|image|text" lines.
class RecordingTree : public IInfoTreeSink {
 public:
  struct Item {
    InfoTreeItem parent;
    int image;
    std::string text;
  };
  InfoTreeItem InsertItem(const CString& text, int image, InfoTreeItem parent) override {
    items.push_back({parent, image, text.str()});
    return InfoTreeItem(items.size());
  }
  std::vector<Item> items;
};
