#pragma once
// What a linear element asks a surface about one of its segments, in world points. The surface
// kind implements it beside CEntity; the element cannot see that kind.
class CVector;

class ISegmentOnSurface {
 public:
  virtual ~ISegmentOnSurface() = default;
  // Both ends within the tolerance of the plane, and the segment meets the surface's area.
  virtual bool TouchesSegment(const CVector& a, const CVector& b, double tolerance) const = 0;
  // Both ends in the plane and on one edge of the outline or of a hole.
  virtual bool IsSegmentOnEdge(const CVector& a, const CVector& b, double tolerance) const = 0;
  // Exactly one end on the surface at its level, the segment not in its plane.
  virtual bool IsSegmentEndOnSurface(const CVector& a, const CVector& b) const = 0;
  // One end on the surface at its level, the other above it.
  virtual bool IsSegmentRisingFrom(const CVector& a, const CVector& b) const = 0;
};
