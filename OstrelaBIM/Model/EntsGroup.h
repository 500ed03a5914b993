#pragma once
// CEntsGroup: the working array of entities an operation runs on. It refers to entities owned by
// their sets and never deletes them; null entries are skipped by every operation.
#include <memory>
#include <vector>

#include "Platform/Core/Types.h"

class CEntity;
class CMat4x4;

// The index of the first entity with the handle; -1 when none has it.
int FindEntityIndexByHandle(const std::vector<CEntity*>& entities, int handle);

class CEntsGroup {
 public:
  CEntsGroup() = default;
  CEntsGroup(const CEntsGroup&) = delete;
  CEntsGroup& operator=(const CEntsGroup&) = delete;
  virtual ~CEntsGroup() = default;

  void Add(CEntity* entity) { m_entities.push_back(entity); }
  int GetSize() const { return int(m_entities.size()); }
  CEntity* GetAt(int index) const { return m_entities.at(index); }
  const std::vector<CEntity*>& Entities() const { return m_entities; }

  // Empties the array and frees the handle array.
  void RemoveAll();
  // The handles of the entities in order, valid until the next call; null for an empty group.
  const int* BuildHandles();
  const int* GetHandleArray() const { return m_handles.get(); }
  // The handles of the first min(count, capacity) entities.
  void GetHandles(int* out, int capacity) const;
  // 1 when an entity takes part in the calculation and lies in a calculation layer.
  int HasCalculationEntities() const;
  // Whether the group holds, among the kinds the mask allows, an entity of every kind it names.
  int CoversKindMask(const DWORD* mask) const;
  // Transforms the modifiable entities and refreshes the display lists of those that moved; 0 for
  // an empty group.
  int Transform(const CMat4x4& m);
  // Removes the first occurrence; returns the count.
  int Remove(const CEntity* entity);

 private:
  std::vector<CEntity*> m_entities;
  std::unique_ptr<int[]> m_handles;
};
