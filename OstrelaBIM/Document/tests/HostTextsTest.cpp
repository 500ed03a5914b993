// The host's texts through event 42 and SetStringBuffer, and the queries about one entity that
// answer through the collected entities.
#include "DocumentTestSupport.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Model/AttributesTable.h"
#include "OstrelaBIM/Model/EntityMap.h"

namespace {

// A wall that contains the entities of its handle list.
class CContainer : public CTestKind {
 public:
  // The assignment replaces whatever the caller's vector held. The handles are passed on
  // unchecked, so they may name no entity, and the queries have to cope with that.
  void GetContainedHandles(std::vector<int>& handles) const override { handles = contained; }
  std::vector<int> contained;
};

class HostTextsTest : public DocumentTest {
 protected:
  // The entity is linked both ways, listed in the layer and pointing back to it as its owner.
  CContainer* AddContainer(int handle, std::vector<int> contained) {
    auto* container = new CContainer;
    container->SetHandle(handle);
    container->contained = std::move(contained);
    plain->AddEntity(container);
    container->SetOwner(plain);
    return container;
  }
};

TEST_F(HostTextsTest, TheHostAnswersThroughTheStringBuffer) {
  // The answer arrives while the query is still running: the query fires the event with the handle
  // and the number of the text wanted (1 name, 2 description, 4 information), this handler fills
  // the buffer, and the query then returns it.
  host.onEvent = [&](DISPID id, std::span<const CComVariant> args) {
    if (id != host_event::kHostText) return;
    CString text;
    text.Format("%d/%d", args[0].Long(), args[1].Long());
    doc.SetStringBuffer(text);
  };
  EXPECT_EQ(doc.GetHostName(5000), "5000/1");
  EXPECT_EQ(doc.GetHostDescription(1001), "1001/2");
  EXPECT_EQ(doc.GetHostInfoText(-3), "-3/4");
  EXPECT_EQ(host.events.size(), 3u);
}

// The buffer outlives a query, so each query must discard the old text before it asks. The second
// half checks the same without any sink, where no event can be fired at all.
TEST_F(HostTextsTest, ASilentHostGivesAnEmptyTextDespiteAnOldAnswer) {
  doc.SetStringBuffer("earlier answer");
  EXPECT_EQ(doc.GetHostName(5000), "");
  ASSERT_NE(host.Last(host_event::kHostText), nullptr);
  EXPECT_EQ(host.Last(host_event::kHostText)->values, (std::vector<double>{5000, 1}));
  doc.SetEventSink(nullptr);
  doc.SetStringBuffer("earlier answer");
  EXPECT_EQ(doc.GetHostDescription(5000), "");
}

TEST_F(HostTextsTest, ContainedEntitiesFillTheCollectedEntities) {
  CTestKind* opening = Add(5001);
  CTestKind* load = Add(5002);
  CTestKind* line = Add(5003);
  AddContainer(5000, {5001, 9999, 5002});
  // Handle 9999 names no entity and is skipped without being counted; the other two keep the order
  // of the wall's list.
  EXPECT_EQ(doc.ComputeEntityContainedEntities(5000), 2);
  EXPECT_EQ(doc.m_collected.Entities(), (std::vector<CEntity*>{opening, load}));

  // Nothing to collect: the previous query's entities stay.
  EXPECT_EQ(doc.ComputeEntityContainedEntities(line->GetHandle()), 0);
  EXPECT_EQ(doc.ComputeEntityContainedEntities(424242), 0);
  EXPECT_EQ(doc.m_collected.GetSize(), 2);
  // Another query that finds nothing also leaves the two collected entities in place.
  EXPECT_EQ(doc.ComputeAbacusPillarPointsNodes(5000), 0);
  EXPECT_EQ(doc.m_collected.GetSize(), 2);
}

TEST_F(HostTextsTest, ContainedEntitiesIntoAnArrayAndAMap) {
  CTestKind* opening = Add(5001);
  Add(5002);
  const CContainer* wall = AddContainer(5000, {5001, 5002, 7777});
  std::vector<CEntity*> array;
  EXPECT_EQ(doc.CollectContainedEntities(*wall, array), 2);
  // A repeated call answers 2 again, but the array does not grow to four.
  EXPECT_EQ(doc.CollectContainedEntities(*wall, array), 2);
  EXPECT_EQ(array.size(), 2u);

  CEntityMap map;
  map.TryAdd(5001, opening);
  // Here only new entries count. 5001 is already in the map and 7777 names nothing, so 5002 alone
  // gives 1, and a second call gives 0.
  EXPECT_EQ(doc.AddContainedEntitiesToSet(*wall, map), 1);
  EXPECT_EQ(doc.AddContainedEntitiesToSet(*wall, map), 0);
  EXPECT_TRUE(map.Contains(5002));
}

TEST_F(HostTextsTest, InsideQueriesAndAttributeTexts) {
  CTestKind* entity = Add(5000);
  Add(5001);
  EXPECT_EQ(doc.ComputeEntityInsideOtherEntityAD(7, 5000, 8, 5001, 0), 0);
  // -1 tells a missing entity apart from the 0 given for two existing ones.
  EXPECT_EQ(doc.ComputeEntityInsideOtherEntityAD(0, 5000, 0, 424242, 0), -1);

  entity->GetAttributes().SetString(12, "Compresor");
  EXPECT_EQ(doc.GetEntityAttributeString(5000, 12), "Compresor");
  // A missing attribute and a missing entity both give an empty text, so a caller cannot tell them
  // apart by the answer.
  EXPECT_EQ(doc.GetEntityAttributeString(5000, 13), "");
  EXPECT_EQ(doc.GetEntityAttributeString(424242, 12), "");
}

}  // namespace
