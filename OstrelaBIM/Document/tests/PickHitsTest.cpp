#include "OstrelaBIM/Document/PickHits.h"

#include <gtest/gtest.h>

namespace {

const auto kNoNode = [](int) { return false; };
const auto kNoPriority = [](int) { return 0; };

TEST(PickHits, ReadsRecordsAndStopsAtTheBufferEnd) {
  // A record of two names, one without names, and one cut short by the buffer's end.
  const unsigned buffer[] = {2, 50, 60, 7, 8, 0, 10, 11, 1, 5, 9, 1000, 1, 1};
  const auto hits = ReadPickHits(4, buffer, int(std::size(buffer)));
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].name, 7);
  EXPECT_EQ(hits[0].minDepth, 50u);
  EXPECT_EQ(hits[1].name, 1000);
  EXPECT_TRUE(ReadPickHits(3, nullptr, 0).empty());
  // A name count beyond the buffer does not read past it.
  const unsigned lying[] = {0xFFFFFFFF, 1, 2, 3};
  EXPECT_TRUE(ReadPickHits(1, lying, 4).empty());
}

TEST(PickHits, NamesOnceNearestFirstEqualDepthsInRecordOrder) {
  const std::vector<CPickHit> hits = {{30, 5}, {10, 6}, {30, 7}, {5, 5}, {10, 8}};
  EXPECT_EQ(NamesByDepth(hits), (std::vector<int>{5, 6, 8, 7}));
}

TEST(PickHits, ABareNodeWinsThenDepthThenPriority) {
  const std::vector<CPickHit> pipeAndNode = {{10, 1001}, {10, 1002}};
  EXPECT_EQ(ChooseNearestHit(pipeAndNode, [](int h) { return h == 1002; }, kNoPriority), 1002);
  // Two nodes: the nearer one.
  const std::vector<CPickHit> nodes = {{20, 1}, {10, 2}, {5, 3}};
  EXPECT_EQ(ChooseNearestHit(nodes, [](int h) { return h != 3; }, kNoPriority), 2);
  // At equal depth a linear element beats a face, whichever comes first.
  const std::vector<CPickHit> tie = {{10, 1}, {10, 2}, {20, 3}};
  EXPECT_EQ(ChooseNearestHit(tie, kNoNode, [](int h) { return h == 2 ? 1000 : 0; }), 2);
  EXPECT_EQ(ChooseNearestHit(tie, kNoNode, kNoPriority), 1);
  EXPECT_EQ(ChooseNearestHit({{40, 9}, {30, 8}}, kNoNode, kNoPriority), 8);
  EXPECT_EQ(ChooseNearestHit({}, kNoNode, kNoPriority), 0);
}

}  // namespace
