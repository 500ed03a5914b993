// The pyramid: its base plane from world points, the top points of a true pyramid and of a
// frustum, measures, transforms that keep the height positive, and its record.
#include <gtest/gtest.h>

#include "OstrelaBIM/Entities/Pyramid.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

// Counter-clockwise at z 0, with area 4 and perimeter 8.
const std::vector<CVector> kSquare = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};

// The apex stays at (1, 1, 3) whatever the height, so the height decides the shape: 3 reaches the
// apex, 1.5 cuts a frustum halfway and 0 leaves the flat base.
std::unique_ptr<CPyramid> Square(double height, bool closed = true, const std::vector<CVector>& base = kSquare) {
  return CPyramid::FromData(base, closed, CVector(1, 1, 3), height);
}

// Coefficients of ax + by + cz + d = 0, so the level z = 5 is (0, 0, 1, -5).
CPlane Plane(double a, double b, double c, double d) {
  CPlane p;
  p.Set(a, b, c, d);
  return p;
}

TEST(Pyramid, TruePyramidAndFrustum) {
  const auto pyramid = Square(3);
  ASSERT_TRUE(pyramid);
  EXPECT_TRUE(pyramid->GetNormalRef().IsEqual(CVector(0, 0, 1), 1e-12));
  EXPECT_DOUBLE_EQ(pyramid->GetElevation(), 0);
  EXPECT_DOUBLE_EQ(pyramid->GetBaseArea(), 4);
  EXPECT_DOUBLE_EQ(pyramid->GetLength(), 8);
  EXPECT_TRUE(pyramid->GetBox().m_min.IsEqual(CVector(0, 0, 0), 1e-12));
  EXPECT_TRUE(pyramid->GetBox().m_max.IsEqual(CVector(2, 2, 3), 1e-12));
  // Builds the outlines read below and returns their number of points. In a true pyramid the top
  // outline has as many points as the base, with all of them at the apex.
  const int n = pyramid->BuildRenderPoints(nullptr);
  for (int i = 0; i < n; ++i) EXPECT_TRUE(pyramid->GetTopOutline()[i].IsEqual(CVector(1, 1, 3), 1e-12)) << i;

  const auto frustum = Square(1.5);
  frustum->BuildRenderPoints(nullptr);
  // Each base vertex moves 1.5 / 3 = half of the way to the apex: (0, 0) goes to (0.5, 0.5).
  const CVector tops[] = {{0.5, 0.5, 1.5}, {1.5, 0.5, 1.5}, {1.5, 1.5, 1.5}, {0.5, 1.5, 1.5}};
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(frustum->GetTopOutline()[i].IsEqual(tops[i], 1e-12)) << i;
}

TEST(Pyramid, ClockwiseBaseFacesUp) {
  const std::vector<CVector> clockwise(kSquare.rbegin(), kSquare.rend());
  const auto pyramid = Square(3, true, clockwise);
  EXPECT_TRUE(pyramid->GetNormalRef().IsEqual(CVector(0, 0, 1), 1e-12));
  const int n = pyramid->BuildRenderPoints(nullptr);
  // Sums the shoelace terms, twice the signed area; it would be negative if the render base kept
  // the clockwise order of the input.
  double twiceArea = 0;
  for (int i = 0; i < n; ++i) {
    const CVector& a = pyramid->GetBaseOutline()[i];
    const CVector& b = pyramid->GetBaseOutline()[(i + 1) % n];
    twiceArea += a.x * b.y - b.x * a.y;
  }
  EXPECT_GT(twiceArea, 0) << "the render base runs counter-clockwise";
}

// Too few points give a null pointer, so callers have to test the result before using it.
TEST(Pyramid, FewerThanThreePointsMakeNone) {
  EXPECT_FALSE(CPyramid::FromData({{0, 0, 0}, {1, 0, 0}}, true, CVector(0, 0, 1), 1));
  EXPECT_FALSE(CPyramid::FromData({}, true, CVector(0, 0, 1), 1));
}

TEST(Pyramid, PlanesAndOpenBases) {
  std::vector<CVector> high = kSquare;
  for (CVector& p : high) p.z = 5;
  const auto pyramid = CPyramid::FromData(high, true, CVector(1, 1, 8), 3);
  EXPECT_DOUBLE_EQ(pyramid->GetElevation(), 5);
  EXPECT_EQ(pyramid->IsInPlane(Plane(0, 0, 1, -5)), 1);
  // The same plane with its normal reversed must be recognised too; 0.002 away is already another
  // plane.
  EXPECT_EQ(pyramid->IsInPlane(Plane(0, 0, -1, 5)), 1);
  EXPECT_EQ(pyramid->IsInPlane(Plane(0, 0, 1, -5.002)), 0);
  const auto open = Square(3, false);
  EXPECT_DOUBLE_EQ(open->GetBaseArea(), 0);
  // Without the closing edge three sides of 2 remain, and an open base counts no area.
  EXPECT_DOUBLE_EQ(open->GetLength(), 6);
}

TEST(Pyramid, TransformsKeepTheHeightPositive) {
  struct Case {
    const char* name;
    CMat4x4 m;
    double height;
    CVector normal;
  };
  // Both start as the identity. The mirror sends the apex to z -3; rather than turn the height
  // negative, Transform turns the normal down and keeps 3.
  CMat4x4 twice, mirror;
  for (int i = 0; i < 3; ++i) twice.m[i][i] = 2;
  mirror.m[2][2] = -1;
  const Case cases[] = {{"a scale of 2", twice, 6, CVector(0, 0, 1)},
                        {"a mirror in the base plane", mirror, 3, CVector(0, 0, -1)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto pyramid = Square(3);
    pyramid->Transform(c.m);
    EXPECT_NEAR(pyramid->GetHeight(), c.height, 1e-12);
    EXPECT_TRUE(pyramid->GetNormalRef().IsEqual(c.normal, 1e-12));
    pyramid->BuildRenderPoints(nullptr);
    EXPECT_TRUE(pyramid->GetTopOutline()[0].IsEqual(pyramid->GetApex(), 1e-9)) << "still a true pyramid";
  }
  // A flat pyramid has no apex side to settle the normal, so either direction is accepted after
  // the turn.
  const auto flat = Square(0);
  CMat4x4 turn;
  turn.SetRotationX(kPi / 2);
  flat->Transform(turn);
  EXPECT_TRUE(flat->GetNormalRef().IsEqual(CVector(0, -1, 0), 1e-9) ||
              flat->GetNormalRef().IsEqual(CVector(0, 1, 0), 1e-9));
  CVector first;
  ASSERT_TRUE(flat->GetPoint(0, first));
  // The elevation is measured along the normal, so this holds whichever direction was chosen.
  EXPECT_NEAR(first.Dot(flat->GetNormalRef()), flat->GetElevation(), 1e-9);
}

TEST(Pyramid, VerticesAndClosePoints) {
  const auto pyramid = Square(1.5);
  CVector out(9, 9, 9);
  // Level 2 is the apex, even for a frustum whose top lies at 1.5.
  EXPECT_TRUE(pyramid->GetVertexAtLevel(3, 2, out));
  EXPECT_TRUE(out.IsEqual(CVector(1, 1, 3), 1e-12));
  // A value the pyramid does not contain, to show that the next call returns true and yet leaves
  // it alone.
  out = CVector(9, 9, 9);
  EXPECT_TRUE(pyramid->GetVertexAtLevel(0, 3, out));
  EXPECT_TRUE(out.IsEqual(CVector(9, 9, 9), 0)) << "level 3 writes nothing";
  EXPECT_FALSE(pyramid->GetVertexAtLevel(4, 0, out));
  double xyz[12];
  EXPECT_FALSE(pyramid->GetPoints(xyz, 3));
  EXPECT_TRUE(pyramid->GetPoints(xyz, 4));
  // The second point is about 0.0007 from the first, under the limit of 0.001. The result is the
  // number of vertices left, not the number removed.
  const auto repeated = Square(3, true, {{0, 0, 0}, {0.0005, 0.0005, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
  EXPECT_EQ(repeated->RemoveClosePoints(0.001), 4);
}

TEST(Pyramid, Record) {
  // The entity part is stored separately so that its length can be taken off, leaving the
  // pyramid's own bytes.
  const std::vector<BYTE> entityPart = kv::test::StoreBytes([](CArchive& ar) { CEntity().Serialize(ar); });
  CPyramid fresh;
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { fresh.Serialize(ar); });
  const std::vector<BYTE> expected = kv::test::StoreBytes([&](CArchive& ar) {
    CEntity().Serialize(ar);
    // Three ints, two doubles and two vectors of three doubles: 12 + 16 + 48 = 76 bytes. The third
    // int is the vertex count, and each vertex adds two doubles, 16 bytes.
    ar << int(1) << int(0) << int(0) << 0.0 << 1.0;
    CVector(0, 0, 1).Serialize(ar);
    CVector(0, 0, 1).Serialize(ar);
  });
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(bytes.size() - entityPart.size(), 76u);

  const auto source = Square(1.5);
  const std::vector<BYTE> stored = kv::test::StoreBytes([&](CArchive& ar) { source->Serialize(ar); });
  EXPECT_EQ(stored.size() - entityPart.size(), 76u + 4 * 16);
  CPyramid back;
  kv::test::LoadBytes(stored, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_DOUBLE_EQ(back.GetBaseArea(), 4);
  EXPECT_TRUE(back.GetBox().m_max.IsEqual(CVector(2, 2, 1.5), 1e-12));
  // A count far beyond the bytes left is a damaged record, not an array to allocate.
  std::vector<BYTE> damaged = stored;
  // Offset 8 is the vertex count, lowest byte first. With the highest byte left at 0 it becomes
  // 0x00FFFFFF, a large positive number, so it has to be refused for its size and not for its
  // sign.
  damaged[entityPart.size() + 8] = 0xFF;
  damaged[entityPart.size() + 9] = 0xFF;
  damaged[entityPart.size() + 10] = 0xFF;
  EXPECT_THROW(kv::test::LoadBytes(damaged, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException);
}

}  // namespace
