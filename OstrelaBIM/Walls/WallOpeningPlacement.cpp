// An opening on its host's panel: placement and clamping of P1-P2, following the wall, its box
// (trimmed at the wall's cross-sections) and rectangle, reveal sides, the filling's matrix,
// dimension setters and editing.
#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Linear/PointSymbol.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

// Compared with angles in ClampToPanel and with distances in ComputeRevealSides and
// TrimAtCrossSections, so a new value shifts both kinds of test.
constexpr double kEndTolerance = 0.001;
constexpr double kNoHostThickness = 0.1;
// What FitUnderWallTop leaves between the opening's head and the wall's top.
constexpr double kHeadClearance = 0.1;

// A vector no longer than kEpsilon comes back unnormalized, which avoids dividing by a length near
// zero. An opening whose ends coincide therefore has a Direction of almost zero length.
CVector UnitOrAsIs(const CVector& v) {
  CVector u = v.CopyAsPoint();
  if (u.Length() > kEpsilon) u.Normalize();
  return u;
}

}  // namespace

CVector CWallOpening::Direction() const { return UnitOrAsIs(m_end - m_start); }

int CWallOpening::GetEndPoints(CVector& p1, CVector& p2) const {
  p1 = m_start;
  p2 = m_end;
  return 1;
}

// Stores the points and nothing else: m_width, the filling's matrix and the box keep their values
// until a caller refreshes them.
const CVector& CWallOpening::SetEndPoints(const CVector& p1, const CVector& p2) {
  m_start = p1.CopyAsPoint();
  m_end = p2.CopyAsPoint();
  return m_end;
}

bool CWallOpening::GetVertex(int index, CVector& out) const {
  if (index != 0 && index != 1) return false;
  out = index == 0 ? m_start : m_end;
  return true;
}

void CWallOpening::MarkHostStale() const {
  const int stale = 1;
  if (m_host) m_host->SetSurfaceModelsStale(&stale);
}

// ---- Placement

int CWallOpening::PlaceOnWall(CWall* wall, int panel, const CVector& point) {
  // The point is dropped onto the panel's base line and the opening is centred on its foot. On a
  // panel from x = 0 to x = 5, a width of 1 and a point at (2, 0.3) give P1 at 1.5 and P2 at 2.5.
  // Thickness and eccentricity are taken over from the wall each time, replacing values set on the
  // opening.
  if (wall) {
    m_thickness = wall->GetThickness();
    m_eccentricity = wall->GetEccentricity();
    CVector a, b, foot;
    wall->GetPanelEndPoints(panel, a, b);
    // The ends go to the panel's ends first because Direction() reads them, so half below runs
    // along the panel. If the foot falls outside the panel, the opening keeps these two ends.
    m_start = a;
    m_end = b;
    if (GetPerpendicularFoot(point, a, b, foot, false) && IsPointOnSegment(foot, a, b, true)) {
      const CVector half = Direction() * (m_width / 2);
      m_start = foot - half;
      m_end = foot + half;
      ClampToPanel(wall, panel);
    }
    const int stale = 1;
    wall->SetSurfaceModelsStale(&stale);
  } else {
    // Without a wall there is no panel to give a direction, so the opening lies along the X axis,
    // centred on the point itself.
    m_thickness = kNoHostThickness;
    m_eccentricity = 0;
    m_start = point - CVector::AxisX * (m_width / 2);
    m_end = point + CVector::AxisX * (m_width / 2);
  }
  // The filling is updated after the clamping, which may have shortened m_width. Parameters and
  // matrix are both in place before ComputeFromParams runs.
  if (m_blockRef) {
    m_blockRef->SetParamValue("Ha", m_width);
    m_blockRef->SetParamValue("Hh", m_height);
    m_blockRef->SetColor(GetColor());
    PlaceFiller();
    m_blockRef->ComputeFromParams(nullptr);
  }
  UpdateBoundingCube();
  return 1;
}

int CWallOpening::PlaceBetweenPoints(CWall* wall, int panel, const CVector& a, const CVector& b) {
  m_width = b.Distance(a);
  return PlaceOnWall(wall, panel, (a + b) * 0.5);
}

// Runs the placement again about the present middle, which picks up the host's current thickness,
// eccentricity and panel ends.
int CWallOpening::UpdatePlacement() { return PlaceOnWall(m_host, m_panel, (m_start + m_end) * 0.5); }

// An end that has passed its panel end is seen from there at an angle other than zero to the
// panel, and is snapped back. With the panel starting at 0, an opening from -0.2 to 0.8 becomes 0
// to 0.8 and its width drops from 1 to 0.8: it is shortened, not shifted. Returns 1 only if an end
// moved.
int CWallOpening::ClampToPanel(CWall* wall, int panel) {
  if (!wall) return 0;
  CVector a, b;
  wall->GetPanelEndPoints(panel, a, b);
  bool moved = false;
  if (!IsWithin((b - a).GetAngle(m_start - a), 0, kEndTolerance)) m_start = a, moved = true;
  if (!IsWithin((a - b).GetAngle(m_end - b), 0, kEndTolerance)) m_end = b, moved = true;
  if (!moved) return 0;
  m_width = m_end.Distance(m_start);
  return 1;
}

// Keeps the opening at the same proportion of its panel while one wall point moves. The host must
// still hold the old point, because the old length and position are measured from its panel ends.
// If the end of a panel of length 4 moves out to 8, a middle at 1 goes to 2, with the width
// unchanged.
int CWallOpening::FollowWallPoint(int index, const CVector& point) {
  if (!m_host) return 0;
  CVector a, b;
  m_host->GetPanelEndPoints(m_panel, a, b);
  CVector moved = m_host->ModelToPlane(point);
  moved.z = a.z;
  // An index equal to the panel's means its first point moves; any other index is taken as the
  // second point.
  const CVector first = index == m_panel ? moved : a, second = index == m_panel ? b : moved;
  const double oldLength = b.Distance(a), newLength = second.Distance(first);
  const double along = a.Distance((m_start + m_end) * 0.5);
  const CVector direction = UnitOrAsIs(second - first);
  // An old panel of no length has no proportion to keep, so the middle goes to the first point.
  const CVector mid = first + direction * (oldLength > kEpsilon ? along * newLength / oldLength : 0);
  m_start = mid - direction * (m_width / 2);
  m_end = mid + direction * (m_width / 2);
  PlaceFiller();
  UpdateDisplayList();
  UpdateBoundingCube();
  return 1;
}

// Lowers the head first and gives up the elevation only if no height is left. Under a wall of 3,
// elevation 1 and height 2.5 become height 1.9; elevation 2.95 would leave -0.05, so the opening
// drops to elevation 0 with height 2.9. The box and the filling are not refreshed here.
int CWallOpening::FitUnderWallTop(const CWall& wall) {
  const double top = wall.GetHeight();
  if (m_elevation + m_height <= top + kEpsilon) return 1;
  m_height = top - m_elevation - kHeadClearance;
  if (m_height <= kEpsilon) m_elevation = 0, m_height = top - kHeadClearance;
  return 1;
}

void CWallOpening::FindPanelAgain() {
  if (m_host) {
    CVector footA, footB;
    // ProjectSegmentOntoPanel leaves its outputs alone when no panel matches, so starting from
    // m_panel keeps the present panel in that case.
    int panel = m_panel;
    double distance = 0;
    m_host->ProjectSegmentOntoPanel(m_start, m_end, footA, footB, panel, distance);
    m_panel = panel;
  }
  PlaceOnWall(m_host, m_panel, (m_start + m_end) * 0.5);
}

// ---- The filling's placement

CMat4x4& CWallOpening::GetInsertionMatrix(CMat4x4& out) const {
  // The origin is below P1 on the wall's right face, raised to the sill. With thickness 0.3 and
  // eccentricity 0.05 it lies 0.2 from the axis.
  const CVector origin = m_start + RightNormal() * (m_thickness / 2 + m_eccentricity) + m_growth * m_elevation;
  CMat4x4 toFrame;
  toFrame.SetWorldToOCS(origin, m_growth);
  out.SetRotationZ(std::atan2(m_end.y - m_start.y, m_end.x - m_start.x));
  out = out * toFrame.GetInverse();
  return out;
}

// Shifts by the same distance as in GetInsertionMatrix but the opposite way, from the right face
// back to the axis. On false, out is untouched and extra has not been applied, so the caller has
// to handle extra itself.
bool CWallOpening::GetBlockOffsetMatrix(CMat4x4& out, const CMat4x4* extra) const {
  const double s = m_thickness / 2 + m_eccentricity;
  if (IsNearZero(s)) return false;
  const CVector shift = RightNormal() * -s;
  out.SetIdentity();
  out.m[3][0] = shift.x;
  out.m[3][1] = shift.y;
  out.m[3][2] = shift.z;
  if (extra) out = out * *extra;
  return true;
}

void CWallOpening::PlaceFiller() {
  auto* filler = dynamic_cast<IPointSymbol*>(m_blockRef.get());
  if (!filler) return;
  CMat4x4 m;
  filler->SetMatrix(GetInsertionMatrix(m));
}

// ---- Dimension setters

int CWallOpening::SetHeight(double height) {
  // A value equal within kEpsilon returns early, so the host's surface models are not marked stale
  // for nothing.
  if (IsWithin(height, m_height, kEpsilon)) return 1;
  MarkHostStale();
  m_height = height;
  if (m_blockRef) m_blockRef->SetParamValue("Hh", height), PlaceFiller();
  UpdateBoundingCube();
  return 1;
}

// Shared by the setters whose value affects the filling's matrix but is not one of its parameters.
// The field is a reference to one of this opening's own members, and it must be set before
// PlaceFiller and UpdateBoundingCube read it.
bool CWallOpening::SetPlacedDimension(double& field, double value) {
  if (IsWithin(value, field, kEpsilon)) return true;
  MarkHostStale();
  field = value;
  PlaceFiller();
  UpdateBoundingCube();
  return true;
}

bool CWallOpening::SetElevation(double elevation) { return SetPlacedDimension(m_elevation, elevation); }
bool CWallOpening::SetThickness(double thickness) { return SetPlacedDimension(m_thickness, thickness); }
bool CWallOpening::SetEccentricity(double eccentricity) { return SetPlacedDimension(m_eccentricity, eccentricity); }

bool CWallOpening::SetWidth(double width) {
  if (IsWithin(width, m_width, kEpsilon)) return true;
  MarkHostStale();
  m_width = width;
  // Coincident ends give no direction to widen along, so PlaceOnWall takes it from the panel.
  // Otherwise the opening grows equally to both sides of its middle.
  if (m_start.IsEqual(m_end, kEpsilon)) {
    PlaceOnWall(m_host, m_panel, m_start);
  } else {
    const CVector mid = (m_start + m_end) * 0.5, half = Direction() * (width / 2);
    m_start = mid - half;
    m_end = mid + half;
    ClampToPanel(m_host, m_panel);
  }
  // Passes m_width and not the argument, since clamping may have reduced it.
  if (m_blockRef) m_blockRef->SetParamValue("Ha", m_width), PlaceFiller();
  UpdateBoundingCube();
  return true;
}

// ---- Editing

int CWallOpening::Transform(const CMat4x4& m) {
  CVector p1 = m_start.CopyAsPoint(), p2 = m_end.CopyAsPoint();
  p1.TransformPoint(m);
  p2.TransformPoint(m);
  // The ends are spaced by m_width again about the transformed middle, so a scale in the matrix
  // moves the opening without widening it.
  const CVector mid = (p1 + p2) * 0.5, half = UnitOrAsIs(p2 - p1) * (m_width / 2);
  m_start = mid - half;
  m_end = mid + half;
  PlaceFiller();
  MarkHostStale();
  ScaleTextureFactor(CVector(m.m[0][0], m.m[0][1], m.m[0][2]));
  UpdateBoundingCube();
  return 1;
}

int CWallOpening::Reverse() {
  std::swap(m_start, m_end);
  // Placement recomputes both ends along the panel found, so with a host their final order follows
  // that panel's direction.
  FindPanelAgain();
  UpdateDisplayList();
  return 1;
}

// The point must match a lower corner, P1 or P2 raised to the sill, or nothing changes and 0 is
// returned. The target is projected onto the opening's plane and then onto the sill line, so a
// drag alters the width but not the elevation. Dragging the second end of an opening from 1 to 2
// out to 3 gives width 2 about a middle at 2.
int CWallOpening::MovePoint(const CVector& point, const CVector& target) {
  const CVector lift = m_growth * m_elevation;
  const CVector low1 = m_start + lift, low2 = m_end + lift;
  const bool first = point.IsEqual(low1, kEpsilon);
  if (!first && !point.IsEqual(low2, kEpsilon)) return 0;
  const CPlane plane(low1, low2, low2 + m_growth);
  CVector foot;
  if (!GetPerpendicularFoot(plane.ProjectPoint(target), low1, low2, foot, false)) return 0;
  const CVector start = first ? foot - lift : m_start, end = first ? m_end : foot - lift;
  m_width = end.Distance(start);
  return PlaceOnWall(m_host, m_panel, (start + end) * 0.5);
}

int CWallOpening::RemovePointsInside(std::vector<CVector>& points) const {
  const CVector origin = m_start + m_growth * m_elevation, along = Direction(), up = UnitOrAsIs(m_growth);
  // Measures along the opening and up from the sill corner at P1. Depth is not tested, so points
  // on either wall face count as inside, as do points on the edges.
  auto inside = [&](const CVector& p) {
    const double x = (p - origin).Dot(along), y = (p - origin).Dot(up);
    return x >= -kEpsilon && x <= m_width + kEpsilon && y >= -kEpsilon && y <= m_height + kEpsilon;
  };
  points.erase(std::remove_if(points.begin(), points.end(), inside), points.end());
  return int(points.size());
}

// Returns 1 and a point amid the overlap when two openings on the same panel of the same host
// cross. Heights 0 to 2.1 and 1 to 2.2 overlap from 1 to 2.1, which raises the point by 1.55;
// openings that merely touch in height give 0.
int CWallOpening::KindQuery57(const CEntity& other, CVector& point) const {
  const auto* opening = dynamic_cast<const CWallOpening*>(&other);
  if (!opening || opening->m_hostHandle != m_hostHandle || opening->m_panel != m_panel) return 0;
  const double sill = std::max(m_elevation, opening->m_elevation);
  const double head = std::min(m_elevation + m_height, opening->m_elevation + opening->m_height);
  if (head <= sill + kEpsilon) return 0;
  if (!SegmentsIntersect3D(m_start, m_end, opening->m_start, opening->m_end)) return 0;
  // Picks from each opening the end that lies within the other. For spans 0 to 2 and 1 to 3 these
  // are 2 and 1, so the point falls at 1.5.
  const CVector& own = IsPointOnSegment(m_start, opening->m_start, opening->m_end, false) ? m_start : m_end;
  const CVector& theirs =
      IsPointOnSegment(opening->m_start, m_start, m_end, false) ? opening->m_start : opening->m_end;
  point = (own + theirs) * 0.5;
  point.z += (sill + head) / 2;
  return 1;
}

// ---- Geometry

void CWallOpening::SetRenderPoints(int count, bool withTop) {
  // Arrays of the right size are reused. An existing top outline stays allocated even when withTop
  // is false.
  if (m_renderPointCount != count || !m_baseOutline || (withTop && !m_topOutline)) {
    FreeRenderArrays();
    m_baseOutline = std::make_unique<CVector[]>(std::size_t(count));
    if (withTop) m_topOutline = std::make_unique<CVector[]>(std::size_t(count));
    m_renderPointCount = count;
  }
}

// Corners run right start, right end, left end, left start, with the top in the same order;
// OpeningRing and the trimming edges rely on these indices.
int CWallOpening::BuildSolid(const CMat4x4* m) {
  SetRenderPoints(4, true);
  // The eccentricity moves both faces without changing the thickness: 0.3 with 0.05 gives 0.2 to
  // the right and 0.1 to the left.
  const CVector right = RightNormal() * (m_thickness / 2 + m_eccentricity);
  const CVector left = RightNormal() * (m_thickness / 2 - m_eccentricity);
  const CVector sill = m_growth * m_elevation, rise = m_growth * m_height;
  const CVector bottom[] = {m_start + right + sill, m_end + right + sill, m_end - left + sill, m_start - left + sill};
  for (int k = 0; k < 4; ++k) {
    m_baseOutline[k] = bottom[k];
    m_topOutline[k] = bottom[k] + rise;
    if (m) m_baseOutline[k].TransformPoint(*m), m_topOutline[k].TransformPoint(*m);
  }
  if (!m_host) return 4;
  ComputeRevealSides();
  if (m_host->GetBasePointCount() >= 3) TrimAtCrossSections(m);
  return 4;
}

// Flags the sides where wall remains beside the opening; a side flush with the panel's end, base
// or top gets no reveal. Needs a host, which BuildSolid checks first.
void CWallOpening::ComputeRevealSides() {
  CVector a, b;
  m_host->GetPanelEndPoints(m_panel, a, b);
  m_revealSides = 0;
  if (!m_start.IsEqual(a, kEndTolerance)) m_revealSides |= kRevealStart;
  if (m_elevation + m_height < m_host->GetHeight() - kEpsilon) m_revealSides |= kRevealHead;
  if (!m_end.IsEqual(b, kEndTolerance)) m_revealSides |= kRevealEnd;
  if (m_elevation > kEpsilon) m_revealSides |= kRevealSill;
}

// Planes through the host's corners cut the opening's already transformed edges, so m must be the
// matrix the host's outline was built with. An outline built just for this is released at the end;
// one that was already there is left for its user.
void CWallOpening::TrimAtCrossSections(const CMat4x4* m) {
  const bool built = m_host->GetBaseOutline() != nullptr;
  if (!built) m_host->BuildSolid(m);
  int a = 0, b = 0, c = 0, dd = 0;
  if (m_host->GetFaceCorners(m_panel, true, a, b, c, dd)) {
    const CVector* hostBottom = m_host->GetBaseOutline();
    const CVector* hostTop = m_host->GetTopOutline();
    const CPlane start(hostBottom[a], hostTop[a], hostBottom[dd]);
    const CPlane end(hostTop[c], hostBottom[c], hostBottom[b]);
    struct Edge {
      CVector* from;
      CVector* to;
    };
    const Edge edges[] = {{&m_baseOutline[0], &m_baseOutline[1]},
                          {&m_baseOutline[3], &m_baseOutline[2]},
                          {&m_topOutline[0], &m_topOutline[1]},
                          {&m_topOutline[3], &m_topOutline[2]}};
    // An end is replaced only if the plane crosses within the edge, so trimming can shorten the
    // box but not lengthen it beyond the tolerance.
    for (const bool atStart : {true, false})
      for (const Edge& edge : edges) {
        CVector crossing;
        const CPlane& plane = atStart ? start : end;
        if (!plane.GetLineIntersection(*edge.from, *edge.to, crossing) ||
            !IsPointOnSegmentEx(crossing, *edge.from, *edge.to, true, kEndTolerance))
          continue;
        crossing.w = 1;
        *(atStart ? edge.from : edge.to) = crossing;
      }
  }
  if (!built) m_host->FreeRenderArrays();
}

// The whole upright rectangle goes into the base outline, lower edge first and then back along the
// head, unlike BuildSolid, which splits the box between two arrays.
int CWallOpening::BuildAxis(const CMat4x4* m) {
  SetRenderPoints(4, false);
  const CVector sill = m_growth * m_elevation, rise = m_growth * m_height;
  const CVector rect[] = {m_start + sill, m_end + sill, m_end + sill + rise, m_start + sill + rise};
  for (int k = 0; k < 4; ++k) {
    m_baseOutline[k] = rect[k];
    if (m) m_baseOutline[k].TransformPoint(*m);
  }
  return 4;
}

// Must follow any change to points or dimensions. It rebuilds the render outline untransformed, so
// an outline made earlier with a matrix is overwritten.
void CWallOpening::UpdateBoundingCube() {
  BuildSolid(nullptr);
  m_box.SetFromPoints(m_baseOutline.get(), HasHeight() ? m_topOutline.get() : nullptr, 4);
}

bool CWallOpening::GetPoint(int index, CVector& out) const {
  if (index != 0 && index != 1) return false;
  out = index == 0 ? m_start : m_end;
  return true;
}

int CWallOpening::GetCenterPoint(CVector& out) const {
  out = (m_start + m_end) * 0.5;
  out.z += m_elevation + m_height / 2;
  return 1;
}

int CWallOpening::GetNormal(int, CVector& out) const {
  out = RightNormal();
  return 1;
}

int CWallOpening::Discretize(int face, double spacing, std::vector<CVector*>& points, CVector& normal, bool& borrowed,
                             int) {
  borrowed = false;
  if (face != 0 || spacing <= 0 || IsDegenerate()) return 0;
  normal = RightNormal();
  const CVector sill = m_growth * m_elevation;
  std::vector<CVector> samples;
  DiscretizeStrip(m_start + sill, m_end + sill, m_growth, 0, m_height, spacing, samples);
  for (CVector& p : samples) {
    p.w = 1;
    // The samples are copied to the heap one by one and appended, leaving what the vector already
    // held in place.
    points.push_back(new CVector(p));
  }
  return int(samples.size());
}
