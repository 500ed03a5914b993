// The surface's record: hand-made records of the document versions that gate its fields, a store
// and load of everything it keeps, the duplicates among load handles, the axis direction as a
// unit plan direction, and bad records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "OstrelaBIM/Linear/SLoad.h"
#include "OstrelaBIM/Model/ArchiveVersionScope.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/tests/SurfaceTestSupport.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

void WriteVector(CArchive& ar, double x, double y, double z) { ar << x << y << z; }

// The entity part as a document of that version holds it: handle 12, colour 3, no label.
void WriteEntityPart(CArchive& ar, int documentVersion) {
  // These gates go by the document's version, while the surface's own fields below go by the
  // record's. A field written under the wrong gate would shift the bytes of all that follow it.
  if (documentVersion >= 12) ar << int(1);
  ar << int(12) << DWORD(0) << short(3) << CString();
  if (documentVersion >= 3) ar << int(0);
  if (documentVersion >= 8) ar << int(0) << 1.0;
  if (documentVersion >= 12) ar << BYTE(0);
  WriteVector(ar, 0, 0, 0);
  WriteVector(ar, 2, 1, 0);
}

// A 2 × 1 rectangle at d = 4 with one triangular shaft and the load handles 5, 7, 5, written as
// a document of that version wrote it, its axis along the direction given.
std::vector<BYTE> HandMadeRecord(int documentVersion, int recordVersion, const CVector& axis = CVector(0, 1, 0)) {
  return kv::test::StoreBytes([&](CArchive& ar) {
    WriteEntityPart(ar, documentVersion);
    // Older documents hold no record version. The number passed then serves just to choose the
    // fields below, as with document 8 and record 1.
    if (documentVersion >= CSurface::kFirstVersionedDocument) ar << recordVersion;
    const double contour[] = {0, 0, 2, 0, 2, 1, 0, 1};
    ar << int(4);
    // The points go in as bare doubles after their count: four x, y pairs, 64 bytes.
    ar.Write(contour, sizeof contour);
    ar << 4.0;
    // Record 3 brings these in: a line texture of 9, which the test looks for, and its factor.
    if (recordVersion >= 3) ar << int(9) << 0.5;
    WriteVector(ar, 0, 0, 1);
    WriteVector(ar, 0.5, 0.5, 0);
    WriteVector(ar, axis.x, axis.y, axis.z);
    const double hole[] = {0.2, 0.2, 0.6, 0.2, 0.4, 0.6};
    CShaft shaft(hole, 3);
    ar.WriteCount(1);
    ar.WriteObject(&shaft);
    if (recordVersion >= 2) {
      // The repeated 5 is deliberate: reading keeps the first of each handle in order, so 5, 7, 5
      // comes back as 5, 7.
      ar.WriteCount(3);
      ar << int(5) << int(7) << int(5);
    }
  });
}

TEST(SurfaceRecord, HandMadeRecordsOfEachDocumentVersion) {
  struct Case {
    int documentVersion, recordVersion;
    // Not a field of the hand-made record: surfaces from records before version 3 come back
    // transparent, those of version 3 do not.
    bool transparent;
    std::vector<int> loads;
    int lineTexture;
  } const cases[] = {
      {8, 1, true, {}, 0},
      {9, 2, true, {5, 7}, 0},
      {11, 3, false, {5, 7}, 9},
      {12, 3, false, {5, 7}, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "document version " << c.documentVersion);
    const std::vector<BYTE> bytes = HandMadeRecord(c.documentVersion, c.recordVersion);
    // The bytes do not say which document they come from. The scope tells Serialize, and has to be
    // alive while the record is loaded.
    const CArchiveVersionScope scope(c.documentVersion);
    CSurface surface;
    kv::test::LoadBytes(bytes, [&](CArchive& ar) { surface.Serialize(ar); });
    EXPECT_EQ(surface.GetHandle(), 12);
    // The whole contour, 2 × 1. The shaft's 0.08 is not taken off.
    EXPECT_NEAR(surface.GetArea(), 2, 1e-12);
    EXPECT_DOUBLE_EQ(surface.GetPlaneD(), 4);
    EXPECT_TRUE(surface.GetAxisDirection().IsEqual(CVector(0, 1, 0), 0));
    EXPECT_EQ(surface.GetShaftsCount(), 1);
    EXPECT_EQ(surface.IsTransparent(), c.transparent);
    EXPECT_TRUE(surface.IsClosed());
    EXPECT_EQ(surface.GetLineTexture(), c.lineTexture);
    std::vector<int> loads;
    for (int i = 0; i < surface.GetSurfaceLoadsCount(); ++i) loads.push_back(surface.GetSurfaceLoadHandle(i));
    EXPECT_EQ(loads, c.loads);
    EXPECT_EQ(surface.GetRenderColor(2), 3) << "the render colours are the entity colour";
  }
}

TEST(SurfaceRecord, StoreAndLoadKeepWhatTheRecordHolds) {
  // A slanted square: the sides (1, 0, 0) and (0, 0.6, 0.8) are unit vectors, and the plane faces
  // along y and z. A record that kept just a height would not bring it back.
  CSurface source(surface_test::Square(CVector(1, 0, 0), CVector(0, 0.6, 0.8), 3, false, CVector(1, 1, 1)));
  source.SetHandle(30);
  source.SetLineTexture(4);
  source.SetLineTextureFactor(2.5);
  source.SetAxis(CVector(0.5, 0.25, 0), CVector(0.6, 0.8, 0));
  source.AddShaftFromLocalPoints(surface_test::Rectangle(1, 1, 2, 2).data(), 4);
  // The record keeps a load by its handle, so 8 is what must come back, not the load itself.
  CSLoad load;
  load.SetHandle(8);
  source.AddSurfaceLoad(&load);
  SurfaceRenderInfo info;
  info.fh[1] = 0.25;
  source.SetRenderInfo(info);

  const std::vector<BYTE> bytes = kv::test::StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
  CSurface back;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_TRUE(back.IsSameLocalContour(source.GetContour(), source.GetContourCount()));
  // A tolerance of 0 asks for the same doubles: the normal and the axis must pass through the
  // record without picking up rounding.
  EXPECT_TRUE(back.GetNormalVector().IsEqual(source.GetNormalVector(), 0));
  EXPECT_DOUBLE_EQ(back.GetPlaneD(), source.GetPlaneD());
  EXPECT_TRUE(back.GetAxisOrigin().IsEqual(source.GetAxisOrigin(), 0));
  EXPECT_TRUE(back.GetAxisDirection().IsEqual(source.GetAxisDirection(), 0));
  EXPECT_EQ(back.GetLineTexture(), 4);
  EXPECT_DOUBLE_EQ(back.GetLineTextureFactor(), 2.5);
  ASSERT_EQ(back.GetShaftsCount(), 1);
  // Eight doubles are the shaft's four corners, in the surface's plan coordinates.
  EXPECT_EQ(std::vector<double>(back.GetShaft(0)->GetPoints(), back.GetShaft(0)->GetPoints() + 8),
            surface_test::Rectangle(1, 1, 2, 2));
  ASSERT_EQ(back.GetSurfaceLoadsCount(), 1);
  EXPECT_EQ(back.GetSurfaceLoadHandle(0), 8);
  EXPECT_FALSE(back.IsRenderable()) << "render settings are the host's to set again";
  EXPECT_FALSE(back.IsLinesDirty());
  EXPECT_FALSE(back.IsTransparent());
}

// The lines step by the axis direction times the spacing: a record's direction of another length
// (a damaged one's of 2 mm, which the records fuzzer rebuilt into millions of crossings) or out of
// the plan is read as the unit plan direction. One too short to point anywhere stays as it came.
TEST(SurfaceRecord, TheAxisDirectionIsReadAsAUnitPlanDirection) {
  struct Case {
    CVector stored, read;
  } const cases[] = {{{0, 0.0021, 0}, {0, 1, 0}},
                     {{0, 3, 0}, {0, 1, 0}},
                     {{0.6, 0.8, 0.5}, {0.6, 0.8, 0}},
                     {{0, 1e-300, 0}, {0, 1e-300, 0}}};
  // (0, 3, 0) is divided by its length. (0.6, 0.8, 0.5) loses its z and then has length 1 already.
  // The square of 1e-300 underflows to 0, which leaves no length to divide by, so that direction
  // is kept.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored.x << " " << c.stored.y << " " << c.stored.z);
    const CArchiveVersionScope scope(12);
    CSurface surface;
    kv::test::LoadBytes(HandMadeRecord(12, 3, c.stored), [&](CArchive& ar) { surface.Serialize(ar); });
    EXPECT_TRUE(surface.GetAxisDirection().IsEqual(c.read, 1e-15));
  }
  CSurface damaged;
  ASSERT_TRUE(surface_test::LoadDataRecord("axis_of_two_millimetres.bin", damaged));
  EXPECT_NEAR(damaged.GetAxisDirection().Length(), 1, 1e-12);
  damaged.SetFlags(CSurface::kTwoWayLines, true);
  damaged.SetSpacings(1, 1);
  damaged.RebuildLines(false);
  for (const auto list : {CSurface::kRibLines1, CSurface::kRibLines2})
    EXPECT_LE(damaged.GetLineList(list).size(), 8u) << "a 5 m slab at a spacing of 1 m";
}

TEST(SurfaceRecord, BadRecordsAreArchiveErrorsAndLeaveTheSurfaceAsItWas) {
  const std::vector<BYTE> good = HandMadeRecord(12, 3);
  const std::size_t entityPart = kv::test::StoreBytes([](CArchive& ar) { WriteEntityPart(ar, 12); }).size();
  // The contour's count follows the entity part and the record version. The entity part is
  // measured with the same writer, so the offset moves along if that part changes.
  const std::size_t countAt = entityPart + sizeof(int);
  std::vector<std::vector<BYTE>> bad;
  // A negative count, and one that would need 16 MB of points from a record of a few hundred
  // bytes.
  for (const int count : {-1, 1000000}) {
    std::vector<BYTE> b = good;
    std::memcpy(&b[countAt], &count, sizeof count);
    bad.push_back(b);
  }
  // The first cut falls inside the record version. Steps of 7 do not line up with 4-byte and
  // 8-byte fields, so the cuts land at different places within them, and the whole record is never
  // among them.
  for (std::size_t cut = entityPart + 1; cut < good.size(); cut += 7)
    bad.emplace_back(good.begin(), good.begin() + std::ptrdiff_t(cut));
  for (const std::vector<BYTE>& bytes : bad) {
    // Filled beforehand with values unlike the record's, area 25 against 2, so that anything taken
    // over before the error would show.
    CSurface surface = surface_test::Horizontal(surface_test::Rectangle(0, 0, 5, 5));
    surface.AddShaftFromLocalPoints(surface_test::Rectangle(1, 1, 2, 2).data(), 4);
    EXPECT_THROW(kv::test::LoadBytes(bytes, [&](CArchive& ar) { surface.Serialize(ar); }), CArchiveException)
        << bytes.size() << " bytes";
    EXPECT_NEAR(surface.GetArea(), 25, 1e-12) << "no half-read surface";
    EXPECT_EQ(surface.GetShaftsCount(), 1);
  }
}

}  // namespace
