// What controls show beyond their text, without a display: fonts, colours their parent gives them,
// pictures, help requests and program icons.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "Platform/Core/Shell.h"
#include "Platform/Ui/ControlColors.h"
#include "Platform/Ui/ControlFonts.h"
#include "Platform/Ui/ControlPictures.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/HtmlHelp.h"

namespace {

// The ids choose how the parent answers: OnCtlColor sets a text colour for kBlue, returns a brush
// for kFilled and leaves the others to the base class. In the font, picture and help tests they
// are plain ids.
enum : int { kBlue = 1, kFilled = 2, kPlain = 3, kCheck = 4, kButton = 5, kEdit = 6, kReadOnly = 7 };

// A parent that colours some of its controls and answers help requests.
class CColouringParent : public CWnd {
 public:
  // Kept in the order asked and compared whole, so one more or one fewer question for a control
  // fails the colour test.
  std::vector<std::pair<int, UINT>> asked;  // (control id, what is coloured)
  std::vector<int> helped;

 protected:
  // The question is recorded before any branch, so kFilled, which returns early, is in the list
  // too.
  HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor) {
    const int id = window->GetDlgCtrlID();
    asked.emplace_back(id, ctlColor);
    // Only the device context changes here. The base class still supplies the brush, which is why
    // the blue label has a text colour set but no background.
    if (id == kBlue) dc->SetTextColor(RGB(0, 0, 125));
    if (id == kFilled) return static_cast<HBRUSH>(m_yellow.GetSafeHandle());
    return CWnd::OnCtlColor(dc, window, ctlColor);
  }
  BOOL OnHelpInfo(HELPINFO* info) {
    helped.push_back(info->iCtrlId);
    return TRUE;
  }
  DECLARE_MESSAGE_MAP()

 private:
  // A member, because its handle is used after OnCtlColor returns; a local brush would be
  // destroyed by then.
  CBrush m_yellow{RGB(255, 255, 221)};
};

BEGIN_MESSAGE_MAP(CColouringParent, CWnd)
  ON_WM_CTLCOLOR()
  ON_WM_HELPINFO()
END_MESSAGE_MAP()

class ControlLook : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(parent.CreateEx(0, "Parent", "", WS_POPUP, CRect(0, 0, 300, 300), nullptr, 0)); }
  template <class Control>
  Control& Add(Control& control, const char* className, DWORD style, int id) {
    // The qualified call reaches the Create that takes a class name, which the controls' own
    // Create hides. EXPECT_TRUE is used because the ASSERT macros return void and cannot stand in
    // a function that returns a reference.
    EXPECT_TRUE(control.CWnd::Create(className, "x", style | WS_CHILD, CRect(0, 0, 50, 20), &parent, UINT(id)));
    return control;
  }
  // Belongs to the fixture, so it outlives the controls, which are locals of each test body.
  CColouringParent parent;
};

// A file that cannot be opened gives an empty vector, not an error.
std::vector<unsigned char> ReadBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(ControlLook, AWindowKeepsTheFontItWasGivenAndOtherwiseAnswersTheDefault) {
  CStatic label;
  Add(label, WC_STATIC, SS_LEFT, kPlain);
  CFont* initial = label.GetFont();
  ASSERT_NE(initial, nullptr);
  LOGFONT logFont{};
  initial->GetLogFont(&logFont);
  EXPECT_EQ(logFont.lfWeight, FW_NORMAL);

  logFont.lfWeight = FW_BOLD;
  CFont bold;
  ASSERT_TRUE(bold.CreateFontIndirect(&logFont));
  label.SetFont(&bold);
  EXPECT_EQ(label.GetFont(), &bold);
  // Taking the font away brings back the same default object, not just an equal one. It also ends
  // the label's use of bold, which is declared later and so destroyed first.
  label.SetFont(nullptr);
  EXPECT_EQ(label.GetFont(), initial);
}

TEST(ControlFonts, PointSizesFollowTheHeightsSign) {
  struct Case {
    LONG height;
    // The negative heights agree with height * 72 / 96, rounded: 11 gives 8.25, so 8, and 13 gives
    // 9.75, so 10. A positive 13 gives only 8, because part of the cell is leading. Height 0 asks
    // for the default size, here 8.
    int points;
  };
  // Negative: the character's height in pixels; positive: the cell's, leading included.
  const Case cases[] = {{-11, 8}, {-16, 12}, {-13, 10}, {13, 8}, {20, 12}, {0, 8}};
  for (const Case& c : cases) {
    LOGFONT font{};
    font.lfHeight = c.height;
    EXPECT_EQ(kv::FontPointSize(font), c.points) << c.height;
  }
}

TEST_F(ControlLook, ControlsAskTheirParentForColoursByKind) {
  CStatic blue, filled, plain;
  CButton check, button;
  CEdit edit, readOnly;
  Add(blue, WC_STATIC, SS_LEFT, kBlue);
  Add(filled, WC_STATIC, SS_LEFT, kFilled);
  Add(plain, WC_STATIC, SS_LEFT, kPlain);
  Add(check, WC_BUTTON, BS_AUTOCHECKBOX, kCheck);
  Add(button, WC_BUTTON, BS_PUSHBUTTON, kButton);
  Add(edit, WC_EDIT, 0, kEdit);
  Add(readOnly, WC_EDIT, ES_READONLY, kReadOnly);

  const kv::ControlColors blueColors = kv::QueryControlColors(blue.m_hWnd);
  EXPECT_TRUE(blueColors.textSet);
  EXPECT_EQ(blueColors.text, RGB(0, 0, 125));
  EXPECT_FALSE(blueColors.backgroundSet);
  const kv::ControlColors filledColors = kv::QueryControlColors(filled.m_hWnd);
  EXPECT_FALSE(filledColors.textSet);
  EXPECT_TRUE(filledColors.backgroundSet);
  EXPECT_EQ(filledColors.background, RGB(255, 255, 221));
  const kv::ControlColors plainColors = kv::QueryControlColors(plain.m_hWnd);
  EXPECT_FALSE(plainColors.textSet || plainColors.backgroundSet);

  // The answers are dropped: these calls only add their questions to the parent's list, in this
  // order.
  for (CWnd* control : std::initializer_list<CWnd*>{&check, &button, &edit, &readOnly})
    kv::QueryControlColors(control->m_hWnd);
  // A check box and a read-only edit ask as statics; only the push button and the writable edit
  // have kinds of their own. Seven queries leave seven entries, so creating the controls asks
  // nothing.
  const std::vector<std::pair<int, UINT>> expected = {
      {kBlue, CTLCOLOR_STATIC}, {kFilled, CTLCOLOR_STATIC}, {kPlain, CTLCOLOR_STATIC}, {kCheck, CTLCOLOR_STATIC},
      {kButton, CTLCOLOR_BTN},  {kEdit, CTLCOLOR_EDIT},     {kReadOnly, CTLCOLOR_STATIC}};
  EXPECT_EQ(parent.asked, expected);
}

TEST_F(ControlLook, PictureStaticsAndButtonsKeepTheirPictures) {
  const std::vector<unsigned char> png = ReadBytes(KV_TEST_DATA_DIR "/Icono.png");
  // The test owns both icons and hands the controls bare pointers. The icons are declared before
  // the controls, so they are destroyed after them.
  kv::IconPtr large(kv::CreateIconFromPng(png));
  kv::IconPtr small(kv::CreateIconFromPng(png, 16));
  ASSERT_TRUE(large && small);
  EXPECT_EQ(large->width, 32);
  EXPECT_EQ(small->height, 16);
  EXPECT_EQ(large->pixels[0] >> 24, 0u);              // a transparent corner
  // Pixels run row by row with alpha in the top byte: row 16, column 16 of a picture 32 wide is
  // index 528.
  EXPECT_EQ(large->pixels[16 * 32 + 16] >> 24, 255u);  // an opaque middle
  const unsigned char notPng[] = {'n', 'o', 'p', 'e'};
  EXPECT_EQ(kv::CreateIconFromPng(notPng), nullptr);

  CStatic picture, text;
  Add(picture, WC_STATIC, SS_ICON, kPlain);
  Add(text, WC_STATIC, SS_LEFT, kBlue);
  EXPECT_EQ(picture.SetIcon(large.get()), nullptr);
  EXPECT_EQ(picture.SetIcon(small.get()), large.get());  // a setter answers the picture it replaces
  EXPECT_EQ(picture.GetIcon(), small.get());
  // A static that holds an icon does not pass it off as a bitmap.
  EXPECT_EQ(picture.GetBitmap(), nullptr);
  text.SetIcon(large.get());  // a text static has no picture
  EXPECT_EQ(text.GetIcon(), nullptr);

  CButton button;
  Add(button, WC_BUTTON, BS_PUSHBUTTON, kButton);
  EXPECT_EQ(button.SetIcon(large.get()), nullptr);
  EXPECT_EQ(button.GetIcon(), large.get());
}

TEST(ProgramIcons, AProgramCarriesItsIconInItsFile) {
  HICON large = nullptr, small = nullptr;
  // The address of a function defined here leads to the file of the running test program, whatever
  // the current directory is. The result counts the icons extracted.
  ASSERT_EQ(ExtractIconEx(kv::ModuleFileName(reinterpret_cast<const void*>(&ReadBytes)), 0, &large, &small, 1), 1u);
  kv::IconPtr largeOwner(large), smallOwner(small);
  EXPECT_EQ(large->width, 32);
  EXPECT_EQ(small->width, 16);
  // A file that is no program, and a second icon, give none.
  HICON none = nullptr;
  EXPECT_EQ(ExtractIconEx(KV_TEST_DATA_DIR "/Icono.png", 0, &none, nullptr, 1), 0u);
  EXPECT_EQ(ExtractIconEx(kv::ModuleFileName(reinterpret_cast<const void*>(&ReadBytes)), 1, &none, nullptr, 1), 0u);
  EXPECT_EQ(none, nullptr);
}

TEST_F(ControlLook, HelpRequestsClimbToTheParentThatAnswersThem) {
  CStatic label;
  Add(label, WC_STATIC, SS_LEFT, kBlue);
  // The label has no answer of its own, so the request goes up to the parent, which still records
  // the label's id and not its own.
  EXPECT_TRUE(kv::RequestHelp(label.m_hWnd));
  EXPECT_EQ(parent.helped, std::vector<int>{kBlue});
  // A window without a parent that answers has no help.
  CWnd alone;
  ASSERT_TRUE(alone.CreateEx(0, "Alone", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
  EXPECT_FALSE(kv::RequestHelp(alone.m_hWnd));

  std::vector<kv::HelpRequest> shown;
  // The hook captures a local vector by reference, so it has to be removed before the test ends; a
  // later HtmlHelp call would otherwise write to a destroyed vector.
  kv::SetHtmlHelpHook([&](const kv::HelpRequest& request) { shown.push_back(request); });
  EXPECT_EQ(HtmlHelp(label.m_hWnd, "Ayuda/Programa.chm", HH_HELP_CONTEXT, HID_BASE_RESOURCE + 500), label.m_hWnd);
  // An empty file name is refused before the hook runs, so only one request is recorded below.
  EXPECT_EQ(HtmlHelp(label.m_hWnd, "", HH_HELP_CONTEXT, 1), nullptr);
  kv::SetHtmlHelpHook(nullptr);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].file, "Ayuda/Programa.chm");
  // HID_BASE_RESOURCE is 0x20000 and 500 is 0x1F4, which add up to 0x201F4.
  EXPECT_EQ(shown[0].data, DWORD_PTR(0x201F4));
}

}  // namespace
