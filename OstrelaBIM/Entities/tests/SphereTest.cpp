// The sphere: its facet walk, connection codes, grips, measures, outputs and record.
#include <gtest/gtest.h>

#include <cmath>

#include "../../Model/tests/RecordingSKP.h"
#include "OstrelaBIM/Entities/Sphere.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

// An archive error raised while reading passes through to the caller, which the cut-off record at
// the end of Record relies on.
CSphere LoadSphere(const std::vector<BYTE>& bytes) {
  CSphere back;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  return back;
}

TEST(Sphere, FacetsCoverTheSurface) {
  // The second point lies on the surface, so its distance from the centre sets the radius: here 2,
  // along z.
  const CSphere sphere(CVector(1, 2, 3), CVector(1, 2, 5));
  int facets = 0;
  double worst = 0;
  sphere.ForEachFacet(
      [&](const CVector* corners, short) {
        ++facets;
        // Each facet hands over four corners, also where it narrows to a triangle at a pole. The
        // largest gap between a corner's distance to the centre and the radius is kept, so one
        // stray corner is enough to fail.
        for (int i = 0; i < 4; ++i) worst = std::max(worst, std::abs(corners[i].Distance(CVector(1, 2, 3)) - 2));
      },
      nullptr);
  EXPECT_EQ(facets, 112);
  EXPECT_LT(worst, 1e-12);
  CMat4x4 lift;
  // The fourth row holds the translation, so this lifts by 10 along z.
  lift.m[3][2] = 10;
  double lowest = 1e9;
  // The second corner of some facet reaches the southern pole: centre z 3, less radius 2, plus the
  // lift of 10 gives 11. An ignored matrix would give 1.
  sphere.ForEachFacet([&](const CVector* c, short) { lowest = std::min(lowest, c[1].z); }, &lift);
  EXPECT_NEAR(lowest, 11, 1e-12);
}

TEST(Sphere, VolumeRadiusAndBox) {
  const CSphere sphere(CVector(0, 0, 0), CVector(0, 2, 0));
  EXPECT_DOUBLE_EQ(sphere.GetVolume(), 33.510321638291124);
  EXPECT_DOUBLE_EQ(sphere.GetRadius(), 2);
  // The radius point lies along y alone, yet the box must reach 2 along all three axes.
  EXPECT_TRUE(sphere.GetBox().m_min.IsEqual(CVector(-2, -2, -2), 1e-12));
  EXPECT_TRUE(sphere.GetBox().m_max.IsEqual(CVector(2, 2, 2), 1e-12));
  EXPECT_TRUE(sphere.AreEdgesHighlighted());
  EXPECT_FALSE(sphere.IsDegenerate());
  EXPECT_TRUE(CSphere(CVector(1, 1, 1), CVector(1, 1, 1)).IsDegenerate());
  CVector centre;
  // The centre is vertex 0, and index 1 is refused although the sphere also has a radius point.
  EXPECT_TRUE(sphere.GetVertex(0, centre));
  EXPECT_FALSE(sphere.GetVertex(1, centre));
}

TEST(Sphere, ConnectionPoints) {
  struct Case {
    int chapter, kind, category;
    bool flagged, valid;
  };
  // The first row is the one valid combination. Each later row changes a single field of it, so a
  // failure names the condition that was not checked.
  const Case cases[] = {
      {32, 11, 10001, true, true},  {33, 11, 10001, true, false}, {32, 11, 10000, true, false},
      {32, 0, 10001, true, false},  {0, 11, 10001, true, false},  {32, 11, 10001, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.chapter << "/" << c.kind << "/" << c.category << " flag " << c.flagged);
    CSphere sphere(CVector(0, 0, 0), CVector(1, 0, 0));
    sphere.SetConnectionCode(CSphere::PackConnectionCode(c.chapter, c.kind, c.category));
    sphere.SetFlags(entity_flags::kBit16, c.flagged);
    EXPECT_EQ(sphere.IsChapterConnector(), c.valid);
    // Without the flag the code is not read as a connection at all, even though it still holds a
    // valid kind.
    if (!c.flagged) {
      EXPECT_EQ(sphere.GetConnectionKindIndex(), -1);
    }
  }
  // Chapter fills the top byte, kind the next and category the low 16 bits: 2, 12 and 10500 pack
  // to 34351364. The unsigned cast before the shift keeps a large chapter from coming out
  // negative.
  const int code = CSphere::PackConnectionCode(2, 12, 10500);
  EXPECT_EQ(unsigned(code) >> 24, 2u);
  EXPECT_EQ((code >> 16) & 0xFF, 12);
  EXPECT_EQ(code & 0xFFFF, 10500);
}

TEST(Sphere, GripsMoveOrResize) {
  CSphere sphere(CVector(0, 0, 0), CVector(0, 3, 0));
  // Grabbing the centre moves the radius point with it, from (0, 3, 0) to (5, 3, 0).
  ASSERT_EQ(sphere.MovePoint(CVector(0, 0, 0), CVector(5, 0, 0)), 1);
  EXPECT_TRUE(sphere.GetRadiusPoint().IsEqual(CVector(5, 3, 0), 1e-12)) << "radius and direction kept";
  // Grabbing the radius point leaves the centre at (5, 0, 0), so the drop at (5, 0, 1) makes the
  // radius 1.
  ASSERT_EQ(sphere.MovePoint(CVector(5, 3, 0), CVector(5, 0, 1)), 1);
  EXPECT_DOUBLE_EQ(sphere.GetRadius(), 1);
  // A drop that would leave no radius returns 0 and changes nothing, as does a start point that is
  // no grip.
  EXPECT_EQ(sphere.MovePoint(CVector(5, 0, 1), CVector(5, 0, 0)), 0) << "dropped on the centre";
  EXPECT_DOUBLE_EQ(sphere.GetRadius(), 1);
  EXPECT_EQ(sphere.MovePoint(CVector(9, 9, 9), CVector(0, 0, 0)), 0);
  EXPECT_TRUE(sphere.GetBox().m_max.IsEqual(CVector(6, 1, 1), 1e-12));
}

TEST(Sphere, FacesEdgesAndOutputs) {
  CSphere sphere(CVector(0, 0, 0), CVector(1, 0, 0));
  sphere.SetColor(5);
  CObArray faces;
  ASSERT_EQ(sphere.Explode(faces), 1);
  // The southern pole's facets meet in one point at their second and third corners.
  EXPECT_EQ(faces.GetSize(), 112 - 14);
  EXPECT_EQ(static_cast<CEntity*>(faces[0])->GetColor(), 5);
  // The array holds plain pointers and does not free them, so the caller deletes what Explode and
  // CollectEdgeLines add.
  for (int i = 0; i < faces.GetSize(); ++i) delete faces[i];
  CObArray edges;
  EXPECT_GT(sphere.CollectEdgeLines(edges), 0);
  EXPECT_LT(edges.GetSize(), 4 * 112) << "shared edges are added once";
  for (int i = 0; i < edges.GetSize(); ++i) delete edges[i];
  CRecordingSKP skp;
  CMat4x4 twice;
  for (int i = 0; i < 3; ++i) twice.m[i][i] = 2;
  // The matrix applies to the written sphere: radius 1 at scale 2 is written as 2.
  EXPECT_EQ(sphere.WriteSKP(skp, &twice), 1);
  ASSERT_EQ(skp.spheres.size(), 1u);
  EXPECT_DOUBLE_EQ(skp.spheres[0].radius, 2);
  EXPECT_EQ(skp.spheres[0].divisions, 20);
  CRecordingProjector projector;
  sphere.AddToProjection(projector, nullptr, kViewSolid);
  // The projection receives all 112 facets, including the 14 at the pole that Explode leaves out.
  EXPECT_EQ(projector.polygons.size(), 112u);
}

TEST(Sphere, ConnectionPointInABlockShowsNothing) {
  CBlock block;
  CSphere sphere(CVector(0, 0, 0), CVector(1, 0, 0));
  sphere.AddFlags(entity_flags::kBit16);
  // The block is declared before the sphere, so it outlives the sphere that points to it.
  sphere.SetOwner(&block);
  CRecordingSKP skp;
  // The call still reports success; only the recorded output shows that nothing was written.
  EXPECT_EQ(sphere.WriteSKP(skp, nullptr), 1);
  EXPECT_TRUE(skp.spheres.empty());
  CRecordingProjector projector;
  sphere.AddToProjection(projector, nullptr, kViewSolid);
  EXPECT_TRUE(projector.polygons.empty());
  CObArray faces;
  sphere.Explode(faces);
  EXPECT_FALSE(faces.IsEmpty()) << "its faces still explode";
  for (int i = 0; i < faces.GetSize(); ++i) delete faces[i];
}

TEST(Sphere, Record) {
  // A bare CEntity gives the length of the base part, and so the offset where the sphere's own
  // fields begin.
  const std::vector<BYTE> entityPart = kv::test::StoreBytes([](CArchive& ar) { CEntity().Serialize(ar); });
  CSphere fresh;
  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { fresh.Serialize(ar); });
  ASSERT_EQ(bytes.size(), entityPart.size() + 56);
  const CSphere back = LoadSphere(bytes);
  EXPECT_DOUBLE_EQ(back.GetRadius(), 1);

  CSphere source(CVector(1, 2, 3), CVector(1, 2, 7));
  source.SetConnectionCode(CSphere::PackConnectionCode(3, 4, 10002));
  std::vector<BYTE> stored = kv::test::StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
  // Any record version reads the same layout.
  stored[entityPart.size()] = 7;
  const CSphere loaded = LoadSphere(stored);
  EXPECT_EQ(loaded.GetConnectionKey(), source.GetConnectionKey());
  // Centre (1, 2, 3) and radius 4 put the upper corner at (5, 6, 7), so the box must be right
  // after loading too.
  EXPECT_TRUE(loaded.GetBox().m_max.IsEqual(CVector(5, 6, 7), 1e-12));
  stored.resize(stored.size() - 4);
  EXPECT_THROW(LoadSphere(stored), CArchiveException);
}

}  // namespace
