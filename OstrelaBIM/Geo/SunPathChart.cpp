// The sun-path chart: azimuth across and altitude up, with its grid and texts, the hour lines, the
// day curves of the reference days and of the site's date, and the obstacles seen from a point;
// and the same chart's curves and texts worked out for a drawing.
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "OstrelaBIM/Geo/FlatOverlay.h"
#include "OstrelaBIM/Geo/Geodesy.h"
#include "OstrelaBIM/Geo/SunPathDays.h"
#include "OstrelaBIM/Geo/WorldLocation.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/OpenDWG.h"
#include "OstrelaBIM/Model/SunChartValues.h"
#include "OstrelaBIM/Render/Primitives/ArrowPrimitives.h"
#include "OstrelaBIM/Render/Quadric.h"
#include "OstrelaBIM/Render/ViewText.h"
#include "Platform/Gdi/DC.h"

namespace {

// A year of 365 days, the length that GetDayOfYear's month table assumes. The site's date lends
// its day and month to the chart, but not its year.
constexpr int kChartYear = 2011;
// Stepping two days at a time from 21 June to 20 December gives 92 dates (offsets 0 to 182), so
// the capacity just holds a line whose sun is up on all of them. A smaller step needs a larger
// capacity, or the line stops short of December.
constexpr int kHourLineStep = 2, kHourLineCapacity = 92;
constexpr double kTolerance = 1e-8;
constexpr double kRadiansToDegrees = 180 / kPi;
// The marker sphere's height squeezed to the chart's degrees of altitude per degree of azimuth.
constexpr double kMarkerSqueeze = 0.3508771929824561;

// The style of each reference day's curve, in the order of the reference days.
struct DayCurveStyle {
  unsigned char colour[3];
  float width;
};
// Matched to kSunPathDays by index; the assertion below stops the build if a day is added without
// a style.
constexpr DayCurveStyle kDayCurveStyles[] = {{{127, 0, 0}, 3},     {{127, 127, 127}, 1}, {{0, 127, 0}, 2},
                                             {{0, 0, 127}, 3},     {{127, 127, 0}, 2},   {{127, 127, 127}, 1},
                                             {{0, 127, 127}, 3}};
static_assert(std::size(kDayCurveStyles) == std::size(kSunPathDays));
constexpr unsigned char kHourLineColour[3] = {181, 111, 183};
constexpr unsigned char kSiteDayColour[3] = {0, 0, 0};
// The chart in a drawing: its hour lines and day curves on layers of their own.
constexpr short kSunChartHourColour = 6, kSunChartDayColour = 1;
constexpr const char* kSunChartHoursLayer = "Horas";
constexpr const char* kSunChartDaysLayer = "Dias";

void Colour(int r, int g, int b, int a = 255) { glColor4ub(GLubyte(r), GLubyte(g), GLubyte(b), GLubyte(a)); }

void Vertex(double x, double y, double z = 0) { glVertex3d(x, y, z); }

// The chart's text alignments: horizontal from DrawTextAt's flags, and above (on the baseline),
// below (under its top) or centred on the point.
int Aligned(int horizontal, int vertical) { return horizontal | vertical; }
constexpr int kAbove = kTextBaseline, kBelow = 0, kLeft = 0;

COleDateTime ChartTime(int hour, int minute, int second) { return COleDateTime(1899, 12, 30, hour, minute, second); }

// The times of one half of a day curve: a second after its start, every minute, a second before
// its end.
template <typename Visit>
void ForHalfDayTimes(int firstHour, const Visit& visit) {
  // Noon and midnight themselves are left out because the azimuth can jump between -180 and 180
  // there: at latitude 10 in June the sun passes north of the zenith at noon. Stopping at 11:59:59
  // and starting again at 12:00:01 keeps each half on its own side. A half has 721 times.
  visit(ChartTime(firstHour, 0, 1));
  for (int minute = 1; minute < 12 * 60; ++minute) visit(ChartTime(firstHour + minute / 60, minute % 60, 0));
  visit(ChartTime(firstHour + 11, 59, 59));
}

}  // namespace

// Turns a southern site's azimuths by half a circle so that the side facing the equator sits in
// the middle of the chart. Applied twice it gives the same direction back (90, -90, 90), so it
// also reads a chart position as a true azimuth, as DrawChartTexts needs.
int CWorldLocation::ChartAzimuthForHemisphere(int azimuth) const {
  if (m_latitude >= 0) return azimuth;
  return azimuth < 0 ? azimuth + 180 : azimuth - 180;
}

double CWorldLocation::ChartAzimuthForHemisphereReal(double azimuth) const {
  if (m_latitude >= 0) return azimuth;
  return azimuth >= 0 ? azimuth - 180 : azimuth + 180;
}

bool CWorldLocation::IsAltitudeInRange(double /*azimuth*/, double altitude) const {
  // The tolerance keeps a sun that rounding puts just under the horizon. An altitude that is not a
  // number fails both comparisons and counts as out of range.
  return altitude >= -kTolerance && altitude <= kPi / 2 + kTolerance;
}

// Takes solar time, and m_northAngle plays no part. x and y are written only when the sun is up,
// so callers must test the result before using them.
bool CWorldLocation::ChartPoint(const COleDateTime& date, const COleDateTime& time, double& x, double& y) const {
  double altitude = 0, azimuth = 0;
  GetSunAltitudeAzimuthAt(date, time, altitude, azimuth);
  if (!IsAltitudeInRange(azimuth, altitude)) return false;
  x = ChartAzimuthForHemisphereReal(azimuth * kRadiansToDegrees);
  y = altitude * kRadiansToDegrees;
  return true;
}

// Follows one solar hour through half a year: the declination falls from its highest to its lowest
// between these dates, and the other half goes back through the same values. Days with the sun
// down add no point. The result counts x, y pairs, so the array needs twice the capacity in
// doubles.
int CWorldLocation::GetChartHourLinePoints(int hour, int dayStep, double* points, int capacity) const {
  int count = 0;
  const COleDateTime time = ChartTime(hour, 0, 0);
  COleDateTime date(kChartYear, 6, 21, 0, 0, 0);
  // A step of zero would stay on 21 June, and with the sun down then the loop would never end,
  // because the capacity counts kept points and not days.
  if (date.GetStatus() != COleDateTime::valid || time.GetStatus() != COleDateTime::valid || dayStep <= 0) return 0;
  double lowest = 0, highest = 0;
  while (!(date.GetMonth() == 12 && date.GetDay() > 20) && count < capacity) {
    double x = 0, y = 0;
    if (ChartPoint(date, time, x, y)) {
      points[2 * count] = x;
      points[2 * count + 1] = y;
      // The span decides after the loop whether the line is dropped. Exactly 180 is kept: noon at
      // latitude 10 goes from x 180 in June to x 0 in December.
      lowest = count == 0 ? x : std::min(lowest, x);
      highest = count == 0 ? x : std::max(highest, x);
      ++count;
    }
    date = date + COleDateTimeSpan(double(dayStep));
  }
  // A line across the chart's edge would join its two ends straight across the chart.
  if (count > 2 && highest - lowest > 180 && std::fabs(highest - lowest - 180) > kTolerance) return 0;
  return count;
}

void CWorldLocation::DrawChartHourLine(int hour, const unsigned char colour[3], short stipplePattern,
                                       int stippleFactor) const {
  double points[2 * kHourLineCapacity];
  const int n = GetChartHourLinePoints(hour, kHourLineStep, points, kHourLineCapacity);
  // ChartHourLabel reads the first and last points unchecked, so an empty line must leave here.
  if (n == 0) return;
  glLineWidth(1);
  glColor3ubv(colour);
  if (stipplePattern) {
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(stippleFactor, GLushort(stipplePattern));
  }
  const CChartHourLabel label = ChartHourLabel(hour, points, n);
  DrawTextAt(label.text, label.x, label.y, 3, 0, label.alignment);
  glBegin(GL_LINE_STRIP);
  for (int i = 0; i < n; ++i) Vertex(points[2 * i], points[2 * i + 1]);
  glEnd();
  if (stipplePattern) glDisable(GL_LINE_STIPPLE);
}

CWorldLocation::CChartHourLabel CWorldLocation::ChartHourLabel(int hour, const double* points, int n) const {
  CChartHourLabel label;
  label.text.Format("%0dh", hour);
  // The label goes to the higher end of the line, or to the first on a tie. With 92 points this
  // compares the altitudes points[183] and points[1].
  const int end = points[2 * (n - 1) + 1] > points[1] ? n - 1 : 0;
  label.x = points[2 * end];
  label.y = points[2 * end + 1] + 0.5;
  const bool north = m_latitude > 0;
  // On northern charts the morning lies left of centre and its text ends at the point; on southern
  // ones it lies to the right, so the sides swap and the text still runs outwards.
  const int morning = north ? kTextRight : kLeft, afternoon = north ? kLeft : kTextRight;
  label.alignment = Aligned(hour == 12 ? kTextCentre : hour < 12 ? morning : afternoon, kAbove);
  return label;
}

std::vector<CVector> CWorldLocation::ChartDayCurvePoints(const COleDateTime& date, int firstHour) const {
  std::vector<CVector> points;
  ForHalfDayTimes(firstHour, [&](const COleDateTime& time) {
    double x = 0, y = 0;
    if (ChartPoint(date, time, x, y)) points.emplace_back(x, y, 0);
  });
  return points;
}

void CWorldLocation::DrawChartDayCurve(short day, short month, bool sunMarker, const unsigned char colour[3],
                                       float width, short stipplePattern, int stippleFactor) const {
  const COleDateTime date(kChartYear, month, day, 0, 0, 0);
  if (date.GetStatus() != COleDateTime::valid) return;
  glLineWidth(width);
  glColor3ubv(colour);
  if (stipplePattern) {
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(stippleFactor, GLushort(stipplePattern));
  }
  // Two separate strips, so that no line joins the end of the morning to the start of the
  // afternoon when they lie at opposite edges.
  for (int firstHour : {0, 12}) {
    glBegin(GL_LINE_STRIP);
    for (const CVector& p : ChartDayCurvePoints(date, firstHour)) Vertex(p.x, p.y);
    glEnd();
  }
  if (stipplePattern) glDisable(GL_LINE_STIPPLE);
  double x = 0, y = 0;
  if (!sunMarker || !ChartPoint(date, m_solarTime, x, y)) return;
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  // A viewport height of 0 gives 1 to avoid the division. A viewport of 1600 by 800 gives 2, and
  // so a vertical scale of about 0.70 for the marker.
  const double q = viewport[3] == 0 ? 1 : double(viewport[2]) / viewport[3];
  const QuadricPtr quadric = NewQuadric();
  glPushMatrix();
  glTranslated(x, y, 0);
  glScaled(1, q * kMarkerSqueeze, 1);
  gluSphere(quadric.get(), 1, 20, 10);
  glPopMatrix();
}

void CWorldLocation::DrawChartTexts(double textScale) const {
  Colour(255, 0, 0, 200);
  for (int a = -180; a <= 180; a += 45) {
    const int horizontal = a == -180 ? kLeft : a == 180 ? kTextRight : kTextCentre;
    // The name is that of the true direction while the number below stays the chart's own: on a
    // southern site, position 90 takes the name of azimuth -90. The two end texts are aligned
    // inwards.
    DrawTextAt(GetDirectionAbbreviation(ChartAzimuthForHemisphere(a)), a, 90.6, textScale, 0, Aligned(horizontal, kAbove));
    CString number;
    number.Format("%d", a);
    DrawTextAt(number, a, -0.6, textScale, 0, Aligned(horizontal, kBelow));
  }
  DrawTextAt("Acimut (°)", 0, -1.8, 2 * textScale, 0, Aligned(kTextCentre, kBelow));
  Colour(127, 127, 127, 200);
  DrawTextAt(FormatLatitude(false, m_latitude), 90, -4.8, textScale, 0, Aligned(kTextCentre, kBelow));
  Colour(0, 0, 127, 200);
  for (int altitude = 0; altitude <= 90; altitude += 10) {
    CString number;
    number.Format("%d", altitude);
    DrawTextAt(number, -180.6, altitude, textScale, 0, Aligned(kTextRight, kTextMiddle));
  }
  DrawTextAt("Altura (°)", -186.9, 45, 2 * textScale, 90, Aligned(kTextCentre, kAbove));
}

// Works on a copy, so the caller's values stay as they were, and the obstacles are worked out for
// the same latitude and north angle as this site's.
SunChartValues CWorldLocation::OnThisSite(const SunChartValues& chart) const {
  SunChartValues seen = chart;
  seen.latitude = m_latitude;
  seen.northAngle = m_northAngle;
  return seen;
}

void CWorldLocation::DrawChartContents(const SunChartValues& chart, const std::vector<const CEntity*>& obstacles,
                                       const std::function<COLORREF(const CEntity&)>& obstacleColour) const {
  Colour(255, 255, 200, 100);
  glBegin(GL_QUADS);
  Vertex(-180, 0, -0.5), Vertex(180, 0, -0.5), Vertex(180, 90, -0.5), Vertex(-180, 90, -0.5);
  glEnd();
  Colour(0, 0, 0);
  glLineWidth(3);
  glBegin(GL_LINE_LOOP);
  Vertex(-180, 0, -0.1), Vertex(180, 0, -0.1), Vertex(180, 90, -0.1), Vertex(-180, 90, -0.1);
  glEnd();
  Colour(92, 92, 92, 200);
  glLineWidth(1);
  glBegin(GL_LINES);
  for (int a = -135; a <= 135; a += 45) Vertex(a, 0), Vertex(a, 90);
  for (int h = 10; h <= 80; h += 10) Vertex(-180, h), Vertex(180, h);
  glEnd();
  DrawChartTexts(3);

  for (int hour = 0; hour < 24; ++hour) DrawChartHourLine(hour, kHourLineColour, 0, 0);
  for (std::size_t i = 0; i < std::size(kSunPathDays); ++i)
    DrawChartDayCurve(short(kSunPathDays[i].day), short(kSunPathDays[i].month), false, kDayCurveStyles[i].colour,
                      kDayCurveStyles[i].width, 0, 0);
  // The site's own day is drawn after the reference days, with the sun marker at m_solarTime. The
  // pattern 0xFF00 with factor 2 gives dashes and gaps of 16 pixels each.
  DrawChartDayCurve(short(m_siteDate.GetDay()), short(m_siteDate.GetMonth()), true, kSiteDayColour, 2,
                    short(0xFF00), 2);

  if (!obstacles.empty()) {
    glDisable(GL_CULL_FACE);
    Colour(255, 128, 0, 50);
    // Each document's colour is asked once: its entities share it.
    std::unordered_map<const void*, COLORREF> colours(17);
    const SunChartValues seen = OnThisSite(chart);
    // One glBegin spans all the entities, so DrawSunChartSilhouette and the colour function may
    // issue vertex data but no other state changes, which OpenGL rejects at this point.
    glBegin(GL_TRIANGLES);
    for (const CEntity* entity : obstacles) {
      if (!entity) continue;
      const void* document = entity->GetDocument();
      auto found = colours.find(document);
      // The document's first entity is the one asked; with no colour function the document gets
      // CLR_INVALID.
      if (found == colours.end())
        found = colours.emplace(document, obstacleColour ? obstacleColour(*entity) : CLR_INVALID).first;
      entity->DrawSunChartSilhouette(seen, found->second);
    }
    glEnd();
  }
}

void CWorldLocation::DrawSunPathChart(const SunChartValues& chart, const std::vector<const CEntity*>& obstacles,
                                      const std::function<COLORREF(const CEntity&)>& obstacleColour,
                                      bool drawArrow) const {
  {
    // The bounds leave a margin round the 360 by 90 chart for its texts. The braces end the
    // overlay's life before the arrow is drawn, since the arrow is placed at the chart's point and
    // not in chart units.
    const CFlatOverlay overlay(-194, 185, -8, 95, -5, 5);
    DrawChartContents(chart, obstacles, obstacleColour);
  }

  const std::vector<CVector>& points = chart.points;
  if (!drawArrow || points.size() != 1) return;
  CVector along(chart.direction.x, chart.direction.y, 0);
  // A vertical or zero direction has no horizontal part to show and no length to divide by. A
  // direction of (3, 4, 5) has length 5 here and puts the tip (1.2, 1.6, 0) from the tail.
  const double length = along.Length();
  if (length <= kTolerance) return;
  along = along * (1 / length);
  const CVector tail = points.front(), tip = tail + along * 2;
  // Saves the enabled states, the current colour and the line width that the arrow changes;
  // glPopAttrib must be reached to restore them.
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT);
  glEnable(GL_LIGHTING);
  glEnable(GL_COLOR_MATERIAL);
  Colour(243, 102, 255);
  CVector head[5];
  ComputeArrowHeadPyramid(tail, tip, 0.2, head);
  DrawPyramidFromPoints(head, 1);
  glLineWidth(3);
  glBegin(GL_LINES);
  glVertex3d(tail.x, tail.y, tail.z);
  glVertex3d(tip.x, tip.y, tip.z);
  glEnd();
  glPopAttrib();
}

// Uses the same points and label as the screen. An hour without points still returns an empty
// line, so that WriteSunPathToDrawing keeps each hour at its own index.
CWorldLocation::CChartHourLine CWorldLocation::WriteChartHourLine(int hour) const {
  CChartHourLine line;
  double points[2 * kHourLineCapacity];
  const int n = GetChartHourLinePoints(hour, kHourLineStep, points, kHourLineCapacity);
  for (int i = 0; i < n; ++i) line.points.emplace_back(points[2 * i], points[2 * i + 1], 0);
  if (n > 0) line.label = ChartHourLabel(hour, points, n);
  return line;
}

CWorldLocation::CChartDayCurve CWorldLocation::WriteChartDayCurve(short day, short month, bool sunMarker) const {
  CChartDayCurve curve;
  const COleDateTime date(kChartYear, month, day, 0, 0, 0);
  if (date.GetStatus() != COleDateTime::valid) return curve;
  curve.morning = ChartDayCurvePoints(date, 0);
  curve.afternoon = ChartDayCurvePoints(date, 12);
  double x = 0, y = 0;
  // The point is worked out only if a marker is asked for, and there is none when the sun is down
  // at m_solarTime.
  curve.hasMarker = sunMarker && ChartPoint(date, m_solarTime, x, y);
  if (curve.hasMarker) curve.marker = CVector(x, y, 0);
  return curve;
}

// Obstacles go first, then the hour lines and both halves of each reference day as polylines. The
// hour labels are not written here but handed back through out. The result is 1 in every case.
int CWorldLocation::WriteSunPathToDrawing(bim::COpenDWG& writer, const SunChartValues& chart,
                                          const std::vector<const CEntity*>& obstacles, CSunPathDrawing* out) const {
  const SunChartValues seen = OnThisSite(chart);
  for (const CEntity* entity : obstacles)
    if (entity) entity->WriteSunChartToDrawing(writer, seen);
  CSunPathDrawing drawing;
  for (int hour = 0; hour < 24; ++hour) drawing.hourLines.push_back(WriteChartHourLine(hour));
  for (const SunPathDay& reference : kSunPathDays)
    drawing.dayCurves.push_back(WriteChartDayCurve(short(reference.day), short(reference.month), false));
  for (const CChartHourLine& line : drawing.hourLines)
    writer.AddPolyline(line.points, false, true, kSunChartHourColour, kSunChartHoursLayer);
  for (const CChartDayCurve& curve : drawing.dayCurves)
    for (const std::vector<CVector>* strip : {&curve.morning, &curve.afternoon})
      writer.AddPolyline(*strip, false, true, kSunChartDayColour, kSunChartDaysLayer);
  // Moved only now, because the loops above still read it; out may be null.
  if (out) *out = std::move(drawing);
  return 1;
}
