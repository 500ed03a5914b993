// The geodata web client against a server of the test's own: the requests it makes of each
// service and what it takes from the replies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "OstrelaBIM/Geo/GeodataClient.h"
#include "OstrelaBIM/Geo/tests/GeodataTestServer.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Imaging/tests/PngBytes.h"
#include "Platform/Net/tests/TestHttpServer.h"

namespace {

using kv::net::TestHttpServer;
using kv::net::TestResponse;

// The doubled slashes belong to the path: the replies of the cadastre test are filed under exactly
// these texts.
constexpr char kReferencePath[] = "//ovcservweb//OVCSWLocalizacionRC//OVCCoordenadas.asmx//Consulta_CPMRC";
constexpr char kCoordinatesPath[] = "//ovcservweb//OVCSWLocalizacionRC//OVCCoordenadas.asmx//Consulta_RCCOOR";

// GoogleTest builds a new fixture object for each test, so every test starts with its own server
// and an empty list of requests.
class GeodataClientTest : public ::testing::Test {
 protected:
  // The service addresses must point to the local server before a test calls the client, or the
  // requests would go to the real services. The process id in the folder name keeps test programs
  // running side by side out of each other's files.
  void SetUp() override {
    kv::test::ServeGeodataFrom(server);
    folder = std::filesystem::temp_directory_path() / ("geodata-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  // The request line of the last request ("GET /path?query HTTP/1.1").
  std::string LastRequest() const {
    // Cuts the last request at its first line end, which leaves method, path and protocol without
    // the headers. Without any request the result is empty, so a search in it fails instead of
    // reading past the list.
    const std::vector<std::string> requests = server.Requests();
    return requests.empty() ? std::string() : requests.back().substr(0, requests.back().find("\r\n"));
  }
  CString File(const char* name) const { return (folder / name).string().c_str(); }

  TestHttpServer server;
  std::filesystem::path folder;
};

// Checks the address builders on their own; the empty request list further down proves that
// building an address sends nothing.
TEST_F(GeodataClientTest, GetMapUrlsCarryTheBoxTheFormatAndTheLayers) {
  CString url, error;
  // The four numbers go into bbox in the order given, with eight decimals. JPG becomes image/jpeg
  // with transparent=No, and the layer mask 0 still yields a full list of layers for service 1.
  ASSERT_TRUE(BuildWmsGetMapUrl(1, 1.5, 2, 3, 4.25, "EPSG:25830", {800, 600}, "JPG", 0, url, error));
  EXPECT_EQ(std::string(url), server.Url("") +
                                  "/Cartografia/WMS/ServidorWMS.aspx?SERVICE=WMS&STYLES=&VERSION=1.1.1&REQUEST=GETMAP"
                                  "&SRS=EPSG:25830&bbox=1.50000000,2.00000000,3.00000000,4.25000000&width=800&height=600"
                                  "&FORMAT=image/jpeg&transparent=No&LAYERS=parcela,constru,elemlin,ejes,limites,textos");
  // The mask picks layers by bit: 0x3 has bits 0 and 1 set, hence the first two layers of service
  // 5.
  EXPECT_EQ(std::string(BuildWmsLayersParameter(5, 0x3)), "&LAYERS=ruizDeAlda_1929_30,americano_serie_a");
  EXPECT_EQ(std::string(BuildWmsLayersParameter(6, 0)), "&LAYERS=Ultimos10dias,NZ.HazardArea");
  EXPECT_EQ(std::string(BuildWmsLayersParameter(8, GetDefaultWmsLayers(8))).find("CATAST_Txt_EdifAlturas") !=
                std::string::npos,
            true);
  EXPECT_EQ(std::string(BuildWmsFormatParameter("PNG")), "&FORMAT=image/png");
  // Service numbers end at 9, so 10 must be refused with a message.
  EXPECT_FALSE(BuildWmsGetMapUrl(10, 0, 0, 1, 1, "EPSG:4326", {1, 1}, "png", 0, url, error));
  EXPECT_EQ(std::string(error), "Servicio WMS no especificado");
  EXPECT_TRUE(server.Requests().empty());
  // Zones 27 and 28 use the WGS 84 codes 326xx and zones 29 to 31 the ETRS89 codes 258xx. Other
  // zones have no code; 3N shows that a one-digit number is not taken for a zone in the thirties.
  const struct {
    const char* zone;
    const char* code;
  } zones[] = {{"27R", "EPSG:32627"}, {"28R", "EPSG:32628"}, {"29T", "EPSG:25829"}, {"30T", "EPSG:25830"},
               {"31T", "EPSG:25831"}, {"32T", ""}, {"3N", ""}};
  for (const auto& z : zones) EXPECT_EQ(std::string(EpsgCodeForUtmZone(z.zone)), z.code) << z.zone;
}

TEST_F(GeodataClientTest, MapsOfSpanishZonesAskInUtmOthersAndOpenStreetMapInDegrees) {
  // One white picture answers every request of this test, so later any other colour in a saved map
  // comes from the client.
  server.Respond({200, {}, kv::test::PngBytes(64, 48, {{0, 0, 64, 48, RGB(255, 255, 255)}})});
  CString error;
  // Longitude -3.7 lies in UTM zone 30 and 5 in zone 31. Longitude 10 falls in zone 32, which has
  // no code, so the request stays in degrees, as it does for service 7 at any of these places. The
  // & at the end of each text makes the whole code match, not just its beginning.
  const struct {
    int service;
    double longitude;
    const char* srs;
  } cases[] = {{1, -3.7, "SRS=EPSG:25830&"}, {1, 5, "SRS=EPSG:25831&"}, {1, 10, "SRS=EPSG:4326&"},
               {7, -3.7, "SRS=EPSG:4326&"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(DownloadWmsMap(c.service, 40.4, c.longitude, "EPSG:4326", 200, {64, 48}, 0, File("map.png"), 0, error))
        << std::string(error);
    EXPECT_NE(LastRequest().find(c.srs), std::string::npos) << LastRequest();
  }
  // In UTM the box is the metres asked for, its height by the picture's proportions.
  ASSERT_TRUE(DownloadWmsMap(1, 40.4, -3.7, "EPSG:4326", 200, {64, 48}, 0, File("map.png"), 0, error));
  const std::string request = LastRequest();
  // The 5 skips the characters of "bbox=". A width of 200 metres for 64 by 48 pixels gives a
  // height of 200 * 48 / 64 = 150.
  const std::size_t box = request.find("bbox=") + 5;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  ASSERT_EQ(std::sscanf(request.c_str() + box, "%lf,%lf,%lf,%lf", &minX, &minY, &maxX, &maxY), 4);
  EXPECT_NEAR(maxX - minX, 200, 1e-6);
  EXPECT_NEAR(maxY - minY, 150, 1e-6);

  // The target mark: red rings around the centre of the map as saved.
  ASSERT_TRUE(DownloadWmsMap(1, 40.4, -3.7, "EPSG:4326", 200, {64, 48}, 0, File("marked.png"),
                             kWmsMapTo24Bits | kWmsMapTarget, error));
  BTCImageObject marked;
  ASSERT_TRUE(marked.Load(File("marked.png")));
  COLORREF ring = 0, inside = 0;
  // The centre of the 64 by 48 picture is (32, 24). Ten pixels to the right lies on a ring; six
  // pixels to the right lies between rings and must keep the white of the served picture.
  marked.GetObjectDataPtr()->GetColorFromPixel(32 + 10, 24, ring);
  marked.GetObjectDataPtr()->GetColorFromPixel(32 + 6, 24, inside);
  EXPECT_EQ(ring, RGB(255, 0, 0));
  EXPECT_EQ(inside, RGB(255, 255, 255));
}

// A bad status gives an error text and leaves no file behind. An empty reply fails too but sets no
// text, so the return value, not the text, tells whether a download worked.
TEST_F(GeodataClientTest, ADownloadFailsOnAnErrorStatusOrAnEmptyReply) {
  CString error;
  server.Respond({404, {}, "<html>not found</html>"});
  EXPECT_FALSE(DownloadUrlToFile(server.Url("/x.png").c_str(), File("x.png"), error, 8000));
  EXPECT_EQ(std::string(error), "HTTP 404");
  EXPECT_FALSE(std::filesystem::exists(folder / "x.png"));
  server.Respond({200, {}, ""});
  // Emptied because the text of the 404 is still in it and would hide whether the next call writes
  // one.
  error.Empty();
  EXPECT_FALSE(DownloadUrlToFile(server.Url("/x.png").c_str(), File("x.png"), error, 8000));
  EXPECT_TRUE(error.IsEmpty());
  server.Respond({200, {}, "abc"});
  EXPECT_TRUE(DownloadUrlToFile(server.Url("/x.png").c_str(), File("x.png"), error, 8000));
  EXPECT_EQ(std::filesystem::file_size(folder / "x.png"), 3u);
}

TEST_F(GeodataClientTest, TheCadastreLocatesAReferenceAndNamesTheParcelAtAPoint) {
  CCadastreLocation location;
  location.srs = "EPSG:4326";
  // Thirteen characters are too few for a reference; it is refused before anything is sent.
  EXPECT_FALSE(location.QueryByReference("1234567890123"));
  EXPECT_TRUE(server.Requests().empty());

  server.RespondTo(kReferencePath, {200, {}, "<consulta_coordenadas><coordenadas><coord><geo><xcen>-3.70379</xcen>"
                                             "<ycen>40.41677</ycen></geo><ldt>CL MAYOR 1 MADRID</ldt></coord>"
                                             "</coordenadas></consulta_coordenadas>"});
  EXPECT_TRUE(location.QueryByReference("9872023VH5797S0001WXYZ"));
  // Of the twenty characters only the first fourteen, the parcel's part, are sent. The space at
  // the end of the expected text is the one before HTTP/1.1 and proves that nothing follows them.
  EXPECT_NE(LastRequest().find("&SRS=EPSG:4326&RC=9872023VH5797S "), std::string::npos) << LastRequest();
  EXPECT_DOUBLE_EQ(location.centreX, -3.70379);
  EXPECT_DOUBLE_EQ(location.centreY, 40.41677);
  EXPECT_EQ(std::string(location.address), "CL MAYOR 1 MADRID");

  // The digits in front of each message are dropped, and several messages are joined by line
  // breaks: "12LA REFERENCIA..." and "7OTRO" become two lines without numbers.
  server.RespondTo(kReferencePath, {200, {}, "<consulta_coordenadas><LERR><err>12LA REFERENCIA NO EXISTE</err>"
                                             "<err>7OTRO</err></LERR></consulta_coordenadas>"});
  CCadastreLocation missing;
  EXPECT_FALSE(missing.QueryByReference("00000000000000"));
  EXPECT_EQ(std::string(missing.errorText), "LA REFERENCIA NO EXISTE\r\nOTRO");

  // A reply without errors that places the parcel by one value only does not locate it.
  server.RespondTo(kReferencePath, {200, {}, "<consulta_coordenadas><coordenadas><coord><geo><xcen>-3.7</xcen>"
                                             "</geo></coord></coordenadas></consulta_coordenadas>"});
  CCadastreLocation halfPlaced;
  EXPECT_FALSE(halfPlaced.QueryByReference("9872023VH5797S0001WXYZ"));

  // The parcel's reference comes in two halves, pc1 and pc2, which the client joins.
  server.RespondTo(kCoordinatesPath, {200, {}, "<consulta_coordenadas><coordenadas><coord><pc><pc1>9872023</pc1>"
                                               "<pc2>VH5797S</pc2></pc><ldt>CL MAYOR 1</ldt></coord></coordenadas>"
                                               "</consulta_coordenadas>"});
  CCadastreLocation at;
  EXPECT_TRUE(at.QueryByCoordinates(40.41677, -3.70379));
  EXPECT_EQ(std::string(at.reference), "9872023VH5797S");
  // The call takes latitude first, but X is the longitude and Y the latitude, both with six
  // decimals.
  EXPECT_NE(LastRequest().find("Coordenada_X=-3.703790&Coordenada_Y=40.416770&SRS=EPSG:4326"), std::string::npos);
  server.RespondTo(kCoordinatesPath, {200, {}, "not xml"});
  EXPECT_FALSE(at.QueryByCoordinates(40, -3));
}

TEST_F(GeodataClientTest, BuildingsAreAskedForInAWholeMetreBox) {
  server.Respond({200, {}, "<gml/>"});
  CString error;
  // Half of 100 is taken off and added to the centre, and the results are cut to whole metres:
  // 440123.7 - 50 = 440073.7 gives 440073, and 440123.7 + 50 = 440173.7 gives 440173. The first
  // argument chooses between whole buildings and building parts.
  EXPECT_TRUE(DownloadCadastreBuildingsGml(false, CVector(440123.7, 4474567.2, 0), "EPSG:25830", 100,
                                           File("bu.gml"), error));
  EXPECT_NE(LastRequest().find("/INSPIRE/wfsBU.aspx?service=wfs&version=2&request=getfeature&typenames=BU.BUILDING"
                               "&bbox=440073,4474517,440173,4474617&srsname=EPSG:25830"),
            std::string::npos)
      << LastRequest();
  EXPECT_TRUE(DownloadCadastreBuildingsGml(true, CVector(0, 0, 0), "EPSG:25830", 300.5, File("bu.gml"), error));
  EXPECT_NE(LastRequest().find("typenames=BU.BUILDINGPART"), std::string::npos);
}

TEST_F(GeodataClientTest, ElevationsComeBackOnePerPointOrNotAtAll) {
  // The first point is latitude 40.4168, longitude -3.7038 in zone 30T. The request has to carry
  // it in degrees with the longitude first, as GeoJSON orders coordinates.
  std::vector<CVector> points = {CVector(440290.46, 4474257.38, 0), CVector(440390.46, 4474257.38, 0)};
  CString body;
  EXPECT_TRUE(BuildElevationRequestBody(points, "30T", body));
  const std::string text(body);
  EXPECT_EQ(text.rfind("{\"inputs\": {\"crs\": 4326,\"formato\": \"geojson\",\"geom\": \"{\\\"type\\\": "
                       "\\\"FeatureCollection\\\",\\\"features\\\": [{\\\"geometry\\\": {\\\"coordinates\\\": "
                       "[-3.703800,40.416800]",
                       0),
            0u)
      << text;
  EXPECT_NE(text.find("\\\"Feature\\\"}]}\",\"outputFormat\": \"array\",\"withCoord\": false }}"), std::string::npos);

  CString error;
  // Heights are matched to points by position, so 655.5 belongs to the first point and 660.25 to
  // the second.
  server.Respond({200, {}, "{\"values\": [655.5, 660.25]}"});
  ASSERT_TRUE(QueryTerrainElevations(points, "30T", error)) << std::string(error);
  EXPECT_EQ(points[0].z, 655.5);
  EXPECT_EQ(points[1].z, 660.25);
  EXPECT_EQ(server.Requests().back().rfind("POST /processes/getElevation/execution", 0), 0u);
  EXPECT_EQ(server.Bodies().back(), text);

  // One value for two points fails as a whole: the first point keeps its earlier height instead of
  // taking 1.5.
  server.Respond({200, {}, "[1.5]"});
  EXPECT_FALSE(QueryTerrainElevations(points, "30T", error));
  EXPECT_EQ(points[0].z, 655.5);
  server.Respond({500, {}, "[]"});
  EXPECT_FALSE(QueryTerrainElevations(points, "30T", error));
  EXPECT_EQ(std::string(error), "Error 500");
}

}  // namespace
