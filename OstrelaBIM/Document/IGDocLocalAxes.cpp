// The two conventions of a bar's cross-section orientation: the graphic one, measured from the
// arbitrary-axis frame of the bar's direction, and the calculation one of the host's analysis.
// Angles, local axes and local efforts are converted between them.
#include <cmath>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"

namespace {

constexpr double kHalfTurn = 3.141592653589793, kRightAngle = kHalfTurn / 2;
constexpr double kTolerance = 1e-8;

// In [-pi/2, pi/2], the bounds taken within 1e-8.
enum class Range { kInside, kAbove, kBelow };
Range RangeOf(double angle) {
  if (angle > kRightAngle + kTolerance) return Range::kAbove;
  if (angle < -kRightAngle - kTolerance) return Range::kBelow;
  return Range::kInside;
}

bool Near(double value, double target) { return std::abs(value - target) <= kTolerance; }

// Exact at 0, pi/2 and pi.
double ExactSin(double angle) {
  if (Near(angle, 0) || Near(angle, kHalfTurn)) return 0;
  if (Near(angle, kRightAngle)) return 1;
  return std::sin(angle);
}
double ExactCos(double angle) {
  if (Near(angle, 0)) return 1;
  if (Near(angle, kRightAngle)) return 0;
  if (Near(angle, kHalfTurn)) return -1;
  return std::cos(angle);
}

// The sign each component takes.
struct Signs {
  int x, y, z;
};
void Apply(CVector& v, Signs s) { v = CVector(s.x * v.x, s.y * v.y, s.z * v.z); }

constexpr Signs kKept{1, 1, 1}, kTurnedAboutX{1, -1, -1}, kTurnedAboutY{-1, 1, -1}, kTurnedAboutZ{-1, -1, 1};

}  // namespace

bool CIGDoc::TransformCalcToGraphic(CVector& v, double angle, bool flag) {
  if (std::isnan(angle)) return false;
  const bool inside = RangeOf(angle) == Range::kInside;
  if (!flag) Apply(v, inside ? kTurnedAboutX : kKept);
  else Apply(v, inside ? kTurnedAboutY : kTurnedAboutZ);
  return true;
}

bool CIGDoc::LocalAxesCalcToGraphicElmCons(CVector& v, double angle, bool flag1, bool flag2) {
  if (std::isnan(angle)) return false;
  const bool inside = RangeOf(angle) == Range::kInside;
  // Rows of flag 1 then flag 2: (0, 0), (0, 1), (1, 1), (1, 0).
  if (!flag1) Apply(v, flag2 ? kKept : inside ? kTurnedAboutX : kKept);
  else Apply(v, flag2 || inside ? kTurnedAboutY : kTurnedAboutZ);
  return true;
}

double CIGDoc::GetThetaCalcFromThetaGraphic(const CVector& v, double t, bool flag) {
  const Range range = RangeOf(t);
  CVector d = v;
  double angle = t;
  if (flag) {
    angle = range == Range::kAbove ? t - kHalfTurn : range == Range::kBelow ? t + kHalfTurn : t;
  } else {
    d = v.Negated();
    angle = range == Range::kAbove ? kHalfTurn - t : range == Range::kBelow ? -kHalfTurn - t : -t;
  }
  if (std::abs(d.x) <= kTolerance && std::abs(d.y) <= kTolerance) {
    double vertical = flag ? angle : -angle;
    if (!(v.z > kTolerance)) vertical = -vertical;
    return vertical;
  }
  CMat4x4 toWorld;
  toWorld.SetOCSRotation(d);
  toWorld.Invert();
  const double c = ExactCos(angle), s = ExactSin(angle);
  const double* r[4] = {toWorld.m[0], toWorld.m[1], toWorld.m[2], toWorld.m[3]};
  // The row (cos, sin, 0, 1) through the matrix.
  double u[4];
  for (int k = 0; k < 4; ++k) u[k] = c * r[0][k] + s * r[1][k] + r[3][k];
  if (std::abs(u[3]) > kTolerance)
    for (double& component : u) component /= u[3];
  const double sign = s < -kTolerance ? -1 : 1;
  const double offset = c < -kTolerance ? -kHalfTurn : 0;
  const double length = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
  if (length <= kTolerance) return 0;
  const double ratio = std::sqrt(u[0] * u[0] + u[1] * u[1]) / length;
  return ((ratio > 1 ? 0 : std::acos(ratio)) + offset) * sign;
}
