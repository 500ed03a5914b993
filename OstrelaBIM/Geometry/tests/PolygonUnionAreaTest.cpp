// The union's area against an independent polygon clipper's on random sets of axis-aligned
// rectangles, whose crossings are exact.
#include <gtest/gtest.h>

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <random>
#include <vector>

#include "OstrelaBIM/Geometry/PolygonUnion.h"
#include "TestSupport.h"

namespace {

// The test keeps x0 < x1 and y0 < y1, so each rectangle has area and its corners wind the same way
// in both area functions.
struct Rect {
  int x0, y0, x1, y1;
};

double ReferenceArea(const std::vector<Rect>& rects) {
  ClipperLib::Paths paths;
  for (const Rect& r : rects) paths.push_back({{r.x0, r.y0}, {r.x1, r.y0}, {r.x1, r.y1}, {r.x0, r.y1}});
  ClipperLib::Clipper clipper;
  clipper.AddPaths(paths, ClipperLib::ptSubject, true);
  ClipperLib::Paths solution;
  // Nonzero filling counts ground covered by several rectangles once. Holes come out with negative
  // area, so the plain sum leaves them out.
  clipper.Execute(ClipperLib::ctUnion, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  double area = 0;
  for (const ClipperLib::Path& p : solution) area += ClipperLib::Area(p);
  return std::fabs(area);
}

// Outer outlines and holes wind opposite ways, so their signed areas add up to the union's.
double UnionArea(const std::vector<Rect>& rects) {
  C2DPolygonUnion u;
  for (const Rect& r : rects) {
    const double square[8] = {double(r.x0), double(r.y0), double(r.x1), double(r.y0),
                              double(r.x1), double(r.y1), double(r.x0), double(r.y1)};
    u.AddContour(square, 4, u.m_plane);
  }
  const int count = u.Compute();
  double area = 0, largest = 0;
  for (int i = 0; i < count; ++i) {
    Polygon outline(2 * std::size_t(u.GetContourSize(i)));
    u.GetContour(i, outline.data(), int(outline.size() / 2));
    const double a = SignedArea(outline);
    area += a;
    // A hole is smaller than the outline around it, so the largest outline is an outer one and its
    // sign tells how outer ones wind. An outer -16 with a hole of 4 sums to -12 and is returned as
    // 12.
    if (std::fabs(a) > std::fabs(largest)) largest = a;
  }
  return largest < 0 ? -area : area;
}

}  // namespace

TEST(PolygonUnionArea, RandomRectilinearSetsMatchTheReference) {
  // The seed is fixed, so a failing set turns up again on the next run.
  std::mt19937 random(88);
  std::uniform_int_distribution<int> coordinate(0, 12);
  std::uniform_int_distribution<int> count(2, 8);
  for (int set = 0; set < 1000; ++set) {
    std::vector<Rect> rects;
    for (int n = count(random); n > 0; --n) {
      int x0 = coordinate(random), x1 = coordinate(random), y0 = coordinate(random), y1 = coordinate(random);
      // Equal coordinates would give a rectangle without area; moving one makes it 1 wide, so
      // coordinates can reach 13.
      if (x0 == x1) ++x1;
      if (y0 == y1) ++y1;
      rects.push_back({std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)});
    }
    const double expected = ReferenceArea(rects);
    const double got = UnionArea(rects);
    // Whole-number corners make whole-number areas, so the tolerance covers rounding only.
    if (std::fabs(got - expected) > 1e-9) {
      std::string text;
      for (const Rect& r : rects)
        text += "(" + std::to_string(r.x0) + "," + std::to_string(r.y0) + ")-(" + std::to_string(r.x1) + "," +
                std::to_string(r.y1) + ") ";
      // Does not end the loop, so every differing set is listed with its rectangles.
      ADD_FAILURE() << "set " << set << ": " << got << " instead of " << expected << " for " << text;
    }
  }
}
