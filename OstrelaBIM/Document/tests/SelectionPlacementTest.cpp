/*
 * Checks turning selected block references, changing the representation of selected point clouds,
 * and copying one entity's orientation to another. CPlacedDouble plays the entity: it stores what
 * the document sets on it and reads the move tool's name back from the document at that moment.
 * The fixture's Put places doubles in the plain layer, selected unless told otherwise, and each
 * test then compares the doubles' state with the events the host received.
 */
#include "DocumentTestSupport.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/Tool.h"

namespace {

using host_event::kOperationDone;
using host_event::kToolEnded;
using host_event::kToolStarting;

// A block reference with a rotation about each axis, or a scanner point cloud with its
// representation; it notes the name the move tool had while it changed.
class CPlacedDouble : public CTestKind {
 public:
  CPlacedDouble(DWORD kind, CIGDoc& document) : doc(document) { code = kind; }
  bool IsScannerPointsCloud() const override { return code == 0x8000; }
  bool SetRotationAngle(double angle, int axis) override {
    angles.at(std::size_t(axis)) = angle;
    // Read here, inside the change, because the borrowed name is gone by the time
    // ChangeSelectionAngle returns: the test finds "Cambiar ángulo" in this field and "desplazar"
    // in the document afterwards.
    toolNameWhileChanged = doc.GetToolName(tool_ids::kMove);
    return true;
  }
  bool TakeOrientationOf(const CEntity& other) override {
    const auto* placed = dynamic_cast<const CPlacedDouble*>(&other);
    if (code != 0x800 || !placed) return false;
    angles = placed->angles;
    return true;
  }
  int GetRepresentation() const override { return representation; }
  bool SetRepresentation(int value) override {
    representation = value;
    toolNameWhileChanged = doc.GetToolName(tool_ids::kMove);
    return true;
  }

  CIGDoc& doc;
  std::array<double, 3> angles{};
  int representation = 0;
  CString toolNameWhileChanged;
};

class SelectionPlacementTest : public DocumentTest {
 protected:
  // Runs before the base fixture is destroyed, so the selection is emptied while doc still exists.
  ~SelectionPlacementTest() override { doc.m_selection.Clear(); }
  CPlacedDouble* Put(int handle, DWORD kind, bool selected = true) {
    auto* entity = new CPlacedDouble(kind, doc);
    entity->SetHandle(handle);
    plain->AddEntity(entity);
    entity->SetOwner(plain);
    if (selected) doc.m_selection.AddEntity(entity);
    return entity;
  }
};

TEST_F(SelectionPlacementTest, TheSelectedReferencesTurnUnderTheMoveToolsBorrowedName) {
  CPlacedDouble* first = Put(1, 0x800);
  CPlacedDouble* second = Put(2, 0x800);
  CPlacedDouble* other = Put(3, 0x40);
  doc.SetToolName(tool_ids::kMove, "desplazar");
  const double angle = 0.5;
  const int axis = 2;
  EXPECT_TRUE(doc.ChangeSelectionAngle(&angle, &axis));
  EXPECT_EQ(first->angles[2], 0.5);
  EXPECT_EQ(second->angles[2], 0.5);
  EXPECT_EQ(other->angles[2], 0.0);
  EXPECT_EQ(first->toolNameWhileChanged, "Cambiar ángulo");
  EXPECT_EQ(doc.GetToolName(tool_ids::kMove), "desplazar");
  ASSERT_EQ(host.Ids(), (std::vector<DISPID>{kToolStarting, kOperationDone}));
  EXPECT_EQ(host.events[1].values, (std::vector<double>{20}));
  EXPECT_TRUE(doc.IsModified());

  // With just a 0x40 entity selected there is nothing to turn, so the call answers false and sends
  // no event, not even kToolStarting.
  doc.m_selection.Clear();
  doc.m_selection.AddEntity(other);
  host.events.clear();
  EXPECT_FALSE(doc.ChangeSelectionAngle(&angle, &axis));
  EXPECT_TRUE(host.events.empty());
}

TEST_F(SelectionPlacementTest, CloudsAlreadyShowingTheRepresentationEndWithNothingChanged) {
  CPlacedDouble* cloud = Put(1, 0x8000);
  cloud->representation = 2;
  const int same = 2, other = 3;
  EXPECT_TRUE(doc.ChangeSelectionRepresentation(&same));
  // The cloud already shows 2, so the run that began with kToolStarting closes with kToolEnded;
  // asking for 3 below closes with kOperationDone.
  EXPECT_EQ(host.Ids(), (std::vector<DISPID>{kToolStarting, kToolEnded}));
  // Marked modified all the same.
  EXPECT_TRUE(doc.IsModified());

  host.events.clear();
  EXPECT_TRUE(doc.ChangeSelectionRepresentation(&other));
  EXPECT_EQ(cloud->representation, 3);
  EXPECT_EQ(cloud->toolNameWhileChanged, "Cambiar representación");
  EXPECT_EQ(host.Ids(), (std::vector<DISPID>{kToolStarting, kOperationDone}));
  EXPECT_EQ(doc.GetToolName(tool_ids::kMove), "mover");

  doc.m_selection.Clear();
  EXPECT_FALSE(doc.ChangeSelectionRepresentation(&other));
}

TEST_F(SelectionPlacementTest, OnlyABlockReferenceTakesAnotherOnesOrientation) {
  CPlacedDouble* target = Put(1, 0x800, false);
  CPlacedDouble* source = Put(2, 0x800, false);
  CPlacedDouble* line = Put(3, 0x8, false);
  source->angles = {0.1, 0.2, 0.3};
  const int targetHandle = 1, sourceHandle = 2, lineHandle = 3, missing = 99;
  EXPECT_EQ(doc.CopyEntityOrientation(&targetHandle, &sourceHandle), 1);
  EXPECT_EQ(target->angles, source->angles);
  EXPECT_TRUE(doc.IsModified());
  // The target comes first and the source second. Handle 3 is a 0x8 entity, which
  // TakeOrientationOf refuses, and 99 finds no entity, so both calls answer 0.
  EXPECT_EQ(doc.CopyEntityOrientation(&lineHandle, &sourceHandle), 0);
  EXPECT_EQ(line->angles, (std::array<double, 3>{}));
  EXPECT_EQ(doc.CopyEntityOrientation(&targetHandle, &missing), 0);
  EXPECT_TRUE(host.events.empty());
}

}  // namespace
