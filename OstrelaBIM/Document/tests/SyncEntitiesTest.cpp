// Entities of an associated document kept in step in a layer of this one: copies made, updated in
// place, removed when their sources are not passed again, and the sources that are never copied.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/Sphere.h"
#include "OstrelaBIM/Model/Block.h"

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
    // Both block tables as a new document has them, with their category roots.
    doc.m_blocks.Reset();
    auto site = std::make_unique<CSiteDocument>();
    site->m_layers.Reset();
    site->m_blocks.Reset();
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
  bool Sync(std::vector<int> handles, short report = 1, int blockOptions = 0) {
    return doc.SyncEntities(kSiteId, calculation->GetHandle(), handles.data(), int(handles.size()), blockOptions, 77,
                            report);
  }
  // A block of the site's table, with a connection point bound to a chapter when a key is given,
  // and a reference to it in the site's model.
  void AddReferenceToSite(int handle, const char* blockName, int connectionKey) {
    CObArray contents;
    auto* point = new CSphere(CVector(0, 0, 0), CVector(0.1, 0, 0));
    point->SetConnectionCode(connectionKey);
    if (connectionKey) point->AddFlags(kConnectorFlag);
    contents.Add(point);
    auto* block = new CBlock(blockName, "", 1000, contents, nullptr);
    block->RebuildConnectors();
    source->m_blocks.AddBlock(block);
    auto* reference = new CBlockRef(*block, CMat4x4());
    reference->SetHandle(handle);
    CLayer* layer = source->m_layers.GetCurrentLayer();
    layer->AddEntity(reference);
    reference->SetOwner(layer);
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

TEST_F(SyncEntities, ImportedBlocksAreFiledByTheHostsChapterAndGiveTheCopyTheirItem) {
  AddReferenceToSite(1500, "Valve", connection_key::Make(2, 1, 12));
  AddReferenceToSite(1501, "Plain", 0);
  // The host's chapter index is 1 (the second chapter); item 12 is filed under "Valvulas".
  host.onEvent = [](DISPID id, std::span<const CComVariant> args) {
    if (id == host_event::kBlockImportAnswer) *static_cast<LONG*>(args[0].Reference()) = 1;
    if (id == host_event::kItemText && args[0].Long() == 12) *static_cast<CString*>(args[1].Reference()) = "Valvulas";
  };
  ASSERT_TRUE(Sync({1500, 1501}, 1, 0x2));
  const CEntity* copy = Copy(kOffset + 1500);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetElementCode(), 12);
  const CBlock* imported = doc.m_blocks.FindBlockByName("Valve");
  ASSERT_NE(imported, nullptr);
  EXPECT_EQ(doc.m_blocks.Categories().GetName(imported->GetCategory()), "Valvulas");
  // A block that answers no chapter is not imported, and its reference is not copied.
  EXPECT_EQ(doc.m_blocks.FindBlockByName("Plain"), nullptr);
  EXPECT_EQ(Copy(kOffset + 1501), nullptr);
}

TEST_F(DocumentTest, ChapterQuestionsGoToTheHostOnlyForValidKeys) {
  LONG itemAnswer = 0;
  host.onEvent = [&](DISPID id, std::span<const CComVariant> args) {
    if (id == host_event::kChapterItemExists) *static_cast<LONG*>(args[2].Reference()) = itemAnswer;
    if (id == host_event::kChapterName) static_cast<CString*>(args[1].Reference())->Format("Capitulo %d", int(args[0].Long()));
    if (id == host_event::kItemText) static_cast<CString*>(args[1].Reference())->Format("Item %d", int(args[0].Long()));
  };
  const int key = connection_key::Make(3, 1, 40);
  EXPECT_FALSE(doc.IsValidChapterItem(key));
  itemAnswer = 7;
  EXPECT_TRUE(doc.IsValidChapterItem(key));
  // The chapter goes out counted from 0, the key whole.
  const CRecordedEvent* asked = host.Last(host_event::kChapterItemExists);
  ASSERT_NE(asked, nullptr);
  EXPECT_EQ(asked->values, (std::vector<double>{2, double(key)}));
  EXPECT_EQ(doc.AskHostChapterName(key), "Capitulo 2");
  EXPECT_EQ(doc.AskHostChapterItemText(key), "Item 40");

  host.events.clear();
  for (const int invalid : {0, connection_key::Make(33, 1, 40), connection_key::Make(3, 1, 0)}) {
    EXPECT_FALSE(doc.IsValidChapterItem(invalid));
    EXPECT_TRUE(doc.AskHostChapterItemText(invalid).IsEmpty());
  }
  EXPECT_TRUE(doc.AskHostChapterName(connection_key::Make(40, 1, 1)).IsEmpty());
  EXPECT_TRUE(host.events.empty());
}

}  // namespace
