#include "Platform/Drawing/Curves.h"

#include <algorithm>
#include <cmath>

namespace kv::drawing {

namespace {

constexpr double kTolerance = 1e-12;
// A spline is drawn with this many segments per span of its control polygon, within a bound.
constexpr int kSegmentsPerSpan = 8, kMostSplineSegments = 4096;
constexpr int kMostDegree = 16;

Point Cross(const Point& a, const Point& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Length(const Point& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
Point Unit(const Point& v) {
  const double l = Length(v);
  return l > kTolerance ? Point{v.x / l, v.y / l, v.z / l} : Point{0, 0, 1};
}

// Segments for an arc of the sweep (radians), at least one; a sweep that is not a number, one.
int SegmentsOf(double sweep) {
  const double turns = std::fabs(sweep) / (2 * M_PI);
  if (!(turns < 1)) return kSegmentsPerTurn;
  return std::max(1, int(std::ceil(turns * kSegmentsPerTurn)));
}

}  // namespace

Point ObjectToWorld(const Point& p, const Point& extrusion) {
  const Point n = Unit(extrusion);
  if (std::fabs(n.x) < kTolerance && std::fabs(n.y) < kTolerance && n.z > 0) return p;
  // The format's arbitrary-axis rule.
  const Point ax = Unit(std::fabs(n.x) < 1.0 / 64 && std::fabs(n.y) < 1.0 / 64 ? Cross({0, 1, 0}, n) : Cross({0, 0, 1}, n));
  const Point ay = Unit(Cross(n, ax));
  return {p.x * ax.x + p.y * ay.x + p.z * n.x, p.x * ax.y + p.y * ay.y + p.z * n.y, p.x * ax.z + p.y * ay.z + p.z * n.z};
}

void AppendArc(std::vector<Point>& points, const Point& centre, double radius, double start, double end) {
  double sweep = end - start;
  if (!std::isfinite(sweep)) sweep = 0;
  sweep = std::fmod(sweep, 2 * M_PI);
  if (sweep <= kTolerance) sweep += 2 * M_PI;
  const int n = SegmentsOf(sweep);
  for (int i = 0; i <= n; ++i) {
    const double t = start + sweep * i / n;
    points.push_back({centre.x + radius * std::cos(t), centre.y + radius * std::sin(t), centre.z});
  }
}

void AppendBulge(std::vector<Point>& points, const Point a, const Point b, double bulge) {
  const double dx = b.x - a.x, dy = b.y - a.y, chord = std::hypot(dx, dy);
  if (!std::isfinite(bulge) || std::fabs(bulge) < 1e-9 || chord < kTolerance) {
    points.push_back(b);
    return;
  }
  const double included = 4 * std::atan(bulge);
  const double radius = chord / (2 * std::sin(std::fabs(included) / 2));
  // The centre lies off the chord's middle, on the side the bulge turns to.
  const double sagitta = radius * std::cos(included / 2) * (bulge > 0 ? 1 : -1);
  const Point centre{(a.x + b.x) / 2 - dy / chord * sagitta, (a.y + b.y) / 2 + dx / chord * sagitta, a.z};
  const double start = std::atan2(a.y - centre.y, a.x - centre.x);
  const int n = SegmentsOf(included);
  for (int i = 1; i < n; ++i) {
    const double t = start + included * i / n;
    points.push_back({centre.x + radius * std::cos(t), centre.y + radius * std::sin(t), a.z + (b.z - a.z) * i / n});
  }
  points.push_back(b);
}

void AppendEllipse(std::vector<Point>& points, const Point& centre, const Point& major, double ratio, double start,
                   double end, const Point& normal) {
  const Point minor = Cross(Unit(normal), major);
  double sweep = end - start;
  if (!std::isfinite(sweep)) sweep = 0;
  if (sweep <= kTolerance) sweep += 2 * M_PI;
  sweep = std::min(sweep, 2 * M_PI);
  const int n = SegmentsOf(sweep);
  for (int i = 0; i <= n; ++i) {
    const double t = start + sweep * i / n, c = std::cos(t), s = std::sin(t) * ratio;
    points.push_back({centre.x + c * major.x + s * minor.x, centre.y + c * major.y + s * minor.y,
                      centre.z + c * major.z + s * minor.z});
  }
}

void AppendSpline(std::vector<Point>& points, int degree, const std::vector<Point>& control,
                  const std::vector<double>& weights, std::vector<double> knots, const std::vector<Point>& fit) {
  const int n = int(control.size());
  if (n < 2) {
    points.insert(points.end(), fit.begin(), fit.end());
    if (fit.empty() && n == 1) points.push_back(control.front());
    return;
  }
  const int p = std::clamp(degree, 1, std::min(n - 1, kMostDegree));
  bool knotsFit = int(knots.size()) == n + p + 1 && std::is_sorted(knots.begin(), knots.end()) &&
                  std::all_of(knots.begin(), knots.end(), [](double k) { return std::isfinite(k); }) &&
                  knots[n] - knots[p] > kTolerance;
  if (!knotsFit) {
    knots.assign(n + p + 1, 0);
    for (int i = 0; i <= n + p; ++i) knots[i] = std::clamp(i - p, 0, n - p);
  }
  const bool rational = int(weights.size()) == n;
  const double from = knots[p], to = knots[n];
  const int segments = std::min(kMostSplineSegments, (n - 1) * kSegmentsPerSpan);
  std::vector<double> x(p + 1), y(p + 1), z(p + 1), w(p + 1);
  for (int s = 0; s <= segments; ++s) {
    const double u = s == segments ? to : from + (to - from) * s / segments;
    int span = p;
    while (span < n - 1 && u >= knots[span + 1]) ++span;
    // de Boor over homogeneous points.
    for (int j = 0; j <= p; ++j) {
      const Point& c = control[span - p + j];
      const double weight = rational && weights[span - p + j] > 0 ? weights[span - p + j] : 1;
      x[j] = c.x * weight, y[j] = c.y * weight, z[j] = c.z * weight, w[j] = weight;
    }
    for (int r = 1; r <= p; ++r)
      for (int j = p; j >= r; --j) {
        const double left = knots[span - p + j], right = knots[span + 1 + j - r];
        const double a = right - left > kTolerance ? (u - left) / (right - left) : 0;
        x[j] = (1 - a) * x[j - 1] + a * x[j];
        y[j] = (1 - a) * y[j - 1] + a * y[j];
        z[j] = (1 - a) * z[j - 1] + a * z[j];
        w[j] = (1 - a) * w[j - 1] + a * w[j];
      }
    const double weight = std::fabs(w[p]) > kTolerance ? w[p] : 1;
    points.push_back({x[p] / weight, y[p] / weight, z[p] / weight});
  }
}

}  // namespace kv::drawing
