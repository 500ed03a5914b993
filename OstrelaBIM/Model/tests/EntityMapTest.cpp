#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <vector>

#include "OstrelaBIM/Model/EntityMap.h"

// The open-addressed index against a plain map over many random filings and removals, clustered
// handles among them, so that probe runs wrap and removals shift entries back.
TEST(EntityMap, AgreesWithAPlainMap) {
  std::mt19937 random(89);
  CEntityMap map;
  std::map<int, CEntity*> reference;
  const auto pointer = [](int value) { return reinterpret_cast<CEntity*>(std::intptr_t(value) * 16); };
  for (int step = 0; step < 200000; ++step) {
    const int handle = step % 3 ? int(random() % 5000) + 1 : int(random() % 64 + 1) * 4096;
    switch (random() % 4) {
      case 0:
      case 1:
        map.Set(handle, pointer(step));
        reference[handle] = pointer(step);
        break;
      case 2:
        EXPECT_EQ(map.Erase(handle), reference.erase(handle) == 1);
        break;
      default:
        ASSERT_EQ(map.Find(handle), reference.contains(handle) ? reference[handle] : nullptr) << step;
    }
  }
  ASSERT_EQ(map.size(), reference.size());
  std::set<int> walked;
  for (int handle = map.size() ? map.front().first : 0; handle; handle = map.Next(handle))
    ASSERT_TRUE(walked.insert(handle).second);
  EXPECT_EQ(walked.size(), reference.size());
  for (const auto& [handle, entity] : map) EXPECT_EQ(reference.at(handle), entity);
  EXPECT_FALSE(map.TryAdd(reference.begin()->first, nullptr));
  map.Clear();
  EXPECT_EQ(map.Find(reference.begin()->first), nullptr);
}

// Arranging walks the named handles in the order given (unknown and repeated ones passed over),
// then the others as they were, and every handle is still found.
TEST(EntityMap, ArrangesTheWalkingOrder) {
  CEntityMap map;
  const auto pointer = [](int value) { return reinterpret_cast<CEntity*>(std::intptr_t(value) * 16); };
  map.Arrange({1});  // a set that never filed an entity, as an undo step may arrange one
  for (int handle = 1; handle <= 6; ++handle) map.Set(handle, pointer(handle));
  map.Erase(2);
  map.Arrange({5, 99, 2, 1, 5});
  std::vector<int> walked;
  for (const auto& [handle, entity] : map) walked.push_back(handle);
  EXPECT_EQ(walked, (std::vector<int>{5, 1, 6, 3, 4}));
  for (int handle : walked) EXPECT_EQ(map.Find(handle), pointer(handle));
  EXPECT_EQ(map.Next(5), 1);
}

// The listed entities walk on their own in the order the whole walk meets them, through filings,
// replacements that list or unlist a handle, removals that move the last entity ahead, and
// arrangements.
TEST(EntityMap, WalksTheListedInWalkingOrder) {
  std::mt19937 random(41);
  CEntityMap map;
  std::set<int> listed;
  const auto pointer = [](int value) { return reinterpret_cast<CEntity*>(std::intptr_t(value) * 16); };
  const auto expectSameOrder = [&](int step) {
    std::vector<CEntity*> whole, alone;
    for (const auto& [handle, entity] : map)
      if (listed.contains(handle)) whole.push_back(entity);
    map.VisitListed([&](CEntity* entity) { return alone.push_back(entity), true; });
    ASSERT_EQ(alone, whole) << step;
  };
  for (int step = 0; step < 20000; ++step) {
    const int handle = int(random() % 400) + 1;
    switch (random() % 5) {
      case 0:
      case 1: {
        const bool list = random() % 8 == 0;
        map.Set(handle, pointer(step), list);
        if (list)
          listed.insert(handle);
        else
          listed.erase(handle);
        break;
      }
      case 2:
        if (map.Erase(handle)) listed.erase(handle);
        break;
      case 3:
        if (step % 97 == 0) map.Arrange({handle, handle + 1, handle / 2});
        break;
      default:
        expectSameOrder(step);
    }
  }
  expectSameOrder(-1);
  map.Clear();
  listed.clear();
  expectSameOrder(-2);
}
