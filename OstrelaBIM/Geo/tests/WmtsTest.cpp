// WMTS capabilities read from a server of the test's own, the matrix chosen for a scale, GetTile
// requests and tile downloads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "OstrelaBIM/Geo/Wmts.h"
#include "Platform/Net/tests/TestHttpServer.h"
#include "Platform/Ui/MessageBox.h"

namespace {

using kv::net::TestHttpServer;

// Details the checks below rely on: the two matrices of 2000 tie for a scale, they leave out
// corner and sizes, the second layer has no title, and the last layer element is lower case and
// stands outside Contents.
constexpr char kCapabilities[] =
    "<?xml version=\"1.0\"?><Capabilities xmlns:ows=\"http://www.opengis.net/ows/1.1\"><ows:ServiceIdentification/>"
    "<Contents><Layer><ows:Title>Ortofoto</ows:Title><ows:Identifier>OI.OrthoimageCoverage</ows:Identifier></Layer>"
    "<Layer><ows:Identifier>OI.MosaicElement</ows:Identifier></Layer>"
    "<TileMatrixSet><ows:Identifier>InspireCRS84Quad</ows:Identifier>"
    "<ows:SupportedCRS>urn:ogc:def:crs:OGC:1.3:CRS84</ows:SupportedCRS>"
    "<TileMatrix><ows:Identifier>2</ows:Identifier><ScaleDenominator>1000</ScaleDenominator>"
    "<TopLeftCorner>-180 90</TopLeftCorner><TileWidth>256</TileWidth><TileHeight>256</TileHeight>"
    "<MatrixWidth>8</MatrixWidth><MatrixHeight>4</MatrixHeight></TileMatrix>"
    "<TileMatrix><ows:Identifier>3</ows:Identifier><ScaleDenominator>2000</ScaleDenominator></TileMatrix>"
    "<TileMatrix><ows:Identifier>4</ows:Identifier><ScaleDenominator>2000</ScaleDenominator></TileMatrix>"
    "</TileMatrixSet></Contents><layer><ows:Identifier>lower case, not read</ows:Identifier></layer></Capabilities>";

class WmtsTest : public ::testing::Test {
 protected:
  // The server listens on this machine, so a proxy set in the environment must be bypassed for its
  // address. This runs once, before the first test of the suite.
  static void SetUpTestSuite() { setenv("no_proxy", "127.0.0.1", 1); }
  // GoogleTest builds a new fixture for each test, so the recorded requests and prepared answers
  // start afresh.
  TestHttpServer server;
};

TEST_F(WmtsTest, CapabilitiesGiveTheLayersAndTheMatrixSets) {
  server.RespondTo("/wmts/pnoa-ma", {200, {}, kCapabilities});
  CWmtsCapabilities capabilities(server.Url("/wmts/pnoa-ma").c_str());
  CString error;
  ASSERT_TRUE(capabilities.Load(error)) << std::string(error);
  // The space after GetCapabilities ends the target in an HTTP request line, so the match also
  // proves that nothing follows that parameter.
  EXPECT_NE(server.Requests().front().find("GET /wmts/pnoa-ma?request=GetCapabilities "), std::string::npos);
  EXPECT_EQ(std::string(capabilities.GetLayersList()), "OI.OrthoimageCoverage,OI.MosaicElement");
  ASSERT_EQ(capabilities.tileMatrixSets.size(), 1u);
  // Identifiers are compared with their case; one that matches no set gives null.
  EXPECT_EQ(capabilities.FindTileMatrixSet("inspirecrs84quad"), nullptr);
  const CTileMatrixSet* set = capabilities.FindTileMatrixSet("InspireCRS84Quad");
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(std::string(set->supportedCRS), "urn:ogc:def:crs:OGC:1.3:CRS84");
  ASSERT_EQ(set->tileMatrices.size(), 3u);
  const CTileMatrix& first = *set->tileMatrices[0];
  EXPECT_EQ(first.topLeftX, -180);
  EXPECT_EQ(first.topLeftY, 90);
  EXPECT_EQ(first.matrixWidth, 8);
  EXPECT_EQ(first.tileHeight, 256);
  // 2000 is nearest twice 1000: the first of the two at that distance.
  EXPECT_EQ(set->FindTileMatrixForScale(1000), set->tileMatrices[1].get());
  // The scale is doubled before comparing: 400 becomes 800, which is 200 from the matrix of 1000
  // and 1200 from those of 2000.
  EXPECT_EQ(set->FindTileMatrixForScale(400), set->tileMatrices[0].get());
  // A set without matrices gives null, so a caller has to test the result.
  EXPECT_EQ(CTileMatrixSet(0).FindTileMatrixForScale(1), nullptr);

  // The row comes before the column in the arguments, the "3" is a matrix identifier and not an
  // index, and the layer list goes in whole.
  EXPECT_EQ(std::string(capabilities.GetTileUrl("InspireCRS84Quad", "3", 1, 5)),
            server.Url("/wmts/pnoa-ma") +
                "?SERVICE=WMTS&REQUEST=GetTile&VERSION=1.0.0&LAYER=OI.OrthoimageCoverage,OI.MosaicElement"
                "&STYLE=default&FORMAT=image/png&TILEMATRIXSET=InspireCRS84Quad&TILEMATRIX=3&TILEROW=1&TILECOL=5");

  // A reply that is no XML reads as a service without layers.
  server.RespondTo("/wmts/pnoa-ma", {200, {}, "nothing"});
  CWmtsCapabilities empty(server.Url("/wmts/pnoa-ma").c_str());
  EXPECT_TRUE(empty.Load(error));
  EXPECT_TRUE(empty.layers.empty());
  server.RespondTo("/wmts/pnoa-ma", {503, {}, ""});
  // An error status does make the load fail, unlike a 200 whose body cannot be read as XML.
  EXPECT_FALSE(empty.Load(error));
}

TEST_F(WmtsTest, ATileThatIsAnErrorReportIsRefusedAndShown) {
  // The process id keeps test runs going on at the same time from writing to one file.
  const std::filesystem::path target = std::filesystem::temp_directory_path() / ("tile-" + std::to_string(::getpid()));
  std::string shown;
  // The hook answers in place of a box that would wait for a person. It refers to the local string
  // shown, so it must not stay installed after that string is gone.
  const auto previous = kv::SetMessageBoxHook([&](const kv::MessageBoxRequest& box) {
    shown = box.text;
    return IDOK;
  });
  // The status is 200, so the refusal can come from the body alone: it begins like an XML
  // document.
  server.Respond({200, {}, "<?xml version=\"1.0\"?><ExceptionReport/>"});
  CString error;
  EXPECT_FALSE(DownloadTileToFile(server.Url("/tile").c_str(), target.string().c_str(), error));
  EXPECT_FALSE(error.IsEmpty());
  EXPECT_EQ(shown, std::string(error));
  // A refused download leaves an empty file behind, so the file's existence does not tell success;
  // the returned value does.
  ASSERT_TRUE(std::filesystem::exists(target));
  EXPECT_EQ(std::filesystem::file_size(target), 0u);

  // Cleared once here, so the check near the end covers the three downloads that follow.
  shown.clear();
  server.Respond({200, {}, "\x89PNG tile"});
  EXPECT_TRUE(DownloadTileToFile(server.Url("/tile").c_str(), target.string().c_str(), error));
  // The byte 0x89, "PNG", a space and "tile" make 1 + 3 + 1 + 4 = 9 bytes.
  EXPECT_EQ(std::filesystem::file_size(target), 9u);
  server.Respond({200, {}, "<?"});  // shorter than the report's start: a tile all the same
  EXPECT_TRUE(DownloadTileToFile(server.Url("/tile").c_str(), target.string().c_str(), error));
  EXPECT_EQ(std::filesystem::file_size(target), 2u);
  // An empty body with status 200 also counts as a tile.
  server.Respond({200, {}, ""});
  EXPECT_TRUE(DownloadTileToFile(server.Url("/tile").c_str(), target.string().c_str(), error));
  EXPECT_TRUE(shown.empty());
  kv::SetMessageBoxHook(previous);
  std::filesystem::remove(target);
}

}  // namespace
