// The polygon mesh: revolution and sweep grids, quads and their faces, moved copies, the empty
// box, and its record with the bad grids it refuses.
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Entities/PolygonMesh.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

// Builds meshes by revolving, sweeping and ruling, or by loading archive records written by hand,
// and checks their vertices, quads, boxes and exploded faces. A mesh is a grid of M rows by N
// columns, and a direction that is closed gains the quads joining its last line to its first. The
// handmade records hold the entity part, rows, columns, two bytes, the vertex count and the
// vertices, so they must keep to the order that the mesh's Serialize reads.
const double kProfile[] = {1, 0, 0, 2, 0, 1, 1, 0, 2};

// Turns the profile points (1, 0, 0), (2, 0, 1) and (1, 0, 2) about the Z axis: one row per
// division, one column per point, closed along M.
CPolygonMesh Revolved(int divisions) {
  return CPolygonMesh::Revolution(CVector(0, 0, 0), CVector(0, 0, 1), kProfile, 3, divisions);
}

// CObArray holds bare pointers and deletes nothing itself, so the faces that Explode hands over
// must be freed here.
void DeleteAll(CObArray& objects) {
  for (INT_PTR i = 0; i < objects.GetSize(); ++i) delete objects[i];
  objects.RemoveAll();
}

// The list with fewer points is spread evenly along its length to the other's count, round the
// loop when closed.
TEST(PolygonMesh, RuledBetweenTwoLists) {
  const double kRoot2 = std::sqrt(2.0);
  const std::vector<CVector> segment = {{0, 0, 0}, {4, 0, 0}};
  const std::vector<CVector> square = {{0, 0, 1}, {4, 0, 1}, {4, 4, 1}, {0, 4, 1}};
  // An open list has one interval fewer than its points, so the segment of length 4 is cut every 4
  // / 3. A closed one has as many intervals as points: the triangle's third point lies 4 + 2
  // sqrt(2) along the loop, which is 2 sqrt(2) up its second edge.
  const struct {
    std::vector<CVector> first;
    bool firstClosed;
    std::vector<CVector> second;
    bool secondClosed;
    std::vector<CVector> vertices;
    bool closedN;
  } cases[] = {
      {segment, false, square, false,
       {{0, 0, 0}, {4.0 / 3, 0, 0}, {8.0 / 3, 0, 0}, {4, 0, 0}, {0, 0, 1}, {4, 0, 1}, {4, 4, 1}, {0, 4, 1}}, false},
      // Round the closed triangle: 2 + sqrt(2) apart along its perimeter of 8 + 4 sqrt(2).
      {square, true, {{0, 0, 2}, {4, 0, 2}, {4, 4, 2}}, true,
       {{0, 0, 1}, {4, 0, 1}, {4, 4, 1}, {0, 4, 1}, {0, 0, 2}, {2 + kRoot2, 0, 2}, {4, 2 * kRoot2, 2}, {1 + kRoot2, 1 + kRoot2, 2}},
       true},
      // A list of no length gives its one point everywhere.
      {{{1, 1, 1}, {1, 1, 1}}, false, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, true,
       {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, false},
  };
  for (const auto& c : cases) {
    const CPolygonMesh mesh = CPolygonMesh::Ruled(c.first, c.firstClosed, c.second, c.secondClosed);
    EXPECT_EQ(mesh.GetRows(), 2);
    // Among these cases N is closed just where both lists are; one open list leaves the grid open.
    EXPECT_EQ(mesh.IsClosedN(), c.closedN);
    EXPECT_FALSE(mesh.IsClosedM());
    ASSERT_EQ(mesh.GetVertices().size(), c.vertices.size());
    for (std::size_t i = 0; i < c.vertices.size(); ++i)
      EXPECT_TRUE(mesh.GetVertices()[i].IsEqual(c.vertices[i], 1e-12)) << i;
  }
  // A single point is too short for a list, even one of no length needs two, and the result is an
  // empty mesh.
  EXPECT_EQ(CPolygonMesh::Ruled({{0, 0, 0}}, false, square, false).GetVertices().size(), 0u);
}

TEST(PolygonMesh, RevolutionOfFourDivisions) {
  const CPolygonMesh mesh = Revolved(4);
  EXPECT_EQ(mesh.GetRows(), 4);
  EXPECT_EQ(mesh.GetColumns(), 3);
  EXPECT_TRUE(mesh.IsClosedM());
  EXPECT_FALSE(mesh.IsClosedN());
  ASSERT_EQ(mesh.GetVertices().size(), 12u);
  // Closed along M, the four rows have four gaps, the last back to row 0, and three columns have
  // two: 4 * 2 = 8. Open rows would give 6.
  EXPECT_EQ(mesh.GetQuads().size(), 8u);
  // A quarter turn about +Z carries (2, 0, 1) onto the Y axis.
  EXPECT_NEAR(std::abs(mesh.Vertex(1, 1).y), 2, 1e-12);
  EXPECT_NEAR(mesh.Vertex(1, 1).x, 0, 1e-12);
  // Row 0 reaches x = 2 and row 2, half a turn on, x = -2. An odd number of divisions has no row
  // there, so the box would fall short on that side.
  EXPECT_NEAR(mesh.GetBox().m_max.x, 2, 1e-12);
  EXPECT_NEAR(mesh.GetBox().m_min.x, -2, 1e-12);
  EXPECT_EQ(Revolved(0).GetVertices().size(), 0u);
}

TEST(PolygonMesh, ExplodesIntoItsQuads) {
  CPolygonMesh mesh = Revolved(4);
  mesh.SetColor(5);
  CObArray faces;
  // Explode returns 1 for success and not the number of faces, which is the size of the array.
  EXPECT_EQ(mesh.Explode(faces), 1);
  ASSERT_EQ(faces.GetSize(), 8);
  const auto* face = dynamic_cast<CFace3D*>(faces[0]);
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(face->GetColor(), 5);
  DeleteAll(faces);
}

TEST(PolygonMesh, OneOpenRowExplodesIntoNothing) {
  const CVector row[3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  // The record is written by hand to get one row of three points, open both ways. It is a valid
  // record, so it loads, but without a second row there is nothing to span a quad.
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) {
    CEntity().Serialize(ar);
    ar << 1 << 3 << BYTE(0) << BYTE(0);
    ar.WriteCount(3);
    for (const CVector& v : row) ar.WriteObject(&v);
  });
  CPolygonMesh open;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { open.Serialize(ar); });
  ASSERT_EQ(open.GetVertices().size(), 3u);
  EXPECT_EQ(open.GetQuads().size(), 0u);
  CObArray faces;
  EXPECT_EQ(open.Explode(faces), 0);
  EXPECT_EQ(faces.GetSize(), 0);
}

TEST(PolygonMesh, SweepCarriesTheSectionAlongThePath) {
  const double path[] = {0, 0, 0, 0, 0, 5, 0, 0, 10};
  const double section[] = {1, 0, 0, 0, 1, 0, -1, 0, 0, 0, -1, 0};
  const CPolygonMesh tube = CPolygonMesh::Sweep(path, 3, false, section, 4, true);
  EXPECT_EQ(tube.GetRows(), 3);
  EXPECT_EQ(tube.GetColumns(), 4);
  // Two gaps between the rows times four round the closed section make 8.
  EXPECT_EQ(tube.GetQuads().size(), 8u);
  for (int row = 0; row < 3; ++row)
    for (int c = 0; c < 4; ++c) {
      const CVector& v = tube.Vertex(row, c);
      // The path climbs 5 a point, so the height gives the row. The distance from the axis is
      // checked instead of x and y, which leaves the section free to be turned about the path.
      EXPECT_NEAR(v.z, 5 * row, 1e-9);
      EXPECT_NEAR(std::hypot(v.x, v.y), 1, 1e-9);
    }
  // One path point gives no direction to sweep along, and the mesh comes out empty.
  EXPECT_EQ(CPolygonMesh::Sweep(path, 1, false, section, 4, true).GetVertices().size(), 0u);
}

TEST(PolygonMesh, MovedCopyAndEmptyBox) {
  const CPolygonMesh mesh = Revolved(4);
  CMat4x4 move;
  // The translation sits in the fourth row of the matrix, so this moves the copy by 7 along Z.
  move.m[3][2] = 7;
  const CPolygonMesh moved(mesh, move);
  EXPECT_NEAR(moved.GetBox().m_min.z, 7, 1e-12);
  EXPECT_NEAR(mesh.GetBox().m_min.z, 0, 1e-12);
  CPolygonMesh emptied = mesh;
  emptied.FreeVertices();
  // With no vertices left there is nothing to measure, and the update must not reset the box.
  emptied.UpdateBoundingCube();
  EXPECT_NEAR(emptied.GetBox().m_max.z, 2, 1e-12) << "the previous box stays";
}

TEST(PolygonMesh, ArchiveRoundTrip) {
  CPolygonMesh source = Revolved(5);
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
  CPolygonMesh back;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.GetRows(), 5);
  EXPECT_EQ(back.GetColumns(), 3);
  EXPECT_TRUE(back.IsClosedM());
  ASSERT_EQ(back.GetVertices().size(), source.GetVertices().size());
  for (size_t i = 0; i < source.GetVertices().size(); ++i)
    EXPECT_TRUE(back.GetVertices()[i].IsEqual(source.GetVertices()[i], 0)) << i;
}

// A mesh record of M × N with count copies of one element (from the second on, references to it).
std::vector<BYTE> MeshRecord(int rows, int columns, int count, const CObject* element) {
  // The count is written apart from rows and columns so that a record can contradict itself.
  return kv::test::StoreBytes([&](CArchive& ar) {
    CEntity().Serialize(ar);
    ar << rows << columns << BYTE(0) << BYTE(0);
    ar.WriteCount(count);
    // The same object again is written as a reference to the first.
    for (int i = 0; i < count; ++i) ar.WriteObject(element);
  });
}

TEST(PolygonMesh, BadRecordsAreArchiveErrors) {
  const CVector vertex(1, 2, 3);
  const CMat4x4 notAVertex;
  struct Case {
    const char* name;
    std::vector<BYTE> bytes;
  };
  std::vector<BYTE> truncated = MeshRecord(2, 2, 4, &vertex);
  truncated.resize(truncated.size() - 10);
  const std::vector<BYTE> countPastTheEnd = kv::test::StoreBytes([&](CArchive& ar) {
    CEntity().Serialize(ar);
    // 300 * 200 = 60000 agrees with the count below, so only the absence of the vertices makes
    // this record bad.
    ar << 300 << 200 << BYTE(0) << BYTE(0);
    ar.WriteCount(60000);
  });
  // Several records pass the simple size check and must fail on something else: -2 * -2 is 4, the
  // count given, and in the last case 1 * 2 matches but the second vertex is a reference to the
  // first.
  const Case cases[] = {
      {"M x N differs from the vertex count", MeshRecord(2, 3, 4, &vertex)},
      {"a negative size", MeshRecord(-2, -2, 4, &vertex)},
      {"an element that is not a vector", MeshRecord(1, 2, 2, &notAVertex)},
      {"a null element", MeshRecord(1, 1, 1, nullptr)},
      {"cut short", truncated},
      {"a count past the bytes left", countPastTheEnd},
      {"a vertex that is another's", MeshRecord(1, 2, 2, &vertex)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from a mesh of 3 * 3 = 9 vertices, so that a load which changed the vertices before
    // throwing would show.
    CPolygonMesh back = Revolved(3);
    EXPECT_THROW(kv::test::LoadBytes(c.bytes, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException);
    EXPECT_EQ(back.GetVertices().size(), 9u) << "nothing taken from a bad record";
  }
}

}  // namespace
