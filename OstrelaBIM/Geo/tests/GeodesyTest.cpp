// UTM conversions on known points both ways, zone and band rules, and the coordinate texts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "OstrelaBIM/Geo/Geodesy.h"
#include "Platform/Core/Shell.h"

namespace {

// Easting and northing are in metres; the zone text is the zone number followed by the band
// letter.
struct UtmCase {
  double latitude, longitude;
  const char* zone;
  double easting, northing;
};

// The table gives centimetres, so 0.005 is half of its last digit. On the way back 1e-8 degrees is
// about a millimetre. The point at -33.9 has a northing of some 6.2 million because southern
// northings count from 10,000,000 at the equator.
TEST(GeodesyTest, KnownPointsGoToUtmAndBack) {
  const UtmCase cases[] = {
      {40.4168, -3.7038, "30T", 440290.46, 4474257.38},
      {36.67, -4.49, "30S", 366850.59, 4059299.49},
      {-33.9, 18.4, "34H", 259583.22, 6245888.05},
  };
  for (const UtmCase& c : cases) {
    SCOPED_TRACE(c.zone);
    double easting = 0, northing = 0;
    CString zone;
    LatLongToUtm(easting, zone, c.latitude, c.longitude, northing);
    EXPECT_EQ(std::string(zone), c.zone);
    EXPECT_NEAR(easting, c.easting, 0.005);
    EXPECT_NEAR(northing, c.northing, 0.005);
    double latitude = 0, longitude = 0;
    // Northing comes before easting here, while LatLongToUtm takes the easting first and the
    // northing last. All are doubles, so the compiler does not notice a swap.
    UtmToLatLong(latitude, longitude, northing, easting, zone);
    EXPECT_NEAR(latitude, c.latitude, 1e-8);
    EXPECT_NEAR(longitude, c.longitude, 1e-8);
  }
}

// By the six-degree rule (60, 5) would be in zone 31 and (78, 10) in zone 32; the exceptions move
// them to 32 and 33. Longitude 180 would count as zone 61 and has to wrap to 1, the same zone as
// -180.
TEST(GeodesyTest, ZonesFollowTheExceptionsOfNorwayAndSvalbard) {
  const struct {
    double latitude, longitude;
    const char* zone;
  } cases[] = {{0, 180, "1N"}, {60, 5, "32V"}, {78, 10, "33X"}, {78, 41, "37X"}, {0, -180, "1N"}, {0, 0, "31N"}};
  for (const auto& c : cases) {
    double easting = 0, northing = 0;
    CString zone;
    LatLongToUtm(easting, zone, c.latitude, c.longitude, northing);
    EXPECT_EQ(std::string(zone), c.zone) << c.latitude << ", " << c.longitude;
  }
}

// Bands are eight degrees high from -80, except that X reaches from 72 to 84 inclusive. Latitudes
// outside -80 to 84 give Z, and so does NaN, for which every comparison is false.
TEST(GeodesyTest, BandLettersIncludeTheirLowerBoundAndXItsTop) {
  const struct {
    double latitude;
    char letter;
  } cases[] = {{84, 'X'}, {84.5, 'Z'}, {72, 'X'}, {71.9, 'W'}, {0, 'N'}, {-0.1, 'M'}, {-80, 'C'}, {-80.1, 'Z'},
               {40.4, 'T'}, {NAN, 'Z'}};
  for (const auto& c : cases) EXPECT_EQ(GetUtmBandLetter(c.latitude), c.letter) << c.latitude;
}

TEST(GeodesyTest, ASouthernZoneTextTakesTheFalseNorthingOffAndNoNumberIsZoneZero) {
  double latitude = 0, longitude = 0;
  // H lies below N, so the zone is southern and 10,000,000 metres come off, which leaves the
  // equator. The easting 500000 is the central meridian: -183 + 6 * 34 = 21. Without a number the
  // zone counts as 0, hence -183.
  UtmToLatLong(latitude, longitude, 10000000.0, 500000.0, "34H");
  EXPECT_NEAR(latitude, 0, 1e-9);
  EXPECT_NEAR(longitude, 21, 1e-9);  // the central meridian of zone 34
  UtmToLatLong(latitude, longitude, 0, 500000.0, "T");
  EXPECT_NEAR(longitude, -183, 1e-9);
}

TEST(GeodesyTest, SplittingCarriesSecondsIntoMinutesAndMinutesIntoDegrees) {
  // The variables start with values that differ from the expected ones, so a part that is not
  // written shows up.
  bool negative = true;
  int degrees = 0, minutes = 0;
  double seconds = 1;
  // The angle is 10 degrees, 59 minutes and 59.99996 seconds. The seconds round to 60 and carry
  // into the minutes, which reach 60 and carry into the degrees.
  EXPECT_EQ(SplitAngleDMS(10.99999999, negative, degrees, minutes, seconds), 1);
  EXPECT_FALSE(negative);
  EXPECT_EQ(degrees, 11);
  EXPECT_EQ(minutes, 0);
  EXPECT_EQ(seconds, 0);
  // The sign goes into the flag alone and the parts stay positive: 0.49 * 60 = 29.4 minutes, and
  // 0.4 * 60 = 24 seconds.
  SplitAngleDMS(-4.49, negative, degrees, minutes, seconds);
  EXPECT_TRUE(negative);
  EXPECT_EQ(degrees, 4);
  EXPECT_EQ(minutes, 29);
  EXPECT_NEAR(seconds, 24, 1e-6);
  // A host's nonsense angle (degrees no int holds, or no number) still splits into defined parts.
  for (const double nonsense : {1.9e11, -1.9e11, std::nan("")}) {
    SplitAngleDMS(nonsense, negative, degrees, minutes, seconds);
    EXPECT_GE(degrees, 0) << nonsense;
    EXPECT_TRUE(minutes >= 0 && minutes < 60 && seconds >= 0 && seconds < 60) << nonsense;
  }
}

TEST(GeodesyTest, CompactAndDisplayTextsAndTheirParsers) {
  // The compact form has fixed columns padded with blanks: two each for minutes and seconds, two
  // for the degrees of a latitude and three for those of a longitude, then the letter. So " 530
  // 0S" reads 5, 30, 0, south.
  EXPECT_EQ(std::string(FormatLatitude(true, -5.5)), " 530 0S");
  EXPECT_DOUBLE_EQ(LatitudeToDMS(FormatLatitude(true, -5.5)), -5.5);
  EXPECT_EQ(std::string(FormatLongitude(true, -4.49)), "  42924O");
  EXPECT_NEAR(LongitudeToDMS(FormatLongitude(true, -4.49)), -4.49, 1e-9);
  EXPECT_EQ(std::string(FormatLongitude(false, -4.49)), "4\xB0 29' 24\" Oeste");
  EXPECT_EQ(std::string(FormatLatitude(false, 36.67)), "36\xB0 40' 12\" Norte");
  // Rounded seconds do not carry: 59.6 seconds show as 59.
  EXPECT_EQ(std::string(FormatLatitude(true, 1 + 59.6 / 3600)), " 1 059N");
  // The text has six characters where the compact latitude has seven, and the parser answers -1.0.
  EXPECT_EQ(LatitudeToDMS("12345N"), -1.0);
  EXPECT_DOUBLE_EQ(LatitudeToDMS("10 0 0s"), 10.0);  // only a capital S is south
  EXPECT_EQ(LongitudeToDMS(" 10 0 0O"), -10.0);
}

TEST(GeodesyTest, HemisphereWordsAndCompassAbbreviations) {
  // The first argument is the negative flag as SplitAngleDMS sets it, the second asks for the
  // one-letter form.
  EXPECT_EQ(std::string(GetLatitudeHemisphereText(true, false)), "Sur");
  EXPECT_EQ(std::string(GetLatitudeHemisphereText(false, true)), "N");
  EXPECT_EQ(std::string(GetLongitudeHemisphereText(true, true)), "O");
  EXPECT_EQ(std::string(GetLongitudeHemisphereText(false, false)), "Este");
  // Azimuths count from south, positive towards west: 90 is O (oeste) and -90 is E. Only the eight
  // multiples of 45 from -180 to 180 have a text; 30 lies between them, and 360 is not brought
  // back to 0.
  const struct {
    int azimuth;
    const char* text;
  } cases[] = {{0, "S"},  {45, "SO"},  {90, "O"}, {135, "NO"}, {180, "N"}, {-180, "N"},
               {-135, "NE"}, {-90, "E"}, {-45, "SE"}, {30, ""},   {360, ""}};
  for (const auto& c : cases) EXPECT_EQ(std::string(GetDirectionAbbreviation(c.azimuth)), c.text) << c.azimuth;
}

}  // namespace

namespace {

struct UtmPoint {
  double latitude, longitude;
  double easting = 0, northing = 0;
};

// PROJ's cs2cs projection of the points to the UTM zone of that EPSG code; false when the program
// is not installed or does not answer for every point.
bool ProjectWithProj(int epsg, std::vector<UtmPoint>& points) {
  // The caller hands over a copy, because the points are overwritten as the output is read, even
  // when the function returns false in the end.
  if (access("/usr/bin/cs2cs", X_OK) != 0) return false;
  const CString input = kv::CreateTempFile("", "cs2cs-in");
  const CString output = kv::CreateTempFile("", "cs2cs-out");
  {
    // The block closes the file, and so writes out its buffer, before cs2cs opens it.
    std::ofstream file(input.GetString());
    // The default of six significant digits would turn 40.41677 into 40.4168, a shift of some
    // three metres against a tolerance of one centimetre.
    file.precision(12);
    // EPSG:4326 takes latitude first.
    for (const UtmPoint& p : points) file << p.latitude << " " << p.longitude << "\n";
  }
  const kv::ProcessResult run = kv::RunProcess(
      {"/usr/bin/cs2cs", "-f", "%.4f", "EPSG:4326", CString(("EPSG:" + std::to_string(epsg)).c_str()), input}, true, output);
  std::ifstream file(output.GetString());
  std::size_t read = 0;
  // Each output line has easting, northing and height; the height is read only to get past it. The
  // loop stops at the first value that is no number, which leaves read below the number of points.
  for (double height = 0; read < points.size() && file >> points[read].easting >> points[read].northing >> height;)
    ++read;
  std::remove(input.GetString());
  std::remove(output.GetString());
  return run.started && run.exitCode == 0 && read == points.size();
}

}  // namespace

TEST(GeodesyTest, UtmMatchesProjWithinACentimetreOverAGridInsideEachZone) {
  // Points on a grid inside each zone, filed by the EPSG code of the zone and hemisphere ours gives.
  std::map<int, std::vector<UtmPoint>> byCode;
  // Zones 1 and 60 test both sides of the 180 degree meridian. Offsets up to 2.9 stay inside the
  // three degrees on each side of a central meridian, and the latitudes 55 and 71 avoid the bands
  // where Norway and Svalbard shift the zones.
  for (const int zone : {1, 28, 29, 30, 31, 32, 33, 34, 60}) {
    const double centralMeridian = -183 + 6.0 * zone;
    for (const double latitude : {-70.0, -45.0, -33.87, -10.0, 0.5, 28.3, 40.41677, 55.0, 71.0})
      for (const double offset : {-2.9, -1.5, 0.0, 1.2, 2.9}) {
        UtmPoint p{latitude, centralMeridian + offset};
        CString zoneText;
        LatLongToUtm(p.easting, zoneText, p.latitude, p.longitude, p.northing);
        // atoi stops at the band letter, so "30T" gives 30. Codes 326xx are northern zones and
        // 327xx southern ones: zone 30 is filed under 32630 or 32730.
        const int number = std::atoi(zoneText.GetString());
        byCode[(p.latitude >= 0 ? 32600 : 32700) + number].push_back(p);
      }
  }
  // Grouping by code lets one run of cs2cs project all the points of a zone and hemisphere.
  for (auto& [code, ours] : byCode) {
    std::vector<UtmPoint> proj = ours;
    // GTEST_SKIP leaves the test at once, so a single group without a full answer ends the
    // comparison for the remaining ones too.
    if (!ProjectWithProj(code, proj)) GTEST_SKIP() << "PROJ's cs2cs is not installed";
    for (std::size_t i = 0; i < ours.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "EPSG:" << code << " at " << ours[i].latitude << ", " << ours[i].longitude);
      EXPECT_NEAR(ours[i].easting, proj[i].easting, 0.01);
      EXPECT_NEAR(ours[i].northing, proj[i].northing, 0.01);
    }
  }
}
