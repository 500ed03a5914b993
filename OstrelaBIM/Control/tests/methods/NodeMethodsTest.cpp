// Nodes, extra nodes and their links, point display and the model checks through the dispatch
// table of a sited control.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Linear/SLoad.h"
#include "OstrelaBIM/Model/tests/SquareBlocksLibrary.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

using bim::test::SitedControl;
using Values = std::vector<double>;

class NodeMethods : public SitedControl {
 protected:
  // End 0 is the line's start and 1 its end. When the call fails the test is marked as failed, and
  // the 0 the variable started with is returned.
  LONG NodeAt(LONG line, LONG end) {
    LONG node = 0;
    EXPECT_TRUE(CallBool(47, {CComVariant(line), CComVariant(end), CComVariant(&node)}));
    return node;
  }
};

}  // namespace

TEST_F(NodeMethods, NodesOfElementsAndTheEntitiesLinkedAtThem) {
  // Four line ends but three nodes: both lines use the one at (2, 0, 0), which is end 1 of a and
  // end 0 of b.
  const LONG a = AddLine({0, 0, 0}, {2, 0, 0}), b = AddLine({2, 0, 0}, {2, 3, 0});
  EXPECT_EQ(CallLong(38, {}), 3);
  const LONG shared = NodeAt(a, 1);
  EXPECT_EQ(NodeAt(b, 0), shared);
  Values point(3);
  EXPECT_TRUE(CallBool(48, {CComVariant(shared), CComVariant(point.data())}));
  EXPECT_EQ(point, (Values{2, 0, 0}));
  // 39 gives the node's number, which is not its handle, so it is compared with the number the
  // entity itself holds. The line in the next check has none and gives 0.
  EXPECT_EQ(CallLong(39, {CComVariant(shared)}), dynamic_cast<CNode*>(Document().FindEntity(shared))->GetNumber());
  EXPECT_EQ(CallLong(39, {CComVariant(a)}), 0);

  std::vector<LONG> linked;
  // 166 gives the first linked entity and 167 the one after the handle passed in; 0 ends the walk.
  for (LONG h = CallLong(166, {CComVariant(shared)}); h; h = CallLong(167, {CComVariant(shared), CComVariant(h)}))
    linked.push_back(h);
  // Sorted so that the test does not depend on the order of the walk; the expected list relies on
  // a having the lower handle, being made first.
  std::sort(linked.begin(), linked.end());
  EXPECT_EQ(linked, (std::vector<LONG>{a, b}));

  // The points lie 0.0005 and 0.01 from the node. The first finds it and the second does not, so
  // the search tolerance lies between the two.
  Values near{2, 0.0005, 0}, far{2, 0.01, 0};
  EXPECT_EQ(CallLong(312, {CComVariant(near.data())}), shared);
  EXPECT_EQ(CallLong(312, {CComVariant(far.data())}), 0);
  Values moved{2, 0, 1};
  EXPECT_TRUE(CallBool(318, {CComVariant(shared), CComVariant(moved.data())}));
  CallBool(48, {CComVariant(shared), CComVariant(point.data())});
  EXPECT_EQ(point, moved);
  // A line's handle names an entity but not a node, and the move is refused.
  EXPECT_FALSE(CallBool(318, {CComVariant(a), CComVariant(moved.data())}));
}

TEST_F(NodeMethods, ExtraNodesAreFoundOrMadeAndLinked) {
  const LONG line = AddLine({0, 0, 0}, {1, 0, 0});
  const LONG end = NodeAt(line, 0);
  // Only 0.0004 from the line's end, so 273 returns the node already there and does not make a
  // second one almost on top of it.
  Values atEnd{0, 0, 0.0004};
  EXPECT_EQ(CallLong(273, {CComVariant(atEnd.data())}), end);
  // Emptied after the lookup above, so the event 1 expected below must come from making the extra
  // node.
  m_events.events.clear();
  Values free{5, 5, 5};
  const LONG extra = CallLong(273, {CComVariant(free.data())});
  ASSERT_NE(extra, 0);
  EXPECT_NE(extra, end);
  auto* node = dynamic_cast<CNode*>(Document().FindEntity(extra));
  ASSERT_NE(node, nullptr);
  EXPECT_TRUE(node->IsExtraNode());
  ASSERT_NE(m_events.Find(1), nullptr);
  // Asking for the very coordinates it was made at finds the extra node even with 0.0 as the
  // second argument.
  EXPECT_EQ(CallLong(475, {CComVariant(free.data()), CComVariant(0.0)}), extra);

  EXPECT_TRUE(CallBool(313, {CComVariant(end), CComVariant(extra)}));
  // Both handles must be nodes; the refused call adds no link, which is why the count below is 1.
  EXPECT_FALSE(CallBool(313, {CComVariant(end), CComVariant(line)}));
  EXPECT_EQ(CallLong(275, {CComVariant(end)}), 1);
  // Links are indexed from 0. With one link only index 0 gives a handle; the index just past it
  // and a negative one give 0.
  EXPECT_EQ(CallLong(276, {CComVariant(end), CComVariant(LONG(0))}), extra);
  EXPECT_EQ(CallLong(276, {CComVariant(end), CComVariant(LONG(1))}), 0);
  EXPECT_EQ(CallLong(276, {CComVariant(end), CComVariant(LONG(-1))}), 0);
  Call(274, {});
  // Both ends of the former link are asked, since each node must have forgotten the other.
  EXPECT_EQ(CallLong(275, {CComVariant(end)}), 0);
  EXPECT_EQ(CallLong(275, {CComVariant(extra)}), 0);
}

TEST_F(NodeMethods, PointDisplayAndTheWholeModelMoved) {
  Call(66, {CComVariant(2.5)});
  EXPECT_EQ(CallDouble(67, {}), 2.5);
  // Put back to 1.0 so that the rest of the test does not run with the changed value.
  Call(66, {CComVariant(1.0)});
  const LONG line = AddLine({0, 0, 0}, {2, 2, 0});
  const LONG node = NodeAt(line, 0);
  EXPECT_TRUE(CallBool(83, {CComVariant(node), CComVariant(SHORT(405))}));
  // Giving a node the value it already has still answers TRUE, unlike 92 below, which answers
  // FALSE when nothing changes.
  EXPECT_TRUE(CallBool(83, {CComVariant(node), CComVariant(SHORT(405))}));
  EXPECT_FALSE(CallBool(83, {CComVariant(line), CComVariant(SHORT(405))}));
  EXPECT_FALSE(CallBool(272, {CComVariant(line), CComVariant(1.0)}));
  // The line spans 0 to 2 in x and y, so its centre is (1, 1, 0). Bringing that to (10, 10, 0)
  // shifts everything by (9, 9, 0), which takes the node at the origin to (9, 9, 0).
  Values centre{10, 10, 0};
  m_events.events.clear();
  EXPECT_TRUE(CallBool(92, {CComVariant(centre.data())}));
  EXPECT_NE(m_events.Find(3), nullptr);
  Values point(3);
  CallBool(48, {CComVariant(node), CComVariant(point.data())});
  EXPECT_EQ(point, (Values{9, 9, 0}));
  // Already there: nothing moves.
  EXPECT_FALSE(CallBool(92, {CComVariant(centre.data())}));
}

// A sound line passes; each broken model leaves the text of the first check it fails.
TEST_F(NodeMethods, ChecksLeaveTheirTextInTheLastError) {
  // An empty model passes, and it leaves the error text empty.
  EXPECT_TRUE(CallBool(136, {}));
  EXPECT_TRUE(Document().m_lastError.IsEmpty());
  CreateLine({0, 0, 0}, {1, 0, 0});
  EXPECT_TRUE(CallBool(136, {})) << Document().m_lastError.GetString();
  struct Case {
    std::vector<std::vector<double>> lines;  // start and end of each
    const char* text;
  };
  // The first pair is the same segment twice; the second overlaps only between x = 1 and x = 2.
  // Both count as coincident.
  const Case cases[] = {
      {{{0, 0, 0, 1, 0, 0}, {0, 0, 0, 1, 0, 0}}, "Se han encontrado elementos coincidentes"},
      {{{0, 0, 0, 2, 0, 0}, {1, 0, 0, 3, 0, 0}}, "Se han encontrado elementos coincidentes"},
  };
  for (const Case& c : cases) {
    // Without the reset the lines of the case before would still be there and could cause the
    // failure expected of this one.
    ASSERT_TRUE(m_control->ResetDocument());
    for (const auto& l : c.lines) CreateLine({l[0], l[1], l[2]}, {l[3], l[4], l[5]});
    EXPECT_FALSE(CallBool(136, {})) << c.text;
    // Only the beginning is compared, so the message may go on with details of what it found.
    EXPECT_EQ(Document().m_lastError.Left(int(std::strlen(c.text))), CString(c.text));
  }

  // Four tolerances, and the last argument of 544 is their number: with 3 the call is refused and
  // sends no event 52, with 4 it is accepted.
  Values tolerances{0.001, 0.001, 0.001, 0.001};
  m_events.events.clear();
  EXPECT_FALSE(CallBool(544, {CComVariant(LONG(0)), CComVariant(LONG(0)), CComVariant(tolerances.data()),
                              CComVariant(LONG(3))}));
  EXPECT_EQ(m_events.Find(52), nullptr);
  EXPECT_TRUE(CallBool(544, {CComVariant(LONG(0)), CComVariant(LONG(0)), CComVariant(tolerances.data()),
                             CComVariant(LONG(4))}));
}

// Each check failing first in a model made through the interface (with the model's own damage
// where the interface cannot do it) leaves its text in GetLastError and selects what it found.
TEST_F(NodeMethods, EachFailingCheckLeavesItsTextInTheLastError) {
  CurrentLayer("Estructura", 0x10000 | 0x1);
  // build returns void because the fatal assertions inside it need that. Such an assertion leaves
  // only the lambda, so the checks after c.build() still run for that case.
  struct Case {
    const char* text;
    std::function<void()> build;
  };
  const Case cases[] = {
      {"Se han encontrado errores de correspondencia entre nudos y elementos",
       [&] {
         // The element's end moved away from its node.
         const LONG line = CreateLine({0, 0, 0}, {2, 0, 0});
         auto* element = dynamic_cast<CLine*>(Document().FindEntity(line));
         ASSERT_NE(element, nullptr);
         // SetVertex is called on the element itself, so its end goes to (2, 5, 0) and the node
         // made with the line remains at (2, 0, 0).
         ASSERT_TRUE(element->SetVertex(1, CVector(2, 5, 0)));
       }},
      {"Se han encontrado tramos de línea que unen nudos de un mismo símbolo",
       [&] {
         const std::string library = WriteSquareBlocksLibrary(
             (std::filesystem::temp_directory_path() / "Valvula.sb3").string(), {"Valvula"}, 1.0);
         ASSERT_TRUE(CallBool(1004, {CComVariant(library.c_str())}));
         CBlock* block = Document().m_blocks.FindBlockByName("Valvula");
         ASSERT_NE(block, nullptr);
         // Connection points are in the block's own coordinates. With the block inserted at (10,
         // 0, 0) and not turned, they fall on x = 9.5 and x = 10.5, exactly the ends of the line
         // below. They are added before the insertion, so the block already has them when it is
         // placed.
         block->AddConnectionPoint(CVector(-0.5, 0, 0));
         block->AddConnectionPoint(CVector(0.5, 0, 0));
         Values at{10, 0, 0}, up{0, 0, 1};
         ASSERT_NE(CallLong(2109, {CComVariant("Valvula"), CComVariant(LONG(0)), CComVariant(at.data()),
                                   CComVariant(up.data()), CComVariant(0.0), CComVariant(LONG(0)),
                                   CComVariant::Bool(true)}),
                   0);
         CreateLine({9.5, 0, 0}, {10.5, 0, 0});  // from one of its connections to the other
       }},
      {"Se han encontrado elementos lineales que terminan en un punto intermedio",
       [&] {
         // A bar ending on the middle of another, added without splitting it.
         AddLine({0, 0, 0}, {4, 0, 0});
         // Starts at (2, 0, 0), the middle of the line from x = 0 to x = 4, where that line has no
         // node of its own.
         AddLine({2, 0, 0}, {2, 3, 0});
       }},
      {"Se han encontrado errores de correspondencia entre superficies y cargas",
       [&] {
         // A slab lists a load that names another slab.
         const LONG first = AddSurface(0, 0, 4, 4), second = AddSurface(10, 0, 14, 4);
         Values area{1, 1, 0, 2, 1, 0, 2, 2, 0}, down{0, 0, -1};
         const LONG load = CallLong(349, {CComVariant(first), CComVariant(LONG(3)), CComVariant(area.data()),
                                          CComVariant(down.data()), CComVariant(LONG(0)), CComVariant(LONG(0)),
                                          CComVariant(SHORT(0))});
         ASSERT_NE(load, 0);
         auto* surfaceLoad = dynamic_cast<CSLoad*>(Document().FindEntity(load));
         ASSERT_NE(surfaceLoad, nullptr);
         // Changes the side of the load only: it now names the second slab, and the first still
         // has it in its list.
         surfaceLoad->SetSurface(Document().FindEntity(second));
       }},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty model, so the text can only come from the damage this case
    // does; the layer is set again because the reset discards it.
    ASSERT_TRUE(m_control->ResetDocument());
    CurrentLayer("Estructura", 0x10000 | 0x1);
    c.build();
    EXPECT_FALSE(CallBool(136, {})) << c.text;
    // Read through the control's own method, where the test above looked at the document's field.
    const CString error = CallText(197, {});
    EXPECT_EQ(error.Left(int(std::strlen(c.text))), CString(c.text)) << error.GetString();
    // The selection is how a host shows the user which entities are at fault, so a check that
    // leaves only its text is not enough.
    EXPECT_GT(CallLong(135, {}), 0) << c.text << ": what it found is selected";
  }
}

TEST_F(NodeMethods, MissingNodesGiveFailureValues) {
  // All of these take the handle of a node or of an element, and each must give its failure value
  // when nothing has that handle.
  const DISPID ids[] = {39, 47, 48, 83, 161, 166, 167, 176, 272, 275, 276, 313, 318, 552};
  bim::test::ExpectFailureValues(*m_control, ids);
}
