#include "Platform/Drawing/BlockNesting.h"

#include <algorithm>
#include <utility>

#include "Platform/Drawing/LibraryValues.h"

namespace kv::drawing {

int CBlockNesting::Index(std::string_view name) {
  const auto [at, added] = m_indexes.try_emplace(std::string(name), int(m_names.size()));
  if (added) {
    m_names.emplace_back(name);
    m_inserts.emplace_back();
  }
  return at->second;
}

void CBlockNesting::Group(int code, std::string_view value) {
  if (code == 2) {
    m_name = AsLibraryKeepsIt(value);
    return;
  }
  if (!StartsLibraryObject(code)) return;
  // The object ending: a block's name, and the one a reference names, is its last group 2, as
  // dxflib takes it. dxflib defines a block wherever a BLOCK comes, in any section.
  if (m_object == "BLOCK") {
    m_block = Index(m_name);
  } else if (m_object == "ENDBLK") {
    m_block = -1;
  } else if (m_object == "INSERT" && m_block >= 0) {
    const int inserted = Index(m_name);
    m_inserts[m_block].push_back(inserted);
  }
  m_object = AsLibraryKeepsIt(value);
  m_name.clear();
}

std::string CBlockNesting::Deeper(int levels) const {
  // The levels below each block, up to one more than asked, walked without recursion.
  enum : int { kUnknown = -1, kOpen = -2 };
  std::vector<int> depth(m_names.size(), kUnknown);
  std::vector<std::pair<int, std::size_t>> path;  // a block and its next insert to follow
  for (int root = 0; root < int(m_names.size()); ++root) {
    if (depth[root] != kUnknown) continue;
    depth[root] = kOpen;
    path.emplace_back(root, 0);
    while (!path.empty()) {
      auto& [block, next] = path.back();
      if (next < m_inserts[block].size()) {
        const int inserted = m_inserts[block][next++];
        if (depth[inserted] == kUnknown) {
          depth[inserted] = kOpen;
          path.emplace_back(inserted, 0);
        }
        continue;
      }
      int below = 1;
      for (const int inserted : m_inserts[block])
        if (depth[inserted] >= 0) below = std::max(below, std::min(depth[inserted] + 1, levels + 1));
      depth[block] = below;
      // The outermost block of the chain, which the others nest in.
      if (below > levels) return m_names[path.front().first];
      path.pop_back();
    }
  }
  return {};
}

}  // namespace kv::drawing
