// A cloud as a chain of samples along an edge: a prism's edge sampled, the samples other elements
// leave free, runs of contiguous samples, and the comparison of two chains.
#include <cmath>

#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Model/EntsGroup.h"

namespace {
constexpr int kDirections = 8;
// A quarter of pi, so kDirections turns make one full circle.
constexpr double kEighthTurn = 0.7853981633974483;

bool IsNear(const CVector& a, const CVector& b, double tolerance) { return a.CopyAsPoint().IsEqual(b.CopyAsPoint(), tolerance); }
}  // namespace

// Replaces the cloud's points with the edge's samples and returns their number. When the edge
// yields no samples it returns 0 before DeleteAll, so the previous contents survive.
int CPointsCloud::SampleEdge(const CPrism& prism, int a, int b, double spacing, bool centred) {
  const std::vector<CVector> samples = prism.DiscretizeEdge(a, b, spacing, centred);
  if (samples.empty()) return 0;
  DeleteAll();
  CVector first, second;
  prism.GetEdgeEnds(a, b, first, second);
  CVector axis = second - first;
  axis.w = 0;
  axis.Normalize();
  SetReferenceAxis(axis);
  SetIntegers(prism.GetHandle(), a, b);
  for (const CVector& p : samples) AddPoint(std::make_unique<CPointsCloudPoint>(p.x, p.y, p.z, CString(), 0.0, 0));
  UpdateBoundingCube();
  return int(m_points.size());
}

// Keeps a point as soon as one of eight probes around it lies outside all the entities; a point is
// dropped when all eight are covered. The result comes from SplitIntoChains, so it is 1 once two
// points are kept, even if the chains they form were already listed.
int CPointsCloud::KeepFreePoints(const CEntsGroup& entities, const double* tolerance, const double* offset,
                                 std::vector<std::unique_ptr<CPointsCloud>>& chains) const {
  if (m_points.size() < 2) return 0;
  CPointsCloud kept;
  kept.CopySettings(*this);
  CMat4x4 toEdge;
  toEdge.SetWorldToOCS(m_points.front()->CopyAsPoint(), m_referenceAxis);
  CMat4x4 fromEdge = toEdge;
  fromEdge.Invert();
  CMat4x4 turn;
  turn.SetRotationZ(kEighthTurn);
  const auto isCovered = [&](const CVector& q) {
    const std::vector<CVector> probe{q};
    for (int i = 0; i < entities.GetSize(); ++i)
      if (entities.GetAt(i)->CountPointsInside(probe) == 1) return true;
    return false;
  };
  for (const auto& p : m_points) {
    CVector o(*offset, 0, 0);
    for (int k = 0; k < kDirections; ++k) {
      // The turn accumulates in o and comes before the test, so the probes stand at one eighth of
      // a turn, two eighths and so on, the eighth falling back on the starting direction.
      o.Rotate(turn);
      // The offset is applied in the edge's frame, then the probe goes back to world coordinates,
      // where the entities are tested.
      if (isCovered((p->CopyAsPoint() * toEdge + o) * fromEdge)) continue;
      kept.AddPoint(std::make_unique<CPointsCloudPoint>(*p));
      break;
    }
  }
  return kept.SplitIntoChains(*tolerance, chains);
}

// Relies on the points being stored in order along the edge, since a point is compared just with
// the last one of the newest chain. With tolerance 1, samples at 0, 1, 2, 5, 6 have gaps 1, 1, 3,
// 1 and give the chains 0-1-2 and 5-6.
int CPointsCloud::SplitIntoChains(double tolerance, std::vector<std::unique_ptr<CPointsCloud>>& chains) const {
  if (m_points.size() < 2) return 0;
  std::vector<std::unique_ptr<CPointsCloud>> made;
  for (const auto& p : m_points) {
    const bool joins = !made.empty() && [&] {
      const double gap = p->Distance(*made.back()->m_points.back());
      return gap < tolerance || IsWithin(gap, tolerance, kEpsilon);
    }();
    if (!joins) {
      made.push_back(std::make_unique<CPointsCloud>());
      made.back()->CopySettings(*this);
    }
    made.back()->AddPoint(std::make_unique<CPointsCloudPoint>(*p));
  }
  // Compared with the chains the list held before the call only.
  const std::size_t before = chains.size();
  for (auto& chain : made) {
    bool known = false;
    for (std::size_t i = 0; i < before && !known; ++i) known = chains[i]->HasSameEnds(*chain, tolerance);
    if (!known) chains.push_back(std::move(chain));
  }
  return 1;
}

// Points between the ends are ignored, and a chain matches one running the opposite way. An empty
// chain matches nothing.
int CPointsCloud::HasSameEnds(const CPointsCloud& other, double tolerance) const {
  if (m_points.empty() || other.m_points.empty()) return 0;
  const CPointsCloudPoint &first = *m_points.front(), &last = *m_points.back();
  const CPointsCloudPoint &otherFirst = *other.m_points.front(), &otherLast = *other.m_points.back();
  if (m_points.size() == 1) return IsNear(first, otherFirst, tolerance);
  return (IsNear(first, otherFirst, tolerance) && IsNear(last, otherLast, tolerance)) ||
         (IsNear(first, otherLast, tolerance) && IsNear(last, otherFirst, tolerance));
}

int CPointsCloud::IsSameSegment(const CPointsCloud& other, double tolerance) const {
  if (m_points.size() != other.m_points.size() || m_points.empty()) return 0;
  const CVector a0 = m_points.front()->CopyAsPoint(), a1 = m_points.back()->CopyAsPoint();
  const CVector b0 = other.m_points.front()->CopyAsPoint(), b1 = other.m_points.back()->CopyAsPoint();
  if (m_points.size() == 1) return a0.Distance(b0) < tolerance - kEpsilon;
  CVector u = a1 - a0, v = b1 - b0;
  u.Normalize();
  v.Normalize();
  // The cross product vanishes for opposite directions as well, so a reversed segment passes this
  // test.
  if (!u.CrossProduct(v).IsNull()) return 0;
  const double lengths = std::fabs((b1 - b0).Length() - (a1 - a0).Length());
  if (lengths > tolerance && !IsWithin(lengths, tolerance, kEpsilon)) return 0;
  return a0.DistanceToLine(b0, b1) <= tolerance + kEpsilon;
}
