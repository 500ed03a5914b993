// A surface with a shaft in the outputs: KML polygons with an inner boundary and the C number
// format under any locale, the SketchUp calls of the flat and the solid form, the hidden-line
// projection's polygons, and a device context picture with the shaft left open.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <clocale>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Model/EntityQueries.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Model/KmlWriter.h"
#include "OstrelaBIM/Model/OpenDWG.h"
#include "OstrelaBIM/Model/tests/KmlCapture.h"
#include "OstrelaBIM/Model/SKP.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/tests/SurfaceTestSupport.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/File.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"

namespace {

// A 10 × 10 square at z = 0.25 with a 2 × 2 shaft in its middle; a slab 0.3 thick below when thick.
std::unique_ptr<CSurface> SquareWithShaft(bool thick) {
  // The helper hands over 4 points as 8 packed doubles. The vector is named because its data must
  // outlive the constructor call; the shaft's temporary below lives to the end of its own
  // statement, which is enough there.
  const std::vector<double> contour = surface_test::Rectangle(0, 0, 10, 10);
  auto surface = std::make_unique<CSurface>(contour.data(), 4, CVector(0, 0, 1), 0.25);
  surface->AddShaftFromLocalPoints(surface_test::Rectangle(4, 4, 6, 6).data(), 4);
  // Without this call the surface stays a single face. With it the slab hangs from the plane, so
  // its two faces lie at z = 0.25 and z = -0.05.
  if (thick) surface->SetRenderLevels(0, -0.3, -0.3);
  return surface;
}

// A 6 x 4 slab with ribs every metre of a 0.1 x 0.2 profile, with levels h1, h2, h3.
std::unique_ptr<CSurface> RibbedSlab(double h1, double h2, double h3, bool ribs, bool twoWay) {
  // Four x, y pairs around the rib's section: x runs from -0.05 to 0.05 and y from 0 down to -0.2,
  // so the rib hangs from its axis.
  static const double kProfile[] = {-0.05, 0, 0.05, 0, 0.05, -0.2, -0.05, -0.2};
  auto slab = std::make_unique<CSurface>(surface_test::Rectangle(0, 0, 6, 4).data(), 4, CVector(0, 0, 1), 0);
  SurfaceRenderInfo info;
  // The fourth value is the distance between ribs, the first three are the levels.
  info.fh[0] = h1, info.fh[1] = h2, info.fh[2] = h3, info.fh[3] = 1;
  // A slab without ribs gets a null profile with a count of zero, so it differs from the ribbed
  // one in the profile alone and can serve as its baseline.
  info.nL1Pts = ribs ? 4 : 0;
  info.pL1Pts = ribs ? kProfile : nullptr;
  slab->SetRenderInfo(info);
  slab->SetFlags(CSurface::kTwoWayLines, twoWay);
  // EXPECT, not ASSERT: a fatal gtest assertion returns without a value and does not compile in a
  // function that returns the slab.
  EXPECT_TRUE(slab->RebuildLines(false));
  return slab;
}

// Tallies the triangles an export emits and ignores their geometry, so tests can compare forms by
// count.
struct CTriangleCount : ITriangleSink {
  void AddTriangle(int, bool, const CVector&, const CVector&, const CVector&, const bool*, const void*) override {
    ++count;
  }
  int count = 0;
};

using kml_test::Count;
using kml_test::KmlOf;

TEST(SurfaceOutput, KmlOfASquareWithAShaft) {
  struct Case {
    const char* name;
    bool thick;
    // The slab's ten polygons are two faces, four outer walls and four shaft walls. Only the two
    // faces carry a hole, hence two inner boundaries.
    int polygons, inner;
  } const cases[] = {{"flat", false, 1, 1}, {"as a slab: two faces, four walls out and four in", true, 2 + 8, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string kml = KmlOf(*SquareWithShaft(c.thick));
    EXPECT_EQ(Count(kml, "<Polygon>\r\n"), c.polygons);
    // As many outer boundaries as polygons: a shaft has to appear as an inner boundary of its face
    // and not as an outline of its own.
    EXPECT_EQ(Count(kml, "<outerBoundaryIs>"), c.polygons);
    EXPECT_EQ(Count(kml, "<innerBoundaryIs>"), c.inner);
    EXPECT_EQ(Count(kml, "<Placemark>"), 1);
    // Each CRLF holds one LF, so equal counts mean that no bare LF is left.
    EXPECT_EQ(Count(kml, "\n"), Count(kml, "\r\n")) << "every line ends CRLF";
  }
}

TEST(SurfaceOutput, KmlOfARadiantFloorIsItsTubes) {
  const double room[] = {0, 0, 6, 0, 6, 4, 0, 4};
  CSurface floor(room, 4, CVector(0, 0, 1), 0);
  SurfaceRadiantParams params;
  // The point lies just outside the room, 0.2 below the middle of its y = 0 side.
  params.pt3D = CVector(3, -0.2, 0);
  floor.SetRadiantParams(params);
  struct CCount {
    static void Face(void* context, CEntity*, const CVector*, short) { ++*static_cast<int*>(context); }
  };
  int faces = 0;
  // The expected number is taken from the layout itself, so the test does not depend on how finely
  // the tubes are divided.
  floor.GetRadiantLayout()->ExportFaces(CCount::Face, &faces, &floor, 1, 2, CVector(0, 0, 1), 0, nullptr);
  // A layout without faces would let the comparisons below agree at zero.
  ASSERT_GT(faces, 100);
  const std::string kml = KmlOf(floor);
  EXPECT_EQ(Count(kml, "<Polygon>\r\n"), faces) << "one polygon a tube face, no slab";
  EXPECT_EQ(Count(kml, "<Placemark>"), 1);

  // To a drawing: drawn solid, each tube face as two triangles; flat, the plane's face.
  ASSERT_TRUE(EnsureGlContext());
  CreateSharedTessellators();
  CTriangleCount solid, flat;
  EXPECT_EQ(floor.ExportToDrawing(solid, kViewSolid, nullptr), 1);
  EXPECT_EQ(solid.count, 2 * faces);
  EXPECT_EQ(floor.ExportToDrawing(flat, 0, nullptr), 1);
  // Four corners make two triangles, and the flat form adds none for the tubes.
  EXPECT_EQ(flat.count, 2) << "the rectangle";
  DeleteSharedTessellators();
}

TEST(SurfaceOutput, KmlNumbersInTheCFormatUnderASpanishLocale) {
  // Copied into a string because the pointer setlocale returns may be overwritten by the next
  // call.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  // setlocale returns null and leaves the locale as it was when the system lacks this one, so
  // skipping here needs no restore.
  if (!std::setlocale(LC_ALL, "es_ES.UTF-8")) GTEST_SKIP() << "no es_ES locale";
  const std::string kml = KmlOf(*SquareWithShaft(false));
  // Restored before the checks, so neither their messages nor later tests run under the Spanish
  // locale.
  std::setlocale(LC_ALL, previous.c_str());
  // 0.25 is the height of the square's plane; a locale-dependent format would write it with a
  // comma.
  EXPECT_NE(kml.find("0.25"), std::string::npos) << kml.substr(0, 400);
  EXPECT_EQ(kml.find("0,25"), std::string::npos);
}

TEST(SurfaceOutput, KmlStyleKinds) {
  CSurface opaque = surface_test::Horizontal(surface_test::Rectangle(0, 0, 1, 1));
  CSurface transparent = surface_test::Horizontal(surface_test::Rectangle(0, 0, 1, 1));
  transparent.AddFlags(entity_flags::kTransparent);
  CKmlStyles styles;
  opaque.CollectKMLStyles(styles);
  // One colour gives one entry, here with the flag value 2 of the opaque surface.
  EXPECT_EQ(styles.flags, std::vector<int>{2});
  transparent.CollectKMLStyles(styles);
  // The list keeps its single entry and the transparent surface adds bit 4 to it: 2 | 4 = 6. A
  // second entry for the same colour would fail the comparison as well.
  EXPECT_EQ(styles.flags, std::vector<int>{6}) << "the same colour: the kinds ORed";
}

// Stands in for the SketchUp writer and logs each call with its point count, so a test can compare
// the whole sequence, order included.
struct CRecordingSKP : CSKP {
  void WriteFace(const CVector*, DWORD, int count, int) override { calls.push_back("face " + std::to_string(count)); }
  void WritePolygonSolid(const CVector*, const CVector*, int count, COLORREF, int, int) override {
    calls.push_back("solid " + std::to_string(count));
  }
  // Reports success so that the surface goes on to write its content; the matching end of the
  // group is logged by LeaveGroup.
  bool CreateGroup(DWORD) override {
    calls.push_back("group");
    return true;
  }
  void LeaveGroup() override { calls.push_back("leave"); }
  void AddInnerLoop(const CVector*, int count) override { calls.push_back("loop " + std::to_string(count)); }
  void WriteStripFaces(const CVector*, const CVector*, int count, DWORD) override {
    calls.push_back("strip " + std::to_string(count));
  }
  std::vector<std::string> calls;
};

TEST(SurfaceOutput, SketchUpFacesWithInnerLoops) {
  using Calls = std::vector<std::string>;
  struct Case {
    const char* name;
    std::unique_ptr<CSurface> surface;
    Calls calls;
  } cases[] = {
      {"flat", SquareWithShaft(false), {"group", "face 4", "loop 4", "leave"}},
      {"a slab", SquareWithShaft(true),
       {"group", "face 4", "loop 4", "face 4", "loop 4", "strip 4", "strip 4", "leave"}},
      {"a slab without shafts", nullptr, {"group", "solid 4", "leave"}},
  };
  // The table holds null for this case and it is filled in here, before the loop dereferences it,
  // because the levels have to be set on an existing surface.
  cases[2].surface = std::make_unique<CSurface>(surface_test::Rectangle(0, 0, 1, 1).data(), 4, CVector(0, 0, 1), 0);
  // The levels rise by 0.2 here. Without a shaft the slab goes out as one solid call in place of
  // separate faces and strips.
  cases[2].surface->SetRenderLevels(0, 0.2, 0);
  for (Case& c : cases) {
    CRecordingSKP skp;
    EXPECT_EQ(c.surface->WriteSKP(skp, nullptr), 1);
    // Order counts: each inner loop has to follow the face it cuts, and the strips, one for the
    // contour and one for the shaft, come after both faces.
    EXPECT_EQ(skp.calls, c.calls) << c.name;
  }
}

// Sums polygon areas by the way they face, so the result does not depend on how a face with a hole
// is cut into pieces.
struct CRecordingProjector : IHiddenLineProjector {
  void AddPolygon(int, const CVector* points, int count, const CVector& normal, short, int) override {
    // A fan from the first point adds half of each cross product's length: a 10 x 10 square gives
    // 50 + 50. The lengths carry no sign, so the sum is exact for convex polygons only. Fewer than
    // three points add nothing.
    for (int i = 2; i < count; ++i) area[normal.z > 0.5 ? 0 : normal.z < -0.5 ? 1 : 2] +=
        (points[i - 1] - points[0]).CrossProduct(points[i] - points[0]).Length() / 2;
  }
  double area[3] = {0, 0, 0};  // up, down, walls
};

TEST(SurfaceOutput, ProjectionOfASlabWithAShaft) {
  ASSERT_TRUE(EnsureGlContext());
  CreateSharedTessellators();
  CRecordingProjector projector;
  SquareWithShaft(true)->AddToProjection(projector, nullptr, kViewSolid);
  DeleteSharedTessellators();
  // The 10 x 10 face less the 2 x 2 shaft: 100 - 4.
  EXPECT_NEAR(projector.area[0], 96, 1e-9);
  EXPECT_NEAR(projector.area[1], 96, 1e-9);
  // The outer perimeter of 40 and the shaft's of 8, both 0.3 high: 14.4.
  EXPECT_NEAR(projector.area[2], (40 + 8) * 0.3, 1e-9);
}

// Drawn solid, the first family's ribs reach the drawing as the two end caps of each rib (two
// triangles each); the second family and the flat form carry no ribs.
TEST(SurfaceOutput, RibsOfTheFirstFamilyGoToTheDrawing) {
  ASSERT_TRUE(EnsureGlContext());
  CreateSharedTessellators();
  const auto triangles = [](const CSurface& surface, DWORD options) {
    CTriangleCount writer;
    // The cast is needed because the lambda takes a const surface while the export is not a const
    // method. The surfaces passed in are not const objects themselves.
    EXPECT_EQ(const_cast<CSurface&>(surface).ExportToDrawing(writer, options, nullptr), 1);
    return writer.count;
  };
  // The same slab without ribs, exported solid, is the baseline to which the ribs' caps are added.
  const int slab = triangles(*RibbedSlab(0, -0.3, -0.3, false, false), kViewSolid);
  ASSERT_GT(slab, 0);
  struct Case {
    const char* name;
    bool twoWay;
    DWORD options;
  } const cases[] = {{"one way, solid", false, kViewSolid}, {"two ways, solid", true, kViewSolid}, {"flat", true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto surface = RibbedSlab(0, -0.3, -0.3, true, c.twoWay);
    const int ribs = int(surface->GetLongitudinalLines().size());
    ASSERT_GT(ribs, 0);
    // Makes sure that the second family exists, so that the count below shows it was left out and
    // not merely absent.
    if (c.twoWay) {
      ASSERT_FALSE(surface->GetLineList(CSurface::kRibLines2).empty());
    }
    // Two caps of two triangles add four per rib: five ribs would add 20. The flat case is
    // compared with the flat export of a ribless slab instead, since its triangle count differs
    // from the solid one.
    const int expected = c.options ? slab + 4 * ribs : triangles(*RibbedSlab(0, -0.3, -0.3, false, false), 0);
    EXPECT_EQ(triangles(*surface, c.options), expected);
  }
  DeleteSharedTessellators();
}

// Which footprint a drawing should get is not settled: a slab, level or tilted, writes none.
TEST(SurfaceOutput, TheFootprintWritesNothing) {
  // Counts faces, lines and polylines together, so one number covers the three kinds of output.
  struct CCountingWriter : bim::COpenDWG {
    void AddFace(const CVector*, int, short, const CString&) override { ++calls; }
    void AddLine(const CVector&, const CVector&, short, const CString&) override { ++calls; }
    void AddPolyline(const std::vector<CVector>&, bool, bool, short, const CString&) override { ++calls; }
    int calls = 0;
  };
  // The second normal is of unit length, as 0.25 + 0.75 = 1, and tilts the slab 30 degrees from
  // level.
  const CVector normals[] = {CVector(0, 0, 1), CVector(0, -0.5, std::sqrt(0.75))};
  for (const CVector& normal : normals) {
    CSurface slab(surface_test::Rectangle(0, 0, 4, 3).data(), 4, normal, 0);
    slab.SetRenderLevels(0, -0.3, -0.3);
    CCountingWriter writer;
    // The call still returns 1, so its result does not tell whether anything was written.
    EXPECT_EQ(slab.WriteFootprint(writer, "", 0, nullptr), 1);
    EXPECT_EQ(writer.calls, 0);
  }
}

TEST(SurfaceOutput, ProjectionOfRibsCellsAndPipes) {
  ASSERT_TRUE(EnsureGlContext());
  CreateSharedTessellators();
  struct CPolygons : IHiddenLineProjector {
    void AddPolygon(int, const CVector*, int, const CVector&, short, int) override { ++count; }
    int count = 0;
  };
  const auto polygons = [](const CSurface& surface) {
    CPolygons projector;
    EXPECT_EQ(surface.AddToProjection(projector, nullptr, kViewSolid), 1);
    return projector.count;
  };
  const std::vector<double> contour = surface_test::Rectangle(0, 0, 6, 4);
  // Fixes the ribs to one direction, so the counts below involve the first family alone.
  const auto ribbed = [](double h1, double h2, double h3, bool ribs) { return RibbedSlab(h1, h2, h3, ribs, false); };
  const int slab = polygons(*ribbed(0, -0.3, -0.3, false));
  EXPECT_EQ(slab, 6) << "two faces and four walls";
  const auto withRibs = ribbed(0, -0.3, -0.3, true);
  const int ribs = int(withRibs->GetLongitudinalLines().size());
  ASSERT_GT(ribs, 0);
  EXPECT_EQ(polygons(*withRibs), slab + 6 * ribs) << "each rib's four sides and two ends";
  // Footprint and spacing are those of the slab above, so its rib count holds here too. With these
  // levels the slab's own six polygons disappear.
  EXPECT_EQ(polygons(*ribbed(-0.3, 0, -0.5, true)), 6 * ribs) << "ribs below the lower face: the ribs alone";

  CSurface waffle(contour.data(), 4, CVector(0, 0, 1), 0);
  waffle.SetFlags(CSurface::kTwoWayLines | CSurface::kWaffleCells, true);
  waffle.SetSpacings(0.8, 0.8);
  waffle.SetRenderLevels(0, -0.4, -0.4);
  // The cells depend on the flags and spacings set above, so the lines are rebuilt after them and
  // the cell count is checked before projecting.
  ASSERT_TRUE(waffle.RebuildLines(false));
  ASSERT_GT(waffle.GetCellsCount(), 0);
  EXPECT_GT(polygons(waffle), slab) << "the coffers' faces";

  CSurface floor(contour.data(), 4, CVector(0, 0, 1), 0);
  SurfaceRadiantParams params;
  params.pt3D = CVector(3, -0.2, 0);
  floor.SetRadiantParams(params);
  // The projection differs here from the KML and drawing exports, which already give the tubes of
  // a floor without thickness.
  EXPECT_EQ(polygons(floor), 1) << "a thin floor: its face";
  // The same floor is given a thickness between the two projections; nothing else changes.
  floor.SetRenderLevels(0, -0.1, -0.1);
  EXPECT_GT(polygons(floor), 100) << "shown solid: its pipes";
  DeleteSharedTessellators();
}

// Seen from 20 north of the square, level with it (the chart's seam behind): a thick slab is an obstacle of six faces (bottom,
// top, four walls), a thin one of its single face, and one always drawn as wires of its face on the
// plane. The drawn projection fills polygons; the list form hands the faces to the view's own
// callback, solid when the view's option value shows it so (8), else the face on the plane.
TEST(SurfaceOutput, ObstacleFacesOfTheSlab) {
  struct Case {
    bool thick;
    bool wires;
    int faces;
  };
  // The third case is as thick as the first; the wireframe flag alone brings its six faces down to
  // one.
  for (const Case c : {Case{true, false, 6}, Case{false, false, 1}, Case{true, true, 1}}) {
    const std::unique_ptr<CSurface> surface = SquareWithShaft(c.thick);
    surface->SetFlags(entity_flags::kAlwaysWireframe, c.wires);
    int faces = 0;
    ObstacleView view;
    // The lambda captures nothing, so the counter reaches it through the view's context pointer.
    view.callback = [](void* context, CEntity*, CVector*, int*) { return ++*static_cast<int*>(context); };
    view.context = &faces;
    view.observer = CVector(5, 30, 0);
    view.direction = CVector(0, -1, 0);
    EXPECT_EQ(surface->ProjectAsObstacle(view, 0), 1) << c.thick << c.wires;
    EXPECT_EQ(faces, c.faces) << c.thick << c.wires;
    // The null entry checks that the list form passes over a missing view: the expected faces are
    // those of one view.
    const ObstacleView* views[] = {nullptr, &view};
    const std::pair<DWORD, int> listings[] = {{kViewSolid, c.faces}, {0, 1}};
    for (const auto& [options, listed] : listings) {
      view.options = int(options);
      // The callback only adds, so the counter starts anew for each listing.
      faces = 0;
      EXPECT_EQ(surface->ProjectObstacles(views, 2), 1);
      EXPECT_EQ(faces, listed) << c.thick << c.wires << " options " << options;
    }
  }
  ASSERT_TRUE(EnsureGlContext());
  const std::unique_ptr<CSurface> slab = SquareWithShaft(true);
  // A second view without a callback, since the drawn form emits its polygons to GL.
  ObstacleView view;
  view.observer = CVector(5, 30, 0);
  view.direction = CVector(0, -1, 0);
  const ObstacleView* views[] = {&view};
  const CCapture drawn = CaptureDrawing(
      [&] {
        // The caller opens and closes the list. GL permits little more than vertex calls in
        // between, so DrawObstacles must not begin a primitive of its own.
        glBegin(GL_TRIANGLES);  // the chart's triangle list
        slab->DrawObstacles(views, 1);
        glEnd();
      },
      200);
  EXPECT_GT(CountPolygons(drawn), 0);
}

// Gives each test a fresh white 200 x 200 picture of the square from -5 to 15 in x and y, which is
// ten pixels a unit.
class SurfaceOnDC : public ::testing::Test {
 protected:
  static constexpr int kSide = 200;
  void SetUp() override {
    ASSERT_TRUE(EnsureGlContext());
    LoadOrthoView(kSide, -5, 15, -5, 15, -100, 100);
    CRect all(0, 0, kSide, kSide);
    CBrush white;
    white.CreateSolidBrush(RGB(255, 255, 255));
    // The pixel checks take white as untouched, so the background has to be filled before anything
    // is drawn.
    m_dc.FillRect(&all, &white);
  }
  // The window pixel of a model point of the plane z = 0 seen from above.
  COLORREF At(double x, double y) const { return m_dc.GetPixel(int((x + 5) * 10), kSide - int((y + 5) * 10)); }
  void Save(const char* name) const {
    const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(m_dc.SaveAsPng((folder / name).string().c_str()));
  }
  CImageDC m_dc{kSide, kSide};
};

TEST_F(SurfaceOnDC, AFilledSurfaceLeavesItsShaftOpen) {
  CBrush grey;
  grey.CreateSolidBrush(RGB(128, 128, 128));
  // The earlier brush is kept and selected again below, before the grey one is destroyed at the
  // end of the test.
  CBrush* previous = m_dc.SelectObject(&grey);
  SquareWithShaft(false)->DrawToDC(&m_dc, 0, nullptr);
  CMat4x4 aside;
  // Moves the slab 11 along x, clear of the flat square. Only its part up to x = 15 falls inside
  // the picture.
  aside.m[3][0] = 11;
  const std::unique_ptr<CSurface> slab = SquareWithShaft(true);
  slab->DrawToDC(&m_dc, int(kViewSolid), &aside);
  m_dc.SelectObject(previous);
  Save("surface_dc.png");
  EXPECT_EQ(At(2, 2), RGB(128, 128, 128)) << "the surface is filled";
  EXPECT_EQ(At(5, 5), RGB(255, 255, 255)) << "the shaft is open";
  EXPECT_EQ(At(12, 12), RGB(255, 255, 255)) << "off the surfaces";
  EXPECT_NE(At(4, 5), RGB(128, 128, 128)) << "the shaft's outline";
}

TEST_F(SurfaceOnDC, ARibbedSlabDrawsItsRibs) {
  // A 10 x 10 slab with ribs every 2 of a 0.4 x 0.6 profile under it, seen from above.
  static const double kProfile[] = {-0.2, 0, 0.2, 0, 0.2, -0.6, -0.2, -0.6};
  const std::vector<double> contour = surface_test::Rectangle(0, 0, 10, 10);
  CSurface slab(contour.data(), 4, CVector(0, 0, 1), 0);
  SurfaceRenderInfo info;
  info.fh[1] = info.fh[2] = -0.3;
  info.fh[3] = 2;
  info.nL1Pts = 4;
  info.pL1Pts = kProfile;
  slab.SetRenderInfo(info);
  ASSERT_TRUE(slab.RebuildLines(false));
  ASSERT_FALSE(slab.GetLongitudinalLines().empty());
  const CLineSurface& rib = *slab.GetLongitudinalLines().front();
  ASSERT_GE(rib.GetCount(), 2);
  // The middle of the first rib, and a point beside it off its width.
  const CVector a(rib.GetPoint(0)->dX, rib.GetPoint(0)->dY, 0), b(rib.GetPoint(rib.GetCount() - 1)->dX,
                                                                   rib.GetPoint(rib.GetCount() - 1)->dY, 0);
  const CVector middle = (a + b) * 0.5;
  // Crossing the rib's direction with the vertical gives a level vector square to it; normalised,
  // its multiples are distances in model units.
  CVector across = (b - a).CrossProduct(CVector(0, 0, 1));
  across.Normalize();
  // 0.2 is half the rib's width, so the first point lies on its side. 0.5 is three pixels beyond
  // that and well short of the next rib, 2 away.
  const CVector edge = middle + across * 0.2, beside = middle + across * 0.5;
  // With a null brush GDI fills nothing, so only outlines darken the picture and the gap between
  // ribs stays white.
  CBrush* previous = static_cast<CBrush*>(m_dc.SelectStockObject(NULL_BRUSH));
  slab.DrawToDC(&m_dc, int(kViewSolid), nullptr);
  m_dc.SelectObject(previous);
  Save("surface_ribs_dc.png");
  // Looks at the pixel and its eight neighbours, 0.1 being one pixel, because a thin line may land
  // one pixel off after rounding.
  const auto dark = [&](const CVector& p) {
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy)
        if (At(p.x + dx * 0.1, p.y + dy * 0.1) != RGB(255, 255, 255)) return true;
    return false;
  };
  EXPECT_TRUE(dark(edge)) << "the rib's side";
  EXPECT_FALSE(dark(beside)) << "between the ribs";
}

}  // namespace
