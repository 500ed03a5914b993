// Writes the seeds of the records' fuzzer (tests/fuzz/records): one record of each kind, with its
// first byte choosing the kind. Disabled: run by hand when a record changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "OstrelaBIM/Linear/Load.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Linear/SLoad.h"
#include "OstrelaBIM/Model/Layer.h"
#include "Platform/Core/tests/RecordFuzzing.h"

namespace {

void WriteSeed(const char* name, BYTE kind, CObject& record) {
  const std::filesystem::path folder = std::filesystem::path(KV_TEST_DATA_DIR).parent_path() / "fuzz" / "records";
  EXPECT_TRUE(kv::test::WriteRecordSeed(folder, name, kind, record)) << folder / name;
}

TEST(LinearRecords, DISABLED_WriteFuzzSeeds) {
  CPoint3D point(CVector(1, 2, 3), 417);
  point.SetRotation(0.5);
  WriteSeed("point", 0, point);
  CNode node(CVector(4, 5, 6));
  node.SetNumber(3);
  CEntity element;
  element.SetHandle(9);
  node.AddConnection(element);
  WriteSeed("node", 1, node);
  CNodeLayer layer(kNodeLayerName);
  layer.AddEntity(new CNode(CVector(1, 1, 1)));
  WriteSeed("nodelayer", 2, layer);
  CLoad load(CVector(0, 0, 0), CVector(4, 0, 0), CVector(0, 0, -10), CVector(1000, 0, 0), 0, 0.5, 1);
  WriteSeed("load", 3, load);
  CSLoad area(CVector(0, 0, 1), {CVector(0, 0, 0), CVector(2, 0, 0), CVector(2, 2, 0)}, true, 0);
  area.SetLoad(CVector(0, 0, -1), 1, 2, 3);
  WriteSeed("sload", 4, area);
}

}  // namespace
