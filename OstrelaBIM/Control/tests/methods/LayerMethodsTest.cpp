// The layer methods as a host calls them on a sited control: the walk over the table, names,
// states per pane, colours, the entities of a layer, moves between layers and their events.
#include <algorithm>
#include <set>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Document/IGDoc.h"

namespace {

// No test creates a layer or an entity with this handle itself, so it serves in either role: 1422
// below gets it as both.
constexpr LONG kUnknown = 987654;
constexpr LONG kVisible = 0x1, kCalculation = 0x10000;

using LayerMethods = bim::test::SitedControl;
// The two bits combine to 0x10001, a calculation layer that is also visible.
constexpr LONG kCalculationLayer = kCalculation | kVisible;

}  // namespace

// The not-found value differs from method to method: a removal answers TRUE, a lookup by name 0, a
// walk or a read -1, a change FALSE. Each row pins one of these values, so an entry can't be
// brought into line with its neighbours without failing here.
TEST_F(LayerMethods, AnUnknownHandleGivesEachMethodsNotFoundValue) {
  struct Case {
    DISPID id;
    std::vector<CComVariant> args;
    LONG expected;
  };
  // A proper matrix, so the unknown layer is the only reason 1425 has to answer FALSE.
  double identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  const Case cases[] = {
      {1403, {CComVariant(kUnknown)}, TRUE},  // removing nothing succeeds
      {1404, {CComVariant("no such layer")}, 0},
      {1407, {CComVariant(kUnknown)}, -1},
      {1411, {CComVariant(kUnknown), CComVariant("x")}, FALSE},
      {1412, {CComVariant(kUnknown), CComVariant(kVisible), CComVariant(LONG(0))}, FALSE},
      {1413, {CComVariant(kUnknown), CComVariant(kVisible), CComVariant::Bool(true), CComVariant(LONG(0))}, FALSE},
      {1414, {CComVariant(kUnknown)}, -1},
      {1415, {CComVariant(kUnknown), CComVariant(SHORT(3))}, FALSE},
      {1416, {CComVariant(kUnknown)}, FALSE},
      {1417, {CComVariant(kUnknown)}, -1},
      {1418, {CComVariant(kUnknown), CComVariant(LONG(0))}, -1},
      {1419, {CComVariant(kUnknown), CComVariant(LONG(2)), CComVariant::Bool(true)}, FALSE},
      {1421, {CComVariant(kUnknown)}, -1},
      {1422, {CComVariant(kUnknown), CComVariant(kUnknown)}, FALSE},
      {1423, {CComVariant(kUnknown)}, FALSE},
      {1424, {CComVariant(kUnknown)}, TRUE},
      {1425, {CComVariant(kUnknown), CComVariant(identity)}, FALSE},
      {1426, {CComVariant(kUnknown), CComVariant(kUnknown), CComVariant(LONG(0))}, 0},
  };
  for (const Case& c : cases) {
    // The variant is kept whole because its type decides the comparison: a VT_BOOL holding -1
    // becomes 1 and equals TRUE, while a number -1 stays -1 and can't pass for TRUE.
    const CComVariant result = Call(c.id, c.args);
    // Automation's TRUE is -1.
    EXPECT_EQ(result.vt == VT_BOOL ? LONG(result.Long() != 0) : result.Long(), c.expected) << c.id;
  }
  EXPECT_TRUE(CallText(1410, {CComVariant(kUnknown)}).IsEmpty());
  // The table reads numbers through Long(), which hides their width, so the short type of the
  // colour is checked on its own.
  EXPECT_EQ(Call(1414, {CComVariant(kUnknown)}).vt, VT_I2);
}

TEST_F(LayerMethods, TheWalkMeetsEveryLayerOnceAndNamesCompareExactly) {
  // The arguments are name, colour and state; the answer is the handle that the other methods
  // take.
  const LONG walls = CallLong(1402, {CComVariant("Muros"), CComVariant(SHORT(3)), CComVariant(kVisible)});
  const LONG pipes = CallLong(1402, {CComVariant("Tuberias"), CComVariant(SHORT(5)), CComVariant(kVisible)});
  // An existing name answers the layer as it is.
  EXPECT_EQ(CallLong(1402, {CComVariant("Muros"), CComVariant(SHORT(9)), CComVariant(LONG(0))}), walls);
  // The repeated call asked for colour 9 and state 0; colour 3 shows that the arguments for an
  // existing name are ignored.
  EXPECT_EQ(CallLong(1414, {CComVariant(walls)}), 3);
  EXPECT_EQ(CallLong(1404, {CComVariant("Muros")}), walls);
  // The lookup is case sensitive, and its failure value is 0, not the -1 that ends the walk.
  EXPECT_EQ(CallLong(1404, {CComVariant("muros")}), 0);
  std::set<LONG> met;
  // 1406 gives the first layer and 1407 the one after its argument, until -1. The set refuses a
  // handle met before, which reports a layer visited twice.
  for (LONG layer = CallLong(1406, {}); layer != -1; layer = CallLong(1407, {CComVariant(layer)}))
    EXPECT_TRUE(met.insert(layer).second) << layer;
  // No handle repeats, so an equal count means that the walk left no layer out.
  EXPECT_EQ(int(met.size()), Document().m_layers.GetLayerCount());
  // 1405 names a layer this test did not create; it has to be in the walk as well.
  EXPECT_TRUE(met.count(walls) && met.count(pipes) && met.count(CallLong(1405, {})));
  // Renaming to another layer's name is refused; to its own name it succeeds.
  EXPECT_FALSE(CallBool(1411, {CComVariant(pipes), CComVariant("Muros")}));
  // The search for a name already taken must pass over the layer being renamed, or this call would
  // be refused like the one before.
  EXPECT_TRUE(CallBool(1411, {CComVariant(pipes), CComVariant("Tuberias")}));
  EXPECT_TRUE(CallBool(1411, {CComVariant(pipes), CComVariant("Conductos")}));
  EXPECT_EQ(CallText(1410, {CComVariant(pipes)}), "Conductos");
}

// The two methods read the pane argument differently. 1412 takes an index from 0 to 2, while for
// 1413 a 3 reaches the active pane alone and a 0 reaches all three.
TEST_F(LayerMethods, StatesAreSetPerPaneOrInAllPanesAndAStateInForceChangesNothing) {
  const LONG layer = CallLong(1402, {CComVariant("Capa"), CComVariant(SHORT(3)), CComVariant(kVisible)});
  const auto visibleIn = [&](LONG pane) {
    return CallBool(1412, {CComVariant(layer), CComVariant(kVisible), CComVariant(pane)});
  };
  // The layer has to start visible in all panes, otherwise a hidden pane further down would prove
  // nothing.
  ASSERT_TRUE(visibleIn(0) && visibleIn(1) && visibleIn(2));
  const LONG active = Document().GetActivePane();
  EXPECT_TRUE(CallBool(1413, {CComVariant(layer), CComVariant(kVisible), CComVariant::Bool(false), CComVariant(LONG(3))}));
  // With pane 0 active, for example, the three answers are false, true, true.
  for (LONG pane = 0; pane < 3; ++pane) EXPECT_EQ(visibleIn(pane), pane != active) << pane;
  EXPECT_TRUE(CallBool(1413, {CComVariant(layer), CComVariant(kCalculation), CComVariant::Bool(true), CComVariant(LONG(0))}));
  for (LONG pane = 0; pane < 3; ++pane)
    EXPECT_TRUE(CallBool(1412, {CComVariant(layer), CComVariant(kCalculation), CComVariant(pane)})) << pane;
  // Cleared here so that the check after the next call sees the effect of that call alone.
  Document().SetModifiedFlag(FALSE);
  // The state is already on from the call with 0, so this succeeds without marking the document
  // modified.
  EXPECT_TRUE(CallBool(1413, {CComVariant(layer), CComVariant(kCalculation), CComVariant::Bool(true), CComVariant(LONG(1))}));
  EXPECT_FALSE(Document().IsModified());
}

TEST_F(LayerMethods, TheCurrentLayerRemovedLeavesAnotherCurrent) {
  const LONG layer = CurrentLayer("Temporal", kVisible);
  ASSERT_EQ(CallLong(1408, {}), layer);
  // The line goes into the current layer, so the layer is not empty when its removal begins.
  CreateLine({0, 0, 0}, {1, 0, 0});
  ASSERT_TRUE(CallBool(1416, {CComVariant(layer)}));
  EXPECT_TRUE(CallBool(1403, {CComVariant(layer)}));
  // 1403 answers TRUE for an unknown handle too, so its answer alone does not prove a removal; the
  // failed lookup by name does.
  EXPECT_EQ(CallLong(1404, {CComVariant("Temporal")}), 0);
  const LONG current = CallLong(1408, {});
  // There must still be a current layer, and it must not be the handle just removed.
  EXPECT_NE(current, 0);
  EXPECT_NE(current, layer);
}

TEST_F(LayerMethods, TheEntitiesOfALayerAreWalkedAndMovedWithTheirEvents) {
  const LONG drawing = CurrentLayer("Dibujo", kVisible);
  // An empty layer answers 0 and an unknown one -1, so a host can tell them apart. The entity walk
  // also ends at 0, unlike the walk over layers, which ends at -1.
  EXPECT_EQ(CallLong(1417, {CComVariant(drawing)}), 0);
  const LONG first = CreateLine({0, 0, 0}, {1, 0, 0}), second = CreateLine({0, 1, 0}, {1, 1, 0});
  std::set<LONG> walked;
  for (LONG e = CallLong(1417, {CComVariant(drawing)}); e != 0; e = CallLong(1418, {CComVariant(drawing), CComVariant(e)}))
    walked.insert(e);
  EXPECT_EQ(walked, (std::set<LONG>{first, second}));
  EXPECT_EQ(CallLong(1421, {CComVariant(first)}), drawing);
  EXPECT_FALSE(CallBool(1423, {CComVariant(first)}));

  // Into a calculation layer: event 5 with the new state, then 6 with both layers.
  const LONG calculation = CallLong(1402, {CComVariant("Calculo"), CComVariant(SHORT(1)), CComVariant(kCalculationLayer)});
  // Creating the lines and layers may have raised events of its own; only those of the move are to
  // be compared.
  m_events.events.clear();
  EXPECT_TRUE(CallBool(1422, {CComVariant(first), CComVariant(calculation)}));
  std::vector<DISPID> ids = m_events.Ids();
  // Other events may come in between. Comparing the filtered list whole checks the order and also
  // that 5 and 6 come once each.
  ids.erase(std::remove_if(ids.begin(), ids.end(), [](DISPID id) { return id != 5 && id != 6; }), ids.end());
  EXPECT_EQ(ids, (std::vector<DISPID>{5, 6}));
  ASSERT_NE(m_events.Find(6), nullptr);
  EXPECT_EQ(m_events.Find(6)->handles, std::vector<LONG>{first});
  // Argument 2 is the layer the entity left and argument 3 the one it entered.
  EXPECT_EQ(m_events.Find(6)->args[2].Long(), drawing);
  EXPECT_EQ(m_events.Find(6)->args[3].Long(), calculation);
  EXPECT_EQ(m_events.Find(5)->args[2].Short(), 1);
  EXPECT_TRUE(CallBool(1423, {CComVariant(first)}));
  EXPECT_FALSE(CallBool(1422, {CComVariant(first), CComVariant(calculation)}));  // already there

  // Between two ordinary layers only event 6.
  const LONG other = CallLong(1402, {CComVariant("Otra"), CComVariant(SHORT(2)), CComVariant(kVisible)});
  m_events.events.clear();
  EXPECT_TRUE(CallBool(1422, {CComVariant(second), CComVariant(other)}));
  EXPECT_EQ(m_events.Find(5), nullptr);
  EXPECT_NE(m_events.Find(6), nullptr);

  // Entity flags over a layer, and over the calculation layers.
  EXPECT_TRUE(CallBool(1419, {CComVariant(other), CComVariant(LONG(0x2)), CComVariant::Bool(true)}));
  // The second line was moved into this layer just above, so the flag reaches it through its new
  // layer.
  EXPECT_TRUE(Document().m_layers.FindEntity(second)->TestFlags(0x2));
  // 1420 takes no layer. The first line gets the flag because it now lies in a calculation layer.
  EXPECT_TRUE(CallBool(1420, {CComVariant(LONG(0x2)), CComVariant::Bool(true)}));
  EXPECT_TRUE(Document().m_layers.FindEntity(first)->TestFlags(0x2));
}

TEST_F(LayerMethods, AColourChangeIsStoredAndTheTransformReportsTheCallersMatrix) {
  const LONG layer = CurrentLayer("Color", kVisible);
  const LONG line = CreateLine({0, 0, 0}, {1, 0, 0});
  Document().SetModifiedFlag(FALSE);
  // Setting the colour already in force succeeds but leaves the document unmodified; only the
  // change to 4 marks it.
  EXPECT_TRUE(CallBool(1415, {CComVariant(layer), CComVariant(SHORT(7))}));  // created with 7
  EXPECT_FALSE(Document().IsModified());
  EXPECT_TRUE(CallBool(1415, {CComVariant(layer), CComVariant(SHORT(4))}));
  EXPECT_EQ(CallLong(1414, {CComVariant(layer)}), 4);
  EXPECT_TRUE(Document().IsModified());

  // Points are row vectors, so the translation (2, 3, 4) stands in elements 12 to 14.
  double move[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 2, 3, 4, 1};
  m_events.events.clear();
  EXPECT_TRUE(CallBool(1425, {CComVariant(layer), CComVariant(move)}));
  const bim::test::EventRecorder::Event* transformed = m_events.Find(3);
  ASSERT_NE(transformed, nullptr);
  EXPECT_EQ(transformed->handles, std::vector<LONG>{line});
  // The event hands on the caller's own array, not a copy, so the address itself is compared.
  EXPECT_EQ(transformed->args[2].Reference(), static_cast<void*>(move));
  const CBoundingCube& box = *Document().m_layers.FindEntity(line)->GetBoundingCube();
  // The line started at the origin, so its lowest corner moves to x = 0 + 2 and z = 0 + 4. This
  // shows that the entity itself moved and was not merely reported.
  EXPECT_NEAR(box.m_min.x, 2, 1e-9);
  EXPECT_NEAR(box.m_min.z, 4, 1e-9);
}
