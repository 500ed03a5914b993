// The site's sun, solar and official time, directions, compass views, information tree and record.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "OstrelaBIM/Geo/WorldLocation.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

// Radians in a degree. The site holds latitude, longitude and north angle in degrees, while sun
// altitudes and azimuths come back in radians.
constexpr double kDegree = kPi / 180;

// The site's date and solar time, its sun brought up to them.
void SetMoment(CWorldLocation& site, int year, int month, int day, int hour, int minute = 0, int second = 0) {
  site.m_siteDate = COleDateTime(year, month, day, 0, 0, 0);
  // 30 December 1899 is day zero of an OLE date, so a time on it is just the fraction of a day,
  // with no date part.
  site.m_solarTime = COleDateTime(1899, 12, 30, hour, minute, second);
  // Has to follow both assignments, as the sun is worked out from the date and time the site holds
  // at this moment.
  site.UpdateSunDirection();
}

// Compares the clock alone; a test that cares about the day checks it separately.
void ExpectTime(const COleDateTime& time, int hour, int minute, int second) {
  EXPECT_EQ(time.GetHour(), hour);
  EXPECT_EQ(time.GetMinute(), minute);
  EXPECT_EQ(time.GetSecond(), second);
}

// Components come from sines and cosines, where a right angle gives something like 6e-17 instead
// of 0, hence the margin.
void ExpectVector(const CVector& v, double x, double y, double z) {
  EXPECT_NEAR(v.x, x, 1e-9);
  EXPECT_NEAR(v.y, y, 1e-9);
  EXPECT_NEAR(v.z, z, 1e-9);
}

TEST(WorldLocationTest, TheSunAtSolarNoonOfMidsummerStandsSouthAtItsHighest) {
  CWorldLocation site;
  SetMoment(site, 2023, 6, 21, 12);  // day 172
  // 151 days to the end of May plus 21. The declination below is written for this number, so the
  // test stops here if it differs.
  ASSERT_EQ(CWorldLocation::GetDayOfYear(site.m_siteDate), 172);
  // The azimuth starts at 1 so that the 0 expected below must have been written by the call.
  double altitude = 0, azimuth = 1;
  EXPECT_EQ(site.GetSunAltitudeAzimuth(altitude, azimuth), 1);
  // 456 is 284 + 172, from the usual declination formula. The angle is about 449.45 degrees, that
  // is 89.45 after a full turn, so the declination is about 23.449 and the noon altitude about
  // 76.78 degrees.
  const double declination = 23.45 * std::sin(456 * 360 / 365.25 * kDegree);
  EXPECT_NEAR(altitude / kDegree, 90 - std::fabs(36.67 - declination), 1e-9);
  // Compared exactly: solar noon must leave no rounding residue in the azimuth, which counts from
  // south with west positive.
  EXPECT_EQ(azimuth, 0);
  // An hour later the sun is west of south, an hour earlier east of it.
  site.GetSunAltitudeAzimuthAt(site.m_siteDate, COleDateTime(1899, 12, 30, 13, 0, 0), altitude, azimuth);
  EXPECT_GT(azimuth, 0);
  site.GetSunAltitudeAzimuthAt(site.m_siteDate, COleDateTime(1899, 12, 30, 11, 0, 0), altitude, azimuth);
  EXPECT_LT(azimuth, 0);
  // The vector points from the site to the sun, with z up and, on an unturned site, y to the
  // north.
  EXPECT_GT(site.SunDirection().z, 0);
  EXPECT_NEAR(site.SunDirection().x, 0, 1e-12);
  EXPECT_LT(site.SunDirection().y, 0);  // towards the south
}

TEST(WorldLocationTest, SunDirectionsAndCompassDirections) {
  CVector v;
  // With the sun overhead, neither azimuth nor north angle may move the vector.
  for (double azimuth : {0.0, 1.0, -2.5})
    for (double north : {0.0, 0.7}) {
      ComputeSunDirection(kPi / 2, azimuth, north, v);
      ExpectVector(v, 0, 0, 1);
    }
  // These angles are radians. South is (0, -1, 0), and a quarter turn anticlockwise brings it to
  // (1, 0, 0).
  ComputeSunDirection(0, 0, kPi / 2, v);  // south turned by a north angle of 90
  ExpectVector(v, 1, 0, 0);

  CWorldLocation site;
  // Here the north angle is in degrees, unlike the argument of ComputeSunDirection.
  site.m_northAngle = 300;
  site.GetHorizontalDirection(v, 90);  // 390 -> 30 degrees
  // Horizontal angles run anticlockwise from y, so a direction is (-sin, cos): about (-0.5, 0.866)
  // for 30 degrees.
  ExpectVector(v, -std::sin(30 * kDegree), std::cos(30 * kDegree), 0);
  site.m_northAngle = 0;
  site.GetHorizontalDirection(v, -90);  // negative angles are used as they are
  ExpectVector(v, 1, 0, 0);
  site.GetNorthDirection(v);
  ExpectVector(v, 0, 1, 0);
  site.GetEquatorDirection(v);
  ExpectVector(v, 0, -1, 0);
  // South of the equator the equator lies to the north, so the direction flips with the sign of
  // the latitude.
  site.m_latitude = -33.9;
  site.GetEquatorDirection(v);
  ExpectVector(v, 0, 1, 0);
  site.m_northAngle = 90;
  site.GetEquatorDirection(v);
  // For this southern site the equator direction equals north, which a north angle of 90 turns
  // from y to -x.
  ExpectVector(v, -1, 0, 0);
}

TEST(WorldLocationTest, SunriseAndSunsetAndThePolarDays) {
  CWorldLocation site;
  COleDateTime rise, set;
  EXPECT_EQ(site.GetSunriseSunset(COleDateTime(2023, 3, 21, 0, 0, 0), rise, set, false), CWorldLocation::kRisesAndSets);
  EXPECT_EQ(rise.GetHour(), 6);
  // 21 March is day 80, with a declination near -0.5 degrees, so the day is slightly shorter than
  // twelve hours: sunrise falls just after 6 and sunset just before 18.
  EXPECT_EQ(set.GetHour(), 17);
  // The solar sunrise comes back with its seconds at zero.
  EXPECT_EQ(rise.GetSecond(), 0);
  EXPECT_DOUBLE_EQ(std::floor(double(rise)), 0);  // on 30 December 1899
  // Official: the converted date's day with the converted time.
  EXPECT_EQ(site.GetSunriseSunset(COleDateTime(2023, 3, 21, 0, 0, 0), rise, set, true), CWorldLocation::kRisesAndSets);
  EXPECT_EQ(rise.GetYear(), 2023);
  EXPECT_EQ(rise.GetDay(), 21);

  // At 80 degrees the sun stays up when the declination is above 10 and stays down when it is
  // below -10; the solstices reach about 23.4 either way.
  site.m_latitude = 80;
  EXPECT_EQ(site.GetSunriseSunset(COleDateTime(2023, 6, 21, 0, 0, 0), rise, set, false), CWorldLocation::kAboveAllDay);
  ExpectTime(rise, 0, 0, 0);
  ExpectTime(set, 23, 59, 59);
  // The times match those of the midnight sun, so only the returned value tells a day without sun
  // from one without night. Read it before using rise and set.
  EXPECT_EQ(site.GetSunriseSunset(COleDateTime(2023, 12, 21, 0, 0, 0), rise, set, false), CWorldLocation::kBelowAllDay);
  ExpectTime(rise, 0, 0, 0);
  ExpectTime(set, 23, 59, 59);
}

TEST(WorldLocationTest, OfficialHoursNormaliseTheLongitudeDifferenceAndWrapAtMidnight) {
  // 179 against -165 is -16 degrees, not 344; -179 against 165 is 16, not -344.
  const double e = CWorldLocation::SolarToOfficialHours(100, 12, 0, 0, 0, 0) - 12;  // minus E/60 alone
  // 179 lies 16 degrees west of -165 across the date line. The sun moves 15 degrees an hour, so it
  // arrives 16/15 hours, or 1 h 4 min, later by the clock.
  EXPECT_NEAR(CWorldLocation::SolarToOfficialHours(100, 12, 179, -165, 0, 0), 12 + e + 16.0 / 15, 1e-9);
  EXPECT_NEAR(CWorldLocation::SolarToOfficialHours(100, 12, -179, 165, 0, 0), 12 + e - 16.0 / 15, 1e-9);
  // Strictly between the saving days one hour more.
  EXPECT_NEAR(CWorldLocation::SolarToOfficialHours(100, 12, 0, 0, 84, 299), 13 + e, 1e-9);
  // The first saving day itself is excluded, so day 84 gives the same hours as the call with both
  // days 0, which adds no saving.
  EXPECT_EQ(CWorldLocation::SolarToOfficialHours(84, 12, 0, 0, 84, 299), CWorldLocation::SolarToOfficialHours(84, 12, 0, 0, 0, 0));
  // Exactly midnight stays 0, not 24.
  const double midnight = CWorldLocation::SolarToOfficialHours(100, -e, 0, 0, 0, 0);
  EXPECT_NEAR(midnight, 0, 1e-9);
  // 15 degrees west adds one hour: 23.9 + 1 = 24.9, which wraps to 0.9.
  EXPECT_LT(CWorldLocation::SolarToOfficialHours(100, 23.9 - e, -15, 0, 0, 0), 1);  // past 24 wraps
}

TEST(WorldLocationTest, DaylightSavingStartsTheDayAfterTheLastSundayOfMarch) {
  int start = 84, end = 299;
  CWorldLocation::GetDaylightSavingDays(2023, start, end);
  // 31 + 28 + 26 = 85, and the 273 days to the end of September plus 29 give 302.
  EXPECT_EQ(start, 85);  // 26 March 2023
  EXPECT_EQ(end, 302);   // 29 October 2023
  start = 84;
  // Both days are in-out arguments: with nothing found the caller's values stay, so they need a
  // sensible value before the call.
  CWorldLocation::GetDaylightSavingDays(-1, start, end);
  EXPECT_EQ(start, 84);  // an invalid year finds nothing

  const auto officialHour = [](int year, int month, int day) {
    CWorldLocation site;
  SetMoment(site, year, month, day, 12);
    // Equal longitudes remove the offset between site and zone, leaving the equation of time and
    // the saving. The former changes by well under a minute a day, so whole hours can be compared.
    site.m_longitude = site.m_referenceLongitude = 0;
    COleDateTime official;
    site.GetOfficialTime(official);
    return official.GetHour();
  };
  // 2023 has no 29 February: on the Sunday itself no saving, the day after one hour more.
  EXPECT_EQ(officialHour(2023, 3, 26) + 1, officialHour(2023, 3, 27));
  // 2024 is a leap year: its last Sunday of March (the 31st) counts one day more by the calendar,
  // so the saving starts a day later.
  EXPECT_EQ(officialHour(2024, 3, 31), officialHour(2024, 4, 1));
  EXPECT_EQ(officialHour(2024, 4, 1) + 1, officialHour(2024, 4, 2));
}

TEST(WorldLocationTest, ConversionsMoveTheDateWhenTheTimeCrossesMidnight) {
  COleDateTime date, time;
  // 25.5 hours is one day and 1.5 hours, so the date moves on to the 11th and the time is 1:30.
  CWorldLocation::HoursToDateTime(COleDateTime(2023, 5, 10, 0, 0, 0), 25.5, date, time);
  EXPECT_EQ(date.GetDay(), 11);
  ExpectTime(time, 1, 30, 0);
  CWorldLocation::HoursToDateTime(COleDateTime(2023, 5, 10, 0, 0, 0), -0.25, date, time);
  EXPECT_EQ(date.GetDay(), 9);
  ExpectTime(time, 23, 45, 0);
  // This is 3.6 microseconds before midnight. It must round to 0:00 of the same day and not fall
  // back to the 9th.
  CWorldLocation::HoursToDateTime(COleDateTime(2023, 5, 10, 0, 0, 0), -1e-9, date, time);
  EXPECT_EQ(date.GetDay(), 10);
  ExpectTime(time, 0, 0, 0);

  CWorldLocation site;
  COleDateTime solarDate, solar, backDate, back;
  site.OfficialToSolar(COleDateTime(2023, 5, 10, 0, 0, 0), COleDateTime(1899, 12, 30, 9, 30, 0), solarDate, solar);
  site.SolarToOfficial(solarDate, solar, backDate, back);
  EXPECT_EQ(back.GetHour(), 9);
  // Parts are whole numbers, so a round trip ending a moment short of 9:30 reads as 29 minutes;
  // the margin of one allows for that.
  EXPECT_NEAR(back.GetMinute(), 30, 1);
  // The sun for an official time is that of the solar time it converts to.
  CVector byOfficial, bySolar;
  // The flag marks the date and time as official; GetSunDirection below takes solar ones, so it
  // gets the converted pair.
  site.GetSunDirectionAt(COleDateTime(2023, 5, 10, 0, 0, 0), COleDateTime(1899, 12, 30, 9, 30, 0), true, byOfficial);
  site.GetSunDirection(solarDate, solar, bySolar);
  ExpectVector(byOfficial, bySolar.x, bySolar.y, bySolar.z);
}

TEST(WorldLocationTest, AnInvalidDateOrTimeIsUsedAsItComes) {
  COleDateTime invalid;
  invalid.SetStatus(COleDateTime::invalid);
  EXPECT_EQ(CWorldLocation::GetDayOfYear(invalid), -1);
  // Hour, minute and second of an invalid time each read as -1, and the sum is made from them
  // without a check.
  EXPECT_NEAR(CWorldLocation::GetDecimalHours(invalid), -1 - 1 / 60.0 - 1 / 3600.0, 1e-12);
  CWorldLocation site;
  site.m_siteDate = invalid;
  site.m_solarTime = invalid;
  site.UpdateSunDirection();
  // The meaningless day and hour must still give a number, so that no NaN reaches code that uses
  // the direction.
  EXPECT_TRUE(std::isfinite(site.SunDirection().z));
}

TEST(WorldLocationTest, ModelPointsBecomeGeographicThroughTheSitesZone) {
  CWorldLocation site;
  CVector out;
  site.ModelToGeographic(CVector(0, 0, 7), out);
  // The result holds the longitude in x and the latitude in y, in degrees, and passes the height
  // through.
  EXPECT_NEAR(out.x, -4.49, 1e-8);
  EXPECT_NEAR(out.y, 36.67, 1e-8);
  EXPECT_EQ(out.z, 7);
  site.ModelToGeographic(CVector(0, 1000, 0), out);  // a kilometre north
  // A degree of latitude is about 111 km, so 1000 m is about 0.009 degrees. The margin of 0.0001,
  // some 11 m, covers the rounded figure.
  EXPECT_NEAR(out.y - 36.67, 1000 / 111000.0, 1e-4);
}

TEST(WorldLocationTest, CompassViewsLookFromTheirDirectionOrDownWithItUp) {
  CWorldLocation site;
  CQuaternion q, expected;
  site.GetPredefinedViewQuaternion(q, 17);
  // A unit quaternion with w = 1 has no other part left: it is no rotation at all.
  EXPECT_EQ(q.w, 1);
  site.GetPredefinedViewQuaternion(q, 18);
  expected.SetFromNormal(CVector(0, 1, 0));
  // For unit quaternions a product of 1 means the same rotation with the same sign; the opposite
  // quaternion turns alike but would give -1.
  EXPECT_NEAR(q.Dot(expected), 1, 1e-12);
  site.GetPredefinedViewQuaternion(q, 23);  // plan with east up
  CVector east;
  site.GetEastDirection(east);
  expected.SetFromAxes(CVector(0, 0, -1), east);
  EXPECT_NEAR(q.Dot(expected), 1, 1e-12);
  ExpectVector(east, 1, 0, 0);
}

// Records the inserted items in order instead of showing them.
struct TreeLines : IInfoTreeSink {
  InfoTreeItem InsertItem(const CString& text, int image, InfoTreeItem parent) override {
    lines.push_back({std::string(text), image, parent});
    // Taken after the push, so handles start at 1: lines[i] has handle i + 1. The parent numbers
    // checked in the test follow from this.
    return InfoTreeItem(lines.size());
  }
  struct Line {
    std::string text;
    int image;
    InfoTreeItem parent;
  };
  std::vector<Line> lines;
};

TEST(WorldLocationTest, TheInformationTreeHoldsPlaceTimeAndTheSunOfEachHour) {
  CWorldLocation site;
  SetMoment(site, 2023, 6, 21, 9, 5, 7);
  TreeLines tree;
  EXPECT_EQ(site.FillInfoTree(tree, 77), 1);
  // The first six are the heading, latitude, longitude, time, date and sun; then the current
  // position, the heading of the hours and one line for each hour.
  ASSERT_EQ(tree.lines.size(), 6u + 1 + 1 + 24);
  EXPECT_EQ(tree.lines[0].text, "Localizaci\xF3n");
  EXPECT_EQ(tree.lines[0].parent, 77);
  // rfind with position 0 finds a match only at the start. 36.67 degrees is 36 degrees and 40.2
  // minutes; the seconds are left unchecked.
  EXPECT_EQ(tree.lines[1].text.rfind("Latitud: 36\xB0 40' ", 0), 0u) << tree.lines[1].text;
  EXPECT_NE(tree.lines[1].text.find("Norte"), std::string::npos);
  EXPECT_EQ(tree.lines[1].image, 83);
  EXPECT_NE(tree.lines[2].text.find("Oeste"), std::string::npos);
  EXPECT_EQ(tree.lines[3].text, "Hora: 09:05 07''");
  EXPECT_EQ(tree.lines[4].text, "Fecha: 21/6/2023");
  EXPECT_EQ(tree.lines[5].text, "Sol");
  EXPECT_EQ(tree.lines[6].text.rfind("Actual: Altitud = ", 0), 0u);
  // Handle 6 is lines[5], the sun's heading.
  EXPECT_EQ(tree.lines[6].parent, 6);
  EXPECT_EQ(tree.lines[7].text, "24 horas");
  EXPECT_EQ(tree.lines[8].text.rfind("00 h: Altitud = ", 0), 0u);
  EXPECT_EQ(tree.lines[31].text.rfind("23 h: ", 0), 0u);
  // Handle 8 is lines[7], the heading of the 24 hours.
  EXPECT_EQ(tree.lines[31].parent, 8);
}

TEST(WorldLocationTest, TheRecordRoundTripsAndVersionOneKeepsTheReferenceLongitude) {
  CWorldLocation site;
  SetMoment(site, 2022, 2, 3, 14, 15, 16);
  site.m_latitude = 48.2;
  site.m_referenceLongitude = 30;
  site.m_originPoint = CVector(1, 2, 3);
  site.UpdateSunDirection();
  CWorldLocation read;
  kv::test::LoadBytes(kv::test::StoreBytes([&](CArchive& ar) { site.Serialize(ar); }),
                      [&](CArchive& ar) { read.Serialize(ar); });
  // Compared exactly, as a double stored in binary must come back bit for bit.
  EXPECT_EQ(read.m_latitude, 48.2);
  EXPECT_EQ(read.m_referenceLongitude, 30);
  EXPECT_EQ(read.m_siteDate, site.m_siteDate);
  EXPECT_EQ(read.m_originPoint.z, 3);
  ExpectVector(read.SunDirection(), site.SunDirection().x, site.SunDirection().y, site.SunDirection().z);

  // Version 1 has no reference longitude: the one before stays.
  const std::vector<BYTE> version1 = kv::test::StoreBytes([&](CArchive& ar) {
    // The type of each literal sets how many bytes are written: 10.0 goes out as a double, whereas
    // 10 would go out as an int and shift all that follows. The order must match what Serialize
    // reads for version 1.
    ar << 1 << 0 << 10.0 << 20.0 << 0.0 << 0.0 << site.m_siteDate << site.m_solarTime;
    CVector(4, 5, 6).Serialize(ar);
  });
  CWorldLocation older;
  // A value that the record does not contain, so finding it after the load shows that the member
  // was left alone.
  older.m_referenceLongitude = -45;
  kv::test::LoadBytes(version1, [&](CArchive& ar) { older.Serialize(ar); });
  EXPECT_EQ(older.m_latitude, 10);
  EXPECT_EQ(older.m_referenceLongitude, -45);
  EXPECT_EQ(older.m_originPoint.y, 5);
}

TEST(WorldLocationTest, ResetBringsTheDefaultsAndTheWholeMapButKeepsTheCadastralReference) {
  CWorldLocation site;
  // The fields are first moved off their defaults, so the checks can tell a reset from a call that
  // did nothing.
  site.m_latitude = 1;
  site.m_cadastralReference = "7837301VG0173N";
  site.m_mapMinLongitude = 3;
  site.Reset();
  EXPECT_EQ(site.m_latitude, CWorldLocation::kDefaultLatitude);
  EXPECT_EQ(site.m_mapMinLongitude, -185);
  EXPECT_EQ(site.m_mapMaxLatitude, 89);
  EXPECT_EQ(std::string(site.m_cadastralReference), "7837301VG0173N");
}

// The site's day bar has no 29 February: day 60 is 1 March in every year.
TEST(WorldLocation, DayOfYearToDateByTheCalendarWithoutLeapDays) {
  struct Case {
    int year, day, month, dayOfMonth;
  };
  // Day 60 is 31 + 28 + 1, so 1 March in the leap year 2024 as well. The other rows stand at the
  // ends of months and of the year.
  const Case cases[] = {{2023, 60, 3, 1}, {2024, 60, 3, 1}, {2024, 59, 2, 28}, {2024, 1, 1, 1},
                        {2023, 365, 12, 31}, {2024, 32, 2, 1}, {2024, 31, 1, 31}};
  for (const Case& c : cases) {
    const COleDateTime date = CWorldLocation::DateOfDayOfYear(c.year, c.day);
    // The parts of a date that is not valid say nothing useful, so the status is settled before
    // they are read.
    ASSERT_EQ(date.GetStatus(), COleDateTime::valid) << c.day;
    EXPECT_EQ(date.GetYear(), c.year);
    EXPECT_EQ(date.GetMonth(), c.month) << c.year << " " << c.day;
    EXPECT_EQ(date.GetDay(), c.dayOfMonth) << c.year << " " << c.day;
    // The two functions must undo each other, which needs both to leave out 29 February.
    EXPECT_EQ(CWorldLocation::GetDayOfYear(date), c.day);
  }
  EXPECT_NE(CWorldLocation::DateOfDayOfYear(-1, 60).GetStatus(), COleDateTime::valid) << "no year, no date";
}

TEST(WorldLocation, SecondsOfTheDayAndBack) {
  const COleDateTime last = CWorldLocation::TimeOfSeconds(86399);
  EXPECT_EQ(last.GetHour(), 23);
  EXPECT_EQ(last.GetMinute(), 59);
  EXPECT_EQ(last.GetSecond(), 59);
  EXPECT_EQ(CWorldLocation::GetSecondsOfDay(last), 86399);
  // 3661 is one hour, one minute and one second, so each part counts. Stored as a fraction of a
  // day it is not exact, yet it must come back as the same whole second.
  EXPECT_EQ(CWorldLocation::GetSecondsOfDay(CWorldLocation::TimeOfSeconds(3661)), 3661);
  COleDateTime none;
  none.SetStatus(COleDateTime::null);
  EXPECT_EQ(CWorldLocation::GetSecondsOfDay(none), -3600 - 60 - 1) << "each part -1";
}

TEST(WorldLocation, SameMomentWithinHalfASecond) {
  const COleDateTime noon(2024, 6, 21, 12, 0, 0);
  COleDateTime none, bad;
  none.SetStatus(COleDateTime::null);
  bad.SetStatus(COleDateTime::invalid);
  struct Case {
    COleDateTime present, value;
    bool same;
  };
  // The rows on either side of 0.5 s fix the margin. Noon as a bare time lies on 30 December 1899,
  // so the date counts too. Two null values are the same moment, but two invalid ones are not.
  const Case cases[] = {
      {noon, noon, true},
      {noon, COleDateTime(DATE(noon) + 0.49 / 86400), true},
      {noon, COleDateTime(DATE(noon) + 0.51 / 86400), false},
      {noon, CWorldLocation::TimeOfSeconds(43200), false},
      {none, none, true},
      {noon, none, false},
      {bad, bad, false},
  };
  for (const Case& c : cases) EXPECT_EQ(CWorldLocation::IsSameMoment(c.present, c.value), c.same) << DATE(c.value);
}

}  // namespace

