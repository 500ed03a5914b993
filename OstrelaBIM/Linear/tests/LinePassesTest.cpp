// The view's other passes over a linear element: the shaded pass draws only a rendered solid, the
// selection outline a rendered element's wireframe or any other's path, and the drag preview
// the element with the grabbed vertex moved.
#include <gtest/gtest.h>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "OstrelaBIM/Linear/tests/LineTestSupport.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"

using line_test::Path;

namespace {

// The tessellators are shared by the drawing code, so they are created once the GL context exists
// and deleted after each test.
class LinePasses : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(EnsureGlContext());
    CreateSharedTessellators();
  }
  void TearDown() override { DeleteSharedTessellators(); }
};

// The thickness keeps its default, and that still gives a duct with a bore: the outline test
// counts 24 lines for it, not 12.
std::unique_ptr<CLine> Duct() {
  auto duct = Path({CVector(-2, 0, 0), CVector(2, 0, 0)});
  DuctRenderInfo box;
  box.width = 1;
  box.height = 1;
  duct->SetDuctRenderInfo(box);
  return duct;
}

// Four x, y pairs make a unit square around the axis, and the 0 with a null pointer means no hole.
std::unique_ptr<CLine> Beam() {
  auto beam = Path({CVector(-2, 0, 0), CVector(2, 0, 0)});
  const double outline[] = {-0.5, -0.5, 0.5, -0.5, 0.5, 0.5, -0.5, 0.5};
  beam->SetSectionRenderInfo(4, outline, 0, nullptr, 0, 7);
  return beam;
}

}  // namespace

TEST_F(LinePasses, TheShadedPassDrawsOnlyARenderedSolid) {
  auto wire = Duct();
  wire->SetFlags(entity_flags::kAlwaysWireframe, true);
  auto eaten = Duct();
  // Trims of 3 and 1.5 exceed the length of 4, so no solid is left although the call answers 1.
  ASSERT_EQ(eaten->SetRenderOffsets(3, 1.5), 1);
  const struct {
    const char* what;
    std::unique_ptr<CLine> line;
    DWORD flags;
    bool drawn;
  } cases[] = {{"rendered solid", Duct(), kViewSolid, true},
               {"wire view", Duct(), 0, false},
               {"always wire", std::move(wire), kViewSolid, false},
               {"eaten by its trims", std::move(eaten), kViewSolid, false},
               {"path", Path({CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0)}), kViewSolid, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const CCapture capture = CaptureDrawing([&] { c.line->DrawShaded(c.flags); });
    EXPECT_EQ(CountPolygons(capture) > 0, c.drawn);
    // No case may leave lines behind: an element without a solid draws nothing in this pass and
    // does not fall back to its wireframe.
    EXPECT_EQ(CountLines(capture), 0);
  }
}

TEST_F(LinePasses, TheSelectionOutlineIsTheWireframeOfTheSolidOrThePath) {
  const struct {
    const char* what;
    std::unique_ptr<CLine> line;
    // A beam has 4 lines in each end ring and 4 edges between them, 12 in all. A bore doubles that
    // to 24, and three open vertices make 2 segments.
    int lines;
  } cases[] = {{"beam: both rings and four edges", Beam(), 4 + 4 + 4},
               {"open duct: its bore's as well", Duct(), 2 * (4 + 4 + 4)},
               {"open path", Path({CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0)}), 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The view flags are 0 here, yet beam and duct give the wireframe of their solid: the outline
    // does not wait for a solid view.
    const CCapture capture = CaptureDrawing([&] { c.line->DrawEdges(0); });
    EXPECT_EQ(CountPolygons(capture), 0);
    EXPECT_EQ(CountLines(capture), c.lines);
  }
}

TEST_F(LinePasses, OnlyARenderedSolidCastsAShadowVolume) {
  auto eaten = Beam();
  ASSERT_EQ(eaten->SetRenderOffsets(3, 1.5), 1);
  const struct {
    const char* what;
    std::unique_ptr<CLine> line;
    DWORD flags;
    int answer;
  } cases[] = {{"rendered solid", Beam(), kViewSolid, 1},
               {"wire view", Beam(), 0, 0},
               {"eaten by its trims", std::move(eaten), kViewSolid, 0},
               {"path", Path({CVector(0, 0, 0), CVector(1, 0, 0)}), kViewSolid, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting at -1 keeps a call that never ran from passing for an answer of 0.
    int answer = -1;
    const CCapture capture = CaptureDrawing(
        [&] {
          // The caster is drawn inside a quad batch that the caller opens and closes, so that
          // several elements can share one glBegin.
          glBegin(GL_QUADS);
          answer = c.line->DrawAsShadowCaster(CVector(0.1, 0.2, 1), c.flags, nullptr);
          glEnd();
        },
        200);
    EXPECT_EQ(answer, c.answer);
    // The answer and the output must agree: 1 comes with polygons, 0 with none.
    EXPECT_EQ(CountPolygons(capture) > 0, c.answer == 1);
  }
}

TEST_F(LinePasses, TheDragPreviewMovesTheGrabbedVertexOnly) {
  auto path = Path({CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0)});
  // The grip position picks the vertex and (2, 2, 0) is where it is dragged. Each call captures a
  // fresh preview of the same path.
  const auto points = [&](const CVector& grip) {
    return DistinctPoints(CaptureDrawing([&] { path->DrawWithPointMoved(grip, CVector(2, 2, 0), 0, 0); }));
  };
  // The grip is 0.0005 off the middle vertex and still takes hold of it; at 0.0011, below, it
  // misses.
  const auto moved = points(CVector(1, 0.0005, 0));
  ASSERT_EQ(moved.size(), 3u);
  EXPECT_DOUBLE_EQ(moved[1].x, 2);
  EXPECT_DOUBLE_EQ(moved[1].y, 2);
  EXPECT_DOUBLE_EQ(path->GetVertexAt(1)->x, 1) << "the element itself keeps its vertex";
  EXPECT_TRUE(points(CVector(1, 0.0011, 0)).empty()) << "no vertex there: nothing drawn";
}
