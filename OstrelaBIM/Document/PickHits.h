#pragma once
// The hit records OpenGL's selection mode leaves in a pick buffer: per record its name count, the
// minimum and maximum depth, then the names (the document names each entity by its handle).
#include <functional>
#include <vector>

struct CPickHit {
  unsigned minDepth = 0;
  int name = 0;
};

// The first name of each of the first hitCount records, in record order; a record that would run
// past the buffer's size ends the walk, and a record without names is skipped.
std::vector<CPickHit> ReadPickHits(int hitCount, const unsigned* buffer, int size);

// The names once each, nearest first (equal depths in record order).
std::vector<int> NamesByDepth(const std::vector<CPickHit>& hits);

// The hit the pick means: a bare node (the nearest one) before anything else; else the nearest
// hit, where on equal depth between different entities the one of greater priority wins; the
// first record's name when no hit qualifies. isBareNode and priority are asked of each name.
int ChooseNearestHit(const std::vector<CPickHit>& hits, const std::function<bool(int)>& isBareNode,
                     const std::function<int(int)>& priority);
