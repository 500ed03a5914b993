// The information label's page in the entity sheet on a real screen
// (bin/screenshots/label-page.png, font-dialog.png): the title and content in rich edits formatted
// from their fonts and colours, the images of the label with "Ninguna" first, the panel colours
// and transparency; the font buttons open the font dialog with effects; OK gives the label all of
// it and draws its panel again.
#include <gtest/gtest.h>

#include <cstring>

#include "OstrelaBIM/Entities/DlgTabQ4LabelTexts.h"
#include "OstrelaBIM/Entities/Label.h"
#include "OstrelaBIM/Ui/EntityDialog.h"
#include "OstrelaBIM/Ui/tests/SheetTestSupport.h"
#include "Platform/Ui/ColorBar.h"
#include "Platform/Ui/FontDialog.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/ScreenDpi.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

using kv::test::KindPageOf;
using kv::test::ModalHookScope;
using Page = CDlgTabQ4LabelTexts;

// The zeroed struct and the copy limit of LF_FACESIZE - 1 keep the face name terminated even when
// a longer name is cut.
LOGFONT Font(const char* face, LONG height, LONG weight) {
  LOGFONT font{};
  std::strncpy(font.lfFaceName, face, LF_FACESIZE - 1);
  font.lfHeight = height;
  font.lfWeight = weight;
  return font;
}

// Reads the format the control applies by default, not that of a selection. cbSize has to be set
// before the call, because the rich edit tells the versions of the structure apart by it.
CHARFORMAT DefaultFormat(CRichEditCtrl& edit) {
  CHARFORMAT format{};
  format.cbSize = sizeof format;
  edit.GetDefaultCharFormat(format);
  return format;
}

// SendMessage returns only when the page has handled the click, so a modal window opened by the
// button has already closed by the next line. The id must belong to an existing child, since the
// result of GetDlgItem is dereferenced.
void Click(CWnd& window, int id) {
  window.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(window.GetDlgItem(id)->m_hWnd));
}

// The common starting point of the tests that open the sheet. The -1 is the icon index of a label
// without an image, and the two background colours, RGB(200, 220, 255) and RGB(40, 60, 120), are
// the values later compared with the colour buttons.
CQ4Label Label() {
  CQ4Label label(CVector(1, 2, 3), -1, CQ4Label::kPin, "Válvula", "Cerrada\nRevisar", 0);
  label.SetBkColors(RGB(200, 220, 255), RGB(40, 60, 120));
  label.SetPanelTransparency(25);
  return label;
}

TEST(GuiLabelPage, ShowsTheLabelAndTakesWhatIsChosen) {
  CQ4Label label = Label();
  // A title in the window's own colour.
  label.SetTitleColor(GetSysColor(COLOR_WINDOW));
  // The hook must be in place before EditProperties, which does not return until the sheet closes.
  // The lambda therefore does all its checks and changes inside that call and has to end with a
  // command that closes the sheet.
  ModalHookScope hook([&](CWnd& window) {
    auto& sheet = dynamic_cast<CEntityDialog&>(window);
    EXPECT_EQ(sheet.GetPageCount(), 2) << "General and Etiqueta, no texture page";
    Page& page = KindPageOf<Page>(window);
    EXPECT_EQ(CEntityDialog::IconOfPage(page), 19);
    CString title;
    page.m_title.GetWindowText(title);
    EXPECT_EQ(title, "Válvula");
    // "Ninguna" takes entry 0, so the three images sit one place after their icon index: entry 3
    // is index 2, and index -1 selects entry 0.
    EXPECT_EQ(page.m_images.GetCount(), 4);
    CString entry;
    page.m_images.GetLBText(0, entry);
    EXPECT_EQ(entry, "Ninguna");
    page.m_images.GetLBText(3, entry);
    EXPECT_EQ(entry, "Imagen 3");
    EXPECT_EQ(page.m_images.GetCurSel(), 0) << "a label without an image";
    // The title was given the window's background colour, which would not show on the edit's
    // background, so the page displays it in the window text colour instead. Only the display
    // differs: the stored colour is checked after OK.
    EXPECT_EQ(DefaultFormat(page.m_title).crTextColor, GetSysColor(COLOR_WINDOWTEXT)) << "never invisible";
    EXPECT_EQ(page.m_gradient1Button.GetColor(), RGB(200, 220, 255));
    page.m_images.SetCurSel(3);
    auto* transparency = static_cast<CSliderCtrl*>(page.GetDlgItem(Page::kTransparencyId));
    // Nine tics between the ends plus the two ends make 11.
    EXPECT_EQ(transparency->GetNumTics(), 11u) << "one every 10 and the ends";
    transparency->SetPos(60);
    page.m_gradient2Button.SetColor(RGB(0, 128, 0));
    page.m_text.SetWindowText("Abierta");
    kv::WaitForIdle();
    EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("label-page.png")));
    window.SendMessage(WM_COMMAND, IDOK);
  });
  ASSERT_TRUE(label.EditProperties(0));
  EXPECT_EQ(label.GetIconIndex(), 2) << "the third image of the strip";
  EXPECT_EQ(label.GetTitleColor(), GetSysColor(COLOR_WINDOW)) << "stored as chosen";
  EXPECT_EQ(label.GetLabelText(), "Abierta");
  EXPECT_EQ(label.GetPanelTransparency(), 60);
  EXPECT_EQ(label.GetBkColor1(), RGB(200, 220, 255));
  EXPECT_EQ(label.GetBkColor2(), RGB(0, 128, 0));
  EXPECT_TRUE(label.HasBitmap()) << "the panel drawn again";
}

// Bold depends on the weight being exactly FW_BOLD (700), not on a threshold: 600 below it and 900
// above it both come out without CFE_BOLD.
TEST(GuiLabelPage, OnlyWeight700IsShownBold) {
  const int dpi = int(kv::ScreenPixelsPerInch().cy);
  const struct {
    LONG weight;
    bool bold;
  } cases[] = {{FW_NORMAL, false}, {FW_SEMIBOLD, false}, {FW_BOLD, true}, {FW_HEAVY, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.weight);
    LOGFONT font = Font("Tahoma", -16, c.weight);
    font.lfItalic = 1;
    const CHARFORMAT format = Page::CharFormatOf(font, RGB(10, 20, 30));
    EXPECT_EQ((format.dwEffects & CFE_BOLD) != 0, c.bold);
    EXPECT_TRUE(format.dwEffects & CFE_ITALIC);
    // The negative lfHeight is a character height in pixels and yHeight is positive, in twips of
    // 1/1440 inch. At 96 pixels per inch, 16 * 1440 / 96 gives 240 twips, which is 12 points.
    EXPECT_EQ(format.yHeight, 16 * 1440 / dpi) << "twips at the screen's pixels per inch";
    EXPECT_STREQ(format.szFaceName, "Tahoma");
    EXPECT_EQ(format.crTextColor, RGB(10, 20, 30));
  }
}

TEST(GuiLabelPage, TheFontButtonsChooseFontAndColourWithEffects) {
  CQ4Label label = Label();
  bool dialogSeen = false;
  // The same hook serves both windows and is entered again while it is still running: the first
  // call, for the sheet, clicks the font button, and the font dialog this opens calls the lambda a
  // second time. The inner call closes the dialog and returns, then the outer one goes on after
  // Click.
  ModalHookScope hook([&](CWnd& window) {
    if (auto* fonts = dynamic_cast<CFontDialog*>(&window)) {
      dialogSeen = true;
      kv::WaitForIdle();
      fonts->SetDlgItemInt(CFontDialog::kSizeId, 14);
      static_cast<CComboBox*>(fonts->GetDlgItem(CFontDialog::kStyleId))->SetCurSel(CFontDialog::kBold);
      fonts->CheckDlgButton(CFontDialog::kUnderlineId, BST_CHECKED);
      static_cast<CMFCColorButton*>(fonts->GetDlgItem(CFontDialog::kColorId))->SetColor(RGB(200, 0, 0));
      kv::WaitForIdle();
      EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("font-dialog.png")));
      window.SendMessage(WM_COMMAND, IDOK);
      return;
    }
    Page& page = KindPageOf<Page>(window);
    Click(page, Page::kTextFontId);
    const CHARFORMAT shown = DefaultFormat(page.m_text);
    EXPECT_TRUE(shown.dwEffects & CFE_BOLD);
    EXPECT_TRUE(shown.dwEffects & CFE_UNDERLINE);
    EXPECT_EQ(shown.crTextColor, RGB(200, 0, 0));
    window.SendMessage(WM_COMMAND, IDOK);
  });
  ASSERT_TRUE(label.EditProperties(0));
  // Without this flag, a font dialog that never reached the hook would leave its branch unchecked.
  EXPECT_TRUE(dialogSeen);
  EXPECT_EQ(label.GetTextColor(), RGB(200, 0, 0));
  EXPECT_EQ(label.GetPanelStyle().textFont.lfWeight, FW_BOLD);
  EXPECT_TRUE(label.GetPanelStyle().textFont.lfUnderline);
  // The size of 14 points becomes a negative pixel height, with integer division cutting towards
  // zero: at 96 pixels per inch, -14 * 96 / 72 gives -18.
  EXPECT_EQ(label.GetPanelStyle().textFont.lfHeight, -14 * int(kv::ScreenPixelsPerInch().cy) / 72);
}

// Each colour button drops ten columns of swatches with "Otro" under them and "Automático" above,
// which gives back the label's own colour whatever was chosen meanwhile.
TEST(GuiLabelPage, AutomaticGivesTheColourButtonsTheLabelsColoursBack) {
  CQ4Label label = Label();
  bool gridSeen = false;
  ModalHookScope hook([&](CWnd& window) {
    // Here too the hook is nested: clicking the colour button from the sheet's call brings the
    // grid's window, which is recognised by not being the entity sheet.
    if (!dynamic_cast<CEntityDialog*>(&window)) {
      auto* bar = dynamic_cast<CMFCColorBar*>(window.GetDlgItem(1000));
      ASSERT_NE(bar, nullptr) << "the grid under the button";
      gridSeen = true;
      CString text;
      bar->GetDlgItem(CMFCColorBar::kAutomaticId)->GetWindowText(text);
      EXPECT_EQ(text, "Automático");
      CRect automatic, other, firstCell = bar->CellRect(0), tenthCell = bar->CellRect(9);
      bar->GetDlgItem(CMFCColorBar::kAutomaticId)->GetWindowRect(&automatic);
      bar->GetDlgItem(CMFCColorBar::kOtherId)->GetWindowRect(&other);
      // GetWindowRect answers in screen coordinates, while the cell rectangles are compared in the
      // bar's client coordinates, so both buttons are converted first.
      bar->ScreenToClient(&automatic);
      bar->ScreenToClient(&other);
      EXPECT_LE(automatic.bottom, firstCell.top) << "above the swatches";
      EXPECT_EQ(tenthCell.top, firstCell.top) << "ten in a row";
      // With ten cells in a row, index 39 is the end of the fourth row.
      EXPECT_GE(other.top, bar->CellRect(39).bottom) << "under the swatches";
      kv::WaitForIdle();
      EXPECT_TRUE(kv::CaptureWindow(window.m_hWnd, kv::test::ScreenshotPath("label-colour-grid.png")));
      bar->SendMessage(WM_COMMAND, MAKEWPARAM(CMFCColorBar::kAutomaticId, BN_CLICKED),
                       LPARAM(bar->GetDlgItem(CMFCColorBar::kAutomaticId)->m_hWnd));
      return;
    }
    Page& page = KindPageOf<Page>(window);
    EXPECT_EQ(page.m_gradient2Button.GetOtherText(), "Otro");
    // Both buttons first move away from the label's colours. The second one can then return to
    // RGB(40, 60, 120) only through the automatic choice, and the first shows that this choice
    // affects just the button that was clicked.
    page.m_gradient1Button.SetColor(RGB(255, 0, 0));
    page.m_gradient2Button.SetColor(RGB(0, 128, 0));
    Click(page, Page::kGradient2Id);
    EXPECT_EQ(page.m_gradient2Button.GetColor(), RGB(40, 60, 120));
    window.SendMessage(WM_COMMAND, IDOK);
  });
  ASSERT_TRUE(label.EditProperties(0));
  EXPECT_TRUE(gridSeen);
  EXPECT_EQ(label.GetBkColor1(), RGB(255, 0, 0)) << "the other button kept its choice";
  EXPECT_EQ(label.GetBkColor2(), RGB(40, 60, 120));
}

TEST(GuiLabelPage, ACancelledSheetKeepsTheLabel) {
  CQ4Label label = Label();
  ModalHookScope hook([&](CWnd& window) {
    // Entry 2 would give icon index 1 if accepted, so the -1 found afterwards proves that the
    // selection was dropped on cancel.
    KindPageOf<Page>(window).m_images.SetCurSel(2);
    window.SendMessage(WM_COMMAND, IDCANCEL);
  });
  EXPECT_FALSE(label.EditProperties(0));
  EXPECT_EQ(label.GetIconIndex(), -1);
}

}  // namespace
