// A cross-section drawn from its rings: smooth or flat sides, annulus strips between an outer
// contour and its one hole, tessellated caps with the holes cut out, and outlines.
#include <GL/gl.h>
#include <GL/glu.h>

#include "OstrelaBIM/Linear/LineDirections.h"
#include "OstrelaBIM/Linear/LineSection.h"
#include "OstrelaBIM/Render/Primitives/GradientPrimitives.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Render/Primitives/SweptPrimitives.h"

namespace {

void Vertex(const CVector& v) { glVertex3dv(Coords(v)); }

void AddReversedContour(GLUtesselator* tessellator, const CVector* ring, int n) {
  gluTessBeginContour(tessellator);
  for (int i = n - 1; i >= 0; --i) {
    auto* data = const_cast<double*>(Coords(ring[i]));
    gluTessVertex(tessellator, data, data);
  }
  gluTessEndContour(tessellator);
}

}  // namespace

void DrawRingWireframe(const CVector* start, const CVector* end, int n, bool noLongitudinal) {
  if (!start || !end || n <= 0) return;
  DrawPolylineVA(start, n, 1);
  DrawPolylineVA(end, n, 1);
  if (!noLongitudinal) DrawSegmentsBetween(start, end, n);
}

// ---- Contour

void CLineSectionContour::DrawSides(const CVector* start, const CVector* end, int n) const {
  if (!start || !end || n <= 0) return;
  if (!IsCircle()) {
    DrawClosedBand(start, end, n);
    return;
  }
  glBegin(GL_TRIANGLE_STRIP);
  for (int k = 0; k <= n; ++k) {
    const int i = k % n;
    CVector normal = end[i] - m_endCenter;
    if (!IsNearZero(normal.Length())) normal.Normalize();
    glNormal3dv(Coords(IsHole() ? normal.Negated() : normal));
    Vertex(end[i]);
    Vertex(start[i]);
  }
  glEnd();
}

void CLineSectionContour::DrawOwnWireframe() const {
  DrawRingWireframe(m_startRing.get(), m_endRing.get(), m_ringVertexCount, IsCircle());
}

bool CLineSectionContour::DrawAnnulusCaps(const CVector* outerStart, const CVector* outerEnd, int n) const {
  if (n != m_ringVertexCount || n <= 0) return false;
  const CVector d = RingAxisDirection(outerStart, outerEnd);
  // The hole's rings run the other way: vertex i of the outer ring faces n - 1 - i of the hole's.
  if (m_startRing && HasStartCap()) {
    glNormal3dv(Coords(d.Negated()));
    glBegin(GL_TRIANGLE_STRIP);
    for (int i = 0; i < n; ++i) Vertex(outerStart[i]), Vertex(m_startRing[n - 1 - i]);
    Vertex(outerStart[0]), Vertex(m_startRing[n - 1]);
    glEnd();
  }
  if (m_endRing && HasEndCap()) {
    glNormal3dv(Coords(d));
    glBegin(GL_TRIANGLE_STRIP);
    for (int i = 0; i < n; ++i) Vertex(m_endRing[n - 1 - i]), Vertex(outerEnd[i]);
    Vertex(m_endRing[n - 1]), Vertex(outerEnd[0]);
    glEnd();
  }
  return true;
}

void CLineSectionContour::AddStartRingToTessellator(GLUtesselator* tessellator) const {
  if (m_startRing && HasStartCap()) AddReversedContour(tessellator, m_startRing.get(), m_ringVertexCount);
}

void CLineSectionContour::AddEndRingToTessellator(GLUtesselator* tessellator) const {
  if (m_endRing && HasEndCap()) AddReversedContour(tessellator, m_endRing.get(), m_ringVertexCount);
}

// ---- Section

void CLineSection::DrawCap(GLUtesselator* tessellator, const CVector* ring, int n, const CVector& normal,
                           bool atEnd) const {
  const CSharedTessellationScope scope;
  if (!scope.IsActive()) return;
  CVector& record = WorkingNormal();
  record = normal;
  BeginSharedPolygon(tessellator, &record.x);
  gluTessNormal(tessellator, normal.x, normal.y, normal.z);
  gluTessBeginContour(tessellator);
  // The end cap runs with the ring, the start cap against it, so both face outwards.
  for (int k = 0; k < n; ++k) {
    auto* data = const_cast<double*>(Coords(ring[atEnd ? k : n - 1 - k]));
    gluTessVertex(tessellator, data, data);
  }
  gluTessEndContour(tessellator);
  for (const auto& hole : m_holes) atEnd ? hole->AddEndRingToTessellator(tessellator) : hole->AddStartRingToTessellator(tessellator);
  gluTessEndPolygon(tessellator);
}

void CLineSection::DrawCaps(GLUtesselator* tessellator, const CVector* start, const CVector* end, int n) const {
  glPushAttrib(GL_LIGHTING_BIT);
  glShadeModel(GL_FLAT);
  TessellateCaps(tessellator, start, end, n);
  glPopAttrib();
}

void CLineSection::TessellateCaps(GLUtesselator* tessellator, const CVector* start, const CVector* end, int n) const {
  if (!tessellator || !start || !end || n < 3) return;
  const CVector d = RingAxisDirection(start, end);
  DrawCap(tessellator, end, n, d, true);
  DrawCap(tessellator, start, n, d.Negated(), false);
}

bool CLineSection::DrawHoleAnnulus(const CVector* start, const CVector* end, int n) const {
  return m_holes.size() == 1 && m_holes.front()->DrawAnnulusCaps(start, end, n);
}

void CLineSection::DrawHoleSides() const {
  for (const auto& hole : m_holes) hole->DrawOwnSides();
}

void CLineSection::DrawHoleWireframes() const {
  for (const auto& hole : m_holes) hole->DrawOwnWireframe();
}

void CLineSection::DrawHoleSidesGradient(const uint8_t first[3], const uint8_t second[3]) const {
  for (const auto& hole : m_holes)
    DrawColouredQuadMesh(hole->GetStartRing(), hole->GetEndRing(), hole->GetRingVertexCount(), 0, first, second);
}
