// 3D symbol libraries entering and leaving the model: the plain import, the update that rewrites
// the library, the smart import that asks the host and the user, the export, and their dialogs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/BlockTable.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "Platform/Core/Exception.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"

namespace fs = std::filesystem;

namespace {

// Writes small symbol libraries to a temporary folder, imports them into the document and compares
// blocks by name, version, handle and category. Write builds each file through a table of its own,
// so the document sees only what it reads from disk. The trash is redirected into the same folder,
// which lets the tests see files being replaced. Message boxes and file dialogs are answered by a
// script or a hook, so no user is needed.
struct LibraryBlock {
  const char* name;
  int version = 0;
  const char* category = nullptr;  // under the root; none: the root
  bool empty = false;
};

// One face is enough to keep the block from being empty, as empty ones are left out on import.
CBlock* SquareBlock(const char* name) {
  CObArray contents;
  contents.Add(new CFace3D({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, 0));
  return new CBlock(name, "", 0, contents, nullptr);
}

class SymbolLibrary : public DocumentTest {
 protected:
  // The process number keeps runs at the same time apart, and the first removal clears what an
  // earlier run with that number may have left.
  SymbolLibrary() : folder(fs::temp_directory_path() / ("sb3_" + std::to_string(::getpid()))) {
    fs::remove_all(folder);
    // XDG_DATA_HOME is pointed here so that files sent to the trash land where InTrash looks and
    // not in the user's own trash.
    fs::create_directories(folder / "data");
    ::setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
    doc.m_blocks.Reset();
  }
  // The variable is cleared so that later tests are not sent to a folder that is gone.
  ~SymbolLibrary() override {
    ::unsetenv("XDG_DATA_HOME");
    fs::remove_all(folder);
  }
  CString Write(const char* file, std::initializer_list<LibraryBlock> blocks) {
    CBlockTable table;
    table.Reset();
    for (const LibraryBlock& entry : blocks) {
      CBlock* block = SquareBlock(entry.name);
      block->SetVersion(entry.version);
      // The category is made in the same table that will hold the block, since the block refers to
      // it there.
      if (entry.category) block->SetCategory(table.Categories().FindOrCreate(entry.category, 0, 0));
      EXPECT_GT(table.AddBlock(block), 0);
      if (entry.empty) block->DeleteAll();
    }
    const CString path = (folder / file).c_str();
    table.ExportBlocks(path);
    return path;
  }
  // One entry per name: a second block of the same name would overwrite the first, so tests that
  // care about the number also use GetCount.
  std::map<CString, int> DocumentBlocks() const {
    std::map<CString, int> handles;
    for (const auto& [handle, block] : doc.m_blocks.Blocks()) handles[block->GetName()] = handle;
    return handles;
  }
  // Reads the file into a fresh table, so it tells what is on disk, not what the document holds.
  // The -1 for a missing block cannot be taken for version 0.
  static int VersionIn(const CString& library, const char* name) {
    CBlockTable table;
    table.ImportBlocks(library);
    const CBlock* block = table.FindBlockByName(name);
    return block ? block->GetVersion() : -1;
  }
  // Looks the category up in the block's own table and gives its name, which can be compared
  // between documents; an unknown category gives an empty name.
  static CString CategoryName(const CBlockTable& table, const CBlock& block) {
    const CCategory* category = table.Categories().Find(block.GetCategory());
    return category ? category->m_name : CString();
  }
  bool InTrash(const char* file) const { return fs::exists(folder / "data" / "Trash" / "files" / file); }

  fs::path folder;
};

TEST_F(SymbolLibrary, ASecondImportAddsNothingAndNewBlocksContinueTheHandlesWithoutTheEmptyOnes) {
  const CString library = Write("Simbolos.sb3", {{"A"}, {"B"}, {"Hueco", 0, nullptr, true}});
  ASSERT_TRUE(doc.m_blocks.AddBlock(SquareBlock("Existing")) > 0);
  // Read after "Existing" is added, so that block has next - 1 and the import should give "A" next
  // and "B" next + 1.
  const int next = doc.m_blocks.GetNextHandle();

  EXPECT_TRUE(doc.ImportSB3File(library, CString()));
  const std::map<CString, int> first = DocumentBlocks();
  EXPECT_EQ(first, (std::map<CString, int>{{"Existing", next - 1}, {"A", next}, {"B", next + 1}}));
  EXPECT_TRUE(doc.IsModified());
  EXPECT_TRUE(host.events.empty()) << "the symbol library import fires no event";

  // With a path given no dialog is needed. Equal maps mean that the handles stayed the same too,
  // not just the names.
  EXPECT_TRUE(doc.ImportSB3(library, nullptr));
  EXPECT_EQ(DocumentBlocks(), first);
}

TEST_F(SymbolLibrary, ADocumentsBlockOfTheSameNameWins) {
  CBlock* own = SquareBlock("A");
  own->SetVersion(1);
  doc.m_blocks.AddBlock(own);
  // Version 7 loses to the document's 1: the plain import goes by name and does not compare
  // versions.
  EXPECT_TRUE(doc.ImportSB3File(Write("lib.sb3", {{"A", 7}}), CString()));
  EXPECT_EQ(doc.m_blocks.FindBlockByName("A")->GetVersion(), 1);
}

TEST_F(SymbolLibrary, ADamagedOrMissingLibraryThrowsAndLeavesTheDocumentAsItWas) {
  const CString good = Write("good.sb3", {{"A"}, {"B"}});
  std::ifstream in(good.GetString(), std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  const fs::path cut = folder / "cut.sb3";
  // Half a good file starts out readable and then breaks off, so the count of 0 below shows that
  // no part of it reaches the document.
  std::ofstream(cut, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size() / 2));
  for (const fs::path& path : {cut, folder / "missing.sb3"}) {
    EXPECT_THROW(doc.ImportSB3File(path.c_str(), CString()), CException) << path;
    EXPECT_THROW(doc.SmartImportSB3(path.c_str()), CException) << path;
    EXPECT_EQ(doc.m_blocks.GetCount(), 0) << path;
    EXPECT_FALSE(doc.IsModified()) << path;
  }
}

TEST_F(SymbolLibrary, AnUpdateWinsOverTheLibraryWhichIsRewrittenWhileTheUpdateGoesToTheTrash) {
  // "Valve" is in both files, "Pipe" only in the library and "Tank" only in the update, which
  // makes three blocks after the merge.
  const CString library = Write("Simbolos.sb3", {{"Valve", 1}, {"Pipe", 1}});
  const CString update = Write("Simbolos.upd", {{"Valve", 2}, {"Tank", 2}});

  EXPECT_TRUE(doc.ImportSB3File(library, update));
  EXPECT_EQ(doc.m_blocks.FindBlockByName("Valve")->GetVersion(), 2);
  EXPECT_EQ(doc.m_blocks.GetCount(), 3);
  EXPECT_FALSE(fs::exists(update.GetString()));
  EXPECT_TRUE(InTrash("Simbolos.upd"));
  EXPECT_TRUE(InTrash("Simbolos.sb3")) << "the old library can be restored";
  // Read back from disk: the rewritten library takes the newer "Valve", keeps its own "Pipe" and
  // gains "Tank".
  EXPECT_EQ(VersionIn(library, "Valve"), 2);
  EXPECT_EQ(VersionIn(library, "Pipe"), 1);
  EXPECT_EQ(VersionIn(library, "Tank"), 2);
}

TEST_F(SymbolLibrary, AMissingOrUnreadableUpdateIsSkippedAndTheLibraryKept) {
  const CString library = Write("Simbolos.sb3", {{"Valve", 1}});
  const fs::path damaged = folder / "bad.upd";
  std::ofstream(damaged, std::ios::binary) << "not a block table";
  for (const fs::path& update : {folder / "none.upd", damaged}) {
    // Without the reset, the "Valve" of the first round would satisfy the second even if nothing
    // were imported.
    doc.m_blocks.Reset();
    EXPECT_TRUE(doc.ImportSB3File(library, update.c_str())) << update;
    EXPECT_EQ(doc.m_blocks.FindBlockByName("Valve")->GetVersion(), 1) << update;
    EXPECT_FALSE(InTrash("Simbolos.sb3")) << update;
  }
  // An update that could not be read stays in place instead of going to the trash.
  EXPECT_TRUE(fs::exists(damaged));
}

TEST_F(SymbolLibrary, ExportThenImportIntoAnEmptyDocumentKeepsNamesAndCategories) {
  // "C" is given no category and so covers blocks directly under the root.
  doc.ImportSB3File(Write("lib.sb3", {{"A", 0, "Valves"}, {"B", 0, "Pipes"}, {"C"}}), CString());
  const CString exported = (folder / "out.sb3").c_str();
  ASSERT_TRUE(doc.ExportSB3(exported, nullptr));

  // A second document with its own block table, so nothing can be found there unless the exported
  // file carried it.
  CIGDoc other;
  other.m_blocks.Reset();
  ASSERT_TRUE(other.ImportSB3(exported, nullptr));
  for (const char* name : {"A", "B", "C"}) {
    const CBlock* here = doc.m_blocks.FindBlockByName(name);
    const CBlock* there = other.m_blocks.FindBlockByName(name);
    ASSERT_TRUE(there) << name;
    EXPECT_EQ(CategoryName(other.m_blocks, *there), CategoryName(doc.m_blocks, *here)) << name;
  }
}

TEST_F(SymbolLibrary, TheSmartImportAsksOnlyForOtherVersionsAndReplacesOnYes) {
  // All three start at version 1, so the library's numbers decide: "Same" is equal, "Older" and
  // "Kept" differ, and "New" has no block to compare with.
  for (const auto& [name, version] : {std::pair{"Same", 1}, {"Older", 1}, {"Kept", 1}}) {
    CBlock* block = SquareBlock(name);
    block->SetVersion(version);
    doc.m_blocks.AddBlock(block);
  }
  const std::map<CString, int> before = DocumentBlocks();
  const CString library = Write("lib.sb3", {{"Same", 1}, {"Older", 3}, {"Kept", 2}, {"New", 1}});
  kv::MessageBoxScript boxes;
  boxes.Answer(IDYES).Answer(IDNO);  // in the library's order: "Older", then "Kept"

  EXPECT_TRUE(doc.SmartImportSB3(library));
  // Two questions for four blocks: an equal version and an unknown name are settled without asking
  // the user.
  ASSERT_EQ(boxes.Texts().size(), 2u);
  EXPECT_NE(boxes.Texts()[0].Find("«Older»"), -1);
  EXPECT_NE(boxes.Texts()[0].Find("Versión actual: 1"), -1);
  EXPECT_NE(boxes.Texts()[0].Find("Versión importada: 3"), -1);
  EXPECT_NE(boxes.Texts()[1].Find("«Kept»"), -1);
  EXPECT_EQ(doc.m_blocks.FindBlockByName("Older")->GetVersion(), 3);
  // The block is replaced under its old handle, so what refers to it by handle still finds it.
  EXPECT_EQ(doc.m_blocks.FindBlockByName("Older")->GetHandle(), before.at("Older")) << "keeps its handle";
  EXPECT_EQ(doc.m_blocks.FindBlockByName("Kept")->GetVersion(), 1);
  EXPECT_TRUE(doc.m_blocks.FindBlockByName("New"));
  // The host gets exactly one event, although the library holds four blocks.
  EXPECT_EQ(host.Ids(), std::vector<DISPID>{host_event::kBlockImportAnswer});
  EXPECT_TRUE(doc.IsModified());
}

TEST_F(SymbolLibrary, TheLibraryDialogImportsTheChosenFilesAndRemembersTheirFolder) {
  const CString library = Write("lib.sb3", {{"A"}});
  std::vector<CFileDialog::Filter> offered;
  bool answer = false;
  // Stands in for the dialog: it notes the filters offered, then cancels or picks the library
  // depending on answer, which the test switches between calls.
  kv::FileDialogHook previous = kv::SetFileDialogHook([&](CFileDialog& dialog) -> INT_PTR {
    offered = dialog.Filters();
    if (!answer) return IDCANCEL;
    dialog.SetChosenPaths({library});
    return IDOK;
  });
  // An empty path is what opens the dialog; cancelling it answers false and imports nothing.
  EXPECT_FALSE(doc.ImportSB3(CString(), nullptr));
  EXPECT_EQ(doc.m_blocks.GetCount(), 0);
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].description, "Librería de símbolos 3D (*.sb3)");
  EXPECT_EQ(offered[0].patterns, "*.sb3");

  answer = true;
  EXPECT_TRUE(doc.ImportSB3(CString(), nullptr));
  EXPECT_TRUE(doc.m_blocks.FindBlockByName("A"));
  EXPECT_EQ(doc.m_profile.GetProfileString("Settings", "SB3ImportFolder", ""), CString(folder.c_str()));
  answer = false;
  EXPECT_FALSE(doc.ExportSB3(CString(), nullptr)) << "the export dialog cancelled";
  // The hook refers to local variables of this test, so the previous one must be back before they
  // go out of scope.
  kv::SetFileDialogHook(previous);
}

}  // namespace
