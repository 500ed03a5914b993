// The circle and cylinder in the other outputs: the shared line run, the hidden-line projection,
// the drawing export's caps, the 2D drawing and the sun's shadow volumes.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Entities/tests/OutputPictures.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"

namespace {

const CVector kUp(0, 0, 1);

// The context must exist before the shared tessellators are created. TearDown runs even when the
// context assertion ends SetUp early.
class CircleOutputs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(EnsureGlContext());
    CreateSharedTessellators();
  }
  void TearDown() override { DeleteSharedTessellators(); }
};

// Stands in for the projector and keeps only what the tests compare: the corner count of each
// face, in order of arrival, and the number of loose lines.
struct Projected : IHiddenLineProjector {
  void AddPolygon(int, const CVector*, int count, const CVector&, short, int) override { faces.push_back(count); }
  void AddLine(int, const CVector&, const CVector&, short) override { ++lines; }
  std::vector<int> faces;
  int lines = 0;
};

// Radius 40 about (50, 50).
CCircle Made(double height, int divisions, bool open) {
  CCircle circle(CVector(50, 50, 0), 40, kUp, height, divisions);
  circle.SetFlags(CCircle::kOpen, open);
  return circle;
}

}  // namespace

TEST_F(CircleOutputs, LineRunProjectionAndDrawingExport) {
  struct Case {
    const char* name;
    double height;
    int divisions;
    bool open;
    int lines, projectedLines;
    std::vector<int> faces;
    int exportedTriangles;
  };
  // With 4 divisions a cylinder has 4 bottom, 4 top and 4 upright edges, 12 lines. Its faces are 4
  // sides, plus 2 caps unless open, and they replace the loose lines in the projection. The export
  // gives the caps alone: 2 caps of 4 corners make 2 x 2 = 4 triangles. At 25 divisions a flat
  // circle counts as a curve and has no face to export.
  const Case cases[] = {
      {"a smooth circle: a curve, no face", 0, 25, false, 25, 25, {}, 0},
      {"a faceted circle: its face", 0, 4, false, 4, 4, {}, 2},
      {"a capped cylinder", 2, 4, false, 12, 0, {4, 4, 4, 4, 4, 4}, 4},
      {"an open cylinder: no caps", 2, 4, true, 12, 0, {4, 4, 4, 4}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CCircle circle = Made(c.height, c.divisions, c.open);
    EXPECT_TRUE(circle.EmitsLineSegments());
    const auto emitted = [](GLenum mode, const std::function<void()>& emit) { return CaptureInside(mode, emit, 100); };
    EXPECT_EQ(CountLines(emitted(GL_LINES, [&] { circle.EmitEdgeLines(); })), c.lines);
    Projected projected;
    EXPECT_EQ(circle.AddToProjection(projected, nullptr, kViewSolid), 1);
    EXPECT_EQ(projected.lines, c.projectedLines);
    EXPECT_EQ(projected.faces, c.faces);
    EXPECT_EQ(CountPolygons(emitted(GL_TRIANGLES, [&] { circle.ExportGeometry(nullptr, int(kViewSolid), 0); })),
              c.exportedTriangles);
    EXPECT_EQ(CountPolygons(emitted(GL_TRIANGLES, [&] { circle.ExportGeometry(nullptr, 0, 0); })), 0)
        << "solid mode only";
  }
}

TEST_F(CircleOutputs, DeviceContextDrawsItClosed) {
  // Four divisions: corners at 45 to 315 degrees.
  CTopViewDC dc;
  Made(0, 4, false).DrawToDC(dc.Dc(), 0, nullptr);
  // The middle of a side lies 40 x cos 45 = 28.3 from the center, not 40, so the first check is at
  // (78.3, 50). A smooth circle would pass through (90, 50) and miss it.
  const double half = 40 * std::cos(kPi / 4);
  EXPECT_TRUE(dc.Inked(50 + half, 50)) << "the closing side, from 315 to 45 degrees";
  EXPECT_TRUE(dc.Inked(50, 50 + half)) << "another side";
  EXPECT_FALSE(dc.Inked(50, 50)) << "not filled";
}

TEST_F(CircleOutputs, ShadowVolumes) {
  // Tilted away from the cylinder's axis, so the light also falls on its sides.
  const CVector sun(0.3, 0.2, 1);
  struct Case {
    const char* name;
    double height;
    bool open;
    DWORD viewOptions;
    int result;
  };
  // A shadow needs both a height and solid mode; missing caps do not prevent it.
  const Case cases[] = {
      {"a shaded capped cylinder", 2, false, kViewSolid, 1},
      {"a shaded open cylinder", 2, true, kViewSolid, 1},
      {"a wire cylinder", 2, false, 0, 0},
      {"a flat circle", 0, false, kViewSolid, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CCircle circle = Made(c.height, 8, c.open);
    // Neither expected value, so a drawing call that never ran cannot pass as a 0.
    int result = -1;
    const CCapture capture =
        CaptureInside(GL_QUADS, [&] { result = circle.DrawAsShadowCaster(sun, c.viewOptions, nullptr); }, 200);
    EXPECT_EQ(result, c.result);
    // The return value and the output must agree: 1 with polygons captured, 0 with none.
    EXPECT_EQ(CountPolygons(capture) > 0, c.result == 1);
  }
}
