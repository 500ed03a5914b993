// The surface's frame as other parts of the model ask for it (plane, axes, matrices, a point
// inside), its edges one by one, and its relations to other surfaces and to linear elements.
#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Geometry/PolygonRoutines.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

constexpr double kBand = 0.001;

void Put(const CVector& v, double out[3]) { out[0] = v.x, out[1] = v.y, out[2] = v.z; }

CVector Unit(CVector v) {
  v.Normalize();
  return v;
}

// The second edge runs along the first (both its ends within the band of the first's line) and
// the two share more than the band of their length: a corner or a crossing alone is no stretch.
bool SharesStretch(const CVector& a, const CVector& b, const CVector& c, const CVector& d) {
  const double length = a.Distance(b);
  if (length <= kBand || !IsPointNearLine(c, kBand, a, b) || !IsPointNearLine(d, kBand, a, b)) return false;
  const CVector along = (b - a) * (1 / length);
  const double tc = (c - a).Dot(along), td = (d - a).Dot(along);
  // Ordering the projections with min and max lets c to d run against a to b. On an edge from 0 to
  // 4, projections 3 and 6 share 4 - 3 = 1, while 4 and 6 share 0 and do not count.
  return std::min(length, std::max(tc, td)) - std::max(0.0, std::min(tc, td)) > kBand;
}

}  // namespace

// Numbers the contour's edges first, then those of each shaft, and returns 0 past the last, so a
// caller can count up until it fails. A shaft's edges come last to first, though each still runs
// from point i to i + 1: with four contour vertices and a three-point shaft, index 5 gives k = 1
// and the edge from point 1 to point 2.
int CSurface::GetEdge(int index, CVector& p1, CVector& p2) const {
  if (index < 0) return 0;
  const auto local = [this](const double* points, int i) { return ToWorld(points[2 * i], points[2 * i + 1], m_dPlaneD); };
  if (index < m_nPoints) {
    p1 = local(m_pPoints.get(), index);
    p2 = local(m_pPoints.get(), (index + 1) % m_nPoints);
    return 1;
  }
  int first = m_nPoints;
  for (const auto& shaft : m_aShafts) {
    const int n = shaft->GetCount();
    if (index < first + n) {
      const int k = index - first;
      p1 = local(shaft->GetPoints(), n - 1 - k);
      p2 = local(shaft->GetPoints(), (n - k) % n);
      return 1;
    }
    first += n;
  }
  return 0;
}

// xyz needs room for 3 * count doubles, and count must equal the vertex count exactly. The call
// also refreshes m_contour, which is why the method is not const.
bool CSurface::GetWorldPoints(const CMat4x4* m, double* xyz, int count) {
  if (count != m_nPoints) return false;
  UpdateVertices(m);
  for (int i = 0; i < count; ++i) Put(m_contour[std::size_t(i)], xyz + 3 * i);
  return true;
}

int CSurface::GetDirection(double a[3], double b[3]) const {
  Put(ToWorld(m_ptAxisOrigin.x, m_ptAxisOrigin.y, m_dPlaneD), a);
  const CVector tip = m_ptAxisOrigin + m_vAxisDir * 0.1;
  Put(ToWorld(tip.x, tip.y, m_dPlaneD), b);
  return 1;
}

int CSurface::GetModelInfo(double origin[3], double xAxis[3], double yAxis[3], double* spacing1,
                           double* spacing2) const {
  const CVector o = ToWorld(m_ptAxisOrigin.x, m_ptAxisOrigin.y, m_dPlaneD);
  // Each axis is the difference of two converted points, so the origin's position cancels and only
  // the direction is left.
  const CVector x = m_ptAxisOrigin + m_vAxisDir, y = m_ptAxisOrigin + GetAxisNormal();
  if (origin) Put(o, origin);
  if (xAxis) Put(Unit(ToWorld(x.x, x.y, m_dPlaneD) - o), xAxis);
  if (yAxis) Put(Unit(ToWorld(y.x, y.y, m_dPlaneD) - o), yAxis);
  if (spacing1) *spacing1 = m_dSpacing1;
  if (spacing2) *spacing2 = m_dSpacing2;
  return 1;
}

int CSurface::GetInteriorPoint(CVector& out) const {
  double x = 0, y = 0;
  // Only the contour is passed, so the point can lie inside a shaft.
  if (!GetPolygonInteriorPoint2D(m_pPoints.get(), m_nPoints, x, y)) return 0;
  out = ToWorld(x, y, m_dPlaneD);
  return 1;
}

int CSurface::OverlapsCoplanarSurface(const CEntity& other, CVector* point) {
  auto* surface = const_cast<CSurface*>(dynamic_cast<const CSurface*>(&other));
  if (!surface || surface == this || !m_box.Intersects(other.GetBox())) return 0;
  // The signs are dropped because the same plane seen from the other side has its normal and its
  // level negated: level 3 facing up is -3 facing down.
  if (!m_vNormal.CrossProduct(surface->m_vNormal).IsNull() ||
      !IsWithin(std::fabs(m_dPlaneD), std::fabs(surface->m_dPlaneD), kEpsilon))
    return 0;
  std::vector<CVector*> grid;
  CVector normal;
  int status = 0;
  surface->ComputeGridPoints(0.95, grid, normal, status);
  // Works by samples: the first grid point of the other surface that lies inside this one is
  // reported, in world coordinates. The points belong to the other surface's cache and are not
  // freed here.
  for (const CVector* p : grid) {
    const CVector local = ToLocal(*p);
    if (!IsInside2D(local.x, local.y)) continue;
    if (point) *point = *p;
    return 1;
  }
  return 0;
}

// The grid of the other surface is a cache it keeps, so asking for it does not change what it is.
int CSurface::KindQuery57(const CEntity& other, CVector& point) const {
  return const_cast<CSurface*>(this)->OverlapsCoplanarSurface(other, &point);
}

int CSurface::Overlaps(const CEntity& other) const {
  if (!m_box.Intersects(other.GetBox())) return 0;
  const auto* surface = dynamic_cast<const CSurface*>(&other);
  // For an entity that is not a surface, touching boxes are the whole answer. Two surfaces can be
  // compared in plan because the same normal gives both the same plane coordinates.
  if (!surface) return 1;
  if (m_vNormal != surface->m_vNormal || m_dPlaneD != surface->m_dPlaneD) return 0;
  double x = 0, y = 0;
  return Test2DPolygonsOverlap(m_pPoints.get(), m_nPoints, surface->m_pPoints.get(), surface->m_nPoints, x, y);
}

bool CSurface::GetPlacementMatrix(double angle, CMat4x4& out) const {
  const CMat4x4 w = PlaneToWorld();
  const CVector o = (CVector(m_ptAxisOrigin.x, m_ptAxisOrigin.y, m_dPlaneD) * w).CopyAsPoint();
  const CVector tip = m_ptAxisOrigin + m_vAxisDir;
  const CVector x = Unit((CVector(tip.x, tip.y, m_dPlaneD) * w).CopyAsPoint() - o);
  out.SetFromAxes(o, m_vNormal, m_vNormal.CrossProduct(x));
  out.Invert();
  if (std::fabs(angle) > kBand) {
    CMat4x4 turn;
    turn.SetRotationZ(angle);
    // Points stand on the left of matrices, so the turn is applied first and the frame after it;
    // the two cannot be swapped.
    out = turn * out;
  }
  return true;
}

int CSurface::GetLocalToGlobalMatrix(double angle, double out[16]) const {
  CMat4x4 frame;
  GetPlacementMatrix(angle, frame);
  std::copy(&frame.m[0][0], &frame.m[0][0] + 16, out);
  return 1;
}

int CSurface::GetPosition(double p1[3], double p2[3], double& value) const {
  const std::vector<CLineSurface*>& ribs = m_aLines[kRibLines1];
  // Without ribs, two points on the grid axis stand in, and the angle is taken in world plan, in
  // radians: an axis along world y gives pi / 2.
  if (ribs.empty() || ribs.front()->GetCount() == 0) {
    GetDirection(p1, p2);
    double a[3], b[3];
    GetDirection(a, b);
    value = std::atan2(b[1] - a[1], b[0] - a[0]);
    return 1;
  }
  CLineSurface& first = *ribs.front();
  first.UpdateWorldPoints(m_vNormal, nullptr, m_dPlaneD);
  Put(first.GetPoint(0)->vPoint, p1);
  Put(first.GetPoint(first.GetCount() - 1)->vPoint, p2);
  value = m_dLinesTheta;
  return 1;
}

// Opposite normals do not count as coplanar here, unlike in OverlapsCoplanarSurface.
int CSurface::IsCoplanarWith(const CEntity& other) const {
  const auto* surface = dynamic_cast<const CSurface*>(&other);
  return surface && m_vNormal.IsEqual(surface->m_vNormal, kEpsilon) &&
                 IsWithin(m_dPlaneD, surface->m_dPlaneD, kEpsilon)
             ? 1
             : 0;
}

int CSurface::IsClosedBy(const CEntity& other) {
  if (!m_box.Intersects(other.GetBox())) return 0;
  std::vector<CLineSurface*> temporary;
  const std::vector<CLineSurface*>* lines = &m_aLines[kRibLines1];
  if (lines->empty() && m_nPoints >= 2) {
    // Without ribs, lines along the first contour edge are made for this test only. Otherwise
    // temporary stays empty, so DeleteLineList leaves the surface's own lines alone.
    CVector d(m_pPoints[2] - m_pPoints[0], m_pPoints[3] - m_pPoints[1], 0);
    d.Normalize();
    BuildLineFamily(temporary, m_ptAxisOrigin, d, CVector(-d.y, d.x, 0), 0.25, 0.125, 0, false);
    lines = &temporary;
  }
  int closing = 0;
  for (CLineSurface* line : *lines) {
    if (line->GetCount() <= 1) continue;
    line->UpdateWorldPoints(m_vNormal, nullptr, m_dPlaneD);
    const CVector first = line->GetPoint(0)->vPoint, step = (line->GetPoint(line->GetCount() - 1)->vPoint - first) * 0.1;
    std::vector<CVector> samples;
    for (int k = 0; k < 10; ++k) samples.push_back((first + step * k).CopyAsPoint());
    if (other.CountPointsInside(samples) > 1 && ++closing == 2) break;
  }
  DeleteLineList(temporary);
  return closing >= 2 ? 1 : 0;
}

void CSurface::CollectElementEndsOnSurface(CLineSurface& list, const std::vector<CEntity*>& elements) const {
  list = CLineSurface();
  for (const CEntity* element : elements) {
    for (int end = 0; end < 2; ++end) {
      CVector p;
      if (!element || !element->GetVertex(end, p)) continue;
      const CVector local = ToLocal(p);
      if (IsWithin(local.z, m_dPlaneD, kBand) && IsInsideOrOnBorder(local.x, local.y))
        list.UpdateOrAppendPoint(local.x, local.y, element->GetHandle(), 0);
    }
  }
}

void CSurface::CollectElementsEndingOnSurface(const std::vector<CEntity*>& elements,
                                              std::vector<CEntity*>& out) const {
  for (CEntity* element : elements) {
    CVector a, b;
    if (!element || !element->GetVertex(0, a) || !element->GetVertex(1, b)) continue;
    const CVector la = ToLocal(a), lb = ToLocal(b);
    const bool onA = IsWithin(la.z, m_dPlaneD, kBand), onB = IsWithin(lb.z, m_dPlaneD, kBand);
    // Equal answers mean that the element misses the plane or lies in it. A column from 0 to 3
    // below a floor at level 3 has only its top on the plane, so lb is the foot.
    if (onA == onB) continue;
    const CVector& foot = onA ? la : lb;
    if (IsInsideOrOnBorder(foot.x, foot.y)) out.push_back(element);
  }
}

double CSurface::GetHolesPerimeter() const {
  double length = 0;
  for (const auto& shaft : m_aShafts) length += shaft->GetPerimeter();
  return length;
}

bool CSurface::IsConnectedTo(const CSurface& other) const {
  CVector a, b, c, d;
  // GetEdge ends both loops by returning 0. Shaft edges take part as well, so a surface that fills
  // a shaft along its edge is connected.
  for (int i = 0; GetEdge(i, a, b); ++i)
    for (int j = 0; other.GetEdge(j, c, d); ++j)
      if (SharesStretch(a, b, c, d)) return true;
  return false;
}

int CSurface::CollectConnectedSurfaces(const std::vector<CEntity*>& entities, std::vector<CEntity*>& out) {
  UpdateVertices(nullptr);
  int count = 0;
  for (CEntity* entity : entities) {
    const auto* other = dynamic_cast<const CSurface*>(entity);
    if (!other || other == this || !IsConnectedTo(*other)) continue;
    // Appends to out without clearing it, while count covers this call only.
    out.push_back(entity);
    ++count;
  }
  return count;
}

int CSurface::ProjectElementAxis(const CEntity& element, double p1[3], double p2[3]) const {
  if (FindEntityIndexByHandle(m_supports.Entities(), element.GetHandle()) < 0) return 0;
  CVector a, b;
  if (!element.GetVertex(0, a) || !element.GetVertex(1, b)) return 0;
  const CVector la = ToLocal(a), lb = ToLocal(b);
  // Keeping x and y and replacing z by the level drops each end perpendicularly onto the plane;
  // whether it lands inside the contour is not tested.
  Put(ToWorld(la.x, la.y, m_dPlaneD), p1);
  Put(ToWorld(lb.x, lb.y, m_dPlaneD), p2);
  return 1;
}
