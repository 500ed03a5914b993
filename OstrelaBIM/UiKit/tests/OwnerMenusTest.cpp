// The flat menus without a display: items measured as owner-drawn ones (heights, widest label and
// shortcut, the low 8 bits of a wide shortcut), command pictures from registrations and tool bars,
// and the pixels of an item drawn in each state.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "OstrelaBIM/UiKit/OwnerMenus.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/SysColors.h"
#include "Platform/Ui/ToolBar.h"

namespace {

// The texts and pictures of the menus are kept by command number in tables that the tests share,
// so a test that needs a command without a picture erases its entry first.
constexpr UINT kCopy = 33001, kPaste = 33002, kErase = 33003, kZoom = 33004;

// Measures with the stock interface font, so the expected sizes follow the fonts of the machine
// instead of being fixed numbers.
struct Metrics {
  Metrics() {
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    dc.GetTextMetrics(&text);
  }
  int Width(const char* s) const { return dc.GetTextExtent(s).cx; }
  // Low fonts share a minimum height of 21: a text height of 15 gives 21, while 16 passes the
  // limit and gives 22.
  int ItemHeight() const { return text.tmHeight + 2 > 17 ? text.tmHeight + 6 : 21; }
  CImageDC dc{1, 1};
  TEXTMETRIC text{};
};

// The sum of the three channels, from 0 to 765, enough to tell lighter from darker without fixing
// the exact shade.
int Brightness(COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c); }

TEST(OwnerMenusTest, ItemsAreMeasuredByTheWidestLabelAndShortcutOfThePopup) {
  CMenu popup;
  ASSERT_TRUE(popup.CreatePopupMenu());
  popup.AppendMenu(MF_STRING, kCopy, "&Copiar\tCtrl+C");
  popup.AppendMenu(MF_SEPARATOR);
  popup.AppendMenu(MF_STRING, kPaste, "Pegar con formato");
  PrepareOwnerDrawPopup(popup);
  const Metrics m;
  const DWORD item = GetOwnerMenuItemData(popup, 0);
  // The item's data packs three sizes: the height in the low 8 bits, the shortcut's width in the
  // next 8 and the label's width from bit 16 up.
  EXPECT_EQ(int(item & 0xFF), m.ItemHeight());
  EXPECT_EQ(int((item >> 8) & 0xFF), m.Width("Ctrl+C"));
  EXPECT_EQ(int(item >> 16), m.Width("Pegar con formato"));
  EXPECT_EQ(GetOwnerMenuItemData(popup, 2), item) << "every item of the popup has the widest widths";
  EXPECT_EQ(GetOwnerMenuItemData(popup, 1), DWORD(m.text.tmHeight / 2 + 2)) << "a separator: its height only";
  // The text is kept whole, with its ampersand and tab, because an owner-drawn item is drawn from
  // this table.
  EXPECT_EQ(MenuItemTexts()[kCopy], "&Copiar\tCtrl+C");

  CMenu plain;
  ASSERT_TRUE(plain.CreatePopupMenu());
  plain.AppendMenu(MF_STRING, kErase, "Borrar");
  PrepareOwnerDrawPopup(plain);
  // The item's width is the label's plus a fixed 42, so a label 40 wide gives 82.
  EXPECT_EQ(MeasureOwnerMenuItem(GetOwnerMenuItemData(plain, 0)), CSize(m.Width("Borrar") + 42, m.ItemHeight()))
      << "no tab: no shortcut width";

  CMenu wide;
  ASSERT_TRUE(wide.CreatePopupMenu());
  const char* shortcut = "Ctrl+Mayúsculas+Alt+Bloq Despl+Pausa+Inicio+Fin+Supr+Insertar";
  wide.AppendMenu(MF_STRING, kZoom, CString("Zoom\t") + shortcut);
  PrepareOwnerDrawPopup(wide);
  // The next check says something only if the shortcut does not fit in 8 bits. A width of 300, for
  // example, would be kept as 300 & 0xFF = 44.
  ASSERT_GT(m.Width(shortcut), 255);
  EXPECT_EQ(int((GetOwnerMenuItemData(wide, 0) >> 8) & 0xFF), m.Width(shortcut) & 0xFF);
}

TEST(OwnerMenusTest, CommandsTakeTheirPicturesFromRegistrationsOrToolBars) {
  CImageList images;
  images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 3, 0);
  // Each picture is 16 x 16, so 256 pixels, with full alpha in the high byte.
  for (DWORD colour : {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu}) images.Add(std::vector<DWORD>(256, colour));
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
  CToolBar bar;
  ASSERT_TRUE(bar.CreateEx(&frame));
  // The 0 is a separator. Pictures are counted over the real buttons only, so kErase has picture 0
  // and kPaste picture 1.
  constexpr UINT kButtons[] = {kErase, 0, kPaste};
  bar.LoadToolBar({16, 16, kButtons}, &images);
  MenuImageToolBars().push_back(&bar);
  RegisterMenuCommandImage(kZoom, 2, &images);

  CMenu popup;
  ASSERT_TRUE(popup.CreatePopupMenu());
  for (UINT id : {kErase, kPaste, kZoom, kCopy}) popup.AppendMenu(MF_STRING, id, "Orden");
  // An entry left by another test would hide whether preparing the popup gives kCopy a picture of
  // its own accord.
  MenuItemImages().erase(kCopy);
  PrepareOwnerDrawPopup(popup);
  const CImageList* list = &images;
  EXPECT_EQ(MenuItemImages()[kErase], std::make_pair(list, 0));
  EXPECT_EQ(MenuItemImages()[kPaste], std::make_pair(list, 1)) << "the separator takes no picture";
  EXPECT_EQ(MenuItemImages()[kZoom], std::make_pair(list, 2));
  EXPECT_FALSE(MenuItemImages().contains(kCopy));
  // The table holds plain pointers to bars, so it is emptied before the local bar goes away.
  MenuImageToolBars().clear();
  frame.DestroyWindow();
}

// What the menus are asked for a command: its registered picture, else a bar's, until the list or
// the bar goes.
TEST(OwnerMenusTest, AListOrABarThatGoesGivesNoMorePictures) {
  CImageList images, others;
  // Two lists of the same shape: the pointer in each answer tells which of them supplied the
  // picture.
  for (CImageList* list : {&images, &others}) {
    list->Create(16, 16, ILC_COLOR32 | ILC_MASK, 3, 0);
    for (int i = 0; i < 3; ++i) list->Add(std::vector<DWORD>(256, 0xFF000000u | DWORD(i)));
  }
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
  CToolBar bar;
  ASSERT_TRUE(bar.CreateEx(&frame));
  constexpr UINT kButtons[] = {kErase, kPaste};
  bar.LoadToolBar({16, 16, kButtons}, &images);
  AddMenuImageToolBar(&bar);
  // Adding the same bar again must not list it twice.
  AddMenuImageToolBar(&bar);
  EXPECT_EQ(std::count(MenuImageToolBars().begin(), MenuImageToolBars().end(), &bar), 1);
  RegisterMenuCommandImage(kZoom, 2, &others);
  // kPaste is also the bar's second button, so this shows that a registration goes before a bar.
  RegisterMenuCommandImage(kPaste, 0, &others);
  RegisterMenuCommandImage(kErase, 7, &others);  // no such picture: the bar's button is asked

  using Picture = std::pair<const CImageList*, int>;
  const Picture none(nullptr, -1);
  struct Case {
    UINT id;
    Picture picture;
  };
  for (const Case& c : {Case{kZoom, {&others, 2}}, Case{kPaste, {&others, 0}}, Case{kErase, {&images, 0}}, Case{kCopy, none}})
    EXPECT_EQ(FindMenuCommandImage(c.id), c.picture) << c.id;

  // Drops every registration that uses the list. kZoom has no button to fall back on and finds
  // nothing, while kPaste returns to the bar.
  ForgetMenuImages(&others);
  EXPECT_EQ(FindMenuCommandImage(kZoom), none);
  EXPECT_EQ(FindMenuCommandImage(kPaste), Picture(&images, 1)) << "the bar's button again";
  RegisterMenuCommandImage(kPaste, 1, &others);
  RegisterMenuCommandImage(kPaste, 0, nullptr);
  EXPECT_FALSE(MenuItemImages().contains(kPaste)) << "a null list forgets the command";
  RemoveMenuImageToolBar(&bar);
  EXPECT_EQ(FindMenuCommandImage(kErase), none);
  // The remaining entries would point to image lists that end with this test.
  MenuItemImages().clear();
  frame.DestroyWindow();
}

// Draws single items into a bitmap of their own, with no menu open. SetUp gives kPaste a picture
// and a shortcut, and kErase a label alone.
class DrawnItem : public ::testing::Test {
 protected:
  static constexpr int kWidth = 160, kHeight = 21;
  void SetUp() override {
    images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 0);
    images.Add(std::vector<DWORD>(256, 0xFFC00000u));
    RegisterMenuCommandImage(kPaste, 0, &images);
    MenuItemTexts()[kPaste] = "Pegar\tCtrl+V";
    MenuItemTexts()[kErase] = "Borrar";
    MenuItemImages().erase(kErase);
  }
  // The returned bitmap belongs to the fixture and is replaced by the next call, so a reference to
  // it must not be used after another Draw.
  CImageDC& Draw(UINT id, UINT state) {
    dc = std::make_unique<CImageDC>(kWidth, kHeight);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_MENU;
    item.itemID = id;
    item.itemState = state;
    item.hDC = dc->GetSafeHdc();
    item.rcItem = RECT{0, 0, kWidth, kHeight};
    DrawOwnerMenuItem(item);
    return *dc;
  }
  CImageList images;
  std::unique_ptr<CImageDC> dc;
};

TEST_F(DrawnItem, APlainItemHasTheGutterItsLineAndALighterTextArea) {
  CImageDC& drawn = Draw(kErase, 0);
  const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
  // The three points lie in the gutter, on its line at x = 22 and in the text area. They are read
  // at y = 2, near the top edge, to keep clear of the label.
  EXPECT_EQ(drawn.GetPixel(5, 2), face);
  EXPECT_LT(Brightness(drawn.GetPixel(22, 2)), Brightness(face)) << "the gutter's line is darker";
  EXPECT_GT(Brightness(drawn.GetPixel(kWidth - 3, 2)), Brightness(face)) << "the text area is lighter";
}

TEST_F(DrawnItem, TheSelectedItemIsFramedInTheHighlight) {
  CImageDC& drawn = Draw(kErase, ODS_SELECTED);
  EXPECT_EQ(drawn.GetPixel(0, 0), ::GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_GT(Brightness(drawn.GetPixel(5, 5)), Brightness(::GetSysColor(COLOR_HIGHLIGHT))) << "filled lighter";
}

TEST_F(DrawnItem, APictureShowsAtThreePixelsAndMovesUpWithItsShadowWhenSelected) {
  // At rest the picture covers pixels 3 to 18, so (2, 2) is outside it. Selected, it moves one
  // pixel up and left and covers 2 to 17.
  EXPECT_EQ(Draw(kPaste, 0).GetPixel(3, 3), RGB(0xC0, 0, 0));
  EXPECT_NE(Draw(kPaste, 0).GetPixel(2, 2), RGB(0xC0, 0, 0));
  CImageDC& selected = Draw(kPaste, ODS_SELECTED);
  EXPECT_EQ(selected.GetPixel(2, 2), RGB(0xC0, 0, 0));
  EXPECT_NE(selected.GetPixel(19, 19), RGB(0xC0, 0, 0)) << "the shadow, one pixel further than the picture";
  EXPECT_NE(Draw(kPaste, ODS_GRAYED).GetPixel(8, 8), RGB(0xC0, 0, 0)) << "a disabled picture is faded";
}

TEST_F(DrawnItem, ACheckedItemWithoutPictureGetsTheCheckMark) {
  CImageDC& drawn = Draw(kErase, ODS_CHECKED);
  // Counts pixels of exactly the text colour inside the box. Asking for more than 5 keeps a stray
  // pixel from passing as a mark.
  int dark = 0;
  for (int y = 3; y < 18; ++y)
    for (int x = 5; x < 18; ++x) dark += drawn.GetPixel(x, y) == ::GetSysColor(COLOR_WINDOWTEXT);
  EXPECT_GT(dark, 5);
  EXPECT_EQ(drawn.GetPixel(1, 1), ::GetSysColor(COLOR_HIGHLIGHT)) << "the check box's frame";
}

}  // namespace
