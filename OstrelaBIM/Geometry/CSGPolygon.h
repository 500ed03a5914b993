#pragma once
// The pieces of a CSG solid: positions, vertices, planes and planar polygons, all held through
// shared pointers. Positions are shared between the polygons of a solid and between split pieces
// and never change once made; the one normal of a polygon belongs to that polygon alone.
#include <cstdint>
#include <memory>
#include <vector>

class GLUtesselator;

struct CCSGVector;
struct CCSGVertex;
class CCSGPlane;
class CCSGPolygon;

using CCSGVectorPtr = std::shared_ptr<CCSGVector>;
using CCSGVertexPtr = std::shared_ptr<CCSGVertex>;
using CCSGPlanePtr = std::shared_ptr<CCSGPlane>;
using CCSGPolygonPtr = std::shared_ptr<CCSGPolygon>;
using CCSGVectorList = std::vector<CCSGVectorPtr>;
using CCSGPolygonList = std::vector<CCSGPolygonPtr>;

// x, y and z first and contiguous: GL and the tessellator read a position as a double[3].
struct CCSGVector {
  double x = 0.0;
  double y = 0.0;
  double z = 0.0;

  CCSGVectorPtr Clone() const;
  double Dot(const CCSGVector& o) const { return x * o.x + y * o.y + z * o.z; }
};

CCSGVectorPtr MakeCSGVector(double x, double y, double z);
CCSGVectorPtr MakeCSGVectorCopy(const CCSGVector& v);

struct CCSGVertex {
  CCSGVectorPtr position;
  CCSGVectorPtr normal;  // the one normal object of the polygon
};

// The points p with normal . p = w.
class CCSGPlane {
 public:
  // Vertices closer to a plane than this are on it.
  static constexpr double kOnPlane = 1e-8;
  // A polygon whose vertices all lie within this of the plane is not cut by it.
  static constexpr double kThickness = 1e-4;

  CCSGPlane() = default;
  CCSGPlane(const CCSGVector& normal, const CCSGVector& point) : m_normal(normal), m_w(normal.Dot(point)) {}

  CCSGPlanePtr Clone() const { return std::make_shared<CCSGPlane>(*this); }
  void Flip();
  // Sorts the polygon, or its pieces when the plane cuts it, into the four lists; one list may
  // stand for several outputs.
  void SplitPolygon(const CCSGPolygonPtr& polygon, CCSGPolygonList& coplanarFront, CCSGPolygonList& coplanarBack,
                    CCSGPolygonList& front, CCSGPolygonList& back) const;

  const CCSGVector& Normal() const { return m_normal; }
  double W() const { return m_w; }

 private:
  // All four numbers within kOnPlane.
  bool IsSame(const CCSGPlane& other) const;

  CCSGVector m_normal;
  double m_w = 0.0;
};

class CCSGPolygon {
 public:
  // Empty: no plane, no vertices, drawn through the tessellator; the first step of a clone.
  CCSGPolygon() = default;
  // A piece of a split polygon: the source plane's normal, concave when its outline is.
  CCSGPolygon(const CCSGVectorList& positions, const CCSGPlane& sourcePlane, int32_t tag);
  // An outline: the Newell normal; concave only when asked to test and the outline is.
  CCSGPolygon(const CCSGVectorList& positions, bool testConcave);
  // A triangle or quad: the normal of the turn at p1 (null when p0, p1, p2 are collinear); never concave.
  CCSGPolygon(const CCSGVectorPtr& p0, const CCSGVectorPtr& p1, const CCSGVectorPtr& p2);
  CCSGPolygon(const CCSGVectorPtr& p0, const CCSGVectorPtr& p1, const CCSGVectorPtr& p2, const CCSGVectorPtr& p3);

  // New positions, planes and normal; the concave flag of the clone is set whatever this one's.
  CCSGPolygonPtr Clone() const;
  void Flip();

  // Immediate-mode GL, inside the caller's glBegin(GL_TRIANGLES) or glBegin(GL_QUADS).
  void DrawTriangle(bool doubleSided) const;
  void DrawQuad(bool doubleSided) const;
  // Concave polygons through the tessellator, other polygons of 5 vertices or more as GL_POLYGON.
  void DrawGeneral(GLUtesselator* tessellator, bool doubleSided) const;

  CCSGPlanePtr m_plane;
  std::vector<CCSGVertexPtr> m_vertices;
  bool m_concave = true;
  int32_t m_tag = 0;

 private:
  // One normal shared by a vertex per position, and the plane through the first position.
  void SetOutline(const CCSGVectorList& positions, const CCSGVector& normal);
  void SendVertices(bool reversed) const;
};

// Unit normal of a closed outline by Newell's method; zero when the outline has no area.
CCSGVector CSGNewellNormal(const CCSGVectorList& positions);
// The same before its division: twice the outline's area in length.
CCSGVector CSGNewellVector(const CCSGVectorList& positions);
// True when two consecutive turns of the outline go opposite ways (4 positions or more).
bool CSGIsConcave(const CCSGVectorList& positions);
// The positions in order without the middle one of every collinear run (the closing joint aside).
CCSGVectorList CSGRemoveCollinear(const CCSGVectorList& positions);
// Appends p, first dropping the last position when it lies on the line from the one before to p.
void CSGAppendPoint(CCSGVectorList& list, const CCSGVectorPtr& p);
