// A parametric cylinder's property sheet on a real screen (bin/screenshots/param-cylinder-sheet.png
// for a person to look at): the circle page in its parametric form with the cylinder's texts, and
// the parameter tables page over a copy of the document's tables; OK takes the texts, the open
// option, the table chosen and the tables as the page left them, and resets the edit matrix when
// asked; Cancel changes nothing.
#include <gtest/gtest.h>

#include "OstrelaBIM/Entities/DlgTabCircle.h"
#include "OstrelaBIM/Entities/ParamCircle.h"
#include "OstrelaBIM/Entities/ParamTableSetDialog.h"
#include "OstrelaBIM/Model/tests/ModelTestSupport.h"
#include "OstrelaBIM/Ui/tests/SheetTestSupport.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;

class CTablesDocument : public CRecordingDocument {
 public:
  const CParamTableSet* GetParamTables() const override { return &tables; }
  void ReplaceParamTables(const CParamTableSet& replacement) override { tables = replacement; }
  CParamTableSet tables;
};

class GuiParametricSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Tubos", "Otros"}) {
      CParamTable table;
      table.SetName(name);
      table.Add(std::make_unique<CItemParam>("Radio", "r", "0.5"));
      document.tables.AddTableCopy(table);
    }
    cylinder.radius = "r";
    cylinder.SetDocument(&document);
    CMat4x4 moved;
    moved.m[3][0] = 4;
    cylinder.Transform(moved);
    ASSERT_FALSE(cylinder.GetEditMatrix().IsEqualTol(CMat4x4::Identity, 1e-9));
  }
  CTablesDocument document;
  CParamCircle cylinder{CVector(0, 0, 0), CVector(0, 0, 1), 100, 0.5, 2};
};

void Select(CParamTableSetDialog& page, const char* name) {
  page.m_tableCombo.SetCurSel(page.m_tableCombo.FindStringExact(-1, name));
  page.SendMessage(WM_COMMAND, MAKEWPARAM(CParamTableSetDialog::kTableCombo, CBN_SELCHANGE),
                   LPARAM(page.m_tableCombo.m_hWnd));
}

TEST_F(GuiParametricSheet, OkTakesTheTextsTheTableChosenAndTheTables) {
  ModalHookScope hook([&](CWnd& window) {
    CDlgTabCircle& geometry = kv::test::KindPageOf<CDlgTabCircle>(window);
    CString shown;
    geometry.GetDlgItemText(CDlgTabCircle::kIdRadius, shown);
    EXPECT_EQ(shown, "r");
    geometry.GetDlgItemText(CDlgTabCircle::kIdRepetitions, shown);
    EXPECT_EQ(shown, "1");
    EXPECT_EQ(geometry.IsDlgButtonChecked(CDlgTabCircle::kIdResetTransform), BST_UNCHECKED);
    geometry.SetDlgItemText(CDlgTabCircle::kIdRadius, "r*2");
    geometry.SetDlgItemText(CDlgTabCircle::kIdRepetitions, "3");
    geometry.CheckDlgButton(CDlgTabCircle::kIdResetTransform, BST_CHECKED);
    geometry.CheckDlgButton(CDlgTabCircle::kIdOpen, BST_CHECKED);
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("param-cylinder-sheet.png")));

    CParamTableSetDialog& tables = kv::test::KindPageOf<CParamTableSetDialog>(window);
    ASSERT_EQ(tables.m_tableCombo.GetCount(), 2);
    EXPECT_EQ(CParamTableSetDialog::CurrentTable()->GetName(), "Tubos") << "the cylinder's table chosen";
    EXPECT_NE(CParamTableSetDialog::CurrentTable(), document.tables.FindTable(100)) << "a copy";
    Select(tables, "Otros");
    CParamTable added;
    added.SetName("Nueva");
    tables.m_set.AddTableCopy(added);
    window.SendMessage(WM_COMMAND, IDOK, 0);
  });
  EXPECT_TRUE(cylinder.EditProperties(0));
  EXPECT_EQ(cylinder.radius, "r*2");
  EXPECT_EQ(cylinder.repetitions, "3");
  EXPECT_TRUE(cylinder.IsOpen());
  EXPECT_EQ(cylinder.ParametricQuery1(), 101);
  EXPECT_EQ(document.tables.GetCount(), 3) << "the document took the page's tables";
  EXPECT_TRUE(cylinder.GetEditMatrix().IsEqualTol(CMat4x4::Identity, 1e-12));
}

TEST_F(GuiParametricSheet, CancelChangesNothing) {
  ModalHookScope hook([&](CWnd& window) {
    CDlgTabCircle& geometry = kv::test::KindPageOf<CDlgTabCircle>(window);
    geometry.SetDlgItemText(CDlgTabCircle::kIdRadius, "7");
    Select(kv::test::KindPageOf<CParamTableSetDialog>(window), "Otros");
    window.SendMessage(WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_FALSE(cylinder.EditProperties(0));
  EXPECT_EQ(cylinder.radius, "r");
  EXPECT_EQ(cylinder.ParametricQuery1(), 100);
  EXPECT_FALSE(cylinder.GetEditMatrix().IsEqualTol(CMat4x4::Identity, 1e-9));
}

}  // namespace
