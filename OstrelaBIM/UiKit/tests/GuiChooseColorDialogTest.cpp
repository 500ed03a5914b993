// The colour chooser with real widgets: a cell picked with the mouse, an RGB channel typed, OK.
// The screenshot is written for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/UiKit/ChooseColorDialog.h"
#include "OstrelaBIM/UiKit/res/ChooserResources.h"
#include "Platform/Core/Module.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using namespace bimui;
using kv::test::ModalHookScope;
using kv::test::ScreenshotPath;

// Drives the colour chooser from inside its own modal call. Each test installs a hook that
// receives the dialog while it runs, acts on its widgets and brings it to an end, so that the
// modal call returns and its result can be checked. Cell clicks go through CellCentre, which asks
// the palette for its layout, and Click, which hands a mouse event straight to the widget. The
// module scope and the chooser's resources have to be in place before the dialog starts. Popup
// menus and file choosers are answered by hooks that the tests put back afterwards.
void Click(CWnd& control, CPoint at, wxEventType type) {
  wxMouseEvent event(type);
  event.SetPosition(wxPoint(at.x, at.y));
  control.GetWidget()->ProcessWindowEvent(event);
}

// The client area is shrunk by 3 pixels on each side before the cell is looked up. This has to
// match the palette's own margin, or the clicks would drift off the intended cell.
CPoint CellCentre(CColorTableButton& palette, int index) {
  CRect area, cell;
  palette.GetClientRect(&area);
  area.DeflateRect(3, 3);
  CColorTableButton::GetCellRect(index, area, cell);
  return cell.CenterPoint();
}

TEST(GuiChooseColorDialogTest, PickACellEditItsRedAndConfirm) {
  kv::Module module("Host", {});
  kv::ModuleScope scope(module);
  InstallColorChooser(module);
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Kelvora", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 700, 500, nullptr, nullptr));
  CColorTable table;
  short index = 7;
  // Runs while ChooseColor below is still waiting, so the local variables it captures by reference
  // are alive.
  ModalHookScope hook([&](CWnd& window) {
    auto& d = static_cast<CChooseColorDialog&>(window);
    kv::WaitForIdle();
    // A press and release at (1, 1) fall inside the 3-pixel margin, so the starting index of 7
    // must survive in both the dialog and the palette.
    Click(d.m_Palette, CPoint(1, 1), wxEVT_LEFT_DOWN);  // the margin: no cell
    Click(d.m_Palette, CPoint(1, 1), wxEVT_LEFT_UP);
    EXPECT_EQ(d.m_nIndex, 7);
    EXPECT_EQ(d.m_Palette.m_nSelected, 7);
    const CPoint at = CellCentre(d.m_Palette, 42);
    Click(d.m_Palette, at, wxEVT_LEFT_DOWN);
    Click(d.m_Palette, at, wxEVT_LEFT_UP);
    kv::WaitForIdle();
    EXPECT_EQ(d.m_Palette.m_nSelected, 42);
    CString text;
    d.GetDlgItemText(IDC_INDEX, text);
    EXPECT_EQ(text, "42");
    // The red value goes to the entry selected at that moment, so the cell has to be picked first:
    // here it edits colour 42, not 7.
    d.SetDlgItemText(IDC_RED, "250");
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("colour-chooser.png")));
    // Sends what a click on the OK button sends, which ends the dialog and lets ChooseColor
    // return.
    d.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), LPARAM(d.GetDlgItem(IDOK)->m_hWnd));
  });
  EXPECT_TRUE(table.ChooseColor(&frame, index, true, true));
  // The index is both input and output: it went in as 7 and comes back as the picked 42.
  EXPECT_EQ(index, 42);
  EXPECT_EQ(GetRValue(table.GetRGB(42)), 250);
  // The installed chooser outlives this test's module unless it is taken out here.
  SetColorChooser(nullptr);
  frame.DestroyWindow();
}

// By layer, with the table read-only: the index, the swatch and the RGB controls are greyed.
TEST(GuiChooseColorDialogTest, ByLayerWithoutEditingShowsGreyedControls) {
  kv::Module module("Host", {});
  kv::ModuleScope scope(module);
  module.Link(ColorChooserResources());
  CColorTable table;
  CChooseColorDialog dialog;
  dialog.m_pColorTable = &table;
  dialog.m_nIndex = CColorTable::kByLayer;
  dialog.m_bEditTable = 0;
  ModalHookScope hook([&](CWnd& window) {
    auto& d = static_cast<CChooseColorDialog&>(window);
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(d.m_hWnd, ScreenshotPath("colour-chooser-by-layer.png")));
    d.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// A double click on a cell picks it and closes the dialog.
TEST(GuiChooseColorDialogTest, DoubleClickPicksAndCloses) {
  kv::Module module("Host", {});
  kv::ModuleScope scope(module);
  CColorTable table;
  CChooseColorDialog dialog;
  dialog.m_pColorTable = &table;
  ModalHookScope hook([&](CWnd& window) {
    auto& d = static_cast<CChooseColorDialog&>(window);
    kv::WaitForIdle();
    // Nothing here calls EndDialog: DoModal returns only because the double click itself closes
    // the dialog with OK.
    Click(d.m_Palette, CellCentre(d.m_Palette, 251), wxEVT_LEFT_DCLICK);
  });
  // Linking after the hook is set is early enough, since the template is needed only once DoModal
  // runs.
  module.Link(ColorChooserResources());
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.m_nIndex, 251);
}

// A right click on the palette opens its popup at the click.
TEST(GuiChooseColorDialogTest, RightClickOpensThePalettePopup) {
  kv::Module module("Host", {});
  kv::ModuleScope scope(module);
  module.Link(ColorChooserResources());
  CColorTable table;
  CChooseColorDialog dialog;
  dialog.m_pColorTable = &table;
  int popups = 0;
  // Stands in for the user: it counts the popup and returns the command that would have been
  // chosen from it.
  kv::PopupMenuHook previous = kv::SetPopupMenuHook([&](CMenu&, CPoint) {
    ++popups;
    return ID_LOAD_PASTEL_COLORS;
  });
  ModalHookScope hook([&](CWnd& window) {
    auto& d = static_cast<CChooseColorDialog&>(window);
    kv::WaitForIdle();
    Click(d.m_Palette, CellCentre(d.m_Palette, 100), wxEVT_RIGHT_UP);
    kv::WaitForIdle();
    d.EndDialog(IDCANCEL);
  });
  dialog.DoModal();
  kv::SetPopupMenuHook(previous);
  EXPECT_EQ(popups, 1);
  CColorTable pastel;
  pastel.LoadPastelColors();
  // The dialog ended with cancel, yet the caller's table holds the pastel colour: the menu command
  // works on that table directly and cancelling does not undo it.
  EXPECT_EQ(table.GetRGB(100), pastel.GetRGB(100));
}

// A damaged table file chosen from the palette's menu is reported to the user; the table and the
// dialog stay as they were.
TEST(GuiChooseColorDialogTest, ADamagedTableFileIsReportedAndChangesNothing) {
  kv::Module module("Host", {});
  kv::ModuleScope scope(module);
  module.Link(ColorChooserResources());
  const auto path = std::filesystem::temp_directory_path() / "kv-tabla-danada.tcl";
  std::ofstream(path, std::ios::binary) << "\x01\0\0\0corta";
  CColorTable table;
  CChooseColorDialog dialog;
  dialog.m_pColorTable = &table;
  // The answers form a chain: the right click opens the menu, the menu returns the import command,
  // and the file chooser that follows returns the damaged file's path.
  kv::PopupMenuHook previousMenu = kv::SetPopupMenuHook([](CMenu&, CPoint) { return ID_IMPORT_COLOR_TABLE; });
  kv::FileDialogHook previousFile = kv::SetFileDialogHook([&](CFileDialog& chooser) {
    chooser.SetChosenPaths({path.string().c_str()});
    return INT_PTR(IDOK);
  });
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  bool stillOpen = false;
  ModalHookScope hook([&](CWnd& window) {
    auto& d = static_cast<CChooseColorDialog&>(window);
    kv::WaitForIdle();
    Click(d.m_Palette, CellCentre(d.m_Palette, 100), wxEVT_RIGHT_UP);
    kv::WaitForIdle();
    // Noted inside the hook because the window is gone once DoModal returns.
    stillOpen = d.IsWindowVisible() != 0;
    d.EndDialog(IDCANCEL);
  });
  dialog.DoModal();
  kv::SetPopupMenuHook(previousMenu);
  kv::SetFileDialogHook(previousFile);
  std::filesystem::remove(path);
  EXPECT_TRUE(stillOpen);
  // Comparing the whole list also proves that the message came exactly once.
  EXPECT_EQ(boxes.Texts(), std::vector<CString>{CString(("Fin de archivo inesperado. " + path.string()).c_str())});
  // A newly built table supplies the expected colour, so no literal value is needed.
  EXPECT_EQ(table.GetRGB(100), CColorTable().GetRGB(100));
  EXPECT_FALSE(table.IsModified());
}

}  // namespace
