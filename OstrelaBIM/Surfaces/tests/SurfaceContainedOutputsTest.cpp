// A drop panel beyond its main draw: its vertex markers, the drag preview, its snap candidates,
// its display list, the shadow volume, the drawing writer's triangles, KML, the hidden-line
// projection and a device context picture (bin/screenshots/drop_panel_dc.png), solid between its
// slab's faces or flat on the plane.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <filesystem>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Model/KmlWriter.h"
#include "OstrelaBIM/Model/tests/KmlCapture.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceContained.h"
#include "OstrelaBIM/Surfaces/tests/SurfaceTestSupport.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"

using surface_test::Horizontal;
using surface_test::Rectangle;

namespace {

// A 2 x 2 panel in a 10 x 10 slab 0.4 thick, both at z = 1.
class DropPanel : public ::testing::Test {
 protected:
  // The GL context comes before the tessellators and the drawing. If it can't be made, the ASSERT
  // ends SetUp and gtest skips the test's body, though TearDown still runs.
  void SetUp() override {
    ASSERT_TRUE(EnsureGlContext());
    CreateSharedTessellators();
    slab.SetHandle(1);
    // With the plane at z = 1, these levels put the solid between z = 0.6 and z = 1, the 0.4 that
    // the wall areas below are worked out from.
    slab.SetRenderLevels(0, -0.4, -0.4);
    panel.SetHandle(2);
    // The link has two halves: the panel learns its owner here, and the next call enters it in the
    // slab's list. The slab's handle is set beforehand because the panel also keeps the owner's
    // handle.
    panel.AttachToSurface(&slab);
    slab.AddContained(&panel);
  }
  void TearDown() override { DeleteSharedTessellators(); }

  // Declared before the panel, so it is destroyed after it.
  CSurface slab = Horizontal(Rectangle(0, 0, 10, 10), 1);
  CSurfaceContainedAbacus panel{CVector(0, 0, 1), 1, {{4, 4, 1}, {6, 4, 1}, {6, 6, 1}, {4, 6, 1}}};
};

int CountToken(const CCapture& capture, int token) {
  return int(std::count_if(capture.begin(), capture.end(), [token](const CCapturedPrimitive& p) { return p.token == token; }));
}

TEST_F(DropPanel, MarkersOnTheVerticesOfEachMode) {
  const BYTE bitmap[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  struct Case {
    int mode, bitmaps;
  };
  // The captured bitmaps stand for the marked vertices: mode 0 marks the four corners, modes 1 and
  // 2 one each, mode 3 two, and mode 4 none.
  for (const Case& c : {Case{0, 4}, Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{4, 0}}) {
    const CCapture capture = CaptureDrawing([&] { panel.DrawMarker(8, 8, 4, 4, bitmap, c.mode); });
    EXPECT_EQ(CountToken(capture, GL_BITMAP_TOKEN), c.bitmaps) << "mode " << c.mode;
  }
}

TEST_F(DropPanel, TheDragPreviewDrawsTheMovedVertexAndKeepsTheOutline) {
  // A copy taken before the draw, compared exactly afterwards: the preview may show the vertex
  // elsewhere but must not edit the stored outline.
  const std::vector<double> before = panel.GetContour2D();
  const CCapture capture = CaptureDrawing([&] { panel.DrawWithPointMoved(CVector(6, 6, 1), CVector(7, 7, 1), 0, 0); });
  const std::vector<CCapturedVertex> points = DistinctPoints(capture);
  // Compares x and y with a tolerance of 1e-4 and leaves the height out.
  const auto has = [&](double x, double y) {
    return std::any_of(points.begin(), points.end(), [&](const CCapturedVertex& v) {
      return std::abs(v.x - x) < 1e-4 && std::abs(v.y - y) < 1e-4;
    });
  };
  EXPECT_TRUE(has(7, 7)) << "the vertex where it is dragged";
  EXPECT_FALSE(has(6, 6));
  EXPECT_EQ(panel.GetContour2D(), before);
  EXPECT_TRUE(CaptureDrawing([&] { panel.DrawWithPointMoved(CVector(5, 5, 1), CVector(7, 7, 1), 0, 0); }).empty())
      << "a point that is no vertex draws nothing";
}

TEST_F(DropPanel, SnapCandidatesOnThePlaneOrOnTheSolid) {
  // Ten model units over 100 pixels make ten pixels a unit, with window y running down from the
  // top.
  LoadOrthoView(100, 0, 10, 0, 10, -100, 100);
  // The cursor at the window's centre looks down through (5, 5); the panel's corner (6, 6) is
  // ten pixels away, its edge's middle (5, 6) five.
  struct Case {
    const char* what;
    WORD flags;
    DWORD paneFlags;
    int answer;
    WORD kind;
    CVector point;
  };
  const Case cases[] = {
      {"a corner on the plane", 0x1, 0, 1, kRefEnd, CVector(4, 4, 1)},
      {"an edge's middle", 0x2, 0, 1, kRefMid, CVector(5, 4, 1)},
      {"drawn solid: the lower face's corner", 0x1, kViewSolid, 1, kRefEnd, CVector(4, 4, 0.6)},
      {"only centres asked", 0x4, 0, 0, kRefNone, CVector()},
  };
  for (const Case& c : cases) {
    // Pixel (40, 60) is model (4, 4), right on a corner. The edge middles (5, 4) and (4, 5) are
    // both ten pixels away, within the 20 allowed, and the expected one is that of the outline's
    // first edge.
    CFindRefPoint search(c.flags, POINT{40, 60}, 20, CVector(), 0, c.paneFlags);
    search.m_plane[2] = 1;
    EXPECT_EQ(c.answer, panel.CollectReferencePoints(&search)) << c.what;
    EXPECT_EQ(c.kind, search.m_bestKind) << c.what;
    // With no candidate found there is no point to compare.
    if (c.kind == kRefNone) continue;
    EXPECT_NEAR(c.point.x, search.m_bestPoint.x, 1e-9) << c.what;
    EXPECT_NEAR(c.point.y, search.m_bestPoint.y, 1e-9) << c.what;
    // The height is compared for the flat draw. Looking straight down, the corners at z = 1 and z
    // = 0.6 fall on the same pixel.
    if (c.paneFlags == 0) {
      EXPECT_NEAR(c.point.z, search.m_bestPoint.z, 1e-9) << c.what;
    }
  }
}

TEST_F(DropPanel, KeepsADisplayListOfItsDraw) {
  // A new panel has no list; it takes an explicit build to make one.
  EXPECT_FALSE(panel.HasDisplayList());
  panel.BuildDisplayList();
  EXPECT_TRUE(panel.HasDisplayList());
  panel.DeleteDisplayList();
}

TEST_F(DropPanel, ShadowVolumeOfThePrismOrOfTheFace) {
  const CVector light(0.3, 0.2, -1);
  const CCapture solid = CaptureDrawing([&] { panel.DrawAsShadowCaster(light, kViewSolid, nullptr); });
  EXPECT_GT(CountPolygons(solid), 0) << "the prism's volume";
  // The same outline, but never attached, so there is no owner to take a thickness from even
  // though kViewSolid is asked for.
  CSurfaceContainedAbacus loose(CVector(0, 0, 1), 1, {{4, 4, 1}, {6, 4, 1}, {6, 6, 1}, {4, 6, 1}});
  EXPECT_EQ(loose.DrawAsShadowCaster(light, kViewSolid, nullptr), 4) << "no slab: the face's volume";
}

// Counts the triangles and the area the collecting tessellator hands it.
struct CTriangleCount : ITriangleSink {
  void AddTriangle(int handle, bool, const CVector& a, const CVector& b, const CVector& c, const bool[3],
                   const void*) override {
    // One entry per triangle, so the test can check the owner of each of them.
    handles.push_back(handle);
    // Half the length of the cross product of two sides is the triangle's area, whichever way it
    // is wound.
    area += (b - a).CrossProduct(c - a).Length() / 2;
  }
  std::vector<int> handles;
  double area = 0;
};

TEST_F(DropPanel, TrianglesForTheDrawingWriter) {
  struct Case {
    DWORD options;
    double area;
  };
  // The solid has two faces of 4 and four walls, a perimeter of 8 by 0.4 high: 8 + 3.2 = 11.2.
  // Without the flag the one face of 4 is left.
  for (const Case& c : {Case{kViewSolid, 2 * 4 + 8 * 0.4}, Case{0, 4}}) {
    CTriangleCount sink;
    // ExportGeometry is not handed the sink and reaches it through this scope, so the object needs
    // a name to stay alive until the call is over.
    const CCollectTargetScope target(CCollectTarget{&sink, nullptr, nullptr, false, 0, false});
    EXPECT_EQ(panel.ExportGeometry(nullptr, int(c.options), 0), 1);
    EXPECT_NEAR(sink.area, c.area, 1e-9) << c.options;
    // Handle 2 is the panel's; a triangle reported under the slab's handle 1 would fail here.
    EXPECT_TRUE(std::all_of(sink.handles.begin(), sink.handles.end(), [](int h) { return h == 2; }));
  }
}

TEST_F(DropPanel, KmlOfItsPrismInTheSlabsColour) {
  const std::string kml = kml_test::KmlOf(panel);
  EXPECT_EQ(kml_test::Count(kml, "<Polygon>"), 6) << "bottom, top and four walls";
  CKmlStyles styles;
  panel.CollectKMLStyles(styles);
  EXPECT_EQ(styles.flags, std::vector<int>{2});
}

struct CRecordingProjector : IHiddenLineProjector {
  void AddPolygon(int, const CVector* points, int count, const CVector& normal, short, int) override {
    // Sums a fan of triangles from the first point, which gives the area of a convex polygon: a 2
    // x 2 face adds 2 for i = 2 and 2 for i = 3. The normal's z picks the slot, and anything
    // between -0.5 and 0.5 counts as a wall.
    for (int i = 2; i < count; ++i) area[normal.z > 0.5 ? 0 : normal.z < -0.5 ? 1 : 2] +=
        (points[i - 1] - points[0]).CrossProduct(points[i] - points[0]).Length() / 2;
  }
  double area[3] = {0, 0, 0};  // up, down, walls
};

TEST_F(DropPanel, ProjectionOfItsFacesAndWalls) {
  CRecordingProjector projector;
  EXPECT_EQ(panel.AddToProjection(projector, nullptr, kViewSolid), 1);
  EXPECT_NEAR(projector.area[0], 4, 1e-9);
  EXPECT_NEAR(projector.area[1], 4, 1e-9);
  // The perimeter of 8 times the thickness of 0.4, or 3.2.
  EXPECT_NEAR(projector.area[2], 8 * 0.4, 1e-9);
}

TEST_F(DropPanel, OnADeviceContextFilledOrAsItsRings) {
  constexpr int kSide = 200;
  LoadOrthoView(kSide, 0, 10, 0, 10, -100, 100);
  CImageDC dc{kSide, kSide};
  CRect all(0, 0, kSide, kSide);
  CBrush white, grey;
  white.CreateSolidBrush(RGB(255, 255, 255));
  grey.CreateSolidBrush(RGB(128, 128, 128));
  dc.FillRect(&all, &white);
  // Keeps the brush that was selected before, so that it can be put back while the grey one still
  // exists.
  CBrush* previous = dc.SelectObject(&grey);
  panel.DrawToDC(&dc, 0, nullptr);
  CMat4x4 aside;
  // Moves the second draw by 3 along x, so the panel that covers 4 to 6 appears from 7 to 9, clear
  // of the first.
  aside.m[3][0] = 3;
  panel.DrawToDC(&dc, int(kViewSolid), &aside);
  dc.SelectObject(previous);
  const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(dc.SaveAsPng((folder / "drop_panel_dc.png").string().c_str()));
  // Twenty pixels make a unit and the rows run downwards: (8.5, 5) reads pixel (170, 100) and (2,
  // 2) reads (40, 160).
  const auto at = [&](double x, double y) { return dc.GetPixel(int(x * 20), kSide - int(y * 20)); };
  EXPECT_EQ(at(5, 5), RGB(128, 128, 128)) << "the flat panel is filled";
  EXPECT_EQ(at(8.5, 5), RGB(128, 128, 128)) << "the solid one too";
  EXPECT_EQ(at(2, 2), RGB(255, 255, 255)) << "off the panels";
}

}  // namespace
