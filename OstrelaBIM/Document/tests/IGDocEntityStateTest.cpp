// Change notification: redraw bits, the first undo copy, entity state flags and their summaries.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Document/tests/NetworkDoubles.h"
#include "OstrelaBIM/Render/ViewLists.h"

namespace {

// The stale-drawing bits are shared by the whole program and not held by the document. Each test
// therefore starts with none set, and teardown sets them all, so that code running later takes
// every drawing as stale.
class EntityState : public DocumentTest {
 protected:
  void SetUp() override { ViewListsDirty() = 0; }
  void TearDown() override { ViewListsDirty() = ~DWORD(0); }

  // Adding an entity is itself a change, so the modified flag and the stale bits are cleared
  // afterwards; what a test then reads comes from its own calls alone. A null layer is passed on
  // to the document as it is.
  CLineDouble* Add(CLayer* layer = nullptr) {
    auto* line = new CLineDouble({{0, 0, 0}, {1, 0, 0}});
    doc.AddEntity(line, false, layer, 0);
    doc.SetModifiedFlag(FALSE);
    ViewListsDirty() = 0;
    return line;
  }
};

TEST_F(EntityState, AChangeOfASelectedOpaqueEntityOfALockedLayerMarksItsFourDrawingsStale) {
  CLayer* locked = doc.m_layers.CreateLayer("locked", 1, 0x3);
  CLineDouble* line = Add(locked);
  line->AddFlags(entity_flags::kSelected);
  doc.NoteEntityChange(line);
  // The comparison is exact, so an extra bit fails as much as a missing one. The sum is 0x1E.
  EXPECT_EQ(ViewListsDirty(), 0x2u | 0x4u | 0x8u | 0x10u);

  ViewListsDirty() = 0;
  line->SetAllFlags(entity_flags::kCastsNoShadow | entity_flags::kTransparent);
  doc.NoteEntityChange(line);
  // Once the entity casts no shadow and is transparent, only 0x8 of the four bits is marked.
  EXPECT_EQ(ViewListsDirty(), 0x8u);
}

// Undo must return to the state before the step, so the copy filed first is kept. Colour 1 is
// filed, colour 2 is set on the live line, the second filing is refused, and the stored copy still
// has colour 1. With no action open, nothing is filed and the answer is false.
TEST_F(EntityState, TheFirstUndoCopyOfAStepWins) {
  CLineDouble* line = Add();
  EXPECT_FALSE(doc.AddObjectToUndoAction(line));  // nothing records
  ASSERT_TRUE(bim::CreateAction(doc.m_actions, 1));
  line->SetColor(1);
  EXPECT_TRUE(doc.AddObjectToUndoAction(line));
  line->SetColor(2);
  EXPECT_FALSE(doc.AddObjectToUndoAction(line));
  const auto& changed = doc.m_actions.current->GetCurrentItem()->Entities(bim::CItemAction::kChangedEntities);
  EXPECT_EQ(changed.at(line->GetHandle())->GetColor(), 1);
}

TEST_F(EntityState, SettingTheStateAnEntityHasFilesNothingAndLeavesTheDocumentUnmodified) {
  CLineDouble* line = Add();
  ASSERT_TRUE(bim::CreateAction(doc.m_actions, 1));
  // This is a reference to the live list, so the same name shows it empty after the first call and
  // with one entry after the real change.
  const auto& changed = doc.m_actions.current->GetCurrentItem()->Entities(bim::CItemAction::kChangedEntities);
  // The answer is true although nothing changes: it tells that the entity was found, not that it
  // was altered. Only the unknown handle 99999 gives false.
  EXPECT_TRUE(doc.SetEntityState(line->GetHandle(), entity_flags::kHidden, false));
  EXPECT_TRUE(changed.empty());
  EXPECT_FALSE(doc.IsModified());
  EXPECT_EQ(ViewListsDirty(), 0u);
  EXPECT_FALSE(doc.SetEntityState(99999, entity_flags::kHidden, true));

  EXPECT_TRUE(doc.SetEntityState(line->GetHandle(), entity_flags::kHidden, true));
  EXPECT_TRUE(line->IsHidden());
  EXPECT_EQ(changed.size(), 1u);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(ViewListsDirty(), 0x2u | 0x8u | 0x20u);
}

TEST_F(EntityState, TheSummaryIsWalkedOnceAfterAChangeThenAnsweredFromTheCache) {
  CLineDouble* line = Add();
  Add();
  EXPECT_EQ(doc.GetCheckEntitiesState(entity_flags::kTransparent, 0, false), 0);
  // Changing the flag through the document makes the cached summary out of date, so the next query
  // walks the entities and finds it.
  EXPECT_TRUE(doc.SetEntityState(line->GetHandle(), entity_flags::kTransparent, true));
  EXPECT_EQ(doc.GetCheckEntitiesState(entity_flags::kTransparent, 0, false), 1);
  // A change behind the document's back is not seen: the answer comes from the summary.
  line->RemoveFlags(entity_flags::kTransparent);
  EXPECT_EQ(doc.GetCheckEntitiesState(entity_flags::kTransparent, 0, false), 1);

  // Two bits answer 1 only for an entity that has both.
  line->AddFlags(entity_flags::kTransparent);
  EXPECT_TRUE(doc.SetEntityState(line->GetHandle(), entity_flags::kHidden, true));
  // All ones marks the summary as not known and forces a new walk, which is needed because
  // AddFlags went past the document.
  doc.m_selectionCheckState = DWORD(-1);
  // The line is hidden but does cast a shadow. Having one of the two bits is not enough, so the
  // answer is 0.
  EXPECT_EQ(doc.GetCheckEntitiesState(entity_flags::kHidden | entity_flags::kCastsNoShadow, 0, false), 0);
  doc.m_selectionCheckState = DWORD(-1);
  EXPECT_EQ(doc.GetCheckEntitiesState(entity_flags::kHidden | entity_flags::kTransparent, 0, false), 1);
}

TEST_F(EntityState, SettingTheStateOfAllCountsOnlyEntitiesThatChangeAndAnEmptySelectionMeansTheModel) {
  CLineDouble* first = Add();
  CLineDouble* second = Add();
  second->AddFlags(entity_flags::kDrawLocalAxes);
  EXPECT_TRUE(doc.SetCheckEntitiesState(entity_flags::kDrawLocalAxes, true, 0, true));
  EXPECT_TRUE(first->AreLocalAxesDrawn());
  // Only the first line lacked the flag, so its list is rebuilt once and the second line's not at
  // all.
  EXPECT_EQ(first->displayListUpdates, 1);
  EXPECT_EQ(second->displayListUpdates, 0);
  EXPECT_EQ(ViewListsDirty(), 0x10u);
  EXPECT_EQ(doc.GetCheckEntitiesState(entity_flags::kDrawLocalAxes, 0, false), 1);
  EXPECT_FALSE(doc.SetCheckEntitiesState(entity_flags::kDrawLocalAxes, true, 0, false));

  // The layer flags choose the layers; the selection, when not empty, the entities.
  CLayer* calculation = doc.m_layers.CreateLayer("calc", 1, 0x10001);
  CLineDouble* onCalculation = Add(calculation);
  // From here the selection is not empty, so the unselected first line must stay as it is.
  doc.m_selection.AddEntity(onCalculation);
  EXPECT_TRUE(doc.SetCheckEntitiesState(entity_flags::kCastsNoShadow, true, 0, true));
  EXPECT_FALSE(first->TestFlags(entity_flags::kCastsNoShadow));
  EXPECT_TRUE(onCalculation->TestFlags(entity_flags::kCastsNoShadow));
}

TEST_F(EntityState, RedrawingAnEntityRebuildsItsListAndMarksTheModelStale) {
  CLineDouble* line = Add();
  EXPECT_TRUE(doc.UpdateEntityDraw(line->GetHandle()));
  EXPECT_EQ(line->displayListUpdates, 1);
  EXPECT_EQ(ViewListsDirty(), 0x2u | 0x8u);
  // A handle that names no entity gives false.
  EXPECT_FALSE(doc.UpdateEntityDraw(4711));
}

// A wall draws its openings, an opening its wall and a surface its items: each is drawn again
// with it; handles of nothing are passed over.
TEST_F(EntityState, RedrawingAHostOrAnOpeningRedrawsWhatIsDrawnWithIt) {
  auto* wall = new CHostDouble(true);
  // The wall goes in first because the opening refers to it by the handle it receives here.
  const int wallHandle = doc.AddEntity(wall, false, nullptr, 0);
  auto* opening = new CHeldDouble(CHeldDouble::kOpening, wallHandle);
  doc.AddContainedEntities({opening});
  wall->held.push_back(424242);
  auto* surface = new CHostDouble(false);
  const int surfaceHandle = doc.AddEntity(surface, false, nullptr, 0);
  auto* item = new CHeldDouble(CHeldDouble::kContained, surfaceHandle);
  doc.AddContainedEntities({item});

  EXPECT_TRUE(doc.UpdateEntityDraw(wallHandle));
  EXPECT_EQ(opening->displayListUpdates, 1);
  EXPECT_TRUE(doc.UpdateEntityDraw(opening->GetHandle()));
  // One rebuild comes from the wall's own redraw and one from the opening's, which makes two.
  EXPECT_EQ(wall->displayListUpdates, 2);
  EXPECT_TRUE(doc.UpdateEntityDraw(surfaceHandle));
  EXPECT_EQ(item->displayListUpdates, 1);
  EXPECT_TRUE(doc.UpdateEntityDraw(item->GetHandle()));
  // The link runs one way here: the surface was rebuilt by its own redraw, and redrawing the item
  // adds nothing, so the count stays at 1.
  EXPECT_EQ(surface->displayListUpdates, 1);
}

// Only a change of the hidden bit has an associated model regenerate itself.
TEST_F(EntityState, HidingOrShowingAnEntityRegeneratesTheModel) {
  // The override only counts the requests. This document stands outside the fixture, so its layers
  // have to be reset before an entity is added.
  class CCountingDoc : public CIGDoc {
   public:
    void MarkForRegen() override { ++regenerations; }
    int regenerations = 0;
  } counting;
  counting.m_layers.Reset();
  auto* line = new CLineDouble({{0, 0, 0}, {1, 0, 0}});
  const int handle = counting.AddEntity(line, false, nullptr, 0);
  EXPECT_TRUE(counting.SetEntityState(handle, entity_flags::kHighlighted, true));
  EXPECT_EQ(counting.regenerations, 0);
  // What counts is the bit that really changes. Highlighted is already set and hidden is new, so
  // one regeneration follows; hiding the entity again in the next call changes nothing and the
  // count stays at 1.
  EXPECT_TRUE(counting.SetEntityState(handle, entity_flags::kHidden | entity_flags::kHighlighted, true));
  EXPECT_EQ(counting.regenerations, 1);
  EXPECT_TRUE(counting.SetEntityState(handle, entity_flags::kHidden, true));
  EXPECT_EQ(counting.regenerations, 1);
}

}  // namespace
