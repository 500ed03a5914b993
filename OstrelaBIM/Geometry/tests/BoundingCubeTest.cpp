/*
 * Checks CBoundingCube through its corners and queries: how it gathers points, where its
 * tolerances end, and what transforming, archiving and listing a box yield. Vectors are compared
 * with CVector's ==, which allows 1e-8 per component, whereas archive bytes must match exactly.
 * The expected values follow from small boxes that can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "OstrelaBIM/Geometry/BoundingCube.h"
#include "OstrelaNum/OstrelaNum.h"
#include "TestSupport.h"

namespace {
// Builds a box from two points; the second array is optional and passed as null here.
CBoundingCube Box(CVector a, CVector b) {
  const CVector points[2] = {a, b};
  return CBoundingCube(points, nullptr, 2);
}
}  // namespace

TEST(BoundingCube, FromPointerArrays) {
  CVector a(1, 2, 3), b(-1, 5, 0);
  CVectorPtrArray one;
  one.Add(&a);
  const CBoundingCube single(one);
  // One point makes no box: both corners stay null although the point is (1,2,3).
  EXPECT_TRUE(single.m_min.IsNull());
  EXPECT_TRUE(single.m_max.IsNull());
  one.Add(&b);
  const CBoundingCube two(one);
  // Each axis is taken by itself, so the corner (-1,2,0) mixes both points and is neither of them.
  EXPECT_TRUE(two.m_min == CVector(-1, 2, 0));
  EXPECT_TRUE(two.m_max == CVector(1, 5, 3));
}

TEST(BoundingCube, FromValueArraysAndEmpty) {
  const CVector first[2] = {CVector(0, 0, 0), CVector(1, 1, 1)};
  const CVector second[2] = {CVector(-2, 0, 0), CVector(0, 0, 9)};
  CBoundingCube box(first, second, 2);
  // Both arrays count: x = -2 and z = 9 come from the second one.
  EXPECT_TRUE(box.m_min == CVector(-2, 0, 0));
  EXPECT_TRUE(box.m_max == CVector(1, 1, 9));
  // A count of zero resets the box instead of keeping its earlier corners.
  box.SetFromPoints(first, nullptr, 0);
  EXPECT_TRUE(box.m_max.IsNull());
}

TEST(BoundingCube, AddAnEmptyBoxStretchesToTheOrigin) {
  CBoundingCube box = Box(CVector(10, 10, 10), CVector(11, 11, 11));
  // A default box is not "nothing" but the single point at the origin, so adding it pulls the
  // minimum from 10 down to 0.
  box.Add(CBoundingCube());
  EXPECT_TRUE(box.m_min.IsNull());
  EXPECT_TRUE(box.m_max == CVector(11, 11, 11));
  CBoundingCube unordered;
  unordered.m_min = CVector(3, 0, 0);
  unordered.m_max = CVector(1, 2, 2);
  CBoundingCube ordered;
  // The corners have x = 3 and x = 1 in the wrong order; they are sorted per axis.
  ordered.SetFromCorners(unordered);
  EXPECT_TRUE(ordered.m_min == CVector(1, 0, 0));
}

TEST(BoundingCube, IntersectionTolerances) {
  const CBoundingCube a = Box(CVector(0, 0, 0), CVector(1, 1, 1));
  struct Case {
    double gap;
    bool intersects;
  } const cases[] = {{0.0, true}, {1e-8, true}, {2e-8, false}, {-0.5, true}};
  for (const Case& c : cases) {
    const CBoundingCube b = Box(CVector(1 + c.gap, 0, 0), CVector(2, 1, 1));
    EXPECT_EQ(a.Intersects(b), c.intersects) << c.gap;
  }
  // A gap of 1e-4 lies between the two tolerances, so the explicit 1e-3 accepts what the default
  // rejects.
  const CBoundingCube far = Box(CVector(1 + 1e-4, 0, 0), CVector(2, 1, 1));
  EXPECT_TRUE(a.IntersectsTol(far, 1e-3));
  EXPECT_FALSE(a.Intersects(far));
  // The boxes are 4 apart in z, which the XY test must ignore.
  EXPECT_TRUE(a.IntersectsXY(Box(CVector(0, 0, 5), CVector(1, 1, 6))));
  EXPECT_TRUE(a.ContainsPoint(CVector(1 + 1e-8, 0.5, 0.5)));
  EXPECT_FALSE(a.ContainsPoint(CVector(1 + 2e-8, 0.5, 0.5)));
}

TEST(BoundingCube, TouchesFacesUsesInnerSlabs) {
  const CBoundingCube a = Box(CVector(0, 0, 0), CVector(10, 10, 10));
  EXPECT_TRUE(a.TouchesFaces(Box(CVector(10, 4, 4), CVector(12, 6, 6)), 0.1));
  EXPECT_FALSE(a.TouchesFaces(Box(CVector(4, 4, 4), CVector(6, 6, 6)), 0.1));  // inside, away from faces
  // Within 0.1 of the top face at z = 10 without reaching it, which shows that the tolerance works
  // inwards as well.
  EXPECT_TRUE(a.TouchesFaces(Box(CVector(4, 4, 9.95), CVector(6, 6, 9.99)), 0.1));
}

TEST(BoundingCube, TransformedAndCorners) {
  const CBoundingCube unit = Box(CVector(0, 0, 0), CVector(1, 1, 1));
  CMat4x4 m;
  m.SetRotationZ(kPi / 4);
  const CBoundingCube turned = unit.Transformed(m);
  // The turned unit square is measured across its diagonal: x runs from -0.7071 to 0.7071, and the
  // new box is larger than the old one in x and y.
  EXPECT_NEAR(turned.m_max.x - turned.m_min.x, std::sqrt(2.0), 1e-12);
  EXPECT_NEAR(turned.m_max.y - turned.m_min.y, std::sqrt(2.0), 1e-12);
  CVector c[8];
  unit.GetCorners(c);
  // Pins the corner numbering, which code that indexes the array depends on.
  EXPECT_TRUE(c[2] == CVector(1, 1, 0));
  EXPECT_TRUE(c[7] == CVector(0, 1, 1));
  EXPECT_TRUE(unit.GetCenter() == CVector(0.5, 0.5, 0.5));
}

TEST(BoundingCube, FaceCentres) {
  // Three different edge lengths, so a mix-up of axes cannot pass unnoticed. Front is the low y
  // side and back the high one.
  const CBoundingCube box = Box(CVector(1, 2, 3), CVector(3, 6, 9));  // 2 x 4 x 6
  struct Case {
    const char* face;
    CVector centre;
    CVector expected;
  } const cases[] = {
      {"bottom", box.GetBottomCenter(), {2, 4, 3}}, {"top", box.GetTopCenter(), {2, 4, 9}},
      {"front", box.GetFrontCenter(), {2, 2, 6}},   {"back", box.GetBackCenter(), {2, 6, 6}},
      {"right", box.GetRightCenter(), {3, 4, 6}},   {"left", box.GetLeftCenter(), {1, 4, 6}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(c.centre == c.expected) << c.face << ": " << c.centre.x << " " << c.centre.y << " " << c.centre.z;
    EXPECT_EQ(c.centre.w, 1.0) << c.face;
  }
}

TEST(BoundingCube, ArchiveRecordIsTwoCorners) {
  const CBoundingCube box = Box(CVector(-1, -2, -3), CVector(4, 5, 6));
  CBoundingCube copy = box;
  const std::vector<BYTE> bytes = StoreToBytes(copy);
  // Six doubles, the minimum corner first: 48 bytes without w or any header.
  EXPECT_EQ(bytes, BytesOf<double>({-1, -2, -3, 4, 5, 6}));
  CBoundingCube loaded;
  LoadFromBytes(loaded, bytes);
  EXPECT_TRUE(loaded == box);
  // Twice CVector's 32, and so not the 48 bytes stored above.
  EXPECT_EQ(box.GetDataSize(), 64);
}

TEST(BoundingCube, InfoTextTree) {
  RecordingTree tree;
  Box(CVector(0, 0, 0), CVector(1, 2, 3)).GetInfoText(tree, 0);
  ASSERT_EQ(tree.items.size(), 6u);
  // The accented letter is expected as the single Latin-1 byte 0xED, not as a UTF-8 pair.
  EXPECT_EQ(tree.items[0].text, "Espacio m\xEDnimo ocupado en SCU");
  EXPECT_EQ(tree.items[0].image, 21);
  EXPECT_EQ(tree.items[1].parent, 1);
  // rfind from position 0 that returns 0 means "starts with"; the rest of the number format is
  // left open.
  EXPECT_EQ(tree.items[1].text.rfind("Menor coordenada: ( 0", 0), 0u);
  // The decimal sign is asked for at run time, so the test holds under a comma as well as a point.
  EXPECT_EQ(CString(tree.items[4].text), "Distancia Y: 2" + nuGetSDecimal() + "0000");
  EXPECT_EQ(tree.items[4].image, 28);
  EXPECT_EQ(tree.items[5].image, 27);
}
