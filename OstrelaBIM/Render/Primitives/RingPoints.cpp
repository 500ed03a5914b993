/*
 * Turns local descriptions of circles, arcs, sections, profiles and walls into world points.
 * Routines that need a local frame load the shared working matrix first and then send their points
 * through ToWorld or GetArcDivisionPoint, which both read it, so nothing may change it between the
 * two steps. A wall takes two stages: its axis is offset to a flat outline, which then becomes a
 * prism. The caller owns the output arrays and must size them beforehand; only the arc routine
 * takes a capacity.
 */
#include "OstrelaBIM/Render/Primitives/RingPoints.h"

#include <algorithm>
#include <new>
#include <vector>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/PolygonRoutines.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"

namespace {

constexpr double kTwoPi = 2.0 * kPi;
// Wall sides whose directions' cross product is within this of 0 are parallel.
constexpr double kParallel = 0.001;

CMat4x4& WorkingMatrix() { return CMat4x4::ArcPlacement; }

// The local system of a normal, then the extra transform.
void SetWorkingOCS(const CVector& normal, const CMat4x4* extra) {
  WorkingMatrix().SetRotationFromOCS(normal);
  if (extra) WorkingMatrix() *= *extra;
}

CVector ToWorld(double x, double y, double z) {
  CVector p(x, y, z);
  p.TransformPoint(WorkingMatrix());
  p.w = 1.0;
  return p;
}

void SetSectionPlane(const CVector& p1, const CVector& p2, double angle, double u, double v, const CMat4x4* extra) {
  WorkingMatrix().SetPlaneSystem(p1, p2, angle, u, v, extra);
}

// One side of a wall: the axis offset by s to the right of each segment.
struct COffsetLine {
  double ax, ay, bx, by;
};

// The right-hand normal of (dx, dy) is (dy, -dx), scaled here to length s; a negative s goes left.
// From (0,0) to (10,0) with s = 2 the line moves to y = -2. A segment of no length is returned
// unmoved, and a nearly axis-parallel one gets no offset along its own direction, so it does not
// drift by rounding.
COffsetLine OffsetSegment(double x0, double y0, double x1, double y1, double s) {
  const double dx = x1 - x0, dy = y1 - y0;
  const double length = std::sqrt(dx * dx + dy * dy);
  double ox = length > 0 ? s * dy / length : 0, oy = length > 0 ? -s * dx / length : 0;
  if (std::fabs(dy) <= kEpsilon) ox = 0;
  if (std::fabs(dx) <= kEpsilon) oy = 0;
  return {x0 + ox, y0 + oy, x1 + ox, y1 + oy};
}

// The crossing of the two lines as infinite lines; false when they are parallel.
bool Intersect(const COffsetLine& a, const COffsetLine& b, double& x, double& y) {
  const double dx1 = a.bx - a.ax, dy1 = a.by - a.ay, dx2 = b.bx - b.ax, dy2 = b.by - b.ay;
  const double l1 = std::hypot(dx1, dy1), l2 = std::hypot(dx2, dy2);
  // On a false return x and y stay untouched; the closing step of OffsetSide relies on that.
  if (l1 <= 0 || l2 <= 0) return false;
  const double cross = dx1 * dy2 - dy1 * dx2;
  // Divided by both lengths, the cross product is the sine of the angle between the lines, so the
  // limit is about 0.06 degrees whatever their lengths.
  if (std::fabs(cross / (l1 * l2)) <= kParallel) return false;
  const double t = ((b.ax - a.ax) * dy2 - (b.ay - a.ay) * dx2) / cross;
  x = a.ax + t * dx1;
  y = a.ay + t * dy1;
  return true;
}

// count points of one side into out; step +1 walks the axis forward, -1 backward.
void OffsetSide(const double* axis, int count, int step, double s, bool closed, double* out) {
  // Walking backward also reverses each segment, so "right of the walk" becomes the left side of
  // the axis and one offset rule serves both sides. The count must be at least 2, because segment
  // 0 reads two points.
  auto point = [&](int k) { return step > 0 ? k : count - 1 - k; };
  auto segment = [&](int k) {  // walking segment k, from walking point k to k + 1
    const int a = point(k), b = point(k + 1);
    return OffsetSegment(axis[2 * a], axis[2 * a + 1], axis[2 * b], axis[2 * b + 1], s);
  };
  COffsetLine previous = segment(0);
  out[0] = previous.ax;
  out[1] = previous.ay;
  for (int k = 1; k + 1 < count; ++k) {
    const COffsetLine current = segment(k);
    // Neighbouring sides meet in a mitre. Where they are parallel there is no crossing, and the
    // start of the current side is taken instead.
    if (!Intersect(previous, current, out[2 * k], out[2 * k + 1])) {
      out[2 * k] = current.ax;
      out[2 * k + 1] = current.ay;
    }
    previous = current;
  }
  out[2 * (count - 1)] = previous.bx;
  out[2 * (count - 1) + 1] = previous.by;
  if (!closed || count <= 2) return;
  const int last = point(count - 1), first = point(0);
  // The closing segment runs from the last walked point to the first, in walking order, so it is
  // offset to the same side as the rest. Its crossings replace the two square ends written above,
  // which remain where it is parallel to its neighbour.
  const COffsetLine closing = OffsetSegment(axis[2 * last], axis[2 * last + 1], axis[2 * first], axis[2 * first + 1], s);
  Intersect(segment(0), closing, out[0], out[1]);
  Intersect(previous, closing, out[2 * (count - 1)], out[2 * (count - 1) + 1]);
}

void Extents(const CVector* const* points, int count, const CVector& normal, double& minX, double& maxX, double& minY,
             double& maxY) {
  CMat4x4 rotation;
  rotation.SetRotationToOCS(normal);
  for (int i = 0; i < count; ++i) {
    CVector p = points[i]->CopyAsPoint();
    p.TransformPoint(rotation);
    // The first point seeds all four limits, so the caller need not initialise them.
    if (i == 0 || p.x < minX) minX = p.x;
    if (i == 0 || p.x > maxX) maxX = p.x;
    if (i == 0 || p.y < minY) minY = p.y;
    if (i == 0 || p.y > maxY) maxY = p.y;
  }
}

struct CUnitPoint {
  double cos, sin;
};

// The unit circle at the middles of n divisions, (i + 0.5) 2 pi / n, kept for the last count the
// thread asked for: a model's rings share one count, and the sines cost more than the rings.
const std::vector<CUnitPoint>& MiddleDivisionPoints(int n) {
  thread_local std::vector<CUnitPoint> points;
  thread_local int count = -1;
  // The returned reference holds good until this thread asks for another count. With n = 4 the
  // angles are 45, 135, 225 and 315 degrees.
  if (n != count) {
    points.resize(std::size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
      const double a = (i + 0.5) * kTwoPi / n;
      points[std::size_t(i)] = {CosExact(a), SinExact(a)};
    }
    // Set last, so that a failed resize leaves the old points with their old count.
    count = n;
  }
  return points;
}

}  // namespace

int Is2DPolygonCounterClockwise(const double* points, int count) {
  // A positive area is taken as clockwise. An outline with next to no area counts as
  // counter-clockwise, so callers leave its order alone.
  return count <= 2 || SignedArea2D(points, count) <= kEpsilon ? 1 : 0;
}

int Reverse2DPointArray(double* points, int count) {
  if (count >= 1) Reverse2DPoints(points, count, false);
  return 1;
}

void ComputeCirclePoints3D(const CVector& normal, CVector* out, int n, CVector* outCentre, const CMat4x4* extra,
                           double cx, double cy, double cz, double radius) {
  SetWorkingOCS(normal, extra);
  // A single point stands for the centre, not for a point on the circle.
  if (n == 1) out[0] = ToWorld(cx, cy, cz);
  else
    for (int i = 0; i < n; ++i) GetArcDivisionPoint(out[i], cx, cy, cz, radius, i, kTwoPi / n);
  if (outCentre) *outCentre = ToWorld(cx, cy, cz);
}

// The centre comes in world coordinates but GetArcDivisionPoint wants it in the local frame, so it
// is rotated in first and the inverse carries the ring back out. The extra matrix acts after that
// and so moves the centre along with the ring.
void ComputeCirclePointsAroundCentre(const CVector& centre, const CVector& normal, CVector* out, int n,
                                     const CMat4x4* extra, double radius) {
  CMat4x4 toLocal;
  toLocal.SetRotationToOCS(normal);
  CVector local = centre.CopyAsPoint();
  local.TransformPoint(toLocal);
  const CMat4x4 toWorld = toLocal.GetInverse();
  WorkingMatrix() = extra ? toWorld * *extra : toWorld;
  if (n == 1) out[0] = ToWorld(local.x, local.y, local.z);
  else
    for (int i = 0; i < n; ++i) GetArcDivisionPoint(out[i], local.x, local.y, local.z, radius, i, kTwoPi / n);
}

int ComputeArcPoints3D(const CVector& normal, CVector* out, int capacity, const CMat4x4* extra, double cx, double cy,
                       double cz, double radius, double startAngle, double endAngle) {
  SetWorkingOCS(normal, extra);
  double sweep = endAngle - startAngle;
  // An arc that passes angle zero has its end below its start: 350 to 10 degrees gives -340, which
  // becomes 20.
  if (sweep < -kEpsilon) sweep += kTwoPi;
  const CArcDivision arc = DivideArc(sweep);
  int written = 0;
  double angle = startAngle;
  for (int i = 0; written < capacity; ++i) {
    // Whole steps are written while they fall short of the sweep; the tolerance avoids a
    // near-duplicate of the end point. With a step of 14.4 degrees, a sweep of 90 gives i = 0 to
    // 6, up to 86.4, and then the end: eight points. A smaller capacity cuts the arc off before
    // its end.
    if (i * arc.step < arc.sweep - kEpsilon) {
      out[written++] = ToWorld(cx + radius * CosExact(angle), cy + radius * SinExact(angle), cz);
      angle += arc.step;
      continue;
    }
    // Computed from endAngle itself, since the running angle gathers rounding errors.
    out[written++] = ToWorld(cx + radius * CosExact(endAngle), cy + radius * SinExact(endAngle), cz);
    break;
  }
  return written;
}

void ComputeArcEndPoints3D(const CVector& localCentre, const CVector& normal, CVector* outCentre, CVector* outStart,
                           CVector* outEnd, double radius, double startAngle, double endAngle) {
  SetWorkingOCS(normal, nullptr);
  const double cx = localCentre.x, cy = localCentre.y, cz = localCentre.z;
  if (outCentre) *outCentre = ToWorld(cx, cy, cz);
  if (outStart) *outStart = ToWorld(cx + radius * CosExact(startAngle), cy + radius * SinExact(startAngle), cz);
  if (outEnd) *outEnd = ToWorld(cx + radius * CosExact(endAngle), cy + radius * SinExact(endAngle), cz);
}

// Both rings use the same unit circle, so base[i] and top[i] lie on one line along the cylinder.
// The length is measured between p1 and p2 before the extra matrix, which then acts on both rings
// alike.
void ComputeCylinderRings(const CVector& p1, const CVector& p2, double angle, double u, double v, double radius,
                          CVector* base, CVector* top, int n, CVector* baseCentre, CVector* topCentre,
                          const CMat4x4* extra) {
  SetSectionPlane(p1, p2, angle, u, v, extra);
  const double length = p1.Distance(p2);
  const std::vector<CUnitPoint>& circle = MiddleDivisionPoints(n);
  for (int i = 0; i < n; ++i) {
    const CUnitPoint& c = circle[std::size_t(i)];
    base[i] = ToWorld(radius * c.cos, radius * c.sin, 0);
    top[i] = ToWorld(radius * c.cos, radius * c.sin, length);
  }
  if (baseCentre) *baseCentre = ToWorld(0, 0, 0);
  if (topCentre) *topCentre = ToWorld(0, 0, length);
}

void ComputeConeRings(const CVector& p1, const CVector& p2, double angle, double u, double v, double baseRadius,
                      CVector* base, double topRadius, CVector* top, int n, const CMat4x4* extra) {
  SetSectionPlane(p1, p2, angle, u, v, extra);
  const double length = p1.Distance(p2);
  for (int i = 0; i < n; ++i) {
    // Division i is the same in both rings, so base[i] and top[i] bound one side line of the cone.
    GetArcDivisionPoint(base[i], 0, 0, 0, baseRadius, i, kTwoPi / n);
    GetArcDivisionPoint(top[i], 0, 0, length, topRadius, i, kTwoPi / n);
  }
}

void ComputeSectionRings(const CVector& p1, const CVector& p2, const double* section, double angle, double u,
                         double v, CVector* base, CVector* top, int count, const CMat4x4* extra) {
  ComputeTwoSectionRings(p1, p2, section, section, angle, u, v, base, top, count, extra);
}

// Point i of one section is paired with point i of the other, so both need count points in
// matching order; neither is reversed here.
void ComputeTwoSectionRings(const CVector& p1, const CVector& p2, const double* baseSection, const double* topSection,
                            double angle, double u, double v, CVector* base, CVector* top, int count,
                            const CMat4x4* extra) {
  SetSectionPlane(p1, p2, angle, u, v, extra);
  const double length = p1.Distance(p2);
  for (int i = 0; i < count; ++i) {
    base[i] = ToWorld(baseSection[2 * i], baseSection[2 * i + 1], 0);
    top[i] = ToWorld(topSection[2 * i], topSection[2 * i + 1], length);
  }
}

void ComputePrismPoints(const double* profile, int count, const CVector& normal, double elevation, double height,
                        int makeCounterClockwise, CVector* base, CVector* top, const CMat4x4* extra) {
  const bool reverse = makeCounterClockwise && !Is2DPolygonCounterClockwise(profile, count);
  double bottom = elevation, upper = elevation + height;
  // A negative height swaps the levels, so base is always the lower ring along the normal:
  // elevation 5 and height -2 give 3 and 5.
  if (height < -kEpsilon) std::swap(bottom, upper);
  // With the normal along Z and no extra matrix the profile's x and y serve as world coordinates.
  // This shortcut leaves the working matrix as it was.
  const bool horizontal = !extra && normal.IsEqual(CVector::AxisZ, kEpsilon);
  if (!horizontal) SetWorkingOCS(normal, extra);
  for (int i = 0; i < count; ++i) {
    // Both rings use the same slot, so a reversal keeps top[i] over base[i].
    const int slot = reverse ? count - 1 - i : i;
    const double x = profile[2 * i], y = profile[2 * i + 1];
    base[slot] = horizontal ? CVector(x, y, bottom) : ToWorld(x, y, bottom);
    top[slot] = horizontal ? CVector(x, y, upper) : ToWorld(x, y, upper);
  }
}

void ComputePyramidPoints(const double* profile, int count, const CVector& normal, const CVector& apex, CVector* base,
                          CVector* top, const CMat4x4* extra, double elevation, double topHeight) {
  if (count < 3) return;
  // The extra matrix is held back to the end, because the apex and the normal used below are given
  // in the frame before it.
  SetWorkingOCS(normal, nullptr);
  const bool reverse = !Is2DPolygonCounterClockwise(profile, count);
  for (int i = 0; i < count; ++i)
    base[reverse ? count - 1 - i : i] = ToWorld(profile[2 * i], profile[2 * i + 1], elevation);
  // The cutting plane lies topHeight from the base along the normal, and each top point is where
  // the line from its base point to the apex meets it. With the apex 10 above the base and
  // topHeight 4 the factor is 0.4, so the top ring has 60 percent of the base's size.
  const double plane = normal.Dot(base[0]) + topHeight;
  for (int i = 0; i < count; ++i) {
    const CVector& q = base[i];
    const double den = normal.Dot(apex - q);
    // The line to the apex runs parallel to the plane and never meets it; the apex stands in and
    // the division by zero is avoided.
    if (IsNearZero(den)) top[i] = apex.CopyAsPoint();
    else top[i] = q + (apex - q) * ((plane - normal.Dot(q)) / den);
  }
  if (!extra) return;
  for (int i = 0; i < count; ++i) {
    base[i].TransformPoint(*extra);
    top[i].TransformPoint(*extra);
  }
}

void ComputeWallPoints(const double* axis, int count, char closed, const CVector& normal, double elevation,
                       double height, double width, double offset, CVector* base, CVector* top, const CMat4x4* extra) {
  if (count < 2) return;
  // Two sides of count points, two doubles each. The prism step may reverse this outline, so ring
  // order need not follow the axis.
  std::vector<double> outline(4 * std::size_t(count));
  OffsetAxisToWallOutline(closed, outline.data(), width, offset, axis, count);
  ComputePrismPoints(outline.data(), 2 * count, normal, elevation, height, 1, base, top, extra);
}

// Width 4 and offset 1 put the right side at 3 and the left at 1. The axis (0,0), (10,0) then
// gives (0,-3), (10,-3), (10,1), (0,1).
void OffsetAxisToWallOutline(char closed, double* outline, double width, double offset, const double* axis,
                             int count) {
  if (count < 2) return;
  OffsetSide(axis, count, +1, offset + width / 2, closed, outline);
  OffsetSide(axis, count, -1, width / 2 - offset, closed, outline + 2 * count);
}

void GetFourPointsExtentsInFrame(const CVector& p0, const CVector& p1, const CVector& p2, const CVector& p3,
                                 const CVector& normal, double& minX, double& maxX, double& minY, double& maxY) {
  const CVector* points[] = {&p0, &p1, &p2, &p3};
  Extents(points, 4, normal, minX, maxX, minY, maxY);
}

void GetPointsExtentsInFrame(const CVector* points, int count, const CVector& normal, double& minX, double& maxX,
                             double& minY, double& maxY) {
  // With no points the four limits keep the caller's values.
  if (count <= 0) return;
  std::vector<const CVector*> pointers(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) pointers[std::size_t(i)] = &points[i];
  Extents(pointers.data(), count, normal, minX, maxX, minY, maxY);
}
