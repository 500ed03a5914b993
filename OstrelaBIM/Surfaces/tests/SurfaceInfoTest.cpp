// The surface's information tree, its solid for the constructive-solid model, the shadow it
// casts over points, and the plan queries of the slab.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/tests/SurfaceTestSupport.h"

using surface_test::Horizontal;
using surface_test::Rectangle;

namespace {

// Records the items a surface inserts so that tests can look them up by text. The handle returned
// is the number of items so far, so item n is items[n - 1], and children name their parent by that
// number.
struct CTree : IInfoTreeSink {
  InfoTreeItem InsertItem(const CString& text, int image, InfoTreeItem parent) override {
    items.push_back({text, image, parent});
    return InfoTreeItem(items.size());
  }
  struct Item {
    CString text;
    int image;
    InfoTreeItem parent;
  };
  // Returns the first item whose whole text matches, or null. The pointer goes into the vector, so
  // it holds only until another item is inserted.
  const Item* Find(const char* text) const {
    for (const Item& item : items)
      if (item.text == text) return &item;
    return nullptr;
  }
  std::vector<Item> items;
};

TEST(SurfaceInfo, TheTreeShowsHolesOnlyWhenThereAreSome) {
  CSurface plain = Horizontal(Rectangle(0, 0, 2, 2));
  CTree tree;
  plain.GetInfoText(tree, kInfoTreeRoot);
  // Holes and contained entities get no item when there are none, whereas the line lists further
  // down are shown even with a count of 0.
  EXPECT_EQ(tree.Find("Huecos (0)"), nullptr);
  EXPECT_EQ(tree.Find("Entidades contenidas (0)"), nullptr);
  ASSERT_NE(tree.Find("Representación sólida"), nullptr);
  ASSERT_NE(tree.Find("Modelo"), nullptr);
  EXPECT_EQ(tree.Find("Modelo")->image, 15);
  EXPECT_NE(tree.Find("Líneas en dirección longitudinal (0)"), nullptr);
  EXPECT_NE(tree.Find("Líneas externas (0)"), nullptr);

  CSurface slab = Horizontal(Rectangle(0, 0, 4, 4));
  slab.AddShaftFromLocalPoints(Rectangle(1, 1, 2, 2).data(), 4);
  slab.AddShaftFromLocalPoints(Rectangle(3, 3, 3.5, 3.5).data(), 4);
  slab.SetRenderLevels(0, -0.25, 0);
  CTree full;
  slab.GetInfoText(full, kInfoTreeRoot);
  const CTree::Item* holes = full.Find("Huecos (2)");
  ASSERT_NE(holes, nullptr);
  EXPECT_EQ(holes->image, 5);
  ASSERT_NE(full.Find("Hueco 1"), nullptr);
  // Found by its prefix because the format of the number is not fixed here. The loop does not stop
  // at a match, so the last such item is the one checked.
  const CTree::Item* h2 = nullptr;
  for (const CTree::Item& item : full.items)
    if (item.text.Find("h2 = ") == 0) h2 = &item;
  ASSERT_NE(h2, nullptr);
  EXPECT_EQ(h2->image, 27);
  // Find gives -1 when the text is absent. The prefix has no 0 in it, so a 0 found here belongs to
  // the value.
  EXPECT_NE(h2->text.Find("0"), -1);
}

TEST(SurfaceInfo, PillarsUnderTheSlabInTheTreeAndToTheHost) {
  CSurface slab = Horizontal(Rectangle(0, 0, 10, 10));
  CTree bare;
  slab.GetInfoText(bare, kInfoTreeRoot);
  EXPECT_EQ(bare.Find("Nudos de pilares interiores: 0"), nullptr) << "no pillars, no item";
  CLine pillar(CVector(2, 2, -3), CVector(2, 2, 0));
  pillar.SetHandle(41);
  // The two ends get different nodes so that the result tells which end was used: end 1, at (2, 2,
  // 0), touches the slab, hence node 102 below.
  pillar.SetEndNode(0, 101);
  pillar.SetEndNode(1, 102);
  surface_test::CModelOf model;
  model.entities = {&pillar};
  // The supports are looked for among the document's entities, so the document has to be set
  // before CollectSupports.
  slab.SetDocument(&model);
  slab.CollectSupports();
  CTree tree;
  slab.GetInfoText(tree, kInfoTreeRoot);
  const CTree::Item* pillars = tree.Find("Nudos de pilares interiores: 1");
  ASSERT_NE(pillars, nullptr);
  EXPECT_NE(tree.Find("Nudo 102"), nullptr);

  ASSERT_EQ(slab.GetPillarPointsCount(), 1);
  double x = 0, y = 0;
  ASSERT_EQ(slab.GetPillarPointPosition(0, x, y), 1);
  EXPECT_DOUBLE_EQ(x, 2);
  EXPECT_DOUBLE_EQ(y, 2);
  EXPECT_EQ(slab.GetPillarPointPosition(1, x, y), 0) << "past the end";
  // The count goes in as the room in the array and comes out as the number of handles written: 2
  // becomes 1 here. The -1 entries show which places were touched.
  int node = 0, handles[2] = {-1, -1}, count = 2;
  ASSERT_EQ(slab.GetPillarPointAt(0, node, handles, &count), 1);
  EXPECT_EQ(node, 102);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(handles[0], 41);
  EXPECT_EQ(handles[1], -1) << "nothing past the handles there are";
  int none = 0;
  // Reset, since the call before left 41 there and a write with no room could not be told from it.
  handles[0] = -1;
  ASSERT_EQ(slab.GetPillarPointAt(0, node, handles, &none), 1);
  EXPECT_EQ(handles[0], -1) << "nothing past the caller's array";
  EXPECT_EQ(none, 0);
  EXPECT_EQ(slab.GetPillarPointAt(0, node, nullptr, nullptr), 1) << "the node alone";
  EXPECT_EQ(slab.GetPillarPointAt(-1, node, handles, &count), 0);
}

TEST(SurfaceInfo, VerticalFromSixtyDegrees) {
  struct Case {
    double degrees;
    bool vertical;
  } const cases[] = {{0, false}, {59.9, false}, {60, true}, {90, true}, {120, true}, {120.1, false}};
  for (const Case& c : cases) {
    // The normal is tilted from Z by the angle, so its z is cos a. The limits, 60 and 120 degrees,
    // are where that is 0.5 and -0.5 and both belong to the vertical side; at 59.9 it is about
    // 0.5015, which is not vertical.
    const double a = c.degrees * kPi / 180;
    const CSurface surface(Rectangle(0, 0, 1, 1).data(), 4, CVector(std::sin(a), 0, std::cos(a)), 0);
    EXPECT_EQ(surface.IsVertical(), c.vertical) << c.degrees;
  }
}

TEST(SurfaceInfo, ConstructiveSolid) {
  CSurface flat = Horizontal(Rectangle(0, 0, 4, 4));
  std::vector<CCSGPtr> solids;
  EXPECT_FALSE(flat.AddCSGSolid(solids, nullptr, nullptr)) << "equal levels: no solid";
  EXPECT_TRUE(solids.empty());
  CSurface slab = Horizontal(Rectangle(0, 0, 4, 4));
  // Levels 0 and 0.5 give the slab a thickness, and with it a solid. The shaft adds no entry of
  // its own: the list gets one solid for the whole slab.
  slab.SetRenderLevels(0, 0.5, 0);
  slab.AddShaftFromLocalPoints(Rectangle(1, 1, 2, 2).data(), 4);
  ASSERT_TRUE(slab.AddCSGSolid(solids, nullptr, nullptr));
  ASSERT_EQ(solids.size(), 1u);
  CBoundingCube far;
  // The temporary vector lives until the end of this statement, long enough for the call to read
  // its two points. They span a cube from 10 to 11, while the slab ends at x = y = 4.
  far.SetFromPoints(std::vector<CVector>{CVector(10, 10, 10), CVector(11, 11, 11)}.data(), nullptr, 2);
  EXPECT_FALSE(slab.AddCSGSolid(solids, &far, nullptr)) << "a box it does not touch";
}

TEST(SurfaceInfo, ShadowOverPoints) {
  CSurface roof = Horizontal(Rectangle(0, 0, 4, 4), 3);
  roof.AddShaftFromLocalPoints(Rectangle(1, 1, 2, 2).data(), 4);
  // One point under the roof, one under its shaft, one above the roof and one beside it in plan.
  const std::vector<CVector> points{CVector(3, 3, 0), CVector(1.5, 1.5, 0), CVector(3, 3, 5), CVector(6, 1, 0)};
  std::vector<CVector> shaded, lit;
  // The world's Z away from the sun: the sun below, the point above the roof in its shadow.
  EXPECT_EQ(roof.SplitPointsByShadow(CMat4x4(), points, shaded, lit), 1);
  EXPECT_TRUE(shaded[0].IsEqual(CVector(3, 3, 5), 0));
  // Emptied so that the sizes below belong to the second direction alone.
  shaded.clear(), lit.clear();
  // The sun straight above.
  CMat4x4 away;
  // Turning the Z axis round turns the light round: the point under the roof is now the shaded
  // one, and the one above it is lit.
  away.m[2][2] = -1;
  EXPECT_EQ(roof.SplitPointsByShadow(away, points, shaded, lit), 1);
  ASSERT_EQ(shaded.size(), 1u);
  EXPECT_TRUE(shaded[0].IsEqual(CVector(3, 3, 0), 0)) << "under the roof, not under the shaft";
  // Every point goes to one of the two lists: one shaded and three lit make the four given.
  EXPECT_EQ(lit.size(), 3u);
}

TEST(SurfaceInfo, PlanQueries) {
  CSurface slab = Horizontal(Rectangle(0, 0, 4, 4));
  slab.AddShaftFromLocalPoints(Rectangle(1, 1, 2, 2).data(), 4);
  // 4 * 4 for the contour less 1 * 1 for the shaft.
  EXPECT_NEAR(slab.GetNetArea(), 15, 1e-12);
  EXPECT_TRUE(slab.IsPointNearContour(2, 0.3, 0.5, 0.001));
  EXPECT_FALSE(slab.IsPointNearContour(2, 0.6, 0.5, 0.001));
  // (1.5, 1.2) is 0.2 from the shaft's edge but 1.2 from the nearest contour edge, so a distance
  // of 0.5 does not reach the contour.
  EXPECT_FALSE(slab.IsPointNearContour(1.5, 1.2, 0.5, 0.001)) << "shafts are not the contour";
  double align[16];
  slab.SetAxis(CVector(0, 0, 0), CVector(0, 1, 0));
  ASSERT_TRUE(slab.GetXAxesAlignMatrix(align));
  const CVector along = CVector(0, 1, 0);
  // The x of a row vector times the matrix is x * m[0] + y * m[4]. For the axis direction (0, 1,
  // 0) that is m[4], which has to be 1.
  EXPECT_NEAR(along.x * align[0] + along.y * align[4], 1, 1e-12) << "the axis onto X";
}

}  // namespace
