// Entities of an associated document kept in step in a layer of this one: copies made, updated in
// place, removed when their sources are not passed again, and the sources that are never copied.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"

namespace {

constexpr int kSiteId = 2;
constexpr int kOffset = CIGDoc::kSyncHandleOffset;

class CSiteDocument : public CIGDoc {
 public:
  int GetAssociatedDocId() const override { return kSiteId; }
};

class SyncEntities : public DocumentTest {
 protected:
  SyncEntities() {
    auto site = std::make_unique<CSiteDocument>();
    site->m_layers.Reset();
    source = site.get();
    doc.m_associatedDocs.push_back(std::move(site));
    // The host removes what it is asked to, as a real one does.
    host.onEvent = [&](DISPID id, std::span<const CComVariant> args) {
      if (id == host_event::kRemovalRequested)
        doc.RemoveEntities(static_cast<const int*>(args[0].Reference()), args[1].Long(), false);
    };
  }
  CTestKind* AddToSite(int handle, std::vector<CVector> points) {
    CTestKind* entity = NewKind(handle, std::move(points));
    CLayer* layer = source->m_layers.GetCurrentLayer();
    layer->AddEntity(entity);
    entity->SetOwner(layer);
    return entity;
  }
  bool Sync(std::vector<int> handles, short report = 1) {
    return doc.SyncEntities(kSiteId, calculation->GetHandle(), handles.data(), int(handles.size()), 0, 77, report);
  }

  CEntity* Copy(int handle) const { return calculation->LookupHandle(&handle); }

  CIGDoc* source = nullptr;
};

TEST_F(SyncEntities, CopiesCarryTheSourceHandlePlusTheOffsetAndAreUpdatedInPlace) {
  AddToSite(1500, {{0, 0, 0}, {1, 0, 0}});
  AddToSite(1501, {{0, 1, 0}});
  ASSERT_TRUE(Sync({1500, 1501}));
  CEntity* copy = Copy(kOffset + 1500);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(Copy(kOffset + 1501), nullptr);
  EXPECT_TRUE(copy->TestFlags(entity_flags::kSynchronised | entity_flags::kReadOnly));
  EXPECT_EQ(copy->GetElementCode(), 77);
  EXPECT_EQ(copy->GetOwner(), calculation);
  const CRecordedEvent* created = host.Last(host_event::kEntitiesCreated);
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->handles, (std::vector<int>{kOffset + 1500, kOffset + 1501}));
  const CRecordedEvent* synced = host.Last(host_event::kEntitiesSynchronised);
  ASSERT_NE(synced, nullptr);
  EXPECT_EQ(synced->handles, (std::vector<int>{kOffset + 1500, kOffset + 1501}));
  // The count, then the document and the layer.
  EXPECT_EQ(synced->values, (std::vector<double>{2, kSiteId, double(calculation->GetHandle())}));

  // Recoloured at the source, kept drawn as wires here, and 1501 no longer passed.
  source->m_layers.FindEntity(1500)->SetColor(5);
  copy->AddFlags(entity_flags::kAlwaysWireframe);
  host.events.clear();
  ASSERT_TRUE(Sync({1500}));
  EXPECT_EQ(Copy(kOffset + 1500), copy);
  EXPECT_EQ(copy->GetColor(), 5);
  EXPECT_EQ(copy->GetHandle(), kOffset + 1500);
  EXPECT_TRUE(copy->TestFlags(entity_flags::kAlwaysWireframe | entity_flags::kSynchronised));
  EXPECT_EQ(Copy(kOffset + 1501), nullptr);
  EXPECT_EQ(calculation->GetCount(), 1);
  EXPECT_EQ(host.Last(host_event::kEntitiesCreated), nullptr);
}

TEST_F(SyncEntities, CopiesOfCopiesAreNeverMadeAndNoHandlesEmptyTheLayersCopies) {
  AddToSite(1500, {{0, 0, 0}})->AddFlags(entity_flags::kSynchronised);
  AddToSite(kOffset + 1600, {{0, 0, 0}});
  AddToSite(1700, {{5, 0, 0}});
  ASSERT_TRUE(Sync({1500, kOffset + 1600, 1700, 999}));
  EXPECT_EQ(calculation->GetCount(), 1);
  ASSERT_NE(Copy(kOffset + 1700), nullptr);

  ASSERT_TRUE(Sync({}));
  EXPECT_EQ(calculation->GetCount(), 0);
  const CRecordedEvent* synced = host.Last(host_event::kEntitiesSynchronised);
  ASSERT_NE(synced, nullptr);
  EXPECT_TRUE(synced->handles.empty());
}

TEST_F(SyncEntities, AMissingDocumentOrLayerChangesNothing) {
  AddToSite(1500, {{0, 0, 0}});
  const int handles[] = {1500};
  EXPECT_FALSE(doc.SyncEntities(9, calculation->GetHandle(), handles, 1, 0, 0, 1));
  EXPECT_FALSE(doc.SyncEntities(kSiteId, 424242, handles, 1, 0, 0, 1));
  EXPECT_TRUE(host.events.empty());
  EXPECT_EQ(calculation->GetCount(), 0);
}

}  // namespace
