// The colour chooser's logic, driven through the modal hook without a display.
#include <gtest/gtest.h>

#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/UiKit/ChooseColorDialog.h"
#include "OstrelaBIM/UiKit/res/ChooserResources.h"
#include "Platform/Core/Module.h"
#include "Platform/Ui/ColorDialog.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/Window.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using namespace bimui;
using kv::test::ModalHookScope;

// A host module with the chooser installed, current for the test.
class ChooseColorDialogTest : public ::testing::Test {
 protected:
  // The module has to be current before the chooser is installed. Members are built in the order
  // of their declaration, so module must stay declared above scope, which takes it as its
  // argument.
  ChooseColorDialogTest() : module("Host", {}), scope(module) { InstallColorChooser(module); }
  // The body runs before the members are destroyed, so the chooser is unset while the module still
  // exists.
  ~ChooseColorDialogTest() override { SetColorChooser(nullptr); }

  // Runs the dialog on the table with the hook driving it; the dialog's answer.
  INT_PTR Run(CChooseColorDialog& dialog, const std::function<void(CChooseColorDialog&)>& drive) {
    // The cast holds because the window that reaches the hook is the dialog run on the next line.
    // Each drive has to end the dialog itself, with EndDialog or OnOK, and the value given there
    // is what DoModal returns.
    ModalHookScope hook([&](CWnd& window) { drive(static_cast<CChooseColorDialog&>(window)); });
    return dialog.DoModal();
  }

  CColorTable table;
  kv::Module module;
  kv::ModuleScope scope;
};

CString Text(CWnd& dialog, int id) {
  CString text;
  dialog.GetDlgItemText(id, text);
  return text;
}

// Entry 5 is pure blue, hence 255 in the blue field and 0 in the red one. Filling the fields on
// opening must not count as an edit, which the unmodified table shows at the end.
TEST_F(ChooseColorDialogTest, ShowsTheIndexAndItsColour) {
  CChooseColorDialog dialog;
  dialog.m_pColorTable = &table;
  dialog.m_nIndex = 5;
  EXPECT_EQ(Run(dialog, [&](CChooseColorDialog& d) {
              EXPECT_EQ(Text(d, IDC_INDEX), "5");
              EXPECT_EQ(Text(d, IDC_BLUE), "255");
              EXPECT_EQ(Text(d, IDC_RED), "0");
              EXPECT_TRUE(d.IsDlgButtonChecked(IDC_MODE_SELECTED));
              EXPECT_FALSE(d.m_Swatch.m_bEmpty);
              EXPECT_EQ(d.m_Swatch.m_crColor, table.GetRGB(5));
              EXPECT_EQ(d.m_Palette.m_nSelected, 5);
              d.EndDialog(IDCANCEL);
            }),
            IDCANCEL);
  EXPECT_FALSE(table.IsModified());
}

TEST_F(ChooseColorDialogTest, TypedIndicesAboveTheTableBecomeItsLast) {
  struct Row {
    const char* typed;
    const char* shown;
    short index;
  };
  // No index is set here, so the dialog starts at its own default, 7. Typing "0" stays visible but
  // selects nothing, so 7 remains; "300" is rewritten to 255; "1234" is cut to its first three
  // digits before it is read, giving 123 and not 255.
  const Row rows[] = {{"0", "0", 7}, {"300", "255", 255}, {"12", "12", 12}, {"1234", "123", 123}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed);
    CChooseColorDialog dialog;
    dialog.m_pColorTable = &table;
    Run(dialog, [&](CChooseColorDialog& d) {
      d.SetDlgItemText(IDC_INDEX, row.typed);
      EXPECT_EQ(Text(d, IDC_INDEX), row.shown);
      EXPECT_EQ(d.m_Palette.m_nSelected, row.index);
      d.OnOK();
    });
    EXPECT_EQ(dialog.m_nIndex, row.index);
  }
}

// In these two modes no table entry is being chosen, so the index and channel fields are disabled
// and the swatch is empty. The answer is then read from m_nMode.
TEST_F(ChooseColorDialogTest, ByLayerAndByBlockOpenInTheirModes) {
  for (short index : {CColorTable::kByLayer, CColorTable::kByBlock}) {
    CChooseColorDialog dialog;
    dialog.m_pColorTable = &table;
    dialog.m_nIndex = index;
    Run(dialog, [&](CChooseColorDialog& d) {
      EXPECT_TRUE(d.IsDlgButtonChecked(index == CColorTable::kByLayer ? IDC_MODE_BY_LAYER : IDC_MODE_BY_BLOCK));
      EXPECT_FALSE(d.GetDlgItem(IDC_INDEX)->IsWindowEnabled());
      EXPECT_FALSE(d.GetDlgItem(IDC_RED)->IsWindowEnabled());
      EXPECT_TRUE(d.m_Swatch.m_bEmpty);
      d.OnOK();
    });
    EXPECT_EQ(dialog.m_nMode, index == CColorTable::kByLayer ? CChooseColorDialog::kModeByLayer
                                                             : CChooseColorDialog::kModeByBlock);
  }
}

TEST_F(ChooseColorDialogTest, WithoutLayerAndBlockOrEditingThoseControlsAreGreyed) {
  CChooseColorDialog dialog;
  dialog.m_pColorTable = &table;
  dialog.m_bByLayerBlock = 0;
  dialog.m_bEditTable = 0;
  Run(dialog, [&](CChooseColorDialog& d) {
    // The first two ids depend on m_bByLayerBlock and the rest on m_bEditTable. The index field
    // stays enabled, since a colour can still be picked from a table that may not be edited.
    for (int id : {IDC_MODE_BY_LAYER, IDC_MODE_BY_BLOCK, IDC_RED, IDC_GREEN, IDC_BLUE, IDC_LABEL_RED, IDC_SWATCH})
      EXPECT_FALSE(d.GetDlgItem(id)->IsWindowEnabled()) << id;
    EXPECT_TRUE(d.GetDlgItem(IDC_INDEX)->IsWindowEnabled());
    d.EndDialog(IDCANCEL);
  });
}

// Choosing another entry writes its channels into the edits: that is no edit of the entry.
TEST_F(ChooseColorDialogTest, RgbEditsChangeTheEntryAndOnlyThem) {
  CChooseColorDialog dialog;
  dialog.m_pColorTable = &table;
  dialog.m_nIndex = 1;
  Run(dialog, [&](CChooseColorDialog& d) {
    // Moving from entry 1 to entry 3 rewrites the three channel fields from code. If their change
    // notifications were taken as typing, entry 3 would be marked as modified here.
    d.SetDlgItemText(IDC_INDEX, "3");
    EXPECT_FALSE(table.IsModified());
    // A freshly built table serves as the reference for the default colours.
    EXPECT_EQ(table.GetRGB(3), CColorTable().GetRGB(3));
    d.SetDlgItemText(IDC_RED, "200");
    // Entry 3 is pure green, so replacing its red channel alone gives 200, 255, 0.
    EXPECT_EQ(d.m_Swatch.m_crColor, RGB(200, 255, 0));
    d.OnOK();
  });
  EXPECT_EQ(table.GetRGB(3), RGB(200, 255, 0));
  EXPECT_TRUE(table.IsModified());
  EXPECT_EQ(dialog.m_nRed, 200);
}

TEST_F(ChooseColorDialogTest, TheSwatchOpensTheSystemColourDialog) {
  // The hook answers in place of the system dialog, picking a colour and returning IDOK. The
  // previous hook is kept so that it can be put back at the end.
  kv::ColorDialogHook previous = kv::SetColorDialogHook([](CColorDialog& colour) {
    colour.SetCurrentColor(RGB(10, 20, 30));
    return INT_PTR(IDOK);
  });
  CChooseColorDialog dialog;
  dialog.m_pColorTable = &table;
  dialog.m_nIndex = 40;
  Run(dialog, [&](CChooseColorDialog& d) {
    // This is the notification a click on the swatch sends to its parent: the control's id in the
    // low word, BN_CLICKED in the high word and the control's handle in lParam.
    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SWATCH, BN_CLICKED), LPARAM(d.m_Swatch.m_hWnd));
    EXPECT_EQ(Text(d, IDC_GREEN), "20");
    d.OnOK();
  });
  EXPECT_EQ(table.GetRGB(40), RGB(10, 20, 30));
  kv::SetColorDialogHook(previous);
}

// The palette's popup, without its first item: a cell's colour from the system dialog, a grey table.
TEST_F(ChooseColorDialogTest, ThePalettePopupChangesACellOrTheWholeTable) {
  std::vector<CString> items;
  // The hook captures this variable by reference, so assigning it later changes what the second
  // popup answers.
  UINT command = ID_CHANGE_PEN_COLOR;
  kv::PopupMenuHook previousMenu = kv::SetPopupMenuHook([&](CMenu& menu, CPoint) {
    // Emptied at each popup, so the list describes the latest menu and does not grow over the two
    // calls.
    items.clear();
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
      CString text;
      menu.GetMenuString(UINT(i), text, MF_BYPOSITION);
      items.push_back(text);
    }
    return command;
  });
  kv::ColorDialogHook previousColour = kv::SetColorDialogHook([](CColorDialog& colour) {
    colour.SetCurrentColor(RGB(1, 2, 3));
    return INT_PTR(IDOK);
  });
  CChooseColorDialog dialog;
  dialog.m_pColorTable = &table;
  Run(dialog, [&](CChooseColorDialog& d) {
    d.m_Palette.MoveWindow(0, 0, 246, 176);  // a 240 x 170 cell area
    // The cell area starts 3 pixels in from each side, so client point (8, 90) is (5, 87) within
    // it. That lies in entry 10's cell, which spans x 0 to 10 and y 82 to 95.
    CPoint at(8, 90);                         // entry 10
    // WM_CONTEXTMENU carries screen coordinates, so the client point is converted first.
    d.m_Palette.ClientToScreen(&at);
    d.m_Palette.SendMessage(WM_CONTEXTMENU, WPARAM(d.m_Palette.m_hWnd), MAKELPARAM(at.x, at.y));
    // The chosen command arrives as a posted message, so the table changes only once the queue has
    // been pumped.
    kv::PumpPostedMessages();
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.front(), "&Cambiar color a plumilla...");
    EXPECT_EQ(items.back(), "Exportar tabla de colores...");
    EXPECT_EQ(table.GetRGB(10), RGB(1, 2, 3));
    command = ID_LOAD_GREY_COLORS;
    d.m_Palette.SendMessage(WM_CONTEXTMENU, WPARAM(d.m_Palette.m_hWnd), MAKELPARAM(at.x, at.y));
    kv::PumpPostedMessages();
    d.EndDialog(IDCANCEL);
  });
  CColorTable greys;
  greys.LoadGreys();
  // The dialog was cancelled, yet the greys remain: it works directly on the table it was given.
  // Entry 100 was not the cell clicked, so its grey shows that the command reached beyond that
  // cell.
  EXPECT_EQ(table.GetRGB(100), greys.GetRGB(100));
  kv::SetColorDialogHook(previousColour);
  kv::SetPopupMenuHook(previousMenu);
}

// Cancelling must leave both the caller's index and entry 9 as they were. Accepting must bring
// back both.
TEST_F(ChooseColorDialogTest, ChooseColorRunsTheDialogOnACopy) {
  short index = 9;
  {
    ModalHookScope hook([](CWnd& window) {
      auto& d = static_cast<CChooseColorDialog&>(window);
      d.SetDlgItemText(IDC_BLUE, "77");
      d.EndDialog(IDCANCEL);
    });
    EXPECT_FALSE(table.ChooseColor(nullptr, index, true, true));
  }
  EXPECT_EQ(index, 9);
  EXPECT_EQ(table.GetRGB(9), CColorTable().GetRGB(9));
  {
    ModalHookScope hook([](CWnd& window) {
      auto& d = static_cast<CChooseColorDialog&>(window);
      d.SetDlgItemText(IDC_BLUE, "77");
      // CheckDlgButton changes just the button named and does not clear the others of its group,
      // so the old mode is unchecked by hand.
      d.CheckDlgButton(IDC_MODE_SELECTED, 0);
      d.CheckDlgButton(IDC_MODE_BY_LAYER, 1);
      d.OnOK();
    });
    EXPECT_TRUE(table.ChooseColor(nullptr, index, true, true));
  }
  EXPECT_EQ(index, CColorTable::kByLayer);
  // The edit to entry 9 is kept even though the answer is by layer: the table's changes and the
  // chosen index come back independently.
  EXPECT_EQ(GetBValue(table.GetRGB(9)), 77);
}

}  // namespace
