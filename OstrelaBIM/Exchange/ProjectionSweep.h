#pragma once
// The pairs of polygons whose x-y boxes overlap (touching within the tolerance), found by a sweep
// over the boxes sorted by x min instead of a test of every pair.
#include <memory>
#include <vector>

#include "OstrelaBIM/Exchange/ProjectionPolygon.h"

// For each polygon, by its index, the indices of the others whose boxes overlap its own, ascending.
std::vector<std::vector<std::size_t>> FindOverlappingBoxes(const std::vector<std::unique_ptr<CPolygon>>& polygons);
