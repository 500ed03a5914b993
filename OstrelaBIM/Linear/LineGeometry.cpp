// The linear element's measures, box and whole-element edits: transform, reversal, explosion into
// segments, joining two paths and simplifying one.
#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Linear/Line.h"

namespace {

constexpr double kJoinTolerance = 1e-6;
constexpr double kVertexTolerance = 0.001;
constexpr double kStraightAngle = 0.001;

bool GoesStraightOn(const CVector& before, const CVector& at, const CVector& after) {
  if ((at - before).IsNull() || (after - at).IsNull()) return true;
  return before.IsStraightWithin(at, after, kStraightAngle);
}

// The matrix only moves: its linear part is the identity, so no direction turns.
bool IsTranslation(const CMat4x4& m) {
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      if (m.m[row][column] != (row == column ? 1.0 : 0.0)) return false;
  return true;
}

}  // namespace

double CLine::GetLength() const {
  if (m_vertices.size() < 2) return 0;
  double length = 0;
  for (std::size_t i = 1; i < m_vertices.size(); ++i) length += V(i).Distance(V(i - 1));
  if (IsClosed()) length += V(0).Distance(V(m_vertices.size() - 1));
  return length;
}

int CLine::GetPerimeter(double& out) const {
  out = GetLength();
  return 1;
}

bool CLine::IsInPlane(double a, double b, double c, double d) const {
  return std::all_of(m_vertices.begin(), m_vertices.end(), [&](const auto& v) {
    return std::abs(a * v->x + b * v->y + c * v->z + d) <= kEpsilon;
  });
}

int CLine::IsInPlane(const CPlane& plane) const { return IsInPlane(plane.a, plane.b, plane.c, plane.d) ? 1 : 0; }

void CLine::RecalcBox() {
  if (m_vertices.empty()) return;
  m_box.m_min = m_box.m_max = V(0);
  for (const auto& v : m_vertices) {
    m_box.m_min.x = std::min(m_box.m_min.x, v->x), m_box.m_max.x = std::max(m_box.m_max.x, v->x);
    m_box.m_min.y = std::min(m_box.m_min.y, v->y), m_box.m_max.y = std::max(m_box.m_max.y, v->y);
    m_box.m_min.z = std::min(m_box.m_min.z, v->z), m_box.m_max.z = std::max(m_box.m_max.z, v->z);
  }
}

int CLine::FindVertex(const CVector& point) const {
  for (std::size_t i = 0; i < m_vertices.size(); ++i)
    if (V(i).IsEqual(point, kVertexTolerance)) return int(i);
  return -1;
}

int CLine::Transform(const CMat4x4& m) {
  // A point one unit along the section's X before the move tells the section angle after it; a
  // move alone keeps the angle, and a line drawn without a section has none to keep.
  const bool oriented = m_renderInfo && m_vertices.size() >= 2 && !IsTranslation(m);
  CVector reference = oriented ? V(0) + GetSectionXAxis() : CVector();
  for (auto& vertex : m_vertices) vertex->Transform(m);
  if (oriented) {
    reference = reference * m;
    CMat4x4 frame;
    frame.SetWorldToOCS(V(0), V(1) - V(0));
    CVector local = reference * frame;
    if (IsNearZero(local.x)) local.x = 0;
    if (IsNearZero(local.y)) local.y = 0;
    SetSectionAngle(std::atan2(local.y, local.x));
  }
  RecalcBox();
  return 1;
}

// The end nodes follow their vertices; the hinge codes stay by end (the start's now acts at the old
// end vertex), and the node links and vertex colours are left as they are.
bool CLine::Invert() {
  std::reverse(m_vertices.begin(), m_vertices.end());
  std::swap(m_startNode, m_endNode);
  UpdateDisplayList();
  return true;
}

bool CLine::ExplodeToFaces(CObArray& out) const {
  if (m_vertices.size() <= 2) return false;
  const std::size_t segments = IsClosed() ? m_vertices.size() : m_vertices.size() - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    auto* piece = new CLine(V(i), V((i + 1) % m_vertices.size()));
    piece->CopyAttributes(*this);
    piece->SetLinkHandle(0);
    piece->RemoveFlags(entity_flags::kClosed);
    out.Add(piece);
  }
  return segments > 0;
}

bool CLine::CanJoin(const CLine& other) const {
  if (IsClosed() || other.IsClosed() || m_vertices.empty() || other.m_vertices.empty()) return false;
  const CVector& first = V(0);
  const CVector& last = V(m_vertices.size() - 1);
  const CVector& otherFirst = other.V(0);
  const CVector& otherLast = other.V(other.m_vertices.size() - 1);
  return otherFirst.IsEqual(last, kJoinTolerance) || otherLast.IsEqual(last, kJoinTolerance) ||
         first.IsEqual(otherLast, kJoinTolerance) || first.IsEqual(otherFirst, kJoinTolerance);
}

bool CLine::Join(CLine& other) {
  if (!CanJoin(other)) return false;
  auto& theirs = other.m_vertices;
  const CVector& last = V(m_vertices.size() - 1);
  // The other's shared end goes; its remaining vertex objects are taken over in path order.
  if (theirs.front()->IsEqual(last, kJoinTolerance)) {
    std::move(theirs.begin() + 1, theirs.end(), std::back_inserter(m_vertices));
  } else if (theirs.back()->IsEqual(last, kJoinTolerance)) {
    std::move(theirs.rbegin() + 1, theirs.rend(), std::back_inserter(m_vertices));
  } else if (V(0).IsEqual(*theirs.back(), kJoinTolerance)) {
    m_vertices.insert(m_vertices.begin(), std::make_move_iterator(theirs.begin()),
                      std::make_move_iterator(theirs.end() - 1));
  } else {
    m_vertices.insert(m_vertices.begin(), std::make_move_iterator(theirs.rbegin()),
                      std::make_move_iterator(theirs.rend() - 1));
  }
  theirs.clear();
  return true;
}

bool CLine::Simplify() {
  const std::size_t n = m_vertices.size();
  if (n < 3) return false;
  std::vector<bool> keep(n, true);
  for (std::size_t i = 1; i < n; ++i) {
    if (V(i).IsEqual(V(i - 1), kJoinTolerance)) keep[i] = false;
    else if (i < n - 1 && GoesStraightOn(V(i - 1), V(i), V(i + 1))) keep[i] = false;
  }
  std::vector<std::unique_ptr<CVector>> kept;
  for (std::size_t i = 0; i < n; ++i)
    if (keep[i]) kept.push_back(std::move(m_vertices[i]));
  m_vertices = std::move(kept);
  if (m_vertices.size() > 2 && V(0).IsEqual(V(m_vertices.size() - 1), kJoinTolerance)) {
    m_vertices.pop_back();
    AddFlags(entity_flags::kClosed);
  }
  return true;
}
