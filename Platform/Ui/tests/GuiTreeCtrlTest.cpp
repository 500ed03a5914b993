// The tree view on the toolkit's tree: what lies under a point and where an item is shown, as a
// right click needs them.
#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/TreeCtrl.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// Builds real tree controls inside a top-level frame, shows them and waits for idle before reading
// any geometry, because label rectangles are only compared once the toolkit has laid the items
// out. The tests go in through the control's own calls, through window messages and, for check
// boxes, through simulated mouse and keyboard input. What comes back is read as hit-test flags,
// item rectangles and the change notices that CArbolMarcas collects as parent. Each test destroys
// its frame at the end, after the last look at the tree.
TEST(GuiTreeCtrlTest, HitTestAndItemRectangleFollowTheShownItems) {
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Obra", WS_OVERLAPPEDWINDOW, CRect(40, 40, 340, 340), nullptr, 0));
  CTreeCtrl tree;
  ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, CRect(0, 0, 300, 300), &frame, 7));
  const HTREEITEM obra = tree.InsertItem("Obra");
  const HTREEITEM muros = tree.InsertItem("Muros", obra);
  const HTREEITEM hidden = tree.InsertItem("Cotas");
  tree.InsertItem("Oculta", hidden);
  tree.Expand(obra, TVE_EXPAND);
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();

  CRect label, whole;
  ASSERT_TRUE(tree.GetItemRect(muros, &label, TRUE));
  ASSERT_TRUE(tree.GetItemRect(muros, &whole, FALSE));
  EXPECT_GT(label.Width(), 0);
  EXPECT_LE(whole.left, label.left);
  EXPECT_GE(whole.right, label.right);
  EXPECT_FALSE(tree.GetItemRect(tree.GetChildItem(hidden), &label, TRUE)) << "a collapsed parent hides its child";

  struct Case {
    CPoint point;
    HTREEITEM item;
    UINT flag;
  };
  // The call expected to fail above was handed the same rectangle, so it is read afresh before the
  // test points are derived from it.
  ASSERT_TRUE(tree.GetItemRect(muros, &label, TRUE));
  // Three rows are shown: Obra, Muros and Cotas. The label's centre hits the label, 40 pixels past
  // its right end is still the same item's row, and y = 290 in a tree 300 high lies below the last
  // row, where no item is found.
  const Case cases[] = {
      {label.CenterPoint(), muros, TVHT_ONITEMLABEL},
      {CPoint(label.right + 40, label.CenterPoint().y), muros, TVHT_ONITEMRIGHT},
      {CPoint(label.left, 290), nullptr, TVHT_NOWHERE},
  };
  for (const Case& c : cases) {
    UINT flags = 0;
    EXPECT_EQ(tree.HitTest(c.point, &flags), c.item) << c.point.x << "," << c.point.y;
    // Only the expected bit is tested, so a hit may carry further flags.
    EXPECT_NE(flags & c.flag, 0u) << std::hex << flags;
  }
  frame.DestroyWindow();
}

// A bold item is shown in the bold face: its label is wider than the same text in the plain one.
TEST(GuiTreeCtrlTest, BoldItemsAreShownBold) {
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Red", WS_OVERLAPPEDWINDOW, CRect(40, 40, 340, 340), nullptr, 0));
  CTreeCtrl tree;
  ASSERT_TRUE(tree.Create(WS_VISIBLE, CRect(0, 0, 300, 300), &frame, 7));
  // Both items have the same text, so any difference in width below comes from the face alone.
  const HTREEITEM plain = tree.InsertItem("TUB07 -> (-1,50m)");
  const HTREEITEM bold = tree.InsertItem("TUB07 -> (-1,50m)");
  ASSERT_TRUE(tree.SetItemState(bold, TVIS_BOLD, TVIS_BOLD));
  EXPECT_EQ(tree.GetItemState(bold, TVIS_BOLD), TVIS_BOLD);
  EXPECT_EQ(tree.GetItemState(plain, TVIS_BOLD), 0u);
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  CRect plainLabel, boldLabel;
  ASSERT_TRUE(tree.GetItemRect(plain, &plainLabel, TRUE));
  ASSERT_TRUE(tree.GetItemRect(bold, &boldLabel, TRUE));
  EXPECT_GT(boldLabel.Width(), plainLabel.Width());
  frame.DestroyWindow();
}

// Check boxes: each item starts unchecked; a click on an item's box and Space on the selected item
// turn it and tell the parent the states before and after.
class CArbolMarcas : public CWnd {
 public:
  std::vector<std::pair<HTREEITEM, UINT>> cambios;  // item, new state image

 protected:
  // Takes only TVN_ITEMCHANGED and leaves other notices unhandled by returning FALSE. A notice
  // whose old and new states are equal fails the running test from in here.
  BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
    const auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header->code != TVN_ITEMCHANGED) return FALSE;
    const auto* cambio = reinterpret_cast<const NMTVITEMCHANGE*>(header);
    EXPECT_NE(cambio->uStateOld, cambio->uStateNew);
    // The state image index sits from bit 12 up: 0x2000 >> 12 gives 2, the checked box, and 0x1000
    // >> 12 gives 1, the unchecked one.
    cambios.emplace_back(cambio->hItem, cambio->uStateNew >> 12);
    *result = 0;
    return TRUE;
  }
};

TEST(GuiTreeCtrlTest, CheckBoxesTurnOnAClickOrSpaceAndTellTheParent) {
  CArbolMarcas frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Tipos", WS_OVERLAPPEDWINDOW, CRect(40, 40, 340, 340), nullptr, 0));
  CTreeCtrl tree;
  ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_CHECKBOXES, CRect(0, 0, 300, 300), &frame, 7));
  const HTREEITEM lineas = tree.InsertItem("Línea (3)");
  const HTREEITEM simbolos = tree.InsertItem("Símbolo (2)");
  EXPECT_FALSE(tree.GetCheck(lineas));
  // Unchecked is state image 1, not 0; 0 would mean an item without a box.
  EXPECT_EQ(tree.GetItemState(lineas, TVIS_STATEIMAGEMASK), 1u << 12);
  // A check set from code sends no notice: the expected list at the end has no {simbolos, 2}
  // entry.
  ASSERT_TRUE(tree.SetCheck(simbolos));
  EXPECT_TRUE(tree.GetCheck(simbolos));
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();

  // The box lies left of the item's picture and label.
  CRect label;
  ASSERT_TRUE(tree.GetItemRect(lineas, &label, TRUE));
  // Eight pixels left of the label should fall on the box; the hit test confirms it before the
  // click relies on it.
  CPoint caja(label.left - 8, label.CenterPoint().y);
  UINT donde = 0;
  ASSERT_EQ(tree.HitTest(caja, &donde), lineas);
  EXPECT_NE(donde & TVHT_ONITEMSTATEICON, 0u) << std::hex << donde;
  // The hit test takes client coordinates but the simulator moves the real pointer on the screen,
  // so the point is converted only after the hit test.
  tree.ClientToScreen(&caja);
  wxUIActionSimulator persona;
  persona.MouseMove(caja.x, caja.y);
  kv::WaitForIdle();
  persona.MouseClick();
  kv::WaitForIdle();
  EXPECT_TRUE(tree.GetCheck(lineas));
  EXPECT_TRUE(kv::CaptureWindow(frame.m_hWnd, kv::test::ScreenshotPath("arbol-casillas.png")));

  // Space goes to the focused window and acts on its selected item, so both selection and focus
  // are set first. The item was checked above, so the key clears it.
  tree.SelectItem(simbolos);
  tree.SetFocus();
  kv::WaitForIdle();
  persona.Char(WXK_SPACE);
  kv::WaitForIdle();
  EXPECT_FALSE(tree.GetCheck(simbolos));
  const std::vector<std::pair<HTREEITEM, UINT>> esperados = {{lineas, 2u}, {simbolos, 1u}};
  EXPECT_EQ(frame.cambios, esperados);
  frame.DestroyWindow();
}

// A tree narrower than its items scrolls sideways a line at a time and back to its left end, never
// past it.
TEST(GuiTreeCtrlTest, WmHScrollMovesTheItemsSideways) {
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Obra", WS_OVERLAPPEDWINDOW, CRect(40, 40, 240, 240), nullptr, 0));
  CTreeCtrl tree;
  ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, CRect(0, 0, 120, 150), &frame, 7));
  const HTREEITEM item = tree.InsertItem("Compresores de tornillo con secador frigorífico integrado");
  frame.ShowWindow(SW_SHOW);
  kv::WaitForIdle();
  // Waits for idle so that a scroll just sent has taken effect, then gives the label's left edge
  // in the tree. Scrolling right makes this value smaller.
  const auto left = [&] {
    kv::WaitForIdle();
    CRect label;
    EXPECT_TRUE(tree.GetItemRect(item, &label, TRUE));
    return label.left;
  };
  const int start = left();
  tree.SendMessage(WM_HSCROLL, SB_LINELEFT);
  EXPECT_EQ(left(), start) << "the left end is as far as it goes";
  tree.SendMessage(WM_HSCROLL, SB_LINERIGHT);
  // The line step is measured, not assumed. The check that it is positive keeps the multiples
  // below from holding trivially with a step of 0.
  const int step = start - left();
  ASSERT_GT(step, 0);
  tree.SendMessage(WM_HSCROLL, SB_LINERIGHT);
  tree.SendMessage(WM_HSCROLL, SB_LINERIGHT);
  // One step was taken while measuring and two more here, hence three; the single step back then
  // leaves two.
  EXPECT_EQ(left(), start - 3 * step);
  tree.SendMessage(WM_HSCROLL, SB_LINELEFT);
  EXPECT_EQ(left(), start - 2 * step);
  tree.SendMessage(WM_HSCROLL, SB_LEFT);
  EXPECT_EQ(left(), start);
  frame.DestroyWindow();
}

}  // namespace
