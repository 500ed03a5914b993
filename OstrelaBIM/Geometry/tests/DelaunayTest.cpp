#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <unistd.h>

#include "OstrelaBIM/Geometry/Delaunay.h"
#include "Platform/Core/Shell.h"

namespace {
using Triangle = std::array<int, 3>;

std::set<Triangle> AsIndexTriangles(const DelaunayPointSet& points, const DelaunayTriangleSet& triangles,
                                    const std::map<const DelaunayPoint*, int>& index) {
  std::set<Triangle> result;
  for (const DelaunayTriangle& t : triangles) {
    Triangle k = {index.at(t.p1), index.at(t.p2), index.at(t.p3)};
    std::sort(k.begin(), k.end());
    result.insert(k);
  }
  (void)points;
  return result;
}

// The Delaunay triangles of the points by qhull's qdelaunay, when the program is installed.
bool QhullTriangles(const std::vector<DelaunayPoint>& points, std::set<Triangle>& result) {
  if (access("/usr/bin/qdelaunay", X_OK) != 0) return false;
  const CString input = kv::CreateTempFile("", "qhull-in");
  const CString output = kv::CreateTempFile("", "qhull-out");
  {
    std::ofstream file(input.GetString());
    file.precision(17);
    file << "2\n" << points.size() << "\n";
    for (const DelaunayPoint& p : points) file << p.x << " " << p.y << "\n";
  }
  const kv::ProcessResult run = kv::RunProcess({"/usr/bin/qdelaunay", "Qt", "i", "TI", input}, true, output);
  std::ifstream file(output.GetString());
  int count = 0;
  file >> count;
  for (int i = 0; i < count; ++i) {
    Triangle t;
    file >> t[0] >> t[1] >> t[2];
    std::sort(t.begin(), t.end());
    result.insert(t);
  }
  std::remove(input.GetString());
  std::remove(output.GetString());
  return run.started && run.exitCode == 0 && count > 0;
}

struct Cloud {
  DelaunayPointSet set;
  std::vector<DelaunayPoint> points;  // in the caller's order
  std::map<const DelaunayPoint*, int> index;

  void Add(double x, double y) {
    const DelaunayPoint& held = set.Insert(x, y);
    if (index.emplace(&held, int(points.size())).second) points.push_back({x, y});
  }
};
}  // namespace

TEST(Delaunay, SquareAndCentre) {
  Cloud square;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {1.0, 1.0}, {0.0, 1.0}}) square.Add(x, y);
  DelaunayTriangleSet triangles;
  TriangulatePointSet(square.set, triangles);
  EXPECT_EQ(triangles.size(), 2u);

  square.Add(0.5, 0.5);
  square.Add(0.5, 0.5 + 5e-9);  // the same point within the tolerance
  EXPECT_EQ(square.set.size(), 5u);
  triangles.clear();
  TriangulatePointSet(square.set, triangles);
  ASSERT_EQ(triangles.size(), 4u);
  for (const DelaunayTriangle& t : triangles) {
    const bool usesCentre = t.p1->x == 0.5 || t.p2->x == 0.5 || t.p3->x == 0.5;
    EXPECT_TRUE(usesCentre);
  }
}

TEST(Delaunay, CircumcircleCases) {
  const DelaunayPoint a{0, 0}, b{2, 0}, c{0, 2}, d{4, 0};
  const DelaunayTriangle right(&a, &b, &c);
  EXPECT_DOUBLE_EQ(right.cx, 1.0);
  EXPECT_DOUBLE_EQ(right.cy, 1.0);
  EXPECT_DOUBLE_EQ(right.radiusSquared, 2.0);
  const DelaunayTriangle other(&c, &a, &b);  // first side vertical, second horizontal
  EXPECT_DOUBLE_EQ(other.cx, 1.0);
  EXPECT_DOUBLE_EQ(other.cy, 1.0);
  const DelaunayTriangle flat(&a, &b, &d);  // collinear on one horizontal line
  EXPECT_EQ(flat.cy, 0.0);
  EXPECT_EQ(flat.cx, 2.0);
}

TEST(Delaunay, VerticalLineAndToggle) {
  Cloud line;
  for (int i = 0; i < 5; ++i) line.Add(0, i);
  DelaunayTriangleSet triangles;
  TriangulatePointSet(line.set, triangles);  // no area to triangulate; must simply not fail
  for (const DelaunayTriangle& t : triangles) EXPECT_FALSE(t.p1 == t.p2);

  const DelaunayPoint p{0, 0}, q{1, 1};
  DelaunayEdgeSet edges;
  ToggleEdge(edges, &q, &p);
  ASSERT_EQ(edges.size(), 1u);
  EXPECT_EQ(edges.begin()->a, &p);
  ToggleEdge(edges, &p, &q);
  EXPECT_TRUE(edges.empty());
}

class DelaunayRandom : public ::testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Seeds, DelaunayRandom, ::testing::Values(42, 1, 2, 3, 4, 5, 6, 7));

TEST_P(DelaunayRandom, PointsAreDelaunayAndAgreeWithQhull) {
  std::mt19937 rng{unsigned(GetParam())};
  std::uniform_real_distribution<double> coordinate(0.0, 1000.0);
  Cloud cloud;
  while (cloud.points.size() < 1000) cloud.Add(coordinate(rng), coordinate(rng));
  DelaunayTriangleSet triangles;
  TriangulatePointSet(cloud.set, triangles);
  // Euler: 2n - 2 - h triangles for n points with h on the hull; at least the range is sane.
  EXPECT_GT(triangles.size(), 1900u);
  EXPECT_LT(triangles.size(), 1998u);
  for (const DelaunayTriangle& t : triangles) {
    for (const DelaunayPoint& p : cloud.set) {
      if (&p == t.p1 || &p == t.p2 || &p == t.p3) continue;
      const double dx = p.x - t.cx, dy = p.y - t.cy;
      ASSERT_GT(dx * dx + dy * dy, t.radiusSquared * (1 - 1e-9)) << "point inside a circumcircle";
    }
  }
  std::set<Triangle> expected;
  if (!QhullTriangles(cloud.points, expected)) GTEST_SKIP() << "qdelaunay is not installed";
  const std::set<Triangle> ours = AsIndexTriangles(cloud.set, triangles, cloud.index);
  std::vector<Triangle> missing, extra;
  std::set_difference(expected.begin(), expected.end(), ours.begin(), ours.end(), std::back_inserter(missing));
  std::set_difference(ours.begin(), ours.end(), expected.begin(), expected.end(), std::back_inserter(extra));
  for (const Triangle& t : missing) ADD_FAILURE() << "missing " << t[0] << " " << t[1] << " " << t[2];
  for (const Triangle& t : extra) ADD_FAILURE() << "extra " << t[0] << " " << t[1] << " " << t[2];
}
