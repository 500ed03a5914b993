#pragma once
// Where the model stands on the Earth and the moment the sun is shown for: latitude, longitude,
// time zone, north, date and solar time, and the sun direction that follows from them; solar and
// official time, sunrise and sunset, compass directions in model coordinates and the compass
// views. Stored with the model; angles are held in degrees, sun positions computed in radians.
// Times of day it builds are dates of 30 December 1899 with the hour, minute and second set.
#include "OstrelaBIM/Geometry/InfoTree.h"
#include "OstrelaBIM/Geometry/Quaternion.h"
#include "OstrelaBIM/Geometry/Vector.h"
#include "Platform/Core/DateTime.h"

// The unit vector towards the sun in model coordinates (+X east, +Y north before the north
// angle turns it) for an altitude, an azimuth from the south towards the west and a north
// angle, all in radians. Returns 1.
int ComputeSunDirection(double altitude, double azimuth, double northAngle, CVector& out);

class CWorldLocation : public CObject {
  DECLARE_SERIAL(CWorldLocation)

 public:
  static constexpr double kDefaultLatitude = 36.67, kDefaultLongitude = -4.49, kDefaultReferenceLongitude = 15.0;
  static constexpr double kMapMinLongitude = -185, kMapMaxLongitude = 185, kMapMinLatitude = -85,
                          kMapMaxLatitude = 89;
  // What GetSunriseSunset finds.
  enum SunDay { kRisesAndSets = 1, kAboveAllDay = 2, kBelowAllDay = 3 };

  CWorldLocation();

  // Record version 2: reserved, latitude, longitude, altitude, north, date, solar time, the
  // reference longitude (from version 2), the origin point.
  void Serialize(CArchive& ar) override;
  // The defaults, the date and the hour of now, the whole world map; the cadastral reference stays.
  virtual void Reset();

  // Altitude and azimuth (radians) of the sun for the site's date and solar time; returns 1.
  virtual int GetSunAltitudeAzimuth(double& altitude, double& azimuth) const;
  // The same for any date and solar time; returns 1.
  virtual int GetSunAltitudeAzimuthAt(const COleDateTime& date, const COleDateTime& solarTime, double& altitude,
                                      double& azimuth) const;
  // The sun direction for a date and a time, converted from official to solar time first when
  // the time is official.
  virtual void GetSunDirectionAt(const COleDateTime& date, const COleDateTime& time, bool official,
                                 CVector& out) const;
  virtual void GetSunDirection(const COleDateTime& date, const COleDateTime& solarTime, CVector& out) const;
  // The sun direction for the site's date and solar time.
  virtual void UpdateSunDirection();
  // A model point (metres, X east and Y north, the north angle not applied) as longitude (x),
  // latitude (y) and the point's z, through the site's UTM zone.
  virtual void ModelToGeographic(const CVector& point, CVector& out) const;
  // Sunrise and sunset of the date, in solar time or, when official, in official time on the
  // converted dates.
  virtual SunDay GetSunriseSunset(const COleDateTime& date, COleDateTime& sunrise, COleDateTime& sunset,
                                  bool official) const;
  // The site's items under parent: place, hour, date, the sun now and at each hour of the date.
  virtual InfoTreeItem FillInfoTree(IInfoTreeSink& tree, InfoTreeItem parent) const;
  // The solar and the official time on a tab at the bottom right of the current view.
  virtual void DrawTimeOverlay() const;

  // Days of the months before, by a calendar without leap days, plus the day; -1 when invalid.
  static int GetDayOfYear(const COleDateTime& date);
  static double GetDecimalHours(const COleDateTime& time);
  // The official time of day of the site's date and solar time, daylight saving included.
  void GetOfficialTime(COleDateTime& out) const;
  // Conversions without daylight saving; the date moves by a day when the time crosses midnight.
  void OfficialToSolar(const COleDateTime& date, const COleDateTime& official, COleDateTime& outDate,
                       COleDateTime& outSolar) const;
  void SolarToOfficial(const COleDateTime& date, const COleDateTime& solar, COleDateTime& outDate,
                       COleDateTime& outOfficial) const;
  // Official hours of solar hours on a day: one hour more strictly between the two saving days.
  static double SolarToOfficialHours(int dayOfYear, double solarHours, double longitude, double referenceLongitude,
                                     int savingStartDay, int savingEndDay);
  // Hours of 24 or more move the date a day on, below zero a day back.
  static void HoursToDateTime(const COleDateTime& date, double hours, COleDateTime& outDate, COleDateTime& outTime);
  // The days of the year (by the calendar, with 29 February) of the last Sundays of March and
  // October; each stays as it was when no such day is found.
  static void GetDaylightSavingDays(short year, int& startDay, int& endDay);

  // The horizontal unit vector at the north angle plus angle (degrees) from +Y.
  void GetHorizontalDirection(CVector& out, double angle) const;
  void GetNorthDirection(CVector& out) const { GetHorizontalDirection(out, 0); }
  void GetWestDirection(CVector& out) const { GetHorizontalDirection(out, 90); }
  void GetSouthDirection(CVector& out) const { GetHorizontalDirection(out, 180); }
  void GetEastDirection(CVector& out) const { GetHorizontalDirection(out, 270); }
  // The horizontal unit vector towards the equator.
  void GetEquatorDirection(CVector& out) const;
  // The compass views 18 to 21 (from the north, east, south and west) and 22 to 25 (the plan with
  // those directions up); the identity for any other view.
  void GetPredefinedViewQuaternion(CQuaternion& out, unsigned view) const;

  // The whole world map in view.
  void ResetMapExtent();

  const CVector& SunDirection() const { return m_sunDirection; }

  int m_reserved = 0;
  double m_latitude = kDefaultLatitude;
  double m_longitude = kDefaultLongitude;
  double m_referenceLongitude = kDefaultReferenceLongitude;
  double m_altitude = 0;
  double m_northAngle = 0;
  COleDateTime m_siteDate;
  COleDateTime m_solarTime;
  CVector m_originPoint;
  CString m_cadastralReference;
  double m_mapMinLongitude = kMapMinLongitude, m_mapMaxLongitude = kMapMaxLongitude;
  double m_mapMinLatitude = kMapMinLatitude, m_mapMaxLatitude = kMapMaxLatitude;

 private:
  CVector m_sunDirection;
};
