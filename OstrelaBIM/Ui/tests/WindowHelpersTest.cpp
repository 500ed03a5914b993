// The shared window helpers without a display: list icon spacing from the font, the thumbnail
// frame, the menus' mnemonic search, and the bounded whole-number line of property grids.
#include <gtest/gtest.h>

#include <vector>

#include "OstrelaBIM/Ui/BoundedNumberSubProp.h"
#include "OstrelaBIM/Ui/WindowHelpers.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/Window.h"

namespace {

// SetListIconSpacing is given only the icon size and the list, so the font must be set on the list
// before the call. A 32 by 32 icon with this font must give cells of 64 by 74.
TEST(WindowHelpersTest, IconSpacingGrowsWithTheListFont) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, "Frame", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | LVS_ICON, CRect(0, 0, 200, 150), &parent, 1));
  LOGFONT description{};
  // A negative height asks for characters 16 pixels high, without the font's internal leading.
  description.lfHeight = -16;
  CFont font;
  font.CreateFontIndirect(&description);
  list.SetFont(&font);
  SetListIconSpacing(CSize(32, 32), list);
  EXPECT_EQ(list.GetIconSpacing(), CSize(64, 74));
  parent.DestroyWindow();
}

TEST(WindowHelpersTest, AThumbnailFrameOutlinesOnlyItsEdge) {
  CBitmap thumbnail;
  // One opaque white DWORD per pixel, 200 in all, so that any pixel the helper paints stands out.
  const std::vector<DWORD> white(20 * 10, 0xFFFFFFFFu);
  ASSERT_TRUE(thumbnail.CreateBitmap(20, 10, 1, 32, white.data()));
  EXPECT_EQ(DrawBitmapFrame(thumbnail, CSize(20, 10), RGB(200, 0, 0)), 1);
  // The bitmap is selected here only after the helper has run: GDI lets a bitmap be in one device
  // context at a time, so this also needs the helper to have let go of it.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&thumbnail);
  EXPECT_EQ(dc.GetPixel(0, 0), RGB(200, 0, 0));
  EXPECT_EQ(dc.GetPixel(19, 9), RGB(200, 0, 0));
  EXPECT_EQ(dc.GetPixel(10, 5), RGB(255, 255, 255)) << "the inside is not filled";
}

TEST(WindowHelpersTest, MnemonicsAreSingleAmpersandsBeforeTheTab) {
  CMenu popup;
  ASSERT_TRUE(popup.CreatePopupMenu());
  popup.AppendMenu(MF_STRING, 1, "Copiar && &pegar\tCtrl+P");  // the first "&&" is a plain ampersand
  popup.AppendMenu(MF_SEPARATOR);
  popup.AppendMenu(MF_STRING, 2, "&Borrar\tSupr");
  // Its ampersand stands after the tab, in the shortcut text, so X is no mnemonic.
  popup.AppendMenu(MF_STRING, 3, "Cortar\t&X");
  struct Case {
    char key;
    LRESULT answer;
  };
  // The low word of an answer is the item's position, not its command: "Borrar" is at 2 because
  // the separator takes 1. Case does not matter, as 'p' and 'B' show, and 'c' finds nothing
  // although two texts begin with it.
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
    group->AddSubItem(angle);
    grid.AddProperty(group);
    // The hook captures the fixture, so TearDown must put the previous one back before the fixture
    // is destroyed.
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
  // 91 is the first number above the upper bound, while -90 below is the lower bound itself and
  // must be accepted.
  EXPECT_FALSE(kv::CommitPropertyText(grid, *angle, "91"));
  EXPECT_EQ(angle->GetValue().Long(), 30);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_STREQ(messages[0].GetString(), "Value must be between -90 and 90.");
  EXPECT_TRUE(kv::CommitPropertyText(grid, *angle, "-90"));
  EXPECT_EQ(angle->GetValue().Long(), -90);
  EXPECT_TRUE(kv::CommitPropertyText(grid, *angle, "-90")) << "unchanged text is taken unchecked";
  EXPECT_EQ(messages.size(), 1u);
}

}  // namespace
