// The wall in the model's outputs: KML polygons and SketchUp faces with the openings' holes,
// triangles for a sink and the drawing writer, the hidden-line projection, its picture on a
// device context and its grip bitmaps; an opening's reveals as triangles and the footprints; a wall
// of a far corner as a sun-path obstacle.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "OstrelaBIM/Geometry/PolygonRoutines.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Model/EntityQueries.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Model/KmlWriter.h"
#include "OstrelaBIM/Model/OpenDWG.h"
#include "OstrelaBIM/Model/SKP.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Walls/tests/BlankPicture.h"
#include "OstrelaBIM/Walls/tests/WallTestDocument.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

const CVector kUp(0, 0, 1);
// The face area of a door of default size, 2.024. The expected areas below use it, so they follow
// the defaults of CWallOpeningDoor.
const double kDoor = 0.92 * 2.2;

// Counts by prefix, so "<Polygon" also finds a tag with attributes; closing tags begin with "</"
// and are not counted.
std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Sums the cross products of a fan from the first point as vectors before taking the length. Parts
// that turn the other way subtract, so a flat concave outline comes out right too. Fewer than
// three points give 0.
double Area(const CVector* p, int count) {
  CVector twice(0, 0, 0);
  for (int i = 1; i + 1 < count; ++i) twice = twice + (p[i] - p[0]).CrossProduct(p[i + 1] - p[0]);
  return twice.Length() / 2;
}

// Written as the solid view shows the model unless a test says otherwise.
class CRecordingSKP : public CSKP {
 public:
  explicit CRecordingSKP(DWORD viewOptions = kViewSolid) { SetViewOptions(viewOptions); }
  // Faces are counted and their points ignored.
  void WriteFace(const CVector*, DWORD, int, int) override { ++faces; }
  void WritePolygonSolid(const CVector*, const CVector*, int, COLORREF, int, int) override { ++solids; }
  // Answers true, as for a group that was opened; LeaveGroup counts the other end, so a test can
  // compare the two.
  bool CreateGroup(DWORD) override { return ++groups, true; }
  void LeaveGroup() override { ++left; }
  // Counts loops of four points alone, the shape of a rectangular opening.
  void AddInnerLoop(const CVector*, int count) override { loops += count == 4; }
  int faces = 0, solids = 0, groups = 0, left = 0, loops = 0;
};

// Adds up the areas of the triangles without regard to their winding, so a total says how much
// surface was given but not which way it faces. Two triangles over the same place count twice.
class CAreaSink : public ITriangleSink {
 public:
  void AddTriangle(int handle, bool, const CVector& a, const CVector& b, const CVector& c, const bool*,
                   const void*) override {
    handles.push_back(handle);
    area += (b - a).CrossProduct(c - a).Length() / 2;
  }
  std::vector<int> handles;
  double area = 0;
};

// Keeps the handle and colour of the latest polygon and the sum of all areas.
class CRecordingProjector : public IHiddenLineProjector {
 public:
  void AddPolygon(int handle, const CVector* points, int count, const CVector&, short colour, int) override {
    ++polygons;
    last = handle, lastColour = colour;
    area += Area(points, count);
  }
  int polygons = 0, last = 0;
  short lastColour = 0;
  double area = 0;
};

// A document with a 4 m wall (0.2 thick, 3 high), and a closed square one.
class WallOutputs : public testing::Test {
 protected:
  // The shared tessellators live for one test and are made before any wall is drawn or written.
  void SetUp() override { CreateSharedTessellators(); }
  // Runs also after a failed ASSERT, so the document's entities are freed here rather than at the
  // end of each test.
  void TearDown() override {
    DeleteSharedTessellators();
    for (CEntity* entity : document.entities) delete entity;
  }
  // Each call adds another wall in the same place, so a test that wants one wall keeps the
  // reference.
  CWall& Straight() { return document.Add(*new CWall({CVector(0, 0, 0), CVector(4, 0, 0)}, 0, kUp, 3, 0.2, 0)); }
  CWall& Closed() {
    return document.Add(*new CWall({CVector(0, 0, 0), CVector(4, 0, 0), CVector(4, 4, 0), CVector(0, 4, 0)}, 1, kUp,
                                   3, 0.2, 0));
  }
  std::string Kml(const CWall& wall, DWORD viewOptions = kViewSolid) {
    const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) {
      // The writer goes out of scope inside the lambda, before the bytes are made into text.
      CKmlWriter file(ar, nullptr, viewOptions);
      EXPECT_EQ(wall.WriteKML(file, nullptr), 1);
    });
    return std::string(bytes.begin(), bytes.end());
  }
  CWallTestDocument document;
};

}  // namespace

TEST_F(WallOutputs, KmlPolygonsWithTheOpeningsAsHoles) {
  CWall& straight = Straight();
  std::string text = Kml(straight);
  EXPECT_EQ(Count(text, "<Polygon"), 6u) << "both sides, bottom, top and both end caps";
  EXPECT_EQ(Count(text, "<Placemark"), 1u);
  document.PlaceOpening<CWallOpeningWindow>(straight, 2);
  text = Kml(straight);
  EXPECT_EQ(Count(text, "<Polygon"), 6u);
  EXPECT_EQ(Count(text, "<innerBoundaryIs"), 2u) << "the window through both sides";
  EXPECT_LT(text.find("</outerBoundaryIs"), text.find("<innerBoundaryIs"));
  // A closed wall has a right side, a left side, a bottom and a top for each of its four panels.
  EXPECT_EQ(Count(Kml(Closed()), "<Polygon"), 16u) << "four faces a panel, no end caps";
  EXPECT_EQ(Count(Kml(Closed(), 0), "<Polygon"), 4u) << "a pane that draws no solids: one sheet a panel";
  // The flag outweighs the view: the text is still written with the solid options, yet the wall
  // comes out as a sheet.
  straight.AddFlags(entity_flags::kAlwaysWireframe);
  text = Kml(straight);
  EXPECT_EQ(Count(text, "<Polygon"), 1u) << "a sheet: one polygon a panel";
  EXPECT_EQ(Count(text, "<innerBoundaryIs"), 1u);
}

TEST_F(WallOutputs, SketchUpFacesAndRevealsInOneGroup) {
  CWall& straight = Straight();
  CWallOpeningWindow& window = document.PlaceOpening<CWallOpeningWindow>(straight, 2);
  // The four reveals expected below need wall under and over the window. These checks stop the
  // test here if the window's defaults no longer leave that.
  ASSERT_GT(window.GetElevation(), 0);
  ASSERT_LT(window.GetElevation() + window.GetHeight(), 3);
  CRecordingSKP skp;
  EXPECT_EQ(straight.WriteSKP(skp, nullptr), 1);
  EXPECT_EQ(skp.faces, 6 + 4) << "the wall's six faces; the window's head, sill and jambs";
  // The window is cut from the two sides of the wall, one loop in each; the reveals have none.
  EXPECT_EQ(skp.loops, 2);
  // The wall and its reveals go into one group, which is left as often as it is opened.
  EXPECT_EQ(skp.groups, 1);
  EXPECT_EQ(skp.left, 1);
  // The counters are never set back, so each wall is written to a writer of its own.
  CRecordingSKP closed;
  Closed().WriteSKP(closed, nullptr);
  EXPECT_EQ(closed.faces, 16);
  CRecordingSKP closedSheets(0);
  Closed().WriteSKP(closedSheets, nullptr);
  EXPECT_EQ(closedSheets.faces, 4) << "a pane that draws no solids: one sheet a panel";
  straight.AddFlags(entity_flags::kAlwaysWireframe);
  CRecordingSKP sheet;
  straight.WriteSKP(sheet, nullptr);
  // A sheet has no depth, so the window leaves one hole and no reveals.
  EXPECT_EQ(sheet.faces, 1);
  EXPECT_EQ(sheet.loops, 1);
}

TEST_F(WallOutputs, TrianglesForASinkAndTheDrawingWriter) {
  CWall& wall = Straight();
  // Two sides of 4 x 3, the bottom and top of 4 x 0.2 and two ends of 3 x 0.2: 24 + 1.6 + 1.2 =
  // 26.8.
  const double solidArea = 2 * 12 + 2 * 0.8 + 2 * 0.6;
  struct Case {
    const char* name;
    DWORD viewOptions;
    bool door;
    double area;
  };
  // The door takes its face from both sides and, as it stands on the floor, a strip of 0.92 x 0.2
  // from the bottom: 26.8 - 4.048 - 0.184 = 22.568. The reveals are not added, since the door
  // gives those itself.
  const Case cases[] = {
      {"solid", kViewSolid, false, solidArea},
      {"a sheet, its front only", 0, false, 12},
      {"solid with a door", kViewSolid, true, solidArea - 2 * kDoor - 0.92 * 0.2},
      {"a sheet with a door", 0, true, 12 - kDoor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The door is placed once and stays, so the cases without a door have to come first.
    if (c.door && !wall.HasOpenings()) document.PlaceOpening<CWallOpeningDoor>(wall, 2);
    CAreaSink sink;
    EXPECT_EQ(wall.Tessellate(sink, c.viewOptions, nullptr), 1);
    EXPECT_NEAR(sink.area, c.area, 1e-9);
    // Tessellate may use the shared target while it works but has to leave it without a sink.
    EXPECT_EQ(CollectTarget().sink, nullptr) << "the sink is the pass's only";
    CAreaSink writer;
    // ExportGeometry has no sink argument, so the triangles are caught through the shared target.
    CollectTarget().sink = &writer;
    EXPECT_EQ(wall.ExportGeometry(nullptr, int(c.viewOptions), 0), 1);
    // Cleared before the checks: the sink is local to this turn of the loop, and the ASSERT below
    // could return with the target still pointing to it.
    CollectTarget().sink = nullptr;
    EXPECT_NEAR(writer.area, c.area, 1e-9);
    ASSERT_FALSE(writer.handles.empty());
    EXPECT_EQ(writer.handles.front(), wall.GetHandle());
  }
}

// Walls of a far corner as the live chart projects them, their faces divided to 0.15 m: one 1e47 m
// long, and the wall of the damaged record the records fuzzer projected (a base point near
// -5.6e303). Each hands the chart outlines of bounded points, each point a finite heading and
// slope.
TEST_F(WallOutputs, AFarCornerProjectsAsAnObstacleOfBoundedPoints) {
  std::ifstream file(std::string(KV_TEST_DATA_DIR) + "/wall_far_point_obstacle.bin", std::ios::binary);
  // The extra parentheses keep this from being read as the declaration of a function.
  const std::vector<BYTE> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  CWall fromRecord;
  ASSERT_TRUE(kv::test::TryLoadBytes(bytes.data(), bytes.size(), [&](CArchive& ar) { fromRecord.Serialize(ar); }));
  // Divided to 0.15, a length of 1e47 would need about 7e47 parts, so the projection depends on
  // its limit on the number of parts.
  CWall& long47 = document.Add(*new CWall({CVector(0, 0, 0), CVector(1e47, 0, 0)}, 0, kUp, 3, 0.2, 0));
  for (CWall* wall : {&long47, &fromRecord}) {
    struct Outlines {
      int count = 0, most = 0;
      bool finite = true;
    } outlines;
    ObstacleView view;
    // The lambda captures nothing, so that it converts to a plain function pointer; the results go
    // through the context.
    view.callback = [](void* context, CEntity*, CVector* points, int* count) {
      auto& seen = *static_cast<Outlines*>(context);
      ++seen.count;
      seen.most = std::max(seen.most, *count);
      for (int i = 0; i < *count; ++i)
        seen.finite = seen.finite && std::isfinite(points[i].x) && std::isfinite(points[i].y);
      return 1;
    };
    view.context = &outlines;
    view.observer = CVector(2, -5, 1.5);
    view.direction = CVector(0, 1, 0);
    view.maximumLength = 0.15;
    EXPECT_EQ(wall->ProjectAsObstacle(view, 0), 1);
    // Without an outline the two checks below would pass on their starting values.
    EXPECT_GT(outlines.count, 0);
    EXPECT_LE(outlines.most, kMostDensifiedParts + 4);
    EXPECT_TRUE(outlines.finite);
  }
}

TEST_F(WallOutputs, HiddenLineProjection) {
  CWall& wall = Straight();
  // A colour set on the wall, to see that it reaches the projector with the polygons.
  wall.SetColor(4);
  CRecordingProjector plain;
  EXPECT_EQ(wall.AddToProjection(plain, nullptr, kViewSolid), 1);
  EXPECT_EQ(plain.polygons, 6) << "base, top and the four sides of the footprint";
  EXPECT_NEAR(plain.area, 2 * 12 + 2 * 0.8 + 2 * 0.6, 1e-9);
  EXPECT_EQ(plain.lastColour, 4);
  document.PlaceOpening<CWallOpeningDoor>(wall, 2);
  CRecordingProjector holed;
  wall.AddToProjection(holed, nullptr, kViewSolid);
  // The same surfaces as before less the door: its face from both sides and its strip of the
  // bottom, 22.568 in all. The number of polygons is not checked, as it depends on how the faces
  // are triangulated.
  EXPECT_NEAR(holed.area, 2 * 12 + 2 * 0.8 + 2 * 0.6 - 2 * kDoor - 0.92 * 0.2, 1e-9) << "the door cut as triangles";
  EXPECT_EQ(holed.last, wall.GetHandle());
  // Stands in the same place as the first wall but has no door of its own, so its whole 12 is
  // projected.
  CWall& sheet = Straight();
  sheet.AddFlags(entity_flags::kAlwaysWireframe);
  CRecordingProjector quads;
  sheet.AddToProjection(quads, nullptr, kViewSolid);
  EXPECT_EQ(quads.polygons, 1);
  EXPECT_NEAR(quads.area, 12, 1e-9);
}

TEST_F(WallOutputs, PictureOnADeviceContext) {
  ASSERT_TRUE(EnsureGlContext());
  // From above: model (x, y) is window pixel (x, 100 - y). A closed square, its face lines at 15
  // and 25 on the lower panel.
  LoadOrthoView(100, 0, 100, 0, 100, -100, 100);
  CWall& wall = document.Add(*new CWall({CVector(20, 20, 0), CVector(80, 20, 0), CVector(80, 80, 0),
                                         CVector(20, 80, 0)}, 1, kUp, 30, 10, 0));
  struct Case {
    const char* name;
    int mode;
    int y;
    bool inked;
  };
  // The panels run anticlockwise, so the right face of the lower one is the outer line at y = 20 -
  // 5 and the left face the inner one at y = 20 + 5.
  const Case cases[] = {
      {"solid: the outer face line", kViewSolid, 15, true},  {"solid: the inner face line", kViewSolid, 25, true},
      {"solid: nothing on the axis", kViewSolid, 20, false}, {"solid: nothing in the room", kViewSolid, 50, false},
      {"a sheet: its axis", 0, 20, true},                    {"a sheet: no face line", 0, 15, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CImageDC dc(100, 100);
    // Each case starts on its own white picture, so the ink of the one before cannot count.
    ClearToWhite(dc, 100, 100);
    wall.DrawToDC(&dc, c.mode, nullptr);
    // One pixel at mid-panel, away from the corners where the lines of other panels end; the row
    // is turned over because window y runs downwards.
    EXPECT_EQ(dc.GetPixel(50, 100 - c.y) != RGB(255, 255, 255), c.inked);
  }
}

TEST_F(WallOutputs, GripBitmapsAtTheBasePoints) {
  ASSERT_TRUE(EnsureGlContext());
  CWall wall({CVector(0, 0, 0), CVector(2, 0, 0), CVector(2, 2, 0)}, 0, kUp, 3, 0.2, 0);
  const BYTE bitmap[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  struct Case {
    int kind;
    std::size_t bitmaps;
  };
  // 0: every point at the base and the top; 1, 2: the first, the second; 3: the third, and the top.
  const Case cases[] = {{0, 6}, {1, 1}, {2, 1}, {3, 1 + 3}, {4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const CCapture capture = CaptureDrawing([&] { wall.DrawMarker(8, 8, 4, 4, bitmap, c.kind); }, 10);
    std::size_t bitmaps = 0;
    // In feedback mode each bitmap leaves one token, but only if its raster position is inside the
    // view.
    for (const CCapturedPrimitive& primitive : capture) bitmaps += primitive.token == GL_BITMAP_TOKEN;
    EXPECT_EQ(bitmaps, c.bitmaps);
  }
  // A wall without points draws nothing and answers 0.
  EXPECT_EQ(CWall().DrawMarker(8, 8, 4, 4, bitmap, 0), 0);
}

TEST_F(WallOutputs, AnOpeningGivesItsRevealsWithoutAFilling) {
  CWall& wall = Straight();
  CWallOpeningDoor& door = document.PlaceOpening<CWallOpeningDoor>(wall, 2);
  // On the floor, under the top: both jambs and the head.
  const double reveals = 2 * 2.2 * 0.2 + 0.92 * 0.2;
  CAreaSink solid;
  EXPECT_EQ(door.Tessellate(solid, kViewSolid, nullptr), 1);
  EXPECT_NEAR(solid.area, reveals, 1e-9);
  CAreaSink axis;
  door.Tessellate(axis, 0, nullptr);
  // The axis display has no depth for reveals, so the area is that of the door's face, 0.92 x 2.2.
  EXPECT_NEAR(axis.area, kDoor, 1e-9) << "the rectangle of an opening without a filling";
  CRecordingProjector projector;
  EXPECT_EQ(door.AddToProjection(projector, nullptr, kViewSolid), 1);
  EXPECT_EQ(projector.polygons, 3);
  EXPECT_NEAR(projector.area, reveals, 1e-9);
  CRecordingSKP skp;
  // Answers 1 although it writes no face: the door counts as handled, and the wall's own group has
  // its reveals.
  EXPECT_EQ(door.WriteSKP(skp, nullptr), 1);
  EXPECT_EQ(skp.faces, 0) << "the wall writes the reveals; the filling would write the door";
  EXPECT_EQ(door.ExportGeometry(nullptr, kViewSolid, 0), 1);
}

// The passes that need the geometry alone take the reveals as triangles, in solid display only;
// the footprint drawing gets nothing from a wall, a door or a window, which answer for it, while a
// plain opening leaves the answer to the entity.
TEST_F(WallOutputs, RevealTrianglesAndNoFootprints) {
  ASSERT_TRUE(EnsureGlContext());
  CWall& wall = Straight();
  CWallOpeningDoor& door = document.PlaceOpening<CWallOpeningDoor>(wall, 2);
  struct Case {
    const char* name;
    DWORD viewOptions;
    int triangles;
    double area;
  };
  // Three rectangular reveals of two triangles each.
  const Case cases[] = {
      {"solid: both jambs and the head", kViewSolid, 6, 2 * 2.2 * 0.2 + 0.92 * 0.2},
      {"axis display: nothing", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CCapture capture = CaptureDrawing([&] { door.DrawTriangles(c.viewOptions); });
    EXPECT_EQ(CountPolygons(capture), c.triangles);
    double area = 0;
    // Each primitive is read as a triangle by its first three vertices, which holds because
    // DrawTriangles draws nothing else here.
    for (const CCapturedPrimitive& p : capture) {
      const CVector a(p.vertices[0].x, p.vertices[0].y, p.vertices[0].z);
      const CVector b(p.vertices[1].x, p.vertices[1].y, p.vertices[1].z);
      const CVector d(p.vertices[2].x, p.vertices[2].y, p.vertices[2].z);
      area += (b - a).CrossProduct(d - a).Length() / 2;
    }
    EXPECT_NEAR(area, c.area, 1e-3);
  }
  bim::COpenDWG writer;
  CWallOpeningWindow window;
  CWallOpening plain;
  EXPECT_EQ(wall.WriteFootprint(writer, "", 0, nullptr), 1);
  EXPECT_EQ(door.WriteFootprint(writer, "", 0, nullptr), 1);
  EXPECT_EQ(window.WriteFootprint(writer, "", 0, nullptr), 1);
  // The answer 0 means not handled here, which is what sets a plain opening apart from the three
  // above.
  EXPECT_EQ(plain.WriteFootprint(writer, "", 0, nullptr), 0);
}

TEST_F(WallOutputs, AnOpeningInTheView) {
  ASSERT_TRUE(EnsureGlContext());
  // From above: model (x, y) is window pixel (x, 100 - y); a 20 wide door in a 10 thick wall.
  LoadOrthoView(100, 0, 100, 0, 100, -100, 100);
  CWall& wall = document.Add(*new CWall({CVector(10, 50, 0), CVector(90, 50, 0)}, 0, kUp, 30, 10, 0));
  CWallOpeningDoor& door = document.PlaceOpening<CWallOpeningDoor>(wall, 0);
  // Replaces the position given just before: the door is centred at x = 50 and then widened to 20,
  // so it runs from 40 to 60.
  door.PlaceOnWall(&wall, 0, CVector(50, 50, 0));
  door.SetWidth(20);
  // The searches below aim at this corner, so the test stops if the door is not there.
  ASSERT_TRUE(door.GetStartPoint().IsEqual(CVector(40, 50, 0), 1e-9));

  auto search = [](WORD flags, DWORD paneFlags) {
    // The cursor is at pixel (40, 50), which is model (40, 50) as well, because 100 - 50 = 50:
    // exactly on the door's start on the axis.
    CFindRefPoint finder(flags, POINT{40, 50}, 3, CVector(), 0, paneFlags);
    finder.m_plane[2] = 1;
    return finder;
  };
  CFindRefPoint corners = search(0x1, 0);
  EXPECT_EQ(door.CollectReferencePoints(&corners), 1);
  EXPECT_EQ(corners.m_bestKind, kRefEnd);
  EXPECT_NEAR(corners.m_bestPoint.x, 40, 1e-9);
  EXPECT_NEAR(corners.m_bestPoint.y, 50, 1e-9) << "the rectangle's corner on the axis";
  CFindRefPoint box = search(0x1, kViewSolid);
  door.CollectReferencePoints(&box);
  // The box's corners are 5 to each side of the axis, away from the cursor. Finding none is
  // accepted, but a point that is found has to be one of them and not the corner on the axis.
  if (box.m_bestKind != kRefNone) {
    EXPECT_NEAR(std::fabs(box.m_bestPoint.y - 50), 5, 1e-9) << "the box's corners";
  }
  CFindRefPoint centres = search(0x4, 0);
  // The door offers no point for this flag, and the answer is 0.
  EXPECT_EQ(door.CollectReferencePoints(&centres), 0);

  const BYTE bitmap[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  // Kind 0 marks both lower ends of the opening, 1 and 2 mark one each, and 3 has nothing to mark.
  const std::size_t expected[] = {2, 1, 1, 0};
  for (int kind = 0; kind < 4; ++kind) {
    const CCapture capture = CaptureDrawing([&] { door.DrawMarker(8, 8, 4, 4, bitmap, kind); }, 100);
    std::size_t bitmaps = 0;
    for (const CCapturedPrimitive& primitive : capture) bitmaps += primitive.token == GL_BITMAP_TOKEN;
    EXPECT_EQ(bitmaps, expected[kind]) << kind;
  }

  // The pictures need the same view as at the start, so it is loaded again after the captures.
  LoadOrthoView(100, 0, 100, 0, 100, -100, 100);
  struct Case {
    const char* name;
    int mode, y;
    bool inked;
  };
  // The box's right side is at y = 50 - 5 = 45. The tested x = 50 is the middle of the door, clear
  // of the jambs at 40 and 60, so an inked pixel comes from a line along the wall.
  const Case cases[] = {{"solid: the box's right side", kViewSolid, 45, true},
                        {"solid: not the axis", kViewSolid, 50, false},
                        {"a sheet: the rectangle on the axis", 0, 50, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CImageDC dc(100, 100);
    ClearToWhite(dc, 100, 100);
    door.DrawToDC(&dc, c.mode, nullptr);
    EXPECT_EQ(dc.GetPixel(50, 100 - c.y) != RGB(255, 255, 255), c.inked);
  }
}
