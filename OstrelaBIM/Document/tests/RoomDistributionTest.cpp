// The document's side of a room's distribution: the space from its document, the doors and
// windows that reach into the middle of its height from theirs, unknown documents this one.
#include <gtest/gtest.h>

#include <memory>

#include "OstrelaBIM/Document/AssociatedDoc.h"
#include "OstrelaBIM/Document/tests/BuildingFixture.h"

namespace {

class RoomDistribution : public BuildingTest {
 protected:
  void SetUp() override { Build(); }
  // An associated document with room A's copy and nothing else.
  CIGDoc& AddAssociated(int id) {
    auto owned = std::make_unique<CIGAssociatedDoc>(id, 0, "capítulo", &doc);
    CIGDoc& associated = *owned;
    doc.m_associatedDocs.push_back(std::move(owned));
    associated.m_layers.Reset();
    CLayer* layer = associated.m_layers.CreateLayer("Calculo", 7, layer_flags::kVisible | layer_flags::kCalculation);
    const double base[8] = {0, 0, 4, 0, 4, 4, 0, 4};
    copy = associated.AddEntity(new CPrism(base, 4, 0, kStorey), false, layer, 0);
    return associated;
  }
  int Segments(int openingsDoc, int spaceDoc, int space) {
    return doc.ComputeRoomDistribution(openingsDoc, 0, spaceDoc, space, 0, 0.1, 0);
  }
  int copy = 0;
};

}  // namespace

TEST_F(RoomDistribution, OpeningsReachingIntoTheRoom) {
  AddAssociated(5);
  const int bare = Segments(5, 5, copy);
  ASSERT_GT(bare, 0) << "the copy without openings in its document";
  const int withDoor = Segments(0, 5, copy);
  EXPECT_GT(withDoor, bare) << "the space from the associated document, the door from this one";
  EXPECT_EQ(Segments(77, 77, roomA), withDoor) << "unknown identifiers: this document for both";
  // A door only in the floor's tenth of the height is left out.
  Get<CWallOpening>(door).SetHeight(0.25);
  EXPECT_EQ(Segments(0, 5, copy), bare);
  Get<CWallOpening>(door).SetHeight(2);
  EXPECT_EQ(Segments(0, 5, copy), withDoor);
  EXPECT_EQ(Segments(0, 0, facade), 0) << "not a space";
  EXPECT_EQ(Segments(0, 0, 999999), 0);
}

TEST_F(RoomDistribution, AWindowJustOutsideThePlanCounts) {
  AddAssociated(5);
  const int bare = Segments(5, 5, copy);
  Get<CWallOpening>(door).SetHeight(0.25);
  ASSERT_EQ(Segments(0, 5, copy), bare);
  // A wall 5 cm outside room A's west side with a window reaching into A's height.
  const int outside = AddWall({CVector(-0.1, 0, 0), CVector(-0.1, 4, 0)}, kStorey, 0.1);
  AddOpening<CWallOpeningWindow>(outside, CVector(-0.1, 2, 1));
  EXPECT_GT(Segments(0, 5, copy), bare);
}
