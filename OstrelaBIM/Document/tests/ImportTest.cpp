// Files entering the model: the reader chosen by the extension, the events around the drawing
// import, and the import dialog with the folders it remembers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Model/tests/SquareBlocksLibrary.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"

namespace fs = std::filesystem;

namespace {

constexpr DISPID kImportEvent = 45;

class Import : public DocumentTest {
 protected:
  Import() : folder(fs::temp_directory_path() / ("import_" + std::to_string(::getpid()))) {
    fs::create_directories(folder);
    doc.m_blocks.Reset();
  }
  ~Import() override { fs::remove_all(folder); }
  CString Touch(const char* name) {
    std::ofstream(folder / name) << "0\nSECTION\n";
    return (folder / name).c_str();
  }
  fs::path folder;
};

TEST_F(Import, TheExtensionChoosesTheReaderWithoutRegardToCase) {
  const CString library = WriteSquareBlocksLibrary((folder / "Simbolos.sb3").string(), {"A"}, 1.0).c_str();
  EXPECT_TRUE(doc.Import(library, 2, nullptr));
  EXPECT_TRUE(doc.m_blocks.FindBlockByName("A"));
  EXPECT_TRUE(host.events.empty()) << "the symbol library fires no event";
  EXPECT_FALSE(doc.Import((folder / "missing.sb3").c_str(), 2, nullptr));

  for (const char* name : {"A.DWG", "b.Dxf"}) {
    host.events.clear();
    kv::MessageBoxScript boxes;
    boxes.Answer(IDOK);
    const CString path = Touch(name);
    EXPECT_FALSE(doc.Import(path, 2, nullptr)) << name << ": no drawing reader, nothing imported";
    ASSERT_EQ(host.events.size(), 2u) << name;
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(host.events[i].id, kImportEvent);
      EXPECT_EQ(host.events[i].texts, std::vector<CString>{path});
      EXPECT_EQ(host.events[i].values, (std::vector<double>{2, double(i + 1)})) << name;
    }
    EXPECT_EQ(boxes.Texts().size(), 1u) << name;
    EXPECT_EQ(doc.m_lastInputOutputFileName, path);
  }
  host.events.clear();
  {
    kv::MessageBoxScript boxes;  // the SketchUp library is missing here: the import says so
    boxes.Answer(IDOK).Answer(IDOK);
    EXPECT_FALSE(doc.Import(Touch("casa.skp"), 2, nullptr));
  }
  ASSERT_EQ(host.events.size(), 2u);
  EXPECT_EQ(host.events[0].values, (std::vector<double>{4, 1}));
  EXPECT_EQ(host.events[1].values, (std::vector<double>{4, 0})) << "a refused SketchUp file ends in phase 0";
  host.events.clear();
  EXPECT_FALSE(doc.Import(Touch("notas.txt"), 2, nullptr));
  EXPECT_FALSE(doc.Import(Touch("sin_extension"), 2, nullptr));
  EXPECT_TRUE(host.events.empty());
}

TEST_F(Import, TheDialogImportsEveryChosenFileAndRemembersTheFolderUnderTheFilterItClosedOn) {
  const struct {
    int filterIndex;
    int files;
    const char* value;
  } cases[] = {{5, 3, "SKPImportFolder"}, {1, 1, "DrawingImportFolder"}, {4, 1, "SB3ImportFolder"}};
  for (const auto& c : cases) {
    std::vector<CString> chosen;
    for (int i = 0; i < c.files; ++i) chosen.push_back(Touch(("m" + std::to_string(i) + ".sb").c_str()));
    int offered = 0;
    kv::FileDialogHook previous = kv::SetFileDialogHook([&](CFileDialog& dialog) -> INT_PTR {
      offered = int(dialog.Filters().size());
      dialog.m_ofn.nFilterIndex = DWORD(c.filterIndex);
      dialog.SetChosenPaths(chosen);
      return IDOK;
    });
    EXPECT_TRUE(doc.Import(CString(), c.filterIndex, nullptr)) << c.value;
    kv::SetFileDialogHook(previous);
    EXPECT_EQ(offered, 5);
    EXPECT_EQ(doc.m_profile.GetProfileString("Settings", c.value, ""), CString(folder.c_str())) << c.value;
  }

  kv::FileDialogHook previous = kv::SetFileDialogHook([](CFileDialog&) -> INT_PTR { return IDCANCEL; });
  EXPECT_FALSE(doc.Import(CString(), 2, nullptr));
  kv::SetFileDialogHook(previous);
}

}  // namespace
