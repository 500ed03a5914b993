#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <string>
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

// The bottom three points make a triangle along the hull whose circumcircle (radius 500,000)
// reaches any finite super triangle a margin of the extent would build; it must still be there.
TEST(Delaunay, ThinHullTriangleIsKept) {
  Cloud kite;
  for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 1e-6}, {2.0, 0.0}, {1.0, 1.0}}) kite.Add(x, y);
  DelaunayTriangleSet triangles;
  TriangulatePointSet(kite.set, triangles);
  const std::set<Triangle> expected = {{0, 1, 2}, {0, 1, 3}, {1, 2, 3}};
  EXPECT_EQ(AsIndexTriangles(kite.set, triangles, kite.index), expected);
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

namespace {
// The hull points of a triangulation: those on an edge that only one triangle has.
std::size_t HullPointCount(const std::set<Triangle>& triangles) {
  std::map<std::pair<int, int>, int> edgeUses;
  for (const Triangle& t : triangles)
    for (int i = 0; i < 3; ++i) ++edgeUses[std::minmax(t[i], t[(i + 1) % 3])];
  std::set<int> hull;
  for (const auto& [edge, uses] : edgeUses)
    if (uses == 1) hull.insert({edge.first, edge.second});
  return hull.size();
}
}  // namespace

// 10,000 random points: exactly qhull's triangles, so 2n - 2 - h of them, thin hull ones included.
TEST(Delaunay, TenThousandPointsMatchQhull) {
  std::mt19937 rng{2024};
  std::uniform_real_distribution<double> coordinate(0.0, 10000.0);
  Cloud cloud;
  while (cloud.points.size() < 10000) cloud.Add(coordinate(rng), coordinate(rng));
  std::set<Triangle> expected;
  if (!QhullTriangles(cloud.points, expected)) GTEST_SKIP() << "qdelaunay is not installed";
  DelaunayTriangleSet triangles;
  TriangulatePointSet(cloud.set, triangles);
  EXPECT_EQ(triangles.size(), 2 * cloud.points.size() - 2 - HullPointCount(expected));
  EXPECT_TRUE(AsIndexTriangles(cloud.set, triangles, cloud.index) == expected);
}

namespace {
// The located sweep against the plain scan: the same triangles, vertex for vertex, in the same order.
struct OracleCase {
  const char* name;
  std::function<void(Cloud&, std::mt19937&)> fill;
};

void ExpectSameAsScan(const DelaunayPointSet& points) {
  DelaunayTriangleSet located, scanned;
  TriangulatePointSet(points, located);
  TriangulatePointSetByScan(points, scanned);
  ASSERT_EQ(located.size(), scanned.size());
  auto s = scanned.begin();
  for (const DelaunayTriangle& t : located) {
    EXPECT_TRUE(t.p1 == s->p1 && t.p2 == s->p2 && t.p3 == s->p3) << "at circumcentre " << t.cx << " " << t.cy;
    ++s;
  }
}
}  // namespace

TEST(Delaunay, LocatedSweepMatchesPlainScan) {
  const OracleCase cases[] = {
      {"uniform", [](Cloud& c, std::mt19937& rng) {
         std::uniform_real_distribution<double> u(0.0, 1000.0);
         const std::size_t n = std::uniform_int_distribution<std::size_t>(3, 3000)(rng);
         while (c.points.size() < n) c.Add(u(rng), u(rng));
       }},
      {"grid", [](Cloud& c, std::mt19937& rng) {  // cocircular everywhere: ties decide
         const int side = std::uniform_int_distribution<int>(2, 40)(rng);
         for (int i = 0; i < side; ++i)
           for (int j = 0; j < side; ++j) c.Add(i, j);
       }},
      {"clusters and a line", [](Cloud& c, std::mt19937& rng) {
         std::normal_distribution<double> spread(0.0, 1.0);
         for (int k = 0; k < 5; ++k)
           for (int i = 0; i < 200; ++i) c.Add(k * 50 + spread(rng), k * 17 + spread(rng));
         for (int i = 0; i < 50; ++i) c.Add(-10, i);
       }},
      {"strip", [](Cloud& c, std::mt19937& rng) {
         std::uniform_real_distribution<double> along(0.0, 1e4), across(0.0, 1.0);
         while (c.points.size() < 1000) c.Add(along(rng), across(rng));
       }},
  };
  for (const OracleCase& oracle : cases)
    for (unsigned seed = 1; seed <= 5; ++seed) {
      SCOPED_TRACE(std::string(oracle.name) + " seed " + std::to_string(seed));
      std::mt19937 rng{seed};
      Cloud cloud;
      oracle.fill(cloud, rng);
      ExpectSameAsScan(cloud.set);
    }
}
