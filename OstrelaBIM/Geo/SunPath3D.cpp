// The sun's path drawn around the model: the sun now, the day arcs of the reference days and of
// the site's date, the analemma of every hour, hour labels, a compass rose and the site's texts.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "OstrelaBIM/Geo/Geodesy.h"
#include "OstrelaBIM/Geo/SunPathDays.h"
#include "OstrelaBIM/Geo/WorldLocation.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Render/Primitives/ArrowPrimitives.h"
#include "OstrelaBIM/Render/Quadric.h"
#include "OstrelaBIM/Render/ViewFonts.h"

namespace {

// Sizes below are in drawing units around this radius; the caller's scale turns them into model
// units.
constexpr double kSunRadius = 15;
constexpr int kReferenceYear = 2008;
// COleDateTime counts days, so 1/48 is thirty minutes.
constexpr double kHalfHour = 1.0 / 48;

void Colour(int r, int g, int b, int a = 255) { glColor4ub(GLubyte(r), GLubyte(g), GLubyte(b), GLubyte(a)); }

void Line(const CVector& a, const CVector& b) {
  glBegin(GL_LINES);
  glVertex3d(a.x, a.y, a.z);
  glVertex3d(b.x, b.y, b.z);
  glEnd();
}

void SphereAt(GLUquadric* quadric, const CVector& at, double radius, int slices, int stacks) {
  glPushMatrix();
  glTranslated(at.x, at.y, at.z);
  gluSphere(quadric, radius, slices, stacks);
  glPopMatrix();
}

// The text with its extent's corner at (x, y) in the XY plane, scaled.
void TextAt(const char* text, double x, double y, double z, double scale) {
  glPushMatrix();
  glTranslated(x, y, z);
  // Scaling after the translation leaves x, y and z unscaled, so callers give positions in drawing
  // units whatever the text size.
  glScaled(scale, scale, scale);
  DrawOutlineString(text);
  glPopMatrix();
}

}  // namespace

// Needs a current GL context. Lit spheres come first, then unlit lines, arcs, labels and rose, and
// last the nearly transparent fill, which blends over what is already drawn.
void CWorldLocation::DrawSunPath3D(const CVector& viewDirection, const CVector& centre, double scale, bool official) {
  // Directions are worked out unturned; the north angle turns the whole drawing once.
  const double north = m_northAngle;
  // The member stays 0 until the last statement puts the angle back, so a return added in between
  // would lose the site's north.
  m_northAngle = 0;
  CVector sun;
  // The solar time goes with false here and in its red analemma below, whatever the caller's
  // official flag, so the sun and that curve use the same time.
  GetSunDirectionAt(m_siteDate, m_solarTime, false, sun);
  sun = sun * kSunRadius;

  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glEnable(GL_LIGHTING);
  glEnable(GL_COLOR_MATERIAL);
  // The scale below also stretches normals; without normalising, the lighting of the spheres would
  // change with it.
  glEnable(GL_NORMALIZE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_LINE_SMOOTH);
  glShadeModel(GL_SMOOTH);
  ResetClipPlanes();
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  // Points are turned about Z, then scaled, then moved to the centre. With scale 2 the sun stands
  // 30 model units from the centre.
  glTranslated(centre.x, centre.y, centre.z);
  glScaled(scale, scale, scale);
  glRotated(north, 0, 0, 1);

  const QuadricPtr quadric = NewQuadric();
  Colour(0, 0, 200);
  SphereAt(quadric.get(), CVector(), 0.1875, 20, 20);
  Colour(255, 255, 0);
  SphereAt(quadric.get(), sun, 0.75, 12, 12);

  glDisable(GL_LIGHTING);
  glLineWidth(2);
  Colour(192, 192, 0);
  Line(sun, CVector());
  glEnable(GL_LINE_STIPPLE);
  glLineStipple(1, 0xF0F0);
  glLineWidth(1);
  // The foot is the sun dropped onto the ground plane. The three lines form a right triangle whose
  // angle at the centre is the sun's altitude: at 30 degrees the sun is 7.5 high and its foot
  // 12.99 away.
  const CVector foot(sun.x, sun.y, 0);
  Colour(0, 0, 127);
  Line(sun, foot);
  Colour(192, 192, 192);
  Line(foot, CVector());
  glDisable(GL_LINE_STIPPLE);

  COleDateTime sunrise, sunset;
  const SunDay day = GetSunriseSunset(m_siteDate, sunrise, sunset, official);
  Colour(192, 192, 192, 192);
  for (const SunPathDay& reference : kSunPathDays)
    DrawDayArc(COleDateTime(kReferenceYear, reference.month, reference.day, 0, 0, 0), kSunRadius, official);
  DrawHourLabels(viewDirection, north, COleDateTime(kReferenceYear, 6, 21, 0, 0, 0), kSunRadius, official);
  // 30 December 1899 is day zero of COleDateTime, so these values hold only a time of day: hour 6
  // is 0.25.
  for (int hour = 0; hour < 24; ++hour) DrawAnalemma(COleDateTime(1899, 12, 30, hour, 0, 0), kSunRadius, official);

  Colour(255, 0, 0);
  glLineWidth(1.5f);
  DrawDayArc(m_siteDate, kSunRadius, false);
  DrawAnalemma(m_solarTime, kSunRadius, false);
  // The two small spheres mark horizon crossings, which exist only on a day with both a sunrise
  // and a sunset.
  if (day == kRisesAndSets) {
    Colour(255, 207, 0);
    DrawSunSphere(m_siteDate, sunrise, kSunRadius, quadric.get(), 0.1125, official);
    Colour(245, 133, 0);
    DrawSunSphere(m_siteDate, sunset, kSunRadius, quadric.get(), 0.1125, official);
  }
  DrawCompassRose(float(kSunRadius));
  static const unsigned char kNorthColour[4] = {255, 0, 0, 255}, kOtherColour[4] = {0, 92, 192, 255};
  DrawSunPathLabels(0.25, 16, kNorthColour, kOtherColour);

  // DrawSunPathLabels leaves blending off, and without it the fill's alpha of 10 in 255 would be
  // ignored. Culling goes off so that the fill shows from both sides.
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  Colour(245, 120, 0, 10);
  FillDayArc(m_siteDate, kSunRadius, official);

  glPopMatrix();
  glPopAttrib();
  m_northAngle = north;
}

// Emits one vertex and nothing else, so it belongs between glBegin and glEnd.
void CWorldLocation::AddSunVertex(const COleDateTime& date, const COleDateTime& time, double radius,
                                  bool official) const {
  CVector direction;
  GetSunDirectionAt(date, time, official, direction);
  glVertex3d(direction.x * radius, direction.y * radius, direction.z * radius);
}

void CWorldLocation::DrawSunSphere(const COleDateTime& date, const COleDateTime& time, double radius,
                                   GLUquadric* quadric, double sphereRadius, bool official) const {
  CVector direction;
  GetSunDirectionAt(date, time, official, direction);
  SphereAt(quadric, direction * radius, sphereRadius, 12, 12);
}

void CWorldLocation::DrawDayArc(const COleDateTime& date, double radius, bool official) const {
  EmitDayArc(date, radius, official, false);
}

void CWorldLocation::FillDayArc(const COleDateTime& date, double radius, bool official) const {
  EmitDayArc(date, radius, official, true);
}

// Shared by outline and fill, so both have the same edge. The polygon closes itself along the
// chord from sunset to sunrise.
void CWorldLocation::EmitDayArc(const COleDateTime& date, double radius, bool official, bool filled) const {
  COleDateTime sunrise, sunset;
  const SunDay day = GetSunriseSunset(date, sunrise, sunset, official);
  // Leaves before glBegin, so a day without sun opens no primitive.
  if (day == kBelowAllDay) return;
  // A day with sunrise and sunset stays an open strip; the remaining case, with no night to leave
  // a gap, closes into a loop.
  glBegin(filled ? GL_POLYGON : day == kRisesAndSets ? GL_LINE_STRIP : GL_LINE_LOOP);
  AddSunVertex(date, sunrise, radius, official);
  // Half-hour steps count from sunrise, and sunset is added apart so that the arc ends exactly
  // there. From 6:10 to 17:50 the vertices are 6:10, 6:40 and so on to 17:40, then 17:50.
  for (double t = double(sunrise) + kHalfHour; t < double(sunset); t += kHalfHour)
    AddSunVertex(date, COleDateTime(t), radius, official);
  AddSunVertex(date, sunset, radius, official);
  glEnd();
}

// Holds the time of day and varies the date. From 1 January in steps of five days it takes 73
// samples, the last on 26 December, and the loop joins that to the first.
void CWorldLocation::DrawAnalemma(const COleDateTime& time, double radius, bool official) const {
  const double last = double(COleDateTime(kReferenceYear, 12, 31, 0, 0, 0));
  glBegin(GL_LINE_LOOP);
  for (double date = double(COleDateTime(kReferenceYear, 1, 1, 0, 0, 0)); date < last; date += 5) {
    CVector direction;
    GetSunDirectionAt(COleDateTime(date), time, official, direction);
    // Dates with the sun below the horizon give no vertex; an hour that is dark all year leaves
    // the loop empty and draws nothing.
    if (direction.z >= 0) glVertex3d(direction.x * radius, direction.y * radius, direction.z * radius);
  }
  glEnd();
}

void CWorldLocation::DrawHourLabels(const CVector& viewDirection, double northAngle, const COleDateTime& date,
                                    double radius, bool official) const {
  CMat4x4 unturn;
  // The labels sit inside the drawing already turned by the north angle, so the view direction is
  // turned back by the same angle before they are made to face it.
  unturn.SetRotationZ(-northAngle * kPi / 180);
  const CVector v = viewDirection * unturn;
  CMat4x4 facing;
  // A zero direction or one along +Z leaves the facing matrix as constructed.
  const bool vertical = IsNearZero(v.x) && IsNearZero(v.y) && (IsNearZero(v.z) || IsNearZero(v.z - 1));
  if (!vertical) {
    facing.SetRotationToOCS(v);
    // The inverse takes the text from the view's own axes back to the drawing's.
    facing.Invert();
  }
  Colour(0, 0, 192);
  for (int hour = 0; hour < 24; ++hour)
    DrawHourLabel(date, COleDateTime(1899, 12, 30, hour, 0, 0), radius, official, facing, 0.5);
}

void CWorldLocation::DrawHourLabel(const COleDateTime& date, const COleDateTime& time, double radius, bool official,
                                   const CMat4x4& facing, double textScale) const {
  CVector direction;
  GetSunDirectionAt(date, time, official, direction);
  // The small tolerance keeps a label whose sun is on the horizon but comes out a hair below zero
  // by rounding.
  if (direction.z < -1e-8) return;
  CString text;
  text.Format("%2dh", time.GetHour());
  glPushMatrix();
  glTranslated(direction.x * radius, direction.y * radius, direction.z * radius);
  glScaled(textScale, textScale, textScale);
  glMultMatrixd(&facing.m[0][0]);
  DrawOutlineString(text);
  glPopMatrix();
}

// Draws a triangle pointing along +Y, with a base of twice the size at the given distance and its
// tip one size further out. Callers rotate the matrix for other directions.
void CWorldLocation::DrawCompassArrow(float distance, float size) const {
  glBegin(GL_TRIANGLE_FAN);
  glVertex2f(-size, distance);
  glVertex2f(size, distance);
  glVertex2f(0, distance + size);
  glVertex2f(size, distance);
  glEnd();
}

void CWorldLocation::DrawCompassStar(float radius) const {
  const float r = radius, s = 0.2f * radius;
  // The long points along +Y, -X, -Y, +X; between each pair a short one on the diagonal.
  const float tips[4][2] = {{0, r}, {-r, 0}, {0, -r}, {r, 0}};
  const float shoulders[4][2] = {{-s, s}, {-s, -s}, {s, -s}, {s, s}};
  for (int i = 0; i < 4; ++i) {
    // Adding 3 modulo 4 steps back one shoulder with wrap-around: the +Y tip, index 0, lies
    // between shoulder 3 at (s, s) and shoulder 0 at (-s, s). Each point is split down its middle
    // into two shades, and both triangles run counter-clockwise seen from +Z.
    const float* before = shoulders[(i + 3) % 4];
    const float* after = shoulders[i];
    glBegin(GL_TRIANGLES);
    Colour(215, 229, 245, 150);
    glVertex2f(0, 0);
    glVertex2f(before[0], before[1]);
    glVertex2f(tips[i][0], tips[i][1]);
    Colour(242, 249, 251, 150);
    glVertex2f(0, 0);
    glVertex2f(tips[i][0], tips[i][1]);
    glVertex2f(after[0], after[1]);
    glEnd();
  }
}

void CWorldLocation::DrawCompassRose(float radius) const {
  Colour(255, 0, 0);
  DrawCompassArrow(radius + 0.5f, 1);
  Colour(0, 92, 192);
  for (int angle = 45; angle <= 315; angle += 45) {
    glPushMatrix();
    glRotated(angle, 0, 0, 1);
    // Only 90, 180 and 270 divide by 10, so those arrows are full size and the diagonals at 45,
    // 135, 225 and 315 are half. North is drawn apart, in red.
    DrawCompassArrow(radius + 0.5f, angle % 10 == 0 ? 1.0f : 0.5f);
    glPopMatrix();
  }
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the filled faces back in depth. The ring's outlines lie in the same plane and are not
  // offset, so they stay visible over the fill.
  glPolygonOffset(0.5f, 0.5f);
  DrawCompassStar(radius);

  constexpr int kSectors = 72;
  const double inner = radius, outer = radius + 0.5;
  const auto at = [](int sector, double r) {
    const double a = sector * 5.0 * kPi / 180;
    return CVector(r * std::cos(a), r * std::sin(a), 0);
  };
  Colour(215, 229, 245, 255);
  glBegin(GL_QUADS);
  // Every second five-degree sector is filled, giving 36 blocks: 0 to 5 degrees, 10 to 15 and so
  // on.
  for (int sector = 0; sector < kSectors; sector += 2)
    for (const CVector& p : {at(sector, inner), at(sector, outer), at(sector + 1, outer), at(sector + 1, inner)})
      glVertex3d(p.x, p.y, p.z);
  glEnd();
  Colour(192, 192, 192);
  for (double r : {inner, outer}) {
    glBegin(GL_LINE_LOOP);
    for (int sector = 0; sector < kSectors; ++sector) glVertex3d(at(sector, r).x, at(sector, r).y, 0);
    glEnd();
  }
  glBegin(GL_LINES);
  for (int sector = 0; sector < kSectors; ++sector) {
    glVertex3d(at(sector, inner).x, at(sector, inner).y, 0);
    glVertex3d(at(sector, outer).x, at(sector, outer).y, 0);
  }
  glEnd();
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void CWorldLocation::DrawSunPathLabels(double gap, double radius, const unsigned char northColour[4],
                                       const unsigned char otherColour[4]) const {
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // The negative offset pulls filled glyphs towards the viewer, in front of the rose in the same
  // plane.
  glPolygonOffset(-1, -1);
  constexpr double kScale = 2;
  const auto label = [&](const char* text, double x, double y) { TextAt(text, x, y, 0, kScale); };
  // Measures at the scale the labels are drawn with; the two must stay equal or the centring
  // drifts.
  const auto extent = [](const char* text) { return GetGLTextExtent(text, kScale); };
  glColor4ubv(northColour);
  // With the caller's gap of 0.25 and radius of 16 the text starts just beyond 16.5, where the red
  // arrow's tip ends.
  label("N", -extent("N").width / 2, 2 * gap + radius + 0.1 * extent("N").height);
  glColor4ubv(otherColour);
  label("S", -extent("S").width / 2, -radius - 2 * gap - 1.1 * extent("S").height);
  // O is opposite E, on -X, and so marks west. Text runs to the right from its corner, so its
  // whole width is subtracted here, as the height is for S.
  label("O", -radius - 2 * gap - 1.1 * extent("O").width, -extent("O").height / 2);
  label("E", 2 * gap + radius + 0.1 * extent("E").width, -extent("E").height / 2);

  Colour(0, 92, 192, 255);
  CString place;
  // The temporary strings live until the end of the statement, long enough for Format to read
  // their pointers.
  place.Format("%s, %s", FormatLatitude(false, m_latitude).GetString(), FormatLongitude(false, m_longitude).GetString());
  TextAt(place, 0.5, 0.1, 0.01, 0.5);
  double altitude = 0, azimuth = 0;
  GetSunAltitudeAzimuth(altitude, azimuth);
  CString sun;
  // The angles are in radians and shown in degrees: 0.5236 reads 30.00.
  sun.Format("hs =  %.2f°, as = %.2f°", altitude * 180 / kPi, azimuth * 180 / kPi);
  TextAt(sun, 0.5, -0.5, 0.01, 0.5);
  glDisable(GL_POLYGON_OFFSET_FILL);
}
