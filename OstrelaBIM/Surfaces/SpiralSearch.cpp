// The route search of the radiant layout: from each turning point the runs along the next walls
// are tried, the valid ends sorted, and the first few grown depth first. The growth keeps its own
// stack, so a deep tree cannot exhaust the thread's; the order of the items is that of a
// recursive search.
#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Surfaces/Spiral.h"

namespace {

constexpr double kParallel = 0.001;
constexpr double kOnSegment = 0.001;
// Length by which MeetsOffsetLine() extends a unit direction to get the second point of the run's
// line.
constexpr double kRunReach = 1000;
// Contour walls are tried while the branch is shorter than the contour by this many items; own
// walls among this many more than the contour's newest segments.
constexpr int kContourWallItems = 6, kOwnWallSegments = 2;
constexpr double kNearBranch = 0.85;

double SquaredLength(const CVector& v) { return v.x * v.x + v.y * v.y; }
double Dot2D(const CVector& a, const CVector& b) { return a.x * b.x + a.y * b.y; }

bool SegmentsCross(const CVector& a, const CVector& b, const CVector& c, const CVector& d) {
  double x = 0, y = 0;
  return GetLinesIntersection2D(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, x, y, true, kParallel);
}

// Perpendicular foot of x on the line a-b (which must have a length).
CVector FootOn(const CVector& x, const CVector& a, const CVector& b) {
  // t is the foot's place along a-b, 0 at a and 1 at b. It is not clamped, so the foot may lie
  // beyond either end, and the callers follow up with IsOnSegment(). For a = (0, 0), b = (4, 0)
  // and x = (1, 3), t = 4 / 16 = 0.25 and the foot is (1, 0).
  const CVector ab = b - a;
  const double t = Dot2D(x - a, ab) / SquaredLength(ab);
  return CVector(a.x + t * ab.x, a.y + t * ab.y, 0);
}

bool IsOnSegment(const CVector& p, const CVector& a, const CVector& b) {
  return IsPointOnSegment2D(p.x, p.y, a.x, a.y, b.x, b.y, kOnSegment) != 0;
}

// On false v stays as it came, z included; callers that ignore the result go on with a near-zero
// vector.
bool Unit(CVector& v) {
  const double length = std::sqrt(SquaredLength(v));
  if (IsNearZero(length)) return false;
  v = CVector(v.x / length, v.y / length, 0);
  return true;
}

}  // namespace

// Ranks a wall code by how soon it follows the current one. From a contour wall the count wraps at
// n: with n = 4 and from = 2, wall 3 gives 1, wall 0 gives 2 and wall 2 itself gives 4, so the
// same wall again ranks behind the other contour walls. From a code of n or more, the plain
// difference counts in either direction.
int CSpiral::GetCyclicDistance(int n, int from, int to) {
  if (from < n) return to > from ? to - from : to - from + n;
  return std::abs(to - from);
}

bool CSpiral::GetEdgeDirection(const CVector* points, int n, int i, CVector& dir) {
  if (i < 0 || i >= n) return false;
  dir = points[(i + 1) % n] - points[i];
  dir.z = 0;
  Unit(dir);
  return true;
}

// A code below n is a contour wall; code n + k is the branch's segment from item k to item k + 1.
// With n = 4, code 5 runs from branch[1] to branch[2]. False means there is no such wall or
// segment, which includes negative codes.
bool CSpiral::GetRunDirection(const CVector* points, int n, const SpiralItems& branch, int code,
                              CVector& dir) const {
  if (code < n) return GetEdgeDirection(points, n, code, dir);
  const int k = code - n;
  if (k >= int(branch.size()) - 1) return false;
  dir = branch[size_t(k) + 1]->Point() - branch[size_t(k)]->Point();
  Unit(dir);
  return true;
}

// Shifts the line a-b by offset along InwardOf(b - a) and intersects it with the run's line. A hit
// is not yet a valid end: both candidate tests still check that it lies ahead of p and inside the
// contour.
bool CSpiral::MeetsOffsetLine(const CVector& p, const CVector& dir, const CVector& a, const CVector& b,
                              double offset, CVector& x) const {
  const CVector w = InwardOf(b - a);
  const CVector a2 = a + w * offset, b2 = b + w * offset;
  const CVector far = p + dir * kRunReach;
  double ix = 0, iy = 0;
  if (!GetLinesIntersection2D(p.x, p.y, far.x, far.y, a2.x, a2.y, b2.x, b2.y, ix, iy, false, kParallel)) return false;
  x = CVector(ix, iy, 0);
  return true;
}

bool CSpiral::CrossesContour(const CVector* points, int n, const CVector& a, const CVector& b) {
  for (int i = 0; i < n; ++i)
    if (SegmentsCross(a, b, points[i], points[(i + 1) % n])) return true;
  return false;
}

// The loop starts one segment short of the end: the last segment shares its end with a run that
// starts at the last item and would count as crossed. With five items and first = 0, segments 2-3,
// 1-2 and 0-1 are tested.
bool CSpiral::CrossesBranch(const SpiralItems& list, const CVector& a, const CVector& b, int first) {
  for (int j = int(list.size()) - 2; j > first; --j)
    if (SegmentsCross(a, b, list[size_t(j) - 1]->Point(), list[size_t(j)]->Point())) return true;
  return false;
}

bool CSpiral::PassesNearBranchVertex(const SpiralItems& list, const CVector& a, const CVector& b, double distance) {
  // FootOn() divides by the squared length, so a run without length has to leave here.
  if (SquaredLength(b - a) <= 0 || IsNearZero(SquaredLength(b - a))) return false;
  for (int j = int(list.size()) - 2; j >= 1; --j) {
    const CVector item = list[size_t(j)]->Point();
    const CVector foot = FootOn(item, a, b);
    if (IsOnSegment(foot, a, b) && std::sqrt(SquaredLength(foot - item)) < distance - kEpsilon) return true;
  }
  return false;
}

// Unlike the two tests above, this one includes the last item. A run that starts there and is
// shorter than distance is therefore rejected as well. A list of one item tests nothing.
bool CSpiral::IsNearBranch(const SpiralItems& list, const CVector& x, double distance) {
  const double squared = distance * distance;
  for (int j = int(list.size()) - 1; j >= 1; --j) {
    const CVector item = list[size_t(j)]->Point();
    if (SquaredLength(x - item) < squared - kEpsilon) return true;
    const CVector previous = list[size_t(j) - 1]->Point();
    const double segment = SquaredLength(item - previous);
    if (segment <= 0 || IsNearZero(segment)) continue;
    const CVector foot = FootOn(x, previous, item);
    if (IsOnSegment(foot, previous, item) && SquaredLength(x - foot) < squared - kEpsilon) return true;
  }
  return false;
}

bool CSpiral::IsNearContour(const CVector* points, int n, const CVector& x, double distance) {
  for (int i = 0; i < n; ++i) {
    const CVector& a = points[i];
    const CVector& b = points[(i + 1) % n];
    const double squared = SquaredLength(b - a);
    if (squared <= 0 || IsNearZero(squared)) continue;
    const CVector foot = FootOn(x, a, b);
    if (IsOnSegment(foot, a, b) && std::sqrt(SquaredLength(x - foot)) < distance - kEpsilon) return true;
  }
  return false;
}

// Tells whether a run has nothing beside its middle. A probe line through the midpoint, square to
// the run, reaches 1.1 * reach to both sides, and one branch segment or wall crossing it is enough
// for false. With reach = 200, runs shorter than 400 are never called open, and the probe extends
// 220 each way.
bool CSpiral::IsOpenArea(const CVector* points, int n, const SpiralItems& list, const CVector& a, const CVector& b,
                         double reach) const {
  if (std::sqrt(SquaredLength(b - a)) < 2 * reach - kEpsilon) return false;
  CVector d = b - a;
  Unit(d);
  CVector w = d.CrossProduct(m_planeNormal);
  Unit(w);
  const CVector mid((a.x + b.x) / 2, (a.y + b.y) / 2, 0);
  const CVector e1 = mid + w * (1.1 * reach), e2 = mid - w * (1.1 * reach);
  const auto blocks = [&](const CVector& p, const CVector& q) {
    return SegmentsCross(mid, e1, p, q) || SegmentsCross(e1, e2, p, q);
  };
  for (int j = int(list.size()) - 1; j >= 1; --j)
    if (blocks(list[size_t(j) - 1]->Point(), list[size_t(j)]->Point())) return false;
  for (int i = 0; i < n; ++i)
    if (blocks(points[i], points[(i + 1) % n])) return false;
  return true;
}

bool CSpiral::TestSpiralCandidate(const CVector* points, int n, const SpiralItems& branch, const CVector& p,
                                  const CVector& dir, const CVector& a, const CVector& b, double offset,
                                  CVector& x) const {
  if (!MeetsOffsetLine(p, dir, a, b, offset, x)) return false;
  const double length = std::sqrt(SquaredLength(x - p));
  const double along = Dot2D(x - p, dir);
  // The end must lie ahead of p, and the run must be longer than half the offset. At the root this
  // is the lower limit; on longer branches IsNearBranch() asks for 0.85 * offset from the last
  // item.
  if (length <= offset / 2 + kEpsilon || along <= 0 || IsNearZero(along)) return false;
  return IsPointInPolygon2DVec(x.x, x.y, points, n) && !CrossesContour(points, n, p, x) &&
         !CrossesBranch(branch, p, x, 0) && !PassesNearBranchVertex(branch, p, x, kNearBranch * offset) &&
         !IsNearBranch(branch, x, kNearBranch * offset) && !IsOpenArea(points, n, branch, p, x, 2 * offset);
}

bool CSpiral::TestSerpentineCandidate(const CVector* points, int n, const CVector& p, const CVector& dir, int code,
                                      const CVector& a, const CVector& b, double offset, CVector& x) const {
  if (!MeetsOffsetLine(p, dir, a, b, offset, x)) return false;
  // The cross steps have a fixed length of two spacings. The wall must still be met for the
  // candidate to count, but its position is dropped, so different walls can yield the same point.
  if (code == -1 || code == -3) x = p + dir * (2 * m_spacing);
  const double along = Dot2D(x - p, dir);
  if (std::sqrt(SquaredLength(x - p)) <= offset / 2 + kEpsilon || along <= 0 || IsNearZero(along)) return false;
  return IsPointInPolygon2DVec(x.x, x.y, points, n) && !CrossesContour(points, n, p, x) &&
         !IsNearContour(points, n, x, m_edgeDistance);
}

// Keeps the list sorted by cyclic distance from the current code and, within one distance,
// farthest point first. Points whose squared distances differ by no more than kEpsilon stay in the
// order they came.
void CSpiral::InsertCandidateByEdgeOrder(int n, int code, const CVector& p, const Candidate& c,
                                         Candidates& list) const {
  const int key = GetCyclicDistance(n, code, c.code);
  const double distance = SquaredLength(c.point - p);
  const auto at = std::find_if(list.begin(), list.end(), [&](const Candidate& e) {
    const int other = GetCyclicDistance(n, code, e.code);
    return key < other || (key == other && distance > SquaredLength(e.point - p) + kEpsilon);
  });
  list.insert(at, c);
}

void CSpiral::InsertCandidateByDistance(const CVector& p, const Candidate& c, Candidates& list) {
  const double distance = SquaredLength(c.point - p);
  const auto at = std::find_if(list.begin(), list.end(),
                               [&](const Candidate& e) { return distance > SquaredLength(e.point - p) + kEpsilon; });
  list.insert(at, c);
}

// Changes the item in the tree: edgeCode and retryCount keep the values reached here, so edgeCode
// afterwards names the wall along which the returned candidates were found.
CSpiral::Candidates CSpiral::FindSpiralCandidates(const CVector* points, int n, int index) {
  CSpiralTreeItem* item = m_tree.GetItem(index);
  const SpiralItems branch = m_tree.GetBranch(index);
  const int size = int(branch.size());
  const CVector p = item->Point();
  const double contourOffset = m_spacing / 2 + m_edgeDistance;
  const double ownOffset = 2 * m_spacing;
  // Without kEntryStep the loop over own walls stops before segment 0-1, the entry; with the flag
  // that segment can be a wall too.
  const int stepCut = (m_flags & kEntryStep) ? 0 : 1;
  // An item without candidates tries the run along the next wall, up to the branch limit.
  for (;;) {
    const int code = item->edgeCode;
    CVector dir;
    Candidates found;
    if (GetRunDirection(points, n, branch, code, dir)) {
      CVector x;
      if (size < n + kContourWallItems)
        for (int i = 0; i < n; ++i)
          if (TestSpiralCandidate(points, n, branch, p, dir, points[i], points[(i + 1) % n], contourOffset, x))
            InsertCandidateByEdgeOrder(n, code, p, {i, x}, found);
      // Walks back from the segment before the newest one. Segment i - 1 to i gets code n - 1 + i,
      // which GetRunDirection() decodes back to the same segment: with n = 4 and i = 2, code 5 is
      // branch[1] to branch[2].
      for (int i = size - 2, tried = 0; i > stepCut && tried < n + kOwnWallSegments; --i, ++tried)
        if (TestSpiralCandidate(points, n, branch, p, dir, branch[size_t(i) - 1]->Point(), branch[size_t(i)]->Point(),
                                ownOffset, x))
          InsertCandidateByEdgeOrder(n, code, p, {n - 1 + i, x}, found);
    }
    if (!found.empty()) return found;
    // Codes above n + size - 2 have no run, so further tries would find nothing. This ends the
    // loop when no branch limit is set.
    if (code >= n + size) return {};
    // The first try is not counted: starting from a count of 0, a limit of 3 allows four
    // directions.
    if ((m_flags & kBranchLimit) && item->retryCount >= m_branchLimit) return {};
    ++item->retryCount;
    ++item->edgeCode;
  }
}

// Runs back and forth along wall 0, with a step across after each run. The code cycles 0, -1, -2,
// -3, 0: 0 follows the wall, -2 goes against it, and -1 and -3 both step the same way across, so
// the rows advance to one side.
CSpiral::Candidates CSpiral::FindSerpentineCandidates(const CVector* points, int n, int index) const {
  const CSpiralTreeItem* item = m_tree.GetItem(index);
  const CVector p = item->Point();
  const int code = item->edgeCode;
  CVector entry;
  GetEdgeDirection(points, n, 0, entry);
  CVector dir = code == 0 ? entry : code == -2 ? entry * -1.0 : m_planeNormal.CrossProduct(entry);
  dir.z = 0;
  const double offset = m_spacing / 2 + m_edgeDistance;
  const int next = code - 1 < -3 ? 0 : code - 1;
  Candidates found;
  CVector x;
  for (int i = 0; i < n; ++i)
    if (TestSerpentineCandidate(points, n, p, dir, code, points[i], points[(i + 1) % n], offset, x))
      InsertCandidateByDistance(p, {next, x}, found);
  return found;
}

void CSpiral::GrowRoutes(const CVector* points, int n, int root, bool spiral) {
  struct Frame {
    int item;
    Candidates candidates;
    size_t next = 0, grown = 0;
  };
  const auto expand = [&](int item) {
    Frame frame{item, spiral ? FindSpiralCandidates(points, n, item) : FindSerpentineCandidates(points, n, item)};
    // The cap applies to the sorted list, so the best-ranked candidates are the ones grown. A
    // negative limit counts as 0 and grows nothing.
    frame.grown = frame.candidates.size();
    if (m_flags & kBranchLimit) frame.grown = std::min(frame.grown, size_t(std::max(m_branchLimit, 0)));
    return frame;
  };
  const bool pullBackFromEntry = spiral && !(m_flags & kEntryStep);
  std::vector<Frame> stack;
  stack.push_back(expand(root));
  while (!stack.empty()) {
    Frame& top = stack.back();
    if (top.next >= top.grown) {
      stack.pop_back();
      continue;
    }
    // Copied, because the point may be moved below and because push_back() can relocate the
    // frames. next is advanced first, and top must not be used after the push.
    Candidate c = top.candidates[top.next++];
    const CVector p = m_tree.GetItem(top.item)->Point();
    // A run that ends at wall 0 stops two spacings earlier: with a spacing of 100, a run from (0,
    // 0) to (1000, 0) ends at (800, 0). The code stays 0.
    if (pullBackFromEntry && c.code == 0) {
      CVector back = c.point - p;
      Unit(back);
      c.point = c.point - back * (2 * m_spacing);
    }
    const int added = m_tree.AddItem(top.item, c.point.x, c.point.y, c.code);
    // A negative index means no item was added; nothing grows from it and the next candidate
    // follows.
    if (added >= 0) stack.push_back(expand(added));
  }
}
