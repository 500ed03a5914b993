// The wall's faces through the capturing tessellator: the area its faces keep once the openings
// are cut from them, and which faces a panel has (no end caps on a closed wall).
#include <gtest/gtest.h>

#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "OstrelaBIM/Walls/tests/WallTestDocument.h"

namespace {

class CAreaSink : public ITriangleSink {
 public:
  void AddTriangle(int, bool, const CVector& a, const CVector& b, const CVector& c, const bool*, const void*) override {
    ++triangles;
    area += (b - a).CrossProduct(c - a).Length() / 2;
  }
  int triangles = 0;
  double area = 0;
};

class WallTessellation : public testing::Test {
 protected:
  void SetUp() override {
    CreateSharedTessellators();
    CollectTarget().sink = &sink;
  }
  void TearDown() override {
    CollectTarget().sink = nullptr;
    DeleteSharedTessellators();
  }
  void Capture(CWall& wall) {
    wall.BuildSolidWithOpenings(nullptr);
    for (int i = 0; i < wall.GetDrawnPanelCount(); ++i) wall.TessellateSolidSegment(CWall::FaceFill::kCapture, i);
  }
  CAreaSink sink;
};

}  // namespace

TEST_F(WallTessellation, OpeningsAreCutFromTheFacesTheyLieIn) {
  CWallTestDocument document;
  CWall& wall = document.Add(*new CWall({CVector(0, 0, 0), CVector(4, 0, 0)}, 0, CVector(0, 0, 1), 3, 0.2, 0));
  Capture(wall);
  // Both faces, bottom, top and both caps.
  EXPECT_NEAR(sink.area, 2 * 12 + 2 * 0.8 + 2 * 0.6, 1e-9);
  CWallOpeningDoor& door = document.Add(*new CWallOpeningDoor);
  door.PlaceOnWall(&wall, 0, CVector(2, 0, 0));
  door.AttachToWall(&wall, 0);
  wall.AddOpening(&door);
  sink = {};
  Capture(wall);
  // The door out of both faces and, standing on the floor, out of the bottom.
  EXPECT_NEAR(sink.area, 2 * 9.976 + (0.8 - 0.92 * 0.2) + 0.8 + 1.2, 1e-9);
  for (CEntity* entity : document.entities) delete entity;
}

TEST_F(WallTessellation, AClosedWallHasNoCaps) {
  const std::vector<CVector> triangle{CVector(0, 0, 0), CVector(4, 0, 0), CVector(0, 3, 0)};
  CWall closed(triangle, 1, CVector(0, 0, 1), 3, 0.2, 0);
  Capture(closed);
  EXPECT_EQ(sink.triangles, 3 * 4 * 2) << "four faces a panel, two triangles each";
  sink = {};
  CWall open(triangle, 0, CVector(0, 0, 1), 3, 0.2, 0);
  Capture(open);
  EXPECT_EQ(sink.triangles, 2 * 4 * 2 + 2 * 2) << "and the two caps of an open wall";
}
