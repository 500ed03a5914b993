// The room distribution: the outline with its doors and windows, the wall beside which a door's
// switches go, lighting points and switches, outlets and the host's record arrays.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Walls/RoomDistribution.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

// Absorbs rounding in computed coordinates. kPrecision is the reach handed to
// BuildRoomDistribution, large enough that an opening drawn 0.1 off the wall still belongs to it.
constexpr double kTolerance = 1e-9;
constexpr double kPrecision = 0.3;

// The 4 × 3 room, its base given clockwise.
const double kRoom[] = {0, 0, 0, 3, 4, 3, 4, 0};

CPrism Room() { return CPrism(kRoom, 4, 0, 2.5); }

struct Opening {
  bool door;
  CVector start, end;
};

class RoomDistributionTest : public testing::Test {
 protected:
  // Returns the number of outline segments: 4 for the bare room, 6 with an opening inside a wall,
  // 5 when one of its ends falls on a corner. The fixture keeps ownership of the openings, because
  // the candidates are raw pointers.
  int Build(int roomType, const std::vector<Opening>& placed = {}) {
    std::vector<CEntity*> candidates;
    for (const Opening& o : placed) {
      std::unique_ptr<CWallOpening> opening;
      if (o.door) opening = std::make_unique<CWallOpeningDoor>();
      else opening = std::make_unique<CWallOpeningWindow>();
      opening->SetEndPoints(o.start, o.end);
      // The size is read before the opening is stored, so handles run 10, 11 and so on within one
      // test.
      opening->SetHandle(int(openings.size()) + 10);
      // The raw pointer has to be taken before the move below, which leaves the unique_ptr null.
      candidates.push_back(opening.get());
      openings.push_back(std::move(opening));
    }
    CPrism room = Room();
    return distribution.BuildRoomDistribution(room, roomType, candidates, kPrecision);
  }

  // The door's segment (the first of list B).
  const CRoomDistributionSegment& Door() const { return *distribution.GetWallsByDoorWidth().front(); }

  CRoomDistribution distribution;
  std::vector<std::unique_ptr<CWallOpening>> openings;
};

using LightingRecord = std::array<double, CRoomDistribution::kLightingRecord>;

// Slot 5 is the input, the number of switches wanted. The search fills the others: the light in 1
// and 2, flags in 4, then switch positions in pairs from 6.
LightingRecord AskingSwitches(int switches) {
  LightingRecord record{};
  record[5] = switches;
  return record;
}

TEST_F(RoomDistributionTest, PlainRoomLightsLieAlongItsFirstLongWall) {
  ASSERT_EQ(4, Build(0));
  const auto& items = distribution.GetItems();
  double twiceArea = 0;
  // The shoelace sum is positive for a counter-clockwise ring. The base is given clockwise, so
  // this fails unless the build turns it round. The fixed 4 in the index relies on the ASSERT
  // above.
  for (size_t i = 0; i < items.size(); ++i)
    twiceArea += items[i]->x * items[(i + 1) % 4]->y - items[(i + 1) % 4]->x * items[i]->y;
  EXPECT_GT(twiceArea, 0) << "the outline runs counter-clockwise";
  const auto& byLength = distribution.GetWallsByLength();
  ASSERT_EQ(4u, byLength.size());
  EXPECT_NEAR(4, byLength[0]->length, kTolerance);
  EXPECT_NEAR(4, byLength[1]->length, kTolerance);
  EXPECT_NEAR(2, distribution.GetCentreX(), kTolerance);
  EXPECT_NEAR(1.5, distribution.GetCentreY(), kTolerance);
  EXPECT_NEAR(12, distribution.GetArea(), kTolerance);

  std::array<LightingRecord, 2> records{};
  // The capacity counts doubles, not bytes or records, hence the division.
  ASSERT_EQ(1, distribution.FindLightingPoints(2, records[0].data(), sizeof(records) / sizeof(double)));
  const CRoomDistributionSegment& wall = *byLength[0];
  // Two lights cut the length of 4 into spans of 2, with centres 1 either side of the room's
  // centre, at x = 1 and 3. The first record lies towards the wall's start, so the wall's
  // direction decides which x comes first.
  for (int i = 0; i < 2; ++i) {
    const double side = i == 0 ? -1 : 1;
    EXPECT_NEAR(2 + side * wall.directionX, records[i][1], kTolerance);
    EXPECT_NEAR(1.5 + side * wall.directionY, records[i][2], kTolerance);
    EXPECT_EQ(0, records[i][3]);
    EXPECT_EQ(double(CRoomDistribution::kCeilingPoint), records[i][4]);
  }
}

TEST_F(RoomDistributionTest, OpeningCountsWithinReachOfItsWallsEnd) {
  struct Case {
    double farEnd;
    int segments;
  };
  // Past the wall's end at x = 4, an overshoot of 0.15 is still accepted and one of 0.25 is not.
  // An accepted door adds two segments to the four walls.
  for (const Case c : {Case{4.15, 6}, Case{4.25, 4}}) {
    openings.clear();
    EXPECT_EQ(c.segments, Build(0, {{true, {3.5, 0.1, 0}, {c.farEnd, 0.1, 0}}})) << c.farEnd;
  }
  // The second end lies exactly on the wall, so the first, 0.31 away against a reach of 0.3, is
  // enough to reject the opening.
  EXPECT_EQ(4, Build(0, {{true, {1, kPrecision + 0.01, 0}, {2, 0, 0}}})) << "one end too far from the wall";
}

TEST_F(RoomDistributionTest, NearEndOnACornerMergesIntoIt) {
  // The near end is 0.0005 from the corner and adds no point of its own, so the four corners gain
  // only the one at 0.8.
  ASSERT_EQ(5, Build(0, {{false, {0.8, 0, 0}, {0.0005, 0, 0}}}));
  const auto& items = distribution.GetItems();
  // The comparison is exact, so the search also fails if the merged corner has moved to the
  // window's 0.0005.
  size_t corner = 0;
  while (corner < items.size() && !(items[corner]->x == 0 && items[corner]->y == 0)) ++corner;
  ASSERT_LT(corner, items.size());
  EXPECT_EQ(2, items[corner]->flags) << "the corner carries the window's near end";
  // Counter-clockwise, the bottom wall leaves (0, 0) towards +x, so the far end is the next item.
  // The modulo covers the corner being last in the list. The flag sits where the opening begins,
  // not where it ends.
  const CRoomDistributionItem& farEnd = *items[(corner + 1) % items.size()];
  EXPECT_NEAR(0.8, farEnd.x, kTolerance);
  EXPECT_EQ(0, farEnd.flags);
}

TEST_F(RoomDistributionTest, DoorPairsWithTheBackwardWallOnlyWhenItIsLongEnough) {
  struct Case {
    double backward;
    double pairStart, switchX;  // the pair's start x, and the door's first switch
  };
  // 0.6 before the door: the short wall itself wins and its switches count from its end; 0.59:
  // the walk goes round the corner, and the forward wall, running the door's way, wins.
  for (const Case c : {Case{0.6, 0, 0.4}, Case{0.59, 1.39, 1.59}}) {
    openings.clear();
    ASSERT_EQ(6, Build(0, {{true, {c.backward, 0, 0}, {c.backward + 0.8, 0, 0}}}));
    const CRoomDistributionSegment& door = Door();
    ASSERT_TRUE(door.IsDoor());
    // An ASSERT, since the lines below dereference the pair.
    ASSERT_NE(nullptr, door.pair) << c.backward;
    EXPECT_NEAR(c.pairStart, door.pair->startX, kTolerance) << c.backward;
    EXPECT_NEAR(0, door.pair->startY, kTolerance) << c.backward;
    LightingRecord record = AskingSwitches(1);
    distribution.FindLightingPoints(1, record.data(), record.size());
    // Either way the switch stands 0.2 from the door's edge: 0.6 - 0.2 = 0.4 on the wall before
    // it, 1.39 + 0.2 = 1.59 on the wall after it.
    EXPECT_NEAR(c.switchX, record[6], kTolerance) << c.backward;
    EXPECT_NEAR(0, record[7], kTolerance) << c.backward;
  }
}

TEST_F(RoomDistributionTest, CeilingLightSwitchesSitAboutTheFirstWallsMidAndMoveOnEachCall) {
  Build(CRoomDistribution::kRoomWithWallLights);
  const CRoomDistributionSegment& wall = *distribution.GetWallsByLength().front();
  // The room is built once, outside the loop, because the distribution remembers earlier calls:
  // the same request puts the pair 0.8 from the wall's mid first and 0.9 the second time. Building
  // inside the loop would give 0.8 twice.
  for (const double offset : {0.8, 0.9}) {
    LightingRecord record = AskingSwitches(3);
    distribution.FindLightingPoints(1, record.data(), record.size());
    EXPECT_NEAR(2, record[1], kTolerance);
    EXPECT_NEAR(1.5, record[2], kTolerance);
    // With no door in the room, slots 8 to 11 are the ones checked: one switch before the mid and
    // one after it, seen along the wall's direction.
    EXPECT_NEAR(wall.midX - wall.directionX * offset, record[8], kTolerance) << offset;
    EXPECT_NEAR(wall.midY - wall.directionY * offset, record[9], kTolerance) << offset;
    EXPECT_NEAR(wall.midX + wall.directionX * offset, record[10], kTolerance) << offset;
    EXPECT_NEAR(wall.midY + wall.directionY * offset, record[11], kTolerance) << offset;
    EXPECT_EQ(wall.angle, record[13]);
    EXPECT_EQ(double(CRoomDistribution::kCeilingPoint | CRoomDistribution::kSwitchBeforeMid |
                     CRoomDistribution::kSwitchAfterMid),
              record[4]);
  }
}

TEST_F(RoomDistributionTest, ReservedFirstWallTakesTheMidOutletsOnly) {
  Build(CRoomDistribution::kRoomWithReservedWall);
  const auto& byLength = distribution.GetWallsByLength();
  const CRoomDistributionSegment& first = *byLength[0];
  const CRoomDistributionSegment& second = *byLength[1];
  EXPECT_TRUE(first.flags & CRoomDistributionSegment::kReserved);
  std::array<std::array<double, CRoomDistribution::kOutletRecord>, 3> records{};
  // Three outlets are asked for. The first two take the places about the mid of the reserved wall,
  // 0.8 to each side, and the third goes on to the next wall.
  ASSERT_EQ(1, distribution.FindOutletPoints(3, records[0].data(), 3 * CRoomDistribution::kOutletRecord,
                                             CRoomDistribution::kOutletsAboutMid));
  // The longest walls run along x, so x alone tells the two outlets apart.
  EXPECT_NEAR(first.midX - first.directionX * 0.8, records[0][1], kTolerance);
  EXPECT_NEAR(first.midX + first.directionX * 0.8, records[1][1], kTolerance);
  EXPECT_EQ(double(CRoomDistribution::kOutletAboutMid), records[0][4]);
  EXPECT_EQ(double(CRoomDistribution::kOutletAboutMid), records[1][4]);
  EXPECT_NEAR(second.midX + second.directionX * 0.05, records[2][1], kTolerance) << "the walk skips the reserved wall";
  EXPECT_NEAR(second.midY + second.directionY * 0.05, records[2][2], kTolerance);
  // An outlet found by the walk carries no flag, unlike the pair about the mid.
  EXPECT_EQ(0, records[2][4]);
}

TEST_F(RoomDistributionTest, RecordsPastTheHostsArrayAreNotWritten) {
  Build(0);
  constexpr double kSentinel = -7;
  std::vector<double> buffer(2 * CRoomDistribution::kLightingRecord, kSentinel);
  // The capacity holds one whole record and five spare doubles, so the second light has to be
  // dropped, not written in part. The buffer really has room for two, which lets the sentinels
  // show an overrun.
  distribution.FindLightingPoints(2, buffer.data(), CRoomDistribution::kLightingRecord + 5);
  EXPECT_NEAR(2, buffer[1], kTolerance) << "one light fits, at the centre of one span";
  for (size_t i = CRoomDistribution::kLightingRecord; i < buffer.size(); ++i) EXPECT_EQ(kSentinel, buffer[i]) << i;
  std::vector<double> outlets(CRoomDistribution::kOutletRecord, kSentinel);
  // One double short of a single record, so nothing at all may be written.
  distribution.FindOutletPoints(4, outlets.data(), outlets.size() - 1, 0);
  for (const double value : outlets) EXPECT_EQ(kSentinel, value);
  // A null array is accepted with a capacity of zero, and the call still reports 1.
  EXPECT_EQ(1, distribution.FindLightingPoints(3, nullptr, 0));
}

TEST_F(RoomDistributionTest, ClearedDistributionPlacesNothing) {
  Build(0);
  distribution.ClearRoomDistribution();
  EXPECT_TRUE(distribution.GetSegments().empty());
  LightingRecord record = AskingSwitches(3);
  const LightingRecord before = record;
  // The whole record is compared, so the requested count in slot 5 has to survive along with the
  // zeros.
  distribution.FindLightingPoints(1, record.data(), record.size());
  EXPECT_EQ(before, record);
  double x = 0, y = 0, angle = 0;
  EXPECT_FALSE(distribution.FindConnectionBoxPoint(x, y, angle));
}

}  // namespace
