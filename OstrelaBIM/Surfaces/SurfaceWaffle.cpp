// What a waffle slab gives its cells: the plan rectangle on its grid, where a coffer may stand and
// the coffer parameters; and the cells' queries and crossings.
#include <algorithm>
#include <cmath>
#include <limits>

#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceContained.h"

namespace {

// A coffer keeps this far from a support's axis.
constexpr double kAxisClearance2 = 0.0225;

// Zero counts as positive, so the result is never 0 and can be used as a plain factor.
double Sign(double t) { return t < 0 ? -1 : 1; }

// The grid line through o, spacing s apart, at or beyond the value seen from o.
double GridLineBeyond(double o, double value, double s) {
  return o - s * Sign(o - value) * std::ceil(std::fabs(o - value) / s);
}

// The squared distance saves a root; callers compare it with squared limits. Clamping t makes the
// nearer end count where the foot of the perpendicular falls off the segment, and a segment of no
// length is measured as the point a.
double PointSegmentDistance2(const CVector& p, const CVector& a, const CVector& b) {
  const CVector ab = b - a;
  const double length2 = ab.x * ab.x + ab.y * ab.y;
  double t = length2 > 0 ? ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const double dx = p.x - (a.x + t * ab.x), dy = p.y - (a.y + t * ab.y);
  return dx * dx + dy * dy;
}

// Twice the signed area of the triangle abc: positive when c lies left of the direction from a to
// b, 0 when the three are in line.
double Orientation(const CVector& a, const CVector& b, const CVector& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The squared plan distance between the segment and the convex quadrilateral, 0 where they meet.
double SegmentQuadDistance2(const CVector& a, const CVector& b, const std::array<CVector, 4>& quad) {
  const double xy[8] = {quad[0].x, quad[0].y, quad[1].x, quad[1].y, quad[2].x, quad[2].y, quad[3].x, quad[3].y};
  // A segment wholly inside crosses no side and would otherwise get its distance to the nearest
  // side instead of 0.
  if (IsPointInPolygon2D(a.x, a.y, xy, 4) || IsPointInPolygon2D(b.x, b.y, xy, 4)) return 0;
  double distance2 = std::numeric_limits<double>::max();
  for (std::size_t i = 0; i < 4; ++i) {
    const CVector& c = quad[i];
    const CVector& d = quad[(i + 1) % 4];
    // Only a true crossing gives two negative products. Touching or collinear pieces give a 0 here
    // and get their zero distance from the end points below.
    if (Orientation(a, b, c) * Orientation(a, b, d) < 0 && Orientation(c, d, a) * Orientation(c, d, b) < 0) return 0;
    // Two segments that don't cross are closest at an end of one of them. Only c is measured
    // against ab, because d is the next side's c.
    distance2 = std::min({distance2, PointSegmentDistance2(a, c, d), PointSegmentDistance2(b, c, d),
                          PointSegmentDistance2(c, a, b)});
  }
  return distance2;
}

// Whether the boxes of the segment and the quadrilateral lie more than the limit apart in x or y,
// which puts the two themselves farther apart than that.
bool AreBoxesApart(const CVector& a, const CVector& b, const std::array<CVector, 4>& quad, double limit) {
  // Given a braced list, std::minmax returns values, not references, so the bindings outlive the
  // temporary list.
  const auto [qx0, qx1] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
  const auto [qy0, qy1] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
  return std::min(a.x, b.x) > qx1 + limit || std::max(a.x, b.x) < qx0 - limit || std::min(a.y, b.y) > qy1 + limit ||
         std::max(a.y, b.y) < qy0 - limit;
}

}  // namespace

// Returns whether something changed. The hollow flag is brought to 0 or 1 before comparing, so 1
// and 5 count as the same setting. Equal values leave the lines as they are; a change only marks
// them dirty, and the cells keep their old layout until the lines are rebuilt.
bool CSurface::SetCellInfo(double auxiliary, double zone, double depth, int countA, int countB, int hollow) {
  const int hollowFlag = hollow ? 1 : 0;
  if (m_cells.cofferCountA == countA && m_cells.HasSameCellInfo(auxiliary, zone, depth, countB, hollowFlag)) return false;
  m_cells.auxiliaryDimension = auxiliary;
  m_cells.cofferZoneSize = zone;
  m_cells.cofferDepth = depth;
  m_cells.cofferCountA = countA;
  m_cells.cofferCountB = countB;
  m_cells.hollowCoffers = hollowFlag;
  m_bLinesDirty = 1;
  return true;
}

int CSurface::GetCellGeometry(int cell, double* points, int* counts, int capacity) const {
  if (cell < 0 || cell >= m_cells.GetCellCount()) return 0;
  const CSurfaceCell* found = m_cells.GetCell(cell);
  return found ? found->GetCellGeometry(points, counts, capacity) : 1;
}

// On a bad index x and y keep the caller's values, so the result must be checked first.
int CSurface::GetPillarPointPosition(int index, double& x, double& y) const {
  if (index < 0 || index >= m_pillarPoints.GetCount()) return 0;
  const CSurfacePillarPoint& pillar = m_pillarPoints.GetAt(index);
  x = pillar.x;
  y = pillar.y;
  return 1;
}

// On entry count holds the room in handles, on return the number copied: with five handles and
// room for three, three are copied and count stays 3. The total is not reported. The node id is
// given even when either pointer is null.
int CSurface::GetPillarPointAt(int index, int& nodeId, int* handles, int* count) const {
  if (index < 0 || index >= m_pillarPoints.GetCount()) return 0;
  const CSurfacePillarPoint& pillar = m_pillarPoints.GetAt(index);
  nodeId = pillar.nodeId;
  if (handles && count) {
    // Never past the caller's array.
    const int copied = std::clamp(int(pillar.elementHandles.size()), 0, std::max(*count, 0));
    std::copy_n(pillar.elementHandles.begin(), copied, handles);
    *count = copied;
  }
  return 1;
}

int CSurface::GetCoffersCount(int cell) const {
  const CSurfaceCell* found = m_cells.GetCell(cell);
  return found ? found->GetCofferCount() : 0;
}

int CSurface::GetCoffer3D(int cell, int coffer, double* out, int capacity) const {
  const CSurfaceCell* found = m_cells.GetCell(cell);
  return found ? found->GetCoffer3D(coffer, 0, out, capacity) : 0;
}

// The tests run in order: inside the slab and off its border, outside the drop panels, then clear
// of the cell lines. A point within 0.001 of a panel's contour still passes as outside it.
bool CSurface::IsPointInCellZone(double x, double y, double tolerance) const {
  if (!IsInside2D(x, y) || IsOnBorder2D(x, y, tolerance)) return false;
  for (const CEntity* entity : m_aContained)
    if (const auto* panel = dynamic_cast<const CSurfaceContainedAbacus*>(entity))
      if (panel->IsPointInside(x, y) && !panel->IsOnContour2D(x, y, 0.001)) return false;
  for (const CLineSurface* line : m_aCellLines) {
    if (line->GetCount() < 2) continue;
    const CLineSurfacePt &a = *line->GetPoint(line->GetCount() - 1), &b = *line->GetPoint(0);
    const double dx = b.dX - a.dX, dy = b.dY - a.dY, length2 = dx * dx + dy * dy;
    if (IsNearZero(std::sqrt(length2))) continue;
    // The foot of the perpendicular on the endless line through both ends. When it falls beyond
    // the ends the line is skipped, so nothing is kept clear past a line's end.
    const double t = ((x - a.dX) * dx + (y - a.dY) * dy) / length2;
    const double fx = a.dX + t * dx, fy = a.dY + t * dy;
    if (!IsPointOnSegment2D(fx, fy, a.dX, a.dY, b.dX, b.dY, 0.001)) continue;
    const double d2 = (x - fx) * (x - fx) + (y - fy) * (y - fy);
    // Both sides are squares: 0.0225 stands for 0.15. The epsilon lets a point at just that
    // distance pass despite rounding.
    if (d2 < kAxisClearance2 - kEpsilon) return false;
  }
  return true;
}

// Turns the outline by minus the axis angle so that the grid runs along x and y, takes its bounds
// there, moves each bound to a grid line and turns the corners back. Both spacings must be
// non-zero. corners may be null when only the two lengths are wanted; otherwise it needs room for
// eight doubles.
void CSurface::GetPlanRectangle(double& l1, double& l2, double* corners) const {
  const double a = std::atan2(m_vAxisDir.y, m_vAxisDir.x);
  const double c = std::cos(-a), s = std::sin(-a);
  // The sine is a parameter so that one lambda turns both ways: the cosine is the same for a and
  // -a, and passing -s undoes the turn made with s.
  const auto turn = [&](double x, double y, double sine) { return CVector(x * c - y * sine, x * sine + y * c, 0); };
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (int i = 0; i < m_nPoints; ++i) {
    // The first point sets all four bounds; starting from the zeros would pull the origin into the
    // rectangle.
    const CVector p = turn(m_pPoints[2 * i], m_pPoints[2 * i + 1], s);
    if (i == 0 || p.x < minX) minX = p.x;
    if (i == 0 || p.x > maxX) maxX = p.x;
    if (i == 0 || p.y < minY) minY = p.y;
    if (i == 0 || p.y > maxY) maxY = p.y;
  }
  const CVector o = turn(m_ptAxisOrigin.x, m_ptAxisOrigin.y, s);
  const double x0 = GridLineBeyond(o.x, minX, m_dSpacing1), x1 = GridLineBeyond(o.x, maxX, m_dSpacing1);
  const double y0 = GridLineBeyond(o.y, minY, m_dSpacing2), y1 = GridLineBeyond(o.y, maxY, m_dSpacing2);
  l1 = x1 - x0;
  l2 = y1 - y0;
  if (!corners) return;
  const CVector plan[4] = {turn(x0, y0, -s), turn(x1, y0, -s), turn(x1, y1, -s), turn(x0, y1, -s)};
  for (int i = 0; i < 4; ++i) {
    corners[2 * i] = plan[i].x;
    corners[2 * i + 1] = plan[i].y;
  }
}

// Works in plan coordinates, with z = 0 throughout. A coffer that yields no quadrilateral adds no
// crossing.
void CSurface::AddCofferCrossings(const CSurfaceCellsTable& cells, const std::vector<CLineSurface*>& list) {
  for (int i = 0; i < cells.GetCellCount(); ++i) {
    const CSurfaceCell& cell = *cells.GetCell(i);
    for (int k = 0; k < cell.GetCofferCount(); ++k) {
      double quad[8];
      if (!cell.GetCoffer2D(k, quad)) continue;
      const CVector corners[4] = {{quad[0], quad[1], 0}, {quad[2], quad[3], 0}, {quad[4], quad[5], 0}, {quad[6], quad[7], 0}};
      for (CLineSurface* line : list) line->AddCofferCrossings(corners, 0, CLineSurfacePt::kCofferCrossing);
    }
  }
}

// A quick answer for a whole zone. True means that each point in it would pass IsPointInCellZone
// with the same tolerance; false only means that the points have to be tested one by one. The
// limits are therefore wider than the point test's: a tolerance of 0.4 gives a reach of about
// 0.566, and the axis clearance grows from 0.15 to about 0.212.
bool CSurface::IsCellZoneClear(const std::array<CVector, 4>& zone, double tolerance) const {
  // Whatever the metric of the border tests, a point farther than this passes them.
  const double reach = tolerance * std::sqrt(2.0) + 1e-6, clearance = std::sqrt(kAxisClearance2 * 2) + 1e-6;
  // One point can speak for the zone, because the outline checks that follow refuse any zone an
  // outline cuts or comes near.
  const CVector centre = (zone[0] + zone[2]) * 0.5;
  if (!IsInside2D(centre.x, centre.y)) return false;
  const auto outlineClear = [&](const double* points, int count, double limit) {
    for (int i = 0; i < count; ++i) {
      const int j = (i + 1) % count;
      const CVector a(points[2 * i], points[2 * i + 1], 0), b(points[2 * j], points[2 * j + 1], 0);
      // The box comparison comes first since it settles distant edges without the costlier
      // distance.
      if (!AreBoxesApart(a, b, zone, limit) && SegmentQuadDistance2(a, b, zone) <= limit * limit) return false;
    }
    return true;
  };
  if (!outlineClear(m_pPoints.get(), m_nPoints, reach)) return false;
  for (const auto& shaft : m_aShafts)
    if (!outlineClear(shaft->GetPoints(), shaft->GetCount(), reach)) return false;
  for (const CLineSurface* line : m_aCellLines) {
    if (line->GetCount() < 2) continue;
    const CLineSurfacePt &a = *line->GetPoint(0), &b = *line->GetPoint(line->GetCount() - 1);
    const CVector from(a.dX, a.dY, 0), to(b.dX, b.dY, 0);
    // This distance also counts around the line's ends, where the point test skips the line, so
    // some zones are refused whose points would pass.
    if (!AreBoxesApart(from, to, zone, clearance) && SegmentQuadDistance2(from, to, zone) <= clearance * clearance)
      return false;
  }
  for (const CEntity* entity : m_aContained)
    if (const auto* panel = dynamic_cast<const CSurfaceContainedAbacus*>(entity)) {
      if (!outlineClear(panel->GetContour2D().data(), panel->GetVertexCount(), reach)) return false;
      // A zone lying wholly within a panel can be far from its contour, so the centre has to be
      // tested too.
      if (panel->IsPointInside(centre.x, centre.y)) return false;
    }
  return true;
}

void CSurface::AddDropPanelCrossings(const std::vector<CLineSurface*>& list) const {
  for (const CEntity* entity : m_aContained)
    if (const auto* panel = dynamic_cast<const CSurfaceContainedAbacus*>(entity))
      for (CLineSurface* line : list) line->AddDropPanelCrossings(panel->GetContour2D().data(), panel->GetVertexCount());
}

void CSurface::BuildCells() {
  if (!m_cells.Build(*this)) return;
  const CMat4x4 toWorld = PlaneToWorld();
  if (HasThickness()) m_cells.BuildCofferBoxes(m_dPlaneD + std::min(m_dLevel1, m_dLevel2), toWorld);
  else m_cells.BuildFlatCoffers(m_dPlaneD, toWorld);
}

// The points are computed in the plane first and then turned into world points. They stay in the
// member, from which GetApplicationPoint copies them, so that call reports the latest computation.
int CSurface::ComputeApplicationPoint(const CVector& point, int& count1, int& count2, int flags) {
  m_applicationPoint.Compute(*this, point, count1, count2, flags);
  m_applicationPoint.BuildWorldPoints(m_vNormal, m_dPlaneD);
  return 1;
}

int CSurface::GetApplicationPoint(double* buffer1, int* ids1, int max1, double* buffer2, int* ids2, int max2) {
  return m_applicationPoint.CopyPoints(buffer1, ids1, max1, buffer2, ids2, max2);
}
