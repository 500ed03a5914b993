// The single-selection query of the host and the handle scheme of entities kept in step with an
// associated document: a copy's handle is its source's plus 0x8000000.
#include <cstdint>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/ExternalLink.h"

int CIGDoc::ComputeSyncEntityHandle(int handle, short direction) {
  // Wrapping arithmetic: a handle near either end of the range has no overflow to go wrong in.
  const auto offset = static_cast<std::uint32_t>(kSyncHandleOffset);
  const auto value = static_cast<std::uint32_t>(handle);
  return static_cast<int>(direction == 0 ? value + offset : value - offset);
}

bool CIGDoc::IsSelectedOnlyOneEntity(std::uint64_t kindMask, int linkCode, int* handle) const {
  const int selected = m_selection.GetHandleAt(0);
  const CEntity* entity = selected ? m_layers.FindEntity(selected) : nullptr;
  if (!entity) return false;
  if (kindMask != 0 && entity->GetEntityType64() != kindMask) return false;
  if (linkCode != 0 && entity->IsExternalLink()) {
    const auto* link = dynamic_cast<const CExternalLink*>(entity);
    if (!link || link->GetKind() != linkCode) return false;
  }
  if (handle) *handle = entity->GetHandle();
  return true;
}
