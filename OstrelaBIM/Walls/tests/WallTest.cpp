// The wall's data: construction, identity, setters, the list of its openings, copies, base
// polyline editing and the surface-model settings.
#include <gtest/gtest.h>

#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "OstrelaBIM/Walls/tests/WallTestDocument.h"
#include "Platform/Core/InvalidArgException.h"

namespace {

// An open wall of two base points along +X, so it has a single panel. It is returned by value and
// belongs to no document until a test adds it to one.
CWall Straight(double length = 4, double height = 3, double thickness = 0.2) {
  return CWall({CVector(0, 0, 0), CVector(length, 0, 0)}, 0, CVector(0, 0, 1), height, thickness, 0);
}

}  // namespace

TEST(Wall, DefaultsAndIdentity) {
  const CWall wall;
  EXPECT_EQ(wall.GetBasePointCount(), 0);
  EXPECT_DOUBLE_EQ(wall.GetHeight(), 3.0);
  EXPECT_DOUBLE_EQ(wall.GetThickness(), 0.1);
  EXPECT_DOUBLE_EQ(wall.GetSurfaceModelEdgeWidth(), 0.1);
  EXPECT_EQ(wall.IsSurfaceModelsStale(), 1);
  EXPECT_EQ(wall.GetCurrentSurfaceModel(), -1);
  EXPECT_TRUE(wall.GetPlaneNormal().IsEqual(CVector(0, 0, 1), 0));
  EXPECT_EQ(wall.GetTypeCode(), 118);
  EXPECT_EQ(wall.GetEntityType(), entity_kinds::kWall);
  EXPECT_EQ(wall.GetTypeName(), CString("Cerramiento"));
  EXPECT_TRUE(wall.IsWall());
  EXPECT_TRUE(wall.IsDegenerate());
}

TEST(Wall, FullConstructor) {
  const CWall wall = Straight();
  EXPECT_EQ(wall.GetBasePointCount(), 2);
  EXPECT_FALSE(wall.IsClosed());
  EXPECT_TRUE(wall.AreEdgesHighlighted());
  EXPECT_TRUE(wall.IsSinglePanel());
  EXPECT_FALSE(wall.IsDegenerate());
  // The base lies at z 0, so the top of the box is at the height, 3.
  EXPECT_NEAR(wall.GetBox().GetTopCenter().z, 3, 1e-12);
  // Only the value 1 closes a wall.
  const std::vector<CVector> square{CVector(0, 0, 2), CVector(1, 0, 2), CVector(1, 1, 2), CVector(0, 1, 2)};
  EXPECT_FALSE(CWall(square, 2, CVector(0, 0, 1), 3, 0.1, 0).IsClosed());
  const CWall closed(square, 1, CVector(0, 0, 1), 3, 0.1, 0);
  EXPECT_TRUE(closed.IsClosed());
  // The elevation is the z the base points share. The closing side from the last point to the
  // first is a panel too and counts in the length: four sides of 1 give 4 panels and a length of
  // 4.
  EXPECT_DOUBLE_EQ(closed.GetElevation(), 2);
  EXPECT_EQ(closed.GetPanelCount(), 4);
  EXPECT_DOUBLE_EQ(closed.GetLength(), 4);
  // One point: an empty wall.
  CWall empty({CVector(1, 2, 3)}, 1, CVector(1, 0, 0), 3, 0.1, 0);
  // A single point makes no panel, so neither the point nor the closing value 1 is kept.
  EXPECT_EQ(empty.GetBasePointCount(), 0);
  EXPECT_FALSE(empty.IsClosed());
  // The first point appended to an empty wall puts it back in the plane of +Z.
  empty.AppendBasePoint(CVector(1, 2, 5));
  EXPECT_TRUE(empty.GetPlaneNormal().IsEqual(CVector(0, 0, 1), 0));
  EXPECT_DOUBLE_EQ(empty.GetElevation(), 5);
}

TEST(Wall, SettersAndAreas) {
  CWall wall = Straight();
  // The setter takes the address of its value, so the zero needs a variable.
  const int current = 0;
  wall.SetSurfaceModelsStale(&current);
  wall.StoreHeight(3 + 1e-9);
  EXPECT_EQ(wall.IsSurfaceModelsStale(), 0) << "a change within 1e-8 leaves the models current";
  wall.StoreHeight(2.5);
  EXPECT_EQ(wall.IsSurfaceModelsStale(), 1);
  EXPECT_TRUE(wall.SetThickness(0.3));
  // The thickness is centred on the base line: 0.3 / 2 on each side of y = 0. The box shows it
  // without any further call.
  EXPECT_NEAR(wall.GetBox().GetFrontCenter().y, -0.15, 1e-12) << "rebuilt";
  // The area counts one face and follows the stored height: 4 * 2.5 = 10.
  EXPECT_DOUBLE_EQ(wall.GetTotalArea(), 10);
  EXPECT_TRUE(wall.AcceptsTextureType(1));
  EXPECT_FALSE(wall.AcceptsTextureType(2));
  wall.SetTextureOfType(1, 7, 1);
  EXPECT_EQ(wall.GetTopFaceTexture(), 7);
}

TEST(Wall, OpeningList) {
  CWallTestDocument document;
  // Add numbers from 101, so the wall is 101, the door 102 and the window 103. All three are on
  // the heap and are freed by the loop that ends the test.
  CWall& wall = document.Add(*new CWall(Straight()));
  CWallOpeningDoor& door = document.Add(*new CWallOpeningDoor);
  CWallOpeningWindow& window = document.Add(*new CWallOpeningWindow);
  CEntity plain;
  EXPECT_EQ(wall.AddOpening(nullptr), 0);
  EXPECT_EQ(wall.AddOpening(&plain), 0);
  EXPECT_EQ(wall.AddOpening(&door), 1);
  EXPECT_EQ(wall.AddOpening(&window), 1);
  // The answer says that the opening is in the list, not that it was added now. The count below
  // stays at 2.
  EXPECT_EQ(wall.AddOpening(&door), 1) << "already listed";
  EXPECT_EQ(wall.GetOpeningCount(), 2);
  EXPECT_EQ(wall.FindOpening(&window), 1);
  EXPECT_EQ(wall.GetOpeningHandle(1), window.GetHandle());
  // Valid indices run from 0 to the count less one. Outside them the call throws instead of
  // answering with some handle.
  EXPECT_THROW(wall.GetOpeningHandle(2), CInvalidArgException);
  EXPECT_THROW(wall.GetOpeningHandle(-1), CInvalidArgException);
  // The default door, 2.024, and the default window, 1.2, neither of them placed on a panel yet.
  EXPECT_NEAR(wall.GetHolesArea(), 0.92 * 2.2 + 1.2 * 1.0, 1e-12);
  // A removed entity leaves the lists, an unknown handle changes nothing.
  EXPECT_EQ(wall.SurfaceWallQuery25(door.GetHandle()), 1);
  EXPECT_EQ(wall.RemoveOpening(door.GetHandle()), 0);
  EXPECT_EQ(wall.GetOpeningCount(), 1);
  EXPECT_EQ(wall.FindOpening(&door), -1);
  // The list rebuilt from the handles, dropping what is no opening.
  wall.AddOpening(&door);
  // The handles now read 103, 102, and the map turns the door's 102 into the wall's own 101. The
  // remap empties the pointers. KindQuery45 looks the handles up in the document again: 103 gives
  // the window, 101 gives a wall, which is no opening and is dropped.
  const std::map<int, int> paste{{door.GetHandle(), wall.GetHandle()}};
  wall.RemapHandles(paste);
  EXPECT_TRUE(wall.GetOpenings().empty());
  wall.KindQuery45(document);
  EXPECT_EQ(wall.GetOpeningCount(), 1);
  EXPECT_EQ(wall.GetOpenings(), std::vector<CWallOpening*>{&window});
  EXPECT_EQ(window.GetHostWall(), &wall);
  for (CEntity* entity : document.entities) delete entity;
}

TEST(Wall, AssignmentKeepsOpeningsCopyTakesThem) {
  CWallTestDocument document;
  CWall& source = document.Add(*new CWall(Straight(5)));
  CWallOpeningDoor& door = document.Add(*new CWallOpeningDoor);
  source.AddOpening(&door);
  source.SetSurfaceModelEdgeWidth(0.3);
  CWall assigned = Straight(2);
  // The cast selects the assignment that takes a CEntity. It brings the geometry over, while the
  // target keeps its own openings, here none, and its own edge width, the default 0.1.
  assigned = static_cast<const CEntity&>(source);
  EXPECT_DOUBLE_EQ(assigned.GetLength(), 5);
  EXPECT_EQ(assigned.GetOpeningCount(), 0);
  EXPECT_DOUBLE_EQ(assigned.GetSurfaceModelEdgeWidth(), 0.1);
  CWall copied;
  // Copy brings the edge width and the openings' handles as well. The count goes by handles, so it
  // is 1 while the list of pointers is still empty.
  copied.Copy(source);
  EXPECT_EQ(copied.GetOpeningCount(), 1);
  EXPECT_TRUE(copied.GetOpenings().empty()) << "pointers come from the document";
  EXPECT_DOUBLE_EQ(copied.GetSurfaceModelEdgeWidth(), 0.3);
  for (CEntity* entity : document.entities) delete entity;
}

TEST(Wall, BasePolylineEditing) {
  CWall wall = Straight();
  EXPECT_EQ(wall.DropLastBasePoint(), 0) << "two points stay";
  wall.AppendBasePoint(CVector(4, 3, 0));
  EXPECT_EQ(wall.GetBasePointCount(), 3);
  // The last point goes from (4, 3) to (4, 5), so the length is 4 + 5 = 9.
  EXPECT_EQ(wall.MoveLastBasePoint(CVector(4, 5, 0)), 1);
  EXPECT_DOUBLE_EQ(wall.GetLength(), 9);
  // With three points the valid indices are 0 to 2.
  EXPECT_EQ(wall.RemoveBasePoint(3), 0);
  EXPECT_EQ(wall.RemoveBasePoint(-1), 0);
  EXPECT_EQ(wall.DropLastBasePoint(), 1);
  EXPECT_EQ(wall.GetBasePointCount(), 2);
  // Moving points by index: out-of-range entries skipped, an unchanged point is no move.
  EXPECT_EQ(wall.MoveBasePoints({}, {}), 0);
  // Each pair is a base point's index and an index into the positions. The first pair sets point 0
  // where it already is, the second names a point 5 that does not exist, the third a position 3
  // that does not exist, so nothing moves.
  EXPECT_EQ(wall.MoveBasePoints({{0, 0}, {5, 0}, {1, 3}}, {CVector(0, 0, 0)}), 0);
  EXPECT_EQ(wall.MoveBasePoints({{1, 0}}, {CVector(6, 0, 0)}), 1);
  EXPECT_DOUBLE_EQ(wall.GetLength(), 6);
  // Clearing goes below the two points that DropLastBasePoint keeps, and moving the last point of
  // an empty wall answers 0.
  wall.ClearBasePoints();
  EXPECT_EQ(wall.GetBasePointCount(), 0);
  EXPECT_EQ(wall.MoveLastBasePoint(CVector()), 0);
}

TEST(Wall, PanelsAtAPoint) {
  const std::vector<CVector> square{CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0), CVector(0, 1, 0)};
  const CWall closed(square, 1, CVector(0, 0, 1), 3, 0.1, 0);
  const CWall open(square, 0, CVector(0, 0, 1), 3, 0.1, 0);
  struct Case {
    const CWall* wall;
    int point;
    std::vector<int> panels;
  };
  // Panel i starts at point i. On the closed square panel 3 runs from point 3 back to point 0, so
  // point 0 has panels 3 and 0, the arriving one first. On the open wall the first and last points
  // have one panel each.
  const Case cases[] = {{&closed, 0, {3, 0}}, {&closed, 2, {1, 2}}, {&open, 0, {0}},
                        {&open, 3, {2}},      {&open, 1, {0, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    EXPECT_EQ(c.wall->GetPanelsAtPoint(c.point), c.panels);
  }
  EXPECT_EQ(Straight().GetPanelsAtPoint(1), std::vector<int>{0});
}

TEST(Wall, SurfaceModelSettings) {
  CWall wall;
  const int current = 0;
  wall.SetSurfaceModelsStale(&current);
  const DWORD flags = 0x30000;
  // The first call changes the flags and makes the models stale. The second finds them equal and
  // leaves the models current, but still records them as the previous flags, hence the 3 in both
  // halves of the word.
  wall.SetSurfaceModelFlags(&flags);
  EXPECT_EQ(wall.IsSurfaceModelsStale(), 1);
  wall.SetSurfaceModelsStale(&current);
  wall.SetSurfaceModelFlags(&flags);
  EXPECT_EQ(wall.IsSurfaceModelsStale(), 0) << "the same flags again";
  EXPECT_EQ(wall.GetSurfaceModelFlagsWord(), 0x30003u) << "the lower half keeps the previous flags";
  EXPECT_TRUE(wall.CutsOpeningsFromModels());
  EXPECT_TRUE(wall.UsesSquareModelCells());
  // The models were current up to here, so it is the new module that makes them stale.
  wall.SetSurfaceModelModule(0.25, 1);
  EXPECT_EQ(wall.IsSurfaceModelsStale(), 1);
  double row = 0, maximum = 0;
  wall.GetSurfaceModelModule(row, maximum);
  EXPECT_DOUBLE_EQ(row, 0.25);
  EXPECT_DOUBLE_EQ(maximum, 1);
}
