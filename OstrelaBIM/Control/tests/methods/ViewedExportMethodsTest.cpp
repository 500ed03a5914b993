// The KML and SketchUp exports through the dispatch table write the model as the pane the user
// works in shows it: a wall and its window solid or as the wall's sheet, a rendered pipe as its
// section or its path, and a plain line as the line string of its vertices.
#include <gtest/gtest.h>

#include <string>

#include "OstrelaBIM/Control/tests/methods/ExportingControl.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

using bim::test::Count;
using bim::test::FolderOf;

class ViewedExportMethods : public bim::test::ExportingControl {
 protected:
  // A straight wall of two base points, 6 m long, 3 m high and 0.2 m thick.
  LONG AddWall() {
    std::vector<double> points{0, 10, 0, 6, 10, 0}, up{0, 0, 1};
    return CallLong(2601, {CComVariant(LONG(2)), CComVariant(points.data()), CComVariant::Bool(false),
                           CComVariant(up.data()), CComVariant(3.0), CComVariant(0.2), CComVariant(0.0),
                           CComVariant(LONG(0)), CComVariant(LONG(0)), CComVariant::Bool(false)});
  }
};

}  // namespace

// Drawn solid, a wall with a window is its six faces with the window through both sides, and the
// window the four reveals where wall remains about it (head, sill and jambs); drawn as its sheet,
// one face with the window's hole, and the window, which has no filling, nothing.
TEST_F(ViewedExportMethods, AWallIsWrittenSolidOrAsItsSheetAsThePaneShowsIt) {
  const LONG wall = AddWall();
  auto* host = dynamic_cast<CWall*>(Document().FindEntity(wall));
  ASSERT_NE(host, nullptr);
  auto* window = new CWallOpeningWindow;
  window->PlaceOnWall(host, 0, CVector(2, 10, 0));
  window->AttachToWall(host, 0);
  const LONG opening = Document().AddEntity(window, false, nullptr, 0);
  ASSERT_NE(opening, 0);
  const struct {
    bool solid;
    int wallPolygons, holes, reveals;
  } cases[] = {{true, 6, 2, 4}, {false, 1, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.solid ? "solid" : "wireframe");
    ShowSolid(c.solid);
    const std::string kml = Kml();
    const std::string folder = FolderOf(kml, wall);
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(Count(folder, "<Polygon>"), c.wallPolygons) << folder;
    EXPECT_EQ(Count(folder, "<innerBoundaryIs>"), c.holes);
    EXPECT_EQ(Count(FolderOf(kml, opening), "<Polygon>"), c.reveals);
    EXPECT_EQ(int(SketchUp().first), c.wallPolygons + c.reveals);
  }
}

TEST_F(ViewedExportMethods, APipeIsItsSectionOnlyWhereThePaneDrawsSolids) {
  const LONG pipe = AddLine({0, 0, 0}, {4, 0, 0});
  ASSERT_TRUE(CallBool(2307, {CComVariant(pipe), CComVariant(0.1), CComVariant(0.08), CComVariant(SHORT(3)),
                              CComVariant(LONG(0))}));
  ShowSolid(true);
  std::string folder = FolderOf(Kml(), pipe);
  EXPECT_GT(Count(folder, "<Polygon>"), 2) << "both rings and the sides between them: " << folder;
  EXPECT_EQ(Count(folder, "<LineString>"), 0);
  ShowSolid(false);
  folder = FolderOf(Kml(), pipe);
  EXPECT_EQ(Count(folder, "<Polygon>"), 0) << folder;
  EXPECT_EQ(Count(folder, "<LineString>"), 1);
}

TEST_F(ViewedExportMethods, APlainLineIsTheLineStringOfItsVertices) {
  const LONG line = AddLine({0, 0, 0}, {4, 3, 0});
  ASSERT_NE(line, 0);
  for (const bool solid : {true, false}) {
    SCOPED_TRACE(solid ? "solid" : "wireframe");
    ShowSolid(solid);
    const std::string folder = FolderOf(Kml(), line);
    EXPECT_EQ(Count(folder, "<Placemark>"), 1) << folder;
    EXPECT_EQ(Count(folder, "<LineString>"), 1);
    EXPECT_EQ(Count(folder, "     "), 2) << "a coordinate line for each end";
  }
}
