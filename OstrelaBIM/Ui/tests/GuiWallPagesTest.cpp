// The pages of walls, their openings and 3D texts in the entity sheet on a real screen
// (bin/screenshots/wall-page.png, opening-page.png, text-page.png): each shows the entity's values
// and hands back those typed on OK; the opening offers "Ninguno" and the blocks with the "Ha" and
// "Hh" parameters; the text's sheet always opens on its page.
#include <gtest/gtest.h>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/DlgTabText.h"
#include "OstrelaBIM/Entities/Text.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Ui/EntityDialog.h"
#include "OstrelaBIM/Ui/tests/SheetTestSupport.h"
#include "OstrelaBIM/Walls/DlgTabWall.h"
#include "OstrelaBIM/Walls/DlgTabWallOpeningGeometry.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "OstrelaNum/OstrelaNum.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::KindPageOf;
using kv::test::ModalHookScope;

// Both the expected and the typed texts come from here, so they agree in format.
CString Number(double value) { return nuConvertFltToIntlStr(value, 3, 2); }

CString Text(CWnd& page, int id) {
  CString text;
  page.GetDlgItemText(id, text);
  return text;
}

// Runs the sheet twice on one wall. The first run types a word as the height and must leave the
// wall as it was; the second relies on that, expecting the first dimensions in the fields before
// it types new ones.
TEST(GuiWallPages, TheWallTakesTheDimensionsTypedAndRefusesANonNumber) {
  // A straight wall 4 long, 3 high and 0.2 thick with no eccentricity.
  CWall wall({CVector(0, 0, 0), CVector(4, 0, 0)}, 0, CVector(0, 0, 1), 3, 0.2, 0);
  {
    // The refusal shows a message box, which would wait for a user; the script answers it with OK.
    // It has to be in place before the sheet opens.
    kv::MessageBoxScript boxes;
    boxes.Answer(IDOK);
    bool stayedOpen = false;
    ModalHookScope hook([&](CWnd& window) {
      auto& page = KindPageOf<CDlgTabWall>(window);
      page.SetDlgItemText(CDlgTabWall::kHeightId, "tres");
      window.SendMessage(WM_COMMAND, IDOK);
      // Taken right after OK, while the sheet should still be open. IsWindow is asked first, since
      // a sheet that did close has no window to question.
      stayedOpen = ::IsWindow(window.m_hWnd) && window.IsWindowVisible();
      // The refused OK leaves the sheet running, so EditProperties returns only after this Cancel.
      window.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_FALSE(wall.EditProperties(0));
    EXPECT_TRUE(stayedOpen);
    // One box exactly: the bad number is reported once.
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_DOUBLE_EQ(wall.GetHeight(), 3);
  }
  ModalHookScope hook([&](CWnd& window) {
    auto& page = KindPageOf<CDlgTabWall>(window);
    EXPECT_EQ(Text(page, CDlgTabWall::kHeightId), Number(3));
    EXPECT_EQ(Text(page, CDlgTabWall::kThicknessId), Number(0.2));
    EXPECT_EQ(Text(page, CDlgTabWall::kEccentricityId), Number(0));
    page.SetDlgItemText(CDlgTabWall::kHeightId, Number(2.7));
    page.SetDlgItemText(CDlgTabWall::kThicknessId, Number(0.25));
    page.SetDlgItemText(CDlgTabWall::kEccentricityId, Number(0.05));
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("wall-page.png")));
    window.SendMessage(WM_COMMAND, IDOK);
  });
  EXPECT_TRUE(wall.EditProperties(0));
  EXPECT_DOUBLE_EQ(wall.GetHeight(), 2.7);
  EXPECT_DOUBLE_EQ(wall.GetThickness(), 0.25);
  EXPECT_DOUBLE_EQ(wall.GetEccentricity(), 0.05);
}

// Fixture for the opening's page, which picks its symbols from the blocks of the document.
class GuiOpeningPage : public DocumentTest {
 protected:
  // A block of one line with the parameters given (name = expression).
  void AddBlock(const char* name, std::initializer_list<const char*> parameters) {
    // The line only gives the block some content. What decides whether the page offers it is the
    // set of parameter names, each given the expression "1".
    CObArray entities;
    entities.Add(new CLine(CVector(0, 0, 0), CVector(1, 0, 1)));
    auto* block = new CBlock(name, "", 0, entities, nullptr);
    for (const char* parameter : parameters) block->GetParamTable().Add(std::make_unique<CItemParam>("", parameter, "1"));
    doc.m_blocks.AddBlock(block);
  }
  static std::vector<CString> Items(const CListCtrl& list) {
    std::vector<CString> texts;
    for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(list.GetItemText(row, 0));
    return texts;
  }
};

// "Mesa" lacks "Hh" and is not offered. The opening names a block that does not exist, so the list
// falls back to "Ninguno", but OK must not turn that display into a change: the name is handed
// back while the new height is taken.
TEST_F(GuiOpeningPage, OffersTheOpeningSymbolsAndKeepsAnUnknownName) {
  AddBlock("Puerta", {"Ha", "Hh"});
  AddBlock("Mesa", {"Ha"});
  CWallOpening opening;
  opening.SetDocument(&doc);
  opening.SetBlockName("Perdida");
  opening.StoreHeight(2.1);
  ModalHookScope hook([&](CWnd& window) {
    auto& page = KindPageOf<CDlgTabWallOpeningGeometry>(window);
    EXPECT_EQ(Items(page.m_list), (std::vector<CString>{"Ninguno", "Puerta"})) << "only blocks with Ha and Hh";
    EXPECT_EQ(page.m_list.GetNextItem(-1, LVNI_SELECTED), 0) << "a name of no block";
    EXPECT_EQ(Text(page, CDlgTabWallOpeningGeometry::kHeightId), Number(2.1));
    page.SetDlgItemText(CDlgTabWallOpeningGeometry::kHeightId, Number(2.2));
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("opening-page.png")));
    window.SendMessage(WM_COMMAND, IDOK);
  });
  EXPECT_TRUE(opening.EditProperties(0));
  EXPECT_EQ(opening.GetBlockName(), "Perdida") << "the list untouched: the old name back";
  EXPECT_DOUBLE_EQ(opening.GetHeight(), 2.2);
}

// Selects each row in turn and reads the name the page derives from it. The sheet is cancelled
// both times, so only the page's own reaction is tested.
TEST_F(GuiOpeningPage, ChoosingASymbolNamesItAndNingunoNamesNone) {
  AddBlock("Puerta", {"Ha", "Hh"});
  for (const int row : {1, 0}) {
    SCOPED_TRACE(row);
    CDlgTabWallOpeningGeometry* shown = nullptr;
    CString chosen;
    ModalHookScope hook([&](CWnd& window) {
      auto& page = KindPageOf<CDlgTabWallOpeningGeometry>(window);
      shown = &page;
      // The state change makes the list notify the page, as a user's click would; focus and
      // selection are set together.
      kv::ChangeListItemState(page.m_list.m_hWnd, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
      // Copied while the sheet is open, because the page does not outlive it. For the same reason
      // the pointer is only compared with null later.
      chosen = page.m_symbolName;
      window.SendMessage(WM_COMMAND, IDCANCEL);
    });
    CWallOpening opening;
    opening.SetDocument(&doc);
    // Each pass starts on the other row, so the selection really changes: row 1 is chosen from an
    // opening without a symbol, row 0 from one named "Puerta".
    opening.SetBlockName(row == 1 ? "" : "Puerta");
    EXPECT_FALSE(opening.EditProperties(0));
    EXPECT_NE(shown, nullptr);
    EXPECT_EQ(chosen, row == 1 ? "Puerta" : "");
  }
}

// Setting the remembered page to 0 would bring up General in a sheet that follows it, so the
// active index of 1 shows that the text's sheet does not.
TEST(GuiTextPage, OpensOnItsPageAndTakesTheTextAndHeight) {
  CEntityDialog::RememberedPage() = 0;
  CText text;
  text.SetText("Planta baja");
  text.SetHeight(0.5);
  ModalHookScope hook([&](CWnd& window) {
    kv::WaitForIdle();
    auto& sheet = dynamic_cast<CEntityDialog&>(window);
    EXPECT_EQ(sheet.GetPageCount(), 3) << "General, Texto, Textura";
    EXPECT_EQ(sheet.GetActiveIndex(), 1) << "the text's page, whatever was shown last";
    EXPECT_EQ(CEntityDialog::IconOfPage(*sheet.GetPage(1)), 4);
    auto& page = KindPageOf<CDlgTabText>(window);
    EXPECT_EQ(Text(page, CDlgTabText::kTextId), "Planta baja");
    page.SetDlgItemText(CDlgTabText::kTextId, "Planta primera");
    // The height is formatted by the same conversion as elsewhere, while the text is handed over
    // as it is.
    page.SetDlgItemText(CDlgTabText::kHeightId, nuConvertFltToIntlStr(0.75, 4, 2));
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("text-page.png")));
    window.SendMessage(WM_COMMAND, IDOK);
  });
  EXPECT_TRUE(text.EditProperties(0));
  // Both fields must be taken by the one OK, the text replaced and the height raised from 0.5 to
  // 0.75.
  EXPECT_EQ(text.GetText(), "Planta primera");
  EXPECT_DOUBLE_EQ(text.GetHeight(), 0.75);
}

}  // namespace
