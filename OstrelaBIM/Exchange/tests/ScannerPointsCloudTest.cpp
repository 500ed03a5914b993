// The scanner cloud: its blocks, record, colours, moves, tiles and grid simplification.
#include <gtest/gtest.h>

#include "OstrelaBIM/Exchange/ScannerPointsCloud.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

// Serialize works in both directions depending on the archive, so the tests below also load
// through it.
std::vector<BYTE> Store(CScannerPointsCloud& cloud) {
  return kv::test::StoreBytes([&](CArchive& ar) { cloud.Serialize(ar); });
}

TEST(ScannerPointsCloud, PointsFillBlocksOf1024) {
  CScannerPointsCloud cloud;
  EXPECT_TRUE(cloud.IsEmpty());
  EXPECT_EQ(cloud.GetMemorySize(), CEntity().GetMemorySize() + 8);
  // 1024 points fill the first block exactly, and a second one is opened by point 1025, not in
  // advance.
  for (int i = 0; i < 1024; ++i) cloud.AddPoint(float(i), 0, 0, 0, 0);
  EXPECT_EQ(cloud.GetBlockCount(), 1);
  cloud.AddPoint(1024, 0, 0, 0, 0);
  EXPECT_EQ(cloud.GetBlockCount(), 2);
  EXPECT_EQ(cloud.GetPointCount(), 1025);
  EXPECT_EQ(cloud.GetPointRecord(1024).x, 1024);
}

TEST(ScannerPointsCloud, RecordRoundTripsAndDamageIsRefused) {
  CScannerPointsCloud cloud;
  // 1500 points take two blocks, 1024 in the first and 476 in the second, so the record covers a
  // partly filled block.
  for (int i = 0; i < 1500; ++i) cloud.AddPoint(float(i), float(i % 7), 1, 0.5f, CScannerPointsCloud::ColourWord(1, 2, 3, 4));
  cloud.SetOffset(100, 200, 300);
  cloud.SetColourMode(CScannerPointsCloud::kColourClassification);
  cloud.UpdateBoundingCube();
  const std::vector<BYTE> first = Store(cloud);
  CScannerPointsCloud back;
  kv::test::LoadBytes(first, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.GetPointCount(), 1500);
  EXPECT_EQ(back.GetOffset().y, 200);
  EXPECT_EQ(back.GetColourMode(), 3);
  // Comparing the bytes of a second store also covers the fields that are not checked one by one.
  EXPECT_EQ(Store(back), first);
  // The point count at byte 4 + 4 + 4 + 4 + 24 after the entity part, then the block count.
  const std::size_t entityPart = first.size() - (4 * 4 + 24 + 8 + 4 + 2 * CScannerPointsCloud::kBlockBytes);
  // entityPart is measured back from the end of the record, so the test need not know how long the
  // base class's part is.
  std::vector<BYTE> damaged = first;
  // The low bytes of 1500 are DC 05; FF 0F makes the count 4095, which needs four blocks where the
  // record holds two.
  damaged[entityPart + 4 * 4 + 24] = 0xFF;  // 1535 + ...: no longer two blocks' worth
  damaged[entityPart + 4 * 4 + 24 + 1] = 0x0F;
  CScannerPointsCloud refused;
  EXPECT_FALSE(kv::test::TryLoadBytes(damaged.data(), damaged.size(), [&](CArchive& ar) { refused.Serialize(ar); }));
  // A failed load must leave the cloud empty, not half filled.
  EXPECT_TRUE(refused.IsEmpty());
  // A block count the bytes cannot hold.
  std::vector<BYTE> cut(first.begin(), first.end() - 100);
  // Without its last 100 bytes the second block is incomplete, though both counts are still
  // correct.
  EXPECT_FALSE(kv::test::TryLoadBytes(cut.data(), cut.size(), [&](CArchive& ar) { refused.Serialize(ar); }));
}

TEST(ScannerPointsCloud, Colours) {
  // The grey expected below is this colour: 0.5 * 255 = 127.5, cut to 127, or 7F.
  float rgb[3] = {0.5f, 0.5f, 0.5f};
  EXPECT_EQ(CScannerPointsCloud::IntensityColor(1.2, rgb), COLORREF(0x7F7F7F)) << "outside the ramp: grey";
  // Widened to double, 1.2f is about 1.20000005, a little above the literal 1.2, so the limit must
  // hold for both.
  EXPECT_EQ(CScannerPointsCloud::IntensityColor(1.2f, rgb), COLORREF(0x7F7F7F)) << "a stored intensity too";
  // COLORREF keeps red in the low byte and blue in the third, hence FF0000 for blue.
  EXPECT_EQ(CScannerPointsCloud::IntensityColor(0.2, rgb), COLORREF(0xFF0000)) << "blue";
  EXPECT_EQ(CScannerPointsCloud::IntensityColor(1.0, rgb), COLORREF(0x0000FF)) << "red";
  // The red expected here comes from the call just before, so the order of these lines matters.
  EXPECT_EQ(CScannerPointsCloud::IntensityColor(-1, rgb), COLORREF(0x0000FF)) << "the previous colour";
  // The class is the fourth argument of ColourWord; the three 9s do not affect the result.
  EXPECT_EQ(CScannerPointsCloud::ClassificationColor(CScannerPointsCloud::ColourWord(9, 9, 9, 2)), COLORREF(0x0074D2));
  EXPECT_EQ(CScannerPointsCloud::ClassificationColor(CScannerPointsCloud::ColourWord(0, 0, 0, 77)), COLORREF(0x616161));
}

TEST(ScannerPointsCloud, MoveKeepsRealCoordinates) {
  CScannerPointsCloud cloud;
  cloud.SetOffset(1000, 2000, 0);
  cloud.AddPoint(1, 2, 3, 0, 0);
  cloud.AddPoint(4, 5, 6, 0, 0);
  cloud.UpdateBoundingCube();
  const double dx = 10, dy = 0, dz = 0;
  cloud.Move(&dx, &dy, &dz);
  // The offset falls by what the points gain: 1000 - 10 = 990 and 1 + 10 = 11, which still add up
  // to 1001.
  EXPECT_EQ(cloud.GetOffset().x, 990);
  EXPECT_EQ(cloud.GetPointRecord(0).x + cloud.GetOffset().x, 1001);
  EXPECT_EQ(cloud.GetPointRecord(1).x + cloud.GetOffset().x, 1004);
  EXPECT_EQ(cloud.GetBox().m_min.x, 11);
  CVector nearest;
  // The search takes local coordinates after the move: the second point now lies at 4 + 10 = 14.
  ASSERT_TRUE(cloud.FindNearestPointXY(14, 5, nearest));
  EXPECT_EQ(nearest.z, 6);
  EXPECT_FALSE(CScannerPointsCloud().FindNearestPointXY(0, 0, nearest));
}

TEST(ScannerPointsCloud, TilesAndGridOfFlatBoxes) {
  // A cloud along x only: a zero-height box tiles into one row.
  CScannerPointsCloud line;
  for (int i = 0; i < 80; ++i) line.AddPoint(float(i), 0, 0, 0, 0);
  line.UpdateBoundingCube();
  std::vector<std::unique_ptr<CScannerPointsCloud>> tiles;
  ASSERT_TRUE(line.SplitIntoTiles(0, tiles));
  // x runs from 0 to 79, so eight tiles in one row take ten points apiece.
  EXPECT_EQ(tiles.size(), 8u);
  for (const auto& tile : tiles) EXPECT_EQ(tile->GetPointCount(), 10);
  // A parameter larger than the area gives one cell: one point at the centre.
  CScannerPointsCloud square;
  // The points are the corners of a unit square, with heights 0 to 3.
  for (int i = 0; i < 4; ++i) square.AddPoint(float(i % 2), float(i / 2), float(i), 0, 0);
  square.UpdateBoundingCube();
  square.SimplifyToGrid(10);
  ASSERT_EQ(square.GetPointCount(), 1);
  EXPECT_EQ(square.GetPointRecord(0).x, 0.5f);
}

}  // namespace
