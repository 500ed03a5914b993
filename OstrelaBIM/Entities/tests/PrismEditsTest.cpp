// The prism's base edits (simplification, levels, snapping, cutting, overlaps) and its edges,
// faces and frames (side and edge normals, local axes, points along an edge, contacts, edges as
// lines, the texture a stratified prism shows).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Geometry/PolygonUnion.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Model/TrimCut.h"
#include "OstrelaBIM/Model/tests/QuietModelDocument.h"

namespace {

// Checks how prisms are edited and what their edges and faces report, with small shapes whose
// results can be worked out by hand. Most tests run a table of cases in a loop: each builds a
// fresh prism, calls one operation and compares its return value and the state it leaves behind.
// SCOPED_TRACE puts the case's name into failure messages. Operations that append new entities
// write into an Appended, which deletes them at the end of its scope, and most prisms start from
// this unit square, stored as flat x, y pairs.
const double kSquare[] = {0, 0, 1, 0, 1, 1, 0, 1};

// Owns what an operation appended.
struct Appended {
  // The array holds plain object pointers, so ownership rests with this struct alone. The index
  // operator casts without a check and may be used just where the operation appended prisms; the
  // edge line test reads the return values instead.
  CObArray array;
  ~Appended() {
    for (INT_PTR i = 0; i < array.GetSize(); ++i) delete array[i];
  }
  const CPrism& operator[](INT_PTR i) const { return *static_cast<const CPrism*>(array[i]); }
};

void ExpectNear(const CVector& actual, const CVector& expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-9) << what;
}

const CVector kUp(0, 0, 1);

// Closed, upright, its base at the level.
CVector At(double level) { return CVector(0, 0, level); }

}  // namespace

// The options are bits that can be joined: 1 drops repeated vertices, 2 drops straight ones, 3
// does both. The result tells whether the base changed, and the vertex count shows what is left.
TEST(PrismEdits, SimplifyBaseDropsRepeatedAndStraightVertices) {
  struct Case {
    const char* name;
    std::vector<double> base;
    BYTE options;
    int result, count;
  };
  // The repeated vertex lies 0.0005 from its neighbour, under the limit of 0.001, so five vertices
  // become four. The triangle has the same gap but keeps its three. The last base has four points
  // on y = 0; dropping the two middle ones would leave two, so all four stay.
  const Case cases[] = {
      {"a repeated vertex, bit 0", {0, 0, 0.0005, 0, 1, 0, 1, 1, 0, 1}, 1, 1, 4},
      {"a straight vertex, bit 1", {0, 0, 0.5, 0, 1, 0, 1, 1, 0, 1}, 2, 1, 4},
      {"a straight vertex without bit 1", {0, 0, 0.5, 0, 1, 0, 1, 1, 0, 1}, 1, 0, 5},
      {"nothing to drop", {0, 0, 1, 0, 1, 1, 0, 1}, 3, 0, 4},
      {"a triangle is left alone", {0, 0, 0.0005, 0, 0, 1}, 1, 0, 3},
      {"a base that would stop being a polygon stays", {0, 0, 1, 0, 2, 0, 3, 0}, 2, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPrism prism(At(0), c.base.data(), int(c.base.size() / 2), kUp, 1);
    EXPECT_EQ(prism.SimplifyBase(c.options, 0.001), c.result);
    EXPECT_EQ(prism.GetVertexCount(), c.count);
  }
  // Holds one near repeat (0.0005, 0) and one straight vertex (0.5, 0), so the calls can be told
  // apart. The copies are flat x, y lists: 12 numbers are six vertices, 8 are four.
  // RemoveRepeatedPoints comes last because it changes the prism; it returns the vertices left,
  // and the straight one survives, hence 5.
  const double repeated[] = {0, 0, 0.0005, 0, 0.5, 0, 1, 0, 1, 1, 0, 1};
  CPrism prism(At(0), repeated, 6, kUp, 1);
  EXPECT_EQ(prism.GetSimplifiedBase(false).size(), 12u) << "a plain copy";
  EXPECT_EQ(prism.GetSimplifiedBase(true).size(), 8u);
  EXPECT_EQ(prism.GetVertexCount(), 6) << "the copy leaves the prism as it was";
  EXPECT_EQ(prism.RemoveRepeatedPoints(0.001), 5);
  EXPECT_EQ(prism.GetVertexCount(), 5);
}

TEST(PrismEdits, AlignToLevelsWithinTheTolerance) {
  struct Case {
    const char* name;
    CVector normal;
    double elevation, height, tolerance;
    bool changed;
    double newElevation, newHeight;
  };
  const Case cases[] = {
      {"both levels within the tolerance", {0, 0, 1}, 2.005, 3.01, 0.02, true, 2.005, 3.01},
      {"the elevation beyond it", {0, 0, 1}, 2.5, 3.01, 0.02, true, 2, 3.01},
      {"nothing to change", {0, 0, 1}, 2, 3, 0.02, false, 2, 3},
      {"no height given: the levels stay", {0, 0, 1}, 2.005, 0, 0.02, false, 2, 3},
      {"a tilted prism turns upright", {0, 0.6, 0.8}, 2, 3, 0.02, true, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Elevation 2 along the normal.
    CPrism prism(c.normal * 2, kSquare, 4, c.normal, 3);
    // Guards the starting point of each case. For the tilted prism the base point is (0, 1.2,
    // 1.6), and its product with the normal is 0.72 + 1.28 = 2, so elevation is measured along the
    // normal and not as z.
    ASSERT_NEAR(prism.GetElevation(), 2, 1e-12);
    EXPECT_EQ(prism.AlignToLevels(c.elevation, c.height, c.tolerance), c.changed);
    // The condition groups as (changed or already upright), since || binds tighter than ?:. The
    // tilted case has a normal z of 0.8 and expects the upright normal through changed, although
    // both its levels stay the same.
    EXPECT_TRUE(prism.GetNormalRef().IsEqual(c.changed || c.normal.z == 1 ? CVector(0, 0, 1) : c.normal, 1e-12));
    EXPECT_NEAR(prism.GetElevation(), c.newElevation, 1e-12);
    EXPECT_NEAR(prism.GetHeight(), c.newHeight, 1e-12);
  }
}

TEST(PrismEdits, SnapVerticesToAnotherPrism) {
  // Its left edge runs along x = 1.05 from y 0 to 1.5. Vertex 1 of the square, (1, 0), is 0.05
  // from the corner (1.05, 0). Vertex 2, (1, 1), has no corner within 0.1, the nearest being
  // (1.05, 1.5), but the edge is 0.05 away, so it lands on (1.05, 1).
  const double neighbour[] = {1.05, 0, 2, 0, 2, 1, 1.05, 1.5};
  struct Case {
    const char* name;
    double distance;
    double elevation;  // of the neighbour: far above, the boxes miss
    int moves;
    double x1, y1, x2, y2;  // vertices 1 and 2 after the snap
  };
  // At a distance of 0.01 the gap of 0.05 is too wide. In the last case the plans still match, but
  // the square's top is at 1 and the neighbour starts at 1.2; that gap of 0.2 exceeds 0.1 and
  // nothing moves.
  const Case cases[] = {
      {"to a vertex, then onto an edge", 0.1, 0, 2, 1.05, 0, 1.05, 1},
      {"closer than none", 0.01, 0, 0, 1, 0, 1, 1},
      {"boxes apart by more than the distance", 0.1, 1.2, 0, 1, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPrism prism(At(0), kSquare, 4, kUp, 1);
    const CPrism other(At(c.elevation), neighbour, 4, kUp, 1);
    EXPECT_EQ(prism.SnapVerticesTo(other, c.distance), c.moves);
    // Read after the snap. Vertex i sits at p[2 * i] and p[2 * i + 1], so p[2] to p[5] are
    // vertices 1 and 2.
    const double* p = prism.GetBase();
    EXPECT_NEAR(p[2], c.x1, 1e-12);
    EXPECT_NEAR(p[3], c.y1, 1e-12);
    EXPECT_NEAR(p[4], c.x2, 1e-12);
    EXPECT_NEAR(p[5], c.y2, 1e-12);
  }
}

TEST(PrismEdits, ClipBaseMakesAPrismOfEachPiece) {
  CPrism prism(At(1), kSquare, 4, kUp, 2);
  prism.SetHandle(7);
  prism.SetColor(3);
  // The path lies at z 9, above the prism's levels 1 to 3, and reaches the base along the cut's
  // direction, straight down. It overshoots the square on both sides, so y = 0.5 splits it into
  // two pieces of 1 x 0.5.
  CVector a(-1, 0.5, 9), b(2, 0.5, 9);
  CTrimCut cut;
  cut.direction = CVector(0, 0, -1);
  cut.path.Add(&a);
  cut.path.Add(&b);
  Appended halves;
  EXPECT_EQ(prism.ClipBase(cut, halves.array), 2);
  ASSERT_EQ(halves.array.GetSize(), 2);
  for (INT_PTR i = 0; i < 2; ++i) {
    // The pieces are new entities with no handle of their own yet; the link handle leads back to
    // the prism they came from. Colour, elevation and height carry over.
    EXPECT_EQ(halves[i].GetHandle(), 0);
    EXPECT_EQ(halves[i].GetLinkHandle(), 7);
    EXPECT_EQ(halves[i].GetColor(), 3);
    EXPECT_NEAR(halves[i].GetBaseArea(), 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(halves[i].GetElevation(), 1);
    EXPECT_DOUBLE_EQ(halves[i].GetHeight(), 2);
  }
  CVector c(-1, 5, 9), d(2, 5, 9);
  // Copied for its direction; the path is then replaced by one at y = 5, clear of the square's 0
  // to 1. A path that meets nothing gives 0 and appends nothing, not even a copy of the whole
  // prism.
  CTrimCut miss = cut;
  miss.path.RemoveAll();
  miss.path.Add(&c);
  miss.path.Add(&d);
  Appended none;
  EXPECT_EQ(prism.TrimByPolyline(miss, none.array), 0);
  EXPECT_EQ(none.array.GetSize(), 0);
}

TEST(PrismEdits, OverlapsOfTwoPrisms) {
  const double shifted[] = {0.5, 0.5, 1.5, 0.5, 1.5, 1.5, 0.5, 1.5};
  struct Case {
    const char* name;
    const double* base;
    double elevation, height;
    int toolData;
    bool open;
    bool overlaps;
    double middle;  // the level of the point found
  };
  // The first pair shares the levels 0.5 to 2, so the point lies at (0.5 + 2) / 2 = 1.25. For
  // equal prisms it lies on the base level 0, not halfway at 1. Levels shared by just 0.001 count
  // as meeting, and prisms with different tool data are not compared.
  const Case cases[] = {
      {"sharing a corner's interior", shifted, 0.5, 2, 0, false, true, 1.25},
      {"an equal prism", kSquare, 0, 2, 0, false, true, 0},
      {"stacked: levels meeting", shifted, 2, 1, 0, false, false, 0},
      {"levels overlapping by 0.001", shifted, 1.999, 1, 0, false, false, 0},
      {"another tool's", shifted, 0.5, 2, 4, false, false, 0},
      {"an open base", shifted, 0.5, 2, 0, true, false, 0},
  };
  const CPrism prism(At(0), kSquare, 4, kUp, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPrism other(At(c.elevation), c.base, 4, kUp, c.height);
    other.SetToolData(c.toolData);
    if (c.open) other.SetFlags(CPrism::kClosed, false);
    CVector point;
    EXPECT_EQ(prism.Overlaps(other, &point), c.overlaps);
    if (!c.overlaps) continue;
    EXPECT_NEAR(point.z, c.middle, 1e-9);
    // For the equal prisms the point is on the base itself, so IsPointInside has to accept a point
    // on that boundary.
    EXPECT_TRUE(prism.IsPointInside(point) && other.IsPointInside(point));
  }
  EXPECT_FALSE(prism.Overlaps(prism, nullptr)) << "not with itself";
}

TEST(PrismEdits, BasesJoinAUnionOfPolygons) {
  const double beside[] = {1, 0, 2, 0, 2, 1, 1, 1};
  const double apart[] = {3, 0, 4, 0, 4, 1, 3, 1};
  const double line[] = {0, 0, 1, 0};
  struct Case {
    const char* name;
    const double* other;
    int outlines;
  };
  const Case cases[] = {{"sharing a side: one outline", beside, 1}, {"apart: two", apart, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    C2DPolygonUnion polygonUnion;
    // Each prism is a temporary that is gone before Compute runs, so the union must hold its own
    // copy of the points.
    EXPECT_EQ(CPrism(At(0), kSquare, 4, kUp, 1).AddToCoplanarUnion(polygonUnion), 1);
    EXPECT_EQ(CPrism(At(0), c.other, 4, kUp, 1).AddToCoplanarUnion(polygonUnion), 1);
    EXPECT_EQ(CPrism(At(0), line, 2, kUp, 1).AddToCoplanarUnion(polygonUnion), 0) << "no polygon";
    // The two-vertex base was refused with 0 and adds no outline to the count. The squares joined
    // along x = 1 give one, those 2 apart give two.
    EXPECT_EQ(polygonUnion.Compute(), c.outlines);
  }
}

TEST(PrismFaces, SideAndEdgeNormalsPointOut) {
  // Side normals must not turn with the sign of the height: a prism extruded downwards still has
  // its sides facing away from the inside.
  for (const double height : {2.0, -2.0}) {
    SCOPED_TRACE(height);
    const CPrism prism(At(0), kSquare, 4, kUp, height);
    ExpectNear(prism.GetSideNormal(0), CVector(0, -1, 0), "side 0");
    ExpectNear(prism.GetSideNormal(1), CVector(1, 0, 0), "side 1");
    ExpectNear(prism.GetSideNormal(3), CVector(-1, 0, 0), "the closing side");
  }
  const CPrism prism(At(0), kSquare, 4, kUp, 2);
  struct Case {
    const char* name;
    int a, b;
    CVector first, second;
  };
  // Vertices 0 to 3 are the base and 4 to 7 the top, with i + 4 above i; side i starts at vertex
  // i. Edge 5-6 therefore lies above 1-2 and belongs to side 1. Vertical edge 1-5 lies between
  // side 0, which ends there, and side 1, which starts there. The ends may come in either order,
  // as 1-0 shows.
  const Case cases[] = {
      {"a base edge: its side and the base", 1, 0, {0, -1, 0}, {0, 0, -1}},
      {"the closing base edge", 0, 3, {-1, 0, 0}, {0, 0, -1}},
      {"a top edge: its side and the top", 5, 6, {1, 0, 0}, {0, 0, 1}},
      {"a vertical edge: the sides ending and starting there", 1, 5, {0, -1, 0}, {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The call fills five vectors, so the buffer must have room for all of them. The sums and
    // differences are not normalised: the first case gives (0, -1, -1) as its sum.
    CVector out[5];
    ASSERT_EQ(prism.GetEdgeFaceNormals(c.a, c.b, out), 1);
    ExpectNear(out[0], c.first + c.second, "sum");
    ExpectNear(out[1], c.first, "first face");
    ExpectNear(out[2], c.second, "second face");
    ExpectNear(out[3], c.first - c.second, "first less second");
    ExpectNear(out[4], c.second - c.first, "second less first");
  }
  CVector out[5];
  EXPECT_EQ(prism.GetEdgeFaceNormals(0, 8, out), 0) << "an index past the top";
}

TEST(PrismFaces, LocalAxesFromTheFirstEdge) {
  const double base[] = {2, 1, 4, 1, 4, 3, 2, 3};
  CPrism prism(At(5), base, 4, kUp, 1);
  // Maps local to world coordinates with the point as a row vector on the left, so the local
  // origin lands on the first vertex at the prism's level.
  CMat4x4 axes;
  ASSERT_EQ(prism.GetLocalAxes(axes), 1);
  ExpectNear(CVector(0, 0, 0) * axes, CVector(2, 1, 5), "origin at the first vertex");
  ExpectNear(CVector(1, 0, 0) * axes, CVector(3, 1, 5), "X along the first edge");
  ExpectNear(CVector(0, 0, 1) * axes, CVector(2, 1, 6), "Z along the normal");
  // The quarter turn is about the local Z through the first vertex: local X, which led to (3, 1,
  // 5), now leads to (2, 2, 5).
  ExpectNear(CVector(1, 0, 0) * prism.GetLocalAxesMatrixRotated(kPi / 2), CVector(2, 2, 5), "turned a quarter");
  CVector inside;
  ASSERT_EQ(prism.GetInteriorPoint(inside), 1);
  EXPECT_TRUE(prism.IsPointInside(inside));
  // The interior point is taken halfway up: 5 + 1 / 2.
  EXPECT_DOUBLE_EQ(inside.z, 5.5);
}

TEST(PrismFaces, PointsAlongAnEdge) {
  const double base[] = {0, 0, 1, 0, 1, 1};
  const CPrism prism(At(0), base, 3, kUp, 3);
  struct Case {
    const char* name;
    int a, b;
    double spacing;
    bool centred;
    std::vector<double> along;  // distances from the first end
  };
  // The spacing is an upper limit: 1 / 0.3 is 3.33, so the edge is cut into four pieces of 0.25.
  // Centred points start half a piece in, at 0.125, and number one less. With three base vertices
  // the top starts at index 3, so 1-4 is vertical and 6 is out of range.
  const Case cases[] = {
      {"four pieces, ends included", 0, 1, 0.3, false, {0, 0.25, 0.5, 0.75, 1}},
      {"centred in the pieces", 0, 1, 0.3, true, {0.125, 0.375, 0.625, 0.875}},
      {"a vertical edge", 1, 4, 1.5, false, {0, 1.5, 3}},
      {"a spacing of 0", 0, 1, 0, false, {}},
      {"an index past the top", 0, 6, 0.3, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<CVector> points = prism.DiscretizeEdge(c.a, c.b, c.spacing, c.centred);
    ASSERT_EQ(points.size(), c.along.size());
    CVector first, second;
    // Unusable input gives an empty list, and there are then no edge ends to measure from.
    if (points.empty()) continue;
    prism.GetEdgeEnds(c.a, c.b, first, second);
    for (size_t k = 0; k < points.size(); ++k) EXPECT_NEAR(points[k].Distance(first), c.along[k], 1e-9);
  }
}

TEST(PrismFaces, ContactOfAFaceTakesTheSideWithMorePointsInside) {
  const CPrism prism(At(0), kSquare, 4, kUp, 1);
  struct Case {
    const char* name;
    CVector normal;
    CVector contact;
  };
  // Points on the prism's top, the face's normal either way round: the contact faces up.
  const Case cases[] = {
      {"the face's normal up", {0, 0, 1}, {0, 0, 1}},
      {"the face's normal down", {0, 0, -1}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case because ComputeContact moves the points in place. Three lie over
    // the square, while (5, 5) is outside whichever way it is moved.
    std::vector<CVector> points = {{0.25, 0.25, 1}, {0.75, 0.25, 1}, {0.25, 0.75, 1}, {5, 5, 1}};
    const CPrism::Contact contact = prism.ComputeContact(c.normal, 0.5, points, 0.1);
    ExpectNear(contact.normal, c.contact, "normal");
    // Each point stands for 0.5 of area, and three of the four count: 3 * 0.5.
    EXPECT_DOUBLE_EQ(contact.area, 1.5);
    EXPECT_NEAR(points[0].z, 1 - 0.1 * c.normal.z, 1e-12) << "left moved back by the offset";
  }
}

TEST(PrismFaces, EdgesAsLinesEachOnce) {
  struct Case {
    const char* name;
    bool closed;
    double height;
    int lines;
  };
  // The box has four base, four top and four vertical edges. Opening the base takes away the
  // closing edge below and above but no vertical one, hence 10. At height 0 just the base outline
  // is left.
  const Case cases[] = {
      {"a closed box", true, 1, 12},
      {"an open base", false, 1, 10},
      {"a flat prism", true, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPrism prism(kSquare, 4, 0, c.height);
    prism.SetFlags(CPrism::kClosed, c.closed);
    Appended lines;
    EXPECT_EQ(prism.CollectEdgeLines(lines.array), c.lines);
    // The second call gets the array already filled and must add nothing to it.
    EXPECT_EQ(prism.CollectEdgeLines(lines.array), 0) << "each edge once";
  }
}

TEST(PrismFaces, TheFirstStratumDecidesTheTexture) {
  // Texture lookups go through the document, so this one knows a single texture, 5. It is declared
  // ahead of the prisms that point to it and outlives them.
  struct TextureTable : CQuietModelDocument {
    bool HasTexture(int id) const override { return id == 5; }
  } document;
  struct Case {
    const char* name;
    int own;
    std::vector<CPrism::Stratum> strata;
    DWORD viewOptions;
    bool textured;
  };
  // The third number of a stratum is its texture. Once there are strata, the first alone decides:
  // with 0 there, neither the prism's own 5 nor the second stratum's 5 counts. The view option
  // 0x100 must also be set and the table must know the texture.
  const Case cases[] = {
      {"its own texture", 5, {}, 0x100, true},
      {"textures off", 5, {}, 0, false},
      {"the first stratum's, not its own", 5, {{1, 2, 0, 1}, {1, 3, 5, 1}}, 0x100, false},
      {"the first stratum's texture", 0, {{1, 2, 5, 1}}, 0x100, true},
      {"a texture not in the table", 0, {{1, 2, 6, 1}}, 0x100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPrism prism(At(0), kSquare, 4, kUp, 2);
    prism.SetDocument(&document);
    prism.SetTexture(c.own);
    prism.SetStrata(c.strata);
    EXPECT_EQ(prism.IsTextured(c.viewOptions), c.textured);
  }
}
