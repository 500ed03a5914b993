#pragma once
// The counting behind the select dialog's kind list: one pass over the candidates on the checked
// layers, by kind text, with the count, the memory size and the picture of the first entity met.
#include <cstdint>
#include <functional>
#include <unordered_set>
#include <vector>

#include "Platform/Core/String.h"

class CEntity;

struct KindCount {
  CString text;
  int image = -1;
  int count = 0;
  std::int64_t bytes = 0;
};

// The text an entity is counted under, and its picture through the pointer when one is asked.
using KindNamer = std::function<CString(const CEntity& entity, int* image)>;

// The layer id an entity lies on (its owner's handle); 0 without an owner.
int EntityLayerId(const CEntity& entity);

// The kinds of the candidates whose layer is in the set, in the order first met.
std::vector<KindCount> CountKinds(const std::vector<CEntity*>& candidates, const std::unordered_set<int>& layers,
                                  const KindNamer& namer);
