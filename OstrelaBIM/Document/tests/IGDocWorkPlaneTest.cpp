// The panes' work planes through the document: flags, steps, the plane set directly or from the
// selection, and the grid dialog.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "Platform/Ui/Menu.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "SnapTestScene.h"

namespace {

using CWorkPlaneScene = CSnapScene;

}  // namespace

TEST_F(CWorkPlaneScene, EveryFlagBitSetsAndClearsOnce) {
  // The bits start from zero so that every round can end by comparing the whole word with 0. For
  // 0x10 the flags go 0, 0x10, 0x10 again, then 0 twice.
  m_doc.m_panes[1].m_workPlane.m_flags = 0;
  for (const DWORD bit : {0x1u, 0x2u, 0x10u, 0x20u, 0x40u, 0x80u, 0x100u, 0x40000u, 0x80000000u}) {
    // The document's modified mark is cleared before each setting call, so the check after it
    // speaks of that call alone: a real change marks the document, a repeated one doesn't.
    m_doc.SetModifiedFlag(FALSE);
    EXPECT_EQ(m_doc.SetWorkPlaneFlag(bit, true, 1), 1) << bit;
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_TRUE(m_doc.IsWorkPlaneFlagSet(bit, 1));
    m_doc.SetModifiedFlag(FALSE);
    EXPECT_EQ(m_doc.SetWorkPlaneFlag(bit, true, 1), 0) << bit;
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(m_doc.SetWorkPlaneFlag(bit, false, 1), 1) << bit;
    EXPECT_EQ(m_doc.SetWorkPlaneFlag(bit, false, 1), 0) << bit;
    EXPECT_EQ(m_doc.m_panes[1].m_workPlane.m_flags, 0u);
  }
  // Pane 0 still holds the flags the scene gave it, which shows that the pane argument confines
  // the change.
  EXPECT_EQ(m_doc.m_panes[0].m_workPlane.m_flags, CWorkPlane::kStepIncrements) << "other panes untouched";
}

TEST_F(CWorkPlaneScene, AMaskCountsAsSetOnlyWhenAllItsBitsAre) {
  CWorkPlane& plane = m_doc.m_panes[2].m_workPlane;
  plane.m_flags = 0x1;
  EXPECT_FALSE(m_doc.IsWorkPlaneFlagSet(0x3, 2));
  // With only bit 0x1 set, the mask 0x3 counts as not set. Clearing it therefore answers 0 and
  // leaves 0x1 alone, while setting it is a change and adds the second bit.
  EXPECT_EQ(m_doc.SetWorkPlaneFlag(0x3, false, 2), 0);
  EXPECT_EQ(plane.m_flags, 0x1u);
  EXPECT_EQ(m_doc.SetWorkPlaneFlag(0x3, true, 2), 1);
  EXPECT_EQ(plane.m_flags, 0x3u);
  EXPECT_EQ(m_doc.SetWorkPlaneFlag(0x3, false, 2), 1);
  EXPECT_EQ(plane.m_flags, 0u);
}

TEST_F(CWorkPlaneScene, PaneCodes) {
  // Without an active view the active pane is pane 0; a code outside 0 to 3 names no pane.
  EXPECT_EQ(m_doc.SetWorkPlaneFlag(0x1, true, 3), 1);
  // The flag written through code 3 is read back through code 0, which proves that both codes
  // reach the same pane here.
  EXPECT_TRUE(m_doc.IsWorkPlaneFlagSet(0x1, 0));
  EXPECT_EQ(m_doc.SetWorkPlaneFlag(0x1, true, 7), 0);
  EXPECT_FALSE(m_doc.IsWorkPlaneFlagSet(0x1, 7));
  EXPECT_EQ(m_doc.SetWorkPlaneSteps(1, 1, 1, -1), 0);
}

TEST_F(CWorkPlaneScene, StepsChangeOnlyToOtherPositiveValues) {
  CWorkPlane& plane = m_doc.m_panes[0].m_workPlane;
  m_doc.SetModifiedFlag(FALSE);
  // A difference of 1e-9 is within the tolerance, so the steps count as unchanged and the document
  // stays unmodified.
  EXPECT_EQ(m_doc.SetWorkPlaneSteps(plane.m_stepX, plane.m_stepY + 1e-9, plane.m_stepZ, 0), 0);
  EXPECT_FALSE(m_doc.IsModified());
  EXPECT_EQ(m_doc.SetWorkPlaneSteps(0.5, 0.25, 2, 0), 1);
  EXPECT_TRUE(m_doc.IsModified());
  EXPECT_DOUBLE_EQ(plane.m_stepY, 0.25);
  // Each row spoils a different axis, once with zero and twice with a negative value. One bad step
  // is enough to refuse all three.
  const double refused[3][3] = {{0, 1, 1}, {1, -1, 1}, {1, 1, -0.001}};
  for (const auto& steps : refused) EXPECT_EQ(m_doc.SetWorkPlaneSteps(steps[0], steps[1], steps[2], 0), 0);
  // The last two rows offered 1 for X, so a value still at 0.5 shows that a refused call stores
  // none of its steps.
  EXPECT_DOUBLE_EQ(plane.m_stepX, 0.5);
}

TEST_F(CWorkPlaneScene, ThePlaneChangesWhenItDiffers) {
  // A plane is given by the four coefficients of ax + by + cz + d = 0. This one is the starting
  // plane z = 0 with a normal too slightly off to count as a change.
  const double same[4] = {0, 0, 1 + 1e-9, 0};
  m_doc.SetModifiedFlag(FALSE);
  EXPECT_EQ(m_doc.SetWorkPlane(same, 0), 0);
  EXPECT_FALSE(m_doc.IsModified());
  // 2z - 6 = 0 is the plane z = 3. Dividing by the normal's length 2 gives (0, 0, 1, -3), and the
  // stored offset is 3, opposite in sign to the fourth coefficient.
  const double raised[4] = {0, 0, 2, -6};
  EXPECT_EQ(m_doc.SetWorkPlane(raised, 0), 1);
  EXPECT_TRUE(m_doc.IsModified());
  EXPECT_DOUBLE_EQ(m_doc.m_panes[0].m_workPlane.m_offset, 3);
  const double unit[4] = {0, 0, 1, -3};
  EXPECT_TRUE(m_doc.m_panes[0].IsWorkPlaneEqualTo(unit));
  // The same plane in unit form is no change, because planes are compared after scaling and not
  // coefficient by coefficient.
  EXPECT_EQ(m_doc.SetWorkPlane(unit, 0), 0);
}

TEST_F(CWorkPlaneScene, ThePlaneFromTheSelection) {
  m_doc.SetModifiedFlag(FALSE);
  EXPECT_EQ(m_doc.SetWorkPlaneFromSelectedEnts(0, m_view), 0) << "nothing selected";
  EXPECT_FALSE(m_doc.IsModified());

  // A face has no coordinate system of its own: the plane through it, the grid's origin at its
  // first corner and its X axis towards the second.
  CFace3D* face = AddFace(10, 20, 30, 40, 5);
  m_doc.m_selection.AddEntity(face);
  EXPECT_EQ(m_doc.SetWorkPlaneFromSelectedEnts(0, m_view), 1);
  EXPECT_TRUE(m_doc.IsModified());
  const CWorkPlane& plane = m_doc.m_panes[0].m_workPlane;
  // The face's normal may point up or down, and the offset changes sign with it, so both are
  // compared without their sign.
  EXPECT_NEAR(std::abs(plane.m_plane[2]), 1, 1e-9);
  EXPECT_NEAR(std::abs(plane.m_offset), 5, 1e-9);
  // The matrix takes world points to grid coordinates, so the face's first corner has to land on
  // the grid's origin.
  const CVector origin = CVector(10, 20, 5) * plane.m_worldToGrid;
  EXPECT_NEAR(origin.x, 0, 1e-9);
  EXPECT_NEAR(origin.y, 0, 1e-9);
  // The second corner must lie on the grid's positive X axis. Its distance along the axis isn't
  // checked, only the direction.
  const CVector along = CVector(30, 20, 5) * plane.m_worldToGrid;
  EXPECT_NEAR(along.y, 0, 1e-9);
  EXPECT_GT(along.x, 0);
}

TEST_F(CWorkPlaneScene, TheGridDialogNeedsAVisibleView) {
  EXPECT_EQ(m_doc.GridDialog(nullptr, 0, false), 0);
  EXPECT_EQ(m_doc.GridDialog(nullptr, 3, true), 0);
  EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(CWorkPlaneScene, AViewWithoutAShownWindowShowsNoPane) {
  // The view is attached but its window isn't shown. The numbered panes then give no view, while
  // the active pane's code still answers whatever GetView() does.
  m_doc.AddView(&m_view);
  for (const short pane : {0, 1, 2}) EXPECT_EQ(m_doc.GetPaneView(pane), nullptr) << pane;
  EXPECT_EQ(m_doc.GetPaneView(CIGDoc::kActivePane), m_doc.GetView());
  EXPECT_EQ(m_doc.GridDialog(nullptr, 0, false), 0);
  // The view belongs to the fixture and was only lent to the document, so it is taken out again
  // before the test ends.
  m_doc.RemoveView(&m_view);
}

TEST(FindEntityIndexByHandle, FirstMatchOrMinusOne) {
  CEntity a, b, c;
  a.SetHandle(5);
  b.SetHandle(9);
  c.SetHandle(9);
  EXPECT_EQ(FindEntityIndexByHandle({}, 5), -1);
  // The null entry is passed over but still takes up index 1, so the first handle 9 is at index 2.
  // The second one, at index 3, is never the answer.
  EXPECT_EQ(FindEntityIndexByHandle({&a, nullptr, &b, &c}, 9), 2);
  EXPECT_EQ(FindEntityIndexByHandle({&a, &b}, 4), -1);
}

TEST_F(CWorkPlaneScene, AChangeOfTheFlagsRefillsThePanelsPages) {
  CRecordingWindows windows;
  m_doc.SetDocumentWindows(&windows);
  m_doc.SetWorkPlaneFlag(0x2, true, 0);
  EXPECT_EQ(windows.marked, panel_pages::kSelectionPages | panel_pages::kView);
  // The record is emptied by hand, so that a mark left by the repeated call would show.
  windows.marked = 0;
  m_doc.SetWorkPlaneFlag(0x2, true, 0);
  EXPECT_EQ(windows.marked, 0u) << "nothing changed";
  // The recorder lives on this function's stack, so the document has to let go of it before it is
  // destroyed.
  m_doc.SetDocumentWindows(nullptr);
}

TEST(SmallQueries, PopupMenuItemsAreFoundInMenuOrder) {
  // Declared before the document, so that it is in place when the document is built and is
  // destroyed after it.
  CTempConfigHome home;
  CIGDoc doc;
  EXPECT_EQ(doc.FindPopupMenuItem(35000), nullptr) << "no menus defined";
  ASSERT_TRUE(doc.ResetPopupMenu(0));
  doc.AddPopupMenuItem(0, 7, 70, "Uno", 0, 0);
  doc.AddPopupMenuSeparator(0);
  doc.AddPopupMenuItem(0, 8, 80, "Dos", 0, 0);
  ASSERT_TRUE(doc.ResetPopupMenu(1));
  doc.AddPopupMenuItem(1, 9, 90, "Tres", 0, 0);
  const CPopupMenuDef* first = &doc.m_popupMenus[0];
  const CPopupMenuDef* second = &doc.m_popupMenus[1];
  // Ids count from 35000 for menu 0 and from 35100 for menu 1, and separators take none: "Dos" is
  // the third entry of its menu but has id 35001.
  struct Case {
    UINT command;
    const char* text;  // null: not found
    const CPopupMenuDef* menu;
  } const cases[] = {
      {35000, "Uno", first}, {35001, "Dos", first}, {35100, "Tres", second},
      {0, nullptr, nullptr},  // a separator is no item
      {35200, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    // Starts at null, so a match further down proves that the search filled it in.
    const CPopupMenuDef* menu = nullptr;
    const CItemMenuDef* item = doc.FindPopupMenuItem(c.command, &menu);
    if (!c.text) {
      EXPECT_EQ(item, nullptr) << c.command;
      continue;
    }
    ASSERT_NE(item, nullptr) << c.command;
    EXPECT_EQ(item->m_strText, c.text);
    EXPECT_EQ(menu, c.menu) << c.command;
  }
}

TEST(PopupMenuDefinitions, NumberTheirCommandsFromTheirMenuAndBuildInOrder) {
  CTempConfigHome home;
  CIGDoc doc;
  EXPECT_TRUE(doc.AddPopupMenuItem(0, 1, 2, "Antes", 3, 4));
  // ResetPopupMenu is what gives a menu its first id, so it has to come before the items are
  // added.
  EXPECT_EQ(doc.m_popupMenus[0].m_aItems.back()->m_nId, 0) << "without a reset the numbering starts at 0";
  ASSERT_TRUE(doc.ResetPopupMenu(0));
  // The reset also drops "Antes", which is why the count below is four and not five.
  EXPECT_TRUE(doc.m_popupMenus[0].m_aItems.empty());
  doc.SetPopupMenuName(0, "Anfitrión");
  doc.SetPopupMenuOptions(0, 2);
  doc.AddPopupMenuItem(0, 1, 2, "Uno", 3, 4);
  doc.AddPopupMenuSeparator(0);
  doc.AddPopupMenuItem(0, 1, 2, "Dos", 3, 4);
  doc.AddPopupMenuItem(0, 1, 2, "Tres", 3, 4);
  const CPopupMenuDef& menu = doc.m_popupMenus[0];
  EXPECT_EQ(menu.m_strName, "Anfitrión");
  EXPECT_EQ(menu.m_nOptions, 2);
  ASSERT_EQ(menu.m_aItems.size(), 4u);
  EXPECT_EQ(menu.m_aItems[0]->m_nId, 35000);
  EXPECT_TRUE(menu.m_aItems[1]->m_bSeparator);
  EXPECT_EQ(menu.m_aItems[1]->m_nId, 0) << "a separator takes no id";
  EXPECT_EQ(menu.m_aItems[1]->m_nData4, -1);
  EXPECT_EQ(menu.m_aItems[2]->m_nId, 35001);
  EXPECT_EQ(menu.m_aItems[3]->m_nId, 35002);
  // The number after the menu index ends up in m_nData1 and the last argument in m_nData4. The
  // separator above has -1 there instead.
  EXPECT_EQ(menu.m_aItems[3]->m_nData1, 1);
  EXPECT_EQ(menu.m_aItems[3]->m_nData4, 4);

  CMenu built;
  ASSERT_TRUE(menu.BuildMenu(built));
  ASSERT_EQ(built.GetMenuItemCount(), 4);
  // The separator keeps its place in the built menu and reports id 0, so the ids line up with the
  // positions.
  const UINT ids[] = {35000, 0, 35001, 35002};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(built.GetMenuItemID(i), ids[i]) << i;
  CString text;
  // Position 2 counts the separator at position 1, hence "Dos" and not "Tres".
  built.GetMenuString(2, text, MF_BYPOSITION);
  EXPECT_EQ(text, "Dos");
  CMenu none;
  EXPECT_FALSE(doc.m_popupMenus[1].BuildMenu(none)) << "an empty definition builds nothing";

  // There are two menus, 0 and 1, and these are the indices just outside them. Every call that
  // defines a menu refuses both.
  for (const int wrong : {-1, 2}) {
    EXPECT_FALSE(doc.ResetPopupMenu(wrong));
    EXPECT_FALSE(doc.AddPopupMenuItem(wrong, 1, 2, "x", 3, 4));
    EXPECT_FALSE(doc.AddPopupMenuSeparator(wrong));
    EXPECT_FALSE(doc.SetPopupMenuName(wrong, "x"));
    EXPECT_FALSE(doc.SetPopupMenuOptions(wrong, 1));
  }
  // A full menu 0 stops before the ids of menu 1.
  for (int i = 0; i < 200; ++i) doc.AddPopupMenuItem(0, 0, 0, "n", 0, 0);
  // The limit counts the four entries already there, separator included, and the surplus items are
  // dropped.
  EXPECT_EQ(menu.m_aItems.size(), std::size_t(CPopupMenuDef::kMaxItems));
  // An id of 35100 in menu 0 would also be that of the first item in menu 1, and a search by
  // command could no longer tell them apart.
  EXPECT_LT(menu.m_aItems.back()->m_nId, 35100);
}

TEST(SmallQueries, TheToolTipTextChangesUntilTheLabelShowsIt) {
  CTempConfigHome home;
  CIGDoc doc;
  EXPECT_FALSE(doc.IsToolTipTextChanged());
  // Slot 0 holds the wanted text and slot 1 the one on the label. The text counts as changed while
  // the two differ.
  doc.m_infoLabelTexts[0] = "Tubo 1000";
  EXPECT_TRUE(doc.IsToolTipTextChanged());
  doc.m_infoLabelTexts[1] = "Tubo 1000";
  EXPECT_FALSE(doc.IsToolTipTextChanged());
}

TEST_F(CWorkPlaneScene, TheFramesViewGivesPaneZeroItsGridListAndCompilesItWhenShown) {
  CWorkPlane& plane = m_doc.m_panes[0].m_workPlane;
  plane.m_flags |= CWorkPlane::kGridShown;
  // Cleared first, so that a list number given to pane 1 by mistake would show at the end.
  m_doc.m_panes[1].m_workPlane.m_gridList = 0;
  m_doc.OnViewContextReady(m_view);
  EXPECT_EQ(plane.m_gridList, ViewListBase() + kWorkPlaneList);
  // The number alone would already satisfy the check above. This asks OpenGL whether a list really
  // exists under it, which needs a current context.
  EXPECT_TRUE(glIsList(plane.m_gridList));
  EXPECT_EQ(m_doc.m_panes[1].m_workPlane.m_gridList, 0u);
}
