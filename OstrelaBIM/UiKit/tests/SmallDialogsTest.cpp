// The small input dialogs run modally and driven as a person would: typed texts, OK, the range
// checks that keep a dialog open, and what the members hold after OK.
#include <gtest/gtest.h>

#include <functional>

#include "OstrelaBIM/UiKit/AdaptElementsDialog.h"
#include "OstrelaBIM/UiKit/ClippingBoxDialog.h"
#include "OstrelaBIM/UiKit/CoordinatesDialog.h"
#include "OstrelaBIM/UiKit/MeasureDialogs.h"
#include "OstrelaBIM/UiKit/SmallInputDialogs.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Runs the dialog with the steps given while it is open; the answer DoModal gave.
INT_PTR RunModal(CDialog& dialog, std::function<void(CDialog&)> steps) {
  // The hook runs the steps from inside DoModal, once the dialog is open. It holds them by
  // reference, which is sound because it is replaced before this function returns.
  const auto previous = kv::SetModalDialogHook([&](CWnd& shown) { steps(static_cast<CDialog&>(shown)); });
  const INT_PTR answer = dialog.DoModal();
  // Puts back whatever hook was there, so the steps cannot run on a dialog opened later.
  kv::SetModalDialogHook(previous);
  return answer;
}

// Writes the number as the dialogs do, with the locale's separator, so typed and shown texts agree
// under any locale.
CString Number(double value, int decimals) { return nuConvertFltToIntlStr(value, decimals, 2); }

// Types the text and presses OK; true when the dialog closed.
bool TypeAndAccept(CDialog& dialog, int id, const CString& text) {
  // A refused value leaves the dialog in its modal loop, so the caller can go on typing in the
  // same run.
  dialog.SetDlgItemText(id, text);
  dialog.OnOK();
  return !dialog.IsModal();
}

TEST(AngleDialog, RefusesMoreThanHalfATurnAndTakesMinusOneEighty) {
  CAngleDialog dialog;
  kv::MessageBoxScript boxes;
  // The refusal shows a message box; the scripted answer closes it, so no one has to press a
  // button.
  boxes.Answer(IDOK);
  bool refusedStayedOpen = false;
  EXPECT_EQ(RunModal(dialog,
                [&](CDialog& d) {
                  // 180.5 is just past the limit and must be refused, while -180, the limit
                  // itself, is accepted in the same run. The answer is therefore IDOK with one
                  // message shown.
                  refusedStayedOpen = !TypeAndAccept(d, CAngleDialog::kIdAngle, Number(180.5, 2));
                  TypeAndAccept(d, CAngleDialog::kIdAngle, Number(-180, 2));
                }),
            IDOK);
  EXPECT_TRUE(refusedStayedOpen);
  EXPECT_EQ(boxes.Boxes().size(), 1u) << "the range message";
  EXPECT_DOUBLE_EQ(dialog.m_dAngle, -180);
}

TEST(ScaleDialog, RefusesZeroAndTakesAMillion) {
  CScaleDialog dialog;
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  bool refusedStayedOpen = false;
  EXPECT_EQ(RunModal(dialog,
                [&](CDialog& d) {
                  // Zero is refused, and the dialog stays open for the million that follows.
                  refusedStayedOpen = !TypeAndAccept(d, CScaleDialog::kIdScale, Number(0, 6));
                  TypeAndAccept(d, CScaleDialog::kIdScale, Number(1000000, 6));
                }),
            IDOK);
  EXPECT_TRUE(refusedStayedOpen);
  EXPECT_DOUBLE_EQ(dialog.m_dScale, 1000000);
}

TEST(MultilineDialog, RefusesElevenLinesAndANullSpacingAndRestoresTheDefaults) {
  CDlgMultiline dialog;
  dialog.m_nCountX = 3;
  dialog.m_nCountY = 2;
  dialog.m_dSpacingX = dialog.m_dSpacingY = 0.5;
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK).Answer(IDOK);
  std::vector<bool> stayedOpen;
  EXPECT_EQ(RunModal(dialog,
                [&](CDialog& d) {
                  stayedOpen.push_back(!TypeAndAccept(d, CDlgMultiline::kIdCountX, "11"));
                  // The valid count goes back first, so that the second refusal can come only from
                  // the null spacing.
                  d.SetDlgItemText(CDlgMultiline::kIdCountX, "3");
                  stayedOpen.push_back(!TypeAndAccept(d, CDlgMultiline::kIdSpacingY, Number(0, 4)));
                  // The click is sent as the button's own command. It resets all four values,
                  // including the horizontal spacing that was valid, and OK then accepts them.
                  d.SendMessage(WM_COMMAND, MAKEWPARAM(CDlgMultiline::kIdDefaults, BN_CLICKED), 0);
                  d.OnOK();
                }),
            IDOK);
  EXPECT_EQ(stayedOpen, (std::vector<bool>{true, true}));
  EXPECT_EQ(dialog.m_nCountX, 1);
  EXPECT_EQ(dialog.m_nCountY, 1);
  EXPECT_DOUBLE_EQ(dialog.m_dSpacingX, 0.2);
  EXPECT_DOUBLE_EQ(dialog.m_dSpacingY, 0.2);
}

TEST(CoordinatesDialog, PolarCoordinatesBecomeAPointExactlyAtRightAngles) {
  const struct {
    double r, azimuth, elevation;
    CVector point;
  } cases[] = {{2, 90, 0, {0, 2, 0}}, {2, 0, 90, {0, 0, 2}}, {1, 180, 0, {-1, 0, 0}}, {3, -90, 0, {0, -3, 0}}};
  // Type 1 reads the three numbers as radius, azimuth and elevation in degrees: 2, 90, 0 is the
  // point (0, 2, 0). The comparison is exact on purpose, since a cosine of 90 degrees computed
  // through radians leaves about 6e-17 instead of 0.
  for (const auto& c : cases) {
    CCoordinatesDialog dialog;
    dialog.m_nType = 1;
    dialog.m_dX = c.r;
    dialog.m_dY = c.azimuth;
    dialog.m_dZ = c.elevation;
    const CVector p = dialog.GetPoint();
    EXPECT_EQ(p.x, c.point.x) << c.azimuth << " " << c.elevation;
    EXPECT_EQ(p.y, c.point.y) << c.azimuth << " " << c.elevation;
    EXPECT_EQ(p.z, c.point.z) << c.azimuth << " " << c.elevation;
    EXPECT_EQ(p.w, 1);
  }
  CCoordinatesDialog relative;
  relative.m_vBase = CVector(1, 1, 1);
  // A relative point is added to the base: 1 + 2 = 3 along x.
  relative.m_bRelative = 1;
  relative.m_dX = 2;
  EXPECT_EQ(relative.GetPoint().x, 3);
}

TEST(CoordinatesDialog, SwitchingTheFormShowsTheStoredPointAgain) {
  CCoordinatesDialog dialog;
  dialog.m_dX = 0;
  dialog.m_dY = 2;
  dialog.m_dZ = 0;
  CString polar[3], back;
  RunModal(dialog, [&](CDialog& d) {
    d.SetDlgItemText(CCoordinatesDialog::kIdX, "7");
    // Setting the radio buttons only changes their marks, so the click is sent as a command for
    // the dialog to change its form.
    d.CheckRadioButton(CCoordinatesDialog::kIdPolar, CCoordinatesDialog::kIdRectangular, CCoordinatesDialog::kIdPolar);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(CCoordinatesDialog::kIdPolar, BN_CLICKED), 0);
    // Relies on the three edit boxes having consecutive identifiers, starting at kIdX.
    for (int i = 0; i < 3; ++i) d.GetDlgItemText(CCoordinatesDialog::kIdX + i, polar[i]);
    d.CheckRadioButton(CCoordinatesDialog::kIdPolar, CCoordinatesDialog::kIdRectangular,
                       CCoordinatesDialog::kIdRectangular);
    d.SendMessage(WM_COMMAND, MAKEWPARAM(CCoordinatesDialog::kIdRectangular, BN_CLICKED), 0);
    d.GetDlgItemText(CCoordinatesDialog::kIdX, back);
    d.OnCancel();
  });
  // The stored point (0, 2, 0) has radius 2, azimuth 90 and elevation 0. The typed 7 was never
  // accepted, so it plays no part.
  EXPECT_EQ(polar[0], Number(2, 3));
  EXPECT_EQ(polar[1], Number(90, 3));
  EXPECT_EQ(polar[2], Number(0, 3));
  EXPECT_EQ(back, Number(0, 3)) << "the stored x, not the typed 7";
}

TEST(HeightDialog, ShowsTheCallersLabel) {
  CHeightDialog dialog;
  dialog.m_strLabel = "&Altura del prisma:";
  dialog.m_dHeight = 3;
  CString label, value;
  EXPECT_EQ(RunModal(dialog,
                [&](CDialog& d) {
                  d.GetDlgItemText(CHeightDialog::kIdLabel, label);
                  d.GetDlgItemText(CHeightDialog::kIdHeight, value);
                  // The label and value are read before this line, because typing replaces the 3
                  // and OK closes the dialog.
                  TypeAndAccept(d, CHeightDialog::kIdHeight, Number(2.5, 4));
                }),
            IDOK);
  EXPECT_EQ(label, "&Altura del prisma:");
  EXPECT_EQ(value, Number(3, 4));
  EXPECT_DOUBLE_EQ(dialog.m_dHeight, 2.5);
}

TEST(DistanceDialog, ShowsTheMeasureOfTwoPoints) {
  CDistanceDialog dialog;
  // A 3-4-5 triangle: the distance is 5 and the rotation is the arc tangent of 4 / 3, about 53.13
  // degrees.
  dialog.SetPoints(CVector(0, 0, 0), CVector(3, 4, 0));
  EXPECT_DOUBLE_EQ(dialog.m_dDistance, 5);
  EXPECT_NEAR(dialog.m_dRotation, 53.13010235, 1e-6);
  EXPECT_EQ(dialog.m_dInclination, 0);
  dialog.SetPoints(CVector(0, 0, 0), CVector(0, 0, -2));
  // The second point lies straight below the first, so the inclination is -90 and the height
  // difference keeps its sign.
  EXPECT_DOUBLE_EQ(dialog.m_dInclination, -90);
  EXPECT_DOUBLE_EQ(dialog.m_dDz, -2);
}

TEST(AdaptElementsDialog, KeepsTheDistanceAndChoiceOfAnAcceptedRunOnly) {
  using D = CDlgAdaptElementsToPrisms;
  // These two values belong to the class and outlive a dialog, so the test sets them itself
  // instead of relying on their defaults.
  D::CouplingDistance() = 0.15;
  D::SelectModified() = 1;
  kv::MessageBoxScript boxes;
  boxes.Answer(IDOK);
  // Both flags start with the value opposite to the expected one, so steps that never ran would
  // fail the checks.
  bool refusedStayedOpen = false, onlySelectedEnabled = true;
  D first;
  EXPECT_EQ(RunModal(first,
                [&](CDialog& d) {
                  onlySelectedEnabled = d.GetDlgItem(D::kIdOnlySelected)->IsWindowEnabled();
                  refusedStayedOpen = !TypeAndAccept(d, D::kIdDistance, Number(2.5, 3));
                  d.CheckDlgButton(D::kIdSelectModified, 0);
                  TypeAndAccept(d, D::kIdDistance, Number(0.3, 3));
                }),
            IDOK);
  EXPECT_TRUE(refusedStayedOpen) << "more than 2 m";
  EXPECT_FALSE(onlySelectedEnabled) << "nothing selected to adapt";
  // A second run starts from the first one's values; a refused distance then cancelled keeps them.
  D second;
  second.m_bHasSelection = 1;
  CString shown;
  // Neither ticked nor unticked, so the 0 expected later must have been read from the button.
  int selectShown = -1;
  EXPECT_EQ(RunModal(second,
                [&](CDialog& d) {
                  onlySelectedEnabled = d.GetDlgItem(D::kIdOnlySelected)->IsWindowEnabled();
                  d.GetDlgItemText(D::kIdDistance, shown);
                  selectShown = int(d.IsDlgButtonChecked(D::kIdSelectModified));
                  // The refused -1 must not reach the shared distance, which is still 0.3 after
                  // the cancel.
                  TypeAndAccept(d, D::kIdDistance, Number(-1, 3));
                  d.OnCancel();
                }),
            IDCANCEL);
  EXPECT_TRUE(onlySelectedEnabled);
  EXPECT_EQ(shown, Number(0.3, 3));
  EXPECT_EQ(selectShown, 0);
  EXPECT_DOUBLE_EQ(D::CouplingDistance(), 0.3);
  EXPECT_EQ(D::SelectModified(), 0);
}

TEST(ClippingBoxDialog, ShowsTheSwitchesAndTakesThePickedSectionColour) {
  CClippingBoxDialog dialog;
  // Ticks the first and sixth of the eleven switches, which shows that kCheckIds runs in the same
  // order as m_checks.
  dialog.m_checks[0] = dialog.m_checks[5] = 1;
  dialog.m_crSection = RGB(10, 20, 30);
  dialog.m_dEnlargement = 0.5;
  std::vector<int> checked;
  COLORREF buttonColour = 0;
  EXPECT_EQ(RunModal(dialog,
                [&](CDialog& d) {
                  for (const int id : CClippingBoxDialog::kCheckIds) checked.push_back(int(d.IsDlgButtonChecked(id)));
                  auto& shown = static_cast<CClippingBoxDialog&>(d);
                  buttonColour = shown.m_colorButton.GetColor();
                  // Sets the colour as a choice from the button would. The dialog's own member is
                  // checked only after OK.
                  shown.m_colorButton.PickColor(RGB(200, 0, 0));
                  d.CheckDlgButton(CClippingBoxDialog::kIdPattern, 1);
                  TypeAndAccept(d, CClippingBoxDialog::kIdEnlargement, Number(1.25, 3));
                }),
            IDOK);
  EXPECT_EQ(checked, (std::vector<int>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(buttonColour, RGB(10, 20, 30));
  EXPECT_EQ(dialog.m_crSection, RGB(200, 0, 0));
  EXPECT_EQ(dialog.m_bPattern, 1);
  EXPECT_DOUBLE_EQ(dialog.m_dEnlargement, 1.25);
}

}  // namespace
