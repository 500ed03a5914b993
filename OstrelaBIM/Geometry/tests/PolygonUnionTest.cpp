/*
 * Merges small sets of polygons and checks the outlines that come back: their number, order, point
 * counts and area. Contours are added one at a time, Compute then merges them and returns the
 * number of outlines, and GetContourSize and GetContour read each by index. Shapes that share
 * edges, corners or their whole outline get the most cases. Separate tests cover the snapping of
 * near vertices and the limits of reading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "OstrelaBIM/Geometry/PolygonUnion.h"
#include "TestSupport.h"

namespace {

// Runs the whole sequence on a fresh object. The sizes are asked for after Compute, since each
// buffer is made to fit its outline.
std::vector<Polygon> Union(const std::vector<Polygon>& polygons) {
  C2DPolygonUnion u;
  for (const Polygon& p : polygons) u.AddContour(p.data(), int(p.size() / 2), u.m_plane);
  std::vector<Polygon> outlines(std::size_t(u.Compute()));
  for (std::size_t i = 0; i < outlines.size(); ++i) {
    outlines[i].resize(2 * std::size_t(u.GetContourSize(int(i))));
    EXPECT_EQ(u.GetContour(int(i), outlines[i].data(), int(outlines[i].size() / 2)), 1);
  }
  return outlines;
}

Polygon Square(double x, double y, double side) { return {x, y, x + side, y, x + side, y + side, x, y + side}; }

bool HasPoint(const Polygon& p, double x, double y) {
  // Compared exactly, so it suits only vertices expected back without rounding.
  for (std::size_t i = 0; i + 1 < p.size(); i += 2)
    if (p[i] == x && p[i + 1] == y) return true;
  return false;
}

}  // namespace

TEST(PolygonUnion, ShapesOfTheUnion) {
  struct Case {
    const char* name;
    std::vector<Polygon> polygons;
    std::vector<std::size_t> points;  // per outline
    // Two squares of side 2 overlapping by 1 give 4 + 4 - 1 = 7, with three corners left of each
    // and two crossings, 8 points. The column of 2 and the square beside it give an L of area 3
    // with 6 points; the third polygon lies within the column.
    double area;                      // of the first outline, unsigned
  } const cases[] = {
      {"a shared edge goes, collinear points collapse", {Square(0, 0, 1), Square(1, 0, 1)}, {4}, 2},
      {"overlapping corners cross at new points", {Square(0, 0, 2), Square(1, 1, 2)}, {8}, 7},
      {"a polygon inside another disappears", {Square(0, 0, 4), Square(1, 1, 1)}, {4}, 16},
      {"disjoint polygons stay apart, in order", {Square(0, 0, 1), Square(5, 0, 2)}, {4, 4}, 1},
      {"a triangle alone", {{0, 0, 4, 0, 0, 3}}, {3}, 6},
      {"the same square twice is one square", {Square(0, 0, 2), Square(0, 0, 2)}, {4}, 4},
      {"the same square three times is one square", {Square(0, 0, 2), Square(0, 0, 2), Square(0, 0, 2)}, {4}, 4},
      {"a half lying on the square's own edges", {Square(0, 0, 2), {0, 0, 2, 0, 2, 1, 0, 1}}, {4}, 4},
      {"an edge three polygons share goes whole",
       {{0, 0, 1, 0, 1, 2, 0, 2}, {1, 0, 2, 0, 2, 1, 1, 1}, Square(0, 0, 1)}, {6}, 3},
      {"squares touching at a corner keep both lobes, the corner twice", {Square(0, 0, 1), Square(1, 1, 1)}, {8}, 2},
  };
  for (const Case& c : cases) {
    const std::vector<Polygon> outlines = Union(c.polygons);
    ASSERT_EQ(outlines.size(), c.points.size()) << c.name;
    for (std::size_t i = 0; i < outlines.size(); ++i) EXPECT_EQ(outlines[i].size() / 2, c.points[i]) << c.name;
    EXPECT_NEAR(std::abs(SignedArea(outlines[0])), c.area, 1e-9) << c.name;
  }
  const std::vector<Polygon> disjoint = Union({Square(0, 0, 1), Square(5, 0, 2)});
  EXPECT_TRUE(HasPoint(disjoint[0], 0, 0));
  // The far corner of the second square, 5 + 2 and 0 + 2, shows that the outlines follow the order
  // of adding.
  EXPECT_TRUE(HasPoint(disjoint[1], 7, 2));
}

TEST(PolygonUnion, NearVerticesSnapOntoEarlierOnes) {
  // 0.0005 from the first square's corner: moved onto it, so the squares share a whole edge.
  const std::vector<Polygon> snapped = Union({Square(0, 0, 1), {1.0005, 0, 2, 0, 2, 1, 1, 1}});
  ASSERT_EQ(snapped.size(), 1u);
  // The shared edge x = 1 vanishes and a 2 by 1 rectangle of four points remains.
  EXPECT_EQ(snapped[0].size() / 2, 4u);
  EXPECT_TRUE(HasPoint(snapped[0], 2, 0));
  // 0.002 away it stays: the two squares do not touch.
  EXPECT_EQ(Union({Square(0, 0, 1), {1.002, 0, 2, 0, 2, 1, 1.002, 1}}).size(), 2u);
}

TEST(PolygonUnion, GetContourBounds) {
  C2DPolygonUnion u;
  const Polygon square = Square(0, 0, 1);
  u.AddContour(square.data(), 4, u.m_plane);
  ASSERT_EQ(u.Compute(), 1);
  double points[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  // There is one outline, so index 1 is refused and the 9s stay; its size reads as 0 below.
  EXPECT_EQ(u.GetContour(1, points, 4), 0);
  EXPECT_EQ(points[0], 9);
  EXPECT_EQ(u.GetContour(0, points, 2), 1);  // only two pairs asked for
  EXPECT_EQ(points[4], 9);
  EXPECT_EQ(u.GetContourSize(1), 0);
}
