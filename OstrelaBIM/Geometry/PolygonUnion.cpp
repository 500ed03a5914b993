#include "OstrelaBIM/Geometry/PolygonUnion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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

// Cells far wider than the tolerance (1e-10 in every use): a point's equals lie in its own cell
// or, near a border, in a neighbour.
constexpr double kPointCell = 1e-6;

// Coordinates beyond this (or not finite) are kept out of the grid and found by a scan.
bool IsGridPoint(double x, double y) { return std::fabs(x) < 1e12 && std::fabs(y) < 1e12; }

// A grid cell's key; cells may share one, as every candidate's coordinates are compared anyway.
unsigned long long CellKey(long long ix, long long iy) {
  return static_cast<unsigned long long>(ix) * 0x9E3779B97F4A7C15ULL ^ static_cast<unsigned long long>(iy);
}

// The key of a segment's two ends, whichever way it runs.
unsigned long long PairKey(int a, int b) {
  return static_cast<unsigned long long>(std::uint32_t(std::min(a, b))) << 32 | std::uint32_t(std::max(a, b));
}

long long CellIndex(double v) { return static_cast<long long>(std::floor(v / kPointCell)); }

// A segment over more cells of the segment grid than this a side is looked at by every edge.
constexpr double kMaxCellSpan = 64;

// Whether the ranges [a0, a1] and [b0, b1], in any order, come within the margin of each other.
bool RangesMeet(double a0, double a1, double b0, double b1, double margin) {
  return std::max(a0, a1) + margin >= std::min(b0, b1) && std::max(b0, b1) + margin >= std::min(a0, a1);
}

}  // namespace

C2DPolygonUnion::Bounds C2DPolygonUnion::BoundsOf(const C2DPolygonContour& contour) {
  Bounds b{contour.points[0], contour.points[1], contour.points[0], contour.points[1]};
  for (std::size_t i = 0; i + 1 < contour.points.size(); i += 2) {
    b.minX = std::min(b.minX, contour.points[i]);
    b.maxX = std::max(b.maxX, contour.points[i]);
    b.minY = std::min(b.minY, contour.points[i + 1]);
    b.maxY = std::max(b.maxY, contour.points[i + 1]);
  }
  return b;
}

int C2DPolygonUnion::FindPoint(double x, double y) const {
  const auto matches = [&](int i) {
    return std::fabs(m_points[std::size_t(i)].x - x) <= m_tolerance &&
           std::fabs(m_points[std::size_t(i)].y - y) <= m_tolerance;
  };
  if (!IsGridPoint(x, y) || m_tolerance >= kPointCell) {
    for (std::size_t i = 0; i < m_points.size(); ++i)
      if (matches(int(i))) return int(i);
    return -1;
  }
  // The cells the tolerance box around the point reaches: nearly always the point's own alone.
  int found = -1;
  for (long long ix = CellIndex(x - m_tolerance); ix <= CellIndex(x + m_tolerance); ++ix)
    for (long long iy = CellIndex(y - m_tolerance); iy <= CellIndex(y + m_tolerance); ++iy) {
      const auto cell = m_pointCells.find(CellKey(ix, iy));
      if (cell == m_pointCells.end()) continue;
      for (int i : cell->second)
        if ((found < 0 || i < found) && matches(i)) found = i;
    }
  return found;
}

int C2DPolygonUnion::AppendPoint(double x, double y) {
  m_points.push_back({x, y});
  const int k = int(m_points.size()) - 1;
  if (IsGridPoint(x, y)) m_pointCells[CellKey(CellIndex(x), CellIndex(y))].push_back(k);
  return k;
}

void C2DPolygonUnion::RegisterSegment(std::size_t i) {
  const C2DPolygonPt& a = m_points[std::size_t(m_segments[i].start)];
  const C2DPolygonPt& b = m_points[std::size_t(m_segments[i].end)];
  m_longestSegment = std::max(m_longestSegment, std::fabs(b.x - a.x) + std::fabs(b.y - a.y));
  const double x0 = std::min(a.x, b.x) / m_segmentCell, x1 = std::max(a.x, b.x) / m_segmentCell;
  const double y0 = std::min(a.y, b.y) / m_segmentCell, y1 = std::max(a.y, b.y) / m_segmentCell;
  if (!(x1 - x0 <= kMaxCellSpan && y1 - y0 <= kMaxCellSpan && IsGridPoint(x0, y0) && IsGridPoint(x1, y1))) {
    m_wideSegments.push_back(int(i));
    return;
  }
  for (long long ix = std::llround(std::floor(x0)); ix <= std::llround(std::floor(x1)); ++ix)
    for (long long iy = std::llround(std::floor(y0)); iy <= std::llround(std::floor(y1)); ++iy)
      m_segmentCells[CellKey(ix, iy)].push_back(int(i));
}

std::vector<int> C2DPolygonUnion::SegmentsNear(double x0, double y0, double x1, double y1, double margin) const {
  const double cx0 = (std::min(x0, x1) - margin) / m_segmentCell, cx1 = (std::max(x0, x1) + margin) / m_segmentCell;
  const double cy0 = (std::min(y0, y1) - margin) / m_segmentCell, cy1 = (std::max(y0, y1) + margin) / m_segmentCell;
  std::vector<int> near;
  if (!(cx1 - cx0 <= kMaxCellSpan && cy1 - cy0 <= kMaxCellSpan && IsGridPoint(cx0, cy0) && IsGridPoint(cx1, cy1))) {
    for (std::size_t i = 0; i < m_segments.size(); ++i) near.push_back(int(i));
    return near;
  }
  near = m_wideSegments;
  for (long long ix = std::llround(std::floor(cx0)); ix <= std::llround(std::floor(cx1)); ++ix)
    for (long long iy = std::llround(std::floor(cy0)); iy <= std::llround(std::floor(cy1)); ++iy) {
      const auto cell = m_segmentCells.find(CellKey(ix, iy));
      if (cell != m_segmentCells.end()) near.insert(near.end(), cell->second.begin(), cell->second.end());
    }
  std::sort(near.begin(), near.end());
  near.erase(std::unique(near.begin(), near.end()), near.end());
  return near;
}

void C2DPolygonUnion::SplitAtPoint(int k) {
  const C2DPolygonPt p = m_points[std::size_t(k)];
  // The on-segment test's band reaches the tolerance around the segment, a little more at corners.
  const double band = 2 * m_tolerance;
  const std::size_t before = m_segments.size();
  for (int i : SegmentsNear(p.x, p.y, p.x, p.y, band)) {
    C2DPolygonSegment& s = m_segments[std::size_t(i)];
    if (s.start == k || s.end == k) continue;
    const C2DPolygonPt& a = m_points[std::size_t(s.start)];
    const C2DPolygonPt& b = m_points[std::size_t(s.end)];
    if (!RangesMeet(a.x, b.x, p.x, p.x, band) || !RangesMeet(a.y, b.y, p.y, p.y, band)) continue;
    if (!IsPointOnSegment2D(p.x, p.y, a.x, a.y, b.x, b.y, m_tolerance)) continue;
    const int end = s.end;
    s.end = k;
    m_segments.push_back({k, end});
  }
  for (std::size_t i = before; i < m_segments.size(); ++i) RegisterSegment(i);
}

void C2DPolygonUnion::SplitByEdge(std::vector<C2DPolygonSegment>& list, int a, int b, const std::vector<int>* only) {
  const double ax = m_points[std::size_t(a)].x, ay = m_points[std::size_t(a)].y;
  const double ex = m_points[std::size_t(b)].x - ax, ey = m_points[std::size_t(b)].y - ay;
  std::vector<C2DPolygonSegment> pieces;
  const std::size_t n = only ? only->size() : list.size();
  for (std::size_t at = 0; at < n; ++at) {
    C2DPolygonSegment& s = list[only ? std::size_t((*only)[at]) : at];
    if (s.start == a || s.start == b || s.end == a || s.end == b) continue;
    const double sx = m_points[std::size_t(s.start)].x, sy = m_points[std::size_t(s.start)].y;
    const double dx = m_points[std::size_t(s.end)].x - sx, dy = m_points[std::size_t(s.end)].y - sy;
    // Crossings count a little past either end (kSlack of each length): no crossing without the
    // two boxes so widened meeting.
    const double reach = kSlack * (std::fabs(dx) + std::fabs(dy) + std::fabs(ex) + std::fabs(ey)) + m_tolerance;
    if (!RangesMeet(sx, sx + dx, ax, ax + ex, reach) || !RangesMeet(sy, sy + dy, ay, ay + ey, reach)) continue;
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
  const Bounds given = BoundsOf(contour);
  for (std::size_t i = 0; i < m_contours.size(); ++i) {
    const Bounds& b = m_contourBounds[i];
    if (RangesMeet(b.minX, b.maxX, given.minX, given.maxX, kSnapRadius) &&
        RangesMeet(b.minY, b.maxY, given.minY, given.maxY, kSnapRadius))
      SnapTo(contour, m_contours[i], kSnapRadius);
  }
  m_contours.push_back(contour);
  m_contourBounds.push_back(BoundsOf(contour));
  if (m_segmentCell == 0.0) {
    const Bounds& b = m_contourBounds.back();
    const double side = std::max(b.maxX - b.minX, b.maxY - b.minY);
    m_segmentCell = std::isfinite(side) && side > 1e-6 ? side : 1.0;
  }
  {
    const Bounds& b = m_contourBounds.back();
    const double band = 2 * m_tolerance;
    const double x0 = (b.minX - band) / m_segmentCell, x1 = (b.maxX + band) / m_segmentCell;
    const double y0 = (b.minY - band) / m_segmentCell, y1 = (b.maxY + band) / m_segmentCell;
    const int index = int(m_contours.size()) - 1;
    if (x1 - x0 <= kMaxCellSpan && y1 - y0 <= kMaxCellSpan && IsGridPoint(x0, y0) && IsGridPoint(x1, y1)) {
      for (long long ix = std::llround(std::floor(x0)); ix <= std::llround(std::floor(x1)); ++ix)
        for (long long iy = std::llround(std::floor(y0)); iy <= std::llround(std::floor(y1)); ++iy)
          m_contourCells[CellKey(ix, iy)].push_back(index);
    } else {
      m_wideContours.push_back(index);
    }
  }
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
    const C2DPolygonPt& a = m_points[std::size_t(s)];
    const C2DPolygonPt& b = m_points[std::size_t(e)];
    const double reach =
        kSlack * (std::fabs(b.x - a.x) + std::fabs(b.y - a.y) + m_longestSegment) + 2 * m_tolerance;
    std::vector<int> near = SegmentsNear(a.x, a.y, b.x, b.y, reach);
    const std::size_t before = m_segments.size();
    SplitByEdge(m_segments, s, e, &near);
    // The pieces cut off lie within their segments, so they are near the edge too.
    for (std::size_t k = before; k < m_segments.size(); ++k) {
      RegisterSegment(k);
      near.push_back(int(k));
    }
    std::vector<C2DPolygonSegment> edge{{s, e}};
    for (int j : near) SplitByEdge(edge, m_segments[std::size_t(j)].start, m_segments[std::size_t(j)].end);
    for (const C2DPolygonSegment& piece : edge) {
      m_segments.push_back(piece);
      RegisterSegment(m_segments.size() - 1);
    }
  }
  return 1;
}

void C2DPolygonUnion::CountContour(std::size_t i, double x, double y, Classification& c) const {
  // Outside a contour's box, widened by the near test's band, a point is neither on it nor in it.
  const double band = 2 * m_tolerance;
  const Bounds& b = m_contourBounds[i];
  if (x < b.minX - band || x > b.maxX + band || y < b.minY - band || y > b.maxY + band) return;
  const C2DPolygonContour& contour = m_contours[i];
  if (IsPointNearPolyline2D(x, y, contour.points.data(), contour.Count(), true, m_tolerance)) ++c.onEdge;
  else if (IsPointInPolygon2D(x, y, contour.points.data(), contour.Count())) ++c.inside;
}

C2DPolygonUnion::Classification C2DPolygonUnion::ClassifyPoint(double x, double y) const {
  Classification c;
  const double cx = x / m_segmentCell, cy = y / m_segmentCell;
  if (!IsGridPoint(cx, cy)) {
    for (std::size_t i = 0; i < m_contours.size(); ++i) CountContour(i, x, y, c);
    return c;
  }
  for (int i : m_wideContours) CountContour(std::size_t(i), x, y, c);
  const auto cell = m_contourCells.find(CellKey(std::llround(std::floor(cx)), std::llround(std::floor(cy))));
  if (cell != m_contourCells.end())
    for (int i : cell->second) CountContour(std::size_t(i), x, y, c);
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
  // The segments of each pair of points, in list order.
  std::unordered_map<unsigned long long, std::vector<std::size_t>> byPair;
  for (std::size_t i = 0; i < m_segments.size(); ++i) {
    const C2DPolygonSegment& s = m_segments[i];
    byPair[PairKey(s.start, s.end)].push_back(i);
  }
  std::vector<bool> marked(m_segments.size(), false);
  for (std::size_t i = 0; i < m_segments.size(); ++i) {
    if (marked[i]) continue;
    const C2DPolygonSegment& s = m_segments[i];
    const std::vector<std::size_t>& group = byPair[PairKey(s.start, s.end)];
    std::vector<std::size_t> copies;
    for (std::size_t j : group)
      if (j > i && !marked[j]) copies.push_back(j);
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
int C2DPolygonUnion::FindNextSegment(int prev, int cur, const std::vector<std::vector<int>>& incident,
                                     std::vector<bool>& used) const {
  const C2DPolygonPt& c = m_points[std::size_t(cur)];
  const C2DPolygonPt& p = m_points[std::size_t(prev)];
  const double back = std::atan2(p.y - c.y, p.x - c.x);
  int best = -1, bestNext = -1;
  double bestTurn = 0.0;
  for (int i : incident[std::size_t(cur)]) {
    if (used[std::size_t(i)]) continue;
    const C2DPolygonSegment& s = m_segments[std::size_t(i)];
    int next = -1;
    if (s.start == cur && s.end != prev) next = s.end;
    else if (s.end == cur && s.start != prev) next = s.start;
    if (next < 0) continue;
    const C2DPolygonPt& n = m_points[std::size_t(next)];
    double turn = std::atan2(n.y - c.y, n.x - c.x) - back;
    while (turn <= 0) turn += 2 * kPi;
    while (turn > 2 * kPi) turn -= 2 * kPi;
    if (best < 0 || turn < bestTurn) {
      best = i;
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
  // The segments at each point, in list order.
  std::vector<std::vector<int>> incident(m_points.size());
  for (std::size_t i = 0; i < m_segments.size(); ++i) {
    incident[std::size_t(m_segments[i].start)].push_back(int(i));
    if (m_segments[i].end != m_segments[i].start) incident[std::size_t(m_segments[i].end)].push_back(int(i));
  }
  std::vector<bool> used(m_segments.size(), false);
  for (std::size_t i = 0; i < m_segments.size(); ++i) {
    if (used[i]) continue;
    used[i] = true;
    Outline outline;
    AppendOutlinePoint(outline, unsigned(m_segments[i].start));
    AppendOutlinePoint(outline, unsigned(m_segments[i].end));
    int prev = m_segments[i].start, cur = m_segments[i].end;
    bool closed = false;
    for (int next = FindNextSegment(prev, cur, incident, used); next >= 0;
       next = FindNextSegment(prev, cur, incident, used)) {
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
