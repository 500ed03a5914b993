/*
 * Cuts the unit square with open and closed subject polylines and checks how many pieces come
 * back, in what order, with how many points and what area. Compute2D takes plain x,y pairs, while
 * Compute projects a spatial subject first. Both leave their pieces in the clipper object, where
 * GetPieceCount, GetContourSize and GetContour read them, so a compute call has to come before any
 * reading.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "OstrelaBIM/Geometry/PolygonClipper.h"
#include "TestSupport.h"

namespace {

const Polygon kUnitSquare = {0, 0, 1, 0, 1, 1, 0, 1};

// Each buffer holds two doubles per point, but the capacity given to GetContour counts points,
// hence the division by 2.
std::vector<Polygon> Pieces(const C2DPolygonClipper& clipper) {
  std::vector<Polygon> pieces(std::size_t(clipper.GetPieceCount()));
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    pieces[i].resize(2 * std::size_t(clipper.GetContourSize(int(i))));
    EXPECT_EQ(clipper.GetContour(int(i), pieces[i].data(), int(pieces[i].size() / 2)), 1);
  }
  return pieces;
}

bool HasPoint(const Polygon& p, double x, double y) {
  for (std::size_t i = 0; i + 1 < p.size(); i += 2)
    if (std::abs(p[i] - x) < 1e-12 && std::abs(p[i + 1] - y) < 1e-12) return true;
  return false;
}

}  // namespace

TEST(PolygonClipper, SplitsTheUnitSquare) {
  struct Case {
    const char* name;
    Polygon subject;
    bool subjectClosed;
    std::vector<std::size_t> points;  // per piece
    // Compared without sign. In the second case the path enters at (0.5, 0) and leaves at (1,
    // 0.5), cutting off a 0.5 by 0.5 corner of area 0.25 with four points and leaving 0.75 with
    // six.
    std::vector<double> areas;        // per piece
  } const cases[] = {
      {"a line through opposite edges", {-1, 0.5, 2, 0.5}, false, {4, 4}, {0.5, 0.5}},
      {"in from below to the centre, out through the right", {0.5, -1, 0.5, 0.5, 2, 0.5}, false, {4, 6}, {0.25, 0.75}},
      {"four crossings cut along the first run only", {0.25, -1, 0.25, 2, 0.75, 2, 0.75, -1}, false, {6, 4}, {0.75, 0.25}},
      {"a line along the boundary", {-1, 0, 2, 0}, false, {}, {}},
      {"a line outside", {-1, 2, 2, 2}, false, {}, {}},
      // Closed subjects start at their vertex farthest from the square and turn its way.
      {"a closed subject turning the same way", {0.5, -1, 2, -1, 2, 0.5, 0.5, 0.5}, true, {6, 4}, {0.75, 0.25}},
      {"a closed subject turning the other way", {0.5, 0.5, 2, 0.5, 2, -1, 0.5, -1}, true, {6, 4}, {0.75, 0.25}},
  };
  for (const Case& c : cases) {
    C2DPolygonClipper clipper;
    const int count = clipper.Compute2D(c.subject.data(), int(c.subject.size() / 2), c.subjectClosed,
                                        kUnitSquare.data(), 4, true);
    const std::vector<Polygon> pieces = Pieces(clipper);
    // A mismatch has to stop the test here, because the loop below indexes the expected lists by
    // piece.
    ASSERT_EQ(std::size_t(count), c.points.size()) << c.name;
    ASSERT_EQ(pieces.size(), c.points.size()) << c.name;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_EQ(pieces[i].size() / 2, c.points[i]) << c.name << " piece " << i;
      EXPECT_NEAR(std::abs(SignedArea(pieces[i])), c.areas[i], 1e-12) << c.name << " piece " << i;
    }
  }
}

TEST(PolygonClipper, PiecesComeBackAlongTheInsideVertex) {
  const Polygon subject = {0.5, -1, 0.5, 0.5, 2, 0.5};
  C2DPolygonClipper clipper;
  ASSERT_EQ(clipper.Compute2D(subject.data(), 3, false, kUnitSquare.data(), 4, true), 2);
  const std::vector<Polygon> pieces = Pieces(clipper);
  // Along the square from one crossing to the other, then back through the subject's inside vertex.
  EXPECT_EQ(pieces[0], (Polygon{0.5, 0, 1, 0, 1, 0.5, 0.5, 0.5}));
  EXPECT_EQ(pieces[1], (Polygon{1, 0.5, 1, 1, 0, 1, 0, 0, 0.5, 0, 0.5, 0.5}));
}

TEST(PolygonClipper, ProjectsASpatialSubjectOntoThePlane) {
  // The heights 5 and 7 differ, yet seen along z this is the line y = 0.5, which halves the
  // square. The array holds addresses, so both points must outlive the call.
  CVector a(-1, 0.5, 5), b(2, 0.5, 7);
  CVectorPtrArray subject;
  subject.Add(&a);
  subject.Add(&b);
  const bool open = false, closed = true;
  const double offset = 0;
  C2DPolygonClipper clipper;
  EXPECT_EQ(clipper.Compute(CVector(0, 0, -1), subject, &open, kUnitSquare.data(), 4, CVector(0, 0, 1), &offset,
                            &closed),
            2);
  for (const Polygon& piece : Pieces(clipper)) EXPECT_TRUE(HasPoint(piece, 1, 0.5) && HasPoint(piece, 0, 0.5));

  CVectorPtrArray single;
  single.Add(&a);
  C2DPolygonClipper none;
  // One point makes no segment, so nothing is cut.
  EXPECT_EQ(none.Compute(CVector(0, 0, -1), single, &open, kUnitSquare.data(), 4, CVector(0, 0, 1), &offset, &closed),
            0);
}

TEST(PolygonClipper, GetContourBounds) {
  const Polygon subject = {-1, 0.5, 2, 0.5};
  C2DPolygonClipper clipper;
  ASSERT_EQ(clipper.Compute2D(subject.data(), 2, false, kUnitSquare.data(), 4, true), 2);
  // Room for five points; 9 is no coordinate of the square, so an entry left untouched shows.
  double points[10] = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
  EXPECT_EQ(clipper.GetContour(2, points, 4), 0);
  EXPECT_EQ(points[0], 9);
  EXPECT_EQ(clipper.GetContour(0, points, 2), 1);
  EXPECT_EQ(points[4], 9);
  // Fewer points than the piece's four may be asked for, more may not.
  EXPECT_THROW(clipper.GetContour(0, points, 5), std::out_of_range);
  EXPECT_EQ(clipper.Compute2D(subject.data(), 1, false, kUnitSquare.data(), 4, true), 0);
}
