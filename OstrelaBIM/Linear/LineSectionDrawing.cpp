// A cross-section drawn from its rings: smooth or flat sides, annulus strips between an outer
// contour and its one hole, tessellated caps with the holes cut out, and outlines; a round tube's
// strips also kept in arrays, the same vertices and normals as drawn at once.
#include <GL/gl.h>
#include <GL/glu.h>

#include "OstrelaBIM/Linear/LineDirections.h"
#include "OstrelaBIM/Linear/LineSection.h"
#include "OstrelaBIM/Render/Primitives/GradientPrimitives.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Render/Primitives/SweptPrimitives.h"
#include "OstrelaBIM/Render/Primitives/TriangleArrays.h"

namespace {

void Vertex(const CVector& v) { glVertex3dv(Coords(v)); }

// Where a contour's strips go: GL at once, or kept arrays that draw the same strips later.
struct CImmediateStrips {
  void Normal(const CVector& normal) { glNormal3dv(Coords(normal)); }
  void Begin(int) { glBegin(GL_TRIANGLE_STRIP); }
  void Add(const CVector& v) { Vertex(v); }
  void End() { glEnd(); }
};

// Floats as GL takes the doubles it is given. A joined strip is placed at its first vertex, which
// its join repeats.
struct CKeptStrips {
  void Normal(const CVector& n) { normal[0] = float(n.x), normal[1] = float(n.y), normal[2] = float(n.z); }
  void Begin(int count) { pending = count; }
  void Add(const CVector& v) {
    if (pending) at = joined ? arrays.JoinStrip(pending, v) : arrays.AddStrip(pending), pending = 0;
    *at.vertices++ = float(v.x), *at.vertices++ = float(v.y), *at.vertices++ = float(v.z);
    for (const float f : normal) *at.normals++ = f;
  }
  void End() {}
  CTriangleArrays& arrays;
  bool joined;
  int pending = 0;
  float normal[3] = {};
  CTriangleArrays::CStripFloats at = {};
};

// The round side: smooth radial normals from the end centre, inward for a hole.
template <class Strips>
void RoundSide(Strips& strips, const CLineSectionContour& contour, const CVector* start, const CVector* end, int n) {
  strips.Begin(2 * n + 2);
  for (int k = 0; k <= n; ++k) {
    const int i = k % n;
    CVector normal = end[i] - contour.GetEndCenter();
    normal.Normalize();
    strips.Normal(contour.IsHole() ? normal.Negated() : normal);
    strips.Add(end[i]);
    strips.Add(start[i]);
  }
  strips.End();
}

// The hole's rings run the other way: vertex i of the outer ring faces n - 1 - i of the hole's.
template <class Strips>
void AnnulusCaps(Strips& strips, const CLineSectionContour& hole, const CVector* outerStart, const CVector* outerEnd,
                 int n) {
  const CVector d = RingAxisDirection(outerStart, outerEnd);
  const CVector* holeStart = hole.GetStartRing();
  const CVector* holeEnd = hole.GetEndRing();
  if (holeStart && hole.HasStartCap()) {
    strips.Normal(d.Negated());
    strips.Begin(2 * n + 2);
    for (int i = 0; i < n; ++i) strips.Add(outerStart[i]), strips.Add(holeStart[n - 1 - i]);
    strips.Add(outerStart[0]), strips.Add(holeStart[n - 1]);
    strips.End();
  }
  if (holeEnd && hole.HasEndCap()) {
    strips.Normal(d);
    strips.Begin(2 * n + 2);
    for (int i = 0; i < n; ++i) strips.Add(holeEnd[n - 1 - i]), strips.Add(outerEnd[i]);
    strips.Add(holeEnd[n - 1]), strips.Add(outerEnd[0]);
    strips.End();
  }
}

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
  CImmediateStrips strips;
  RoundSide(strips, *this, start, end, n);
}

void CLineSectionContour::DrawOwnWireframe() const {
  DrawRingWireframe(m_startRing.get(), m_endRing.get(), m_ringVertexCount, IsCircle());
}

bool CLineSectionContour::DrawAnnulusCaps(const CVector* outerStart, const CVector* outerEnd, int n) const {
  if (n != m_ringVertexCount || n <= 0) return false;
  CImmediateStrips strips;
  AnnulusCaps(strips, *this, outerStart, outerEnd, n);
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

bool CLineSection::AppendTubeStrips(CTriangleArrays& arrays, const CVector* start, const CVector* end, int n,
                                    bool joined) const {
  if (!start || !end || n < 3 || !m_outer.IsCircle() || m_holes.size() != 1) return false;
  const CLineSectionContour& hole = *m_holes.front();
  if (!hole.IsCircle() || hole.GetRingVertexCount() != n || !hole.GetStartRing() || !hole.GetEndRing()) return false;
  // Two caps and two sides of 2n + 2 vertices each, in the order DrawSolid draws them. Arrays that
  // take many tubes joined grow as vectors do: room reserved for each would regrow them each time.
  if (!joined) arrays.ReserveStrips(8 * n + 8, 4);
  CKeptStrips strips{arrays, joined};
  AnnulusCaps(strips, hole, start, end, n);
  RoundSide(strips, m_outer, start, end, n);
  RoundSide(strips, hole, hole.GetStartRing(), hole.GetEndRing(), n);
  return true;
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
