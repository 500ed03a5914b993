/*
 * Stores a bar as a polyline and turns every pair of neighbouring points into a six-sided tube.
 * SegmentRings computes the two end rings, which are then drawn, handed to a receiver or written
 * to SketchUp. Bars with fewer than two points have no segments and produce nothing.
 */
#include "OstrelaBIM/Model/Redondo.h"

#include <algorithm>

#include "OstrelaBIM/Model/RingReceiver.h"
#include "OstrelaBIM/Model/SKP.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/RingPoints.h"
#include "OstrelaBIM/Render/Primitives/SweptPrimitives.h"
#include "Platform/Core/Exception.h"

CRedondo::CRedondo(double diameter, const double* xyz, int count) : m_diameter(diameter) {
  // A negative count is raised to 0 here, since converted to size_t it would ask for an enormous
  // reserve; the loop then adds no points.
  m_points.reserve(std::size_t(std::max(count, 0)));
  for (int i = 0; i < count; ++i) m_points.emplace_back(xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]);
}

void CRedondo::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_diameter;
    ar.WriteCount(m_points.size());
    for (const CVector& point : m_points) ar.WriteObject(&point);
    return;
  }
  double diameter = 0;
  ar >> diameter;
  const ULONGLONG count = ar.ReadCount();
  // The count comes from the archive, so it is checked before it sizes the reserve.
  ar.CheckCount(count, sizeof(WORD));
  std::vector<CVector> points;
  points.reserve(std::size_t(count));
  for (ULONGLONG i = 0; i < count; ++i) {
    CVector* point = nullptr;
    ar >> point;
    if (!point) AfxThrowArchiveException(CArchiveException::badIndex);
    points.push_back(point->CopyAsPoint());
    // Reading creates each point on the heap and leaves it to this loop, which keeps a copy and
    // frees the object.
    delete point;
  }
  // Members change only after everything was read, so an exception halfway leaves the bar as it
  // was.
  m_diameter = diameter;
  m_points = std::move(points);
}

// Needs a point after i and room for kSides points in both arrays. The tube's radius is half the
// diameter, and a null matrix is passed when drawing.
void CRedondo::SegmentRings(int i, CVector* base, CVector* top, const CMat4x4* m) const {
  ComputeCylinderRings(m_points[std::size_t(i)], m_points[std::size_t(i) + 1], 0, 0, 0, m_diameter / 2, base, top,
                       kSides, nullptr, nullptr, m);
}

int CRedondo::DrawTubes() const {
  // The size is converted to int before subtracting, so an empty bar gives -1 rather than a huge
  // unsigned number, and the result is raised to 0.
  const int segments = int(m_points.size()) - 1;
  CVector base[kSides], top[kSides];
  for (int i = 0; i < segments; ++i) {
    SegmentRings(i, base, top, nullptr);
    DrawSweptSection(PrimitiveTessellators().cap3D, base, top, kSides, 0);
  }
  return std::max(segments, 0);
}

int CRedondo::OutputRings(int index, IRingReceiver& receiver, const CMat4x4* m) const {
  CVector base[kSides], top[kSides];
  for (int i = 0; i + 1 < int(m_points.size()); ++i) {
    SegmentRings(i, base, top, m);
    // Both arrays are overwritten for the next segment, so a receiver that needs the rings later
    // has to copy them.
    receiver.AddRingPair(index, base, top, kSides, CRingStyle());
  }
  return 1;
}

int CRedondo::WriteSKP(CSKP& skp, int drawMode, const CMat4x4* m) const {
  CVector base[kSides], top[kSides];
  for (int i = 0; i + 1 < int(m_points.size()); ++i) {
    SegmentRings(i, base, top, m);
    skp.WritePolygonSolid(base, top, kSides, kColor, drawMode & 8, 1);
  }
  return 1;
}
