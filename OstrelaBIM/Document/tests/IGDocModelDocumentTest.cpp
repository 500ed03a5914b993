// The document is its model's document: its entities and tables ask it for versions, textures,
// panes and tables, and reach the host through it for texts, bars, calculation changes and the
// progress of a node renumbering.
#include <gtest/gtest.h>

#include <map>

#include "DocumentTestSupport.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Linear/NodeRenumbering.h"
#include "OstrelaBIM/Linear/Point3D.h"
#include "OstrelaBIM/Linear/tests/LineTestSupport.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/EdgeLines.h"

namespace {

// Reads the document back through the interface that its model's entities and tables hold, and
// checks what travels each way between them and the host. The fixture's host records the events it
// receives and answers them by event id, so a test sets an answer or a hook first, calls the
// model, then inspects what was recorded. The last test leaves the interface and runs the layer
// table's node renumbering, which asks the host through the document whether to go on.
class ModelDocument : public DocumentTest {
 protected:
  // The same object as doc, bound when the fixture is built, so a state set on doc is seen at once
  // through the interface.
  IModelDocument& model = doc;
};

TEST_F(ModelDocument, ItsEntitiesAndTablesReachItAndTheHostThroughIt) {
  CTestKind* entity = NewKind(0);
  doc.AddEntity(entity, false, plain, 0);
  EXPECT_EQ(entity->GetDocument(), &model) << "a registered entity";
  EXPECT_EQ(doc.m_layers.GetDocument(), &model);
  EXPECT_EQ(model.GetBlockTable(), &doc.m_blocks);
  EXPECT_EQ(model.GetGroupTable(), &doc.m_groups);
  EXPECT_FALSE(model.HasTexture(77));
  EXPECT_EQ(model.GetActivePane(), 0) << "no view";
  EXPECT_EQ(TwoPointLineAdder(), &AddUniqueTwoPointLine) << "the kinds' edges become linear elements";

  // The host does not return the text from the event: it puts it into the document's string buffer
  // while the event is being handled, and the caller reads it from there. Requests with another
  // second argument than 4 leave the buffer alone.
  host.onEvent = [&](DISPID id, std::span<const CComVariant> args) {
    if (id == host_event::kHostText && args[1].Long() == 4) doc.SetStringBuffer("2O2Fr$t4X7Zf8NOew3FLOH");
  };
  EXPECT_EQ(model.GetIfcIdentifier(1501), "2O2Fr$t4X7Zf8NOew3FLOH");

  struct Case {
    const char* name;
    DISPID id;
    bool hostAnswers;
    short expected;
  };
  // With no answer from the host a claim gives 0 but an accept gives 1, so the two must not share
  // a default. An answer of 5 comes back unchanged from both.
  const Case bars[] = {{"claim, silent host", host_event::kClaimBar, false, 0},
                       {"claim, answered", host_event::kClaimBar, true, 5},
                       {"accept, silent host", host_event::kAcceptBar, false, 1},
                       {"accept, answered", host_event::kAcceptBar, true, 5}};
  for (const Case& c : bars) {
    SCOPED_TRACE(c.name);
    host.answers.clear();
    if (c.hostAnswers) host.answers[c.id] = 5;
    const short answer = c.id == host_event::kClaimBar ? model.FireClaimBar(1501) : model.FireAcceptBar(1501);
    EXPECT_EQ(answer, c.expected);
    ASSERT_NE(host.Last(c.id), nullptr);
    EXPECT_EQ(host.Last(c.id)->values[0], 1501);
  }

  const int handles[] = {1500, 1501};
  model.FireLayerCalculationChanged(handles, 2, 1);
  const CRecordedEvent* changed = host.Last(host_event::kCalculationStateChanged);
  ASSERT_NE(changed, nullptr);
  EXPECT_EQ(changed->handles, (std::vector<int>{1500, 1501}));
  EXPECT_EQ(changed->values, (std::vector<double>{2, 1})) << "the count, the state";
}

TEST_F(ModelDocument, APointsSymbolIsABlockReference) {
  CObArray entities;
  entities.Add(new CPoint3D(CVector(0, 0, 0), 403));
  doc.m_blocks.AddBlock(new CBlock("Soporte", "", 0, entities, nullptr));
  CPoint3D point(CVector(1, 2, 3), 403);
  // The point was never added to the document, so the document is passed in for the block to be
  // found by its name.
  ASSERT_EQ(point.SetSymbolByNormal(&doc, "Soporte", CVector(0, 0, 1), 0), 1);
  EXPECT_NE(dynamic_cast<const CBlockRef*>(point.GetBlockRef()), nullptr);
}

// Three nodes on a calculation bar, renumbered by the layer table through the document: by the
// reverse Cuthill-McKee order when the document's flag asks for it, reporting to the host, which
// can stop it.
TEST_F(ModelDocument, TheRenumberingLinksByTheBarsAndReportsToTheHost) {
  std::vector<CNode*> nodes;
  // The middle node is made last, so index 2 in nodes lies between indices 0 and 1.
  for (const double x : {0.0, 2.0, 1.0}) {
    nodes.push_back(doc.CreateNode(CVector(x, 0, 0)));
    doc.AddEntity(nodes.back(), false, doc.m_layers.GetNodeLayer(), 0);
    // 9 is a mark: a number still 9 later shows that the renumbering wrote nothing.
    nodes.back()->SetNumber(9);
  }
  // One bar from x = 0 to x = 2 with no vertex at 1: the middle node has to be linked because it
  // lies on the bar, not because it ends one.
  doc.AddEntity(line_test::Path({{0, 0, 0}, {2, 0, 0}}).release(), false, calculation, 0);
  const auto numbers = [&] {
    std::vector<int> out;
    for (const CNode* node : nodes) out.push_back(node->GetNumber());
    return out;
  };
  for (const bool cuthillMcKee : {false, true}) {
    SCOPED_TRACE(cuthillMcKee ? "Cuthill-McKee" : "bandwidth");
    doc.SetDocFlags(kDocCuthillMcKeeNumbering, cuthillMcKee);
    // Links and numbers left by the previous pass would hide what this one does, so both are
    // reset.
    for (CNode* node : nodes) node->ClearNodeLinks(), node->SetNumber(9);
    host.events.clear();
    host.answers.clear();
    // Stopped after its breadth-first pass, the bandwidth numbering still counts its groups.
    EXPECT_EQ(doc.m_layers.SortNodes(0), cuthillMcKee ? 0 : 1) << "a silent host stops it";
    EXPECT_EQ(numbers(), (std::vector<int>{9, 9, 9}));
    EXPECT_EQ(host.Ids(), std::vector<DISPID>{host_event::kRenumberProgress});

    for (CNode* node : nodes) node->ClearNodeLinks();
    // Any progress report now gets 1, which lets the numbering run to its end.
    host.answers[host_event::kRenumberProgress] = 1;
    EXPECT_EQ(doc.m_layers.SortNodes(0), 1);
    const std::vector<int> got = numbers();
    // Which end comes first is left open. Ends 1 and 3 with the middle 2 pass; ends 1 and 2 with
    // the middle 3 fail, as 3 - 1 is 2.
    EXPECT_EQ(std::abs(got[2] - got[0]), 1) << "the middle node beside each end";
    EXPECT_EQ(std::abs(got[2] - got[1]), 1);
  }
}

}  // namespace
