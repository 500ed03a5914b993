/*
 * Checks what the measuring commands show to the user and what they report to the host. A scripted
 * host records the events and a dialog script answers the modal dialogs, so each test can compare
 * both sides of one call. Document flag 4 is switched on where a dialog is expected; the distance
 * test also runs with it off.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Document/tests/ModalDialogScript.h"
#include "OstrelaBIM/Document/tests/ScriptedHost.h"
#include "OstrelaBIM/UiKit/MeasureDialogs.h"
#include "OstrelaBIM/UiKit/SmallInputDialogs.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr DWORD kShowMeasures = 0x4;
constexpr double kPi = 3.141592653589793;

class MeasurementsTest : public DocumentTest {
 protected:
  // The scripted host takes the place of the event sink, so the events land in its list of calls.
  MeasurementsTest() { doc.SetEventSink(&scripted); }
  CScriptedHost scripted;
};

TEST_F(MeasurementsTest, ADistanceAlwaysReachesTheHostAndShowsOnlyWithFlag4) {
  const CVector first(1, 1, 0), second(4, 5, 5);
  for (const bool shown : {false, true}) {
    SCOPED_TRACE(shown ? "flag 4 set" : "flag 4 clear");
    doc.SetDocFlags(kShowMeasures, shown);
    // The document and the host live through both rounds; without this the second would also count
    // the first one's event.
    scripted.calls.clear();
    double hostPoints[6] = {};
    // Both points arrive as references to three doubles. They are copied while the event is being
    // handled, as the caller's arrays need not last beyond it.
    scripted.answers[8] = [&](std::span<const CComVariant> args) {
      for (int i = 0; i < 3; ++i) hostPoints[i] = CScriptedHost::Ref<double>(args, 0)[i];
      for (int i = 0; i < 3; ++i) hostPoints[3 + i] = CScriptedHost::Ref<double>(args, 1)[i];
    };
    double dialogDistance = 0, dialogRotation = 0;
    CModalDialogScript dialogs([&](CWnd& dialog) {
      // A cast to a reference throws when the dialog is of another type, so a wrong dialog cannot
      // pass unnoticed.
      const auto& distance = dynamic_cast<CDistanceDialog&>(dialog);
      dialogDistance = distance.m_dDistance;
      dialogRotation = distance.m_dRotation;
      return IDOK;
    });

    EXPECT_TRUE(doc.MeasureDistance(nullptr, first, second));

    EXPECT_EQ(dialogs.shown, shown ? 1 : 0);
    ASSERT_EQ(scripted.Ids(), (std::vector<DISPID>{8}));
    // From (1, 1, 0) to (4, 5, 5) the step is (3, 4, 5). Its length is the root of 9 + 16 + 25 =
    // 50, and its plan length is 5, so a rise of 5 makes an inclination of 45 degrees.
    const std::vector<double>& v = scripted.calls[0].values;
    ASSERT_EQ(v.size(), 6u);
    EXPECT_DOUBLE_EQ(v[0], std::sqrt(50.0));
    EXPECT_DOUBLE_EQ(v[1], std::atan2(4.0, 3.0));
    EXPECT_DOUBLE_EQ(v[2], kPi / 4) << "radians for the host";
    EXPECT_EQ((std::vector<double>(v.begin() + 3, v.end())), (std::vector<double>{3, 4, 5}));
    EXPECT_EQ((std::vector<double>(hostPoints, hostPoints + 6)), (std::vector<double>{1, 1, 0, 4, 5, 5}));
    if (shown) {
      EXPECT_DOUBLE_EQ(dialogDistance, std::sqrt(50.0));
      // The same rotation goes out in two units: about 0.927 to the host and 53.13 to the dialog.
      EXPECT_DOUBLE_EQ(dialogRotation, std::atan2(4.0, 3.0) * 180 / kPi) << "degrees for the user";
    }
  }
}

TEST_F(MeasurementsTest, APolygonShowsItsAreaPerimeterInclinationAndPlane) {
  struct Case {
    const char* name;
    std::vector<CVector> points;
    double area, perimeter, inclination;
    std::vector<double> plane;
  };
  // Inclination is 90 for a level polygon and 0 for an upright one. The plane holds A, B, C, D of
  // Ax + By + Cz + D = 0, so z = 3 gives 0, 0, 1, -3. For the level square the normal points up
  // whichever way the points run.
  const Case cases[] = {
      {"horizontal square, counter-clockwise", {{0, 0, 3}, {2, 0, 3}, {2, 2, 3}, {0, 2, 3}}, 4, 8, 90, {0, 0, 1, -3}},
      {"the same clockwise", {{0, 0, 3}, {0, 2, 3}, {2, 2, 3}, {2, 0, 3}}, 4, 8, 90, {0, 0, 1, -3}},
      {"vertical rectangle", {{0, 0, 0}, {3, 0, 0}, {3, 0, 1}, {0, 0, 1}}, 3, 8, 0, {0, -1, 0, 0}},
  };
  doc.SetDocFlags(kShowMeasures, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Used as a plain holder: the values are copied out while the real dialog is up, because it
    // may be gone once MeasureArea returns.
    CAreaDialog shown;
    CModalDialogScript dialogs([&](CWnd& dialog) {
      const auto& area = dynamic_cast<CAreaDialog&>(dialog);
      shown.m_dArea = area.m_dArea, shown.m_dPerimeter = area.m_dPerimeter;
      shown.m_dInclination = area.m_dInclination;
      shown.m_dA = area.m_dA, shown.m_dB = area.m_dB, shown.m_dC = area.m_dC, shown.m_dD = area.m_dD;
      return IDOK;
    });

    EXPECT_TRUE(doc.MeasureArea(nullptr, c.points));

    // Asserted first, since without a dialog the holder would only have its initial values to
    // compare.
    ASSERT_EQ(dialogs.shown, 1);
    EXPECT_NEAR(shown.m_dArea, c.area, 1e-12);
    EXPECT_NEAR(shown.m_dPerimeter, c.perimeter, 1e-12);
    EXPECT_NEAR(shown.m_dInclination, c.inclination, 1e-9);
    const std::vector<double> plane = {shown.m_dA, shown.m_dB, shown.m_dC, shown.m_dD};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(plane[i], c.plane[i], 1e-12) << i;
  }
  EXPECT_TRUE(scripted.calls.empty()) << "an area is not reported";
}

TEST_F(MeasurementsTest, FewerThanThreePointsAreRefusedWithoutADialog) {
  doc.SetDocFlags(kShowMeasures, true);
  CModalDialogScript dialogs([](CWnd&) { return IDOK; });
  // Two points span no plane. The flag is set, so the missing dialog is due to the number of
  // points alone.
  EXPECT_FALSE(doc.MeasureArea(nullptr, {{0, 0, 0}, {1, 0, 0}}));
  EXPECT_EQ(dialogs.shown, 0);
}

TEST_F(MeasurementsTest, APointIsShownInTheUsersNumbersAndReported) {
  doc.SetDocFlags(kShowMeasures, true);
  double reported[3] = {};
  scripted.answers[44] = [&](std::span<const CComVariant> args) {
    for (int i = 0; i < 3; ++i) reported[i] = CScriptedHost::Ref<double>(args, 0)[i];
  };
  kv::MessageBoxScript boxes;
  // The answer is queued before the call, which would otherwise have no reply for its message box.
  boxes.Answer(IDOK);

  EXPECT_TRUE(doc.ShowPointCoordinates(CVector(1.5, -2, 1234.25)));

  ASSERT_EQ(boxes.Texts().size(), 1u);
  // The expected text goes through the same number formatting as the message, so the test holds
  // whatever decimal and thousands signs are set.
  EXPECT_EQ(boxes.Texts()[0], "X = " + nuConvertFltToIntlStr(1.5, 6, 3) + "\nY = " + nuConvertFltToIntlStr(-2, 6, 3) +
                                  "\nZ = " + nuConvertFltToIntlStr(1234.25, 6, 3));
  EXPECT_EQ((std::vector<double>(reported, reported + 3)), (std::vector<double>{1.5, -2, 1234.25}));
}

}  // namespace
