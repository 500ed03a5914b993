/*
 * Checks how a block table names, stores, copies and merges its blocks. Tables are compared
 * through their serialized bytes, so a round trip or a failed load shows up as a difference in
 * handles, counters or categories. Some tests patch or build these bytes by hand and therefore
 * depend on the order in which the table stores its fields. The merge tests build a target and a
 * source table and check which handles, versions and categories survive. Questions to the user are
 * answered by a helper that restores the previous hook when it goes out of scope.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "OstrelaBIM/Model/tests/BlockTestSupport.h"
#include "Platform/Ui/MessageBox.h"

namespace {

std::vector<BYTE> Image(const CBlockTable& table) {
  // Serialize both stores and loads, so it isn't const. Here the archive only stores, and the cast
  // lets a const table be imaged.
  return kv::test::StoreBytes([&](CArchive& ar) { const_cast<CBlockTable&>(table).Serialize(ar); });
}

void Load(CBlockTable& table, const std::vector<BYTE>& bytes) {
  kv::test::LoadBytes(bytes, [&](CArchive& ar) { table.Serialize(ar); });
}

int Add(CBlockTable& table, const char* name, int category = 1000) {
  auto block = MakeBlock(name);
  block->SetCategory(category);
  // A result of 0 means the block was refused and stays with the unique_ptr, which deletes it.
  // Otherwise the table owns it.
  const int handle = table.AddBlock(block.get());
  if (handle) block.release();
  return handle;
}

CString TempPath(const char* name) { return CString(::testing::TempDir().c_str()) + name; }

// Answers every message box with the given button and records the texts.
class MessageBoxes {
 public:
  explicit MessageBoxes(int answer) {
    // The hook captures this object, so it must not outlive it; the destructor puts the previous
    // one back. Nested helpers unwind in the right order.
    m_previous = kv::SetMessageBoxHook([this, answer](const kv::MessageBoxRequest& request) {
      texts.push_back(request.text);
      return answer;
    });
  }
  ~MessageBoxes() { kv::SetMessageBoxHook(m_previous); }
  std::vector<CString> texts;

 private:
  kv::MessageBoxAnswerer m_previous;
};

TEST(BlockTableTest, AnEmptyTableStoresItsCountersAndCategories) {
  CBlockTable table;
  table.Reset();
  const auto bytes = Image(table);
  ASSERT_GE(bytes.size(), 14u);
  // A block count of 0 in two bytes, then three four-byte integers, low byte first: 1, 0 and the
  // next handle, where E8 03 is 1000. The categories follow.
  const BYTE head[] = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0xE8, 0x03, 0, 0};
  EXPECT_TRUE(std::equal(std::begin(head), std::end(head), bytes.begin()));
  CBlockTable loaded;
  Load(loaded, bytes);
  EXPECT_EQ(loaded.GetCount(), 0);
  EXPECT_EQ(loaded.Categories().GetRootId(), 1000);
}

TEST(BlockTableTest, NamesAreCaseSensitiveAndEmptyBlocksRefused) {
  CBlockTable table;
  table.Reset();
  EXPECT_EQ(Add(table, "door"), 1000);
  EXPECT_EQ(Add(table, "Door"), 1001);
  // The third name is an exact repeat, so it is refused, while "door" and "Door" live side by
  // side.
  EXPECT_EQ(Add(table, "Door"), 0);
  // The block lives on the stack, which works only because a block without entities is refused and
  // never becomes the table's property.
  CBlock empty;
  empty.SetName("empty");
  EXPECT_EQ(table.AddBlock(&empty), 0);
  EXPECT_EQ(table.FindBlockByName("Door")->GetHandle(), 1001);
  EXPECT_EQ(table.GetFirstBlockInCategory(1000), 1000);
  EXPECT_EQ(table.GetNextBlockInCategory(1000, 1000), 1001);
  // 0 ends the walk through a category, and a handle the table doesn't know gives 0 too.
  EXPECT_EQ(table.GetNextBlockInCategory(1000, 1001), 0);
  EXPECT_EQ(table.GetNextBlockInCategory(1000, 5000), 0);
}

TEST(BlockTableTest, ALibraryWrittenReadAndWrittenAgainIsTheSame) {
  CBlockTable table;
  table.Reset();
  // Categories and blocks are numbered apart, both from 1000. Puertas becomes category 1001, and
  // Door is filed there under block handle 1000.
  table.Categories().AddCategory(std::make_unique<CCategory>("Puertas", 0x40000), table.Categories().Find(1000));
  Add(table, "Door", 1001);
  Add(table, "Window");
  table.FindBlockByName("Door")->SetVersion(3);
  // Named like its block, as every defined block's table is (a nameless one takes the name on loading).
  table.FindBlockByName("Door")->GetParamTable().SetName("Door");
  table.FindBlockByName("Window")->GetParamTable().SetName("Window");
  table.FindBlockByName("Door")->GetParamTable().Add(std::make_unique<CItemParam>("ancho", "A", "0,9"));
  const CString path = TempPath("lib.sb3");
  table.ExportBlocks(path);
  CBlockTable read;
  read.ImportBlocks(path);
  ASSERT_EQ(read.GetCount(), 2);
  EXPECT_EQ(read.FindBlockByName("Door")->GetVersion(), 3);
  EXPECT_EQ(read.FindBlockByName("Door")->GetCategory(), 1001);
  // Comparing whole images also covers what isn't checked one by one, such as the next handle and
  // the category flags.
  const auto a = Image(read), b = Image(table);
  EXPECT_EQ(a, b);
}

TEST(BlockTableTest, ImportRaisesTheNextHandleAboveEveryBlock) {
  CBlockTable table;
  table.Reset();
  Add(table, "A");
  // Stored with handle 1500 and a counter of 1200.
  auto bytes = Image(table);
  // The first block's handle follows the two-byte count, so bytes 2 and 3 are its low half: DC 05
  // reads as 0x05DC, or 1500. The next handle must then be 1501, or a new block could take a
  // number in use.
  bytes[2] = 0xDC;
  bytes[3] = 0x05;
  CBlockTable read;
  {
    const CString path = TempPath("handles.sb3");
    FILE* file = std::fopen(path, "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    read.ImportBlocks(path);
  }
  EXPECT_EQ(read.FindBlock(1500)->GetName(), "A");
  EXPECT_EQ(read.GetNextHandle(), 1501);

  CBlockTable empty;
  empty.Reset();
  auto none = Image(empty);
  // Byte 10 is the low byte of the next handle, which turns 0x03E8 into 0x0384. With no blocks to
  // go by, the import still raises the counter to 1001.
  none[10] = 0x84;  // 900
  const CString path = TempPath("none.sb3");
  FILE* file = std::fopen(path, "wb");
  std::fwrite(none.data(), 1, none.size(), file);
  std::fclose(file);
  CBlockTable emptyRead;
  emptyRead.ImportBlocks(path);
  EXPECT_EQ(emptyRead.GetNextHandle(), 1001);
}

TEST(BlockTableTest, AMalformedImageLeavesTheTableAsItWas) {
  CBlockTable source;
  source.Reset();
  Add(source, "A");
  Add(source, "B");
  auto bytes = Image(source);
  CBlockTable table;
  table.Reset();
  Add(table, "kept");
  // The image taken here is compared after each failed load: a load has to succeed as a whole or
  // change nothing.
  const auto before = Image(table);
  // Truncated anywhere, and a handle named twice.
  for (std::size_t size : {std::size_t(1), bytes.size() / 2, bytes.size() - 1}) {
    const std::vector<BYTE> cut(bytes.begin(), bytes.begin() + size);
    EXPECT_THROW(Load(table, cut), CArchiveException) << size;
    EXPECT_EQ(Image(table), before);
  }
  // Writes the stored layout by hand: the count, each handle with its block, three integers and
  // the categories. Everything is well formed except that A and B both claim handle 1000.
  bytes = kv::test::StoreBytes([&](CArchive& ar) {
    ar.WriteCount(2);
    for (const char* name : {"A", "B"}) {
      ar << int(1000);
      ar.WriteObject(source.FindBlockByName(name));
    }
    ar << int(1) << int(0) << int(1002);
    source.Categories().Serialize(ar);
  });
  EXPECT_THROW(Load(table, bytes), CArchiveException);
  EXPECT_EQ(Image(table), before);
}

TEST(BlockTableTest, UsedBlocksAreStoredAlone) {
  CBlockTable table;
  table.Reset();
  Add(table, "A");
  Add(table, "B");
  // A name the table doesn't have is passed over. B keeps its handle 1001 although it is now
  // alone.
  const auto bytes = kv::test::StoreBytes([&](CArchive& ar) { table.StoreUsedBlocks(ar, {"B", "missing"}); });
  CBlockTable read;
  Load(read, bytes);
  ASSERT_EQ(read.GetCount(), 1);
  EXPECT_EQ(read.FindBlock(1001)->GetName(), "B");
}

TEST(BlockTableTest, AnEditedHeaderCopyComesBack) {
  CRecordingBlockDocument document;
  CBlockTable table;
  table.Reset();
  Add(table, "A");
  Add(table, "B");
  CBlock* b = table.FindBlockByName("B");
  CBlockTable copy;
  table.CopyTo(copy);
  copy.FindBlock(1001)->SetName("B2");
  copy.FindBlock(1001)->SetDescription("nueva");
  // Taking a block out of the copy is how a deletion is passed on: A is missing there, so the
  // table drops it as well.
  copy.Release(1000);
  table.ApplyFrom(copy, &document);
  EXPECT_EQ(table.GetCount(), 1);
  // The edit goes into the existing block object, so pointers to it stay valid and its one entity
  // is kept. The name lookup has to follow the rename to B2.
  EXPECT_EQ(table.FindBlock(1001), b);
  EXPECT_EQ(b->GetName(), "B2");
  EXPECT_EQ(b->GetDescription(), "nueva");
  EXPECT_EQ(b->GetCount(), 1);
  EXPECT_EQ(table.FindBlockByName("B2"), b);
  EXPECT_EQ(document.relinks, 1);
}

TEST(BlockTableTest, BlocksAreHandedToTheExportAfterWhatTheyUse) {
  CBlockTable table;
  table.Reset();
  Add(table, "A");
  Add(table, "B");
  std::vector<CString> order;
  // These blocks don't use one another, so the order asked for stands, and the unknown name "x" is
  // skipped.
  table.WriteBlocksInOrder([&](CBlock& block) { order.push_back(block.GetName()); }, {"B", "x", "A"});
  EXPECT_EQ(order, (std::vector<CString>{"B", "A"}));
}

// The seed of the library reader's fuzz target: two categories, blocks of base entities with
// parameters and connection points.
TEST(BlockTableTest, DISABLED_WriteFuzzSeed) {
  CBlockTable table;
  table.Reset();
  const int doors = table.Categories().AddCategory(std::make_unique<CCategory>("Puertas", 0x40000), table.Categories().Find(1000));
  for (const char* name : {"Door", "Window"}) {
    CObArray entities;
    for (int i = 0; i < 2; ++i) entities.Add(new CEntity);
    auto block = std::make_unique<CBlock>(name, "desc", doors, entities, nullptr);
    block->GetParamTable().SetName(name);
    block->GetParamTable().Add(std::make_unique<CItemParam>("ancho", "A", "0,9"));
    block->AddConnectionPoint(CVector(0, 0, 0));
    block->AddConnectionPoint(CVector(1, 0, 0));
    table.AddBlock(block.release());
  }
  std::string path = KV_TEST_DATA_DIR;
  // Replaces the last "data" in the path, so x/data becomes x/fuzz/blocks/Library.sb3. A path
  // without "data" makes replace throw std::out_of_range.
  path.replace(path.rfind("data"), 4, "fuzz/blocks/Library.sb3");
  table.ExportBlocks(path.c_str());
}

// ---- Merge

TEST(BlockTableMergeTest, AMovedBlockTakesTheTargetsNextHandle) {
  CBlockTable target;
  target.Reset();
  for (const char* name : {"t1", "t2", "t3", "t4", "t5"}) Add(target, name);
  CBlockTable source;
  source.Reset();
  Add(source, "A");
  // The target's five blocks hold 1000 to 1004. A had 1000 in the source, which is taken here, so
  // it moves to 1005, and the source is left empty.
  target.MergeTable(source, 0, nullptr);
  EXPECT_EQ(target.FindBlockByName("A")->GetHandle(), 1005);
  EXPECT_EQ(target.GetNextHandle(), 1006);
  EXPECT_EQ(source.GetCount(), 0);
}

TEST(BlockTableMergeTest, AnotherVersionIsReplacedOnlyWhenTheUserSaysSo) {
  for (int answer : {IDNO, IDYES}) {
    CBlockTable target;
    target.Reset();
    Add(target, "A");
    target.FindBlockByName("A")->SetVersion(2);
    CBlockTable source;
    source.Reset();
    // Two entities against one in the target, so the entity count tells which definition was kept.
    auto two = MakeBlock("A", {{CVector(0, 0, 0)}, {CVector(5, 0, 0)}});
    two->SetVersion(3);
    source.AddBlock(two.release());
    std::vector<int> replaced;
    // Created inside the loop, so each round's answer is gone before the next hook is set.
    MessageBoxes boxes(answer);
    target.MergeTable(source, 0, &replaced);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].Find("Versión actual: 2."), -1);
    EXPECT_NE(boxes.texts[0].Find("Versión importada: 3."), -1);
    const CBlock* kept = target.FindBlockByName("A");
    if (answer == IDNO) {
      EXPECT_TRUE(replaced.empty());
      EXPECT_EQ(kept->GetCount(), 1);
      // After a No the imported block isn't moved and stays in the source.
      EXPECT_EQ(source.GetCount(), 1);
    } else {
      EXPECT_EQ(replaced, std::vector<int>{1000});
      // The new definition takes over the old handle, and that handle is reported in the replaced
      // list.
      EXPECT_EQ(kept->GetHandle(), 1000);
      EXPECT_EQ(kept->GetCount(), 2);
      EXPECT_EQ(kept->GetVersion(), 3);
    }
  }
  // Without a replaced list nobody is asked.
  CBlockTable target;
  target.Reset();
  Add(target, "A");
  CBlockTable source;
  source.Reset();
  Add(source, "A");
  source.FindBlockByName("A")->SetVersion(9);
  MessageBoxes boxes(IDYES);
  target.MergeTable(source, 0, nullptr);
  EXPECT_TRUE(boxes.texts.empty());
}

TEST(BlockTableMergeTest, CategoriesAreMatchedByNameAndNewBranchesRebuilt) {
  CBlockTable target;
  target.Reset();
  target.Categories().AddCategory(std::make_unique<CCategory>("Ventanas", 0), target.Categories().Find(1000));
  CBlockTable source;
  source.Reset();
  CCategoryTable& categories = source.Categories();
  // The source numbers Puertas 1001, Interiores 1002 and Ventanas 1003, while in the target 1001
  // is already Ventanas. Ids can't be carried over, so W moves from 1003 to 1001 by name and D
  // follows the new id of Interiores.
  const int doors = categories.AddCategory(std::make_unique<CCategory>("Puertas", 0x40000), categories.Find(1000));
  const int inner = categories.AddCategory(std::make_unique<CCategory>("Interiores", 0), categories.Find(doors));
  const int windows = categories.AddCategory(std::make_unique<CCategory>("Ventanas", 0), categories.Find(1000));
  Add(source, "D", inner);
  Add(source, "W", windows);
  Add(source, "R", 1000);
  target.MergeTable(source, 0, nullptr);
  const CCategory* newDoors = target.Categories().FindByName("Puertas");
  ASSERT_NE(newDoors, nullptr);
  EXPECT_EQ(newDoors->m_flags, 0x40000);
  EXPECT_EQ(newDoors->m_parentId, 1000);
  const CCategory* newInner = target.Categories().FindByName("Interiores");
  ASSERT_NE(newInner, nullptr);
  EXPECT_EQ(newInner->m_parentId, newDoors->m_id);
  EXPECT_EQ(target.FindBlockByName("D")->GetCategory(), newInner->m_id);
  EXPECT_EQ(target.FindBlockByName("W")->GetCategory(), 1001);
  EXPECT_EQ(target.FindBlockByName("R")->GetCategory(), 1000);
}

TEST(BlockTableMergeTest, UsedCategoriesComeRootFirstByDepth) {
  CBlockTable table;
  table.Reset();
  CCategoryTable& categories = table.Categories();
  const int a = categories.AddCategory(std::make_unique<CCategory>("A", 0), categories.Find(1000));
  const int b = categories.AddCategory(std::make_unique<CCategory>("B", 0), categories.Find(a));
  categories.AddCategory(std::make_unique<CCategory>("C", 0), categories.Find(1000));
  // The only block is in B, yet A and the root are collected too, because B hangs below them. C
  // has no block and is left out.
  Add(table, "x", b);
  std::vector<CCategory*> used;
  table.CollectUsedCategories(used);
  ASSERT_EQ(used.size(), 3u);
  EXPECT_EQ(used[0]->m_id, 1000);
  EXPECT_EQ(used[1]->m_id, a);
  EXPECT_EQ(used[2]->m_id, b);
}

TEST(BlockTableMergeTest, ClashingPastedNamesBecomeUnique) {
  CBlockTable target;
  target.Reset();
  Add(target, "Door");
  Add(target, "Door_01");
  CBlockTable pasted;
  pasted.Reset();
  // Its two entities make this Door differ from the target's. The pasted Door_01 equals the one in
  // the target, so it keeps its name and isn't in the map.
  auto other = MakeBlock("Door", {{CVector(0, 0, 0)}, {CVector(2, 0, 0)}});
  pasted.AddBlock(other.release());
  Add(pasted, "Door_01");
  std::map<CString, CString> renames;
  pasted.RenameClashingBlocks(target, &renames);
  EXPECT_EQ(renames.size(), 1u);
  // Door_01 is taken, so the first free number is 02. The map leads from the old name to the new
  // one.
  EXPECT_EQ(renames["Door"], "Door_02");
  EXPECT_NE(pasted.FindBlockByName("Door_02"), nullptr);
  EXPECT_NE(pasted.FindBlockByName("Door_01"), nullptr);
}

TEST(BlockTableMergeTest, EmptyCategoriesGoLeavesFirst) {
  CBlockTable table;
  table.Reset();
  CCategoryTable& categories = table.Categories();
  const int a = categories.AddCategory(std::make_unique<CCategory>("A", 0), categories.Find(1000));
  // A holds only the empty B, so A can go only once B is gone. The root and U remain, and the
  // root's list of children must no longer name A.
  categories.AddCategory(std::make_unique<CCategory>("B", 0), categories.Find(a));
  const int used = categories.AddCategory(std::make_unique<CCategory>("U", 0), categories.Find(1000));
  Add(table, "x", used);
  table.RemoveEmptyCategories();
  EXPECT_EQ(categories.GetCount(), 2);
  EXPECT_NE(categories.Find(used), nullptr);
  EXPECT_TRUE(categories.Find(1000)->m_children == std::vector<int>{used});
}

TEST(BlockTableMergeTest, TheHostFilesBlocksByTheirConnections) {
  CRecordingBlockDocument document;
  CBlockTable table;
  table.Reset();
  CObArray entities;
  // The 12 in the connection key is the number under which the host's text "Valvulas" is stored
  // below.
  entities.Add(new CTestPiece({CVector(0, 0, 0)}, connection_key::Make(2, 1, 12)));
  auto smart = std::make_unique<CBlock>("S", "", 0, entities, nullptr);
  // The block is built from raw entities, and its connectors have to be rebuilt from them before
  // it can be classified.
  smart->RebuildConnectors();
  table.AddBlock(smart.release());
  document.texts84[12] = "Valvulas";
  int counter = 1;
  std::map<CString, int> classified;
  EXPECT_TRUE(table.ClassifyBlocksByHost(&document, counter, classified));
  EXPECT_EQ(classified["S"], 12);
  // The host's text becomes the name of the category the block is filed under.
  EXPECT_EQ(table.Categories().GetName(table.FindBlockByName("S")->GetCategory()), "Valvulas");

  // A counter of -1 makes the call return false.
  counter = -1;
  EXPECT_FALSE(table.ClassifyBlocksByHost(&document, counter, classified));

  CBlockTable plain;
  plain.Reset();
  Add(plain, "P");
  counter = 1;
  std::map<CString, int> none;
  EXPECT_TRUE(plain.ClassifyBlocksByHost(&document, counter, none));
  // A block without connections is recorded under 0 and goes to the gallery category.
  EXPECT_EQ(none["P"], 0);
  EXPECT_EQ(plain.Categories().GetName(plain.FindBlockByName("P")->GetCategory()), CBlockTable::GetGalleryCategoryName());
}

}  // namespace
