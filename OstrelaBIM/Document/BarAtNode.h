#pragma once
// A straight bar seen from one of its nodes, and the angle tests the structural queries make
// around that node.
#include <cmath>

#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Linear/Line.h"

namespace bar_node {

// Angle windows and equal deviations are taken within this.
inline constexpr double kAngleTolerance = 0.001;
inline constexpr double kTolerance = 1e-8;

struct Oriented {
  int farNode = 0, node = 0;
  CVector farPoint, nodePoint;
  // From the far point to the node point.
  CVector Direction() const { return nodePoint - farPoint; }
};

// The bar's end at the node is its node end; a node that is not its end-0 node counts as end 1.
inline Oriented Orient(const CLine& bar, int node) {
  Oriented o;
  CVector p0, p1;
  bar.GetVertex(0, p0);
  bar.GetVertex(1, p1);
  const bool atStart = bar.LineQuery15(0) == node;
  o.node = atStart ? bar.LineQuery15(0) : bar.LineQuery15(1);
  o.farNode = atStart ? bar.LineQuery15(1) : bar.LineQuery15(0);
  o.farPoint = atStart ? p1 : p0;
  o.nodePoint = atStart ? p0 : p1;
  return o;
}

// In [0, pi]; 0 when either vector has no length.
inline double Angle(const CVector& a, const CVector& b) { return a.GetAngle(b); }

inline bool AtMost(double value, double limit) { return value < limit || std::abs(value - limit) <= kAngleTolerance; }
inline bool Between(double value, double low, double high) { return AtMost(low, value) && AtMost(value, high); }
inline bool WithinParallel(double angle, double t) { return AtMost(angle, t) || AtMost(kPi - t, angle); }
inline bool WithinPerpendicular(double angle, double t) { return Between(angle, kHalfPi - t, kHalfPi + t); }

// Vertical for the angle: its angle to the vertical below it or equal within the tolerance.
inline bool IsVerticalFor(const CLine& bar, double angle) { return bar.IsVertical(angle); }

// The deviation at the node between the incoming bar and the element leaving it: 0 goes straight on.
inline double Deviation(const Oriented& incoming, const CVector& outgoingFarPoint) {
  return Angle(incoming.Direction(), outgoingFarPoint - incoming.nodePoint);
}

inline CVector Unit(CVector v) {
  if (v.Length() > kTolerance) v.Normalize();
  return v;
}

// Turns the bar's direction (far point to node point) into local Z.
inline CMat4x4 Frame(const Oriented& o) {
  CMat4x4 m;
  m.SetOCSRotation(Unit(o.Direction()));
  return m;
}

// A direction in the bar frame projected on the section plane, unit when long enough.
inline CVector InFrame(const CMat4x4& frame, CVector v) {
  v.Rotate(frame);
  v.z = 0;
  return Unit(v);
}

// Section axis 1 (kind 1) or 2 (any other kind) as the bar gives it.
inline CVector AxisOfKind(const CLine& bar, int kind) { return kind == 1 ? bar.GetSectionXAxis() : bar.GetSectionYAxis(); }
inline CVector OtherAxisOfKind(const CLine& bar, int kind) { return AxisOfKind(bar, kind == 1 ? 2 : 1); }

inline CVector RotatedAboutZ(const CVector& v, double angle) {
  if (std::abs(angle) <= kTolerance) return v;
  const double c = std::cos(angle), s = std::sin(angle);
  return CVector(c * v.x - s * v.y, s * v.x + c * v.y, v.z);
}

}  // namespace bar_node
