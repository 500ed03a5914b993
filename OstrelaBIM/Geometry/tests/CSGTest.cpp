/*
 * Checks the solids built by the CSG code, and their booleans, BSP trees, polygon splitting,
 * drawing and triangulation, against results that can be worked out by hand. The helpers measure a
 * solid from its polygons alone (signed volume, bounds, area per face plane), so a test need not
 * know how a face was cut into pieces. Most tests run a table of named cases, and the name is
 * printed with a failure. Polygons, vertices and positions are held by shared pointers, and many
 * checks compare the pointers to tell a reused object from a copy with equal coordinates. The
 * drawing tests render into an off-screen GL context, read single pixels back, and are skipped
 * where no context can be made.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "OstrelaBIM/Geometry/CSG.h"
#include "OstrelaBIM/Geometry/CSGTriangles.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "Platform/Gl/OffscreenContext.h"

namespace {

using Outline = std::vector<double>;  // x, y pairs

const Outline kSquare = {0, 0, 2, 0, 2, 2, 0, 2};              // area 4, counter-clockwise
const Outline kLShape = {0, 0, 2, 0, 2, 1, 1, 1, 1, 2, 0, 2};  // area 3, counter-clockwise
// The vertices of kLShape in reverse order, so a prism built from either must have the same volume
// and bounds.
const Outline kLShapeClockwise = {0, 2, 1, 2, 1, 1, 2, 1, 2, 0, 0, 0};

CCSGVector Sub(const CCSGVector& a, const CCSGVector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
CCSGVector Cross(const CCSGVector& a, const CCSGVector& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Twice the vector area of a polygon (fan from the first vertex; exact for any planar outline).
CCSGVector AreaVector(const CCSGPolygon& p) {
  CCSGVector sum;
  // Reads the first vertex unconditionally, so the polygon needs at least one; with one or two the
  // loop adds nothing and the result has no area.
  const CCSGVector& o = *p.m_vertices[0]->position;
  for (std::size_t i = 1; i + 1 < p.m_vertices.size(); ++i) {
    // Signed terms are what make the fan right for concave outlines: a triangle that turns the
    // other way subtracts. For kLShape the z terms are 2 + 1 + 1 + 2 = 6, twice its area of 3.
    const CCSGVector c = Cross(Sub(*p.m_vertices[i]->position, o), Sub(*p.m_vertices[i + 1]->position, o));
    sum = {sum.x + c.x, sum.y + c.y, sum.z + c.z};
  }
  return sum;
}

// The length drops the direction, so the area is never negative, whichever way the polygon is
// wound.
double Area(const CCSGPolygon& p) {
  const CCSGVector a = AreaVector(p);
  return std::sqrt(a.Dot(a)) / 2;
}

// Divergence theorem: the signed tetrahedra from the origin over a fan of every face.
double Volume(const CCSG& solid) {
  // Positive when the faces are wound counter-clockwise seen from outside, negative for an
  // inverted solid. The result means a volume just for a closed surface; with a face missing it
  // would depend on where the origin lies.
  double v = 0;
  for (const CCSGPolygonPtr& p : solid.m_polygons) {
    const CCSGVector& o = *p->m_vertices[0]->position;
    for (std::size_t i = 1; i + 1 < p->m_vertices.size(); ++i)
      v += o.Dot(Cross(*p->m_vertices[i]->position, *p->m_vertices[i + 1]->position));
  }
  // Each triple product is six times the volume of its tetrahedron, hence one division at the end.
  return v / 6;
}

struct Box {
  // Starts inside out, so the first vertex replaces both limits. A solid without polygons keeps lo
  // above hi and fails a bounds check instead of passing as a point at the origin.
  double lo[3] = {1e300, 1e300, 1e300};
  double hi[3] = {-1e300, -1e300, -1e300};
};

Box Bounds(const CCSG& solid) {
  Box b;
  for (const CCSGPolygonPtr& p : solid.m_polygons)
    for (const CCSGVertexPtr& v : p->m_vertices) {
      const double c[3] = {v->position->x, v->position->y, v->position->z};
      for (int k = 0; k < 3; ++k) {
        b.lo[k] = std::min(b.lo[k], c[k]);
        b.hi[k] = std::max(b.hi[k], c[k]);
      }
    }
  return b;
}

// The expected values are the three lower limits followed by the three upper ones, so axis k is
// found at k and k + 3.
void ExpectBounds(const CCSG& solid, const std::array<double, 6>& expected, const char* name, double t = 1e-9) {
  const Box b = Bounds(solid);
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(b.lo[k], expected[std::size_t(k)], t) << name << " axis " << k;
    EXPECT_NEAR(b.hi[k], expected[std::size_t(k) + 3], t) << name << " axis " << k;
  }
}

// Every polygon planar with at least 3 vertices, wound around its unit plane normal, its vertices
// sharing one normal equal to the plane's; the surface closed (the face area vectors cancel).
void ExpectWellFormed(const CCSG& solid, const char* name, double closure = 1e-9) {
  CCSGVector total;
  for (const CCSGPolygonPtr& p : solid.m_polygons) {
    // A failed ASSERT leaves just this helper, not the test that called it. It stands first
    // because the lines below read the vertices by index.
    ASSERT_GE(p->m_vertices.size(), 3u) << name;
    const CCSGVector& n = p->m_plane->Normal();
    EXPECT_NEAR(n.Dot(n), 1.0, 1e-12) << name;
    for (const CCSGVertexPtr& v : p->m_vertices) {
      EXPECT_NEAR(n.Dot(*v->position), p->m_plane->W(), 1e-9) << name;
      // Compares pointers: the vertices must hold the very same normal object, not equal ones.
      // That lets the check after the loop look at the first vertex alone.
      EXPECT_EQ(v->normal, p->m_vertices[0]->normal) << name;
    }
    const CCSGVector& vn = *p->m_vertices[0]->normal;
    EXPECT_NEAR(vn.Dot(n), 1.0, 1e-12) << name;
    const CCSGVector a = AreaVector(*p);
    // The area vector follows the winding, so a positive product means that the vertex order and
    // the stored plane agree. A flip that reversed one without the other fails here.
    EXPECT_GT(a.Dot(n), 0.0) << name;
    // On a closed surface the area vectors add up to zero, as opposite faces of a cube cancel. A
    // lost or doubled piece leaves its own area vector in the total.
    total = {total.x + a.x, total.y + a.y, total.z + a.z};
  }
  EXPECT_NEAR(total.x, 0.0, closure) << name;
  EXPECT_NEAR(total.y, 0.0, closure) << name;
  EXPECT_NEAR(total.z, 0.0, closure) << name;
}

// The distinct face planes of a solid with the total area in each.
struct PlaneArea {
  double n[3], w, area;
};

// Booleans may leave one flat face as several polygons. Grouping them by plane gives counts and
// areas that do not depend on how the face was cut.
std::vector<PlaneArea> FacePlanes(const CCSG& solid) {
  std::vector<PlaneArea> planes;
  for (const CCSGPolygonPtr& p : solid.m_polygons) {
    const CCSGPlane& q = *p->m_plane;
    // The normal is compared with its direction, so two faces back to back in one plane count as
    // two entries.
    auto same = [&](const PlaneArea& e) {
      return std::fabs(e.n[0] - q.Normal().x) < 1e-9 && std::fabs(e.n[1] - q.Normal().y) < 1e-9 &&
             std::fabs(e.n[2] - q.Normal().z) < 1e-9 && std::fabs(e.w - q.W()) < 1e-9;
    };
    auto it = std::find_if(planes.begin(), planes.end(), same);
    // The insertion can move the whole array, so the iterator is taken afresh from its result. The
    // new entry starts with no area and gets this polygon's share on the next line, as an existing
    // one does.
    if (it == planes.end()) it = planes.insert(planes.end(), {{q.Normal().x, q.Normal().y, q.Normal().z}, q.W(), 0.0});
    it->area += Area(*p);
  }
  return planes;
}

double TotalArea(const CCSG& solid) {
  double a = 0;
  for (const CCSGPolygonPtr& p : solid.m_polygons) a += Area(*p);
  return a;
}

// The point is the corner with the smallest coordinates, not the centre: Cube(1, 1, 1, 2) reaches
// from 1 to 3 on each axis.
CCSGPtr Cube(double x, double y, double z, double side) { return MakeCSGBox(x, y, z, x + side, y + side, z + side); }

CCSGVectorList Positions(std::initializer_list<std::array<double, 3>> points) {
  CCSGVectorList list;
  for (const auto& p : points) list.push_back(MakeCSGVector(p[0], p[1], p[2]));
  return list;
}

// Returns the polygon's own position pointers, so that a caller can test which points are shared
// as well as where they are.
CCSGVectorList PositionsOf(const CCSGPolygon& p) {
  CCSGVectorList positions;
  for (const CCSGVertexPtr& v : p.m_vertices) positions.push_back(v->position);
  return positions;
}

// The second argument asks the constructor to test the outline for concavity; with false the flag
// stays clear even for an L.
CCSGPolygonPtr Outline3D(std::initializer_list<std::array<double, 3>> points) {
  return std::make_shared<CCSGPolygon>(Positions(points), true);
}

}  // namespace

TEST(CSGBoolean, Subtract) {
  struct Case {
    const char* name;
    CCSGPtr a, b;
    // Removed volumes by hand: the corner cut takes 1 from 8. The notch box covers 1.5 x 1.5 of
    // the L's square less the 1 x 1 already missing, 1.25, over a height of 1, so 6 - 1.25 is
    // left.
    double volume;
    // Zero switches off the checks of both plane count and area. The corner cut has the cube's 6
    // planes and 3 new ones; the slab has 6 and the 4 walls of the hole.
    std::size_t planes;
    // The corner cut keeps the cube's area of 24, since it removes three unit squares and adds
    // three. For the slab, top and bottom give 18 less 2 for the openings, the outer sides 12 and
    // the hole's walls 4.
    double area;
    std::array<double, 6> bounds;
  } const cases[] = {
      {"corner cut from a cube", Cube(0, 0, 0, 2), Cube(1, 1, 1, 2), 7, 9, 24, {0, 0, 0, 2, 2, 2}},
      {"hole through a slab", MakeCSGBox(0, 0, 0, 3, 3, 1), MakeCSGBox(1, 1, -1, 2, 2, 2), 8, 10, 18 - 2 + 12 + 4,
       {0, 0, 0, 3, 3, 1}},
      {"half taken along shared faces", Cube(0, 0, 0, 2), MakeCSGBox(1, 0, 0, 2, 2, 2), 4, 6, 16, {0, 0, 0, 1, 2, 2}},
      {"disjoint: the same volume", Cube(0, 0, 0, 1), Cube(5, 5, 5, 1), 1, 6, 6, {0, 0, 0, 1, 1, 1}},
      {"touching on a face: the same volume", Cube(0, 0, 0, 1), Cube(1, 0, 0, 1), 1, 6, 6, {0, 0, 0, 1, 1, 1}},
      {"a notch from an L prism", MakeCSGPrism(kLShape.data(), 6, CVector::AxisZ, 0, 2, nullptr),
       MakeCSGBox(0.5, 0.5, 1, 3, 3, 3), 6 - 1.25, 0, 0,
       {0, 0, 0, 2, 2, 2}},
  };
  for (const Case& c : cases) {
    // Builders return an empty pointer when nothing can be built, so the inputs are checked before
    // they are dereferenced.
    ASSERT_TRUE(c.a && c.b) << c.name;
    const CCSGPtr r = c.a->Subtract(*c.b);
    ASSERT_TRUE(r) << c.name;
    ExpectWellFormed(*r, c.name);
    EXPECT_NEAR(Volume(*r), c.volume, 1e-9) << c.name;
    ExpectBounds(*r, c.bounds, c.name);
    if (c.planes) {
      EXPECT_EQ(FacePlanes(*r).size(), c.planes) << c.name;
      EXPECT_NEAR(TotalArea(*r), c.area, 1e-9) << c.name;
    }
  }
}

TEST(CSGBoolean, CornerCutFaces) {
  // The three faces met by the cut become L-shapes of area 3, and three unit squares line the cut.
  const CCSGPtr r = Cube(0, 0, 0, 2)->Subtract(*Cube(1, 1, 1, 2));
  ASSERT_TRUE(r);
  std::multiset<double> areas;
  // Rounding to nine decimals absorbs the error of summing pieces, because the multiset below
  // compares exactly. A multiset is needed since equal areas must be counted, not merged.
  for (const PlaneArea& p : FacePlanes(*r)) areas.insert(std::round(p.area * 1e9) / 1e9);
  EXPECT_EQ(areas, (std::multiset<double>{1, 1, 1, 3, 3, 3, 4, 4, 4}));
}

TEST(CSGBoolean, Intersect) {
  struct Case {
    const char* name;
    CCSGPtr a, b;
    double volume;
    std::array<double, 6> bounds;
  } const cases[] = {
      {"overlapping cubes", Cube(0, 0, 0, 2), Cube(1, 1, 1, 2), 1, {1, 1, 1, 2, 2, 2}},
      {"a cube inside another", Cube(0, 0, 0, 4), Cube(1, 1, 1, 1), 1, {1, 1, 1, 2, 2, 2}},
      {"a thin slab through an L prism", MakeCSGPrism(kLShape.data(), 6, CVector::AxisZ, 0, 2, nullptr),
       MakeCSGBox(-1, -1, 0.9, 3, 3, 1.1), 3 * 0.2, {0, 0, 0.9, 2, 2, 1.1}},
  };
  for (const Case& c : cases) {
    const CCSGPtr r = c.a->Intersect(*c.b);
    ASSERT_TRUE(r) << c.name;
    ExpectWellFormed(*r, c.name);
    EXPECT_NEAR(Volume(*r), c.volume, 1e-9) << c.name;
    ExpectBounds(*r, c.bounds, c.name);
  }
  const CCSGPtr overlap = Cube(0, 0, 0, 2)->Intersect(*Cube(1, 1, 1, 2));
  // Three faces of the unit cube come from the first operand and three from the second, so losing
  // either contribution changes both numbers.
  EXPECT_EQ(FacePlanes(*overlap).size(), 6u);
  EXPECT_NEAR(TotalArea(*overlap), 6, 1e-9);
}

// A boolean with nothing left gives an empty pointer, not a solid without polygons, so a caller
// must test the result before using it. KeepFacing differs: it works in place and can leave a
// solid whose polygon list is empty.
TEST(CSGBoolean, EmptyResultsAreEmptyPointers) {
  EXPECT_FALSE(Cube(1, 1, 1, 1)->Subtract(*Cube(0, 0, 0, 3))) << "enclosed";
  EXPECT_FALSE(Cube(0, 0, 0, 1)->Subtract(*Cube(0, 0, 0, 1))) << "the same cube";
  EXPECT_FALSE(Cube(0, 0, 0, 1)->Intersect(*Cube(5, 0, 0, 1))) << "disjoint";
  EXPECT_FALSE(MakeCSGFromPolygons({}));
}

TEST(CSGBoolean, InputsStayAsTheyWereAndShareNothingWithTheResult) {
  const CCSGPtr a = Cube(0, 0, 0, 2), b = Cube(1, 1, 1, 2);
  // Raw addresses identify the positions. They stay meaningful because a and b live to the end of
  // the test; were an input freed, a new object could take over its address.
  std::set<const CCSGVector*> inputs;
  // One row per polygon, first those of a and then those of b; the loop after the booleans must
  // walk in the same order.
  std::vector<std::vector<const CCSGVector*>> before;
  for (const CCSGPtr& s : {a, b})
    for (const CCSGPolygonPtr& p : s->m_polygons) {
      before.emplace_back();
      for (const CCSGVertexPtr& v : p->m_vertices) {
        inputs.insert(v->position.get());
        before.back().push_back(v->position.get());
      }
    }
  const CCSGPtr difference = a->Subtract(*b), common = a->Intersect(*b);
  ASSERT_TRUE(difference && common);
  // Runs on across both solids, matching the rows of the record made before the booleans.
  std::size_t k = 0;
  for (const CCSGPtr& s : {a, b})
    for (const CCSGPolygonPtr& p : s->m_polygons) {
      ASSERT_EQ(p->m_vertices.size(), before[k].size());
      // The pointers must be unchanged, so an operation that replaced a vertex by an equal copy
      // fails too. The volumes below catch coordinates changed in place.
      for (std::size_t i = 0; i < before[k].size(); ++i) EXPECT_EQ(p->m_vertices[i]->position.get(), before[k][i]);
      ++k;
    }
  EXPECT_NEAR(Volume(*a), 8, 1e-12);
  EXPECT_NEAR(Volume(*b), 8, 1e-12);
  for (const CCSGPtr& r : {difference, common})
    for (const CCSGPolygonPtr& p : r->m_polygons)
      for (const CCSGVertexPtr& v : p->m_vertices) EXPECT_EQ(inputs.count(v->position.get()), 0u);
}

TEST(CSGBoolean, PiecesKeepTheTagOfTheirSource) {
  const CCSGPtr a = Cube(0, 0, 0, 2), b = Cube(1, 1, 1, 2);
  // Tags are set after building, as the builders leave them at 0. The two values differ in sign as
  // well, so neither can be mistaken for the default.
  for (const CCSGPolygonPtr& p : a->m_polygons) p->m_tag = 7;
  for (const CCSGPolygonPtr& p : b->m_polygons) p->m_tag = -9;
  const CCSGPtr r = a->Subtract(*b);
  ASSERT_TRUE(r);
  for (const CCSGPolygonPtr& p : r->m_polygons) {
    // The faces lining the cut lie on planes x, y or z = 1, which only the second cube has.
    const double w = p->m_plane->W();
    // The absolute value is needed because a face lining the cut is turned round, which changes
    // the sign of W: the second cube's face at x = 1 has W = -1, and W = 1 once turned. The first
    // cube's own planes have W of 0 or 2.
    const bool onCut = std::fabs(std::fabs(w) - 1.0) < 1e-12;
    EXPECT_EQ(p->m_tag, onCut ? -9 : 7);
  }
}

TEST(CSGBoolean, SubtractionsInARow) {
  // A slab with a row of holes: repeated cuts along the same planes do not pile up vertices.
  CCSGPtr slab = MakeCSGBox(0, 0, 0, 10, 2, 1);
  for (int i = 0; i < 4; ++i) {
    // The cutters span x from 1 to 2, 3 to 4, 5 to 6 and 7 to 8, and reach beyond the slab above
    // and below, so each removes exactly 1 x 1 x 1. All share the planes y = 0.5 and y = 1.5.
    slab = slab->Subtract(*MakeCSGBox(1 + 2.0 * i, 0.5, -1, 2 + 2.0 * i, 1.5, 2));
    ASSERT_TRUE(slab);
  }
  ExpectWellFormed(*slab, "slab");
  EXPECT_NEAR(Volume(*slab), 20 - 4, 1e-9);
  for (const CCSGPolygonPtr& p : slab->m_polygons) {
    const CCSGVectorList positions = PositionsOf(*p);
    // An unchanged count means that no polygon carries a repeated point or one in the middle of a
    // straight edge, which leftovers of earlier cuts would be.
    EXPECT_EQ(CSGRemoveCollinear(positions).size(), positions.size());
  }
}

TEST(CSGSolid, InvertAndKeepFacing) {
  const CCSGPtr box = MakeCSGBox(0, 0, 0, 1, 2, 3);
  ASSERT_TRUE(box);
  ASSERT_EQ(box->m_polygons.size(), 6u);
  ExpectWellFormed(*box, "box");
  EXPECT_NEAR(Volume(*box), 6, 1e-12);
  // Inverting turns the winding of every face, which shows as the same volume with a minus sign.
  // The second call brings the box back before the facing test, which expects the top to look up.
  box->Invert();
  EXPECT_NEAR(Volume(*box), -6, 1e-12);
  box->Invert();

  // The builder puts the bottom first and the top second, with the sides after them. The pointer
  // is kept to show that filtering retains the object itself.
  const CCSGPolygonPtr top = box->m_polygons[1];
  box->KeepFacing(MakeCSGVector(0, 0, 1));
  ASSERT_EQ(box->m_polygons.size(), 1u);
  EXPECT_EQ(box->m_polygons[0], top);
  EXPECT_NEAR(top->m_plane->W(), 3, 1e-12);

  const CCSGPtr other = MakeCSGBox(0, 0, 0, 1, 1, 1);
  // This unit vector has positive products of 0.6 and 0.8 with the +X and +Y faces, yet neither is
  // kept: a face must point along the direction, not merely lean towards it.
  other->KeepFacing(MakeCSGVector(0.6, 0.8, 0));  // no face points that way
  EXPECT_TRUE(other->m_polygons.empty());
}

TEST(CSGBuilders, Prisms) {
  CMat4x4 shift;
  // Translation sits in the fourth row of the matrix, so this moves a prism by 10 along X.
  shift.m[3][0] = 10;
  struct Case {
    const char* name;
    const Outline& outline;
    // The outline lies across this direction. A null vector counts as +Z. Along -Z the frame is
    // turned rather than mirrored, so the outline's x runs towards negative X and the L spans -2
    // to 0.
    CVector direction;
    // Base and height are measured along the direction: base 5 with height -2 fills z from 3 to 5.
    // The volume stays positive, so the faces must still look outward.
    double base, height;
    const CMat4x4* transform;
    double volume;
    std::array<double, 6> bounds;
  } const cases[] = {
      {"L up +Z", kLShape, CVector(0, 0, 1), 0, 2, nullptr, 6, {0, 0, 0, 2, 2, 2}},
      {"L clockwise up +Z", kLShapeClockwise, CVector(0, 0, 1), 0, 2, nullptr, 6, {0, 0, 0, 2, 2, 2}},
      {"L with a null direction", kLShape, CVector(0, 0, 0), 1, 2, nullptr, 6, {0, 0, 1, 2, 2, 3}},
      {"L clockwise, null direction", kLShapeClockwise, CVector(0, 0, 0), 1, 2, nullptr, 6, {0, 0, 1, 2, 2, 3}},
      {"L along -Z is turned", kLShape, CVector(0, 0, -1), 0, 2, nullptr, 6, {-2, 0, -2, 0, 2, 0}},
      {"square along +X", kSquare, CVector(1, 0, 0), 0, 3, nullptr, 12, {0, 0, 0, 3, 2, 2}},
      {"negative height goes down from the base", kSquare, CVector(0, 0, 1), 5, -2, nullptr, 8, {0, 0, 3, 2, 2, 5}},
      {"the transform after the frame", kSquare, CVector(0, 0, 1), 0, 1, &shift, 4, {10, 0, 0, 12, 2, 1}},
  };
  for (const Case& c : cases) {
    const CCSGPtr prism =
        MakeCSGPrism(c.outline.data(), int(c.outline.size() / 2), c.direction, c.base, c.height, c.transform);
    ASSERT_TRUE(prism) << c.name;
    // One side per outline point and two caps: the L with its 6 points gives 8 polygons, the
    // square 6.
    EXPECT_EQ(prism->m_polygons.size(), c.outline.size() / 2 + 2) << c.name;
    ExpectWellFormed(*prism, c.name);
    EXPECT_NEAR(Volume(*prism), c.volume, 1e-9) << c.name;
    ExpectBounds(*prism, c.bounds, c.name);
  }
}

TEST(CSGBuilders, PrismCapsShareTheirRingsWithTheSides) {
  const CCSGPtr prism = MakeCSGPrism(kLShape.data(), 6, CVector::AxisZ, 0, 1, nullptr);
  ASSERT_TRUE(prism);
  const CCSGPolygon& bottom = *prism->m_polygons[0];
  const CCSGPolygon& top = *prism->m_polygons[1];
  EXPECT_TRUE(bottom.m_concave);
  EXPECT_TRUE(top.m_concave);
  EXPECT_NEAR(bottom.m_plane->Normal().z, -1, 1e-12);  // wound around +Z, so the bottom was flipped
  EXPECT_NEAR(top.m_plane->Normal().z, 1, 1e-12);
  // Collects the distinct position objects of both caps. Six per cap must give 12; copies in the
  // sides would not be found in the set.
  std::set<const CCSGVector*> rings;
  for (const CCSGPolygonPtr& cap : {prism->m_polygons[0], prism->m_polygons[1]})
    for (const CCSGVertexPtr& v : cap->m_vertices) rings.insert(v->position.get());
  EXPECT_EQ(rings.size(), 12u);
  for (std::size_t i = 2; i < prism->m_polygons.size(); ++i) {
    const CCSGPolygon& side = *prism->m_polygons[i];
    // Sides are plain quads, so they do not carry the concave flag that sends the two L-shaped
    // caps through the tessellator.
    EXPECT_FALSE(side.m_concave);
    EXPECT_EQ(side.m_tag, 0);
    for (const CCSGVertexPtr& v : side.m_vertices) EXPECT_EQ(rings.count(v->position.get()), 1u);
  }
}

TEST(CSGBuilders, DegenerateInput) {
  // The count is in points, not numbers: the array holds four points, and two of them span no
  // area.
  EXPECT_FALSE(MakeCSGPrism(kSquare.data(), 2, CVector::AxisZ, 0, 1, nullptr));
  const CVector ring[2] = {CVector(0, 0, 0), CVector(1, 0, 0)};
  EXPECT_FALSE(MakeCSGLoft(ring, ring, 2));
  // A closing point repeated, as closed polylines give it: its side face has no area and is left out.
  const Outline closed = {0, 0, 2, 0, 2, 2, 0, 2, 0, 0};
  const CCSGPtr prism = MakeCSGPrism(closed.data(), 5, CVector::AxisZ, 0, 1, nullptr);
  ASSERT_TRUE(prism);
  // Five points would give five sides and two caps. The side between the two equal points is
  // dropped, leaving 4 + 2.
  EXPECT_EQ(prism->m_polygons.size(), 6u);
  ExpectWellFormed(*prism, "closed outline");
  // The caps still have the repeated point, so this makes sure that a boolean can work on them.
  // The hole takes 1 from a volume of 4.
  const CCSGPtr hole = prism->Subtract(*MakeCSGBox(0.5, 0.5, -1, 1.5, 1.5, 2));
  ASSERT_TRUE(hole);
  EXPECT_NEAR(Volume(*hole), 3, 1e-9);
  // A box of no extent has no face at all.
  EXPECT_FALSE(MakeCSGBox(1, 1, 1, 1, 1, 1));
}

TEST(CSGBuilders, LoftAndBox) {
  const CVector a[4] = {CVector(0, 0, 0), CVector(2, 0, 0), CVector(2, 2, 0), CVector(0, 2, 0)};
  const CVector b[4] = {CVector(0.5, 0.5, 2), CVector(1.5, 0.5, 2), CVector(1.5, 1.5, 2), CVector(0.5, 1.5, 2)};
  const CCSGPtr frustum = MakeCSGLoft(a, b, 4);
  ASSERT_TRUE(frustum);
  EXPECT_EQ(frustum->m_polygons.size(), 6u);
  ExpectWellFormed(*frustum, "frustum");
  // The frustum formula h / 3 x (A + B + sqrt(A x B)) with h = 2, A = 4 and B = 1 gives 14 / 3.
  EXPECT_NEAR(Volume(*frustum), 2.0 / 3.0 * (4 + 1 + 2), 1e-9);
  EXPECT_NEAR(frustum->m_polygons[0]->m_plane->Normal().z, -1, 1e-12);

  const CCSGPtr box = MakeCSGBox(0, 0, 0, 1, 2, 3);
  ASSERT_TRUE(box);
  for (const CCSGPolygonPtr& p : box->m_polygons) {
    EXPECT_FALSE(p->m_concave);
    // Every face looks away from the centre.
    CCSGVector centre;
    // Every face of a box has four vertices, so adding a quarter of each gives the middle of the
    // face.
    for (const CCSGVertexPtr& v : p->m_vertices)
      centre = {centre.x + v->position->x / 4, centre.y + v->position->y / 4, centre.z + v->position->z / 4};
    // The vector from the middle of the box to the middle of the face must agree with the face's
    // normal. This checks each face alone, where a total volume could hide two errors that cancel.
    EXPECT_GT(p->m_plane->Normal().Dot(Sub(centre, {0.5, 1, 1.5})), 0.0);
  }
}

TEST(CSGPolygonTest, NormalsAndConcavity) {
  struct Case {
    const char* name;
    CCSGVectorList outline;
    CCSGVector normal;
    bool concave;
  } const cases[] = {
      {"triangle", Positions({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), {0, 0, 1}, false},
      {"square", Positions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}), {0, 0, 1}, false},
      {"square clockwise", Positions({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}), {0, 0, -1}, false},
      {"square with a collinear midpoint", Positions({{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}),
       {0, 0, 1}, false},
      {"L hexagon", Positions({{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}), {0, 0, 1}, true},
      {"L hexagon upright", Positions({{0, 0, 0}, {0, 2, 0}, {0, 2, 1}, {0, 1, 1}, {0, 1, 2}, {0, 0, 2}}), {1, 0, 0},
       true},
  };
  for (const Case& c : cases) {
    // The normal follows the order of the points, so the clockwise square looks down. Concavity
    // does not depend on a projection along Z, as the upright L shows, and a point in the middle
    // of an edge does not count as a dent.
    const CCSGVector n = CSGNewellNormal(c.outline);
    EXPECT_NEAR(n.x, c.normal.x, 1e-12) << c.name;
    EXPECT_NEAR(n.y, c.normal.y, 1e-12) << c.name;
    EXPECT_NEAR(n.z, c.normal.z, 1e-12) << c.name;
    EXPECT_EQ(CSGIsConcave(c.outline), c.concave) << c.name;
  }
  // Points on one line must give an exact zero vector. Dividing by the length without a check
  // would give NaN here, and the comparison would fail.
  const CCSGVector none = CSGNewellNormal(Positions({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
  EXPECT_EQ(none.Dot(none), 0.0) << "no area, no normal";
}

TEST(CSGPolygonTest, RemoveCollinear) {
  struct Case {
    const char* name;
    CCSGVectorList input;
    // The list is treated as open at its ends: in the closing joint case the first point lies
    // between the last and the second, yet all five stay. The result can also drop below three
    // points, as the spike does, so a caller that needs a polygon must check the size.
    std::size_t kept;
  } const cases[] = {
      {"midpoints go", Positions({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}, {0, 2, 0}}), 4},
      {"the closing joint stays", Positions({{1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {0, 0, 0}}), 5},
      {"a repeated point goes", Positions({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}}), 3},
      {"collinear in space", Positions({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 0, 5}}), 3},
      {"a spike folds to a segment", Positions({{0, 0, 0}, {1, 0, 0}, {0.5, 0, 0}}), 2},
  };
  for (const Case& c : cases) {
    const CCSGVectorList kept = CSGRemoveCollinear(c.input);
    EXPECT_EQ(kept.size(), c.kept) << c.name;
    for (const CCSGVectorPtr& p : kept)  // the same objects, not copies
      EXPECT_NE(std::find(c.input.begin(), c.input.end(), p), c.input.end()) << c.name;
  }
}

TEST(CSGPolygonTest, Constructors) {
  const CCSGVectorList ring = Positions({{0, 0, 1}, {2, 0, 1}, {2, 1, 1}, {1, 1, 1}, {1, 2, 1}, {0, 2, 1}});
  // The same ring with and without the concavity test: with false the flag stays clear although
  // the ring is an L. It is the caller's claim, not a finding.
  const CCSGPolygon tested(ring, true), untested(ring, false);
  EXPECT_TRUE(tested.m_concave);
  EXPECT_FALSE(untested.m_concave);
  EXPECT_NEAR(tested.m_plane->W(), 1, 1e-12);
  // The polygon takes over the position objects it is given, so a ring can be shared between
  // polygons.
  for (std::size_t i = 0; i < ring.size(); ++i) EXPECT_EQ(tested.m_vertices[i]->position, ring[i]);

  const CCSGPolygon triangle(ring[0], ring[1], ring[2]);
  EXPECT_FALSE(triangle.m_concave);
  EXPECT_NEAR(triangle.m_plane->Normal().z, 1, 1e-12);
  // These four points run clockwise seen from above, so the normal must come from their order and
  // point down.
  const CCSGPolygon quad(ring[1], ring[0], ring[5], ring[2]);
  EXPECT_NEAR(quad.m_plane->Normal().z, -1, 1e-12);

  // This plane passes through the origin, whereas the ring lies at z = 1. A W of 1 in the piece
  // therefore cannot have been taken over from the plane.
  CCSGPlane slanted({0, 0, 1}, {0, 0, 0});
  const CCSGPolygon piece(ring, slanted, 42);
  EXPECT_EQ(piece.m_tag, 42);
  EXPECT_TRUE(piece.m_concave);
  EXPECT_NEAR(piece.m_plane->W(), 1, 1e-12);  // the source's normal through the first position

  const CCSGPolygon empty;
  EXPECT_FALSE(empty.m_plane);
  EXPECT_TRUE(empty.m_vertices.empty());
  // A polygon made without points is marked concave, so the simple drawing routes are not assumed
  // for it.
  EXPECT_TRUE(empty.m_concave);
  EXPECT_EQ(empty.m_tag, 0);
}

TEST(CSGPolygonTest, CloneAndFlip) {
  const CCSGVectorList ring = Positions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
  const auto quad = std::make_shared<CCSGPolygon>(ring[0], ring[1], ring[2], ring[3]);
  quad->m_tag = 5;
  const CCSGPolygonPtr clone = quad->Clone();
  EXPECT_TRUE(clone->m_concave) << "a clone is drawn through the tessellator";
  EXPECT_EQ(clone->m_tag, 5);
  EXPECT_NE(clone->m_plane, quad->m_plane);
  ASSERT_EQ(clone->m_vertices.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    // Positions are copied and the vertices of the clone share one new normal among them, so
    // flipping the clone cannot reach the source.
    EXPECT_NE(clone->m_vertices[i]->position, ring[i]);
    EXPECT_EQ(clone->m_vertices[i]->position->x, ring[i]->x);
    EXPECT_EQ(clone->m_vertices[i]->position->y, ring[i]->y);
    EXPECT_EQ(clone->m_vertices[i]->normal, clone->m_vertices[0]->normal);
  }
  EXPECT_NE(clone->m_vertices[0]->normal, quad->m_vertices[0]->normal);

  clone->Flip();
  EXPECT_EQ(clone->m_vertices[0]->position->y, 1);  // was the last
  EXPECT_EQ(clone->m_vertices[3]->position->x, 0);
  // The four vertices share one normal object. Negating it once per vertex would turn it four
  // times and leave it at +1, so a flip has to turn it once.
  for (const CCSGVertexPtr& v : clone->m_vertices) EXPECT_EQ(v->normal->z, -1);
  EXPECT_EQ(clone->m_plane->Normal().z, -1);
  // Negating 0 may give -0.0, which compares equal to 0.
  EXPECT_EQ(clone->m_plane->W(), 0);
  EXPECT_EQ(quad->m_plane->Normal().z, 1) << "the source keeps its plane";
}

TEST(CSGPolygonTest, SplitSorts) {
  // The first four values double as indices into the lists below, in the order in which
  // SplitPolygon takes them. kSplit must stay last, since it has no list of its own.
  enum Where { kCoplanarFront, kCoplanarBack, kFront, kBack, kSplit };
  struct Case {
    const char* name;
    CCSGPolygonPtr polygon;
    Where where;
  } const cases[] = {
      {"in the plane, same way", Outline3D({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}), kCoplanarFront},
      {"in the plane, other way", Outline3D({{0, 0, 0}, {1, 1, 0}, {1, 0, 0}}), kCoplanarBack},
      {"within 1e-4, tilted, up", Outline3D({{0, 0, 0}, {1, 0, 0}, {1, 1, 5e-5}, {0, 1, 5e-5}}), kCoplanarFront},
      {"within 1e-4, tilted, down", Outline3D({{0, 1, 5e-5}, {1, 1, 5e-5}, {1, 0, -5e-5}}), kCoplanarBack},
      {"vertical, within 1e-4", Outline3D({{0, 0, -5e-5}, {1, 0, -5e-5}, {1, 0, 5e-5}}), kCoplanarBack},
      {"dips 5e-5 behind", Outline3D({{0, 0, -5e-5}, {1, 0, 1}, {0, 1, 1}}), kFront},
      {"lifts 5e-5 in front", Outline3D({{0, 0, 5e-5}, {1, 0, -1}, {0, 1, -1}}), kBack},
      {"wholly in front", Outline3D({{0, 0, 1}, {1, 0, 2}, {0, 1, 3}}), kFront},
      {"touching from behind", Outline3D({{0, 0, 0}, {1, 0, -1}, {0, 1, -1}}), kBack},
      {"crossing at +-1e-3", Outline3D({{0, 0, -1e-3}, {1, 0, -1e-3}, {1, 1, 1e-3}, {0, 1, 1e-3}}), kSplit},
  };
  const CCSGPlane plane({0, 0, 1}, {0, 0, 0});
  for (const Case& c : cases) {
    CCSGPolygonList lists[4];
    // A vertex within 1e-4 of the plane counts as lying on it, so a dip of 5e-5 does not cut a
    // polygon, while 1e-3 does. Polygons wholly within that distance are sorted by their normal;
    // one at right angles to the plane, with a product of 0, goes to the back.
    plane.SplitPolygon(c.polygon, lists[0], lists[1], lists[2], lists[3]);
    if (c.where == kSplit) {
      EXPECT_TRUE(lists[0].empty() && lists[1].empty()) << c.name;
      ASSERT_EQ(lists[2].size(), 1u) << c.name;
      ASSERT_EQ(lists[3].size(), 1u) << c.name;
      // A cut polygon is replaced by new pieces, whereas one that is not cut is passed on as the
      // same object. Code that changes a polygon after sorting therefore changes the caller's too.
      EXPECT_NE(lists[2][0], c.polygon) << c.name;
      continue;
    }
    for (int k = 0; k < 4; ++k) {
      ASSERT_EQ(lists[k].size(), k == c.where ? 1u : 0u) << c.name << " list " << k;
      if (k == c.where) {
        EXPECT_EQ(lists[k][0], c.polygon) << c.name << ": whole, the same object";
      }
    }
  }
}

TEST(CSGPolygonTest, SplitPieces) {
  const CCSGPlane plane({0, 0, 1}, {0, 0, 0});
  {
    // A square in the plane z = 1e-3 x, on edge along the y axis: the two vertices on the cut are
    // in both pieces, the front one reusing them and the back one holding copies.
    const CCSGVectorList p = Positions({{-1, 0, -1e-3}, {0, -1, 0}, {1, 0, 1e-3}, {0, 1, 0}});
    const auto square = std::make_shared<CCSGPolygon>(p, true);
    square->m_tag = 3;
    CCSGPolygonList front, back;
    // The same two lists are passed for the coplanar outputs, so polygons in the plane would join
    // those in front or behind.
    plane.SplitPolygon(square, front, back, front, back);
    ASSERT_EQ(front.size(), 1u);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(PositionsOf(*front[0]), (CCSGVectorList{p[1], p[2], p[3]}));
    const CCSGVectorList b = PositionsOf(*back[0]);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0], p[0]);
    // Points on the cut belong to both pieces. Copies in the back piece keep a later change to one
    // piece from moving the other, while p[0], used by the back piece alone, needs none.
    EXPECT_NE(b[1], p[1]);
    EXPECT_NE(b[2], p[3]);
    EXPECT_EQ(b[1]->y, -1);
    EXPECT_EQ(b[2]->y, 1);
    for (const CCSGPolygonPtr& piece : {front[0], back[0]}) {
      EXPECT_EQ(piece->m_tag, 3);
      EXPECT_FALSE(piece->m_concave);
      EXPECT_NEAR(piece->m_plane->Normal().Dot(square->m_plane->Normal()), 1, 1e-15);
      // Each piece gets a normal object of its own, though the direction is that of the source.
      EXPECT_NE(piece->m_vertices[0]->normal, square->m_vertices[0]->normal);
    }
  }
  {
    // Edges crossing the plane: the crossing points are new, the back piece holds copies.
    const CCSGVectorList p = Positions({{0, 0, -1}, {2, 0, -1}, {2, 0, 1}, {0, 0, 1}});
    CCSGPolygonList front, back;
    plane.SplitPolygon(std::make_shared<CCSGPolygon>(p, true), front, back, front, back);
    ASSERT_EQ(front.size(), 1u);
    ASSERT_EQ(back.size(), 1u);
    const CCSGVectorList f = PositionsOf(*front[0]), b = PositionsOf(*back[0]);
    ASSERT_EQ(f.size(), 4u);
    ASSERT_EQ(b.size(), 4u);
    // The edge from z = -1 to z = 1 is cut at a parameter of 1 / 2, which gives exactly 0, so
    // plain equality can be used. The front piece starts with this crossing because the walk meets
    // it before p[2].
    EXPECT_EQ(f[0]->z, 0);
    EXPECT_EQ(f[0]->x, 2);
    EXPECT_EQ(f[1], p[2]);
    EXPECT_EQ(b[0], p[0]);
    EXPECT_EQ(b[2]->x, 2);
    EXPECT_EQ(b[2]->z, 0);
    EXPECT_NE(b[2], f[0]);
    EXPECT_NEAR(Area(*front[0]) + Area(*back[0]), 4, 1e-15);
  }
  {
    // A spike below the plane folds to a segment once its collinear points go: no back piece.
    const CCSGVectorList p =
        Positions({{0, 0, 1}, {2, 0, 1}, {2, 0, 0.5}, {1, 0, 0.5}, {1, 0, -1}, {1, 0, 0.5}, {0, 0, 0.5}});
    // The spike runs down x = 1 and back up the same line. The part below the plane is the
    // crossing at z = 0, the tip at z = -1 and the crossing again, which encloses nothing.
    CCSGPolygonList front, back;
    plane.SplitPolygon(std::make_shared<CCSGPolygon>(p, false), front, back, front, back);
    EXPECT_EQ(front.size(), 1u);
    EXPECT_TRUE(back.empty());
  }
}

TEST(CSGNodeTest, BuildClipAndWalk) {
  CCSGNode empty;
  // Without polygons there is no plane to divide by, so the node stays without one and clipping
  // lets everything through.
  EXPECT_FALSE(empty.Build({}));
  EXPECT_FALSE(empty.m_plane);
  EXPECT_TRUE(empty.ClipPolygons({Outline3D({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}})}).size() == 1u);

  const CCSGPtr box = Cube(0, 0, 0, 1);
  CCSGNode tree;
  ASSERT_TRUE(tree.Build(box->m_polygons));
  ASSERT_TRUE(tree.m_plane);
  EXPECT_EQ(tree.AllPolygons().size(), 6u);
  // The root keeps the first polygon of the list as the same object, so building a tree does not
  // copy its input.
  EXPECT_EQ(tree.m_polygons.front(), box->m_polygons.front());

  // A sheet through the cube at z = 0.5 loses the part inside it.
  const CCSGPolygonPtr sheet = Outline3D({{-1, -1, 0.5}, {2, -1, 0.5}, {2, 2, 0.5}, {-1, 2, 0.5}});
  // The sheet measures 3 x 3 and the cube covers 1 x 1 of it, leaving 8. Areas are added up
  // because the planes of the cube may cut the rest into several pieces.
  double area = 0;
  for (const CCSGPolygonPtr& p : tree.ClipPolygons({sheet})) area += Area(*p);
  EXPECT_NEAR(area, 8, 1e-12);

  // Inverted, the tree keeps only the inside part.
  tree.Invert();
  area = 0;
  for (const CCSGPolygonPtr& p : tree.ClipPolygons({sheet})) area += Area(*p);
  EXPECT_NEAR(area, 1, 1e-12);
  // The polygons are turned with the tree, so the solid made from them has its faces looking
  // inward and a volume of -1.
  CCSG inverted(tree.AllPolygons());
  EXPECT_NEAR(Volume(inverted), -1, 1e-12);

  // Building more into a tree adds to it.
  tree.Invert();
  // The second cube covers the same y and z as the first and lies wholly beyond its x planes. None
  // of its faces is cut, and the count is 6 + 6.
  ASSERT_TRUE(tree.Build(Cube(5, 0, 0, 1)->m_polygons));
  EXPECT_EQ(tree.AllPolygons().size(), 12u);
}

TEST(CSGNodeTest, DeepTreesNeedNoDeepStack) {
  // A chain of planes z = -i, each node behind the one before.
  constexpr int kDepth = 200000;
  // Linked by hand, because only the shape of the tree matters: at 200000 levels, a method that
  // called itself once per node would risk running out of stack.
  auto root = std::make_shared<CCSGNode>();
  // A plain pointer for walking down; each node is owned by the m_back of the one before it, and
  // the first by root.
  CCSGNode* node = root.get();
  for (int i = 0; i < kDepth; ++i) {
    node->m_plane = std::make_shared<CCSGPlane>(CCSGVector{0, 0, 1}, CCSGVector{0, 0, -double(i)});
    if (i + 1 < kDepth) {
      node->m_back = std::make_shared<CCSGNode>();
      node = node->m_back.get();
    }
  }
  node->m_polygons.push_back(Outline3D({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
  // The triangle is behind even the last plane, at z = -199999, so clipping has to go down the
  // whole chain. Behind a node without a back child is the inside, where polygons are removed.
  EXPECT_TRUE(root->ClipPolygons({Outline3D({{0, 0, -1e6}, {1, 0, -1e6}, {0, 1, -1e6}})}).empty());
  // In front of the first plane with no front child is the outside, so the triangle is kept after
  // one step.
  EXPECT_EQ(root->ClipPolygons({Outline3D({{0, 0, 1}, {1, 0, 1}, {0, 1, 1}})}).size(), 1u);
  EXPECT_EQ(root->AllPolygons().size(), 1u);
  root->Invert();
  // Inverting swaps the children, so the whole chain now hangs on the front side of the root.
  EXPECT_FALSE(root->m_back);
  EXPECT_EQ(root->m_plane->Normal().z, -1);
  // Letting go of the root frees the whole chain. Destructors that simply released their children
  // would nest once per level, so this is part of the test as well.
  root.reset();
}

TEST(CSGNodeTest, ManySidedPrism) {
  // A convex outline of many sides makes a BSP chain as deep as it has faces. Its facets, 3e-3
  // wide, come near the 1e-4 within which a polygon is not cut, so the cut face may reach that
  // far past the tangent facets: the checks allow for it.
  constexpr int kSides = 2000;
  Outline circle;
  for (int i = 0; i < kSides; ++i) {
    const double a = 2 * kPi * i / kSides;
    // The circle has radius 1 around (5, 5).
    circle.push_back(5 + std::cos(a));
    circle.push_back(5 + std::sin(a));
  }
  const CCSGPtr cylinder = MakeCSGPrism(circle.data(), kSides, CVector::AxisZ, 0, 1, nullptr);
  ASSERT_TRUE(cylinder);
  // The box takes everything with x above 5. With 2000 sides two vertices lie at x = 5, up to
  // rounding, so the cut runs through them and leaves half of the prism.
  const CCSGPtr cut = cylinder->Subtract(*MakeCSGBox(5, 3, -1, 7, 7, 2));
  ASSERT_TRUE(cut);
  ExpectWellFormed(*cut, "half cylinder", 1e-3);
  // Compared with the prism's own volume rather than with pi / 2, as the many-sided outline is
  // slightly smaller than the circle.
  EXPECT_NEAR(Volume(*cut), Volume(*cylinder) / 2, 1e-3);
  ExpectBounds(*cut, {4, 4, 0, 5, 6, 1}, "half cylinder", 1e-4);
}

namespace {

// Draws into a 100 x 100 off-screen context looking down -Z at the square [0, 4] x [0, 4], with
// back faces culled; a tessellator with the drawing callbacks of the view.
class CSGDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip here leaves out the test body, but TearDown still runs, which is why the tessellator
    // starts as null and is checked there.
    if (!m_context.Create(100, 100)) GTEST_SKIP() << "no off-screen GL: " << m_context.LastError();
    // 100 pixels for 4 units give 25 pixels per unit, the factor that Lit uses; the two must
    // change together.
    LoadOrthoView(100, 0, 4, 0, 4, -10, 10);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    // Culling makes the winding visible: a polygon seen from behind stays dark unless the drawing
    // code turns culling off or draws it both ways.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glColor3ub(255, 255, 255);
    m_tessellator = gluNewTess();
    gluTessCallback(m_tessellator, GLU_TESS_BEGIN, reinterpret_cast<_GLUfuncptr>(&glBegin));
    // GLU hands over the data pointer given with each vertex, so it has to point to three doubles
    // in a row. No combine callback is set here, so outlines must not cross themselves.
    gluTessCallback(m_tessellator, GLU_TESS_VERTEX, reinterpret_cast<_GLUfuncptr>(&glVertex3dv));
    gluTessCallback(m_tessellator, GLU_TESS_END, reinterpret_cast<_GLUfuncptr>(&glEnd));
    gluTessProperty(m_tessellator, GLU_TESS_BOUNDARY_ONLY, GL_FALSE);
  }
  void TearDown() override {
    if (m_tessellator) gluDeleteTess(m_tessellator);
    // The context is released while the member that owns it still exists; the fixture's members
    // are destroyed after TearDown.
    kv::gl::COffscreenContext::ReleaseCurrent();
  }
  static void Clear() {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // Whether the pixel under model point (x, y) was drawn.
  static bool Lit(double x, double y) {
    std::array<unsigned char, 4> rgba{};
    glFinish();
    // Model point (1, 1) falls on pixel (25, 25), counted from the lower left as in GL. Points
    // have to stay below 4, or the pixel lies outside the picture.
    glReadPixels(int(x * 25), int(y * 25), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // Shapes are white on black, so one channel and a threshold in the middle are enough.
    return rgba[0] > 128;
  }

  kv::gl::COffscreenContext m_context;
  GLUtesselator* m_tessellator = nullptr;
};

}  // namespace

TEST_F(CSGDrawTest, EachKindOfPolygonByItsOwnRoute) {
  // Used by several cases, so it must not be changed while they run.
  const CCSGPolygonPtr square = std::make_shared<CCSGPolygon>(
      MakeCSGVector(0.5, 0.5, 0), MakeCSGVector(3.5, 0.5, 0), MakeCSGVector(3.5, 3.5, 0), MakeCSGVector(0.5, 3.5, 0));
  struct Case {
    const char* name;
    CCSGPolygonPtr polygon;
    // Without the tessellator a polygon marked concave is not drawn at all, even if it is really
    // convex, as the cloned quad shows. The ones not so marked are drawn without it.
    bool flip, doubleSided, withTessellator;
    bool inside, notch;  // lit at (1, 1) and at (3, 3)
  } const cases[] = {
      {"triangle", std::make_shared<CCSGPolygon>(MakeCSGVector(0.5, 0.5, 0), MakeCSGVector(3.5, 0.5, 0),
                                                 MakeCSGVector(0.5, 3.5, 0)),
       false, false, true, true, false},
      {"quad", square, false, false, false, true, true},
      {"quad from behind", square, true, false, true, false, false},
      {"quad from behind, double-sided", square, true, true, true, true, true},
      {"cloned quad needs the tessellator", square->Clone(), false, false, false, false, false},
      {"cloned quad through the tessellator", square->Clone(), false, false, true, true, true},
      {"L through the tessellator", Outline3D({{0.5, 0.5, 0}, {3.5, 0.5, 0}, {3.5, 2, 0}, {2, 2, 0}, {2, 3.5, 0},
                                               {0.5, 3.5, 0}}),
       false, false, true, true, false},
      {"L from behind, double-sided", Outline3D({{0.5, 0.5, 0}, {3.5, 0.5, 0}, {3.5, 2, 0}, {2, 2, 0}, {2, 3.5, 0},
                                                 {0.5, 3.5, 0}}),
       true, true, true, true, false},
      {"convex pentagon as a GL polygon", Outline3D({{0.5, 0.5, 0}, {3.5, 0.5, 0}, {3.5, 3.5, 0}, {2, 3.8, 0},
                                                     {0.5, 3.5, 0}}),
       false, false, false, true, true},
      {"pentagon from behind", Outline3D({{0.5, 0.5, 0}, {3.5, 0.5, 0}, {3.5, 3.5, 0}, {2, 3.8, 0}, {0.5, 3.5, 0}}),
       true, false, false, false, false},
  };
  for (const Case& c : cases) {
    // Flip works in place and the square serves several cases, so each works on a clone. Cloning
    // marks a polygon as concave, so the flag is copied back; otherwise each case would take the
    // tessellator's route.
    const CCSGPolygonPtr polygon = c.polygon->Clone();
    polygon->m_concave = c.polygon->m_concave;
    if (c.flip) polygon->Flip();
    Clear();
    CCSG({polygon}).Draw(c.doubleSided, c.withTessellator ? m_tessellator : nullptr);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << c.name;
    EXPECT_EQ(Lit(1, 1), c.inside) << c.name;
    // For an L this point lies in the notch, so it would light up if the outline were filled as if
    // it were convex.
    EXPECT_EQ(Lit(3, 3), c.notch) << c.name;
    EXPECT_FALSE(Lit(0.2, 0.2)) << c.name;
  }
}

TEST_F(CSGDrawTest, SolidsAndOutlines) {
  // A prism with an L outline seen from above: its top face is concave, its sides are edge-on.
  const CCSGPtr prism = MakeCSGPrism(kLShape.data(), 6, CVector::AxisZ, -1, 2, nullptr);
  ASSERT_TRUE(prism);
  Clear();
  prism->Draw(false, m_tessellator);
  EXPECT_TRUE(Lit(0.5, 0.5));
  EXPECT_TRUE(Lit(1.5, 0.5));
  EXPECT_FALSE(Lit(1.5, 1.5));
  EXPECT_FALSE(Lit(3, 3));

  // Moved half a pixel, so that the edges run through pixel centres.
  CMat4x4 shift;
  // A pixel is 4 / 100 = 0.04 units wide, so the shift is 0.02. The notch's edge at y = 1 moves to
  // 1.02, which is 25.5 pixels, the centre of row 25.
  shift.m[3][0] = shift.m[3][1] = 0.02;
  Clear();
  MakeCSGPrism(kLShape.data(), 6, CVector::AxisZ, -1, 2, &shift)->DrawOutlines();
  EXPECT_TRUE(Lit(1.5, 1.02));  // the notch's edge
  EXPECT_TRUE(Lit(0.02, 0.5));
  // The inside stays dark, so the edges were drawn as lines and no face was filled.
  EXPECT_FALSE(Lit(0.5, 0.5));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

namespace {

// The winding of the triangle does not matter here, as the length of the cross product is taken.
double TriangleArea(const CVector& a, const CVector& b, const CVector& c) {
  const CVector ab = b - a, ac = c - a;
  const double x = ab.y * ac.z - ab.z * ac.y, y = ab.z * ac.x - ab.x * ac.z, z = ab.x * ac.y - ab.y * ac.x;
  return std::sqrt(x * x + y * y + z * z) / 2;
}

// The triangles of a solid cover its faces, concave ones too, and tell which of their edges lie
// on a face's outline: an L prism of height 1 has 3 + 3 + 8 m² of faces and 6 + 6 + 6 × 4 sides.
TEST(CSGTriangles, TheTrianglesCoverEveryFaceAndMarkTheOutlines) {
  const CCSGPtr prism = MakeCSGPrism(kLShape.data(), 6, CVector::AxisZ, 0, 1, nullptr);
  ASSERT_TRUE(prism);
  double area = 0;
  int outlines = 0;
  for (const CCSGTriangle& t : TriangulateSolid(*prism)) {
    area += TriangleArea(t.corners[0], t.corners[1], t.corners[2]);
    // Each of the prism's 18 edges borders two faces and is counted once from each, hence 36. The
    // diagonals inside a face must not be marked, or the count rises.
    outlines += int(std::count(std::begin(t.outline), std::end(t.outline), true));
  }
  EXPECT_NEAR(area, 14, 1e-9);
  EXPECT_EQ(outlines, 36);
}

// A cube of 2 with a cube of 1 taken from a corner: the planes of the hole cut the faces it does
// not touch into pieces, whose shared edges are no outline: the face y = 0 keeps its four sides,
// 8 m long.
TEST(CSGTriangles, ThePiecesOfOneFaceShareNoOutline) {
  const CCSGPtr notched = MakeCSGBox(0, 0, 0, 2, 2, 2)->Subtract(*MakeCSGBox(1, 1, 1, 3, 3, 3));
  ASSERT_TRUE(notched);
  double frontOutline = 0;
  for (const CCSGTriangle& t : TriangulateSolid(*notched)) {
    // Skips a triangle as soon as one corner is off the plane y = 0, which leaves those that make
    // up that face.
    if (std::any_of(std::begin(t.corners), std::end(t.corners), [](const CVector& p) { return std::abs(p.y) > 1e-9; }))
      continue;
    // Flag i belongs to the edge from corner i to the next, with the third edge going back to
    // corner 0. The lengths add up to 4 x 2 = 8 however the sides are divided, while a marked seam
    // between two pieces would add to them.
    for (int i = 0; i < 3; ++i)
      if (t.outline[i]) frontOutline += (t.corners[(i + 1) % 3] - t.corners[i]).Length();
  }
  EXPECT_NEAR(frontOutline, 8, 1e-9);
}

}  // namespace
