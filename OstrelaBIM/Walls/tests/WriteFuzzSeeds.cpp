// The seeds of the records' fuzzer (tests/fuzz/records): a closed wall with openings' handles, a
// plain opening, a door and a window, each first byte choosing the kind. The writer is disabled
// (run by hand when a record changes); the seeds are checked to round-trip.
#include <gtest/gtest.h>

#include <filesystem>

#include "OstrelaBIM/Walls/WallOpening.h"
#include "OstrelaBIM/Walls/tests/WallTestDocument.h"
#include "Platform/Core/tests/RecordFuzzing.h"

namespace {

// The fuzz folder beside the test data folder. KV_TEST_DATA_DIR must not end in a slash, since
// parent_path would then drop only the slash.
std::filesystem::path SeedFolder() {
  return std::filesystem::path(KV_TEST_DATA_DIR).parent_path() / "fuzz" / "records";
}

}  // namespace

// The prefix DISABLED_ makes GoogleTest skip the test unless disabled tests are asked for, so a
// normal run does not overwrite the seeds.
TEST(WallRecords, DISABLED_WriteFuzzSeeds) {
  CWallTestDocument document;
  CWall& wall = document.Add(*new CWall({CVector(0, 0, 0), CVector(4, 0, 0), CVector(4, 3, 0)}, 1, CVector(0, 0, 1),
                                        3, 0.2, 0.05));
  CWallOpening& plain = document.Add(*new CWallOpening);
  CWallOpeningDoor& door = document.Add(*new CWallOpeningDoor);
  CWallOpeningWindow& window = document.Add(*new CWallOpeningWindow);
  // The middle of panel 0, from (0, 0) to (4, 0). The window goes to the middle of panel 1, from
  // (4, 0) to (4, 3).
  door.PlaceOnWall(&wall, 0, CVector(2, 0, 0));
  door.AttachToWall(&wall, 0);
  window.PlaceOnWall(&wall, 1, CVector(4, 1.5, 0));
  window.AttachToWall(&wall, 1);
  wall.AddOpening(&door);
  wall.AddOpening(&window);
  // The position in this array becomes the seed's first byte, so the order must match the makers
  // in the test below and in kWallRecordMakers.
  const std::pair<const char*, CObject*> seeds[] = {{"wall", &wall}, {"opening", &plain}, {"door", &door},
                                                    {"window", &window}};
  for (BYTE kind = 0; kind < 4; ++kind)
    EXPECT_TRUE(kv::test::WriteRecordSeed(SeedFolder(), seeds[kind].first, kind, *seeds[kind].second));
  for (CEntity* entity : document.entities) delete entity;
}

TEST(WallRecords, SeedsRoundTrip) {
  const kv::test::RecordMaker makers[] = {
      [] { return std::make_unique<CWall>(); },
      [] { return std::make_unique<CWallOpening>(); },
      [] { return std::make_unique<CWallOpeningDoor>(); },
      [] { return std::make_unique<CWallOpeningWindow>(); },
  };
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(SeedFolder())) {
    SCOPED_TRACE(entry.path().string());
    std::FILE* file = std::fopen(entry.path().string().c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::vector<BYTE> bytes(std::filesystem::file_size(entry.path()));
    ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::fclose(file);
    ASSERT_FALSE(bytes.empty());
    // The first byte only picks the class, 2 for a door, and the record itself starts at the
    // second. It is therefore left out of both the load and the comparison.
    auto record = makers[bytes[0] % 4]();
    ASSERT_TRUE(kv::test::TryLoadBytes(bytes.data() + 1, bytes.size() - 1, [&](CArchive& ar) { record->Serialize(ar); }));
    const std::vector<BYTE> stored = kv::test::StoreBytes([&](CArchive& ar) { record->Serialize(ar); });
    EXPECT_EQ(stored, std::vector<BYTE>(bytes.begin() + 1, bytes.end()));
    ++seeds;
  }
  // One seed for each kind: a missing or surplus file in the folder fails here.
  EXPECT_EQ(seeds, 4);
}
