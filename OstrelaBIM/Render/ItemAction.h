#pragma once
// One step of a 3D model action: copies of the entities and groups the step removed, added or
// changed, taken before the change, and the document flags it changed. Undo and redo replay the
// copies in place; the copies stay valid for any number of alternating replays.
#include <map>
#include <memory>
#include <vector>

#include "OstrelaBIM/Model/Group.h"

class CGroupTable;
class CLayerTable;

namespace bim {

using StoredEntities = std::map<int, std::unique_ptr<CEntity>>;
using StoredGroups = std::map<int, std::unique_ptr<CGroup>>;
// The handles of layers in walking order, by layer handle.
using LayerOrders = std::map<int, std::vector<int>>;

// What the model document does with the stored entity copies.
class IUndoDocument {
 public:
  virtual ~IUndoDocument() = default;
  // Clones of the copies go back into their layers.
  virtual void RestoreRemovedEntities(const StoredEntities& copies) = 0;
  // Each current entity of a stored handle swaps its state with its copy.
  virtual void ExchangeChangedEntities(StoredEntities& copies) = 0;
  // The current entities of the stored handles are unselected and removed from the model.
  virtual void DeleteAddedEntities(const StoredEntities& copies) = 0;
};

// How the document exchanges changed entities: each current entity of a stored handle swaps its
// state with its copy, through a third copy of the same kind made once for a run of that kind.
void ExchangeEntityStates(StoredEntities& copies, const CLayerTable& layers);

class CItemAction {
 public:
  // What a step recorded, by kind.
  enum Kind { kRemovedEntities, kAddedEntities, kChangedEntities, kRemovedGroups, kAddedGroups, kChangedGroups };

  explicit CItemAction(int number) : m_number(number) {}
  int GetNumber() const { return m_number; }

  // Kinds 0 to 2. False for another kind or a handle recorded before: the first copy is kept.
  bool RecordEntity(const CEntity& entity, int kind);
  // Kinds 3 to 5, likewise.
  bool RecordGroup(const CGroup& group, int kind);
  // The entities of the handles the layer table holds.
  bool RecordEntities(const CLayerTable& layers, const int* handles, int count, int kind);
  // The flag word before the step's first change, and the bits the step changes.
  void RecordFlags(DWORD current, DWORD mask);

  bool Undo(IUndoDocument& document, const CLayerTable& layers, CGroupTable& groups, DWORD& flags);
  bool Redo(IUndoDocument& document, const CLayerTable& layers, CGroupTable& groups, DWORD& flags);

  const StoredEntities& Entities(int kind) const { return m_entities[kind]; }
  const StoredGroups& Groups(int kind) const { return m_groups[kind - kRemovedGroups]; }
  DWORD GetChangedFlags() const { return m_changedFlags; }

 private:
  // Undo and redo are one replay with the added and removed kinds in swapped roles.
  bool Replay(IUndoDocument& document, const CLayerTable& layers, CGroupTable& groups, DWORD& flags,
              int restoredEntities, int deletedEntities, int recreatedGroups, int removedGroups);
  void ExchangeFlags(DWORD& flags);
  // A removal moves the last entity of its layer into the hole: each layer a step removed from
  // goes back to the walking order it had on the other side of the step. The orders before a
  // replay, for the next one.
  LayerOrders CurrentLayerOrders(const CLayerTable& layers) const;
  int AddedNodes() const;
  void RestoreLayerOrders(const CLayerTable& layers, LayerOrders beforeReplay);

  int m_number;
  StoredEntities m_entities[3];
  StoredGroups m_groups[3];
  LayerOrders m_layerOrders;
  bool m_flagsRecorded = false;
  DWORD m_recordedFlags = 0;
  DWORD m_changedFlags = 0;
};

}  // namespace bim
