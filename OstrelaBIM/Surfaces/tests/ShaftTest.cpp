// The shaft: measures, its record, world outlines at the plane and at two levels, the turn to a
// non-positive edge sum, vertex moves with their refusal, and the flip for a reversed normal.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "OstrelaBIM/Surfaces/Shaft.h"
#include "Platform/Core/tests/ArchiveBytes.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Summing (x2 - x1)(y2 + y1) over the edges gives 2 for this order and -2 for the next, the signs
// the prism test names.
const double kClockwise[] = {0, 0, 0, 1, 1, 1, 1, 0};
const double kCounterClockwise[] = {0, 0, 1, 0, 1, 1, 0, 1};

// Copies the coordinates, so a list taken before a call can be compared with the outline after it.
std::vector<double> Points(const CShaft& shaft) {
  return std::vector<double>(shaft.GetPoints(), shaft.GetPoints() + 2 * shaft.GetCount());
}

// Two points count as a closed outline, there and back along a length of 5, hence the perimeter
// 10. The clockwise square shows that the area comes out positive whatever the winding.
TEST(Shaft, Measures) {
  struct Case {
    const char* name;
    std::vector<double> points;
    double area, perimeter;
  } const cases[] = {
      {"no points", {}, 0, 0},
      {"one point", {1, 1}, 0, 0},
      {"two points", {0, 0, 3, 4}, 0, 10},
      {"a unit square, clockwise", {0, 0, 0, 1, 1, 1, 1, 0}, 1, 4},
  };
  for (const Case& c : cases) {
    const CShaft shaft(c.points.data(), int(c.points.size() / 2));
    EXPECT_NEAR(shaft.GetArea(), c.area, 1e-12) << c.name;
    EXPECT_NEAR(shaft.GetPerimeter(), c.perimeter, 1e-12) << c.name;
  }
}

// The normal along x puts the outline in the plane x = 2. Only the way there and back is checked,
// not the plane coordinates in between, so the choice of plane axes stays open.
TEST(Shaft, FromWorldPointsInThePlaneFrame) {
  const CVector normal(1, 0, 0);
  CShaft shaft(normal, {CVector(2, 0, 0), CVector(2, 1, 0), CVector(2, 1, 1)});
  ASSERT_EQ(shaft.GetCount(), 3);
  CVector back;
  ASSERT_TRUE(shaft.GetWorldPoint(normal, 2, 2, back));
  EXPECT_TRUE(back.IsEqual(CVector(2, 1, 1), 1e-12));
  // Index 3 is one past the last vertex.
  EXPECT_FALSE(shaft.GetWorldPoint(normal, 2, 3, back));
  EXPECT_EQ(CShaft(normal, {CVector(0, 0, 0), CVector(1, 0, 0)}).GetCount(), 0) << "below three points";
}

// A record is the count followed by two doubles for each vertex. Loading must refuse a count the
// record can't back and leave the shaft's own count as it was.
TEST(Shaft, RecordRoundTripAndBadCounts) {
  CShaft source(kCounterClockwise, 4);
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
  EXPECT_EQ(bytes.size(), sizeof(int) + sizeof kCounterClockwise);
  CShaft back;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(Points(back), Points(source));
  // A count of -1 is negative; 5 asks for 80 bytes of coordinates where the record holds 64.
  for (const int count : {-1, 5}) {
    std::vector<BYTE> bad = bytes;
    std::memcpy(bad.data(), &count, sizeof count);
    CShaft kept(kClockwise, 4);
    EXPECT_THROW(kv::test::LoadBytes(bad, [&](CArchive& ar) { kept.Serialize(ar); }), CArchiveException) << count;
    EXPECT_EQ(kept.GetCount(), 4);
  }
}

// The outline is reversed only when its edge sum is positive. That makes the sum negative, so a
// repeated call finds nothing to turn.
TEST(Shaft, PrismPointsTurnTheOutlineOnce) {
  struct Case {
    const char* name;
    const double* points;
    bool reversed;
  } const cases[] = {{"edge sum positive", kClockwise, true}, {"edge sum negative", kCounterClockwise, false}};
  for (const Case& c : cases) {
    CShaft shaft(c.points, 4);
    const std::vector<double> before = Points(shaft);
    shaft.ComputePrismPoints(CVector(0, 0, 1), nullptr, 0.2, -0.1, 3);
    std::vector<double> reversed;
    // Walks the vertices backwards but keeps each x before its y; reversing the flat list would
    // swap the coordinates.
    for (int i = 3; i >= 0; --i) reversed.insert(reversed.end(), {before[2 * i], before[2 * i + 1]});
    EXPECT_EQ(Points(shaft), c.reversed ? reversed : before) << c.name;
    const std::vector<double> once = Points(shaft);
    // The same two levels in the other order: with the plane at 3 they must still give 2.9 for the
    // bottom and 3.2 for the top.
    shaft.ComputePrismPoints(CVector(0, 0, 1), nullptr, -0.1, 0.2, 3);
    EXPECT_EQ(Points(shaft), once) << c.name << ": a second call leaves it";
    EXPECT_NEAR(shaft.GetBottomPoints()[0].z, 2.9, 1e-12) << "levels in either order";
    EXPECT_NEAR(shaft.GetTopPoints()[0].z, 3.2, 1e-12);
  }
}

// A count of 3 for four vertices is refused without writing, which the zero left in the buffer
// shows. Entries 3 and 5 are the x and z of the second vertex.
TEST(Shaft, WorldPointsNeedTheExactCount) {
  CShaft shaft(kCounterClockwise, 4);
  double xyz[12] = {};
  EXPECT_FALSE(shaft.GetWorldPoints(CVector(0, 0, 1), 1, xyz, 3));
  EXPECT_EQ(xyz[0], 0);
  ASSERT_TRUE(shaft.GetWorldPoints(CVector(0, 0, 1), 1, xyz, 4));
  EXPECT_DOUBLE_EQ(xyz[3], 1);
  EXPECT_DOUBLE_EQ(xyz[5], 1);
}

TEST(Shaft, MovingAVertexOntoAnotherIsRefused) {
  CShaft shaft(kCounterClockwise, 4);
  const CVector up(0, 0, 1);
  kv::MessageBoxScript boxes;
  // The refusal reports through a message box, so its answer has to be scripted before the move is
  // tried.
  boxes.Answer(IDOK);
  EXPECT_FALSE(shaft.MoveVertex(up, 0, CVector(0, 0, 0), CVector(1, 1, 0)));
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0], "No es posible mover el vértice a la posición de otro ya existente");
  EXPECT_EQ(Points(shaft), std::vector<double>(kCounterClockwise, kCounterClockwise + 8));
  // The accepted move changes vertex 0 to (-1, -1); the call after it names a starting point where
  // no vertex lies and fails.
  EXPECT_TRUE(shaft.MoveVertex(up, 0, CVector(0, 0, 0), CVector(-1, -1, 0)));
  EXPECT_DOUBLE_EQ(shaft.GetPoints()[0], -1);
  EXPECT_FALSE(shaft.MoveVertex(up, 0, CVector(5, 5, 0), CVector(6, 6, 0))) << "no vertex there";
}

// With the normal negated the same plane z = 2 has the distance -2. The flipped shaft must give
// the old corners when read with both negated. The expected list keeps the first vertex and runs
// the others backwards, since the winding reverses when seen from the other side.
TEST(Shaft, FlipKeepsTheWorldOutline) {
  CShaft shaft(kCounterClockwise, 4);
  const CVector up(0, 0, 1);
  ASSERT_EQ(shaft.Flip(up, 2), 1);
  const double expected[] = {0, 0, 0, 1, 1, 1, 1, 0};
  for (int i = 0; i < 4; ++i) {
    CVector p;
    shaft.GetWorldPoint(up.Negated(), -2, i, p);
    EXPECT_TRUE(p.IsEqual(CVector(expected[2 * i], expected[2 * i + 1], 2), 1e-12)) << i;
  }
  CShaft two(kCounterClockwise, 2);
  // Below three points there is no outline to flip, and the result is 0.
  EXPECT_EQ(two.Flip(up, 0), 0);
}

TEST(Shaft, TestsInThePlane) {
  const CShaft shaft(kCounterClockwise, 4);
  EXPECT_TRUE(shaft.IsPointInside(0.5, 0.5));
  EXPECT_FALSE(shaft.IsPointInside(1.5, 0.5));
  // The point lies 0.0005 outside the side x = 1, within the tolerance of 0.001.
  EXPECT_TRUE(shaft.IsOnOutline(1.0005, 0.5, 0.001));
  EXPECT_FALSE(shaft.IsOnOutline(0.5, 0.5, 0.001));
}

}  // namespace
