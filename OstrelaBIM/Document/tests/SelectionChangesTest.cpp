/*
 * Changes the colour and layer of entities, and the current layer, in a document whose host and
 * windows are test doubles that record what reaches them. The tests place entities under fixed
 * handles, select some, run a change and compare the entities and the recorded events with what is
 * expected. A colour or current-layer change asks the host first and reports afterwards, so a
 * refusal leaves one event and an accepted change two.
 */
#include "DocumentTestSupport.h"
#include "LinkDoubles.h"
#include "OstrelaBIM/Document/HostEvents.h"

namespace {

using host_event::kCalculationStateChanged;
using host_event::kChangeMade;
using host_event::kChangeRequested;
using host_event::kLayerChanged;
using host_event::kRemovalRequested;

class SelectionChangesTest : public DocumentTest {
 protected:
  // The handle is passed on by pointer; taking it by value here lets a test write a plain number.
  int Select(int handle) { return doc.SelectEntityByHandle(&handle); }
  CLinkNode* Node(int handle, CVector at) { return AddLinkNode(doc.m_layers, handle, at); }
  CLinkBar* Pipe(int handle, CLayer* layer, CLinkNode* from, CLinkNode* to) {
    return AddLinkPipe(*layer, handle, *from, *to);
  }
  CLayer* Drawing() { return doc.m_layers.CreateLayer("Dibujo", 7, layer_flags::kVisible); }
};

TEST_F(SelectionChangesTest, SelectedColourMarksTheDocumentModified) {
  EXPECT_FALSE(doc.ChangeSelectedEntitiesColor(3));
  Select(Add(1)->GetHandle());
  EXPECT_TRUE(doc.ChangeSelectedEntitiesColor(3));
  EXPECT_EQ(doc.m_layers.FindEntity(1)->GetColor(), 3);
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(SelectionChangesTest, TheHostMayRefuseAColourChange) {
  Add(1);
  host.answers[kChangeRequested] = 0;
  // The result is 1 for a refused change as well as an accepted one, so only the unchanged colour
  // and the missing kChangeMade show the refusal.
  EXPECT_EQ(doc.ChangeColor(5), 1);
  EXPECT_EQ(doc.m_newEntityColour, 256);
  EXPECT_EQ(host.Ids(), (std::vector<DISPID>{kChangeRequested}));
  EXPECT_EQ(host.events[0].values, (std::vector<double>{3, 1}));  // colour of new entities, asked with 1

  host.answers.clear();
  host.events.clear();
  EXPECT_EQ(doc.ChangeColor(5), 1);
  EXPECT_EQ(doc.m_newEntityColour, 5);
  // With nothing selected ChangeColor set the colour of new entities; with a selection the same
  // call recolours the selected entity.
  Select(1);
  EXPECT_EQ(doc.ChangeColor(6), 1);
  EXPECT_EQ(doc.m_layers.FindEntity(1)->GetColor(), 6);
  EXPECT_EQ(host.Ids(), (std::vector<DISPID>{kChangeRequested, kChangeMade, kChangeRequested, kChangeMade}));
}

TEST_F(SelectionChangesTest, LayerOfTheSelectionSkipsNodesAndProtectedLayers) {
  CLayer* target = Drawing();
  CLayer* fixed = doc.m_layers.CreateLayer("Fija", 7, layer_flags::kVisible | layer_flags::kEntitiesFixed);
  Select(Node(1, {0, 0, 0})->GetHandle());
  // Only a node is selected, so nothing can move and the call returns false.
  EXPECT_FALSE(doc.ChangeSelectionLayerTo(*target));
  Add(2, {}, fixed);
  Add(3);
  Select(2);
  Select(3);
  // One entity that moves is enough for true: 3 changes layer, while 2 stays in its protected one.
  EXPECT_TRUE(doc.ChangeSelectionLayerTo(*target));
  EXPECT_EQ(target->Find(3), doc.m_layers.FindEntity(3));
  EXPECT_EQ(fixed->Find(2), doc.m_layers.FindEntity(2));
  ASSERT_NE(host.Last(kLayerChanged), nullptr);
  // The last two values are the handles of the layer left and the layer entered.
  EXPECT_EQ(host.Last(kLayerChanged)->values, (std::vector<double>{1, double(plain->GetHandle()), double(target->GetHandle())}));
}

TEST_F(SelectionChangesTest, ABarLeavingTheCalculationLeavesItsLoneNodesToTheHost) {
  CLinkNode* a = Node(1, {0, 0, 0});
  CLinkNode* shared = Node(2, {1, 0, 0});
  CLinkNode* c = Node(3, {2, 0, 0});
  // The run is 1 - 10 - 2 - 11 - 3, so node 1 serves only the leaving bar while node 2 also serves
  // bar 11.
  CLinkBar* leaving = Pipe(10, calculation, a, shared);
  Pipe(11, calculation, shared, c);
  CLayer* target = Drawing();
  EXPECT_TRUE(doc.ChangeEntityLayer(*leaving, *target, true));
  // Off the calculation layer the bar refers to no node, which an end of 0 stands for, and node 2
  // drops it from its elements.
  EXPECT_EQ(leaving->ends[0], 0);
  EXPECT_EQ(shared->elements, (std::vector<int>{11}));
  // The node that served only this bar is asked away; then the calculation state and the layer.
  ASSERT_NE(host.Last(kRemovalRequested), nullptr);
  EXPECT_EQ(host.Last(kRemovalRequested)->handles, (std::vector<int>{1}));
  ASSERT_NE(host.Last(kCalculationStateChanged), nullptr);
  // The event's last value is the new state: 0 on leaving the calculation, 1 on the return below.
  EXPECT_EQ(host.Last(kCalculationStateChanged)->values.back(), 0);
  EXPECT_EQ(host.Ids().back(), kLayerChanged);
  EXPECT_FALSE(doc.ChangeEntityLayer(*leaving, *target, true));  // already there

  // Back on the calculation layer it joins the nodes at its ends.
  EXPECT_TRUE(doc.ChangeEntityLayer(*leaving, *calculation, true));
  EXPECT_EQ(leaving->ends[1], 2);
  EXPECT_EQ(host.Last(kCalculationStateChanged)->values.back(), 1);
}

TEST_F(SelectionChangesTest, ALayerThatCannotBeCurrentStaysSo) {
  CLayer* barred = doc.m_layers.CreateLayer("Vetada", 7, layer_flags::kVisible | layer_flags::kCannotBeCurrent);
  CLayer* current = doc.m_layers.GetCurrentLayer();
  // The layer's own flag refuses the change before the host is asked, hence no events.
  EXPECT_EQ(doc.ChangeLayer(barred->GetHandle()), 0);
  EXPECT_EQ(doc.m_layers.GetCurrentLayer(), current);
  EXPECT_TRUE(host.events.empty());
  EXPECT_EQ(windows.propertiesPageRefills, 1) << "the properties page shows the current layer again at once";
  windows.panel = false;
  EXPECT_EQ(doc.RefreshPropertiesPage(), 0) << "without a panel window";
  EXPECT_EQ(doc.ChangeLayer(4242), 0);
  CLayer* other = Drawing();
  EXPECT_EQ(doc.ChangeLayer(other->GetHandle()), 1);
  EXPECT_EQ(doc.m_layers.GetCurrentLayer(), other);
  // The events are just the pair from the accepted change, so the unknown handle 4242 sent none
  // either.
  EXPECT_EQ(host.Ids(), (std::vector<DISPID>{kChangeRequested, kChangeMade}));
}

}  // namespace
