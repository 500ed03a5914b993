// The host's single-selection query and the handles of synchronised copies.
#include "DocumentTestSupport.h"
#include "OstrelaBIM/Entities/ExternalLink.h"

namespace {

// Checks that the offset between a source's handle and its copy's is added or taken away, and that
// a selection of one entity is matched by its type bits and its link code.
class SyncQueriesTest : public DocumentTest {};

TEST_F(SyncQueriesTest, ACopysHandleIsItsSourcesPlusTheOffsetAndBack) {
  EXPECT_EQ(CIGDoc::ComputeSyncEntityHandle(1500, 0), 0x8000000 + 1500);
  // Zero as the second argument adds 0x8000000; both non-zero values tried, 1 and -3, take it
  // away.
  EXPECT_EQ(CIGDoc::ComputeSyncEntityHandle(0x8000000 + 1500, 1), 1500);
  EXPECT_EQ(CIGDoc::ComputeSyncEntityHandle(0x8000000 + 1500, -3), 1500);
}

TEST_F(SyncQueriesTest, TheSelectedEntityAnswersWhenItsKindAndLinkKindMatch) {
  int handle = -1;
  EXPECT_FALSE(doc.IsSelectedOnlyOneEntity(0, 0, &handle));  // nothing selected
  CTestKind* entity = Add(1001);
  doc.m_selection.AddEntity(entity);
  EXPECT_TRUE(doc.IsSelectedOnlyOneEntity(0, 0, &handle));
  EXPECT_EQ(handle, 1001);
  EXPECT_TRUE(doc.IsSelectedOnlyOneEntity(entity->GetEntityType64(), 7, nullptr));  // no link: the code is not asked
  // The added bit is not in the entity's type, so sharing the other bits is not enough for a
  // match.
  EXPECT_FALSE(doc.IsSelectedOnlyOneEntity(entity->GetEntityType64() | 0x100000000ull, 0, &handle));

  doc.m_selection.Clear();
  auto* link = new CExternalLink(2, "plano.dxf");
  link->SetHandle(1002);
  plain->AddEntity(link);
  link->SetOwner(plain);
  doc.m_selection.AddEntity(link);
  EXPECT_TRUE(doc.IsSelectedOnlyOneEntity(0, 2, &handle));
  EXPECT_EQ(handle, 1002);
  EXPECT_FALSE(doc.IsSelectedOnlyOneEntity(0, 1, nullptr));
}

}  // namespace
