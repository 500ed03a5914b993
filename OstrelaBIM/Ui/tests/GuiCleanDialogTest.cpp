// The clean-up dialog on a real screen (bin/screenshots/clean-dialog.png): the analysis' three
// findings under one root, each with its count and size and one item per layer; an empty finding
// still shows, with 0 and 0 kB; folders show open while expanded.
#include <gtest/gtest.h>

#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Ui/CleanDialog.h"
#include "OstrelaBIM/Ui/InterfaceDialogs.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;

// Opens the clean-up confirmation through the installed interface dialogs, reads its tree from a
// modal hook, and answers it once with OK and once with Cancel. Children returns the texts one
// level below a node in tree order, so the test compares first the groups under the root and then
// the layers under a group. Expected sizes are multiples of what a line itself reports, so no byte
// count is written down.
std::vector<CString> Children(const CTreeCtrl& tree, HTREEITEM parent) {
  std::vector<CString> texts;
  for (HTREEITEM item = tree.GetChildItem(parent); item; item = tree.GetNextSiblingItem(item))
    texts.push_back(tree.GetItemText(item));
  return texts;
}

TEST(GuiCleanDialog, GroupsTheFindingsByLayerWithCountsAndSizes) {
  CLayer walls("Muros"), doors("Puertas");
  walls.SetHandle(1);
  doors.SetHandle(2);
  // Two lines go to one layer and one to the other, which gives the 2 and 1 of the layer items.
  // Line c is also passed as a bad identifier, so it counts in both groups.
  CLine a(CVector(0, 0, 0), CVector(1, 0, 0)), b(CVector(0, 0, 0), CVector(2, 0, 0)), c(CVector(0, 0, 0), CVector(3, 0, 0));
  a.SetOwner(&walls);
  b.SetOwner(&walls);
  c.SetOwner(&doors);
  // One line's size serves for all three, as they differ only in their end points and owner.
  const long long lineBytes = a.GetMemorySize();
  IDocumentDialogs* previous = InstallInterfaceDialogs();
  for (const int answer : {IDOK, IDCANCEL}) {
    ModalHookScope hook([&](CWnd& window) {
      kv::WaitForIdle();
      auto& dialog = dynamic_cast<CCleanDialog&>(window);
      const HTREEITEM root = dialog.m_Tree.GetRootItem();
      EXPECT_EQ(dialog.m_Tree.GetItemText(root), "Resultados del análisis");
      const std::vector<CString> groups = Children(dialog.m_Tree, root);
      ASSERT_EQ(groups.size(), 3u);
      EXPECT_EQ(groups[0], "3 entidades solapadas (" + KilobytesText(3 * lineBytes) + " kB)");
      EXPECT_EQ(groups[1], "0 entidades defectuosas (0 kB)");
      EXPECT_EQ(groups[2], "1 entidades con identificadores no válidos (" + KilobytesText(lineBytes) + " kB)");
      const HTREEITEM overlapping = dialog.m_Tree.GetChildItem(root);
      EXPECT_EQ(Children(dialog.m_Tree, overlapping),
                (std::vector<CString>{"2 entidades en capa «Muros» (" + KilobytesText(2 * lineBytes) + " kB)",
                                      "1 entidades en capa «Puertas» (" + KilobytesText(lineBytes) + " kB)"}));
      // The icon is read after expanding because the open folder is set in answer to the
      // expansion.
      dialog.m_Tree.Expand(overlapping, TVE_EXPAND);
      int image = 0, selected = 0;
      dialog.m_Tree.GetItemImage(overlapping, image, selected);
      EXPECT_EQ(image, CCleanDialog::kOpenFolder);
      kv::WaitForIdle();
      if (answer == IDOK) {
        EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("clean-dialog.png")));
      }
      window.SendMessage(WM_COMMAND, WPARAM(answer));
    });
    EXPECT_EQ(DocumentDialogs()->ConfirmCleanUp(nullptr, {&a, &b, &c}, {}, {&c}), answer == IDOK);
  }
  // The installed dialogs are shared by the whole program, so the earlier ones are put back for
  // the tests that follow.
  DocumentDialogs() = previous;
}

}  // namespace
