// The flat menu items drawn with the display's fonts, one under the other in each state, for a
// person to look at (bin/screenshots/flat-menu-items.png), and a popup made ready as it opens.
#include <gtest/gtest.h>

#include <vector>

#include "OstrelaBIM/UiKit/OwnerMenus.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// Cut and paste get a picture below, while grid and print have none, so both kinds of item are
// drawn.
constexpr UINT kCut = 34001, kPaste = 34002, kGrid = 34003, kPrint = 34004;

TEST(GuiOwnerMenus, EachStateOfAnItemDrawnForAPerson) {
  CImageList images;
  images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 0);
  // One 16 by 16 picture, row after row, all transparent at first. The loop sets both diagonals:
  // row 0 fills pixels 0 and 15, row 15 fills 255 and 240.
  std::vector<DWORD> scissors(256, 0);
  for (int i = 0; i < 16; ++i) scissors[std::size_t(i * 16 + i)] = scissors[std::size_t(i * 16 + 15 - i)] = 0xFF2050B0u;
  images.Add(scissors);
  RegisterMenuCommandImage(kCut, 0, &images);
  RegisterMenuCommandImage(kPaste, 0, &images);

  CMenu popup;
  ASSERT_TRUE(popup.CreatePopupMenu());
  popup.AppendMenu(MF_STRING, kCut, "Cor&tar\tCtrl+X");
  popup.AppendMenu(MF_STRING, kPaste, "&Pegar\tCtrl+V");
  popup.AppendMenu(MF_SEPARATOR);
  popup.AppendMenu(MF_STRING, kGrid, "&Rejilla");
  popup.AppendMenu(MF_STRING, kPrint, "&Imprimir...\tCtrl+P");
  // Has to run before the measuring below, which reads the owner data of the popup's first item.
  PrepareOwnerDrawPopup(popup);
  // The first item's size serves for every row, the separator included.
  const CSize size = MeasureOwnerMenuItem(GetOwnerMenuItemData(popup, 0));

  struct Row {
    UINT id;
    UINT state;
  };
  // The entry with id 0 is the separator; the others pair a command with the state to draw.
  const Row rows[] = {{kCut, 0},           {kCut, ODS_SELECTED}, {kPaste, ODS_GRAYED}, {0, 0},
                      {kGrid, ODS_CHECKED}, {kGrid, ODS_CHECKED | ODS_SELECTED}, {kPrint, ODS_DEFAULT}};
  CImageDC dc(size.cx, size.cy * int(std::size(rows)));
  int top = 0;
  for (const Row& row : rows) {
    // The item data stays zero, so the drawing has only the command id to find the text and
    // picture by.
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_MENU;
    item.itemID = row.id;
    item.itemState = row.state;
    item.hDC = dc.GetSafeHdc();
    item.rcItem = RECT{0, top, size.cx, top + size.cy};
    DrawOwnerMenuItem(item);
    top += size.cy;
  }
  EXPECT_TRUE(dc.SaveAsPng(kv::test::ScreenshotPath("flat-menu-items.png")));
}

}  // namespace
