// The texture manager in real widgets: pictures added under their files' names made unique,
// textures the model uses and built-in ones kept, names refused when taken, unreadable files left
// out, and the document's table changed only on OK. Screenshots for a person to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <wx/toolbar.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "OstrelaBIM/Model/LayerTable.h"
#include "OstrelaBIM/Render/Texture.h"
#include "OstrelaBIM/Render/TextureManagerDialog.h"
#include "OstrelaBIM/Render/TextureTable.h"
#include "Platform/Core/Profile.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"
#include "TempConfigHome.h"

namespace {

namespace fs = std::filesystem;
using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

// Each test runs the real modal dialog over a small texture table and acts on it from a hook that
// is called while DoModal blocks. The fixture first writes two picture files into a folder of its
// own and adds them to m_table, one under a plain name and one under a name that begins with "~".
// The dialog edits a working copy, so checks inside the hook look at the list and at Working(),
// and checks after the dialog closes look at m_table. The hook has to be in place before the
// dialog opens and has to end it with EndDialog, or DoModal would not return.
class GuiTextureManager : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running at the same time out of each other's folder.
    // Tests of one process reuse the name, which works because TearDown removes the folder after
    // each.
    m_folder = fs::temp_directory_path() / ("kvtextures" + std::to_string(::getpid()));
    fs::create_directories(m_folder);
    m_ladrillo = m_table.AddFromFile(Picture("ladrillo.png", RGB(180, 60, 40)).c_str(), "ladrillo", 0);
    m_cielo = m_table.AddFromFile(Picture("cielo.png", RGB(90, 150, 230)).c_str(), "~Cielo", 0);
    // A fatal failure here skips the test body, so no test runs with an id that is not positive.
    // TearDown still removes the folder.
    ASSERT_GT(m_ladrillo, 0);
    ASSERT_GT(m_cielo, 0);
  }
  void TearDown() override { fs::remove_all(m_folder); }
  // A 64 x 48 picture of one colour with a darker band, saved by its extension.
  std::string Picture(const char* name, COLORREF colour) {
    auto data = std::make_unique<BTCImageData>();
    data->Create(64, 48, 24);
    data->Fill(0, 0, 64, 48, colour);
    data->Fill(0, 20, 64, 28, RGB(40, 40, 40));
    BTCImageObject image;
    // The image takes over the pixel data, so all drawing has to be done before this line.
    image.Attach(std::move(data));
    const fs::path path = m_folder / name;
    const std::string extension = path.extension().string();
    // Only the exact extension ".jpg" gives a JPEG; any other name is written as PNG.
    image.Save(path.c_str(), extension == ".jpg" ? BTCODEC_JPEG : BTCODEC_PNG);
    return path.string();
  }
  // Buttons are updated at idle time, so the idle message is sent first; without it the answer
  // could belong to the previous selection. False also comes back when the tool bar's widget is
  // not a wxToolBar.
  static bool Enabled(CTextureManagerDialog& d, UINT id) {
    d.SendMessage(WM_KICKIDLE, 0, 0);
    auto* buttons = dynamic_cast<wxToolBar*>(d.m_toolBar.GetWidget());
    return buttons && buttons->GetToolEnabled(int(id));
  }
  static void SelectOnly(CTextureManagerDialog& d, std::initializer_list<const char*> names) {
    for (int item = 0; item < d.m_list.GetItemCount(); ++item) {
      bool chosen = false;
      for (const char* name : names) chosen = chosen || d.m_list.GetItemText(item, 0) == name;
      // Rows that are not named are cleared explicitly, so nothing stays selected from an earlier
      // call.
      d.m_list.SetItemState(item, chosen ? LVIS_SELECTED : 0, LVIS_SELECTED);
    }
  }
  std::vector<CString> Names(CTextureManagerDialog& d) {
    std::vector<CString> names;
    for (int item = 0; item < d.m_list.GetItemCount(); ++item) names.push_back(d.m_list.GetItemText(item, 0));
    return names;
  }

  CTempConfigHome m_home;
  fs::path m_folder;
  CTextureTable m_table;
  int m_ladrillo = 0, m_cielo = 0;
};

TEST_F(GuiTextureManager, AddsUnderUniqueNamesAndKeepsWhatIsUsed) {
  const std::string muro = Picture("muro.jpg", RGB(200, 180, 150)), ab = Picture("a.b.png", RGB(60, 160, 80));
  const fs::path unreadable = m_folder / "roto.png";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // dialog tries to read it as a picture.
  std::ofstream(unreadable) << "no es una imagen";
  int dialogs = 0;
  const kv::FileDialogHook previous = kv::SetFileDialogHook([&](CFileDialog& d) {
    ++dialogs;
    EXPECT_TRUE(d.m_ofn.Flags & OFN_ALLOWMULTISELECT);
    // The same file is given twice to force a name clash. Of four paths one is unreadable, so the
    // table goes from 2 textures to 2 + 3 = 5.
    d.SetChosenPaths({muro.c_str(), muro.c_str(), ab.c_str(), unreadable.c_str()});
    return INT_PTR(IDOK);
  });
  // The list holds the ids the model uses, which is what protects "ladrillo" from deletion below.
  CTextureManagerDialog dialog(m_table, {m_ladrillo}, nullptr);
  ModalHookScope hook([&](CWnd& window) {
    auto& d = dynamic_cast<CTextureManagerDialog&>(window);
    kv::WaitForIdle();
    EXPECT_EQ(d.m_toolBar.GetCount(), 4);
    {
      kv::MessageBoxScript boxes;
      boxes.Answer(IDOK);
      d.OnNewTexture();
      EXPECT_EQ(boxes.Texts(), std::vector<CString>{"No puede leer imagen"});
    }
    // New textures follow the old ones in the order chosen. The second "muro" gets the suffix
    // "_1", and "a.b.png" is named "a", cut at its first dot.
    EXPECT_EQ(Names(d), (std::vector<CString>{"ladrillo", "~Cielo", "muro", "muro_1", "a"}));
    EXPECT_EQ(d.Working().GetCount(), 5);
    EXPECT_EQ(kv::Profile("Ostrela", "OstrelaBIM").GetProfileString("Settings", "TexImpDir", ""), m_folder.c_str());

    // The used texture alone cannot be deleted, nor the built-in one; with another, only that goes.
    SelectOnly(d, {"ladrillo"});
    EXPECT_FALSE(Enabled(d, CTextureManagerDialog::kDeleteTextures));
    EXPECT_TRUE(Enabled(d, CTextureManagerDialog::kRenameTexture));
    SelectOnly(d, {"~Cielo"});
    EXPECT_FALSE(Enabled(d, CTextureManagerDialog::kDeleteTextures));
    EXPECT_FALSE(Enabled(d, CTextureManagerDialog::kRenameTexture));
    SelectOnly(d, {"ladrillo", "~Cielo", "muro_1"});
    EXPECT_TRUE(Enabled(d, CTextureManagerDialog::kDeleteTextures));
    // Deleting accepts a mixed selection as long as one row can go, but changing a texture is not
    // offered for these three rows.
    EXPECT_FALSE(Enabled(d, CTextureManagerDialog::kChangeTexture));
    d.OnDeleteTextures();
    EXPECT_EQ(Names(d), (std::vector<CString>{"ladrillo", "~Cielo", "muro", "a"}));

    // Names: an empty one, a taken one and a built-in one are refused.
    struct Case {
      const char* name;
      bool taken;
    };
    // Row 3 is "a" now that "muro_1" is gone. No texture is called "~Sol", so it is the "~" that
    // is refused there, not a clash. The accepted name comes last because it changes the row.
    for (const Case& c : {Case{"", false}, Case{"muro", false}, Case{"~Sol", false}, Case{"piedra", true}})
      EXPECT_EQ(d.RenameItem(3, c.name), c.taken) << c.name;
    EXPECT_EQ(d.m_list.GetItemText(3, 0), "piedra");
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("bim-texture-manager.png")));
    d.EndDialog(IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  kv::SetFileDialogHook(previous);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(m_table.GetCount(), 2) << "the document's table waits for RunManagerDialog to take the copy";
}

TEST_F(GuiTextureManager, TheDocumentsTableChangesOnlyOnOk) {
  CLayerTable layers;
  layers.Reset();
  // Cancel has to come first: it leaves both textures for the second round, while OK removes
  // "ladrillo" for good.
  for (int answer : {IDCANCEL, IDOK}) {
    ModalHookScope hook([&](CWnd& window) {
      auto& d = dynamic_cast<CTextureManagerDialog&>(window);
      kv::WaitForIdle();
      SelectOnly(d, {"ladrillo"});
      // Here "ladrillo" can be deleted, unlike in the test above, because the freshly reset layers
      // do not use it.
      d.OnDeleteTextures();
      EXPECT_EQ(d.Working().GetCount(), 1);
      d.EndDialog(answer);
    });
    EXPECT_EQ(m_table.RunManagerDialog(layers, nullptr), answer == IDOK ? 1 : 0);
  }
  EXPECT_FALSE(m_table.HasId(m_ladrillo));
  EXPECT_TRUE(m_table.HasName("~Cielo"));
}

}  // namespace
