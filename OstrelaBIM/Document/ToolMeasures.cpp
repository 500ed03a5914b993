// The numbers every tool shows or steps by: the distance label's text and the navigation step.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaNum/OstrelaNum.h"

namespace {

// Passed to nuConvertFltToIntlStr with each number of the label, so the length and the angles
// follow one setting.
constexpr LONG kUserDecimal = 2;
constexpr double kBoundTolerance = 1e-8;
constexpr double kNavigationSpeeds[] = {0.01, 0.05, 0.15, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0,
                                        1.1,  1.2,  1.3,  1.4, 1.5, 1.6, 1.7, 1.8, 2.0, 4.0};

// A value within the tolerance of a bound counts as the bound.
bool Below(double value, double bound) { return value < bound - kBoundTolerance; }

CString Degrees(double radians) {
  return ">" + nuConvertFltToIntlStr(radians * 180 / std::numbers::pi, 1, kUserDecimal) + "°";
}

}  // namespace

CString FormatDistanceLabel(const CVector& from, const CVector& to) {
  const double dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
  const double plan = std::sqrt(dx * dx + dy * dy), distance = std::sqrt(plan * plan + dz * dz);
  CString text;
  if (distance > kBoundTolerance) {
    // Coordinates count as metres here: 0.005 is written as 5 mm, 0.25 as 25 cm and 2.5 in metres.
    // A distance of 0.999999995 lies within the tolerance of 1 and is already written in metres.
    if (Below(distance, 0.01))
      text = nuConvertFltToIntlStr(distance * 1000, 0, kUserDecimal) + " mm";
    else if (Below(distance, 1))
      text = nuConvertFltToIntlStr(distance * 100, 1, kUserDecimal) + " cm";
    else
      text = nuConvertFltToIntlStr(distance, 3, kUserDecimal) + " m";
  }
  // Added even when the points coincide, where the length is left out and atan2(0, 0) gives 0, so
  // the label always has some text.
  text += Degrees(std::atan2(dy, dx));
  const double elevation = std::atan2(dz, plan);
  if (std::abs(elevation) > kBoundTolerance) text += Degrees(elevation);
  return text;
}

double NavigationStep(int count, UINT flags, double limit) {
  // The step grows with the square of the count, whose sign is dropped: at speed 1.0 a count of 3
  // gives 0.045, and 20 or more gives 2.0.
  const int n = std::min(std::abs(count), 20);
  const double step = 0.005 * n * n * ToolShared().navigationSpeed;
  // Returns a twentieth of the step before the limit is applied, so the limit does not bind a
  // Shift step.
  if ((flags & MK_SHIFT) && !(flags & MK_MBUTTON)) return step * 0.05;
  return std::min(step, limit);
}

void SetNavigationSpeedByIndex(int index) {
  double& speed = ToolShared().navigationSpeed;
  // Set first, so an index outside the table leaves 1.0 and not the previous speed.
  speed = 1.0;
  if (index >= 0 && index < int(std::size(kNavigationSpeeds))) speed = kNavigationSpeeds[index];
}
