// The solid of a rendered element drawn from its rings: caps and sides, a two-colour gradient for
// the highlight, outlines and wireframes, and the marks along it.
#include <GL/gl.h>

#include <algorithm>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Linear/LineDirections.h"
#include "OstrelaBIM/Linear/LineRenderInfo.h"
#include "OstrelaBIM/Render/Primitives/GradientPrimitives.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"

namespace {

// Draws a closed, shifted copy of the ring; the ring itself is not changed.
void RingLoop(const CVector* ring, int n, const CVector& shift) {
  glBegin(GL_LINE_LOOP);
  for (int i = 0; i < n; ++i) {
    const CVector p = ring[i] + shift;
    glVertex3d(p.x, p.y, p.z);
  }
  glEnd();
}

// Red is the low byte: 0xC08040 gives 64, 128, 192.
void Triple(uint32_t rgb, uint8_t out[3]) {
  out[0] = uint8_t(rgb & 0xFF);
  out[1] = uint8_t((rgb >> 8) & 0xFF);
  out[2] = uint8_t((rgb >> 16) & 0xFF);
}

}  // namespace

void CLineRenderInfo::DrawSolid(GLUtesselator* tessellator, const CVector* start, const CVector* end, int n) const {
  if (!start || !end || n <= 0) return;
  if (n == 1) {
    glBegin(GL_LINES);
    glVertex3dv(&end[0].x);
    glVertex3dv(&start[0].x);
    glEnd();
    return;
  }
  // DrawHoleAnnulus both tests and draws, so DrawCaps runs only when it returns false; otherwise
  // the caps would be drawn twice.
  if (!m_section.DrawHoleAnnulus(start, end, n)) m_section.DrawCaps(tessellator, start, end, n);
  DrawSides(start, end, n);
}

void CLineRenderInfo::DrawSides(const CVector* start, const CVector* end, int n) const {
  m_section.DrawOuterSides(start, end, n);
  // No rings are passed for the holes: the section uses those it keeps from BuildRenderRings,
  // which must have run for the same axis as start and end.
  m_section.DrawHoleSides();
}

void CLineRenderInfo::DrawGradient(GLUtesselator* tessellator, const CVector* start, const CVector* end, int n,
                                   uint32_t first, uint32_t second) const {
  if (!start || !end || n <= 0) return;
  // Without holes one extrusion covers sides and caps. With holes the outer sides, hole sides and
  // caps are drawn separately.
  if (!m_section.HasHoles()) {
    DrawColouredExtrusion(tessellator, end, start, n, 0, first, second);
    return;
  }
  uint8_t a[3], b[3];
  Triple(first, a);
  Triple(second, b);
  DrawColouredQuadMesh(start, end, n, 0, a, b);
  m_section.DrawHoleSidesGradient(a, b);
  // Saves the lighting and shade model changed below, and the current colour, so the caps leave
  // the caller's state as it was.
  glPushAttrib(GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT);
  glShadeModel(GL_SMOOTH);
  glEnable(GL_LIGHTING);
  DrawGradientCaps(tessellator, start, end, n, first, second);
  glPopAttrib();
}

void CLineRenderInfo::DrawOutline(const CVector* start, const CVector* end, int n) const {
  DrawRingWireframe(start, end, n, m_section.IsCircle());
  m_section.DrawHoleWireframes();
}

void CLineRenderInfo::DrawWireframe(const CVector* start, const CVector* end, int n) const {
  DrawRingWireframe(start, end, n, false);
  m_section.DrawHoleWireframes();
}

bool CLineRenderInfo::ShowsMarks(double length) const {
  const double d = m_marksDistance;
  // A distance equal to the length within kEpsilon hides the marks: on an element of 6, a distance
  // of 2 shows and 6 doesn't. The positive distance also protects the division in DrawMarks.
  return HasMarks() && !IsWithin(d, length, kEpsilon) && d < length && !IsNearZero(d) && d > 0;
}

void CLineRenderInfo::DrawMarks(const CVector* start, const CVector* end, int n, double length) const {
  if (!start || !end || n <= 0 || !ShowsMarks(length)) return;
  const double d = m_marksDistance;
  const CVector axis = RingAxisDirection(start, end);
  // These groups cover the blending, lighting, shading, line width and smoothing set below.
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_LIGHTING_BIT | GL_LINE_BIT);
  glEnable(GL_LIGHTING);
  glShadeModel(GL_SMOOTH);
  glEnable(GL_LINE_SMOOTH);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glLineWidth(2);
  glColor3ub(150, 150, 150);
  // Each end mark sits half the distance inside its end: 1 from the end for a distance of 2.
  if (HasStartMark()) RingLoop(start, n, axis * (d * 0.5));
  if (HasEndMark()) RingLoop(end, n, axis * (-d * 0.5));
  if (IsFlexible()) {
    glColor3ub(92, 92, 92);
    const double span = start[0].Distance(end[0]);
    // A span of 10 with a distance of 2.5 gives 5 rings, at 0, 2.5, 5, 7.5 and 10. The epsilon
    // keeps the last ring when the quotient rounds to just under 4.
    const int rings = std::min(kMaxFlexibleRings, int(span / d + kEpsilon) + 1);
    for (int k = 0; k < rings; ++k) RingLoop(start, n, axis * (k * d));
  }
  glPopAttrib();
}
