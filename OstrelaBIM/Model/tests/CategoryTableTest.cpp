/*
 * Checks a tree of categories linked by ids: how CCategoryTable numbers, names, moves, copies,
 * deletes and stores them. Tests call Reset first, which makes root 1000, so categories added next
 * get 1001, 1002 and so on, and the expected ids depend on that order. Find returns the table's
 * own objects, so a test can write broken links straight into them. Archives pass through byte
 * vectors, two of them written by hand to hold inconsistent records.
 */
#include <gtest/gtest.h>

#include "OstrelaBIM/Model/tests/BlockTestSupport.h"

namespace {

// The table owns the new category; the returned pointer is borrowed and must not be used once that
// category is deleted.
CCategory* AddUnder(CCategoryTable& table, const char* name, int parentId) {
  return table.Find(table.AddCategory(std::make_unique<CCategory>(name, 0), table.Find(parentId)));
}

std::vector<BYTE> StoreTable(const CCategoryTable& table) {
  return kv::test::StoreBytes([&](CArchive& ar) { const_cast<CCategoryTable&>(table).Serialize(ar); });
}

TEST(CategoryTableTest, ResetMakesTheRootAndNumbersNewCategoriesFromIt) {
  CCategoryTable table;
  EXPECT_EQ(table.Reset(), 1000);
  const CCategory* root = table.Find(1000);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->m_name, "Categorías");
  EXPECT_EQ(root->m_flags, 0xb0000);
  EXPECT_EQ(table.GetNextId(), 1001);
  for (int expected : {1001, 1002}) {
    const CString name = table.MakeUniqueName("Categoria");
    const CCategory* added = AddUnder(table, name, 1000);
    EXPECT_EQ(added->m_id, expected);
    EXPECT_EQ(added->m_parentId, 1000);
  }
  EXPECT_EQ(table.Find(1001)->m_name, "Categoria 1");
  EXPECT_EQ(table.Find(1002)->m_name, "Categoria 2");
  // The second argument is the child to go on from: 0 asks for the first one, and an answer of 0
  // means there are no more.
  EXPECT_EQ(table.GetNextChild(1000, 0), 1001);
  EXPECT_EQ(table.GetNextChild(1000, 1001), 1002);
  EXPECT_EQ(table.GetNextChild(1000, 1002), 0);
  EXPECT_EQ(table.GetNextChild(1001, 0), 0);
}

TEST(CategoryTableTest, RenameRefusesTakenNamesItsOwnIncluded) {
  CCategoryTable table;
  table.Reset();
  AddUnder(table, "A", 1000);
  EXPECT_FALSE(table.Rename(1001, "A"));
  EXPECT_FALSE(table.Rename(1001, "Categorías"));
  EXPECT_FALSE(table.Rename(4242, "B"));
  EXPECT_TRUE(table.Rename(1001, "B"));
  EXPECT_EQ(table.GetName(1001), "B");
  EXPECT_EQ(table.GetName(4242), "");
}

TEST(CategoryTableTest, MovesAreRefusedIntoTheOwnBranchAndForProtectedCategories) {
  CCategoryTable table;
  table.Reset();
  CCategory* a = AddUnder(table, "A", 1000);
  CCategory* b = AddUnder(table, "B", a->m_id);
  CCategory* c = AddUnder(table, "C", 1000);
  EXPECT_FALSE(table.CanMoveTo(*a, *b));
  EXPECT_FALSE(table.CanMoveTo(*a, *a));
  EXPECT_TRUE(table.CanMoveTo(*b, *c));
  b->m_flags = category_flags::kNoMove;
  EXPECT_FALSE(table.CanMoveTo(*b, *c));
}

TEST(CategoryTableTest, FlippedIdsTakeTheirBlocksAlong) {
  CBlockTable blocks;
  blocks.Reset();
  CCategoryTable& table = blocks.Categories();
  AddUnder(table, "A", 1000);
  auto inRoot = MakeBlock("R");
  inRoot->SetCategory(1000);
  auto inA = MakeBlock("S");
  inA->SetCategory(1001);
  blocks.AddBlock(inRoot.release());
  blocks.AddBlock(inA.release());
  // Each id becomes 2147483647 minus itself, so 1000 turns into 2147482647. Blocks store a
  // category id and must be renumbered in the same step, or they would keep ids the table no
  // longer uses.
  table.FlipIds(blocks);
  EXPECT_EQ(table.GetRootId(), 2147482647);
  ASSERT_NE(table.Find(2147482646), nullptr);
  EXPECT_EQ(table.Find(2147482646)->m_parentId, 2147482647);
  EXPECT_EQ(table.Find(2147482647)->m_children, std::vector<int>{2147482646});
  EXPECT_EQ(blocks.FindBlockByName("R")->GetCategory(), 2147482647);
  EXPECT_EQ(blocks.FindBlockByName("S")->GetCategory(), 2147482646);
}

TEST(CategoryTableTest, AStoredTableWithoutRootGetsAFreshRootAboveEveryId) {
  // Categories 1000 and 1500, a next id of 1200 and root id 0.
  CCategoryTable stored;
  stored.Reset();
  CCategory* a = AddUnder(stored, "A", 1000);
  auto bytes = StoreTable(stored);
  CCategoryTable loaded;
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.GetRootId(), 1000);

  a->m_id = 1500;
  stored.Find(1000)->m_children = {1500};
  // The record is a count, then pairs of id and object, then four ints ending with the next id and
  // the root id. Writing it by hand lets the next id, 1200, lie below the used id 1500. The fresh
  // root must therefore take 1500 + 1 = 1501, and the next id becomes 1502.
  bytes = kv::test::StoreBytes([&](CArchive& ar) {
    ar.WriteCount(2);
    ar << int(1000);
    ar.WriteObject(stored.Find(1000));
    ar << int(1500);
    CCategory moved(*a);
    ar.WriteObject(&moved);
    ar << int(1) << int(0) << int(1200) << int(0);
  });
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  const CCategory* root = loaded.Find(loaded.GetRootId());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->m_name, "Categorías");
  EXPECT_EQ(loaded.GetRootId(), 1501);
  EXPECT_EQ(loaded.GetNextId(), 1502);
  EXPECT_EQ(loaded.GetCount(), 3);
}

TEST(CategoryTableTest, LoopingIdsEndEveryWalk) {
  CCategoryTable table;
  table.Reset();
  CCategory* a = AddUnder(table, "A", 1000);
  CCategory* b = AddUnder(table, "B", a->m_id);
  // B lists A as its child, and A names B as its parent: a loop that a file could hold.
  b->m_children = {a->m_id, a->m_id, 9999};
  a->m_parentId = b->m_id;
  std::vector<CCategory*> all;
  table.CollectAll(all);
  EXPECT_EQ(all.size(), 3u);
  // Climbing from A leads to B and back to A, so 1000 is never met and the walk has to stop by
  // itself. The path holds just A and B for the same reason.
  EXPECT_FALSE(table.IsAncestor(1000, a->m_id));
  EXPECT_EQ(table.PathFromRoot(a->m_id).size(), 2u);
  // B is still listed under A and goes with it, which leaves the root alone. Both a and b dangle
  // from here on.
  table.DeleteCategory(a);
  EXPECT_EQ(table.GetCount(), 1);
}

TEST(CategoryTableTest, ARecordNamingAnIdTwiceIsRefusedAndChangesNothing) {
  CCategoryTable table;
  table.Reset();
  const CCategory root(*table.Find(1000));
  const auto bytes = kv::test::StoreBytes([&](CArchive& ar) {
    ar.WriteCount(2);
    for (int i = 0; i < 2; ++i) {
      ar << int(1000);
      ar.WriteObject(&root);
    }
    ar << int(1) << int(0) << int(1001) << int(1000);
  });
  CCategoryTable loaded;
  loaded.Reset();
  AddUnder(loaded, "kept", 1000);
  // The repeated 1000 makes the load throw, and the table must still hold its own root and the
  // added category afterwards.
  EXPECT_THROW(kv::test::LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException);
  EXPECT_EQ(loaded.GetCount(), 2);
  EXPECT_NE(loaded.FindByName("kept"), nullptr);
}

TEST(CategoryTableTest, ASubtreeCopyWithAParentGoesUnderAFreshRoot) {
  CCategoryTable table;
  table.Reset();
  CCategory* a = AddUnder(table, "A", 1000);
  AddUnder(table, "B", a->m_id);
  CCategoryTable dest;
  // A and B keep ids 1001 and 1002, so the root made for them needs an id that is neither.
  table.CopySubtreeTo(dest, *a);
  ASSERT_EQ(dest.GetCount(), 3);
  const CCategory* root = dest.Find(dest.GetRootId());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->m_children, std::vector<int>{1001});
  EXPECT_NE(root->m_id, 1001);
  EXPECT_NE(root->m_id, 1002);
  EXPECT_EQ(dest.Find(1001)->m_parentId, root->m_id);
  CCategoryTable whole;
  // The source root has no parent, so it serves as the root of the copy and no extra one is added.
  table.CopySubtreeTo(whole, *table.Find(1000));
  EXPECT_EQ(whole.GetRootId(), 1000);
  EXPECT_EQ(whole.GetCount(), 3);
}

}  // namespace
