/*
 * Keeps an ordered run of plan points, edits it by adding, merging, splitting and trimming, and
 * draws it as lines, markers or a section swept from its first point to its last. The list owns
 * its points through raw pointers, so code that takes points out must either delete them or hand
 * them on. Order matters: the first and last points form the chord used for directions and
 * crossings, and AddPoint relies on the points running along the given direction. Editing works on
 * dX and dY, while drawing reads vPoint, so UpdateWorldPoints has to run between the two. The
 * solid drawing methods build the two rings, use them and free them within one call.
 */
#include "OstrelaBIM/Linear/LineSurface.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Render/Primitives/ArrowPrimitives.h"
#include "OstrelaBIM/Render/Primitives/GradientPrimitives.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Render/Primitives/RingPoints.h"
#include "OstrelaBIM/Render/Primitives/ShadowVolumes.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/SweptPrimitives.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Render/NodeSymbols.h"
#include "Platform/Gdi/DC.h"

IMPLEMENT_DYNCREATE(CLineSurfacePt, CObject)
IMPLEMENT_DYNCREATE(CLineSurface, CObject)

namespace {

// Pi / 2, a right angle in radians. AddPoint takes a larger angle to mean that the new point lies
// behind the one it is compared with.
constexpr double kHalfTurn = 1.570796326794897;
// Compared with the cross product of two segments' vectors, so it depends on their lengths as well
// as their angle: perpendicular segments of 0.03 and 0.03 give 0.0009 and count as parallel.
constexpr double kCrossingDeterminant = 0.001;
// In radians: how far the way to the trim point may turn from the direction before a point counts
// as being past it.
constexpr double kTrimAngle = 0.001;
constexpr int kCircleDivisions = 25;
// The octahedron of a point, the diamond of one another element refers to.
constexpr WORD kPointSymbol = 430, kReferencedPointSymbol = 431;

CString Number(double value) { return geo::FormatNumber(value, 15, 2); }

// Compares x and y separately, so the tolerance spans a square around the point rather than a
// circle.
bool SamePlace(const CLineSurfacePt& p, double x, double y, double tolerance) {
  return IsWithin(p.dX, x, tolerance) && IsWithin(p.dY, y, tolerance);
}

// Drops any height, so that lengths, angles and crossings computed from it are those in plan.
CVector Plan(const CLineSurfacePt& p) { return CVector(p.dX, p.dY, 0); }

}  // namespace

// Solves a + t (b - a) = c + u (d - c). For (0,0)-(4,0) and (1,-1)-(1,1), det is 8, t is 2 / 8 =
// 0.25 and u is 4 / 8 = 0.5, which gives (1, 0). On false, x and y are left as they were.
bool IntersectSegments2D(const CVector& a, const CVector& b, const CVector& c, const CVector& d, double& x, double& y,
                         double tolerance) {
  const double det = (d.y - c.y) * (b.x - a.x) - (d.x - c.x) * (b.y - a.y);
  // Parallel segments stop here, before the division, and so do collinear ones even where they
  // overlap.
  if (std::fabs(det) <= tolerance) return false;
  const double t = ((d.x - c.x) * (a.y - c.y) - (d.y - c.y) * (a.x - c.x)) / det;
  const double u = ((b.x - a.x) * (a.y - c.y) - (b.y - a.y) * (a.x - c.x)) / det;
  // The slack of kEpsilon lets segments that merely touch at an end count as crossing. It applies
  // to t and u, which are fractions of a segment's length, not distances.
  if (!IsWithinRange(t, 0, 1, kEpsilon) || !IsWithinRange(u, 0, 1, kEpsilon)) return false;
  x = a.x + t * (b.x - a.x);
  y = a.y + t * (b.y - a.y);
  return true;
}

// ---- Points

CLineSurfacePt::CLineSurfacePt(double x, double y, int reference, DWORD flags) : dwFlags(flags), dX(x), dY(y) {
  // The world position stays at the origin until UpdateWorldPoints runs, so a point added after
  // that call needs another one before it is drawn.
  vPoint = CVector(0, 0, 0);
  SetReference(reference);
}

// Copies the whole point, with its world position and its list of references; AppendPointCopy
// carries over less.
CLineSurfacePt& CLineSurfacePt::operator=(const CLineSurfacePt& other) {
  nAux = other.nAux;
  nIndex = other.nIndex;
  nReference = other.nReference;
  dX = other.dX;
  dY = other.dY;
  vPoint = other.vPoint;
  dwFlags = other.dwFlags;
  references = other.references;
  return *this;
}

// Makes the reference the current one and remembers it once in references. Passing 0 clears the
// current reference but leaves the remembered ones.
void CLineSurfacePt::SetReference(int reference) {
  nReference = reference;
  if (reference != 0 && std::find(references.begin(), references.end(), reference) == references.end())
    references.push_back(reference);
}

// A negative reference wins over the present one; a positive one wins if there is none yet or its
// magnitude is smaller. With 5 present, 3 or -9 replaces it and 7 does not. A reference that loses
// is not remembered either, while the flags are added in any case.
void CLineSurfacePt::UpdateReferenceAndFlags(int reference, DWORD flags) {
  if (reference != 0 && (reference < 0 || nReference == 0 || std::abs(reference) < std::abs(nReference)))
    SetReference(reference);
  dwFlags |= flags;
}

int CLineSurfacePt::GetMemorySize() const { return 32 + 4 * int(references.size()) + 32; }

InfoTreeItem CLineSurfacePt::AddInfo(IInfoTreeSink& tree, InfoTreeItem parent, int number) const {
  CString text;
  text.Format("Pt%02d (x=%s | y=%s)", number, Number(dX).GetString(), Number(dY).GetString());
  const InfoTreeItem item = tree.InsertItem(text, 92, parent);
  text.Format("Referencia: %d", nReference);
  tree.InsertItem(text, 100, item);
  if (dwFlags & kDropPanelCrossing) tree.InsertItem("Intersección con ábaco", 117, item);
  if (dwFlags & kCofferCrossing) tree.InsertItem("Intersección con casetón", 117, item);
  text.Format("Coordenadas en SCO (x'=%s | y'=%s)", Number(dX).GetString(), Number(dY).GetString());
  tree.InsertItem(text, 38, item);
  text.Format("Coordenadas en SCU (X=%s | Y=%s | Z=%s)", Number(vPoint.x).GetString(), Number(vPoint.y).GetString(),
              Number(vPoint.z).GetString());
  tree.InsertItem(text, 39, item);
  return item;
}

// ---- Lists

CLineSurface::CLineSurface(const CLineSurfacePt& first, const CLineSurfacePt& second) {
  AppendPointCopy(first);
  AppendPointCopy(second);
}

CLineSurface::CLineSurface(double x1, double y1, double x2, double y2, DWORD flags) {
  m_points.push_back(new CLineSurfacePt(x1, y1, 0, flags));
  m_points.push_back(new CLineSurfacePt(x2, y2, 0, flags));
}

CLineSurface::~CLineSurface() { DeletePoints(); }

// Deletes the points as well as the pointers. Use it only while the list still owns them: after
// they have moved to another list, m_points.clear() is the right call.
void CLineSurface::DeletePoints() {
  for (CLineSurfacePt* point : m_points) delete point;
  m_points.clear();
}

CLineSurface& CLineSurface::operator=(const CLineSurface& other) {
  CopyFrom(other);
  return *this;
}

void CLineSurface::CopyFrom(const CLineSurface& other) {
  // Without this test, copying a list onto itself would delete the points about to be read.
  if (&other == this) return;
  DeletePoints();
  m_points.reserve(other.m_points.size());
  for (const CLineSurfacePt* point : other.m_points) {
    // A full copy through the point's assignment, so world positions, indices and remembered
    // references come along. The rings are not copied.
    auto* copy = new CLineSurfacePt;
    *copy = *point;
    m_points.push_back(copy);
  }
}

// The unit plan vector from the first point to the last, whatever the points between do. Fewer
// than two points give the zero vector, and a chord of nearly no length is returned without
// normalizing, which avoids dividing by it.
CVector CLineSurface::GetDirection() const {
  if (m_points.size() < 2) return CVector(0, 0, 0);
  CVector d = Plan(*m_points.back()) - Plan(*m_points.front());
  if (!IsNearZero(d.Length())) d.Normalize();
  return d;
}

// Carries over the coordinates, current reference and flags. The copy's world position starts at
// the origin, and older remembered references are left behind. The list owns the returned point.
CLineSurfacePt* CLineSurface::AppendPointCopy(const CLineSurfacePt& point) {
  m_points.push_back(new CLineSurfacePt(point.dX, point.dY, point.nReference, point.dwFlags));
  return m_points.back();
}

// An index out of range is clamped: -3 inserts at the front, and one beyond the count appends. The
// caller is responsible for the place fitting the order of the run.
CLineSurfacePt* CLineSurface::InsertPointAt(int index, double x, double y, int reference, DWORD flags) {
  auto* point = new CLineSurfacePt(x, y, reference, flags);
  m_points.insert(m_points.begin() + std::clamp(index, 0, GetCount()), point);
  return point;
}

// Takes the point out without deleting it, so from then on the caller owns it. The pointer itself
// is compared, not the position.
bool CLineSurface::RemovePoint(const CLineSurfacePt* point) {
  const auto it = std::find(m_points.begin(), m_points.end(), point);
  if (it == m_points.end()) return false;
  m_points.erase(it);
  return true;
}

// Answers the first match in list order, which need not be the nearest. When nothing matches,
// index is not written; FindPointIndex relies on that to keep its -1.
CLineSurfacePt* CLineSurface::FindPointNear(double x, double y, double tolerance, int* index) const {
  for (std::size_t i = 0; i < m_points.size(); ++i)
    if (SamePlace(*m_points[i], x, y, tolerance)) {
      if (index) *index = int(i);
      return m_points[i];
    }
  return nullptr;
}

int CLineSurface::FindPointIndex(double x, double y, double tolerance) const {
  int index = -1;
  FindPointNear(x, y, tolerance, &index);
  return index;
}

// Looks at the current reference, not at the remembered ones. A search for 0 finds the first point
// that has no reference.
CLineSurfacePt* CLineSurface::FindPointById(int reference) const {
  for (CLineSurfacePt* point : m_points)
    if (point->nReference == reference) return point;
  return nullptr;
}

// Inserts before the first point that lies ahead of the new one. With points at x = 0, 4 and 10
// and direction (1, 0, 0), a new x = 6 gives vectors 6, 2 and -4; the last is at 180 degrees, so
// the point goes between 4 and 10. The points must already run along the direction, and nothing
// here looks for one at the same place.
CLineSurfacePt* CLineSurface::AddPoint(double x, double y, const CVector& direction, int reference, DWORD flags) {
  auto* point = new CLineSurfacePt(x, y, reference, flags);
  const CVector d(direction.x, direction.y, direction.z);
  auto at = m_points.begin();
  for (; at != m_points.end(); ++at) {
    const CVector v(x - (*at)->dX, y - (*at)->dY, 0);
    if (d.GetAngle(v) > kHalfTurn) break;
  }
  m_points.insert(at, point);
  return point;
}

// A point already there within kMergeTolerance takes the reference and flags instead of a second
// one being added, so finding the same crossing twice leaves one point.
bool CLineSurface::AddOrUpdatePoint(double x, double y, const CVector& direction, int reference, DWORD flags) {
  if (CLineSurfacePt* existing = FindPointNear(x, y, kMergeTolerance)) existing->UpdateReferenceAndFlags(reference, flags);
  else AddPoint(x, y, direction, reference, flags);
  return true;
}

// Appends a new point at the end wherever it lies, so the caller has to supply points in the order
// of the run.
bool CLineSurface::UpdateOrAppendPoint(double x, double y, int reference, DWORD flags) {
  if (CLineSurfacePt* existing = FindPointNear(x, y, kMergeTolerance)) existing->UpdateReferenceAndFlags(reference, flags);
  else m_points.push_back(new CLineSurfacePt(x, y, reference, flags));
  return true;
}

bool CLineSurface::IsOnChordLine(double tolerance, double x, double y) const {
  if (m_points.size() < 2) return false;
  const CLineSurfacePt &a = *m_points.front(), &b = *m_points.back();
  // The cross product equals the distance from the line times the chord's length, and that product
  // is what the tolerance bounds: with a chord of 10, a tolerance of 0.01 admits points up to
  // 0.001 away. The line has no ends here; IsPointOnPath adds those.
  return std::fabs((x - a.dX) * (b.dY - a.dY) - (y - a.dY) * (b.dX - a.dX)) <= tolerance;
}

bool CLineSurface::IsPointOnPath(double tolerance, double x, double y) const {
  if (m_points.size() < 2) return false;
  // Tested first so that an inner point off the chord still counts. Elsewhere a place has to lie
  // on the chord and inside its bounding box, widened by the tolerance.
  if (FindPointNear(x, y, tolerance)) return true;
  const CLineSurfacePt &a = *m_points.front(), &b = *m_points.back();
  return IsOnChordLine(tolerance, x, y) &&
         IsWithinRange(x, std::min(a.dX, b.dX), std::max(a.dX, b.dX), tolerance) &&
         IsWithinRange(y, std::min(a.dY, b.dY), std::max(a.dY, b.dY), tolerance);
}

// Turns the plan so that the other list's chord runs along +x; before and after then become a
// comparison of x. For a chord from (0,0) to (0,10) and the point (0,4), at is 4, and before
// copies the points up to there. The copies are appended to whatever this list already holds.
bool CLineSurface::CopyPointsBeside(const CLineSurface& other, const CLineSurfacePt& point, bool before) {
  if (other.m_points.size() < 2) return false;
  const CVector chord = Plan(*other.m_points.back()) - Plan(*other.m_points.front());
  CMat4x4 turn;
  turn.SetRotationZ(-std::atan2(chord.y, chord.x));
  const double at = (Plan(point) * turn).x;
  for (const CLineSurfacePt* p : other.m_points) {
    const double x = (Plan(*p) * turn).x;
    if (before ? x <= at + kEpsilon : x >= at - kEpsilon) AppendPointCopy(*p);
  }
  // The cut itself must end the part, so it is added, without reference or flags, unless a copied
  // point is already there.
  if (!FindPointNear(point.dX, point.dY, kMergeTolerance)) AddPoint(point.dX, point.dY, other.GetDirection(), 0, 0);
  return m_points.size() >= 2;
}

bool CLineSurface::CopyPointsBefore(const CLineSurface& other, const CLineSurfacePt& point) {
  return CopyPointsBeside(other, point, true);
}

bool CLineSurface::CopyPointsAfter(const CLineSurface& other, const CLineSurfacePt& point) {
  return CopyPointsBeside(other, point, false);
}

// Keeps the stretch around (x, y) from the nearest point before it with a positive reference to
// the nearest such point after it. With points at 0, 2, 4, 6, 8 and 10, references at 0, 4, 8 and
// 10, and x = 5, the points 4, 6 and 8 remain. Where no such point exists on a side, that end of
// the list is the limit. Points must run along the direction.
void CLineSurface::TrimAroundPoint(double x, double y, const CVector& direction) {
  const int count = GetCount();
  if (count < 3) return;
  const auto deviates = [&](const CLineSurfacePt& p) {
    const CVector v(x - p.dX, y - p.dY, 0);
    const double lengths = v.Length() * direction.Length();
    // A point at the trim position itself, or a zero direction, has no angle to measure and does
    // not count as past it.
    if (IsNearZero(lengths)) return false;
    const double c = v.Dot(direction) / lengths;
    // Rounding can push the cosine just outside [-1, 1], where acos has no value: below -1 means
    // opposite, above 1 means aligned.
    if (c < -1) return true;
    return c <= 1 && std::acos(c) > kTrimAngle;
  };
  int b = 0;
  while (b < count && !SamePlace(*m_points[std::size_t(b)], x, y, kEpsilon) && !deviates(*m_points[std::size_t(b)])) ++b;
  // With no point at the place or past it, the search starts over from the front, so the stretch
  // kept runs from the first point to the first one with a usable reference.
  if (b == count) b = 0;
  const auto skipped = [&](int i) {
    const CLineSurfacePt& p = *m_points[std::size_t(i)];
    return p.nReference <= 0 || SamePlace(p, x, y, kEpsilon);
  };
  int j = b - 1;
  while (j >= 0 && skipped(j)) --j;
  if (j < 0) j = 0;
  while (b < count && skipped(b)) ++b;
  if (b >= count) b = count - 1;
  for (int i = b + 1; i < count; ++i) delete m_points[std::size_t(i)];
  for (int i = 0; i < j; ++i) delete m_points[std::size_t(i)];
  // The tail goes first: erasing the front would shift the points by j and b would no longer name
  // the same one.
  m_points.erase(m_points.begin() + b + 1, m_points.end());
  m_points.erase(m_points.begin(), m_points.begin() + j);
}

// Adds the other's points in their own order, never reversed. Where its first point meets the last
// one here, or its last meets the first here, the two become one, so joining the missing side of
// an outline closes it without duplicates.
void CLineSurface::AppendList(const CLineSurface& other) {
  if (m_points.empty() || other.m_points.empty()) {
    for (const CLineSurfacePt* p : other.m_points) AppendPointCopy(*p);
    return;
  }
  // An end that meets an end already here gives its flags, and its reference where none is.
  const auto join = [](CLineSurfacePt& kept, const CLineSurfacePt& joined) {
    // Flags add up. A negative reference counts as none here and gives way to the joined one.
    kept.dwFlags |= joined.dwFlags;
    if (kept.nReference <= 0 && joined.nReference != 0) kept.SetReference(joined.nReference);
  };
  CLineSurfacePt& last = *m_points.back();
  CLineSurfacePt& first = *m_points.front();
  std::size_t from = 0, to = other.m_points.size();
  if (SamePlace(last, other.m_points.front()->dX, other.m_points.front()->dY, kEpsilon)) {
    join(last, *other.m_points.front());
    from = 1;
  }
  // The test on from matters when the other list has a single point: once joined to the last point
  // here, it must not be joined to the first as well.
  if (to > from && SamePlace(first, other.m_points.back()->dX, other.m_points.back()->dY, kEpsilon)) {
    join(first, *other.m_points.back());
    --to;
  }
  for (std::size_t i = from; i < to; ++i) AppendPointCopy(*other.m_points[i]);
}

// Takes in the other's points that lie on this path and are not here yet, placed along the chord.
// They are marked so that RemoveMarkedPoints can take them out again.
bool CLineSurface::MergePointsFrom(const CLineSurface& other) {
  if (m_points.size() < 2) return false;
  const CVector direction = GetDirection();
  for (const CLineSurfacePt* p : other.m_points)
    if (IsPointOnPath(kMergeTolerance, p->dX, p->dY) && !FindPointNear(p->dX, p->dY, kMergeTolerance))
      AddPoint(p->dX, p->dY, direction, p->nReference, p->dwFlags | CLineSurfacePt::kMarkedForRemoval);
  return true;
}

bool CLineSurface::RemoveMarkedPoints() {
  // Deleting inside the predicate works because erase_if calls it exactly once for each element,
  // and the pointers it returns true for are dropped.
  std::erase_if(m_points, [](CLineSurfacePt* p) {
    if (!(p->dwFlags & CLineSurfacePt::kMarkedForRemoval)) return false;
    delete p;
    return true;
  });
  return true;
}

// Reduces the run to its two ends, deleting the points between. Answers false when there are none
// to delete.
bool CLineSurface::CompactPoints() {
  if (m_points.size() < 3) return false;
  for (std::size_t i = 1; i + 1 < m_points.size(); ++i) delete m_points[i];
  m_points.erase(m_points.begin() + 1, m_points.end() - 1);
  return true;
}

bool CLineSurface::SplitAtOverlap(const CLineSurface& other, std::unique_ptr<CLineSurface>& first,
                                  std::unique_ptr<CLineSurface>& second) {
  // Cuts out the first segment that both lists share and leaves this list empty. For A B C D E
  // sharing B-C, first becomes A B and second C D E. A shared segment at an end leaves one part,
  // and a list of two points leaves none; a part that is not made is not written. When false,
  // nothing has changed. Later shared segments stay in the parts.
  const int count = GetCount(), others = other.GetCount();
  const auto agrees = [&](int i, int k) {
    return k >= 0 && k < others &&
           SamePlace(*m_points[std::size_t(i)], other.m_points[std::size_t(k)]->dX, other.m_points[std::size_t(k)]->dY,
                     kMergeTolerance);
  };
  // A point outside the other's box by more than the tolerance agrees with none of its points, so
  // the lines of a slab, which mostly meet at a point or not at all, are not compared point by point.
  double minX = HUGE_VAL, maxX = -HUGE_VAL, minY = HUGE_VAL, maxY = -HUGE_VAL;
  for (const CLineSurfacePt* p : other.m_points) {
    minX = std::min(minX, p->dX), maxX = std::max(maxX, p->dX);
    minY = std::min(minY, p->dY), maxY = std::max(maxY, p->dY);
  }
  const auto nearBox = [&](int i) {
    const CLineSurfacePt& p = *m_points[std::size_t(i)];
    return IsWithinRange(p.dX, minX, maxX, kMergeTolerance) && IsWithinRange(p.dY, minY, maxY, kMergeTolerance);
  };
  int split = -1;
  for (int i = 0; i + 1 < count && split < 0; ++i) {
    if (!nearBox(i)) continue;
    // Neighbours k - 1 and k + 1 are both tried, since the other list may run along the segment in
    // the opposite direction. The range of k is checked in agrees, that of i + 1 by the outer
    // loop.
    for (int k = 0; k < others && split < 0; ++k)
      if (agrees(i, k) && (agrees(i + 1, k - 1) || agrees(i + 1, k + 1))) split = i;
  }
  if (split < 0) return false;
  // Hands the pointers themselves to the new list, so both lists hold the same points until
  // m_points is cleared below.
  const auto moveRange = [&](int from, int to) {  // [from, to)
    auto part = std::make_unique<CLineSurface>();
    part->m_points.assign(m_points.begin() + from, m_points.begin() + to);
    return part;
  };
  if (count == 2) {
    DeletePoints();
    return true;
  }
  if (split == 0) {
    delete m_points.front();
    second = moveRange(1, count);
  } else if (split + 1 == count - 1) {
    delete m_points.back();
    first = moveRange(0, count - 1);
  } else {
    first = moveRange(0, split + 1);
    second = moveRange(split + 1, count);
  }
  // Clears the pointers without deleting: the points now belong to the parts, and the one dropped
  // end was deleted above.
  m_points.clear();
  return true;
}

// Crosses the straight line between the first and last points, not the segments between inner
// ones. The result has z = 0, and out is untouched on false.
bool CLineSurface::IntersectChordWithSegment(const CVector& a, const CVector& b, CVector& out) const {
  if (m_points.size() < 2) return false;
  double x = 0, y = 0;
  if (!IntersectSegments2D(Plan(*m_points.front()), Plan(*m_points.back()), a, b, x, y, kCrossingDeterminant))
    return false;
  out = CVector(x, y, 0);
  return true;
}

// Adds the crossing of the two chords to this list alone; AddCrossing adds it to both, without a
// reference.
void CLineSurface::AddChordIntersection(const CLineSurface& other, int reference) {
  if (other.m_points.size() < 2) return;
  CVector at;
  if (IntersectChordWithSegment(Plan(*other.m_points.front()), Plan(*other.m_points.back()), at))
    AddOrUpdatePoint(at.x, at.y, GetDirection(), reference, 0);
}

void CLineSurface::AddCrossing(CLineSurface& other) {
  if (other.m_points.size() < 2) return;
  CVector at;
  if (!IntersectChordWithSegment(Plan(*other.m_points.front()), Plan(*other.m_points.back()), at)) return;
  AddOrUpdatePoint(at.x, at.y, GetDirection(), 0, 0);
  other.AddOrUpdatePoint(at.x, at.y, other.GetDirection(), 0, 0);
}

void CLineSurface::AddSegmentCrossing(const CVector& a, const CVector& b, const CVector& c, const CVector& d,
                                      const CVector& direction, int reference, DWORD flags, double tolerance) {
  double x = 0, y = 0;
  if (IntersectSegments2D(a, b, c, d, x, y, tolerance)) AddOrUpdatePoint(x, y, direction, reference, flags);
}

void CLineSurface::AddDropPanelCrossings(const double* outline, int count) {
  if (count <= 2 || m_points.size() < 2) return;
  // Direction and ends are taken once, before the loop, so points added on the way cannot alter
  // the chord that the remaining edges are tested against.
  const CVector direction = GetDirection();
  const CVector a = Plan(*m_points.front()), b = Plan(*m_points.back());
  for (int i = 0; i < count; ++i) {
    // Closes the outline from its last corner to its first. A chord through a corner meets two
    // edges there, and AddOrUpdatePoint merges the two crossings into one point.
    const int j = (i + 1) % count;
    AddSegmentCrossing(a, b, CVector(outline[2 * i], outline[2 * i + 1], 0), CVector(outline[2 * j], outline[2 * j + 1], 0),
                       direction, 0, CLineSurfacePt::kDropPanelCrossing, kCrossingDeterminant);
  }
}

void CLineSurface::AddCofferCrossings(const CVector corners[4], int /*reference*/, DWORD flags) {
  if (m_points.size() < 2) return;
  const CVector direction = GetDirection();
  const CVector a = Plan(*m_points.front()), b = Plan(*m_points.back());
  for (int i = 0; i < 4; ++i) {
    double x = 0, y = 0;
    if (!IntersectSegments2D(a, b, corners[i], corners[(i + 1) % 4], x, y, kCrossingDeterminant)) continue;
    // Adds the flags and leaves the point's reference alone; a new point gets reference 0.
    if (CLineSurfacePt* existing = FindPointNear(x, y, kMergeTolerance)) existing->dwFlags |= flags;
    else AddPoint(x, y, direction, 0, flags);
  }
}

bool CLineSurface::ContainsOnChord(const CVector& p, const CVector& q) const {
  if (m_points.size() < 2) return false;
  const CVector a = Plan(*m_points.front()), b = Plan(*m_points.back());
  return IsPointOnSegment(CVector(p.x, p.y, 0), a, b, true) && IsPointOnSegment(CVector(q.x, q.y, 0), a, b, true);
}

bool CLineSurface::HasSegmentLongerThan(double length) const {
  for (std::size_t i = 1; i < m_points.size(); ++i)
    if (Plan(*m_points[i]).Distance(Plan(*m_points[i - 1])) > length + kEpsilon) return true;
  return false;
}

bool CLineSurface::IsLongEnough(double length) const {
  if (m_points.size() < 2) return false;
  // Length is measured just for a list of two points; one with more passes whatever its length.
  return m_points.size() != 2 || Plan(*m_points[0]).Distance(Plan(*m_points[1])) >= length - kEpsilon;
}

// Inverting the world-to-plane matrix gives plane-to-world. Its origin is the world's, so level is
// the height along the normal from there. Points multiply from the left, which makes the optional
// matrix act after that turn.
void CLineSurface::UpdateWorldPoints(const CVector& normal, const CMat4x4* matrix, double level) {
  CMat4x4 toWorld;
  toWorld.SetWorldToOCS(CVector(0, 0, 0), normal);
  toWorld.Invert();
  if (matrix) toWorld = toWorld * *matrix;
  for (CLineSurfacePt* p : m_points) {
    p->vPoint = CVector(p->dX, p->dY, level) * toWorld;
    p->vPoint.w = 1;
  }
}

// Returns the full count even when maximum allows fewer, so a call with maximum 0 tells how much
// room is needed. Any array may be null; xyz needs three doubles for each point copied.
int CLineSurface::CopyPoints(double* xyz, int* references, int* indices, int* flags, int maximum) const {
  const int count = GetCount();
  const int copied = std::clamp(maximum, 0, count);
  for (int i = 0; i < copied; ++i) {
    const CLineSurfacePt& p = *m_points[std::size_t(i)];
    if (xyz) {
      xyz[3 * i] = p.vPoint.x;
      xyz[3 * i + 1] = p.vPoint.y;
      xyz[3 * i + 2] = p.vPoint.z;
    }
    if (references) references[i] = p.nReference;
    if (indices) indices[i] = p.nIndex;
    if (flags) flags[i] = int(p.dwFlags);
  }
  return count;
}

// ---- Rings and drawing

int CLineSurface::BuildRings(int sectionCount, const double* section, const CMat4x4* matrix, double dXo, double dYo,
                             double dTheta) {
  // Old rings go first, so a return of 0 also means that no rings are left. The new ones span the
  // first and last world positions; inner points play no part.
  FreeRings();
  if (sectionCount <= 0 || m_points.empty()) return 0;
  const CVector& start = m_points.front()->vPoint;
  const CVector& end = m_points.back()->vPoint;
  // One pair stands for a circle whose radius is section[0], drawn with 25 vertices; a polygon
  // keeps its own count, so a rectangle gives 4.
  const int n = sectionCount == 1 ? kCircleDivisions : sectionCount;
  m_startRing = std::make_unique<CVector[]>(std::size_t(n));
  m_endRing = std::make_unique<CVector[]>(std::size_t(n));
  if (sectionCount == 1)
    ComputeCylinderRings(start, end, dTheta, dXo, dYo, section[0], m_startRing.get(), m_endRing.get(), n, nullptr,
                         nullptr, matrix);
  else
    ComputeSectionRings(start, end, section, dTheta, dXo, dYo, m_startRing.get(), m_endRing.get(), n, matrix);
  return n;
}

void CLineSurface::FreeRings() {
  m_startRing.reset();
  m_endRing.reset();
}

void CLineSurface::Draw(int sectionCount, const double* section, const SectionLook& look, const SectionFrame& frame) {
  const int n = BuildRings(sectionCount, section, nullptr, frame.dXo, frame.dYo, frame.dTheta);
  if (n == 0) return;
  if (look.gradient) {
    DrawColouredExtrusion(PrimitiveTessellators().gradient, m_endRing.get(), m_startRing.get(), n, 1, look.colourA,
                          look.colourB);
  } else {
    // Saves what the next lines change: lighting and shade model under the lighting bit, the
    // colour under the current bit.
    glPushAttrib(GL_LIGHTING_BIT | GL_CURRENT_BIT);
    glColor3ub(GetRValue(look.colour), GetGValue(look.colour), GetBValue(look.colour));
    glEnable(GL_LIGHTING);
    // Smooth shading hides the facets of a circle, while a polygon needs flat faces to keep its
    // edges sharp.
    glShadeModel(sectionCount == 1 ? GL_SMOOTH : GL_FLAT);
    if (look.textured)
      DrawSweptSectionTextured(PrimitiveTessellators().textured, m_startRing.get(), m_endRing.get(), n, look.texture, 0,
                               look.textureFactor, look.textureFactor);
    else
      DrawSweptSection(PrimitiveTessellators().cap3D, m_startRing.get(), m_endRing.get(), n, 0);
    glPopAttrib();
    if (look.outline) {
      PushHighlightAttributes(EdgeStyle().colour, EdgeStyle().width);
      DrawExtrudedPolylineVA(m_startRing.get(), m_endRing.get(), n, 1, sectionCount > 1);
      glPopAttrib();
    }
  }
  FreeRings();
}

void CLineSurface::DrawShadowVolume(int sectionCount, const double* section, const CVector& light,
                                    const SectionFrame& frame) {
  const int n = BuildRings(sectionCount, section, nullptr, frame.dXo, frame.dYo, frame.dTheta);
  if (n > 0) EmitPrismShadowVolume(light, m_startRing.get(), m_endRing.get(), n);
  FreeRings();
}

void CLineSurface::TessellateSolid(int flags, int sectionCount, const double* section, const SectionFrame& frame) {
  if (m_points.empty()) return;
  const int n = BuildRings(sectionCount, section, nullptr, frame.dXo, frame.dYo, frame.dTheta);
  // Without bit 8 in flags nothing is emitted, and the rings are simply built and freed.
  if (n > 0 && (flags & 8)) TessellateCapsIntoTarget(m_startRing.get(), m_endRing.get(), n);
  FreeRings();
}

void CLineSurface::OutputToProjection(IHiddenLineProjector& projector, int handle, const CMat4x4* matrix,
                                      int sectionCount, const double* section, const SectionFrame& frame) {
  if (m_points.empty()) return;
  const int m = BuildRings(sectionCount, section, matrix, frame.dXo, frame.dYo, frame.dTheta);
  if (m == 0) return;
  constexpr short kProjectionColour = 7;
  // BuildRings has already applied the matrix to the rings, so the ends need it too; otherwise the
  // cap normals would not match the faces they belong to.
  const CVector start = matrix ? m_points.front()->vPoint * *matrix : m_points.front()->vPoint;
  const CVector end = matrix ? m_points.back()->vPoint * *matrix : m_points.back()->vPoint;
  CVector d = end - start;
  if (!IsNearZero(d.Length())) d.Normalize();
  const CVector* r0 = m_startRing.get();
  const CVector* r1 = m_endRing.get();
  for (int j = 0; j < m; ++j) {
    const int k = (j + 1) % m;
    const CVector quad[4] = {r0[j], r0[k], r1[k], r1[j]};
    // Points away from the axis when the ring runs counter-clockwise seen from the end: the edge
    // (1,0,0) to (0,1,0) with the axis along z gives (1, 1, 0). A ring the other way round turns
    // the normals inwards.
    CVector normal = (quad[1] - quad[0]).CrossProduct(quad[3] - quad[0]);
    if (!IsNearZero(normal.Length())) normal.Normalize();
    projector.AddPolygon(handle, quad, 4, normal, kProjectionColour, 0);
  }
  // The start cap faces back along the axis and the end cap forwards. Should both ends coincide, d
  // stays the zero vector.
  projector.AddPolygon(handle, r0, m, CVector(-d.x, -d.y, -d.z), kProjectionColour, 0);
  projector.AddPolygon(handle, r1, m, d, kProjectionColour, 0);
  FreeRings();
}

void CLineSurface::DrawLines() const {
  if (m_points.size() < 2) return;
  glBegin(GL_LINES);
  for (std::size_t i = 1; i < m_points.size(); ++i) {
    // GL_LINES takes vertices in pairs, so an inner point is sent twice, as the end of one segment
    // and the start of the next.
    glVertex3d(m_points[i - 1]->vPoint.x, m_points[i - 1]->vPoint.y, m_points[i - 1]->vPoint.z);
    glVertex3d(m_points[i]->vPoint.x, m_points[i]->vPoint.y, m_points[i]->vPoint.z);
  }
  glEnd();
}

void CLineSurface::DrawDirectionArrow() const {
  if (m_points.size() < 2) return;
  const CVector& first = m_points.front()->vPoint;
  const CVector v = m_points.back()->vPoint - first;
  CVector head[5];
  // The head sits between half and three quarters of the way from first to last: on a run of
  // length 8, from 4 to 6.
  ComputeArrowHeadPyramid(first + v * 0.5, first + v * 0.75, 0.1, head);
  DrawPyramidFromPoints(head, 1);
}

void CLineSurface::DrawPointMarkers() const {
  for (const CLineSurfacePt* p : m_points) {
    glPushMatrix();
    glTranslated(p->vPoint.x, p->vPoint.y, p->vPoint.z);
    // A negative reference draws the same symbol as none.
    CallSymbol(p->nReference > 0 ? kReferencedPointSymbol : kPointSymbol);
    glPopMatrix();
  }
}

void CLineSurface::DrawOnDC(CDC& dc) const {
  // Has to come before the loop, because ProjectToWindow works from the projection state read
  // here.
  ReadProjectionState();
  for (std::size_t i = 1; i < m_points.size(); ++i) {
    POINT a{0, 0}, b{0, 0};
    ProjectToWindow(m_points[i - 1]->vPoint.x, m_points[i - 1]->vPoint.y, m_points[i - 1]->vPoint.z, a);
    ProjectToWindow(m_points[i]->vPoint.x, m_points[i]->vPoint.y, m_points[i]->vPoint.z, b);
    dc.MoveTo(a);
    dc.LineTo(b);
  }
}

int CLineSurface::GetMemorySize() const {
  int size = 8;
  for (const CLineSurfacePt* p : m_points) size += p->GetMemorySize();
  return size;
}

InfoTreeItem CLineSurface::AddInfo(IInfoTreeSink& tree, InfoTreeItem parent, int number) const {
  CString text;
  text.Format("LS%02d (%d puntos)", number, GetCount());
  const InfoTreeItem item = tree.InsertItem(text, 94, parent);
  for (std::size_t i = 0; i < m_points.size(); ++i) m_points[i]->AddInfo(tree, item, int(i) + 1);
  return item;
}
