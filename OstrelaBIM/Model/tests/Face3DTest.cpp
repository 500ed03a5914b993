#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "OstrelaBIM/Geometry/tests/OrthoView.h"
#include "OstrelaBIM/Geometry/tests/TestSupport.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Geometry/PolygonUnion.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Model/EntityQueries.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/OpenDWG.h"
#include "OstrelaBIM/Model/TrimCut.h"
#include "OstrelaBIM/Model/tests/ModelTestSupport.h"
#include "OstrelaBIM/Model/tests/RecordingEdgeLines.h"
#include "OstrelaBIM/Model/tests/RecordingSKP.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "OstrelaBIM/Render/Primitives/tests/GlCapture.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

namespace {

// The four points given to the constructor, the four expected back in stored order, and the
// expected IsQuad result.
struct CornerCase {
  const char* name;
  CVector in[4];
  CVector out[4];
  int quad;
};

// Compares position by position, so a face with the right points in another order or starting at
// another corner fails.
void ExpectCorners(const CFace3D& face, const CVector (&expected)[4], const char* name) {
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(face.GetCorner(i).IsEqual(expected[i], 1e-12)) << name << " corner " << i << ": "
                                                               << face.GetCorner(i).Format().GetString();
}

// A unit square in the plane z = 0, counter-clockwise seen from above.
CFace3D Square() { return CFace3D({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, 0); }
// Its far corner lifted: two planes.
CFace3D Warped() { return CFace3D({0, 0, 0}, {1, 0, 0}, {1, 1, 0.5}, {0, 1, 0}, 0); }

// Owns the faces that an operation appends to the array, since CObArray does not delete the
// objects it points to. The index operator casts without checking, so the array may hold nothing
// but CFace3D objects.
struct Pieces {
  CObArray array;
  ~Pieces() {
    for (INT_PTR i = 0; i < array.GetSize(); ++i) delete array[i];
  }
  const CFace3D& operator[](INT_PTR i) const { return *static_cast<const CFace3D*>(array[i]); }
};

}  // namespace

TEST(Face3D, SetCornersStoresTheFaceFacingUp) {
  // Reversing writes the corners back to front, so the old P4 becomes P1. Vertical faces have no
  // up side: one facing -Y is turned round, while +X and -X both stay. Where P1 equals P2 the
  // duplicate is dropped and the last point doubled instead, and a reversed triangle again ends in
  // its doubled point. With just two distinct points there is no face to orient, so nothing is
  // reordered.
  const CornerCase cases[] = {
      {"counter-clockwise kept", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
       {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 1},
      {"clockwise reversed", {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}},
       {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}, 1},
      {"facing -Y reversed", {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}},
       {{0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {0, 0, 0}}, 1},
      {"facing +X kept", {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}},
       {{0, 0, 0}, {0, 1, 0}, {0, 1, 1}, {0, 0, 1}}, 1},
      {"facing -X kept", {{0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {0, 0, 0}},
       {{0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {0, 0, 0}}, 1},
      {"P1 = P2 gives a triangle", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
       {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}}, 0},
      {"clockwise triangle reversed", {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 0, 0}},
       {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0}}, 0},
      {"two distinct points stay as given", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}},
       {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}}, 0},
  };
  for (const CornerCase& c : cases) {
    CFace3D face(c.in[0], c.in[1], c.in[2], c.in[3], 0);
    ExpectCorners(face, c.out, c.name);
    EXPECT_EQ(face.IsQuad(), c.quad) << c.name;
    // The small negative allowance leaves room for vertical faces, whose normal has a z of about
    // zero.
    EXPECT_GE(face.GetFirstNormal().z, -0.001) << c.name;
  }
}

TEST(Face3D, NormalsPlanesAndArea) {
  const CFace3D square = Square();
  EXPECT_EQ(square.GetPlaneCount(), 1);
  EXPECT_DOUBLE_EQ(square.GetBaseArea(), 1.0);
  EXPECT_FALSE(square.IsDegenerate());

  const CFace3D triangle({0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 2, 0}, 0);
  // A triangle has no second half to take a normal from; its second normal is the first one
  // negated. That is no second plane, so the plane count stays 1 and GetNormal(1) reports 0.
  EXPECT_TRUE(triangle.GetSecondNormal().IsEqual(triangle.GetFirstNormal().Negated(), 1e-12));
  EXPECT_EQ(triangle.GetPlaneCount(), 1);
  EXPECT_DOUBLE_EQ(triangle.GetBaseArea(), 2.0);
  CVector n;
  EXPECT_EQ(triangle.GetNormal(1, n), 0);

  const CFace3D warped = Warped();
  // Lifting one corner to 0.5 puts P1, P2, P3 and P1, P3, P4 in different planes. Indices 0 and 1
  // fetch them, and index 2 is refused with 0.
  EXPECT_EQ(warped.GetPlaneCount(), 2);
  CPlane first, second;
  ASSERT_EQ(warped.GetPlane(first, 0), 1);
  ASSERT_EQ(warped.GetPlane(second, 1), 1);
  EXPECT_FALSE(first.IsEqual(second));
  EXPECT_EQ(warped.GetPlane(first, 2), 0);

  // Three points on one line span no plane, so the normal falls back to straight up rather than
  // staying a zero vector.
  const CFace3D line({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 0}, 0);
  EXPECT_TRUE(line.IsDegenerate());
  EXPECT_DOUBLE_EQ(line.GetFirstNormal().z, 1.0);

  EXPECT_EQ(square.IsInPlane(CPlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0})), 1);
  EXPECT_EQ(warped.IsInPlane(CPlane({0, 0, 0}, {1, 0, 0}, {0, 1, 0})), 0);
}

TEST(Face3D, WarpedQuadIsNeitherCoplanarNorUnited) {
  const CFace3D square = Square(), warped = Warped();
  const CFace3D above({2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {2, 1, 0}, 0);
  // Parallel to the square but one unit higher: equal normals alone do not make faces coplanar.
  const CFace3D lifted({0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, 0);
  EXPECT_EQ(square.IsCoplanarWith(above), 1);
  EXPECT_EQ(square.IsCoplanarWith(lifted), 0);
  EXPECT_EQ(square.IsCoplanarWith(warped), 0);
  // A warped quadrilateral has no single plane, so it is not coplanar even with itself.
  EXPECT_EQ(warped.IsCoplanarWith(warped), 0);
  CEntity notAFace;
  EXPECT_EQ(square.IsCoplanarWith(notAFace), 0);

  C2DPolygonUnion polygonUnion;
  EXPECT_EQ(warped.AddToCoplanarUnion(polygonUnion), 0);
  EXPECT_EQ(square.AddToCoplanarUnion(polygonUnion), 1);
  EXPECT_EQ(above.AddToCoplanarUnion(polygonUnion), 1);
  // The refused warped face adds nothing, and the two squares span x from 0 to 1 and from 2 to 3.
  // They do not touch, so the union has two polygons.
  EXPECT_EQ(polygonUnion.Compute(), 2);

  Pieces halves;
  // Exploding splits along the P1-P3 diagonal into two triangles whose areas add up to the face's.
  // A triangle cannot be split further, so it returns 0 and adds nothing.
  EXPECT_EQ(warped.Explode(halves.array), 1);
  ASSERT_EQ(halves.array.GetSize(), 2);
  EXPECT_EQ(halves[0].IsQuad(), 0);
  EXPECT_EQ(halves[1].IsQuad(), 0);
  EXPECT_NEAR(halves[0].GetBaseArea() + halves[1].GetBaseArea(), warped.GetBaseArea(), 1e-12);
  Pieces none;
  EXPECT_EQ(halves[0].Explode(none.array), 0);
}

TEST(Face3D, CornerSearchUsesThePickToleranceAndMovingTheExactOne) {
  CFace3D face = Square();
  // An offset of 0.0005 still finds the corner and 0.002 does not. MovePoint is far stricter: the
  // same 0.0005 is refused there and 0.5e-8 accepted, so a move needs practically the exact
  // corner.
  EXPECT_EQ(face.FindCorner({1.0005, 1, 0}), 2);
  EXPECT_EQ(face.FindCorner({1.002, 1, 0}), -1);
  EXPECT_EQ(face.MovePoint({1.0005, 1, 0}, {2, 2, 0}), 0);
  EXPECT_EQ(face.MovePoint({1 + 0.5e-8, 1, 0}, {2, 2, 0}), 1);
  EXPECT_TRUE(face.GetCorner(2).IsEqual({2, 2, 0}, 0));
  // The bounding box follows the moved corner without a separate call.
  EXPECT_DOUBLE_EQ(face.GetBox().m_max.x, 2.0);
}

TEST(Face3D, HiddenEdgesByIndexAndByCorner) {
  CFace3D face = Square();
  // A corner stands for the edge that starts at it, so (1, 1, 0), which is P3, hides P3-P4. A
  // point that is no corner changes nothing and reads as visible.
  face.SetEdgeVisibleAt({1, 1, 0}, 0);
  EXPECT_EQ(face.GetHiddenEdges(), CFace3D::kEdge34Hidden);
  EXPECT_EQ(face.IsEdgeVisibleAt({1, 1, 0}), 0);
  EXPECT_EQ(face.IsEdgeVisibleAt({5, 5, 5}), 1);
  // Index 7 names no edge and must be ignored; had it set a bit, the mask would not be 0 after
  // edge 2 is shown again.
  face.SetEdgeVisible(7, 0);
  face.SetEdgeVisible(2, 1);
  EXPECT_EQ(face.GetHiddenEdges(), 0);
}

TEST(Face3D, RecordRoundTripKeepsFlagsAndCornersBitForBit) {
  CRecordingDocument document;
  // Decimals such as 0.1 have no exact binary form, so a detour through float or text would alter
  // bits. The comparison is therefore by memory, not by tolerance.
  CFace3D face({0.1, 0.2, 0.3}, {1.7, 0.1, 0.3}, {1.3, 1.9, 0.31}, {0.1, 1.1, 0.29}, 0x5);
  face.SetHandle(42);
  const std::vector<BYTE> bytes = StoreFor(document, [&](CArchive& ar) { face.Serialize(ar); });
  CFace3D loaded;
  LoadFor(document, bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.GetHiddenEdges(), 0x5);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(std::memcmp(&loaded.GetCorner(i), &face.GetCorner(i), 3 * sizeof(double)), 0);
  // The normals are not in the record, as the size check below shows. The loaded face must work
  // them out from its corners and reach exactly the same values.
  EXPECT_TRUE(loaded.GetFirstNormal().IsEqual(face.GetFirstNormal(), 0));
  EXPECT_TRUE(loaded.GetSecondNormal().IsEqual(face.GetSecondNormal(), 0));
  EXPECT_EQ(loaded.IsQuad(), 1);
  // The face's part is the hidden-edge word and one block of 96 bytes.
  const std::vector<BYTE> entityPart = StoreFor(document, [&](CArchive& ar) { face.CEntity::Serialize(ar); });
  // Two bytes for the hidden-edge word, then 4 corners of 3 doubles at 8 bytes each, which is 96.
  EXPECT_EQ(bytes.size(), entityPart.size() + 2 + 96);

  // Without its last 8 bytes the record lacks the final coordinate, and loading has to throw
  // rather than return a half-read face.
  std::vector<BYTE> cut(bytes.begin(), bytes.end() - 8);
  CFace3D partial;
  EXPECT_ANY_THROW(LoadFor(document, cut, [&](CArchive& ar) { partial.Serialize(ar); }));
}

TEST(Face3D, EdgeLinesGoRoundTheCornersAndAQuadAddsItsDiagonal) {
  const CVector p1(0, 0, 0), p2(1, 0, 0), p3(1, 1, 0), p4(0, 1, 0);
  struct Case {
    const char* name;
    CFace3D face;
    std::vector<std::pair<CVector, CVector>> edges;
  };
  const Case cases[] = {
      {"quadrilateral", Square(), {{p1, p2}, {p2, p3}, {p3, p4}, {p4, p1}, {p3, p1}}},
      {"triangle", CFace3D(p1, p2, p3, p3, 0), {{p1, p2}, {p2, p3}, {p3, p1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder works only while it is alive, so each case starts with an empty list. After the
    // loop none is left, and the same call still returns 1 but adds no lines.
    const CRecordingEdgeLines recording;
    CObArray lines;
    EXPECT_EQ(c.face.CollectEdgeLines(lines), 1);
    const auto& edges = CRecordingEdgeLines::Edges();
    ASSERT_EQ(edges.size(), c.edges.size());
    for (std::size_t i = 0; i < edges.size(); ++i) {
      EXPECT_EQ(edges[i].first, c.edges[i].first) << i;
      EXPECT_EQ(edges[i].second, c.edges[i].second) << i;
      // The recorder must also have been handed the caller's own array, not another one.
      EXPECT_EQ(edges[i].lines, &lines) << i;
    }
  }
  CObArray lines;
  EXPECT_EQ(Square().CollectEdgeLines(lines), 1) << "without the linear elements' adder";
  EXPECT_EQ(lines.GetSize(), 0);
}

TEST(Face3D, CopiesAndTransformedClones) {
  CFace3D face = Warped();
  face.SetEdgeVisible(1, 0);
  face.SetColor(5);
  std::unique_ptr<CEntity> clone(face.Clone());
  const auto& copy = static_cast<const CFace3D&>(*clone);
  EXPECT_EQ(copy.GetHiddenEdges(), face.GetHiddenEdges());
  EXPECT_TRUE(copy.GetSecondNormal().IsEqual(face.GetSecondNormal(), 0));
  EXPECT_EQ(copy.GetColor(), 5);

  CMat4x4 shift;
  // The translation sits in the fourth row of the matrix, so P3 at (1, 1, 0.5) moves to (11, 1,
  // 0.5).
  shift.m[3][0] = 10;
  CObArray out;
  EXPECT_EQ(face.CloneTransformed(out, shift), 1);
  // The array does not delete its elements, so the clone is taken into a unique_ptr. Its box must
  // already be that of the moved corners.
  std::unique_ptr<CFace3D> moved(static_cast<CFace3D*>(out[0]));
  EXPECT_TRUE(moved->GetCorner(2).IsEqual({11, 1, 0.5}, 1e-12));
  EXPECT_EQ(moved->GetHiddenEdges(), face.GetHiddenEdges());
  EXPECT_DOUBLE_EQ(moved->GetBox().m_min.x, 10.0);

  EXPECT_EQ(face.GetMemorySize(), CEntity().GetMemorySize() + 198);
}

TEST(Face3D, SetFrom2DPointsKeepsThePlane) {
  CFace3D face({0, 0, 3}, {1, 0, 3}, {1, 1, 3}, {0, 1, 3}, 0);
  // The values are x, y pairs in the face's own plane, and the count is in points: 3 reads all six
  // numbers. Two points cannot form a face and are refused.
  const double triangle[] = {0, 0, 4, 0, 0, 4};
  EXPECT_EQ(face.SetFrom2DPoints(triangle, 2), 0);
  EXPECT_EQ(face.SetFrom2DPoints(triangle, 3), 1);
  EXPECT_EQ(face.IsQuad(), 0);
  // A right triangle with legs of 4 has an area of 8. Area and height are checked instead of exact
  // corners, since these do not depend on where the plane's 2D axes start.
  EXPECT_DOUBLE_EQ(face.GetBaseArea(), 8.0);
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(face.GetCorner(i).z, 3.0, 1e-12);
}

TEST(Face3D, TrimReplacesTheFaceOnlyWhenTheCutCrossesIt) {
  CFace3D face = Square();
  face.SetHandle(9);
  // The path runs at y = 0.5, five units above the face, and is carried down along the cut
  // direction. It crosses the unit square from side to side and leaves two halves of area 0.5.
  CVector a(-1, 0.5, 5), b(2, 0.5, 5);
  CTrimCut cut;
  cut.direction = CVector(0, 0, -1);
  cut.path.Add(&a);
  cut.path.Add(&b);
  Pieces halves;
  EXPECT_EQ(face.TrimByPolyline(cut, halves.array), 2);
  ASSERT_EQ(halves.array.GetSize(), 2);
  for (INT_PTR i = 0; i < 2; ++i) {
    // The pieces are new entities without a handle of their own; the link handle leads back to the
    // face they came from.
    EXPECT_EQ(halves[i].GetHandle(), 0);
    EXPECT_EQ(halves[i].GetLinkHandle(), 9);
    EXPECT_NEAR(halves[i].GetBaseArea(), 0.5, 1e-9);
  }

  // Missing the face: nothing replaces it, whether triangle or quadrilateral.
  CVector c(-1, 5, 5), d(2, 5, 5);
  CTrimCut miss = cut;
  // The copied cut still holds the first path, so it is emptied before the missing one goes in.
  miss.path.RemoveAll();
  miss.path.Add(&c);
  miss.path.Add(&d);
  Pieces none;
  EXPECT_EQ(face.TrimByPolyline(miss, none.array), 0);
  const CFace3D triangle({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, 0);
  EXPECT_EQ(triangle.TrimByPolyline(miss, none.array), 0);
  EXPECT_EQ(none.array.GetSize(), 0);
}

TEST(Face3D, TrimOfAWarpedQuadCutsItsTriangles) {
  CFace3D face = Warped();
  // At y = 0.25 the path crosses both triangles, meeting the diagonal at x = 0.25. The exact
  // number of pieces is left open; the result must match what was added to the array.
  CVector a(-1, 0.25, 5), b(2, 0.25, 5);
  CTrimCut cut;
  cut.direction = CVector(0, 0, -1);
  cut.path.Add(&a);
  cut.path.Add(&b);
  Pieces pieces;
  const int made = face.TrimByPolyline(cut, pieces.array);
  EXPECT_EQ(made, pieces.array.GetSize());
  EXPECT_GE(made, 2);
}

// After the entity's own lines, which end with its colour.
TEST(Face3D, InformationTreeListsNormalsAndPoints) {
  // Gives the index after the colour entry. Searching for that entry keeps the test independent of
  // how many entries the entity writes before it.
  auto faceLines = [](const RecordingTree& tree) {
    std::size_t first = 0;
    while (first < tree.items.size() && tree.items[first].text.rfind("Color:", 0) != 0) ++first;
    return first + 1;
  };
  RecordingTree tree;
  Warped().GetInfoText(tree, kInfoTreeRoot);
  const std::size_t first = faceLines(tree);
  std::vector<std::string> labels;
  for (std::size_t i = first; i < tree.items.size(); ++i)
    labels.push_back(tree.items[i].text.substr(0, tree.items[i].text.find(':')));
  EXPECT_EQ(labels, (std::vector<std::string>{"vN1", "vN2", "Puntos", "P1", "P2", "P3", "P4"}));
  EXPECT_EQ(tree.items[first + 2].image, 60);
  // Item numbers run one above the vector index: the Puntos entry is at first + 2, so its number
  // is first + 3, and that is the parent of P1.
  EXPECT_EQ(tree.items[first + 3].parent, InfoTreeItem(first + 3));
  EXPECT_EQ(tree.items[first].parent, 1) << "under the face's own item";

  RecordingTree flat;
  CFace3D({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, 0).GetInfoText(flat, kInfoTreeRoot);
  // One normal, the Puntos entry and three points: a flat face lists a single vN, and a triangle
  // does not repeat its doubled corner.
  ASSERT_EQ(flat.items.size() - faceLines(flat), 5u);
  EXPECT_EQ(flat.items[faceLines(flat)].text.substr(0, 3), "vN:");
}

TEST(Face3D, BatchVerticesHonourHiddenEdges) {
  if (!EnsureGlContext()) GTEST_SKIP() << "no off-screen GL context";
  struct Case {
    // A quadrilateral has four edges to hide and a triangle three. In a triangle P3-P4 has no
    // length, so bit 2 governs the closing edge P3-P1 and bit 3 has no edge left to hide.
    const char* name;
    CFace3D face;
    int lines;
  } cases[] = {
      {"quad, bit 2 hides P3-P4", CFace3D({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, CFace3D::kEdge34Hidden), 3},
      {"triangle, bit 2 hides P3-P1", CFace3D({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, CFace3D::kEdge34Hidden), 2},
      {"triangle, bit 3 changes nothing", CFace3D({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, CFace3D::kEdge41Hidden), 3},
  };
  for (const Case& c : cases) {
    const CCapture lines = CaptureDrawing([&] {
      // The emit calls send vertices only, for use in a batch; the caller must open the primitive
      // and close it.
      glBegin(GL_LINES);
      c.face.EmitEdgeLines();
      glEnd();
    });
    EXPECT_EQ(CountLines(lines), c.lines) << c.name;
  }
  const CCapture triangles = CaptureDrawing([&] {
    glBegin(GL_TRIANGLES);
    Square().EmitTriangles();
    glEnd();
  });
  // Two triangles for the square, each sent once per side with opposite normals, make four.
  EXPECT_EQ(CountPolygons(triangles), 4);
  EXPECT_EQ(CountTrianglesWithNormal(triangles, 0, 0, 1), 2);
  EXPECT_EQ(CountTrianglesWithNormal(triangles, 0, 0, -1), 2);
}

TEST(Face3D, PictureOfSolidFillsOutlinesAndAMovedCorner) {
  kv::gl::COffscreenContext context;
  constexpr int kSize = 200;
  if (!context.Create(kSize, kSize)) GTEST_SKIP() << "no off-screen GL: " << context.LastError();
  glViewport(0, 0, kSize, kSize);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Five units across 200 pixels give 40 pixels per unit, so x = 0.75 lands on pixel column 70.
  glOrtho(-1, 4, -1, 4, -10, 10);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_LIGHT0);

  CFace3D solid({0, 0, 0}, {1.5, 0, 0}, {1.5, 1.5, 0}, {0, 1.5, 0}, 0);
  solid.AddFlags(entity_flags::kHighlightEdges);
  solid.Draw(kViewSolid, nullptr);
  // Without an owner the outline keeps the caller's colour.
  glColor3ub(0, 0, 160);
  CFace3D outline({2, 0, 0}, {3.5, 0, 0}, {2, 1.5, 0}, {2, 1.5, 0}, CFace3D::kEdge23Hidden);
  outline.Draw(0, nullptr);
  // The preview drags the square's far corner up and right, drawn as an outline.
  solid.DrawWithPointMoved({1.5, 1.5, 0}, {3.5, 3.5, 0}, 0, 0);
  glFinish();

  std::vector<unsigned char> pixels(4 * kSize * kSize);
  glReadPixels(0, 0, kSize, kSize, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  auto isInk = [&](int x, int y) {
    // Four bytes per pixel, with rows counted from the bottom as glReadPixels delivers them, so y
    // grows upwards as in the view. White sums to 765 and the outline's (0, 0, 160) to 160;
    // anything below 600 counts as ink.
    const unsigned char* p = &pixels[std::size_t(4 * (y * kSize + x))];
    return p[0] + p[1] + p[2] < 3 * 200;
  };
  // Ink within a pixel of the point, so one-pixel lines are found wherever they round to.
  auto at = [&](double x, double y) {
    const int px = int((x + 1) / 5 * kSize), py = int((y + 1) / 5 * kSize);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (isInk(px + dx, py + dy)) return true;
    return false;
  };
  EXPECT_TRUE(at(0.75, 0.75)) << "the solid square is filled";
  EXPECT_FALSE(at(2.4, 0.4)) << "the outlined triangle is not";
  EXPECT_TRUE(at(2.75, 0.0)) << "its first edge is drawn";
  EXPECT_FALSE(at(2.75, 0.75)) << "its hidden second edge is not";
  // Halfway between P2 at (1.5, 0) and the dragged corner at (3.5, 3.5), where neither the
  // original square nor the triangle reaches.
  EXPECT_TRUE(at(2.5, 1.75)) << "the edge to the moved corner";
  EXPECT_FALSE(solid.GetCorner(2).IsEqual({3.5, 3.5, 0}, 0)) << "the preview leaves the face";

  auto picture = std::make_unique<BTCImageData>();
  ASSERT_TRUE(context.ReadPixels(*picture));
  BTCImageObject image;
  image.Attach(std::move(picture));
  const std::filesystem::path folder = std::filesystem::path(KV_BINARY_DIR) / "screenshots";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(image.Save((folder / "face3d.png").c_str(), BTCODEC_PNG));
  // Comes last because the pixel reads above need the context to be current.
  kv::gl::COffscreenContext::ReleaseCurrent();
}

// Picked through its name: inside the face only when it is drawn solid, on its edges always, the
// hidden ones too.
TEST(Face3D, DrawnUnderItsNameSolidOrAsEdges) {
  kv::gl::COffscreenContext context;
  if (!context.Create(16, 16)) GTEST_SKIP() << "no off-screen GL: " << context.LastError();
  CFace3D face = Square();
  face.SetHandle(27);
  // Hides P1-P2, the edge along y = 0, which one of the wireframe cases must still hit.
  face.SetEdgeVisible(0, 0);
  auto hits = [&](DWORD options, double x, double y) {
    // The view is shrunk to a square of 0.1 around the point, so whatever is drawn inside it
    // produces a selection hit.
    LoadOrthoView(16, x - 0.05, x + 0.05, y - 0.05, y + 0.05, -10, 10);
    GLuint buffer[64] = {};
    glSelectBuffer(64, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    // Loading a name replaces the top of the name stack and is an error on an empty one, so a
    // placeholder goes in first.
    glPushName(0);
    face.DrawNamed(options);
    const GLint count = glRenderMode(GL_RENDER);
    // A hit record holds the name count, two depths and then the names, so the first name is at
    // index 3. A wrong name, several records or an overflow give -1, which no case expects.
    return count == 1 && buffer[3] == 27 ? 1 : count == 0 ? 0 : -1;
  };
  struct Case {
    const char* name;
    DWORD options;
    double x, y;
    int hits;
  } const cases[] = {{"solid, inside", kViewSolid, 0.5, 0.5, 1},
                     {"wireframe, inside", 0, 0.5, 0.5, 0},
                     {"wireframe, on its hidden edge", 0, 0.5, 0.0, 1},
                     {"wireframe, on an edge", 0, 1.0, 0.5, 1},
                     {"solid, outside", kViewSolid, 1.5, 0.5, 0}};
  for (const Case& c : cases) EXPECT_EQ(hits(c.options, c.x, c.y), c.hits) << c.name;
  kv::gl::COffscreenContext::ReleaseCurrent();
}

TEST(Face3D, TheDrawingExportTakesTheFaceAndWritesNothing) {
  bim::COpenDWG writer;
  EXPECT_EQ(Square().ExportGeometry(&writer, 0, 0), 1);
  // A null writer is accepted as well, and the result is 1 for a warped face just as for a flat
  // one.
  EXPECT_EQ(Warped().ExportGeometry(nullptr, 0, 0), 1);
}

TEST(Face3D, SketchUpTakesFlatFacesWholeAndWarpedOnesAsTwoTriangles) {
  const struct {
    const char* name;
    CFace3D face;
    std::vector<int> counts;
  } cases[] = {
      {"flat quadrilateral", Square(), {4}},
      {"warped quadrilateral", Warped(), {3, 3}},
      {"triangle", CFace3D({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 1, 0}, 0), {3}},
  };
  CMat4x4 shift;
  // Lifts the face by 7, so a first point below z = 7 would show that the matrix had not been
  // applied.
  shift.m[3][2] = 7;
  for (const auto& c : cases) {
    CRecordingSKP skp;
    EXPECT_EQ(c.face.WriteSKP(skp, &shift), 1);
    std::vector<int> counts;
    for (const auto& face : skp.faces) {
      counts.push_back(int(face.points.size()));
      // The colour arrives already resolved to the RGBA value the face itself gives for its colour
      // index.
      EXPECT_EQ(face.rgba, c.face.GetRGBA(c.face.GetColor())) << c.name;
      EXPECT_EQ(face.flag, 1);
      EXPECT_GE(face.points[0].z, 7.0) << c.name;
    }
    EXPECT_EQ(counts, c.counts) << c.name;
  }
  // The warped face's second triangle is P1, P3, P4.
  CRecordingSKP skp;
  Warped().WriteSKP(skp, nullptr);
  EXPECT_EQ(skp.faces[1].points[1], CVector(1, 1, 0.5));
  EXPECT_EQ(skp.faces[1].points[2], CVector(0, 1, 0));
}

TEST(Face3D, MarkerSearchHandsOutTheCornerFound) {
  ASSERT_TRUE(EnsureGlContext());
  LoadOrthoView(100, 0, 10, 0, 10, -1, 1);
  ReadProjectionState();
  const CFace3D face({2, 2, 0}, {5, 2, 0}, {5, 5, 0}, {2, 5, 0}, 0);
  // A pixel is 0.1 across: around (5.04, 4.97) only the far corner lies within three pixels.
  CVector point(5.04, 4.97, 0);
  POINT p{};
  ASSERT_TRUE(ProjectToWindow(point.x, point.y, point.z, p));
  // Three pixels are 0.3 units, and the neighbouring corners are about 3 units away. The point is
  // both input and output: a hit overwrites it with the exact corner, a miss leaves it as it was.
  EXPECT_EQ(face.FindPointInRect(point, RECT{p.x - 3, p.y - 3, p.x + 3, p.y + 3}), 1);
  EXPECT_EQ(point, CVector(5, 5, 0));
  CVector nowhere(8, 8, 0);
  ASSERT_TRUE(ProjectToWindow(8, 8, 0, p));
  EXPECT_EQ(face.FindPointInRect(nowhere, RECT{p.x - 3, p.y - 3, p.x + 3, p.y + 3}), 0);
  EXPECT_EQ(nowhere, CVector(8, 8, 0));
}

TEST(Face3D, ProjectionTakesPolygonsInTheOwnersColour) {
  CMat4x4 shift;
  shift.m[3][0] = 2;
  CFace3D warped = Warped();
  warped.SetHandle(31);
  warped.SetColor(kColorByLayer);
  CRecordingProjector loose;
  EXPECT_EQ(warped.AddToProjection(loose, &shift, kViewSolid), 1);
  // A warped face goes out as two triangles, each with its own normal, and a flat one as a single
  // polygon. The second triangle ends in P4, (0, 1, 0), which the shift by 2 takes to (2, 1, 0).
  ASSERT_EQ(loose.polygons.size(), 2u);
  EXPECT_EQ(loose.polygons[0].handle, 31);
  EXPECT_EQ(loose.polygons[0].colour, kColorByLayer) << "no owner: the index itself";
  EXPECT_EQ(loose.polygons[1].points[2], CVector(2, 1, 0));
  EXPECT_TRUE(loose.polygons[0].normal.IsEqual(warped.GetFirstNormal(), 1e-12));
  EXPECT_TRUE(loose.polygons[1].normal.IsEqual(warped.GetSecondNormal(), 1e-12));

  CEntitySet owner;
  owner.SetColor(3);
  warped.SetOwner(&owner);
  CRecordingProjector owned;
  Square().AddToProjection(owned, nullptr, kViewSolid);
  EXPECT_EQ(owned.polygons.size(), 1u);
  warped.AddToProjection(owned, nullptr, kViewSolid);
  // The warped face was added last, so the back polygon is one of its own; with an owner, the
  // by-layer colour is resolved through that owner.
  EXPECT_EQ(owned.polygons.back().colour, owner.ResolveColor(kColorByLayer));
  // The owner is declared after the face and so is destroyed first; clearing the pointer keeps the
  // face from outliving an owner it still refers to.
  warped.SetOwner(nullptr);
}

TEST(Face3D, DraggingAMarkerPreviewsTheCornerThePointLiesNear) {
  ASSERT_TRUE(EnsureGlContext());
  auto face = std::make_unique<CFace3D>(CVector(0, 0, 0), CVector(2, 0, 0), CVector(2, 2, 0), CVector(0, 2, 0), 0);
  face->SetHandle(1);
  CEntitySet set;
  set.AddEntity(face.get());
  const int options = 0;
  const CCapture preview =
      CaptureDrawing([&] { set.DragMarkerAt(CVector(2.01, 1.99, 0), CVector(4, 4, 0), 0, &options); });
  bool reached = false;
  for (const CCapturedVertex& v : DistinctPoints(preview)) reached |= std::abs(v.x - 4) < 1e-3 && std::abs(v.y - 4) < 1e-3;
  EXPECT_TRUE(reached) << "the corner near the point follows the drag";
  EXPECT_EQ(face->GetCorner(2), CVector(2, 2, 0));
  // The unique_ptr owns the face and the set is destroyed before it, so the set has to let go of
  // the face first.
  set.DetachAll();
}
TEST(Face3D, TransformScalesTheTextureFactor) {
  CMat4x4 doubled;
  doubled.m[0][0] = doubled.m[1][1] = doubled.m[2][2] = 2;
  CFace3D textured = Square(), plain = Square();
  textured.SetTexture(101);
  textured.SetTextureFactor(3);
  plain.SetTextureFactor(3);
  textured.Transform(doubled);
  plain.Transform(doubled);
  // Doubling the size halves the factor from 3 to 1.5, but only on a face that has a texture;
  // without one the factor stays while the corners still move.
  EXPECT_DOUBLE_EQ(textured.GetTextureFactor(), 1.5);
  EXPECT_DOUBLE_EQ(plain.GetTextureFactor(), 3.0);
  EXPECT_TRUE(textured.GetCorner(2).IsEqual({2, 2, 0}, 0));
}

TEST(Face3D, ReferencePointsAsTheSnapFlagsAsk) {
  ASSERT_TRUE(EnsureGlContext());
  LoadOrthoView(100, 0, 100, 0, 100, -100, 100);
  // The cursor at the window's centre looks along z through (50, 49.5).
  auto finder = [](WORD flags) {
    CFindRefPoint search(flags, POINT{50, 50}, 5, CVector(), 0, 0);
    search.m_plane[2] = 1;
    return search;
  };
  const CFace3D corner({50, 49.5, 0}, {90, 49.5, 0}, {90, 90, 0}, {50, 90, 0}, 0);
  // Flag 0x1 asks for end points, 0x2 for midpoints and 0x4 for centres. The face's P1 lies right
  // under the cursor, and its other corners are at least 40 units away.
  CFindRefPoint ends = finder(0x1);
  EXPECT_EQ(corner.CollectReferencePoints(&ends), 1);
  EXPECT_EQ(ends.m_bestKind, kRefEnd);
  EXPECT_EQ(ends.m_bestPoint, CVector(50, 49.5, 0));

  // The edge from (10, 49.5) to (90, 49.5) has its middle under the cursor.
  const CFace3D wide({10, 49.5, 0}, {90, 49.5, 0}, {90, 90, 0}, {10, 90, 0}, 0);
  CFindRefPoint middles = finder(0x2);
  wide.CollectReferencePoints(&middles);
  EXPECT_EQ(middles.m_bestKind, kRefMid);
  EXPECT_EQ(middles.m_bestPoint, CVector(50, 49.5, 0));

  CFindRefPoint centres = finder(0x4);
  // A face offers no centre, so the call returns 0 and the search keeps its empty result.
  EXPECT_EQ(wide.CollectReferencePoints(&centres), 0);
  EXPECT_EQ(centres.m_bestKind, kRefNone);

  // Two faces whose edges cross under the cursor; a plain entity offers nothing with a face.
  const CFace3D across({50, 10, 0}, {60, 10, 0}, {60, 90, 0}, {50, 90, 0}, 0);
  // With all nine low flags set, several kinds may fit at (50, 49.5), which is also the middle of
  // the wide face's edge. So the check is only that something was found.
  CFindRefPoint crossings = finder(0x1FF);
  EXPECT_EQ(wide.CollectPairReferencePoints(&crossings, across), 1);
  EXPECT_NE(crossings.m_bestKind, kRefNone);
  CFindRefPoint none = finder(0x1FF);
  // The result is 1 even when nothing is found, so m_bestKind is what tells whether there is a
  // point.
  EXPECT_EQ(wide.CollectPairReferencePoints(&none, CEntity()), 1);
  EXPECT_EQ(none.m_bestKind, kRefNone);
}

TEST(Face3D, ObstaclesFromEachViewOfTheList) {
  struct Recorded {
    // Counts its calls through the context pointer, so the total shows whether the view's callback
    // was used at all.
    static int Count(void* context, CEntity*, CVector*, int*) { return ++*static_cast<int*>(context); }
  };
  int calls = 0;
  ObstacleView view;
  view.callback = Recorded::Count;
  view.context = &calls;
  view.observer = CVector(0, 0, 0);
  view.direction = CVector(0, 1, 0);
  // A wall-like face ten units ahead of the observer.
  CFace3D face({-2, 10, 0}, {2, 10, 0}, {2, 10, 3}, {-2, 10, 3}, 0);
  // The null entry comes first, so both calls have to step over it to reach the real view.
  const ObstacleView* views[] = {nullptr, &view};
  EXPECT_EQ(face.ProjectObstacles(views, 2), 1);
  EXPECT_EQ(calls, 0) << "the view's own callback is not used";

  ASSERT_TRUE(EnsureGlContext());
  const CCapture drawn = CaptureDrawing(
      [&] {
        glBegin(GL_TRIANGLES);  // the chart's triangle list
        face.DrawObstacles(views, 2);
        glEnd();
      },
      200);
  EXPECT_GT(CountPolygons(drawn), 0);
}
