/*
 * Sorts indices instead of the polygons, so the results refer to positions in the caller's vector.
 * Each pair is met once, from the box that starts first, and entered for both.
 */
#include "OstrelaBIM/Exchange/ProjectionSweep.h"

#include <algorithm>
#include <numeric>

std::vector<std::vector<std::size_t>> FindOverlappingBoxes(const std::vector<std::unique_ptr<CPolygon>>& polygons) {
  const std::size_t n = polygons.size();
  std::vector<std::size_t> byXMin(n);
  std::iota(byXMin.begin(), byXMin.end(), 0);
  std::stable_sort(byXMin.begin(), byXMin.end(),
                   [&](std::size_t a, std::size_t b) { return polygons[a]->GetXMin() < polygons[b]->GetXMin(); });
  std::vector<std::vector<std::size_t>> overlapping(n);
  for (std::size_t s = 0; s < n; ++s) {
    const CPolygon& p = *polygons[byXMin[s]];
    for (std::size_t t = s + 1; t < n; ++t) {
      const CPolygon& q = *polygons[byXMin[t]];
      // If p ends at 10 and q starts at 12, every later box starts at 12 or beyond, so the rest
      // can be skipped.
      if (q.GetXMin() > p.GetXMax() + kProjectionTolerance) break;
      if (!p.BoxesOverlapXY(q)) continue;
      overlapping[byXMin[s]].push_back(byXMin[t]);
      overlapping[byXMin[t]].push_back(byXMin[s]);
    }
  }
  for (std::vector<std::size_t>& indices : overlapping) std::sort(indices.begin(), indices.end());
  return overlapping;
}
