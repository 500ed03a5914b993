#pragma once
// The entities of a layer table by their boxes, so that the snap search's near test and the click
// pick look only at those near the cursor instead of every entity of the model. Made again at the
// first search after the model changed: the document says when it changes, and entities added, removed or deleted
// behind its back show in the layers' count and the process's count of deleted entities.
#include <cstdint>
#include <vector>

#include "OstrelaBIM/Geometry/ScreenBoxTree.h"

class CEntity;
class CScreenNeighbourhood;
class CEntsGroup;
class CLayer;
class CLayerTable;

class CSnapCandidateIndex {
 public:
  void Invalidate() { m_current = false; }
  // The entities of the layers visible in the pane (of the calculation layers only when asked)
  // whose box comes within the pixels of the window point, in the layers' order, as
  // CollectSnapCandidates gives them; the view's context is current.
  void Collect(const CLayerTable& layers, short pane, bool calculationOnly, POINT point, int pixels,
               CEntsGroup& group);
  // The entities of the layers one may edit that a pick of the view (the pick window under the pick
  // matrix) may hit, in the layers' order: those whose box may meet it and every one drawn beyond
  // its box for picking (IsPickedWithinBox). When asked, the selected entities of every layer among
  // those as well: the ones whose markers the pick may hit.
  void CollectPickable(const CLayerTable& layers, const CScreenNeighbourhood& view, std::vector<CEntity*>& out,
                       std::vector<CEntity*>* selected = nullptr);

 private:
  struct Entry {
    CEntity* entity;
    const CLayer* layer;
  };
  bool IsCurrentFor(const CLayerTable& layers) const;
  void Build(const CLayerTable& layers);

  CScreenBoxTree m_tree;
  std::vector<Entry> m_entries;
  // The entries drawn beyond their boxes for picking, in order.
  std::vector<int> m_pickedBeyondBox;
  const CLayerTable* m_layers = nullptr;
  std::size_t m_entityCount = 0;
  std::uint64_t m_deletedEntities = 0;
  bool m_current = false;
};
