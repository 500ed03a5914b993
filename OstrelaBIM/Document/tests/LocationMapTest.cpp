// The site's surroundings brought into the model against geodata services of the test's own: what
// each option asks of them, what lands on which layer, and what a second run replaces.
#include <gtest/gtest.h>

#include <string>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/RasterImage.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Exchange/PointsCloudPoint.h"
#include "OstrelaBIM/Geo/Geodesy.h"
#include "OstrelaBIM/Geo/LocationImport.h"
#include "OstrelaBIM/UiKit/res/ChooserResources.h"
#include "OstrelaBIM/UiKit/res/UiStrings.h"
#include "OstrelaBIM/Geo/tests/GeodataTestServer.h"
#include "Platform/Core/Module.h"
#include "Platform/Imaging/tests/PngBytes.h"
#include "Platform/Net/tests/TestHttpServer.h"

namespace {

using kv::net::TestHttpServer;

// The three paths serve twice: the server picks its reply by them, and the tests count requests by
// them.
constexpr char kWmsPath[] = "/Cartografia/WMS/ServidorWMS.aspx";
constexpr char kBuildingsPath[] = "/INSPIRE/wfsBU.aspx";
constexpr char kElevationPath[] = "/processes/getElevation/execution";
// The 14 characters that name the plot. Import adds six more for a full reference of 20, while the
// building ids in the replies carry these 14 only, so the import has to match on the shorter form.
constexpr char kSiteReference[] = "1111111VK4711A";
constexpr double kMadridLatitude = 40.4168, kMadridLongitude = -3.7038;

// A square building patch of side metres whose south-west corner is (x, y) in UTM metres.
std::string Patch(double x, double y, double side) {
  // std::to_string writes six decimals and no exponent, so a northing of millions of metres keeps
  // its place to the micrometre.
  const auto pair = [](double a, double b) { return std::to_string(a) + " " + std::to_string(b); };
  return "<gml:PolygonPatch><gml:exterior><gml:LinearRing><gml:posList>" + pair(x, y) + " " + pair(x + side, y) + " " +
         pair(x + side, y + side) + " " + pair(x, y + side) + "</gml:posList></gml:LinearRing></gml:exterior>" +
         "</gml:PolygonPatch>";
}

// One feature of the reply. The kind names both the opening and the closing tag, so a building and
// a building part differ only in that name, their id and their fields.
std::string Member(const char* kind, const std::string& id, const std::string& fields, const std::string& patch) {
  return "<gml:featureMember><bu-ext2d:" + std::string(kind) + " gml:id=\"" + id + "\">" + fields +
         "<bu-ext2d:geometry><bu-core2d:BuildingGeometry><bu-core2d:geometry><gml:Surface><gml:patches>" + patch +
         "</gml:patches></gml:Surface></bu-core2d:geometry></bu-core2d:BuildingGeometry></bu-ext2d:geometry>"
         "</bu-ext2d:" +
         kind + "></gml:featureMember>";
}

// Gives each test a local server in place of the geodata services, a host that carries out
// removals, and helpers to import and to look at the requests and layers. The scope is built from
// the module, so the module has to be declared before it.
class LocationMap : public DocumentTest {
 protected:
  void SetUp() override {
    module.Link(bimui::ColorChooserResources());
    module.Link({bimui::UiStringTable(), {}});
    kv::test::ServeGeodataFrom(server);
    // The same 8 by 8 green picture answers every map request whatever size was asked for. The
    // tests therefore read the wanted pixels from the request, not from the picture.
    const std::string map = kv::test::PngBytes(8, 8, {{0, 0, 8, 8, RGB(0, 128, 0)}});
    server.RespondTo(kWmsPath, {200, {{"Content-Type", "image/png"}}, map});
    // The host removes what the document asks it to, as a real one does.
    host.onEvent = [&](DISPID id, std::span<const CComVariant> args) {
      // The event carries a pointer to the handles and then their count. The repeated import below
      // counts on this to find one picture on the layer rather than two.
      if (id == host_event::kRemovalRequested)
        doc.RemoveEntities(static_cast<const int*>(args[0].Reference()), args[1].Long(), false);
    };
  }
  // The site's building and a neighbour 30 m east of it, both with one part, in one reply.
  void ServeBuildings() {
    double easting = 0, northing = 0;
    CString zone;
    // The corners are worked out from the same latitude and longitude that Import passes by
    // default. The site's building then spans -5 to 5 m about the model's origin, and the
    // neighbour 25 to 35 m east.
    LatLongToUtm(easting, zone, kMadridLatitude, kMadridLongitude, northing);
    // The site's building is told from its neighbour by this id alone; each part repeats its
    // building's id with a suffix.
    const std::string own = std::string("ES.SDGC.BU.") + kSiteReference;
    const std::string floors = "<bu-ext2d:numberOfFloorsAboveGround>2</bu-ext2d:numberOfFloorsAboveGround>";
    const std::string members =
        Member("Building", own, "", Patch(easting - 5, northing - 5, 10)) +
        Member("Building", "ES.SDGC.BU.2222222VK4711A", "", Patch(easting + 25, northing - 5, 10)) +
        Member("BuildingPart", own + "_part1", floors, Patch(easting - 5, northing - 5, 10)) +
        Member("BuildingPart", "ES.SDGC.BU.2222222VK4711A_part1", floors, Patch(easting + 25, northing - 5, 10));
    server.RespondTo(kBuildingsPath, {200, {}, "<?xml version=\"1.0\"?><gml:FeatureCollection "
                                               "xmlns:gml=\"http://www.opengis.net/gml/3.2\">" +
                                                   members + "</gml:FeatureCollection>"});
  }
  // Every point at 650 m but the first grid point, a hole of the service's model.
  void ServeElevations(int count) {
    // The count covers the -9999 as well, so a count of 3722 gives one hole and 3721 points at 650
    // m.
    std::string values = "{\"values\": [-9999";
    for (int i = 1; i < count; ++i) values += ", 650";
    server.RespondTo(kElevationPath, {200, {}, values + "]}"});
  }
  // The import takes its arguments by address, so the constants and defaults are copied into
  // variables first. Leaving out the coordinates places the site in Madrid, inside the cadastre's
  // zones.
  bool Import(double size, unsigned options, double latitude = kMadridLatitude, double longitude = kMadridLongitude) {
    int service = 1, mask = 249;
    return doc.InsertLocationMap(&service, &mask, CString(kSiteReference) + "0001AB", &latitude, &longitude, &size,
                                 &options);
  }
  // A layer that does not exist gives an empty list, the same as a layer with nothing on it; tests
  // that care about the difference look the layer up themselves.
  std::vector<CEntity*> EntitiesOf(const char* layerName) {
    std::vector<CEntity*> found;
    if (CLayer* layer = doc.m_layers.FindLayerByName(layerName))
      layer->VisitEntities([&](CEntity* entity) { return found.push_back(entity), true; });
    return found;
  }
  // The space before the path ties the match to the target in the request line, as in "GET
  // /path?query". A query after the path does not prevent the match.
  int RequestsTo(const std::string& path) const {
    int count = 0;
    for (const std::string& request : server.Requests())
      if (request.find(" " + path) != std::string::npos) ++count;
    return count;
  }
  // Only the request line is kept, up to the first line break, since the query stands there. With
  // no request to the path the result is empty.
  std::string LastRequestTo(const std::string& path) const {
    std::string last;
    for (const std::string& request : server.Requests())
      if (request.find(" " + path) != std::string::npos) last = request.substr(0, request.find("\r\n"));
    return last;
  }

  // The log window's dialog and texts, as the control's module holds them.
  kv::Module module{"Host", {}};
  kv::ModuleScope scope{module};
  TestHttpServer server;
};

TEST_F(LocationMap, TheMapPictureIsFiveTimesTheSideInPixelsWithinTheServicesSizes) {
  // 150 m would give 750 pixels and is raised to 1024; 300 m gives 1500 and passes as it is; 500 m
  // would give 2500 and is cut to 2048.
  const struct {
    double size;
    const char* pixels;
  } cases[] = {{150, "width=1024&height=1024"}, {300, "width=1500&height=1500"}, {500, "width=2048&height=2048"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(Import(c.size, location_import::kMap));
    // The cases share one document and one server, so the last request is the one this case made.
    EXPECT_NE(LastRequestTo(kWmsPath).find(c.pixels), std::string::npos) << c.size << " " << LastRequestTo(kWmsPath);
  }
}

TEST_F(LocationMap, AMapAloneIsOnePictureOfTheSquareCentredOnTheSiteOnItsOwnLayer) {
  ASSERT_TRUE(Import(150, location_import::kMap));
  const CLayer* layer = doc.m_layers.FindLayerByName("App - Mapa de situación");
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->GetColor(), 254);
  // A layer is made only for what was asked: with the map alone, the building layers must not
  // appear even empty.
  EXPECT_EQ(doc.m_layers.FindLayerByName("App - Edificio"), nullptr);
  EXPECT_EQ(doc.m_layers.FindLayerByName("App - Obstáculos de edificios"), nullptr);
  const std::vector<CEntity*> map = EntitiesOf("App - Mapa de situación");
  ASSERT_EQ(map.size(), 1u);
  auto* picture = dynamic_cast<CRasterImage*>(map[0]);
  ASSERT_NE(picture, nullptr);
  // The picture's size is the side of the square in metres, not the 1024 pixels requested nor the
  // 8 pixels received.
  EXPECT_EQ(picture->GetImageWidth(), 150);
  EXPECT_EQ(picture->GetImageHeight(), 150);
  CVector corner;
  ASSERT_TRUE(picture->GetPoint(0, corner));
  // The square is centred on the origin, so its south-west corner lies at -150 / 2 = -75 on both
  // axes.
  EXPECT_NEAR(corner.x, -75, 1e-9);
  EXPECT_NEAR(corner.y, -75, 1e-9);
  // The sum being 0 means that neither service was asked, as counts cannot be negative.
  EXPECT_EQ(RequestsTo(kBuildingsPath) + RequestsTo(kElevationPath), 0);
  // The image tool's bracket, its name back as it was.
  const CRecordedEvent* starting = host.Last(host_event::kToolStarting);
  ASSERT_NE(starting, nullptr);
  EXPECT_EQ(starting->values[0], 96);
  ASSERT_NE(host.Last(host_event::kOperationDone), nullptr);
  EXPECT_EQ(host.Last(host_event::kOperationDone)->values[0], 96);
  EXPECT_EQ(std::string(doc.GetTool(96)->GetName()), "imagen");

  // A second run takes the first run's picture away before it lays its own.
  const int first = picture->GetHandle();
  ASSERT_TRUE(Import(150, location_import::kMap));
  const std::vector<CEntity*> again = EntitiesOf("App - Mapa de situación");
  ASSERT_EQ(again.size(), 1u);
  EXPECT_NE(again[0]->GetHandle(), first);
}

TEST_F(LocationMap, ATerrainIsAGridOfElevationsDrapedWithTheMapInPlaceOfThePicture) {
  // With 61 points a side there are 60 steps over 150 m, one each 2.5 m, from -75 to 75.
  const int grid = 61 * 61;
  // One value more than the grid has points is served.
  ServeElevations(grid + 1);
  ASSERT_TRUE(Import(150, location_import::kMap | location_import::kTerrain));
  const std::vector<CEntity*> map = EntitiesOf("App - Mapa de situación");
  // Both options were set, yet one entity is expected: the terrain carries the map as its texture
  // and no separate picture is laid.
  ASSERT_EQ(map.size(), 1u);
  auto* terrain = dynamic_cast<CPointsCloud*>(map[0]);
  ASSERT_NE(terrain, nullptr);
  EXPECT_EQ(terrain->GetPointCount(), grid);
  const int texture = doc.Textures()->GetIdByName("wms_terrain");
  EXPECT_GT(texture, 0);
  EXPECT_EQ(terrain->GetTexture(), texture);
  // A factor of one over the side stretches the map once across the whole square instead of
  // repeating it.
  EXPECT_DOUBLE_EQ(terrain->GetTextureFactor(), 1.0 / 150);
  // The hole lies at the model's 0 less the site's elevation, with the value 0.
  const CPointsCloudPoint* hole = terrain->FindPointXY(-75, -75);
  ASSERT_NE(hole, nullptr);
  // The -9999 is read as an elevation of 0, and 0 - 650 = -650.
  EXPECT_DOUBLE_EQ(hole->z, -650);
  EXPECT_EQ(hole->GetValue(), 0);
  const CPointsCloudPoint* corner = terrain->FindPointXY(75, 75);
  ASSERT_NE(corner, nullptr);
  // An ordinary point is lowered by the site's elevation too: 650 - 650 = 0. The value beside it
  // keeps the 650 m as served.
  EXPECT_DOUBLE_EQ(corner->z, 0);
  EXPECT_EQ(corner->GetValue(), 650);
}

TEST_F(LocationMap, BuildingsGoToTheirLayersAndALargeSquareAsksTheCadastreForOneKilometre) {
  ServeBuildings();
  // The side is 2500 m on purpose, well over the one kilometre that the request may cover.
  ASSERT_TRUE(Import(2500, location_import::kOwnBuilding | location_import::kNeighbours));
  EXPECT_EQ(RequestsTo(kWmsPath), 0);
  // Both requests get the same reply, so buildings and parts of the site and of its neighbour come
  // back each time.
  ASSERT_EQ(RequestsTo(kBuildingsPath), 2);
  // bbox=minX,minY,maxX,maxY in whole metres, 1000 m apart.
  const std::string request = LastRequestTo(kBuildingsPath);
  const size_t at = request.find("bbox=");
  ASSERT_NE(at, std::string::npos) << request;
  // std::stol stops at the first comma, so this reads minX alone.
  const long minX = std::stol(request.substr(at + 5));
  // The inner search finds the comma after minX and the outer one the comma after minY, so the
  // number read is the third. In bbox=10,20,1010,1020 that is 1010, and 1010 - 10 = 1000.
  const long maxX = std::stol(request.substr(request.find(',', request.find(',', at) + 1) + 1));
  EXPECT_EQ(maxX - minX, 1000) << request;

  const CLayer* own = doc.m_layers.FindLayerByName("App - Edificio");
  const CLayer* obstacles = doc.m_layers.FindLayerByName("App - Obstáculos de edificios");
  ASSERT_TRUE(own && obstacles);
  EXPECT_EQ(own->GetColor(), 8);
  EXPECT_EQ(obstacles->GetColor(), 34);
  const std::vector<CEntity*> storeys = EntitiesOf("App - Edificio");
  const std::vector<CEntity*> neighbours = EntitiesOf("App - Obstáculos de edificios");
  ASSERT_FALSE(storeys.empty());
  ASSERT_FALSE(neighbours.empty());
  // The site's building stands around the model's origin, the neighbour 25 to 35 m east.
  for (CEntity* entity : storeys) EXPECT_LT(entity->GetBoundingCube()->m_max.x, 5 + 1e-6);
  // The corners were written with six decimals and may be off by half a millionth of a metre,
  // which the 1e-6 allows for.
  for (CEntity* entity : neighbours) EXPECT_GT(entity->GetBoundingCube()->m_min.x, 25 - 1e-6);
  EXPECT_NE(host.Last(host_event::kEntitiesCreated), nullptr);
}

TEST_F(LocationMap, OutsideTheCadastresZonesOnlyTheMapIsAskedFor) {
  // Both services have good replies ready, so the zero counts below show that they were not asked,
  // not that they failed.
  ServeBuildings();
  ServeElevations(61 * 61 + 1);
  // The four lowest option bits are all set, and the coordinates lie in New York, far from any
  // zone of the cadastre.
  ASSERT_TRUE(Import(150, 0xF, 40.7128, -74.0060));
  EXPECT_EQ(RequestsTo(kBuildingsPath) + RequestsTo(kElevationPath), 0);
  EXPECT_EQ(RequestsTo(kWmsPath), 1);
  EXPECT_EQ(EntitiesOf("App - Mapa de situación").size(), 1u);
}

TEST_F(LocationMap, ImportedGeometryTurnsWithTheSitesNorth) {
  // The angle is in degrees and has to be set before the import, which turns the geometry as it
  // brings it in.
  doc.GetWorldLocation().m_northAngle = 90;
  ASSERT_TRUE(Import(150, location_import::kMap));
  const std::vector<CEntity*> map = EntitiesOf("App - Mapa de situación");
  ASSERT_EQ(map.size(), 1u);
  // The south-west corner of the square, turned a quarter counter-clockwise, is its south-east.
  CVector corner;
  ASSERT_TRUE(map[0]->GetPoint(0, corner));
  // A quarter turn takes (x, y) to (-y, x), so (-75, -75) becomes (75, -75).
  EXPECT_NEAR(corner.x, 75, 1e-9);
  EXPECT_NEAR(corner.y, -75, 1e-9);
}

}  // namespace
