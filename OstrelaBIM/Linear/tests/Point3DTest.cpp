// The point entity: shape, the extra-point flag, rotation, grips and its archive record by
// document version.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "../../Render/Primitives/tests/GlCapture.h"
#include "LinearTestDocument.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Linear/Point3D.h"
#include "OstrelaBIM/Linear/PointSymbol.h"
#include "OstrelaBIM/Model/ArchiveVersionScope.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

// Points are checked in four settings: alone, through archive records of several document
// versions, drawn into a capture of the GL primitives, and carrying a symbol made from a block.
// The records are written field by field by PointRecord, so reading is tested against a layout
// that does not depend on the point's own writing. For symbols the fixture puts its own maker in
// place and gives it back afterwards, and the symbol double keeps what the point passed to it.
TEST(Point3D, Defaults) {
  const CPoint3D point;
  EXPECT_EQ(point.GetShape(), 403);
  EXPECT_EQ(point.GetPointCount(), 1);
  EXPECT_FALSE(point.HasAttachedSymbol());
  // p starts away from the origin, so the check below shows that GetVertex wrote it.
  CVector p(1, 1, 1), q;
  EXPECT_TRUE(point.GetVertex(0, p));
  EXPECT_EQ(p, CVector(0, 0, 0));
  EXPECT_FALSE(point.GetVertex(1, q));
  EXPECT_EQ(point.GetTypeName(), "Punto 3D");
}

TEST(Point3D, GripsMoveWithinAThousandth) {
  struct Case {
    const char* name;
    double offset;
    int moved;
  };
  // The two offsets stand on either side of 0.001, the distance within which a grip is taken.
  const Case cases[] = {{"0.0009 away", 0.0009, 1}, {"0.0011 away", 0.0011, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPoint3D point(CVector(1, 2, 3), 403);
    EXPECT_EQ(point.MovePoint(CVector(1 + c.offset, 2, 3), CVector(5, 5, 5)), c.moved);
    EXPECT_EQ(point.GetPositionRef(), c.moved ? CVector(5, 5, 5) : CVector(1, 2, 3));
    // The box has to follow a move, and to stay put when the grip was missed.
    EXPECT_EQ(point.GetBox().m_min, point.GetPositionRef());
  }
  CPoint3D point(CVector(1, 2, 3), 403);
  // The grip is hit exactly, but the target is only 5e-9 away, which counts as no move and answers
  // 0.
  EXPECT_EQ(point.MovePoint(CVector(1, 2, 3), CVector(1, 2, 3 + 5e-9)), 0) << "the same place";
}

// A point record as a document of the version writes it: the entity part, the shape, from version
// 6 the rotation, from 7 the block name and an empty symbol array, then the position.
std::vector<BYTE> PointRecord(int version) {
  CLinearTestDocument document;
  // The version must be in force before anything is written, since CEntity::Serialize below takes
  // no version from the caller.
  const CArchiveVersionScope versionInForce(version);
  return kv::test::StoreBytes([&](CArchive& ar) {
    ar.m_pDocument = &document;
    // The entity part of documents before version 8: handle, flags, colour, label, tool data, box.
    if (version < 8) {
      // The type of each value fixes how many bytes it takes; a wider one would shift all that
      // follows.
      ar << int(12) << DWORD(0) << short(7) << CString() << int(0);
      CBoundingCube().Serialize(ar);
    } else {
      CEntity entity;
      entity.SetHandle(12);
      entity.Serialize(ar);
    }
    // 417 differs from the default shape 403, so a shape that was not read would show.
    ar << short(417);
    if (version >= 6) ar << 0.5;
    if (version >= 7) {
      ar << CString();
      // This empty count takes two bytes and is what the damaged-record test overwrites.
      ar.WriteCount(0);
    }
    CVector(1, 2, 3).Serialize(ar);
  });
}

TEST(Point3D, ArchivesOfVersionsFiveSixAndSevenRead) {
  struct Case {
    int version;
    double rotation;
  };
  // A version 5 record holds no rotation, so 0 is expected; later ones give the stored 0.5.
  const Case cases[] = {{5, 0}, {6, 0.5}, {7, 0.5}, {kModelArchiveVersion, 0.5}};
  static_assert(kModelArchiveVersion >= 12, "the current entity part");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    CLinearTestDocument document;
    const CArchiveVersionScope versionInForce(c.version);
    CPoint3D back;
    // The 9 must not survive loading. For version 5 nothing in the record replaces it, so the
    // reader itself has to set 0.
    back.SetRotation(9);
    kv::test::LoadBytes(PointRecord(c.version), [&](CArchive& ar) {
      ar.m_pDocument = &document;
      back.Serialize(ar);
    });
    EXPECT_EQ(back.GetHandle(), 12);
    EXPECT_EQ(back.GetShape(), 417);
    EXPECT_DOUBLE_EQ(back.GetRotation(), c.rotation);
    EXPECT_EQ(back.GetPositionRef(), CVector(1, 2, 3));
    EXPECT_FALSE(back.HasAttachedSymbol());
  }
}

TEST(Point3D, TheCurrentRecordReadsBack) {
  CPoint3D source(CVector(1, 2, 3), 417);
  source.SetRotation(0.5);
  // Unlike the records by version, no document is set on the archive here: a point without a
  // symbol needs none.
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
  CPoint3D back;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.GetShape(), 417);
  EXPECT_DOUBLE_EQ(back.GetRotation(), 0.5);
  EXPECT_EQ(back.GetPositionRef(), CVector(1, 2, 3));
}

TEST(Point3D, ADamagedSymbolCountIsRefused) {
  std::vector<BYTE> bytes = PointRecord(kModelArchiveVersion);
  // The count of the symbol array, just before the 24 bytes of the position.
  bytes[bytes.size() - 26] = 0xFE;
  // The last 24 bytes are three doubles and the two before them the count. With the low byte first
  // it reads 0x7FFE, or 32766 symbols, far more than the bytes left could hold.
  bytes[bytes.size() - 25] = 0x7F;
  CPoint3D back;
  EXPECT_THROW(kv::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException);
}

class Point3DDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    // Display lists belong to a GL context, so one must be current before CreateViewLists.
    ASSERT_TRUE(EnsureGlContext());
    CreateViewLists();
  }
  static CCapture Drawn(CPoint3D& point, DWORD flags) {
    return CaptureDrawing([&] { point.Draw(flags, nullptr); });
  }
};

TEST_F(Point3DDrawing, AnExtraPointShowsOnlyToRequestsThatAskForIt) {
  CPoint3D point(CVector(1, 1, 0), 440);
  point.AddFlags(CPoint3D::kExtraPoint);
  double extents[6];
  // The rectangle is far larger than the window, so a refusal can only come from the flag and not
  // from the position.
  RECT everything{-10000, -10000, 10000, 10000};
  EXPECT_TRUE(Drawn(point, 0).empty());
  EXPECT_FALSE(point.GetExtents(0, CMat4x4::Identity, extents));
  EXPECT_FALSE(point.IsInsideRect(0, everything));
  EXPECT_FALSE(Drawn(point, CPoint3D::kShowExtraPoints).empty());
  EXPECT_TRUE(point.GetExtents(int(CPoint3D::kShowExtraPoints), CMat4x4::Identity, extents));
  EXPECT_DOUBLE_EQ(extents[0], 1);
  // The window tests run inside a capture because they need its projection. ReadProjectionState
  // has to come before ProjectToWindow, which works from the state it read.
  CaptureDrawing([&] {
    EXPECT_TRUE(point.IsInsideRect(int(CPoint3D::kShowExtraPoints), everything));
    POINT at{0, 0};
    ReadProjectionState();
    ProjectToWindow(1, 1, 0, at);
    EXPECT_TRUE(point.HitTest(CPoint3D::kShowExtraPoints, at, 3));
    EXPECT_FALSE(point.HitTest(0, at, 3));
    // The box lies around the point and includes its left edge but not its right one. With the
    // point at x = 100 and a reach of 3, a cursor at 97 hits and one at 103 misses.
    EXPECT_FALSE(point.HitTest(CPoint3D::kShowExtraPoints, POINT{at.x + 3, at.y}, 3)) << "right edge out";
    EXPECT_TRUE(point.HitTest(CPoint3D::kShowExtraPoints, POINT{at.x - 3, at.y}, 3)) << "left edge in";
  });
}

// The largest move of a vertex between two drawings of the same primitives.
double LargestShift(const CCapture& a, const CCapture& b) {
  // Drawings with different primitives cannot be compared vertex by vertex, so the answer is a
  // shift too large to pass for none.
  if (a.size() != b.size()) return 1e9;
  double shift = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].vertices.size() != b[i].vertices.size()) return 1e9;
    // Differences in x and y are taken separately and the largest single one is kept; z plays no
    // part.
    for (std::size_t k = 0; k < a[i].vertices.size(); ++k)
      shift = std::max({shift, std::fabs(a[i].vertices[k].x - b[i].vertices[k].x),
                        std::fabs(a[i].vertices[k].y - b[i].vertices[k].y)});
  }
  return shift;
}

TEST_F(Point3DDrawing, TheDragPreviewDrawsTheMarkerMoved) {
  CPoint3D point(CVector(0, 0, 0), 440);
  // The first distinct point serves as the reference, which works because both drawings send the
  // marker's vertices in the same order.
  const auto at = [](const CCapture& capture) { return DistinctPoints(capture).front(); };
  const CCapturedVertex still = at(Drawn(point, 0));
  const CCapturedVertex moved =
      at(CaptureDrawing([&] { point.DrawWithPointMoved(CVector(0, 0, 0), CVector(2, 1, 0), 0, 0); }));
  // The marker moves by the target minus the grip, here (2, 1), while the stored position is left
  // alone.
  EXPECT_NEAR(moved.x - still.x, 2, 1e-3);
  EXPECT_NEAR(moved.y - still.y, 1, 1e-3);
  EXPECT_EQ(point.GetPositionRef(), CVector(0, 0, 0)) << "the point stays";
}

TEST_F(Point3DDrawing, RotationsWithinAThousandthAreNotApplied) {
  CPoint3D point(CVector(0, 0, 0), 440);
  const auto drawn = [&] { return CaptureDrawing([&] { point.Draw(0, nullptr); }, 0.5); };
  const CCapture unrotated = drawn();
  ASSERT_FALSE(unrotated.empty());
  point.SetRotation(0.0005);
  // 0.0005 is under the limit of 0.001, so the drawing must be identical and the comparison is
  // exact. The 0.002 below is over it and must move at least one vertex.
  EXPECT_EQ(LargestShift(drawn(), unrotated), 0);
  point.SetRotation(0.002);
  EXPECT_GT(LargestShift(drawn(), unrotated), 1e-5);
}

}  // namespace

namespace {

// A block reference that stands for a point: its block's name and its placement.
class CSymbolDouble : public CEntity, public IPointSymbol {
 public:
  CString GetRefBlockName() const override { return name; }
  // Parameters that leave it as large as the given box.
  bool ComputeFromParams(IModelDocument*) override {
    m_box.SetFromPoints(corners, nullptr, 2);
    return true;
  }
  // As constructed, the two corners coincide and the box has no extent. A test that wants the
  // symbol kept must move one of them before ComputeFromParams.
  CVector corners[2];
  void SetMatrix(const CMat4x4& m) override { placement = m; }
  int AddToProjection(IHiddenLineProjector&, const CMat4x4*, DWORD viewOptions) const override {
    // The method is const, so the list it fills is mutable. Each entry is the view options of one
    // call.
    projectedUnder.push_back(viewOptions);
    return 1;
  }
  CString name;
  CMat4x4 placement;
  mutable std::vector<DWORD> projectedUnder;
};

// One block, Soporte, is within reach of the document, and symbols are made as CSymbolDouble. That
// is what lets the tests cast GetBlockRef() down to the double.
class Point3DSymbols : public ::testing::Test {
 protected:
  void SetUp() override {
    CObArray entities;
    entities.Add(new CPoint3D(CVector(0, 0, 0), 403));
    blocks.AddBlock(new CBlock("Soporte", "", 0, entities, nullptr));
    document.blocks = &blocks;
    // The maker is shared beyond this fixture, so the one in force before is kept for TearDown to
    // put back.
    previous = SetPointSymbolMaker([](const CBlock& block, const CMat4x4& m) -> CEntity* {
      auto* symbol = new CSymbolDouble;
      symbol->name = block.GetName();
      symbol->placement = m;
      return symbol;
    });
  }
  void TearDown() override { SetPointSymbolMaker(previous); }

  CBlockTable blocks;
  CLinearTestDocument document;
  PointSymbolMaker previous = nullptr;
};

TEST_F(Point3DSymbols, TheSameBlockKeepsItsSymbolAndAnUnknownOneRemovesIt) {
  CPoint3D point(CVector(1, 2, 3), 403);
  point.SetHandle(8);
  EXPECT_EQ(point.SetSymbolByNormal(&document, "Soporte", CVector(0, 0, 1), 0), 1);
  const CEntity* symbol = point.GetBlockRef();
  ASSERT_NE(symbol, nullptr);
  EXPECT_EQ(point.GetBlockName(), "Soporte");
  EXPECT_EQ(symbol->GetHandle(), 8) << "the symbol shares the point's handle";
  EXPECT_EQ(point.SetSymbolByNormal(&document, "Soporte", CVector(0, 0, 1), kPi / 2), 1);
  // The same pointer shows that the symbol was placed anew and not replaced.
  EXPECT_EQ(point.GetBlockRef(), symbol);
  const CMat4x4& placement = static_cast<const CSymbolDouble*>(symbol)->placement;
  // The matrix works on row vectors: a quarter turn takes X to Y, so m[0][1] is the sine, 1. The
  // translation stands in row 3, and m[3][2] is the point's z, 3.
  EXPECT_NEAR(placement.m[0][1], 1, 1e-12) << "turned a quarter about Z";
  EXPECT_NEAR(placement.m[3][2], 3, 1e-12) << "at the point";
  point.AddFlags(0x20);
  // Flags added to the point are passed on to its symbol.
  EXPECT_TRUE(symbol->TestFlags(0x20));
  auto& placed = *static_cast<CSymbolDouble*>(point.GetBlockRef());
  // The unit box gives the symbol an extent; without one the next call would drop it.
  placed.corners[1] = CVector(1, 1, 1);
  EXPECT_TRUE(point.ComputeFromParams(&document));
  EXPECT_EQ(point.GetBox().m_max, CVector(1, 1, 1)) << "the point's box is the symbol's";
  EXPECT_TRUE(point.HasAttachedSymbol());
  // An unknown name answers 1 as well, so the result does not tell whether the point has a symbol;
  // HasAttachedSymbol does.
  EXPECT_EQ(point.SetSymbolByNormal(&document, "Ninguno", CVector(0, 0, 1), 0), 1);
  EXPECT_FALSE(point.HasAttachedSymbol());
  EXPECT_TRUE(point.GetBlockName().IsEmpty());
  // A symbol whose parameters leave it without extent gives way to the marker.
  point.SetSymbolByNormal(&document, "Soporte", CVector(0, 0, 1), 0);
  // The earlier symbol was removed, so this is a new one whose corners coincide again.
  ASSERT_TRUE(point.HasAttachedSymbol());
  EXPECT_TRUE(point.ComputeFromParams(&document));
  EXPECT_FALSE(point.HasAttachedSymbol());
}

TEST_F(Point3DSymbols, ASolidViewProjectsTheSymbolEvenUnderTheMarker) {
  // The symbol double never calls the projector, so an empty AddPolygon is enough.
  struct NoProjection : IHiddenLineProjector {
    void AddPolygon(int, const CVector*, int, const CVector&, short, int) override {}
  } projector;
  // The symbol is projected when the marker does not cover it or when the view is solid. The extra
  // bit in the last case shows that the view options arrive whole and not just the solid bit.
  const struct {
    const char* what;
    bool markerOver;
    DWORD view;
    bool projected;
  } cases[] = {{"symbol shown, wire view", false, 0, true},
               {"marker over the symbol, wire view", true, 0, false},
               {"marker over the symbol, solid view", true, kViewSolid | 0x1000, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CPoint3D point(CVector(1, 2, 3), 403);
    ASSERT_EQ(point.SetSymbolByNormal(&document, "Soporte", CVector(0, 0, 1), 0), 1);
    point.SetFlags(CPoint3D::kMarkerOverSymbol, c.markerOver);
    point.AddToProjection(projector, nullptr, c.view);
    const auto& symbol = *static_cast<const CSymbolDouble*>(point.GetBlockRef());
    // One entry means the symbol was asked exactly once, with the options unchanged; an empty list
    // means it was skipped.
    EXPECT_EQ(symbol.projectedUnder, c.projected ? std::vector<DWORD>{c.view} : std::vector<DWORD>{});
  }
}

// A container of the unit cube: a prism, a surface or neither, counting the points it holds.
class CCubeDouble : public CEntity {
 public:
  explicit CCubeDouble(int kind) : kind(kind) {}
  bool IsPrism() const override { return kind == 1; }
  bool IsSurface() const override { return kind == 2; }
  bool ContainsPoint(const CVector& p) const override { return Holds(p); }
  // Containers can be asked about one point or about a list. Both ways end in Holds, so they
  // cannot disagree.
  int CountPointsInside(const std::vector<CVector>& points) const override {
    return int(std::count_if(points.begin(), points.end(), [this](const CVector& p) { return Holds(p); }));
  }
  // The faces belong to the cube, so the surface case at z = 0 counts as inside.
  bool Holds(const CVector& p) const { return p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1 && p.z >= 0 && p.z <= 1; }
  int kind;
};

TEST_F(Point3DSymbols, InsideAContainerByItsOwnAnswersOrBySymbol) {
  struct Case {
    const char* name;
    int kind;
    CVector at;
    int classified;
    bool inside;
  };
  // The two answers part for a container that is neither prism nor surface: at (0.5, 0.5, 0.5) the
  // point is inside, yet its classification is 0.
  const Case cases[] = {
      {"in a prism", 1, {0.5, 0.5, 0.5}, 1, true},     {"out of a prism", 1, {2, 0.5, 0.5}, 0, false},
      {"in a surface", 2, {0.5, 0.5, 0}, 1, true},     {"in another kind", 0, {0.5, 0.5, 0.5}, 0, true},
      {"out of another kind", 0, {-1, 0, 0}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CPoint3D point(c.at, 403);
    const CCubeDouble container(c.kind);
    EXPECT_EQ(point.ClassifyInside(container), c.classified);
    // Through CEntity the two-argument form is called, which follows ClassifyInside; the
    // one-argument form on the next line follows plain containment.
    EXPECT_EQ(static_cast<const CEntity&>(point).IsInsideEntity(container, 0), c.classified) << "the automation's";
    EXPECT_EQ(point.IsInsideEntity(container), c.inside);
  }
  // With a symbol the block reference answers, here as any kind that does not: 0.
  CPoint3D symbolPoint(CVector(0.5, 0.5, 0.5), 403);
  ASSERT_EQ(symbolPoint.SetSymbolByNormal(&document, "Soporte", CVector(0, 0, 1), 0), 1);
  ASSERT_TRUE(symbolPoint.HasAttachedSymbol());
  // The same place in a prism gives 1 without a symbol. Here CSymbolDouble answers, and it adds
  // nothing of its own to what CEntity says.
  EXPECT_EQ(symbolPoint.ClassifyInside(CCubeDouble(1)), 0);
}

// A straight line between two points, with the handles of its end nodes (0: none).
class CBarDouble : public CEntity {
 public:
  bool IsLine() const override { return true; }
  bool GetVertex(int index, CVector& out) const override {
    if (index < 0 || index > 1) return false;
    out = ends[index];
    return true;
  }
  // The index is not checked: end must be 0 or 1.
  int LineQuery15(int end) const override { return nodes[end]; }
  CVector ends[2];
  int nodes[2] = {0, 0};
};

TEST(Point3D, DistancesToPointsAndBars) {
  CPoint3D point(CVector(1, 1, 0), 403);
  point.SetHandle(5);
  CBarDouble bar;
  bar.ends[0] = CVector(0, 0, 0);
  bar.ends[1] = CVector(4, 0, 0);
  double distance = -1;
  ASSERT_TRUE(point.GetDistanceTo(bar, distance)) << "a line without nodes";
  // The foot of the perpendicular from (1, 1) is (1, 0), inside the bar, so the distance is 1.
  EXPECT_DOUBLE_EQ(distance, 1);
  bar.nodes[0] = 7;
  ASSERT_TRUE(point.GetDistanceTo(bar, distance)) << "a line from another node";
  // 5 is the point's own handle. One matching end is enough to refuse the distance.
  bar.nodes[1] = 5;
  EXPECT_FALSE(point.GetDistanceTo(bar, distance)) << "a bar that ends at this node";
  const CPoint3D other(CVector(4, 5, 0), 403);
  ASSERT_TRUE(point.GetDistanceTo(other, distance));
  // The offsets are 3 and 4, which gives 5.
  EXPECT_DOUBLE_EQ(distance, 5);
}

}  // namespace
