// Registration of new entities and their reports to the host, on the host's build road too.
#include <algorithm>
#include <climits>

#include <gtest/gtest.h>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Document/tests/NetworkDoubles.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Model/Face3D.h"

namespace {

// Drives new entities through the document's registration, where each gets a handle, a layer and
// its properties, is filed in the action being recorded and is linked to its neighbours, and only
// then is reported to the host. Registered entities can wait in a list that a flush groups by
// template and sends. The host's hook runs inside the report and may remove entities there, so the
// document has to look handles up again afterwards. The tests count on handles that start at 1000
// and rise by one.
class Registration : public DocumentTest {
 protected:
  CLineDouble* Line(CVector from, CVector to) { return new CLineDouble({from, to}); }
  // Registers without flushing, so the entity waits in the list of created ones until a test
  // flushes it. A template handle of 0 means none. The result is null for an entity that is not a
  // CLineDouble.
  CLineDouble* Queue(CEntity* entity, int templateHandle) {
    entity->SetLinkHandle(templateHandle);
    EXPECT_TRUE(doc.RegisterNewEntity(entity, doc.m_layers.GetCurrentLayer(), true));
    return dynamic_cast<CLineDouble*>(entity);
  }
};

TEST_F(Registration, AFlushReportsEachTemplateOnceInFirstSeenOrderWithNodesLast) {
  Queue(Line({0, 0, 0}, {1, 0, 0}), 5000);
  Queue(Line({0, 0, 0}, {2, 0, 0}), 0);
  Queue(Line({0, 0, 0}, {3, 0, 0}), 0);
  Queue(new CNodeDouble({0, 0, 0}), 0);
  Queue(Line({0, 0, 0}, {4, 0, 0}), 5000);
  Queue(Line({0, 0, 0}, {5, 0, 0}), 5000);
  // The queue holds 1000 to 1005 with templates 5000, 0, 0, 0, 5000, 5000. Template 5000 was seen
  // first, so 1000, 1004 and 1005 go out first as one report; those without a template follow in a
  // plain creation report.
  doc.FlushCreatedEntities(false);

  ASSERT_EQ(host.events.size(), 2u);
  EXPECT_EQ(host.events[0].id, host_event::kEntitiesCreatedFromTemplate);
  EXPECT_EQ(host.events[0].handles, (std::vector<int>{1000, 1004, 1005}));
  EXPECT_EQ(host.events[0].values, (std::vector<double>{3, 5000}));
  EXPECT_EQ(host.events[1].id, host_event::kEntitiesCreated);
  EXPECT_EQ(host.events[1].handles, (std::vector<int>{1001, 1002, 1003}));
  EXPECT_TRUE(doc.m_createdEntities.empty());

  // A paste reports its copies through its own event; an empty list reports nothing.
  host.events.clear();
  Queue(Line({0, 0, 0}, {1, 0, 0}), 1000);
  doc.FlushCreatedEntities(true);
  // The first flush emptied the list, so this one must send nothing.
  doc.FlushCreatedEntities(true);
  ASSERT_EQ(host.Ids(), std::vector<DISPID>{host_event::kEntitiesPasted});
  EXPECT_EQ(host.events[0].values, (std::vector<double>{1, 1000}));
}

// While it handles the first report the host removes an entity of the second and all of the
// third: those are not reported.
TEST_F(Registration, EntitiesTheHostRemovedDuringAFlushAreNotReportedAfterwards) {
  Queue(Line({0, 0, 0}, {1, 0, 0}), 5000);
  const int gone = Queue(Line({0, 0, 0}, {2, 0, 0}), 0)->GetHandle();
  const int kept = Queue(Line({0, 0, 0}, {3, 0, 0}), 0)->GetHandle();
  const int alone = Queue(Line({0, 0, 0}, {4, 0, 0}), 6000)->GetHandle();
  host.onEvent = [&](DISPID id, std::span<const CComVariant>) {
    // An event is recorded before the hook runs, so a size of 1 means that this is the first
    // report; without the test later reports would remove again.
    if (id != host_event::kEntitiesCreatedFromTemplate || host.events.size() != 1) return;
    const int handles[] = {gone, alone};
    doc.RemoveEntities(handles, 2, false);
  };
  // The groups are {1000}, {1001, 1002} and {1003}. Once 1001 and 1003 are gone the second shrinks
  // to 1002, and the third is dropped whole instead of being sent empty.
  doc.FlushCreatedEntities(false);
  ASSERT_EQ(host.Ids(), (std::vector<DISPID>{host_event::kEntitiesCreatedFromTemplate, host_event::kEntitiesCreated}));
  EXPECT_EQ(host.events[1].handles, std::vector<int>{kept});
}

TEST_F(Registration, TheFirstEntitySetsTheModelBoxAndLaterOnesWidenIt) {
  // A box left over from before must not survive the first entity: widening it instead would keep
  // -50 as the minimum.
  doc.m_modelExtents.m_min = {-50, -50, -50};
  doc.AddEntity(Line({1, 2, 3}, {4, 5, 6}), false, nullptr, 0);
  EXPECT_EQ(doc.m_modelExtents.m_min, CVector(1, 2, 3));
  EXPECT_EQ(doc.m_modelExtents.m_max, CVector(4, 5, 6));
  // Now the box is joined: the minimum takes 0 from the new line's x, 2 from its y and 2 from its
  // z, while the maximum changes only in y, from 6 to 9.
  doc.AddEntity(Line({0, 9, 3}, {2, 2, 2}), false, nullptr, 0);
  EXPECT_EQ(doc.m_modelExtents.m_min, CVector(0, 2, 2));
  EXPECT_EQ(doc.m_modelExtents.m_max, CVector(4, 9, 6));
}

TEST_F(Registration, AnEntityAddedWhileOthersAreIsolatedIsIsolatedToo) {
  const int first = doc.AddEntity(Line({0, 0, 0}, {1, 0, 0}), false, nullptr, 0);
  doc.AddEntity(Line({0, 0, 0}, {2, 0, 0}), false, nullptr, 0);
  // An empty set means that nothing is isolated, so ordinary additions must leave it empty; a
  // first member would begin an isolation.
  EXPECT_EQ(doc.m_isolated.GetCount(), 0);
  doc.m_isolated.AddEntity(doc.m_layers.FindEntity(first));
  const int added = doc.AddEntity(Line({0, 0, 0}, {3, 0, 0}), false, nullptr, 0);
  // The first and the newest entity; the second, added before the isolation, stays out.
  EXPECT_EQ(doc.m_isolated.GetCount(), 2);
  EXPECT_TRUE(doc.m_isolated.Find(added));
}

TEST_F(Registration, ANewEntityTakesTheCurrentPropertiesOrThoseOfATemplateOfItsOwnClass) {
  CLayer* other = doc.m_layers.CreateLayer("other", 3, 1);
  doc.m_newEntityColour = 12;
  doc.m_newEntityFlagsOn = entity_flags::kCastsNoShadow;
  auto* model = Line({0, 0, 0}, {1, 0, 0});
  const int modelHandle = doc.AddEntity(model, false, other, 0);
  EXPECT_EQ(model->GetColor(), 12);
  EXPECT_EQ(model->GetOwner(), other);
  model->SetColor(40);
  model->SetToolData(77);
  // These flags belong to the template alone: the copy must end with just the current new-entity
  // flags.
  model->AddFlags(entity_flags::kSynchronised | entity_flags::kReadOnly | entity_flags::kHidden);

  auto* copy = Line({0, 0, 0}, {2, 0, 0});
  // No layer is given, so the template's layer is used; without a usable template it would be the
  // current one.
  doc.AddEntity(copy, true, nullptr, modelHandle);
  EXPECT_EQ(copy->GetColor(), 40);
  EXPECT_EQ(copy->GetToolData(), 77);
  EXPECT_EQ(copy->GetLinkHandle(), modelHandle);
  EXPECT_EQ(copy->GetOwner(), other);
  EXPECT_EQ(copy->GetFlags(), entity_flags::kCastsNoShadow);
  ASSERT_EQ(host.Ids(), std::vector<DISPID>{host_event::kEntitiesCreatedFromTemplate});
  EXPECT_EQ(host.events[0].values, (std::vector<double>{1, double(modelHandle)}));

  // A template of another class, or a handle of nothing, is ignored.
  auto* node = new CNodeDouble({0, 0, 0});
  // The template is a line and this is a node, so colour 12 is taken and not 40, and no link is
  // kept.
  doc.AddEntity(node, false, nullptr, modelHandle);
  EXPECT_EQ(node->GetColor(), 12);
  EXPECT_EQ(node->GetLinkHandle(), 0);
  EXPECT_EQ(node->GetOwner(), doc.m_layers.GetCurrentLayer());
}

TEST_F(Registration, RegistrationFilesTheCreatedEntityInTheStepBeingRecorded) {
  ASSERT_TRUE(bim::CreateAction(doc.m_actions, 1));
  const int handle = doc.AddEntity(Line({0, 0, 0}, {1, 0, 0}), false, nullptr, 0);
  const bim::StoredEntities& created =
      doc.m_actions.current->GetCurrentItem()->Entities(bim::CItemAction::kAddedEntities);
  ASSERT_EQ(created.size(), 1u);
  EXPECT_EQ(created.begin()->first, handle);
  // The step holds an object of its own, not the live entity, so later edits of the model do not
  // alter what was recorded.
  EXPECT_NE(created.begin()->second.get(), doc.m_layers.FindEntity(handle));
}

TEST_F(Registration, AtTheEndOfTheHandleRangeTheModelRefusesInsteadOfWrapping) {
  // Raising a signed int beyond INT_MAX is undefined, so the check has to come before the
  // increment.
  doc.m_nextEntityHandle = INT_MAX;
  auto* line = Line({0, 0, 0}, {1, 0, 0});
  // A refused entity stays the caller's: the same line is offered again below and deleted at the
  // end.
  EXPECT_EQ(doc.AddEntity(line, true, nullptr, 0), 0);
  std::vector<int> added;
  EXPECT_FALSE(doc.AddLine(line, added, false, true, nullptr, 0));
  EXPECT_TRUE(added.empty());
  EXPECT_EQ(doc.m_layers.GetEntityCount(), 0);
  EXPECT_TRUE(host.events.empty());
  delete line;
}

TEST_F(Registration, AHostThatRemovesTheNewEntityWhileItIsReportedLeavesNothingDangling) {
  host.onEvent = [&](DISPID id, std::span<const CComVariant> args) {
    // The event carries a reference to the handles and their count, and the removal runs while the
    // report is still under way.
    if (id == host_event::kEntitiesCreated)
      doc.RemoveEntities(static_cast<const int*>(args[0].Reference()), args[1].Long(), false);
  };
  std::vector<int> added;
  // The call succeeds and gives the handle although the entity is already gone. A caller must look
  // the handle up and not keep the pointer it passed in.
  EXPECT_TRUE(doc.AddLine(Line({0, 0, 0}, {1, 0, 0}), added, false, true, nullptr, 0));
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(doc.m_layers.FindEntity(added[0]), nullptr);
  // The removed entity's handle 1000 is not given out again.
  EXPECT_EQ(doc.AddEntity(Line({0, 0, 0}, {2, 0, 0}), true, nullptr, 0), 1001);
  EXPECT_EQ(doc.m_layers.GetEntityCount(), 0);
}

TEST_F(Registration, ALineOnACalculationLayerMarksTheResultsStaleAndOnAnotherLayerFiresNoNodeReport) {
  CLayer* calculation = doc.m_layers.CreateLayer("calc", 1, 0x10001);
  CLayer* plain = doc.m_layers.CreateLayer("plain", 1, 1);
  std::vector<int> added;
  // Cleared so that bit 0x8000 can come only from the lines added below.
  doc.m_docFlags = 0;
  EXPECT_TRUE(doc.AddLine(Line({0, 0, 0}, {1, 0, 0}), added, false, true, plain, 0));
  EXPECT_EQ(doc.m_docFlags & 0x8000, 0u);
  EXPECT_TRUE(doc.AddLine(Line({0, 0, 0}, {1, 1, 0}), added, false, true, calculation, 0));
  EXPECT_EQ(doc.m_docFlags & 0x8000, 0x8000u);
  // Each call appends to the caller's list and does not replace it.
  EXPECT_EQ(added, (std::vector<int>{1000, 1001}));
  EXPECT_EQ(host.Ids(), (std::vector<DISPID>{host_event::kEntitiesCreated, host_event::kEntitiesCreated}));
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(Registration, AddingAnArrayKeepsEachEntitysOwnLayerAndSelectsTheSelectedOnes) {
  CLayer* other = doc.m_layers.CreateLayer("other", 3, 1);
  auto* placed = Line({0, 0, 0}, {1, 0, 0});
  placed->SetOwner(other);
  auto* selected = Line({0, 0, 0}, {2, 0, 0});
  selected->AddFlags(entity_flags::kSelected);
  auto* foreign = Line({0, 0, 0}, {3, 0, 0});
  // A layer on the stack that the document's table does not know: an owner is kept only when it is
  // one of the document's layers.
  CLayer stranger("stranger");
  foreign->SetOwner(&stranger);
  // The null entry is skipped, and the other three go out in one report, not three.
  EXPECT_TRUE(doc.AddEntities({placed, nullptr, selected, foreign}, true));
  EXPECT_EQ(placed->GetOwner(), other);
  EXPECT_EQ(foreign->GetOwner(), doc.m_layers.GetCurrentLayer());
  EXPECT_EQ(doc.m_selection.GetCount(), 1);
  ASSERT_EQ(host.Ids(), std::vector<DISPID>{host_event::kEntitiesCreated});
  EXPECT_EQ(host.events[0].handles.size(), 3u);
}

TEST_F(Registration, ContainedEntitiesGoIntoTheCurrentLayerAndOtherObjectsAreSkipped) {
  // An object that is not an entity; it lives on the stack, so the call must not take it over. The
  // result counts only the entities added.
  CLayer notAnEntity;
  auto* face = new CFace3D;
  EXPECT_EQ(doc.AddContainedEntities({&notAnEntity, face}), 1);
  EXPECT_EQ(face->GetOwner(), doc.m_layers.GetCurrentLayer());
  EXPECT_EQ(host.Ids(), std::vector<DISPID>{host_event::kEntitiesCreated});
  EXPECT_EQ(doc.AddContainedEntities({&notAnEntity}), 0);
}

// A new entity is told its handle and layer once it has them, links itself to its neighbours
// before it is reported, and an array's entities find each other whatever their order; a
// contained item joins the surface it names.
TEST_F(Registration, NewEntitiesAreHookedLinkedAndTakenByTheirHost) {
  const int wallHandle = doc.AddEntity(new CHostDouble(true), false, nullptr, 0);
  auto* opening = new CHeldDouble(CHeldDouble::kOpening, wallHandle);
  // Checked inside the report: by then the opening must already have found its wall.
  host.onEvent = [&](DISPID, std::span<const CComVariant>) { EXPECT_EQ(opening->hostFound, 1); };
  const int openingHandle = doc.AddEntity(opening, true, nullptr, 0);
  EXPECT_EQ(opening->registeredAs.handle, openingHandle);
  EXPECT_EQ(opening->registeredAs.layer, doc.m_layers.GetCurrentLayer());
  EXPECT_EQ(opening->registeredAs.document, doc.m_layers.GetDocument());
  host.onEvent = nullptr;

  // The opening comes before the wall it names.
  auto* early = new CHeldDouble(CHeldDouble::kOpening, doc.m_nextEntityHandle + 1);
  EXPECT_TRUE(doc.AddEntities({early, new CHostDouble(true)}, true));
  EXPECT_EQ(early->hostFound, 1);

  auto* surface = new CHostDouble(false);
  const int surfaceHandle = doc.AddEntity(surface, false, nullptr, 0);
  auto* item = new CHeldDouble(CHeldDouble::kContained, surfaceHandle);
  // No entity has this handle. The item is still added and counted, but no surface takes it.
  auto* stray = new CHeldDouble(CHeldDouble::kContained, 424242);
  EXPECT_EQ(doc.AddContainedEntities({item, stray}), 2);
  EXPECT_EQ(surface->held, std::vector<int>{item->GetHandle()});
}

// An element of three vertices crossed twice keeps its handle for its longest piece; the other
// pieces are new entities copied from it; a crossed two-vertex pipe is asked for removal.
TEST_F(Registration, ReplacingKeepsTheLongestPieceUnderTheOldHandleAndReportsTheRest) {
  auto* polyline = new CLineDouble({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
  const int polylineHandle = doc.AddEntity(polyline, false, nullptr, 0);
  const int pipeHandle = doc.AddEntity(Line({0, -1, 0}, {0, 1, 0}), false, nullptr, 0);
  CEntity* pipe = doc.m_layers.FindEntity(pipeHandle);
  auto piece = [](CEntity& of, std::vector<CVector> points) {
    auto* cut = new CLineDouble(std::move(points));
    // The link handle tells which element a piece was cut from; the replacement sorts the pieces
    // by it and reports it as their template.
    cut->SetLinkHandle(of.GetHandle());
    return cut;
  };
  std::vector<CEntity*> pieces = {piece(*polyline, {{0, 0, 0}, {2, 0, 0}, {3, 0, 0}}),
                                  piece(*polyline, {{3, 0, 0}, {5, 0, 0}, {10, 0, 0}}),
                                  piece(*pipe, {{0, -1, 0}, {0, 0, 0}}), piece(*pipe, {{0, 0, 0}, {0, 1, 0}})};
  std::vector<CEntity*> removed = {polyline, pipe};
  // A step must be open before the replacement for the old element to be filed among the changed
  // ones.
  ASSERT_TRUE(bim::CreateAction(doc.m_actions, 1));
  // Both lists are altered. The polyline, 10 long, was cut at 3, so it takes the points of the
  // piece of length 7, which leaves the list, and is itself struck from the removals. The pipe has
  // two vertices and keeps neither half.
  EXPECT_TRUE(doc.ReplaceEntities(pieces, removed, true));

  EXPECT_EQ(doc.m_layers.FindEntity(polylineHandle), polyline);
  EXPECT_DOUBLE_EQ(polyline->GetLength(), 7.0);
  EXPECT_EQ(polyline->GetLinkHandle(), 0);
  EXPECT_TRUE(doc.m_actions.current->GetCurrentItem()->Entities(bim::CItemAction::kChangedEntities).contains(polylineHandle));
  EXPECT_EQ(pieces.size(), 3u);
  EXPECT_EQ(removed, std::vector<CEntity*>{pipe});

  // The order matters to the host: the changed element first, then the new pieces by source, and
  // the removal last, when the replacements are already known.
  ASSERT_EQ(host.events.size(), 4u);
  EXPECT_EQ(host.events[0].id, host_event::kEntitiesTransformed);
  EXPECT_EQ(host.events[0].handles, std::vector<int>{polylineHandle});
  EXPECT_EQ(host.events[1].id, host_event::kEntitiesCreatedFromTemplate);
  EXPECT_EQ(host.events[1].values, (std::vector<double>{1, double(polylineHandle)}));
  EXPECT_EQ(host.events[2].id, host_event::kEntitiesCreatedFromTemplate);
  EXPECT_EQ(host.events[2].handles.size(), 2u);
  EXPECT_EQ(host.events[2].values, (std::vector<double>{2, double(pipeHandle)}));
  EXPECT_EQ(host.events[3].id, host_event::kRemovalRequested);
  EXPECT_EQ(host.events[3].handles, std::vector<int>{pipeHandle});
}

TEST_F(Registration, DiscardingDeletesWhatWasNeverRegisteredAndRequestsTheRest) {
  const int handle = doc.AddEntity(Line({0, 0, 0}, {1, 0, 0}), false, nullptr, 0);
  // The first line has no handle and the host never heard of it, so it is deleted outright; the
  // registered one goes to the host as a request.
  EXPECT_TRUE(doc.RemoveOrDiscardEntities({Line({0, 0, 0}, {1, 0, 0}), doc.m_layers.FindEntity(handle)}));
  ASSERT_EQ(host.Ids(), std::vector<DISPID>{host_event::kRemovalRequested});
  EXPECT_EQ(host.events[0].handles, std::vector<int>{handle});
}

TEST_F(Registration, FacesAndNodesAreMadeFromTheirPointsWithoutEnteringTheModel) {
  const CVector corners[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  // The caller owns what is made here. Its handle stays 0 until it is added.
  std::unique_ptr<CFace3D> face(doc.CreateFace3D(corners));
  ASSERT_TRUE(face);
  CVector third;
  EXPECT_TRUE(face->GetPoint(2, third));
  EXPECT_EQ(third, CVector(1, 1, 0));
  EXPECT_EQ(face->GetHandle(), 0);

  std::unique_ptr<CNode> node(doc.CreateNode({2, 3, 4}));
  ASSERT_TRUE(node);
  CVector at;
  EXPECT_TRUE(node->GetVertex(0, at));
  EXPECT_EQ(at, CVector(2, 3, 4));
  EXPECT_TRUE(node->IsNode());
  EXPECT_EQ(node->GetHandle(), 0);
  EXPECT_EQ(doc.m_layers.GetEntityCount(), 0);
}

// The host's road as its recording control logged it: its layer made by name and emptied (event 7
// answered by RemoveEntities), refilled with a line and a placed symbol, then the locked floor
// layer (state 3) made, emptied and given its one surface, and the previous layer current again;
// twice.
TEST_F(Registration, TheHostsRoadTwiceRepeatsTheModelUnderHigherHandlesOnEmptiedLayers) {
  host.onEvent = [&](DISPID id, std::span<const CComVariant> args) {
    if (id == host_event::kRemovalRequested)
      doc.RemoveEntities(static_cast<const int*>(args[0].Reference()), args[1].Long(), false);
  };
  struct Build {
    int mainLayer, floorLayer;
    std::vector<int> handles;
  };
  auto build = [&] {
    // On the second run the name is found and the same handle comes back, which is why four calls
    // report only two created layers.
    Build result{doc.CreateLayer("App_main", 150, 1), 0, {}};
    // This empties the layer but leaves it in the table: its handle is made current on the next
    // line.
    doc.RemoveLayer(result.mainLayer, false);
    doc.SetCurrentLayer(result.mainLayer);
    EXPECT_TRUE(doc.AddLine(Line({0, 0, 0}, {5, 0, 0}), result.handles, false, true, nullptr, 0));
    result.handles.push_back(doc.AddEntity(new CNodeDouble({5, 0, 0}), true, nullptr, 0));
    result.floorLayer = doc.CreateLayer("App_floor", 254, 3);
    doc.RemoveLayer(result.floorLayer, false);
    // The call returns the layer that was current, which is needed to go back to it once the
    // surface is in.
    const int previous = doc.SetCurrentLayer(result.floorLayer);
    result.handles.push_back(doc.AddEntity(new CFace3D, true, nullptr, 0));
    doc.SetCurrentLayer(previous);
    return result;
  };
  const Build first = build();
  const Build second = build();

  EXPECT_EQ(first.mainLayer, second.mainLayer);
  EXPECT_EQ(first.floorLayer, second.floorLayer);
  const std::vector<DISPID> ids = host.Ids();
  EXPECT_EQ(std::count(ids.begin(), ids.end(), host_event::kLayerCreated), 2);
  EXPECT_EQ(first.handles, (std::vector<int>{1000, 1001, 1002}));
  // Removal does not free handles, so the second run goes on at 1003, while the model still holds
  // 3 entities and not 6.
  EXPECT_EQ(second.handles, (std::vector<int>{1003, 1004, 1005}));
  EXPECT_EQ(doc.m_layers.FindLayer(second.floorLayer)->GetCount(), 1);
  EXPECT_EQ(doc.m_layers.GetEntityCount(), 3);
  EXPECT_EQ(doc.GetCurrentLayerHandle(), second.mainLayer);
  EXPECT_EQ(host.Last(host_event::kEntitiesChanged), nullptr);
}

}  // namespace
