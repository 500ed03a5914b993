// Line primitives read back through GL feedback.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GlCapture.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"

namespace {

class LinePrimitives : public ::testing::Test {
 protected:
  // A fatal failure here makes gtest skip the test body, so no test draws without a context.
  void SetUp() override { ASSERT_TRUE(EnsureGlContext()); }
};

// The end points of every segment in drawing order: a strip of n points gives n - 1 segments.
std::vector<CCapturedVertex> SegmentStarts(const CCapture& capture) {
  // Taking the first vertex of each line gives a closed loop of n points n starts, while an open
  // strip's last point does not appear.
  std::vector<CCapturedVertex> starts;
  for (const CCapturedPrimitive& p : capture)
    if (p.token == GL_LINE_TOKEN || p.token == GL_LINE_RESET_TOKEN) starts.push_back(p.vertices[0]);
  return starts;
}

// With n = 4 the step is 90 degrees and the points lie at 45, 135, 225 and 315 degrees. With n = 2
// they lie at 90 and 270, and the loop runs there and back as two segments.
TEST_F(LinePrimitives, CircleOutlinePointsSitHalfAStepOffTheAxes) {
  struct Case {
    int n;
    std::vector<std::pair<double, double>> points;
  };
  const double h = std::sqrt(0.5);
  const Case cases[] = {
      {4, {{h, h}, {-h, h}, {-h, -h}, {h, -h}}},
      {2, {{0, 1}, {0, -1}}},
  };
  for (const Case& c : cases) {
    const CCapture capture = CaptureDrawing([&] { DrawCircleOutline(CVector(0, 0, 0), 1.0, c.n); });
    const auto starts = SegmentStarts(capture);
    ASSERT_EQ(starts.size(), c.points.size()) << "n = " << c.n;
    for (std::size_t i = 0; i < starts.size(); ++i) {
      EXPECT_NEAR(starts[i].x, c.points[i].first, 1e-5) << "n = " << c.n << " point " << i;
      EXPECT_NEAR(starts[i].y, c.points[i].second, 1e-5) << "n = " << c.n << " point " << i;
    }
  }
}

// A full turn takes 25 segments. From pi/2 to 0 the arc goes on through pi and 3pi/2, three
// quarters of a turn: 25 * 0.75 = 18.75, matching the 19 expected. An eighth of a turn would be
// about 3 at that rate, yet ten are expected, so short arcs are divided more finely.
TEST_F(LinePrimitives, ArcOutlineStepsAndEnds) {
  struct Case {
    const char* name;
    double start, end;
    std::size_t segments;
    double lastAngle;
  };
  const Case cases[] = {
      {"0 to 0 is a full turn back to the start", 0, 0, 25, 0},
      {"0 to pi/4 takes ten steps", 0, kPi / 4, 10, kPi / 4},
      {"0 to 2pi takes 25 steps", 0, 2 * kPi, 25, 2 * kPi},
      {"a negative sweep turns the long way", kPi / 2, 0, 19, 0},
  };
  for (const Case& c : cases) {
    const CCapture capture = CaptureDrawing([&] { DrawArcOutline(CVector(0, 0, 0), 1.0, c.start, c.end, 0.0); });
    ASSERT_EQ(std::size_t(CountLines(capture)), c.segments) << c.name;
    // The second vertex of the last line is the arc's end, provided the segments are drawn from
    // start to end. The assertion above keeps back() off an empty capture.
    const CCapturedVertex& last = capture.back().vertices[1];
    EXPECT_NEAR(last.x, std::cos(c.lastAngle), 1e-5) << c.name;
    EXPECT_NEAR(last.y, std::sin(c.lastAngle), 1e-5) << c.name;
  }
  // pi/4 over ten steps: the first step is pi/40.
  const CCapture eighth = CaptureDrawing([] { DrawArcOutline(CVector(0, 0, 0), 1.0, 0, kPi / 4, 0.0); });
  EXPECT_NEAR(eighth[0].vertices[1].x, std::cos(kPi / 40), 1e-5);
}

// Needs no GL context, hence no fixture. The capacity of one exact turn is the reference, so the
// cases hold if the number of steps per turn changes.
TEST(ArcDivision, SweepsBeyondATurnOrNotFiniteStayBounded) {
  const double fullTurn = 2 * kPi;
  const CArcDivision turn = DivideArc(fullTurn);
  struct Case {
    const char* name;
    double sweep;
    double dividedSweep;
    int capacity;
  };
  const Case cases[] = {
      {"a sweep of many turns is one turn", 1e6 * fullTurn, fullTurn, turn.capacity},
      {"a sweep past the int range is one turn", 1e300, fullTurn, turn.capacity},
      {"an infinite sweep is only its end", INFINITY, 0, 1},
      {"a sweep that is not a number is only its end", NAN, 0, 1},
  };
  for (const Case& c : cases) {
    const CArcDivision arc = DivideArc(c.sweep);
    EXPECT_EQ(arc.sweep, c.dividedSweep) << c.name;
    EXPECT_EQ(arc.capacity, c.capacity) << c.name;
  }
}

// The check is an upper bound because a sweep that is not finite may leave no segment at all. The
// second pair's difference, 2e300, is still a finite double.
TEST_F(LinePrimitives, ArcOutlineOfHugeAnglesDrawsAtMostATurn) {
  const double angles[][2] = {{0, 1e300}, {-1e300, 1e300}, {0, INFINITY}, {NAN, 1}};
  for (const auto& a : angles)
    EXPECT_LE(CountLines(CaptureDrawing([&] { DrawArcOutline(CVector(0, 0, 0), 1.0, a[0], a[1], 0.0); })), 25)
        << a[0] << " to " << a[1];
}

TEST_F(LinePrimitives, ArcAndCylinderHeights) {
  // A negative height draws only the base arc; a positive one adds the top and the verticals.
  const int base = CountLines(CaptureDrawing([] { DrawArcOutline(CVector(0, 0, 0), 1.0, 0, kPi, 0.0); }));
  EXPECT_EQ(CountLines(CaptureDrawing([] { DrawArcOutline(CVector(0, 0, 0), 1.0, 0, kPi, -1.0); })), base);
  // Two arcs of base segments each, and a vertical at each of the base + 1 points of the open arc:
  // a base of 10 would give 31 lines.
  EXPECT_EQ(CountLines(CaptureDrawing([] { DrawArcOutline(CVector(0, 0, 0), 1.0, 0, kPi, 1.0); })),
            2 * base + base + 1);
  // The cylinder keeps its height's sign: the top circle of -1 lies below the base.
  const CCapture cylinder = CaptureDrawing([] { DrawCylinderOutline(CVector(0, 0, 0), 1.0, -1.0, 4, 1); });
  EXPECT_EQ(CountLines(cylinder), 4 + 4 + 4);
  // Reads the last line drawn, so it relies on that line starting on the top circle.
  EXPECT_NEAR(cylinder.back().vertices[0].z, -1.0, 1e-5);
}

TEST_F(LinePrimitives, PolylineClosedFlagAndExtrusion) {
  const CVector square[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const CVector roof[] = {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  EXPECT_EQ(CountLines(CaptureDrawing([&] { DrawPolylineVA(square, 4, 1); })), 4);
  EXPECT_EQ(CountLines(CaptureDrawing([&] { DrawPolylineVA(square, 4, 0); })), 3);
  EXPECT_EQ(CountLines(CaptureDrawing([&] { DrawPolylineVA(nullptr, 4, 0); })), 0);
  // Without a top it is the base polyline; with one, base, top and the verticals.
  const CCapture plain = CaptureDrawing([&] { DrawPolylineVA(square, 4, 1); });
  const CCapture noTop = CaptureDrawing([&] { DrawExtrudedPolylineVA(square, nullptr, 4, 1, 1); });
  ASSERT_EQ(plain.size(), noTop.size());
  // Compares the x of each segment's end, in drawing order; the size assertion above keeps the
  // indices in range.
  for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_NEAR(plain[i].vertices[1].x, noTop[i].vertices[1].x, 1e-9);
  // Four base edges, four top edges and four verticals; open and without verticals, the next line
  // expects 3 + 3.
  EXPECT_EQ(CountLines(CaptureDrawing([&] { DrawExtrudedPolylineVA(square, roof, 4, 1, 1); })), 12);
  EXPECT_EQ(CountLines(CaptureDrawing([&] { DrawExtrudedPolylineVA(square, roof, 4, 0, 0); })), 6);
}

TEST_F(LinePrimitives, LongPolylineDrawsWhole) {
  // More points than 16-bit indices reach.
  std::vector<CVector> points(70000);
  // The coordinates cycle within -3..3 and -2..2, inside the default view of +-8, because a
  // segment clipped away would not be counted. Neighbouring points always differ, so no segment
  // has zero length. At 15 floats a line the 69999 segments take 1049985, within the capture
  // buffer's 4194304.
  for (std::size_t i = 0; i < points.size(); ++i) points[i] = CVector(double(i % 7) - 3, double(i % 5) - 2, 0);
  EXPECT_EQ(CountLines(CaptureDrawing([&] { DrawPolylineVA(points.data(), int(points.size()), 0); })), 69999);
}

TEST_F(LinePrimitives, FaceEdgeBits) {
  const CVector c0(0, 0, 0), c1(1, 0, 0), c2(1, 1, 0), c3(0, 1, 0);
  // Each set bit of hidden leaves out one edge: 1 | 4 takes two from the quadrilateral's four, and
  // 15 takes them all.
  struct Case {
    int quadrilateral;
    char hidden;
    int segments;
  };
  // Bit 8 of a triangle names no edge of it: all three are drawn.
  const Case cases[] = {{0, 0, 3}, {0, 4, 2}, {0, 8, 3}, {1, 0, 4}, {1, 1 | 4, 2}, {1, 15, 0}};
  for (const Case& c : cases) {
    const CCapture capture = CaptureDrawing([&] { DrawFace3DEdges(c0, c1, c2, c3, c.quadrilateral, c.hidden); });
    // The cast prints the bits as a number instead of a character.
    EXPECT_EQ(CountLines(capture), c.segments) << int(c.hidden);
  }
  // A triangle with bit 4 leaves out c2-c0: no segment ends at the origin coming from c2.
  for (const CCapturedPrimitive& p : CaptureDrawing([&] { DrawFace3DEdges(c0, c1, c2, c3, 0, 4); }))
    EXPECT_FALSE(std::fabs(p.vertices[0].y - 1) < 1e-6 && std::fabs(p.vertices[1].y) < 1e-6);
}

TEST_F(LinePrimitives, MeshGridAndBoxes) {
  const CVector grid[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}};
  // Two rows of three points and three columns of two.
  EXPECT_EQ(CountLines(CaptureDrawing([&] { DrawMeshGridLines(grid, 2, 3, 0, 0); })), 2 * 2 + 3 * 1);
  // Closing a row of three points adds a third segment. Closing a column of two points runs there
  // and back, so it counts 2 instead of 1, and the total is 6 + 6 = 12.
  EXPECT_EQ(CountLines(CaptureDrawing([&] { DrawMeshGridLines(grid, 2, 3, 1, 1); })), 2 * 3 + 3 * 2);
  const CVector b[] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const CVector t[] = {{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
  EXPECT_EQ(CountLines(CaptureDrawing([&] { DrawHexahedronEdges(b[0], b[1], b[2], b[3], t[0], t[1], t[2], t[3]); })),
            12);
  const CCapture topAndBottom = CaptureDrawing([&] { DrawHexahedronFaceOutlines(b, t, 2 | 8); });
  EXPECT_EQ(CountLines(topAndBottom), 8);
  // Equal heights at both ends show that the two chosen faces are level; a side face would bring
  // in uprights from z 0 to 1.
  for (const CCapturedPrimitive& p : topAndBottom) EXPECT_NEAR(p.vertices[0].z, p.vertices[1].z, 1e-6);
}

// The parallels at 0 and 180 degrees would shrink to points at the poles, so 32 meridian segments
// and 24 parallel segments remain.
TEST_F(LinePrimitives, SphereSkipsThePoleParallel) {
  // 4 half-meridian divisions, 8 meridians: 8 strips of 5 points, parallels at 45, 90 and 135 degrees.
  const CCapture capture = CaptureDrawing([] { DrawSphereWireframe(CVector(0, 0, 0), 1.0, 4, 8); });
  EXPECT_EQ(CountLines(capture), 8 * 4 + 3 * 8);
}

// Draws straight into the context, not through a capture: the capture's glPopAttrib would itself
// restore the colour and the stipple, and the test would pass whatever the routine left behind.
// Blue would read 0 if the red stayed current.
TEST_F(LinePrimitives, StippledLineRestoresColourAndStipple) {
  const uint8_t red[3] = {255, 0, 0};
  glColor3ub(0, 0, 255);
  DrawStippledLine(CVector(0, 0, 0), CVector(1, 0, 0), 0xF0F0, red);
  float colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_FLOAT_EQ(colour[2], 1.0f);
  EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
}

TEST_F(LinePrimitives, BitmapMarkersAndSegments) {
  const double points[] = {0, 0, 1, 1, 2, 2};
  const uint8_t bitmap[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  const CCapture markers = CaptureDrawing([&] { DrawBitmapAtPoints(points, 3, 0.5, 8, 8, 4, 4, bitmap); });
  ASSERT_EQ(markers.size(), 3u);
  EXPECT_EQ(markers[2].token, GL_BITMAP_TOKEN);
  // Feedback reports the raster position, not the bitmap's corner. A pixel is 1/128 of a unit
  // here, so a shift by the origin of 4 pixels would show as about 0.03.
  EXPECT_NEAR(markers[2].vertices[0].x, 2, 1e-5);
  const CVector a[] = {{0, 0, 0}, {1, 0, 0}}, b[] = {{0, 1, 0}, {1, 1, 0}};
  EXPECT_EQ(CountLines(CaptureDrawing([&] { DrawSegmentsBetween(a, b, 2); })), 2);
  EXPECT_EQ(CountLines(CaptureDrawing([&] { DrawSegmentsBetween(a, nullptr, 2); })), 0);
  // A 2D profile with a height: base, verticals and top.
  EXPECT_EQ(CountLines(CaptureDrawing([&] { DrawExtruded2DPolyline(points, 3, 0, 1, 0); })), 2 + 3 + 2);
  // With no height just the base is drawn, and closing it adds a segment from the third point back
  // to the first.
  EXPECT_EQ(CountLines(CaptureDrawing([&] { DrawExtruded2DPolyline(points, 3, 0, 0, 1); })), 3);
}

}  // namespace
