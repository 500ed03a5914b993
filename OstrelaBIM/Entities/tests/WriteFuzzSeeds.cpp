// Writes the seeds of the records' fuzzer (tests/fuzz/records): one record of each kind, with its
// first byte choosing the kind. Disabled: run by hand when a record changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "OstrelaBIM/Entities/tests/fuzz/EntityRecordMakers.h"
#include "Platform/Core/tests/RecordFuzzing.h"

namespace {

// The kind is the record's index in kEntityRecordMakers; a wrong one would have the seed read as
// another class.
void WriteSeed(const char* name, BYTE kind, CObject& record) {
  // The seeds lie beside the test data folder, not inside it.
  const std::filesystem::path folder = std::filesystem::path(KV_TEST_DATA_DIR).parent_path() / "fuzz" / "records";
  EXPECT_TRUE(kv::test::WriteRecordSeed(folder, name, kind, record)) << folder / name;
}

// The DISABLED_ prefix makes a normal run skip this test, so the seed files are not rewritten. The
// kinds 0 to 12 must follow the order of kEntityRecordMakers.
TEST(EntityRecords, DISABLED_WriteFuzzSeeds) {
  CArc arc(CVector(1, 2, 3), 4, 0.5, 2.5, CVector(0, 1, 1), 0.75);
  WriteSeed("arc", 0, arc);
  CCircle cylinder(CVector(1, 2, 0), 3, CVector(0, 0, 1), 2, 12);
  WriteSeed("circle", 1, cylinder);
  // Three points of three coordinates each, the count passed with the array.
  const double profile[] = {1, 0, 0, 2, 0, 1, 1, 0, 2};
  CPolygonMesh mesh = CPolygonMesh::Revolution(CVector(0, 0, 0), CVector(0, 0, 1), profile, 3, 4);
  WriteSeed("mesh", 2, mesh);
  CCameraPath path({CVector(0, 0, 0), CVector(3, 0, 0), CVector(3, 4, 1)}, true);
  WriteSeed("camerapath", 3, path);
  CLight light;
  WriteSeed("light", 4, light);
  const double base[] = {0, 0, 2, 0, 2, 3, 0, 3};
  CPrism prism(base, 4, 1, 2.5);
  WriteSeed("prism", 5, prism);
  CSphere sphere(CVector(1, 2, 3), CVector(1, 2, 5));
  sphere.SetConnectionCode(CSphere::PackConnectionCode(2, 12, 10500));
  WriteSeed("sphere", 6, sphere);
  CTorus torus(CVector(0, 1, 1), 4, 0.5, 0.25, 0.5, 2);
  WriteSeed("torus", 7, torus);
  const auto pyramid = CPyramid::FromData({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, true, CVector(1, 1, 3), 1.5);
  WriteSeed("pyramid", 8, *pyramid);
  CQ4Label label(CVector(1, 2, 3), 2, CQ4Label::kBall, "ERROR", "Texto", CQ4Label::kOnTop);
  WriteSeed("label", 9, label);
  CText text("Sala de compresores", CVector(1, 2, 3), CVector(0, 1, 0), 0.3, 0.7, 0.5, 0.05);
  WriteSeed("text", 10, text);
  CExternalLink link(CExternalLink::kModel, "..\\modelos\\edificio.ifc");
  link.SetItemClassVisibility(12, false);
  link.SetItemVisibilityByGuid("3cUkl32yn9qRSPvBJVyWYp", false);
  WriteSeed("externallink", 11, link);
  BTCImageObject picture;
  auto pixels = std::make_unique<BTCImageData>();
  pixels->Create(16, 8, 32);
  pixels->Fill(0, 0, 8, 4, RGB(200, 30, 40));
  picture.Attach(std::move(pixels));
  std::vector<BYTE> png;
  // The picture is encoded first because the raster image loads from the bytes of an image file.
  picture.SaveToMemory(png, BTCODEC_PNG);
  CRasterImage image;
  image.LoadFromMemory(png.data(), png.size());
  CMat4x4 tilt;
  tilt.SetRotationX(0.5);
  // A tilted placement puts more than zeros and ones into the record's geometry.
  image.Transform(tilt);
  WriteSeed("rasterimage", 12, image);
}

// The fuzzer's promise on its own seeds: each reads, stores, loads and stores the same bytes.
TEST(EntityRecords, SeedsRoundTrip) {
  const std::filesystem::path folder = std::filesystem::path(KV_TEST_DATA_DIR).parent_path() / "fuzz" / "records";
  int seeds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path(), std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Must stop an empty file here, as the next line reads its first byte.
    ASSERT_FALSE(bytes.empty()) << entry.path();
    std::unique_ptr<CObject> record = kEntityRecordMakers[bytes[0] % std::size(kEntityRecordMakers)]();
    // Checked apart from the round trip, which also accepts bytes that end in the archive's error;
    // a seed gone stale would otherwise pass unnoticed.
    EXPECT_TRUE(kv::test::TryLoadBytes(bytes.data() + 1, bytes.size() - 1, [&](CArchive& ar) { record->Serialize(ar); }))
        << entry.path();
    kv::test::FuzzRecordRoundTrip(kEntityRecordMakers, bytes.data(), bytes.size());
    ++seeds;
  }
  // One seed for each kind, so a new maker needs a new seed and a new count, and a stray file in
  // the folder fails here.
  EXPECT_EQ(seeds, 13);
}

}  // namespace
