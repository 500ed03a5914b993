// The radiant floor's page of a surface's sheet on a real screen (bin/screenshots/radiant-page.png):
// it shows the pipe layout's values and option bits, its colour buttons take the colour chosen,
// OK hands the page back to the layout, which is laid again, and the ranges of the magnification
// factor, the bend radius and the branch limit keep the sheet open.
#include <gtest/gtest.h>

#include <memory>

#include "OstrelaBIM/Surfaces/DlgTabRadiantSurface.h"
#include "OstrelaBIM/Surfaces/Spiral.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Ui/tests/SheetTestSupport.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/ColorDialog.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::KindPageOf;
using kv::test::ModalHookScope;
using Page = CDlgTabRadiantSurface;

constexpr COLORREF kGreen = RGB(0, 160, 0);

// Gives the text the page is expected to show for a length. The same form is used for typing, so
// texts can be compared as they stand.
CString Number(double value) { return nuConvertFltToIntlStr(value, 3, 2); }

CString Text(CWnd& page, int id) {
  CString text;
  page.GetDlgItemText(id, text);
  return text;
}

// A 6 x 4 m room whose circuit enters in the middle of its first wall.
std::unique_ptr<CSurface> RadiantRoom() {
  const double contour[] = {0, 0, 6, 0, 6, 4, 0, 4};
  auto room = std::make_unique<CSurface>(contour, 4, CVector(0, 0, 1), 0);
  SurfaceRadiantParams params;
  // The entry lies at x = 3, half of the 6 m wall along y = 0, and 0.2 m outside the room.
  params.pt3D = CVector(3, -0.2, 0);
  params.dOffset = 0.15;
  params.dBorderOffset = 0.15;
  // The limit has to appear on the page as "3" with its check box ticked.
  params.nMaxBranchs = 3;
  room->SetRadiantParams(params);
  return room;
}

TEST(GuiRadiantSurfacePage, APlainSurfaceHasNoRadiantPage) {
  const double contour[] = {0, 0, 2, 0, 2, 2};
  CSurface plate(contour, 3, CVector(0, 0, 1), 0);
  // Counted inside the hook, because the sheet and its pages exist just while EditProperties runs.
  int pages = 0;
  ModalHookScope hook([&](CWnd& window) {
    pages = dynamic_cast<CPropertySheet&>(window).GetPageCount();
    window.SendMessage(WM_COMMAND, IDCANCEL);
  });
  EXPECT_FALSE(plate.EditProperties(0));
  EXPECT_EQ(pages, 2) << "General and Textura alone";
}

TEST(GuiRadiantSurfacePage, ShowsTheLayoutAndHandsTheChangesBack) {
  const auto owned = RadiantRoom();
  CSurface& room = *owned;
  ASSERT_NE(room.GetRadiantLayout(), nullptr);
  // A copy of the parameters, so it still holds the old values once OK has changed the layout.
  const CSpiral::Parameters before = room.GetRadiantLayout()->GetParameters();
  const int pathBefore = room.GetRadiantPointsCount();
  ASSERT_GT(pathBefore, 0);
  // Stands in for the colour dialog: it picks green and answers OK, so the button's click returns
  // without waiting for a person.
  const kv::ColorDialogHook previous = kv::SetColorDialogHook([](CColorDialog& dialog) {
    dialog.SetCurrentColor(kGreen);
    return INT_PTR(IDOK);
  });
  ModalHookScope hook([&](CWnd& window) {
    auto& page = KindPageOf<Page>(window);
    EXPECT_EQ(page.IsDlgButtonChecked(Page::kSpiralId), 1u);
    EXPECT_EQ(page.IsDlgButtonChecked(Page::kDoubleSerpentineId), 0u);
    EXPECT_EQ(Text(page, Page::kSpacingId), Number(0.15));
    EXPECT_EQ(Text(page, Page::kEdgeDistanceId), Number(0.15));
    EXPECT_EQ(Text(page, Page::kBranchLimitId), "3");
    EXPECT_EQ(page.IsDlgButtonChecked(Page::kLimitBranchesId), 1u) << "flag 0x400";
    EXPECT_EQ(page.IsDlgButtonChecked(Page::kDrawPipesId), 1u) << "flag 0x800";
    EXPECT_EQ(page.IsDlgButtonChecked(Page::kDrawAxisId), 0u);
    EXPECT_EQ(page.m_supplyButton.GetColor(), COLORREF(before.supplyColour));
    // Clears the other radio buttons of the range as it sets this one, so the page holds a single
    // layout type.
    page.CheckRadioButton(Page::kSpiralId, Page::kDoubleSerpentineId, Page::kDoubleSerpentineId);
    page.SetDlgItemText(Page::kSpacingId, Number(0.2));
    // Axis and pipes swap their starting states, off to on and on to off, so the test sees one bit
    // set and another cleared.
    page.CheckDlgButton(Page::kDrawAxisId, 1);
    page.CheckDlgButton(Page::kDrawPipesId, 0);
    // Click goes through the button's own handler, which opens the hooked dialog; setting the
    // colour directly would leave that path untested.
    dynamic_cast<CButton*>(page.GetDlgItem(Page::kSupplyColourId))->Click();
    kv::WaitForIdle();
    EXPECT_EQ(page.m_supplyButton.GetColor(), kGreen);
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("radiant-page.png")));
    window.SendMessage(WM_COMMAND, IDOK);
  });
  EXPECT_TRUE(room.EditProperties(0));
  kv::SetColorDialogHook(previous);
  // The layout is asked for again after OK, not kept from before, because the change lays the
  // circuit anew.
  const CSpiral::Parameters after = room.GetRadiantLayout()->GetParameters();
  // Masking both types and comparing with one proves two things: the double serpentine is set and
  // the spiral is cleared. The next line does the same for axis and pipes.
  EXPECT_EQ(after.flags & (CSpiral::kSpiral | CSpiral::kDoubleSerpentine), CSpiral::kDoubleSerpentine);
  EXPECT_EQ(after.flags & (CSpiral::kDrawAxis | CSpiral::kDrawPipes), CSpiral::kDrawAxis);
  EXPECT_EQ(after.flags & CSpiral::kBranchLimit, CSpiral::kBranchLimit);
  EXPECT_DOUBLE_EQ(after.spacing, 0.2);
  EXPECT_EQ(after.supplyColour, unsigned(kGreen));
  // The return colour was not touched on the page, so it must come back as it was.
  EXPECT_EQ(after.returnColour, before.returnColour);
  EXPECT_GT(room.GetRadiantPointsCount(), 0) << "laid again as a double serpentine";
  // A different number of points shows that the path was really laid again and not just its
  // parameters stored.
  EXPECT_NE(room.GetRadiantPointsCount(), pathBefore);
}

TEST(GuiRadiantSurfacePage, RangesKeepTheSheetOpen) {
  struct Case {
    int id;
    CString text;
    bool accepted;
  };
  // Values at or just beyond the limits: an enlargement of 0.4 is refused and 0.5 taken, a bend
  // radius of 0 refused and 1000 taken, a branch limit of 1001 refused and 1 taken.
  const Case cases[] = {
      {Page::kEnlargementId, Number(0.4), false}, {Page::kEnlargementId, Number(0.5), true},
      {Page::kEnlargementId, Number(100), true},  {Page::kBendRadiusId, "0", false},
      {Page::kBendRadiusId, "1000", true},        {Page::kBranchLimitId, "1001", false},
      {Page::kBranchLimitId, "1", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " " << c.text.GetString());
    // A new room and a new message script for each case, so an accepted value or a message does
    // not carry over to the next.
    const auto owned = RadiantRoom();
    CSurface& room = *owned;
    kv::MessageBoxScript boxes;
    boxes.Answer(IDOK);
    ModalHookScope hook([&](CWnd& window) {
      auto& page = KindPageOf<Page>(window);
      page.SetDlgItemText(c.id, c.text);
      window.SendMessage(WM_COMMAND, IDOK);
      // A refused value leaves the sheet up behind the range message.
      if (!boxes.Boxes().empty()) window.SendMessage(WM_COMMAND, IDCANCEL);
    });
    // A refused case is ended by the hook's Cancel, so EditProperties gives false there and true
    // where OK was accepted.
    EXPECT_EQ(room.EditProperties(0), c.accepted);
    EXPECT_EQ(boxes.Boxes().size(), c.accepted ? 0u : 1u);
  }
}

}  // namespace
