// The commands that build a new selection from the present one: the entities similar to the
// selected one, those connected to it and the shortest chain between two.
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/NetworkGraph.h"
#include "OstrelaBIM/Linear/Line.h"

namespace {

// What makes two entities similar: their kind, the host's tool data and the block they show.
// The network the walk from an end goes through: nodes, lines and block references.
constexpr DWORD kNetworkKinds = 0x80C;

// Two keys are equal only if all three fields are. The block is compared by address, so references
// match when they show the very same definition. The defaulted comparison takes in any field added
// here.
struct SimilarityKey {
  std::uint64_t kind;
  int toolData;
  const CEntitySet* block;

  explicit SimilarityKey(const CEntity& entity)
      : kind(entity.GetEntityType64()), toolData(entity.GetToolData()), block(entity.GetBlockDefinition()) {}
  bool operator==(const SimilarityKey&) const = default;
};

}  // namespace

bool CIGDoc::CanSelectSimilar() const {
  return m_selection.GetCount() == 1 && m_layers.FindEntity(m_selection.GetHandleAt(0)) != nullptr;
}

// The key is taken before the selection is cleared. The reference entity matches its own key, so
// it is selected again with the others, provided it is visible and not locked.
bool CIGDoc::SelectSimilar() {
  const CEntity* reference = m_layers.FindEntity(m_selection.GetHandleAt(0));
  if (!reference) return false;
  const SimilarityKey key(*reference);
  struct Search {
    SimilarityKey key;
    std::vector<CEntity*> found;
  } search{key, {}};
  // Flags 0: every layer, in table order.
  m_layers.ForEachEntityOfFlaggedLayers(
      [](void* user, CEntity* entity, void*, void*) {
        // The callback captures nothing; the key and the list of finds reach it through the user
        // pointer.
        auto& s = *static_cast<Search*>(user);
        if (entity->IsVisible() && !entity->IsLocked() && SimilarityKey(*entity) == s.key) s.found.push_back(entity);
        return 1;
      },
      &search, nullptr, nullptr, 0);
  const std::vector<CEntity*>& similar = search.found;
  ClearSelection(1);
  AddFoundToSelection(similar);
  UpdateAllViews(nullptr);
  return true;
}

// Adds to whatever is selected already, so callers that want a new selection clear the old one
// first.
void CIGDoc::AddFoundToSelection(const std::vector<CEntity*>& entities) {
  for (CEntity* entity : entities) {
    MarkSelectionPages();
    m_selectionCheckState = -1;
    m_selection.AddEntity(entity);
  }
}

// With a linear element selected first and one of its end nodes second, the walk goes from that
// end only. Any other selection, including the same pair in reverse order, takes the whole
// connected component of each selected entity whose kind is in the mask.
bool CIGDoc::SelectConnected(DWORD kinds) {
  if (m_selection.GetCount() == 2) {
    const CEntity* first = m_layers.FindEntity(m_selection.GetHandleAt(0));
    const int second = m_selection.GetHandleAt(1);
    if (first && network::IsLinearElement(*first))
      for (int end = 0; end < 2; ++end)
        if (second != 0 && first->LineQuery15(end) == second) {
          // The handle is kept across the clearing, and the element is then looked up again to be
          // the only one selected, as SelectConnectedFromEnd requires.
          const int element = first->GetHandle();
          ClearSelection(1);
          if (CEntity* line = m_layers.FindEntity(element)) SelectEntity(line);
          return SelectConnectedFromEnd(end);
        }
  }
  CPtrArray selected;
  m_selection.GetEntities(selected);
  CVisitedEntities reached;
  std::vector<CEntity*> found;
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
    auto* entity = static_cast<CEntity*>(selected[i]);
    // An entity reached from an earlier one is not walked from again: three selected entities of
    // one network need a single walk.
    if (!entity || !entity->IsKindInMask(&kinds) || reached.Contains(entity->GetHandle())) continue;
    CVisitedEntities component;
    CollectConnected(*entity, {}, kinds, component);
    // Keeps only entities that the document finds under their handle as the same object, and each
    // of them once.
    for (CEntity* connected : component.entities)
      if (m_layers.FindEntity(connected->GetHandle()) == connected && reached.Add(*connected)) found.push_back(connected);
  }
  if (found.empty()) return false;
  ClearSelection(1);
  AddFoundToSelection(found);
  UpdateAllViews(nullptr);
  return true;
}

// Where the walk starts depends on the kind selected: for a node, end picks one of its elements;
// for a two-vertex line, one of its two ends; for a block reference, one of its nodes in the order
// found. For a block reference, an end out of range leaves the start at 0.
bool CIGDoc::SelectConnectedFromEnd(int end) {
  if (m_selection.GetCount() != 1) return false;
  CEntity* entity = m_layers.FindEntity(m_selection.GetHandleAt(0));
  if (!entity) return false;
  int start = 0;
  if (entity->IsNode()) {
    if (end < 0 || end >= entity->NodeQuery8()) return false;
    start = entity->NodeQuery9(end);
  } else if (const auto* bar = dynamic_cast<const CLine*>(entity); bar && bar->CountVertices() == 2) {
    start = entity->LineQuery15(end);
    if (start == 0) return false;
  } else if (entity->IsBlockRef()) {
    std::vector<int> nodes;
    for (int node = m_layers.FindFirstNodeOfBlockRef(entity->GetHandle(), nullptr); node != 0;
         node = m_layers.FindNextNodeOfBlockRef(entity->GetHandle(), nullptr))
      nodes.push_back(node);
    if (end >= 0 && end < int(nodes.size())) start = nodes[std::size_t(end)];
  }
  const int self = entity->GetHandle();
  // If nothing is collected, the selection stays as it was and the result is still true.
  if (CollectConnectedEntities(&start, 1, &self, 1, kNetworkKinds) == 0) return true;
  const std::vector<CEntity*> found = m_collected.Entities();
  ClearSelection(1);
  SelectEntity(entity);
  for (CEntity* connected : found) SelectEntity(connected);
  UpdateAllViews(nullptr);
  return true;
}

// The first two selected handles are the ends of the path. If no path is found, the selection is
// left alone; otherwise the collected entities are copied out before it is replaced.
bool CIGDoc::SelectShortestPath() {
  if (FindShortestPath(m_selection.GetHandleAt(0), m_selection.GetHandleAt(1), kNetworkKinds) == 0) return false;
  const std::vector<CEntity*> path = m_collected.Entities();
  ClearSelection(1);
  AddFoundToSelection(path);
  UpdateAllViews(nullptr);
  return true;
}
