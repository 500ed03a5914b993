// Where the view sends mouse and keys, which cursor it shows, and selection-mode picking.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <memory>

#include "OstrelaBIM/Render/GlCapabilities.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/ViewAnimation.h"
#include "OstrelaBIM/Render/ViewPointIcon.h"
#include "OstrelaBIM/UiKit/OwnerMenus.h"
#include "Platform/Core/Profile.h"
#include "Platform/Ui/Menu.h"
#include "TempConfigHome.h"
#include "ViewTestDocument.h"

namespace {

// Calls the view's message handlers directly and checks who received what. Two recording tools,
// one current and one for the dynamic view, note the name and value of the calls that reach them,
// while the test document notes what the view asks of it. Tests change the document's fields
// between messages, since the routing depends on them at the moment a message arrives. The hover
// mark of the view-point icon is global and is cleared before and after a test. Without off-screen
// GL the tests are skipped.
class IGViewInput : public ::testing::Test {
 protected:
  void SetUp() override {
    GlCapabilities() = CGlCapabilities{};
    m_test = std::make_unique<CTestView>(m_document, m_pane);
    // Skipping returns from SetUp and the test body does not run, but TearDown still does, so it
    // must not rely on the view.
    if (!m_test->valid) GTEST_SKIP() << "no off-screen GL";
    m_document.current = &m_tool;
    m_document.dynamicView = &m_dynamicView;
    ViewPointIconHover() = 0;
  }
  void TearDown() override { ViewPointIconHover() = 0; }
  CIGView& View() { return m_test->view; }

  CTempConfigHome m_home;
  // Declared before the document that is built on it, and both before the view, which is therefore
  // destroyed while they still exist.
  CIGPane m_pane;
  CNavigationDocument m_document{m_pane};
  std::unique_ptr<CTestView> m_test;
  // The 510 is the cursor id that ChooseCursorId is expected to give back while this tool is
  // current.
  CRecordingTool m_tool{7, 510};
  CRecordingTool m_dynamicView{kDynamicViewToolNumber, 520};
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(IGViewInput, CtrlAndTheMiddleButtonBorrowTheDynamicView) {
  View().OnMouseMove(0, CPoint(5, 5));
  View().OnMouseMove(MK_CONTROL, CPoint(5, 5));
  View().OnLButtonDown(MK_CONTROL, CPoint(5, 5));
  // The release carries no Ctrl and goes to the current tool, although the press went to the
  // dynamic view: the flags of the message at hand decide, not where the button went down.
  View().OnLButtonUp(MK_LBUTTON, CPoint(5, 5));
  EXPECT_EQ(m_tool.calls, (Calls{"move", "cursor", "lup"}));
  EXPECT_EQ(m_dynamicView.calls, (Calls{"move", "ldown"}));
  // A borrowed move is marked with extra flags on top of the keys held.
  EXPECT_EQ(m_dynamicView.values[0], MK_CONTROL | kBorrowedMoveFlags);

  // The dynamic-view tool itself keeps its Ctrl-clicks.
  m_document.current = &m_dynamicView;
  m_dynamicView.calls.clear();
  View().OnLButtonDown(MK_CONTROL, CPoint(5, 5));
  View().OnMouseMove(MK_CONTROL, CPoint(6, 6));
  EXPECT_EQ(m_dynamicView.calls, (Calls{"ldown", "move"}));
  EXPECT_EQ(m_dynamicView.values[1], MK_CONTROL);

  // Without a tool the middle button still reaches it; nothing else does.
  m_document.current = nullptr;
  m_dynamicView.calls.clear();
  View().OnMButtonDown(MK_MBUTTON, CPoint(5, 5));
  View().OnMButtonUp(0, CPoint(5, 5));
  View().OnLButtonDown(0, CPoint(5, 5));
  View().OnKeyDown('A', 1, 0);
  EXPECT_EQ(m_dynamicView.calls, (Calls{"mdown", "mup"}));
}

TEST_F(IGViewInput, AWorkPlaneDefinedOnTheScreenTakesTheInputFromTheCurrentTool) {
  CRecordingTool grid{43};
  m_document.gridTool = &grid;
  // The current tool stays set in the document all the while; this switch of the view alone turns
  // the input away from it and, set to false, gives it back.
  View().SetInputToGridTool(true);
  View().OnLButtonDown(0, CPoint(5, 5));
  View().OnKeyDown('A', 1, 0);
  EXPECT_EQ(grid.calls, (Calls{"ldown", "key"}));
  EXPECT_TRUE(m_tool.calls.empty());
  View().SetInputToGridTool(false);
  View().OnLButtonDown(0, CPoint(5, 5));
  EXPECT_EQ(m_tool.calls, (Calls{"ldown"}));
}

TEST_F(IGViewInput, RightClicksTheHostOrTheDocumentKeep) {
  struct Case {
    // TRUE from the host lets the click go on to the tool and FALSE keeps it; the document's flag
    // 0x80 keeps it even after a TRUE.
    BOOL hostAnswer;
    DWORD docFlags;
    bool reachesTool;
  } const cases[] = {{TRUE, 0, true}, {FALSE, 0, false}, {TRUE, 0x80, false}};
  for (const Case& c : cases) {
    m_tool.calls.clear();
    m_document.hostAnswer = c.hostAnswer;
    m_document.docFlags = c.docFlags;
    const int fired = m_document.rightClicksFired;
    View().OnRButtonDown(0, CPoint(10, 20));
    // The host is asked in all three cases, also when the document's flag will hold the click
    // back.
    EXPECT_EQ(m_document.rightClicksFired, fired + 1);
    EXPECT_EQ(m_tool.calls == Calls{"rdown"}, c.reachesTool) << c.hostAnswer << " " << c.docFlags;
  }
  // With Ctrl the dynamic-view tool gets it and the host is not asked.
  const int fired = m_document.rightClicksFired;
  View().OnRButtonDown(MK_CONTROL, CPoint(10, 20));
  EXPECT_EQ(m_document.rightClicksFired, fired);
  // These calls were not cleared in the loop, so a single entry also shows that the clicks without
  // Ctrl did not come here.
  EXPECT_EQ(m_dynamicView.calls, (Calls{"rdown"}));
}

TEST_F(IGViewInput, KeysAndTheVideoKey) {
  View().OnKeyDown('V', 1, 0);
  View().OnKeyDown('A', 1, 0);
  View().OnKeyUp('A', 1, 0);
  EXPECT_EQ(m_document.videoToggles, 1);
  // The V is used up by the view itself: the tool sees one key press, the A, and its release.
  EXPECT_EQ(m_tool.calls, (Calls{"key", "keyup"}));
  EXPECT_EQ(m_tool.values[0], UINT('A'));
  View().OnTimer(kToolTimer);
  EXPECT_EQ(m_tool.calls.back(), "timer");
  // Without a 3D mouse its message carries nothing.
  EXPECT_FALSE(View().Has3DMouse());
  EXPECT_EQ(View().On3DMouseEvent(0, 0), 1);
  EXPECT_EQ(View().AnimationTimer(), 0u);
}

TEST_F(IGViewInput, TheGlobeViewTakesTheWheelDragsAndDigits) {
  View().OnMouseWheel(0, 120, CPoint(5, 5));
  EXPECT_TRUE(m_document.globe.empty());  // the model's view zooms as before
  // This pane flag turns the globe view on; the same wheel step before it left the document's
  // globe record empty.
  m_pane.SetFlags(m_pane.GetFlags() | 0x1000000);
  View().OnMouseWheel(0, 120, CPoint(5, 5));
  View().OnMouseWheel(0, -240, CPoint(5, 5));
  // A move without buttons just sets the point the next drag is measured from: (100, 100) to (150,
  // 90) pans by 50, -10.
  View().OnMouseMove(0, CPoint(100, 100));
  View().OnMouseMove(MK_LBUTTON, CPoint(150, 90));
  View().OnMouseMove(MK_LBUTTON | MK_RBUTTON, CPoint(160, 90));  // both buttons: no drag
  View().OnMouseMove(MK_MBUTTON | MK_SHIFT, CPoint(170, 90));    // middle with Shift: no drag
  View().OnMouseMove(MK_MBUTTON, CPoint(175, 95));
  View().OnKeyDown('3', 1, 0);
  // The wheel gives its turn divided by 20: 120 becomes 6 and -240 becomes -12. Moves that do not
  // drag still shift the starting point, so the last pan is 5, 5 from (170, 90) and not 15, 5 from
  // (160, 90).
  EXPECT_EQ(m_document.globe, (Calls{"zoom 6", "zoom -12", "pan 50,-10", "pan 5,5", "wms 3"}));
  // Written while the view is already running and obeyed by the next wheel message, where mode 1
  // turns the sign round.
  kv::Profile("Ostrela", "OstrelaBIM").WriteProfileInt("Settings\\Configuration", "MouseWheelZoomMode", 1);
  View().OnMouseWheel(0, 120, CPoint(5, 5));
  EXPECT_EQ(m_document.globe.back(), "zoom -6");
  kv::Profile("Ostrela", "OstrelaBIM").WriteProfileInt("Settings\\Configuration", "MouseWheelZoomMode", 0);
}

TEST_F(IGViewInput, ViewPointIconTakesTheClickAndTheCursor) {
  EXPECT_EQ(View().ChooseCursorId(), 510);
  m_tool.snapping = true;
  EXPECT_EQ(View().ChooseCursorId(), 510);  // the document's snap cursor of this test is the tool's own
  // Set by hand, as no mouse move over the icon takes place here. It outranks the tool's cursor
  // even while the tool is snapping.
  ViewPointIconHover() = 0x10;
  EXPECT_EQ(View().ChooseCursorId(), 603);
  View().OnLButtonDown(0, CPoint(300, 10));
  EXPECT_EQ(m_document.predefinedViews, (std::vector<int>{0}));
  EXPECT_TRUE(m_tool.calls.empty());
  m_document.current = nullptr;
  EXPECT_EQ(View().ChooseCursorId(), 0);
}

TEST_F(IGViewInput, PickingKeepsTheNearestAndTheEarlierOfEqualDepths) {
  CEntity first, second;
  first.SetHandle(11);
  second.SetHandle(12);
  m_document.entities = {{11, &first}, {12, &second}};
  // Both squares lie at the same depth, so only the order of drawing can decide between them.
  m_document.namedSquares = {{11, 2.0}, {12, 2.0}};
  int handle = 0;
  ASSERT_TRUE(View().PickNearestEntity(POINT{160, 120}, handle));
  EXPECT_EQ(handle, 11);
  EXPECT_FALSE(View().PickNearestEntity(POINT{5, 5}, handle));  // nothing there

  // Names whose entity is gone are skipped.
  m_document.entities.erase(11);
  // The square named 11 is still drawn and still hit; it drops out because the document no longer
  // finds its entity.
  ASSERT_TRUE(View().PickNearestEntity(POINT{160, 120}, handle));
  EXPECT_EQ(handle, 12);
}

TEST_F(IGViewInput, PickingManyOverlappingEntitiesOverflowsNothing) {
  std::vector<std::unique_ptr<CEntity>> entities;
  for (int i = 0; i < 300; ++i) {
    entities.push_back(std::make_unique<CEntity>());
    entities.back()->SetHandle(100 + i);
    // The document gets plain pointers while the vector owns the entities; growing the vector
    // moves the owners, not the entities.
    m_document.entities[100 + i] = entities.back().get();
    m_document.namedSquares.emplace_back(100 + i, -15 + i * 0.1);  // the last is nearest the eye
  }
  unsigned small[256];
  // In selection mode a hit takes at least four values: the number of names, two depths and one
  // name. 300 hits need 1200 where 256 fit, and the overflow is reported as a negative count.
  EXPECT_LT(View().PickEntities(small, 256, POINT{160, 120}, 10, 10, 4), 0);
  int handle = 0;
  ASSERT_TRUE(View().PickNearestEntity(POINT{160, 120}, handle));
  // The nearest square, at -15 + 299 * 0.1 = 14.9, is also drawn last, so a search that lost the
  // later hits would give a lower handle.
  EXPECT_EQ(handle, 399);
  unsigned ignored[16];
  EXPECT_EQ(View().PickEntities(ignored, 16, POINT{160, 120}, 10, 10, 1), 0);  // a kind that draws nothing
}

TEST_F(IGViewInput, ContextMenusShowTheViewsCommandStates) {
  CMenu popup;
  ASSERT_TRUE(popup.CreatePopupMenu());
  popup.AppendMenu(MF_STRING, 12345, "Sin manejador");
  popup.AppendMenu(MF_STRING, 0xF060, "Cerrar");
  View().OnInitMenuPopup(&popup, 0, FALSE);
  // No handler in the view takes this command, so opening the menu greys it.
  EXPECT_TRUE(popup.GetMenuState(12345, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_FALSE(popup.GetMenuState(0xF060, MF_BYCOMMAND) & MF_GRAYED);  // system commands stay
  // The menu is the flat one, its commands with the panel's pictures the document gave them.
  EXPECT_EQ(m_document.menusMapped, 1);
  EXPECT_NE(GetOwnerMenuItemData(popup, 0), 0u);
  // Looked up with at(), which throws if the command was given no picture.
  EXPECT_EQ(MenuItemImages().at(12345).second, 4);
  // Moving over an item is passed to the current tool with the command's id.
  View().OnMenuSelect(MAKEWPARAM(12345, 0), 0);
  EXPECT_EQ(m_tool.calls, (Calls{"select"}));
  EXPECT_EQ(m_tool.values[0], 12345u);
}

TEST_F(IGViewInput, MouseMovesReachTheToolTipsUnlessCtrlIsHeld) {
  class CToolTips : public CWnd {
   public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
      if (message == WM_USER + 7) ++relays;  // the tool tip's relay of a mouse message
      return CWnd::WindowProc(message, wParam, lParam);
    }
    int relays = 0;
  } tips;
  // A real window is needed because the document holds just its handle; the relayed messages come
  // back through WindowProc, where they are counted.
  ASSERT_TRUE(tips.CreateEx(0, "Tips", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  m_document.toolTips = tips.GetSafeHwnd();
  View().OnMouseMove(0, CPoint(5, 5));
  EXPECT_EQ(tips.relays, 0);  // the document's tool tips are off
  // This document flag turns the relaying on. Of the next two moves only the plain one is counted,
  // as Ctrl sends the other to the dynamic view.
  m_document.docFlags = 0x8;
  View().OnMouseMove(0, CPoint(5, 5));
  View().OnMouseMove(MK_CONTROL, CPoint(6, 6));
  EXPECT_EQ(tips.relays, 1);
  // Destroyed while the local object is still whole, so the closing messages find its WindowProc.
  tips.DestroyWindow();
}
