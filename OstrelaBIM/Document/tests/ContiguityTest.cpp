// Spaces against each other in a small building: how much of a face touches another space, what
// lies beyond a wall panel, a slab, a roof or an opening, and which spaces lie across an edge.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "OstrelaBIM/Document/tests/BuildingFixture.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"

namespace {

class Contiguity : public BuildingTest {
 protected:
  void SetUp() override { Build(); }
  int Find(int space, int element, int index, DWORD flags = 0, int capacity = 8, double spacing = 0.5) {
    buffer.assign(std::size_t(capacity) + 2, -7.0);
    return doc.FindContiguousPrisms(space, element, index, spacing, 0.05, flags, buffer.data(), capacity);
  }
  CVector Direction() const { return CVector(buffer[1], buffer[2], buffer[3]); }
  std::vector<double> buffer;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

TEST_F(Contiguity, FaceOfASpaceAgainstTheOthers) {
  // A room E beside B over half of B's far face (x = 8, y 0..2).
  const double half[8] = {8, 0, 10, 0, 10, 2, 8, 2};
  doc.AddEntity(new CPrism(half, 4, 0, kStorey), false, calculation, 0);
  struct Case {
    const char* what;
    int space, face;
    double spacing, distance, percentage;
    int answer;
  } cases[] = {
      {"A's face towards B, half of it", roomA, 1, 0.4, 0.05, 50, 2},
      {"all of it", roomA, 1, 0.4, 0.05, 100, 2},
      {"1 % of 80 points is no point at all", roomA, 1, 0.4, 0.05, 1, 1},
      {"the façade face touches no space", roomA, 0, 0.4, 0.05, 50, 1},
      {"B's far face, half against E", roomB, 1, 0.4, 0.05, 40, 2},
      {"more than the half asked", roomB, 1, 0.4, 0.05, 80, 3},
      {"a spacing over a quarter of the face samples at the quarter", roomA, 1, 10, 0.05, 50, 2},
      {"the base is no side face", roomA, 4, 0.4, 0.05, 50, -1},
      {"a negative face", roomA, -1, 0.4, 0.05, 50, -1},
      {"not a space", facade, 0, 0.4, 0.05, 50, -1},
      {"spacing not a number", roomA, 1, kNaN, 0.05, 50, -1},
      {"no distance", roomA, 1, 0.4, 0, 50, -1},
      {"more samples than the cap", roomA, 1, 1e-4, 0.05, 50, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(doc.CheckForContiguousPrisms(c.space, c.face, c.spacing, c.distance, c.percentage), c.answer) << c.what;
}

TEST_F(Contiguity, OneSpaceAloneAnswersBeforeSampling) {
  calculation->SetFlags(layer_flags::kCalculation, false, 0);
  const double box[8] = {0, 0, 1, 0, 1, 1, 0, 1};
  CLayer* alone = doc.m_layers.CreateLayer("Solo", 7, layer_flags::kVisible | layer_flags::kCalculation);
  const int space = doc.AddEntity(new CPrism(box, 4, 0, 1), false, alone, 0);
  EXPECT_EQ(doc.CheckForContiguousPrisms(space, 4, kNaN, 0.05, 50), 1) << "neither the face nor the spacing looked at";
}

TEST_F(Contiguity, ElementsBoundingASpace) {
  // The party wall seen from A: B beyond, +x away from A, its whole panel against A.
  ASSERT_EQ(Find(roomA, party, 0), 1);
  EXPECT_NEAR(buffer[0], 12, 1e-9);
  EXPECT_TRUE(Direction().IsEqual(CVector(1, 0, 0), 1e-9));
  EXPECT_EQ(buffer[4], roomB);
  EXPECT_NEAR(buffer[5], 12, 1e-9);
  // The slab seen from C: A below it, under C's half only.
  ASSERT_EQ(Find(roomC, slab, 0), 1);
  EXPECT_TRUE(Direction().IsEqual(CVector(0, 0, -1), 1e-9));
  EXPECT_NEAR(buffer[0], 16, 1e-9);
  EXPECT_EQ(buffer[4], roomA);
  EXPECT_NEAR(buffer[5], 16, 1e-9);
  // The ground slab seen from a hall under both rooms: A and B above it, each with its half.
  const double hall[8] = {0, 0, 8, 0, 8, 4, 0, 4};
  const int below = doc.AddEntity(new CPrism(hall, 4, -kStorey, kStorey), false, calculation, 0);
  ASSERT_EQ(Find(below, ground, 0), 2);
  EXPECT_TRUE(Direction().IsEqual(CVector(0, 0, 1), 1e-9));
  EXPECT_NEAR(buffer[0], 32, 1e-9);
  EXPECT_EQ(buffer[4], roomA);
  EXPECT_NEAR(buffer[5], 16, 1e-9);
  EXPECT_EQ(buffer[6], roomB);
  EXPECT_NEAR(buffer[7], 16, 1e-9);
  // With room for one handle only, every neighbour is still counted.
  ASSERT_EQ(Find(below, ground, 0, 0, 5), 2);
  EXPECT_EQ(buffer[4], roomA);
  EXPECT_EQ(buffer[5], -7) << "the pair's second value did not fit";
  // A sloped surface through B is tested in place: only B itself holds its points.
  const double t = 2 * std::tan(30 * kPi / 180);
  const int through = AddSurface({CVector(5, 1, 1), CVector(7, 1, 1), CVector(7, 3, 1 + t), CVector(5, 3, 1 + t)});
  EXPECT_EQ(Find(roomB, through, 0), 0);
  EXPECT_GT(buffer[0], 0);
  ASSERT_EQ(Find(roomB, through, 0, 0x10000), 1) << "the space itself a candidate";
  EXPECT_EQ(buffer[4], roomB);
  EXPECT_NEAR(buffer[5], buffer[0], 1e-9);
  // The door on the façade: A behind it, nothing in front, the host wall left out.
  ASSERT_EQ(Find(roomA, door, 0), 0);
  EXPECT_GT(buffer[0], 0);
  EXPECT_TRUE(Direction().IsEqual(CVector(0, -1, 0), 1e-9));
}

TEST_F(Contiguity, SlopesOfSurfaces) {
  ASSERT_GE(Find(roomB, roof, 0), 0);
  EXPECT_TRUE(Direction().IsEqual(CVector(0, 0, 1), 1e-12)) << "a roof at 30 degrees counts as level";
  for (double degrees : {1.0, 60.0}) {
    const double t = std::tan(degrees * kPi / 180) * 4;
    const int tilted = AddSurface({CVector(4, 0, 3), CVector(8, 0, 3), CVector(8, 4, 3 + t), CVector(4, 4, 3 + t)});
    ASSERT_GE(Find(roomB, tilted, 0), 0) << degrees;
    CVector normal;
    Get<CSurface>(tilted).GetNormal(0, normal);
    normal.Normalize();
    EXPECT_TRUE(Direction().IsEqual(normal, 1e-9) || Direction().IsEqual(normal.Negated(), 1e-9))
        << degrees << " degrees is not sloped";
  }
  // Beside A, touching no space on either face: +N.
  const int beside = AddSurface({CVector(4.02, 0, 1.5), CVector(5, 0, 1.5), CVector(5, 1, 1.5), CVector(4.02, 1, 1.5)});
  CVector normal;
  Get<CSurface>(beside).GetNormal(0, normal);
  ASSERT_EQ(Find(roomA, beside, 0), 0);
  EXPECT_TRUE(Direction().IsEqual(normal, 1e-9));
  EXPECT_EQ(buffer[0], 0);
}

TEST_F(Contiguity, RefusedElements) {
  const int tiny = AddWall({CVector(0, 0, 0), CVector(0.008, 0, 0)}, kStorey);
  const int small = AddWall({CVector(0, 0, 0), CVector(0.0081, 0, 0)}, kStorey);
  struct Case {
    const char* what;
    int space, element, index, capacity;
    double spacing;
    int answer;
  } cases[] = {
      {"capacity below 4", roomA, party, 0, 3, 0.5, -1},
      {"not a space", facade, party, 0, 8, 0.5, -2},
      {"no such element", roomA, 999999, 0, 8, 0.5, -3},
      {"a space is no element", roomA, roomB, 0, 8, 0.5, -3},
      {"no such panel", roomA, party, 1, 8, 0.5, -4},
      {"a panel of 0.008 samples too finely", roomA, tiny, 0, 8, 0.5, -5},
      {"one a little longer does: the façade beyond", roomA, small, 0, 8, 0.5, 1},
      {"spacing not a number", roomA, party, 0, 8, kNaN, -1},
      {"more samples than the cap", roomA, slab, 0, 8, 1e-4, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(Find(c.space, c.element, c.index, 0, c.capacity, c.spacing), c.answer) << c.what;
  // Boxes far apart: zeros and nothing found.
  const int far = AddWall({CVector(50, 0, 0), CVector(52, 0, 0)}, kStorey);
  EXPECT_EQ(Find(roomA, far, 0), 0);
  EXPECT_EQ(std::vector<double>(buffer.begin(), buffer.begin() + 5), (std::vector<double>{0, 0, 0, 0, -7}));
}

TEST_F(Contiguity, EdgeOfASpace) {
  // Two unit cubes side by side: P's edge at x = 1 over y 10..11, Q beyond it.
  const double p[8] = {0, 10, 1, 10, 1, 11, 0, 11}, q[8] = {1, 10, 2, 10, 2, 11, 1, 11};
  const int first = doc.AddEntity(new CPrism(p, 4, 0, 1), false, calculation, 0);
  const int second = doc.AddEntity(new CPrism(q, 4, 0, 1), false, calculation, 0);
  std::vector<double> result(8, -7.0);
  // Reached by the second and fourth probes (out, and out and up), listed once.
  ASSERT_EQ(doc.FindEdgeContiguousPrisms(first, 1, 2, 0.3, 0.05, 0, result.data(), 8), 1);
  EXPECT_EQ(result[0], 1);
  EXPECT_TRUE(CVector(result[1], result[2], result[3]).IsEqual(CVector(1, 0, -1) * (0.05 / std::sqrt(2)), 1e-12))
      << "the outward diagonal first";
  EXPECT_EQ(result[4], second);
  EXPECT_NEAR(result[5], 1.0, 1e-12) << "four samples of 0.25 each";
  EXPECT_EQ(result[6], -7);
  // The samples themselves, centred, through the working form.
  CEntsGroup spaces;
  spaces.Add(doc.m_layers.FindEntity(second));
  CPointsCloud cloud;
  ASSERT_EQ(doc.FindContiguousPrismsOfEdge(first, 1, 2, spaces, true, nullptr, 0, &cloud, 0.3, 0.05), 1);
  std::vector<CPointsCloudPoint*> points;
  cloud.AppendPointsTo(points);
  ASSERT_EQ(points.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(points[i]->y, 10.125 + 0.25 * double(i), 1e-12);
  EXPECT_EQ(cloud.GetFirstInteger(), first);
  EXPECT_TRUE(cloud.GetReferenceAxis().IsEqual(CVector(0, 1, 0), 1e-12));
  // From the first end, five samples.
  ASSERT_EQ(doc.FindContiguousPrismsOfEdge(first, 1, 2, spaces, false, nullptr, 0, &cloud, 0.3, 0.05), 1);
  EXPECT_EQ(cloud.GetPointCount(), 5);

  struct Case {
    const char* what;
    int space, i, j, capacity;
    double spacing;
    int answer;
  } cases[] = {
      {"capacity below 4", first, 1, 2, 3, 0.3, -1},
      {"not a space", facade, 1, 2, 8, 0.3, -2},
      {"no such vertex", first, 1, 9, 8, 0.3, -3},
      {"an edge of no length", first, 1, 1, 8, 0.3, -4},
      {"spacing not a number", first, 1, 2, 8, kNaN, -1},
      {"more samples than the cap", first, 1, 2, 8, 1e-7, -1},
      {"the vertical edge at vertex 1", first, 1, 5, 8, 0.3, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(doc.FindEdgeContiguousPrisms(c.space, c.i, c.j, c.spacing, 0.05, 0, result.data(), c.capacity), c.answer)
        << c.what;
}
