/*
 * Runs batch operations on borrowed entity pointers. The handle array is a snapshot that Add and
 * Remove do not touch, so BuildHandles must run again after a change.
 */
#include "OstrelaBIM/Model/EntsGroup.h"

#include <algorithm>

#include "OstrelaBIM/Model/Entity.h"

void CEntsGroup::RemoveAll() {
  // Swapping with an empty vector also releases the capacity, which clear() would keep.
  std::vector<CEntity*>().swap(m_entities);
  m_handles.reset();
}

const int* CEntsGroup::BuildHandles() {
  m_handles.reset();
  if (m_entities.empty()) return nullptr;
  m_handles = std::make_unique<int[]>(m_entities.size());
  // A null entry yields handle 0, so handle and entity indices stay aligned.
  for (std::size_t i = 0; i < m_entities.size(); ++i) m_handles[i] = m_entities[i] ? m_entities[i]->GetHandle() : 0;
  return m_handles.get();
}

void CEntsGroup::GetHandles(int* out, int capacity) const {
  const int count = std::min(GetSize(), capacity);
  for (int i = 0; i < count; ++i) out[i] = m_entities[i] ? m_entities[i]->GetHandle() : 0;
}

int CEntsGroup::HasCalculationEntities() const {
  return std::any_of(m_entities.begin(), m_entities.end(), [](const CEntity* entity) {
    return entity && entity->IsCalculationEntity() && entity->IsInCalculationLayer(0);
  });
}

int CEntsGroup::CoversKindMask(const DWORD* mask) const {
  DWORD bits = 0;
  for (const CEntity* entity : m_entities) {
    if (bits == *mask) break;
    // An entity with a bit outside the mask is ignored. With mask 6, types 2 and 4 together cover
    // it, while type 10 adds nothing. A zero mask is covered at once, even by an empty group.
    if (entity && (entity->GetEntityType() & ~*mask) == 0) bits |= entity->GetEntityType();
  }
  return bits == *mask;
}

int CEntsGroup::Transform(const CMat4x4& m) {
  if (m_entities.empty()) return 0;
  for (CEntity* entity : m_entities)
    if (entity && entity->CanBeModified() && entity->Transform(m)) entity->UpdateDisplayList();
  return 1;
}

int CEntsGroup::Remove(const CEntity* entity) {
  const auto found = std::find(m_entities.begin(), m_entities.end(), entity);
  if (found != m_entities.end()) m_entities.erase(found);
  return GetSize();
}

int FindEntityIndexByHandle(const std::vector<CEntity*>& entities, int handle) {
  const auto found =
      std::find_if(entities.begin(), entities.end(), [&](const CEntity* e) { return e && e->GetHandle() == handle; });
  return found == entities.end() ? -1 : int(found - entities.begin());
}
