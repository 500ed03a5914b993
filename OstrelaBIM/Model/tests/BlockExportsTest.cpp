/*
 * Checks what a block table draws and writes out: a sheet with a cell per block, library files
 * with pictures and XML, and the dialog commands that start them. The sheet tests draw into a
 * recording document through a factory of plain test pieces, then measure the pieces layer by
 * layer. The export tests keep two tables: m_document holds the blocks, m_copy is a copy whose
 * names, descriptions and categories are edited, and the export runs on the copy. Written
 * libraries are read back into a fresh table. Hooks stand in for the file dialog and the message
 * box and are put back at the end.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "OstrelaBIM/Model/tests/BlockTestSupport.h"
#include "Platform/Core/Profile.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/TreeCtrl.h"

namespace {

// The default line makes a block 2 wide and 1 high, and the cell measurements in the sheet test
// rest on that size.
int Add(CBlockTable& table, const char* name, std::vector<CVector> points = {CVector(0, 0, 0), CVector(2, 1, 0)}) {
  auto block = MakeBlock(name, {std::move(points)});
  block->SetCategory(1000);
  const int handle = table.AddBlock(block.get());
  // AddBlock returns 0 for a block it refuses, and then the unique_ptr still owns and deletes it.
  // Any other handle means the table has taken the raw pointer, so it must be let go here or it
  // would be deleted twice.
  if (handle) block.release();
  return handle;
}

// Texts 1.2 wide and 0.1 high from their insertion point; references and lines boxed by their points.
class CRecordingFactory : public IBlockSheetFactory {
 public:
  CEntity* NewText(const CString& text, const CVector& at, const CVector&, double, double, double height, double) override {
    auto* entity = new CTestPiece({at, CVector(at.x + 1.2, at.y + height, at.z)});
    entity->SetLabel(text);
    texts.push_back(entity);
    return entity;
  }
  CEntity* NewPoint(const CVector& at, int shape) override {
    shapes.push_back(shape);
    return new CTestPiece({at});
  }
  CEntity* NewLine(const std::vector<CVector>& points, bool closed) override {
    auto* line = new CTestPiece(points);
    // The closed flag is the only trace of how the line was asked for; the sheet test reads it
    // back through IsClosed.
    if (closed) line->AddFlags(entity_flags::kClosed);
    return line;
  }
  CEntity* NewBlockRef(CBlock& block, const CMat4x4& insertion) override {
    // Only two opposite corners of the block's box are moved by the insertion. Their midpoint is
    // still the moved centre of the box, which is what the sheet test measures.
    CVector low = block.GetBoundingBox().m_min, high = block.GetBoundingBox().m_max;
    low.TransformPoint(insertion);
    high.TransformPoint(insertion);
    return new CTestPiece({low, high});
  }
  std::vector<CEntity*> texts;
  std::vector<int> shapes;
};

TEST(BlockSheetTest, CellsGrowWithTheBlocksAndRowsCarryTheirTitle) {
  CRecordingBlockDocument document;
  CRecordingFactory factory;
  CBlockTable table;
  table.Reset();
  Add(table, "A");
  Add(table, "B");
  // The two points lie on block A only, so the shapes and the label "1" checked at the end come
  // from the first cell alone.
  table.FindBlockByName("A")->AddConnectionPoint(CVector(0, 0, 0));
  table.FindBlockByName("A")->AddConnectionPoint(CVector(2, 0, 0));
  ASSERT_TRUE(table.DrawBlockSheet(document, factory));
  EXPECT_EQ(document.events, (std::vector<int>{14, 22}));
  EXPECT_EQ(document.layers.size(), 6u);
  const std::vector<CEntity*> boxes = document.AddedOn("BLOCKS: Box");
  ASSERT_EQ(boxes.size(), 2u);
  CVector corner;
  boxes[0]->GetPoint(2, corner);
  // Corner 2 of the first box is at (3.1, 2.65). The second box starts at x = 3.3, which leaves a
  // gap of 0.2 between cells, and the title stands at y = 2.85, again 0.2 above the box.
  EXPECT_NEAR(corner.x, 3.1, 1e-9);
  EXPECT_NEAR(corner.y, 2.65, 1e-9);
  boxes[1]->GetPoint(0, corner);
  EXPECT_NEAR(corner.x, 3.3, 1e-9);
  EXPECT_TRUE(boxes[1]->IsClosed());
  EXPECT_EQ(*boxes[1]->GetLabel(), "BLOCKDEF");
  const std::vector<CEntity*> titles = document.AddedOn("BLOCKS: Categories");
  ASSERT_EQ(titles.size(), 2u);  // the root's title and the line under it
  CVector at;
  titles[0]->GetPoint(0, at);
  EXPECT_NEAR(at.y, 2.85, 1e-9);
  // The reference sits in its cell, on z = 0, above the texts.
  const std::vector<CEntity*> references = document.AddedOn("BLOCKS: Entities");
  ASSERT_EQ(references.size(), 2u);
  EXPECT_EQ(document.inserted, references);
  CVector low, high;
  references[0]->GetPoint(0, low);
  references[0]->GetPoint(1, high);
  // The midpoint of the reference's two corners is compared, not its size: x = 1.55 is half of
  // 3.1, and y = 1.6375 is halfway between 0.625 and the box's top at 2.65.
  EXPECT_NEAR((low.x + high.x) / 2, 1.55, 1e-9);
  EXPECT_NEAR((low.y + high.y) / 2, (0.625 + 2.65) / 2, 1e-9);
  EXPECT_EQ(factory.shapes, (std::vector<int>{404, 403}));
  EXPECT_EQ(document.AddedOn("BLOCKS: Auxiliar").size(), 3u);
  EXPECT_EQ(*document.AddedOn("BLOCKS: Points")[1]->GetLabel(), "1");
}

// Reset leaves a root category but no block. The call must return false before it touches the
// document, so even the event list stays empty.
TEST(BlockSheetTest, AnEmptyTableDrawsNothing) {
  CRecordingBlockDocument document;
  CRecordingFactory factory;
  CBlockTable table;
  table.Reset();
  EXPECT_FALSE(table.DrawBlockSheet(document, factory));
  EXPECT_TRUE(document.events.empty());
  EXPECT_TRUE(document.added.empty());
}

class BlockExportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is emptied before each test, since a file left by an earlier run would satisfy
    // Exists without any export. Door gets handle 1000 and Window 1001, and the copy is taken last
    // so that it holds both.
    m_folder = std::filesystem::path(::testing::TempDir()) / "bim-exports";
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder);
    m_document.Reset();
    Add(m_document, "Door");
    Add(m_document, "Window");
    m_document.CopyTo(m_copy);
  }
  CString PathOf(const char* name) const { return CString((m_folder / name).string().c_str()); }
  bool Exists(const char* name) const { return std::filesystem::exists(m_folder / name); }
  std::vector<CBlock*> Selected(std::initializer_list<const char*> names) {
    std::vector<CBlock*> blocks;
    // The pointers are the document's own blocks, not those of the copy the export is called on.
    // Pass only names added in SetUp, as nothing here filters out a name that isn't found.
    for (const char* name : names) blocks.push_back(m_document.FindBlockByName(name));
    return blocks;
  }

  // Has the signature of a picture maker and ignores the block, giving a 24-bit image of the size
  // asked for.
  static std::unique_ptr<BTCImageData> Picture(CBlock&, int width, int height) {
    auto image = std::make_unique<BTCImageData>();
    image->Create(width, height, 24);
    return image;
  }

  std::filesystem::path m_folder;
  CBlockTable m_document, m_copy;
};

TEST_F(BlockExportsTest, OneBlockTakesTheLibrarysName) {
  // With a single block the picture and the XML take the library's file name, so Door is written
  // as lib.png and lib.xml.
  EXPECT_EQ(m_copy.ExportSelectedBlocks(Selected({"Door"}), PathOf("lib.sb3"), Picture), 1);
  EXPECT_TRUE(Exists("lib.sb3"));
  EXPECT_TRUE(Exists("lib.png"));
  EXPECT_TRUE(Exists("lib.xml"));
  BTCImageObject picture;
  ASSERT_TRUE(picture.Load(PathOf("lib.png")));
  CBlockTable read;
  read.ImportBlocks(PathOf("lib.sb3"));
  EXPECT_EQ(read.GetCount(), 1);
  EXPECT_NE(read.FindBlockByName("Door"), nullptr);
  EXPECT_EQ(m_document.GetCount(), 2);
}

TEST_F(BlockExportsTest, SeveralBlocksTakeTheirOwnNamesSafely) {
  // The new name is set in the copy only. In file names each of the two dots and the slash becomes
  // an underscore, so "../x" gives "___x.png", while the name stored in the library stays "../x".
  m_copy.FindBlock(1000)->SetName("../x");
  m_copy.FindBlock(1001)->SetDescription("editada");
  // The result is 1 for two blocks as it was for one: it tells success and doesn't count blocks.
  EXPECT_EQ(m_copy.ExportSelectedBlocks(Selected({"Door", "Window"}), PathOf("lib.sb3"), Picture), 1);
  for (const char* name : {"lib.sb3", "___x.png", "___x.xml", "Window.png", "Window.xml"}) EXPECT_TRUE(Exists(name)) << name;
  // Had the name been used as it stands, the picture would have landed one folder up.
  EXPECT_FALSE(std::filesystem::exists(m_folder.parent_path() / "x.png"));
  // The library holds the edited headers; the document's blocks keep their own.
  CBlockTable read;
  read.ImportBlocks(PathOf("lib.sb3"));
  EXPECT_NE(read.FindBlockByName("../x"), nullptr);
  EXPECT_EQ(read.FindBlockByName("Window")->GetDescription(), "editada");
  EXPECT_EQ(m_document.FindBlock(1000)->GetName(), "Door");
  EXPECT_EQ(m_document.FindBlock(1001)->GetDescription(), "Window desc");
  EXPECT_EQ(m_document.FindBlock(1000)->GetCount(), 1);
}

TEST_F(BlockExportsTest, AFailedWriteStillGivesTheHeadersBack) {
  m_copy.FindBlock(1000)->SetName("Renamed");
  // No folder can be created under /proc, so opening the library throws. The name edited in the
  // copy must not stay on the document's block, even though an exception cut the export short.
  EXPECT_ANY_THROW(m_copy.ExportSelectedBlocks(Selected({"Door"}), "/proc/no-such/lib.sb3", Picture));
  EXPECT_EQ(m_document.FindBlock(1000)->GetName(), "Door");
  EXPECT_EQ(m_document.GetCount(), 2);
}

TEST_F(BlockExportsTest, ABranchTakesItsCategoriesAndBlocks) {
  CCategoryTable& categories = m_copy.Categories();
  // Puertas exists in the copy only, so its presence in the file shows that the categories come
  // from the copy, while the entities belong to the document's blocks.
  const int doors = categories.AddCategory(std::make_unique<CCategory>("Puertas", 0), categories.Find(1000));
  m_copy.FindBlock(1000)->SetCategory(doors);
  EXPECT_EQ(m_copy.ExportBranch(*categories.Find(doors), m_document, PathOf("branch.sb3")), 1);
  CBlockTable read;
  read.ImportBlocks(PathOf("branch.sb3"));
  // The branch's fresh root carries the root's name, so the blocks filed under the root come too.
  ASSERT_EQ(read.GetCount(), 2);
  EXPECT_EQ(read.FindBlockByName("Window")->GetCategory(), read.Categories().GetRootId());
  const CBlock* door = read.FindBlockByName("Door");
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->GetCount(), 1);
  EXPECT_EQ(read.Categories().GetName(door->GetCategory()), "Puertas");
  EXPECT_EQ(read.Categories().GetName(read.Categories().GetRootId()), "Categorías");
  categories.Find(doors)->m_flags = category_flags::kNoExport;
  // The no-export flag is set on the very category that was exported above, and it alone turns the
  // result into 0.
  EXPECT_EQ(m_copy.ExportBranch(*categories.Find(doors), m_document, PathOf("none.sb3")), 0);
}

// The dialog's commands: the file chosen in the export dialog, the SB3 type offered, a single
// block's name proposed, and nothing written when the user cancels.
TEST_F(BlockExportsTest, TheDialogsCommandsAskForTheFile) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, "Frame", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | LVS_ICON, CRect(0, 0, 200, 150), &parent, 1));
  // Each item carries a pointer to the document's block as its data, and the list doesn't own it.
  for (const auto& [handle, block] : m_document.Blocks()) list.SetItemData(list.InsertItem(list.GetItemCount(), ""), DWORD_PTR(block.get()));
  const kv::Profile profile("SOFTWARE\\Ostrela\\Pruebas", "BIM");
  std::vector<CString> proposed;
  CString answer;
  // The hook captures answer by reference, so the test changes the user's reply between calls:
  // empty means cancel, otherwise the path is chosen.
  const auto previous = kv::SetFileDialogHook([&](CFileDialog& dialog) {
    proposed.push_back(dialog.InitialName());
    EXPECT_FALSE(dialog.IsOpenDialog());
    if (answer.IsEmpty()) return INT_PTR(IDCANCEL);
    dialog.SetChosenPaths({answer});
    return INT_PTR(IDOK);
  });
  // Without a selection no dialog opens, which the empty proposed list shows. After a cancel the
  // result is 0 as well, but one name has been proposed.
  EXPECT_EQ(m_copy.ExportListedBlocks(&parent, list, Picture, profile), 0) << "nothing selected";
  EXPECT_TRUE(proposed.empty());
  list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  EXPECT_EQ(m_copy.ExportListedBlocks(&parent, list, Picture, profile), 0) << "cancelled";
  ASSERT_EQ(proposed.size(), 1u);
  EXPECT_NE(proposed[0].Find("Door"), -1);
  answer = PathOf("elegido.sb3");
  EXPECT_EQ(m_copy.ExportListedBlocks(&parent, list, Picture, profile), 1);
  EXPECT_TRUE(Exists("elegido.sb3"));
  EXPECT_TRUE(Exists("elegido.xml"));

  CTreeCtrl tree;
  ASSERT_TRUE(tree.Create(WS_CHILD | TVS_HASLINES, CRect(0, 0, 200, 150), &parent, 2));
  m_copy.Categories().FillTree(tree);
  EXPECT_EQ(m_copy.ExportSelectedBranch(&parent, tree, m_document, profile), 0) << "no category selected";
  // Selecting the root exports the whole tree, so both blocks are read back.
  tree.SelectItem(tree.GetRootItem());
  answer = PathOf("rama.sb3");
  EXPECT_EQ(m_copy.ExportSelectedBranch(&parent, tree, m_document, profile), 1);
  CBlockTable read;
  read.ImportBlocks(PathOf("rama.sb3"));
  EXPECT_EQ(read.GetCount(), 2);
  // The hook refers to local variables, so it must be replaced before they go out of scope.
  kv::SetFileDialogHook(previous);
  parent.DestroyWindow();
}

TEST(BlockSheetTest, TheSheetIsDrawnOnlyWhenTheUserSaysSo) {
  CRecordingBlockDocument document;
  CRecordingFactory factory;
  CBlockTable table;
  table.Reset();
  Add(table, "A");
  std::vector<std::string> asked;
  int answer = IDNO;
  // The answer is read at each call through the reference, so one hook serves both the No and the
  // Yes case. The question is recorded each time, which is why two equal texts are expected.
  const auto previous = kv::SetMessageBoxHook([&](const kv::MessageBoxRequest& request) {
    asked.push_back(request.text.str());
    return answer;
  });
  EXPECT_FALSE(table.OfferBlockSheet(document, factory));
  EXPECT_TRUE(document.added.empty());
  answer = IDYES;
  EXPECT_TRUE(table.OfferBlockSheet(document, factory));
  kv::SetMessageBoxHook(previous);
  EXPECT_EQ(asked, std::vector<std::string>(2, "¿Desea dibujar en el modelo una tabla con todos los símbolos disponibles?"));
  EXPECT_FALSE(document.added.empty());
}

}  // namespace
