/*
 * Checks how loose 2D segments are put in order, merged and chained. The line functions work on a
 * list of shared lines: each line is stored from its smaller end, near duplicates are dropped and
 * collinear neighbours with the same tag become one. The polyline set takes segments through
 * AddSegment and links them only when JoinAll runs, which also marks closed chains. Shared rules
 * are that a segment must have length and that a join must not run back over itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "OstrelaBIM/Geometry/Polylines2D.h"

namespace {
struct Segment {
  double x1, y1, x2, y2;
};

// Exact comparison: joining is expected to keep the coordinates as they were given.
bool HasPoint(const C2DPolyline& p, double x, double y) {
  return std::any_of(p.points.begin(), p.points.end(), [&](const C2DPointPtr& q) { return q->x == x && q->y == y; });
}
}  // namespace

TEST(Lines2D, AddUniqueOrdersMergesAndSorts) {
  C2DLineList lines;
  ASSERT_TRUE(AddUnique2DLine(0, 0, 1, 0, 7, lines));
  EXPECT_FALSE(AddUnique2DLine(1, 0, 0, 0, 7, lines));  // the same line once ordered
  // A line only 5e-9 long counts as a point and is refused.
  EXPECT_FALSE(AddUnique2DLine(3, 3, 3, 3 + 5e-9, 7, lines));
  // It starts where the stored line ends and goes straight on, so that line grows and is itself
  // returned instead of a new one.
  const auto extended = AddUnique2DLine(1, 0, 2, 0, 7, lines);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(extended, lines.front());
  EXPECT_TRUE(lines.front()->IsEqual(0, 0, 2, 0));
  AddUnique2DLine(1, 0, 1, 1, 8, lines);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines.back()->tag, 8);
  AddUnique2DLine(-1, 5, -1, 4, 9, lines);
  EXPECT_TRUE(lines.front()->IsEqual(-1, 4, -1, 5));  // stored from its smaller point, first by x
  const C2DLine reversed(2, 0, 1, 0);
  EXPECT_EQ(reversed.startX, 1.0);
}

TEST(Lines2D, ExtendRefusesTurnsAndBacktracking) {
  C2DLine line(0, 0, 1, 0);
  EXPECT_FALSE(line.Extend(1, 0, 0.5, 0));  // runs back
  EXPECT_FALSE(line.Extend(1, 0, 2, 0.1));  // turns
  EXPECT_FALSE(line.Extend(0.9, 0, 2, 0));  // does not start at the end
  EXPECT_TRUE(line.Extend(1, 0, 3, 0));
  EXPECT_EQ(line.endX, 3.0);
}

TEST(Lines2D, MergeCollinear) {
  C2DLineList lines;
  lines.push_back(std::make_shared<C2DLine>(0, 0, 1, 0));
  lines.push_back(std::make_shared<C2DLine>(5, 5, 6, 6));
  lines.push_back(std::make_shared<C2DLine>(1, 0, 2, 0));
  // The first and third lines meet at (1, 0) although another stands between them in the list.
  MergeCollinear2DLines(lines);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines.front()->IsEqual(0, 0, 2, 0));
}

TEST(Lines2D, RemoveDuplicatesKeepsTheFirstOfEachInOrder) {
  C2DLineList lines;
  for (const Segment& s : {Segment{0, 0, 1, 0}, Segment{2, 2, 3, 3}, Segment{1, 0, 0, 0}, Segment{0, 0, 1, 5e-9},
                           Segment{3, 3, 2, 2}, Segment{0, 0, 1, 1}})
    lines.push_back(std::make_shared<C2DLine>(s.x1, s.y1, s.x2, s.y2, short(lines.size())));
  RemoveDuplicate2DLines(lines);
  std::vector<short> kept;
  for (const auto& line : lines) kept.push_back(line->tag);
  EXPECT_EQ(kept, (std::vector<short>{0, 1, 5}));
}

TEST(Polylines2D, JoinRules) {
  C2DPolyline a(0, 0, 1, 0), b(1, 0, 1, 1);
  ASSERT_TRUE(a.Join(b));
  ASSERT_EQ(a.points.size(), 3u);
  EXPECT_EQ(a.points[2]->y, 1.0);
  C2DPolyline c(0, 0, 1, 0), back(1, 0, 0.5, 0);
  // The second runs from (1, 0) back over the first, so the join is refused and the polyline keeps
  // its two points.
  EXPECT_FALSE(c.Join(back));
  EXPECT_EQ(c.points.size(), 2u);
  // Meeting at the first point: the other is reversed and put before.
  C2DPolyline d(0, 0, 1, 0), e(0, 0, 0, 1);
  ASSERT_TRUE(d.Join(e));
  EXPECT_EQ(d.points.front()->y, 1.0);
  EXPECT_EQ(d.points.size(), 3u);
  const C2DPoint p(1, 0);
  // (1, 0) became the middle vertex of the joined polyline; an end point does not count as
  // interior.
  EXPECT_TRUE(p.IsInteriorPointOf(a));
  EXPECT_FALSE(C2DPoint(0, 0).IsInteriorPointOf(a));
}

TEST(Polylines2D, UnitSquareInAnyOrderClosesIntoFourPoints) {
  std::array<Segment, 4> sides = {{{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 1, 0, 1}, {0, 1, 0, 0}}};
  // Has to start sorted, or next_permutation would stop before visiting all 4! = 24 orders.
  std::array<int, 4> order = {0, 1, 2, 3};
  int permutations = 0;
  do {
    // Each bit tells whether that segment is added end first, so 24 · 16 = 384 inputs have to give
    // the same square.
    for (int flips = 0; flips < 16; ++flips) {
      C2DPolylinesSet set;
      for (int k = 0; k < 4; ++k) {
        const Segment& s = sides[std::size_t(order[std::size_t(k)])];
        if (flips & (1 << k)) set.AddSegment(s.x2, s.y2, s.x1, s.y1);
        else set.AddSegment(s.x1, s.y1, s.x2, s.y2);
      }
      EXPECT_EQ(set.JoinAll(), 1);
      ASSERT_EQ(set.polylines.size(), 1u);
      const C2DPolyline& square = *set.polylines.front();
      EXPECT_EQ(square.closed, 1);
      // Closing drops the repeated start point, leaving four and not five.
      ASSERT_EQ(square.points.size(), 4u);
      for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}}) EXPECT_TRUE(HasPoint(square, x, y));
    }
    ++permutations;
  } while (std::next_permutation(order.begin(), order.end()));
  EXPECT_EQ(permutations, 24);
}

TEST(Polylines2D, SplitSideIsSimplifiedAndZeroSegmentsRefused) {
  C2DPolylinesSet set;
  EXPECT_FALSE(set.AddSegment(2, 2, 2, 2 + 1e-9));
  set.AddSegment(0, 0, 0.5, 0);
  set.AddSegment(0.5, 0, 1, 0);
  set.AddSegment(1, 0, 1, 1);
  set.AddSegment(1, 1, 0, 1);
  set.AddSegment(0, 1, 0, 0);
  set.JoinAll();
  ASSERT_EQ(set.polylines.size(), 1u);
  // Five segments give five corners, but (0.5, 0) lies on a straight side and is removed.
  EXPECT_EQ(set.polylines.front()->points.size(), 4u);
  EXPECT_FALSE(HasPoint(*set.polylines.front(), 0.5, 0));
  // Shorter segments come first.
  C2DPolylinesSet ordered;
  ordered.AddSegment(0, 0, 3, 0);
  ordered.AddSegment(0, 5, 1, 5);
  // The segment of length 1 was added second and stands before the one whose squared length is 9.
  EXPECT_EQ(ordered.polylines.front()->initialLengthSquared, 1.0);
}

TEST(Polylines2D, OpenChainStaysOpen) {
  C2DPolylinesSet set;
  set.AddSegment(0, 0, 1, 0);
  // Given end first, yet it still joins at (1, 0). The third segment touches neither and stays on
  // its own.
  set.AddSegment(2, 1, 1, 0);
  set.AddSegment(5, 5, 6, 5);
  set.JoinAll();
  ASSERT_EQ(set.polylines.size(), 2u);
  for (const auto& p : set.polylines) EXPECT_EQ(p->closed, 0);
}
