#pragma once
// Where the model stands on the Earth and the moment the sun is shown for: latitude, longitude,
// time zone, north, date and solar time, and the sun direction that follows from them; solar and
// official time, sunrise and sunset, compass directions in model coordinates and the compass
// views. Stored with the model; angles are held in degrees, sun positions computed in radians.
// Times of day it builds are dates of 30 December 1899 with the hour, minute and second set.
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "OstrelaBIM/Geometry/InfoTree.h"
#include "OstrelaBIM/Geometry/Quaternion.h"
#include "OstrelaBIM/Geometry/Vector.h"
#include "OstrelaBIM/Geo/WorldMap.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/Geometry.h"

class CEntity;
struct SunChartValues;
namespace bim {
class COpenDWG;
}  // namespace bim
struct GLUquadric;

// The unit vector towards the sun in model coordinates (+X east, +Y north before the north
// angle turns it) for an altitude, an azimuth from the south towards the west and a north
// angle, all in radians. Returns 1.
int ComputeSunDirection(double altitude, double azimuth, double northAngle, CVector& out);

class CWnd;
class ILocationDocument;

class CWorldLocation : public CObject {
  DECLARE_SERIAL(CWorldLocation)

 public:
  static constexpr double kDefaultLatitude = 36.67, kDefaultLongitude = -4.49, kDefaultReferenceLongitude = 15.0;
  static constexpr double kMapMinLongitude = -185, kMapMaxLongitude = 185, kMapMinLatitude = -85,
                          kMapMaxLatitude = 89;
  // What GetSunriseSunset finds.
  enum SunDay { kRisesAndSets = 1, kAboveAllDay = 2, kBelowAllDay = 3 };
  // A chart hour line's label: "%0dh" at the line's higher end, aligned for DrawTextAt.
  struct CChartHourLabel {
    CString text;
    double x = 0, y = 0;
    int alignment = 0;
  };
  struct CChartHourLine {
    std::vector<CVector> points;
    CChartHourLabel label;
  };
  struct CChartDayCurve {
    std::vector<CVector> morning, afternoon;
    bool hasMarker = false;
    CVector marker;
  };
  // The chart's curves as a drawing gets them.
  struct CSunPathDrawing {
    std::vector<CChartHourLine> hourLines;
    std::vector<CChartDayCurve> dayCurves;
  };

  CWorldLocation();
  ~CWorldLocation() override;
  CWorldLocation(const CWorldLocation&) = delete;
  CWorldLocation& operator=(const CWorldLocation&) = delete;

  // Record version 2: reserved, latitude, longitude, altitude, north, date, solar time, the
  // reference longitude (from version 2), the origin point.
  void Serialize(CArchive& ar) override;
  // The defaults, the date and the hour of now, the whole world map; the cadastral reference stays.
  virtual void Reset();
  // The location map dialog on the site's values, copied back on OK; its import into the model
  // then runs on the document. TRUE in both cases; the sun is not recomputed.
  virtual BOOL EditLocation(CWnd* parent, ILocationDocument* document);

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

  // The sun's path around the model in the current GL view: the sun now, the reference days'
  // arcs, the analemmas, hour labels facing the view, the compass rose and the site's texts; all
  // turned by the north angle, which is the same afterwards.
  virtual void DrawSunPath3D(const CVector& viewDirection, const CVector& centre, double scale, bool official);
  virtual void DrawCompassRose(float radius) const;
  virtual void DrawCompassStar(float radius) const;
  virtual void DrawCompassArrow(float distance, float size) const;
  virtual void DrawSunSphere(const COleDateTime& date, const COleDateTime& time, double radius, GLUquadric* quadric,
                             double sphereRadius, bool official) const;
  virtual void AddSunVertex(const COleDateTime& date, const COleDateTime& time, double radius, bool official) const;
  // From sunrise to sunset every half hour: a strip, a loop when the sun never sets, nothing when
  // it never rises; the fill is the same as one polygon.
  virtual void FillDayArc(const COleDateTime& date, double radius, bool official) const;
  virtual void DrawDayArc(const COleDateTime& date, double radius, bool official) const;
  virtual void DrawHourLabels(const CVector& viewDirection, double northAngle, const COleDateTime& date,
                              double radius, bool official) const;
  virtual void DrawHourLabel(const COleDateTime& date, const COleDateTime& time, double radius, bool official,
                             const CMat4x4& facing, double textScale) const;
  // The sun at one time of every fifth day of a year, above the horizon only, as a loop.
  virtual void DrawAnalemma(const COleDateTime& time, double radius, bool official) const;
  virtual void DrawSunPathLabels(double gap, double radius, const unsigned char northColour[4],
                                 const unsigned char otherColour[4]) const;

  // The sun-path chart over the whole current view, with the silhouettes of the obstacles seen from
  // the chart's points (the site's latitude and north angle in place of the chart's; each
  // document's colour asked once, none keeps the chart's orange), and an arrow along the chart's
  // direction from a single point.
  virtual void DrawSunPathChart(const SunChartValues& chart, const std::vector<const CEntity*>& obstacles,
                                const std::function<COLORREF(const CEntity&)>& obstacleColour, bool drawArrow) const;
  virtual void DrawChartHourLine(int hour, const unsigned char colour[3], short stipplePattern, int stippleFactor) const;
  virtual void DrawChartDayCurve(short day, short month, bool sunMarker, const unsigned char colour[3], float width,
                                 short stipplePattern, int stippleFactor) const;
  // Chart points (x, y) of an hour from 21 June to 20 December every dayStep days; 0 when they
  // would span more than 180 degrees of azimuth.
  virtual int GetChartHourLinePoints(int hour, int dayStep, double* points, int capacity) const;
  // Azimuths (degrees) as the chart shows them: centred on north in the southern hemisphere.
  virtual int ChartAzimuthForHemisphere(int azimuth) const;
  virtual double ChartAzimuthForHemisphereReal(double azimuth) const;
  // Only the altitude is tested: 0 to a right angle.
  virtual bool IsAltitudeInRange(double azimuth, double altitude) const;
  // The chart's hour lines and reference days' curves for a drawing, after each obstacle wrote its
  // silhouette as seen from the chart's points (the site's latitude and north angle in place of
  // the chart's), which the writer then takes as flat polylines (x azimuth, y altitude, in
  // degrees); returns 1.
  virtual int WriteSunPathToDrawing(bim::COpenDWG& writer, const SunChartValues& chart,
                                    const std::vector<const CEntity*>& obstacles, CSunPathDrawing* out) const;
  CChartHourLine WriteChartHourLine(int hour) const;
  CChartDayCurve WriteChartDayCurve(short day, short month, bool sunMarker) const;

  // Days of the months before, by a calendar without leap days, plus the day; -1 when invalid.
  static int GetDayOfYear(const COleDateTime& date);
  static double GetDecimalHours(const COleDateTime& time);
  // The day of that year by the same calendar (day 60 is 1 March in every year), at midnight.
  static COleDateTime DateOfDayOfYear(int year, int day);
  // Hour x 3600 + minute x 60 + second, each part -1 of a null or invalid time.
  static int GetSecondsOfDay(const COleDateTime& time);
  // The time of day on the zero of OLE dates; invalid when the seconds make no time.
  static COleDateTime TimeOfSeconds(int seconds);
  // Both null, or both valid within half a second: a date or hour the setters leave as it is.
  static bool IsSameMoment(const COleDateTime& present, const COleDateTime& value);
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

  // Appends a map texture; the same name twice makes two.
  virtual void AddTexturedMap(const char* name, double minLongitude, double maxLongitude, double minLatitude,
                              double maxLatitude, double depth);
  // A dashed reference-system frame with its label under its first corner.
  virtual void DrawMapFrame(const CString& label, float west, float secondLatitude, float east, float firstLatitude,
                            unsigned char red, unsigned char green, unsigned char blue) const;
  // The map of the visible window in the current pane: its textures (the two base maps added and
  // loaded the first time), the UTM zones, the frames and the site's marker.
  virtual void DrawWorldMap(IWorldMapDocument& document);
  // A WMS picture of the window (inside the UTM area only) as the next "U%02d" map texture; its
  // record stays even when the picture cannot be had.
  virtual void AddWmsMapTexture(IWorldMapDocument& document, int service, int layerMask);
  // The orthophoto tiles that lie inside the window's width, each a map texture of its own.
  virtual void AddOrthophotoTiles(IWorldMapDocument& document);
  // The whole world map in view.
  virtual void ResetMapExtent();
  // A wheel turn towards the user widens the window by a fifth, away narrows it, keeping what is
  // under the point; a drag moves the map with the mouse.
  virtual void ZoomMapExtent(const CRect& window, const CPoint& point, int wheelDelta);
  virtual void PanMapExtent(const CRect& window, const CPoint& from, const CPoint& to);
  const std::vector<std::unique_ptr<tagTexturedMap>>& TexturedMaps() const { return m_texturedMaps; }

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
  void EmitDayArc(const COleDateTime& date, double radius, bool official, bool filled) const;
  // The chart point of the sun at a date and a solar time; false below the horizon.
  bool ChartPoint(const COleDateTime& date, const COleDateTime& time, double& x, double& y) const;
  CChartHourLabel ChartHourLabel(int hour, const double* points, int n) const;
  std::vector<CVector> ChartDayCurvePoints(const COleDateTime& date, int firstHour) const;
  void DrawChartTexts(double textScale) const;
  // The chart's background, grid, texts, curves and obstacles, in the chart's box.
  void DrawChartContents(const SunChartValues& chart, const std::vector<const CEntity*>& obstacles,
                         const std::function<COLORREF(const CEntity&)>& obstacleColour) const;
  // The chart's values as the obstacles see them: the site's latitude and north angle.
  SunChartValues OnThisSite(const SunChartValues& chart) const;

  CVector m_sunDirection;
  std::vector<std::unique_ptr<tagTexturedMap>> m_texturedMaps;
  // The maps whose picture file has been looked for.
  std::set<CString> m_mapFilesLookedFor;
};
