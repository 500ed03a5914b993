// A scanner cloud coloured from a map picture that a server of the test's own serves.
#include <gtest/gtest.h>

#include <string>

#include "OstrelaBIM/Exchange/ScannerPointsCloud.h"
#include "OstrelaBIM/Geo/Geodesy.h"
#include "OstrelaBIM/Geo/WorldLocation.h"
#include "OstrelaBIM/Geo/tests/GeodataTestServer.h"
#include "Platform/Imaging/tests/PngBytes.h"
#include "Platform/Net/tests/TestHttpServer.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr float kOldColour = 0x00123456;

std::string QueryValue(const std::string& request, const std::string& key) {
  const std::size_t at = request.find("&" + key + "=");
  if (at == std::string::npos) return {};
  const std::size_t start = at + key.size() + 2;
  return request.substr(start, request.find_first_of("& ", start) - start);
}

class ScannerColorFromMap : public ::testing::Test {
 protected:
  void SetUp() override {
    kv::test::ServeGeodataFrom(server);
    // A cloud of 100 x 100 points over 200 x 100 metres at the site's UTM point.
    double easting = 0, northing = 0;
    CString zone;
    LatLongToUtm(easting, zone, site.m_latitude, site.m_longitude, northing);
    for (int row = 0; row < 100; ++row)
      for (int column = 0; column < 100; ++column)
        cloud.AddPoint(float(column * 200.0 / 99), float(row * 100.0 / 99), 0, 0, kOldColour);
    cloud.SetOffset(easting, northing, 0);
    cloud.UpdateBoundingCube();
  }

  kv::net::TestHttpServer server;
  CWorldLocation site;
  CScannerPointsCloud cloud;
};

TEST_F(ScannerColorFromMap, EveryPointTakesThePixelAboveItAndTheEdgesKeepTheirs) {
  // The map's western half is red and its eastern half blue.
  server.Respond(
      {200, {}, kv::test::PngBytes(512, 256, {{0, 0, 256, 256, RGB(255, 0, 0)}, {256, 0, 512, 256, RGB(0, 0, 255)}})});
  cloud.SetColourMode(CScannerPointsCloud::kColourHeight);
  ASSERT_TRUE(cloud.ColorFromMap(3, site, nullptr));
  ASSERT_EQ(server.Requests().size(), 1u);
  // 10,000 points: the shorter side is raised to 256 pixels, the longer one twice that.
  EXPECT_EQ(QueryValue(server.Requests()[0], "width"), "512");
  EXPECT_EQ(QueryValue(server.Requests()[0], "height"), "256");
  EXPECT_EQ(QueryValue(server.Requests()[0], "SRS"), "EPSG:4326");
  EXPECT_EQ(cloud.GetColourMode(), CScannerPointsCloud::kColourWord);
  const auto colourOf = [&](int row, int column) { return cloud.GetPointRecord(std::uint64_t(row * 100 + column)).colour; };
  EXPECT_EQ(colourOf(50, 10), float(RGB(255, 0, 0)));
  EXPECT_EQ(colourOf(50, 90), float(RGB(0, 0, 255)));
  EXPECT_EQ(colourOf(50, 99), kOldColour);  // on the eastern edge
  EXPECT_EQ(colourOf(0, 10), kOldColour);   // on the southern edge
}

TEST_F(ScannerColorFromMap, WithoutAMapNothingChanges) {
  std::vector<std::string> shown;
  const auto previous = kv::SetMessageBoxHook([&](const kv::MessageBoxRequest& box) {
    shown.push_back(std::string(box.text));
    return IDOK;
  });
  EXPECT_FALSE(cloud.ColorFromMap(10, site, nullptr));
  server.Respond({500, {}, ""});
  EXPECT_FALSE(cloud.ColorFromMap(3, site, nullptr));
  kv::SetMessageBoxHook(previous);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "Servicio WMS no especificado");
  EXPECT_EQ(cloud.GetPointRecord(5000).colour, kOldColour);
  CScannerPointsCloud empty;
  EXPECT_FALSE(empty.ColorFromMap(3, site, nullptr));
}

}  // namespace
