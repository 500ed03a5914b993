/*
 * Cuts a clip polygon into pieces along a subject path. Compute projects 3D subject points along a
 * direction onto a plane and hands the flat result to Compute2D, which expects empty point lists.
 * That builds the clip outline with the crossings inserted, then a list of the subject's crossings
 * and inner vertices, reduces the latter to one run, and walks the outline from crossing to
 * crossing. Pieces hold indices into both lists, so GetContour works only while those lists stay
 * unchanged.
 */
#include "OstrelaBIM/Geometry/PolygonClipper.h"

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/Helpers2D.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Geometry/PolygonRoutines.h"

namespace {

// Point identity, the crossing determinant and the on-boundary tests.
constexpr double kNear = 0.001;
// How far a clip-list point may lie off the edge direction and still count as behind the crossing.
constexpr double kAheadAngle = 0.001;

// The crossing of the segments a-b and c-d, on a-b; false when they are nearly parallel or miss.
bool CrossingOn(const double* a, const double* b, const double* c, const double* d, double& x, double& y) {
  // The determinant is the product of both lengths and the sine of the angle, so very short edges
  // count as parallel too: two of length 0.03 at right angles give 0.0009, below kNear.
  return GetLinesIntersection2D(a[0], a[1], b[0], b[1], c[0], c[1], d[0], d[1], x, y, true, kNear);
}

// Two points are one when each coordinate lies within kNear.
bool Coincide(double ax, double ay, double bx, double by) {
  return std::fabs(ax - bx) <= kNear && std::fabs(ay - by) <= kNear;
}
bool Coincide(const C2DPolygonPt& a, const C2DPolygonPt& b) { return Coincide(a.x, a.y, b.x, b.y); }

std::unique_ptr<C2DPolygonPt> NewPoint(double x, double y, int flags) {
  auto p = std::make_unique<C2DPolygonPt>();
  p->x = x;
  p->y = y;
  p->flags = flags;
  return p;
}

}  // namespace

// The first match in list order wins. The list owns its points through unique_ptr, so the returned
// pointer survives insertions and rotations, but not the point's removal.
C2DPolygonPt* C2DPolygonClipper::FindNear(const PointList& list, double x, double y) {
  for (const auto& p : list)
    if (Coincide(p->x, p->y, x, y)) return p.get();
  return nullptr;
}

int C2DPolygonClipper::IndexOf(const PointList& list, const C2DPolygonPt* p) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == p) return int(i);
  return -1;
}

bool C2DPolygonClipper::IsStrictlyInside(double x, double y) const {
  // The even-odd test alone would accept points on some edges; the band test removes everything
  // near the boundary. The closing edge counts here even when the clip is open.
  return IsPointInPolygon2D(x, y, m_clip, m_clipCount) && !IsPointNearPolyline2D(x, y, m_clip, m_clipCount, true, kNear);
}

int C2DPolygonClipper::Compute(const CVector& direction, const CVectorPtrArray& subject, const bool* subjectClosed,
                               const double* clip, int clipCount, const CVector& normal, const double* offset,
                               const bool* clipClosed) {
  const int n = int(subject.GetSize());
  if (n < 2) return 0;
  const double v = normal.Dot(direction);
  // A direction parallel to the plane reaches no point of it: nothing to split.
  if (std::fabs(v) <= kEpsilon) return 0;
  CMat4x4 toPlane;
  // The system is anchored at the world origin, so the clip coordinates must be given in this same
  // system; the height of the plane ends up in local.z and is dropped.
  toPlane.SetWorldToOCS(CVector::Origin, normal);
  m_projected.assign(std::size_t(n) * 2, 0.0);
  for (int i = 0; i < n; ++i) {
    const CVector& p = *subject[i];
    // Solves normal.Dot(p + direction * s) = *offset for s. With normal (0,0,1), offset 2,
    // direction (0,0,-1) and p = (1,1,5), v is -1, s is 3 and the point is (1,1,2).
    const CVector onPlane = p + direction * (-(normal.Dot(p) - *offset) / v);
    const CVector local = onPlane * toPlane;
    m_projected[std::size_t(i) * 2] = local.x;
    m_projected[std::size_t(i) * 2 + 1] = local.y;
  }
  return Compute2D(m_projected.data(), n, *subjectClosed, clip, clipCount, *clipClosed);
}

void C2DPolygonClipper::PrepareSubject(const double* subject, int n, bool subjectClosed, const double* clip, int m,
                                       bool clipClosed) {
  m_ownCopy.clear();
  m_workClosed = subjectClosed;
  m_workCount = n;
  m_work = subject;
  if (!subjectClosed || !clipClosed) return;

  // Opposite signs mean opposite turning senses; the subject is then copied backwards so that both
  // outlines run the same way. If either is open, the subject is used in place, uncopied.
  const double product = SignedArea2D(subject, n) * SignedArea2D(clip, m);
  const bool reversed = product < -kEpsilon;

  // The subject vertex farthest from the clip vertices; ties keep the earlier.
  int start = 0;
  double farthest = -1.0;
  for (int i = 0; i < n; ++i) {
    double nearest = INFINITY;
    for (int k = 0; k < m; ++k) {
      const double dx = subject[2 * i] - clip[2 * k], dy = subject[2 * i + 1] - clip[2 * k + 1];
      nearest = std::min(nearest, dx * dx + dy * dy);
    }
    if (i == 0 || nearest > farthest + kEpsilon) {
      farthest = nearest;
      start = i;
    }
  }
  const double sx = subject[2 * start], sy = subject[2 * start + 1];
  if (!IsPointInPolygon2D(sx, sy, clip, m) && !IsPointNearPolyline2D(sx, sy, clip, m, true, kNear)) {
    // Starting outside, the path runs from there around the whole subject and back to it.
    m_workClosed = false;
    m_workCount = n + 1;
  }
  m_ownCopy.resize(std::size_t(m_workCount) * 2);
  for (int k = 0; k < m_workCount; ++k) {
    // The second modulo lifts negative remainders: with n = 4, start = 1 and k = 3 reversed, -2
    // becomes 2. At k = n the index is start again, which closes an opened path.
    const int i = ((reversed ? start - k : start + k) % n + n) % n;
    m_ownCopy[std::size_t(k) * 2] = subject[2 * i];
    m_ownCopy[std::size_t(k) * 2 + 1] = subject[2 * i + 1];
  }
  m_work = m_ownCopy.data();
}

void C2DPolygonClipper::AddClipEdge(const double* clip, int i, int m, bool last) {
  const int j = (i + 1) % m;
  if (m_clipList.empty()) {
    m_clipList.push_back(NewPoint(clip[2 * i], clip[2 * i + 1], kClipVertex));
    m_clipList.push_back(NewPoint(clip[2 * j], clip[2 * j + 1], kClipVertex));
    m_edgeStart = m_clipList[0].get();
    m_edgeEnd = m_clipList[1].get();
    return;
  }
  m_edgeStart = m_edgeEnd;
  const C2DPolygonPt& first = *m_clipList.front();
  // The last edge of a closed clip ends in the first point already listed; adding it again would
  // leave a duplicate corner in the outline.
  if (last && Coincide(first.x, first.y, clip[2 * j], clip[2 * j + 1])) {
    m_edgeEnd = m_clipList.front().get();
    return;
  }
  m_clipList.push_back(NewPoint(clip[2 * j], clip[2 * j + 1], kClipVertex));
  m_edgeEnd = m_clipList.back().get();
}

// Between the current edge's ends, before the first point that lies ahead of the crossing.
void C2DPolygonClipper::InsertClipCrossing(double x, double y) {
  if (C2DPolygonPt* known = FindNear(m_clipList, x, y)) {
    known->flags |= kCrossing;
    return;
  }
  const double dx = m_edgeEnd->x - m_edgeStart->x, dy = m_edgeEnd->y - m_edgeStart->y;
  const int size = int(m_clipList.size());
  const int end = IndexOf(m_clipList, m_edgeEnd);
  int at = end;
  for (int pos = IndexOf(m_clipList, m_edgeStart);; pos = (pos + 1) % size) {
    const C2DPolygonPt& p = *m_clipList[std::size_t(pos)];
    // The angle is near 0 while p lies behind the crossing and near pi once it lies ahead. On the
    // edge (0,0)-(10,0) with a crossing at x = 7, a new one at x = 4 passes the start and goes in
    // before 7.
    if (AngleBetweenVectors2D(dx, dy, x - p.x, y - p.y) > kAheadAngle) {
      at = pos;
      break;
    }
    if (pos == end) break;
  }
  m_clipList.insert(m_clipList.begin() + at, NewPoint(x, y, kCrossing));
}

// Pending crossings of one subject edge stay in order along the edge.
C2DPolygonPt* C2DPolygonClipper::InsertSubjectCrossing(double x, double y, double dx, double dy, PointList& pending) {
  C2DPolygonPt* known = FindNear(m_subjectList, x, y);
  if (!known) known = FindNear(pending, x, y);
  if (known) {
    known->flags |= kCrossing;
    return known;
  }
  // Crossings arrive in clip edge order, not in order along the subject edge, so each goes before
  // the first pending point that lies ahead of it.
  auto at = std::find_if(pending.begin(), pending.end(), [&](const std::unique_ptr<C2DPolygonPt>& p) {
    return AngleBetweenVectors2D(dx, dy, x - p->x, y - p->y) > kHalfPi;
  });
  return pending.insert(at, NewPoint(x, y, kCrossing))->get();
}

int C2DPolygonClipper::Compute2D(const double* subject, int subjectCount, bool subjectClosed, const double* clip,
                                 int clipCount, bool clipClosed) {
  if (subjectCount < 2) return 0;
  m_clip = clip;
  m_clipCount = clipCount;
  PrepareSubject(subject, subjectCount, subjectClosed, clip, clipCount, clipClosed);
  // If PrepareSubject repeated the start point, the last of these edges has zero length and yields
  // no crossing.
  const int subjectEdges = subjectClosed && m_workCount >= 3 ? m_workCount : m_workCount - 1;
  m_clipClosedEdges = clipClosed && clipCount >= 3;
  const int clipEdges = m_clipClosedEdges ? clipCount : clipCount - 1;
  const double* w = m_work;
  auto workPoint = [&](int i) { return w + 2 * (i % m_workCount); };
  auto clipPoint = [&](int i) { return clip + 2 * (i % clipCount); };

  for (int i = 0; i < clipEdges; ++i) {
    AddClipEdge(clip, i, clipCount, i == clipEdges - 1);
    for (int j = 0; j < subjectEdges; ++j) {
      double x, y;
      if (CrossingOn(clipPoint(i), clipPoint(i + 1), workPoint(j), workPoint(j + 1), x, y)) InsertClipCrossing(x, y);
    }
  }

  bool insideFound = false;
  auto addInsideVertex = [&](int i) {
    const double* p = workPoint(i);
    if (!IsStrictlyInside(p[0], p[1])) return;
    if (!FindNear(m_subjectList, p[0], p[1])) m_subjectList.push_back(NewPoint(p[0], p[1], kInsideVertex));
    insideFound = true;
  };
  // Start vertex, sorted crossings, end vertex: this order makes the list follow the path. The end
  // vertex comes up again as the next start, and FindNear keeps it from being listed twice.
  for (int i = 0; i < subjectEdges; ++i) {
    addInsideVertex(i);
    const double* a = workPoint(i);
    const double* b = workPoint(i + 1);
    PointList pending;
    std::vector<const C2DPolygonPt*> crossings;
    for (int k = 0; k < clipEdges; ++k) {
      double x, y;
      if (!CrossingOn(a, b, clipPoint(k), clipPoint(k + 1), x, y)) continue;
      const C2DPolygonPt* p = InsertSubjectCrossing(x, y, b[0] - a[0], b[1] - a[1], pending);
      const bool held =
          std::any_of(crossings.begin(), crossings.end(), [&](const C2DPolygonPt* q) { return Coincide(*q, *p); });
      if (!held) crossings.push_back(p);
    }
    for (auto& p : pending) m_subjectList.push_back(std::move(p));
    // A straight cut may have no vertex inside: crossings at (0,5) and (10,5) of a 10 by 10 square
    // are recognised by their midpoint (5,5). A subject that only touches the outline fails this
    // and gives no pieces.
    if (!insideFound && crossings.size() >= 2)
      insideFound = IsStrictlyInside((crossings[0]->x + crossings[1]->x) / 2, (crossings[0]->y + crossings[1]->y) / 2);
    addInsideVertex(i + 1);
  }
  if (!insideFound) return 0;

  // The order matters: a gap found first turns the cyclic list into an open one, and
  // StartAtCrossing then leaves it alone.
  StartAtGap();
  StartAtCrossing();
  if (m_subjectList.size() < 2 || !TrimClipEdgeRuns() || !KeepTwoCrossings()) return 0;
  return BuildPieces();
}

void C2DPolygonClipper::StartAtGap() {
  if (!m_workClosed) return;
  const std::size_t n = m_subjectList.size();
  for (std::size_t i = 0; i < n; ++i) {
    const C2DPolygonPt& p = *m_subjectList[i];
    const C2DPolygonPt& q = *m_subjectList[(i + 1) % n];
    // A midpoint off the subject means the path left the clip between the two points, so the list
    // may be opened there and start with the point after the gap.
    if (IsPointNearPolyline2D((p.x + q.x) / 2, (p.y + q.y) / 2, m_work, m_workCount, true, kNear)) continue;
    std::rotate(m_subjectList.begin(), m_subjectList.begin() + std::ptrdiff_t((i + 1) % n), m_subjectList.end());
    m_workClosed = false;
    return;
  }
}

void C2DPolygonClipper::StartAtCrossing() {
  const std::size_t n = m_subjectList.size();
  if (!m_workClosed || n <= 2) return;
  // Each move brings the last point to the front; the limit of n ends the loop for a list without
  // crossings, back in its old order.
  for (std::size_t moves = 0; moves < n && !(m_subjectList.front()->flags & kCrossing); ++moves)
    std::rotate(m_subjectList.rbegin(), m_subjectList.rbegin() + 1, m_subjectList.rend());
}

bool C2DPolygonClipper::IsClipEdge(const C2DPolygonPt& p, const C2DPolygonPt& q) const {
  auto same = [](const C2DPolygonPt& a, const C2DPolygonPt& b) {
    return IsWithin(a.x, b.x, kEpsilon) && IsWithin(a.y, b.y, kEpsilon);
  };
  const std::size_t n = m_clipList.size();
  if (n < 2) return false;
  const std::size_t edges = m_clipClosedEdges ? n : n - 1;
  for (std::size_t i = 0; i < edges; ++i) {
    const C2DPolygonPt& a = *m_clipList[i];
    const C2DPolygonPt& b = *m_clipList[(i + 1) % n];
    // An edge split by a crossing between its corners does not match, as its neighbours in the
    // list are no longer both clip vertices.
    if (!(a.flags & kClipVertex) || !(b.flags & kClipVertex)) continue;
    if ((same(a, p) && same(b, q)) || (same(a, q) && same(b, p))) return true;
  }
  return false;
}

bool C2DPolygonClipper::TrimClipEdgeRuns() {
  // A run along a whole clip edge separates nothing, so such segments are peeled off both ends
  // until the path leaves the outline.
  while (m_subjectList.size() >= 2 && IsClipEdge(*m_subjectList[0], *m_subjectList[1]))
    m_subjectList.erase(m_subjectList.begin());
  while (m_subjectList.size() >= 2 && IsClipEdge(*m_subjectList[m_subjectList.size() - 2], *m_subjectList.back()))
    m_subjectList.pop_back();
  return m_subjectList.size() > 1;
}

// A subject that crosses more than twice cuts only along its first run inside.
bool C2DPolygonClipper::KeepTwoCrossings() {
  int crossings = 0;
  // Later crossings go while inner vertices stay; AppendInnerPath still stops at the second
  // crossing, which lacks the inside flag.
  std::erase_if(m_subjectList, [&](const std::unique_ptr<C2DPolygonPt>& p) {
    return (p->flags & kCrossing) && ++crossings > 2;
  });
  return m_subjectList.size() > 1;
}

int C2DPolygonClipper::BuildPieces() {
  for (std::size_t i = 0; i < m_clipList.size(); ++i) m_clipList[i]->index = int(i);
  for (std::size_t i = 0; i < m_subjectList.size(); ++i) m_subjectList[i]->index = int(i);
  const std::size_t n = m_clipList.size();
  for (const auto& s : m_subjectList) {
    if (!(s->flags & kCrossing)) continue;
    const C2DPolygonPt* c = FindNear(m_clipList, s->x, s->y);
    if (!c || !(c->flags & kCrossing)) continue;
    // Each piece starts at a crossing and follows the outline to the next. For a 10 by 10 square
    // cut at x = 5, the outline is corner, crossing 1, two corners, crossing 4, corner, giving the
    // pieces {1,2,3,4} and {4,5,0,1}.
    Piece piece{unsigned(c->index)};
    for (std::size_t step = 1; step < n; ++step) {
      const C2DPolygonPt& d = *m_clipList[(std::size_t(c->index) + step) % n];
      piece.push_back(unsigned(d.index));
      if (!(d.flags & kCrossing)) continue;
      const C2DPolygonPt* counterpart = FindNear(m_subjectList, d.x, d.y);
      // Clip crossings whose subject point was dropped are passed over and remain ordinary outline
      // points. A path with a single crossing finds no partner and makes no piece.
      if (!counterpart || !(counterpart->flags & kCrossing)) continue;
      AppendInnerPath(*c, d, piece);
      m_pieces.push_back(std::move(piece));
      break;
    }
  }
  return int(m_pieces.size());
}

void C2DPolygonClipper::AppendInnerPath(const C2DPolygonPt& c, const C2DPolygonPt& d, Piece& piece) {
  std::size_t at = 0;
  bool matchedC = false;
  for (; at < m_subjectList.size(); ++at) {
    matchedC = Coincide(*m_subjectList[at], c);
    if (matchedC || Coincide(*m_subjectList[at], d)) break;
  }
  Piece run;
  for (std::size_t i = at + 1; i < m_subjectList.size() && (m_subjectList[i]->flags & kInsideVertex); ++i)
    run.push_back(kSubjectIndexBase + unsigned(m_subjectList[i]->index));
  // The piece comes back from D to C: a run that follows C in the subject is taken in reverse.
  if (run.size() > 1 && matchedC && !m_innerPathGiven) std::reverse(run.begin(), run.end());
  if (!run.empty()) m_innerPathGiven = true;
  piece.insert(piece.end(), run.begin(), run.end());
}

int C2DPolygonClipper::GetContour(int i, double* points, int count) const {
  if (i < 0 || i >= int(m_pieces.size())) return 0;
  const Piece& piece = m_pieces[std::size_t(i)];
  for (int k = 0; k < count; ++k) {
    // points must hold 2 * count values, with count at most GetContourSize(i); at() throws beyond
    // that. Indices from kSubjectIndexBase upward refer to the subject list, lower ones to the
    // outline.
    const unsigned index = piece.at(std::size_t(k));
    const C2DPolygonPt& p = index >= kSubjectIndexBase ? *m_subjectList.at(index - kSubjectIndexBase)
                                                       : *m_clipList.at(index);
    points[2 * k] = p.x;
    points[2 * k + 1] = p.y;
  }
  return 1;
}

int C2DPolygonClipper::GetContourSize(int i) const {
  return i >= 0 && i < int(m_pieces.size()) ? int(m_pieces[std::size_t(i)].size()) : 0;
}
