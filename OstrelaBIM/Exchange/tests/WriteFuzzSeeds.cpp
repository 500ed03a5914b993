// Writes the seeds of the cloud records' fuzzer (tests/fuzz/records), and checks that each seed
// keeps the fuzzer's promise. Writing is disabled: run by hand when a record changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "OstrelaBIM/Exchange/tests/CloudRecordMakers.h"

namespace {

std::filesystem::path SeedFolder() {
  return std::filesystem::path(KV_TEST_DATA_DIR).parent_path() / "fuzz" / "records";
}

TEST(CloudRecords, DISABLED_WriteFuzzSeeds) {
  // Values, a flagged point, contour levels and a caption: every part of the record.
  const double points[] = {0, 0, 0, 1, 0, 0.5, 1, 1, 1, 0, 1, 0.25, 0.5, 0.5, 2};
  const int flags[] = {0, 8, 0, 1, 0};
  PointsCloudArrays arrays;
  arrays.points = points;
  arrays.flags = flags;
  arrays.count = 5;
  arrays.cloudFlags = cloud_flags::kLevelsVisible | cloud_flags::kSmoothLevels;
  arrays.caption = "m";
  CPointsCloud cloud(arrays);
  EXPECT_TRUE(kv::test::WriteRecordSeed(SeedFolder(), "cloud", 0, cloud));
}

TEST(CloudRecords, SeedsRoundTrip) {
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(SeedFolder())) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty()) << entry.path();
    std::unique_ptr<CObject> record = kCloudRecordMakers[bytes[0] % std::size(kCloudRecordMakers)]();
    EXPECT_TRUE(kv::test::TryLoadBytes(bytes.data() + 1, bytes.size() - 1, [&](CArchive& ar) { record->Serialize(ar); }))
        << entry.path();
    kv::test::FuzzRecordRoundTrip(kCloudRecordMakers, bytes.data(), bytes.size());
    FuzzCloudAsFiled(bytes.data(), bytes.size());
    ++seeds;
  }
  EXPECT_GT(seeds, 0);
}

}  // namespace
