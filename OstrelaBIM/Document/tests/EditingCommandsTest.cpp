// The editing commands that change the selection as a run of the move tool: point order, edge
// lines, entities made from outlines, a drawing tool primed with a selected entity, and solids
// turned parametric.
#include <gtest/gtest.h>

#include <functional>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Document/tests/NetworkTestSupport.h"
#include "OstrelaBIM/Entities/ParamPrism.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Entities/Sphere.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

using host_event::kEntitiesEdited;
using host_event::kOperationDone;
using host_event::kToolStarting;

// Four corners as x, y, z triples, the first not repeated at the end. They bound a 2 x 2 square at
// z 0, whose area of 4 is what the base area check below expects.
constexpr double kSquare[] = {0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0};

class EditingCommands : public NetworkTest {
 protected:
  // Adds the entity to the plain layer before selecting it, and hands the same pointer back so
  // that a test can build, file and select in one expression. Each call adds to whatever is
  // already selected, so a test that wants a fresh selection clears it first.
  template <class Kind>
  Kind* Put(Kind* entity) {
    doc.AddEntity(entity, false, plain, 0);
    doc.SelectEntity(entity);
    return entity;
  }
  CLine* Outline() { return Put(new CLine(kSquare, 4, 1)); }
  // Looks through the layers for a kind, not through the result of the last command, so it also
  // finds entities that were there before. A test either compares counts before and after or
  // relies on having none of that kind to begin with. The argument is a bit mask, and kinds may be
  // combined with |.
  std::vector<CEntity*> Made(DWORD kind) const {
    CEntsGroup group;
    doc.m_layers.CollectEntitiesOfKind(group, kind);
    return group.Entities();
  }
};

TEST_F(EditingCommands, InvertingTurnsALineAroundAndTellsTheHost) {
  CLine* line = Put(new CLine(CVector(0, 0, 0), CVector(3, 0, 0)));
  // Adding and selecting the line can tell the host things too. They are dropped here because the
  // check below compares the whole list of events, not just the ones of interest.
  host.events.clear();
  ASSERT_TRUE(doc.InvertSelection());
  // The line ran from (0, 0, 0) to (3, 0, 0), so once inverted its vertex 0 is the former end, (3,
  // 0, 0).
  CVector first;
  line->GetVertex(0, first);
  EXPECT_EQ(first, CVector(3, 0, 0));
  EXPECT_EQ(host.Ids(), (std::vector<DISPID>{kToolStarting, kEntitiesEdited, kOperationDone}));
  EXPECT_EQ(host.Last(kEntitiesEdited)->handles, (std::vector<int>{line->GetHandle()}));

  // The refusal has to be decided before the tool start is announced: the node leaves the host's
  // list empty, without even a start and a failure.
  doc.ClearSelection(0);
  doc.SelectEntity(Node({1, 1, 1}));
  host.events.clear();
  EXPECT_FALSE(doc.InvertSelection()) << "a node has no point order";
  EXPECT_TRUE(host.events.empty());
}

TEST_F(EditingCommands, OutlinesBecomeSurfacesOrPrismsOfTheFallbackHeight) {
  struct Case {
    const char* name;
    int kind;
  };
  // The number serves twice, as the kind asked of the command and as the mask with which Made
  // finds the result, so the two have to stay the same bits.
  for (const Case& c : {Case{"surfaces", 256}, Case{"prisms", 512}}) {
    SCOPED_TRACE(c.name);
    // The outline of the first pass is still in the model during the second. Clearing the
    // selection keeps it out of the command, which would otherwise have two outlines to work on
    // and break the check for a single new entity.
    doc.ClearSelection(0);
    Outline();
    host.events.clear();
    ASSERT_TRUE(doc.CreateEntitiesFromSelection(c.kind));
    const std::vector<CEntity*> made = Made(DWORD(c.kind));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_NEAR(made[0]->GetBaseArea(), 4, 1e-9);
    if (c.kind == 512) {
      EXPECT_DOUBLE_EQ(made[0]->GetHeight(), 3) << "the prism tool's height is 0";
    }
    // Only the ends of the event list are fixed here; what is announced in between, while entities
    // are created, is left open.
    EXPECT_EQ(host.events.front().id, kToolStarting);
    EXPECT_EQ(host.events.back().id, kOperationDone);
    doc.RemoveEntityFromModel(made[0]);
  }
  doc.ClearSelection(0);
  Put(new CLine(CVector(0, 0, 0), CVector(3, 0, 0)));
  EXPECT_FALSE(doc.CreateEntitiesFromSelection(256)) << "two points make no outline";
}

TEST_F(EditingCommands, EdgesOfASolidBecomeLines) {
  Put(doc.CreatePrism({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, true, 1).release());
  // Lines may be made as bars or as polylines, so both kinds are counted. The check is that the
  // count grows, which leaves the number of lines per solid open.
  const std::size_t before = Made(entity_kinds::kBar | entity_kinds::kPolyline).size();
  host.events.clear();
  ASSERT_TRUE(doc.CreateContourLines());
  EXPECT_GT(Made(entity_kinds::kBar | entity_kinds::kPolyline).size(), before);
  EXPECT_EQ(host.events.front().id, kToolStarting);
  EXPECT_EQ(host.events.back().id, kOperationDone);

  doc.ClearSelection(0);
  Put(new CLine(CVector(0, 0, 0), CVector(3, 0, 0)));
  host.events.clear();
  EXPECT_FALSE(doc.CreateContourLines());
  EXPECT_TRUE(host.events.empty());
}

TEST_F(EditingCommands, ASimilarEntityIsOfferedWhereAToolDrawsItsKind) {
  struct Case {
    const char* name;
    bool node;
    bool offered;
  };
  // The order of the cases matters. The sphere primes a tool, then the node is refused, and the
  // checks after the loop read the current tool: they also prove that a refused call leaves the
  // sphere's tool in place.
  for (const Case& c : {Case{"a sphere", false, true}, Case{"a node", true, false}}) {
    SCOPED_TRACE(c.name);
    doc.ClearSelection(0);
    CEntity* entity = c.node ? static_cast<CEntity*>(Node({5, 5, 5}))
                             : Put(new CSphere(CVector(0, 0, 0), CVector(1, 0, 0)));
    if (c.node) doc.SelectEntity(entity);
    // An arbitrary mark, set on the entity so that the tool can be seen to take over its data: the
    // same 17 is read back from the sphere's tool after the loop.
    entity->SetToolData(17);
    EXPECT_EQ(doc.CanCreateSimilar(), c.offered);
    EXPECT_EQ(doc.CreateSimilar(), c.offered);
  }
  const CTool* sphereTool = doc.GetTool(doc.CurrentToolId());
  ASSERT_TRUE(sphereTool);
  EXPECT_EQ(sphereTool->GetCreatedEntityType(), std::uint64_t(entity_kinds::kSphere));
  EXPECT_EQ(sphereTool->GetToolData(), 17);
}

// The prism tool, current or not yet, names the prism as the template of what it draws until it
// ends.
TEST_F(EditingCommands, ASimilarPrismIsDrawnLikeItsTemplate) {
  CPrism* prism = Put(doc.CreatePrism({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, true, 1.5).release());
  const CTool* tool = nullptr;
  // In the first run the prism tool has yet to become current; in the second it already is, and
  // must still take the template's handle.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    ASSERT_TRUE(doc.CreateSimilar());
    tool = doc.GetTool(doc.CurrentToolId());
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->GetCreatedEntityType(), std::uint64_t(entity_kinds::kPrism));
    EXPECT_EQ(tool->GetAuxState(), DWORD(prism->GetHandle()));
  }
  // Choosing the selection tool ends the prism tool. The pointer from the loop is read after that,
  // so the check needs the tool object to outlive its turn as the current one.
  doc.SetCurrentTool(tool_ids::kSelection, true);
  EXPECT_EQ(tool->GetAuxState(), 0u) << "ended, it lets go";
}

TEST_F(EditingCommands, SolidsTurnParametricAndLinesDoNot) {
  CPrism* prism = Put(doc.CreatePrism({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, true, 1.5).release());
  host.events.clear();
  ASSERT_TRUE(doc.ConvertToParametric(doc.m_selection));
  const std::vector<CEntity*> made = Made(entity_kinds::kParamPrism);
  ASSERT_EQ(made.size(), 1u);
  const auto* converted = dynamic_cast<const CParamPrism*>(made[0]);
  ASSERT_TRUE(converted);
  // The new entity keeps the handle of the prism it came from. That prism is still read here and
  // below: the conversion asks the host to remove it and does not destroy it at once.
  EXPECT_EQ(converted->GetLinkHandle(), prism->GetHandle());
  EXPECT_DOUBLE_EQ(converted->GetHeight(), 1.5);
  // The base is a right triangle with legs of 2, so its area is 2 * 2 / 2 = 2.
  EXPECT_NEAR(converted->GetBaseArea(), 2, 1e-9);
  EXPECT_EQ(converted->ParametricQuery1(), doc.m_paramTables.GetDefaultTable());
  ASSERT_TRUE(host.Last(host_event::kRemovalRequested));
  EXPECT_EQ(host.Last(host_event::kRemovalRequested)->handles, (std::vector<int>{prism->GetHandle()}));
  EXPECT_EQ(host.events.back().id, kOperationDone);

  doc.ClearSelection(0);
  Put(new CLine(CVector(0, 0, 0), CVector(3, 0, 0)));
  host.events.clear();
  EXPECT_FALSE(doc.ConvertToParametric(doc.m_selection));
  EXPECT_TRUE(host.events.empty());
}

// Each command on its selection, recorded as one undo step; the selection is no part of the
// model's record, so the step selects and lets go again.
TEST_F(EditingCommands, EachCommandUndoesAndRedoesWhole) {
  // The two functions run at different times: build fills the model before the recorded step, and
  // run is the command inside it. Building inside the step would make the new entities part of
  // what undo takes back.
  struct Case {
    const char* name;
    std::function<std::vector<CEntity*>()> build;
    std::function<bool()> run;
  };
  const Case cases[] = {
      {"random colours",
       [&] {
         return std::vector<CEntity*>{Put(new CLine(CVector(0, 5, 0), CVector(3, 5, 0))),
                                      Put(new CSurface(std::vector<CVector>{{0, 6, 0}, {1, 6, 0}, {1, 7, 0}}))};
       },
       [&] { return doc.RandomColors(); }},
      {"inverting a line", [&] { return std::vector<CEntity*>{Put(new CLine(CVector(0, 0, 0), CVector(3, 0, 0)))}; },
       [&] { return doc.InvertSelection(); }},
      {"edges of a solid",
       [&] { return std::vector<CEntity*>{Put(doc.CreatePrism({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, true, 1).release())}; },
       [&] { return doc.CreateContourLines(); }},
      {"surfaces from an outline", [&] { return std::vector<CEntity*>{Outline()}; },
       [&] { return doc.CreateEntitiesFromSelection(256); }},
      {"prisms from an outline", [&] { return std::vector<CEntity*>{Outline()}; },
       [&] { return doc.CreateEntitiesFromSelection(512); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<CEntity*> selected = c.build();
    // The builders select what they make through Put. Letting go here means the step starts with
    // nothing selected and selects the same entities itself. The cases share one document, so this
    // also keeps the entities of one case out of the command of the next.
    doc.ClearSelection(0);
    ExpectUndoRoundTrip([&] {
      for (CEntity* entity : selected) doc.SelectEntity(entity);
      EXPECT_TRUE(c.run());
      doc.ClearSelection(0);
    });
  }
}

}  // namespace
