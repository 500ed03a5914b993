// Where the surface is for the view and the selection: its extents under a matrix (the slab's two
// faces when drawn solid, else its plane), the box hit test, the window-rectangle test and the
// vertex pick of the grips.
#include <algorithm>
#include <vector>

#include "OstrelaBIM/Geometry/BoundingCube.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "Platform/Core/Geometry.h"

// Flat, each vertex gives one point on the plane. Solid, it gives one at the low level and, with
// thickness, a second at the high one. With the plane at 3 and levels -0.2 and 0, the points lie
// at 2.8 and 3 along the normal. Shafts add none.
std::vector<CVector> CSurface::ExtentPoints(DWORD viewOptions, const CMat4x4& m) const {
  // Points are multiplied from the left, so they go to world first and then through m.
  const CMat4x4 w = PlaneToWorld() * m;
  const auto [low, high] = SolidLevels();
  const bool solid = IsDrawnSolid(viewOptions);
  std::vector<CVector> points;
  for (int i = 0; i < m_nPoints; ++i) {
    const double x = m_pPoints[std::size_t(2 * i)], y = m_pPoints[std::size_t(2 * i + 1)];
    points.push_back((CVector(x, y, m_dPlaneD + (solid ? low : 0)) * w).CopyAsPoint());
    if (solid && HasThickness()) points.push_back((CVector(x, y, m_dPlaneD + high) * w).CopyAsPoint());
  }
  return points;
}

namespace {

bool BoxOf(const std::vector<CVector>& points, CBoundingCube& box) {
  if (points.empty()) return false;
  box.SetFromPoints(points.data(), nullptr, int(points.size()));
  return true;
}

}  // namespace

bool CSurface::GetExtents(int viewOptions, const CMat4x4& m, double extents[6]) const {
  CBoundingCube box;
  // With no vertices the caller's six values stay untouched. Otherwise they are written as minimum
  // and maximum pairs for x, y and z.
  if (!BoxOf(ExtentPoints(DWORD(viewOptions), m), box)) return false;
  const double values[6] = {box.m_min.x, box.m_max.x, box.m_min.y, box.m_max.y, box.m_min.z, box.m_max.z};
  std::copy(values, values + 6, extents);
  return true;
}

bool CSurface::HitTestScreen(int viewOptions, POINT point) const {
  CBoundingCube box;
  if (!BoxOf(ExtentPoints(DWORD(viewOptions), CMat4x4()), box)) return false;
  ReadProjectionState();
  return box.HitTestScreen(point, 0);
}

// One vertex that cannot be projected, or that falls outside, rejects the surface. The vertices
// are taken on the plane even if the slab is drawn solid. PtInRect leaves out the right and bottom
// edges.
bool CSurface::IsInsideRect(int, const RECT& rect) const {
  if (m_nPoints < 1) return false;
  ReadProjectionState();
  for (int i = 0; i < m_nPoints; ++i) {
    const CVector p = ToWorld(m_pPoints[std::size_t(2 * i)], m_pPoints[std::size_t(2 * i + 1)], m_dPlaneD);
    POINT at{0, 0};
    if (!ProjectToWindow(p.x, p.y, p.z, at) || !CRect(rect).PtInRect(at)) return false;
  }
  return true;
}

// The first match ends the search, so a vertex of the outer contour wins over a shaft vertex in
// the same rectangle.
int CSurface::FindPointInRect(CVector& point, const RECT& rect) const {
  for (int i = 0; i < m_nPoints; ++i)
    if (ToWorld(m_pPoints[std::size_t(2 * i)], m_pPoints[std::size_t(2 * i + 1)], m_dPlaneD).IsInScreenRect(point, rect))
      return 1;
  for (const auto& shaft : m_aShafts)
    if (shaft->FindVertexInRect(m_vNormal, m_dPlaneD, point, rect)) return 1;
  return 0;
}
