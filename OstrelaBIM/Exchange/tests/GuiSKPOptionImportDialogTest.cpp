// The SketchUp import options with real widgets: what the model holds in the information lines,
// the site boxes open only for a model that has the data, and the texture box only in the direct
// mode of a model with textured materials. Screenshots for a person to look at.
#include <gtest/gtest.h>

#include "OstrelaBIM/Exchange/ExchangeStrings.h"
#include "OstrelaBIM/Exchange/SKPOptionImportDialog.h"
#include "OstrelaBIM/Exchange/res/SketchUpResources.h"
#include "OstrelaBIM/Geo/GeoStrings.h"
#include "Platform/Core/Module.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

using namespace sketchup_ids;
using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

namespace {

// Links the exchange and geographic string tables into a module that is current while a test runs.
// `scope` refers to `module` and is declared after it, so it is destroyed first.
class GuiSKPOptionImportDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    module.Link({ExchangeStringTable(), {}});
    module.Link({GeoStringTable(), {}});
  }
  kv::Module module{"OstrelaBIMExchangeGuiTests", {}};
  kv::ModuleScope scope{module};
};

CString Text(CWnd& dialog, int id) {
  CString text;
  dialog.GetDlgItemText(id, text);
  return text;
}

bool Enabled(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

// SendMessage returns once the click has been handled, so a check on the next line already sees
// its effect.
void Click(CWnd& dialog, int id) { dialog.GetDlgItem(id)->SendMessage(BM_CLICK); }

}  // namespace

// The two counts are inflected independently, and zero takes the plural. The last case, with more
// textured materials than materials, is there to pin that independence.
TEST(SKPOptionImport, MaterialsLineTakesThePluralsForEveryCountButOne) {
  const struct {
    int materials, textured;
    const char* text;
  } cases[] = {{1, 1, "1 material con 1 textura"},
               {0, 0, "0 materiales con 0 texturas"},
               {3, 1, "3 materiales con 1 textura"},
               {1, 2, "1 material con 2 texturas"}};
  for (const auto& c : cases) EXPECT_STREQ(MaterialsText(c.materials, c.textured).GetString(), c.text);
}

TEST_F(GuiSKPOptionImportDialog, AModelWithSiteDataAndTexturesOpensItsOptions) {
  CSKPOptionImportDialog dialog;
  // The texture box can start open and checked only because this mode is direct and a textured
  // material is counted below.
  dialog.m_nImportMode = CSKPOptionImportDialog::kDirect;
  dialog.m_strModelName = "Nave industrial";
  dialog.m_strVersion = "17.2.2555";
  dialog.m_bHasLocation = dialog.m_bHasNorth = 1;
  dialog.m_dLatitude = 40.4168, dialog.m_dLongitude = -3.7038, dialog.m_dNorth = 12.5;
  dialog.m_nMaterials = dialog.m_nTexturedMaterials = 1;
  dialog.m_bRecoverTextures = 1;
  // The hook must be in place before DoModal, which does not return until the dialog closes. The
  // checks therefore run inside the open dialog, and the hook's last message closes it.
  ModalHookScope hook([&](CWnd& window) {
    EXPECT_STREQ(Text(window, IDC_MATERIALS).GetString(), "1 material con 1 textura");
    EXPECT_STREQ(Text(window, IDC_MODEL_NAME).GetString(), "Nave industrial");
    // Only fixed fragments of the location and north lines are checked, so the format of their
    // numbers is left open.
    EXPECT_NE(Text(window, IDC_LOCATION).Find(" - "), -1);
    EXPECT_NE(Text(window, IDC_NORTH).Find("respecto al eje OY"), -1);
    EXPECT_TRUE(Enabled(window, IDC_ASSIGN_LOCATION));
    EXPECT_TRUE(Enabled(window, IDC_ASSIGN_NORTH));
    EXPECT_TRUE(Enabled(window, IDC_RECOVER_TEXTURES));
    EXPECT_EQ(window.IsDlgButtonChecked(IDC_RECOVER_TEXTURES), UINT(BST_CHECKED));
    // Lets pending work finish before the picture is taken, so that the capture shows the dialog
    // as drawn.
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, ScreenshotPath("skp_import_options.png")));
    // The block mode takes the textures away, and the direct mode offers them again unchecked.
    Click(window, IDC_AS_BLOCK);
    EXPECT_FALSE(Enabled(window, IDC_RECOVER_TEXTURES));
    EXPECT_EQ(window.IsDlgButtonChecked(IDC_RECOVER_TEXTURES), UINT(BST_UNCHECKED));
    Click(window, IDC_DIRECT);
    EXPECT_TRUE(Enabled(window, IDC_RECOVER_TEXTURES));
    // Checks the box again before leaving the direct mode. Without this click it would already be
    // unchecked, and the final 0 would not show that the edges mode clears it.
    Click(window, IDC_RECOVER_TEXTURES);
    Click(window, IDC_EDGES_ONLY);
    window.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  // OK writes the state of the controls back to the members: the last mode clicked, and the
  // texture choice which that mode cleared.
  EXPECT_EQ(dialog.m_nImportMode, CSKPOptionImportDialog::kEdgesOnly);
  EXPECT_EQ(dialog.m_bRecoverTextures, 0);
}

TEST_F(GuiSKPOptionImportDialog, AModelWithoutSiteDataOrTexturesKeepsItsBoxesClosed) {
  CSKPOptionImportDialog dialog;
  dialog.m_nImportMode = CSKPOptionImportDialog::kAsBlock;
  // Two stale choices meet a model that supports neither, and they are treated differently: the
  // texture box is cleared, while the location box keeps its check and is merely disabled.
  dialog.m_bRecoverTextures = 1;  // remembered from an earlier import
  dialog.m_bAssignLocation = 1;
  ModalHookScope hook([&](CWnd& window) {
    EXPECT_STREQ(Text(window, IDC_LOCATION).GetString(), "No disponible.");
    EXPECT_STREQ(Text(window, IDC_NORTH).GetString(), "No disponible.");
    // The counts left at their defaults are shown as zeros; unlike the lines above, this one does
    // not keep the "No disponible." text.
    EXPECT_STREQ(Text(window, IDC_MATERIALS).GetString(), "0 materiales con 0 texturas");
    EXPECT_FALSE(Enabled(window, IDC_ASSIGN_LOCATION));
    EXPECT_EQ(window.IsDlgButtonChecked(IDC_ASSIGN_LOCATION), UINT(BST_CHECKED)) << "left on, disabled";
    EXPECT_FALSE(Enabled(window, IDC_ASSIGN_NORTH));
    EXPECT_FALSE(Enabled(window, IDC_RECOVER_TEXTURES));
    EXPECT_EQ(window.IsDlgButtonChecked(IDC_RECOVER_TEXTURES), UINT(BST_UNCHECKED));
    // The direct mode alone does not open the texture box: with no textured material it stays
    // disabled.
    Click(window, IDC_DIRECT);
    EXPECT_FALSE(Enabled(window, IDC_RECOVER_TEXTURES)) << "no textured material";
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, ScreenshotPath("skp_import_options_empty.png")));
    window.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}
