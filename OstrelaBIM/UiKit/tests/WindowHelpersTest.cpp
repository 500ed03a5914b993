// The shared window helpers without a display: combo list widths, list icon spacing from the font,
// image lists from strips, tips from the string table, the thumbnail frame, the menus' mnemonic
// search, and the bounded whole-number line of property grids.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OstrelaBIM/UiKit/BoundedNumberSubProp.h"
#include "OstrelaBIM/UiKit/WindowHelpers.h"
#include "Platform/Core/Module.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/SystemMetrics.h"
#include "Platform/Ui/TabToolTips.h"
#include "Platform/Ui/Window.h"

namespace {

// The list is sized as the widest item's text plus a frame of two edges and a scroll bar. An empty
// combo therefore gets the frame alone, and one with items adds the longest text and one average
// character width.
TEST(WindowHelpersTest, ACombosListTakesItsWidestItemEdgesAndAScrollBar) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, "Frame", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
  CComboBox combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 10, 100), &parent, 1));
  const int frame = 2 * ::GetSystemMetrics(SM_CXEDGE) + ::GetSystemMetrics(SM_CXVSCROLL);
  AdjustComboDroppedWidth(combo);
  EXPECT_EQ(combo.GetDroppedWidth(), frame) << "an empty combo";

  combo.AddString("Capa");
  combo.AddString("Una capa de nombre bastante largo");
  AdjustComboDroppedWidth(combo);
  // The expected text width is measured apart from the combo, on a one-pixel picture. The combo
  // was given no font, so the default GUI font stands in for it here.
  CImageDC dc(1, 1);
  dc.SelectStockObject(DEFAULT_GUI_FONT);
  TEXTMETRIC metrics{};
  dc.GetTextMetrics(&metrics);
  EXPECT_EQ(combo.GetDroppedWidth(),
            dc.GetTextExtent("Una capa de nombre bastante largo").cx + metrics.tmAveCharWidth + frame);
  // The box was created 10 wide, so a list width of 1 reads back as 10.
  combo.SetDroppedWidth(1);
  EXPECT_EQ(combo.GetDroppedWidth(), 10) << "never narrower than the box";
  parent.DestroyWindow();
}

// The test module embeds a strip of nine 16 x 16 pictures as bitmap 440.
TEST(WindowHelpersTest, AStripMakesAListOfSquarePicturesAsHighAsItIs) {
  // The strip's height gives the side of a picture and its width the count: 144 x 16 pixels make
  // nine pictures of 16 x 16.
  CImageList images;
  LoadImageListFromBitmap(images, "Host", 440);
  EXPECT_EQ(images.GetImageSize(), CSize(16, 16));
  EXPECT_EQ(images.GetImageCount(), 9);
  // Adding to a filled list appends: the answer is the old count, 9, which is also the index of
  // the first new picture, and the total becomes 18.
  EXPECT_EQ(AddBitmapToImageList(images, "Host", 440), 9) << "the first added picture's index";
  EXPECT_EQ(images.GetImageCount(), 18);
  // Number 441 gives no pictures: adding answers -1, and loading leaves a list whose count is 0.
  // Callers can test either before they use an index.
  EXPECT_EQ(AddBitmapToImageList(images, "Host", 441), -1);

  CImageList none;
  LoadImageListFromBitmap(none, "Host", 441);
  EXPECT_EQ(none.GetImageCount(), 0);
}

TEST(WindowHelpersTest, ATipIsTheCommandStringsSecondField) {
  constexpr UINT kMove = 32770, kPlain = 32771, kLong = 32772, kButton = 1005;
  // A command string holds the status text, a line break, then the tip. Without a break there is
  // no second field, and the tip comes out empty.
  constexpr kv::StringEntry kStrings[] = {{kMove, "Desplaza la vista con el ratón\nMover vista"},
                                          {kPlain, "Sin salto de línea"},
                                          {kLong, "Largo\n"
                                                  "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                                                  "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
                                          {kButton, "Abre la lista de capas\nCapas"}};
  kv::Module module("Host", {kStrings, {}});
  // The scope makes this module's strings the ones looked up until the test ends, so it must be in
  // place before the first request.
  kv::ModuleScope scope(module);
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, "Frame", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
  CButton button;
  ASSERT_TRUE(button.Create("Capas", WS_CHILD | BS_PUSHBUTTON, CRect(0, 0, 60, 20), &parent, kButton));

  struct Case {
    UINT_PTR id;
    UINT flags;
    bool handled;
    const char* tip;
  };
  // With flag 1 the id is a window handle, so the tip comes from the string numbered like the
  // control, here 1005. Id 32799 has no string: it is not handled and the buffer stays as it was.
  // Id 0 counts as handled, yet nothing is written.
  for (const Case& c : {Case{kMove, 0, true, "Mover vista"}, Case{kPlain, 0, true, ""}, Case{32799, 0, false, "#"},
                        Case{UINT_PTR(button.m_hWnd), 1, true, "Capas"}, Case{0, 0, true, "#"}}) {
    NMTTDISPINFOA request{};
    request.hdr.idFrom = c.id;
    request.uFlags = c.flags;
    // The mark tells an empty tip that was written, as for kPlain, from a buffer that was left
    // alone.
    request.szText[0] = '#';
    // Starting from -1 shows that a handled request sets the result to 0 itself.
    LRESULT result = -1;
    EXPECT_EQ(GetToolTipTextFromResource(&request.hdr, &result), c.handled) << c.id;
    EXPECT_STREQ(request.szText, c.tip) << c.id;
    if (c.handled) {
      EXPECT_EQ(result, 0);
    }
  }

  NMTTDISPINFOA request{};
  request.hdr.idFrom = kLong;
  LRESULT result = -1;
  ASSERT_TRUE(GetToolTipTextFromResource(&request.hdr, &result));
  // The long second field is cut to 79 characters, which leaves the 80th for the closing null.
  EXPECT_EQ(std::string(request.szText), std::string(79, 'a')) << "the record holds 80 characters";
  parent.DestroyWindow();
}

TEST(WindowHelpersTest, IconSpacingGrowsWithTheListFont) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, "Frame", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | LVS_ICON, CRect(0, 0, 200, 150), &parent, 1));
  LOGFONT description{};
  // A negative height asks for characters 16 pixels high, not for a line cell of that height.
  description.lfHeight = -16;
  CFont font;
  font.CreateFontIndirect(&description);
  list.SetFont(&font);
  // The font is set before this call, so the spacing is worked out with it in place.
  SetListIconSpacing(CSize(32, 32), list);
  EXPECT_EQ(list.GetIconSpacing(), CSize(64, 74));
  parent.DestroyWindow();
}

TEST(WindowHelpersTest, AThumbnailFrameOutlinesOnlyItsEdge) {
  CBitmap thumbnail;
  const std::vector<DWORD> white(20 * 10, 0xFFFFFFFFu);
  ASSERT_TRUE(thumbnail.CreateBitmap(20, 10, 1, 32, white.data()));
  // The frame is drawn into the bitmap itself. The bitmap is then selected into another DC to be
  // read, and GDI lets a bitmap be in one DC at a time, so the helper must have let go of it.
  EXPECT_EQ(DrawBitmapFrame(thumbnail, CSize(20, 10), RGB(200, 0, 0)), 1);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&thumbnail);
  EXPECT_EQ(dc.GetPixel(0, 0), RGB(200, 0, 0));
  // The last pixel, column 19 of 20 and row 9 of 10, has the frame's colour: the right and bottom
  // edges lie inside the bitmap.
  EXPECT_EQ(dc.GetPixel(19, 9), RGB(200, 0, 0));
  EXPECT_EQ(dc.GetPixel(10, 5), RGB(255, 255, 255)) << "the inside is not filled";
}

TEST(WindowHelpersTest, MnemonicsAreSingleAmpersandsBeforeTheTab) {
  CMenu popup;
  ASSERT_TRUE(popup.CreatePopupMenu());
  popup.AppendMenu(MF_STRING, 1, "Copiar && &pegar\tCtrl+P");  // the first "&&" is a plain ampersand
  popup.AppendMenu(MF_SEPARATOR);
  popup.AppendMenu(MF_STRING, 2, "&Borrar\tSupr");
  popup.AppendMenu(MF_STRING, 3, "Cortar\t&X");
  struct Case {
    char key;
    LRESULT answer;
  };
  // The answer's low word is the item's position, not its command: the separator takes position 1,
  // so "&Borrar" is at 2. The space after "&&" is no mnemonic, the X stands behind the tab, and
  // the C of "Copiar" has no ampersand.
  for (const Case& c : {Case{'p', MAKELRESULT(0, MNC_EXECUTE)}, Case{'B', MAKELRESULT(2, MNC_EXECUTE)},
                        Case{'x', MNC_IGNORE}, Case{' ', MNC_IGNORE}, Case{'c', MNC_IGNORE}})
    EXPECT_EQ(FindMenuMnemonic(popup, c.key), c.answer) << c.key;
}

// The grid's owner hears every change; message boxes are answered and kept.
class BoundedNumberTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(owner.CreateEx(0, "Frame", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 300, nullptr, nullptr));
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 280, 280), &owner, 7));
    group = new CMFCPropertyGridProperty("Rotación");
    angle = new CBoundedNumberSubProp("Ángulo", 30, -90, 90, "Grados");
    // The group takes the number and the grid takes the group, so the fixture keeps plain pointers
    // to both and does not delete them.
    group->AddSubItem(angle);
    grid.AddProperty(group);
    // The hook captures this fixture, so TearDown has to put the former one back before the
    // fixture goes.
    previous = kv::SetMessageBoxHook([this](const kv::MessageBoxRequest& request) {
      messages.push_back(request.text);
      return IDOK;
    });
  }
  void TearDown() override {
    kv::SetMessageBoxHook(previous);
    owner.DestroyWindow();
  }

  CWnd owner;
  CMFCPropertyGridCtrl grid;
  CMFCPropertyGridProperty* group = nullptr;
  CBoundedNumberSubProp* angle = nullptr;
  kv::MessageBoxAnswerer previous;
  std::vector<CString> messages;
};

TEST_F(BoundedNumberTest, ANumberOutsideItsBoundsIsRefusedWithTheBounds) {
  // 91 is one past the upper bound: the commit fails, the value stays 30 and one message names
  // both bounds.
  EXPECT_FALSE(kv::CommitPropertyText(grid, *angle, "91"));
  EXPECT_EQ(angle->GetValue().Long(), 30);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_STREQ(messages[0].GetString(), "Value must be between -90 and 90.");
  // The bounds themselves are allowed, so -90 is taken without a second message.
  EXPECT_TRUE(kv::CommitPropertyText(grid, *angle, "-90"));
  EXPECT_EQ(angle->GetValue().Long(), -90);
  EXPECT_TRUE(kv::CommitPropertyText(grid, *angle, "-90")) << "unchanged text is taken unchecked";
  EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
