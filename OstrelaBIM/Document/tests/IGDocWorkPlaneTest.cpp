// The panes' work planes through the document: flags, steps, the plane set directly or from the
// selection, and the grid dialog.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "OstrelaBIM/Document/HostPopupMenu.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "SnapTestScene.h"

namespace {

using CWorkPlaneScene = CSnapScene;

}  // namespace

TEST_F(CWorkPlaneScene, EveryFlagBitSetsAndClearsOnce) {
  m_doc.m_panes[1].m_workPlane.m_flags = 0;
  for (const DWORD bit : {0x1u, 0x2u, 0x10u, 0x20u, 0x40u, 0x80u, 0x100u, 0x40000u, 0x80000000u}) {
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
  EXPECT_EQ(m_doc.m_panes[0].m_workPlane.m_flags, CWorkPlane::kStepIncrements) << "other panes untouched";
}

TEST_F(CWorkPlaneScene, AMaskCountsAsSetOnlyWhenAllItsBitsAre) {
  CWorkPlane& plane = m_doc.m_panes[2].m_workPlane;
  plane.m_flags = 0x1;
  EXPECT_FALSE(m_doc.IsWorkPlaneFlagSet(0x3, 2));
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
  EXPECT_TRUE(m_doc.IsWorkPlaneFlagSet(0x1, 0));
  EXPECT_EQ(m_doc.SetWorkPlaneFlag(0x1, true, 7), 0);
  EXPECT_FALSE(m_doc.IsWorkPlaneFlagSet(0x1, 7));
  EXPECT_EQ(m_doc.SetWorkPlaneSteps(1, 1, 1, -1), 0);
}

TEST_F(CWorkPlaneScene, StepsChangeOnlyToOtherPositiveValues) {
  CWorkPlane& plane = m_doc.m_panes[0].m_workPlane;
  m_doc.SetModifiedFlag(FALSE);
  EXPECT_EQ(m_doc.SetWorkPlaneSteps(plane.m_stepX, plane.m_stepY + 1e-9, plane.m_stepZ, 0), 0);
  EXPECT_FALSE(m_doc.IsModified());
  EXPECT_EQ(m_doc.SetWorkPlaneSteps(0.5, 0.25, 2, 0), 1);
  EXPECT_TRUE(m_doc.IsModified());
  EXPECT_DOUBLE_EQ(plane.m_stepY, 0.25);
  const double refused[3][3] = {{0, 1, 1}, {1, -1, 1}, {1, 1, -0.001}};
  for (const auto& steps : refused) EXPECT_EQ(m_doc.SetWorkPlaneSteps(steps[0], steps[1], steps[2], 0), 0);
  EXPECT_DOUBLE_EQ(plane.m_stepX, 0.5);
}

TEST_F(CWorkPlaneScene, ThePlaneChangesWhenItDiffers) {
  const double same[4] = {0, 0, 1 + 1e-9, 0};
  m_doc.SetModifiedFlag(FALSE);
  EXPECT_EQ(m_doc.SetWorkPlane(same, 0), 0);
  EXPECT_FALSE(m_doc.IsModified());
  const double raised[4] = {0, 0, 2, -6};
  EXPECT_EQ(m_doc.SetWorkPlane(raised, 0), 1);
  EXPECT_TRUE(m_doc.IsModified());
  EXPECT_DOUBLE_EQ(m_doc.m_panes[0].m_workPlane.m_offset, 3);
  const double unit[4] = {0, 0, 1, -3};
  EXPECT_TRUE(m_doc.m_panes[0].IsWorkPlaneEqualTo(unit));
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
  EXPECT_NEAR(std::abs(plane.m_plane[2]), 1, 1e-9);
  EXPECT_NEAR(std::abs(plane.m_offset), 5, 1e-9);
  const CVector origin = CVector(10, 20, 5) * plane.m_worldToGrid;
  EXPECT_NEAR(origin.x, 0, 1e-9);
  EXPECT_NEAR(origin.y, 0, 1e-9);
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
  m_doc.AddView(&m_view);
  for (const short pane : {0, 1, 2}) EXPECT_EQ(m_doc.GetPaneView(pane), nullptr) << pane;
  EXPECT_EQ(m_doc.GetPaneView(CIGDoc::kActivePane), m_doc.GetView());
  EXPECT_EQ(m_doc.GridDialog(nullptr, 0, false), 0);
  m_doc.RemoveView(&m_view);
}

TEST(FindEntityIndexByHandle, FirstMatchOrMinusOne) {
  CEntity a, b, c;
  a.SetHandle(5);
  b.SetHandle(9);
  c.SetHandle(9);
  EXPECT_EQ(FindEntityIndexByHandle({}, 5), -1);
  EXPECT_EQ(FindEntityIndexByHandle({&a, nullptr, &b, &c}, 9), 2);
  EXPECT_EQ(FindEntityIndexByHandle({&a, &b}, 4), -1);
}

TEST_F(CWorkPlaneScene, AChangeOfTheFlagsRefillsThePanelsPages) {
  CRecordingWindows windows;
  m_doc.SetDocumentWindows(&windows);
  m_doc.SetWorkPlaneFlag(0x2, true, 0);
  EXPECT_EQ(windows.marked, panel_pages::kSelectionPages | panel_pages::kView);
  windows.marked = 0;
  m_doc.SetWorkPlaneFlag(0x2, true, 0);
  EXPECT_EQ(windows.marked, 0u) << "nothing changed";
  m_doc.SetDocumentWindows(nullptr);
}

TEST(SmallQueries, PopupMenuItemsAreFoundInMenuOrder) {
  CTempConfigHome home;
  CIGDoc doc;
  EXPECT_EQ(doc.FindPopupMenuItem(35000), nullptr) << "no menus defined";
  auto first = std::make_shared<CHostPopupMenu>(), second = std::make_shared<CHostPopupMenu>();
  first->m_items = {{35000, "Uno", false}, {0, "", true}, {35001, "Dos", false}};
  second->m_items = {{35100, "Tres", false}, {35001, "Repetido", false}};
  doc.m_popupMenus = {first, second};
  struct Case {
    UINT command;
    const char* text;  // null: not found
    const CHostPopupMenu* menu;
  } const cases[] = {
      {35000, "Uno", first.get()}, {35001, "Dos", first.get()}, {35100, "Tres", second.get()},
      {0, nullptr, nullptr},  // a separator is no item
      {35200, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    const CHostPopupMenu* menu = nullptr;
    const CHostPopupMenuItem* item = doc.FindPopupMenuItem(c.command, &menu);
    if (!c.text) {
      EXPECT_EQ(item, nullptr) << c.command;
      continue;
    }
    ASSERT_NE(item, nullptr) << c.command;
    EXPECT_EQ(item->text, c.text);
    EXPECT_EQ(menu, c.menu) << c.command;
  }
  doc.m_popupMenus[0].reset();
  EXPECT_EQ(doc.FindPopupMenuItem(35001)->text, "Repetido") << "an undefined menu is skipped";
}

TEST(SmallQueries, TheToolTipTextChangesUntilTheLabelShowsIt) {
  CTempConfigHome home;
  CIGDoc doc;
  EXPECT_FALSE(doc.IsToolTipTextChanged());
  doc.m_infoLabelTexts[0] = "Tubo 1000";
  EXPECT_TRUE(doc.IsToolTipTextChanged());
  doc.m_infoLabelTexts[1] = "Tubo 1000";
  EXPECT_FALSE(doc.IsToolTipTextChanged());
}

TEST_F(CWorkPlaneScene, TheFramesViewGivesPaneZeroItsGridListAndCompilesItWhenShown) {
  CWorkPlane& plane = m_doc.m_panes[0].m_workPlane;
  plane.m_flags |= CWorkPlane::kGridShown;
  m_doc.m_panes[1].m_workPlane.m_gridList = 0;
  m_doc.OnViewContextReady(m_view);
  EXPECT_EQ(plane.m_gridList, ViewListBase() + kWorkPlaneList);
  EXPECT_TRUE(glIsList(plane.m_gridList));
  EXPECT_EQ(m_doc.m_panes[1].m_workPlane.m_gridList, 0u);
}
