// The wall edited as a whole: transforms, reversal, explosion, storeys, repeated points and drags.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Walls/WallOpening.h"
#include "OstrelaBIM/Walls/tests/WallTestDocument.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Starts at x = 1 and z = 0.5, away from the origin, so a rotation or scaling shows on both ends
// and on the elevation. The last three values are height, thickness and eccentricity.
CWall Straight() { return CWall({CVector(1, 0, 0.5), CVector(4, 0, 0.5)}, 0, CVector(0, 0, 1), 3, 0.2, 0.05); }

// Base points are stored as flat x, y pairs, with the elevation kept apart, so point i begins at
// index 2i.
void ExpectBase(const CWall& wall, int index, double x, double y) {
  EXPECT_NEAR(wall.GetBasePoints()[2 * index], x, 1e-12) << "x of " << index;
  EXPECT_NEAR(wall.GetBasePoints()[2 * index + 1], y, 1e-12) << "y of " << index;
}

}  // namespace

TEST(WallEditing, Transforms) {
  CMat4x4 rotation;
  rotation.SetRotationZ(kPi / 2);
  CWall turned = Straight();
  ASSERT_EQ(turned.Transform(rotation), 1);
  // A quarter turn takes (x, 0) to (0, x), so the ends at 1 and 4 move onto the y axis, while the
  // values along z and across the wall stay.
  ExpectBase(turned, 0, 0, 1);
  ExpectBase(turned, 1, 0, 4);
  EXPECT_NEAR(turned.GetElevation(), 0.5, 1e-12);
  EXPECT_NEAR(turned.GetHeight(), 3, 1e-12);
  EXPECT_DOUBLE_EQ(turned.GetThickness(), 0.2);
  EXPECT_DOUBLE_EQ(turned.GetEccentricity(), 0.05);

  CWall tilted = Straight();
  CMat4x4 aboutX;
  aboutX.SetRotationX(0.3);
  // A refused transform has to leave the wall untouched, hence the check of its end point
  // afterwards.
  EXPECT_EQ(tilted.Transform(aboutX), 0) << "a wall stays upright";
  ExpectBase(tilted, 1, 4, 0);

  CWall scaled = Straight();
  CMat4x4 twice;
  // Only the diagonal is set, as a new matrix is the identity. Lengths along the wall and its
  // height double, but the thickness does not follow the scale.
  twice.m[0][0] = twice.m[1][1] = twice.m[2][2] = 2;
  ASSERT_EQ(scaled.Transform(twice), 1);
  ExpectBase(scaled, 1, 8, 0);
  EXPECT_NEAR(scaled.GetHeight(), 6, 1e-12);
  EXPECT_NEAR(scaled.GetElevation(), 1, 1e-12);
  EXPECT_DOUBLE_EQ(scaled.GetThickness(), 0.2);
  EXPECT_TRUE(scaled.GetPlaneNormal().IsEqual(CVector(0, 0, 1), 1e-12)) << "back to unit length";
  scaled.BuildSolid(nullptr);
  // The outline edge is half the thickness plus the eccentricity from the axis: 0.1 + 0.05 = 0.15.
  // A scaled eccentricity would give 0.2.
  EXPECT_NEAR(scaled.GetBaseOutline()[0].y, -0.15, 1e-12) << "the plane shortcut still holds";
}

TEST(WallEditing, FixToStorey) {
  struct Case {
    double elevation, height;
    int changed;
    double newElevation, newHeight;
  };
  // Elevation 0.5, height 3, tolerance 0.05: the height within half of it.
  const Case cases[] = {{0.54, 3, 1, 0.54, 3},   {0.56, 3, 0, 0.5, 3},  {0.5, 3.02, 1, 0.5, 3.02},
                        {0.5, 3.03, 0, 0.5, 3},  {0.5, 0, 0, 0.5, 3},   {0.5, 3, 0, 0.5, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.elevation << " " << c.height);
    // A new wall for each case, since an accepted fix changes it. An elevation off by 0.04 is
    // taken and one off by 0.06 is not; for the height the limit is 0.025, so 3.02 passes and 3.03
    // fails. A height of 0 leaves the wall's own, and equal values report no change.
    CWall wall = Straight();
    EXPECT_EQ(wall.FixToStorey(c.elevation, c.height, 0.05), c.changed);
    EXPECT_DOUBLE_EQ(wall.GetElevation(), c.newElevation);
    EXPECT_DOUBLE_EQ(wall.GetHeight(), c.newHeight);
  }
  CWall tilted({CVector(0, 0, 0), CVector(4, 0, 0)}, 0, CVector(0, 1, 1), 3, 0.2, 0);
  // The elevation already matches and the height of 0 is ignored, so the 1 returned comes from
  // setting the plane upright alone.
  EXPECT_EQ(tilted.FixToStorey(0, 0, 0.05), 1);
  EXPECT_TRUE(tilted.GetPlaneNormal().IsEqual(CVector(0, 0, 1), 0));
}

TEST(WallEditing, ExplodeAClosedWall) {
  const std::vector<CVector> square{CVector(0, 0, 0), CVector(4, 0, 0), CVector(4, 3, 0), CVector(0, 3, 0)};
  CWall wall(square, 1, CVector(0, 0, 1), 2.5, 0.3, 0.1);
  wall.SetColor(5);
  CObArray pieces;
  ASSERT_EQ(wall.Explode(pieces), 1);
  // Four points of a closed wall give four panels, the last running from (0, 3) back to (0, 0).
  // Each becomes an open wall of two points, in the order of the base.
  ASSERT_EQ(pieces.GetSize(), 4);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const auto* piece = static_cast<CWall*>(pieces[i]);
    EXPECT_EQ(piece->GetBasePointCount(), 2);
    EXPECT_FALSE(piece->IsClosed());
    EXPECT_EQ(piece->GetColor(), 5);
    EXPECT_DOUBLE_EQ(piece->GetHeight(), 2.5);
    EXPECT_DOUBLE_EQ(piece->GetEccentricity(), 0.1);
    CVector start;
    piece->GetPoint(0, start);
    EXPECT_TRUE(start.IsEqual(square[std::size_t(i)], 1e-12));
    // The pieces belong to the caller, who has to delete them.
    delete piece;
  }
  CObArray none;
  // A wall without points has nothing to explode and reports 0.
  EXPECT_EQ(CWall().Explode(none), 0);
}

TEST(WallEditing, ExplodeAOnePanelWallIntoSurfaces) {
  CWallTestDocument document;
  CWall& wall = document.Add(*new CWall({CVector(0, 0, 0), CVector(4, 0, 0)}, 0, CVector(0, 0, 1), 3, 0.2, 0));
  wall.SetColor(5);
  wall.SetTexture(3);
  document.PlaceOpening<CWallOpeningDoor>(wall, 2);
  // Both routes must give surfaces that take the wall's colour, also as their three render
  // colours, but not its texture 3, which falls back to 0.
  auto expectTaken = [&](const CSurface& surface) {
    EXPECT_EQ(surface.GetColor(), 5);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(surface.GetRenderColor(k), 5) << k;
    EXPECT_EQ(surface.GetTexture(), 0);
    EXPECT_DOUBLE_EQ(surface.GetTextureFactor(), 1.0);
  };
  CObArray sheet;
  // A wall with a single panel explodes into surfaces, not walls. No module has been set yet, so
  // there are no models to copy.
  ASSERT_EQ(wall.Explode(sheet), 1);
  ASSERT_EQ(sheet.GetSize(), 1);
  const auto* surface = dynamic_cast<CSurface*>(sheet[0]);
  ASSERT_TRUE(surface) << "without models: a surface over the sheet";
  expectTaken(*surface);
  EXPECT_EQ(surface->GetShaftCount(), 1) << "the door as a hole";
  // The area is the full 4 × 3 sheet: the door counts as a shaft and is not subtracted.
  EXPECT_NEAR(surface->GetArea(), 12, 1e-9);
  EXPECT_EQ(surface->GetDocument(), &document);
  delete surface;

  wall.SetSurfaceModelModule(1, 1);
  wall.RebuildSurfaceModels(0);
  ASSERT_GT(wall.GetSurfaceModelCount(), 1);
  CObArray models;
  ASSERT_EQ(wall.Explode(models), 1);
  ASSERT_EQ(models.GetSize(), wall.GetSurfaceModelCount()) << "a copy of each model";
  for (int i = 0; i < models.GetSize(); ++i) {
    SCOPED_TRACE(i);
    const auto* model = dynamic_cast<CSurface*>(models[i]);
    ASSERT_TRUE(model);
    // Copies, not the wall's own models, so deleting them below leaves the wall's models in place.
    EXPECT_NE(model, wall.GetSurfaceModel(i));
    expectTaken(*model);
    delete model;
  }
  for (CEntity* entity : document.entities) delete entity;
}

TEST(WallEditing, ReverseTakesTheOpeningsAlong) {
  CWallTestDocument document;
  CWall& wall = document.Add(*new CWall({CVector(0, 0, 0), CVector(4, 0, 0), CVector(4, 4, 0)}, 0,
                                        CVector(0, 0, 1), 3, 0.2, 0));
  CWallOpeningDoor& door = document.Add(*new CWallOpeningDoor);
  // Centred at x = 1 with a width of 0.92, the door runs from 0.54 to 1.46 on the first panel.
  door.PlaceOnWall(&wall, 0, CVector(1, 0, 0));
  door.AttachToWall(&wall, 0);
  wall.AddOpening(&door);
  // The base now reads (4, 4), (4, 0), (0, 0), so panel 0 of two becomes panel 1. The door stays
  // where it was but swaps its start and end to follow the wall's new direction.
  ASSERT_EQ(wall.Reverse(), 1);
  ExpectBase(wall, 0, 4, 4);
  EXPECT_EQ(door.GetPanelIndex(), 1) << "the panel from (4, 0) to (0, 0) now";
  EXPECT_TRUE(door.GetStartPoint().IsEqual(CVector(1.46, 0, 0), 1e-12));
  EXPECT_TRUE(door.GetEndPoint().IsEqual(CVector(0.54, 0, 0), 1e-12));
  EXPECT_NEAR(door.GetWidth(), 0.92, 1e-12);
  for (CEntity* entity : document.entities) delete entity;
}

TEST(WallEditing, RemoveClosePoints) {
  CWallTestDocument document;
  const std::vector<CVector> points{CVector(0, 0, 0), CVector(0.0005, 0, 0), CVector(4, 0, 0), CVector(4, 0.0004, 0)};
  CWall& wall = document.Add(*new CWall(points, 1, CVector(0, 0, 1), 3, 0.2, 0));
  CWallOpeningDoor& door = document.Add(*new CWallOpeningDoor);
  // The door sits on panel 1, the long one after the first tiny panel. Removing points renumbers
  // the panels, so its index cannot simply be kept.
  door.PlaceOnWall(&wall, 1, CVector(2, 0, 0));
  door.AttachToWall(&wall, 1);
  wall.AddOpening(&door);
  const int current = 0;
  // Cleared first, so the 1 read below can only come from the removal.
  wall.SetSurfaceModelsStale(&current);
  // Gaps of 0.0005 and 0.0004 are below 0.001, so one point of each close pair goes and two
  // remain.
  EXPECT_EQ(wall.RemoveClosePoints(0.001), 2);
  EXPECT_FALSE(wall.IsClosed()) << "a closed wall needs three points";
  EXPECT_EQ(wall.IsSurfaceModelsStale(), 1);
  EXPECT_EQ(door.GetPanelIndex(), 0) << "found again on the one panel left";
  EXPECT_NEAR(door.GetWidth(), 0.92, 1e-12);
  for (CEntity* entity : document.entities) delete entity;
}

TEST(WallEditing, VertexDrags) {
  kv::MessageBoxScript boxes;
  // The answer is queued before the drags, since the refused one below opens a message box.
  boxes.Answer(IDOK);
  CWall wall({CVector(0, 0, 0), CVector(4, 0, 0), CVector(4, 4, 0)}, 0, CVector(0, 0, 1), 3, 0.2, 0);
  EXPECT_EQ(wall.MovePoint(CVector(4, 0, 3), CVector(4, 0, 0.5)), 1) << "a top vertex sets the height";
  EXPECT_DOUBLE_EQ(wall.GetHeight(), 0.5);
  // The grip is at z = 0.5 because the drag before lowered the top. This refusal is silent: only
  // one text is recorded below.
  EXPECT_EQ(wall.MovePoint(CVector(4, 0, 0.5), CVector(4, 0, -1)), 0) << "not below the base";
  // The target is the wall's first vertex, and two vertices may not share a place, so this drag is
  // refused with a message.
  EXPECT_EQ(wall.MovePoint(CVector(4, 4, 0), CVector(0, 0, 0)), 0);
  EXPECT_EQ(boxes.Texts(), std::vector<CString>{"No es posible mover el vértice a la posición de otro ya existente"});
  EXPECT_EQ(wall.MovePoint(CVector(4, 4, 0), CVector(6, 4, 0)), 1);
  ExpectBase(wall, 2, 6, 4);
  // No vertex lies at the grabbed point, so nothing moves.
  EXPECT_EQ(wall.MovePoint(CVector(9, 9, 9), CVector(0, 0, 0)), 0);
}
