/*
 * Checks how a document's selection changes by handle, by list, by toggling, by select-all, by
 * restoring and by OpenGL picking, and what the panels and the host hear of it. The tests drive
 * doc and compare SelectionOrder() with the expected handles, sorting first where the order is not
 * part of the rule. The kDocSelectOneByOne flag decides whether a group is toggled as a whole.
 * Picking fills a buffer with hit records, which the document then parses, toggles from or
 * searches for the nearest entity.
 */
#include <GL/gl.h>

#include <algorithm>

#include "DocumentTestSupport.h"
#include "OstrelaBIM/Document/HostEvents.h"

namespace {

class CCalcKind : public CTestKind {
 public:
  bool IsCalculationEntity() const override { return true; }
};

class SelectionTest : public DocumentTest {
 protected:
  int Select(int handle) { return doc.SelectEntityByHandle(&handle); }
  CTestKind* AddCalc(int handle) {
    auto* entity = new CCalcKind;
    entity->SetHandle(handle);
    calculation->AddEntity(entity);
    entity->SetOwner(calculation);
    return entity;
  }
  // The answer identifies the new group; GetSelectionGroupOrEntity gives the same number back when
  // the group is what is selected.
  int Group(std::vector<int> handles) { return doc.CreateEntitiesGroup(handles.data(), int(handles.size())); }
};

TEST_F(SelectionTest, ByHandleRefusesLockedEntitiesNotHiddenOnes) {
  Add(1)->AddFlags(entity_flags::kLocked);
  CLayer* hidden = doc.m_layers.CreateLayer("Oculta", 7, 0);
  Add(2, {}, hidden)->AddFlags(entity_flags::kHidden);
  EXPECT_EQ(Select(1), 0);
  EXPECT_EQ(Select(404), 0);
  // Neither the locked entity nor the unknown handle may cause any panel work.
  EXPECT_EQ(windows.propertyUpdates, 0);
  EXPECT_EQ(Select(2), 1);
  EXPECT_EQ(SelectionOrder(), (std::vector<int>{2}));
  EXPECT_EQ(windows.marked, panel_pages::kSelectionPages);
  // Entity 2 is hidden and so is its layer, yet it is selected, and the windows are given that
  // layer's handle.
  EXPECT_EQ(windows.shownLayers, (std::vector<int>{hidden->GetHandle()}));
}

TEST_F(SelectionTest, SelectEntitiesListsEachHandleOnceAndAnswersWhetherItAdded) {
  for (int h : {1, 2, 3}) Add(h);
  const int redraw = 1;
  const int handles[] = {3, 1, 3, 9};
  int count = 0;
  EXPECT_EQ(doc.SelectEntities(handles, &count, &redraw), 0);
  count = 4;
  EXPECT_EQ(doc.SelectEntities(handles, &count, &redraw), 1);
  // From {3, 1, 3, 9}, 3 and 1 are added in the order given, the second 3 is skipped as already
  // selected, and 9 finds no entity.
  EXPECT_EQ(SelectionOrder(), (std::vector<int>{3, 1}));
  // Only handles already selected: nothing added, no panel work.
  windows.propertyUpdates = 0;
  EXPECT_EQ(doc.SelectEntities(handles, &count, &redraw), 0);
  EXPECT_EQ(windows.propertyUpdates, 0);
  EXPECT_EQ(Select(3), 1);  // again by handle: listed once more
  EXPECT_EQ(SelectionOrder(), (std::vector<int>{3, 1, 3}));
}

TEST_F(SelectionTest, UnselectingAnswersWhetherSomethingLeft) {
  for (int h : {1, 2}) Add(h);
  Select(1);
  EXPECT_EQ(doc.UnselectEntity(2), 0);
  EXPECT_EQ(doc.UnselectEntity(1), 1);
  EXPECT_TRUE(doc.m_selection.IsEmpty());
  CEntsGroup both;
  both.Add(doc.m_layers.FindEntity(1));
  both.Add(doc.m_layers.FindEntity(2));
  // Entity 1 has just left the selection and 2 was never in it, so nothing leaves. Once 2 is
  // selected, one member leaving is enough for the answer 1.
  EXPECT_EQ(doc.UnselectEntities(both), 0);
  Select(2);
  EXPECT_EQ(doc.UnselectEntities(both), 1);
  EXPECT_FALSE(doc.m_layers.FindEntity(2)->IsSelected());
}

TEST_F(SelectionTest, ClearingAnEmptySelectionStillEmptiesTheAssociatedDocuments) {
  Add(1);
  auto associated = std::make_unique<CIGDoc>();
  associated->m_layers.Reset();
  CTestKind* theirs = NewKind(5);
  associated->m_layers.GetCurrentLayer()->AddEntity(theirs);
  associated->m_selection.AddEntity(theirs);
  doc.m_associatedDocs.push_back(std::move(associated));
  // A null entry in the list must be stepped over when the associated documents are cleared.
  doc.m_associatedDocs.push_back(nullptr);
  // 5 is a marker: clearing an empty selection leaves it alone, while clearing a filled one resets
  // it to -1.
  doc.m_selectionCheckState = 5;

  EXPECT_EQ(doc.ClearSelection(0), 0);
  EXPECT_EQ(doc.m_selectionCheckState, 5);
  EXPECT_EQ(windows.marked, 0u);
  EXPECT_FALSE(theirs->IsSelected());

  Select(1);
  EXPECT_EQ(doc.ClearSelection(1), 1);
  EXPECT_EQ(doc.m_selectionCheckState, -1);
  EXPECT_FALSE(doc.m_layers.FindEntity(1)->IsSelected());
  EXPECT_TRUE(SelectionOrder().empty());
}

TEST_F(SelectionTest, SelectAllTakesTheVisibleUnlockedLayers) {
  Add(1);
  Add(2)->AddFlags(entity_flags::kLocked);
  CLayer* locked = doc.m_layers.CreateLayer("Bloqueada", 7, layer_flags::kVisible | layer_flags::kLocked);
  Add(3, {}, locked);
  CLayer* hidden = doc.m_layers.CreateLayer("Oculta", 7, 0);
  Add(4, {}, hidden);
  Add(5, {}, calculation);
  const int noDialog = 0;
  EXPECT_EQ(doc.SelectAllEntities(&noDialog), 1);
  std::vector<int> order = SelectionOrder();
  std::sort(order.begin(), order.end());
  // Entity 2 is locked itself, 3 sits on a locked layer and 4 on one without the visible flag, so
  // they are left out. The calculation layer counts like the others.
  EXPECT_EQ(order, (std::vector<int>{1, 5}));
}

TEST_F(SelectionTest, RestoreSelectionSkipsWhatWasDeletedAndUnselectsWhatWasHidden) {
  for (int h : {1, 2, 3, 4}) Add(h);
  EXPECT_EQ(doc.RestoreSelection(), 0);
  CDWordArray& saved = doc.m_selection.GetSavedSelection();
  for (int h : {1, 2, 3, 77}) saved.Add(DWORD(h));
  Select(2);
  Select(4);
  doc.m_layers.FindEntity(2)->AddFlags(entity_flags::kHidden);
  plain->RemoveEntity(doc.m_layers.FindEntity(3));
  EXPECT_EQ(doc.RestoreSelection(), 1);
  // Entity 4 is not in the saved list but stays selected. 2 is saved but now hidden, so it leaves;
  // 3 is gone from its layer and 77 never existed, so both are skipped; 1 is appended. That gives
  // {4, 1}.
  EXPECT_EQ(SelectionOrder(), (std::vector<int>{4, 1}));
  EXPECT_EQ(doc.RestoreSelection(), 1);  // nothing changes
}

TEST_F(SelectionTest, ShowResultsSendsTheSelectedHandles) {
  EXPECT_EQ(doc.ShowResultsOfSelection(), 0);
  EXPECT_TRUE(host.events.empty());
  for (int h : {1, 2}) Select(Add(h)->GetHandle());
  EXPECT_EQ(doc.ShowResultsOfSelection(), 1);
  ASSERT_EQ(host.Ids(), (std::vector<DISPID>{host_event::kShowResults}));
  std::vector<int> handles = host.events[0].handles;
  std::sort(handles.begin(), handles.end());
  EXPECT_EQ(handles, (std::vector<int>{1, 2}));
}

TEST_F(SelectionTest, GroupOrEntityOfTheSelection) {
  for (int h : {1, 2, 3, 4}) AddCalc(h);
  const int first = Group({1, 2});
  Group({3});
  doc.m_docFlags &= ~kDocSelectOneByOne;
  int isEntity = -1;
  Select(1);
  Select(2);
  // With one-by-one off, 1 and 2 belong to the same group, so the answer is the group and isEntity
  // becomes 0. Adding 3, from another group, leaves no single answer and gives 0.
  EXPECT_EQ(doc.GetSelectionGroupOrEntity(&isEntity), first);
  EXPECT_EQ(isEntity, 0);
  Select(3);
  EXPECT_EQ(doc.GetSelectionGroupOrEntity(nullptr), 0);

  doc.ClearSelection(0);
  doc.m_docFlags |= kDocSelectOneByOne;
  Select(4);
  // One by one, a single selected entity is answered by its own handle with isEntity 1; a second
  // one makes the answer 0.
  EXPECT_EQ(doc.GetSelectionGroupOrEntity(&isEntity), 4);
  EXPECT_EQ(isEntity, 1);
  Select(1);
  EXPECT_EQ(doc.GetSelectionGroupOrEntity(&isEntity), 0);
}

TEST_F(SelectionTest, TogglingFollowsGroupsUnlessOneByOne) {
  for (int h : {1, 2, 3}) Add(h);
  Group({1, 2});
  doc.m_docFlags &= ~kDocSelectOneByOne;
  EXPECT_EQ(doc.ToggleEntitySelection(2, 0, true), 1);
  std::vector<int> order = SelectionOrder();
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  // Toggling 1 also takes out 2, which came in through the group, so the selection ends empty.
  EXPECT_EQ(doc.ToggleEntitySelection(1, 0, false), 1);
  EXPECT_TRUE(doc.m_selection.IsEmpty());

  doc.m_docFlags |= kDocSelectOneByOne;
  EXPECT_EQ(doc.ToggleEntitySelection(2, 0, false), 1);
  EXPECT_EQ(SelectionOrder(), (std::vector<int>{2}));
  EXPECT_EQ(doc.SelectEntityInPane(2, 0), 1);
  EXPECT_EQ(doc.SelectEntityInPane(404, 0), 0);
}

TEST_F(SelectionTest, TogglingIgnoresHiddenAndLockedLayers) {
  CLayer* locked = doc.m_layers.CreateLayer("Bloqueada", 7, layer_flags::kVisible | layer_flags::kLocked);
  CLayer* hidden = doc.m_layers.CreateLayer("Oculta", 7, 0);
  Add(1, {}, locked);
  Add(2, {}, hidden);
  EXPECT_EQ(doc.ToggleEntitySelection(1, 0, true), 0);
  EXPECT_EQ(doc.ToggleEntitySelection(2, 0, true), 0);
  // Unlike SelectEntityByHandle, which accepts an entity on a hidden layer, the pane's selection
  // and toggling refuse it.
  EXPECT_EQ(doc.SelectEntityInPane(2, 0), 0);
  EXPECT_EQ(doc.ToggleEntitySelection(404, 0, true), 0);
  EXPECT_TRUE(doc.m_selection.IsEmpty());
}

TEST_F(SelectionTest, PickBufferIsSizedForTheModelAndTogglesOnePerGroup) {
  for (int h : {1, 2, 3}) Add(h);
  Group({1, 2});
  unsigned* buffer = nullptr;
  int size = 0;
  ASSERT_EQ(doc.AllocPickBuffer(0, buffer, size), 1);
  // A hit with one name takes four words, so 128 words hold 32 such records.
  EXPECT_EQ(size, 4 * 32);
  // Hits on both members of the group and on the loose entity, the group's second member first.
  const unsigned records[] = {1, 5, 6, 2, 1, 7, 8, 1, 1, 3, 4, 3};
  // Each record is the name count, the nearest depth, the farthest depth and the name: entity 2 at
  // depth 5, entity 1 at 7, entity 3 at 3.
  std::copy(std::begin(records), std::end(records), buffer);
  doc.m_docFlags &= ~kDocSelectOneByOne;
  // Both 2 and 1 are hit, and they share a group. Toggling once per hit would select the group and
  // then unselect it again, so a group is toggled once however many of its members are hit.
  EXPECT_TRUE(doc.ToggleEntitiesFromPickBuffer(3, 0));
  std::vector<int> order = SelectionOrder();
  std::sort(order.begin(), order.end());
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  std::vector<int> parsed;
  EXPECT_EQ(doc.ParsePickHits(3, buffer, size, parsed), 3);
  // Parsing orders the names by nearest depth, 3, 5, 7, and not by their place in the buffer,
  // where 3 comes last.
  EXPECT_EQ(parsed, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(doc.PickNearestEntity(3, CVector()), 3);
  EXPECT_FALSE(doc.ToggleEntitiesFromPickBuffer(0, 0));
  EXPECT_EQ(doc.FreePickBuffer(), 1);
}

class PickInViewTest : public OffScreenViewTest {
 protected:
  PickInViewTest() : OffScreenViewTest(320, 240) {}
};

TEST_F(PickInViewTest, APickThatOverflowsRunsAgainWithTwiceTheBuffer) {
  // 300 names at the point the view looks at: 1,200 words, where the buffer starts at 128.
  int runs = 0;
  doc.drawNamed = [&](CIGView&, int) {
    ++runs;
    const CVector& at = doc.m_panes[0].m_target;
    for (GLuint name = 1; name <= 300; ++name) {
      // The name has to be loaded outside glBegin and glEnd, where OpenGL does not accept the
      // call. A new name for each point gives each its own hit record.
      glLoadName(name);
      glBegin(GL_POINTS);
      glVertex3d(at.x, at.y, at.z);
      glEnd();
    }
  };
  doc.AddView(&view);
  EXPECT_EQ(doc.PickInView(view, POINT{160, 120}, 5, 5, 2), 300);
  doc.RemoveView(&view);
  // 128, 256, 512 and 1,024 words overflow; 2,048 hold every record, the nearest of them first.
  EXPECT_EQ(runs, 5);
  // The 300 points lie at the same place, so their depths tie and the first name drawn wins.
  EXPECT_EQ(doc.PickNearestEntity(300, CVector()), 1);
}

// A point the picks see, drawn alike through its own pick drawing and directly.
class CPickedPoint : public CTestKind {
 public:
  bool IsCalculationEntity() const override { return calculation; }
  void Draw(DWORD, const CMat4x4*) override { DrawPoint(); }
  void DrawOutline(DWORD, const CMat4x4*) override { DrawPoint(); }
  // No list: the pick draws the point itself.
  void BuildDisplayList() override {}
  void DrawPoint() const {
    glBegin(GL_POINTS);
    glVertex3d(points[0].x, points[0].y, points[0].z);
    glEnd();
  }
  bool calculation = false;
};

// Which entities each pick kind names: the layers one may edit, the calculation model, the
// calculation layers; hidden entities never, the isolated ones alone while there are some.
TEST_F(PickInViewTest, EachPickKindNamesItsEntities) {
  // The qualified call runs the document's own DrawNamed without virtual dispatch, so the hook
  // cannot call itself.
  doc.drawNamed = [&](CIGView& shown, int kind) { doc.CIGDoc::DrawNamed(shown, kind); };
  CLayer* calculation = doc.m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
  CLayer* drawing = doc.m_layers.CreateLayer("Dibujo", 7, layer_flags::kVisible);
  CLayer* locked = doc.m_layers.CreateLayer("Bloqueada", 7, layer_flags::kVisible | layer_flags::kCalculation | 0x2);
  const CVector at = doc.m_panes[0].m_target;
  const auto point = [&](int handle, CLayer* layer, bool calculationEntity) {
    auto* entity = new CPickedPoint;
    entity->SetHandle(handle);
    // The points coincide at the view's target, so whatever a pick leaves out was left out by its
    // kind's rule and not by position.
    entity->points = {at};
    entity->calculation = calculationEntity;
    layer->AddEntity(entity);
    entity->SetOwner(layer);
    return entity;
  };
  point(1, calculation, true);
  point(2, calculation, false);
  point(3, drawing, false);
  point(4, locked, true);
  point(5, calculation, true)->AddFlags(entity_flags::kHidden);
  const auto named = [&](int kind) {
    std::vector<unsigned> buffer(256);
    const int hits = view.PickEntities(buffer.data(), int(buffer.size()), POINT{160, 120}, 5, 5, kind);
    std::vector<int> names;
    doc.ParsePickHits(hits, buffer.data(), int(buffer.size()), names);
    std::sort(names.begin(), names.end());
    return names;
  };
  doc.AddView(&view);
  for (const DWORD direct : {DWORD(0), DWORD(0x400000)}) {
    SCOPED_TRACE(direct);
    doc.m_panes[0].SetFlag(0x400000, direct != 0);
    // Kind 2 leaves out 4, on the locked layer, and the hidden 5. Kind 3 also drops 2 and 3, which
    // are not calculation entities. Kind 5 names calculation entities even on the locked layer,
    // hence 1 and 4.
    EXPECT_EQ(named(2), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(named(3), (std::vector<int>{1}));
    EXPECT_EQ(named(5), (std::vector<int>{1, 4}));
    EXPECT_TRUE(named(4).empty());  // no block of the host's chapter
  }
  doc.m_isolated.AddEntity(doc.m_layers.FindEntity(3));
  EXPECT_EQ(named(2), (std::vector<int>{3}));
  // Isolation narrows each kind and does not replace its rule: 3 is no calculation entity, so kind
  // 3 finds nothing.
  EXPECT_TRUE(named(3).empty());
  doc.m_isolated.DetachAll();
  doc.RemoveView(&view);
}

}  // namespace
