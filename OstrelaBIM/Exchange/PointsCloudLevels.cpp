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
bool IsOnLevel(const CPointsCloudPoint& p, double v) { return IsWithin(p.GetValue(), v, kTolerance); }
bool IsSamePlanPosition(const CVector& a, const CVector& b) {
  return IsWithin(a.x, b.x, kTolerance) && IsWithin(a.y, b.y, kTolerance);
}
CVector Plan(const CVector& p) { return CVector(p.x, p.y, 0); }

}  // namespace

// The crossing of the level value on the edge p-q, linear in the values.
int InterpolateLevelOnEdge(const CPointsCloudPoint& p, const CPointsCloudPoint& q, double v, double& x, double& y,
                           double& z) {
  const double a = p.GetValue(), b = q.GetValue();
  if (!((AtMost(a, v) && AtMost(v, b)) || (AtMost(b, v) && AtMost(v, a)))) return 0;
  const CPointsCloudPoint* from = &p;
  const CPointsCloudPoint* to = &q;
  if (IsWithin(v, a, kTolerance) || IsWithin(v, b, kTolerance)) {
    const CPointsCloudPoint& at = IsWithin(v, a, kTolerance) ? p : q;
    x = at.x, y = at.y, z = at.z;
    return 1;
  }
  if (a > b) std::swap(from, to);
  const double low = from->GetValue(), high = to->GetValue();
  const double fraction = (v - low) / (high - low);
  x = from->x + fraction * (to->x - from->x);
  y = from->y + fraction * (to->y - from->y);
  z = IsWithin(high, low, kTolerance) ? from->z : from->z + fraction * (to->z - from->z);
  return 1;
}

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

// The segment of the triangle at level v (none for a flat triangle or a mere touch).
void AddTriangleSegment(CPointsCloudTriangle& triangle, double v, LevelSegments& segments) {
  const CPointsCloudPoint& a = *triangle.GetPoint(0);
  const CPointsCloudPoint& b = *triangle.GetPoint(1);
  const CPointsCloudPoint& c = *triangle.GetPoint(2);
  const bool onA = IsOnLevel(a, v), onB = IsOnLevel(b, v), onC = IsOnLevel(c, v);
  if (onA && onB && onC) return;
  const std::pair<const CPointsCloudPoint*, const CPointsCloudPoint*> sides[] = {{&a, &b}, {&b, &c}, {&c, &a}};
  const bool sideOn[] = {onA && onB, onB && onC, onC && onA};
  for (int i = 0; i < 3; ++i)
    if (sideOn[i]) {
      segments.Add(*sides[i].first, *sides[i].second, &triangle);
      return;
    }
  CVector crossing[3];
  bool found[3];
  for (int i = 0; i < 3; ++i)
    found[i] = InterpolateLevelOnEdge(*sides[i].first, *sides[i].second, v, crossing[i].x, crossing[i].y,
                                      crossing[i].z) != 0;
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

// The levels a triangle meets, as [first, last) in the ascending values.
struct LevelRange {
  int first, last;
};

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
  std::vector<LevelRange> ranges;
  ranges.reserve(m_triangles.size());
  std::vector<std::ptrdiff_t> reached(values.size() + 1, 0);
  for (const auto& triangle : m_triangles) {
    const double a = triangle->GetPoint(0)->GetValue(), b = triangle->GetPoint(1)->GetValue(),
                 c = triangle->GetPoint(2)->GetValue();
    const auto first = std::lower_bound(values.begin(), values.end(), std::min({a, b, c}) - 2 * kTolerance);
    const auto last = std::upper_bound(first, values.end(), std::max({a, b, c}) + 2 * kTolerance);
    const LevelRange& range = ranges.emplace_back(LevelRange{int(first - values.begin()), int(last - values.begin())});
    ++reached[std::size_t(range.first)];
    --reached[std::size_t(range.last)];
  }
  std::ptrdiff_t reaching = 0;
  for (std::size_t k = 0; k < values.size(); ++k) segments[k].Reserve(std::size_t(reaching += reached[k]));
  // One walk over the triangles, in triangle order within every level as a walk per level.
  for (std::size_t t = 0; t < m_triangles.size(); ++t)
    for (int k = ranges[t].first; k < ranges[t].last; ++k)
      AddTriangleSegment(*m_triangles[t], values[std::size_t(k)], segments[std::size_t(k)]);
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
