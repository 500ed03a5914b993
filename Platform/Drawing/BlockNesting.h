#pragma once
// How deep the block definitions of an exchange file nest (a block inserting another is a level
// more), found from its pairs ahead of the reading: a file nesting without end is refused before
// dxflib reads every one of its blocks.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kv::drawing {

class CBlockNesting {
 public:
  // Every pair of the file, in order.
  void Group(int code, std::string_view value);
  // The outermost block of a chain of definitions nesting deeper than the levels given, or empty
  // when none does. A block reached again inside itself ends its chain there (the placing names
  // those).
  std::string Deeper(int levels) const;

 private:
  int Index(std::string_view name);

  std::string m_object, m_name;  // the object being read and its last group 2
  int m_block = -1;  // the block being defined
  std::unordered_map<std::string, int> m_indexes;
  std::vector<std::string> m_names;
  std::vector<std::vector<int>> m_inserts;  // by block, the blocks its definition inserts
};

}  // namespace kv::drawing
