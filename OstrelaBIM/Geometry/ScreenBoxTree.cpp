#include "OstrelaBIM/Geometry/ScreenBoxTree.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "OstrelaBIM/Geometry/ScreenProjection.h"

namespace {

constexpr int kLeafSize = 4;
// Rounding of the window pixels, and of the sums below, never decides against a box.
constexpr double kPixelSlack = 1.0;
constexpr double kRelativeSlack = 1e-9;

double Coordinate(const CVector& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// a * x + b * y + c * z + d over the model, a row of the projection's forms.
struct Form {
  double a, b, c, d;
  Form operator-(const Form& o) const { return {a - o.a, b - o.b, c - o.c, d - o.d}; }
  Form operator*(double s) const { return {a * s, b * s, c * s, d * s}; }
  double At(const CVector& p) const { return a * p.x + b * p.y + c * p.z + d; }
  double Spread(const CVector& half) const { return std::fabs(a) * half.x + std::fabs(b) * half.y + std::fabs(c) * half.z; }
  double Scale(const CVector& centre, const CVector& half) const {
    return std::fabs(a) * (std::fabs(centre.x) + half.x) + std::fabs(b) * (std::fabs(centre.y) + half.y) +
           std::fabs(c) * (std::fabs(centre.z) + half.z) + std::fabs(d);
  }
};

// The window neighbourhood of the point as four forms, each not negative on the side of one of its
// edges where the neighbourhood lies, for points in front of the eye (w > 0); and w itself.
struct Neighbourhood {
  Form sides[4];
  Form w;
  bool culls = false;

  Neighbourhood(POINT point, int pixels) {
    const ScreenProjectionCache& cache = ProjectionCache();
    const int* vp = cache.viewport;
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
    w = row(3);
    const double reach = pixels + kPixelSlack;
    // Window x, and window y measured upwards as GL does, to normalised device coordinates.
    const double glY = vp[3] + vp[1] - point.y;
    const double left = 2 * (point.x - reach - vp[0]) / vp[2] - 1, right = 2 * (point.x + reach - vp[0]) / vp[2] - 1;
    const double low = 2 * (glY - reach - vp[1]) / vp[3] - 1, high = 2 * (glY + reach - vp[1]) / vp[3] - 1;
    sides[0] = row(0) - w * left;
    sides[1] = w * right - row(0);
    sides[2] = row(1) - w * low;
    sides[3] = w * high - row(1);
    culls = true;
  }

  // False only when the box surely misses the neighbourhood.
  bool MayMeet(const CVector& centre, const CVector& half) const {
    if (!culls) return true;
    const double wCentre = w.At(centre), wSpread = w.Spread(half), wSlack = kRelativeSlack * w.Scale(centre, half);
    double sign;
    if (wCentre - wSpread > wSlack) sign = 1;
    else if (wCentre + wSpread < -wSlack) sign = -1;  // wholly behind the eye: the window span is turned over
    else return true;
    for (const Form& side : sides) {
      const double best = sign * side.At(centre) + side.Spread(half);
      if (best < -kRelativeSlack * side.Scale(centre, half)) return false;
    }
    return true;
  }
};

}  // namespace

void CScreenBoxTree::Clear() {
  m_boxes.clear();
  m_order.clear();
  m_nodes.clear();
}

void CScreenBoxTree::Build(const std::vector<CBoundingCube>& boxes) {
  Clear();
  m_boxes.reserve(boxes.size());
  for (const CBoundingCube& box : boxes)
    m_boxes.push_back({(box.m_min + box.m_max) * 0.5, (box.m_max - box.m_min) * 0.5});
  m_order.resize(boxes.size());
  std::iota(m_order.begin(), m_order.end(), 0);
  if (!boxes.empty()) {
    m_nodes.reserve(2 * boxes.size() / kLeafSize + 1);
    BuildRange(0, int(boxes.size()));
  }
}

int CScreenBoxTree::BuildRange(int first, int count) {
  const int index = int(m_nodes.size());
  m_nodes.emplace_back();
  CVector low = m_boxes[std::size_t(m_order[std::size_t(first)])].centre, high = low;
  CVector lowCentre = low, highCentre = low;
  for (int i = first; i < first + count; ++i) {
    const Extent& box = m_boxes[std::size_t(m_order[std::size_t(i)])];
    const CVector a = box.centre - box.half, b = box.centre + box.half;
    low = CVector(std::min(low.x, a.x), std::min(low.y, a.y), std::min(low.z, a.z));
    high = CVector(std::max(high.x, b.x), std::max(high.y, b.y), std::max(high.z, b.z));
    const CVector& c = box.centre;
    lowCentre = CVector(std::min(lowCentre.x, c.x), std::min(lowCentre.y, c.y), std::min(lowCentre.z, c.z));
    highCentre = CVector(std::max(highCentre.x, c.x), std::max(highCentre.y, c.y), std::max(highCentre.z, c.z));
  }
  m_nodes[std::size_t(index)].extent = {(low + high) * 0.5, (high - low) * 0.5};
  if (count <= kLeafSize) {
    m_nodes[std::size_t(index)].first = first;
    m_nodes[std::size_t(index)].count = count;
    return index;
  }
  // Halves along the axis where the centres spread most.
  const CVector spread = highCentre - lowCentre;
  const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
  const int half = count / 2;
  const auto begin = m_order.begin() + first;
  std::nth_element(begin, begin + half, begin + count, [this, axis](int a, int b) {
    return Coordinate(m_boxes[std::size_t(a)].centre, axis) < Coordinate(m_boxes[std::size_t(b)].centre, axis);
  });
  BuildRange(first, half);
  const int second = BuildRange(first + half, count - half);
  m_nodes[std::size_t(index)].second = second;
  return index;
}

void CScreenBoxTree::FindNear(POINT point, int pixels, std::vector<int>& out) const {
  if (m_nodes.empty()) return;
  const Neighbourhood near(point, pixels);
  std::vector<int> stack{0};
  while (!stack.empty()) {
    const Node& node = m_nodes[std::size_t(stack.back())];
    const int index = stack.back();
    stack.pop_back();
    if (!near.MayMeet(node.extent.centre, node.extent.half)) continue;
    if (node.count == 0) {
      stack.push_back(node.second);
      stack.push_back(index + 1);
      continue;
    }
    for (int i = node.first; i < node.first + node.count; ++i) {
      const int box = m_order[std::size_t(i)];
      const Extent& extent = m_boxes[std::size_t(box)];
      if (near.MayMeet(extent.centre, extent.half)) out.push_back(box);
    }
  }
}
