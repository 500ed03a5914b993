// The linear element's geometry and edits: length, plane, box, reversal, explosion, joins,
// simplification, grips, moving an end, trimming, parallel copies, intersections and extension.
#include <gtest/gtest.h>

#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Linear/NodeConnectionCount.h"
#include "OstrelaBIM/Linear/tests/LineTestSupport.h"
#include "OstrelaBIM/Linear/tests/LinearTestDocument.h"
#include "Platform/Core/InvalidArgException.h"

using line_test::OwnedArray;
using line_test::Path;
using line_test::Vertices;

namespace {

using Points = std::vector<CVector>;

// Runs anticlockwise from the origin. Tests rely on the indices: vertex 2 is (1, 1, 0) and vertex
// 3 is (0, 1, 0).
const Points kUnitSquare = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};

// A document that counts the connections of nodes 1 and 2 as the test sets them.
class CCountingDocument : public CLinearTestDocument, public INodeConnectionCount {
 public:
  int CountNodeConnections(int nodeHandle) const override {
    return nodeHandle == 1 ? atStart : nodeHandle == 2 ? atEnd : 0;
  }
  int atStart = 0, atEnd = 0;
};

// A surface whose plane is z = 3.
class CFloorDouble : public CEntity {
 public:
  bool IsSurface() const override { return true; }
  // The plane is given as a, b, c, d with ax + by + cz + d = 0, so z = 3 needs d = -3.
  int GetPlane(CPlane& out, int) const override {
    out.Set(0, 0, 1, -3);
    return 1;
  }
};

// A wall of two faces, x = 2 and x = 5.
class CWallDouble : public CEntity {
 public:
  bool IsWall() const override { return true; }
  int GetPlaneCount() const override { return 2; }
  int GetPlane(CPlane& out, int index) const override {
    out.Set(1, 0, 0, index == 0 ? -2 : -5);
    return 1;
  }
};

}  // namespace

TEST(LineGeometry, LengthPlaneAndBox) {
  // A closed element counts the segment from the last vertex back to the first: 4 sides against 3.
  EXPECT_DOUBLE_EQ(Path(kUnitSquare, true)->GetLength(), 4);
  EXPECT_DOUBLE_EQ(Path(kUnitSquare, false)->GetLength(), 3);
  EXPECT_EQ(CLine().GetLength(), 0);
  double perimeter = 0;
  Path(kUnitSquare, true)->GetPerimeter(perimeter);
  EXPECT_DOUBLE_EQ(perimeter, 4);

  const auto square = Path(kUnitSquare);
  EXPECT_TRUE(square->IsInPlane(0, 0, 1, 0));
  EXPECT_FALSE(square->IsInPlane(0, 0, 1, -1e-7));
  // No vertex contradicts the plane, so an empty element lies in it.
  EXPECT_TRUE(CLine().IsInPlane(1, 0, 0, 5));
  CPlane ground;
  ground.Set(0, 0, 1, 0);
  EXPECT_EQ(square->IsInPlane(ground), 1);
  EXPECT_EQ(square->GetBox().m_max, CVector(1, 1, 0));
  // The tolerance is 0.001 per coordinate, not a distance: this point is about 0.0014 away and
  // still found, while an offset of 0.0011 in x alone is not.
  EXPECT_EQ(square->FindVertex(CVector(1.001, 0.999, 0)), 2);
  EXPECT_EQ(square->FindVertex(CVector(1.0011, 1, 0)), -1);
}

TEST(LineGeometry, InvertTurnsTheVerticesAndTheEndNodesOnly) {
  auto line = Path({{0, 0, 0}, {4, 0, 0}});
  line->SetEndNode(0, 1);
  line->SetEndNode(1, 2);
  line->SetHinges(450, 0);
  line->SetNodeLinks({11, 12, 13});
  // Hinges, node links and vertex colours stay at their index. Colour 3, given to the vertex at x
  // = 0, therefore belongs to the one at x = 4 after the reversal.
  const short colours[] = {3, 5};
  line->SetVertexColors(colours, 2);
  ASSERT_TRUE(line->Invert());
  EXPECT_EQ(Vertices(*line), (Points{{4, 0, 0}, {0, 0, 0}}));
  EXPECT_EQ(line->GetStartNode(), 2);
  EXPECT_EQ(line->GetEndNode(), 1);
  EXPECT_EQ(line->GetStartHinge(), 450) << "the start's hinge now acts at the old end vertex";
  EXPECT_EQ(line->GetEndHinge(), 0);
  EXPECT_EQ(line->GetNodeLink(0), 11);
  EXPECT_EQ(line->GetNodeLink(2), 13);
  EXPECT_EQ(line->GetVertexColors(), (std::vector<int>{3, 5}));
}

TEST(LineGeometry, ExplodeGivesOneLinePerSegment) {
  auto square = Path(kUnitSquare, true);
  square->SetColor(4);
  square->SetLinkHandle(99);
  OwnedArray pieces;
  ASSERT_TRUE(square->ExplodeToFaces(pieces.array));
  ASSERT_EQ(pieces.array.GetSize(), 4) << "the closing segment included";
  EXPECT_EQ(Vertices(pieces.At(3)), (Points{{0, 1, 0}, {0, 0, 0}}));
  EXPECT_EQ(pieces.At(0).GetColor(), 4);
  EXPECT_EQ(pieces.At(0).GetLinkHandle(), 0);
  EXPECT_FALSE(pieces.At(0).IsClosed());
  OwnedArray none;
  EXPECT_FALSE(Path({{0, 0, 0}, {1, 0, 0}})->ExplodeToFaces(none.array));
}

TEST(LineGeometry, JoinTriesTheFourEndPairsInOrder) {
  struct Case {
    const char* what;
    Points mine, theirs, joined;
  };
  // The names give the end of theirs first and the end of mine second. Mine keeps its direction in
  // all four results; theirs is put before or after it and reversed where needed. The shared
  // vertex stays once: 2 + 3 - 1 = 4.
  const Case cases[] = {
      {"first to last", {{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}},
      {"last to last", {{0, 0, 0}, {1, 0, 0}}, {{3, 0, 0}, {2, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}},
      {"last to first", {{0, 0, 0}, {1, 0, 0}}, {{-2, 0, 0}, {-1, 0, 0}, {0, 0, 0}}, {{-2, 0, 0}, {-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}},
      {"first to first", {{0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {-1, 0, 0}, {-2, 0, 0}}, {{-2, 0, 0}, {-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}},
  };
  for (const Case& c : cases) {
    auto mine = Path(c.mine);
    auto theirs = Path(c.theirs);
    ASSERT_TRUE(mine->CanJoin(*theirs)) << c.what;
    ASSERT_TRUE(mine->Join(*theirs)) << c.what;
    EXPECT_EQ(Vertices(*mine), c.joined) << c.what;
    EXPECT_EQ(theirs->CountVertices(), 0) << c.what;
  }
  auto apart = Path({{0, 0, 0}, {1, 0, 0}});
  EXPECT_FALSE(apart->Join(*Path({{1.00001, 0, 0}, {2, 0, 0}})));
  EXPECT_FALSE(Path(kUnitSquare, true)->CanJoin(*Path({{0, 0, 0}, {5, 5, 0}})));
}

TEST(LineGeometry, SimplifyDropsRepeatsAndStraightVerticesAndCloses) {
  // The repeat of (1, 0, 0) goes, and so does the vertex itself as it lies straight between its
  // neighbours. The last vertex equals the first, so it is dropped and the path is marked closed:
  // 6 vertices become 3.
  auto path = Path({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 0, 0}});
  ASSERT_TRUE(path->Simplify());
  EXPECT_EQ(Vertices(*path), (Points{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}}));
  EXPECT_TRUE(path->IsClosed());

  // The middle vertex is on the same line, but the path turns back there; dropping it would lose
  // the stretch from 1 to 2.
  auto back = Path({{0, 0, 0}, {2, 0, 0}, {1, 0, 0}});
  ASSERT_TRUE(back->Simplify());
  EXPECT_EQ(back->CountVertices(), 3) << "a reversal stays";
  EXPECT_FALSE(back->IsClosed());
  EXPECT_FALSE(Path({{0, 0, 0}, {1, 0, 0}})->Simplify());
}

TEST(LineGeometry, InsertGripSteps) {
  struct Case {
    const char* what;
    Points path;
    bool closed;
    CVector grip, inserted;
    int index;
  };
  // Past an end the step is a quarter of the last segment for length 4, which is 1, but 0.5 for
  // length 1, where a quarter would be 0.25. Towards a next vertex it is a plain quarter: 8 / 4 =
  // 2, and on the closed square 1 / 4 = 0.25.
  const Case cases[] = {
      {"past the end of length 1", {{0, 0, 0}, {1, 0, 0}}, false, {1, 0, 0}, {1.5, 0, 0}, 2},
      {"past the end of length 4", {{0, 0, 0}, {4, 0, 0}}, false, {4, 0, 0}, {5, 0, 0}, 2},
      {"a quarter along the next segment", {{0, 0, 0}, {4, 0, 0}, {4, 8, 0}}, false, {4, 0, 0}, {4, 2, 0}, 2},
      {"towards the first vertex when closed", kUnitSquare, true, {0, 1, 0}, {0, 0.75, 0}, 4},
  };
  for (const Case& c : cases) {
    auto line = Path(c.path, c.closed);
    CVector inserted;
    int index = -1;
    ASSERT_TRUE(line->InsertGrip(c.grip, inserted, index)) << c.what;
    EXPECT_EQ(inserted, c.inserted) << c.what;
    // The new vertex follows the grip's own: grip 3 of the closed square gives index 4, the end of
    // the list.
    EXPECT_EQ(index, c.index) << c.what;
    EXPECT_EQ(*line->GetVertexAt(index), c.inserted) << c.what;
  }
  CVector inserted;
  int index = -1;
  EXPECT_FALSE(Path(kUnitSquare)->InsertGrip(CVector(7, 7, 7), inserted, index));
}

TEST(LineGeometry, MoveAndDeleteGrips) {
  auto line = Path(kUnitSquare);
  // The grip is found within the vertex tolerance, 0.0005 off in y here, and the box follows the
  // moved vertex.
  EXPECT_TRUE(line->MoveGrip(CVector(1, 1.0005, 0), CVector(3, 3, 3)));
  EXPECT_EQ(line->GetBox().m_max, CVector(3, 3, 3));
  EXPECT_FALSE(line->MoveGrip(CVector(9, 9, 9), CVector()));
  EXPECT_TRUE(line->CanDeleteGrip());
  int index = -1;
  // Zero is returned although the vertex goes; its former index comes back through the argument.
  EXPECT_EQ(line->DeleteGrip(CVector(3, 3, 3), index), 0);
  EXPECT_EQ(index, 2);
  EXPECT_EQ(line->GetBox().m_max, CVector(1, 1, 0));
  EXPECT_FALSE(Path({{0, 0, 0}, {1, 0, 0}})->CanDeleteGrip());
}

TEST(LineGeometry, MoveEndToPrefersTheLessConnectedEnd) {
  struct Case {
    const char* what;
    bool inDocument;
    int atStart, atEnd;
    CVector target;
    Points moved;
  };
  // One unit from the start and 11 from the end, so a move of the end in the third case comes from
  // the connections and not from nearness.
  const CVector nearStart(-1, 0, 0);
  const Case cases[] = {
      {"no document: the nearer end", false, 0, 0, nearStart, {nearStart, {10, 0, 0}}},
      {"equally connected: the nearer end", true, 1, 1, nearStart, {nearStart, {10, 0, 0}}},
      {"start more connected: the end", true, 2, 1, nearStart, {{0, 0, 0}, nearStart}},
      {"end more connected: the start", true, 1, 3, CVector(11, 0, 0), {{11, 0, 0}, {10, 0, 0}}},
  };
  for (const Case& c : cases) {
    CCountingDocument document;
    document.atStart = c.atStart, document.atEnd = c.atEnd;
    auto line = Path({{0, 0, 0}, {10, 0, 0}});
    line->SetEndNode(0, 1);
    line->SetEndNode(1, 2);
    if (c.inDocument) line->SetDocument(&document);
    CVector old(7, 7, 7);
    ASSERT_TRUE(line->MoveEndTo(old, c.target)) << c.what;
    EXPECT_EQ(Vertices(*line), c.moved) << c.what;
  }
  auto line = Path({{0, 0, 0}, {10, 0, 0}});
  CVector old(7, 7, 7);
  EXPECT_TRUE(line->MoveEndTo(old, CVector(10.001, 0, 0)));
  EXPECT_EQ(old, CVector(7, 7, 7)) << "at an end already: nothing moves";
  EXPECT_FALSE(Path(kUnitSquare)->MoveEndTo(old, CVector()));
}

TEST(LineGeometry, TrimSplitsWhereTheSweptCutCrosses) {
  const CVector down(0, 0, -1);
  struct Case {
    const char* what;
    Points cut;
    int pieces;
  };
  // The cut lies at z = 5 and is swept down to the line at z = 0; in the first case it splits the
  // line at x = 2.
  const Case cases[] = {
      {"across the middle", {{2, -1, 5}, {2, 1, 5}}, 2},
      {"through an end vertex", {{0, -1, 5}, {0, 1, 5}}, 0},
      {"the sweep misses the edge", {{2, 0.5, 5}, {2, 1, 5}}, 0},
  };
  for (const Case& c : cases) {
    auto line = Path({{0, 0, 0}, {4, 0, 0}});
    line->SetHandle(40);
    line->SetHinges(450, 451);
    CVectorPtrArray cut;
    // The cut array holds bare pointers, and owned keeps the points alive until Trim has returned.
    // Growth of the vector moves the pointers, not the points.
    std::vector<std::unique_ptr<CVector>> owned;
    for (const CVector& p : c.cut) cut.Add(owned.emplace_back(std::make_unique<CVector>(p)).get());
    OwnedArray pieces;
    EXPECT_EQ(line->Trim(down, cut, false, pieces.array), c.pieces) << c.what;
    if (c.pieces != 2) continue;
    EXPECT_EQ(Vertices(pieces.At(0)), (Points{{0, 0, 0}, {2, 0, 0}}));
    EXPECT_EQ(Vertices(pieces.At(1)), (Points{{2, 0, 0}, {4, 0, 0}}));
    EXPECT_EQ(pieces.At(1).GetHandle(), 0);
    // Pieces are new entities without a handle and point back to the element they came from.
    EXPECT_EQ(pieces.At(1).GetLinkHandle(), 40);
    EXPECT_EQ(pieces.At(1).GetEndHinge(), 451) << "the pieces take the whole data";
  }
}

TEST(LineGeometry, ParallelCopies) {
  auto bar = Path({{0, 0, 0}, {4, 0, 0}});
  bar->SetHinges(450, 450);
  // The calls below share this array and a success appends one copy, hence At(0) to At(3).
  OwnedArray out;
  CVector foot;
  ASSERT_TRUE(bar->MakeParallel(CVector(9, 2, 0), foot, out.array));
  // For a single segment the foot may lie beyond its end, 9 against 4; a polyline needs it on a
  // segment, as the last check shows.
  EXPECT_EQ(foot, CVector(9, 0, 0));
  EXPECT_EQ(Vertices(out.At(0)), (Points{{0, 2, 0}, {4, 2, 0}}));
  EXPECT_FALSE(out.At(0).HasHinges()) << "the copy is assigned, not copied";

  auto open = Path({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 4, 0}});
  // The point is 1 to the right of the path, so the corner at (4, 0, 0) moves out to (5, -1, 0).
  ASSERT_TRUE(open->MakeParallel(CVector(1, -1, 0), foot, out.array));
  EXPECT_EQ(Vertices(out.At(1)), (Points{{0, -1, 0}, {5, -1, 0}, {5, 4, 0}}))
      << "the collinear segment adds no vertex; the next one's corner replaces the last";

  auto collinearLast = Path({{0, 0, 0}, {0, 4, 0}, {2, 4, 0}, {4, 4, 0}});
  ASSERT_TRUE(collinearLast->MakeParallel(CVector(-1, 1, 0), foot, out.array));
  EXPECT_EQ(Vertices(out.At(2)), (Points{{-1, 0, 0}, {-1, 5, 0}, {2, 5, 0}}));

  auto square = Path(kUnitSquare, true);
  ASSERT_TRUE(square->MakeParallel(CVector(0.5, -1, 0), foot, out.array));
  // The four sides move out by 1, the closing one included, so the copy runs from -1 to 2.
  EXPECT_EQ(Vertices(out.At(3)), (Points{{-1, -1, 0}, {2, -1, 0}, {2, 2, 0}, {-1, 2, 0}}));
  EXPECT_TRUE(out.At(3).IsClosed());
  EXPECT_FALSE(square->MakeParallel(CVector(5, 5, 0), foot, out.array)) << "no foot on a segment";
}

TEST(LineGeometry, IntersectionsAndExtension) {
  const auto bar = Path({{0, 0, 0}, {4, 0, 0}});
  CVector end, point;
  // This line passes 1 above the bar's level without touching its axis. The vertical plane through
  // it, x = 6, is cut instead.
  const auto skew = Path({{6, -1, 1}, {6, 1, 1}});
  ASSERT_TRUE(bar->IntersectWithEntity(*skew, CVector(), end, point));
  EXPECT_EQ(point, CVector(6, 0, 0));
  EXPECT_EQ(end, CVector(4, 0, 0));
  const auto parallel = Path({{0, 1, 0}, {4, 1, 0}});
  EXPECT_FALSE(bar->IntersectWithEntity(*parallel, CVector(), end, point)) << "parallel to its vertical plane too";

  CFloorDouble floor;
  const auto riser = Path({{0, 0, 0}, {0, 0, 1}});
  ASSERT_TRUE(riser->IntersectWithEntity(floor, CVector(), end, point));
  EXPECT_EQ(point, CVector(0, 0, 3));
  CWallDouble wall;
  // The pick point is 1 from x = 5 and 4 from x = 2.
  ASSERT_TRUE(bar->IntersectWithEntity(wall, CVector(6, 0, 0), end, point));
  EXPECT_EQ(point, CVector(5, 0, 0)) << "the face nearer the pick point";
  EXPECT_FALSE(bar->IntersectWithEntity(CEntity(), CVector(), end, point));

  auto extended = Path({{0, 0, 0}, {4, 0, 0}});
  CVector old;
  ASSERT_TRUE(extended->ExtendToEntity(*skew, CVector(), old, point));
  EXPECT_EQ(old, CVector(4, 0, 0));
  EXPECT_EQ(Vertices(*extended), (Points{{0, 0, 0}, {6, 0, 0}}));
  // Starts from the bar of 0 to 6 left by the step before: x = 2 is 2 from the start and 4 from
  // the end, so the start moves and the bar becomes shorter.
  ASSERT_TRUE(extended->ExtendToEntity(wall, CVector(1, 0, 0), old, point));
  EXPECT_EQ(Vertices(*extended), (Points{{2, 0, 0}, {6, 0, 0}})) << "face x = 2, the nearer end moves";
  auto crossing = Path({{-3, 5, 0}, {-3, 7, 0}});
  auto parallelLine = Path({{0, 5, 0}, {4, 5, 0}});
  ASSERT_TRUE(parallelLine->ExtendToEntity(*crossing, CVector(), old, point));
  EXPECT_EQ(Vertices(*parallelLine), (Points{{-3, 5, 0}, {4, 5, 0}}));
  CLine single;
  single.AddPointXYZ(0, 0, 0);
  // One vertex gives no direction to extend along, which throws instead of returning false.
  EXPECT_THROW(single.ExtendToPlane(CPlane(), CVector(), old, point), CInvalidArgException);
}
