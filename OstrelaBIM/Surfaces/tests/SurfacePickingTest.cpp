// Where the view finds a surface: its extents (the slab's faces when drawn solid, the plane
// otherwise), the box hit test, the window-rectangle test and the vertex pick of its grips.
#include <gtest/gtest.h>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/tests/SurfaceTestSupport.h"

using surface_test::Horizontal;
using surface_test::Rectangle;

namespace {

// Seen from above: model (x, y) is window pixel (x, 100 - y).
void LoadTopView() { LoadOrthoView(100, 0, 100, 0, 100, -100, 100); }
// The five by five pixels centred on the pixel of model (x, y), with right and bottom lying one
// past the last pixel. Around(90, 90) is {88, 8, 93, 13}, about pixel (90, 10).
RECT Around(int x, int y) { return RECT{x - 2, 98 - y, x + 3, 103 - y}; }

TEST(SurfacePicking, ExtentsTakeTheSlabWhenDrawnSolid) {
  CSurface slab = Horizontal(Rectangle(0, 0, 4, 3), 1);
  // The slab hangs from its plane at z = 1 down to 1 - 0.4 = 0.6, so the solid and flat cases
  // differ in the lowest z alone.
  slab.SetRenderLevels(0, -0.4, -0.4);
  CMat4x4 shift;
  // The translation sits in the matrix's fourth row; x from 0 to 4 becomes 5 to 9 in the extents.
  shift.m[3][0] = 5;
  struct Case {
    const char* what;
    DWORD viewOptions;
    // Ordered as lowest and highest x, then y, then z.
    double expected[6];
  };
  const Case cases[] = {
      {"solid", kViewSolid, {5, 9, 0, 3, 0.6, 1}},
      {"flat", 0, {5, 9, 0, 3, 1, 1}},
  };
  for (const Case& c : cases) {
    double extents[6] = {};
    ASSERT_TRUE(slab.GetExtents(int(c.viewOptions), shift, extents)) << c.what;
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(c.expected[i], extents[i], 1e-12) << c.what << " " << i;
  }
  // The entity's own flag outweighs the view's solid option: the lowest z goes back from 0.6 to
  // the plane's 1.
  slab.SetFlags(entity_flags::kAlwaysWireframe, true);
  double extents[6] = {};
  slab.GetExtents(int(kViewSolid), CMat4x4(), extents);
  EXPECT_NEAR(1, extents[4], 1e-12) << "a surface always drawn flat";
}

TEST(SurfacePicking, HitsRectanglesAndGrips) {
  ASSERT_TRUE(EnsureGlContext());
  LoadTopView();
  CSurface plate = Horizontal(Rectangle(10, 10, 90, 90));
  // The shaft takes in the point clicked next, which still hits: the test goes by the box's
  // diagonals and leaves openings out of account.
  plate.AddShaftFromLocalPoints(Rectangle(40, 40, 60, 60).data(), 4);
  EXPECT_TRUE(plate.HitTestScreen(0, POINT{50, 50})) << "on the box's diagonals";
  EXPECT_FALSE(plate.HitTestScreen(0, POINT{5, 5}));
  EXPECT_TRUE(plate.IsInsideRect(0, RECT{0, 0, 100, 100}));
  // Pixel rows 50 to 100 are model y from 50 down to 0, while the plate reaches y = 90. Being
  // partly covered is not enough.
  EXPECT_FALSE(plate.IsInsideRect(0, RECT{0, 50, 100, 100})) << "the upper half lies outside";
  struct Case {
    const char* what;
    RECT rect;
    int found;
    CVector point;
  };
  const Case cases[] = {
      {"the whole window: the first contour vertex", RECT{0, 0, 100, 100}, 1, CVector(10, 10, 0)},
      {"the third contour vertex", Around(90, 90), 1, CVector(90, 90, 0)},
      {"a shaft's vertex", Around(60, 40), 1, CVector(60, 40, 0)},
      {"no vertex", Around(25, 25), 0, CVector(-1, -1, -1)},
  };
  for (const Case& c : cases) {
    // Starts at a value that no vertex has, so the last case also shows that a miss leaves the
    // caller's point as it came.
    CVector point(-1, -1, -1);
    EXPECT_EQ(c.found, plate.FindPointInRect(point, c.rect)) << c.what;
    EXPECT_NEAR(0, point.Distance(c.point), 1e-9) << c.what;
  }
}

TEST(SurfacePicking, SnapCandidatesOfThePlaneOrTheSlab) {
  ASSERT_TRUE(EnsureGlContext());
  LoadTopView();
  // The cursor at the window's centre looks along z through model (50, 49.5).
  const auto finder = [](WORD flags, DWORD paneFlags, int modeBits) {
    CFindRefPoint search(flags, POINT{50, 50}, 5, CVector(), modeBits, paneFlags);
    search.m_plane[2] = 1;
    return search;
  };
  CSurface plate = Horizontal(Rectangle(10, 10, 90, 90), 1);
  // The shaft's corner (50, 49.5) is put exactly under the cursor, so that x and y can be compared
  // to 1e-9.
  plate.AddShaftFromLocalPoints(Rectangle(30, 30, 50, 49.5).data(), 4);
  plate.SetRenderLevels(0, -0.5, -0.5);
  struct Case {
    const char* what;
    WORD flags;
    DWORD paneFlags;
    int modeBits;
    int answer;
    WORD kind;
    CVector point;  // its z the highest level it may take
    // With the view along z, the corners of the top face (z = 1) and of the bottom face (z = 0.5)
    // fall on the same pixel, so either may win when drawn solid. When drawn flat, low equals the
    // point's z and leaves one answer.
    double low;
  };
  const Case cases[] = {
      {"a shaft's corner on the plane", 0x1, 0, 0, 1, kRefEnd, CVector(50, 49.5, 1), 1},
      {"drawn solid: a corner of either face", 0x1, kViewSolid, 0, 1, kRefEnd, CVector(50, 49.5, 1), 0.5},
      {"only centres asked", 0x4, 0, 0, 0, kRefNone, CVector(), 0},
  };
  for (const Case& c : cases) {
    CFindRefPoint search = finder(c.flags, c.paneFlags, c.modeBits);
    // Here the answer itself tells whether a point was found, unlike the pair calls in the tests
    // below, which answer 1 for a miss too.
    EXPECT_EQ(c.answer, plate.CollectReferencePoints(&search)) << c.what;
    EXPECT_EQ(c.kind, search.m_bestKind) << c.what;
    if (c.kind != kRefNone) {
      EXPECT_NEAR(c.point.x, search.m_bestPoint.x, 1e-9) << c.what;
      EXPECT_NEAR(c.point.y, search.m_bestPoint.y, 1e-9) << c.what;
      EXPECT_TRUE(IsWithinRange(search.m_bestPoint.z, c.low, c.point.z, 1e-9)) << c.what;
    }
  }
}

TEST(SurfacePicking, IntersectionSnapsWithAnotherSurfaceOrAPrism) {
  ASSERT_TRUE(EnsureGlContext());
  LoadTopView();
  // Kind 6 only; the cursor looks down through (50, 49.5).
  const auto finder = [] {
    // Kind k is asked for by bit k - 1, so kind 6 gives 1 << 5 = 0x20. Leaving the end bit 0x1 out
    // keeps nearby corners from being taken instead of the crossing.
    CFindRefPoint search(1 << (kRefIntersection - 1), POINT{50, 50}, 5, CVector(), 0, 0);
    search.m_plane[2] = 1;
    return search;
  };
  // A floor from x = 10 to 50, and a wall in the plane y = 49.5 rising from it.
  CSurface floor = Horizontal(Rectangle(10, 10, 50, 90));
  // The wall runs on past the floor to x = 90, and the floor's edge x = 50 passes through it at z
  // = 0. The floor's other crossing edge, x = 10, is 40 pixels away from the cursor.
  CSurface wall({{0, 49.5, -5}, {90, 49.5, -5}, {90, 49.5, 5}, {0, 49.5, 5}});
  CFindRefPoint search = finder();
  ASSERT_EQ(1, floor.CollectPairReferencePoints(&search, wall));
  EXPECT_EQ(kRefIntersection, search.m_bestKind);
  EXPECT_NEAR(0, search.m_bestPoint.Distance(CVector(50, 49.5, 0)), 1e-6) << "the floor's edge meets the wall";

  // A prism standing through the floor: its vertical edge at (50, 49.5) crosses the plane.
  const double base[] = {50, 49.5, 60, 49.5, 60, 60, 50, 60};
  // Base at z = -3 and height 6, so the top is at z = 3 and the vertical edges pass through z = 0.
  // The edge at (50, 49.5) also lies on the floor's border x = 50, where a crossing must still
  // count.
  CPrism column(base, 4, -3, 6);
  CFindRefPoint through = finder();
  ASSERT_EQ(1, floor.CollectPairReferencePoints(&through, column));
  EXPECT_EQ(kRefIntersection, through.m_bestKind);
  EXPECT_NEAR(0, through.m_bestPoint.Distance(CVector(50, 49.5, 0)), 1e-6);
}

TEST(SurfacePicking, ABarSnapsWhereItCrossesASlabAPrismOrAFace) {
  ASSERT_TRUE(EnsureGlContext());
  LoadTopView();
  // Kind 6 only; the cursor looks down through (50, 49.5).
  const CSurface floor = Horizontal(Rectangle(10, 10, 90, 90));
  // The base's far side, y = 49.5, runs under the cursor from x = 45 to 55; the bars along y at x
  // = 50 cross it there, at z = -3 or at z = 3.
  const double base[] = {45, 40, 55, 40, 55, 49.5, 45, 49.5};
  const CPrism column(base, 4, -3, 6);
  const CFace3D face(CVector(0, 49.5, -5), CVector(90, 49.5, -5), CVector(90, 49.5, 5), CVector(0, 49.5, 5), 0);
  struct Case {
    const char* what;
    CLine bar;
    // Points to one of the locals above, which must outlive the table.
    const CEntity* other;
    WORD kind;
    CVector point;
  };
  const Case cases[] = {
      {"down through the slab's plane", CLine(CVector(50, 49.5, -5), CVector(50, 49.5, 5)), &floor, kRefIntersection,
       CVector(50, 49.5, 0)},
      {"short of the slab's plane", CLine(CVector(50, 49.5, 1), CVector(50, 49.5, 5)), &floor, kRefNone, CVector()},
      {"across an edge of the prism's base", CLine(CVector(50, 45, -3), CVector(50, 55, -3)), &column,
       kRefIntersection, CVector(50, 49.5, -3)},
      {"across the same edge of its top", CLine(CVector(50, 45, 3), CVector(50, 55, 3)), &column, kRefIntersection,
       CVector(50, 49.5, 3)},
      {"short of the prism's edges", CLine(CVector(50, 45, -3), CVector(50, 48, -3)), &column, kRefNone, CVector()},
      {"through the face", CLine(CVector(50, 40, 0), CVector(50, 60, 0)), &face, kRefIntersection,
       CVector(50, 49.5, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs its own search, because it keeps the best point found: a hit carried over
    // from the first case would hide the miss expected in the second.
    CFindRefPoint search(1 << (kRefIntersection - 1), POINT{50, 50}, 5, CVector(), 0, 0);
    search.m_plane[2] = 1;
    // The answer is 1 for the bars that fall short as well: it says that the pair was dealt with,
    // and m_bestKind says whether a point came out of it.
    ASSERT_EQ(1, c.bar.CollectPairReferencePoints(&search, *c.other));
    EXPECT_EQ(c.kind, search.m_bestKind);
    if (c.kind != kRefNone) {
      EXPECT_NEAR(0, search.m_bestPoint.Distance(c.point), 1e-6);
    }
  }
  // The slab hands a bar's question to the bar.
  CFindRefPoint asked(1 << (kRefIntersection - 1), POINT{50, 50}, 5, CVector(), 0, 0);
  asked.m_plane[2] = 1;
  // The same pair as the first case with the roles swapped must give the same point, so callers
  // need not care which entity comes first.
  ASSERT_EQ(1, floor.CollectPairReferencePoints(&asked, cases[0].bar));
  EXPECT_NEAR(0, asked.m_bestPoint.Distance(CVector(50, 49.5, 0)), 1e-6);
}

}  // namespace
