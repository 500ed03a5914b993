// The clipboard, paste tool and node renumbering through the dispatch table of a sited control.
#include <gtest/gtest.h>

#include "OstrelaBIM/Control/tests/methods/SitedControl.h"
#include "OstrelaBIM/Render/IGFrame.h"
#include "OstrelaBIM/Render/IGView.h"
#include "Platform/Ui/WaitFor.h"

namespace {

using bim::test::SitedControl;

class PanelMethods : public SitedControl {};

}  // namespace

TEST_F(PanelMethods, CutCopiesAndOnlyAsksForTheRemoval) {
  const LONG line = AddLine({0, 0, 0}, {1, 0, 0});
  Document().SelectEntityByHandle(&line);
  m_events.events.clear();
  EXPECT_TRUE(CallBool(131, {}));
  EXPECT_NE(m_events.Find(7), nullptr);
  EXPECT_NE(Document().FindEntity(line), nullptr);
  EXPECT_TRUE(Document().IsModelClipboardDataAvailable());
}

TEST_F(PanelMethods, PasteMakesThePasteToolCurrent) {
  const LONG line = AddLine({0, 0, 0}, {1, 0, 0});
  Document().SelectEntityByHandle(&line);
  EXPECT_TRUE(CallBool(57, {}));
  EXPECT_TRUE(CallBool(132, {}));
  EXPECT_EQ(CallLong(1102, {}), 34);
}

TEST_F(PanelMethods, NodeRenumbering) {
  AddLine({0, 0, 0}, {1, 0, 0});
  AddLine({1, 0, 0}, {2, 0, 0});
  EXPECT_EQ(CallBool(58, {}), CallLong(220, {}) != 0);
}

// The view's cached drawing names entities: a new document must not draw the old one's.
TEST_F(PanelMethods, ANewDocumentForgetsTheDrawingOfTheOldOne) {
  AddSurface(0, 0, 4, 4);
  m_control->Frame()->MainView()->RedrawWindow();
  kv::WaitForIdle();
  EXPECT_TRUE(m_control->ResetDocument());
  EXPECT_TRUE(Document().m_opaqueBatch.GetSelfDrawn().empty());
  EXPECT_TRUE(Document().m_transparentBatch.GetSelfDrawn().empty());
}
