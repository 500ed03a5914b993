// The sphere's page in the entity sheet on a real screen (bin/screenshots/sphere-page.png,
// param-sphere-page.png): the centre and radius of a sphere, the texts of a parametric one with its
// repetitions and the check that drops earlier edits; the host's chapters and categories and the
// chapter's connection kinds for a connection point, the kind's colour going to the General page.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/DlgTabSphere.h"
#include "OstrelaBIM/Entities/GeometryPageFields.h"
#include "OstrelaBIM/Entities/ParamSphere.h"
#include "OstrelaBIM/Model/ConnectionKinds.h"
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
using Page = CDlgTabSphere;

// Expected and typed numbers go through the same conversion, so no test spells out a decimal sign.
CString Number(double value) { return nuConvertFltToIntlStr(value, 8, 2); }

// Texts in the order of the list, so a comparison covers the order too.
std::vector<CString> Entries(const CComboBox& combo) {
  std::vector<CString> texts;
  for (int i = 0; i < combo.GetCount(); ++i) {
    CString text;
    combo.GetLBText(i, text);
    texts.push_back(text);
  }
  return texts;
}

// The cast is not checked: the id must be that of a combo box on the page.
CComboBox& Combo(CWnd& page, int id) { return *static_cast<CComboBox*>(page.GetDlgItem(id)); }

// Chooses the entry with the data as a user would, the page told of it.
void Choose(CWnd& page, int id, int data) {
  // SetCurSel does not notify the parent, so CBN_SELCHANGE is sent by hand afterwards. With no
  // entry of that data the old choice stays, and the page is told all the same.
  CComboBox& combo = Combo(page, id);
  for (int i = 0; i < combo.GetCount(); ++i)
    if (int(combo.GetItemData(i)) == data) combo.SetCurSel(i);
  page.SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), LPARAM(combo.m_hWnd));
}

// Gives 0 when nothing is chosen, which is also the data of "No asignado". Where the difference
// matters the tests ask GetCurSel for -1.
int SelectedData(CWnd& page, int id) {
  CComboBox& combo = Combo(page, id);
  return combo.GetCurSel() < 0 ? 0 : int(combo.GetItemData(combo.GetCurSel()));
}

// Looks the colour up in the table itself, so the tests do not repeat its values; -1 stands for an
// unknown id.
short ColourOfKind(int id) {
  for (const ConnectionKind& kind : ConnectionKinds())
    if (kind.id == id) return kind.colourIndex;
  return -1;
}

// A host of three chapters ("Fontanería" is the ninth kind, index 8); each chapter's items are 5
// and 7, called "Item 5" and "Item 7".
class GuiSpherePage : public DocumentTest {
 protected:
  // The host answers by writing through the references among the arguments, each event having its
  // own positions for them.
  GuiSpherePage() {
    host.onEvent = [](DISPID id, std::span<const CComVariant> args) {
      if (id == host_event::kChapterCount) *static_cast<LONG*>(args[0].Reference()) = 3;
      if (id == host_event::kChapterName) {
        // The position in this array is the chapter's index, and the id on the page is one more:
        // "Fontanería" at index 8 is chapter 9.
        const char* names[] = {"Arquitectura", "Estructura", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                               "Fontanería"};
        const long index = args[0].Long();
        // For an index without a name the text is left as it came, and the page is expected to
        // list no such chapter.
        if (index < long(std::size(names)) && names[index])
          *static_cast<CString*>(args[1].Reference()) = names[index];
      }
      if (id == host_event::kChapterItems) {
        *static_cast<LONG*>(args[2].Reference()) = 2;
        // The same two items are given whatever chapter is asked for. Their count goes into the
        // argument before.
        auto* ids = static_cast<LONG*>(args[3].Reference());
        ids[0] = 5;
        ids[1] = 7;
      }
      if (id == host_event::kItemText) static_cast<CString*>(args[1].Reference())->Format("Item %d", int(args[0].Long()));
    };
  }
};

// Opens the sheet on a connection point, checks what it shows, changes the kind, category, centre
// and radius, and then unchecks the connection before OK. The sphere must take the new values and
// lose its flag, yet keep the connection chosen in the lists that were hidden.
TEST_F(GuiSpherePage, ShowsTheSphereAndItsConnectionAndTakesWhatIsChosen) {
  constexpr int kFontaneria = 9, kRetorno = 13, kAcs = 15;
  // The second point lies 2 above the centre, which gives the radius of 2 and its direction along
  // Z.
  CSphere sphere(CVector(1, 2, 3), CVector(1, 2, 5));
  sphere.SetDocument(&doc);
  sphere.SetColor(5);
  // This flag is what the connection box shows; without it the chapter, category and kind lists
  // open hidden.
  sphere.AddFlags(entity_flags::kBit16);
  sphere.SetConnectionCode(CSphere::PackConnectionCode(kFontaneria, kRetorno, 7));
  ModalHookScope hook([&](CWnd& window) {
    auto& sheet = dynamic_cast<CEntityDialog&>(window);
    EXPECT_EQ(sheet.GetPageCount(), 3) << "General, Geometría, Textura";
    Page& page = KindPageOf<Page>(window);
    EXPECT_EQ(CEntityDialog::IconOfPage(page), 18);
    for (const int id : {geometry_page::kRepetitionsLabelId, geometry_page::kRepetitionsId,
                         geometry_page::kRemoveTransformationId})
      EXPECT_FALSE(IsShown(page, id)) << "a plain sphere has no repetitions: " << id;
    EXPECT_EQ(ItemText(page, Page::kOriginXId), Number(1));
    EXPECT_EQ(ItemText(page, Page::kOriginZId), Number(3));
    EXPECT_EQ(ItemText(page, Page::kRadiusId), Number(2));
    EXPECT_EQ(page.IsDlgButtonChecked(Page::kConnectionId), BST_CHECKED);
    EXPECT_TRUE(IsShown(page, Page::kTypeId));
    EXPECT_EQ(Entries(Combo(page, Page::kChapterId)),
              (std::vector<CString>{"No asignado", "Arquitectura", "Estructura", "Fontanería"}));
    EXPECT_EQ(SelectedData(page, Page::kChapterId), kFontaneria);
    EXPECT_EQ(Entries(Combo(page, Page::kCategoryId)), (std::vector<CString>{"Item 5", "Item 7"}));
    EXPECT_EQ(SelectedData(page, Page::kCategoryId), 7);
    EXPECT_EQ(SelectedData(page, Page::kTypeId), kRetorno);
    // The sphere was given colour 5, so the General page has already been changed by the kind
    // before anything is chosen.
    EXPECT_EQ(sheet.m_general.m_nColor, ColourOfKind(kRetorno)) << "the kind's colour on opening";
    // The chapter's kinds are those whose mask has its bit.
    for (int i = 0; i < Combo(page, Page::kTypeId).GetCount(); ++i) {
      const int kind = int(Combo(page, Page::kTypeId).GetItemData(i));
      for (const ConnectionKind& row : ConnectionKinds()) {
        if (row.id == kind) {
          // Chapter ids start at 1 and mask bits at 0, so chapter 9 is tested with 1u << 8.
          EXPECT_TRUE(row.chapterMask & (1u << (kFontaneria - 1))) << kind;
        }
      }
    }
    Choose(page, Page::kTypeId, kAcs);
    EXPECT_EQ(sheet.m_general.m_nColor, ColourOfKind(kAcs));
    Choose(page, Page::kCategoryId, 5);
    page.SetDlgItemText(Page::kOriginXId, Number(4));
    page.SetDlgItemText(Page::kRadiusId, Number(0.5));
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("sphere-page.png")));
    // Unchecked, the lists hide but still give back what they hold.
    page.CheckDlgButton(Page::kConnectionId, BST_UNCHECKED);
    // Checking the button from code sends no click, and the lists hide only once the page hears of
    // it.
    page.SendMessage(WM_COMMAND, MAKEWPARAM(Page::kConnectionId, BN_CLICKED),
                     LPARAM(page.GetDlgItem(Page::kConnectionId)->m_hWnd));
    for (const int id : {Page::kChapterId, Page::kCategoryId, Page::kTypeId, Page::kChapterLabelId,
                         Page::kCategoryLabelId, Page::kTypeLabelId})
      EXPECT_FALSE(IsShown(page, id)) << id;
    window.SendMessage(WM_COMMAND, IDOK);
  });
  ASSERT_TRUE(sphere.EditProperties(0));
  // Only X was typed anew, so Y and Z must come back as they were.
  EXPECT_TRUE(sphere.GetCentre().IsEqual(CVector(4, 2, 3), 1e-12));
  // The old direction (0, 0, 1) times the new radius 0.5, added to the new centre (4, 2, 3), gives
  // (4, 2, 3.5).
  EXPECT_TRUE(sphere.GetRadiusPoint().IsEqual(CVector(4, 2, 3.5), 1e-12)) << "the radius keeps its direction";
  EXPECT_FALSE(sphere.TestBit16());
  // Chapter 9, kind 15 and category 5 are stored although the box was unchecked.
  EXPECT_EQ(sphere.GetConnectionKey(), CSphere::PackConnectionCode(kFontaneria, kAcs, 5));
  EXPECT_EQ(sphere.GetColor(), ColourOfKind(kAcs));
  // The box must follow the edit: 4 + 0.5 = 4.5.
  EXPECT_NEAR(sphere.GetBox().m_max.x, 4.5, 1e-9);
}

// Moves a plain sphere from no chapter to one that has no connection kinds. With nothing to
// choose, the kind list has no current entry, the colour 5 is left alone, and kind and category
// are both stored as 0.
TEST_F(GuiSpherePage, AChapterWithoutKindsLeavesTheColourAndNoneChosenGivesZero) {
  constexpr int kEstructura = 2;
  CSphere sphere(CVector(0, 0, 0), CVector(1, 0, 0));
  sphere.SetDocument(&doc);
  sphere.SetColor(5);
  ModalHookScope hook([&](CWnd& window) {
    auto& sheet = dynamic_cast<CEntityDialog&>(window);
    Page& page = KindPageOf<Page>(window);
    EXPECT_FALSE(IsShown(page, Page::kTypeId)) << "not a connection point";
    EXPECT_EQ(SelectedData(page, Page::kChapterId), 0) << "No asignado";
    EXPECT_FALSE(Combo(page, Page::kTypeId).IsWindowEnabled()) << "no kinds without a chapter";
    Choose(page, Page::kChapterId, kEstructura);
    EXPECT_EQ(Combo(page, Page::kTypeId).GetCount(), 0);
    EXPECT_EQ(Combo(page, Page::kTypeId).GetCurSel(), -1);
    EXPECT_EQ(sheet.m_general.m_nColor, 5);
    window.SendMessage(WM_COMMAND, IDOK);
  });
  ASSERT_TRUE(sphere.EditProperties(0));
  EXPECT_EQ(sphere.GetConnectionKey(), CSphere::PackConnectionCode(kEstructura, 0, 0));
  EXPECT_EQ(sphere.GetColor(), 5);
}

// The radius typed as 3 must not reach the sphere, which stays at 1.
TEST_F(GuiSpherePage, ACancelledSheetKeepsTheSphere) {
  CSphere sphere(CVector(0, 0, 0), CVector(1, 0, 0));
  ModalHookScope hook([&](CWnd& window) {
    Page& page = KindPageOf<Page>(window);
    page.SetDlgItemText(Page::kRadiusId, Number(3));
    window.SendMessage(WM_COMMAND, IDCANCEL);
  });
  EXPECT_FALSE(sphere.EditProperties(0));
  EXPECT_DOUBLE_EQ(sphere.GetRadius(), 1);
}

// The sphere is moved by hand after it was made, then edited twice through the document. Both
// passes type the same texts and differ only in whether that move survives.
TEST_F(GuiSpherePage, AParametricSphereGivesItsTextsAndCanDropItsEdits) {
  auto* owned = new CParamSphere(CVector(0, 0, 0), CVector(1, 0, 0), 0);
  doc.AddEntity(owned, plain);
  CParamSphere& sphere = *owned;
  CMat4x4 shift;
  // Row 3 of the matrix holds the translation, so this moves the sphere 10 along X.
  shift.m[3][0] = 10;
  sphere.Transform(shift);
  // The order matters: the same sphere serves both passes, and once its move is dropped there
  // would be none left to keep.
  for (const bool dropEdits : {false, true}) {
    SCOPED_TRACE(dropEdits);
    ModalHookScope hook([&](CWnd& window) {
      Page& page = KindPageOf<Page>(window);
      for (const int id : {geometry_page::kRepetitionsLabelId, geometry_page::kRepetitionsId,
                           geometry_page::kRemoveTransformationId})
        EXPECT_TRUE(IsShown(page, id)) << id;
      // The box must open unchecked in both passes, so that a plain OK keeps the edits.
      EXPECT_EQ(page.IsDlgButtonChecked(geometry_page::kRemoveTransformationId), BST_UNCHECKED);
      EXPECT_EQ(ItemText(page, geometry_page::kRepetitionsId), "1");
      page.SetDlgItemText(Page::kOriginZId, "2+1");
      page.SetDlgItemText(Page::kRadiusId, "1+1");
      if (dropEdits) page.CheckDlgButton(geometry_page::kRemoveTransformationId, BST_CHECKED);
      kv::WaitForIdle();
      if (dropEdits) {
        EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("param-sphere-page.png")));
      }
      window.SendMessage(WM_COMMAND, IDOK);
    });
    // Goes through the document, since it is the document that evaluates the texts into a centre
    // and radius.
    ASSERT_EQ(doc.EditEntity(&sphere), 1);
    // The expression is stored as typed, while the geometry gets its value: "2+1" puts the centre
    // at z = 3.
    EXPECT_EQ(sphere.originZ, "2+1");
    EXPECT_EQ(sphere.radius, "1+1");
    EXPECT_DOUBLE_EQ(sphere.GetRadius(), 2) << "evaluated by the document";
    // The typed texts give (0, 0, 3). With the move kept, X is 10.
    EXPECT_TRUE(sphere.GetCentre().IsEqual(CVector(dropEdits ? 0 : 10, 0, 3), 1e-9)) << "the edit kept or dropped";
  }
}

}  // namespace
