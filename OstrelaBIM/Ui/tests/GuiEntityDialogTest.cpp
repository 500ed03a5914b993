// The entity property sheet on a real screen (bin/screenshots/entity-general.png,
// entity-texture.png, entities-general.png): one entity's sheet through the document's edit, its
// General and Texture pages taking the values on OK and none on Cancel; the page remembered
// between sheets; several entities' sheet with three-state options, the tree grouped by type and
// filled when opened, "Varias" for different textures; the information written to a text file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/ParamCircle.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/ParamTable.h"
#include "OstrelaBIM/Ui/DlgTabGeometry.h"
#include "OstrelaBIM/Model/EntitySheet.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Ui/EntityDialog.h"
#include "OstrelaBIM/Ui/InterfaceDialogs.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::ModalHookScope;
using Page = CDlgTabEntityGeneralData;

// Checks the entity property sheet by putting entities on a layer of the test document, opening
// the sheet on them and looking at the entities after it closes. While the sheet runs modally, a
// hook plays the user: it takes the sheet from SheetOf, reads and edits the General and Texture
// pages, and ends with OK or Cancel. The sheet opens through the document's selection, an entity's
// EditProperties or RunEntitySheet. The remembered page is state shared by all sheets, so the
// order in which they open matters within a test.
constexpr kv::DialogItem kEmptyItems[] = {kv::LText("Página", -1, 7, 7, 60, 8)};
// Kept at namespace scope because CEmptyPage hands over its address, which has to stay valid as
// long as any page.
constexpr kv::DialogTemplate kEmptyTemplate{"Otra", 0, 0, 250, 286, DS_SETFONT | WS_CHILD | WS_CAPTION, 0, "MS Shell Dlg",
                                            8, kEmptyItems};
// A kind's page with nothing on it.
class CEmptyPage : public CPropertyPage {
 public:
  CEmptyPage() { SetTemplate(&kEmptyTemplate); }
};

// Swaps in the real interface dialogs for each test and puts the earlier ones back afterwards,
// since the pointer is shared by the whole program.
class GuiEntityDialog : public DocumentTest {
 protected:
  void SetUp() override {
    m_previous = InstallInterfaceDialogs();
    // The remembered page outlives a sheet, so without this reset a test that closed on page 1
    // would change where the next one opens.
    CEntityDialog::RememberedPage() = 0;
  }
  void TearDown() override { DocumentDialogs() = m_previous; }
  // Gives the entity the handle, document and layer it needs to be selected by handle and edited
  // as part of the document. It returns the same pointer with its own class, so a new entity can
  // be wrapped in the call.
  template <class Kind>
  Kind* Put(Kind* entity, int handle) {
    entity->SetHandle(handle);
    entity->SetDocument(&doc);
    plain->AddEntity(entity);
    entity->SetOwner(plain);
    return entity;
  }
  // A unit square lying flat at height z; different heights keep two faces from coinciding.
  static CFace3D* Face(double z) {
    return new CFace3D(CVector(0, 0, z), CVector(1, 0, z), CVector(1, 1, z), CVector(0, 1, z), 0);
  }
  static CEntityDialog& SheetOf(CWnd& window) {
    auto* sheet = dynamic_cast<CEntityDialog*>(&window);
    EXPECT_NE(sheet, nullptr);
    return *sheet;
  }
  // Sends the notification a real click would cause. CheckDlgButton only changes the tick and
  // notifies nobody, so a page that reacts to a click needs this as well.
  static void Click(CWnd& window, int id) {
    window.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(window.GetDlgItem(id)->m_hWnd));
  }
  IDocumentDialogs* m_previous = nullptr;
};

TEST_F(GuiEntityDialog, OneEntityTakesItsPagesOnOkAndNothingOnCancel) {
  CFace3D* face = Put(Face(0), 100);
  face->SetLabel("Fachada");
  face->SetColor(3);
  // Cancel goes first: it must leave every value as it was, so the OK pass finds the same label
  // and colour again. It also closes on the Texture page, which is why the second sheet opens at
  // 1.
  for (const int answer : {IDCANCEL, IDOK}) {
    SCOPED_TRACE(answer);
    ModalHookScope hook([&](CWnd& window) {
      kv::WaitForIdle();
      CEntityDialog& sheet = SheetOf(window);
      EXPECT_EQ(sheet.GetPageCount(), 2) << "General and Texture";
      EXPECT_EQ(sheet.GetActiveIndex(), answer == IDCANCEL ? 0 : 1) << "the page shown when the last sheet closed";
      // The second pass opens on the Texture page, and a property page has its window only once it
      // has been shown, so General is brought up before its controls are used.
      sheet.SetActivePage(0);
      kv::WaitForIdle();
      // The Apply button may be missing or merely hidden; both pass.
      EXPECT_FALSE(sheet.GetDlgItem(ID_APPLY_NOW) && sheet.GetDlgItem(ID_APPLY_NOW)->IsWindowVisible());
      Page& general = sheet.m_general;
      CString label;
      general.GetDlgItemText(Page::kLabelId, label);
      EXPECT_EQ(label, "Fachada");
      EXPECT_EQ(general.m_colorCtrl.m_nIndex, 3);
      // The control points at the document's own colour table, not at a copy.
      EXPECT_EQ(general.m_colorCtrl.m_pColorTable, &doc.m_colours);
      EXPECT_FALSE(general.GetDlgItem(Page::kTransparencyId)->IsWindowVisible()) << "shown only with transparent faces";
      EXPECT_NE(general.m_tree.GetRootItem(), nullptr) << "the face's information";
      general.SetDlgItemText(Page::kLabelId, "Cubierta");
      general.CheckDlgButton(Page::kNoShadowId, BST_CHECKED);
      general.CheckDlgButton(Page::kTransparentFacesId, BST_CHECKED);
      // The tick was set just above without a notification; this click is what makes the page show
      // the transparency field.
      Click(general, Page::kTransparentFacesId);
      EXPECT_TRUE(general.GetDlgItem(Page::kTransparencyId)->IsWindowVisible());
      kv::WaitForIdle();
      if (answer == IDOK) {
        EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("entity-general.png")));
      }
      sheet.SetActivePage(1);
      kv::WaitForIdle();
      CDlgTabEntityTexture& texture = sheet.m_texture;
      EXPECT_EQ(texture.m_list.GetItemText(0, 0), "Ninguna");
      EXPECT_EQ(texture.m_list.GetNextItem(-1, LVNI_SELECTED), 0) << "no texture";
      texture.SetDlgItemText(CDlgTabEntityTexture::kFactorId, nuConvertFltToIntlStr(2.5, 4, 2));
      texture.CheckDlgButton(CDlgTabEntityTexture::kMixId, BST_CHECKED);
      if (answer == IDOK) {
        kv::WaitForIdle();
        EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("entity-texture.png")));
      }
      window.SendMessage(WM_COMMAND, WPARAM(answer));
    });
    // The selection is made afresh in each pass, so that the sheet is opened for this one face.
    doc.ClearSelection(0);
    const int handle = 100;
    doc.SelectEntityByHandle(&handle);
    EXPECT_EQ(doc.EditSelectionProperties(nullptr), answer == IDOK ? 1 : 0);
    EXPECT_EQ(*face->GetLabel(), answer == IDOK ? "Cubierta" : "Fachada");
    EXPECT_EQ(face->CastsShadow(), answer != IDOK);
    EXPECT_EQ(face->TestFlags(entity_flags::kTransparent), answer == IDOK);
    EXPECT_DOUBLE_EQ(face->GetTextureFactor(), answer == IDOK ? 2.5 : 1.0);
    EXPECT_EQ(face->TestFlags(entity_flags::kMixTexture), answer == IDOK);
  }
  EXPECT_EQ(CEntityDialog::RememberedPage(), 1) << "closed on the Texture page";
}

TEST_F(GuiEntityDialog, OpensOnThePageLastShownWhenItHasThatMany) {
  CFace3D* face = Put(Face(0), 100);
  // The sheets get plain pointers to these pages, so they are declared before any sheet runs and
  // outlive them all. The first one is used again in the last sheet, after the first sheet has
  // closed.
  CEmptyPage pages[3];
  std::vector<int> opened;
  ModalHookScope hook([&](CWnd& window) {
    kv::WaitForIdle();
    CEntityDialog& sheet = SheetOf(window);
    opened.push_back(sheet.GetActiveIndex());
    // Only the first sheet has five pages: the three given here between General and Texture. Index
    // 1 is therefore an empty page and index 4 is Texture. The sheet is left on index 2 to be
    // remembered.
    if (sheet.GetPageCount() == 5) {
      EXPECT_EQ(CEntityDialog::IconOfPage(*sheet.GetPage(1)), 19) << "a page of no listed class";
      EXPECT_EQ(CEntityDialog::IconOfPage(*sheet.GetPage(4)), 2);
      sheet.SetActivePage(2);
    }
    window.SendMessage(WM_COMMAND, IDOK);
  });
  EntitySheet five;
  five.pages = {&pages[0], &pages[1], &pages[2]};
  EXPECT_EQ(RunEntitySheet(*face, five), IDOK);
  EXPECT_TRUE(face->EditProperties(0)) << "two pages: the third is not there";
  EntitySheet text;
  text.pages = {&pages[0]};
  text.openOnSecondPage = true;
  EXPECT_EQ(RunEntitySheet(*face, text), IDOK);
  // The first sheet opens at 0 and closes on 2. The face's own sheet has only pages 0 and 1, so it
  // falls back to 0. The last one would open at 0 too, but openOnSecondPage takes it to 1.
  EXPECT_EQ(opened, (std::vector<int>{0, 0, 1}));
}

TEST_F(GuiEntityDialog, SeveralEntitiesShareTheirValuesAndKeepWhatIsMixed) {
  CFace3D* faces[] = {Put(Face(0), 100), Put(Face(1), 101)};
  CLine* line = Put(new CLine(CVector(0, 0, 0), CVector(1, 0, 0)), 102);
  // The entities differ in texture and in the always-solid flag but share their colour, so one
  // sheet shows both mixed and common values.
  faces[0]->SetTexture(5);
  faces[1]->SetTexture(7);
  faces[0]->AddFlags(entity_flags::kAlwaysSolid);
  for (CEntity* entity : std::initializer_list<CEntity*>{faces[0], faces[1], line}) entity->SetColor(4);
  ModalHookScope hook([&](CWnd& window) {
    kv::WaitForIdle();
    CEntityDialog& sheet = SheetOf(window);
    Page& general = sheet.m_general;
    CString info;
    general.GetDlgItemText(Page::kInfoLabelId, info);
    // Only the beginning is compared, up to the comma after the number of entities.
    EXPECT_EQ(info.Left(25), "Información (3 entidades,");
    EXPECT_EQ(general.IsDlgButtonChecked(Page::kAlwaysSolidId), BST_INDETERMINATE);
    EXPECT_EQ(general.m_colorCtrl.m_nIndex, 4) << "shared";
    CTreeCtrl& tree = general.m_tree;
    std::vector<CString> groups;
    for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item)) groups.push_back(tree.GetItemText(item));
    EXPECT_EQ(groups, (std::vector<CString>{"Entidades de tipo \"Cara 3D\" (2)", "Entidades de tipo \"Línea\" (1)"}));
    const HTREEITEM faceGroup = tree.GetRootItem();
    const auto children = [&] {
      int count = 0;
      for (HTREEITEM item = tree.GetChildItem(faceGroup); item; item = tree.GetNextSiblingItem(item)) ++count;
      return count;
    };
    EXPECT_EQ(children(), 1) << "the placeholder";
    tree.Expand(faceGroup, TVE_EXPAND);
    const int filled = children();
    EXPECT_EQ(filled, 2) << "one item per face";
    // Opening the group a second time must not add the faces again, so the count has to stay at 2.
    tree.Expand(faceGroup, TVE_COLLAPSE);
    tree.Expand(faceGroup, TVE_EXPAND);
    EXPECT_EQ(children(), filled) << "filled once";
    // This tick is the one value changed in the sheet, so it must reach all three entities while
    // the mixed ones stay as they are.
    general.CheckDlgButton(Page::kNoShadowId, BST_CHECKED);
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("entities-general.png")));
    sheet.SetActivePage(1);
    kv::WaitForIdle();
    CDlgTabEntityTexture& texture = sheet.m_texture;
    // The row for differing textures comes after "Ninguna" and starts selected; leaving it
    // selected on OK is what keeps textures 5 and 7.
    EXPECT_EQ(texture.m_list.GetItemText(1, 0), "Varias");
    EXPECT_EQ(texture.m_list.GetNextItem(-1, LVNI_SELECTED), 1) << "different textures";
    window.SendMessage(WM_COMMAND, IDOK);
  });
  int handles[] = {100, 101, 102};
  int count = 3;
  doc.SelectEntities(handles, &count, nullptr);
  EXPECT_EQ(doc.EditSelectionProperties(nullptr), 1);
  EXPECT_EQ(faces[0]->GetTexture(), 5) << "Varias keeps each its own";
  EXPECT_EQ(faces[1]->GetTexture(), 7);
  EXPECT_TRUE(faces[0]->TestFlags(entity_flags::kAlwaysSolid)) << "left mixed: unchanged";
  EXPECT_FALSE(faces[1]->TestFlags(entity_flags::kAlwaysSolid));
  for (CEntity* entity : std::initializer_list<CEntity*>{faces[0], faces[1], line}) EXPECT_FALSE(entity->CastsShadow());
  const CRecordedEvent* edited = host.Last(host_event::kEntitiesEdited);
  ASSERT_NE(edited, nullptr);
  // A single event carries the handles of all the edited entities, in the order they were
  // selected.
  EXPECT_EQ(edited->handles, (std::vector<int>{100, 101, 102}));
}

TEST_F(GuiEntityDialog, ParametricEntitiesOfDifferentTablesKeepThemWhenLeftAtVarias) {
  CParamTable first, second;
  first.SetName("Puertas");
  second.SetName("Ventanas");
  // The document stores copies of the tables under keys of its own, and the circles refer to a
  // table by that key.
  const int keys[] = {doc.m_paramTables.AddTableCopy(first), doc.m_paramTables.AddTableCopy(second)};
  CParamCircle* circles[] = {Put(new CParamCircle, 100), Put(new CParamCircle, 101)};
  for (int i = 0; i < 2; ++i) circles[i]->SetParamTableKey(keys[i]);
  ModalHookScope hook([&](CWnd& window) {
    kv::WaitForIdle();
    CEntityDialog& sheet = SheetOf(window);
    ASSERT_EQ(sheet.GetPageCount(), 3) << "General, Geometría, Textura";
    EXPECT_EQ(CEntityDialog::IconOfPage(*sheet.GetPage(1)), 18);
    sheet.SetActivePage(1);
    kv::WaitForIdle();
    auto* combo = static_cast<CComboBox*>(sheet.GetPage(1)->GetDlgItem(CDlgTabGeometry::kTableId));
    // The two tables plus the entry for leaving them unchanged, which is the one selected because
    // the circles' keys differ.
    EXPECT_EQ(combo->GetCount(), 3);
    CString shown;
    combo->GetLBText(combo->GetCurSel(), shown);
    EXPECT_EQ(shown, "Varias (no cambiar)");
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("entities-geometry.png")));
    window.SendMessage(WM_COMMAND, IDOK);
  });
  int handles[] = {100, 101};
  int count = 2;
  doc.SelectEntities(handles, &count, nullptr);
  EXPECT_EQ(doc.EditSelectionProperties(nullptr), 1);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(circles[i]->ParametricQuery1(), keys[i]) << "each keeps its table";
}

TEST_F(GuiEntityDialog, AnEmptyTreeExportsAnEmptyFileAndOpensIt) {
  CString opened;
  // Stands in for the desktop's way of opening a file, so no other program starts during the test
  // and the path is kept. Returning true reports that the file was opened.
  const kv::DesktopOpener previous = kv::SetDesktopOpenerHook([&](const CString& path) {
    opened = path;
    return true;
  });
  CString written;
  ModalHookScope hook([&](CWnd& window) {
    kv::WaitForIdle();
    Page& general = SheetOf(window).m_general;
    // With the tree emptied, the expected text is known exactly: nothing at all.
    general.m_tree.DeleteAllItems();
    Click(general, Page::kExportId);
    // Copied right after the click, which shows that the file is written and opened while the
    // sheet is still up; the Cancel that follows does not undo it.
    written = opened;
    window.SendMessage(WM_COMMAND, IDCANCEL);
  });
  Put(Face(0), 100)->EditProperties(0);
  // The opener is shared by the whole program and the hook refers to a local string, so the
  // earlier one is put back before the test ends.
  kv::SetDesktopOpenerHook(previous);
  ASSERT_FALSE(written.IsEmpty());
  EXPECT_EQ(written.Right(4), ".txt");
  // Read as binary so that a stray line end or byte mark would show up in the comparison.
  std::ifstream file(written.GetString(), std::ios::binary);
  ASSERT_TRUE(file.good());
  std::ostringstream content;
  content << file.rdbuf();
  EXPECT_EQ(content.str(), "");
}

}  // namespace
