/*
 * Checks the parts of a block table that work with windows: the statistics tree, the list of
 * thumbnails and the library dialogs. The list fixture keeps an owner table with the blocks and a
 * header copy of it. Commands are called on the copy, while the list items point to the owner's
 * blocks, so a test can see which of the two an edit reaches. Pictures come from a maker that
 * counts its calls, and scripted dialogs register themselves for as long as they live. Message
 * boxes are answered through a hook.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/tests/TestSupport.h"
#include "OstrelaBIM/Model/BlockDialogs.h"
#include "OstrelaBIM/Model/tests/BlockTestSupport.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Window.h"

namespace {

// Ownership passes to the table before its answer is known, so use a name the table doesn't hold
// yet. Handles run from 1000 in the order of the calls.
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
  // Block A, filed under the root, counts only in the total of 3; B and C give Puertas its 2.
  EXPECT_EQ(table.FillInfoTree(tree, 0), 1);
  ASSERT_GE(tree.items.size(), 3u);
  EXPECT_EQ(tree.items[0].text, "Tabla de bloques (3)");
  EXPECT_EQ(tree.items[1].parent, 1);
  EXPECT_EQ(tree.items[1].image, 69);
  // A position of 0 means the text begins with this label. What follows it is left unchecked.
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
  // Both items are selected and point to the owner's blocks, although the deletion is called on
  // the copy.
  for (const auto& [handle, block] : owner.Blocks()) {
    const int item = list.InsertItem(list.GetItemCount(), block->GetName());
    list.SetItemData(item, DWORD_PTR(block.get()));
    list.SetItemState(item, LVIS_SELECTED, LVIS_SELECTED);
  }
  std::vector<CBlock*> listed;
  EXPECT_EQ(copy.GetListedBlocks(list, listed), 2);
  int asked = 0;
  // The comma operator counts the question first and then answers yes.
  const auto previous = kv::SetMessageBoxHook([&](const kv::MessageBoxRequest&) { return ++asked, IDYES; });
  // Handle 1000 is passed as in use, so of the two selected blocks only 1001 leaves the copy and
  // the list, after one question. The owner still has both.
  EXPECT_TRUE(copy.DeleteSelectedBlocks(list, {1000}));
  kv::SetMessageBoxHook(previous);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(list.GetItemCount(), 1);
  EXPECT_NE(copy.FindBlock(1000), nullptr);
  EXPECT_EQ(copy.FindBlock(1001), nullptr);
  EXPECT_EQ(owner.GetCount(), 2);
  parent.DestroyWindow();
}

// Answers the library and definition dialogs as a user would, keeping what they were given.
class CScriptedDialogs : public IBlockDialogs {
 public:
  // Registration is global and the destructor sets it to null, so only one instance may live at a
  // time, and it must outlive the calls under test.
  CScriptedDialogs() { BlockDialogs() = this; }
  ~CScriptedDialogs() override { BlockDialogs() = nullptr; }
  bool EditDefinition(CWnd*, CBlockTable*, CBlock&, BlockDefinitionFields& fields) override {
    fields.description = "editada";
    // A newCategory of 0 means the block stays where it is filed.
    fields.category = newCategory ? newCategory : fields.category;
    return true;
  }
  bool ShowLibrary(CWnd*, BlockLibraryRequest& request) override {
    // The incoming category is kept first, since the same field is overwritten below with the
    // reply.
    shown.push_back(request.category);
    mode = request.mode;
    inUse = request.inUse;
    // The header is changed even when the dialog is going to be cancelled. That lets a test prove
    // that the edits of a cancelled dialog are dropped.
    if (request.headers->FindBlock(1000)) request.headers->FindBlock(1000)->SetDescription("cambiada");
    request.chosenName = chosen;
    request.category = lastCategory;
    return ok;
  }
  std::vector<int> shown;
  int mode = -1;
  std::vector<int> inUse;
  CString chosen = "Door";
  int lastCategory = 1003;
  int newCategory = 0;
  bool ok = true;
};

// A picture of one colour, counted.
struct Pictures {
  BlockPictureMaker Maker() {
    // The lambda holds a pointer to this object, so the object must outlive the makers it hands
    // out.
    return [this](CBlock&, int width, int height) {
      ++made;
      auto image = std::make_unique<BTCImageData>();
      image->Create(width, height, 24);
      image->Fill(0, 0, width, height, RGB(10, 20, 30));
      return image;
    };
  }
  int made = 0;
};

class BlockListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent.CreateEx(0, "Frame", "", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr));
    // The list is a child window, so its parent has to exist first.
    ASSERT_TRUE(list.Create(WS_CHILD | LVS_ICON, CRect(0, 0, 380, 280), &parent, 1));
    owner.Reset();
    doors = owner.Categories().AddCategory(std::make_unique<CCategory>("Puertas", 0), owner.Categories().Find(1000));
    Add(owner, "Door", doors);
    // Category 4242 doesn't exist. Door gets handle 1000, Lost 1001 and Root 1002.
    Add(owner, "Lost", 4242);
    Add(owner, "Root", 1000);
    owner.CopyTo(headers);
  }
  void TearDown() override { parent.DestroyWindow(); }
  std::vector<CString> Texts() const {
    std::vector<CString> texts;
    for (int i = 0; i < list.GetItemCount(); ++i) texts.push_back(list.GetItemText(i, 0));
    return texts;
  }
  CWnd parent;
  CListCtrl list;
  CImageList images;
  CBlockTable owner, headers;
  int doors = 0;
  Pictures pictures;
};

TEST_F(BlockListTest, TheRootListsBlocksOfMissingCategories) {
  // Only the header copy gets this text, so finding it in the list shows that labels come from the
  // headers.
  headers.FindBlock(1002)->SetDescription("en la raiz");
  EXPECT_EQ(headers.FillBlockList(list, images, *headers.Categories().Find(1000), owner, pictures.Maker()), 1);
  EXPECT_EQ(Texts(), (std::vector<CString>{"Lost desc", "en la raiz"}));
  EXPECT_EQ(list.GetImageList(LVSIL_NORMAL), &images);
  EXPECT_EQ(images.GetImageSize(), CSize(96, 96));
  EXPECT_EQ(images.GetImageCount(), 2);
  EXPECT_EQ(list.GetItemData(0), DWORD_PTR(owner.FindBlock(1001))) << "the item carries the owner's block";
  EXPECT_NE(owner.FindBlock(1001)->GetThumbnailBitmap(), nullptr);
  // Two pictures for Lost and Root. Listing Puertas next makes the third, for Door, and starts the
  // image list over with that one image.
  EXPECT_EQ(pictures.made, 2);
  headers.FillBlockList(list, images, *headers.Categories().Find(doors), owner, pictures.Maker(), CSize(48, 48));
  EXPECT_EQ(Texts(), (std::vector<CString>{"Door desc"}));
  EXPECT_EQ(images.GetImageCount(), 1);
  EXPECT_EQ(pictures.made, 3) << "thumbnails are made once";
}

TEST_F(BlockListTest, ModifyingTheSelectedBlockEditsItsHeaderOnly) {
  CScriptedDialogs dialogs;
  headers.FillBlockList(list, images, *headers.Categories().Find(1000), owner, pictures.Maker());
  EXPECT_EQ(headers.ModifySelectedBlock(list, &parent), 0) << "no selection";
  list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  // Item 1 is block 1002, and it stays selected for the second edit below. The new text reaches
  // the header and the list, but not the owner's block.
  EXPECT_EQ(headers.ModifySelectedBlock(list, &parent), 1);
  EXPECT_EQ(list.GetItemText(1, 0), "editada");
  EXPECT_EQ(owner.FindBlock(1002)->GetDescription(), "Root desc");
  dialogs.newCategory = doors;
  EXPECT_EQ(headers.ModifySelectedBlock(list, &parent), 1);
  EXPECT_EQ(list.GetItemCount(), 1) << "a block filed elsewhere leaves the list";
}

TEST_F(BlockListTest, TurningAndRefreshingDrawTheListedThumbnailsAgain) {
  headers.FillBlockList(list, images, *headers.Categories().Find(1000), owner, pictures.Maker());
  const int before = pictures.made;
  // Nothing is selected, so both listed blocks are drawn again.
  EXPECT_TRUE(headers.RotateBlockThumbnails(list, 2, pictures.Maker()));
  EXPECT_EQ(pictures.made, before + 2);
  // Turn 2 adds 15 degrees, a twelfth of pi, to the spin. The angle is kept on the owner's block,
  // and a refresh sets it back to 0.
  EXPECT_NEAR(owner.FindBlock(1002)->GetThumbnailSpin(), 3.14159265358979323846 / 12, 1e-12);
  // The maker's colour 10, 20, 30 is 0A, 14, 1E in hexadecimal, behind a full alpha of FF.
  EXPECT_EQ(images.Image(0).front(), 0xFF0A141Eu) << "the new picture in the item's place";
  EXPECT_TRUE(headers.RefreshBlockThumbnails(list, pictures.Maker()));
  EXPECT_EQ(owner.FindBlock(1002)->GetThumbnailSpin(), 0.0);
  list.DeleteAllItems();
  EXPECT_FALSE(headers.RotateBlockThumbnails(list, 2, pictures.Maker()));
  EXPECT_FALSE(headers.RefreshBlockThumbnails(list, pictures.Maker()));
  // No block has handle 999, so the result is null instead of a picture.
  EXPECT_EQ(owner.CreateBlockThumbnail(999, pictures.Maker(), 64, 32), nullptr);
  const auto thumbnail = owner.CreateBlockThumbnail(1000, pictures.Maker(), 64, 32);
  ASSERT_NE(thumbnail, nullptr);
  EXPECT_EQ(thumbnail->GetWidth(), 64);
}

TEST_F(BlockListTest, RefreshingPreviewsKeepsEachBlocksAnglesAndTakesItsBoxAgain) {
  // Both points have x = 0, so the block has height but no width.
  auto flat = MakeBlock("Flat", {{CVector(0, 0, 0), CVector(0, 2, 0)}});
  flat->SetCategory(1000);
  owner.AddBlock(flat.release());
  // The copy made in SetUp doesn't know the new block, so it has to be taken again.
  owner.CopyTo(headers);
  headers.FillBlockList(list, images, *headers.Categories().Find(1000), owner, pictures.Maker());
  ASSERT_EQ(list.GetItemCount(), 3);
  CBlock* root = owner.FindBlockByName("Root");
  CBlock* lone = owner.FindBlockByName("Flat");
  root->SetThumbnailAngles(0.5, -0.25);
  lone->SetThumbnailAngles(0.75, 0.0);
  // The address is kept to tell later whether the same picture object is still in place.
  const BTCImageData* flatPicture = lone->GetThumbnailBitmap();
  int waits = 0;
  const int before = pictures.made;
  EXPECT_TRUE(headers.RefreshBlockPreviews(list, [&](CBlock& block, int width, int height) {
    // The depth is read while a picture is being made, the only moment the wait cursor can be
    // seen.
    waits = std::max(waits, kv::WaitCursorDepth());
    return pictures.Maker()(block, width, height);
  }));
  EXPECT_EQ(waits, 1) << "under the wait cursor";
  // Three blocks are listed, but Flat has no width and is skipped. The angles of 0.5 and -0.25
  // survive, unlike in RefreshBlockThumbnails, which sets the spin to 0.
  EXPECT_EQ(pictures.made, before + 2) << "every listed block with width, none selected";
  EXPECT_EQ(root->GetThumbnailSpin(), 0.5);
  EXPECT_EQ(root->GetThumbnailTilt(), -0.25);
  EXPECT_EQ(lone->GetThumbnailSpin(), 0.75) << "a block without width keeps its angles";
  EXPECT_EQ(lone->GetThumbnailBitmap(), flatPicture) << "and its picture";

  CMat4x4 quarterTurn;
  // The arc cosine of 0 is 90 degrees, which takes the point (0, 2, 0) to (-2, 0, 0) and so gives
  // the block a width of 2.
  quarterTurn.SetRotationZ(std::acos(0.0));
  // Returning true keeps the visit going to the next entity.
  lone->VisitEntities([&](CEntity* piece) { return piece->Transform(quarterTurn), true; });
  list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_TRUE(headers.RefreshBlockPreviews(list, pictures.Maker()));
  EXPECT_EQ(pictures.made, before + 3) << "its box, taken again, has width now; only it is selected";
  EXPECT_EQ(lone->GetThumbnailSpin(), 0.75);
}

TEST(BlockLibraryTest, TheDialogIsShownOnlyWhenNeededAndItsEditsComeBackOnOk) {
  CBlockTable table;
  table.Reset();
  Add(table, "Door", 1003);
  CRecordingBlockDocument document;
  document.used = {1000};
  CScriptedDialogs dialogs;

  table.SetCurrentBlockName("Door");
  int category = 0, mode = 0;
  EXPECT_EQ(table.ChooseBlock(category, &document, mode), table.FindBlock(1000));
  EXPECT_TRUE(dialogs.shown.empty()) << "the current block needs no dialog";
  // Door is filed under 1003, so a current category of 1005 no longer fits the current block. The
  // dialog opens at 1005 and the category it ended on comes back.
  table.SetCurrentCategory(1005);
  EXPECT_EQ(table.ChooseBlock(category, &document, mode), table.FindBlock(1000));
  EXPECT_EQ(dialogs.shown, std::vector<int>{1005});
  EXPECT_EQ(dialogs.mode, 0);
  EXPECT_EQ(dialogs.inUse, std::vector<int>{1000});
  EXPECT_EQ(category, 1003) << "the category shown last";
  EXPECT_EQ(table.FindBlock(1000)->GetDescription(), "cambiada");

  dialogs.ok = false;
  // The scripted dialog writes "cambiada" again, but as it is cancelled the table must keep
  // "propia".
  table.FindBlock(1000)->SetDescription("propia");
  // The odd start value shows that the last category is handed back on cancel too.
  category = 7;
  EXPECT_EQ(table.ChooseBlock(category, &document, mode), nullptr);
  EXPECT_EQ(category, 1003);
  EXPECT_FALSE(table.ShowBlocksDialog(nullptr, &document));
  EXPECT_EQ(dialogs.mode, 1);
  EXPECT_EQ(table.FindBlock(1000)->GetDescription(), "propia") << "cancel keeps the table";

  dialogs.ok = true;
  int handle = 0;
  EXPECT_TRUE(table.ChooseBlockDialog(nullptr, 1003, handle, &document));
  EXPECT_EQ(handle, 1000);
  // OK with a name the table doesn't have still counts as no choice. ShowBlocksDialog chooses
  // nothing, so the same name doesn't stop it from returning true.
  dialogs.chosen = "Nothing";
  EXPECT_FALSE(table.ChooseBlockDialog(nullptr, 1003, handle, &document));
  EXPECT_TRUE(table.ShowBlocksDialog(nullptr, &document));
}

}  // namespace
