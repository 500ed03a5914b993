// The prism's hand-over to the exporters: its CSG solid against a clip box, its faces for the
// hidden-line projection and its KML style.
#include <gtest/gtest.h>

#include <vector>

#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Geometry/BoundingCube.h"
#include "OstrelaBIM/Model/KmlWriter.h"
#include "OstrelaBIM/Model/tests/RecordingSKP.h"

namespace {

// Checks what a prism hands to its consumers: solids appended to a list, polygons sent to a
// projector and styles merged into a KML list. The solid and projection tests read the geometry
// back and compare levels, normals and counts, with and without a matrix. The return values differ
// between the paths, so the tests check them apart from the output. The prisms stand on this 2 x 2
// square and are built from a base, a vertex count, an elevation and a height.
const double kSquare[] = {0, 0, 2, 0, 2, 2, 0, 2};

CBoundingCube Box(const CVector& low, const CVector& high) {
  const CVector corners[2] = {low, high};
  return CBoundingCube(corners, nullptr, 2);
}

// The lowest and highest z of the solid's vertices.
std::pair<double, double> Levels(const CCSG& solid) {
  // Starts beyond any real level so that the first vertex replaces both. A solid without vertices
  // would come back with low above high.
  double low = 1e300, high = -1e300;
  for (const auto& polygon : solid.m_polygons)
    for (const auto& vertex : polygon->m_vertices) {
      low = std::min(low, vertex->position->z);
      high = std::max(high, vertex->position->z);
    }
  return {low, high};
}

}  // namespace

TEST(PrismOutput, CSGSolidWithinTheClipBox) {
  // The prism's side is at x = 2, so this box is 0.005 away and the next one 0.02, on either side
  // of the 0.01 allowed. The third ends at z 0.5, under a base at level 1. With height -3 the
  // prism spans -2 to 1 and does meet it.
  const CBoundingCube touching = Box(CVector(2.005, 0, 0), CVector(5, 5, 5));
  const CBoundingCube apart = Box(CVector(2.02, 0, 0), CVector(5, 5, 5));
  const CBoundingCube below = Box(CVector(0, 0, -5), CVector(2, 2, 0.5));
  struct Case {
    const char* name;
    double height;
    const CBoundingCube* clip;
    int result;
    double low, high;  // the solid's levels; no solid when low > high
  };
  const Case cases[] = {
      {"no clip box", 3, nullptr, 1, 1, 4},
      {"a box within 0.01 of a side", 3, &touching, 1, 1, 4},
      {"a box beyond 0.01", 3, &apart, 0, 1, 0},
      {"a box under the base", 3, &below, 0, 1, 0},
      {"a negative height goes down and meets the box under the base", -3, &below, 1, -2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CPrism prism(kSquare, 4, 1, c.height);
    std::vector<CCSGPtr> solids;
    EXPECT_EQ(prism.AddToCSG(solids, c.clip, nullptr), c.result);
    if (c.low > c.high) {
      EXPECT_TRUE(solids.empty());
      continue;
    }
    // Stops the test before solids[0] is read from an empty list.
    ASSERT_EQ(solids.size(), 1u);
    EXPECT_EQ(solids[0]->m_polygons.size(), 6u) << "two caps and four sides";
    const auto [low, high] = Levels(*solids[0]);
    EXPECT_NEAR(low, c.low, 1e-9);
    EXPECT_NEAR(high, c.high, 1e-9);
  }
}

TEST(PrismOutput, CSGSolidUnderTheMatrixAndItsBoxTest) {
  const CPrism prism(kSquare, 4, 0, 1);
  CMat4x4 up;
  // Points are row vectors, so the shift along z sits in the last row. The prism's levels 0 to 1
  // become 10 to 11.
  up.m[3][2] = 10;
  const CBoundingCube high = Box(CVector(0, 0, 9), CVector(2, 2, 12));
  std::vector<CCSGPtr> solids;
  ASSERT_EQ(prism.AddToCSG(solids, &high, &up), 1) << "the box is taken under the matrix";
  ASSERT_EQ(solids.size(), 1u);
  const auto [low, top] = Levels(*solids[0]);
  EXPECT_NEAR(low, 10, 1e-9);
  EXPECT_NEAR(top, 11, 1e-9);
  // The same box without the matrix: the prism ends at 1 and the box starts at 9, so nothing is
  // handed over.
  EXPECT_EQ(prism.AddToCSG(solids, &high, nullptr), 0);
}

TEST(PrismOutput, TooFewVerticesMakeNoSolid) {
  const CPrism line(kSquare, 2, 0, 1);
  std::vector<CCSGPtr> solids;
  // The result is 1 although no solid is added, so it is no count of solids; a caller has to look
  // at the list.
  EXPECT_EQ(line.AddToCSG(solids, nullptr, nullptr), 1);
  EXPECT_TRUE(solids.empty());
}

TEST(PrismOutput, ProjectionFaces) {
  struct Case {
    const char* name;
    int vertices;
    bool closed;
    double height;
    int result;
    size_t polygons;
  };
  // The projector gets the base first, then the top, then the sides. An open base loses its
  // closing side but keeps base and top: 2 + 3 = 5. Two vertices give 0 here, unlike AddToCSG,
  // which gives 1 for them.
  const Case cases[] = {
      {"a closed prism: base, top and four sides", 4, true, 3, 1, 6},
      {"an open base: its three sides", 4, false, 3, 1, 5},
      {"a flat prism: its base", 4, true, 0, 1, 1},
      {"two vertices: nothing", 2, true, 3, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPrism prism(kSquare, c.vertices, 1, c.height);
    prism.SetFlags(CPrism::kClosed, c.closed);
    prism.SetColor(5);
    prism.SetHandle(42);
    CRecordingProjector projector;
    EXPECT_EQ(prism.AddToProjection(projector, nullptr, kViewSolid), c.result);
    ASSERT_EQ(projector.polygons.size(), c.polygons);
    for (const auto& polygon : projector.polygons) {
      EXPECT_EQ(polygon.handle, 42);
      EXPECT_EQ(polygon.colour, 5);
    }
    // The checks below go by position in the list, so each stage leaves once its polygons do not
    // exist; the flat prism has just polygon 0.
    if (c.polygons == 0) continue;
    EXPECT_NEAR(projector.polygons[0].normal.z, -1, 1e-12) << "the base faces down";
    EXPECT_NEAR(projector.polygons[0].points[0].z, 1, 1e-12);
    if (c.polygons < 2) continue;
    EXPECT_NEAR(projector.polygons[1].normal.z, 1, 1e-12) << "the top faces up";
    EXPECT_NEAR(projector.polygons[1].points[0].z, 4, 1e-12);
    // The first side runs along y = 0 and faces away from the inside.
    EXPECT_NEAR(projector.polygons[2].normal.y, -1, 1e-12);
  }
}

TEST(PrismOutput, ProjectionUnderTheMatrix) {
  const CPrism prism(kSquare, 4, 0, 1);
  CMat4x4 shift;
  // Shift along x in the last row: the square's 0 to 2 becomes 10 to 12.
  shift.m[3][0] = 10;
  CRecordingProjector projector;
  prism.AddToProjection(projector, &shift, kViewSolid);
  ASSERT_FALSE(projector.polygons.empty());
  for (const CVector& p : projector.polygons[0].points) EXPECT_GE(p.x, 10);
}

TEST(PrismOutput, KmlStyleMergesItsUsage) {
  struct Case {
    const char* name;
    bool transparent;
    std::vector<int> keys, flags;  // the list before
    std::vector<int> flagsAfter;
  };
  // Lines and polygons together are 3, and transparency adds 4. For the listed colour 5 the old
  // flags 8 become 8 | 3 = 11, while the 4 of colour 9 stays as it was.
  const Case cases[] = {
      {"a new colour: lines and polygons", false, {}, {}, {3}},
      {"transparent", true, {}, {}, {7}},
      {"a listed colour takes its bits OR-ed in", false, {9, 5}, {4, 8}, {4, 11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPrism prism(kSquare, 4, 0, 1);
    prism.SetColor(5);
    prism.SetFlags(entity_flags::kTransparent, c.transparent);
    // Keys and flags are parallel lists: flags[i] belongs to keys[i].
    CKmlStyles styles{c.keys, c.flags};
    prism.CollectKMLStyles(styles);
    EXPECT_EQ(styles.flags, c.flagsAfter);
    // Holds in each case: colour 5 is either appended or already last in the list.
    EXPECT_EQ(styles.keys.back(), 5);
  }
}
