#include "OstrelaBIM/Geometry/PolygonUnion.h"

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Geometry/Vector.h"

namespace {

// Vertices of a later polygon this close to an earlier polygon's vertex take its place exactly.
constexpr double kSnapRadius = 0.001;
// Slack on crossing parameters and on the snapping distance.
constexpr double kSlack = 1e-8;
// How far off a shared segment its two sides are probed.
constexpr double kProbeOffset = 1e-4;

bool WithinUnit(double s) { return s >= -kSlack && s <= 1 + kSlack; }

bool SamePair(const C2DPolygonSegment& a, const C2DPolygonSegment& b) {
  return (a.start == b.start && a.end == b.end) || (a.start == b.end && a.end == b.start);
}

// Every vertex of `contour` within the radius of a vertex of `other` takes that vertex's place (the
// last such vertex wins); a vertex on the radius itself stays.
void SnapTo(C2DPolygonContour& contour, const C2DPolygonContour& other, double radius) {
  const double r2 = radius * radius;
  for (std::size_t p = 0; p + 1 < contour.points.size(); p += 2)
    for (std::size_t q = 0; q + 1 < other.points.size(); q += 2) {
      const double dx = contour.points[p] - other.points[q], dy = contour.points[p + 1] - other.points[q + 1];
      const double d2 = dx * dx + dy * dy;
      if (d2 < r2 && (d2 < r2 - kSlack || d2 > r2 + kSlack)) {
        contour.points[p] = other.points[q];
        contour.points[p + 1] = other.points[q + 1];
      }
    }
}

}  // namespace

int C2DPolygonUnion::FindPoint(double x, double y) const {
  for (std::size_t i = 0; i < m_points.size(); ++i)
    if (std::fabs(m_points[i].x - x) <= m_tolerance && std::fabs(m_points[i].y - y) <= m_tolerance) return int(i);
  return -1;
}

int C2DPolygonUnion::AppendPoint(double x, double y) {
  m_points.push_back({x, y});
  return int(m_points.size()) - 1;
}

void C2DPolygonUnion::SplitAtPoint(int k) {
  const C2DPolygonPt p = m_points[std::size_t(k)];
  std::vector<C2DPolygonSegment> pieces;
  for (C2DPolygonSegment& s : m_segments) {
    if (s.start == k || s.end == k) continue;
    const C2DPolygonPt& a = m_points[std::size_t(s.start)];
    const C2DPolygonPt& b = m_points[std::size_t(s.end)];
    if (!IsPointOnSegment2D(p.x, p.y, a.x, a.y, b.x, b.y, m_tolerance)) continue;
    pieces.push_back({k, s.end});
    s.end = k;
  }
  m_segments.insert(m_segments.end(), pieces.begin(), pieces.end());
}

void C2DPolygonUnion::SplitByEdge(std::vector<C2DPolygonSegment>& list, int a, int b) {
  const double ax = m_points[std::size_t(a)].x, ay = m_points[std::size_t(a)].y;
  const double ex = m_points[std::size_t(b)].x - ax, ey = m_points[std::size_t(b)].y - ay;
  std::vector<C2DPolygonSegment> pieces;
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    C2DPolygonSegment& s = list[i];
    if (s.start == a || s.start == b || s.end == a || s.end == b) continue;
    const double sx = m_points[std::size_t(s.start)].x, sy = m_points[std::size_t(s.start)].y;
    const double dx = m_points[std::size_t(s.end)].x - sx, dy = m_points[std::size_t(s.end)].y - sy;
    const double det = ey * dx - ex * dy;
    if (std::fabs(det) <= m_tolerance) continue;
    const double wx = ax - sx, wy = ay - sy;
    const double alongS = (wx * ey - ex * wy) / det;
    const double alongEdge = (wx * dy - dx * wy) / det;
    if (!WithinUnit(alongS) || !WithinUnit(alongEdge)) continue;
    const double x = sx + alongS * dx, y = sy + alongS * dy;
    int k = FindPoint(x, y);
    if (k < 0) k = AppendPoint(x, y);
    if (k == s.start || k == s.end) continue;
    pieces.push_back({k, s.end});
    s.end = k;
  }
  list.insert(list.end(), pieces.begin(), pieces.end());
}

int C2DPolygonUnion::AddContour(const double* points, int count, const CPlane& plane) {
  if (&plane != &m_plane) m_plane = plane;
  if (!points || count <= 0) return 1;
  C2DPolygonContour contour;
  contour.points.assign(points, points + 2 * std::size_t(count));
  for (const C2DPolygonContour& earlier : m_contours) SnapTo(contour, earlier, kSnapRadius);
  m_contours.push_back(contour);
  const std::vector<double>& p = m_contours.back().points;
  auto pointIndex = [&](int i) {
    int k = FindPoint(p[2 * std::size_t(i)], p[2 * std::size_t(i) + 1]);
    if (k >= 0) return k;
    k = AppendPoint(p[2 * std::size_t(i)], p[2 * std::size_t(i) + 1]);
    SplitAtPoint(k);
    return k;
  };
  for (int i = 0; i < count; ++i) {
    const int s = pointIndex(i);
    const int e = pointIndex((i + 1) % count);
    if (s == e) continue;  // a repeated vertex makes no edge
    SplitByEdge(m_segments, s, e);
    std::vector<C2DPolygonSegment> edge{{s, e}};
    for (std::size_t j = 0; j < m_segments.size(); ++j) SplitByEdge(edge, m_segments[j].start, m_segments[j].end);
    m_segments.insert(m_segments.end(), edge.begin(), edge.end());
  }
  return 1;
}

C2DPolygonUnion::Classification C2DPolygonUnion::ClassifyPoint(double x, double y) const {
  Classification c;
  for (const C2DPolygonContour& contour : m_contours) {
    if (IsPointNearPolyline2D(x, y, contour.points.data(), contour.Count(), true, m_tolerance)) ++c.onEdge;
    else if (IsPointInPolygon2D(x, y, contour.points.data(), contour.Count())) ++c.inside;
  }
  return c;
}

void C2DPolygonUnion::RemoveInsideSegments() {
  std::erase_if(m_segments, [&](const C2DPolygonSegment& s) {
    const C2DPolygonPt& a = m_points[std::size_t(s.start)];
    const C2DPolygonPt& b = m_points[std::size_t(s.end)];
    return ClassifyPoint((a.x + b.x) / 2, (a.y + b.y) / 2).inside >= 1;
  });
}

// A segment that polygons share and that has the union on both sides is interior, however many
// polygons share it, and every copy goes; one that has it on one side only is the same piece of
// outline more than once, kept once.
void C2DPolygonUnion::RemoveSharedInteriorSegments() {
  std::vector<bool> marked(m_segments.size(), false);
  for (std::size_t i = 0; i < m_segments.size(); ++i) {
    if (marked[i]) continue;
    std::vector<std::size_t> copies;
    for (std::size_t j = i + 1; j < m_segments.size(); ++j)
      if (!marked[j] && SamePair(m_segments[i], m_segments[j])) copies.push_back(j);
    if (copies.empty()) continue;
    const C2DPolygonPt& a = m_points[std::size_t(m_segments[i].start)];
    const C2DPolygonPt& b = m_points[std::size_t(m_segments[i].end)];
    CVector normal = CVector(b.x - a.x, b.y - a.y, 0).CrossProduct(CVector(0, 0, 1));
    if (normal.Length() > kSlack) normal.Normalize();
    const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
    const double nx = normal.x * kProbeOffset, ny = normal.y * kProbeOffset;
    for (std::size_t j : copies) marked[j] = true;
    if (ClassifyPoint(mx - nx, my - ny).inside >= 1 && ClassifyPoint(mx + nx, my + ny).inside >= 1) marked[i] = true;
  }
  std::size_t k = 0;
  std::erase_if(m_segments, [&](const C2DPolygonSegment&) { return marked[k++]; });
}

// Where outlines touch at a vertex, more than one segment goes on from it. Going straight across
// would cross from one lobe into the other and wind it backwards; the segment next to the one
// arriving, counter-clockwise around the vertex, keeps to the touching outlines.
int C2DPolygonUnion::FindNextSegment(int prev, int cur, std::vector<bool>& used) const {
  const C2DPolygonPt& c = m_points[std::size_t(cur)];
  const C2DPolygonPt& p = m_points[std::size_t(prev)];
  const double back = std::atan2(p.y - c.y, p.x - c.x);
  int best = -1, bestNext = -1;
  double bestTurn = 0.0;
  for (std::size_t i = 0; i < m_segments.size(); ++i) {
    if (used[i]) continue;
    const C2DPolygonSegment& s = m_segments[i];
    int next = -1;
    if (s.start == cur && s.end != prev) next = s.end;
    else if (s.end == cur && s.start != prev) next = s.start;
    if (next < 0) continue;
    const C2DPolygonPt& n = m_points[std::size_t(next)];
    double turn = std::atan2(n.y - c.y, n.x - c.x) - back;
    while (turn <= 0) turn += 2 * kPi;
    while (turn > 2 * kPi) turn -= 2 * kPi;
    if (best < 0 || turn < bestTurn) {
      best = int(i);
      bestNext = next;
      bestTurn = turn;
    }
  }
  if (best >= 0) used[std::size_t(best)] = true;
  return bestNext;
}

// (P - A) x (B - A): zero when P lies on the line through A and B.
double C2DPolygonUnion::Cross(unsigned p, unsigned a, unsigned b) const {
  const C2DPolygonPt &P = m_points[p], &A = m_points[a], &B = m_points[b];
  return (P.x - A.x) * (B.y - A.y) - (P.y - A.y) * (B.x - A.x);
}

// A point on the line of the last two replaces the last, so collinear runs keep their ends only.
void C2DPolygonUnion::AppendOutlinePoint(Outline& outline, unsigned k) const {
  const std::size_t n = outline.size();
  if (n >= 2 && std::fabs(Cross(k, outline[n - 2], outline[n - 1])) <= m_tolerance) outline.back() = k;
  else outline.push_back(k);
}

void C2DPolygonUnion::CloseOutline(Outline& outline) const {
  std::size_t n = outline.size();
  if (n > 2 && std::fabs(Cross(outline.front(), outline[n - 1], outline[n - 2])) <= m_tolerance) outline.pop_back();
  n = outline.size();
  if (n >= 3 && std::fabs(Cross(outline[1], outline.front(), outline[n - 1])) <= m_tolerance)
    outline.erase(outline.begin());
}

int C2DPolygonUnion::Compute() {
  if (m_computed) return int(m_outlines.size());
  m_computed = true;
  RemoveInsideSegments();
  RemoveSharedInteriorSegments();
  std::vector<bool> used(m_segments.size(), false);
  for (std::size_t i = 0; i < m_segments.size(); ++i) {
    if (used[i]) continue;
    used[i] = true;
    Outline outline;
    AppendOutlinePoint(outline, unsigned(m_segments[i].start));
    AppendOutlinePoint(outline, unsigned(m_segments[i].end));
    int prev = m_segments[i].start, cur = m_segments[i].end;
    bool closed = false;
    for (int next = FindNextSegment(prev, cur, used); next >= 0; next = FindNextSegment(prev, cur, used)) {
      if (unsigned(next) == outline.front()) {
        CloseOutline(outline);
        closed = true;
        break;
      }
      AppendOutlinePoint(outline, unsigned(next));
      prev = cur;
      cur = next;
    }
    if (closed && outline.size() > 2) m_outlines.push_back(std::move(outline));
  }
  return int(m_outlines.size());
}

int C2DPolygonUnion::GetContourSize(int i) const {
  return i >= 0 && std::size_t(i) < m_outlines.size() ? int(m_outlines[std::size_t(i)].size()) : 0;
}

int C2DPolygonUnion::GetContour(int i, double* points, int count) const {
  if (i < 0 || std::size_t(i) >= m_outlines.size()) return 0;
  const Outline& outline = m_outlines[std::size_t(i)];
  const std::size_t n = std::min(outline.size(), std::size_t(std::max(count, 0)));
  for (std::size_t k = 0; k < n; ++k) {
    points[2 * k] = m_points[outline[k]].x;
    points[2 * k + 1] = m_points[outline[k]].y;
  }
  return 1;
}
