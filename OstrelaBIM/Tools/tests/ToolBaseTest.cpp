// The tool base: the distance label's text, the navigation step, the cursor's rules, the start and
// end protocol with the host's events, and the typed point.
#include <gtest/gtest.h>

#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Tools/ToolPolyline.h"
#include "OstrelaBIM/Tools/tests/ToolTestScene.h"
#include "OstrelaBIM/UiKit/CoordinatesDialog.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Module.h"

namespace {

// The text with the user's decimal separator in place of the point.
CString Localised(CString text) {
  // Replace swaps every point in the text, which suits the expected labels because points occur in
  // them only as decimal separators.
  text.Replace(".", nuGetSDecimal());
  return text;
}

TEST(ToolDistanceLabel, UnitsBoundsAzimuthAndElevation) {
  const struct {
    CVector to;
    const char* text;
  } cases[] = {
      {{0.00999999, 0, 0}, "1.0 cm>0.0°"},
      {{0.5, 0, 0}, "50.0 cm>0.0°"},
      {{0.99999999, 0, 0}, "1.000 m>0.0°"},
      {{0.004, 0, 0}, "4 mm>0.0°"},
      {{1234.5, 0, 0}, "1234.500 m>0.0°"},
      {{1.5, 1.5, 0}, "2.121 m>45.0°"},
      {{0, 0, 0}, ">0.0°"},
      {{0, -2, 2}, "2.828 m>-90.0°>45.0°"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDistanceLabel(CVector(0, 0, 0), c.to), Localised(c.text)) << c.text;
}

TEST(ToolNavigation, StepsGrowWithTheSquareOfTheCountAndFollowTheSpeed) {
  SetNavigationSpeedByIndex(10);
  // At index 10 the step is 0.005 times the square of the count: 20 x 20 x 0.005 = 2.0. A count of
  // 35 is held at 20, and the sign of the count does not reach the result.
  EXPECT_DOUBLE_EQ(NavigationStep(1, 0, 100), 0.005);
  EXPECT_DOUBLE_EQ(NavigationStep(-20, 0, 100), 2.0);
  EXPECT_DOUBLE_EQ(NavigationStep(35, 0, 100), 2.0) << "20 counts at most";
  EXPECT_DOUBLE_EQ(NavigationStep(20, 0, 0.15), 0.15) << "capped";
  // 0.1 is 5 % of the full 2.0. Had the cap of 0.15 come first, the result would be 0.0075.
  EXPECT_DOUBLE_EQ(NavigationStep(20, MK_SHIFT, 0.15), 0.1) << "Shift: 5 %, uncapped";
  EXPECT_DOUBLE_EQ(NavigationStep(20, MK_SHIFT | MK_MBUTTON, 0.15), 0.15) << "not with the middle button";
  SetNavigationSpeedByIndex(20);
  EXPECT_DOUBLE_EQ(ToolShared().navigationSpeed, 4.0);
  EXPECT_DOUBLE_EQ(NavigationStep(1, 0, 100), 0.02);
  // Indexes on either side of the range 0 to 20 fall back to a speed of 1.0.
  for (int index : {21, -1}) {
    SetNavigationSpeedByIndex(index);
    EXPECT_DOUBLE_EQ(ToolShared().navigationSpeed, 1.0) << index;
  }
  SetNavigationSpeedByIndex(0);
  EXPECT_DOUBLE_EQ(ToolShared().navigationSpeed, 0.01);
  // The speed is shared by the tools and outlives this test, so it goes back to index 10 for the
  // tests that follow.
  SetNavigationSpeedByIndex(10);
}

TEST(ToolName, TheSecondPartOfAStringIsTheNameWhenThereIsOne) {
  // Parts are separated by line breaks. 5001 has a third part that is ignored, 5002 has no second
  // part, 5003 has an empty one and 5999 is not in the table; the last three must leave the
  // earlier name alone.
  const kv::StringEntry strings[] = {{5001, "Mide distancias\nDistancia\nMedir"}, {5002, "Sin partes"}, {5003, "Vacía\n"}};
  kv::Module module("Textos", {strings, {}});
  kv::ModuleScope current(module);
  const struct {
    UINT id;
    const char* name;
  } cases[] = {{5001, "Distancia"}, {5002, "antes"}, {5003, "antes"}, {5999, "antes"}};
  for (const auto& c : cases) {
    CTool tool(40);
    tool.SetName("antes");
    tool.SetNameFromResource(c.id);
    EXPECT_EQ(tool.GetName(), CString(c.name)) << c.id;
  }
}

using ToolBaseTest = ToolScene;

TEST_F(ToolBaseTest, TheBasePointFollowsTheCursorUntilAnInputStarts) {
  CTool& tool = Start(5);
  Move(3, 4);
  ExpectNear(tool.GetCursorPoint(), CVector(3, 4, 0));
  ExpectNear(tool.GetBasePoint(), CVector(3, 4, 0));
  // The document's point, which the host reads.
  ExpectNear(doc.m_cursorPoint, CVector(3, 4, 0));
  // Before the first click the base point is the cursor itself, so there is no distance to give.
  // The call also shows that null outputs are accepted.
  EXPECT_FALSE(tool.GetCurrentModifierArguments(nullptr, nullptr, nullptr));
  Click(3, 4);
  Move(6, 8);
  ExpectNear(tool.GetBasePoint(), CVector(3, 4, 0));
  // The elevation starts at 1 so that the 0 expected below proves the call wrote it.
  double distance = 0, azimuth = 0, elevation = 1;
  ASSERT_TRUE(tool.GetCurrentModifierArguments(&distance, &azimuth, &elevation));
  // From (3, 4) to (6, 8) the offset is (3, 4), hence a length of 5 and an azimuth of atan2(4, 3).
  EXPECT_NEAR(distance, 5, 1e-5);
  EXPECT_NEAR(azimuth, std::atan2(4, 3), 1e-5);
  EXPECT_EQ(elevation, 0);
  Move(3, 4);
  EXPECT_FALSE(tool.GetCurrentModifierArguments(nullptr, nullptr, nullptr)) << "the cursor on the base point";
}

TEST_F(ToolBaseTest, DuringAnInputTheCursorMovesOnThePlaneThroughTheBasePoint) {
  CTool& tool = Start(5);
  doc.m_panes[0].m_workPlane.SetPlane(0, 0, 1, -1);  // z = 1
  Click(2, 2);
  ExpectNear(tool.GetBasePoint(), CVector(2, 2, 1));
  // The work plane drops back to z = 0 after the click, so a cursor at z = 1 can only get its
  // height from the base point.
  doc.m_panes[0].m_workPlane.SetPlane(0, 0, 1, 0);
  Move(5, 5);
  EXPECT_NEAR(tool.GetCursorPoint().z, 1, 1e-5) << "the plane parallel to the work plane through the base";
}

TEST_F(ToolBaseTest, ARefusedStartEndsTheToolAndTheSelectionToolComesBack) {
  // Event 14 asks the host about a tool's start, and an answer of 0 refuses it. The answer holds
  // for all tools, hence the refused selection tool in the list below.
  host.answers[14] = 0;
  Start(5);
  EXPECT_EQ(Current()->GetToolNumber(), tool_ids::kSelection);
  // The selection tool ends, the tool is refused and ends, the selection tool (refused too) ends.
  std::vector<std::pair<DISPID, double>> events;
  // Each event is paired with its first value, the number of the tool that starts (14) or ends
  // (21).
  for (const CRecordedEvent& event : host.events) events.emplace_back(event.id, event.values.front());
  EXPECT_EQ(events, (std::vector<std::pair<DISPID, double>>{{21, 0}, {14, 5}, {21, 5}, {14, 0}, {21, 0}}));
}

TEST_F(ToolBaseTest, EscapeMidInputInContinuousModeEndsTheToolAndLeavesContinuousMode) {
  Start(4);
  ContinuousTool() = 1;
  Click(1, 1);
  // Drops the events of the start and the click, so that only what Escape causes is compared.
  host.events.clear();
  Key(VK_ESCAPE);
  EXPECT_EQ(ToolEvents(), (std::vector<DISPID>{21, 14}));
  EXPECT_EQ(host.events[0].values.front(), 4);
  EXPECT_EQ(Current()->GetToolNumber(), tool_ids::kSelection);
  EXPECT_EQ(ContinuousTool(), 0);
}

TEST_F(ToolBaseTest, ATypedPointIsAClickThatNeverSnaps) {
  CTool& tool = Start(5);
  // A corner near where the typed point lands, which the automatic search would find.
  CVectorPtrArray corner;
  corner.Add(new CVector(5.1, 5.1, 0));
  corner.Add(new CVector(9, 5.1, 0));
  doc.AddEntity(new CLine(corner, 0), false, nullptr, 0);
  // SetUp switches the automatic search off. It is on here, with the corner one pixel (0.1 m) from
  // the typed point on each axis, so a snap would move the point to (5.1, 5.1).
  doc.m_autoRefTypes = 1;
  doc.m_snapMode = 1;
  // The hook plays the user: it fills the fields in the user's number format and accepts. The
  // earlier hook must be put back afterwards, or later dialogs would be answered the same way.
  const auto previous = kv::SetModalDialogHook([](CWnd& dialog) {
    auto& coordinates = static_cast<CCoordinatesDialog&>(dialog);
    coordinates.SetDlgItemText(CCoordinatesDialog::kIdX, nuConvertFltToIntlStr(5, 3, 2));
    coordinates.SetDlgItemText(CCoordinatesDialog::kIdY, nuConvertFltToIntlStr(5, 3, 2));
    coordinates.SetDlgItemText(CCoordinatesDialog::kIdZ, nuConvertFltToIntlStr(0, 3, 2));
    coordinates.OnOK();
  });
  EXPECT_TRUE(tool.EnterCoordinates(view));
  kv::SetModalDialogHook(previous);
  EXPECT_EQ(doc.m_snapMode, 1) << "the mode is back";
  // The cast relies on tool number 5 being the polyline tool.
  const auto& points = static_cast<CToolPolyline&>(tool).Points();
  ASSERT_EQ(points.size(), 1u);
  ExpectNear(points.front(), CVector(5, 5, 0));
}

}  // namespace
