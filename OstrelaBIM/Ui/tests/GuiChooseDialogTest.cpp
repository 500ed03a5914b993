// The meshed-surface choice with real widgets: the candidates between two lines drawn in the icon
// list (bin/screenshots/choose-surface.png), the first one selected, and the entry picked by a
// double click added to the model.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/PolygonMesh.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Ui/ChooseDialog.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;

// Runs the choice dialog modally, once through the document with two lines and once filled by
// hand. A hook plays the user while the dialog is open and ends it, either with a double click or
// with OK. What the hook sees is kept in locals and checked once the modal call has returned.
class GuiChooseDialog : public OffScreenViewTest {
 protected:
  GuiChooseDialog() : OffScreenViewTest(320, 240) {}
  void TearDown() override {
    doc.m_selection.Clear();
    OffScreenViewTest::TearDown();
  }
  CLine axis{CVector(0, 0, 0), CVector(0, 0, 4)};
  CLine profile{CVector(1, 0, 0), CVector(2, 2, 4)};
};

}  // namespace

TEST_F(GuiChooseDialog, TheCandidatesAreShownAndTheDoubleClickedOneIsAdded) {
  // Neither value can come from a filled list, so a hook that never ran shows up as a failure.
  int entries = -1, firstSelected = -1;
  ModalHookScope hook([&](CWnd& window) {
    kv::WaitForIdle();
    auto& dialog = static_cast<CChooseDialog&>(window);
    entries = dialog.m_List.GetItemCount();
    firstSelected = dialog.m_List.GetNextItem(-1, LVNI_SELECTED);
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("choose-surface.png")));
    // Row 3 is the last of the four, so the entry taken differs from the one selected on opening.
    dialog.m_List.SetItemState(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // A list reports a double click to its parent as WM_NOTIFY, so sending that needs no mouse
    // position.
    NMHDR click{dialog.m_List.m_hWnd, UINT_PTR(CChooseDialog::kIdList), NM_DBLCLK};
    window.SendMessage(WM_NOTIFY, CChooseDialog::kIdList, LPARAM(&click));
  });
  ASSERT_TRUE(doc.ChooseSurfaceBetweenEntities(axis, profile));
  EXPECT_EQ(entries, 4) << "each line turned about the other and ruled both ways";
  EXPECT_EQ(firstSelected, 0);
  CEntsGroup added;
  // The two source lines belong to the fixture, not to the layers, so the single entity found is
  // the new surface.
  ASSERT_EQ(doc.m_layers.CollectEntitiesOfKind(added, 0xFFFFFFFF), 1);
  EXPECT_NE(dynamic_cast<CPolygonMesh*>(added.Entities().front()), nullptr);
}

TEST_F(GuiChooseDialog, OkWithNothingSelectedKeepsTheFirstEntry) {
  CChooseDialog dialog;
  dialog.m_aImages = {0, 0};
  // Neither 5 nor 6 equals the initial result 0, so a result taken from a row would be noticed.
  dialog.m_aItemData = {5, 6};
  ModalHookScope hook([&](CWnd& window) {
    auto& shown = static_cast<CChooseDialog&>(window);
    shown.m_List.SetItemState(0, 0, LVIS_SELECTED);
    window.SendMessage(WM_COMMAND, IDOK);
  });
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_dwResult, 0u) << "left as it was";
}
