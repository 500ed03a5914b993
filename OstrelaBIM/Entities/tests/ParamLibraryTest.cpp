// A parametric symbol library as a user authors it (tests/data/ParametricLibrary.sb3, written by
// the disabled test below): a tank of a parametric cylinder as high as "h" with a parametric
// sphere on top, both of radius "r"; loaded from the file, two references with their own values
// stand at their own sizes and the block keeps its own.
#include <gtest/gtest.h>

#include <string>

#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/ParamCircle.h"
#include "OstrelaBIM/Entities/ParamSphere.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/BlockTable.h"

namespace {

constexpr int kTableKey = 100;
const std::string kLibrary = std::string(KV_TEST_DATA_DIR) + "/ParametricLibrary.sb3";

double Height(const CEntity& entity) { return entity.GetBox().m_max.z - entity.GetBox().m_min.z; }

TEST(ParamLibrary, DISABLED_WriteFixture) {
  CParamTable table;
  table.SetName("Depósito");
  table.Add(std::make_unique<CItemParam>("Altura", "h", "2"));
  table.Add(std::make_unique<CItemParam>("Radio", "r", "0.5"));
  table.Recalculate();
  CParamTableSet tables;
  tables.AddTableCopy(table);
  auto* body = new CParamCircle(CVector(0, 0, 0), CVector(0, 0, 1), kTableKey, 0.5, 2);
  body->height = "h";
  body->radius = "r";
  auto* dome = new CParamSphere(CVector(0, 0, 2), CVector(0.5, 0, 2), kTableKey);
  dome->originZ = "h";
  dome->radius = "r";
  CObArray entities;
  entities.Add(body);
  entities.Add(dome);
  CBlockTable library;
  library.Reset();
  auto* block = new CBlock("Depósito", "Depósito de aire comprimido", 0, entities, &tables);
  block->AddConnectionPoint(CVector(0, 0, 0));
  library.AddBlock(block);
  ASSERT_EQ(library.ExportBlocks(kLibrary.c_str()), 1);
}

TEST(ParamLibrary, ReferencesOfALoadedLibraryStandAtTheirOwnSizes) {
  CBlockTable library;
  library.Reset();
  ASSERT_EQ(library.ImportBlocks(kLibrary.c_str()), 1);
  CBlock* tank = library.FindBlockByName("Depósito");
  ASSERT_NE(tank, nullptr);
  CBlockRef low(*tank, CMat4x4()), high(*tank, CMat4x4());
  ASSERT_TRUE(low.IsInstanced());
  ASSERT_TRUE(high.SetParamValue("h", 5));
  ASSERT_TRUE(high.SetParamValue("r", 1));
  high.Regenerate();
  // The cylinder up to h and the sphere of radius r around its top.
  EXPECT_NEAR(Height(low), 2 + 0.5, 1e-6);
  EXPECT_NEAR(Height(high), 5 + 1, 1e-6);
  EXPECT_NEAR(high.GetBox().m_max.x - high.GetBox().m_min.x, 2, 1e-6);
  double value = 0;
  ASSERT_EQ(tank->GetParamTable().FindParam("h") != nullptr, true);
  EXPECT_EQ(low.GetParamValue("h", value), 1);
  EXPECT_DOUBLE_EQ(value, 2) << "the block's own value";
}

}  // namespace
