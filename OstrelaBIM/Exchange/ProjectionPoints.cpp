/*
 * Splits a line at the points where others cross it and turns the resulting pieces into 2D output.
 * A piece's state sits on the point where it starts, so the state of the last point is not used.
 * Points are inserted first, the hidden states are then set on them, Compact joins equal
 * neighbours, and the Add methods read the result.
 */
#include "OstrelaBIM/Exchange/ProjectionPoints.h"

#include <algorithm>
#include <cmath>

IMPLEMENT_DYNCREATE(CPtSeg, CObject)
IMPLEMENT_DYNCREATE(CLstPtSeg, CObject)
IMPLEMENT_DYNCREATE(CEdge, CObject)

namespace {

constexpr double e = kProjectionTolerance;

double DistanceSquaredXY(const CPtSeg& a, double x, double y) {
  const double dx = x - a.x, dy = y - a.y;
  return dx * dx + dy * dy;
}

}  // namespace

CLstPtSeg::CLstPtSeg(const CVector& first, const CVector& last) {
  points.emplace_back(first.x, first.y, first.z, 0, 0);
  points.emplace_back(last.x, last.y, last.z, 0, 0);
}

void CLstPtSeg::AppendPoint(double x, double y, double z, int hidden) {
  // The drawn state is copied from notDrawn here, so notDrawn must be set before points are added.
  points.emplace_back(x, y, z, hidden, notDrawn ? 0 : 1);
}

void CLstPtSeg::InsertPoint(double x, double y) {
  if (points.empty()) return;
  const CPtSeg& f = points.front();
  const CPtSeg& l = points.back();
  if (!IsWithinRange(x, std::min(f.x, l.x), std::max(f.x, l.x), e) ||
      !IsWithinRange(y, std::min(f.y, l.y), std::max(f.y, l.y), e))
    return;
  // Also keeps the division below from a zero length when both ends share one x-y position.
  for (const CPtSeg& p : points)
    if (IsWithin(p.x, x, e) && IsWithin(p.y, y, e)) return;
  const double d = DistanceSquaredXY(f, x, y);
  // The share of the way from the first end: for ends (0,0,0) and (10,0,20) and x = 2.5, d is
  // 6.25, t is 0.25 and z is 5.
  const double t = std::sqrt(d / DistanceSquaredXY(f, l.x, l.y));
  const double z = f.z + t * (l.z - f.z);
  const int drawn = notDrawn ? 0 : 1;
  for (auto it = points.begin(); it != points.end(); ++it) {
    if (DistanceSquaredXY(f, it->x, it->y) > d) {
      // The new piece starts as visible even where it splits a hidden one, so crossings belong in
      // before hidden states are set. The insertion invalidates the iterator and the references to
      // the ends, hence the immediate return.
      points.insert(it, CPtSeg(x, y, z, 0, drawn));
      return;
    }
  }
}

void CLstPtSeg::Compact() {
  if (points.size() < 3) return;
  std::vector<CPtSeg> kept;
  kept.reserve(points.size());
  kept.push_back(points.front());
  for (std::size_t k = 1; k + 1 < points.size(); ++k) {
    const CPtSeg& before = points[k - 1];
    // Comparing with the original neighbour is enough, as a dropped point had the state of the one
    // before it. Hidden states 0, 0, 1, 1 and an end point leave points 0, 2 and 4.
    if (before.hidden != points[k].hidden || before.drawn != points[k].drawn) kept.push_back(points[k]);
  }
  kept.push_back(points.back());
  points.swap(kept);
}

// The piece index runs from 0 to GetPieceCount() - 1 and is not checked.
CVector CLstPtSeg::GetMidpoint(int i) const {
  const CPtSeg& a = points[std::size_t(i)];
  const CPtSeg& b = points[std::size_t(i) + 1];
  return CVector((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2);
}

CVector CLstPtSeg::GetDirection(int i) const {
  const CPtSeg& a = points[std::size_t(i)];
  const CPtSeg& b = points[std::size_t(i) + 1];
  CVector d(b.x - a.x, b.y - a.y, b.z - a.z);
  const double length = d.Length();
  // A piece too short to normalise is returned with its own tiny length instead of being divided
  // by it.
  return length > e ? d / length : d;
}

// A null list means that pieces of that state are not wanted. The result tells whether the list
// had points, not whether a line was added.
int CLstPtSeg::AddPieces(short color, C2DLineList* visibleLines, C2DLineList* hiddenLines) const {
  if (points.empty()) return 0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const CPtSeg& a = points[i];
    const CPtSeg& b = points[i + 1];
    if (!a.drawn) continue;
    if (C2DLineList* lines = a.hidden ? hiddenLines : visibleLines) AddUnique2DLine(a.x, a.y, b.x, b.y, color, *lines);
  }
  return 1;
}

int CLstPtSeg::AddLines(short color, C2DLineList& visibleLines, C2DLineList& hiddenLines) const {
  return AddPieces(color, &visibleLines, &hiddenLines);
}

int CLstPtSeg::AddVisibleLines(short color, C2DLineList& lines) const { return AddPieces(color, &lines, nullptr); }

int CLstPtSeg::AddHiddenLines(short color, C2DLineList& lines) const { return AddPieces(color, nullptr, &lines); }

void CLstPtSeg::AddToPolylines(C2DPolylinesSet& set, int selector) const {
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const CPtSeg& a = points[i];
    const CPtSeg& b = points[i + 1];
    if (a.drawn && a.hidden != selector) set.AddSegment(a.x, a.y, b.x, b.y);
  }
}
