// Editing the selected entities: the host's entities go to the host, others open their own sheet;
// the caption of the properties page; the in-place scaling of the selection.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/Arc.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/EntitySheet.h"
#include "OstrelaBIM/Model/Face3D.h"

namespace {

// Replaces the dialog that opens entity sheets with one that shows nothing, counts its calls and
// gives the answer the test has chosen. The replacement is installed through a free function and
// captures this object, so the destructor has to put the previous dialog back before the object is
// gone.
class EditingTest : public DocumentTest {
 protected:
  EditingTest() {
    m_previous = SetEntityDialog([this](EntitySheet&) {
      ++sheetsOpened;
      return sheetAnswer ? IDOK : IDCANCEL;
    });
  }
  ~EditingTest() override { SetEntityDialog(m_previous); }

  int sheetsOpened = 0;
  // Read at each opening, not when the dialog is installed, so a test can change the answer
  // between two edits.
  bool sheetAnswer = true;

 private:
  EntityDialog m_previous;
};

TEST_F(EditingTest, TheHostEditsItsBarsAndTheirGroups) {
  CTestKind* bar = Add(2000, {{0, 0, 0}, {1, 0, 0}}, calculation, 0x8);
  CLayer* drawing = doc.m_layers.CreateLayer("Dibujo", 7, layer_flags::kVisible);
  Add(2001, {{5, 0, 0}}, drawing, 0x8);  // not on a calculation layer: the document's own
  int handles[] = {2000, 2001};
  int count = 2;
  doc.SelectEntities(handles, &count, nullptr);
  // The cases depend on their order, because the group lives on from one to the next: it is made
  // in the second, removed before the third and made again in the fourth.
  struct Case {
    bool oneByOne;
    bool grouped;
    DISPID event;
  } cases[] = {
      {true, false, host_event::kEditEntities},
      {true, true, host_event::kEditEntities},  // one by one: the entities even when grouped
      {false, false, host_event::kEditEntities},
      {false, true, host_event::kEditGroups},
  };
  int group = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.oneByOne << c.grouped);
    host.events.clear();
    doc.m_docFlags = c.oneByOne ? doc.m_docFlags | kDocSelectOneByOne : doc.m_docFlags & ~kDocSelectOneByOne;
    // The count of 1 takes just the first handle, so the group holds the bar 2000 and not the
    // drawing's 2001.
    if (c.grouped && !group) group = doc.CreateEntitiesGroup(handles, 1);
    if (!c.grouped && group) {
      doc.RemoveEntitiesGroup(doc.m_groups.FindGroupOf(bar->GetHandle()));
      group = 0;
    }
    // Making or removing the group may have told the host something. The list is emptied again so
    // that the edit's own event is the only one compared.
    host.events.clear();
    EXPECT_TRUE(doc.EditSelectedEntities(nullptr));
    ASSERT_EQ(host.Ids(), std::vector<DISPID>{c.event});
    EXPECT_EQ(host.events[0].handles, std::vector<int>{c.event == host_event::kEditGroups ? group : 2000});
    EXPECT_EQ(sheetsOpened, 0) << "the host edits, no sheet opens";
  }
}

TEST_F(EditingTest, AFaceOpensItsOwnSheetAndTheAnswerIsFalse) {
  auto* face = new CFace3D({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, 0);
  ASSERT_NE(doc.AddEntity(face, false, calculation, 0), 0);
  doc.SelectEntity(face);
  // The method answers false in both cases, so the result does not tell whether the user accepted.
  // The events do: accepted, the face is announced as edited and the operation as done; cancelled,
  // the start is followed by the failure alone.
  for (bool accepted : {true, false}) {
    SCOPED_TRACE(accepted);
    host.events.clear();
    sheetAnswer = accepted;
    EXPECT_FALSE(doc.EditSelectedEntities(nullptr));
    const std::vector<DISPID> announced = accepted
        ? std::vector<DISPID>{host_event::kToolStarting, host_event::kEntitiesEdited, host_event::kOperationDone}
        : std::vector<DISPID>{host_event::kToolStarting, host_event::kOperationFailed};
    EXPECT_EQ(host.Ids(), announced);
    if (accepted) {
      EXPECT_EQ(host.Last(host_event::kEntitiesEdited)->handles, std::vector<int>{face->GetHandle()});
    }
  }
  EXPECT_EQ(sheetsOpened, 2);
}

TEST_F(EditingTest, ThePropertiesCaptionCountsTheSelection) {
  EXPECT_EQ(doc.PropertiesCaption(), "Propiedades por defecto");
  for (int h : {2000, 2001, 2002}) Add(h, {{double(h), 0, 0}});
  int one = 2000;
  // One entity takes the singular in the caption. The two selected next join it instead of
  // replacing it, which gives 1 + 2 = 3 and the plural.
  doc.SelectEntityByHandle(&one);
  EXPECT_EQ(doc.PropertiesCaption(), "Propiedades de 1 entidad");
  int handles[] = {2001, 2002};
  int count = 2;
  doc.SelectEntities(handles, &count, nullptr);
  EXPECT_EQ(doc.PropertiesCaption(), "Propiedades de 3 entidades");
}

}  // namespace

namespace {

// The selection's in-place scaling: an arc and a block reference have a placement of their own
// and grow about their own points, the reference along its own axes; a circle has none and stays.
TEST_F(DocumentTest, InPlaceScalingActsOnlyOnTheKindsWithAPlacementOfTheirOwn) {
  CObArray none;
  auto* block = new CBlock("Toma", "", 0, none, nullptr);
  block->AddConnectionPoint(CVector(1, 0, 0));
  doc.m_blocks.AddBlock(block);
  CMat4x4 placement;
  // A quarter turn, then 5 along y. The block's point (1, 0, 0) turns to (0, 1, 0) and lands on
  // (0, 6, 0). Scaled by 2 about the insertion point (0, 5, 0), it moves to (0, 7, 0); scaling
  // about the origin would give (0, 12, 0).
  placement.SetRotationZ(kPi / 2);
  placement.m[3][1] = 5;
  auto* reference = new CBlockRef(*block, placement);
  auto* arc = new CArc(CVector(5, 0, 0), 1, 0, kPi, CVector(0, 0, 1), 0);
  auto* circle = new CCircle(CVector(0, -5, 0), 1, CVector(0, 0, 1), 0, 16);
  for (CEntity* entity : std::initializer_list<CEntity*>{reference, arc, circle}) {
    ASSERT_NE(doc.AddEntity(entity, false, plain, 0), 0);
    // Entered directly into the selection group instead of through SelectEntity, and taken out the
    // same way by the Clear at the end of the test.
    doc.m_selection.AddEntity(entity);
  }
  // The answer is no count of the scaled entities: of the three selected, the arc and the
  // reference both grow, and it is still 1.
  EXPECT_EQ(doc.ScaleSelectionInPlace(2), 1);
  EXPECT_NEAR(arc->GetRadius(), 2, 1e-9);
  EXPECT_TRUE(arc->GetCentre().IsEqual(CVector(5, 0, 0), 1e-9)) << "about its own centre";
  CVector point;
  int key = 0;
  ASSERT_TRUE(reference->GetConnectionPoint(0, point, key));
  EXPECT_TRUE(point.IsEqual(CVector(0, 7, 0), 1e-9)) << "twice as far from its insertion point, turned with it";
  EXPECT_NEAR(circle->GetRadius(), 1, 1e-9);
  doc.m_selection.Clear();
}

}  // namespace
