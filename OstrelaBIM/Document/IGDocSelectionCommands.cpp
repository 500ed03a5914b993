// The commands that build a new selection from the present one: the entities similar to the
// selected one.
#include "OstrelaBIM/Document/IGDoc.h"

namespace {

// What makes two entities similar: their kind, the host's tool data and the block they show.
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

void CIGDoc::AddFoundToSelection(const std::vector<CEntity*>& entities) {
  for (CEntity* entity : entities) {
    MarkSelectionPages();
    m_selectionCheckState = -1;
    m_selection.AddEntity(entity);
  }
}
