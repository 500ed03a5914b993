// The commands of the view's menus: the model's ranges reach the document once, the snap options,
// the host's command records (the user tool asking the host first), the block categories, and the
// current tool's angle, scale, point and switch commands with their states.
#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Document/tests/CommandTestSupport.h"
#include "OstrelaBIM/Model/Category.h"

namespace {

// The state an item was given.
struct CRecordedState : CCmdUI {
  void Enable(BOOL on) override {
    CCmdUI::Enable(on);
    enabled = on;
  }
  void SetCheck(int check) override { checked = check; }
  void SetRadio(BOOL on) override { checked = on ? 1 : 0; }
  int enabled = -1, checked = -1;
};

// A tool that notes the commands it gets, as the angle and scale it is given and its finishes.
class CMenuTool : public CTool {
 public:
  CMenuTool() : CTool(4) {}
  void SetAngleArgument(double angle) override {
    calls.push_back("angle");
    CTool::SetAngleArgument(angle);
  }
  void SetScaleArgument(double scale) override {
    calls.push_back("scale");
    CTool::SetScaleArgument(scale);
  }
  bool FinishInput(CIGView&) override {
    calls.push_back("finish");
    return true;
  }
  bool OnCommandRange34800(CIGView&, UINT id) override {
    calls.push_back("A" + std::to_string(id));
    return true;
  }
  bool HasOutlineModes() const override { return firstPoints; }
  // The point rule, copy and split switches a drawing tool keeps.
  bool SetOutlineMode(UINT id) override { return outlineMode = id, true; }
  UINT GetOutlineMode() const override { return outlineMode; }
  bool GetCopyMode() const override { return copy; }
  void SetCopyMode(bool on) override { copy = on; }
  bool GetSplitMode() const override { return split; }
  void SetSplitMode(bool on) override { split = on; }
  std::vector<std::string> calls;
  bool firstPoints = false;
  UINT outlineMode = 32310;
  bool copy = false, split = false;
};

class ViewMenusTest : public CommandTest {
 protected:
  ViewMenusTest() {
    previousTool = doc.m_currentTool;
    doc.m_currentTool = &tool;
    doc.AddView(&view);
  }
  ~ViewMenusTest() override {
    doc.RemoveView(&view);
    doc.m_currentTool = previousTool;
  }
  // Through the view, as a menu sends it.
  void Send(UINT id) { EXPECT_TRUE(view.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr)) << id; }
  CRecordedState State(UINT id) {
    CRecordedState state;
    state.m_nID = id;
    state.DoUpdate(&view, TRUE);
    return state;
  }

  CMenuTool tool;
  CTool* previousTool = nullptr;
};

TEST_F(ViewMenusTest, AnglesAndScalesGoToTheToolThenItFinishes) {
  struct Case {
    UINT id;
    double angle;
  };
  for (const Case& c : {Case{40013, 0}, Case{40015, std::numbers::pi / 2}, Case{40020, 7 * std::numbers::pi / 4}}) {
    tool.calls.clear();
    Send(c.id);
    EXPECT_NEAR(tool.GetAngleArgument(), c.angle, 1e-12) << c.id;
    EXPECT_EQ(tool.calls, (std::vector<std::string>{"angle", "finish"})) << c.id;
  }
  struct ScaleCase {
    UINT id;
    double scale;
  };
  for (const ScaleCase& c : {ScaleCase{32401, 4}, ScaleCase{32402, 2}, ScaleCase{32403, 0.5}, ScaleCase{32404, 0.25}}) {
    tool.calls.clear();
    Send(c.id);
    EXPECT_EQ(tool.GetScaleArgument(), c.scale) << c.id;
    EXPECT_EQ(tool.calls, (std::vector<std::string>{"scale", "finish"})) << c.id;
  }
  // Without an interface to ask, the dialogs count as cancelled: nothing changes.
  tool.calls.clear();
  Send(40021);
  Send(32400);
  EXPECT_TRUE(tool.calls.empty());
  Send(34850);
  EXPECT_EQ(tool.calls, std::vector<std::string>{"A34850"});
}

// The interface's angle, scale and properties dialogs: they note what they are given and answer as told.
class CInterfaceDialogs : public IDocumentDialogs {
 public:
  CInterfaceDialogs() { DocumentDialogs() = this; }
  ~CInterfaceDialogs() override { DocumentDialogs() = nullptr; }
  bool EditAutoRefPoints(CWnd*, CAutoRefPointsFields&) override { return false; }
  bool EditViewOptions(CWnd*, int, CViewOptionsFields&) override { return false; }
  bool EditAngle(CWnd*, double& degrees) override { return Answer(degrees); }
  bool EditScale(CWnd*, double& factor) override { return Answer(factor); }
  bool EditEntities(CWnd*, CSelectionProperties& fields) override {
    edited.push_back(int(fields.entities.size()));
    fields.options[CSelectionProperties::kCastsNoShadow] = 1;
    return accept;
  }
  std::vector<int> edited;
  bool Answer(double& value) {
    shown.push_back(value);
    value = typed;
    return accept;
  }
  std::vector<double> shown;
  double typed = 0;
  bool accept = true;
};

TEST_F(ViewMenusTest, TheAngleAndScaleDialogsShowDegreesAndFactorsAndFinishOnOk) {
  CInterfaceDialogs dialogs;
  tool.SetAngleArgument(std::numbers::pi / 2);
  tool.SetScaleArgument(1.5);
  dialogs.typed = 30;
  tool.calls.clear();
  Send(40021);
  dialogs.typed = 3;
  Send(32400);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_NEAR(dialogs.shown[0], 90, 1e-12) << "the angle in degrees";
  EXPECT_EQ(dialogs.shown[1], 1.5);
  EXPECT_NEAR(tool.GetAngleArgument(), std::numbers::pi / 6, 1e-12);
  EXPECT_EQ(tool.GetScaleArgument(), 3);
  EXPECT_EQ(tool.calls, (std::vector<std::string>{"angle", "finish", "scale", "finish"}));
  dialogs.accept = false;
  tool.calls.clear();
  Send(40021);
  Send(32400);
  EXPECT_TRUE(tool.calls.empty()) << "cancelled: nothing set, nothing finished";
}

TEST_F(ViewMenusTest, TheBaseToolFinishesWithEventTwentyTwo) {
  doc.m_currentTool = doc.GetTool(4);
  Send(40014);
  ASSERT_FALSE(host.ids.empty());
  EXPECT_EQ(host.ids.back(), host_event::kOperationDone);
  EXPECT_EQ(host.arguments.back(), std::vector<long>{4});
  EXPECT_NEAR(doc.GetTool(4)->GetAngleArgument(), std::numbers::pi / 4, 1e-12);
}

TEST_F(ViewMenusTest, ToolCommandsWithoutAToolDoNothingAndShowDisabled) {
  doc.m_currentTool = nullptr;
  Send(40015);
  EXPECT_EQ(State(32410).enabled, 0);
  EXPECT_EQ(State(17026).enabled, 0);
  doc.m_currentTool = &tool;
  EXPECT_EQ(State(17026).enabled, 1);
  EXPECT_EQ(State(32410).enabled, 0) << "the base tool has no next snap handle";
}

TEST_F(ViewMenusTest, PointModesProjectionAndSwitchesShowTheirState) {
  Send(32312);
  EXPECT_EQ(tool.GetOutlineMode(), 32312u);
  EXPECT_EQ(State(32312).checked, 1);
  EXPECT_EQ(State(32310).checked, 0);
  EXPECT_EQ(State(32313).enabled, 0);
  tool.firstPoints = true;
  EXPECT_EQ(State(32313).enabled, 1);
  Send(32316);
  EXPECT_EQ(PointProjectionMode(), kProjectOrthogonally);
  EXPECT_EQ(State(32316).checked, 1);
  EXPECT_EQ(State(32315).checked, 0);
  Send(32315);
  const int continuous = ContinuousTool();
  Send(32300);
  EXPECT_NE(ContinuousTool(), continuous);
  EXPECT_EQ(State(32300).checked, ContinuousTool() ? 1 : 0);
  Send(32300);
  for (UINT id : {17029u, 17030u}) {
    EXPECT_EQ(State(id).checked, 0) << id;
    Send(id);
    EXPECT_EQ(State(id).checked, 1) << id;
  }
  // A command without a state of its own is left enabled, as the framework finds it.
  EXPECT_EQ(State(32031).enabled, 1);
}

TEST_F(ViewMenusTest, SnapModesKindsAndSearchOptions) {
  Send(33752);
  EXPECT_EQ(doc.GetSnapMode(), 2);
  EXPECT_EQ(State(33752).checked, 1);
  EXPECT_EQ(State(33751).checked, 0);
  EXPECT_EQ(State(33759).enabled, 0);
  const bool before = doc.HasSnapTypes(4);
  Send(33743);
  EXPECT_NE(doc.HasSnapTypes(4), before);
  EXPECT_EQ(State(33743).checked, doc.HasSnapTypes(4) ? 1 : 0);
  EXPECT_EQ(State(33749).enabled, 0);
  for (UINT id : {32324u, 32322u, 32325u}) {
    const int was = State(id).checked;
    Send(id);
    EXPECT_NE(State(id).checked, was) << id;
  }
  EXPECT_EQ(doc.m_profile.GetProfileInt("Settings\\RefPoints", "Options", -1), int(doc.GetRefPointOptions()));
}

TEST_F(ViewMenusTest, PropertiesEditTheSelectionWhenThereIsOne) {
  CInterfaceDialogs dialogs;
  EXPECT_EQ(State(40008).enabled, 0);
  Send(40008);
  EXPECT_TRUE(dialogs.edited.empty());
  // Kinds the host does not edit itself: the document's common sheet.
  Select(1000, 0x40);
  Select(1001, 0x40);
  doc.SetModifiedFlag(FALSE);
  EXPECT_EQ(State(40008).enabled, 1);
  Send(40008);
  EXPECT_EQ(dialogs.edited, std::vector<int>{2});
  EXPECT_TRUE(doc.IsModified()) << "the sheet made them cast no shadow";
}

TEST_F(ViewMenusTest, ResultsNeedASelectionAndResultsUpToDate) {
  EXPECT_EQ(State(32206).enabled, 0);
  Select(1000, 0x8);
  doc.SetDocFlags(kDocResultsOutOfDate, false);
  EXPECT_EQ(State(32206).enabled, 1);
  Send(32206);
  EXPECT_EQ(host.ids.back(), host_event::kShowResults);
  doc.SetDocFlags(kDocResultsOutOfDate, true);
  EXPECT_EQ(State(32206).enabled, 0);
}

// The host's menu items are the commands from 35000 + 100 n: a tool-60 item is offered only while
// the host's event 20 answers more than 0; running an item gives its tool the data and the name
// and makes it current.
TEST_F(ViewMenusTest, TheHostsMenuItemsStartTheirToolsAndTheUserToolAsksTheHost) {
  ASSERT_TRUE(doc.ResetPopupMenu(1));
  ASSERT_TRUE(doc.AddPopupMenuItem(1, tool_ids::kUser, 77, "Herramienta propia", 0, -1));
  ASSERT_TRUE(doc.AddPopupMenuSeparator(1));
  ASSERT_TRUE(doc.AddPopupMenuItem(1, 3, 5, "Polilínea", 0, -1));
  for (SHORT answer : {0, 1, -1, 2}) {
    host.answers[host_event::kCanSelectUserTool] = answer;
    host.ids.clear();
    EXPECT_EQ(State(35100).enabled, answer > 0 ? 1 : 0) << answer;
    ASSERT_EQ(host.ids, std::vector<DISPID>{host_event::kCanSelectUserTool});
    EXPECT_EQ(host.arguments.back().front(), 77);
  }
  EXPECT_EQ(State(35101).enabled, 1) << "the separator takes no command";
  EXPECT_EQ(State(35102).enabled, 0) << "no item";
  EXPECT_EQ(State(35000).enabled, 0) << "menu 0 is empty";
  Send(35101);
  EXPECT_EQ(doc.m_currentToolId, 3);
  EXPECT_EQ(doc.GetTool(3)->GetToolData(), 5);
  EXPECT_EQ(doc.GetTool(3)->GetName(), "Polilínea");
  Send(35102);  // no item: nothing happens
  EXPECT_EQ(doc.m_currentToolId, 3);
}

TEST_F(ViewMenusTest, ABlockCategoryBecomesTheDefaultOfTheInsertion) {
  const int category = doc.m_blocks.Categories().FindOrCreate("Válvulas", 0, doc.m_blocks.Categories().FindIdByName(CCategoryTable::kRootName));
  ASSERT_GE(category, 1000);
  EXPECT_EQ(State(UINT(category)).enabled, 1);
  Send(UINT(category));
  EXPECT_EQ(doc.m_blocks.GetCurrentCategory(), category);
  EXPECT_EQ(doc.m_currentToolId, 14);
  Send(1499);  // names no category: none
  EXPECT_EQ(doc.m_blocks.GetCurrentCategory(), 0);
}

TEST_F(ViewMenusTest, RepeatStartsTheLastToolAgain) {
  doc.SetCurrentTool(5, 1);
  doc.SetCurrentTool(0, 1);
  EXPECT_EQ(State(17021).enabled, 1);
  Send(17021);
  EXPECT_EQ(doc.m_currentToolId, 5);
}

// The view commands listed twice (33214 to 33220) reach the document once: each send toggles once.
TEST_F(ViewMenusTest, TheModelsRangesReachTheDocumentOnce) {
  for (UINT id : {33214u, 33215u}) {
    const BOOL before = Checked(id);
    Send(id);
    EXPECT_NE(Checked(id), before) << id << ": toggled once, not twice";
    const CRecordedState state = State(id);
    EXPECT_EQ(state.checked, Checked(id) ? 1 : 0) << id;
    Send(id);
  }
  EXPECT_FALSE(doc.RouteViewCommand(view, 33500, nullptr, true)) << "outside every range";
  EXPECT_TRUE(doc.RouteViewCommand(view, 33124, nullptr, true));
}

}  // namespace
