// The solid of a rendered element handed to the hidden-line projection: its sides, the cap that
// faces the viewer (an annulus for a tube or a duct), and the marks along it.
#include <algorithm>
#include <vector>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Linear/LineDirections.h"
#include "OstrelaBIM/Linear/LineProjectionFaces.h"
#include "OstrelaBIM/Linear/LineRenderInfo.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"

namespace {

// A mark band stands this far off the surface and starts this far past the end.
constexpr double kMarkLift = 0.002;
constexpr int kLineCode = 8;

// Only the cap that faces the projection's +z: the end ring when the axis rises, else the start.
void OutputCap(IHiddenLineProjector& projector, int handle, const CVector& axis, const CVector* start,
               const CVector* end, int n, short colour) {
  if (axis.z > kEpsilon && end) projector.AddPolygon(handle, end, n, axis, colour, 0);
  else if (axis.z < -kEpsilon && start) projector.AddPolygon(handle, start, n, axis.Negated(), colour, 0);
}

// The normal comes from a, b and c alone, so their order decides which way the quad faces:
// (0,0,0), (1,0,0), (1,1,0) gives (0,0,1).
void OutputQuad(IHiddenLineProjector& projector, int handle, const CVector& a, const CVector& b, const CVector& c,
                const CVector& d, short colour) {
  const CVector quad[4] = {a, b, c, d};
  projector.AddPolygon(handle, quad, 4, UnitOrAsIs((b - a).CrossProduct(c - a)), colour, 0);
}

}  // namespace

// Bridges the two rings with one quad for each ring edge. The same routine serves the holes: their
// rings run the other way round, which turns the cross product, and so the normals, inward. A null
// ring yields no sides, so a hole whose rings have not been built is passed over.
void OutputRingSides(IHiddenLineProjector& projector, int handle, const CVector* start, const CVector* end, int n,
                     bool smooth, short colour, int flag) {
  if (!start || !end) return;
  // Marks the quad's edges along the start and end rings and leaves the two lengthwise ones
  // unmarked, so that the facets of a round side can pass for one smooth surface.
  static constexpr int kRingEdgesOnly[4] = {1, 0, 1, 0};
  for (int i = 0; i < n; ++i) {
    const int k = (i + 1) % n;
    const CVector quad[4] = {start[i], start[k], end[k], end[i]};
    const CVector normal = UnitOrAsIs((quad[1] - quad[0]).CrossProduct(quad[2] - quad[0]));
    if (smooth) projector.AddPolygonEdges(handle, quad, kRingEdgesOnly, 4, normal, colour, flag);
    else projector.AddPolygon(handle, quad, 4, normal, colour, flag);
  }
}

void OutputRingPrism(IHiddenLineProjector& projector, int handle, const CVector* start, const CVector* end, int n,
                     short colour, int flag) {
  const CVector axis = RingAxisDirection(start, end);
  projector.AddPolygon(handle, start, n, axis.Negated(), colour, flag);
  projector.AddPolygon(handle, end, n, axis, colour, flag);
  OutputRingSides(projector, handle, start, end, n, false, colour, flag);
}

bool CLineRenderInfo::OutputSolid(IHiddenLineProjector& projector, GLUtesselator* tessellator, int handle,
                                  const CVector& axis, const CVector* start, const CVector* end, int n) const {
  OutputRingSides(projector, handle, start, end, n, m_section.IsCircle(), m_color, 0);
  for (int h = 0; h < m_section.GetHoleCount(); ++h) {
    const CLineSectionContour& hole = m_section.GetHole(h);
    OutputRingSides(projector, handle, hole.GetStartRing(), hole.GetEndRing(), hole.GetRingVertexCount(),
                    hole.IsCircle(), m_color, 0);
  }
  // Without holes the cap is one plain polygon. A level axis also comes here, because OutputCap
  // drops a cap whose axis z lies within kEpsilon of 0, and there is then nothing to tessellate.
  if (!HasHoles() || IsNearZero(axis.z)) {
    OutputCap(projector, handle, axis, start, end, n, m_color);
    return true;
  }
  const bool annulus = (m_section.IsCircularTube() || m_section.IsRectangularDuct()) &&
                       OutputAnnulusCap(projector, handle, axis, start, end, n);
  if (!annulus) m_section.TessellateCaps(tessellator, start, end, n);
  return true;
}

// Returns true when the cap is dealt with, which includes having none to show, and false when the
// caller must tessellate it instead.
bool CLineRenderInfo::OutputAnnulusCap(IHiddenLineProjector& projector, int handle, const CVector& axis,
                                       const CVector* start, const CVector* end, int n) const {
  if (m_section.GetHoleCount() != 1) return false;
  const CLineSectionContour& hole = m_section.GetHole(0);
  // The strip pairs outer and inner vertices one to one, so unequal counts cannot be joined this
  // way.
  if (hole.GetRingVertexCount() != n || n < 1) return false;
  const bool atEnd = axis.z > kEpsilon;
  if (!atEnd && axis.z >= -kEpsilon) return true;
  const CVector* outer = atEnd ? end : start;
  const CVector* inner = atEnd ? hole.GetEndRing() : hole.GetStartRing();
  if (!outer || !inner) return false;
  // Hole rings run against the outer ones: inner[n - 1 - i] lies across from outer[i].
  static constexpr int kRingEdges[4] = {0, 1, 0, 1};
  for (int i = 0; i < n; ++i) {
    const bool last = i == n - 1;
    // For n = 4, i = 0 takes outer 0, inner 3, inner 2, outer 1; the last step, i = 3, takes outer
    // 3, inner 0, inner 3, outer 0 and so closes the strip. Without the special case for the last
    // step the indices would run to -1 and n.
    const CVector quad[4] = {outer[i], inner[n - 1 - i], inner[last ? n - 1 : n - 2 - i], outer[last ? 0 : i + 1]};
    projector.AddPolygonEdges(handle, quad, kRingEdges, 4, axis, m_color, 0);
  }
  return true;
}

bool CLineRenderInfo::OutputMarks(IHiddenLineProjector& projector, int handle, const CVector& axis,
                                  const CVector* start, const CVector* end, int n, double length) const {
  if (!start || !end || n <= 0 || !ShowsMarks(length)) return true;
  const double d = m_marksDistance;
  if (HasStartMark() || HasEndMark()) {
    const std::size_t count = std::size_t(n);
    std::vector<CVector> startA(count), startB(count), endA(count), endB(count);
    for (int i = 0; i < n; ++i) {
      const CVector& previous = start[(i + n - 1) % n];
      const CVector& next = start[(i + 1) % n];
      // Both edge directions are made unit length before they are added, so a long edge does not
      // pull the corner's direction towards itself.
      const CVector bisector = UnitOrAsIs(UnitOrAsIs(start[i] - previous) + UnitOrAsIs(next - start[i]));
      const CVector out = bisector.CrossProduct(axis) * kMarkLift;
      // With d = 0.1 the band runs from 0.002 before the start to 0.098 past it, so it is exactly
      // d long.
      startA[std::size_t(i)] = start[i] + out - axis * kMarkLift;
      startB[std::size_t(i)] = start[i] + out + axis * (d - kMarkLift);
      endA[std::size_t(i)] = end[i] + out + axis * kMarkLift;
      endB[std::size_t(i)] = end[i] + out - axis * (d - kMarkLift);
    }
    const auto band = [&](const std::vector<CVector>& a, const std::vector<CVector>& b) {
      for (std::size_t i = 0; i < a.size(); ++i) {
        const std::size_t k = (i + 1) % a.size();
        OutputQuad(projector, handle, a[i], a[k], b[k], b[i], m_color);
      }
    };
    if (HasStartMark()) band(startA, startB);
    if (HasEndMark()) band(endA, endB);
  }
  if (IsFlexible()) {
    const double span = start[0].Distance(end[0]);
    // Counts the ring at the start as well: span 1 with d 0.25 gives 4 + 1 = 5 rings. kEpsilon
    // keeps a quotient that falls a hair short of a whole number from losing its last ring.
    const int rings = std::min(kMaxFlexibleRings, int(span / d + kEpsilon) + 1);
    for (int r = 0; r < rings; ++r)
      for (int i = 0; i < n; ++i)
        projector.AddLine(handle, start[i] + axis * (r * d), start[(i + 1) % n] + axis * (r * d), kLineCode);
  }
  return true;
}
