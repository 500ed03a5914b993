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

namespace {
// Held points moved to the cloud's corner and divided by its extent, so that the checks below
// judge every scale alike.
struct Normalized {
  long double x, y;
};

std::vector<Normalized> NormalizedPoints(const DelaunayPointSet& points, std::map<const DelaunayPoint*, int>& index) {
  double xmin = INFINITY, ymin = INFINITY, xmax = -INFINITY, ymax = -INFINITY;
  for (const DelaunayPoint& p : points) {
    xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
    ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
  }
  const long double extent = std::max({(long double)xmax - xmin, (long double)ymax - ymin, 1e-300L});
  std::vector<Normalized> result;
  for (const DelaunayPoint& p : points) {
    index[&p] = int(result.size());
    result.push_back({((long double)p.x - xmin) / extent, ((long double)p.y - ymin) / extent});
  }
  return result;
}

long double Turn(const Normalized& a, const Normalized& b, const Normalized& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The points on the convex hull, those inside its sides included (the points come sorted by x, y).
std::size_t HullSize(const std::vector<Normalized>& points) {
  std::size_t count = 0;
  for (const int direction : {1, -1}) {
    std::vector<Normalized> chain;
    for (std::size_t k = 0; k < points.size(); ++k) {
      const Normalized& p = points[direction > 0 ? k : points.size() - 1 - k];
      while (chain.size() >= 2 && Turn(chain[chain.size() - 2], chain.back(), p) < -1e-15L) chain.pop_back();
      chain.push_back(p);
    }
    count += chain.size() - 1;
  }
  return count;
}

// A Delaunay triangulation of the held points: no flat triangle, no side shared by three, no other
// point inside a circumcircle beyond a relative tolerance, and 2n - 2 - h triangles for h hull points.
void ExpectDelaunay(const DelaunayPointSet& points, const DelaunayTriangleSet& triangles, bool flat) {
  std::map<const DelaunayPoint*, int> index;
  const std::vector<Normalized> normalized = NormalizedPoints(points, index);
  if (flat) {
    EXPECT_TRUE(triangles.empty()) << "points on one line make no triangle";
    return;
  }
  EXPECT_EQ(triangles.size(), 2 * points.size() - 2 - HullSize(normalized));
  std::map<std::pair<int, int>, int> sideUses;
  for (const DelaunayTriangle& t : triangles) {
    const int i[3] = {index.at(t.p1), index.at(t.p2), index.at(t.p3)};
    for (int k = 0; k < 3; ++k) ASSERT_LE(++sideUses[std::minmax(i[k], i[(k + 1) % 3])], 2) << "a side of three triangles";
    Normalized a = normalized[i[0]], b = normalized[i[1]], c = normalized[i[2]];
    const long double turn = Turn(a, b, c);
    ASSERT_NE(turn, 0.0L) << "a flat triangle";
    if (turn < 0) std::swap(b, c);
    for (const Normalized& d : normalized) {
      const long double adx = a.x - d.x, ady = a.y - d.y, bdx = b.x - d.x, bdy = b.y - d.y, cdx = c.x - d.x, cdy = c.y - d.y;
      const long double aLift = adx * adx + ady * ady, bLift = bdx * bdx + bdy * bdy, cLift = cdx * cdx + cdy * cdy;
      const long double det = aLift * (bdx * cdy - cdx * bdy) + bLift * (cdx * ady - adx * cdy) + cLift * (adx * bdy - bdx * ady);
      const long double size = (aLift + bLift + cLift) * (std::fabs(turn) + 1e-12L);
      ASSERT_LE(det, 1e-9L * size) << "a point inside the circumcircle of " << i[0] << " " << i[1] << " " << i[2];
    }
  }
}

struct ScaleCase {
  const char* name;
  std::size_t count;
  double x0, y0, span;  // plan coordinates in [x0, x0 + span) x [y0, y0 + span), as the cloud tests draw them
};
}  // namespace

// The sweep's decisions are exact, so any scale and any far origin triangulate alike, and the
// cavities stay star-shaped (a tolerance on squared radii made them ragged for small clouds and
// released a triangle twice).
TEST(Delaunay, EveryScaleAndOriginTriangulates) {
  const ScaleCase cases[] = {
      {"a millimetre square", 4000, 0, 0, 1e-3},
      {"a micrometre square", 4000, 0, 0, 1e-6},
      {"a thousand kilometres at a far origin", 4000, 500000, 4000000, 1e6},
      {"a metre at a far origin", 2000, 500000, 4000000, 1},
      {"huge coordinates", 300, 0, 0, 1e200},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> plan(0.0, c.span), value(0.0, 4.0);
    DelaunayPointSet points;
    for (std::size_t i = 0; i < c.count; ++i) {
      const double x = c.x0 + plan(rng), y = c.y0 + plan(rng);
      value(rng);
      points.Insert(x, y);
    }
    DelaunayTriangleSet triangles;
    TriangulatePointSet(points, triangles);
    ExpectDelaunay(points, triangles, false);
    ExpectSameAsScan(points);
  }
}

TEST(Delaunay, DegenerateCloudsTriangulate) {
  const OracleCase cases[] = {
      {"three points", [](Cloud& c, std::mt19937&) { c.Add(0, 0), c.Add(1, 0), c.Add(0, 1); }},
      {"a square's corners", [](Cloud& c, std::mt19937&) { c.Add(0, 0), c.Add(1, 0), c.Add(1, 1), c.Add(0, 1); }},
      {"points on a slanted line", [](Cloud& c, std::mt19937&) {
         for (int i = 0; i < 200; ++i) c.Add(3 * i, 2 * i);
       }},
      {"a line and one point beside it", [](Cloud& c, std::mt19937&) {
         for (int i = 0; i < 100; ++i) c.Add(i * 1e-4, 0);
         c.Add(5e-3, 1e-7);
       }},
      {"duplicates", [](Cloud& c, std::mt19937& rng) {
         std::uniform_real_distribution<double> u(0.0, 10.0);
         for (int i = 0; i < 500; ++i) {
           const double x = u(rng), y = u(rng);
           c.Add(x, y), c.Add(x, y), c.Add(x + 5e-9, y - 5e-9);
         }
       }},
      {"a fine grid", [](Cloud& c, std::mt19937&) {  // cocircular everywhere at a small step
         for (int i = 0; i < 30; ++i)
           for (int j = 0; j < 30; ++j) c.Add(i * 1e-5, j * 1e-5);
       }},
  };
  for (const OracleCase& degenerate : cases) {
    SCOPED_TRACE(degenerate.name);
    std::mt19937 rng{7};
    Cloud cloud;
    degenerate.fill(cloud, rng);
    DelaunayTriangleSet triangles;
    TriangulatePointSet(cloud.set, triangles);
    ExpectDelaunay(cloud.set, triangles, std::string(degenerate.name) == "points on a slanted line");
    ExpectSameAsScan(cloud.set);
  }
}
