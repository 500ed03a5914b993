// Editing a surface: transforms, inversion, floor levels, explosion, trimming and the vertex grips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/TrimCut.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/tests/SurfaceTestSupport.h"
#include "Platform/Ui/MessageBox.h"

using surface_test::Horizontal;
using surface_test::Rectangle;

namespace {

// Small surfaces are edited one operation at a time and then asked for their outline, plane and
// flags, without any drawing. WorldVertices reads an outline back in world coordinates, going up
// from vertex 0 until GetVertex refuses, and Output owns the entities that exploding or trimming
// appends. Refused edits are tested beside accepted ones, as the return value is what tells a
// caller the difference. Where an edit shows a message box, a script has to be in place before the
// call to answer it, and the text it recorded is compared afterwards.
std::vector<CVector> WorldVertices(const CSurface& surface) {
  std::vector<CVector> points;
  CVector p;
  for (int i = 0; surface.GetVertex(i, p); ++i) points.push_back(p);
  return points;
}

// Owns what an operation appended.
struct Output {
  CObArray array;
  // The array holds bare pointers and does not delete what they point to. The tests merely borrow
  // the pieces, so they must not be used once the Output has gone.
  ~Output() {
    for (INT_PTR i = 0; i < array.GetSize(); ++i) delete array[i];
  }
};

TEST(SurfaceEditing, TransformsKeepTheNormalUp) {
  struct Case {
    const char* what;
    CMat4x4 m;
    double d;
    std::vector<CVector> world;
  };
  // Half a turn about x takes (x, y, z) to (x, -y, -z), so the corner (2, 2, 1) goes to (2, -2,
  // -1). The normal would then point down; the surface turns it up again, which makes the plane's
  // distance -1.
  CMat4x4 flip;
  flip.SetRotationX(kPi);
  CMat4x4 move;
  // The fourth row holds the translation: (0, 0, 1) goes to (1, 2, 4), and the plane's distance
  // from 1 to 4.
  move.m[3][0] = 1, move.m[3][1] = 2, move.m[3][2] = 3;
  const Case cases[] = {
      {"180 degrees about x", flip, -1, {{0, 0, -1}, {2, 0, -1}, {2, -2, -1}, {0, -2, -1}}},
      {"moved", move, 4, {{1, 2, 4}, {3, 2, 4}, {3, 4, 4}, {1, 4, 4}}},
  };
  for (const Case& c : cases) {
    CSurface slab = Horizontal(Rectangle(0, 0, 2, 2), 1);
    // Cleared first, so that the mark found at the end is the one Transform sets.
    slab.SetLinesDirty(false);
    ASSERT_EQ(slab.Transform(c.m), 1) << c.what;
    EXPECT_TRUE(slab.GetNormalVector().IsEqual(CVector(0, 0, 1), 1e-12)) << c.what;
    EXPECT_NEAR(slab.GetPlaneD(), c.d, 1e-12) << c.what;
    // The box update turns the stored outline counter-clockwise: the corners in any order.
    const std::vector<CVector> world = WorldVertices(slab);
    ASSERT_EQ(world.size(), c.world.size());
    for (const CVector& expected : c.world)
      EXPECT_TRUE(std::any_of(world.begin(), world.end(), [&](const CVector& p) { return p.IsEqual(expected, 1e-9); }))
          << c.what << ": " << expected.x << " " << expected.y << " " << expected.z;
    EXPECT_TRUE(slab.IsLinesDirty());
  }
  // Two points do not define a plane, and the transform is refused with 0.
  CSurface two = Horizontal({0, 0, 1, 0});
  EXPECT_EQ(two.Transform(move), 0);
}

TEST(SurfaceEditing, InvertRunsTheVerticesBackFromTheFirst) {
  const CVector a(0, 0, 0), b(1, 0, 0), c(1, 1, 0), d(0, 1, 0);
  CSurface square(std::vector<CVector>{a, b, c, d});
  ASSERT_TRUE(square.Invert());
  EXPECT_TRUE(square.GetNormalVector().IsEqual(CVector(0, 0, -1), 1e-12));
  // Point 0 stays first and the others follow in reverse, which turns the normal from +Z to -Z. A
  // second inversion brings back both the order and the normal.
  const std::vector<CVector> inverted{a, d, c, b};
  std::vector<CVector> world = WorldVertices(square);
  ASSERT_EQ(world.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(world[std::size_t(i)].IsEqual(inverted[std::size_t(i)], 1e-9)) << i;
  ASSERT_TRUE(square.Invert());
  world = WorldVertices(square);
  const std::vector<CVector> original{a, b, c, d};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(world[std::size_t(i)].IsEqual(original[std::size_t(i)], 1e-9)) << i;
  EXPECT_TRUE(square.GetNormalVector().IsEqual(CVector(0, 0, 1), 1e-12));
}

TEST(SurfaceEditing, FitsToAFloorLevelWithinTheTolerance) {
  struct Case {
    double at, height;
    int fitted;
    double after;
  };
  // 2.98 is 0.02 from the level 3.0, within the tolerance of 0.05, and moves onto it; 2.90 is 0.10
  // away and stays. A floor already at 3.0 answers 0 because nothing changes, and a height of 0
  // refuses the fit even at 2.98.
  const Case cases[] = {{2.98, 3, 1, 3.0}, {2.90, 3, 0, 2.90}, {3.0, 3, 0, 3.0}, {2.98, 0, 0, 2.98}};
  for (const Case& c : cases) {
    CSurface floor = Horizontal(Rectangle(0, 0, 4, 4), c.at);
    EXPECT_EQ(floor.FixBuildingElement(3.0, c.height, 0.05), c.fitted) << c.at;
    EXPECT_DOUBLE_EQ(floor.GetPlaneD(), c.after) << c.at;
  }
  CSurface wall(std::vector<CVector>{{0, 0, 0}, {4, 0, 0}, {4, 0, 3}, {0, 0, 3}});
  EXPECT_EQ(wall.FixBuildingElement(0.0, 3, 0.05), 0) << "not horizontal";
}

TEST(SurfaceEditing, CleanUpKeepsThreePoints) {
  CSurface slab = Horizontal({0, 0, 2, 0, 2, 0.0001, 4, 0, 4, 4, 0, 4});
  // The result is the number of points left: (2, 0) and (2, 0.0001) are closer than 0.001, so one
  // of the six goes.
  EXPECT_EQ(slab.RemoveClosePoints(0.001), 5);
  CSurface straight = Horizontal({0, 0, 2, 0, 4, 0, 4, 4, 0, 4});
  // The point (2, 0) lies on the straight edge from (0, 0) to (4, 0) and is dropped, leaving the
  // four corners.
  EXPECT_EQ(straight.EnhanceGeometry(0x2, 0.001), 1);
  EXPECT_EQ(straight.GetContourCount(), 4);
  EXPECT_EQ(straight.EnhanceGeometry(0x2, 0.001), 0) << "nothing more to do";
  // The three points are all within the tolerance of one another, but removing any would leave no
  // outline.
  CSurface tiny = Horizontal({0, 0, 0.0001, 0, 0.0001, 0.0001});
  EXPECT_EQ(tiny.RemoveClosePoints(0.001), 3) << "the outline stays";
}

TEST(SurfaceEditing, ExplodesIntoFacesAndLines) {
  CSurface triangle = Horizontal({0, 0, 4, 0, 0, 4}, 1);
  Output out;
  ASSERT_EQ(triangle.ExplodeToFaces(out.array), 1);
  ASSERT_EQ(out.array.GetSize(), 1);
  const auto* face = dynamic_cast<CFace3D*>(out.array[0]);
  ASSERT_NE(face, nullptr);
  EXPECT_FALSE(face->IsQuad()) << "its fourth corner repeats the third";
  EXPECT_TRUE(face->TestFlags(0x800));

  CSurface slab = Horizontal(Rectangle(0, 0, 2, 1));
  slab.SetSpacings(1, 1);
  slab.RebuildLines(false);
  Output pieces;
  ASSERT_EQ(slab.ExplodeToFaces(pieces.array), 1);
  int lines = 0, faces = 0;
  for (INT_PTR i = 0; i < pieces.array.GetSize(); ++i) {
    lines += dynamic_cast<CLine*>(pieces.array[i]) != nullptr;
    faces += dynamic_cast<CFace3D*>(pieces.array[i]) != nullptr;
  }
  EXPECT_EQ(lines, 2) << "the two one-way lines y = 0 and y = 1";
  EXPECT_EQ(faces, 1);

  Output edges;
  CSurface holed = Horizontal(Rectangle(0, 0, 4, 4));
  holed.AddShaftFromLocalPoints(Rectangle(1, 1, 2, 2).data(), 4);
  EXPECT_EQ(holed.CollectEdges(edges.array), 1);
  // Four edges of the contour and four of the shaft.
  EXPECT_EQ(edges.array.GetSize(), 8);
}

TEST(SurfaceEditing, TrimmedPiecesKeepTheGridPhase) {
  CSurface slab = Horizontal(Rectangle(0, 0, 10, 4));
  slab.SetHandle(7);
  slab.SetSpacings(1, 1);
  // With spacings of 1 and the origin at (0.5, 0.5), the grid runs through the half units. The
  // pieces have to keep to it, although each needs an origin of its own.
  slab.SetAxis(CVector(0.5, 0.5, 0), CVector(1, 0, 0));
  // The path x = 5.2 runs above the slab and past both of its sides, from y = -1 to 5 against 0 to
  // 4, and cuts straight down along the direction.
  CVector a(5.2, -1, 5), b(5.2, 5, 5);
  CTrimCut cut;
  cut.direction = CVector(0, 0, -1);
  cut.path.Add(&a);
  cut.path.Add(&b);
  Output pieces;
  ASSERT_EQ(slab.TrimByPolyline(cut, pieces.array), 2);
  ASSERT_EQ(pieces.array.GetSize(), 2);
  for (INT_PTR i = 0; i < 2; ++i) {
    const auto& piece = static_cast<const CSurface&>(*pieces.array[i]);
    // A piece is a new entity with no handle yet, and its link handle leads back to the slab it
    // came from.
    EXPECT_EQ(piece.GetHandle(), 0);
    EXPECT_EQ(piece.GetLinkHandle(), 7);
    const CVector& origin = piece.GetAxisOrigin();
    EXPECT_TRUE(piece.IsInside2D(origin.x, origin.y)) << i;
    // The remainder is the signed distance to the nearest whole step: an origin at x = 5.5 gives
    // 0, while one on the cut at 5.2 would give -0.3.
    EXPECT_NEAR(std::remainder(origin.x - 0.5, 1.0), 0, 1e-9) << "on the grid";
    EXPECT_NEAR(std::remainder(origin.y - 0.5, 1.0), 0, 1e-9);
    EXPECT_FALSE(piece.IsLinesDirty()) << "rebuilt";
  }
}

TEST(SurfaceEditing, Grips) {
  CSurface triangle = Horizontal({0, 0, 4, 0, 0, 4});
  // A triangle has no vertex to spare: with two points left it would have no area.
  EXPECT_EQ(triangle.CanDeleteGrip(CVector(0, 0, 0)), 0);
  EXPECT_EQ(triangle.DeleteGrip(CVector(0, 0, 0)), 0) << "refused by itself too";

  CSurface square = Horizontal(Rectangle(0, 0, 4, 4));
  EXPECT_EQ(square.CanDeleteGrip(CVector(4, 4, 0)), 1);
  EXPECT_EQ(square.CanDeleteGrip(CVector(2, 2, 0)), 0);
  CVector inserted;
  int index = -1;
  // The new vertex is the middle of the edge that arrives at the grip, from (0, 4) to (0, 0). It
  // becomes point 0 at (0, 2), and the old corner moves to index 1.
  ASSERT_EQ(square.InsertGrip(CVector(0, 0, 0), &inserted, &index), 1);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(square.GetContourCount(), 5);
  EXPECT_DOUBLE_EQ(square.GetContour()[0], 0);
  EXPECT_DOUBLE_EQ(square.GetContour()[1], 2) << "between the last point and point 0";
  EXPECT_EQ(square.InsertGrip(CVector(3, 3, 0)), 0);
}

TEST(SurfaceEditing, DeletingAVertexOfAThreePointShaftAsks) {
  // Yes removes the whole shaft and counts as a deletion; no leaves its three points in place and
  // answers 0.
  for (const int answer : {IDYES, IDNO}) {
    CSurface slab = Horizontal(Rectangle(0, 0, 4, 4));
    slab.AddShaftFromLocalPoints(std::vector<double>{1, 1, 2, 1, 1, 2}.data(), 3);
    kv::MessageBoxScript boxes;
    boxes.Answer(answer);
    EXPECT_EQ(slab.DeleteGrip(CVector(2, 1, 0)), answer == IDYES ? 1 : 0);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "Sólo quedan tres vértices. ¿ Desea eliminar el hueco por completo ?");
    EXPECT_EQ(slab.GetShaftsCount(), answer == IDYES ? 0 : 1);
  }
}

TEST(SurfaceEditing, MovingVertices) {
  CSurface square = Horizontal(Rectangle(0, 0, 4, 4), 1);
  {
    // The script has a block of its own, so it is gone before the next one starts and each expects
    // exactly one text.
    kv::MessageBoxScript boxes;
    boxes.Answer(IDOK);
    EXPECT_EQ(square.MoveGrip(CVector(0, 0, 1), CVector(4, 0, 1)), 0);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "No es posible mover el vértice a la posición de otro ya existente");
  }
  EXPECT_EQ(square.MoveGrip(CVector(0, 0, 1), CVector(0, 0, 1)), 0) << "onto itself";
  // The target above the plane goes straight down onto it.
  square.SetLinesDirty(false);
  // Raising one corner of a square to 5 would take its four points out of a common plane, so the
  // height is dropped and the distance of 1 holds.
  ASSERT_EQ(square.MoveGrip(CVector(0, 0, 1), CVector(-1, -1, 5)), 1);
  EXPECT_DOUBLE_EQ(square.GetContour()[0], -1);
  EXPECT_DOUBLE_EQ(square.GetContour()[1], -1);
  EXPECT_DOUBLE_EQ(square.GetPlaneD(), 1);
  EXPECT_TRUE(square.IsLinesDirty());
  {
    kv::MessageBoxScript boxes;
    boxes.Answer(IDOK);
    // The point taken, (2, 2), is inside the outline but is no vertex, and its target lies beyond
    // the outline.
    EXPECT_EQ(square.MoveGrip(CVector(2, 2, 1), CVector(9, 9, 1)), 0) << "outside";
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "El punto debe estar en el interior de la superificie.");
  }

  // A triangle's vertex taken out of the plane tilts it.
  CSurface triangle = Horizontal({0, 0, 4, 0, 0, 4});
  ASSERT_EQ(triangle.MoveGrip(CVector(0, 4, 0), CVector(0, 4, 2)), 1);
  // The edges (4, 0, 0) and (0, 4, 2) have the cross product (0, -8, 16), so y is about -0.45 once
  // normalised. The absolute value leaves the normal's sense open.
  EXPECT_GT(std::fabs(triangle.GetNormalVector().y), 0.1);
  const std::vector<CVector> world = WorldVertices(triangle);
  EXPECT_TRUE(world[2].IsEqual(CVector(0, 4, 2), 1e-9));
}

}  // namespace
