// Walls of the calculation layers hear of the calculation entities that change around them and
// rebuild their surface models; entities elsewhere, or of other kinds, leave them alone.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Document/tests/NetworkDoubles.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Walls/Wall.h"

namespace {

// The tests read a wall's stale mark to learn what happened to it: set means a rebuild is pending,
// clear means it is done or was never called for.
class Relationships : public DocumentTest {
 protected:
  // A wall along X from 0 to 4 at y with one surface model, up to date.
  CWall& AddWall(CLayer* layer, double y = 0) {
    const double xyz[] = {0, y, 0, 4, y, 0}, up[] = {0, 0, 1};
    // CreateWall is given no layer, so the current one decides whether the wall is on a
    // calculation layer. The current layer stays changed afterwards.
    doc.m_layers.SetCurrentLayer(layer->GetHandle());
    const int handle = doc.CreateWall(2, xyz, false, up, 3, 0.2, 0, 0, false);
    doc.SetWallSurfaceRenderInfo(handle, 0.25, 1, 0.1, 0);
    auto& wall = *dynamic_cast<CWall*>(doc.m_layers.FindEntity(handle));
    Settle(wall);
    return wall;
  }
  static void Settle(CWall& wall) {
    const int fresh = 0;
    wall.SetSurfaceModelsStale(&fresh);
  }
  // A unit prism standing at x, y.
  CPrism& AddPrism(double x, CLayer* layer, double y = 0) {
    // The corners run round a unit square centred on y. For x = 1 and y = 100 they go from (1,
    // 99.5) to (2, 100.5), across a wall that spans 0 to 4; for x = 10 the prism starts well
    // beyond the wall's end.
    const double square[8] = {x, y - 0.5, x + 1, y - 0.5, x + 1, y + 0.5, x, y + 0.5};
    auto* prism = new CPrism(square, 4, 0, 1);
    doc.AddEntity(prism, false, layer, 0);
    return *prism;
  }
  CLayer* drawing = doc.m_layers.CreateLayer("Dibujo", 7, layer_flags::kVisible);
};

}  // namespace

TEST_F(Relationships, CalculationEntitiesThatMeetAWallMarkIt) {
  struct Case {
    const char* what;
    double x;
    bool onCalculationLayer;
    bool rebuild;
    bool stale;
  };
  // The first two rows differ just in the rebuild argument: without it the wall stays marked, with
  // it the mark is worked off within the same call.
  const Case cases[] = {
      {"meeting, noted only", 1, true, false, true},
      {"meeting, rebuilt", 1, true, true, false},
      {"far away", 10, true, false, false},
      {"on a plain layer", 1, false, false, false},
  };
  double y = 0;
  for (const Case& c : cases) {
    y += 100;  // each case apart from the others
    CWall& wall = AddWall(calculation, y);
    CPrism& prism = AddPrism(c.x, c.onCalculationLayer ? calculation : drawing, y);
    // Adding the prism may already have touched the mark, so it is reset here and the check sees
    // the effect of the next call alone.
    Settle(wall);
    // The answer is 1 even when no wall is met, so it cannot tell the cases apart; the mark does.
    EXPECT_EQ(doc.UpdateEntityRelationships(prism, c.rebuild), 1) << c.what;
    EXPECT_EQ(wall.IsSurfaceModelsStale() != 0, c.stale) << c.what;
    EXPECT_EQ(wall.GetSurfaceModelCount(), 1) << c.what;
  }
}

// A wall with a rebuild pending shows whether an adding road rebuilt it: the pending rebuild of
// the walls a new entity meets is done, that of the others is left (AddEntities rebuilds every
// pending one once all are in).
TEST_F(Relationships, AddingACalculationEntityRebuildsTheWallsItMeets) {
  using Road = void (*)(CIGDoc&, CEntity*);
  struct Case {
    const char* road;
    Road add;
    double x;
    bool stale;
  };
  const Road one = [](CIGDoc& d, CEntity* e) { d.AddEntity(e, false, nullptr, 0); };
  const Road many = [](CIGDoc& d, CEntity* e) { d.AddEntities({e}, false); };
  const Road contained = [](CIGDoc& d, CEntity* e) { d.AddContainedEntities({e}); };
  const Road line = [](CIGDoc& d, CEntity* e) {
    std::vector<int> added;
    d.AddLine(e, added, false, true, nullptr, 0);
  };
  const Case cases[] = {
      {"AddEntity, meeting", one, 1, false},
      {"AddEntity, far away", one, 10, true},
      {"AddEntities, meeting", many, 1, false},
      {"AddEntities, far away", many, 10, false},
      {"AddContainedEntities, meeting", contained, 1, false},
      {"AddContainedEntities, far away", contained, 10, true},
      {"AddLine, meeting", line, 1, false},
      {"AddLine, far away", line, 10, true},
  };
  double y = 0;
  for (const Case& c : cases) {
    y += 100;
    CWall& wall = AddWall(calculation, y);
    const int pending = 1;
    wall.SetSurfaceModelsStale(&pending);
    // None of the roads is given a layer, so the entity goes to the current one, which must be a
    // calculation layer for the wall to hear of it.
    doc.m_layers.SetCurrentLayer(calculation->GetHandle());
    const double square[8] = {c.x, y - 0.5, c.x + 1, y - 0.5, c.x + 1, y + 0.5, c.x, y + 0.5};
    // AddLine gets a line crossing the wall from y - 1 to y + 1, the other roads a prism. The
    // comparison works because each road is a plain function pointer.
    CEntity* entity = c.add == line ? static_cast<CEntity*>(new CLineDouble({{c.x, y - 1, 0}, {c.x, y + 1, 0}}))
                                    : new CPrism(square, 4, 0, 1);
    c.add(doc, entity);
    EXPECT_EQ(wall.IsSurfaceModelsStale() != 0, c.stale) << c.road;
  }
}

TEST_F(Relationships, RemovingEntitiesRebuildsThePendingWalls) {
  CWall& wall = AddWall(calculation);
  // The handle is kept, not the prism, which is gone from the model after the removal.
  const int removed = AddPrism(1, calculation).GetHandle();
  const int pending = 1;
  // Marked after the prism is in, because adding it rebuilds the walls it meets and would clear
  // the mark.
  wall.SetSurfaceModelsStale(&pending);
  EXPECT_TRUE(doc.RemoveEntities(&removed, 1, false));
  EXPECT_EQ(wall.IsSurfaceModelsStale(), 0);
}

TEST_F(Relationships, OnlyCalculationEntitiesAreHeard) {
  CWall& wall = AddWall(calculation);
  // The point lies on the wall's line and the layer is a calculation one, so the kind is the one
  // thing that sets this entity apart from those the wall hears.
  CTestKind* plainKind = Add(900, {CVector(1, 0, 0)}, calculation);
  EXPECT_EQ(doc.UpdateEntityRelationships(*plainKind, true), 1);
  EXPECT_EQ(wall.IsSurfaceModelsStale(), 0);
}

TEST_F(Relationships, TheWholeModelAfterALoad) {
  EXPECT_EQ(doc.UpdateEntitiesRelationships(true), 0) << "nothing on the calculation layers";
  CWall& wall = AddWall(calculation);
  AddPrism(1, calculation);
  Settle(wall);
  // The answer tells whether there was anything to rebuild: false here with the mark cleared, true
  // further down once the wall is marked.
  EXPECT_FALSE(doc.RebuildMarkedEntities(1)) << "nothing pending";
  // Passing false notes the change without rebuilding, which leaves the mark for
  // RebuildMarkedEntities to work off.
  EXPECT_EQ(doc.UpdateEntitiesRelationships(false), 1);
  EXPECT_NE(wall.IsSurfaceModelsStale(), 0);
  EXPECT_TRUE(doc.RebuildMarkedEntities(1));
  EXPECT_EQ(wall.IsSurfaceModelsStale(), 0);
}

TEST_F(Relationships, TheHostsFormFindsTheEntity) {
  CWall& wall = AddWall(calculation);
  const int prism = AddPrism(1, calculation).GetHandle();
  Settle(wall);
  // This form takes a handle and no rebuild argument, and it rebuilds at once.
  EXPECT_TRUE(doc.UpdateEntityRelationships(prism));
  EXPECT_EQ(wall.IsSurfaceModelsStale(), 0) << "noted and rebuilt";
  // No entity has this handle, so the call answers false.
  EXPECT_FALSE(doc.UpdateEntityRelationships(prism + 1000));
}
