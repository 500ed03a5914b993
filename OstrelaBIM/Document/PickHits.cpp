/*
 * Turns the raw pick buffer into hits, then either lists their names by depth or chooses the one
 * meant. Smaller depths are nearer.
 */
#include "OstrelaBIM/Document/PickHits.h"

#include <algorithm>

std::vector<CPickHit> ReadPickHits(int hitCount, const unsigned* buffer, int size) {
  std::vector<CPickHit> hits;
  if (!buffer || size <= 0) return hits;
  const auto end = std::size_t(size);
  std::size_t at = 0;
  for (int i = 0; i < hitCount && at + 3 <= end; ++i) {
    const std::size_t names = buffer[at];
    // Subtracting from the space left, which the loop condition keeps from going negative, means a
    // huge name count cannot overflow the check.
    if (names > end - at - 3) break;
    if (names > 0) hits.push_back({buffer[at + 1], int(buffer[at + 3])});
    // For 1, 10, 20, 7, 2, 5, 9, 3, 4 the walk goes from 0 to 4 to 9 and yields name 7 at depth 10
    // and name 3 at depth 5.
    at += 3 + names;
  }
  return hits;
}

std::vector<int> NamesByDepth(const std::vector<CPickHit>& hits) {
  std::vector<CPickHit> sorted = hits;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const CPickHit& a, const CPickHit& b) { return a.minDepth < b.minDepth; });
  std::vector<int> names;
  for (const CPickHit& hit : sorted)
    if (std::find(names.begin(), names.end(), hit.name) == names.end()) names.push_back(hit.name);
  return names;
}

int ChooseNearestHit(const std::vector<CPickHit>& hits, const std::function<bool(int)>& isBareNode,
                     const std::function<int(int)>& priority) {
  if (hits.empty()) return 0;
  const CPickHit* nearestNode = nullptr;
  const CPickHit* winner = nullptr;
  for (const CPickHit& hit : hits) {
    // Bare nodes compete only among themselves: one at depth 50 still beats a line at depth 10.
    if (isBareNode(hit.name)) {
      if (!nearestNode || hit.minDepth < nearestNode->minDepth) nearestNode = &hit;
      continue;
    }
    if (!winner || hit.minDepth < winner->minDepth ||
        (hit.minDepth == winner->minDepth && hit.name != winner->name && priority(hit.name) > priority(winner->name)))
      winner = &hit;
  }
  if (nearestNode) return nearestNode->name;
  return winner ? winner->name : hits.front().name;
}
