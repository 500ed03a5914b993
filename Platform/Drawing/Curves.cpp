/*
 * Samples arcs, bulged segments, ellipses and B-splines into points appended to the caller's
 * vector, which may already hold some. The circular and elliptic functions step an angle evenly,
 * SegmentsOf choosing how many steps, while splines step the knot parameter. AppendSpline passes a
 * curve without control points to AppendFitSpline, which solves a banded linear system for them
 * and hands at least four back, so the two cannot call each other endlessly. Arcs and bulges are
 * drawn in the plane of their own coordinates; a caller with an extrusion maps the points through
 * ObjectToWorld afterwards.
 */
#include "Platform/Drawing/Curves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

namespace kv::drawing {

namespace {

constexpr double kTolerance = 1e-12;
// A spline is drawn with this many segments per span of its control polygon, within a bound.
constexpr int kSegmentsPerSpan = 16, kMostSplineSegments = 4096;
constexpr int kMostDegree = 16;

Point Cross(const Point& a, const Point& b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Length(const Point& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
Point Minus(const Point& a, const Point& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point Plus(const Point& a, const Point& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Point Times(const Point& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
// A vector too short to have a direction, or one with a NaN, gives the z axis, so a zero extrusion
// means the world's own plane.
Point Unit(const Point& v) {
  const double l = Length(v);
  return l > kTolerance ? Point{v.x / l, v.y / l, v.z / l} : Point{0, 0, 1};
}

// Segments for an arc of the sweep (radians), at least one; a sweep that is not a number, one.
int SegmentsOf(double sweep) {
  const double turns = std::fabs(sweep) / (2 * M_PI);
  // Negated so that NaN and infinity also land here and the cast below sees no value above 64. A
  // quarter turn gives 16.
  if (!(turns < 1)) return kSegmentsPerTurn;
  return std::max(1, int(std::ceil(turns * kSegmentsPerTurn)));
}

// The cubic basis functions not zero at u of the knots (span with knots[span] <= u < knots[span + 1]).
std::array<double, 4> CubicBasis(const std::vector<double>& knots, int span, double u) {
  // The triangle is built in place, degree by degree; basis[j] ends as the weight of control point
  // span - 3 + j. Over knots 0 0 0 0 1 1 1 1 with span 3, u = 0.5 gives 1/8, 3/8, 3/8, 1/8.
  std::array<double, 4> basis{1, 0, 0, 0}, left{}, right{};
  for (int j = 1; j <= 3; ++j) {
    left[j] = u - knots[span + 1 - j];
    right[j] = knots[span + j] - u;
    double saved = 0;
    for (int r = 0; r < j; ++r) {
      const double denominator = right[r + 1] + left[j - r];
      const double term = std::fabs(denominator) > kTolerance ? basis[r] / denominator : 0;
      basis[r] = saved + right[r + 1] * term;
      saved = left[j - r] * term;
    }
    basis[j] = saved;
  }
  return basis;
}

// The tangents at both ends of a polygon of three points or more, each from the five points
// about it (the polygon's ends extended by their own differences).
std::pair<Point, Point> EstimatedEndTangents(const std::vector<Point>& q) {
  const int n = int(q.size());
  const auto d = [&](int k) { return Minus(q[k + 1], q[k]); };  // k from 0 to n - 2
  // The straighter side wins: if before and a are parallel but b and after are not, alpha is 0 and
  // the tangent is a itself.
  const auto weighed = [](const Point& before, const Point& a, const Point& b, const Point& after) {
    const double v1 = Length(Cross(before, a)), v2 = Length(Cross(b, after));
    const double alpha = v1 + v2 > kTolerance ? v1 / (v1 + v2) : 0.5;
    return Plus(Times(a, 1 - alpha), Times(b, alpha));
  };
  // For (0,0), (1,1), (2,0) the differences (1,1) and (1,-1) extend back to (1,3) and (1,5); both
  // cross products are 2 long, so the start tangent is (1,2), that of the parabola through the
  // points.
  const Point d0 = Minus(Times(d(0), 2), d(1)), dBefore = Minus(Times(d0, 2), d(0));
  const Point dn = Minus(Times(d(n - 2), 2), d(n - 3)), dAfter = Minus(Times(dn, 2), d(n - 2));
  return {weighed(dBefore, d0, d(0), d(1)), weighed(d(n - 3), d(n - 2), dn, dAfter)};
}

}  // namespace

void AppendFitSpline(std::vector<Point>& points, const std::vector<Point>& fit, Point startTangent, Point endTangent) {
  std::vector<Point> q;
  // Neighbouring duplicates go because they would share a parameter and make the system singular;
  // a last point equal to the first stays.
  for (const Point& p : fit)
    if (q.empty() || Length(Minus(p, q.back())) > kTolerance) q.push_back(p);
  std::vector<double> t(q.size(), 0);
  for (std::size_t k = 1; k < q.size(); ++k) t[k] = t[k - 1] + Length(Minus(q[k], q[k - 1]));
  const double total = t.empty() ? 0 : t.back();
  if (q.size() < 2 || !(total > kTolerance) || !std::isfinite(total)) {
    points.insert(points.end(), q.begin(), q.end());
    return;
  }
  for (double& v : t) v /= total;
  // One tangent without length is enough for both to be estimated. Two points alone take their
  // chord, which gives a straight line.
  if (Length(startTangent) <= kTolerance || Length(endTangent) <= kTolerance) {
    if (q.size() >= 3) std::tie(startTangent, endTangent) = EstimatedEndTangents(q);
    else startTangent = endTangent = Minus(q[1], q[0]);
  }
  // Only a tangent's direction counts: the parameter runs from 0 to 1 over the whole polygon, so
  // the polygon's length is the speed at both ends.
  startTangent = Times(Unit(startTangent), total);
  endTangent = Times(Unit(endTangent), total);
  // n + 3 control points over knots 0 0 0 0, the inner parameters, 1 1 1 1: one row per fit point
  // and a row for each end's derivative, a band of at most three columns beside the diagonal.
  const int n = int(q.size()) - 1, count = n + 3;
  // Fit points (0,0), (3,0), (3,1) have parameters 0, 0.75, 1, so count is 5 and the nine knots
  // are 0 0 0 0 0.75 1 1 1 1.
  std::vector<double> knots(4, 0.0);
  knots.insert(knots.end(), t.begin() + 1, t.end() - 1);
  knots.insert(knots.end(), 4, 1.0);
  constexpr int kBand = 3, kWidth = 2 * kBand + 1;
  std::vector<std::array<double, kWidth>> rows(count);
  std::vector<Point> right(count);
  // Nothing checks the slot, so callers must stay within three columns of the diagonal.
  const auto at = [&](int row, int column) -> double& { return rows[row][column - row + kBand]; };
  for (int k = 0; k <= n; ++k) {
    // Rows 1 and count - 2 are left for the derivatives. The last point uses the last span that is
    // not empty, as knots[n + 3] already begins the closing ones.
    const int row = k == 0 ? 0 : k == n ? count - 1 : k + 1;
    const int span = k == n ? count - 1 : k + 3;
    const std::array<double, 4> basis = CubicBasis(knots, span, t[k]);
    for (int j = 0; j < 4; ++j)
      if (std::abs(span - 3 + j - row) <= kBand) at(row, span - 3 + j) += basis[j];
    right[row] = q[k];
  }
  at(1, 0) = -1, at(1, 1) = 1;
  // A clamped cubic leaves its start at 3 (P1 - P0) / knots[4], so with knots[4] = 0.75 the first
  // control leg is a quarter of the tangent.
  right[1] = Times(startTangent, knots[4] / 3);
  at(count - 2, count - 2) = -1, at(count - 2, count - 1) = 1;
  right[count - 2] = Times(endTangent, (1 - knots[count - 1]) / 3);
  // Gaussian elimination down the band; the matrix is totally positive but for the derivative rows,
  // whose pivots are those of a difference: no row needs to be swapped.
  for (int r = 0; r < count; ++r) {
    const double pivot = at(r, r);
    // The negation catches a NaN pivot too. Nothing has been appended yet, so the fallback is just
    // the fit polygon.
    if (!(std::fabs(pivot) > kTolerance)) {
      points.insert(points.end(), q.begin(), q.end());
      return;
    }
    for (int i = r + 1; i < std::min(count, r + kBand + 1); ++i) {
      const double factor = at(i, r) / pivot;
      if (factor == 0) continue;
      for (int c = r; c < std::min(count, r + kBand + 1); ++c)
        if (std::abs(c - i) <= kBand) at(i, c) -= factor * at(r, c);
      right[i] = Minus(right[i], Times(right[r], factor));
    }
  }
  std::vector<Point> control(count);
  for (int r = count - 1; r >= 0; --r) {
    Point sum = right[r];
    for (int c = r + 1; c < std::min(count, r + kBand + 1); ++c) sum = Minus(sum, Times(control[c], at(r, c)));
    control[r] = Times(sum, 1 / at(r, r));
  }
  AppendSpline(points, 3, control, {}, std::move(knots), {});
}

Point ObjectToWorld(const Point& p, const Point& extrusion) {
  const Point n = Unit(extrusion);
  if (std::fabs(n.x) < kTolerance && std::fabs(n.y) < kTolerance && n.z > 0) return p;
  // The format's arbitrary-axis rule.
  const Point ax = Unit(std::fabs(n.x) < 1.0 / 64 && std::fabs(n.y) < 1.0 / 64 ? Cross({0, 1, 0}, n) : Cross({0, 0, 1}, n));
  // An extrusion of (0,0,-1) gives ax (-1,0,0) and ay (0,1,0), so (2,1,0) becomes (-2,1,0),
  // mirrored.
  const Point ay = Unit(Cross(n, ax));
  return {p.x * ax.x + p.y * ay.x + p.z * n.x, p.x * ax.y + p.y * ay.y + p.z * n.y, p.x * ax.z + p.y * ay.z + p.z * n.z};
}

void AppendArc(std::vector<Point>& points, const Point& centre, double radius, double start, double end) {
  double sweep = end - start;
  if (!std::isfinite(sweep)) sweep = 0;
  sweep = std::fmod(sweep, 2 * M_PI);
  // From 350 to 10 degrees the remainder is -340, which becomes 20 and four segments. Equal angles
  // leave 0 and so draw the full circle, its last point falling on the first.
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
  // From (0,0) to (2,0) with bulge 1, included is pi, the radius 1 and the centre (1,0); the arc
  // passes through (1,-1).
  const double radius = chord / (2 * std::sin(std::fabs(included) / 2));
  // The centre lies off the chord's middle, on the side the bulge turns to.
  const double sagitta = radius * std::cos(included / 2) * (bulge > 0 ? 1 : -1);
  // The signed offset changes side once the bulge exceeds 1 in size, when the arc is more than
  // half a circle.
  const Point centre{(a.x + b.x) / 2 - dy / chord * sagitta, (a.y + b.y) / 2 + dx / chord * sagitta, a.z};
  const double start = std::atan2(a.y - centre.y, a.x - centre.x);
  const int n = SegmentsOf(included);
  for (int i = 1; i < n; ++i) {
    const double t = start + included * i / n;
    points.push_back({centre.x + radius * std::cos(t), centre.y + radius * std::sin(t), a.z + (b.z - a.z) * i / n});
  }
  // The exact end is appended, not a computed one, so rounding leaves no gap before the next
  // segment.
  points.push_back(b);
}

void AppendEllipse(std::vector<Point>& points, const Point& centre, const Point& major, double ratio, double start,
                   double end, const Point& normal) {
  const Point minor = Cross(Unit(normal), major);
  double sweep = end - start;
  if (!std::isfinite(sweep)) sweep = 0;
  // No remainder is taken here, so 0 to 2 pi stays a whole turn, and a longer sweep is cut to one.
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
                  const std::vector<double>& weights, std::vector<double> knots, const std::vector<Point>& fit,
                  const Point& startTangent, const Point& endTangent) {
  const int n = int(control.size());
  if (n < 2) {
    if (!fit.empty()) AppendFitSpline(points, fit, startTangent, endTangent);
    else if (n == 1) points.push_back(control.front());
    return;
  }
  // Two control points of degree 3 are drawn with degree 1; six knots given for the cubic then no
  // longer match and are replaced.
  const int p = std::clamp(degree, 1, std::min(n - 1, kMostDegree));
  bool knotsFit = int(knots.size()) == n + p + 1 && std::is_sorted(knots.begin(), knots.end()) &&
                  std::all_of(knots.begin(), knots.end(), [](double k) { return std::isfinite(k); }) &&
                  knots[n] - knots[p] > kTolerance;
  if (!knotsFit) {
    knots.assign(n + p + 1, 0);
    // Five control points of degree 3 get 0 0 0 0 1 2 2 2 2.
    for (int i = 0; i <= n + p; ++i) knots[i] = std::clamp(i - p, 0, n - p);
  }
  const bool rational = int(weights.size()) == n;
  // The basis is complete only between these two knots; without repeated end knots the curve need
  // not touch its end control points.
  const double from = knots[p], to = knots[n];
  const int segments = std::min(kMostSplineSegments, (n - 1) * kSegmentsPerSpan);
  std::vector<double> x(p + 1), y(p + 1), z(p + 1), w(p + 1);
  for (int s = 0; s <= segments; ++s) {
    const double u = s == segments ? to : from + (to - from) * s / segments;
    // The search stops at n - 1, so the final u, equal to knots[n], is still evaluated in a span
    // with p + 1 control points.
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
