// The torus's page in the entity sheet on a real screen (bin/screenshots/torus-page.png,
// param-torus-page.png): a torus shows its centre, axis, radii, angles in degrees and rings and
// takes the values typed (the axis as typed, the angles back in radians); a parametric torus shows
// its fourteen texts with the repetitions and the check that drops earlier edits.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/DlgTabTorus.h"
#include "OstrelaBIM/Entities/GeometryPageFields.h"
#include "OstrelaBIM/Entities/ParamSphere.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Ui/EntityDialog.h"
#include "OstrelaBIM/Ui/tests/SheetTestSupport.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::KindPageOf;
using kv::test::IsShown;
using kv::test::ItemText;
using kv::test::ModalHookScope;
using Page = CDlgTabTorus;

// Used for the texts expected and for those typed, so both are written the same way.
CString Number(double value) { return nuConvertFltToIntlStr(value, 8, 2); }

// The controls that belong to parametric entities only: hidden for the plain torus, shown for the
// parametric one.
constexpr int kParametricIds[] = {geometry_page::kRepetitionsLabelId, geometry_page::kRepetitionsId,
                                  geometry_page::kRemoveTransformationId};

// A quarter torus round Z at (1, 2, 3): radius 5, a ring from 0.5 to 1, 25 rings of 12.
CTorus QuarterTorus() {
  // The constructor takes an axis but no centre, so the torus is made at the origin and then moved
  // by the matrix, whose row 3 is the translation.
  CTorus torus(CVector(0, 0, 1), 5, 1, 0.5, 0, kPi / 2);
  CMat4x4 shift;
  shift.m[3][0] = 1;
  shift.m[3][1] = 2;
  shift.m[3][2] = 3;
  torus.Transform(shift);
  return torus;
}

// Checks the fields as they open, then types a new axis, radius, angles and ring counts. The
// centre and the two ring radii are not touched and have to come through OK unchanged.
TEST(GuiTorusPage, ShowsTheTorusInDegreesAndTakesTheValuesTyped) {
  CTorus torus = QuarterTorus();
  ModalHookScope hook([&](CWnd& window) {
    Page& page = KindPageOf<Page>(window);
    EXPECT_EQ(CEntityDialog::IconOfPage(page), 18);
    for (const int id : kParametricIds) EXPECT_FALSE(IsShown(page, id)) << id;
    // The angles are held in radians and shown in degrees, so the end at kPi / 2 reads 90.
    const struct {
      int id;
      double value;
    } shown[] = {{Page::kOriginXId, 1},       {Page::kOriginYId, 2},      {Page::kOriginZId, 3},
                 {Page::kDirectionZId, 1},    {Page::kTorusRadiusId, 5},  {Page::kOuterRadiusId, 1},
                 {Page::kInnerRadiusId, 0.5}, {Page::kStartAngleId, 0},   {Page::kEndAngleId, 90}};
    for (const auto& field : shown) EXPECT_EQ(ItemText(page, field.id), Number(field.value)) << field.id;
    EXPECT_EQ(page.GetDlgItemInt(Page::kRingsId), 25u);
    EXPECT_EQ(page.GetDlgItemInt(Page::kRingDivisionsId), 12u);
    page.SetDlgItemText(Page::kDirectionXId, Number(0));
    // A length of 2 is typed on purpose: a unit vector could not show whether the page normalises
    // the axis.
    page.SetDlgItemText(Page::kDirectionYId, Number(2));
    page.SetDlgItemText(Page::kDirectionZId, Number(0));
    page.SetDlgItemText(Page::kTorusRadiusId, Number(4));
    page.SetDlgItemText(Page::kStartAngleId, Number(90));
    page.SetDlgItemText(Page::kEndAngleId, Number(270));
    page.SetDlgItemInt(Page::kRingsId, 30);
    page.SetDlgItemInt(Page::kRingDivisionsId, 8);
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("torus-page.png")));
    window.SendMessage(WM_COMMAND, IDOK);
  });
  ASSERT_TRUE(torus.EditProperties(0));
  EXPECT_TRUE(torus.GetCentre().IsEqual(CVector(1, 2, 3), 1e-12));
  EXPECT_TRUE(torus.GetAxis().IsEqual(CVector(0, 2, 0), 1e-12)) << "as typed, not normalised";
  EXPECT_DOUBLE_EQ(torus.GetTorusRadius(), 4);
  // 90 and 270 degrees come back as kPi / 2 and 3 * kPi / 2.
  EXPECT_NEAR(torus.GetStartAngle(), kPi / 2, 1e-12);
  EXPECT_NEAR(torus.GetEndAngle(), 3 * kPi / 2, 1e-12);
  EXPECT_EQ(torus.GetRingCount(), 30);
  EXPECT_EQ(torus.GetRingDivisions(), 8);
  // Its box follows: the ring about the plane y = 2 (the box of its facets, a little inside the ring).
  EXPECT_NEAR(torus.GetBox().m_min.y, 1, 0.1);
  // The axis now runs along Y and the ring's outer radius is 1, so the true extent is y from 1 to
  // 3. A ring of 8 divisions may fall short by up to 1 - cos(22.5°), about 0.08, which the
  // tolerance of 0.1 allows.
  EXPECT_NEAR(torus.GetBox().m_max.y, 3, 0.1);
}

// The 9 typed before Cancel must be dropped and the radius stay at 5.
TEST(GuiTorusPage, ACancelledSheetKeepsTheTorus) {
  CTorus torus = QuarterTorus();
  ModalHookScope hook([&](CWnd& window) {
    KindPageOf<Page>(window).SetDlgItemText(Page::kTorusRadiusId, Number(9));
    window.SendMessage(WM_COMMAND, IDCANCEL);
  });
  EXPECT_FALSE(torus.EditProperties(0));
  EXPECT_DOUBLE_EQ(torus.GetTorusRadius(), 5);
}

// Edits one moved torus twice, first keeping the move and then dropping it; the reverse order
// would leave nothing to keep in the second pass. The document does the editing because the texts
// have to be evaluated.
TEST_F(DocumentTest, GuiParamTorusPageGivesItsTextsAndCanDropItsEdits) {
  auto* owned = new CParamTorus(CTorus(CVector(0, 0, 1), 5, 1, 1, 0, kPi / 2), 0);
  doc.AddEntity(owned, plain);
  CParamTorus& torus = *owned;
  CMat4x4 shift;
  // Moves the torus 7 along Z, the coordinate looked at in the end.
  shift.m[3][2] = 7;
  torus.Transform(shift);
  for (const bool dropEdits : {false, true}) {
    SCOPED_TRACE(dropEdits);
    ModalHookScope hook([&](CWnd& window) {
      Page& page = KindPageOf<Page>(window);
      for (const int id : kParametricIds) EXPECT_TRUE(IsShown(page, id)) << id;
      // Built from kPi / 2, the parametric torus holds its angle as a text in degrees.
      EXPECT_EQ(ItemText(page, Page::kEndAngleId), "90");
      EXPECT_EQ(ItemText(page, geometry_page::kRepetitionsId), "1");
      page.SetDlgItemText(Page::kStartAngleId, "45");
      // The text stays "2*3" in the torus while its radius becomes 6.
      page.SetDlgItemText(Page::kTorusRadiusId, "2*3");
      if (dropEdits) page.CheckDlgButton(geometry_page::kRemoveTransformationId, BST_CHECKED);
      kv::WaitForIdle();
      if (dropEdits) {
        EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("param-torus-page.png")));
      }
      window.SendMessage(WM_COMMAND, IDOK);
    });
    ASSERT_EQ(doc.EditEntity(&torus), 1);
    EXPECT_EQ(torus.startAngle, "45");
    EXPECT_EQ(torus.torusRadius, "2*3");
    // The start text of 45 degrees gives kPi / 4 in the geometry.
    EXPECT_NEAR(torus.GetStartAngle(), kPi / 4, 1e-12);
    EXPECT_DOUBLE_EQ(torus.GetTorusRadius(), 6);
    // No centre is typed, so z is 0 from the texts alone and 7 with the move still applied.
    EXPECT_NEAR(torus.GetCentre().z, dropEdits ? 0 : 7, 1e-9) << "the edit kept or dropped";
  }
}

}  // namespace
