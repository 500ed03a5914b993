// Surface loads: kinds, arrow lengths, the top points of non-uniform loads, the record, transforms
// and grips.
#include <gtest/gtest.h>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Linear/SLoad.h"
#include "Platform/Core/tests/ArchiveBytes.h"
#include "Platform/Ui/MessageBox.h"

namespace {

const CVector kUp(0, 0, 1);

CSLoad Flat(const std::vector<CVector>& points, bool closed, double elevation = 0) {
  return CSLoad(kUp, points, closed, elevation);
}

// Arrow i's length and whether it points along the load's direction.
double ArrowLength(CSLoad& load, int i, bool& along) {
  // Both outlines are read below, so they have to be built first, and again after each SetLoad.
  // This is why the load is not const.
  load.BuildRenderPoints(nullptr, CSLoad::kDisplayScale);
  const CVector arrow = load.GetBaseOutline()[i] - load.GetTopOutline()[i];
  // The arrow runs from the top point to the base point, so a positive product means that it
  // points the way the load acts.
  along = arrow.Dot(load.GetDirection()) > 0;
  return arrow.Length();
}

TEST(SLoad, KindsByPointsAndTheClosedFlag) {
  struct Case {
    const char* name;
    int points;
    bool closed;
    bool point, line, area;
  };
  // The flag alone does not make an area: two closed points are neither a line nor an area, and so
  // have no perimeter either.
  const Case cases[] = {
      {"one point", 1, false, true, false, false}, {"an open polyline", 3, false, false, true, false},
      {"a closed polygon", 3, true, false, false, true}, {"two closed points", 2, true, false, false, false},
      {"no points", 0, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<CVector> points;
    // Points on a parabola, (0,0), (1,1), (2,4), are never in one line, so three of them enclose a
    // real area.
    for (int i = 0; i < c.points; ++i) points.emplace_back(i, i * i, 0);
    const CSLoad load = Flat(points, c.closed);
    EXPECT_EQ(load.IsPointLoad(), c.point);
    EXPECT_EQ(load.IsLineLoad(), c.line);
    EXPECT_EQ(load.IsAreaLoad(), c.area);
    // Values no real length or area can have, so a write on a refused call would show.
    double length = -1, area = -1;
    EXPECT_EQ(load.GetPerimeter(length) != 0, c.line || c.area);
    EXPECT_EQ(load.GetArea(area) != 0, c.area);
    if (!c.line && !c.area) {
      EXPECT_EQ(length, -1) << "left untouched";
    }
  }
}

TEST(SLoad, ArrowLengthsOfAPointLoad) {
  struct Case {
    double m1, length;
    bool along;
  };
  // The lengths are held between 0.25 and 1.5: 10 is raised to the lower limit, and 50000 gets no
  // more than 10000 does. A load of 0 still has the shortest arrow, but it does not point along
  // the direction.
  const Case cases[] = {{10, 0.25, true}, {10000, 1.5, true}, {50000, 1.5, true}, {0, 0.25, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m1);
    CSLoad load = Flat({CVector(1, 1, 0)}, false);
    load.SetLoad(CVector(0, 0, -3), c.m1, c.m1, c.m1);
    bool along = false;
    EXPECT_NEAR(ArrowLength(load, 0, along), c.length, 1e-12);
    EXPECT_EQ(along, c.along);
  }
}

TEST(SLoad, NonUniformTopsLieOnThePlaneOfTheFirstThree) {
  CSLoad load = Flat({CVector(0, 0, 0), CVector(2, 0, 0), CVector(2, 2, 0), CVector(0, 2, 0)}, true);
  load.SetLoad(CVector(0, 0, -1), 1, 2, 3);
  // With 0 in place of kDisplayScale the tops stand at the load values themselves. The load acts
  // downwards, so a value of 1 puts the top at z = 1 above a base at 0.
  load.BuildRenderPoints(nullptr, 0);
  EXPECT_NEAR(load.GetTopOutline()[0].z, 1, 1e-12);
  EXPECT_NEAR(load.GetTopOutline()[2].z, 3, 1e-12);
  EXPECT_NEAR(load.GetTopOutline()[3].z, 2, 1e-12) << "1 + 3 - 2 on the plane";
  // A direction parallel to that plane: no arrow beyond the third point.
  load.SetLoad(CVector(1, 0, 0), 0, 2, 2);
  load.BuildRenderPoints(nullptr, 0);
  EXPECT_EQ(load.GetTopOutline()[3], load.GetBaseOutline()[3]);
}

TEST(SLoad, RecordsReadBack) {
  // A load without points has to survive the round trip as well as a closed triangle.
  for (int n : {0, 3}) {
    SCOPED_TRACE(n);
    std::vector<CVector> points;
    for (int i = 0; i < n; ++i) points.emplace_back(i, 2 * i, 5);
    CSLoad source = Flat(points, n > 2, 5);
    source.SetLoad(CVector(0, 0, -2), 4, 5, 6);
    const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
    CSLoad back;
    kv::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    ASSERT_EQ(back.PointCount(), n);
    EXPECT_DOUBLE_EQ(back.GetModulus(2), 6);
    // The direction comes back with length 1: the 2 in (0, 0, -2) is not kept, and the size of the
    // load lies in the three values.
    EXPECT_EQ(back.GetDirection(), CVector(0, 0, -1));
    if (n) {
      EXPECT_DOUBLE_EQ(back.GetContourY(2), 4);
    }
    EXPECT_EQ(back.IsClosed(), n > 2);
  }
  std::vector<BYTE> damaged = kv::test::StoreBytes([](CArchive& ar) { Flat({CVector(0, 0, 0)}, false).Serialize(ar); });
  CEntity entity;
  // The entity part comes first in the record, so storing a bare CEntity measures it; the point
  // count starts 8 bytes after that.
  const std::size_t countAt = kv::test::StoreBytes([&](CArchive& ar) { entity.Serialize(ar); }).size() + 8;
  // Sets the high byte of the little-endian count, turning 1 into 0x10000001, over 268 million
  // points. Loading has to end in the archive's exception.
  damaged[countAt + 3] = 0x10;
  CSLoad back;
  EXPECT_THROW(kv::test::LoadBytes(damaged, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException);
}

TEST(SLoad, AMirrorThatTurnsTheNormalDownIsTurnedBackUp) {
  CSLoad load = Flat({CVector(0, 0, 2), CVector(3, 0, 2), CVector(3, 1, 2)}, true, 2);
  load.SetLoad(CVector(0, 0, -1), 1, 1, 1);
  CMat4x4 mirror;
  // This one entry makes the matrix a mirror in z; x and y pass unchanged, so (3, 0, 2) becomes
  // (3, 0, -2).
  mirror.m[2][2] = -1;
  EXPECT_EQ(load.Transform(mirror), 1);
  CVector normal;
  load.GetNormal(0, normal);
  EXPECT_EQ(normal, kUp);
  // Only the normal is turned back. The load pointed down before the mirror and points up after
  // it.
  EXPECT_EQ(load.GetDirection(), kUp) << "the direction follows the mirror";
  CVector p;
  ASSERT_TRUE(load.GetVertex(1, p));
  EXPECT_EQ(p, CVector(3, 0, -2));
}

TEST(SLoad, ItsOwnPlacementWithoutASurface) {
  const CSLoad load(CVector(1, 0, 0), {CVector(0, 0, 0)}, false, 0);
  CMat4x4 placement;
  ASSERT_EQ(load.GetPlacementMatrix(kPi / 2, placement), 1);
  CMat4x4 plane;
  ASSERT_EQ(load.GetPlacementMatrix(0, plane), 1);
  // Points are row vectors, multiplied from the left. The angle turns the placement about the
  // normal, so local X at a quarter turn has to match local Y at angle 0.
  const CVector turned = CVector(1, 0, 0) * placement, localY = CVector(0, 1, 0) * plane;
  EXPECT_NEAR(turned.Distance(localY), 0, 1e-12) << "local X turned a quarter is the plane's Y";
  EXPECT_NEAR((CVector(0, 0, 1) * plane).x, 1, 1e-12) << "local Z along the normal";
}

TEST(SLoad, AGripOntoAnotherPointIsRefused) {
  CSLoad load = Flat({CVector(0, 0, 0), CVector(2, 0, 0), CVector(2, 2, 0)}, true);
  kv::MessageBoxScript boxes;
  // Each refusal that shows a message box needs its own answer set beforehand; the moves further
  // down that set none expect no box.
  boxes.Answer(IDOK);
  EXPECT_EQ(load.MovePoint(CVector(0, 0, 0), CVector(2, 2, 0)), 0);
  EXPECT_EQ(boxes.Texts(), std::vector<CString>{"No es posible mover el vértice a la posición de otro ya existente"});
  // A refused move leaves the vertex where it was.
  EXPECT_DOUBLE_EQ(load.GetContourX(0), 0);
  boxes.Answer(IDOK);
  // The target is free but lies 0.5 above the load's plane.
  EXPECT_EQ(load.MovePoint(CVector(0, 0, 0), CVector(1, 1, 0.5)), 0);
  EXPECT_EQ(boxes.Texts().back(), "El punto no es válido pues no se encuentra en el plano de la superficie.");
  // The first argument finds the vertex and the second is its new place: free and in the plane, so
  // the move is accepted.
  EXPECT_EQ(load.MovePoint(CVector(0, 0, 0), CVector(-1, 0, 0)), 1);
  EXPECT_DOUBLE_EQ(load.GetContourX(0), -1);
  EXPECT_EQ(load.MovePoint(CVector(5, 5, 0), CVector(6, 6, 0)), 0) << "no grip there";
}

}  // namespace
