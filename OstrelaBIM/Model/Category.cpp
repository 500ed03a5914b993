/*
 * Reads and writes one category record and edits its list of child ids. Loading takes the fields
 * in the order in which storing writes them.
 */
#include "OstrelaBIM/Model/Category.h"

#include <algorithm>

#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CCategory, CObject, 0)

CCategory::CCategory(const CCategory& other)
    : CObject(),
      m_flags(other.m_flags),
      m_id(other.m_id),
      m_name(other.m_name),
      m_parentId(other.m_parentId),
      m_children(other.m_children) {}

void CCategory::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << int(1) << m_flags << m_id << m_name << m_parentId;
    ar.WriteCount(m_children.size());
    for (int child : m_children) ar << child;
    return;
  }
  int version = 0;
  ar >> version >> m_flags >> m_id >> m_name >> m_parentId;
  const ULONGLONG count = ar.ReadCount();
  // The count comes from the archive, so it is checked before resize takes memory for it.
  ar.CheckCount(count, sizeof(int));
  m_children.resize(count);
  for (int& child : m_children) ar >> child;
}

int CCategory::GetMemorySize() const { return m_name.GetLength() + 4 * int(m_children.size()) + 16; }

void CCategory::RemoveChild(int id) {
  // With children 5, 7, 5, removing 5 leaves 7, 5; an id that is absent changes nothing.
  if (auto it = std::find(m_children.begin(), m_children.end(), id); it != m_children.end()) m_children.erase(it);
}
