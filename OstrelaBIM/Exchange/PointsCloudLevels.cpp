// The cloud's values range and its contour levels: for equally spaced values, the segments where
// the surface of the point values (linear inside each triangle) crosses the value.
#include <algorithm>
#include <cfloat>
#include <cmath>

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

// The crossing of the level value on the edge p-q, linear in the values.
bool InterpolateLevelOnEdge(const Corner& p, const Corner& q, double v, CVector& crossing) {
  const double a = p.value, b = q.value;
  if (!((AtMost(a, v) && AtMost(v, b)) || (AtMost(b, v) && AtMost(v, a)))) return false;
  if (IsWithin(v, a, kTolerance) || IsWithin(v, b, kTolerance)) {
    const CPointsCloudPoint& at = *(IsWithin(v, a, kTolerance) ? p : q).point;
    crossing.x = at.x, crossing.y = at.y, crossing.z = at.z;
    return true;
  }
  const Corner& from = a > b ? q : p;
  const Corner& to = a > b ? p : q;
  const double low = from.value, high = to.value;
  const double fraction = (v - low) / (high - low);
  crossing.x = from.point->x + fraction * (to.point->x - from.point->x);
  crossing.y = from.point->y + fraction * (to.point->y - from.point->y);
  crossing.z = IsWithin(high, low, kTolerance) ? from.point->z : from.point->z + fraction * (to.point->z - from.point->z);
  return true;
}

}  // namespace

// The segments of one level, refusing a second segment between the same plan ends (either way),
// built in one block that the level takes when they are all there. Both ends of every segment are
// filed by their plan positions: a twin has an end at the new start, and the strips are joined
// over the same filing.
class LevelSegments {
 public:
  explicit LevelSegments(CPointsCloudLevel& level)
      : m_level(level),
        m_crossingStart(0, 0, 0, CString(), level.GetValue(), 0),
        m_crossingEnd(0, 0, 0, CString(), level.GetValue(), 0) {}
  // Room for at most this many segments, so that neither the block nor the filing grows while the
  // level is built: a crossing's end is shared with the neighbour's segment, so the ends fill
  // about one cell each.
  void Reserve(std::size_t segments) {
    m_segments.reserve(segments);
    m_ends.Reserve(segments);
  }
  int IsNewLevelSegment(const CVector& start, const CVector& end) const {
    bool seen = false;
    m_ends.ForEachNear(Plan(start), [&](int i) {
      const CPointsCloudLevelSegment& s = m_segments[std::size_t(i)];
      if ((IsSamePlanPosition(s.Start(), start) && IsSamePlanPosition(s.End(), end)) ||
          (IsSamePlanPosition(s.Start(), end) && IsSamePlanPosition(s.End(), start)))
        seen = true;
    });
    return !seen;
  }
  void Add(const CPointsCloudPoint& start, const CPointsCloudPoint& end, CPointsCloudTriangle* triangle) {
    if (!IsNewLevelSegment(start, end)) return;
    const int index = int(m_segments.size());
    FileSegmentEnds(m_ends, m_segments.emplace_back(start, end, triangle), index);
  }
  // A segment between two crossings inside a triangle: unlabelled, unflagged ends at the level's value.
  void AddCrossing(const CVector& start, const CVector& end, CPointsCloudTriangle* triangle) {
    SetPosition(m_crossingStart, start);
    SetPosition(m_crossingEnd, end);
    Add(m_crossingStart, m_crossingEnd, triangle);
  }
  bool IsEmpty() const { return m_segments.empty(); }
  // The level takes the segments and its strips are joined over the filing; both are used up.
  void Finish() {
    m_level.AdoptSegments(std::move(m_segments));
    m_level.BuildStrips(std::move(m_ends));
  }

 private:
  static void SetPosition(CPointsCloudPoint& point, const CVector& at) {
    point.x = at.x;
    point.y = at.y;
    point.z = at.z;
  }

  CPointsCloudLevel& m_level;
  std::vector<CPointsCloudLevelSegment> m_segments;
  PointCells m_ends{PointCells::InPlan()};
  // The ends of the crossing being added, kept to be copied rather than built for every segment.
  CPointsCloudPoint m_crossingStart;
  CPointsCloudPoint m_crossingEnd;
};

namespace {

// A triangle's corners and the levels it meets, as [first, last) in the ascending values.
struct LevelTriangle {
  Corner corners[3];
  int first, last;
};

// The segment of the triangle at level v (none for a flat triangle or a mere touch).
void AddTriangleSegment(CPointsCloudTriangle& triangle, const Corner (&corners)[3], double v, LevelSegments& segments) {
  const bool on[] = {IsWithin(corners[0].value, v, kTolerance), IsWithin(corners[1].value, v, kTolerance),
                     IsWithin(corners[2].value, v, kTolerance)};
  if (on[0] && on[1] && on[2]) return;
  for (int i = 0; i < 3; ++i)
    if (on[i] && on[(i + 1) % 3]) {
      segments.Add(*corners[i].point, *corners[(i + 1) % 3].point, &triangle);
      return;
    }
  CVector crossing[3];
  bool found[3];
  for (int i = 0; i < 3; ++i) found[i] = InterpolateLevelOnEdge(corners[i], corners[(i + 1) % 3], v, crossing[i]);
  int start = -1, end = -1;
  if (found[0] && found[1]) {
    start = 0;
    end = IsSamePlanPosition(crossing[0], crossing[1]) && found[2] ? 2 : 1;
  } else if (found[0]) {
    if (found[2]) start = 0, end = 2;
  } else if (found[1] && found[2]) {
    start = 1, end = 2;
  }
  if (start < 0 || crossing[start].IsEqual(crossing[end], kTolerance)) return;
  segments.AddCrossing(crossing[start], crossing[end], &triangle);
}

}  // namespace

int CPointsCloud::ComputeLevels() {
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
  for (const double v : values) segments.emplace_back(*levels.emplace_back(std::make_unique<CPointsCloudLevel>(v)));
  // Each triangle meets only the levels between its lowest and highest value (widened past the
  // tolerance); counting them first sizes every level's filing once.
  std::vector<LevelTriangle> reaching;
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
      AddTriangleSegment(*m_triangles[t], reaching[t].corners, values[std::size_t(k)], segments[std::size_t(k)]);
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
