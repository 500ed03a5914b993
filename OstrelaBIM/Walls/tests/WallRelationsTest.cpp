// How a wall meets other walls and points: the edge through two points, overlapping walls, points
// inside its body and above its sheet, the samples of a panel and each panel's contact with a
// space, and its information tree.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Geometry/tests/TestSupport.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "OstrelaBIM/Walls/tests/WallTestDocument.h"

namespace {

const CVector kUp(0, 0, 1);

// The axis lies on y = 0, so walls made here differ only in their stretch of x, their elevation
// and their height.
CWall Straight(double x0, double x1, double elevation = 0, double height = 3) {
  return CWall({CVector(x0, 0, elevation), CVector(x1, 0, elevation)}, 0, kUp, height, 0.2, 0);
}

// Open, the square has three panels; closed, it gains a fourth from (0, 4) back to (0, 0).
CWall Square(int closed) {
  return CWall({CVector(0, 0, 0), CVector(4, 0, 0), CVector(4, 4, 0), CVector(0, 4, 0)}, closed, kUp, 3, 0.2, 0);
}

}  // namespace

TEST(WallRelations, BaseEdgeThroughTwoPoints) {
  struct Case {
    const char* name;
    int closed;
    CVector p, q;
    bool through;
  };
  const Case cases[] = {
      {"both on the first edge", 0, CVector(1, 0, 0), CVector(3, 0.0005, 0), true},
      {"one end point and a point beyond it", 0, CVector(4, 0, 0), CVector(4.01, 0, 0), false},
      {"on two different edges", 0, CVector(1, 0, 0), CVector(4, 2, 0), false},
      {"on the closing edge of an open wall", 0, CVector(0, 1, 0), CVector(0, 3, 0), false},
      {"on the closing edge of a closed wall", 1, CVector(0, 1, 0), CVector(0, 3, 0), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CWall wall = Square(c.closed);
    // Both points must be on the same edge. A point 0.0005 beside it is still accepted, one 0.01
    // past its end is not.
    EXPECT_EQ(wall.HasBaseEdgeThrough(c.p, c.q), c.through);
  }
}

TEST(WallRelations, OverlapAlongASharedLine) {
  struct Case {
    const char* name;
    CWall other;
    int overlaps;
    CVector point;
  };
  const Case cases[] = {
      {"collinear, touching end to end", Straight(4, 8), 0, CVector()},
      {"collinear, 0.01 over each other", Straight(3.99, 8), 1, CVector((2 + 5.995) / 2, 0, 0)},
      {"one inside the other, raised by 1", Straight(1, 2, 1), 1, CVector((2 + 1.5) / 2, 0, 1)},
      {"standing on top of it", Straight(1, 2, 3), 0, CVector()},
      {"beside it, 0.01 away", CWall({CVector(0, 0.01, 0), CVector(4, 0.01, 0)}, 0, kUp, 3, 0.2, 0), 0, CVector()},
  };
  // Where walls overlap, the expected point is halfway between the middles of the two axes: 2 and
  // 5.995 give 3.9975, 2 and 1.5 give 1.75. Its height in the raised case is 1, the base of the
  // upper wall. Touching end to end or top to base is no overlap.
  CWall wall = Straight(0, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CVector point(-1, -1, -1);
    EXPECT_EQ(wall.KindQuery57(c.other, point), c.overlaps);
    // The point is compared only where an overlap is expected; without one its content is left
    // open.
    if (c.overlaps) {
      EXPECT_TRUE(point.IsEqual(c.point, 1e-9)) << point.x << " " << point.y << " " << point.z;
    }
  }
  CWallOpening opening;
  CVector point;
  EXPECT_EQ(wall.KindQuery57(opening, point), 0) << "only walls overlap walls";
}

TEST(WallRelations, PointsInsideTheBody) {
  struct Case {
    const char* name;
    CVector point;
    bool inOpen, inClosed;
  };
  // The open wall runs (0, 0) - (4, 0) - (4, 4) - (0, 4); closed, it has the panel back down x = 0.
  const Case cases[] = {
      {"on the first panel's axis", CVector(2, 0, 1), true, true},
      {"on its right face, 0.1 off the axis", CVector(2, -0.1, 1), true, true},
      {"0.2 off the axis", CVector(2, -0.2, 1), false, false},
      {"at the top", CVector(2, 0, 3), true, true},
      {"above the top", CVector(2, 0, 3.01), false, false},
      {"inside the room", CVector(2, 2, 1), false, false},
      {"on the closing panel", CVector(0, 2, 1), false, true},
  };
  // The limits belong to the body: a point exactly on the face at y = -0.1 or at the top, z = 3,
  // counts as inside.
  CWall open = Square(0), closed = Square(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<CVector> inside, outside;
    EXPECT_EQ(open.SplitPointsInside({c.point}, inside, &outside, 0), c.inOpen ? 1 : 0);
    EXPECT_EQ(outside.size(), c.inOpen ? 0u : 1u);
    // The count must agree with the split, here on the closed wall, whose fourth panel takes in
    // the point (0, 2, 1).
    EXPECT_EQ(closed.CountPointsInside({c.point}), c.inClosed ? 1 : 0);
  }
  std::vector<CVector> inside, outside;
  // The first of these points was found inside without the flag, so its move to the outside list
  // is the flag's doing.
  EXPECT_EQ(open.SplitPointsInside({CVector(2, 0, 1), CVector(2, 2, 1)}, inside, &outside, 0x20), 0);
  EXPECT_EQ(outside.size(), 2u) << "flag 0x20 keeps every point outside";
}

TEST(WallRelations, PointsAboveTheSheet) {
  const std::vector<CVector> points{CVector(2, 0, 5), CVector(2, 0, -1), CVector(2, 1, 5)};
  std::vector<CVector> above, others;
  CWall upright = Straight(0, 4);
  // Seen from above, the upright sheet is only a line, so even the point straight over it at z = 5
  // is not above it.
  EXPECT_EQ(upright.SplitPointsAbove(nullptr, points, above, others), 0);
  EXPECT_EQ(others.size(), 3u) << "an upright sheet has no plan area";

  // Laid down about the x axis by 45 degrees: the sheet climbs from y = 0 to y = -2.12.
  CMat4x4 tilt;
  // The height of 3 leans over by 3 * sin 45 = 2.12, and at y = -1 the sheet is at z = 1.
  tilt.SetRotationX(std::acos(-1.0) / 4);
  const CMat4x4 back = tilt.GetInverse();
  // Points are chosen where they should stand after the tilt and taken back through the inverse,
  // because SplitPointsAbove applies the matrix to them.
  auto before = [&](double x, double y, double z) {
    CVector p(x, y, z);
    p.TransformPoint(back);
    return p;
  };
  // The first call left its three points in others, which would spoil the counts below.
  above.clear(), others.clear();
  const std::vector<CVector> tilted{before(2, -1, 2), before(2, -1, 0.5), before(2, 1, 2)};
  EXPECT_EQ(upright.SplitPointsAbove(&tilt, tilted, above, others), 1);
  ASSERT_EQ(above.size(), 1u);
  // The point comes back in the coordinates it was passed in, not in the tilted ones.
  EXPECT_TRUE(above[0].IsEqual(tilted[0], 1e-9)) << "over the sheet at 1, the point at 2";
  EXPECT_EQ(others.size(), 2u) << "one below the sheet, one beside it";
}

TEST(WallRelations, PanelSamplesLeaveTheOpeningsOut) {
  CWallTestDocument document;
  CWall& wall = document.Add(*new CWall({CVector(0, 0, 0), CVector(4, 0, 0)}, 0, kUp, 3, 0.2, 0));
  document.PlaceOpening<CWallOpeningDoor>(wall, 2);
  struct Case {
    const char* name;
    int panel, skipOpenings;
    int count;
  };
  // Cells of 0.5: 8 along, 6 up; the door (1.54 to 2.46, up to 2.2) holds 2 x 4 cell centres.
  const Case cases[] = {
      {"every cell", 0, 0, 48},
      {"without the door's", 0, 1, 40},
      {"the closing panel of an open wall", 1, 0, 0},
      {"a panel that does not exist", -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The samples are allocated one by one and passed as bare pointers, so the loop below deletes
    // each after checking it.
    std::vector<CVector*> points;
    CVector normal;
    // Starts true to show that the call writes false even when it yields no points.
    bool borrowed = true;
    EXPECT_EQ(wall.Discretize(c.panel, 0.5, points, normal, borrowed, c.skipOpenings), c.count);
    EXPECT_FALSE(borrowed) << "the points are the caller's";
    if (c.count) {
      EXPECT_TRUE(normal.IsEqual(CVector(0, -1, 0), 1e-9)) << "the panel's right side";
    }
    for (const CVector* p : points) {
      // The samples lie in the plane of the axis and not on a face, which would be at y = -0.1 or
      // 0.1.
      EXPECT_NEAR(p->y, 0, 1e-9);
      EXPECT_TRUE(p->x > 0 && p->x < 4 && p->z > 0 && p->z < 3);
      delete p;
    }
  }
  for (CEntity* entity : document.entities) delete entity;
}

// A space beside the first panel's start, up to x 1.5: each panel's contact with it, the panel's
// net area shared out over its cells outside the door, its normal pointing away from the space.
TEST(WallRelations, ContactOfEachPanelWithASpace) {
  CWallTestDocument document;
  CWall& wall = document.Add(*new CWall({CVector(0, 0, 0), CVector(4, 0, 0), CVector(4, 4, 0)}, 0, kUp, 3, 0.2, 0));
  document.PlaceOpening<CWallOpeningDoor>(wall, 2);
  // Corners as flat pairs of x and y; the space reaches from z = 0 to z = 3.
  const double room[] = {0, 0, 1.5, 0, 1.5, 4, 0, 4};
  CPrism space(room, 4, 0, 3);
  std::vector<CPrism::Contact> contacts;
  // The result counts both panels, also the one without contact. For the first, the net area 12 -
  // 2.024 = 9.976 over 40 cells is 0.2494 a cell, and the 18 cells at x = 0.25, 0.75 and 1.25 make
  // about 4.489.
  ASSERT_EQ(space.ComputePartsContact(wall, 0.5, 0.2, contacts), 2);
  ASSERT_EQ(contacts.size(), 2u);
  // Cells of 0.5: 3 columns of 6 in the space, of the 40 the door leaves.
  EXPECT_NEAR(contacts[0].area, 18 * (4 * 3 - 0.92 * 2.2) / 40, 1e-9);
  EXPECT_TRUE(contacts[0].normal.IsEqual(CVector(0, -1, 0), 1e-9));
  EXPECT_EQ(contacts[1].area, 0) << "the second panel is beyond the space";
  EXPECT_TRUE(contacts[1].normal.IsEqual(CVector(1, 0, 0), 1e-9)) << "a tie keeps the panel's normal";

  const double far[] = {20, 20, 24, 20, 24, 24, 20, 24};
  // Emptied first, so that the check below sees only what this call adds.
  contacts.clear();
  EXPECT_EQ(CPrism(far, 4, 0, 3).ComputePartsContact(wall, 0.5, 0.2, contacts), 0);
  EXPECT_TRUE(contacts.empty()) << "the boxes miss";
  EXPECT_EQ(space.ComputePartsContact(space, 0.5, 0.2, contacts), 0) << "a prism has no parts";
  for (CEntity* entity : document.entities) delete entity;
}

namespace {

// Answers the shadow of the first and third panels only.
class CShadowDocument : public CWallTestDocument {
 public:
  bool ShowsShadowAnalysis() const override { return shows; }
  bool GetFaceShadowPercentage(int, int face, double step, double& percent) override {
    // Recorded before the early return, so a panel that gives no value is counted among the calls
    // too.
    steps.push_back(step);
    if (face == 1) return false;
    percent = face == 0 ? 30 : 60;
    return true;
  }
  bool shows = true;
  std::vector<double> steps;
};

}  // namespace

TEST(WallRelations, InformationTree) {
  CShadowDocument document;
  CWall& wall = document.Add(*new CWall({CVector(0, 0, 0), CVector(4, 0, 0), CVector(4, 4, 0), CVector(0, 4, 0)}, 0,
                                        kUp, 3, 0.2, 0));
  wall.SetSurfaceModelModule(1, 1);
  // The Modelo branch checked below lists the surface models, so they are built before the tree is
  // asked for.
  wall.RebuildSurfaceModels(0);
  ASSERT_GT(wall.GetSurfaceModelCount(), 1);
  RecordingTree tree;
  const InfoTreeItem item = wall.GetInfoText(tree, kInfoTreeRoot);
  // Handles are the position in the list plus one, which keeps 0 free for a text that was not
  // found. With equal texts the first one wins.
  auto find = [&](const std::string& text) {
    for (std::size_t i = 0; i < tree.items.size(); ++i)
      if (tree.items[i].text == text) return InfoTreeItem(i + 1);
    return InfoTreeItem(0);
  };
  // Takes a handle of 1 or more; the 0 of a failed search has no item behind it.
  auto at = [&](InfoTreeItem i) { return tree.items[std::size_t(i) - 1]; };
  for (const char* text : {"Geometría", "Base inferior", "Base superior", "Modelo"}) EXPECT_NE(find(text), 0) << text;
  EXPECT_EQ(at(find("Modelo")).parent, item);
  EXPECT_EQ(at(find("SB01")).parent, find("Modelo"));
  EXPECT_EQ(at(find("SB01")).image, 116);
  // Corners are numbered from 0, so number 2 is (4, 4), here at the top height of 3.
  EXPECT_EQ(at(find(std::string(" 2: ( ") + CVector(4, 4, 3).Format().GetString() + " )")).parent,
            find("Base superior"));

  // Three panels; the second gives no value but counts in the average.
  auto percent = [](const char* format, double value) {
    CString text;
    text.Format(format, geo::FormatNumber(value, 2, 2).GetString());
    return std::string(text.GetString());
  };
  // The three panels are equally long, so the average is (30 + 0 + 60) / 3 = 30. Leaving the
  // second out would give 45.
  const InfoTreeItem shadow = find(percent("Porcentaje de sombra: %s %%", 30));
  ASSERT_NE(shadow, 0);
  EXPECT_EQ(at(shadow).parent, item);
  EXPECT_TRUE(at(shadow).toggled);
  EXPECT_EQ(at(find(percent("Paño 0: %s %%", 30))).parent, shadow);
  EXPECT_EQ(at(find(percent("Paño 2: %s %%", 60))).parent, shadow);
  // With position 0, rfind can match only at the start of the text, so this asks that no line
  // begins with the second panel's label.
  for (const auto& line : tree.items) EXPECT_EQ(line.text.rfind("Paño 1:", 0), std::string::npos);
  // One call for each of the three panels, the unanswered one included, all with a step of 0.1.
  EXPECT_EQ(document.steps, (std::vector<double>{0.1, 0.1, 0.1}));

  // The same wall is listed again with the analysis switched off, and the lines about shadow must
  // disappear.
  document.shows = false;
  RecordingTree plain;
  wall.GetInfoText(plain, kInfoTreeRoot);
  for (const auto& line : plain.items) EXPECT_EQ(line.text.find("sombra"), std::string::npos);
  for (CEntity* entity : document.entities) delete entity;
}

TEST(WallRelations, SharedEndPoints) {
  const CWall wall = Straight(0, 4);
  EXPECT_TRUE(wall.SharesEndPointWith(Straight(4, 8)));
  // The other wall runs backwards, so its end and not its start meets this wall's end; either end
  // may match either.
  EXPECT_TRUE(wall.SharesEndPointWith(Straight(8, 4))) << "its last point";
  EXPECT_TRUE(wall.SharesEndPointWith(Straight(-3, 0)));
  // A gap of 0.0001 already separates the ends, although HasBaseEdgeThrough accepts a point 0.0005
  // off an edge.
  EXPECT_FALSE(wall.SharesEndPointWith(Straight(4.0001, 8)));
  EXPECT_FALSE(wall.SharesEndPointWith(Straight(1, 3))) << "inside it, no end in common";
  EXPECT_FALSE(wall.SharesEndPointWith(CWall()));
}
