#include "OstrelaBIM/Geo/WorldLocation.h"

#include <cmath>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CWorldLocation, CObject, 0)

namespace {

constexpr double kRadiansPerDegree = kPi / 180.0;
constexpr int kRecordVersion = 2;

// The day of the year by a calendar without leap days; -1 for an invalid date.
int DayOfYear(const COleDateTime& date) {
  static constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int month = date.GetMonth(), day = date.GetDay();
  if (month < 1 || month > 12) return -1;
  int days = day;
  for (int m = 0; m < month - 1; ++m) days += kMonthDays[m];
  return days;
}

double DecimalHours(const COleDateTime& time) {
  return time.GetHour() + time.GetMinute() / 60.0 + time.GetSecond() / 3600.0;
}

}  // namespace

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
  UpdateSunDirection();
}

void CWorldLocation::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << kRecordVersion << m_reserved << m_latitude << m_longitude << m_altitude << m_northAngle << m_siteDate
       << m_solarTime << m_referenceLongitude;
  } else {
    int version = 0;
    ar >> version >> m_reserved >> m_latitude >> m_longitude >> m_altitude >> m_northAngle >> m_siteDate >>
        m_solarTime;
    if (version >= 2) ar >> m_referenceLongitude;
    UpdateSunDirection();
  }
  m_originPoint.Serialize(ar);
}

void CWorldLocation::UpdateSunDirection() {
  double altitude = 0, azimuth = 0;
  GetSunAltitudeAzimuthAt(m_siteDate, m_solarTime, altitude, azimuth);
  ComputeSunDirection(altitude, azimuth, m_northAngle * kRadiansPerDegree, m_sunDirection);
}

int CWorldLocation::GetSunAltitudeAzimuthAt(const COleDateTime& date, const COleDateTime& solarTime,
                                            double& altitude, double& azimuth) const {
  const double declination = 23.45 * std::sin((DayOfYear(date) + 284) * 360.0 / 365.25 * kRadiansPerDegree) *
                             kRadiansPerDegree;
  const double hourAngle = (DecimalHours(solarTime) - 12.0) * 15.0 * kRadiansPerDegree;
  const double latitude = m_latitude * kRadiansPerDegree;
  altitude = std::asin(std::cos(latitude) * std::cos(declination) * std::cos(hourAngle) +
                       std::sin(latitude) * std::sin(declination));
  const double sign = hourAngle == 0 ? 1.0 : hourAngle / std::fabs(hourAngle);
  const double cosAltitude = std::cos(altitude);
  if (cosAltitude == 0) {
    azimuth = 0;
    return 1;
  }
  const double x = (std::cos(declination) * std::sin(latitude) * std::cos(hourAngle) -
                    std::sin(declination) * std::cos(latitude)) /
                   cosAltitude;
  azimuth = x > 1 ? 0 : x < -1 ? kPi * sign : std::acos(x) * sign;
  return 1;
}
