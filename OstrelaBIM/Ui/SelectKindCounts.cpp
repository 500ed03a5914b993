/*
 * Groups entities by the text the namer gives them: the map finds a text's row, and the vector
 * keeps the rows in the order first met.
 */
#include "OstrelaBIM/Ui/SelectKindCounts.h"

#include <unordered_map>

#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/EntitySet.h"

int EntityLayerId(const CEntity& entity) {
  const CEntitySet* owner = entity.GetOwner();
  return owner ? owner->GetHandle() : 0;
}

std::vector<KindCount> CountKinds(const std::vector<CEntity*>& candidates, const std::unordered_set<int>& layers,
                                  const KindNamer& namer) {
  std::vector<KindCount> kinds;
  std::unordered_map<CString, std::size_t> rowOfText;
  for (const CEntity* entity : candidates) {
    if (!entity || !layers.contains(EntityLayerId(*entity))) continue;
    int image = -1;
    CString text = namer(*entity, &image);
    // The size is read before the push, so a new text maps to the row appended next; the map holds
    // its own copy, which lets the text be moved.
    auto [found, isNew] = rowOfText.try_emplace(text, kinds.size());
    if (isNew) kinds.push_back(KindCount{std::move(text), image, 0, 0});
    KindCount& kind = kinds[found->second];
    ++kind.count;
    kind.bytes += entity->GetMemorySize();
  }
  return kinds;
}
