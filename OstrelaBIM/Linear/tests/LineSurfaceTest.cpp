// Crossing lists: path order, the reference rule, merges, splits, trims, world points and rings.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "OstrelaBIM/Linear/LineSurface.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"

namespace {

// Keeps the stored order and does not sort, so a comparison checks the order of the points as well
// as their places.
std::vector<double> Xs(const CLineSurface& list) {
  std::vector<double> xs;
  for (int i = 0; i < list.GetCount(); ++i) xs.push_back(list.GetPoint(i)->dX);
  return xs;
}

std::vector<int> References(const CLineSurface& list) {
  std::vector<int> references;
  for (int i = 0; i < list.GetCount(); ++i) references.push_back(list.GetPoint(i)->nReference);
  return references;
}

// The two added points lie 0.0005 apart and become one between the list's ends, hence three
// points. The flags of both are joined, 0x1 | 0x2 = 0x3, whichever reference wins.
TEST(LineSurface, PointsCloserThanAThousandthMergeByTheReferenceRule) {
  struct Case {
    const char* name;
    int first, second, kept;
  };
  // Reference 0 means none. The rows cover both arrival orders, since the smaller absolute value
  // has to win whether it comes first or second.
  const Case cases[] = {
      {"a negative one always wins", 3, -7, -7},
      {"the smaller absolute value wins", 5, 2, 2},
      {"a larger one loses", 2, 5, 2},
      {"any wins over none", 0, 9, 9},
      {"none changes nothing", 4, 0, 4},
  };
  const CVector along(1, 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CLineSurface list(0, 0, 10, 0, 0);
    list.AddOrUpdatePoint(5, 0, along, c.first, 0x1);
    list.AddOrUpdatePoint(5.0005, 0, along, c.second, 0x2);
    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetPoint(1)->nReference, c.kept);
    EXPECT_EQ(list.GetPoint(1)->dwFlags, 0x3u);
  }
}

TEST(LineSurface, PathOrderAndAppends) {
  CLineSurface list(0, 0, 10, 0, 0);
  list.AddPoint(7, 0, CVector(1, 0, 0), 0, 0);
  // AddPoint places a point by its position along the direction and does not merge: the second 3
  // stays beside the first, unlike with AddOrUpdatePoint.
  list.AddPoint(3, 0, CVector(1, 0, 0), 0, 0);
  list.AddPoint(3, 0, CVector(1, 0, 0), 0, 0);
  EXPECT_EQ(Xs(list), (std::vector<double>{0, 3, 3, 7, 10}));
  CLineSurface unordered(0, 0, 10, 0, 0);
  unordered.AddPoint(5, 0, CVector(0, 0, 0), 0, 0);
  EXPECT_EQ(Xs(unordered), (std::vector<double>{0, 10, 5})) << "a null direction appends";
  // No point lies near x = 2, so this call appends, and the new point goes to the end instead of
  // its place along the chord.
  unordered.UpdateOrAppendPoint(2, 0, 0, 0);
  EXPECT_EQ(Xs(unordered), (std::vector<double>{0, 10, 5, 2}));
  CLineSurface two(0, 0, 10, 0, 0);
  // With just the two ends there is nothing to drop and the answer is false. The longer list below
  // loses its inner points and answers true.
  EXPECT_FALSE(two.CompactPoints());
  EXPECT_EQ(two.GetCount(), 2);
  EXPECT_TRUE(list.CompactPoints());
  EXPECT_EQ(Xs(list), (std::vector<double>{0, 10}));
}

TEST(LineSurface, SplitAtASharedSegment) {
  CLineSurface other(0, 0, 10, 0, 0);
  other.AddPoint(4, 0, CVector(1, 0, 0), 0, 0);
  {
    // This list is exactly the other's second segment, so nothing remains on either side: both
    // results stay null and the list is emptied.
    CLineSurface list(4, 0, 10, 0, 0);
    std::unique_ptr<CLineSurface> first, second;
    EXPECT_TRUE(list.SplitAtOverlap(other, first, second));
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
  }
  {
    // 0 - 4 - 10 - 12 against 0 - 4 - 10: the first shared segment is 0 - 4.
    CLineSurface list(0, 0, 12, 0, 0);
    list.AddPoint(4, 0, CVector(1, 0, 0), 0, 0);
    list.AddPoint(10, 0, CVector(1, 0, 0), 0, 0);
    std::unique_ptr<CLineSurface> first, second;
    // Nothing lies before the shared segment 0 - 4, so the first part is null. The rest comes back
    // whole as 4, 10, 12, although 4 - 10 is shared too: one call splits at one segment, and a
    // caller who wants the rest split has to call again.
    EXPECT_TRUE(list.SplitAtOverlap(other, first, second));
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(Xs(*second), (std::vector<double>{4, 10, 12}));
  }
  {
    CLineSurface apart(20, 0, 30, 0, 0);
    std::unique_ptr<CLineSurface> first, second;
    EXPECT_FALSE(apart.SplitAtOverlap(other, first, second));
    EXPECT_EQ(apart.GetCount(), 2);
  }
}

TEST(LineSurface, TrimKeepsTheStretchBetweenReferencedPoints) {
  CLineSurface list(0, 0, 10, 0, 0);
  for (double x : {2.0, 4.0, 6.0, 8.0}) list.AddPoint(x, 0, CVector(1, 0, 0), 0, 0);
  // The copy has to be taken before the references are set below, as it stands for the list
  // without any.
  CLineSurface unreferenced(list);
  unreferenced.TrimAroundPoint(5, 0, CVector(1, 0, 0));
  EXPECT_EQ(unreferenced.GetCount(), 6) << "no referenced points: the whole list";
  // Indices 1 and 4 are x = 2 and x = 8, the referenced points on either side of x = 5. The trim
  // cuts the ends 0 and 10 away and keeps both referenced points along with the plain ones between
  // them.
  list.GetPoint(1)->SetReference(3);
  list.GetPoint(4)->SetReference(8);
  list.TrimAroundPoint(5, 0, CVector(1, 0, 0));
  EXPECT_EQ(Xs(list), (std::vector<double>{2, 4, 6, 8}));
}

TEST(LineSurface, AppendJoinsEqualEnds) {
  CLineSurface list(0, 0, 1, 0, 1);
  CLineSurface next(1, 0, 1, 1, 2);
  // The joint at (1, 0) meets a point without a reference, so -4 is kept there, and the flags
  // become 1 | 2 = 3.
  next.GetPoint(0)->SetReference(-4);
  list.AppendList(next);
  EXPECT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetPoint(1)->dwFlags, 3u);
  EXPECT_EQ(list.GetPoint(1)->nReference, -4);
  // This edge runs from the list's last point back to its first. No point is added, but the start
  // takes up the edge's flag: 1 | 4 = 5.
  CLineSurface closing(1, 1, 0, 0, 4);
  list.AppendList(closing);
  EXPECT_EQ(list.GetCount(), 3) << "both ends of the closing edge were there";
  EXPECT_EQ(list.GetPoint(0)->dwFlags, 5u);
}

TEST(LineSurface, MergeMarksWhatItAdds) {
  CLineSurface list(0, 0, 10, 0, 0);
  CLineSurface other(0, 0, 10, 0, 0);
  other.AddPoint(5, 0, CVector(1, 0, 0), 6, 0x10000);
  // This point lies 3 off the chord of the receiving list. The merge passes it over, so its
  // reference 7 does not turn up below.
  other.UpdateOrAppendPoint(5, 3, 7, 0);
  EXPECT_TRUE(list.MergePointsFrom(other));
  ASSERT_EQ(list.GetCount(), 3);
  // The top bit is the mark of the merge, added to the point's own 0x10000. The shared ends were
  // there already and get no mark, so RemoveMarkedPoints brings back the list as it was before the
  // merge.
  EXPECT_EQ(list.GetPoint(1)->dwFlags, 0x80010000u);
  EXPECT_EQ(References(list), (std::vector<int>{0, 6, 0}));
  EXPECT_TRUE(list.RemoveMarkedPoints());
  EXPECT_EQ(Xs(list), (std::vector<double>{0, 10}));
}

TEST(LineSurface, CrossingsOfChordsAndSegments) {
  CLineSurface list(0, 0, 10, 0, 0);
  CLineSurface across(5, -5, 5, 5, 0);
  // The crossing goes into both lists, which is why the other one also grows to three points.
  list.AddCrossing(across);
  EXPECT_EQ(Xs(list), (std::vector<double>{0, 5, 10}));
  EXPECT_EQ(across.GetCount(), 3);
  CLineSurface parallel(0, 1, 10, 1, 0);
  list.AddChordIntersection(parallel, 9);
  EXPECT_EQ(list.GetCount(), 3);
  // A panel from x = 2 to 3 across the chord: its two sides along y cross the chord, its two sides
  // along x run parallel to it and give nothing.
  const double panel[] = {2, -1, 3, -1, 3, 1, 2, 1};
  list.AddDropPanelCrossings(panel, 4);
  EXPECT_EQ(Xs(list), (std::vector<double>{0, 2, 3, 5, 10}));
  EXPECT_EQ(list.GetPoint(1)->dwFlags, CLineSurfacePt::kDropPanelCrossing);
  double x = 0, y = 0;
  // The lines would meet at (2, 0), but the first segment ends at x = 1, far beyond the tolerance
  // of 0.001.
  EXPECT_FALSE(IntersectSegments2D(CVector(0, 0, 0), CVector(1, 0, 0), CVector(2, -1, 0), CVector(2, 1, 0), x, y, 0.001));
}

TEST(LineSurface, CopyPointsReturnsTheFullCount) {
  CLineSurface list(0, 0, 10, 0, 0);
  list.AddPoint(5, 0, CVector(1, 0, 0), 3, 0x20000);
  list.UpdateWorldPoints(CVector(0, 0, 1), nullptr, 2);
  double xyz[6] = {};
  // The flags array has one entry more than the count asked for, so a write past that count would
  // change its last -1. A null pointer skips that output.
  int references[2] = {}, flags[3] = {-1, -1, -1};
  EXPECT_EQ(list.CopyPoints(xyz, references, nullptr, flags, 2), 3);
  EXPECT_DOUBLE_EQ(xyz[3], 5);
  EXPECT_DOUBLE_EQ(xyz[5], 2);
  EXPECT_EQ(references[1], 3);
  EXPECT_EQ(flags[2], -1) << "only as many as asked";
  // The chord is 10 long, short of 20, so the third point alone decides. The two-point list below
  // fails the same limit.
  EXPECT_TRUE(list.IsLongEnough(20)) << "three points are long enough";
  EXPECT_FALSE(CLineSurface(0, 0, 10, 0, 0).IsLongEnough(20));
  // Short of the limit by 5e-9 and still accepted, so the length test has a small tolerance.
  CLineSurface shortOne(0, 0, 0.1 - 5e-9, 0, 0);
  EXPECT_TRUE(shortOne.IsLongEnough(0.1));
  EXPECT_TRUE(list.HasSegmentLongerThan(4.9));
  // Both segments are exactly 5 long, and the comparison is strict.
  EXPECT_FALSE(list.HasSegmentLongerThan(5));
}

TEST(LineSurface, WorldPointsOfAVerticalPlane) {
  CLineSurface list(1, 2, 3, 2, 0);
  list.UpdateWorldPoints(CVector(1, 0, 0), nullptr, 4);
  CMat4x4 toPlane;
  toPlane.SetWorldToOCS(CVector(0, 0, 0), CVector(1, 0, 0));
  // Takes the world point back into the plane's own axes, where the list's coordinates (3, 2) and
  // the level 4 must reappear.
  const CVector local = list.GetPoint(1)->vPoint * toPlane;
  EXPECT_NEAR(local.x, 3, 1e-12);
  EXPECT_NEAR(local.y, 2, 1e-12);
  EXPECT_NEAR(local.z, 4, 1e-12);
  EXPECT_NEAR(list.GetPoint(1)->vPoint.x, 4, 1e-12) << "the level lies along the normal";
}

TEST(LineSurface, RingsOfRibSections) {
  ASSERT_TRUE(EnsureGlContext());
  CLineSurface list(0, 0, 5, 0, 0);
  list.UpdateWorldPoints(CVector(0, 0, 1), nullptr, 0);
  // A single value is a radius and gives a ring of 25 points. Several are x, y pairs of a polygon,
  // with one ring point for each corner.
  const double radius[] = {0.2};
  EXPECT_EQ(list.BuildRings(1, radius, nullptr, 0, 0, 0), 25);
  EXPECT_NEAR(list.GetStartRing()[0].Distance(CVector(0, 0, 0)), 0.2, 1e-12);
  EXPECT_NEAR(list.GetEndRing()[0].x, 5, 1e-12);
  const double square[] = {-0.1, -0.1, 0.1, -0.1, 0.1, 0.1, -0.1, 0.1};
  EXPECT_EQ(list.BuildRings(4, square, nullptr, 0, 0, 0), 4);
  // An empty section also clears the rings left by the call before, so a caller has to expect a
  // null start ring.
  EXPECT_EQ(list.BuildRings(0, nullptr, nullptr, 0, 0, 0), 0);
  EXPECT_EQ(list.GetStartRing(), nullptr);
  CLineSurface::SectionLook look;
  look.colour = RGB(200, 0, 0);
  look.outline = true;
  const CCapture circle = CaptureDrawing([&] { list.Draw(1, radius, look, {}); });
  EXPECT_GT(CountPolygons(circle), 25);
  EXPECT_EQ(list.GetStartRing(), nullptr) << "the rings live for one drawing";
  // The outline: both rings, and the edges between them only for a polygon.
  const int circleLines = CountLines(circle);
  // A square gives two rings of 4 lines and 4 edges between them, 12 in all. The circle gives its
  // two rings alone, 50 lines.
  const int squareLines = CountLines(CaptureDrawing([&] { list.Draw(4, square, look, {}); }));
  EXPECT_EQ(squareLines, 2 * 4 + 4);
  EXPECT_EQ(circleLines, 2 * 25);
}

// Records what the hidden-line projection receives.
class CProjectionRecorder : public IHiddenLineProjector {
 public:
  // Keeps the normal by value and drops the points, so the recorder holds no pointer into the
  // caller's data after the call.
  void AddPolygon(int handle, const CVector*, int count, const CVector& normal, short colour, int) override {
    polygons.push_back({handle, count, normal, colour});
  }
  struct Polygon {
    int handle, count;
    CVector normal;
    short colour;
  };
  std::vector<Polygon> polygons;
};

TEST(LineSurface, TheDirectionArrowsHeadPointsAlongTheChord) {
  ASSERT_TRUE(EnsureGlContext());
  CLineSurface list(0, 0, 4, 0, 0);
  list.UpdateWorldPoints(CVector(0, 0, 1), nullptr, 0);
  double apex = -1;
  // The tip is the drawn point farthest along x, as the chord runs that way: three quarters of 4
  // is 3. A default list has no chord and must draw nothing.
  for (const CCapturedVertex& v : DistinctPoints(CaptureDrawing([&] { list.DrawDirectionArrow(); }))) apex = std::max(apex, v.x);
  EXPECT_NEAR(apex, 3, 1e-3) << "the tip three quarters along";
  EXPECT_TRUE(CaptureDrawing([&] { CLineSurface().DrawDirectionArrow(); }).empty());
}

TEST(LineSurface, ProjectionOutputOfASweptSquare) {
  CLineSurface list(0, 0, 5, 0, 0);
  list.UpdateWorldPoints(CVector(0, 0, 1), nullptr, 0);
  const double square[] = {-0.1, -0.1, 0.1, -0.1, 0.1, 0.1, -0.1, 0.1};
  CProjectionRecorder projector;
  list.OutputToProjection(projector, 31, nullptr, 4, square, {});
  // The four sides come first and the two caps last, start before end, so indices 4 and 5 are the
  // caps, with normals pointing out of the sweep.
  ASSERT_EQ(projector.polygons.size(), 4u + 2u);
  EXPECT_EQ(projector.polygons[4].normal, CVector(-1, 0, 0));
  EXPECT_EQ(projector.polygons[5].normal, CVector(1, 0, 0));
  for (const auto& polygon : projector.polygons) {
    EXPECT_EQ(polygon.handle, 31);
    EXPECT_EQ(polygon.colour, 7);
  }
  CLineSurface empty;
  // The recorder still holds the six polygons from above, so an unchanged count shows that an
  // empty list sends nothing.
  empty.OutputToProjection(projector, 31, nullptr, 4, square, {});
  EXPECT_EQ(projector.polygons.size(), 6u);
}

}  // namespace

namespace {

TEST(LineSurface, CopiesBeforeAndAfterAPoint) {
  CLineSurface other(0, 0, 10, 0, 0);
  for (double x : {2.0, 4.0, 8.0}) other.AddPoint(x, 0, CVector(1, 0, 0), int(x), 0);
  // The point lies between 4 and 8 and is not in the other list. Both copies still include it, as
  // the last point of one and the first of the other.
  const CLineSurfacePt at(5, 0, 0, 0);
  CLineSurface before, after;
  EXPECT_TRUE(before.CopyPointsBefore(other, at));
  EXPECT_EQ(Xs(before), (std::vector<double>{0, 2, 4, 5}));
  EXPECT_TRUE(after.CopyPointsAfter(other, at));
  EXPECT_EQ(Xs(after), (std::vector<double>{5, 8, 10}));
  CLineSurface none;
  EXPECT_FALSE(none.CopyPointsBefore(CLineSurface(), at)) << "the other needs two points";
}

TEST(LineSurface, CofferCrossingsAddTheirFlags) {
  CLineSurface list(0, 0, 10, 0, 0);
  list.AddPoint(6, 0, CVector(1, 0, 0), 4, 0);
  // The sides at x = 3 and x = 6 cross the chord. The second meets the point already at 6, which
  // gains the flag without a second point being added. The 9 passed below does not become the new
  // point's reference.
  const CVector coffer[4] = {CVector(3, -1, 0), CVector(6, -1, 0), CVector(6, 1, 0), CVector(3, 1, 0)};
  list.AddCofferCrossings(coffer, 9, CLineSurfacePt::kCofferCrossing);
  EXPECT_EQ(Xs(list), (std::vector<double>{0, 3, 6, 10}));
  EXPECT_EQ(list.GetPoint(1)->nReference, 0);
  EXPECT_EQ(list.GetPoint(2)->nReference, 4) << "the point already there keeps its reference";
  EXPECT_EQ(list.GetPoint(2)->dwFlags, CLineSurfacePt::kCofferCrossing);
}

}  // namespace
