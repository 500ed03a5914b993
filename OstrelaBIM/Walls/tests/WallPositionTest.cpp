// Where the wall stands for the tools: its position along the first panel, the matrices that put a
// block on it, and the view's window tests and snap points through the current GL matrices.
#include <gtest/gtest.h>

#include <cmath>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "OstrelaBIM/Walls/Wall.h"

namespace {

const double kQuarterTurn = std::acos(-1.0) / 2;
const CVector kUp(0, 0, 1);

// TransformPoint changes the vector it is called on, hence the copy.
CVector Through(const CMat4x4& m, const CVector& p) {
  CVector q = p;
  q.TransformPoint(m);
  return q;
}

// Subtracting the image of the origin removes the matrix's translation and leaves only its turn. A
// pure shift by (1, 2, 3) takes (0, 0, 1) to (1, 2, 4) and the origin to (1, 2, 3), which gives
// (0, 0, 1) back.
CVector DirectionThrough(const CMat4x4& m, const CVector& d) { return Through(m, d) - Through(m, CVector(0, 0, 0)); }

// Seen from above: model (x, y) is window pixel (x, 100 - y).
class WallInTheView : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here also keeps the test's body from running, so no test reads matrices
    // without a context.
    ASSERT_TRUE(EnsureGlContext());
    LoadOrthoView(100, 0, 100, 0, 100, -100, 100);
  }
  // From (10, 50) to (90, 50), 10 thick, 30 high.
  CWall wall{{CVector(10, 50, 0), CVector(90, 50, 0)}, 0, kUp, 30, 10, 0};
};

}  // namespace

TEST(WallPosition, FirstPanelAndTheTurnOfItsSide) {
  struct Case {
    const char* name;
    CVector end;
  };
  // An upright wall's side points up, the frame's Y along any panel.
  const Case cases[] = {{"along x", CVector(4, 0, 0)}, {"along y", CVector(0, 4, 0)}, {"diagonal", CVector(3, -3, 0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The third point adds a second panel, which must have no influence on the position reported.
    CWall wall({CVector(0, 0, 0), c.end, CVector(9, 9, 0)}, 0, kUp, 3, 0.2, 0);
    CVector a, b;
    double angle = 0;
    EXPECT_EQ(wall.GetPosition(nullptr, a, b, angle), 1);
    EXPECT_TRUE(a.IsEqual(CVector(0, 0, 0), 1e-12));
    EXPECT_TRUE(b.IsEqual(c.end, 1e-12));
    EXPECT_NEAR(angle, kQuarterTurn, 1e-12);
  }
  CMat4x4 shift;
  // The translation sits in the fourth row, so points are multiplied as rows: (4, 0, 0) becomes
  // (5, 2, 3).
  shift.m[3][0] = 1, shift.m[3][1] = 2, shift.m[3][2] = 3;
  CWall wall({CVector(0, 0, 0), CVector(4, 0, 0)}, 0, kUp, 3, 0.2, 0);
  CVector a, b;
  double angle = 0;
  wall.GetPosition(&shift, a, b, angle);
  EXPECT_TRUE(a.IsEqual(CVector(1, 2, 3), 1e-12) && b.IsEqual(CVector(5, 2, 3), 1e-12)) << "through the matrix";
  CWall empty;
  a = CVector(7, 7, 7);
  // The answer is 1 even for an empty wall, so the return value does not tell a caller whether the
  // points were written. The sevens set beforehand show that they were not.
  EXPECT_EQ(empty.GetPosition(nullptr, a, b, angle), 1);
  EXPECT_TRUE(a.IsEqual(CVector(7, 7, 7), 0)) << "nothing written without a panel";
}

// What the automation reads through any entity: the wall's first panel and the turn of its side;
// an entity that reports no position answers 0.
TEST(WallPosition, ThroughTheEntityInterface) {
  const CWall wall({CVector(1, 2, 0), CVector(1, 6, 0)}, 0, kUp, 3, 0.2, 0);
  const CEntity& entity = wall;
  double p1[3] = {}, p2[3] = {}, angle = 0;
  EXPECT_EQ(entity.GetPosition(p1, p2, angle), 1);
  EXPECT_TRUE(CVector(p1[0], p1[1], p1[2]).IsEqual(CVector(1, 2, 0), 1e-12));
  EXPECT_TRUE(CVector(p2[0], p2[1], p2[2]).IsEqual(CVector(1, 6, 0), 1e-12));
  EXPECT_NEAR(angle, kQuarterTurn, 1e-12);
  EXPECT_EQ(CEntity().GetPosition(p1, p2, angle), 0);
}

TEST(WallPosition, BlockOnTheFirstFace) {
  CWall wall({CVector(0, 0, 0), CVector(4, 0, 0)}, 0, kUp, 3, 0.2, 0);
  CMat4x4 m;
  ASSERT_EQ(wall.GetBlockMatrix(m), 1);
  EXPECT_TRUE(Through(m, CVector(0, 0, 0)).IsEqual(CVector(0, 0, 0), 1e-12)) << "the axis corner";
  // Going along +x, the wall's right side is -y, and that is where the block faces.
  EXPECT_TRUE(DirectionThrough(m, kUp).IsEqual(CVector(0, -1, 0), 1e-12)) << "the block's Z out of the face";
  // Once the solid state is cached the block moves from the axis to the right face, half of the
  // 0.2 thickness away.
  wall.CacheRenderState(kViewSolid);
  ASSERT_EQ(wall.GetBlockMatrix(m), 1);
  EXPECT_TRUE(Through(m, CVector(0, 0, 0)).IsEqual(CVector(0, -0.1, 0), 1e-12)) << "the right face's corner";
  CWall empty;
  EXPECT_EQ(empty.GetBlockMatrix(m), 0);
}

TEST(WallPosition, InsertionMatrixTurnedAboutThePlaneZ) {
  CMat4x4 m;
  CWall upright({CVector(0, 0, 0), CVector(4, 0, 0)}, 0, kUp, 3, 0.2, 0);
  upright.GetRotatedInsertionMatrix(0.0005, m);
  EXPECT_TRUE(m.IsEqualTol(CMat4x4::Identity, 1e-12)) << "a turn under 0.001 is none";
  upright.GetRotatedInsertionMatrix(kQuarterTurn, m);
  EXPECT_TRUE(DirectionThrough(m, CVector(1, 0, 0)).IsEqual(CVector(0, 1, 0), 1e-12));
  CWall tilted({CVector(0, 0, 0), CVector(0, 4, 0)}, 0, CVector(1, 0, 0), 3, 0.2, 0);
  tilted.GetRotatedInsertionMatrix(kQuarterTurn, m);
  // A turn about Z leaves Z itself in place, so its image shows the plane's frame alone, whatever
  // the angle.
  EXPECT_TRUE(DirectionThrough(m, kUp).IsEqual(CVector(1, 0, 0), 1e-12)) << "the plane's Z is the normal";
}

TEST_F(WallInTheView, AllPointsInsideTheWindowRectangle) {
  // Pixel y runs downwards, so the lower limit 53 is model y 47. The axis falls on pixel 50,
  // inside, and the right face on pixel 55, outside.
  const RECT upperPart{0, 0, 100, 53};  // model y from 47 up
  EXPECT_TRUE(wall.IsInsideRect(0, RECT{0, 0, 100, 100}));
  EXPECT_TRUE(wall.IsInsideRect(0, upperPart)) << "the axis at y 50";
  EXPECT_FALSE(wall.IsInsideRect(kViewSolid, upperPart)) << "the right face at y 45";
  // No point lies outside the rectangle, so the test for all points holds.
  EXPECT_TRUE(CWall().IsInsideRect(0, RECT{0, 0, 1, 1})) << "an empty wall";
}

TEST_F(WallInTheView, VertexPicking) {
  CVector point(-1, -1, -1);
  // Seen from above, the base corner and the top corner 30 higher share pixel (90, 50), so the
  // order of the search decides between them.
  EXPECT_EQ(wall.FindPointInRect(point, RECT{87, 47, 93, 53}), 1);
  EXPECT_TRUE(point.IsEqual(CVector(90, 50, 0), 1e-9)) << "the base point before the top point above it";
  // This rectangle is over the middle of the panel, where the axis passes but no vertex lies.
  EXPECT_EQ(wall.FindPointInRect(point, RECT{47, 47, 53, 53}), 0);
}

TEST_F(WallInTheView, SnapPointsOfTheSolidOrTheAxis) {
  // The cursor over the right face's middle, model (50, 45).
  auto search = [](WORD flags, DWORD paneFlags, int modeBits) {
    CFindRefPoint finder(flags, POINT{50, 55}, 3, CVector(), modeBits, paneFlags);
    finder.m_plane[2] = 1;
    return finder;
  };
  CFindRefPoint solid = search(0x2, kViewSolid, 0);
  EXPECT_EQ(wall.CollectReferencePoints(&solid), 1);
  EXPECT_EQ(solid.m_bestKind, kRefMid);
  EXPECT_NEAR(solid.m_bestPoint.x, 50, 1e-9);
  EXPECT_NEAR(solid.m_bestPoint.y, 45, 1e-9);
  // The axis is used in two cases: when the pane is not solid, and when mode bit 0x2 is set
  // although it is solid.
  for (const auto& [paneFlags, modeBits] : {std::pair<DWORD, int>{0, 0}, {kViewSolid, 0x2}}) {
    CFindRefPoint axis = search(0x2, paneFlags, modeBits);
    wall.CollectReferencePoints(&axis);
    // The cursor is 5 pixels away from the axis, so finding nothing is accepted too; only a point
    // on the face would be wrong.
    if (axis.m_bestKind != kRefNone) {
      EXPECT_NEAR(axis.m_bestPoint.y, 50, 1e-9) << "only the axis' mid points";
    }
  }
  CFindRefPoint ends = search(0x1, kViewSolid, 0);
  wall.CollectReferencePoints(&ends);
  // An end is found although the cursor is 40 pixels from both ends of the face, at x = 10 and x =
  // 90.
  EXPECT_EQ(ends.m_bestKind, kRefEnd);
  CFindRefPoint centres = search(0x4, kViewSolid, 0);
  EXPECT_EQ(wall.CollectReferencePoints(&centres), 0) << "a wall has no centres";
}
