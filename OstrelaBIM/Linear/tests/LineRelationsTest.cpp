// Linear elements beside one another: shortest links, inclination, parallelism, meeting in plan,
// overlap, the same geometry or shape, and the plane through a direction.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Linear/tests/LineTestSupport.h"
#include "Platform/Core/InvalidArgException.h"

using line_test::Path;

namespace {

using Points = std::vector<CVector>;

}  // namespace

// The two ends come back ordered by height, not by which element was asked: for the bar at z = -2,
// p is (1, 0, -2) on the argument. Links exist only when both feet fall within their segments, so
// the pair whose foot would be at x = 6 has none.
TEST(LineRelations, ShortestLinkIsTheCommonPerpendicularLowerEndFirst) {
  const auto low = Path({{0, 0, 0}, {4, 0, 0}});
  CVector p, q;
  struct Case {
    const char* what;
    Points other;
    bool found;
    CVector p, q;
  };
  const Case cases[] = {
      {"skew above", {{2, -1, 3}, {2, 1, 3}}, true, {2, 0, 0}, {2, 0, 3}},
      {"skew below: the lower first", {{1, -1, -2}, {1, 1, -2}}, true, {1, 0, -2}, {1, 0, 0}},
      {"crossing", {{2, -1, 0}, {2, 1, 0}}, false, {}, {}},
      {"parallel", {{0, 1, 0}, {4, 1, 0}}, false, {}, {}},
      {"a foot outside its segment", {{6, -1, 3}, {6, 1, 3}}, false, {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(low->GetShortestLink(*Path(c.other), p, q), c.found) << c.what;
    if (!c.found) continue;
    EXPECT_EQ(p, c.p) << c.what;
    EXPECT_EQ(q, c.q) << c.what;
  }
  // An element is parallel to itself, so it has no single common perpendicular. A plain entity is
  // refused as well, since it has no segment to link to.
  EXPECT_FALSE(low->GetShortestLink(*low, p, q));
  EXPECT_FALSE(low->GetShortestLink(CEntity(), p, q));
}

// The angle is folded into 0 to a quarter turn, so the direction of drawing does not matter. The
// path falling from (0, 0, 1) to (1, 0, 0) lies 135 degrees from the upward vertical and gives 45.
TEST(LineRelations, RotationAngleFromTheVertical) {
  struct Case {
    Points path;
    double angle;
  };
  const Case cases[] = {
      {{{0, 0, 0}, {0, 0, 3}}, 0},
      {{{0, 0, 3}, {0, 0, 0}}, 0},
      {{{0, 0, 0}, {2, 0, 0}}, M_PI / 2},
      {{{0, 0, 1}, {1, 0, 0}}, M_PI / 4},
  };
  for (const Case& c : cases) {
    // Starting at -1 shows that the result is really written in the cases that expect 0.
    double angle = -1;
    EXPECT_EQ(Path(c.path)->GetRotationAngle(angle), 1);
    EXPECT_NEAR(angle, c.angle, 1e-12) << c.path[1].x;
  }
  double angle = 0;
  EXPECT_THROW(CLine().GetRotationAngle(angle), CInvalidArgException);
}

TEST(LineRelations, ParallelModuloAHalfTurn) {
  const auto bar = Path({{0, 0, 0}, {1, 0, 0}});
  struct Case {
    double radians;
    bool parallel;
  };
  // Half a turn reduces to 0 and passes. The angle M_PI - 0.005 is below half a turn, so it stays
  // as it is, far above the tolerance of 0.01, and the pair does not count as parallel.
  const Case cases[] = {{0.005, true}, {0.02, false}, {M_PI, true}, {M_PI - 0.005, false}};
  for (const Case& c : cases) {
    // Moved 5 along Y, so the two bars are never on one line and only their directions decide.
    const auto other = Path({{0, 5, 0}, {std::cos(c.radians), 5 + std::sin(c.radians), 0}});
    EXPECT_EQ(bar->IsParallelTo(*other, 0.01), c.parallel) << c.radians;
  }
}

// Heights are ignored: bars 5 apart in Z still meet where their plans cross. The tolerance bridges
// a gap in plan, so one of 0.4 is closed by 0.5 but not by 0.3.
TEST(LineRelations, MeetingInPlan) {
  const auto bar = Path({{0, 0, 0}, {4, 0, 0}});
  struct Case {
    const char* what;
    Points other;
    double tolerance;
    bool meets;
  };
  const Case cases[] = {
      {"crossing in plan at another height", {{2, -1, 5}, {2, 1, 5}}, 0, true},
      {"0.4 short, tolerance 0.5", {{2, 0.4, 0}, {2, 2, 0}}, 0.5, true},
      {"0.4 short, tolerance 0.3", {{2, 0.4, 0}, {2, 2, 0}}, 0.3, false},
      {"overlapping on one line", {{3, 0, 0}, {6, 0, 0}}, 0, true},
      {"on one line apart", {{5, 0, 0}, {6, 0, 0}}, 0, false},
      {"a triangle's third side", {{5, 1, 0}, {6, 1, 0}, {2, -1, 0}}, 0, true},
  };
  for (const Case& c : cases) {
    // Paths of more than two vertices are closed, which adds the side from the last vertex back to
    // the first. For the triangle it runs from (2, -1) to (5, 1) and crosses the bar at x = 3.5.
    const auto other = Path(c.other, c.other.size() > 2);
    EXPECT_EQ(bar->IntersectsEntity(*other, c.tolerance), c.meets) << c.what;
    EXPECT_EQ(other->IntersectsEntity(*bar, c.tolerance), c.meets) << c.what << ", the other way";
  }
}

TEST(LineRelations, OverlapCollinearityAndEnds) {
  const auto bar = Path({{0, 0, 0}, {4, 0, 0}});
  CVector middle;
  // The other bar runs backwards from 6 to 2. The common stretch is 2 to 4, so its middle is at 3.
  ASSERT_TRUE(bar->OverlapsWith(*Path({{6, 0, 0}, {2, 0, 0}}), &middle));
  EXPECT_EQ(middle, CVector(3, 0, 0));
  EXPECT_FALSE(bar->OverlapsWith(*Path({{4, 0, 0}, {6, 0, 0}}), nullptr)) << "one shared point only";
  // Collinear means lying on the same endless line; the bars need not touch. The next pair fails
  // because one end is lifted by 1.
  EXPECT_TRUE(bar->IsCollinearWith(*Path({{7, 0, 0}, {9, 0, 0}})));
  EXPECT_FALSE(bar->IsCollinearWith(*Path({{7, 0, 0}, {9, 0, 1}})));
  // The ends may be given in either order, but a difference of 1e-7 already makes them different
  // points.
  EXPECT_TRUE(bar->HasEnds(CVector(4, 0, 0), CVector(0, 0, 0)));
  EXPECT_FALSE(bar->HasEnds(CVector(4, 0, 0), CVector(0, 0, 1e-7)));
}

TEST(LineRelations, SameGeometryInPlaceSameShapeAnywhere) {
  const Points path = {{0, 0, 0}, {1, 0, 0}, {1, 2, 0}};
  const auto line = Path(path);
  const auto reversed = Path({path[2], path[1], path[0]});
  Points moved;
  // The reversed path is also shifted by (5, 5, 5), so IsSameGeometry must fail on position alone;
  // the unshifted reversal has just been prepared to pass.
  for (const CVector& p : {path[2], path[1], path[0]}) moved.push_back(p + CVector(5, 5, 5));
  const auto reversedElsewhere = Path(moved);
  EXPECT_TRUE(line->IsSameGeometry(*reversed));
  EXPECT_FALSE(line->IsSameGeometry(*reversedElsewhere));
  EXPECT_FALSE(line->IsSameGeometry(*Path(path, true))) << "the closed flag differs";
  Points shifted;
  for (const CVector& p : path) shifted.push_back(p + CVector(5, 5, 5));
  EXPECT_TRUE(line->HasSameShape(*Path(shifted)));
  // The steps are (1, 2, 3) and (-1, -2, -3). For a bar of two vertices the opposite direction is
  // still the same shape.
  EXPECT_TRUE(Path({{0, 0, 0}, {1, 2, 3}})->HasSameShape(*Path({{9, 9, 9}, {8, 7, 6}}))) << "a bar reversed elsewhere";
  EXPECT_FALSE(line->HasSameShape(*Path({{0, 0, 0}, {1, 0, 0}, {1, 3, 0}})));
  EXPECT_TRUE(CLine().IsSameGeometry(CLine()));
}

TEST(LineRelations, VerticesHandedOut) {
  auto line = Path({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}});
  double plane[4];
  // The plane is spanned by the line's first direction and the given one. A direction along X,
  // either way round, is parallel to the first segment and spans nothing.
  EXPECT_FALSE(line->GetPlaneWithDirection(CVector(1, 0, 0), plane));
  EXPECT_FALSE(line->GetPlaneWithDirection(CVector(-1, 0, 0), plane));
  ASSERT_TRUE(line->GetPlaneWithDirection(CVector(0, 0, 1), plane));
  // The normal is the first segment's direction crossed with the given one: X cross Z is -Y.
  EXPECT_EQ(CVector(plane[0], plane[1], plane[2]), CVector(0, -1, 0));
  CVector middle(7, 7, 7);
  EXPECT_TRUE(line->GetMidPoint(middle));
  // The middle belongs to the first segment, not to the whole path: half of the path's length of 4
  // would be at (2, 0, 0).
  EXPECT_EQ(middle, CVector(1, 0, 0));
  CLine single;
  single.AddPointXYZ(3, 3, 3);
  EXPECT_TRUE(single.GetMidPoint(middle));
  EXPECT_EQ(middle, CVector(1, 0, 0)) << "one vertex leaves the output as it was";
  EXPECT_TRUE(single.IsDegenerate());
  EXPECT_FALSE(line->IsDegenerate());
  EXPECT_TRUE(line->SetVertex(2, CVector(9, 9, 9)));
  // Index 3 equals the vertex count, the first index out of range.
  EXPECT_FALSE(line->SetVertex(3, CVector()));
  double xyz[6] = {};
  // The array holds two vertices of three doubles while the line has three, so the count passed
  // must bound the copy. Element 3 is the x of the second vertex.
  line->GetVertexArray(xyz, 2);
  EXPECT_EQ(xyz[3], 2);
}
