// The cloud's values range and its contour levels: for equally spaced values, the segments where
// the surface of the point values (linear inside each triangle) crosses the value.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <optional>

#include "OstrelaBIM/Exchange/PointCells.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "Platform/Ui/App.h"

namespace {

constexpr double kTolerance = 1e-8;
constexpr int kFixedRangeLevels = 20;

bool AtMost(double a, double b) { return a < b || IsWithin(a, b, kTolerance); }
bool IsSamePlanPosition(const CVector& a, const CVector& b) {
  return IsWithin(a.x, b.x, kTolerance) && IsWithin(a.y, b.y, kTolerance);
}
CVector Plan(const CVector& p) { return CVector(p.x, p.y, 0); }

// A triangle's corner with its value, read once for all the levels the triangle meets.
struct Corner {
  const CPointsCloudPoint* point;
  double value;
};

// Where a level crosses an edge: nowhere, at one of its corners, or inside it.
enum class Crossing { kNone, kAtCorner, kInside };

// The crossing of the level value on the edge p-q, linear in the values.
Crossing InterpolateLevelOnEdge(const Corner& p, const Corner& q, double v, CVector& crossing) {
  const double a = p.value, b = q.value;
  if (!((AtMost(a, v) && AtMost(v, b)) || (AtMost(b, v) && AtMost(v, a)))) return Crossing::kNone;
  if (IsWithin(v, a, kTolerance) || IsWithin(v, b, kTolerance)) {
    const CPointsCloudPoint& at = *(IsWithin(v, a, kTolerance) ? p : q).point;
    crossing.x = at.x, crossing.y = at.y, crossing.z = at.z;
    return Crossing::kAtCorner;
  }
  // By value, not by the triangle's turn: both triangles of the edge find the same point.
  const Corner& from = a > b ? q : p;
  const Corner& to = a > b ? p : q;
  const double low = from.value, high = to.value;
  const double fraction = (v - low) / (high - low);
  crossing.x = from.point->x + fraction * (to.point->x - from.point->x);
  crossing.y = from.point->y + fraction * (to.point->y - from.point->y);
  crossing.z = IsWithin(high, low, kTolerance) ? from.point->z : from.point->z + fraction * (to.point->z - from.point->z);
  return Crossing::kInside;
}

// A crossing at least this far in plan from every other side of its edge's two triangles is many
// times the end tolerance away from any end of another triangle's segment.
constexpr double kIsolation = 1e-7;

// Whether x lies farther than kIsolation in plan from the line through a and b, so from the
// segment a-b; taken in one order so that both triangles of an edge answer alike.
bool IsFarFrom(const CVector& x, const CPointsCloudPoint* a, const CPointsCloudPoint* b) {
  if (std::less<const CPointsCloudPoint*>()(b, a)) std::swap(a, b);
  const double ex = b->x - a->x, ey = b->y - a->y;
  const double cross = ex * (x.y - a->y) - ey * (x.x - a->x);
  return cross * cross > kIsolation * kIsolation * (ex * ex + ey * ey);
}

// A triangle's corners and the levels it meets, as [first, last) in the ascending values.
struct LevelTriangle {
  Corner corners[3];
  int first, last;
};

// The triangles across the sides of a triangulation in plan whose triangles do not overlap.
class TriangleSides {
 public:
  TriangleSides(const std::vector<int>& neighbours, const std::vector<LevelTriangle>& triangles)
      : m_neighbours(neighbours), m_triangles(triangles) {}
  // The triangle across side i of triangle t (corners i and i + 1) when the crossing x inside that
  // side lies far from every other side of the two: the two triangles then hold the plan around x,
  // so of all segment ends only the crossing of that triangle's segment on the same side (the same
  // point) can lie near x. -1 otherwise.
  int IsolatedPartner(std::size_t t, int i, const CVector& x) const {
    const int u = m_neighbours[3 * t + std::size_t(i)];
    if (u < 0) return -1;
    const Corner(&near)[3] = m_triangles[t].corners;
    const Corner(&across)[3] = m_triangles[std::size_t(u)].corners;
    const CPointsCloudPoint *p = near[i].point, *q = near[(i + 1) % 3].point, *c = near[(i + 2) % 3].point;
    const CPointsCloudPoint* d = nullptr;
    for (const Corner& corner : across)
      if (corner.point != p && corner.point != q) d = corner.point;
    if (!d) return -1;
    return IsFarFrom(x, p, c) && IsFarFrom(x, q, c) && IsFarFrom(x, p, d) && IsFarFrom(x, q, d) ? u : -1;
  }

 private:
  const std::vector<int>& m_neighbours;
  const std::vector<LevelTriangle>& m_triangles;
};

// The segments of one level, refusing a second segment between the same plan ends (either way),
// built in one block that the level takes when they are all there. The ends are filed by their
// plan positions: a twin has an end at the new start, and the strips are joined over the same
// filing. With the triangles' sides known, an end isolated with its partner (see TriangleSides)
// is not filed: its partner's segment, the one segment of that triangle, is the only one to look at.
class LevelSegments {
 public:
  LevelSegments(CPointsCloudLevel& level, const TriangleSides* sides, std::size_t triangles)
      : m_level(level),
        m_sides(sides),
        m_crossingStart(0, 0, 0, CString(), level.GetValue(), 0),
        m_crossingEnd(0, 0, 0, CString(), level.GetValue(), 0) {
    if (sides) m_segmentOf.assign(triangles, -1);
  }
  // Room for at most this many segments, so that neither the block nor the filing grows while the
  // level is built: a crossing's end is shared with the neighbour's segment, so the ends fill
  // about one cell each. With the sides known few ends are filed, and the filing grows as it must.
  void Reserve(std::size_t segments) {
    m_segments.reserve(segments);
    if (m_sides) m_partnerTriangles.reserve(2 * segments);
    else m_ends.Reserve(segments);
  }
  const TriangleSides* Sides() const { return m_sides; }
  // The segment of triangle t from start to end; a partner is the triangle an isolated end shares
  // with another segment, or -1.
  void Add(const CPointsCloudPoint& start, const CPointsCloudPoint& end, CPointsCloudTriangle* triangle,
           std::size_t t, int startPartner, int endPartner) {
    if (!IsNewLevelSegment(start, end, startPartner)) return;
    const int index = int(m_segments.size());
    m_segments.emplace_back(start, end, triangle);
    if (startPartner < 0) m_ends.Add(Plan(start), index);
    if (endPartner < 0) m_ends.Add(Plan(end), index);
    if (!m_sides) return;
    m_segmentOf[t] = index;
    m_partnerTriangles.push_back(startPartner);
    m_partnerTriangles.push_back(endPartner);
  }
  // A segment between two crossings inside a triangle: unlabelled, unflagged ends at the level's value.
  void AddCrossing(const CVector& start, const CVector& end, CPointsCloudTriangle* triangle, std::size_t t,
                   int startPartner, int endPartner) {
    SetPosition(m_crossingStart, start);
    SetPosition(m_crossingEnd, end);
    Add(m_crossingStart, m_crossingEnd, triangle, t, startPartner, endPartner);
  }
  bool IsEmpty() const { return m_segments.empty(); }
  // The level takes the segments and its strips are joined over the filing; both are used up.
  void Finish() {
    m_level.AdoptSegments(std::move(m_segments));
    std::vector<int> partners;
    partners.reserve(m_partnerTriangles.size());
    for (const int u : m_partnerTriangles) partners.push_back(u < 0 ? CPointsCloudLevel::kFiled : m_segmentOf[std::size_t(u)]);
    m_level.BuildStrips(std::move(m_ends), std::move(partners));
  }

 private:
  bool IsNewLevelSegment(const CVector& start, const CVector& end, int startPartner) const {
    const auto isTwin = [&](const CPointsCloudLevelSegment& s) {
      return (IsSamePlanPosition(s.Start(), start) && IsSamePlanPosition(s.End(), end)) ||
             (IsSamePlanPosition(s.Start(), end) && IsSamePlanPosition(s.End(), start));
    };
    if (startPartner >= 0) {
      const int other = m_segmentOf[std::size_t(startPartner)];
      return other < 0 || !isTwin(m_segments[std::size_t(other)]);
    }
    bool seen = false;
    m_ends.ForEachNear(Plan(start), [&](int i) { seen = seen || isTwin(m_segments[std::size_t(i)]); });
    return !seen;
  }
  static void SetPosition(CPointsCloudPoint& point, const CVector& at) {
    point.x = at.x;
    point.y = at.y;
    point.z = at.z;
  }

  CPointsCloudLevel& m_level;
  const TriangleSides* m_sides;
  std::vector<CPointsCloudLevelSegment> m_segments;
  PointCells m_ends{PointCells::InPlan()};
  std::vector<int> m_segmentOf;         // by triangle, with the sides known: its segment, or -1
  std::vector<int> m_partnerTriangles;  // two a segment, with the sides known
  // The ends of the crossing being added, kept to be copied rather than built for every segment.
  CPointsCloudPoint m_crossingStart;
  CPointsCloudPoint m_crossingEnd;
};

// The segment of triangle t at level v (none for a flat triangle or a mere touch).
void AddTriangleSegment(CPointsCloudTriangle& triangle, std::size_t t, const Corner (&corners)[3], double v,
                        LevelSegments& segments) {
  const bool on[] = {IsWithin(corners[0].value, v, kTolerance), IsWithin(corners[1].value, v, kTolerance),
                     IsWithin(corners[2].value, v, kTolerance)};
  if (on[0] && on[1] && on[2]) return;
  for (int i = 0; i < 3; ++i)
    if (on[i] && on[(i + 1) % 3]) {
      segments.Add(*corners[i].point, *corners[(i + 1) % 3].point, &triangle, t, -1, -1);
      return;
    }
  CVector crossing[3];
  Crossing found[3];
  for (int i = 0; i < 3; ++i) found[i] = InterpolateLevelOnEdge(corners[i], corners[(i + 1) % 3], v, crossing[i]);
  const auto any = [&](int i) { return found[i] != Crossing::kNone; };
  int start = -1, end = -1;
  if (any(0) && any(1)) {
    start = 0;
    end = IsSamePlanPosition(crossing[0], crossing[1]) && any(2) ? 2 : 1;
  } else if (any(0)) {
    if (any(2)) start = 0, end = 2;
  } else if (any(1) && any(2)) {
    start = 1, end = 2;
  }
  if (start < 0 || crossing[start].IsEqual(crossing[end], kTolerance)) return;
  const auto partner = [&](int side) {
    return segments.Sides() && found[side] == Crossing::kInside ? segments.Sides()->IsolatedPartner(t, side, crossing[side]) : -1;
  };
  segments.AddCrossing(crossing[start], crossing[end], &triangle, t, partner(start), partner(end));
}

}  // namespace

int CPointsCloud::ComputeLevels() { return ComputeLevels(nullptr); }

int CPointsCloud::ComputeLevels(const std::vector<int>* neighbours) {
  CWaitCursor wait;
  DeleteLevels();
  double dmin = 0, dmax = 0;
  if (!GetPointValuesRange(dmin, dmax)) return 0;
  double start = dmin, end = dmax, step = m_levelInterval;
  if (m_cloudFlags & cloud_flags::kFixedRange) {
    const double k = IsNearZero(m_levelInterval) ? kFixedRangeLevels : std::fabs(dmax - dmin) / std::fabs(m_levelInterval);
    start = m_valuesMinimum;
    end = m_valuesMaximum;
    step = (end - start) / k;
    if (step >= (dmax - dmin) - kTolerance) step = (dmax - dmin) * 0.5;
  }
  if (!(start < end - kTolerance) || IsNearZero(step) || !(step > 0)) return 0;
  // The values inside the data, ascending. A step too small to move v, or too many values, would
  // never end.
  std::vector<double> values;
  int candidates = 0;
  for (double v = start; v <= end + kTolerance && candidates < kMaxLevels; v += step, ++candidates) {
    if (!(v + step > v)) break;
    if (v < dmin - kTolerance || v > dmax + kTolerance) continue;
    values.push_back(v);
  }
  std::vector<std::unique_ptr<CPointsCloudLevel>> levels;
  std::vector<LevelSegments> segments;
  levels.reserve(values.size());
  segments.reserve(values.size());
  std::vector<LevelTriangle> reaching;
  std::optional<TriangleSides> sides;
  if (neighbours) sides.emplace(*neighbours, reaching);
  for (const double v : values)
    segments.emplace_back(*levels.emplace_back(std::make_unique<CPointsCloudLevel>(v)), sides ? &*sides : nullptr,
                          m_triangles.size());
  // Each triangle meets only the levels between its lowest and highest value (widened past the
  // tolerance); counting them first sizes every level's filing once.
  reaching.reserve(m_triangles.size());
  std::vector<std::ptrdiff_t> reached(values.size() + 1, 0);
  for (const auto& triangle : m_triangles) {
    LevelTriangle& t = reaching.emplace_back();
    for (int i = 0; i < 3; ++i) t.corners[i] = {triangle->GetPoint(i), triangle->GetPoint(i)->GetValue()};
    const double a = t.corners[0].value, b = t.corners[1].value, c = t.corners[2].value;
    const auto first = std::lower_bound(values.begin(), values.end(), std::min({a, b, c}) - 2 * kTolerance);
    const auto last = std::upper_bound(first, values.end(), std::max({a, b, c}) + 2 * kTolerance);
    t.first = int(first - values.begin());
    t.last = int(last - values.begin());
    ++reached[std::size_t(t.first)];
    --reached[std::size_t(t.last)];
  }
  std::ptrdiff_t count = 0;
  for (std::size_t k = 0; k < values.size(); ++k) segments[k].Reserve(std::size_t(count += reached[k]));
  // One walk over the triangles, in triangle order within every level as a walk per level.
  for (std::size_t t = 0; t < m_triangles.size(); ++t)
    for (int k = reaching[t].first; k < reaching[t].last; ++k)
      AddTriangleSegment(*m_triangles[t], t, reaching[t].corners, values[std::size_t(k)], segments[std::size_t(k)]);
  for (std::size_t k = 0; k < levels.size(); ++k) {
    if (segments[k].IsEmpty()) continue;
    segments[k].Finish();
    m_levels.push_back(std::move(levels[k]));
  }
  return 1;
}

int CPointsCloud::UpdateValuesRange() {
  const bool fixed = (m_cloudFlags & cloud_flags::kFixedRange) != 0;
  if (!fixed) {
    m_valuesMinimum = DBL_MAX;
    m_valuesMaximum = -DBL_MAX;
    for (const auto& point : m_points) {
      m_valuesMinimum = std::min(m_valuesMinimum, point->GetValue());
      m_valuesMaximum = std::max(m_valuesMaximum, point->GetValue());
    }
  }
  const double span = m_valuesMaximum - m_valuesMinimum;
  m_valueScale = std::fabs(span) <= kTolerance ? 1 : 1 / span;
  return fixed;
}

double CPointsCloud::GetDefaultLevelInterval(int levelCount) const {
  double minimum = DBL_MAX, maximum = -DBL_MAX;
  for (const auto& point : m_points) {
    minimum = std::min(minimum, point->GetValue());
    maximum = std::max(maximum, point->GetValue());
  }
  // In doubles: a host's count of INT_MAX levels must not overflow.
  return std::fabs(maximum - minimum) / std::max(double(levelCount) + 1, 3.0);
}

int CPointsCloud::SetValuesRange(double minimum, double maximum) {
  if (IsWithin(minimum, m_valuesMinimum, kTolerance) && IsWithin(maximum, m_valuesMaximum, kTolerance)) return 1;
  AddCloudFlags(cloud_flags::kFixedRange);
  m_valuesMinimum = minimum;
  m_valuesMaximum = maximum;
  UpdateValuesRange();
  ComputeLevels();
  UpdateDisplayList();
  return 1;
}
