// The select dialog on a real screen, opened by the document's command 33120
// (bin/screenshots/select-all.png): layers that are shown, unlocked and not empty; the kinds on the
// checked layers with counts, references apart; checks kept across refills; the sort bits; the
// colour filter; OK replaces the selection, Cancel leaves it.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Ui/DlgSelectAll.h"
#include "OstrelaBIM/Ui/InterfaceDialogs.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;
using namespace layer_flags;

class GuiSelectAll : public OffScreenViewTest {
 protected:
  GuiSelectAll() : OffScreenViewTest(320, 240) {}
  void SetUp() override {
    OffScreenViewTest::SetUp();
    // A skip raised in the base SetUp only returns from the base, so it is asked for again here
    // before the document is filled.
    if (IsSkipped()) return;
    // The dialogs installed before are kept, for TearDown to put them back for the tests that
    // follow.
    m_previous = InstallInterfaceDialogs();
    walls = doc.m_layers.CreateLayer("Muros", 7, kVisible);
    doors = doc.m_layers.CreateLayer("Puertas", 7, kVisible);
    hidden = doc.m_layers.CreateLayer("Oculta", 7, 0);
    locked = doc.m_layers.CreateLayer("Bloqueada", 7, kVisible | kLocked);
    doc.m_layers.CreateLayer("Vacia", 7, kVisible);
    Put(new CFace3D(CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0), CVector(0, 1, 0), 0), walls, 256);
    Put(new CFace3D(CVector(0, 0, 1), CVector(1, 0, 1), CVector(1, 1, 1), CVector(0, 1, 1), 0), walls, 3);
    Put(new CLine(CVector(0, 0, 0), CVector(2, 0, 0)), walls, 256);
    Put(Reference("Puerta"), doors, 256);
    Put(Reference("Ventana"), doors, 256);
    Put(new CLine(CVector(0, 0, 0), CVector(0, 2, 0)), hidden, 256);
    Put(new CLine(CVector(0, 0, 0), CVector(0, 0, 2)), locked, 256);
  }
  void TearDown() override {
    DocumentDialogs() = m_previous;
    OffScreenViewTest::TearDown();
  }
  // Handles count up from 100 in the order of the calls. The entity is filed in the layer and also
  // given it as its owner, so both sides know each other.
  CEntity* Put(CEntity* entity, CLayer* layer, short colour) {
    entity->SetHandle(m_nextHandle++);
    entity->SetColor(colour);
    layer->AddEntity(entity);
    entity->SetOwner(layer);
    return entity;
  }
  static CBlockRef* Reference(const char* block) {
    auto* reference = new CBlockRef;
    reference->SetBlockName(block);
    return reference;
  }
  // Reads the texts in row order, so comparing the result checks the sorting along with the
  // contents.
  static std::vector<CString> Column(const CListCtrl& list, int column) {
    std::vector<CString> texts;
    for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(list.GetItemText(row, column));
    return texts;
  }
  // A missing text is recorded as a failure without ending the test, and row 0 is returned so that
  // the caller can go on.
  static int RowOf(const CListCtrl& list, const char* text) {
    for (int row = 0; row < list.GetItemCount(); ++row)
      if (list.GetItemText(row, 0) == text) return row;
    ADD_FAILURE() << "no row " << text;
    return 0;
  }
  // Sends the dialog the column notification itself, with no mouse involved. The x decides what
  // the click means: 150 lands on the heading's check box, while 10 or 20 lands on its text and
  // sorts.
  static void ClickHeader(CDlgSelectAll& dialog, CListCtrl& list, int column, int x) {
    NMLISTVIEW click{};
    click.hdr.hwndFrom = list.m_hWnd;
    click.hdr.idFrom = UINT_PTR(list.GetDlgCtrlID());
    click.hdr.code = LVN_COLUMNCLICK;
    click.iItem = -1;
    click.iSubItem = column;
    click.ptAction = POINT{x, 4};
    dialog.SendMessage(WM_NOTIFY, WPARAM(click.hdr.idFrom), LPARAM(&click));
  }
  // Checks a row as the user does, the dialog told.
  static void Check(CListCtrl& list, int row, bool on) {
    // The state image number sits from bit 12 upwards, 1 for an empty box and 2 for a ticked one,
    // so a check is 0x2000 and an uncheck 0x1000. The mask keeps the row's other states as they
    // are.
    kv::ChangeListItemState(list.m_hWnd, row, (on ? 2u : 1u) << 12, LVIS_STATEIMAGEMASK);
  }
  // Sorted, so the tests compare which entities are selected and not the order in which the dialog
  // took them.
  std::vector<int> Selected() const {
    std::vector<int> handles = doc.m_selection.GetSelectionOrder();
    std::sort(handles.begin(), handles.end());
    return handles;
  }

  CLayer *walls = nullptr, *doors = nullptr, *hidden = nullptr, *locked = nullptr;
  int m_nextHandle = 100;
  IDocumentDialogs* m_previous = nullptr;
};

CDlgSelectAll& DialogOf(CWnd& window) {
  auto* dialog = dynamic_cast<CDlgSelectAll*>(&window);
  EXPECT_NE(dialog, nullptr);
  return *dialog;
}

// The hook works the dialog while the command is still running and closes it with OK, so the
// selection is looked at only after ExecuteCommand returns. The steps build on each other: the
// check removed from one reference has to last through every later refill and sort.
TEST_F(GuiSelectAll, ListsTheKindsOfTheCheckedLayersAndKeepsTheirChecks) {
  ModalHookScope hook([&](CWnd& window) {
    kv::WaitForIdle();
    CDlgSelectAll& dialog = DialogOf(window);
    std::vector<CString> layers = Column(dialog.m_LayerList, 0);
    // Sorted here because the order of the layer rows is not what is tested.
    std::sort(layers.begin(), layers.end());
    EXPECT_EQ(layers, (std::vector<CString>{"Muros", "Puertas"})) << "hidden, locked and empty layers are left out";
    EXPECT_TRUE(dialog.m_LayerHeader.IsChecked());
    EXPECT_EQ(Column(dialog.m_KindList, 0),
              (std::vector<CString>{"Cara 3D", "Línea", "Referencia a bloque: 'Puerta'", "Referencia a bloque: 'Ventana'"}))
        << "sorted by name; the two references apart";
    // Faces 100 and 101 count as one kind although their colours differ.
    EXPECT_EQ(dialog.m_KindList.GetItemText(RowOf(dialog.m_KindList, "Cara 3D"), 1), "2");
    EXPECT_FALSE(dialog.GetDlgItem(CDlgSelectAll::kColorId)->IsWindowVisible()) << "the colour shows with its check only";
    // The heading's box, right of its text, unchecks every kind, then checks them all again.
    for (const bool checked : {false, true}) {
      ClickHeader(dialog, dialog.m_KindList, 0, 150);
      EXPECT_EQ(dialog.m_KindHeader.IsChecked(), checked);
      for (int row = 0; row < dialog.m_KindList.GetItemCount(); ++row) EXPECT_EQ(dialog.m_KindList.GetCheck(row) != FALSE, checked);
    }
    // One unchecked kind is enough to clear the heading's box.
    Check(dialog.m_KindList, RowOf(dialog.m_KindList, "Referencia a bloque: 'Puerta'"), false);
    EXPECT_FALSE(dialog.m_KindHeader.IsChecked());
    // Every layer off, then one back: its kinds with the checks they had.
    ClickHeader(dialog, dialog.m_LayerList, 0, 150);
    EXPECT_FALSE(dialog.m_LayerHeader.IsChecked());
    // No layer is checked any more, so there are no kinds to list, yet their checks must be
    // remembered for the refill below.
    EXPECT_EQ(dialog.m_KindList.GetItemCount(), 0);
    Check(dialog.m_LayerList, RowOf(dialog.m_LayerList, "Puertas"), true);
    EXPECT_EQ(Column(dialog.m_KindList, 0), (std::vector<CString>{"Referencia a bloque: 'Puerta'", "Referencia a bloque: 'Ventana'"}));
    EXPECT_FALSE(dialog.m_KindList.GetCheck(0)) << "unchecked before, unchecked again";
    EXPECT_TRUE(dialog.m_KindList.GetCheck(1));
    Check(dialog.m_LayerList, RowOf(dialog.m_LayerList, "Muros"), true);
    EXPECT_TRUE(dialog.m_LayerHeader.IsChecked());
    // The first click on the kind column sorts ascending again, the next one descending.
    ClickHeader(dialog, dialog.m_KindList, 0, 20);
    EXPECT_EQ(dialog.m_KindList.GetItemText(0, 0), "Cara 3D");
    ClickHeader(dialog, dialog.m_KindList, 0, 20);
    EXPECT_EQ(dialog.m_KindList.GetItemText(0, 0), "Referencia a bloque: 'Ventana'");
    // The face has a count of 2 and the other kinds 1, so ascending order puts the 2 in the last
    // row and descending order in the first.
    ClickHeader(dialog, dialog.m_KindList, 1, 10);
    EXPECT_EQ(dialog.m_KindList.GetItemText(dialog.m_KindList.GetItemCount() - 1, 1), "2") << "by count ascending";
    // Bit 1 is set while the counts ascend and cleared when they descend. The kind column was left
    // descending and adds nothing, hence 2 here and 0 after the next click.
    EXPECT_EQ(dialog.m_nSortState, 2);
    ClickHeader(dialog, dialog.m_KindList, 1, 10);
    EXPECT_EQ(dialog.m_KindList.GetItemText(0, 1), "2") << "then descending";
    EXPECT_EQ(dialog.m_nSortState, 0);
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("select-all.png")));
    window.SendMessage(WM_COMMAND, IDOK);
  });
  doc.ExecuteCommand(33120, &view);
  // Handle 103 is the reference unchecked above; 105 and 106 lie on layers that were not listed.
  EXPECT_EQ(Selected(), (std::vector<int>{100, 101, 102, 104})) << "every kind but the unchecked reference";
}

// Starts from a selection, which narrows the kinds to those selected and presets the colour. Of
// 100, 101 and 102 only 101 has its own colour, 3, so filtering by 256 leaves 100 and 102.
TEST_F(GuiSelectAll, TheColourFilterTakesOnlyTheEntitiesOfThatIndex) {
  ModalHookScope hook([&](CWnd& window) {
    kv::WaitForIdle();
    CDlgSelectAll& dialog = DialogOf(window);
    EXPECT_EQ(dialog.m_ColorCtrl.m_nIndex, 256) << "preset from the first selected entity";
    EXPECT_EQ(Column(dialog.m_KindList, 0), (std::vector<CString>{"Cara 3D", "Línea"})) << "the selection's kinds only";
    dialog.CheckDlgButton(CDlgSelectAll::kColorFilterId, BST_CHECKED);
    // CheckDlgButton changes the box without notifying the dialog, so the click is sent as well;
    // the colour control appears in answer to it.
    window.SendMessage(WM_COMMAND, MAKEWPARAM(CDlgSelectAll::kColorFilterId, BN_CLICKED));
    EXPECT_TRUE(dialog.GetDlgItem(CDlgSelectAll::kColorId)->IsWindowVisible());
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("select-all-colour.png")));
    window.SendMessage(WM_COMMAND, IDOK);
  });
  int handles[] = {100, 101, 102};
  int count = 3;
  doc.SelectEntities(handles, &count, nullptr);
  EXPECT_TRUE(doc.SelectAllDialog(nullptr));
  EXPECT_EQ(Selected(), (std::vector<int>{100, 102})) << "by layer (256): not the face of colour 3";
}

// The reference 103 is selected first, so a selection that was cleared or replaced on Cancel would
// show.
TEST_F(GuiSelectAll, CancelLeavesTheSelection) {
  ModalHookScope hook([&](CWnd& window) { window.SendMessage(WM_COMMAND, IDCANCEL); });
  const int handle = 103;
  doc.SelectEntityByHandle(&handle);
  EXPECT_FALSE(doc.SelectAllDialog(nullptr));
  EXPECT_EQ(Selected(), (std::vector<int>{103}));
}

}  // namespace
