// Picking a linear element in the view: its path segment by segment within the pick aperture,
// a solid also by the box of its rings; window selection by its vertices; its extents.
#include <GL/gl.h>

#include <algorithm>
#include <vector>

#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/LineRenderInfo.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/Layer.h"

namespace {

constexpr int kPickAperture = 3;

// Uses the projection state as last read, so ReadProjectionState must run first. Whether the
// projection succeeded is dropped here.
POINT Projected(const CVector& v) {
  POINT p{0, 0};
  ProjectToWindow(v.x, v.y, v.z, p);
  return p;
}

}  // namespace

bool CLine::HitTestScreen(int viewOptions, POINT point) const {
  const std::size_t n = m_vertices.size();
  if (n < 2) return false;
  ReadProjectionState();
  // Two vertices make one segment even when flagged closed, since the way back would test the same
  // line again.
  const std::size_t segments = n == 2 ? 1 : (IsClosed() ? n : n - 1);
  for (std::size_t i = 0; i < segments; ++i)
    if (HitTestScreenSegment(point, kPickAperture, Projected(V(i)), Projected(V((i + 1) % n)))) return true;
  if (n != 2 || !IsDrawnSolid(DWORD(viewOptions)) || m_renderPointCount <= 1 || !m_baseOutline || !m_topOutline)
    return false;
  CBoundingCube rings;
  // Tests the box around the stored outlines, so a click beside the solid but within its box also
  // hits.
  rings.SetFromPoints(m_baseOutline.get(), m_topOutline.get(), m_renderPointCount);
  return rings.HitTestScreen(point, kPickAperture);
}

bool CLine::IsInsideRect(int, const RECT& rect) const {
  ReadProjectionState();
  for (const auto& vertex : m_vertices) {
    POINT p{0, 0};
    // One vertex that fails to project or falls outside rejects the element. PtInRect leaves out
    // the right and bottom edges.
    if (!ProjectToWindow(vertex->x, vertex->y, vertex->z, p) || !CRect(rect).PtInRect(p)) return false;
  }
  return true;
}

bool CLine::GetExtents(int viewOptions, const CMat4x4& m, double extents[6]) const {
  std::vector<CVector> points;
  if (IsDrawnSolid(DWORD(viewOptions)) && GetRenderedLength() > kEpsilon) points = RenderRings(&m);
  // The rings already went through the matrix, while the vertices are multiplied here. They stand
  // in when the element is not drawn solid or its trims leave no length.
  if (points.empty())
    for (const auto& vertex : m_vertices) points.push_back(*vertex * m);
  if (points.empty()) return false;
  CBoundingCube box;
  box.SetFromPoints(points.data(), nullptr, int(points.size()));
  const double values[6] = {box.m_min.x, box.m_max.x, box.m_min.y, box.m_max.y, box.m_min.z, box.m_max.z};
  std::copy(values, values + 6, extents);
  return true;
}

bool CLine::HasGrips() const {
  return IsPolyline() || (m_owner && (m_owner->GetFlags(0) & layer_flags::kCalculation));
}

int CLine::DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int mode) const {
  const std::size_t n = m_vertices.size();
  if (n == 0 || mode < 0 || mode > 3) return 0;
  // Mode 0 marks each vertex, 1 the first, 2 the last and 3 the inner ones: with five vertices,
  // mode 3 draws indices 1 to 3. With two it draws nothing and still returns 1.
  const std::size_t first = mode == 2 ? n - 1 : (mode == 3 ? 1 : 0);
  const std::size_t last = mode == 1 ? 1 : (mode == 3 ? n - 1 : n);
  for (std::size_t i = first; i < last; ++i) V(i).DrawBitmap(width, height, originX, originY, bitmap);
  return 1;
}

int CLine::FindPointInRect(CVector& point, const RECT& rect) const {
  for (const auto& vertex : m_vertices)
    if (vertex->IsInScreenRect(point, rect)) return 1;
  return 0;
}

void CLine::EmitEdgeLines() const {
  for (int i = 0; i < GetSegmentCount(); ++i) {
    CVector a, b;
    GetSegment(i, a, b);
    // Sends two vertices per segment, as GL_LINES pairs them, so the caller must already be inside
    // glBegin. The call reads three doubles from &a.x, which relies on x, y and z being adjacent.
    glVertex3dv(&a.x);
    glVertex3dv(&b.x);
  }
}
