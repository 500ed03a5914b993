/*
 * Checks the geometry under the projection without running a job: the point list that carries one
 * side of a face and the polygon that answers depth, plane and containment questions. A list
 * starts as two ends, gains points where something crosses it, is compacted, and is then turned
 * into lines or polylines. Each point holds the hidden and drawn state of the piece that starts at
 * it, so the last point's state governs nothing. The cases sit just inside and just outside the
 * position tolerance, with offsets of 5e-9 and 2e-8.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "OstrelaBIM/Exchange/ProjectionPolygon.h"

namespace {

// A position without depth, because InsertPoint works the depth out from the list's ends.
struct XY {
  double x, y;
};

std::vector<double> Xs(const CLstPtSeg& list) {
  std::vector<double> xs;
  for (const CPtSeg& p : list.points) xs.push_back(p.x);
  return xs;
}

// Fills the points directly, past AppendPoint and InsertPoint, so the states stay exactly as a
// case gives them: x, y, z, hidden, drawn.
CLstPtSeg ListFrom(const std::vector<CPtSeg>& points) {
  CLstPtSeg list;
  list.points = points;
  return list;
}

const CVector kUnitSquare[4] = {CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0), CVector(0, 1, 0)};

}  // namespace

TEST(ProjectionList, InsertPointKeepsOrderInterpolatesDepthAndRefusesWhatItMust) {
  struct Case {
    const char* name;
    CVector first, last;
    std::vector<XY> inserted;
    std::vector<double> xs;  // the list's x after the insertions
  };
  // Order follows the distance from the first end and not x itself: from 4 down to 0, inserting 1
  // and then 3 gives 4, 3, 1, 0. A refused point leaves the list as it was.
  const Case cases[] = {
      {"ordered by distance from the first", CVector(0, 0, 0), CVector(4, 0, 4), {{3, 0}, {1, 0}, {2, 0}}, {0, 1, 2, 3, 4}},
      {"from the first end whichever way it runs", CVector(4, 0, 0), CVector(0, 0, 0), {{1, 0}, {3, 0}}, {4, 3, 1, 0}},
      {"a duplicate x-y position", CVector(0, 0, 0), CVector(4, 0, 0), {{2, 0}, {2, 5e-9}}, {0, 2, 4}},
      {"an end's position", CVector(0, 0, 0), CVector(4, 0, 0), {{4, 0}, {0, 0}}, {0, 4}},
      {"both ends at one x-y position", CVector(1, 1, 0), CVector(1, 1, 5), {{1, 1}, {1, 1 + 1e-9}}, {1, 1}},
      {"outside the box by more than the tolerance", CVector(0, 0, 0), CVector(4, 0, 0), {{-2e-8, 0}, {4 + 2e-8, 0}, {2, 2e-8}}, {0, 4}},
      {"on the box's border within the tolerance", CVector(0, 0, 0), CVector(4, 0, 0), {{2, 5e-9}}, {0, 2, 4}},
  };
  for (const Case& c : cases) {
    CLstPtSeg list(c.first, c.last);
    for (const XY& p : c.inserted) list.InsertPoint(p.x, p.y);
    EXPECT_EQ(Xs(list), c.xs) << c.name;
  }
  // The point (2, 1.5) lies halfway along the side, so its depth is 2 + 0.5 * (12 - 2) = 7.
  CLstPtSeg list(CVector(0, 0, 2), CVector(4, 3, 12));
  list.InsertPoint(2, 1.5);
  ASSERT_EQ(list.GetPointCount(), 3);
  EXPECT_DOUBLE_EQ(list.points[1].z, 7);
  // Without ends there is nothing to interpolate between, so the insertion does nothing.
  CLstPtSeg empty;
  empty.InsertPoint(0, 0);
  EXPECT_TRUE(empty.IsEmpty());
}

TEST(ProjectionList, AddedPointsAreDrawnUnlessTheSideIsNotDrawn) {
  for (const int notDrawn : {0, 1}) {
    CLstPtSeg list;
    // Set before the points arrive, since they take their drawn state from it.
    list.notDrawn = notDrawn;
    list.AppendPoint(0, 0, 0, 0);
    list.AppendPoint(2, 0, 0, 1);
    list.InsertPoint(1, 0);
    for (const CPtSeg& p : list.points) EXPECT_EQ(p.drawn, 1 - notDrawn);
    // The inserted point continues the piece it splits and takes the state of the point before it,
    // 0, not that of the point after it, 1.
    EXPECT_EQ(list.points[1].hidden, 0);
    EXPECT_EQ(list.points[2].hidden, 1);
  }
}

TEST(ProjectionList, CompactMergesPiecesOfOneState) {
  struct Case {
    const char* name;
    std::vector<CPtSeg> points;
    std::vector<double> xs;
  };
  // An inner point goes when its state equals that of the piece before it. With hidden states 0,
  // 1, 1 the point at x = 2 goes and 0, 1, 3 remain; the ends stay whatever their state.
  const Case cases[] = {
      {"two points", {{0, 0, 0, 1, 0}, {1, 0, 0, 0, 1}}, {0, 1}},
      {"one state", {{0, 0, 0, 1, 1}, {1, 0, 0, 1, 1}, {2, 0, 0, 1, 1}, {3, 0, 0, 0, 0}}, {0, 3}},
      {"hidden changes", {{0, 0, 0, 0, 1}, {1, 0, 0, 1, 1}, {2, 0, 0, 1, 1}, {3, 0, 0, 0, 1}}, {0, 1, 3}},
      {"drawn changes", {{0, 0, 0, 0, 1}, {1, 0, 0, 0, 0}, {2, 0, 0, 0, 1}, {3, 0, 0, 0, 1}}, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    CLstPtSeg list = ListFrom(c.points);
    list.Compact();
    EXPECT_EQ(Xs(list), c.xs) << c.name;
  }
}

TEST(ProjectionList, SplitPiecesCrossesOnlyProperlyMeetingSegments) {
  struct Case {
    const char* name;
    CPtSeg a, b, c, d;
    int crossing;
    int pointsAB;  // points of the a-b list afterwards
  };
  // In the first case the diagonals cross at (1, 1), which makes a third point. Meeting at an end
  // still counts as a crossing, but InsertPoint refuses an end's position, so the count stays at
  // 2.
  const Case cases[] = {
      {"crossing", {0, 0, 0, 0, 0}, {2, 2, 0, 0, 0}, {0, 2, 0, 0, 0}, {2, 0, 0, 0, 0}, 1, 3},
      {"collinear and overlapping", {0, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {3, 0, 0, 0, 0}, 0, 2},
      {"parallel", {0, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {2, 1, 0, 0, 0}, 0, 2},
      {"meeting at an end", {0, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {2, 0, 0, 0, 0}, {2, 2, 0, 0, 0}, 1, 2},
      {"apart", {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, {2, -1, 0, 0, 0}, {2, 1, 0, 0, 0}, 0, 2},
  };
  for (const Case& c : cases) {
    // Built anew for each case, because SplitPieces inserts the crossing into the lists it is
    // given.
    CLstPtSeg ab = ListFrom({c.a, c.b}), cd = ListFrom({c.c, c.d});
    EXPECT_EQ(CPolygon::SplitPieces(c.a, c.b, c.c, c.d, ab, cd), c.crossing) << c.name;
    EXPECT_EQ(ab.GetPointCount(), c.pointsAB) << c.name;
  }
}

TEST(ProjectionList, LinesComeFromDrawnPiecesByState) {
  // The pieces run 0 to 1 visible, 1 to 2 hidden, 2 to 3 not drawn and 3 to 4 visible. The gap
  // keeps the two visible pieces apart, as lines and as polylines.
  CLstPtSeg list = ListFrom({{0, 0, 0, 0, 1}, {1, 0, 0, 1, 1}, {2, 0, 0, 0, 0}, {3, 0, 0, 0, 1}, {4, 0, 0, 0, 1}});
  C2DLineList visible, hidden;
  EXPECT_EQ(list.AddLines(5, visible, hidden), 1);
  ASSERT_EQ(visible.size(), 2u);
  EXPECT_TRUE(visible.front()->IsEqual(0, 0, 1, 0));
  EXPECT_TRUE(visible.back()->IsEqual(3, 0, 4, 0));
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_EQ(hidden.front()->tag, 5);
  C2DPolylinesSet visibleSet, hiddenSet;
  // The last argument picks the pieces: 1 takes the visible ones, 0 the hidden ones.
  list.AddToPolylines(visibleSet, 1);
  list.AddToPolylines(hiddenSet, 0);
  EXPECT_EQ(visibleSet.polylines.size(), 2u);
  EXPECT_EQ(hiddenSet.polylines.size(), 1u);
  C2DLineList none;
  EXPECT_EQ(CLstPtSeg().AddVisibleLines(1, none), 0);
}

TEST(ProjectionPolygon, DepthPlanesAndCoplanarity) {
  // The plane is z = 3 + 2x, so at x = 0.5 the depth is 4.
  const CVector wall[4] = {CVector(0, 0, 3), CVector(1, 0, 5), CVector(1, 1, 5), CVector(0, 1, 3)};
  // The normal has no z part, so a position in x-y does not settle a depth on this face.
  const CVector upright[4] = {CVector(0, 0, 7), CVector(1, 0, 7), CVector(1, 0, 8), CVector(0, 0, 8)};
  const CPolygon edgeOn(1, upright, nullptr, 4, CVector(0, 1, 0), 1, 0);
  EXPECT_TRUE(edgeOn.IsEdgeOn());
  EXPECT_DOUBLE_EQ(edgeOn.GetDepthAt(CVector(0.5, 0.3, 0)), 7) << "the first vertex's depth everywhere";
  const CPolygon tilted(1, wall, nullptr, 4, CVector(-2, 0, 1), 1, 0);
  EXPECT_DOUBLE_EQ(tilted.GetDepthAt(CVector(0.5, 0.5, 0)), 4);

  const CPolygon up(1, kUnitSquare, nullptr, 4, CVector(0, 0, 1), 1, 0);
  const CPolygon down(2, kUnitSquare, nullptr, 4, CVector(0, 0, -1), 1, 0);
  const CPolygon alsoUp(3, kUnitSquare, nullptr, 4, CVector(0, 0, 1), 2, 0);
  EXPECT_FALSE(up.IsCoplanar(down)) << "opposite normals";
  EXPECT_TRUE(up.IsCoplanar(alsoUp));
  CVector p1, p2;
  EXPECT_FALSE(up.IntersectPlanes(alsoUp, p1, p2)) << "parallel planes";
  // This face stands in the plane x = 0.5 and meets z = 0 in a line along y. The two points
  // returned lie on that line far beyond either face: planes are intersected here, not their
  // outlines.
  const CVector side[4] = {CVector(0.5, 0, -1), CVector(0.5, 1, -1), CVector(0.5, 1, 1), CVector(0.5, 0, 1)};
  const CPolygon across(4, side, nullptr, 4, CVector(1, 0, 0), 1, 0);
  ASSERT_TRUE(up.IntersectPlanes(across, p1, p2));
  EXPECT_NEAR(p1.x, 0.5, 1e-9);
  EXPECT_NEAR(p1.z, 0, 1e-9);
  EXPECT_NEAR(p2.x, 0.5, 1e-9);
  EXPECT_GT(std::fabs(p2.y - p1.y), 1000);
}

TEST(ProjectionPolygon, ContainmentTestsUseTheFacesPlane) {
  const CPolygon square(1, kUnitSquare, nullptr, 4, CVector(0, 0, 1), 1, 0);
  // The height of 9 above the face does not count; the point is judged by its position along the
  // plane.
  EXPECT_TRUE(square.ContainsPoint(CVector(0.5, 0.5, 9)));
  EXPECT_FALSE(square.ContainsPoint(CVector(1.5, 0.5, 0)));
  const CVector upright[4] = {CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 0, 1), CVector(0, 0, 1)};
  const CPolygon wall(1, upright, nullptr, 4, CVector(0, 1, 0), 1, 0);
  EXPECT_TRUE(wall.ContainsPoint(CVector(0.5, 0, 0.5))) << "tested in x-z";
  // Seen in x-y the wall shrinks to a line and encloses nothing.
  EXPECT_FALSE(wall.ContainsPointXY(CVector(0.5, 0, 0.5)));
  EXPECT_TRUE(wall.TouchesPoint(CVector(0.5, 5e-9, 0))) << "on a side within the tolerance";
  EXPECT_FALSE(wall.TouchesPoint(CVector(0.5, 0.1, 0)));
  EXPECT_TRUE(square.TouchesPoint(CVector(0.5, 0.5, 0)));
  EXPECT_TRUE(square.ContainsPointOrBorder(1 + 5e-9, 0.5));
  // A segment is a polygon of two vertices. Its side 0 is the line itself, and side 1, the way
  // back, is marked as not drawn.
  const CPolygon segment(1, CVector(0, 0, 0), CVector(2, 0, 0), 3);
  EXPECT_EQ(segment.GetVertexCount(), 2);
  EXPECT_EQ(segment.IsSideNotDrawn(0), 0);
  EXPECT_EQ(segment.IsSideNotDrawn(1), 1);
  EXPECT_FALSE(segment.ContainsPointXY(CVector(1, 0, 0))) << "a segment covers nothing";
  EXPECT_DOUBLE_EQ(segment.GetDepthAt(CVector(1, 0, 0)), 0);
}
