// The grips of a linear element are its vertices: moving, deleting and inserting them, and moving
// one end of a bar onto a point.
#include <algorithm>

#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/NodeConnectionCount.h"

namespace {

constexpr double kGripTolerance = 0.001;
constexpr double kGripStep = 0.25;
constexpr double kMinStepPastEnd = 0.5;

}  // namespace

bool CLine::MoveGrip(const CVector& grip, const CVector& target) {
  const int index = FindVertex(grip);
  if (index < 0) return false;
  *m_vertices[std::size_t(index)] = target;
  RecalcBox();
  return true;
}

int CLine::DeleteGrip(const CVector& grip, int& index) {
  const int found = FindVertex(grip);
  if (found < 0) return 0;
  m_vertices.erase(m_vertices.begin() + found);
  RecalcBox();
  index = found;
  return 0;
}

bool CLine::InsertGrip(const CVector& grip, CVector& inserted, int& index) {
  const int found = FindVertex(grip);
  if (found < 0) return false;
  const std::size_t i = std::size_t(found), n = m_vertices.size();
  CVector direction;
  double step = 0;
  if (i + 1 < n) {
    direction = V(i + 1) - V(i);
    step = direction.Length() * kGripStep;
  } else if (IsClosed()) {
    direction = V(0) - V(i);
    step = direction.Length() * kGripStep;
  } else {
    if (n < 2) return false;
    // Past the open end by a quarter of the last segment, at least 0.5.
    direction = V(i) - V(i - 1);
    step = std::max(direction.Length() * kGripStep, kMinStepPastEnd);
  }
  if (!IsNearZero(direction.Length())) direction.Normalize();
  inserted = V(i) + direction * step;
  inserted.w = 1;
  m_vertices.insert(m_vertices.begin() + found + 1, std::make_unique<CVector>(inserted));
  index = found + 1;
  return true;
}

bool CLine::MoveEndTo(CVector& oldEnd, const CVector& target) {
  if (m_vertices.size() != 2) return false;
  if (target.IsEqual(V(0), kGripTolerance) || target.IsEqual(V(1), kGripTolerance)) return true;
  const double toStart = target.Distance(V(0)), toEnd = target.Distance(V(1));
  bool moveEnd = toStart >= toEnd || IsWithin(toStart, toEnd, kEpsilon);
  if (const auto* counter = dynamic_cast<const INodeConnectionCount*>(m_document)) {
    const int atStart = counter->CountNodeConnections(m_startNode);
    const int atEnd = counter->CountNodeConnections(m_endNode);
    // The free end moves: the one whose node has fewer connections.
    if (atStart != atEnd) moveEnd = atEnd < atStart;
  }
  CVector& moving = *m_vertices[moveEnd ? 1 : 0];
  oldEnd = moving;
  moving = target;
  RecalcBox();
  return true;
}
