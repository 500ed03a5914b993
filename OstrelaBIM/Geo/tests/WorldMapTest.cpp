// The world map: its base textures, the window's zoom and pan, and a picture of the map for a
// person to look at (bin/screenshots/world_map.png).
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <string>

#include "../../Render/Primitives/tests/LitScene.h"
#include "OstrelaBIM/Geo/WorldLocation.h"
#include "OstrelaBIM/Render/TextureTable.h"
#include "OstrelaBIM/Render/ViewFonts.h"
#include "OstrelaBIM/Geo/tests/GeodataTestServer.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Imaging/tests/PngBytes.h"
#include "Platform/Net/tests/TestHttpServer.h"

namespace {

struct MapDocument : IWorldMapDocument {
  CTextureTable& MapTextures() override { return textures; }
  double MapViewAspect() override { return 4.0 / 3; }
  CTextureTable textures;
};

struct Window {
  double minLongitude, maxLongitude, minLatitude, maxLatitude;
};

Window WindowOf(const CWorldLocation& site) {
  return {site.m_mapMinLongitude, site.m_mapMaxLongitude, site.m_mapMinLatitude, site.m_mapMaxLatitude};
}

void SetWindow(CWorldLocation& site, const Window& w) {
  site.m_mapMinLongitude = w.minLongitude;
  site.m_mapMaxLongitude = w.maxLongitude;
  site.m_mapMinLatitude = w.minLatitude;
  site.m_mapMaxLatitude = w.maxLatitude;
}

TEST(WorldMapTest, ZoomingKeepsThePointAndPanningFollowsTheMouse) {
  CWorldLocation site;
  const CRect window(0, 0, 500, 400);
  const Window start{-10, 10, 30, 50};
  const struct {
    int delta;
    double factor;
  } zooms[] = {{-6, 0.8}, {6, 1.2}, {0, 0.8}};
  for (const auto& zoom : zooms) {
    SetWindow(site, start);
    site.ZoomMapExtent(window, CPoint(250, 200), zoom.delta);
    const Window w = WindowOf(site);
    EXPECT_NEAR(w.maxLongitude - w.minLongitude, 20 * zoom.factor, 1e-9) << zoom.delta;
    EXPECT_NEAR(w.maxLatitude - w.minLatitude, 20 * zoom.factor, 1e-9) << zoom.delta;
    EXPECT_NEAR(w.minLongitude + w.maxLongitude, 0, 1e-9);
    EXPECT_NEAR(w.minLatitude + w.maxLatitude, 80, 1e-9);
  }
  // Off centre the longitude and the latitude under the point stay where they were.
  SetWindow(site, start);
  site.ZoomMapExtent(window, CPoint(375, 100), -6);
  Window w = WindowOf(site);
  EXPECT_NEAR(w.minLongitude + (w.maxLongitude - w.minLongitude) * 0.75, 5, 1e-9);
  EXPECT_NEAR(w.maxLatitude - (w.maxLatitude - w.minLatitude) * 0.25, 45, 1e-9);

  SetWindow(site, start);
  site.PanMapExtent(window, CPoint(100, 100), CPoint(150, 100));
  w = WindowOf(site);
  EXPECT_NEAR(w.minLongitude, -12, 1e-9);  // a tenth of the span west
  EXPECT_NEAR(w.maxLongitude, 8, 1e-9);
  site.PanMapExtent(window, CPoint(100, 100), CPoint(100, 140));
  w = WindowOf(site);
  EXPECT_NEAR(w.minLatitude, 32, 1e-9);  // dragged down, the map shows what lies north
  site.ResetMapExtent();
  w = WindowOf(site);
  EXPECT_EQ(w.minLongitude, -185);
  EXPECT_EQ(w.maxLatitude, 89);
}

TEST(WorldMapTest, TheFirstDrawingAddsTheTwoBaseMapsAndAPictureOfTheMap) {
  constexpr int kWidth = 800, kHeight = 400;
  kv::gl::COffscreenContext context;
  ASSERT_TRUE(context.Create(kWidth, kHeight)) << context.LastError();
  CreateViewFonts();
  glViewport(0, 0, kWidth, kHeight);
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  CWorldLocation site;
  MapDocument document;
  site.DrawWorldMap(document);
  ASSERT_EQ(site.TexturedMaps().size(), 2u);
  EXPECT_EQ(std::string(site.TexturedMaps()[0]->name), "WMW");
  EXPECT_EQ(site.TexturedMaps()[1]->name, "WME");
  EXPECT_EQ(site.TexturedMaps()[1]->minLongitude, 0);
  EXPECT_EQ(site.TexturedMaps()[1]->depth, 0.1);
  site.DrawWorldMap(document);
  EXPECT_EQ(site.TexturedMaps().size(), 2u);
  site.AddTexturedMap("WMW", 0, 1, 0, 1, 1);  // no check for a name already there
  EXPECT_EQ(site.TexturedMaps().size(), 3u);

  BTCImageData picture;
  ASSERT_TRUE(context.ReadPixels(picture));
  EXPECT_TRUE(SaveScreenshot(picture, "world_map.png"));
  // The outline of the UTM area runs along latitude 84 near the top.
  int ink = 0;
  for (int x = 100; x < 700; ++x) {
    COLORREF c = 0;
    for (int y = 0; y < 40; ++y)
      if (picture.GetColorFromPixel(x, y, c) && c == RGB(0, 0, 0)) ++ink;
  }
  EXPECT_GT(ink, 500);
}

// The query value of key in a request line, "" when it has none.
std::string QueryValue(const std::string& request, const std::string& key) {
  const std::size_t at = request.find(key + "=");
  if (at == std::string::npos) return {};
  const std::size_t start = at + key.size() + 1;
  return request.substr(start, request.find_first_of("& ", start) - start);
}

// A site, its document and a GL context for the textures, with the map services pointed at a
// server of the test's own that answers every request with a small picture.
class MapDownloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kv::test::ServeGeodataFrom(server);
    ASSERT_TRUE(context.Create(64, 64)) << context.LastError();
    server.Respond({200, {}, kv::test::PngBytes(8, 8)});
  }

  kv::net::TestHttpServer server;
  kv::gl::COffscreenContext context;
  CWorldLocation site;
  MapDocument document;
};

TEST_F(MapDownloadTest, DownloadedMapsComeFromTheWindowAndOnlyInsideTheUtmArea) {
  site.AddTexturedMap("WMW", -180, 0, -80, 84, 0.1);
  site.AddTexturedMap("WME", 0, 180, -80, 84, 0.1);

  site.AddWmsMapTexture(document, 1, 0);  // the whole world is outside the UTM area
  EXPECT_EQ(site.TexturedMaps().size(), 2u);
  EXPECT_TRUE(server.Requests().empty());

  SetWindow(site, {-4, -3, 36, 37});
  site.AddWmsMapTexture(document, 1, 0);
  ASSERT_EQ(site.TexturedMaps().size(), 3u);
  EXPECT_EQ(std::string(site.TexturedMaps()[2]->name), "U03");
  EXPECT_EQ(site.TexturedMaps()[2]->depth, 1.0);
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(QueryValue(server.Requests()[0], "width"), "1024");
  EXPECT_EQ(QueryValue(server.Requests()[0], "height"), "1024");
  EXPECT_EQ(QueryValue(server.Requests()[0], "SRS"), "EPSG:4326");
  EXPECT_TRUE(document.textures.HasName("~U03"));

  // A failed picture keeps its record, which then draws nothing.
  server.Respond({500, {}, ""});
  site.AddWmsMapTexture(document, 1, 0);
  EXPECT_EQ(site.TexturedMaps().size(), 4u);
  EXPECT_FALSE(document.textures.HasName("~U04"));
}

TEST_F(MapDownloadTest, OrthophotoTilesAreThoseInsideTheWindowsWidth) {
  // Capabilities and tiles share the path: every answer is a picture, so the capabilities hold no
  // matrix set and the defaults hold, 8 x 4 tiles of 45 degrees from (-180, 90).
  SetWindow(site, {-100, 100, -60, 80});
  site.AddOrthophotoTiles(document);
  std::vector<std::string> tiles;
  for (const std::string& request : server.Requests())
    if (request.find("REQUEST=GetTile") != std::string::npos)
      tiles.push_back(QueryValue(request, "TILEROW") + "x" + QueryValue(request, "TILECOL"));
  // Columns from -90 to 90 lie inside the width; -135..-90 and 90..135 straddle its edges.
  const std::vector<std::string> expected = {"0x2", "1x2", "2x2", "3x2", "0x3", "1x3", "2x3", "3x3",
                                             "0x4", "1x4", "2x4", "3x4", "0x5", "1x5", "2x5", "3x5"};
  EXPECT_EQ(tiles, expected);
  ASSERT_EQ(site.TexturedMaps().size(), 16u);
  EXPECT_EQ(std::string(site.TexturedMaps()[0]->name), "InspireCRS84Quad 2(0x2)");
  EXPECT_EQ(site.TexturedMaps()[0]->minLongitude, -90);
  EXPECT_EQ(site.TexturedMaps()[0]->maxLatitude, 90);
}

}  // namespace
