/*
 * Decides whether a box can show near a window point by evaluating linear forms over model space,
 * without projecting its corners. The constructor multiplies the cached matrices once and turns
 * the four edges of the pixel square into forms; MayMeet evaluates them at the box's centre,
 * widened by its half size. An undecided box passes, so true means only "perhaps".
 */
#include "OstrelaBIM/Geometry/ScreenNeighbourhood.h"

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/ScreenProjection.h"

namespace {

// Rounding of the window pixels, and of the sums below, never decides against a box.
constexpr double kPixelSlack = 1.0;
constexpr double kRelativeSlack = 1e-9;

}  // namespace

// The most the form can differ from its value at the centre anywhere in the box, reached at a
// corner.
double CScreenNeighbourhood::Form::Spread(const CVector& half) const {
  return std::fabs(a) * half.x + std::fabs(b) * half.y + std::fabs(c) * half.z;
}

// Bounds the size of the summed terms, so the slack grows with large coordinates, where
// cancellation loses more digits.
double CScreenNeighbourhood::Form::Scale(const CVector& centre, const CVector& half) const {
  return std::fabs(a) * (std::fabs(centre.x) + half.x) + std::fabs(b) * (std::fabs(centre.y) + half.y) +
         std::fabs(c) * (std::fabs(centre.z) + half.z) + std::fabs(d);
}

CScreenNeighbourhood::CScreenNeighbourhood(POINT point, int pixels) {
  const ScreenProjectionCache& cache = ProjectionCache();
  const int* vp = cache.viewport;
  // With no usable viewport m_culls stays false, and MayMeet then passes every box.
  if (vp[2] <= 0 || vp[3] <= 0) return;
  // The rows of projection times model-view, both column-major.
  double m[4][4];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      double sum = 0;
      for (int k = 0; k < 4; ++k) sum += cache.projection[k * 4 + r] * cache.modelView[c * 4 + k];
      m[r][c] = sum;
    }
  const auto row = [&m](int r) { return Form{m[r][0], m[r][1], m[r][2], m[r][3]}; };
  m_w = row(3);
  const double reach = pixels + kPixelSlack;
  // Window x, and window y measured upwards as GL does, to normalised device coordinates.
  const double glY = vp[3] + vp[1] - point.y;
  // For a viewport 800 wide at 0, x = 400 and 3 pixels, reach is 4 and the edges are -0.01 and
  // 0.01.
  const double left = 2 * (point.x - reach - vp[0]) / vp[2] - 1, right = 2 * (point.x + reach - vp[0]) / vp[2] - 1;
  const double low = 2 * (glY - reach - vp[1]) / vp[3] - 1, high = 2 * (glY + reach - vp[1]) / vp[3] - 1;
  // x / w >= left is kept as x - left * w >= 0, which stays linear and needs no division.
  m_sides[0] = row(0) - m_w * left;
  m_sides[1] = m_w * right - row(0);
  m_sides[2] = row(1) - m_w * low;
  m_sides[3] = m_w * high - row(1);
  m_culls = true;
}

CScreenNeighbourhood CScreenNeighbourhood::OfCurrentView() {
  // A copy, because the read below overwrites the cache that callers may still be using.
  const ScreenProjectionCache kept = ProjectionCache();
  ReadProjectionState();
  const int* vp = ProjectionCache().viewport;
  const CScreenNeighbourhood view(POINT{vp[0] + vp[2] / 2, vp[1] + vp[3] / 2}, (std::max(vp[2], vp[3]) + 1) / 2);
  ProjectionCache() = kept;
  return view;
}

bool CScreenNeighbourhood::MayMeet(const CVector& centre, const CVector& half) const {
  if (!m_culls) return true;
  const double wCentre = m_w.At(centre), wSpread = m_w.Spread(half), wSlack = kRelativeSlack * m_w.Scale(centre, half);
  double sign;
  if (wCentre - wSpread > wSlack) sign = 1;
  else if (wCentre + wSpread < -wSlack) sign = -1;  // wholly behind the eye: the window span is turned over
  else return true;
  for (const Form& side : m_sides) {
    // The largest value the form takes in the box; if even that is negative, the whole box lies
    // beyond this edge. Behind the eye w is negative and reverses the inequality, hence the sign.
    const double best = sign * side.At(centre) + side.Spread(half);
    if (best < -kRelativeSlack * side.Scale(centre, half)) return false;
  }
  return true;
}

bool CScreenNeighbourhood::MayMeet(const CBoundingCube& box) const {
  return MayMeet((box.m_min + box.m_max) * 0.5, (box.m_max - box.m_min) * 0.5);
}
