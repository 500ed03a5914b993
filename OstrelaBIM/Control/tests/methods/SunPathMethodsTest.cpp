// A wall and a surface south of an observation point as the sun-path diagrams see them, through
// the dispatch table of a sited control: their faces in the obstacle XML, the wall's silhouette in
// the chart's drawing file, and on the live chart of the view. Writes
// bin/screenshots/control-sun-path-wall.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaXML/OstrelaXML.h"
#include "Platform/Drawing/DxfReader.h"
#include "Platform/Drawing/tests/EzdxfPlans.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using bim::test::SitedControl;
using Values = std::vector<double>;

CComVariant L(LONG v) { return CComVariant(v); }
CComVariant D(double v) { return CComVariant(v); }

constexpr double kDegrees = 180 / 3.14159265358979323846;
// Seen from the origin, the wall's top near edge straight south (2.9 m off, 3 m high) and its
// farthest corner east or west (5 m along).
const double kTopAltitude = std::atan2(3, 2.9) * kDegrees;
const double kWidestAzimuth = std::atan2(5, 2.9) * kDegrees;

class SunPathMethods : public SitedControl {
 protected:
  void SetUp() override {
    SitedControl::SetUp();
    CurrentLayer("Calculo", 0x10001);
  }
  // 3 high and 0.2 thick along the axis; by default ten metres long, 3 m south of the origin.
  LONG AddWall(Values axis = {-5, -3, 0, 5, -3, 0}, bool closed = false) {
    Values up{0, 0, 1};
    return CallLong(2601, {L(LONG(axis.size() / 3)), CComVariant(axis.data()), CComVariant::Bool(closed),
                           CComVariant(up.data()), D(3.0), D(0.2), D(0.0), L(0), L(0), CComVariant::Bool(false)});
  }
  std::filesystem::path File(const char* name) const {
    return std::filesystem::path(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") / name;
  }
  // From the origin facing south, outlines divided to half a metre, every layer's obstacles.
  Values point{0, 0, 0}, facing{0, -1, 0};
  static constexpr double kSegment = 0.5;
  static constexpr LONG kAllLayers = 8;
};

// A face's outline as the XML gives it: azimuth and altitude of each vertex.
// The XML's numbers have a point whatever the locale.
double Number(const CString& text) {
  double value = 0;
  std::from_chars(text.GetString(), text.GetString() + text.GetLength(), value);
  return value;
}

struct Outline {
  int id = 0;
  std::vector<std::pair<double, double>> vertices;
};

std::vector<Outline> ReadObstacles(const std::filesystem::path& file, int& count) {
  std::vector<Outline> outlines;
  if (xmlOpenDocument(file.string().c_str(), 0) != 1) return outlines;
  const DWORD table = xmlGetFirstChildNode(xmlGetFirstChildNode(0));
  xmlGetIntAttribute(table, "Count", count);
  for (DWORD obstacle = xmlGetFirstChildNode(table); obstacle; obstacle = xmlGetNextSiblingNode(obstacle)) {
    Outline outline;
    xmlGetIntAttribute(obstacle, "Id", outline.id);
    const DWORD pattern = xmlGetFirstChildNode(obstacle);
    for (DWORD vertex = xmlGetFirstChildNode(pattern); vertex; vertex = xmlGetNextSiblingNode(vertex)) {
      CString as, hs;
      xmlGetTextAttribute(vertex, "as", as);
      xmlGetTextAttribute(vertex, "hs", hs);
      outline.vertices.emplace_back(Number(as), Number(hs));
    }
    outlines.push_back(std::move(outline));
  }
  return outlines;
}

}  // namespace

// Face by face, each one "Obstacle" of the wall's handle: an open wall its two sides, bottom, top
// and both ends; a closed one around the point both sides, bottom and top of each panel, the four
// of the north panel twice, once each side of the chart's seam behind the point.
TEST_F(SunPathMethods, AWallGivesItsFacesToTheObstacleXml) {
  struct Case {
    const char* what;
    Values axis;
    bool closed;
    size_t faces;
    double widest;
  } cases[] = {
      {"a wall to the south", {-5, -3, 0, 5, -3, 0}, false, 6, kWidestAzimuth},
      {"a room about the point", {-3, -3, 0, 3, -3, 0, 3, 3, 0, -3, 3, 0}, true, 4 * 4 + 4, 180},
  };
  const std::filesystem::path file = File("sunpath_wall.xml");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(CallBool(1021, {})) << "a model of this wall alone";
    CurrentLayer("Calculo", 0x10001);
    const LONG wall = AddWall(c.axis, c.closed);
    ASSERT_NE(wall, 0);
    ASSERT_TRUE(CallBool(551, {CComVariant(file.string().c_str()), D(40), D(0), CComVariant(point.data()),
                               CComVariant(facing.data()), D(kSegment), D(0), L(kAllLayers)}));
    int count = -1;
    const std::vector<Outline> outlines = ReadObstacles(file, count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(outlines.size(), c.faces);
    double highest = 0, widest = 0;
    size_t longest = 0;
    for (const Outline& outline : outlines) {
      EXPECT_EQ(outline.id, wall);
      longest = std::max(longest, outline.vertices.size());
      for (const auto& [azimuth, altitude] : outline.vertices) {
        highest = std::max(highest, altitude);
        widest = std::max(widest, std::fabs(azimuth));
      }
    }
    EXPECT_NEAR(highest, kTopAltitude, 0.01) << "the top edge straight south, a vertex of the divided outline";
    EXPECT_NEAR(widest, c.widest, 0.01);
    EXPECT_GE(longest, size_t(2 * 6 / kSegment)) << "the long faces divided to half a metre";
    std::filesystem::remove(file);
  }
}

// A slab and a flat roof south of the point and above it, each face one "Obstacle" of the
// surface's handle: a slab shown solid (options 0x20) its bottom, top and four sides, otherwise its
// plane face alone, as a flat surface always. The outlines are left whole, so their vertices are the
// corners: seen from the origin the near top corners are highest (2.5 m up), the far ones lowest
// and the near ones widest.
TEST_F(SunPathMethods, ASurfaceGivesItsFacesToTheObstacleXml) {
  const double nearCorner = std::hypot(2.0, 1.0), farCorner = std::hypot(2.0, 4.0);
  constexpr LONG kShownSolid = kAllLayers | 0x20;
  struct Case {
    const char* what;
    double thickness;
    LONG options;
    size_t faces;
    double lowest;
  } cases[] = {
      {"a slab 0.3 thick under its plane, solid", 0.3, kShownSolid, 6, std::atan2(2.2, farCorner) * kDegrees},
      {"the same slab as its plane", 0.3, kAllLayers, 1, std::atan2(2.5, farCorner) * kDegrees},
      {"a flat surface", 0, kShownSolid, 1, std::atan2(2.5, farCorner) * kDegrees},
  };
  const std::filesystem::path file = File("sunpath_surface.xml");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(CallBool(1021, {})) << "a model of this surface alone";
    CurrentLayer("Calculo", 0x10001);
    const LONG surface = AddSurface(-2, -4, 2, -1, 2.5);
    ASSERT_NE(surface, 0);
    Values levels{-c.thickness, 0, 0, 0, 0}, noLines(3, 0.0);
    std::vector<SHORT> colours{1, 1, 1};
    ASSERT_TRUE(CallBool(175, {L(surface), CComVariant(levels.data()), CComVariant(SHORT(0)),
                               CComVariant(noLines.data()), CComVariant(SHORT(0)), CComVariant(noLines.data()),
                               CComVariant(colours.data()), L(0)}));
    ASSERT_TRUE(CallBool(551, {CComVariant(file.string().c_str()), D(40), D(0), CComVariant(point.data()),
                               CComVariant(facing.data()), D(0), D(0), L(c.options)}));
    int count = -1;
    const std::vector<Outline> outlines = ReadObstacles(file, count);
    EXPECT_EQ(count, 1);
    ASSERT_EQ(outlines.size(), c.faces);
    double highest = -90, lowest = 90, widest = 0;
    for (const Outline& outline : outlines) {
      EXPECT_EQ(outline.id, surface);
      EXPECT_EQ(outline.vertices.size(), size_t(4));
      for (const auto& [azimuth, altitude] : outline.vertices) {
        highest = std::max(highest, altitude);
        lowest = std::min(lowest, altitude);
        widest = std::max(widest, std::fabs(azimuth));
      }
    }
    EXPECT_NEAR(highest, std::atan2(2.5, nearCorner) * kDegrees, 0.01) << "the near top corners";
    EXPECT_NEAR(lowest, c.lowest, 0.01) << "the far corners";
    EXPECT_NEAR(widest, std::atan2(2, 1) * kDegrees, 0.01) << "the near corners";
    std::filesystem::remove(file);
  }
}

// The chart's drawing file holds the wall's face outlines beside its hour lines and day curves.
TEST_F(SunPathMethods, TheChartsDrawingHoldsTheWallsSilhouette) {
  ASSERT_NE(AddWall(), 0);
  const std::filesystem::path dxf = File("sunpath_wall.dxf");
  ASSERT_TRUE(CallBool(541, {CComVariant(dxf.string().c_str()), CComVariant(SHORT(0)), L(0), D(40), D(0),
                             CComVariant(point.data()), CComVariant(facing.data()), D(kSegment), D(0),
                             L(kAllLayers)}));
  EXPECT_TRUE(ezdxf_plans::PassesAudit(dxf));
  kv::drawing::Drawing drawing;
  ASSERT_TRUE(kv::drawing::ReadDxfFile(dxf.string(), drawing).ok);
  int outlines = 0, days = 0;
  double highest = 0, widest = 0;
  for (const kv::drawing::Entity& e : drawing.entities) {
    days += e.layer == "Dias";
    if (e.layer != "Obstaculos") continue;
    ++outlines;
    EXPECT_TRUE(e.closed);
    for (const kv::drawing::Point& p : e.points) {
      highest = std::max(highest, p.y);
      widest = std::max(widest, std::fabs(p.x));
    }
  }
  EXPECT_EQ(outlines, 6) << "one outline per face";
  EXPECT_NEAR(highest, kTopAltitude, 0.01);
  EXPECT_NEAR(widest, kWidestAzimuth, 0.01);
  EXPECT_EQ(days, 14) << "the chart itself is still there";
  std::filesystem::remove(dxf);
}

// The view's chart over a selected floor tile: the wall to the south tints the chart's middle in
// the obstacles' orange, up to the wall's height seen from the tile and out to its ends.
TEST_F(SunPathMethods, TheLiveChartDrawsTheWall) {
  Call(601, {D(40.4), D(-3.7), D(650.0), D(0.0), D(0.0)});
  const LONG tile = AddSurface(-0.5, -0.5, 0.5, 0.5, 0);
  ASSERT_TRUE(CallBool(1305, {L(tile)}));
  Call(106, {L(0x800000), CComVariant(SHORT(1)), CComVariant(SHORT(3))});
  const auto capture = [&](const char* name, BTCImageObject& image) {
    Call(1203, {});
    ASSERT_TRUE(kv::WaitForIdle());
    const std::string path = kv::test::ScreenshotPath(name);
    ASSERT_TRUE(CallBool(259, {CComVariant(path.c_str()), L(600), CComVariant(SHORT(3))}));
    ASSERT_TRUE(image.Load(path.c_str()));
  };
  BTCImageObject before, after;
  capture("control-sun-path-open.png", before);
  ASSERT_NE(AddWall(), 0);
  capture("control-sun-path-wall.png", after);
  // The chart spans the window: azimuth -194 to 185 across, altitude -8 to 95 up.
  const BTCImageData* open = before.GetObjectDataPtr();
  const BTCImageData* shaded = after.GetObjectDataPtr();
  ASSERT_NE(open, nullptr);
  ASSERT_NE(shaded, nullptr);
  const auto pixel = [](const BTCImageData* image, double azimuth, double altitude) {
    const int x = int((azimuth + 194) / 379 * image->GetWidth());
    const int y = int((95 - altitude) / 103 * image->GetHeight());
    COLORREF colour = 0;
    image->GetColorFromPixel(x, y, colour);
    return colour;
  };
  // Orange over the chart's cream: red stays, blue drops.
  const auto tinted = [](COLORREF before, COLORREF after) {
    return GetRValue(after) + 8 >= GetRValue(before) && GetBValue(after) + 25 < GetBValue(before);
  };
  EXPECT_TRUE(tinted(pixel(open, 0, 20), pixel(shaded, 0, 20))) << "the wall straight south";
  EXPECT_TRUE(tinted(pixel(open, 40, 10), pixel(shaded, 40, 10))) << "towards its west end";
  EXPECT_FALSE(tinted(pixel(open, 0, 60), pixel(shaded, 0, 60))) << "above its top";
  EXPECT_FALSE(tinted(pixel(open, 120, 10), pixel(shaded, 120, 10))) << "past its end";
}
