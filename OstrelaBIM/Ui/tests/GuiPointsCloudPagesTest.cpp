// A surveyed point cloud's triangulation and contour pages in its property sheet on a real screen
// (bin/screenshots/cloud-triangles-page.png, cloud-curves-page.png): the range's edits enabled
// only while the range is fixed, a spacing outside 1e-15 to 1e15 refused with the sheet left open,
// OK handing the cloud the checks, the range and the spacing, Cancel nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "OstrelaBIM/Exchange/DlgTabPointsCloudCurves.h"
#include "OstrelaBIM/Exchange/DlgTabPointsCloudPoints.h"
#include "OstrelaBIM/Exchange/PointsCloudPoint.h"
#include "OstrelaBIM/Exchange/DlgTabPointsCloudTriangles.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Ui/tests/SheetTestSupport.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Profile.h"
#include "Platform/Ui/FileDialog.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::KindPageOf;
using kv::test::ModalHookScope;
using Triangles = CDlgTabPointsCloudTriangles;
using Curves = CDlgTabPointsCloudCurves;

// A 4 x 4 square with heights 0 to 3 and one value for each point. The coordinates are flat x, y,
// z triplets, so 12 numbers make a count of 4, not 12.
std::unique_ptr<CPointsCloud> Square() {
  const double points[] = {0, 0, 0, 4, 0, 1, 4, 4, 2, 0, 4, 3};
  const double values[] = {1, 2, 3, 4};
  PointsCloudArrays arrays;
  arrays.points = points;
  arrays.values = values;
  arrays.count = 4;
  return std::make_unique<CPointsCloud>(arrays);
}

// Sends the page the notification of a clicked button, with the control's handle, and returns once
// it has been handled. It does not toggle a check box, so the check has to be set beforehand.
void Click(CWnd& page, int id) {
  page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(page.GetDlgItem(id)->m_hWnd));
}

TEST(GuiPointsCloudPages, TheCloudTakesTheChecksRangeAndSpacingOnOk) {
  const std::unique_ptr<CPointsCloud> owned = Square();
  CPointsCloud& cloud = *owned;
  // The three flags are cleared first, so finding them set at the end shows that OK put them
  // there. The interval of 0.5 likewise differs from the 0.25 typed later.
  cloud.RemoveCloudFlags(cloud_flags::kFixedRange | cloud_flags::kGreyScale | cloud_flags::kLevelsVisible);
  cloud.SetLevelInterval(0.5);
  kv::MessageBoxScript boxes;
  // One answer for the one message expected, the refusal of the spacing.
  boxes.Answer(IDOK);
  bool stayedOpen = false;
  ModalHookScope hook([&](CWnd& window) {
    auto& triangles = KindPageOf<Triangles>(window);
    EXPECT_FALSE(triangles.GetDlgItem(Triangles::kMinimumId)->IsWindowEnabled()) << "the range is not fixed";
    triangles.CheckDlgButton(Triangles::kFixedRangeId, BST_CHECKED);
    // The page enables the range's edits in response to the click, so the box is checked first and
    // the click sent after it.
    Click(triangles, Triangles::kFixedRangeId);
    EXPECT_TRUE(triangles.GetDlgItem(Triangles::kMaximumId)->IsWindowEnabled());
    // Numbers are typed in the user's number format, so the test does not depend on which decimal
    // sign the machine uses.
    triangles.SetDlgItemText(Triangles::kMinimumId, nuConvertFltToIntlStr(-2, 6, 2));
    triangles.SetDlgItemText(Triangles::kMaximumId, nuConvertFltToIntlStr(8, 6, 2));
    triangles.CheckDlgButton(Triangles::kGreyId, BST_CHECKED);
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("cloud-triangles-page.png")));
    auto& curves = KindPageOf<Curves>(window);
    curves.CheckDlgButton(Curves::kShowId, BST_CHECKED);
    // 0 lies below the smallest spacing of 1e-15, so the OK that follows has to be refused.
    curves.SetDlgItemText(Curves::kSpacingId, "0");
    window.SendMessage(WM_COMMAND, IDOK);
    // By the time SendMessage returns, the refusal has been shown and answered. IsWindow comes
    // first because a sheet wrongly closed may have no window left to ask about visibility.
    stayedOpen = ::IsWindow(window.m_hWnd) && window.IsWindowVisible();
    curves.SetDlgItemText(Curves::kSpacingId, nuConvertFltToIntlStr(0.25, 6, 2));
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("cloud-curves-page.png")));
    window.SendMessage(WM_COMMAND, IDOK);
  });
  EXPECT_TRUE(cloud.EditProperties(0));
  EXPECT_TRUE(stayedOpen) << "a spacing of 0 is refused";
  // Exactly one message: the first OK was refused, and the second, with 0.25, went through without
  // one.
  EXPECT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_TRUE(cloud.TestCloudFlags(cloud_flags::kFixedRange | cloud_flags::kGreyScale | cloud_flags::kLevelsVisible));
  EXPECT_DOUBLE_EQ(cloud.GetValuesMinimum(), -2);
  EXPECT_DOUBLE_EQ(cloud.GetValuesMaximum(), 8);
  EXPECT_DOUBLE_EQ(cloud.GetLevelInterval(), 0.25);
}

TEST(GuiPointsCloudPages, CancelLeavesTheCloud) {
  const std::unique_ptr<CPointsCloud> owned = Square();
  CPointsCloud& cloud = *owned;
  const int flags = cloud.GetCloudFlags();
  ModalHookScope hook([&](CWnd& window) {
    auto& curves = KindPageOf<Curves>(window);
    curves.SetDlgItemText(Curves::kSpacingId, nuConvertFltToIntlStr(3, 6, 2));
    // Sets the box to the opposite of the cloud's present flag, so a change that slipped through
    // on Cancel would show whichever way the flag started.
    curves.CheckDlgButton(Curves::kSmoothId, (flags & cloud_flags::kSmoothLevels) ? BST_UNCHECKED : BST_CHECKED);
    window.SendMessage(WM_COMMAND, IDCANCEL);
  });
  // Still the value from before the edit, although it stands below the hook: the hook's body does
  // not run until EditProperties opens the sheet.
  const double interval = cloud.GetLevelInterval();
  EXPECT_FALSE(cloud.EditProperties(0));
  EXPECT_EQ(cloud.GetCloudFlags(), flags);
  EXPECT_DOUBLE_EQ(cloud.GetLevelInterval(), interval);
}

}  // namespace

// The points page (bin/screenshots/cloud-points-page.png): the points in the list, a cell edited in
// place into the cloud on OK, and the export of "name;x;y;z" lines in the user's number format to
// the file chosen, its type and folder remembered; a cancelled export remembers nothing.
namespace {

using PointsPage = CDlgTabPointsCloudPoints;

// Reads in binary so that the "\r\n" line ends reach the comparison unchanged. A file that cannot
// be opened gives an empty string.
CString ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return CString(std::string(std::istreambuf_iterator<char>(in), {}).c_str());
}

TEST(GuiPointsCloudPages, ThePointsPageEditsThePointsAndExportsThem) {
  const std::unique_ptr<CPointsCloud> owned = Square();
  CPointsCloud& cloud = *owned;
  // Labels the points P1 to P4, the names the list and the exported lines are checked against.
  for (int i = 0; i < 4; ++i) cloud.GetPointAt(i)->SetLabel(CString("P") + char('1' + i));
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "exportacion de puntos";
  std::filesystem::create_directories(folder);
  const std::filesystem::path target = folder / "puntos.txt";
  const kv::Profile settings("Ostrela", "OstrelaBIM");
  // Empties the remembered folder, so a value left by an earlier run cannot pass for one stored by
  // this export.
  settings.WriteProfileString("Settings", "PointsCloudPointsExpDir", "");
  std::vector<CString> startedIn;
  // The hook reads this by reference: the first export is cancelled, and clearing it lets the
  // second one choose the target file.
  bool cancel = true;
  kv::FileDialogHook files = kv::SetFileDialogHook([&](CFileDialog& dialog) {
    // Adds one entry for each dialog opened, with a missing start folder noted as empty text;
    // their number is checked at the end.
    startedIn.emplace_back(dialog.m_ofn.lpstrInitialDir ? dialog.m_ofn.lpstrInitialDir : "");
    if (cancel) return INT_PTR(IDCANCEL);
    dialog.SetChosenPaths({target.string().c_str()});
    return INT_PTR(IDOK);
  });
  ModalHookScope hook([&](CWnd& window) {
    auto& page = KindPageOf<PointsPage>(window);
    ASSERT_EQ(page.m_list.GetItemCount(), 4);
    EXPECT_EQ(page.m_list.GetItemText(2, 0), "P3");
    // Row 2, column 3 is the z of P3, changed from 2 to 2.5. It is edited before the export, so
    // the file shows the new height even though the sheet has not been confirmed yet.
    CWnd* editor = page.m_list.EditSubItem(2, 3);
    ASSERT_NE(editor, nullptr);
    editor->SetWindowText(nuConvertFltToIntlStr(2.5, 2, 2));
    page.m_list.SetFocus();
    kv::WaitForIdle();
    EXPECT_FALSE(page.ExportPoints()) << "cancelled";
    // The folder is still empty after the cancelled export, so it must be stored on success and
    // not when the dialog opens.
    EXPECT_EQ(settings.GetProfileString("Settings", "PointsCloudPointsExpDir", ""), "");
    cancel = false;
    EXPECT_TRUE(page.ExportPoints());
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("cloud-points-page.png")));
    window.SendMessage(WM_COMMAND, IDOK);
  });
  ASSERT_TRUE(cloud.EditProperties(0));
  // The hook refers to this test's locals, so the earlier one is put back before they go out of
  // scope.
  kv::SetFileDialogHook(std::move(files));
  EXPECT_DOUBLE_EQ(cloud.GetPointAt(2)->z, 2.5) << "the cell's value in the cloud";
  CString expected;
  const double xyz[4][3] = {{0, 0, 0}, {4, 0, 1}, {4, 4, 2.5}, {0, 4, 3}};
  // Builds the whole file as it should read, one line for each point: the third is P3 followed by
  // 4, 4 and the edited 2.5, separated by semicolons and ended by "\r\n".
  for (int i = 0; i < 4; ++i) {
    expected += CString("P") + char('1' + i);
    for (const double v : xyz[i]) expected += ";" + nuConvertFltToIntlStr(v, 8, 2);
    expected += "\r\n";
  }
  EXPECT_EQ(ReadFile(target), expected);
  // A finished export leaves no file with the ".partial" ending beside the target.
  EXPECT_FALSE(std::filesystem::exists(target.string() + ".partial"));
  // What is remembered is the folder alone, without the file's name.
  EXPECT_EQ(settings.GetProfileString("Settings", "PointsCloudPointsExpDir", ""), CString(folder.string().c_str()));
  EXPECT_EQ(startedIn.size(), 2u);
  std::filesystem::remove_all(folder);
}

}  // namespace
