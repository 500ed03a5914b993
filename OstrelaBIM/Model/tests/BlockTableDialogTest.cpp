#include <gtest/gtest.h>

#include "OstrelaBIM/Geometry/tests/TestSupport.h"
#include "OstrelaBIM/Model/tests/BlockTestSupport.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Window.h"

namespace {

void Add(CBlockTable& table, const char* name, int category) {
  auto block = MakeBlock(name);
  block->SetCategory(category);
  table.AddBlock(block.release());
}

TEST(BlockTableDialogTest, TheStatisticsTreeCountsBlocksPerCategory) {
  CBlockTable table;
  table.Reset();
  const int doors = table.Categories().AddCategory(std::make_unique<CCategory>("Puertas", 0), table.Categories().Find(1000));
  Add(table, "A", 1000);
  Add(table, "B", doors);
  Add(table, "C", doors);
  RecordingTree tree;
  EXPECT_EQ(table.FillInfoTree(tree, 0), 1);
  ASSERT_GE(tree.items.size(), 3u);
  EXPECT_EQ(tree.items[0].text, "Tabla de bloques (3)");
  EXPECT_EQ(tree.items[1].parent, 1);
  EXPECT_EQ(tree.items[1].image, 69);
  EXPECT_EQ(tree.items[1].text.find("Espacio en memoria: "), 0);
  EXPECT_EQ(tree.items[2].text, "Puertas (2)");
  CBlockTable empty;
  EXPECT_EQ(empty.FillInfoTree(tree, 0), 0);
}

TEST(BlockTableDialogTest, BlocksInUseAreNeverDeleted) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, "Frame", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | LVS_ICON, CRect(0, 0, 200, 150), &parent, 1));
  CBlockTable owner, copy;
  owner.Reset();
  Add(owner, "A", 1000);
  Add(owner, "B", 1000);
  owner.CopyTo(copy);
  for (const auto& [handle, block] : owner.Blocks()) {
    const int item = list.InsertItem(list.GetItemCount(), block->GetName());
    list.SetItemData(item, DWORD_PTR(block.get()));
    list.SetItemState(item, LVIS_SELECTED, LVIS_SELECTED);
  }
  std::vector<CBlock*> listed;
  EXPECT_EQ(copy.GetListedBlocks(list, listed), 2);
  int asked = 0;
  const auto previous = kv::SetMessageBoxHook([&](const kv::MessageBoxRequest&) { return ++asked, IDYES; });
  EXPECT_TRUE(copy.DeleteSelectedBlocks(list, {1000}));
  kv::SetMessageBoxHook(previous);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(list.GetItemCount(), 1);
  EXPECT_NE(copy.FindBlock(1000), nullptr);
  EXPECT_EQ(copy.FindBlock(1001), nullptr);
  EXPECT_EQ(owner.GetCount(), 2);
  parent.DestroyWindow();
}

}  // namespace
