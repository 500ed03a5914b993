// The reference-point search: which candidate wins, by its distance to the pick ray (or to the
// cursor in pixels in a perspective view), the plane and the kind, and what each test offers.
#include <gtest/gtest.h>

#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "Platform/Gl/OffscreenContext.h"

namespace {

constexpr DWORD kPerspective = 0x400;

// A 100 x 100 window over model x and y from 0 to 100 (z from -100 to 100), the cursor at its
// centre: the ray runs along z through (50, 49.5).
class FindRefPointTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!m_context.Create(100, 100)) GTEST_SKIP() << "no off-screen GL: " << m_context.LastError();
    LoadOrthoView(100, 0, 100, 0, 100, -100, 100);
  }
  void TearDown() override { kv::gl::COffscreenContext::ReleaseCurrent(); }

  static CFindRefPoint Finder(WORD flags = 0x1FF, DWORD paneFlags = 0, int modeBits = 0,
                              const CVector& reference = CVector()) {
    CFindRefPoint finder(flags, POINT{50, 50}, 5, reference, modeBits, paneFlags);
    finder.m_plane[2] = 1;  // z = 0
    return finder;
  }

  kv::gl::COffscreenContext m_context;
};

const CVector kOnRay(50, 49.5, 0);

}  // namespace

TEST_F(FindRefPointTest, TiesGoByPlaneThenKind) {
  CFindRefPoint finder = Finder();
  finder.TestPoint(kOnRay + CVector(0, 0, 5), kRefMid, nullptr);
  finder.TestPoint(kOnRay, kRefMid, nullptr);
  EXPECT_TRUE(finder.m_bestPoint == kOnRay);  // the same ray distance, nearer the plane
  finder.TestPoint(kOnRay + CVector(0, 0, -5), kRefInsertion, nullptr);
  EXPECT_EQ(finder.m_bestKind, kRefMid);  // farther from the plane: the kind does not matter

  struct Case {
    WORD first, second, winner;
  } const cases[] = {{kRefEnd, kRefMid, kRefEnd},          {kRefMid, kRefEnd, kRefEnd},
                     {kRefEnd, kRefInsertion, kRefInsertion}, {kRefConnection, kRefInsertion, kRefInsertion},
                     {kRefInsertion, kRefConnection, kRefInsertion}, {kRefInsertion, kRefEnd, kRefInsertion},
                     {kRefConnection, kRefEnd, kRefConnection}};
  for (const Case& c : cases) {
    CFindRefPoint tie = Finder();
    tie.TestPoint(kOnRay, c.first, nullptr);
    tie.TestPoint(kOnRay, c.second, nullptr);
    EXPECT_EQ(tie.m_bestKind, c.winner) << c.first << " then " << c.second;
  }
  CFindRefPoint nearer = Finder();
  nearer.TestPoint(kOnRay + CVector(1, 0, 0), kRefInsertion, nullptr);
  nearer.TestPoint(kOnRay + CVector(0.5, 0, 0), kRefTangent, nullptr);
  EXPECT_EQ(nearer.m_bestKind, kRefTangent);  // nearer the ray wins whatever the kind
  EXPECT_NEAR(nearer.m_bestDistance, 0.25, 1e-4);  // the GL matrices are floats
}

TEST_F(FindRefPointTest, TheValueOfferedWithAPointGoesWithTheBest) {
  CFindRefPoint finder = Finder();
  finder.TestPoint(kOnRay + CVector(1, 0, 0), kRefConnection, nullptr, 0x1010001);
  EXPECT_EQ(finder.m_extra, 0x1010001);
  finder.TestPoint(kOnRay + CVector(2, 0, 0), kRefConnection, nullptr, 5);
  EXPECT_EQ(finder.m_extra, 0x1010001) << "a farther point leaves the best's value";
  finder.TestPoints(&kOnRay, 1);
  EXPECT_EQ(finder.m_bestKind, kRefEnd);
  EXPECT_EQ(finder.m_extra, 0) << "a point offered without one clears it";
}

TEST_F(FindRefPointTest, PixelsInPerspectiveViews) {
  CFindRefPoint finder = Finder(0x1FF, kPerspective);
  finder.TestPoint(CVector(52, 50, 0), kRefMid, nullptr);
  finder.TestPoint(CVector(52, 50, 30), kRefEnd, nullptr);  // the same pixel: the first stays
  EXPECT_EQ(finder.m_bestKind, kRefMid);
  EXPECT_NEAR(finder.m_bestDistance, 4, 1e-4);
  finder.TestPoint(CVector(50, 50, -150), kRefEnd, nullptr);  // behind the far plane
  EXPECT_EQ(finder.m_bestKind, kRefMid);
  finder.TestPoint(CVector(51, 50, 0), kRefEnd, nullptr);
  EXPECT_EQ(finder.m_bestKind, kRefEnd);
}

TEST_F(FindRefPointTest, ClosedPolylinesHaveAClosingSegment) {
  // Only the closing side, (50, 99) to (50, 0), has its middle on the ray.
  const CVector triangle[3] = {{50, 0, 0}, {100, 0, 0}, {50, 99, 0}};
  CFindRefPoint open = Finder(0x2);
  open.TestPolyline(triangle, 3, false);
  EXPECT_TRUE(open.m_bestPoint == CVector(75, 49.5, 0));
  CFindRefPoint closed = Finder(0x2);
  closed.TestPolyline(triangle, 3, true);
  EXPECT_TRUE(closed.m_bestPoint == CVector(50, 49.5, 0));
  CFindRefPoint twoPoints = Finder(0x2);
  twoPoints.TestPolyline(triangle + 1, 2, true);  // two points stay one segment
  EXPECT_TRUE(twoPoints.m_bestPoint == CVector(75, 49.5, 0));
}

TEST_F(FindRefPointTest, NearestPointNeedsAnEdgeAcrossTheRay) {
  CFindRefPoint parallel = Finder();
  const CVector aside(10, 10, 0);
  parallel.TestSegmentClosestToRay(parallel.m_rayStart + aside, parallel.m_rayEnd + aside);
  EXPECT_EQ(parallel.m_bestKind, kRefNone);
  parallel.TestSegmentClosestToRay(CVector(10, 10, 5), CVector(10, 10, 5));  // a point is no edge
  EXPECT_EQ(parallel.m_bestKind, kRefNone);
  CFindRefPoint across = Finder();
  across.TestSegmentClosestToRay(CVector(0, 40, 3), CVector(10, 40, 3));  // the line, beyond the segment
  EXPECT_EQ(across.m_bestKind, kRefNearest);
  EXPECT_TRUE(across.m_bestPoint.IsEqual(CVector(50, 40, 3), 1e-3));
}

TEST_F(FindRefPointTest, PerpendicularFeetOnTheEdgeOrItsExtension) {
  const CVector reference(70, 60, 0), a(40, 49.5, 0), b(60, 49.5, 0);
  CFindRefPoint onEdge = Finder(0x80, 0, 0, reference);
  onEdge.TestSegment(a, b);
  EXPECT_EQ(onEdge.m_bestKind, kRefNone);  // the foot (70, 49.5) lies beyond b
  CFindRefPoint beyond = Finder(0x80, 0, kRefFeetBeyondEdges, reference);
  beyond.TestSegment(a, b);
  EXPECT_EQ(beyond.m_bestKind, kRefPerpendicular);
  EXPECT_TRUE(beyond.m_bestPoint == CVector(70, 49.5, 0));
  CFindRefPoint farFromCursor = Finder(0x80, 0, kRefFeetBeyondEdges, reference);
  farFromCursor.TestSegment(CVector(0, 90, 0), CVector(20, 90, 0));
  EXPECT_EQ(farFromCursor.m_bestKind, kRefNone);  // the segment does not pass the cursor
}

TEST_F(FindRefPointTest, ExtrusionsOfferEndsMidPointsAndIntersections) {
  const CVector base[2] = {{40, 49.5, 0}, {60, 49.5, 0}}, top[2] = {{40, 49.5, 10}, {60, 49.5, 10}};
  CFindRefPoint ends = Finder(0x1);
  ends.TestExtrusion(base, top, 2, false);
  EXPECT_EQ(ends.m_bestKind, kRefEnd);
  EXPECT_NEAR(ends.m_bestDistance, 100, 1e-3);
  CFindRefPoint mids = Finder(0x2);
  mids.TestExtrusion(base, top, 2, false);
  EXPECT_TRUE(mids.m_bestPoint == CVector(50, 49.5, 0));  // base middle before the top's, same ray distance
  CFindRefPoint crossing = Finder();
  crossing.TestSegmentIntersections(CVector(50, 0, 10), CVector(50, 99, 10), base, top, 2, false);
  EXPECT_EQ(crossing.m_bestKind, kRefIntersection);
  EXPECT_TRUE(crossing.m_bestPoint == CVector(50, 49.5, 10));
  const CVector otherBase[2] = {{50, 0, 5}, {50, 99, 5}};
  CFindRefPoint pair = Finder();
  pair.TestPolylinePairSegments(otherBase, nullptr, 2, false, base, top, 2, false);
  EXPECT_EQ(pair.m_bestKind, kRefNone);  // z 5 meets no edge
  const CVector verticalCrossing[2] = {{30, 49.5, 5}, {70, 49.5, 5}};
  pair.TestPolylinePairSegments(verticalCrossing, nullptr, 2, false, base, top, 2, false);
  EXPECT_EQ(pair.m_bestKind, kRefIntersection);
}

TEST_F(FindRefPointTest, BlockFinderCarriesItsWinnerOut) {
  CMat4x4 place;
  place.m[3][0] = 100;  // the block's origin at x = 100
  CFindRefPoint outer = Finder(0x1F);
  CFindRefPoint inner(outer, place);
  EXPECT_EQ(inner.m_snapFlags, 0x7);  // no insertion or connection points inside
  EXPECT_TRUE(inner.m_hasBlockMatrix);
  inner.TestPoint(CVector(-50, 49.5, 2), kRefEnd, nullptr, 7);
  ASSERT_EQ(inner.m_bestKind, kRefEnd);
  outer.TakeResultFrom(inner, place);
  EXPECT_EQ(outer.m_bestKind, kRefEnd);
  EXPECT_EQ(outer.m_extra, 7) << "the value offered with the point comes out with it";
  EXPECT_TRUE(outer.m_bestPoint == CVector(50, 49.5, 2));
  EXPECT_NEAR(outer.m_bestDistance, 0, 1e-9);

  // A block winner that does not beat the outer best stays inside.
  CFindRefPoint second(outer, place);
  second.TestPoint(CVector(-45, 49.5, 0), kRefEnd, nullptr);
  outer.TakeResultFrom(second, place);
  EXPECT_TRUE(outer.m_bestPoint == CVector(50, 49.5, 2));

  // Scaled blocks: the bound inside lets through what wins outside.
  CMat4x4 scale;
  scale.m[0][0] = scale.m[1][1] = scale.m[2][2] = 10;
  CFindRefPoint scaledOuter = Finder(0x1);
  scaledOuter.TestPoint(CVector(53, 49.5, 0), kRefEnd, nullptr);
  CFindRefPoint scaled(scaledOuter, scale);
  scaled.TestPoint(CVector(5.1, 4.95, 0), kRefEnd, nullptr);  // (51, 49.5) outside
  scaledOuter.TakeResultFrom(scaled, scale);
  EXPECT_TRUE(scaledOuter.m_bestPoint == CVector(51, 49.5, 0));
}
