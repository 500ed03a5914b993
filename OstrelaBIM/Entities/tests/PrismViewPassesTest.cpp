// The prism in the GL view: what its solid, wire and face passes send to GL, its shadow volume
// from a light, its picture on a device context and the picking of its vertices through the
// current GL matrices.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "OstrelaBIM/Entities/tests/OutputPictures.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Model/EntityQueries.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Model/OpenDWG.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "Platform/Gdi/DC.h"

namespace {

// Each test gets a GL context and the shared tessellators that the solid passes use. The polygon
// offset is a global reached by reference, so it is set for the test and put back afterwards.
class PrismPasses : public ::testing::Test {
 protected:
  void SetUp() override {
    // The context comes first; if it fails, the assertion leaves SetUp and the test body does not
    // run.
    ASSERT_TRUE(EnsureGlContext());
    CreateSharedTessellators();
    // Feedback depths would carry the solids' polygon offset; the captures read model levels from them.
    SolidPolygonOffset() = 0;
  }
  void TearDown() override {
    SolidPolygonOffset() = 0.5f;
    DeleteSharedTessellators();
  }
};

// The unit square serves the captures, which compare model coordinates; the square from 10 to 90
// serves the tests that look at pixels of a 100 × 100 window.
const double kUnitSquare[] = {0, 0, 1, 0, 1, 1, 0, 1};
const double kSquare[] = {10, 10, 90, 10, 90, 90, 10, 90};

// Seen from the front: model (x, z) is window pixel (x, 100 - z).
void LoadFrontView() {
  LoadOrthoView(100, 0, 100, 0, 100, -100, 100);
  // Multiplies onto the view just loaded, so it must come second. It turns model z into the
  // window's vertical and model y into depth; vertices that differ only in y fall on the same
  // pixel.
  glRotated(-90, 1, 0, 0);
}

// The window rectangle around model (x, z) in the front view.
RECT Around(int x, int z) { return RECT{x - 2, 98 - z, x + 3, 103 - z}; }

// Polygons whose vertices all lie at one level: the caps.
int CountLevelPolygons(const CCapture& capture) {
  int n = 0;
  for (const CCapturedPrimitive& p : capture) {
    // Lines and bitmaps in the capture would count as level too, so they are passed over.
    if (p.token != GL_POLYGON_TOKEN) continue;
    bool level = true;
    for (const CCapturedVertex& v : p.vertices) level = level && std::fabs(v.z - p.vertices[0].z) < 1e-6;
    n += level;
  }
  return n;
}

// The strata set the height of what is drawn, not the prism's own height, and a height of 0 turns
// the shaded picture into an outline whether or not there are strata.
TEST_F(PrismPasses, SolidsStrataAndFlatPrisms) {
  struct Case {
    const char* name;
    double height;
    bool closed, strata;
    DWORD viewOptions;
    bool faces, caps, lines;
  };
  const Case cases[] = {
      {"shaded: caps and sides", 1, true, false, kViewSolid, true, true, false},
      {"an open base: its sides alone", 1, false, false, kViewSolid, true, false, false},
      {"open strata: side strips only", 1, false, true, kViewSolid, true, false, false},
      {"strata of a flat prism: its outline alone", 0, true, true, kViewSolid, false, false, true},
      {"flat and shaded: its outline", 0, true, false, kViewSolid, false, false, true},
      {"wireframe: its lines", 1, true, false, 0, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPrism prism(kUnitSquare, 4, 0, c.height);
    prism.SetFlags(CPrism::kClosed, c.closed);
    // Texture id 0 with textures on: drawn untextured.
    if (c.strata) prism.SetStrata({{0.5, 3, 0, 1}, {0.25, 4, 0, 1}});
    const CCapture capture = CaptureDrawing([&] { prism.Draw(c.viewOptions | 0x100, nullptr); });
    EXPECT_EQ(CountPolygons(capture) > 0, c.faces);
    EXPECT_EQ(CountLevelPolygons(capture) > 0, c.caps);
    EXPECT_EQ(CountLines(capture) > 0, c.lines);
    // The stacking check needs strips to measure; the flat case with strata draws none.
    if (!c.strata || !c.faces) continue;
    double top = 0;
    for (const CCapturedPrimitive& p : capture)
      for (const CCapturedVertex& v : p.vertices) top = std::max(top, v.z);
    EXPECT_NEAR(top, 0.75, 1e-5) << "the strata stack up from the elevation";
  }
}

// Whether a polygon vertex has the colour.
bool HasColour(const CCapture& capture, COLORREF c) {
  // In captures made by CaptureColours the normal fields hold the colour, each channel from 0 to
  // 1. One step of an 8-bit channel is about 0.004, so 0.01 allows for rounding by two steps.
  for (const CCapturedPrimitive& p : capture)
    for (const CCapturedVertex& v : p.vertices)
      if (p.token == GL_POLYGON_TOKEN && std::fabs(v.nx - GetRValue(c) / 255.0) < 0.01 &&
          std::fabs(v.ny - GetGValue(c) / 255.0) < 0.01 && std::fabs(v.nz - GetBValue(c) / 255.0) < 0.01)
        return true;
  return false;
}

TEST_F(PrismPasses, HighlightColours) {
  CColorTable colours;
  CLayer layer("Sólidos");
  // The colour indices are resolved through the owner's table, so the layer needs one and the
  // prism needs the layer before GetColorRGBOf is asked.
  layer.SetColorTable(&colours);
  CPrism prism(kUnitSquare, 4, 0, 1);
  prism.SetOwner(&layer);
  prism.SetColor(5);
  prism.SetHighlightColors(1, 2);
  prism.SetFlags(entity_flags::kHighlighted, true);
  const COLORREF first = prism.GetColorRGBOf(1), second = prism.GetColorRGBOf(2);
  // If the two indices gave the same colour, finding the highlight would not tell it from the
  // prism's own colour.
  ASSERT_NE(first, prism.GetColorRGBOf(5));
  const CCapture lit = CaptureColours([&] { prism.Draw(kViewSolid, nullptr); });
  ASSERT_GT(CountPolygons(lit), 0);
  EXPECT_FALSE(HasColour(lit, first) || HasColour(lit, second)) << "highlights not shown: the lit solid";
  // Bit 0x40 of the view options shows the highlight; the flag on the prism does nothing without
  // it. Without kViewSolid the same bit gives lines and no faces, as the wire capture shows.
  const CCapture solid = CaptureColours([&] { prism.Draw(kViewSolid | 0x40, nullptr); });
  EXPECT_GT(CountPolygons(solid), 0);
  EXPECT_TRUE(HasColour(solid, first) && HasColour(solid, second)) << "the two highlight colours";
  const CCapture wire = CaptureDrawing([&] { prism.Draw(0x40, nullptr); });
  EXPECT_EQ(CountPolygons(wire), 0);
  EXPECT_GT(CountLines(wire), 0);
  // Detached while the layer still exists.
  prism.SetOwner(nullptr);
}

// DrawWireframe draws whether or not the view is shaded, DrawShaded only when it is. Being owned
// by a block changes the first: in a shaded view such a prism leaves its wires out, in a wireframe
// view it keeps them.
TEST_F(PrismPasses, WireframeAndFacePasses) {
  CPrism prism(kUnitSquare, 4, 0, 1);
  EXPECT_GT(CountLines(CaptureDrawing([&] { prism.DrawWireframe(kViewSolid); })), 0);
  EXPECT_EQ(CountPolygons(CaptureDrawing([&] { prism.DrawShaded(0); })), 0) << "not shaded: no faces";
  EXPECT_GT(CountPolygons(CaptureDrawing([&] { prism.DrawShaded(kViewSolid); })), 0);
  CBlock block;
  // Sets the owner alone; the prism stays a local of the test and is not added to the block, so it
  // has to be detached again.
  prism.SetOwner(&block);
  EXPECT_EQ(CountLines(CaptureDrawing([&] { prism.DrawWireframe(kViewSolid); })), 0)
      << "a shaded prism of a block definition draws no wires";
  EXPECT_GT(CountLines(CaptureDrawing([&] { prism.DrawWireframe(0); })), 0);
  prism.SetOwner(nullptr);
  const CPrism flat(kUnitSquare, 4, 0, 0);
  EXPECT_EQ(CountLines(CaptureDrawing([&] { const_cast<CPrism&>(flat).DrawWireframe(0); })), 4)
      << "the closed plan outline";
}

// The prism's edges join the views' shared line runs (a block's wireframe pass among them, where a
// shaded prism draws no wires of its own); it writes no footprint.
TEST_F(PrismPasses, EdgesInTheSharedLineRun) {
  struct Case {
    const char* name;
    double height;
    bool closed;
    int lines;
  };
  const Case cases[] = {
      {"a closed solid: both rings and the verticals", 1, true, 4 + 4 + 4},
      {"an open base: three sides a ring", 1, false, 3 + 3 + 4},
      {"flat: its base ring", 0, true, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // On the heap because it is handed to the block below and not deleted here. The block lives to
    // the end of the loop body, so the prism can still be used after AddEntity.
    auto* prism = new CPrism(kUnitSquare, 4, 0, c.height);
    prism->SetFlags(CPrism::kClosed, c.closed);
    EXPECT_TRUE(prism->EmitsLineSegments());
    // EmitEdgeLines adds vertices to a run of GL_LINES that the caller has already begun, which is
    // why the capture opens one. An open base drops the closing edge from both rings but keeps
    // four verticals: 3 + 3 + 4 = 10.
    EXPECT_EQ(CountLines(CaptureInside(GL_LINES, [&] { prism->EmitEdgeLines(); })), c.lines);
    CBlock block;
    block.AddEntity(prism);
    // The same count through the block, in a shaded view: were the prism to draw its own wires
    // here as well, the number would be higher.
    EXPECT_EQ(CountLines(CaptureDrawing([&] { block.DrawWireframe(int(kViewSolid), nullptr, nullptr); })), c.lines);
    bim::COpenDWG writer;
    EXPECT_EQ(prism->WriteFootprint(writer, "", 0, nullptr), 1);
  }
  // A prism without vertices must be harmless in a shared run.
  EXPECT_EQ(CountLines(CaptureInside(GL_LINES, [] { CPrism().EmitEdgeLines(); })), 0) << "no base";
}

// The raster positions of the bitmaps drawn.
std::vector<CCapturedVertex> Bitmaps(const CCapture& capture) {
  // Keeps the drawing order, so the first element is the first marker drawn.
  std::vector<CCapturedVertex> at;
  for (const CCapturedPrimitive& p : capture)
    if (p.token == GL_BITMAP_TOKEN) at.insert(at.end(), p.vertices.begin(), p.vertices.end());
  return at;
}

// The last argument selects the vertices: 0 takes base and top, 1 and 2 a single base vertex, 3
// the remaining base vertices with the whole top, and other values nothing. For the square, 3
// gives 2 + 4 = 6 markers, beginning at vertex 2, whose x is 1.
TEST_F(PrismPasses, VertexMarkersBySelection) {
  static const BYTE kDot[] = {0xff};
  struct Case {
    const char* name;
    double height;
    int kind;
    size_t markers;
    double firstX;  // of the first marker
  };
  const Case cases[] = {
      {"all: the base and the top", 1, 0, 8, 0},  {"the first vertex", 1, 1, 1, 0},
      {"the second vertex", 1, 2, 1, 1},          {"the third on, and the whole top", 1, 3, 2 + 4, 1},
      {"another selection: none", 1, 4, 0, 0},    {"flat: the base alone", 0, 0, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CPrism prism(kUnitSquare, 4, 0, c.height);
    const auto markers = Bitmaps(CaptureDrawing([&] { prism.DrawMarker(1, 1, 0, 0, kDot, c.kind); }));
    // Asserted before the first marker is read; the selection without markers has no position to
    // check.
    ASSERT_EQ(markers.size(), c.markers);
    if (!markers.empty()) {
      EXPECT_NEAR(markers[0].x, c.firstX, 1e-5);
    }
  }
  // Two vertices make no outline, so no markers appear in spite of the height.
  const CPrism triangleLine(kUnitSquare, 2, 0, 1);
  EXPECT_TRUE(Bitmaps(CaptureDrawing([&] { triangleLine.DrawMarker(1, 1, 0, 0, kDot, 0); })).empty());
}

// The preview is drawn with the point moved, but the prism must come out unchanged: vertex and
// levels are read back after drawing.
TEST_F(PrismPasses, GripPreviewLeavesThePrism) {
  CPrism prism(kUnitSquare, 4, 0, 1);
  // Vertex 1 dragged from between the levels: moved in plan, its levels kept.
  const CCapture preview = CaptureDrawing([&] { prism.DrawWithPointMoved(CVector(1, 0, 0.5), CVector(3, 0, 0.5), 0, 0); });
  // No vertex of the unmoved square has x 3, so a single hit proves the move.
  bool moved = false;
  for (const CCapturedPrimitive& p : preview)
    for (const CCapturedVertex& v : p.vertices) moved = moved || std::fabs(v.x - 3) < 1e-5;
  EXPECT_TRUE(moved);
  CVector vertex;
  ASSERT_TRUE(prism.GetPoint(1, vertex));
  EXPECT_DOUBLE_EQ(vertex.x, 1);
  EXPECT_DOUBLE_EQ(prism.GetHeight(), 1);
  // From the base up to 0.5: the preview's base rises, the top stays.
  const CCapture raised = CaptureDrawing([&] { prism.DrawWithPointMoved(CVector(1, 0, 0), CVector(1, 0, 0.5), 0, 0); });
  // Starts far above the prism; an empty capture would leave it there and fail the check.
  double low = 1e9;
  for (const CCapturedPrimitive& p : raised)
    for (const CCapturedVertex& v : p.vertices) low = std::min(low, v.z);
  EXPECT_NEAR(low, 0.5, 1e-5);
  EXPECT_DOUBLE_EQ(prism.GetElevation(), 0);
}

// The edge of wide along y 49.5 crosses the edge of across along x 50 exactly under the cursor.
// The call returns 1 with or without a crossing, so the result has to be read from m_bestKind.
TEST_F(PrismPasses, CrossingsWithAnotherPrism) {
  LoadOrthoView(100, 0, 100, 0, 100, -100, 100);
  // The cursor at the window's centre looks along z through (50, 49.5).
  auto finder = [] {
    CFindRefPoint search(0x1FF, POINT{50, 50}, 5, CVector(), 0, 0);
    search.m_plane[2] = 1;
    return search;
  };
  const double wide[] = {10, 49.5, 90, 49.5, 90, 90, 10, 90};
  const double across[] = {50, 10, 60, 10, 60, 90, 50, 90};
  const CPrism first(wide, 4, 0, 0), second(across, 4, 0, 0);
  CFindRefPoint crossings = finder();
  EXPECT_EQ(first.CollectPairReferencePoints(&crossings, second), 1);
  EXPECT_NE(crossings.m_bestKind, kRefNone);
  // A new search, so that the crossing found before cannot count for this pair.
  CFindRefPoint none = finder();
  EXPECT_EQ(first.CollectPairReferencePoints(&none, CEntity()), 1);
  EXPECT_EQ(none.m_bestKind, kRefNone) << "a plain entity offers nothing";
}

TEST_F(PrismPasses, ShadowVolumeOnlyWhenShaded) {
  CPrism prism(kUnitSquare, 4, 0, 1);
  // -1 is neither of the results expected, so a call that did not run would be noticed.
  int shaded = -1, wire = -1;
  const CCapture volume = CaptureDrawing([&] {
    // The caster adds the vertices of its quads to a run the caller has begun. The light is at z
    // 5, straight above base vertex 0 and 4 above the top.
    glBegin(GL_QUADS);
    shaded = prism.DrawAsShadowCaster(CVector(0, 0, 5), kViewSolid, nullptr);
    glEnd();
  });
  EXPECT_EQ(shaded, 1);
  EXPECT_EQ(CountPolygons(volume), 2 * 4) << "a quad from each silhouette edge of the cube lit from above";
  const CCapture none = CaptureDrawing([&] {
    glBegin(GL_QUADS);
    wire = prism.DrawAsShadowCaster(CVector(0, 0, 5), 0, nullptr);
    glEnd();
  });
  EXPECT_EQ(wire, 0);
  EXPECT_EQ(CountPolygons(none), 0);
}

TEST_F(PrismPasses, DeviceContextPicture) {
  struct Case {
    const char* name;
    double height;
    bool topInked, sideInked;
  };
  const Case cases[] = {
      {"with height: both polygons and the verticals", 70, true, true},
      {"flat: its base alone", 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drawing on the device context goes through the current GL matrices, so the view is loaded
    // first. The base at z 10 falls on row 90, the top at 10 + 70 = 80 on row 20.
    LoadFrontView();
    CImageDC dc(100, 100);
    CRect all(0, 0, 100, 100);
    CBrush white;
    white.CreateSolidBrush(RGB(255, 255, 255));
    // The white ground lets any other colour count as ink; without a brush, only the pen can leave
    // it.
    dc.FillRect(&all, &white);
    dc.SelectStockObject(NULL_BRUSH);
    const CPrism prism(kSquare, 4, 10, c.height);
    prism.DrawToDC(&dc, 0, nullptr);
    auto inked = [&](int x, int z) { return dc.GetPixel(x, 100 - z) != RGB(255, 255, 255); };
    EXPECT_TRUE(inked(50, 10)) << "the base";
    EXPECT_EQ(inked(50, 80), c.topInked) << "the top";
    EXPECT_EQ(inked(10, 45), c.sideInked) << "a vertical";
  }
}

// Seen from the front, vertices 0 and 3 share x 10 and so one pixel, as do vertices 1 and 2 at x
// 90. The search returns the one with the lower index, and prefers the base point when the
// rectangle holds both levels.
TEST_F(PrismPasses, VertexPicking) {
  LoadFrontView();
  const CPrism prism(kSquare, 4, 10, 70);
  struct Case {
    const char* name;
    RECT rect;
    int found;
    CVector point;
  };
  const Case cases[] = {
      {"the whole window: the first vertex's base point", RECT{0, 0, 100, 100}, 1, CVector(10, 10, 10)},
      {"its top point, which the last vertex hides", Around(10, 80), 1, CVector(10, 10, 80)},
      {"the second vertex at the base", Around(90, 10), 1, CVector(90, 10, 10)},
      {"no vertex", Around(50, 50), 0, CVector(-1, -1, -1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Outside the prism, so the case without a hit also shows that the point is left as it was.
    CVector point(-1, -1, -1);
    EXPECT_EQ(prism.FindPointInRect(point, c.rect), c.found);
    EXPECT_NEAR(point.Distance(c.point), 0, 1e-9);
  }
}

// The drawing export tessellates both caps of a shaded closed prism of height, nothing else.
TEST_F(PrismPasses, DrawingExportTakesTheCapsOfAShadedSolid) {
  struct Case {
    const char* name;
    double height;
    bool closed;
    DWORD viewOptions;
    int triangles;
  };
  const Case cases[] = {
      {"shaded: two triangles a cap", 1, true, kViewSolid, 4},
      {"wireframe", 1, true, 0, 0},
      {"an open base", 1, false, kViewSolid, 0},
      {"flat", 0, true, kViewSolid, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPrism prism(kUnitSquare, 4, 0, c.height);
    prism.SetFlags(CPrism::kClosed, c.closed);
    // The triangles go into a run already begun. ExportGeometry returns 1 even when it adds
    // nothing, so the count decides: two caps of two triangles give 4.
    const CCapture capture =
        CaptureInside(GL_TRIANGLES, [&] { EXPECT_EQ(prism.ExportGeometry(nullptr, int(c.viewOptions), 0), 1); });
    EXPECT_EQ(CountPolygons(capture), c.triangles);
    // Equal to the total above, so no triangle of a side can be among them.
    EXPECT_EQ(CountLevelPolygons(capture), c.triangles) << "caps only";
  }
}

// Seen from 20 north of it, level with it: with height six faces (base, top, four sides), flat
// its base alone, each to the view's own callback; drawn on the chart as filled polygons unless
// always drawn as wires.
TEST_F(PrismPasses, SunPathObstacleFaces) {
  struct Case {
    const char* name;
    double height;
    bool wires;
    int faces;
    bool drawn;
  };
  const Case cases[] = {
      {"with height", 1, false, 6, true},
      {"flat", 0, false, 1, true},
      {"always drawn as wires", 1, true, 6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPrism prism(kUnitSquare, 4, 0, c.height);
    // The flag changes the drawing alone: the obstacle still projects its six faces.
    prism.SetFlags(entity_flags::kAlwaysWireframe, c.wires);
    int faces = 0;
    const ObstacleView view = CountingObstacleView(faces);
    // A null entry in the list of views must be skipped; the counter belongs to the second view.
    const ObstacleView* views[] = {nullptr, &view};
    EXPECT_EQ(prism.ProjectObstacles(views, 2), 1);
    EXPECT_EQ(faces, c.faces);
    const CCapture drawn = CaptureInside(GL_TRIANGLES, [&] { prism.DrawObstacles(views, 2); }, 200);
    EXPECT_EQ(CountPolygons(drawn) > 0, c.drawn);
  }
}

// Its local axes after whichever mode drew it, at base vertex 0 along the first edge.
TEST_F(PrismPasses, LocalAxesFollowEveryMode) {
  // Static, because the drawer below is a lambda without captures and could not reach an ordinary
  // local.
  static std::vector<CMat4x4> drawn;
  // The drawer is global, so the previous one is kept and put back at the end.
  const LocalAxesDrawerFn kept = LocalAxesDrawer();
  LocalAxesDrawer() = [](const CMat4x4& axes) { drawn.push_back(axes); };
  struct Case {
    const char* name;
    double height;
    DWORD viewOptions;
    bool axes;
  };
  const Case cases[] = {
      {"shaded", 1, kViewSolid | 0x2, true},
      {"wireframe", 1, 0x2, true},
      {"flat", 0, kViewSolid | 0x2, true},
      {"the view shows no axes", 1, kViewSolid, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    drawn.clear();
    CPrism prism(kSquare, 4, 5, c.height);
    // The axes need both this flag on the prism and bit 0x2 in the view options.
    prism.AddFlags(entity_flags::kDrawLocalAxes);
    prism.Draw(c.viewOptions, nullptr);
    ASSERT_EQ(drawn.size(), c.axes ? 1u : 0u);
    if (!c.axes) continue;
    // The matrix maps local to world: the local origin lands on base vertex 0 at elevation 5, and
    // a unit step along local x lands one further along the first edge, at (11, 10, 5).
    const CVector origin = CVector(0, 0, 0) * drawn[0], x = CVector(1, 0, 0) * drawn[0];
    EXPECT_NEAR(origin.Distance(CVector(10, 10, 5)), 0, 1e-9);
    EXPECT_NEAR(x.Distance(CVector(11, 10, 5)), 0, 1e-9);
  }
  LocalAxesDrawer() = kept;
}

TEST_F(PrismPasses, AllVerticesInsideTheWindowRectangle) {
  LoadFrontView();
  // Rows 50 to 100 show model z from 50 down to 0. A top at 10 + 70 = 80 is on row 20, outside; a
  // top at 10 + 30 = 40 is on row 60, inside.
  const RECT lowerHalf{0, 50, 100, 100};
  EXPECT_TRUE(CPrism(kSquare, 4, 10, 70).IsInsideRect(0, RECT{0, 0, 100, 100}));
  EXPECT_FALSE(CPrism(kSquare, 4, 10, 70).IsInsideRect(0, lowerHalf)) << "the top lies above it";
  EXPECT_TRUE(CPrism(kSquare, 4, 10, 30).IsInsideRect(0, lowerHalf));
}

}  // namespace
