// The edits that replace entities by others (trim, joins, explode, conversion to parametric),
// each recorded as one undo step: undo gives the model's bytes back and redo the bytes the edit
// made, whether the host removes what it is asked to at once or leaves it.
#include <gtest/gtest.h>

#include <functional>

#include "OstrelaBIM/Document/tests/NetworkTestSupport.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

class EditUndo : public HostsUndoTest {
 protected:
  CSurface* Square(double x, double y, double side) {
    auto* surface = new CSurface(
        std::vector<CVector>{{x, y, 0}, {x + side, y, 0}, {x + side, y + side, 0}, {x, y + side, 0}});
    doc.AddEntity(surface, false, plain, 0);
    return surface;
  }
  int Cloud(int count, double x) {
    std::vector<double> xyz;
    for (int i = 0; i < count; ++i) xyz.insert(xyz.end(), {x + i, double(i * i % 5), double(i % 2)});
    const double up[] = {0, 0, 1};
    return doc.CreatePointsCloud(xyz.data(), count, up, 0, false);
  }
  // The edit runs on these entities as the selection, which it leaves empty again: the selection
  // is no part of the model's record.
  template <class Edit>
  void OnSelection(const std::vector<CEntity*>& entities, Edit&& edit) {
    for (CEntity* entity : entities) doc.SelectEntity(entity);
    edit();
    doc.ClearSelection(0);
  }
  // The model is the host's: its nodes are numbered and it has heard of every entity.
  void AsTheHostHasIt() {
    doc.m_layers.AssignNodeIndexes();
    doc.FlushCreatedEntities(false);
  }
};

TEST_P(EditUndo, TrimmingABarAndASurface) {
  CLine* bar = Bar(Node({0, 0, 0}), Node({4, 0, 0}));
  CSurface* surface = Square(0, 1, 3);
  AsTheHostHasIt();
  CVector a(2, -1, 5), b(2, 5, 5);
  CVectorPtrArray cut;
  cut.Add(&a);
  cut.Add(&b);
  ExpectUndoRoundTrip([&] {
    OnSelection({bar, surface}, [&] { EXPECT_GE(doc.TrimEntities(doc.m_selection, {0, 0, -1}, cut, 0), 2); });
  });
}

TEST_P(EditUndo, Joins) {
  struct Case {
    const char* name;
    std::function<std::vector<CEntity*>()> build;
    int joins;
  };
  const Case cases[] = {
      {"overlapping surfaces", [&] { return std::vector<CEntity*>{Square(3, 3, 3), Square(0, 0, 4)}; }, 1},
      {"lines end to end",
       [&] { return std::vector<CEntity*>{Bar({10, 0, 0}, {11, 0, 0}), Bar({11, 0, 0}, {12, 1, 0})}; }, 1},
      {"three point clouds",
       [&] {
         std::vector<CEntity*> clouds;
         for (int handle : {Cloud(3, 20), Cloud(5, 30), Cloud(4, 40)}) clouds.push_back(doc.FindEntity(handle));
         return clouds;
       },
       2},
      {"collinear bars",
       [&] {
         const Run run = Chain({{0, 9, 0}, {1, 9, 0}, {3, 9, 0}});
         return std::vector<CEntity*>(run.bars.begin(), run.bars.end());
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<CEntity*> joined = c.build();
    AsTheHostHasIt();
    ExpectUndoRoundTrip([&] { OnSelection(joined, [&] { EXPECT_EQ(doc.JoinSelectedBars(doc.m_selection), c.joins); }); });
  }
}

TEST_P(EditUndo, Explosions) {
  const double up[] = {0, 0, 1}, corner[] = {0, 0, 0, 4, 0, 0, 4, 4, 0};
  auto* wall = dynamic_cast<CWall*>(doc.FindEntity(doc.CreateWall(3, corner, false, up, 3, 0.2, 0, 0, false)));
  ASSERT_TRUE(wall);
  Door(*wall, 1, {4, 2, 0});
  CObArray entities;
  entities.Add(doc.CreatePrism({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, true, 1).release());
  auto* block = new CBlock("Pieza", "", 0, entities, nullptr);
  doc.m_blocks.AddBlock(block);
  CMat4x4 placement;
  placement.m[3][0] = 10;
  CBlockRef* reference = doc.CreateBlockRefFromBlock(*block, placement).release();
  doc.AddEntity(reference, false, plain, 0);
  AsTheHostHasIt();
  for (CEntity* exploded : std::vector<CEntity*>{wall, reference}) {
    SCOPED_TRACE(exploded->GetEntityType());
    ExpectUndoRoundTrip([&] {
      EXPECT_TRUE(doc.ExplodeEntities({exploded}));
      doc.ClearSelection(0);
    });
  }
}

TEST_P(EditUndo, SolidsTurnedParametric) {
  CPrism* prism = doc.CreatePrism({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, true, 1.5).release();
  doc.AddEntity(prism, false, plain, 0);
  AsTheHostHasIt();
  ExpectUndoRoundTrip([&] { OnSelection({prism}, [&] { EXPECT_TRUE(doc.ConvertToParametric(doc.m_selection)); }); });
}

INSTANTIATE_TEST_SUITE_P(Hosts, EditUndo, ::testing::Bool(), HostsUndoTest::HostName);

}  // namespace
