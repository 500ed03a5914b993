// The location map dialog's rules that need no window: the map's zoom steps, the north from a
// click, the time zone of a reference longitude and the layer bits of the menu's commands.
#include <gtest/gtest.h>

#include "OstrelaBIM/Geo/LocationMapDialog.h"
#include "OstrelaBIM/Geo/WorldMapButton.h"
#include "OstrelaBIM/Geo/res/LocationResources.h"

namespace {

TEST(LocationMapRules, ZoomStepsByTheMapsOrderOfMagnitude) {
  const struct {
    double size, in, out;
  } cases[] = {{10, 10, 10},   {20, 20, 30},        {30, 20, 40},          {100, 90, 200},
               {150, 50, 250}, {1000, 900, 2000},   {2500, 1500, 3500},    {10000, 9000, 20000},
               {20000, 10000, 30000}};
  for (const auto& c : cases) {
    EXPECT_EQ(ZoomInMapSize(c.size), c.in) << c.size;
    EXPECT_EQ(ZoomOutMapSize(c.size), c.out) << c.size;
  }
}

TEST(LocationMapRules, AClickTurnsTheModelsYTowardsIt) {
  EXPECT_NEAR(NorthAngleFromClick(0, -50), 0, 1e-12);   // straight above the centre
  EXPECT_NEAR(NorthAngleFromClick(50, 0), 90, 1e-12);   // to the right
  EXPECT_NEAR(NorthAngleFromClick(0, 50), 180, 1e-12);  // below
  EXPECT_NEAR(NorthAngleFromClick(-50, 0), 270, 1e-12);
}

TEST(LocationMapRules, TheTimeZoneIsTheWholeFifteenthOfTheReferenceLongitude) {
  EXPECT_EQ(TimeZoneHours(15), 1);
  EXPECT_EQ(TimeZoneHours(-7.5), 0);
  EXPECT_EQ(TimeZoneHours(-75), -5);
  EXPECT_EQ(std::string(TimeZoneText(1)), "GMT+1");
  EXPECT_EQ(std::string(TimeZoneText(0)), "GMT+0");
  EXPECT_EQ(std::string(TimeZoneText(-11)), "GMT-11");
}

TEST(LocationMapRules, LayerCommandsCountFromTheirServicesPopup) {
  using namespace location_ids;
  EXPECT_EQ(LayerBitOfCommand(1, ID_CADASTRE_LAYERS), 0);
  EXPECT_EQ(LayerBitOfCommand(1, ID_CADASTRE_LAYERS + 11), 11);
  EXPECT_EQ(LayerBitOfCommand(1, ID_CADASTRE_LAYERS + 12), -1);
  EXPECT_EQ(LayerBitOfCommand(5, ID_FLIGHTS + 4), 4);
  EXPECT_EQ(LayerBitOfCommand(8, ID_NAVARRA_LAYERS + 17), 17);
  EXPECT_EQ(LayerBitOfCommand(9, ID_TERRAIN_LAYERS + 2), 2);
  EXPECT_EQ(LayerBitOfCommand(2, ID_CADASTRE_LAYERS), -1);  // a service without layers to choose
  EXPECT_EQ(LayerBitOfCommand(5, ID_CADASTRE_LAYERS), -1);
}

TEST(LocationMapRules, TheWorldPictureIsMercatorCutAt75Degrees) {
  const int h = 323;
  EXPECT_EQ(MercatorY(0, h), 161);
  EXPECT_EQ(MercatorY(75, h), 0);
  EXPECT_EQ(MercatorY(89, h), 0);     // past the edge: the edge
  EXPECT_EQ(MercatorY(-80, h), 323);
  EXPECT_GT(MercatorY(-30, h) - 161, 161 - MercatorY(15, h));  // rows widen away from the equator
  for (const double latitude : {-60.0, -12.5, 0.0, 40.4, 70.0})
    EXPECT_NEAR(MercatorLatitude(MercatorY(latitude, h), h), latitude, 0.6) << latitude;
  EXPECT_NEAR(MercatorLatitude(0, h), 75, 1e-9);
}

}  // namespace
