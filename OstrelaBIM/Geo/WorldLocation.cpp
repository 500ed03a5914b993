/*
 * Keeps a site's place, north angle, date and solar time, and works out where the sun stands, when
 * it rises and sets and what official clocks show. Members hold angles in degrees, while the sun's
 * altitude and azimuth are in radians, with azimuth 0 at south, negative before noon and positive
 * after. The sun is computed from solar time, so official times are converted first. The sun
 * direction is stored, so a change of latitude, north angle, date or time needs UpdateSunDirection
 * afterwards.
 */
#include "OstrelaBIM/Geo/WorldLocation.h"

#include <cmath>

#include "OstrelaBIM/Geo/GeoStrings.h"
#include "OstrelaBIM/Geo/Geodesy.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Render/ViewOverlays.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CWorldLocation, CObject, 0)

namespace {

constexpr double kRadiansPerDegree = kPi / 180.0;
constexpr int kRecordVersion = 2;
constexpr double kTolerance = 1e-8;
// Days of the year of the last Sundays of March and October when the calendar finds none.
constexpr int kSavingStartDay = 84, kSavingEndDay = 299;
constexpr unsigned kFirstCompassView = 18, kFirstPlanCompassView = 22, kLastCompassView = 25;
constexpr COLORREF kTimeOverlayColour = RGB(213, 224, 232);
constexpr int kBottomRight = 2;
// Images of the information tree's items.
constexpr int kLocationImage = 0, kLatitudeImage = 83, kLongitudeImage = 82, kClockImage = 52, kDayImage = 53,
              kSunImage = 54;

double Declination(int dayOfYear) {
  // The result is in radians. For day 172, 21 June, the sine's angle is 456 * 360 / 365.25, about
  // 449.4 degrees, so the sine is nearly 1 and the declination about 23.45 degrees.
  return 23.45 * std::sin((dayOfYear + 284) * 360.0 / 365.25 * kRadiansPerDegree) * kRadiansPerDegree;
}

// Minutes the true sun runs ahead of the mean sun on a day of the year.
double EquationOfTime(int dayOfYear) {
  // On day 1 this angle is 0 and the sum below gives about -2.9 minutes: the true sun is behind.
  const double b = (dayOfYear - 1) * 360.0 / 365.0 * kRadiansPerDegree;
  return 229.18 * (0.000075 + 0.001868 * std::cos(b) - 0.032077 * std::sin(b) - 0.014615 * std::cos(2 * b) -
                   0.04089 * std::sin(2 * b));
}

COleDateTime TimeOfDay(int hour, int minute, int second) { return COleDateTime(1899, 12, 30, hour, minute, second); }

// Whole hours, whole minutes of what is left and whole seconds of what is left of those. Hours
// a rounding short of zero are midnight, not the hour before it.
COleDateTime TimeOfHours(double hours) {
  if (hours < 0 && hours >= -kTolerance) hours = 0;
  const int hour = int(std::floor(hours));
  const double minutes = (hours - hour) * 60;
  const int minute = int(std::floor(minutes));
  // Seconds are cut, not rounded: 13.765625 hours leave 45.9375 minutes and then 56.25 seconds, so
  // 13:45:56.
  return TimeOfDay(hour, minute, int((minutes - minute) * 60));
}

COleDateTime DaysLater(const COleDateTime& date, int days) {
  if (date.GetStatus() != COleDateTime::valid) return date;
  return date + COleDateTimeSpan(double(days));
}

CVector TurnedAboutZ(const CVector& v, double degrees) {
  CMat4x4 turn;
  turn.SetRotationZ(degrees * kRadiansPerDegree);
  return v * turn;
}

CString TimeText(const char* label, const COleDateTime& time) {
  CString text;
  text.Format("%s: %02d:%02d %02d''", label, time.GetHour(), time.GetMinute(), time.GetSecond());
  return text;
}

CString SunPositionText(const char* label, double altitude, double azimuth) {
  CString text;
  text.Format(GeoString(geo_ids::kSunPositionLine), label,
              nuConvertFltToIntlStr(altitude / kRadiansPerDegree, 6, 2).GetString(),
              nuConvertFltToIntlStr(azimuth / kRadiansPerDegree, 6, 2).GetString());
  return text;
}

// "Latitud: 36° 40' 12'' Norte (36.67)" and the longitude's line alike.
CString CoordinateText(UINT format, double angle, const CString& hemisphere) {
  bool negative = false;
  int degrees = 0, minutes = 0;
  double seconds = 0;
  SplitAngleDMS(angle, negative, degrees, minutes, seconds);
  CString text;
  text.Format(GeoString(format), degrees, minutes, nuConvertFltToIntlStr(seconds, 3, 2).GetString(),
              hemisphere.GetString(), nuConvertFltToIntlStr(angle, 9, 2).GetString());
  return text;
}

}  // namespace

// Gives a unit vector towards the sun, with x east, y north and z up before the turn by
// northAngle; all angles are in radians. Azimuth 90 degrees at altitude 0 gives (-1, 0, 0), due
// west, and a north angle of 90 degrees turns that to (0, -1, 0).
int ComputeSunDirection(double altitude, double azimuth, double northAngle, CVector& out) {
  const double x = -std::sin(azimuth) * std::cos(altitude), y = -std::cos(azimuth) * std::cos(altitude);
  const double c = std::cos(northAngle), s = std::sin(northAngle);
  out = CVector(x * c - y * s, x * s + y * c, std::sin(altitude));
  return 1;
}

CWorldLocation::CWorldLocation() {
  m_siteDate = m_solarTime = COleDateTime::GetCurrentTime();
  UpdateSunDirection();
}

void CWorldLocation::Reset() {
  m_latitude = kDefaultLatitude;
  m_longitude = kDefaultLongitude;
  m_reserved = 0;
  m_referenceLongitude = kDefaultReferenceLongitude;
  m_altitude = 0;
  m_northAngle = 0;
  m_siteDate = m_solarTime = COleDateTime::GetCurrentTime();
  m_originPoint = CVector();
  // Must follow the assignments above, because it reads the latitude, north angle, date and time.
  UpdateSunDirection();
  ResetMapExtent();
}

void CWorldLocation::ResetMapExtent() {
  m_mapMinLongitude = kMapMinLongitude;
  m_mapMaxLongitude = kMapMaxLongitude;
  m_mapMinLatitude = kMapMinLatitude;
  m_mapMaxLatitude = kMapMaxLatitude;
}

// Reading must follow the writing order field by field. The sun direction is not stored but worked
// out again, and the map extent is neither stored nor changed.
void CWorldLocation::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << kRecordVersion << m_reserved << m_latitude << m_longitude << m_altitude << m_northAngle << m_siteDate
       << m_solarTime << m_referenceLongitude;
  } else {
    int version = 0;
    ar >> version >> m_reserved >> m_latitude >> m_longitude >> m_altitude >> m_northAngle >> m_siteDate >>
        m_solarTime;
    // Version 1 records hold no reference longitude; after loading one, the member keeps the value
    // it had.
    if (version >= 2) ar >> m_referenceLongitude;
    UpdateSunDirection();
  }
  m_originPoint.Serialize(ar);
}

// ---- The sun

int CWorldLocation::GetSunAltitudeAzimuth(double& altitude, double& azimuth) const {
  return GetSunAltitudeAzimuthAt(m_siteDate, m_solarTime, altitude, azimuth);
}

int CWorldLocation::GetSunAltitudeAzimuthAt(const COleDateTime& date, const COleDateTime& solarTime,
                                            double& altitude, double& azimuth) const {
  const double declination = Declination(GetDayOfYear(date));
  // Fifteen degrees an hour from noon: 9:00 gives -45 degrees. Its sign is carried over to the
  // azimuth, because the arc cosine below cannot tell east from west.
  const double hourAngle = (GetDecimalHours(solarTime) - 12.0) * 15.0 * kRadiansPerDegree;
  const double latitude = m_latitude * kRadiansPerDegree;
  altitude = std::asin(std::cos(latitude) * std::cos(declination) * std::cos(hourAngle) +
                       std::sin(latitude) * std::sin(declination));
  const double sign = hourAngle == 0 ? 1.0 : hourAngle / std::fabs(hourAngle);
  const double cosAltitude = std::cos(altitude);
  // With the sun at the zenith the azimuth has no meaning, and the division below would be by
  // nearly 0.
  if (std::fabs(cosAltitude) <= kTolerance) {
    azimuth = 0;
    return 1;
  }
  // Cosine of the azimuth. At noon with declination 0, latitude 40 gives sin 40 / cos 50 = 1, due
  // south, and latitude -40 gives -1, due north.
  const double x = (std::cos(declination) * std::sin(latitude) * std::cos(hourAngle) -
                    std::sin(declination) * std::cos(latitude)) /
                   cosAltitude;
  // Within the tolerance of 1 the sun is due south: at solar noon the quotient is 1 but for rounding.
  azimuth = x >= 1 - kTolerance ? 0 : x <= -1 + kTolerance ? kPi * sign : std::acos(x) * sign;
  return 1;
}

void CWorldLocation::GetSunDirection(const COleDateTime& date, const COleDateTime& solarTime, CVector& out) const {
  double altitude = 0, azimuth = 0;
  GetSunAltitudeAzimuthAt(date, solarTime, altitude, azimuth);
  ComputeSunDirection(altitude, azimuth, m_northAngle * kRadiansPerDegree, out);
}

void CWorldLocation::GetSunDirectionAt(const COleDateTime& date, const COleDateTime& time, bool official,
                                       CVector& out) const {
  if (!official) {
    GetSunDirection(date, time, out);
    return;
  }
  COleDateTime solarDate, solarTime;
  // The conversion can cross midnight, so the sun is computed for the converted date and not the
  // given one.
  OfficialToSolar(date, time, solarDate, solarTime);
  GetSunDirection(solarDate, solarTime, out);
}

void CWorldLocation::UpdateSunDirection() { GetSunDirection(m_siteDate, m_solarTime, m_sunDirection); }

CWorldLocation::SunDay CWorldLocation::GetSunriseSunset(const COleDateTime& date, COleDateTime& sunrise,
                                                        COleDateTime& sunset, bool official) const {
  // Cosine of the hour angle at which the sun meets the horizon: above 1 it does not rise, below
  // -1 it does not set. Declination 0 gives 0, hence 90 degrees, a day of 12 hours and times of
  // 6:00 and 18:00.
  const double c = -std::tan(Declination(GetDayOfYear(date))) * std::tan(m_latitude * kRadiansPerDegree);
  const double sunsetAngle = (c > 1 ? 0.0 : c < -1 ? kPi : std::acos(c)) / kRadiansPerDegree;
  const double dayLength = 2 * sunsetAngle / 15;
  // Both all-day cases give the same pair of times, so the caller must look at the result to tell
  // a day without sun from one without night.
  if (dayLength == 0 || std::fabs(dayLength - 24) <= kTolerance) {
    sunrise = TimeOfDay(0, 0, 0);
    sunset = TimeOfDay(23, 59, 59);
    return dayLength == 0 ? kBelowAllDay : kAboveAllDay;
  }
  const double setHours = sunsetAngle / 15 + 12, riseHours = setHours - dayLength;
  const auto atHours = [](double hours) {
    const int hour = int(std::floor(hours));
    return TimeOfDay(hour, int(std::floor((hours - hour) * 60)), 0);
  };
  sunrise = atHours(riseHours);
  sunset = atHours(setHours);
  // Official values carry a date as well, since the conversion may move them to a neighbouring
  // day; solar values hold just the time.
  if (official) {
    for (COleDateTime* time : {&sunrise, &sunset}) {
      COleDateTime convertedDate, convertedTime;
      SolarToOfficial(date, *time, convertedDate, convertedTime);
      *time = COleDateTime(convertedDate.GetYear(), convertedDate.GetMonth(), convertedDate.GetDay(),
                           convertedTime.GetHour(), convertedTime.GetMinute(), convertedTime.GetSecond());
    }
  }
  return kRisesAndSets;
}

// ---- Time

namespace {
constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr double kHalfSecondDays = 0.5 / 86400;
}  // namespace

// 21 June is 31 + 28 + 31 + 30 + 31 + 21 = 172. The table gives February 28 days whatever the
// year. A month outside 1 to 12 gives -1.
int CWorldLocation::GetDayOfYear(const COleDateTime& date) {
  const int month = date.GetMonth(), day = date.GetDay();
  if (month < 1 || month > 12) return -1;
  int days = day;
  for (int m = 0; m < month - 1; ++m) days += kMonthDays[m];
  return days;
}

double CWorldLocation::GetDecimalHours(const COleDateTime& time) {
  return time.GetHour() + time.GetMinute() / 60.0 + time.GetSecond() / 3600.0;
}

COleDateTime CWorldLocation::DateOfDayOfYear(int year, int day) {
  // Adds months until the sum reaches the day. For day 60 the sums are 31, 59 and 90, so the date
  // is 31 + 60 - 90 = 1 March. Expects 1 to 365.
  int month = 0, sum = kMonthDays[0];
  while (sum < day && month < 11) sum += kMonthDays[++month];
  return COleDateTime(year, month + 1, kMonthDays[month] + day - sum, 0, 0, 0);
}

int CWorldLocation::GetSecondsOfDay(const COleDateTime& time) {
  return time.GetHour() * 3600 + time.GetMinute() * 60 + time.GetSecond();
}

COleDateTime CWorldLocation::TimeOfSeconds(int seconds) {
  // Expects 0 to 86399; 45296 gives 12:34:56.
  return COleDateTime(1899, 12, 30, seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// Two null values match and two invalid ones do not. Valid ones match when less than half a second
// apart, so rounding in the day fraction does not count as a change.
bool CWorldLocation::IsSameMoment(const COleDateTime& present, const COleDateTime& value) {
  if (present.GetStatus() != value.GetStatus()) return false;
  if (present.GetStatus() == COleDateTime::null) return true;
  if (present.GetStatus() != COleDateTime::valid) return false;
  return std::fabs(DATE(present) - DATE(value)) < kHalfSecondDays;
}

void CWorldLocation::HoursToDateTime(const COleDateTime& date, double hours, COleDateTime& outDate,
                                     COleDateTime& outTime) {
  outDate = date;
  // Moves by one day at most: 24.5 becomes 0.5 on the next day, and -0.25 becomes 23.75 on the day
  // before. Hours a rounding short of 24 turn into a tiny negative on the next day, which
  // TimeOfHours makes midnight.
  if (hours >= 24 - kTolerance) {
    hours -= 24;
    outDate = DaysLater(date, 1);
  } else if (hours < -kTolerance) {
    hours += 24;
    outDate = DaysLater(date, -1);
  }
  outTime = TimeOfHours(hours);
}

void CWorldLocation::SolarToOfficial(const COleDateTime& date, const COleDateTime& solar, COleDateTime& outDate,
                                     COleDateTime& outOfficial) const {
  // Solar time gains an hour for each 15 degrees east of the reference: at longitude -3 against 0
  // the clock runs 12 minutes ahead of it, before the equation of time. Daylight saving enters in
  // SolarToOfficialHours, not here.
  const double hours = GetDecimalHours(solar) - EquationOfTime(GetDayOfYear(date)) / 60 -
                       (m_longitude - m_referenceLongitude) / 15;
  HoursToDateTime(date, hours, outDate, outOfficial);
}

void CWorldLocation::OfficialToSolar(const COleDateTime& date, const COleDateTime& official, COleDateTime& outDate,
                                     COleDateTime& outSolar) const {
  // The same terms as SolarToOfficial with their signs reversed; a change to one must be made in
  // both.
  const double hours = GetDecimalHours(official) + EquationOfTime(GetDayOfYear(date)) / 60 +
                       (m_longitude - m_referenceLongitude) / 15;
  HoursToDateTime(date, hours, outDate, outSolar);
}

double CWorldLocation::SolarToOfficialHours(int dayOfYear, double solarHours, double longitude,
                                            double referenceLongitude, int savingStartDay, int savingEndDay) {
  double difference = longitude - referenceLongitude;
  // The two limit days themselves are outside the saving period. Taking off 15 degrees adds an
  // hour to the clock below.
  if (savingStartDay < dayOfYear && dayOfYear < savingEndDay) difference -= 15;
  // Takes the difference the short way round the globe: longitude 179 against -170 is 349 and
  // becomes -11.
  if (difference > 180 && std::fabs(difference - 180) > kTolerance) difference -= 360;
  else if (difference < -180) difference += 360;
  double official = solarHours - EquationOfTime(dayOfYear) / 60 - difference / 15;
  if (official >= 24 - kTolerance) official -= 24;
  else if (official < -kTolerance) official += 24;
  return official;
}

void CWorldLocation::GetDaylightSavingDays(short year, int& startDay, int& endDay) {
  const auto lastSunday = [year](int month, int& day) {
    // The last seven days of a 31-day month hold exactly one Sunday, day 1 of the week here. If no
    // date is valid, the output keeps what the caller put in.
    for (int d = 31; d >= 25; --d) {
      COleDateTime date;
      if (date.SetDate(year, month, d) != 0) continue;
      if (date.GetDayOfWeek() == 1) {
        day = date.GetDayOfYear();
        return;
      }
    }
  };
  lastSunday(3, startDay);
  lastSunday(10, endDay);
}

void CWorldLocation::GetOfficialTime(COleDateTime& out) const {
  int start = kSavingStartDay, end = kSavingEndDay;
  const bool validDate = m_siteDate.GetStatus() == COleDateTime::valid;
  // Year -1 makes each SetDate fail, so the two fallback days stay.
  GetDaylightSavingDays(short(validDate ? m_siteDate.GetYear() : -1), start, end);
  const double official = SolarToOfficialHours(GetDayOfYear(m_siteDate), GetDecimalHours(m_solarTime), m_longitude,
                                               m_referenceLongitude, start, end);
  out = TimeOfHours(official);
}

// ---- Geography and directions

void CWorldLocation::ModelToGeographic(const CVector& point, CVector& out) const {
  double latitude = 0, longitude = 0;
  CUtmOrigin(m_latitude, m_longitude).ToLatLong(point.x, point.y, latitude, longitude);
  out = CVector(longitude, latitude, point.z);
}

void CWorldLocation::GetHorizontalDirection(CVector& out, double angle) const {
  // In degrees, with positive turns anticlockwise from north, which is why east is 270 in the
  // compass views.
  double a = m_northAngle + angle;
  while (a > 360 && std::fabs(a - 360) > kTolerance) a -= 360;
  out = CVector(0, 1, 0);
  if (std::fabs(a) > kTolerance) out = TurnedAboutZ(out, a);
}

void CWorldLocation::GetEquatorDirection(CVector& out) const {
  out = CVector(0, m_latitude >= 0 ? -1 : 1, 0);
  if (std::fabs(m_northAngle) > kTolerance) out = TurnedAboutZ(out, m_northAngle);
}

void CWorldLocation::GetPredefinedViewQuaternion(CQuaternion& out, unsigned view) const {
  out = CQuaternion();
  if (view < kFirstCompassView || view > kLastCompassView) return;
  // North, east, south and west, in the order of the views.
  static constexpr double kCompassAngles[4] = {0, 270, 180, 90};
  const bool plan = view >= kFirstPlanCompassView;
  CVector direction;
  // View 20 takes index 20 - 18 = 2, south; view 23 takes 23 - 22 = 1, east in plan.
  GetHorizontalDirection(direction, kCompassAngles[view - (plan ? kFirstPlanCompassView : kFirstCompassView)]);
  if (plan) out.SetFromAxes(CVector(0, 0, -1), direction);
  else out.SetFromNormal(direction);
}

// ---- Display

InfoTreeItem CWorldLocation::FillInfoTree(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem location = tree.InsertItem(GeoString(geo_ids::kLocation), kLocationImage, parent);
  tree.InsertItem(CoordinateText(geo_ids::kLatitudeLine, m_latitude,
                                 GetLatitudeHemisphereText(m_latitude < -kTolerance, false)),
                  kLatitudeImage, location);
  tree.InsertItem(CoordinateText(geo_ids::kLongitudeLine, m_longitude,
                                 GetLongitudeHemisphereText(m_longitude < -kTolerance, false)),
                  kLongitudeImage, location);
  CString text;
  text.Format(GeoString(geo_ids::kHourLine), m_solarTime.GetHour(), m_solarTime.GetMinute(), m_solarTime.GetSecond());
  tree.InsertItem(text, kClockImage, location);
  text.Format(GeoString(geo_ids::kDateLine), m_siteDate.GetDay(), m_siteDate.GetMonth(), m_siteDate.GetYear());
  tree.InsertItem(text, kDayImage, location);

  const InfoTreeItem sun = tree.InsertItem(GeoString(geo_ids::kSun), kSunImage, location);
  double altitude = 0, azimuth = 0;
  GetSunAltitudeAzimuth(altitude, azimuth);
  tree.InsertItem(SunPositionText("Actual", altitude, azimuth), kClockImage, sun);
  const InfoTreeItem day = tree.InsertItem("24 horas", kDayImage, sun);
  for (int hour = 0; hour < 24; ++hour) {
    // The hours are solar, and those with the sun down are listed too, with a negative altitude.
    GetSunAltitudeAzimuthAt(m_siteDate, TimeOfDay(hour, 0, 0), altitude, azimuth);
    CString label;
    label.Format("%02d h", hour);
    tree.InsertItem(SunPositionText(label, altitude, azimuth), kClockImage, day);
  }
  return location;
}

void CWorldLocation::DrawTimeOverlay() const {
  COleDateTime official;
  // Worked out anew on each draw, daylight saving included, so the panel follows changes of date,
  // time and longitude.
  GetOfficialTime(official);
  DrawInfoPanel(TimeText("Solar", m_solarTime), TimeText("Oficial", official), kBottomRight, kTimeOverlayColour);
}
