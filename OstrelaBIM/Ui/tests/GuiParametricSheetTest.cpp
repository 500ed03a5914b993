// A parametric cylinder's property sheet on a real screen (bin/screenshots/param-cylinder-sheet.png
// for a person to look at): the circle page in its parametric form with the cylinder's texts, and
// the parameter tables page over a copy of the document's tables; OK takes the texts, the open
// option, the table chosen and the tables as the page left them, and resets the edit matrix when
// asked; Cancel changes nothing. The sphere's, torus's, prism's and face's sheets carry the same
// tables page after their own (bin/screenshots/param-sphere-tables.png). A parameter renamed in
// the sheet reaches every entity of the table and the document says how many texts changed.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/DlgTabCircle.h"
#include "OstrelaBIM/Entities/DlgTabParamFace3D.h"
#include "OstrelaBIM/Entities/DlgTabPrism.h"
#include "OstrelaBIM/Entities/DlgTabSphere.h"
#include "OstrelaBIM/Entities/DlgTabTorus.h"
#include "OstrelaBIM/Entities/ParamCircle.h"
#include "OstrelaBIM/Entities/ParamFace3D.h"
#include "OstrelaBIM/Entities/ParamPrism.h"
#include "OstrelaBIM/Entities/ParamSphere.h"
#include "OstrelaBIM/Entities/ParamTableSetDialog.h"
#include "OstrelaBIM/Model/tests/ModelTestSupport.h"
#include "OstrelaBIM/Ui/tests/SheetTestSupport.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;

// Stands in for a document that owns parameter tables: the sheet reads them through the first
// override and hands its edited set back through the second. The set is public so that tests can
// fill it and check what came back.
class CTablesDocument : public CRecordingDocument {
 public:
  const CParamTableSet* GetParamTables() const override { return &tables; }
  void ReplaceParamTables(const CParamTableSet& replacement) override { tables = replacement; }
  CParamTableSet tables;
};

class GuiParametricSheet : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tables get the keys 100 and 101 in this order, and the tests rely on both numbers. Both
    // define r, so a text such as "r*2" has a meaning whichever table is chosen.
    for (const char* name : {"Tubos", "Otros"}) {
      CParamTable table;
      table.SetName(name);
      table.Add(std::make_unique<CItemParam>("Radio", "r", "0.5"));
      document.tables.AddTableCopy(table);
    }
    cylinder.radius = "r";
    cylinder.SetDocument(&document);
    CMat4x4 moved;
    // Moves the cylinder by 4 along x, so its edit matrix differs from the identity. The check
    // below makes sure there is something for the reset option to undo.
    moved.m[3][0] = 4;
    cylinder.Transform(moved);
    ASSERT_FALSE(cylinder.GetEditMatrix().IsEqualTol(CMat4x4::Identity, 1e-9));
  }
  CTablesDocument document;
  // Declared after the document, so it is destroyed first and its document pointer stays valid for
  // its whole life. The key 100 ties it to "Tubos".
  CParamCircle cylinder{CVector(0, 0, 0), CVector(0, 0, 1), 100, 0.5, 2};
};

void Select(CParamTableSetDialog& page, const char* name) {
  // An unknown name gives -1, which clears the selection. SetCurSel does not notify the page, so
  // the change message is sent by hand; without it the page would keep its former table.
  page.m_tableCombo.SetCurSel(page.m_tableCombo.FindStringExact(-1, name));
  page.SendMessage(WM_COMMAND, MAKEWPARAM(CParamTableSetDialog::kTableCombo, CBN_SELCHANGE),
                   LPARAM(page.m_tableCombo.m_hWnd));
}

TEST_F(GuiParametricSheet, OkTakesTheTextsTheTableChosenAndTheTables) {
  // The lambda runs while EditProperties below is blocked in the sheet. It edits both pages and
  // presses OK, and the checks after the call see the result.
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
    // Same name but another address: the page works on its own set, which is what lets Cancel drop
    // the edits.
    EXPECT_NE(CParamTableSetDialog::CurrentTable(), document.tables.FindTable(100)) << "a copy";
    Select(tables, "Otros");
    CParamTable added;
    added.SetName("Nueva");
    // The table goes straight into the page's set. Two tables plus this one give the 3 expected in
    // the document, so OK must hand over the whole set and not just the choice.
    tables.m_set.AddTableCopy(added);
    window.SendMessage(WM_COMMAND, IDOK, 0);
  });
  EXPECT_TRUE(cylinder.EditProperties(0));
  EXPECT_EQ(cylinder.radius, "r*2");
  EXPECT_EQ(cylinder.repetitions, "3");
  EXPECT_TRUE(cylinder.IsOpen());
  // 101 is the key of "Otros", selected on the tables page.
  EXPECT_EQ(cylinder.ParametricQuery1(), 101);
  EXPECT_EQ(document.tables.GetCount(), 3) << "the document took the page's tables";
  EXPECT_TRUE(cylinder.GetEditMatrix().IsEqualTol(CMat4x4::Identity, 1e-12));
}

TEST_F(GuiParametricSheet, CancelChangesNothing) {
  ModalHookScope hook([&](CWnd& window) {
    CDlgTabCircle& geometry = kv::test::KindPageOf<CDlgTabCircle>(window);
    geometry.SetDlgItemText(CDlgTabCircle::kIdRadius, "7");
    // A text and the table are both changed before cancelling, so the checks below cover the
    // geometry page and the tables page.
    Select(kv::test::KindPageOf<CParamTableSetDialog>(window), "Otros");
    window.SendMessage(WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_FALSE(cylinder.EditProperties(0));
  EXPECT_EQ(cylinder.radius, "r");
  EXPECT_EQ(cylinder.ParametricQuery1(), 100);
  EXPECT_FALSE(cylinder.GetEditMatrix().IsEqualTol(CMat4x4::Identity, 1e-9));
}

// Whether the sheet's page after the General one is of the kind, so the tables page comes after it.
template <class Page>
bool KindPageFirst(CWnd& window) {
  // The window must be a property sheet, as the cast is not checked. The count is tested before
  // page 1 is asked for, since a sheet with only the General page has none there.
  auto& sheet = static_cast<CPropertySheet&>(window);
  return sheet.GetPageCount() > 1 && dynamic_cast<Page*>(sheet.GetPage(1)) != nullptr;
}

TEST_F(GuiParametricSheet, EveryParametricKindChoosesItsTableAfterItsOwnPage) {
  const CVector corners[CParamFace3D::kCorners] = {CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0),
                                                   CVector(0, 1, 0)};
  struct Case {
    const char* name;
    std::unique_ptr<CEntity> entity;
    // The page class differs from kind to kind, so each case carries its own instance of the
    // template as a plain function pointer.
    bool (*kindPageFirst)(CWnd&);
  };
  Case cases[] = {
      {"sphere", std::make_unique<CParamSphere>(CVector(0, 0, 0), CVector(1, 0, 0), 100),
       KindPageFirst<CDlgTabSphere>},
      {"torus", std::make_unique<CParamTorus>(CTorus(CVector(0, 0, 1), 5, 1, 1, 0, 1.5), 100),
       KindPageFirst<CDlgTabTorus>},
      {"prism",
       std::make_unique<CParamPrism>(CPrism({CVector(0, 0, 0), CVector(2, 0, 0), CVector(2, 1, 0)}, true, 3), 100),
       KindPageFirst<CDlgTabPrism>},
      {"face", std::make_unique<CParamFace3D>(corners, 100), KindPageFirst<CDlgTabParamFace3D>},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.entity->SetDocument(&document);
    // Cancel comes first and leaves the key at 100, so the OK round opens on "Tubos" again. In the
    // other order the second opening would start on "Otros" and fail.
    for (const bool ok : {false, true}) {
      ModalHookScope hook([&](CWnd& window) {
        EXPECT_TRUE(c.kindPageFirst(window));
        CParamTableSetDialog& tables = kv::test::KindPageOf<CParamTableSetDialog>(window);
        EXPECT_EQ(CParamTableSetDialog::CurrentTable()->GetName(), "Tubos");
        Select(tables, "Otros");
        kv::WaitForIdle();
        // Only the sphere's OK round takes the picture, so no other kind overwrites it.
        if (ok && c.entity->IsParamSphere()) {
          EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("param-sphere-tables.png")));
        }
        window.SendMessage(WM_COMMAND, ok ? IDOK : IDCANCEL, 0);
      });
      EXPECT_EQ(c.entity->EditProperties(0), ok);
      EXPECT_EQ(c.entity->ParametricQuery1(), ok ? 101 : 100);
    }
  }
}

TEST_F(DocumentTest, GuiParametricEditSpreadsTheRenamesOfItsTable) {
  struct Case {
    const char* name;
    const char* previousName;
    const char* radius;
    std::vector<CString> reports;
  };
  // The first case renames r to radio. In the second the name is unchanged and no old name is
  // pending, so no text may change and no message may appear.
  const Case cases[] = {
      {"radio", "r", "radio*2",
       {"Han sido reemplazados 3 parámetros y expresiones en las entidades paramétricas del dibujo."}},
      {"r", "", "r*2", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.previousName);
    CParamTable table;
    table.SetName("Tubos");
    table.Add(std::make_unique<CItemParam>("Radio", "r", "2"));
    // Evaluates the table before it is copied, so both copies start with r equal to 2.
    ASSERT_TRUE(table.Recalculate());
    const int key = doc.m_paramTables.AddTableCopy(table);
    // The same table is added twice. The copies are alike except for their keys, so the sphere on
    // the second one shows that a rename goes by table and not by parameter name.
    const int otherKey = doc.m_paramTables.AddTableCopy(table);
    auto make = [&](int tableKey, const char* radius) {
      auto* sphere = new CParamSphere(CVector(0, 0, 0), CVector(1, 0, 0), tableKey);
      sphere->radius = radius;
      doc.AddEntity(sphere, plain);
      return sphere;
    };
    CParamSphere* edited = make(key, "r");
    CParamSphere* sharing = make(key, "r*2");
    // A second text using r on the same entity. With the radius of both spheres on this table it
    // makes the 3 replacements reported; the sphere of the other table adds none.
    sharing->originX = "r";
    CParamSphere* apart = make(otherKey, "r");
    // The rename as the tables page leaves it: the new name, the old one pending.
    CItemParam& param = *doc.m_paramTables.FindTable(key)->FindParam("r");
    param.name = c.name;
    param.previousName = c.previousName;

    std::vector<CString> reports;
    // The hook answers the report with OK, so the box cannot block, and collects its text. It
    // refers to the local list, so the former hook is put back before the list goes away.
    const kv::MessageBoxAnswerer previous = kv::SetMessageBoxHook([&](const kv::MessageBoxRequest& request) {
      reports.push_back(request.text);
      return IDOK;
    });
    // OK is pressed with nothing edited, so any change found below comes from the pending rename
    // alone.
    ModalHookScope hook([](CWnd& window) { window.SendMessage(WM_COMMAND, IDOK, 0); });
    EXPECT_EQ(doc.EditEntity(edited), 1);
    kv::SetMessageBoxHook(previous);

    EXPECT_EQ(reports, c.reports);
    EXPECT_EQ(sharing->radius, c.radius);
    EXPECT_EQ(apart->radius, "r") << "another table's entity keeps its texts";
    EXPECT_EQ(edited->radius, c.name);
    // The expression doubles the parameter's 2. Reaching 4 shows that the replaced text was found
    // in the table and evaluated.
    EXPECT_DOUBLE_EQ(sharing->GetRadius(), 4) << "evaluated with the parameter under its name";
    // The old name must be cleared once used, or the next edit would find the same rename pending
    // again.
    EXPECT_TRUE(doc.m_paramTables.FindTable(key)->FindParam(c.name)->previousName.IsEmpty()) << "renames spent";
  }
}

}  // namespace
