#pragma once
// Where the model stands on the Earth and the moment the sun is shown for: latitude, longitude,
// time zone, north, date and solar time, and the sun direction that follows from them. Stored
// with the model; angles are held in degrees, sun positions computed in radians.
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

  CWorldLocation();

  // Record version 2: reserved, latitude, longitude, altitude, north, date, solar time, the
  // reference longitude (from version 2), the origin point.
  void Serialize(CArchive& ar) override;
  // The defaults, the date and the hour of now; the cadastral reference stays.
  virtual void Reset();
  // The sun direction for the site's date and solar time.
  virtual void UpdateSunDirection();
  // Altitude and azimuth (radians) of the sun for a date and a solar time; returns 1.
  virtual int GetSunAltitudeAzimuthAt(const COleDateTime& date, const COleDateTime& solarTime, double& altitude,
                                      double& azimuth) const;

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

 private:
  CVector m_sunDirection;
};
