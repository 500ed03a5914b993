/*
 * Edits, measures, stores and draws a closed outline kept as x, y pairs in a plane frame.
 * ComputePlanePoints and ComputePrismPoints turn the pairs into cached world points, which vertex
 * searches, flipping, tessellation and GDI drawing then read. AddToTessellation computes nothing
 * itself, so UpdatePoints or one of the compute calls has to run first, and again after the
 * outline changes. DrawToDC frees the cache it used. Edits through SetPoints, CopyFrom and
 * MoveVertex also drop the grid points.
 */
#include "OstrelaBIM/Surfaces/Shaft.h"
#include "OstrelaBIM/Surfaces/SurfaceGlHelpers.h"

#include <GL/glu.h>

#include <cmath>

#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/RingPoints.h"
#include "Platform/Core/Archive.h"
#include "Platform/Core/Exception.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/MessageBox.h"

IMPLEMENT_SERIAL(CShaft, CObject, 0)

namespace {

// The world points through GDI: window pixels of the current GL view.
std::vector<POINT> ToWindow(const CVector* points, int count) {
  std::vector<POINT> window(std::size_t(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) ProjectToWindow(points[i].x, points[i].y, points[i].z, window[std::size_t(i)]);
  return window;
}

// Within tolerance of +Z, plan coordinates already serve as world coordinates, so callers can skip
// the matrix.
bool IsUpNormal(const CVector& normal) { return normal.IsEqual(CVector(0, 0, 1), kEpsilon); }

}  // namespace

// Only the outline is copied; the new shaft starts with empty caches and computes its own.
CShaft::CShaft(const CShaft& other) : CObject(), m_points(other.m_points) {}

CShaft::CShaft(const double* points, int count) {
  // The count is in points, so 2 * count doubles are read: 4 points take 8.
  if (points && count > 0) m_points.assign(points, points + 2 * count);
}

CShaft::CShaft(const CVector& normal, const std::vector<CVector>& points) {
  if (points.size() < 3) return;
  CMat4x4 toPlane;
  toPlane.SetRotationToOCS(normal);
  m_points.reserve(points.size() * 2);
  for (const CVector& p : points) {
    double xy[2];
    // Only the two in-plane coordinates are kept; the offset along the normal is dropped and has
    // to come back later as the elevation argument.
    p.CopyAsPoint().Transform2D(toPlane, xy);
    m_points.push_back(xy[0]);
    m_points.push_back(xy[1]);
  }
}

CShaft::~CShaft() = default;

void CShaft::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << GetCount();
    if (!m_points.empty()) ar.Write(m_points.data(), UINT(m_points.size() * sizeof(double)));
    return;
  }
  int count = 0;
  ar >> count;
  if (count < 0) AfxThrowArchiveException(CArchiveException::badIndex);
  ar.CheckCount(ULONGLONG(count), 2 * sizeof(double));
  // Reads into a local vector so that a short archive throws before the outline or the caches are
  // touched.
  std::vector<double> points(std::size_t(count) * 2);
  if (count > 0) ar.EnsureRead(points.data(), UINT(points.size() * sizeof(double)));
  m_points = std::move(points);
  FreePrismPoints();
  m_planePoints.reset();
  m_planeCount = 0;
  ClearGridPoints();
}

void CShaft::CopyFrom(const CObject& other) {
  const auto* shaft = dynamic_cast<const CShaft*>(&other);
  if (!shaft || shaft == this) return;
  m_points = shaft->m_points;
  ClearGridPoints();
}

// Counts 16 bytes per plan point and 32 per cached point on top of fixed amounts: 4 points with no
// caches give 72 + 20 + 8 = 100.
int CShaft::GetMemorySize() const {
  const int count = GetCount();
  int size = m_points.empty() ? 8 : 16 * count + 8;
  size += m_bottomPoints ? 32 * count + 20 : 20;
  if (m_topPoints) size += 32 * count;
  if (m_planePoints) size += 32 * count;
  return size + 32 * int(m_gridPoints.size()) + 8;
}

// Shoelace sum over the edges, the last one closing back to point 0. The absolute value makes the
// winding irrelevant: (0,0), (2,0), (2,3), (0,3) sums to 12, giving 6.
double CShaft::GetArea() const {
  const int count = GetCount();
  if (count <= 2) return 0.0;
  double twice = 0;
  for (int i = 0; i < count; ++i) {
    const int j = (i + 1) % count;
    twice += m_points[2 * i] * m_points[2 * j + 1] - m_points[2 * j] * m_points[2 * i + 1];
  }
  return std::fabs(twice) / 2;
}

// The modulo adds the closing edge, so an outline of two points counts their distance twice.
double CShaft::GetPerimeter() const {
  const int count = GetCount();
  double length = 0;
  for (int i = 0; i < count; ++i) {
    const int j = (i + 1) % count;
    length += std::hypot(m_points[2 * j] - m_points[2 * i], m_points[2 * j + 1] - m_points[2 * i + 1]);
  }
  return length;
}

// A null array or a count of zero or less empties the outline. The array must not be this shaft's
// own GetPoints, since assign cannot read from the vector it refills.
int CShaft::SetPoints(const double* points, int count) {
  if (points && count > 0) m_points.assign(points, points + 2 * count);
  else m_points.clear();
  ClearGridPoints();
  return 1;
}

CMat4x4 CShaft::PlaneToWorld(const CVector& normal, const CMat4x4* m) {
  CMat4x4 w;
  w.SetRotationFromOCS(normal);
  // Points are row vectors multiplied from the left, so the plane rotation applies first and the
  // given matrix second.
  return m ? w * *m : w;
}

int CShaft::ComputePlanePoints(const CVector& normal, double elevation, const CMat4x4* m) {
  const int count = GetCount();
  // The array is reused while the count is unchanged, but its values are recomputed on each call.
  if (!m_planePoints || m_planeCount != count) {
    m_planePoints = std::make_unique<CVector[]>(std::size_t(count));
    m_planeCount = count;
  }
  const bool direct = IsUpNormal(normal) && !m;
  const CMat4x4 w = direct ? CMat4x4() : PlaneToWorld(normal, m);
  for (int i = 0; i < count; ++i) {
    const CVector p(m_points[2 * i], m_points[2 * i + 1], elevation);
    m_planePoints[std::size_t(i)] = direct ? p : (p * w).CopyAsPoint();
  }
  return count;
}

void CShaft::FreePrismPoints() {
  m_bottomPoints.reset();
  m_topPoints.reset();
  m_prismCount = 0;
}

int CShaft::ComputePrismPoints(const CVector& normal, const CMat4x4* m, double level1, double level2,
                               double elevation) {
  const int count = GetCount();
  if (count != m_prismCount || !m_bottomPoints || !m_topPoints) {
    FreePrismPoints();
    m_prismCount = count;
    m_bottomPoints = std::make_unique<CVector[]>(std::size_t(count));
    m_topPoints = std::make_unique<CVector[]>(std::size_t(count));
  }
  // This reorders the stored outline itself, not just the prism, so vertex indexes taken earlier
  // may no longer match.
  if (!Is2DPolygonCounterClockwise(m_points.data(), count)) Reverse2DPointArray(m_points.data(), count);
  // Levels may come in either order: 3 and 0 at elevation 10 give a bottom at 10 and a top at 13.
  if (level1 > level2 + kEpsilon) std::swap(level1, level2);
  level1 += elevation;
  level2 += elevation;
  const bool direct = IsUpNormal(normal) && !m;
  const CMat4x4 w = direct ? CMat4x4() : PlaneToWorld(normal, m);
  for (int i = 0; i < count; ++i) {
    const CVector bottom(m_points[2 * i], m_points[2 * i + 1], level1);
    const CVector top(m_points[2 * i], m_points[2 * i + 1], level2);
    m_bottomPoints[std::size_t(i)] = direct ? bottom : (bottom * w).CopyAsPoint();
    m_topPoints[std::size_t(i)] = direct ? top : (top * w).CopyAsPoint();
  }
  return count;
}

int CShaft::UpdatePoints(const CVector& normal, double elevation, double level1, double level2, DWORD flags) {
  if (flags & 8) return ComputePrismPoints(normal, nullptr, level1, level2, elevation);
  return ComputePlanePoints(normal, elevation, nullptr);
}

bool CShaft::GetWorldPoint(const CVector& normal, double elevation, int index, CVector& out) const {
  if (index < 0 || index >= GetCount()) return false;
  out = (CVector(m_points[2 * index], m_points[2 * index + 1], elevation) * PlaneToWorld(normal, nullptr))
            .CopyAsPoint();
  return true;
}

bool CShaft::GetWorldPointXYZ(const CVector& normal, double elevation, int index, double out[3]) const {
  CVector p;
  if (!GetWorldPoint(normal, elevation, index, p)) return false;
  out[0] = p.x, out[1] = p.y, out[2] = p.z;
  return true;
}

bool CShaft::GetWorldPoints(const CVector& normal, double elevation, double* xyz, int count) {
  if (count != GetCount()) return false;
  ComputePlanePoints(normal, elevation, nullptr);
  for (int i = 0; i < count; ++i) {
    const CVector& p = m_planePoints[std::size_t(i)];
    xyz[3 * i] = p.x, xyz[3 * i + 1] = p.y, xyz[3 * i + 2] = p.z;
  }
  return true;
}

int CShaft::FindVertexInRect(const CVector& normal, double elevation, CVector& out, const RECT& rect) {
  const int count = ComputePlanePoints(normal, elevation, nullptr);
  for (int i = 0; i < count; ++i)
    if (m_planePoints[std::size_t(i)].IsInScreenRect(out, rect)) return 1;
  return 0;
}

int CShaft::IsOnOutline(double x, double y, double tolerance) const {
  return IsPointNearPolyline2D(x, y, m_points.data(), GetCount(), true, tolerance);
}

int CShaft::IsPointInside(double x, double y) const { return IsPointInPolygon2D(x, y, m_points.data(), GetCount()); }

bool CShaft::MoveVertex(const CVector& normal, double elevation, const CVector& from, const CVector& to) {
  const int count = ComputePlanePoints(normal, elevation, nullptr);
  bool refused = false;
  for (int i = 0; i < count; ++i) {
    // Vertices at `from` are the ones being moved, so they cannot block the move. They are matched
    // by world point, while `to` is compared with the plan pairs.
    if (m_planePoints[std::size_t(i)].IsEqual(from, kEpsilon)) continue;
    if (IsWithin(m_points[2 * i], to.x, kEpsilon) && IsWithin(m_points[2 * i + 1], to.y, kEpsilon)) {
      AfxMessageBox(ModelString(model_ids::kVertexOnAnother), MB_OK);
      refused = true;
    }
  }
  // All vertices are checked before any is written, so a refusal leaves the outline as it was.
  if (refused) return false;
  bool moved = false;
  for (int i = 0; i < count; ++i) {
    if (!m_planePoints[std::size_t(i)].IsEqual(from, kEpsilon)) continue;
    m_points[2 * i] = to.x;
    m_points[2 * i + 1] = to.y;
    moved = true;
  }
  if (moved) ClearGridPoints();
  return moved;
}

int CShaft::Flip(const CVector& normal, double elevation) {
  const int count = GetCount();
  if (count < 3) return 0;
  // World points are taken before m_points is overwritten, as each new pair is computed from them.
  ComputePlanePoints(normal, elevation, nullptr);
  CMat4x4 toPlane;
  toPlane.SetRotationToOCS(normal.Negated());
  for (int i = 0; i < count; ++i) {
    // Keeps point 0 and reverses the rest: 4 points are read as 0, 3, 2, 1.
    const int from = i == 0 ? 0 : count - i;
    double xy[2];
    m_planePoints[std::size_t(from)].Transform2D(toPlane, xy);
    m_points[2 * i] = xy[0];
    m_points[2 * i + 1] = xy[1];
  }
  return 1;
}

void CShaft::AddToTessellation(GLUtesselator* tessellator, int which) const {
  gluTessBeginContour(tessellator);
  const int count = GetCount();
  const CVector* points = which == 0 ? m_planePoints.get() : which == 1 ? m_bottomPoints.get()
                                                           : which == 2 ? m_topPoints.get() : nullptr;
  const int held = which == 0 ? m_planeCount : m_prismCount;
  // With no cached points, or a count that no longer fits, the contour stays empty, but its begin
  // and end calls remain paired.
  if (points && held == count) {
    for (int k = 0; k < count; ++k) {
      // The bottom runs backwards so that its winding is opposite to the top's.
      const CVector& p = points[std::size_t(which == 1 ? count - 1 - k : k)];
      surface_gl::TessVertex(tessellator, p);
    }
  }
  gluTessEndContour(tessellator);
}

void CShaft::DrawToDC(const CVector& normal, double elevation, double level1, double level2, CDC& dc,
                      DWORD flags) {
  ReadProjectionState();
  const int count = GetCount();
  if (flags & 8) {
    ComputePrismPoints(normal, nullptr, level1, level2, elevation);
    const std::vector<POINT> bottom = ToWindow(m_bottomPoints.get(), count);
    const std::vector<POINT> top = ToWindow(m_topPoints.get(), count);
    dc.Polygon(bottom.data(), count);
    dc.Polygon(top.data(), count);
    for (int i = 0; i < count; ++i) {
      dc.MoveTo(bottom[std::size_t(i)]);
      dc.LineTo(top[std::size_t(i)]);
    }
    // From here GetBottomPoints and GetTopPoints return null until the prism is computed again.
    FreePrismPoints();
    return;
  }
  ComputePlanePoints(normal, elevation, nullptr);
  const std::vector<POINT> plane = ToWindow(m_planePoints.get(), count);
  dc.Polygon(plane.data(), count);
  m_planePoints.reset();
  m_planeCount = 0;
}

int CShaft::ClearGridPoints() {
  m_gridPoints.clear();
  return 1;
}
