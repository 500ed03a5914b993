#pragma once
// CCategory: one node of the tree in which a block table files its blocks. It knows its parent and
// children by id only; the table (CCategoryTable) owns the nodes and resolves the ids.
#include <vector>

#include "Platform/Core/Object.h"
#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"

struct TREEITEM__;
using HTREEITEM = TREEITEM__*;

// Protection bits that the styles dialog sets; other bits are kept as they are.
namespace category_flags {
inline constexpr int kNoDelete = 0x10000;
inline constexpr int kNoRename = 0x20000;
inline constexpr int kNoExport = 0x40000;
inline constexpr int kNoMove = 0x80000;
inline constexpr int kNoChildren = 0x100000;
inline constexpr int kRoot = kNoDelete | kNoRename | kNoMove;
}  // namespace category_flags

class CCategory : public CObject {
  DECLARE_SERIAL(CCategory)

 public:
  CCategory() = default;
  CCategory(const CString& name, int flags) : m_flags(flags), m_name(name) {}
  // Everything but the tree item.
  CCategory(const CCategory& other);
  CCategory& operator=(const CCategory&) = delete;

  // Record version 1, flags, id, name, parent id, then the children's ids.
  void Serialize(CArchive& ar) override;
  int GetMemorySize() const;

  bool HasFlag(int flag) const { return (m_flags & flag) != 0; }
  // Removes the first occurrence of the id among the children.
  void RemoveChild(int id);

  int m_flags = 0;
  int m_id = 0;
  CString m_name;
  int m_parentId = 0;
  std::vector<int> m_children;
  HTREEITEM m_treeItem = nullptr;  // not stored
};
