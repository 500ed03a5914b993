// The document's and panes' state through the dispatch table of a sited control.
#include <gtest/gtest.h>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/WorkPlane.h"
#include "Platform/Core/Profile.h"
#include "Platform/Ui/CmdTarget.h"

namespace {

using bim::test::SitedControl;
using Values = std::vector<double>;

// Adds nothing to SitedControl; it only gives these tests a suite name of their own.
class DocumentStateMethods : public SitedControl {};

}  // namespace

TEST_F(DocumentStateMethods, ColourIndexOfAnRgbValue) {
  CColorTable& colours = Document().m_colours;
  // One grey fills entries 1 to 255, so the few set afterwards are the only ones that can win a
  // nearest match for a reddish colour.
  for (short i = 1; i <= 255; ++i) colours.SetColor(i, RGB(0x80, 0x80, 0x80));
  colours.SetColor(1, RGB(0xFF, 0, 0));
  colours.SetColor(3, RGB(1, 2, 3));
  colours.SetColor(4, RGB(1, 2, 3));
  colours.SetColor(9, RGB(0x18, 0, 0));
  colours.SetColor(5, RGB(0x08, 0, 0));
  struct Case {
    LONG rgb;
    SHORT index;
  };
  // Red is in the low byte, so 0x0000FF is the pure red of entry 1. Black, white and -1 do not go
  // by nearness: entry 5 is nearer to black than the grey in entry 7, yet 7 is the answer, and
  // white gives 255 although that entry is grey too. For RGB(0x10, 0, 0), entries 5 and 9 are each
  // 8 away.
  const Case cases[] = {
      {0x0000FF, 1}, {-1, 256}, {0, 7}, {0xFFFFFF, 255},
      {RGB(1, 2, 3), 3},     // the first exact entry
      {RGB(0x10, 0, 0), 5},  // 5 and 9 equally near: the lower
      {RGB(0xF0, 0x10, 0), 1},
  };
  for (const Case& c : cases) EXPECT_EQ(CallLong(447, {CComVariant(c.rgb)}), c.index) << std::hex << c.rgb;
  EXPECT_EQ(CallLong(72, {CComVariant(SHORT(1))}), 0x0000FF);
  // The opposite lookup takes 1 to 255; an index on either side answers 0, which is also the value
  // of black.
  for (SHORT outside : {SHORT(0), SHORT(256), SHORT(-4)}) EXPECT_EQ(CallLong(72, {CComVariant(outside)}), 0) << outside;
}

TEST_F(DocumentStateMethods, FlagsColourAndModifiedState) {
  Call(130, {CComVariant(LONG(0x4 | 0x8)), CComVariant(SHORT(1))});
  EXPECT_TRUE(CallBool(40, {CComVariant(LONG(0x4 | 0x8))}));
  Call(130, {CComVariant(LONG(0x8)), CComVariant(SHORT(0))});
  // A mask of several bits is true only when all of them are set: after 0x8 is cleared, 0x4 | 0x8
  // answers false while 0x4 alone still answers true.
  EXPECT_FALSE(CallBool(40, {CComVariant(LONG(0x4 | 0x8))}));
  EXPECT_TRUE(CallBool(40, {CComVariant(LONG(0x4))}));

  Call(129, {CComVariant(SHORT(0))});
  EXPECT_FALSE(CallBool(128, {}));
  Call(129, {CComVariant(SHORT(1))});
  EXPECT_TRUE(CallBool(128, {}));

  Call(10, {CComVariant(SHORT(42))});
  EXPECT_EQ(CallLong(11, {}), 42);
  Document().m_cursorPoint = CVector(1.5, -2, 3);
  EXPECT_EQ(CallDouble(54, {}), 1.5);
  EXPECT_EQ(CallDouble(55, {}), -2);
  EXPECT_EQ(CallDouble(56, {}), 3);
}

// A new control's model has no results, so none are out of date: "Resultados..." is offered for
// what is selected.
TEST_F(DocumentStateMethods, ANewModelsResultsAreNotOutOfDate) {
  EXPECT_TRUE(CallBool(40, {CComVariant(LONG(256))}));
  EXPECT_FALSE(CallBool(40, {CComVariant(LONG(0x8000))}));
  EXPECT_FALSE(CallBool(128, {})) << "nor is it modified";
  // A face takes no part in the calculation: selecting it leaves the results as they were.
  double a[3] = {0, 0, 0}, b[3] = {1, 0, 0}, c[3] = {1, 1, 0};
  // The third corner is given again as the fourth, which makes the four-cornered face a triangle.
  const LONG face = CallLong(2201, {CComVariant(a), CComVariant(b), CComVariant(c), CComVariant(c),
                                    CComVariant::Bool(false)});
  ASSERT_TRUE(CallBool(1305, {CComVariant(face)}));
  // Keeps the last state the command handler asked for. It starts as FALSE, so the check at the
  // end passes only if Enable was really called with a true value.
  struct Recorded : CCmdUI {
    void Enable(BOOL on) override {
      CCmdUI::Enable(on);
      enabled = on;
    }
    BOOL enabled = FALSE;
  } results;
  results.m_nID = 32206;
  results.DoUpdate(m_control->PaneView(0), TRUE);
  EXPECT_TRUE(results.enabled);
}

TEST_F(DocumentStateMethods, WorkPlaneSettersAnswerFalseWhenNothingChanges) {
  // The modified mark is cleared first, because the test then tells a setter that changed nothing
  // from one that did by whether the mark comes back.
  Call(129, {CComVariant(SHORT(0))});
  Values plane(4);
  EXPECT_TRUE(CallBool(81, {CComVariant(plane.data()), CComVariant(SHORT(0))}));
  // Writes back exactly what was just read: the answer is false and the document stays unmodified.
  // Only the different plane further down answers true and marks it.
  EXPECT_FALSE(CallBool(89, {CComVariant(plane.data()), CComVariant(SHORT(0))}));
  EXPECT_FALSE(CallBool(128, {}));
  Values raised{0, 0, 1, -2};
  EXPECT_TRUE(CallBool(89, {CComVariant(raised.data()), CComVariant(SHORT(0))}));
  EXPECT_TRUE(CallBool(128, {}));
  EXPECT_TRUE(CallBool(81, {CComVariant(plane.data()), CComVariant(SHORT(0))}));
  EXPECT_EQ(plane, raised);

  Values steps(3);
  EXPECT_TRUE(CallBool(439, {CComVariant(&steps[0]), CComVariant(&steps[1]), CComVariant(&steps[2]), CComVariant(SHORT(0))}));
  // The same pattern for the three steps: their own values are no change, new ones are, and the
  // getter then returns them exactly.
  EXPECT_FALSE(CallBool(438, {CComVariant(steps[0]), CComVariant(steps[1]), CComVariant(steps[2]), CComVariant(SHORT(0))}));
  EXPECT_TRUE(CallBool(438, {CComVariant(0.5), CComVariant(0.25), CComVariant(1.0), CComVariant(SHORT(0))}));
  CallBool(439, {CComVariant(&steps[0]), CComVariant(&steps[1]), CComVariant(&steps[2]), CComVariant(SHORT(0))});
  EXPECT_EQ(steps, (Values{0.5, 0.25, 1.0}));
}

TEST_F(DocumentStateMethods, GridFlagsOfTheActivePaneAreThoseOfItsPane) {
  // Asks the document which pane is active, so that what is set through code 3 can be read back
  // through the pane's own number.
  const SHORT pane = Document().ResolvePaneCode(CIGDoc::kActivePane);
  ASSERT_GE(pane, 0);
  EXPECT_FALSE(CallBool(45, {CComVariant(pane)}));
  EXPECT_TRUE(CallBool(110, {CComVariant(SHORT(1)), CComVariant(SHORT(3))}));
  EXPECT_TRUE(CallBool(45, {CComVariant(pane)}));
  EXPECT_TRUE(CallBool(428, {CComVariant(LONG(CWorkPlane::kGridShown)), CComVariant(pane)}));
  // The grid is already on, so 110 answers false for no change, while 428 just above answers true
  // for setting the same flag again.
  EXPECT_FALSE(CallBool(110, {CComVariant(SHORT(1)), CComVariant(SHORT(3))}));
  EXPECT_TRUE(CallBool(109, {CComVariant(SHORT(1)), CComVariant(pane)}));
  EXPECT_TRUE(CallBool(46, {CComVariant(pane)}));
  // Clears both flags in one call, which is why 45 and 46 must both turn false afterwards.
  EXPECT_TRUE(CallBool(429, {CComVariant(LONG(CWorkPlane::kGridShown | CWorkPlane::kSnapToGrid)), CComVariant(SHORT(0)),
                             CComVariant(pane)}));
  EXPECT_FALSE(CallBool(45, {CComVariant(pane)}));
  EXPECT_FALSE(CallBool(46, {CComVariant(pane)}));
}

TEST_F(DocumentStateMethods, ReferencePoints) {
  // Sets a value and answers the one it replaces: 0 on a new control, then 3 when 5 is set. 51
  // only reads.
  EXPECT_EQ(CallLong(50, {CComVariant(SHORT(3))}), 0);
  EXPECT_EQ(CallLong(50, {CComVariant(SHORT(5))}), 3);
  EXPECT_EQ(CallLong(51, {}), 5);

  // Answers the state before the call, not the new one: false when the bit is first set, true when
  // it is cleared.
  EXPECT_FALSE(CallBool(481, {CComVariant(LONG(0x8)), CComVariant(SHORT(1))}));
  EXPECT_TRUE(CallBool(482, {CComVariant(LONG(0x8))}));
  EXPECT_TRUE(CallBool(481, {CComVariant(LONG(0x8)), CComVariant(SHORT(0))}));
  EXPECT_FALSE(CallBool(482, {CComVariant(LONG(0x8))}));

  // This setting is kept in the profile and may already be on, so it is turned off first;
  // otherwise the check for true would pass without the second call doing anything.
  Call(521, {CComVariant(LONG(4)), CComVariant(SHORT(0))});
  EXPECT_FALSE(CallBool(522, {CComVariant(LONG(4))}));
  Call(521, {CComVariant(LONG(4)), CComVariant(SHORT(1))});
  EXPECT_TRUE(CallBool(522, {CComVariant(LONG(4))}));
  kv::Profile profile("Ostrela", "OstrelaBIM");
  // Read through a separate profile object to show that the value was stored. The other bits may
  // have any value, so only bit 4 is compared.
  EXPECT_EQ(profile.GetProfileInt("Settings\\RefPoints", "Type", 0) & 4, 4u);
}

TEST_F(DocumentStateMethods, CameraOfAPane) {
  Values position(3);
  ASSERT_TRUE(CallBool(358, {CComVariant(position.data()), CComVariant(SHORT(3))}));
  Values moved{10, -20, 30};
  EXPECT_TRUE(CallBool(359, {CComVariant(moved.data()), CComVariant(SHORT(3))}));
  EXPECT_TRUE(CallBool(358, {CComVariant(position.data()), CComVariant(SHORT(3))}));
  EXPECT_EQ(position, moved);
  // A pane code that leads to no pane answers false.
  EXPECT_FALSE(CallBool(358, {CComVariant(position.data()), CComVariant(SHORT(7))}));
}
