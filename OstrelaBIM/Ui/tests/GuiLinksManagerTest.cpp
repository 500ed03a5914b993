// The links manager on a real screen, opened by the document's "Gestión de vínculos"
// (bin/screenshots/links-manager*.png): the toggles of the selected links, the sort of the picture
// columns, missing files in red under their mark, relative paths only for a saved model, the
// place kept between openings and the preview beside the list.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/ExternalLink.h"
#include "OstrelaBIM/Ui/InterfaceDialogs.h"
#include "OstrelaBIM/Ui/LinksManagerDialog.h"
#include "Platform/Core/File.h"
#include "Platform/Ui/ItemPicture.h"
#include "Platform/Ui/Reflect.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;
using D = CLinksManagerDialog;

// The base class supplies the document and its view, and SetUp adds one layer holding three links.
// A test acts on the dialog inside Run, then checks the entities in links once the dialog has
// closed.
class GuiLinksManager : public OffScreenViewTest {
 protected:
  GuiLinksManager() : OffScreenViewTest(320, 240) {}
  void SetUp() override {
    OffScreenViewTest::SetUp();
    // A skipped base set-up stops here, before the dialogs are installed and before files are
    // written.
    if (IsSkipped()) return;
    m_previous = InstallInterfaceDialogs();
    const char* temporary = std::getenv("TMPDIR");
    // The link paths and the path given to the model later are built from this one string, with
    // symbolic links resolved, so both spell the folder the same way.
    m_folder = std::filesystem::weakly_canonical(temporary ? temporary : "/tmp").string().c_str();
    layer = doc.m_layers.CreateLayer("Vínculos", 7, layer_flags::kVisible);
    // falta.dwg is not created here, which makes its link the one with a missing file.
    for (const char* name : {"a.ifc", "b.ifc"}) {
      CFile file(m_folder + "/" + name, CFile::modeCreate | CFile::modeWrite);
      file.Write("x", 1);
    }
    links = {AddLink(10, "a.ifc"), AddLink(11, "b.ifc"), AddLink(12, "falta.dwg", CExternalLink::kDrawing)};
    // Only a.ifc stays visible. The toggle test needs this mixed start, and the sort test needs
    // one row whose picture differs from the other two.
    links[1]->AddFlags(entity_flags::kHidden);
    links[2]->AddFlags(entity_flags::kHidden);
  }
  void TearDown() override {
    DocumentDialogs() = m_previous;
    OffScreenViewTest::TearDown();
  }
  // The layer must exist before the first call. The returned pointer goes into links, so a test
  // can read the entity's flags after the dialog has written them back.
  CExternalLink* AddLink(int handle, const char* name, int kind = CExternalLink::kModel) {
    auto* link = new CExternalLink(kind, m_folder + "/" + name);
    link->SetHandle(handle);
    layer->AddEntity(link);
    link->SetOwner(layer);
    link->SetDocument(&doc);
    return link;
  }
  // The dialog is modal, so act runs inside ManageExternalLinks and has to end the dialog itself
  // with IDOK or IDCANCEL. Other windows reaching the hook are ignored. The command is expected to
  // return 1 for both answers.
  void Run(const std::function<void(D&)>& act) {
    ModalHookScope hook([&](CWnd& window) {
      auto* dialog = dynamic_cast<D*>(&window);
      if (!dialog) return;
      kv::WaitForIdle();
      act(*dialog);
    });
    EXPECT_EQ(doc.ManageExternalLinks(nullptr), 1);
  }
  // Rows move when the list is sorted, so tests look them up by name. An unknown name records a
  // failure and yields row 0, which keeps the caller on a valid index.
  static int RowOf(D& d, const char* name) {
    for (int row = 0; row < d.m_list.GetItemCount(); ++row)
      if (d.m_list.GetItemText(row, 0) == name) return row;
    ADD_FAILURE() << name;
    return 0;
  }
  static void SelectAll(D& d) { d.SendMessage(WM_COMMAND, D::kSelectAll); }
  // Button states are refreshed on idle, so WM_KICKIDLE is sent first; without it the style read
  // could date from before the last command.
  static bool Enabled(D& d, UINT command) {
    d.SendMessage(WM_KICKIDLE);
    return !(d.m_toolBar.GetButtonStyle(d.m_toolBar.CommandToIndex(command)) & TBBS_DISABLED);
  }
  static bool Checked(D& d, UINT command) {
    d.SendMessage(WM_KICKIDLE);
    return (d.m_toolBar.GetButtonStyle(d.m_toolBar.CommandToIndex(command)) & TBBS_CHECKED) != 0;
  }

  IDocumentDialogs* m_previous = nullptr;
  CString m_folder;
  CLayer* layer = nullptr;
  std::vector<CExternalLink*> links;
};

TEST_F(GuiLinksManager, TheVisibilityOfTheSelectedLinksGoesAllOnThenAllOff) {
  Run([&](D& d) {
    ASSERT_EQ(d.m_list.GetItemCount(), 3);
    EXPECT_EQ(d.m_list.GetSelectedCount(), 1u) << "the first row selected";
    SelectAll(d);
    // The button is checked only when all the selected links have the property. From one visible
    // of three, the first command shows all three and the second hides all three.
    EXPECT_TRUE(Enabled(d, D::kVisible));
    EXPECT_FALSE(Checked(d, D::kVisible)) << "one of three visible";
    d.SendMessage(WM_COMMAND, D::kVisible);
    for (const CLinksManagerRow& row : d.m_aLinks) EXPECT_TRUE(row.visible);
    EXPECT_TRUE(Checked(d, D::kVisible));
    d.SendMessage(WM_COMMAND, D::kVisible);
    for (const CLinksManagerRow& row : d.m_aLinks) EXPECT_FALSE(row.visible);
    EXPECT_FALSE(Enabled(d, D::kUnload)) << "unloading has no handler";
    // With nothing selected the toggle has no link to act on and goes grey, while the commands
    // that need no selection stay enabled.
    d.SendMessage(WM_COMMAND, D::kSelectNone);
    EXPECT_FALSE(Enabled(d, D::kVisible));
    EXPECT_TRUE(Enabled(d, D::kSelectAll));
    EXPECT_TRUE(Enabled(d, D::kPreview));
    // A double click on the lock column of a row locks that row alone.
    NMITEMACTIVATE click{};
    // The double click is built by hand and sent to the dialog, the list's parent, as the list
    // would send it. The selection is empty by now, so the row to lock can only come from iItem.
    click.hdr.hwndFrom = d.m_list.m_hWnd;
    click.hdr.idFrom = D::kListId;
    click.hdr.code = NM_DBLCLK;
    click.iItem = RowOf(d, "b.ifc");
    click.iSubItem = 2;
    d.SendMessage(WM_NOTIFY, D::kListId, LPARAM(&click));
    EXPECT_EQ(d.m_list.GetSubItemImage(click.iItem, 2), D::kLockedImage);
    // An image index of -1 means the cell has no picture: a.ifc was not locked along with b.ifc.
    EXPECT_EQ(d.m_list.GetSubItemImage(RowOf(d, "a.ifc"), 2), -1);
    d.SendMessage(WM_COMMAND, IDOK);
  });
  // a.ifc was visible before the dialog opened, so finding it hidden shows that OK wrote the rows
  // back to the entities.
  for (CExternalLink* link : links) EXPECT_TRUE(link->IsHidden());
  EXPECT_TRUE(links[1]->IsLocked());
  EXPECT_FALSE(links[0]->IsLocked());
}

TEST_F(GuiLinksManager, SortsThePictureColumnsByThePicturesNumber) {
  Run([&](D& d) {
    NMLISTVIEW click{};
    click.hdr.hwndFrom = d.m_list.m_hWnd;
    click.hdr.idFrom = D::kListId;
    click.hdr.code = LVN_COLUMNCLICK;
    // A column click concerns no row, so iItem is -1 and iSubItem carries the column.
    click.iItem = -1;
    click.iSubItem = 1;
    // The list handles its own column clicks, so the notification goes straight to it in the
    // reflected form instead of through the dialog.
    d.m_list.SendMessage(WM_REFLECT_BASE + WM_NOTIFY, D::kListId, LPARAM(&click));
    // As text, "-1" comes before "03" because the minus sign precedes the digits. The two digits
    // also keep text order equal to number order: "03" comes before "10", whereas "3" would come
    // after it.
    EXPECT_EQ(d.m_list.GetSortText(0, 1), "-1") << "hidden first";
    EXPECT_EQ(d.m_list.GetSortText(1, 1), "-1");
    EXPECT_EQ(d.m_list.GetSortText(2, 1), "03");
    EXPECT_EQ(d.m_list.GetItemText(2, 0), "a.ifc");
    d.SendMessage(WM_COMMAND, IDCANCEL);
  });
}

TEST_F(GuiLinksManager, AMissingFileIsRedUnderItsMarkAndOddRowsAreGrey) {
  Run([&](D& d) {
    const int missing = RowOf(d, "falta.dwg"), present = RowOf(d, "a.ifc");
    EXPECT_EQ(d.m_list.GetCellTextColor(missing, 0), RGB(255, 0, 0));
    EXPECT_EQ(d.m_list.GetCellTextColor(missing, 7), RGB(255, 0, 0));
    EXPECT_NE(d.m_list.GetCellTextColor(present, 0), RGB(255, 0, 0));
    // The missing file's mark is the first overlay image, kept in the item's state bits apart from
    // the picture of its kind.
    EXPECT_EQ(d.m_list.GetItemState(missing, LVIS_OVERLAYMASK), INDEXTOOVERLAYMASK(1));
    EXPECT_EQ(d.m_list.GetItemState(present, LVIS_OVERLAYMASK), 0u);
    EXPECT_EQ(d.m_list.GetCellBkColor(1, 3), RGB(240, 240, 240));
    EXPECT_EQ(d.m_list.GetItemImage(missing), 1) << "a drawing";
    EXPECT_EQ(d.m_list.GetItemImage(present), 0) << "a model";
    // With no row selected, no highlight covers the row colours in the picture.
    d.SendMessage(WM_COMMAND, D::kSelectNone);
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, kv::test::ScreenshotPath("links-manager.png")));
    d.SendMessage(WM_COMMAND, IDCANCEL);
  });
  for (CExternalLink* link : {links[1], links[2]}) EXPECT_TRUE(link->IsHidden()) << "cancelled";
}

TEST_F(GuiLinksManager, ARelativeLocationNeedsASavedModel) {
  Run([&](D& d) {
    SelectAll(d);
    // The command runs on all three links but must leave them absolute, as there is no model
    // folder to be relative to.
    d.SendMessage(WM_COMMAND, D::kRelative);
    for (const CLinksManagerRow& row : d.m_aLinks) EXPECT_FALSE(row.relative) << "the model has no file";
    d.SendMessage(WM_COMMAND, IDCANCEL);
  });
  // No file is created under this name; the path alone supplies the base folder. It is the folder
  // of the links, hence "./a.ifc" below.
  doc.m_currentFilePath = m_folder + "/obra.kvr";
  Run([&](D& d) {
    SelectAll(d);
    d.SendMessage(WM_COMMAND, D::kRelative);
    for (const CLinksManagerRow& row : d.m_aLinks) EXPECT_TRUE(row.relative);
    EXPECT_EQ(d.m_list.GetItemText(RowOf(d, "a.ifc"), D::kLocationColumn), "./a.ifc");
    EXPECT_EQ(d.m_list.GetSubItemImage(RowOf(d, "a.ifc"), 3), D::kRelativeImage);
    d.SendMessage(WM_COMMAND, IDOK);
  });
  EXPECT_TRUE(links[0]->IsPathRelative());
}

TEST_F(GuiLinksManager, ReopensAtTheSizeAndPlaceItWasLeft) {
  CRect left;
  Run([&](D& d) {
    d.MoveWindow(60, 50, 820, 430);
    kv::WaitForIdle();
    // The rectangle is read back after the move has settled, so the second opening is compared
    // with what the window really had. Cancel must keep the placement too.
    d.GetWindowRect(&left);
    d.SendMessage(WM_COMMAND, IDCANCEL);
  });
  Run([&](D& d) {
    CRect now;
    d.GetWindowRect(&now);
    EXPECT_EQ(now, left);
    d.SendMessage(WM_COMMAND, IDCANCEL);
  });
}

TEST_F(GuiLinksManager, ThePreviewTakesTheRightHalfAndShowsTheSelectedLinks) {
  Run([&](D& d) {
    EXPECT_FALSE(d.m_preview.IsWindowVisible());
    d.SendMessage(WM_COMMAND, D::kPreview);
    EXPECT_TRUE(Checked(d, D::kPreview));
    EXPECT_TRUE(d.m_preview.IsWindowVisible());
    CRect list, preview, client;
    d.m_list.GetWindowRect(&list);
    d.m_preview.GetWindowRect(&preview);
    d.GetClientRect(&client);
    // The half is an integer division, so a client width of 801 would give a list of 400. The
    // preview starts exactly at the list's right edge.
    EXPECT_EQ(list.Width(), client.Width() / 2);
    EXPECT_EQ(preview.left, list.right);
    SelectAll(d);
    // The preview takes the selection from a timer and not within the command, so the test waits
    // for the three ids instead of checking at once.
    EXPECT_TRUE(kv::WaitUntil([&] { return d.m_preview.m_aEntityIds.size() == 3; })) << "after the timer";
    EXPECT_EQ(d.m_preview.m_nFlags & 0x100, 0u) << "the links, not the selection";
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, kv::test::ScreenshotPath("links-manager-preview.png")));
    d.SendMessage(WM_COMMAND, IDCANCEL);
  });
}

}  // namespace
