// A surveyed point cloud's triangulation and contour pages in its property sheet on a real screen
// (bin/screenshots/cloud-triangles-page.png, cloud-curves-page.png): the range's edits enabled
// only while the range is fixed, a spacing outside 1e-15 to 1e15 refused with the sheet left open,
// OK handing the cloud the checks, the range and the spacing, Cancel nothing.
#include <gtest/gtest.h>

#include <memory>

#include "OstrelaBIM/Exchange/DlgTabPointsCloudCurves.h"
#include "OstrelaBIM/Exchange/DlgTabPointsCloudTriangles.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Ui/tests/SheetTestSupport.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::KindPageOf;
using kv::test::ModalHookScope;
using Triangles = CDlgTabPointsCloudTriangles;
using Curves = CDlgTabPointsCloudCurves;

std::unique_ptr<CPointsCloud> Square() {
  const double points[] = {0, 0, 0, 4, 0, 1, 4, 4, 2, 0, 4, 3};
  const double values[] = {1, 2, 3, 4};
  PointsCloudArrays arrays;
  arrays.points = points;
  arrays.values = values;
  arrays.count = 4;
  return std::make_unique<CPointsCloud>(arrays);
}

void Click(CWnd& page, int id) {
  page.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(page.GetDlgItem(id)->m_hWnd));
}

TEST(GuiPointsCloudPages, TheCloudTakesTheChecksRangeAndSpacingOnOk) {
  const std::unique_ptr<CPointsCloud> owned = Square();
  CPointsCloud& cloud = *owned;
  cloud.RemoveCloudFlags(cloud_flags::kFixedRange | cloud_flags::kGreyScale | cloud_flags::kLevelsVisible);
  cloud.SetLevelInterval(0.5);
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  bool stayedOpen = false;
  ModalHookScope hook([&](CWnd& window) {
    auto& triangles = KindPageOf<Triangles>(window);
    EXPECT_FALSE(triangles.GetDlgItem(Triangles::kMinimumId)->IsWindowEnabled()) << "the range is not fixed";
    triangles.CheckDlgButton(Triangles::kFixedRangeId, BST_CHECKED);
    Click(triangles, Triangles::kFixedRangeId);
    EXPECT_TRUE(triangles.GetDlgItem(Triangles::kMaximumId)->IsWindowEnabled());
    triangles.SetDlgItemText(Triangles::kMinimumId, nuConvertFltToIntlStr(-2, 6, 2));
    triangles.SetDlgItemText(Triangles::kMaximumId, nuConvertFltToIntlStr(8, 6, 2));
    triangles.CheckDlgButton(Triangles::kGreyId, BST_CHECKED);
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("cloud-triangles-page.png")));
    auto& curves = KindPageOf<Curves>(window);
    curves.CheckDlgButton(Curves::kShowId, BST_CHECKED);
    curves.SetDlgItemText(Curves::kSpacingId, "0");
    window.SendMessage(WM_COMMAND, IDOK);
    stayedOpen = ::IsWindow(window.m_hWnd) && window.IsWindowVisible();
    curves.SetDlgItemText(Curves::kSpacingId, nuConvertFltToIntlStr(0.25, 6, 2));
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("cloud-curves-page.png")));
    window.SendMessage(WM_COMMAND, IDOK);
  });
  EXPECT_TRUE(cloud.EditProperties(0));
  EXPECT_TRUE(stayedOpen) << "a spacing of 0 is refused";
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
    curves.CheckDlgButton(Curves::kSmoothId, (flags & cloud_flags::kSmoothLevels) ? BST_UNCHECKED : BST_CHECKED);
    window.SendMessage(WM_COMMAND, IDCANCEL);
  });
  const double interval = cloud.GetLevelInterval();
  EXPECT_FALSE(cloud.EditProperties(0));
  EXPECT_EQ(cloud.GetCloudFlags(), flags);
  EXPECT_DOUBLE_EQ(cloud.GetLevelInterval(), interval);
}

}  // namespace
