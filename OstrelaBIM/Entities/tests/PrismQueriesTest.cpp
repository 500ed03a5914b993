// The prism's queries: areas by face kind, edges and vertices, the rectangle, plane and storey
// tests, what lies inside it or in its shade, its faces on another entity's plane and the
// distance checks of its vertices.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Face3D.h"

namespace {

// Asks prisms about their measures, their position against planes, storeys and other entities, and
// the distances to nearby points, then compares the answers with values worked out by hand. The
// queries do not change the prism, so one const prism often serves a whole test, while tables
// supply the other side of the question. Several cases sit just inside or just outside a tolerance
// and so fix its size. Queries that report details append to lists owned by the caller.
const CVector kUp(0, 0, 1);
// 2 x 1, counter-clockwise.
const double kRectangle[] = {0, 0, 2, 0, 2, 1, 0, 1};

CVector At(double level) { return CVector(0, 0, level); }

}  // namespace

TEST(PrismQueries, AreasByFaceKindEdgesAndVertices) {
  const CPrism prism(At(1), kRectangle, 4, kUp, 3);
  // The outline is 2 + 1 + 2 + 1 = 6 long and the prism 3 high.
  EXPECT_NEAR(prism.GetWallsArea(), 6 * 3, 1e-9);
  EXPECT_NEAR(prism.GetCeilingArea(), 2, 1e-9);
  EXPECT_NEAR(prism.GetFloorArea(), 2, 1e-9);
  EXPECT_NEAR(prism.GetVerticalExtent(), 3, 1e-12);
  double length = 0;
  // Edge 3 runs from the last vertex back to the first; 4 is out of range and gives false.
  EXPECT_TRUE(prism.GetEdgeLength(3, length));
  EXPECT_DOUBLE_EQ(length, 1) << "the closing edge";
  EXPECT_FALSE(prism.GetEdgeLength(4, length));
  CVector top;
  ASSERT_TRUE(prism.GetVertexAtLevel(2, true, top));
  // The base level 1 plus the height 3 gives the top at 4.
  EXPECT_TRUE(top.IsEqual(CVector(2, 1, 4), 1e-12));
  EXPECT_FALSE(prism.GetVertexAtLevel(4, false, top));
}

TEST(PrismQueries, RectangularOnlyWithSquareCorners) {
  struct Case {
    const char* name;
    std::vector<double> base;
    bool rectangular;
  };
  // The turned base has edges (2, 2) and (-1, 1), whose product is 0. The parallelogram's (2, 0)
  // and (1, 1) give 2. The kite is square at (-1, 1), but at (2, 1) its edges (2, 1) and (-2, 1)
  // give -3, so one square corner is not enough.
  const Case cases[] = {
      {"a rectangle", {0, 0, 2, 0, 2, 1, 0, 1}, true},
      {"turned", {0, 0, 2, 2, 1, 3, -1, 1}, true},
      {"a parallelogram", {0, 0, 2, 0, 3, 1, 1, 1}, false},
      {"a kite with square corners at the others", {0, 0, 2, 1, 0, 2, -1, 1}, false},
      {"a triangle", {0, 0, 2, 0, 0, 1}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CPrism(At(0), c.base.data(), int(c.base.size() / 2), kUp, 1).IsRectangular(), c.rectangular);
  }
}

TEST(PrismQueries, SameBasePlaneStoreysAndCentres) {
  const CPrism prism(At(1), kRectangle, 4, kUp, 3);
  const double smaller[] = {0.5, 0.2, 1, 0.2, 1, 0.8};
  // The outlines are not compared: a small triangle at the same level with the same height is a
  // match. A different height or level, or an entity that is no prism, is not.
  EXPECT_TRUE(prism.HasSameBaseAndHeight(CPrism(At(1), smaller, 3, kUp, 3))) << "a base in the same plane";
  EXPECT_FALSE(prism.HasSameBaseAndHeight(CPrism(At(1), kRectangle, 4, kUp, 2.5)));
  EXPECT_FALSE(prism.HasSameBaseAndHeight(CPrism(At(1.5), kRectangle, 4, kUp, 3)));
  EXPECT_FALSE(prism.HasSameBaseAndHeight(CLine(CVector(0, 0, 1), CVector(1, 0, 1))));

  CPlane base, flipped, apart;
  // This is 2z - 2 = 0, the base level z = 1 with a normal of length 2; the next is the same plane
  // facing down. Neither scale nor facing may matter, while z = 1.01 is already another plane.
  base.Set(0, 0, 2, -2);
  flipped.Set(0, 0, -1, 1);
  apart.Set(0, 0, 1, -1.01);
  EXPECT_TRUE(prism.IsInPlane(base));
  EXPECT_TRUE(prism.IsInPlane(flipped));
  EXPECT_FALSE(prism.IsInPlane(apart));

  // The second storey runs from 1.005 to 4, and its floor is 0.005 from the prism's base at 1.
  // Passing a count of 1 offers just the floor at 0, which is too far away.
  const double floors[] = {0, 1.005}, ceilings[] = {1, 4};
  EXPECT_EQ(prism.FindBuildingStoreys(floors, ceilings, 2, 0, 0, 1), 1);
  EXPECT_EQ(prism.FindBuildingStoreys(floors, ceilings, 1, 0, 0, 1), 0) << "no floor within 0.01";
  const CPrism tilted(CVector(0, 0.6, 0.8), kRectangle, 4, CVector(0, 0.6, 0.8), 3);
  EXPECT_EQ(tilted.FindBuildingStoreys(floors, ceilings, 2, 0, 0, 1), 0) << "upright prisms only";

  struct Case {
    const char* name;
    CVector from, to;
    double tolerance;
    bool contained;
  };
  // What counts is the middle of the line. The tolerance lowers the top from 4 to 3.5: a middle at
  // 3.7 is then out, and one at 3.3 still in.
  const Case centres[] = {
      {"inside", {0.5, 0.2, 2}, {1, 0.8, 3}, 0, true},
      {"beside it in plan", {3, 0.2, 2}, {4, 0.8, 3}, 0, false},
      {"above it", {0.5, 0.2, 4}, {1, 0.8, 5}, 0, false},
      {"above the top lowered by the tolerance", {0.5, 0.2, 3.6}, {1, 0.8, 3.8}, 0.5, false},
      {"under it", {0.5, 0.2, 3}, {1, 0.8, 3.6}, 0.5, true},
  };
  for (const Case& c : centres) {
    SCOPED_TRACE(c.name);
    const CLine line(c.from, c.to);
    EXPECT_EQ(prism.ContainsEntityCentre(line, c.tolerance), c.contained);
  }
}

TEST(PrismQueries, ShadedPointsLieBelowTheTop) {
  const CPrism prism(At(1), kRectangle, 4, kUp, 2);
  // Left as it is, the matrix turns nothing, so the sun stands straight above. The prism's top is
  // at 3: a point under the base is shaded, one at 4 is not, and (5, 5) is outside the outline.
  CMat4x4 sunUp;
  const std::vector<CVector> points = {{0.5, 0.5, 0}, {0.5, 0.5, 4}, {5, 5, 0}, {1.5, 0.5, 2.5}};
  std::vector<const CVector*> shaded, other;
  EXPECT_EQ(prism.ClassifyShadedPoints(sunUp, points, &shaded, &other), 2);
  ASSERT_EQ(shaded.size(), 2u);
  // The lists hold pointers into the caller's points, which must outlive them.
  EXPECT_EQ(shaded[0], &points[0]);
  EXPECT_EQ(shaded[1], &points[3]) << "inside the prism, under its top";
  EXPECT_EQ(other.size(), 2u);
  // The sun low in the west: the matrix turns (-1, 0, 1) into +Z; the point east of the prism
  // at its foot is in its shade.
  CMat4x4 towardsSun;
  towardsSun.SetRotationY(kPi / 4);
  EXPECT_NEAR((CVector(-1, 0, 1) * towardsSun).x, 0, 1e-12) << "the rotation's sense";
  // From (2.5, 0.5, 1) the way to the sun meets the side x = 2 at z 1.5, between the levels 1 and
  // 3. From x = -0.5 it leads away from the prism. Both output lists may be null when the count is
  // enough.
  EXPECT_EQ(prism.ClassifyShadedPoints(towardsSun, {{2.5, 0.5, 1}}, nullptr, nullptr), 1);
  EXPECT_EQ(prism.ClassifyShadedPoints(towardsSun, {{-0.5, 0.5, 1}}, nullptr, nullptr), 0);
}

TEST(PrismQueries, FacesOnAnotherEntitysPlane) {
  const CPrism prism(At(1), kRectangle, 4, kUp, 3);
  const CFace3D onTop({-1, -1, 4}, {3, -1, 4}, {3, 2, 4}, {-1, 2, 4}, 0);
  // Wound like the face on top, so it faces up while the prism's base faces down; the match must
  // not depend on the facing.
  const CFace3D underneath({-1, -1, 1}, {3, -1, 1}, {3, 2, 1}, {-1, 2, 1}, 0);
  const CFace3D front({-1, 0, 0}, {3, 0, 0}, {3, 0, 5}, {-1, 0, 5}, 0);
  struct Case {
    const char* name;
    // A reference, so the faces above have to outlive the table.
    const CEntity& entity;
    int kind;
    bool found;
  };
  const Case cases[] = {
      {"its top on a ceiling's plane", onTop, CPrism::kCeilingFace, true},
      {"no floor on the top's plane", onTop, CPrism::kFloorFace, false},
      {"its base on a floor's plane", underneath, CPrism::kFloorFace, true},
      {"a side on a wall's plane", front, CPrism::kWallFace, true},
      {"no other kind: the floor", underneath, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(prism.HasFaceOnPlaneOf(c.entity, c.kind), c.found);
  }
  // The second end is 0.0005 off the side's plane y = 0 and still counts as on it; below, 0.01 is
  // too far.
  const CLine onFront(CVector(0.2, 0, 1.5), CVector(0.8, 0.0005, 2.5));
  EXPECT_TRUE(prism.HasFaceContainingSegment(onFront, CPrism::kWallFace));
  EXPECT_FALSE(prism.HasFaceContainingSegment(onFront, CPrism::kFloorFace));
  const CLine offFront(CVector(0.2, 0, 1.5), CVector(0.8, 0.01, 2.5));
  EXPECT_FALSE(prism.HasFaceContainingSegment(offFront, CPrism::kWallFace));
}

TEST(PrismQueries, DistanceChecksAgainstAnotherPrism) {
  const CPrism prism(At(0), kRectangle, 4, kUp, 1);
  // Its first vertex 5 mm from the prism's corner (2, 0), its fourth 5 mm from the edge x = 2.
  const double near[] = {2.005, 0, 3, 0, 3, 1, 2.005, 0.5};
  const CPrism neighbour(At(0), near, 4, kUp, 1);
  const double ranges[4] = {0, 0.01, 0, 0.01};
  std::vector<CPrism::DistanceFinding> findings;
  // The result says that something was found, not how much: the list must hold at least one vertex
  // and one edge finding.
  EXPECT_EQ(neighbour.CheckDistancesTo(prism, ranges, findings), 1);
  int vertices = 0, edges = 0;
  for (const auto& finding : findings) {
    EXPECT_EQ(finding.other, &prism);
    // The text's first four characters tell the kind: EG04 for a vertex close to a vertex, EG05
    // for one close to an edge.
    vertices += finding.text.Left(4) == "EG04";
    edges += finding.text.Left(4) == "EG05";
  }
  EXPECT_GT(vertices, 0);
  EXPECT_GT(edges, 0);

  findings.clear();
  // The first point is 5 mm from the corner (2, 0) and also from the edge x = 2, but reports the
  // corner alone. The second is far from everything. The third is 5 mm from the edge y = 1 at the
  // top level, so it counts only when the top is asked for.
  const std::vector<CVector> points = {{2.005, 0, 0}, {9, 9, 0}, {1, 1.005, 1}};
  EXPECT_EQ(prism.CheckPointsDistances(false, neighbour, points, ranges, findings), 1);
  ASSERT_EQ(findings.size(), 1u) << "a point's first finding ends its checks; the top is not asked";
  EXPECT_EQ(findings[0].text.Left(4), "EG04");
  // Findings are appended, so the list is emptied before the same points are checked with the top
  // included.
  findings.clear();
  prism.CheckPointsDistances(true, neighbour, points, ranges, findings);
  ASSERT_EQ(findings.size(), 2u);
  EXPECT_EQ(findings[1].text.Left(4), "EG05") << "the top edge under the third point";
}
