// The radiant layout's pipes: the centre line offset into the supply and return pipes, the detour
// along the entry wall, bulbs at U-turns too tight for the pipe, chamfered steps, bends at the
// corners, and the length measured through the bends' chords.
#include <algorithm>
#include <cmath>
#include <limits>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Geometry/PolygonRoutines.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Surfaces/Spiral.h"

namespace {

// Turns m_centrePath into one continuous path that runs out along the supply pipe and back along
// the return pipe. BuildPipes offsets the centre line to both sides, joins the two at the far end,
// then adds the entry detour, eases tight turns and finally rounds the corners. That order
// matters: the earlier steps move and insert plain corner points, while FilletCorners writes the
// bulges that belong to final positions. Existing points are moved in place rather than replaced,
// which keeps m_turningPoint valid throughout.
constexpr double kParallel = 0.001;
constexpr double kOnSegment = 0.001;
constexpr double kRayReach = 1000;
// SmoothTightTurns runs at most this often over one path.
constexpr int kMaxSmoothingPasses = 1001;
constexpr int kChordsPerTurn = 25;

CVector UnitOf(const CVector& v) {
  CVector u(v.x, v.y, v.z);
  // A near-null vector comes back as it is, which avoids dividing by zero.
  if (!IsNearZero(u.Length())) u = u / u.Length();
  return u;
}

// The caller owns the new point; those that enter m_pipePath are freed by ClearPath. Its value of
// 0 means a straight piece follows.
CSpiralTreeItem* NewPoint(const CVector& p) { return new CSpiralTreeItem(p.x, p.y, 0); }

void MoveTo(CSpiralTreeItem& item, const CVector& p) { item.x = p.x, item.y = p.y; }

double AngleInDegrees(const CVector& a, const CVector& b) { return a.GetAngle(b) * 180 / kPi; }

}  // namespace

int CSpiral::OffsetPolyline(const SpiralItems& path, double offset, SpiralItems& out) {
  if (path.size() < 2) return 0;
  // A positive offset lies to the right of travel: along +x, 0.075 shifts the line to y = -0.075.
  // A negative one lies to the left.
  const CVector side(0, 0, offset > 0 && !IsNearZero(offset) ? 1 : -1);
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const CVector p = path[i]->Point(), q = path[i + 1]->Point();
    const CVector w = UnitOf(q - p).CrossProduct(side) * std::abs(offset);
    const CVector a = p + w, b = q + w;
    if (out.size() < 2) {
      out.push_back(NewPoint(a));
      out.push_back(NewPoint(b));
      continue;
    }
    const CVector last = out.back()->Point(), before = out[out.size() - 2]->Point();
    double x = 0, y = 0;
    // Neighbouring offset lines are cut with each other to find the corner. For (0,0), (1,0),
    // (1,1) and offset 0.1, the lines y = -0.1 and x = 1.1 meet at (1.1, -0.1); the previous end
    // moves there and (1.1, 1) follows. Where the lines count as parallel, the piece adds no
    // point.
    if (!GetLinesIntersection2D(before.x, before.y, last.x, last.y, a.x, a.y, b.x, b.y, x, y, false, kParallel))
      continue;
    MoveTo(*out.back(), CVector(x, y, 0));
    out.push_back(NewPoint(b));
  }
  return 1;
}

void CSpiral::BuildPipes(const CVector* points, int n) {
  OffsetPolyline(m_centrePath, m_spacing / 2, m_pipePath);
  // Taken before the return pipe is joined on, while the last point is still the end of the
  // supply.
  m_turningPoint = m_pipePath.empty() ? nullptr : m_pipePath.back();
  SpiralItems back;
  OffsetPolyline(m_centrePath, -m_spacing / 2, back);
  // The return pipe is added backwards, so the path comes home to the entry. Its points now belong
  // to m_pipePath.
  m_pipePath.insert(m_pipePath.end(), back.rbegin(), back.rend());
  if (!(m_flags & kEntryStep)) AddEntryDetour(points, n, m_pipePath);
  int resume = 0;
  for (int pass = 0; pass < kMaxSmoothingPasses && SmoothTightTurns(points, n, m_pipePath, resume); ++pass) {
  }
  if (!(m_flags & kNoCurves)) FilletCorners(m_pipePath);
}

int CSpiral::AddEntryDetour(const CVector* points, int n, SpiralItems& pipe) {
  if (pipe.size() < 3) return 0;
  CVector dir;
  GetEdgeDirection(points, n, 0, dir);
  dir = dir * -1.0;
  // The ray runs against the entry wall's direction, and the detour goes into the pipe lying on
  // that side: the return normally, the supply when the layout is inverted.
  const bool atSupply = (m_flags & kInvertDirection) != 0;
  const CVector p0 = atSupply ? pipe[0]->Point() : pipe.back()->Point();
  const CVector p1 = atSupply ? pipe[1]->Point() : pipe[pipe.size() - 2]->Point();
  const CVector u = UnitOf(p1 - p0);
  // The pipe starts m_entryOverhang outside the wall, so that is added back. With the defaults, q1
  // and q2 lie 0.16 and 0.31 along the pipe, which is 0.15 and 0.30 inside the wall.
  const CVector q1 = p0 + u * (m_entryOverhang + m_edgeDistance);
  const CVector q2 = p0 + u * (m_spacing + m_entryOverhang + m_edgeDistance);
  CVector h1, h2;
  if (!CastRay(points, n, pipe, q1, dir, h1) || !CastRay(points, n, pipe, q2, dir, h2)) return 1;
  // Tested before any point is allocated, so a refused detour leaves the pipe untouched. The
  // result is 1 in that case too.
  if (CrossesBranch(pipe, q1, h1, 1) || CrossesBranch(pipe, q2, h2, 1) || CrossesBranch(pipe, h1, h2, 1)) return 1;
  if (atSupply) {
    // The order follows the direction of the path: a supply pipe meets q1 first on its way in, a
    // return pipe meets q2 first on its way out.
    pipe.insert(pipe.begin() + 1, {NewPoint(q1), NewPoint(h1), NewPoint(h2), NewPoint(q2)});
  } else {
    pipe.insert(pipe.end() - 1, {NewPoint(q2), NewPoint(h2), NewPoint(h1), NewPoint(q1)});
  }
  return 1;
}

bool CSpiral::CastRay(const CVector* points, int n, const SpiralItems& pipe, const CVector& start,
                      const CVector& dir, CVector& hit) const {
  const CVector far = start + dir * kRayReach;
  double best = std::numeric_limits<double>::max();
  bool found = false;
  // The non-short-circuit |= is needed: each edge has to be tried, as a later one may lie nearer
  // and replace best and hit.
  for (int i = 0; i < n; ++i)
    found |= IntersectRayWithSegment(start, far, dir, points[i], points[(i + 1) % n], best, hit);
  // Piece 0 of the pipe is left out of the test.
  for (size_t j = 1; j + 1 < pipe.size(); ++j)
    found |= IntersectRayWithSegment(start, far, dir, pipe[j]->Point(), pipe[j + 1]->Point(), best, hit);
  return found;
}

bool CSpiral::IntersectRayWithSegment(const CVector& start, const CVector& far, const CVector& dir, const CVector& p,
                                      const CVector& q, double& best, CVector& hit) const {
  double x = 0, y = 0;
  if (!GetLinesIntersection2D(start.x, start.y, far.x, far.y, p.x, p.y, q.x, q.y, x, y, true, kParallel)) return false;
  if (!IsPointOnSegment2D(x, y, p.x, p.y, q.x, q.y, kOnSegment)) return false;
  // Stops short of the obstacle by 1.2 edge distances, 0.18 by default. An edge 2 ahead gives a
  // hit at 1.82 and a squared distance of 3.3124.
  const CVector shortened = CVector(x, y, 0) - dir * (1.2 * m_edgeDistance);
  const CVector along = shortened - start;
  const double ahead = along.x * dir.x + along.y * dir.y;
  if (ahead <= 0 || IsNearZero(ahead)) return false;
  // The spacing is compared with the squared distance as it stands.
  const double squared = along.x * along.x + along.y * along.y;
  // At the default spacing of 0.15 a hit must therefore lie more than about 0.387 away.
  if (squared <= m_spacing + kEpsilon || squared >= best - kEpsilon) return false;
  best = squared;
  hit = shortened;
  return true;
}

int CSpiral::SmoothTightTurns(const CVector* points, int n, SpiralItems& pipe, int& resume) {
  // With the default bend radius of 0.2 this is 0.3, so a U-turn across a spacing of 0.15 counts
  // as tight.
  const double tight = 1.5 * BendRadius();
  for (int i = resume; i < int(pipe.size()) - 3; ++i) {
    CSpiralTreeItem& item1 = *pipe[size_t(i) + 1];
    CSpiralTreeItem& item2 = *pipe[size_t(i) + 2];
    const CVector p0 = pipe[size_t(i)]->Point(), p1 = item1.Point(), p2 = item2.Point();
    const CVector p3 = pipe[size_t(i) + 3]->Point();
    const double shortLeg = p1.Distance(p2);
    if (shortLeg > tight + kEpsilon) continue;
    // l points from p3 back to p2, so a U-turn shows as an angle near 0 and a sideways step, which
    // goes on in the same direction, as one near 180.
    const CVector d1 = UnitOf(p1 - p0), l = UnitOf(p2 - p3);
    const double alpha = AngleInDegrees(d1, l);
    const double l1 = p1.Distance(p0), l3 = p2.Distance(p3);
    if (IsWithinRange(alpha, -1, 1, 0) && IsWithinRange(AngleInDegrees(UnitOf(p2 - p1), d1), 89, 91, 0)) {
      resume = i + 1;
      // Widens the U-turn into a bulb. With spacing and short leg both 0.15, a is 0.06 and m is
      // 0.24: the legs start to spread 0.24 before the turn, or at half their length if shorter,
      // the corners swing outwards, and mid lies 0.06 beyond the short leg.
      const double a = 0.4 * std::min(m_spacing, shortLeg);
      const double m = 4 * a;
      const CVector a1 = p1 - d1 * std::min(m, l1 / 2);
      const CVector mid = (p1 + p2) / 2 + d1 * a;
      const CVector a3 = p2 - l * std::min(m, l3 / 2);
      const CVector w = UnitOf(d1.CrossProduct(UnitOf(p2 - p1)));
      MoveTo(item1, (a1 + mid) / 2 + UnitOf((mid - a1).CrossProduct(w)) * (0.4 * mid.Distance(a1)));
      MoveTo(item2, (a3 + mid) / 2 - UnitOf((mid - a3).CrossProduct(w)) * (0.4 * mid.Distance(a3)));
      // Insertion positions depend on this order: mid goes between the two corners, a3 behind the
      // second, and a1 last because it shifts all that follow. Counting each one in resume starts
      // the next pass at mid or later, so the bulb is not entered again from its start.
      pipe.insert(pipe.begin() + i + 2, NewPoint(mid));
      ++resume;
      if (m < l3 - kEpsilon) {
        pipe.insert(pipe.begin() + i + 4, NewPoint(a3));
        ++resume;
      }
      if (m < l1 - kEpsilon) {
        pipe.insert(pipe.begin() + i + 1, NewPoint(a1));
        ++resume;
      }
      return 1;
    }
    if (IsWithinRange(alpha, 179, 181, 0)) {
      const double h = shortLeg / 2;
      // Slants a sideways step by drawing its corners apart along the legs. A square step of 0.1
      // moves each corner by 0.05 and becomes a 45 degree piece. If the slant would cross the
      // contour, the step stays and the scan goes on.
      const CVector moved1 = p1 - d1 * std::min(h, l1 / 2), moved2 = p2 - l * std::min(h, l3 / 2);
      if (!CrossesContour(points, n, moved1, moved2)) {
        MoveTo(item1, moved1);
        MoveTo(item2, moved2);
        resume = i + 1;
        return 1;
      }
    }
  }
  return 0;
}

int CSpiral::FilletCorners(SpiralItems& pipe) const {
  if (pipe.size() < 2) return 0;
  // The radius shrinks by half a pipe diameter per try, 0.2, 0.19, 0.18 and so on by default,
  // until the bend fits its legs.
  const double step = m_pipeDiameter / 2;
  SpiralItems filleted{pipe.front()};
  CVector previous = pipe.front()->Point();
  for (size_t j = 1; j + 1 < pipe.size(); ++j) {
    CSpiralTreeItem& corner = *pipe[j];
    const CVector v = corner.Point(), next = pipe[j + 1]->Point();
    // The incoming leg is free from the end of the previous bend, but only half of the outgoing
    // one may be used, which leaves the rest to the next corner.
    const double room = v.Distance(previous), half = next.Distance(v) / 2;
    const CVector in = UnitOf(v - previous), out = UnitOf(next - v);
    const CVector axis = UnitOf(in.CrossProduct(out));
    CVector carry = v;
    bool accepted = false;
    CVector centre, tangentIn, tangentOut;
    // Without a diameter the radius cannot shrink: one try.
    for (double rho = BendRadius(); rho > 0 && !IsNearZero(rho); rho = IsNearZero(step) ? 0 : rho - step) {
      // Both legs are shifted towards the inside of the turn by the radius; where they cross is
      // the bend's centre.
      const CVector shiftIn = axis.CrossProduct(in) * rho, shiftOut = axis.CrossProduct(out) * rho;
      if (!GetSegmentsIntersection(centre, previous + shiftIn, v + shiftIn, v + shiftOut, next + shiftOut, kOnSegment))
        continue;
      if (!GetPerpendicularFoot(centre, previous, v, tangentIn, false) ||
          !IsPointOnSegmentEx(tangentIn, previous, v, true, kOnSegment))
        continue;
      if (!GetPerpendicularFoot(centre, v, next, tangentOut, false)) continue;
      carry = tangentOut;
      if (!IsPointOnSegmentEx(tangentOut, v, next, true, kOnSegment) || tangentIn.IsEqual(tangentOut, kEpsilon))
        continue;
      if (v.Distance(tangentIn) <= room + kEpsilon && v.Distance(tangentOut) <= half + kEpsilon) {
        accepted = true;
        break;
      }
    }
    if (accepted) {
      const double theta = (tangentIn - centre).GetAngle(tangentOut - centre);
      MoveTo(corner, tangentIn);
      // The bulge is the tangent of a quarter of the turn, positive for a left turn: 90 degrees
      // gives tan(22.5) = 0.414. It belongs to the corner item, now moved to the arc's start, and
      // the new point after it starts a straight piece.
      corner.value = std::tan(theta / 4) * axis.z;
      filleted.push_back(&corner);
      filleted.push_back(NewPoint(tangentOut));
    } else {
      corner.value = 0;
      filleted.push_back(&corner);
    }
    previous = carry;
  }
  filleted.push_back(pipe.back());
  pipe = std::move(filleted);
  return 1;
}

std::vector<CVector> CSpiral::GetArcPoints(const CVector& p, const CVector& q, double bulge) {
  CVector centre;
  double radius = 0, included = 0, middle = 0;
  if (!GetBulgeArc(p, q, bulge, centre, radius, included, middle)) return {};
  const double a0 = std::atan2(p.y - centre.y, p.x - centre.x);
  const double a1 = std::atan2(q.y - centre.y, q.x - centre.x);
  const double sense = bulge < 0 ? -1 : 1;
  double span = (a1 - a0) * sense;
  if (span <= 0 || IsNearZero(span)) span += 2 * kPi;
  // Steps are 14.4 degrees, and what is left over becomes a shorter last chord. A quarter turn
  // gives floor(6.25) = 6 points and a rest of 3.6 degrees. The kEpsilon keeps rounding from
  // losing a step when the span is an exact multiple.
  const int count = int(std::floor(kChordsPerTurn * span / (2 * kPi) + kEpsilon));
  std::vector<CVector> arc;
  for (int j = 1; j <= count; ++j) {
    const double a = a0 + j * sense * 2 * kPi / kChordsPerTurn;
    arc.emplace_back(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), 0);
  }
  return arc;
}

double CSpiral::GetPathLength(const SpiralItems& path) {
  double length = 0;
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const CVector p = path[i]->Point(), q = path[i + 1]->Point();
    CVector from = p;
    // Reads value as a bulge, so this suits pipe paths but not tree items, whose value is a route
    // length. Chords fall slightly short of the arc: a quarter turn of radius 0.2 measures 0.3134
    // instead of 0.3142.
    if (!IsNearZero(path[i]->value))
      for (const CVector& chordEnd : GetArcPoints(p, q, path[i]->value)) {
        length += from.Distance(chordEnd);
        from = chordEnd;
      }
    length += from.Distance(q);
  }
  return length;
}
