#pragma once
// CCSG: a closed solid as a list of planar polygons, with boolean difference and intersection by
// BSP trees, the builders of the solids of the model (prism, loft, box) and their drawing. Every
// solid is held through a shared pointer, and an absent solid is an empty pointer, never a solid
// without polygons.
#include "OstrelaBIM/Geometry/CSGNode.h"
#include "OstrelaBIM/Geometry/CSGPolygon.h"

class CCSG;
class CMat4x4;
class CVector;
using CCSGPtr = std::shared_ptr<CCSG>;

class CCSG {
 public:
  // A polygon facing a direction has a plane normal within this of it (dot product 1).
  static constexpr double kFacing = 1e-8;

  CCSG() = default;
  explicit CCSG(CCSGPolygonList polygons) : m_polygons(std::move(polygons)) {}

  CCSGPolygonList ClonePolygons() const;
  // The booleans work on clones: neither solid changes. An empty pointer when nothing is left.
  CCSGPtr Subtract(const CCSG& other) const;
  CCSGPtr Intersect(const CCSG& other) const;
  void Invert();
  // Drops every polygon whose plane does not face the direction.
  void KeepFacing(const CCSGVectorPtr& direction);

  // Triangles, convex quads, then the rest: the concave ones through the tessellator (the view's
  // drawing tessellator, whose callbacks send the primitives to GL; without one they are left out).
  void Draw(bool doubleSided, GLUtesselator* tessellator) const;
  void DrawOutlines() const;

  CCSGPolygonList m_polygons;
};

// An empty pointer for an empty list.
CCSGPtr MakeCSGFromPolygons(const CCSGPolygonList& polygons);

// The builders give an empty pointer for fewer than 3 points and for an outline (the prism's, the
// loft's ring A) without area, and leave out faces without area (repeated or collinear points),
// which have no plane.

// The outline of count (x, y) pairs swept along the direction from the base level by the height
// (negative heights go down from the base); the local Z of the outline is the direction, and the
// transform, when given, applies after it.
CCSGPtr MakeCSGPrism(const double* points, int count, const CVector& direction, double base, double height,
                     const CMat4x4* transform);
// The solid between two rings of count points; the winding normal of ring A points towards ring B.
CCSGPtr MakeCSGLoft(const CVector* ringA, const CVector* ringB, int count);
// Faces outward when x0 < x1, y0 < y1 and z0 < z1.
CCSGPtr MakeCSGBox(double x0, double y0, double z0, double x1, double y1, double z1);
// One quad per edge between two rings of equal length, sharing the ring positions. Nothing for
// rings of different lengths.
void AddCSGSideFaces(const CCSGVectorList& lower, const CCSGVectorList& upper, CCSG& solid, bool reversed);
