// Slabs, surface loads, shafts and entity contours through the dispatch table of a sited control.
#include <gtest/gtest.h>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"

namespace {

using bim::test::SitedControl;
using Values = std::vector<double>;

class SurfaceQueryMethods : public SitedControl {
 protected:
  // A 10 x 10 slab at height 0 with a 2 x 2 shaft from (4, 4).
  LONG SlabWithHole() {
    const LONG slab = AddSurface(0, 0, 10, 10);
    Values hole{4, 4, 0, 6, 4, 0, 6, 6, 0, 4, 6, 0};
    EXPECT_EQ(CallLong(2520, {CComVariant(LONG(4)), CComVariant(hole.data())}), slab);
    return slab;
  }
};

}  // namespace

TEST_F(SurfaceQueryMethods, WherePointsAndSegmentsLieOnASlabWithAHole) {
  const LONG slab = SlabWithHole();
  struct Case {
    Values point;
    SHORT code;
  };
  const Case points[] = {
      {{20, 5, 0}, 1}, {{5, 5, 0}, 1}, {{2, 2, 0}, 2}, {{0, 5, 0}, 3}, {{4, 5, 0}, 4}, {{2, 2, 0.5}, 1},
  };
  for (const Case& c : points) {
    Values p = c.point;
    EXPECT_EQ(CallLong(367, {CComVariant(slab), CComVariant(p.data())}), c.code) << p[0] << " " << p[1] << " " << p[2];
  }
  Values a{1, 1, 0}, b{3, 1, 0}, c{0, 2, 0}, d{0, 8, 0};
  EXPECT_EQ(CallLong(366, {CComVariant(slab), CComVariant(a.data()), CComVariant(b.data())}), 2);
  EXPECT_EQ(CallLong(366, {CComVariant(slab), CComVariant(c.data()), CComVariant(d.data())}), 3);
  // A line is no surface; a missing entity answers 0.
  const LONG line = AddLine({0, 0, 0}, {1, 0, 0});
  EXPECT_EQ(CallLong(367, {CComVariant(line), CComVariant(a.data())}), 0);
  EXPECT_EQ(CallLong(367, {CComVariant(LONG(999999)), CComVariant(a.data())}), 0);

  EXPECT_EQ(CallLong(189, {CComVariant(slab)}), 1);
  EXPECT_EQ(CallLong(193, {CComVariant(slab), CComVariant(LONG(0))}), 4);
  EXPECT_NEAR(CallDouble(188, {CComVariant(slab)}), 8, 1e-9);
  Values corners(12, -1);
  EXPECT_FALSE(CallBool(194, {CComVariant(slab), CComVariant(LONG(0)), CComVariant(corners.data()), CComVariant(LONG(3))}));
  EXPECT_EQ(corners.front(), -1);
  EXPECT_TRUE(CallBool(194, {CComVariant(slab), CComVariant(LONG(0)), CComVariant(corners.data()), CComVariant(LONG(4))}));
  Values corner(3);
  EXPECT_TRUE(CallBool(190, {CComVariant(slab), CComVariant(LONG(0)), CComVariant(LONG(0)), CComVariant(corner.data())}));
  EXPECT_FALSE(CallBool(190, {CComVariant(slab), CComVariant(LONG(1)), CComVariant(LONG(0)), CComVariant(corner.data())}));
}

TEST_F(SurfaceQueryMethods, ContoursAreCopiedWholeForSlabsAndAsFarAsTheRoomForLines) {
  const LONG slab = AddSurface(0, 0, 4, 2);
  EXPECT_EQ(CallLong(191, {CComVariant(slab)}), 4);
  Values points(12, -1);
  EXPECT_FALSE(CallBool(192, {CComVariant(slab), CComVariant(points.data()), CComVariant(LONG(3))}));
  EXPECT_EQ(points.front(), -1);
  EXPECT_TRUE(CallBool(192, {CComVariant(slab), CComVariant(points.data()), CComVariant(LONG(4))}));
  const LONG line = AddLine({1, 2, 3}, {4, 5, 6});
  EXPECT_EQ(CallLong(191, {CComVariant(line)}), 2);
  Values first(6, -1);
  EXPECT_TRUE(CallBool(192, {CComVariant(line), CComVariant(first.data()), CComVariant(LONG(1))}));
  EXPECT_EQ(first, (Values{1, 2, 3, -1, -1, -1}));
  EXPECT_FALSE(CallBool(192, {CComVariant(line), CComVariant(first.data()), CComVariant(LONG(-2))}));
}

TEST_F(SurfaceQueryMethods, SlabSettersAnswerFalseWhenNothingChanges) {
  const LONG slab = AddSurface(0, 0, 8, 8);
  auto cells = [&](double upper) {
    return CallBool(494, {CComVariant(slab), CComVariant(upper), CComVariant(0.12), CComVariant(0.3),
                          CComVariant(LONG(2)), CComVariant(LONG(2)), CComVariant(SHORT(0))});
  };
  Call(129, {CComVariant(SHORT(0))});
  EXPECT_TRUE(cells(0.8));
  EXPECT_FALSE(cells(0.8));
  auto reticular = [&](double value) {
    return CallBool(493, {CComVariant(slab), CComVariant(value), CComVariant(SHORT(0)), CComVariant(SHORT(0)),
                          CComVariant(1.0), CComVariant(1.0)});
  };
  EXPECT_TRUE(reticular(0.05));
  EXPECT_FALSE(reticular(0.05));
  EXPECT_FALSE(CallBool(128, {}));
  const LONG line = AddLine({0, 0, 0}, {1, 0, 0});
  EXPECT_FALSE(CallBool(494, {CComVariant(line), CComVariant(0.8), CComVariant(0.12), CComVariant(0.3),
                              CComVariant(LONG(2)), CComVariant(LONG(2)), CComVariant(SHORT(0))}));
}

TEST_F(SurfaceQueryMethods, ACellPastTheLastGivesNoGeometryAndLeavesTheRoomAlone) {
  const LONG slab = AddSurface(0, 0, 4, 4);
  const LONG cells = CallLong(495, {CComVariant(slab)});
  Values room(12, 9);
  EXPECT_FALSE(CallBool(496, {CComVariant(slab), CComVariant(cells), CComVariant(LONG(0)), CComVariant(room.data()),
                              CComVariant(LONG(room.size()))}));
  EXPECT_EQ(room, Values(12, 9));
  EXPECT_FALSE(CallBool(496, {CComVariant(slab), CComVariant(LONG(0)), CComVariant(LONG(0)), CComVariant(room.data()),
                              CComVariant(LONG(-1))}));
}

TEST_F(SurfaceQueryMethods, LinkedNodesOfASurfaceNeedASurfaceAndANode) {
  const LONG slab = AddSurface(0, 0, 4, 4);
  const LONG line = AddLine({0, 0, 0}, {1, 0, 0});
  LONG node = 0;
  CallBool(47, {CComVariant(line), CComVariant(LONG(0)), CComVariant(&node)});
  auto linked = [&](LONG surface, LONG target) {
    return CallLong(526, {CComVariant(surface), CComVariant(target), CComVariant(LONG(0)), CComVariant(0.001)});
  };
  EXPECT_EQ(linked(line, node), -1);
  EXPECT_EQ(linked(slab, line), -2);
  EXPECT_EQ(CallLong(135, {}), 0);  // the buffer emptied
  EXPECT_GE(linked(slab, node), 0);
}

TEST_F(SurfaceQueryMethods, TheLastErrorIsTheLastCheckOfTheModel) {
  EXPECT_TRUE(Call(197, {}).Text().IsEmpty());
  AddLine({0, 0, 0}, {1, 0, 0});
  AddLine({0, 0, 0}, {1, 0, 0});
  EXPECT_FALSE(CallBool(136, {}));
  EXPECT_EQ(Call(197, {}).Text(), Document().m_lastError);
  EXPECT_FALSE(Call(197, {}).Text().IsEmpty());
}

TEST_F(SurfaceQueryMethods, MissingOrOtherEntitiesGiveFailureValues) {
  const DISPID ids[] = {174, 181, 185, 188, 189, 190, 191, 192, 193, 194, 195, 278, 288, 337, 338, 340, 341, 347,
                        348, 366, 367, 368, 369, 370, 371, 376, 493, 494, 495, 496, 497, 498, 500, 501, 502, 503, 514,
                        515, 516, 517, 518, 519, 520, 524, 536, 538, 539};
  const DISPID minusOne[] = {336, 526};
  bim::test::ExpectFailureValues(*m_control, ids);
  bim::test::ExpectFailureValues(*m_control, minusOne, minusOne);
}
