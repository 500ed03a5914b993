// The preview of a vertex dragged on a surface: a square keeps its plane, a triangle tilts, a
// shaft's vertex moves within the plane, and a dotted line shows where an off-plane cursor lands.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/tests/SurfaceTestSupport.h"

using surface_test::Horizontal;
using surface_test::Rectangle;

namespace {

// Both tests run the preview inside a capture of what reaches GL and judge the captured vertices,
// so no picture is needed. The fixture makes the context and the shared tessellators before a test
// draws and deletes the tessellators after it. A preview gives back three things that are checked
// together: whether it answered, the landing point in its out argument, and the drawing itself.
// The surface must come out of it unchanged.
class SurfaceDragPreview : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, so no test draws without a context.
    ASSERT_TRUE(EnsureGlContext());
    CreateSharedTessellators();
  }
  void TearDown() override { DeleteSharedTessellators(); }
};

// Within 0.001: the surfaces' polygon offset moves a sloping face's depth a little.
bool Touches(const std::vector<CCapturedVertex>& points, const CVector& p) {
  return std::any_of(points.begin(), points.end(), [&](const CCapturedVertex& v) {
    return std::abs(v.x - p.x) < 1e-3 && std::abs(v.y - p.y) < 1e-3 && std::abs(v.z - p.z) < 1e-3;
  });
}

TEST_F(SurfaceDragPreview, TheCopyTakesTheVertexWhereItLands) {
  CSurface square = Horizontal(Rectangle(0, 0, 2, 2));
  CSurface triangle = Horizontal({0, 0, 2, 0, 0, 2});
  CSurface holed = Horizontal(Rectangle(0, 0, 4, 4));
  holed.AddShaftFromLocalPoints(Rectangle(1, 1, 2, 2).data(), 4);
  struct Case {
    const char* what;
    // A reference, so that the surfaces drawn here are the very ones asked about after the loop.
    CSurface& surface;
    CVector vertex, target, landing;
    bool dotted;
  };
  // The square's target (3, 3, 1) lands at (3, 3, 0), one unit away, hence the dotted line; the
  // other two targets are their own landings.
  const Case cases[] = {
      {"a square's corner pulled up stays in its plane", square, {2, 2, 0}, {3, 3, 1}, {3, 3, 0}, true},
      {"a triangle's corner tilts the plane", triangle, {2, 0, 0}, {2, 0, 1}, {2, 0, 1}, false},
      {"a shaft's corner moves in the plane", holed, {2, 2, 0}, {2.5, 2.5, 0}, {2.5, 2.5, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CVector out;
    bool answered = false;
    const CCapture capture =
        CaptureDrawing([&] { answered = c.surface.DrawVertexDragPreview(c.vertex, c.target, out, 0); });
    EXPECT_TRUE(answered);
    EXPECT_EQ(out, c.landing);
    CCapture faces;
    // Lines are left out, so that an end of the dotted line cannot pass for a corner of the face.
    std::copy_if(capture.begin(), capture.end(), std::back_inserter(faces),
                 [](const CCapturedPrimitive& p) { return p.token == GL_POLYGON_TOKEN; });
    ASSERT_FALSE(faces.empty());
    const std::vector<CCapturedVertex> drawn = DistinctPoints(faces);
    EXPECT_TRUE(Touches(drawn, c.landing));
    EXPECT_FALSE(Touches(drawn, c.vertex)) << "the dragged vertex left its place";
    EXPECT_EQ(CountLines(capture) > 0, c.dotted);
  }
  EXPECT_TRUE(square.ContainsPoint(CVector(1.9, 1.9, 0))) << "the surface itself is as it was";
  EXPECT_FALSE(square.ContainsPoint(CVector(2.5, 2.5, 0)));
  // Had the tilt stayed, the plane would be z = x / 2 and pass 0.75 above this point.
  EXPECT_TRUE(triangle.ContainsPoint(CVector(1.5, 0.2, 0)));
}

TEST_F(SurfaceDragPreview, NothingWithoutAVertexThere) {
  CSurface square = Horizontal(Rectangle(0, 0, 2, 2));
  CVector out(7, 7, 7);
  // Starts as the opposite of the expected answer, so the check cannot pass on the initial value.
  bool answered = true;
  const CCapture capture = CaptureDrawing([&] { answered = square.DrawVertexDragPreview({1, 1, 0}, {1, 1, 0}, out, 0); });
  EXPECT_FALSE(answered);
  EXPECT_TRUE(capture.empty());
  EXPECT_EQ(out, CVector(7, 7, 7));
  // The view's vertex drag reaches it as any entity's.
  const CCapture viaEntity =
      CaptureDrawing([&] { static_cast<const CEntity&>(square).DrawWithPointMoved({2, 2, 0}, {3, 3, 0}, 0, 0); });
  EXPECT_TRUE(Touches(DistinctPoints(viaEntity), CVector(3, 3, 0)));
}

}  // namespace
