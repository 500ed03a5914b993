// Writes the seeds of the records' fuzzer (tests/fuzz/records): one record of each kind, with its
// first byte choosing the kind. Disabled: run by hand when a record changes.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "OstrelaBIM/Entities/Arc.h"
#include "OstrelaBIM/Entities/CameraPath.h"
#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Entities/Light.h"
#include "OstrelaBIM/Entities/PolygonMesh.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace {

void WriteSeed(const char* name, BYTE kind, CObject& record) {
  std::vector<BYTE> bytes{kind};
  const std::vector<BYTE> body = kv::test::StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
  bytes.insert(bytes.end(), body.begin(), body.end());
  const std::filesystem::path path = std::filesystem::path(KV_TEST_DATA_DIR).parent_path() / "fuzz" / "records" / name;
  std::FILE* file = std::fopen(path.string().c_str(), "wb");
  ASSERT_NE(file, nullptr) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

TEST(EntityRecords, DISABLED_WriteFuzzSeeds) {
  CArc arc(CVector(1, 2, 3), 4, 0.5, 2.5, CVector(0, 1, 1), 0.75);
  WriteSeed("arc", 0, arc);
  CCircle cylinder(CVector(1, 2, 0), 3, CVector(0, 0, 1), 2, 12);
  WriteSeed("circle", 1, cylinder);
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
}

}  // namespace
