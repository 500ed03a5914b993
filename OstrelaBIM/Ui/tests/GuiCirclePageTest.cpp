// The circle's property sheet on a real screen (bin/screenshots/circle-page.png for a person to
// look at): the page shows the cylinder's direction, height, world centre, radius, divisions and
// open option; OK hands it the values typed, the centre taken into the system of the new
// direction; divisions outside 1 to 65,536 are refused with the sheet left open; Cancel changes
// nothing.
#include <gtest/gtest.h>

#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Entities/DlgTabCircle.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "OstrelaBIM/Ui/tests/SheetTestSupport.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;
using Page = CDlgTabCircle;

CDlgTabCircle& PageOf(CWnd& window) { return kv::test::KindPageOf<CDlgTabCircle>(window); }

void Click(CWnd& window, int id) {
  window.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(window.GetDlgItem(id)->m_hWnd));
}

CString Number(double value) { return nuConvertFltToIntlStr(value, 8, 2); }

void Type(CWnd& page, int id, double value) { page.SetDlgItemText(id, Number(value)); }

TEST(GuiCirclePage, ShowsTheCylinderAndTakesTheValuesTyped) {
  // On its side along X, its centre (1, 2, 3) in the world.
  CCircle cylinder = CCircle::FromPoints(CVector(1, 2, 3), CVector(3, 2, 3), 0.5, 12);
  ModalHookScope hook([&](CWnd& window) {
    kv::WaitForIdle();
    CDlgTabCircle& page = PageOf(window);
    const struct {
      int id;
      double value;
    } shown[] = {{Page::kIdDirectionX, 1}, {Page::kIdDirectionY, 0}, {Page::kIdDirectionZ, 0}, {Page::kIdHeight, 2},
                 {Page::kIdOriginX, 1},    {Page::kIdOriginY, 2},    {Page::kIdOriginZ, 3},    {Page::kIdRadius, 0.5}};
    for (const auto& field : shown) {
      CString text;
      page.GetDlgItemText(field.id, text);
      EXPECT_EQ(text, Number(field.value)) << field.id;
    }
    EXPECT_EQ(page.GetDlgItemInt(Page::kIdDivisions), 12u);
    EXPECT_EQ(page.IsDlgButtonChecked(Page::kIdOpen), BST_UNCHECKED);
    for (const int parametricOnly : {Page::kIdRepetitionsLabel, Page::kIdRepetitions, Page::kIdResetTransform})
      EXPECT_FALSE(page.GetDlgItem(parametricOnly)->IsWindowVisible()) << parametricOnly;
    // Upright, 4 high, its centre at (5, 6, 7), radius 1.5, 30 divisions, open.
    Type(page, Page::kIdDirectionX, 0);
    Type(page, Page::kIdDirectionZ, 2);
    Type(page, Page::kIdHeight, 4);
    Type(page, Page::kIdOriginX, 5);
    Type(page, Page::kIdOriginY, 6);
    Type(page, Page::kIdOriginZ, 7);
    Type(page, Page::kIdRadius, 1.5);
    page.SetDlgItemInt(Page::kIdDivisions, 30);
    page.CheckDlgButton(Page::kIdOpen, BST_CHECKED);
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("circle-page.png")));
    Click(window, IDOK);
  });
  EXPECT_TRUE(cylinder.EditProperties(0));
  EXPECT_TRUE(cylinder.GetNormalRef().IsEqual(CVector(0, 0, 1), 1e-12)) << "the direction, normalised";
  CVector centre;
  ASSERT_TRUE(cylinder.GetPoint(0, centre));
  EXPECT_TRUE(centre.IsEqual(CVector(5, 6, 7), 1e-9));
  EXPECT_DOUBLE_EQ(cylinder.GetHeight(), 4);
  EXPECT_DOUBLE_EQ(cylinder.Radius(), 1.5);
  EXPECT_EQ(cylinder.GetDrawDivisions(), 30);
  EXPECT_TRUE(cylinder.IsOpen());
  EXPECT_NEAR(cylinder.GetBox().m_max.z, 11, 1e-9) << "its box follows";
}

TEST(GuiCirclePage, RefusesDivisionsOutOfRangeAndCancelKeepsTheCircle) {
  for (const int divisions : {0, 65537}) {
    SCOPED_TRACE(divisions);
    CCircle circle(CVector(0, 0, 0), 1, CVector(0, 0, 1), 0, 25);
    kv::MessageBoxScript boxes;
    boxes.Answer(IDOK);
    bool stayedOpen = false;
    ModalHookScope hook([&](CWnd& window) {
      kv::WaitForIdle();
      CDlgTabCircle& page = PageOf(window);
      Type(page, Page::kIdRadius, 3);
      page.SetDlgItemInt(Page::kIdDivisions, UINT(divisions));
      Click(window, IDOK);
      stayedOpen = ::IsWindow(window.m_hWnd) && window.IsWindowVisible();
      Click(window, IDCANCEL);
    });
    EXPECT_FALSE(circle.EditProperties(0));
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_DOUBLE_EQ(circle.Radius(), 1);
    EXPECT_EQ(circle.GetDrawDivisions(), 25);
  }
}

}  // namespace
