// The picture a drag carries (bin/screenshots/drag-image.png): made from a tree item or a list
// item, it follows DragMove in the client coordinates of the window DragEnter named, with its hot
// spot under the point, and goes with DragLeave and EndDrag.
#include <gtest/gtest.h>

#include <memory>

#include "Platform/Ui/DragImage.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/TreeCtrl.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace {

// Makes drag pictures from a tree item and from a list item and follows the tree's one through a
// whole drag. The calls go in a fixed order: BeginDrag sets the hot spot, DragEnter names the
// window whose client coordinates DragMove then uses, DragLeave hides the picture and EndDrag
// finishes. The pictures are plain red squares, so a single pixel or a comparison of pixels tells
// whether the right image was taken.
constexpr DWORD kRed = 0xFFFF0000;

// A list of one picture of that size in red.
void FillRed(CImageList& images, int side) {
  // The list holds one opaque image of side times side pixels; the pixel vector must have exactly
  // that many elements.
  images.Create(side, side, ILC_COLOR32, 1, 0);
  images.Add(std::vector<DWORD>(std::size_t(side * side), kRed));
}

TEST(GuiDragImageTest, ATreeItemsPictureFollowsTheMouseUntilTheDragEnds) {
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Categorías", WS_OVERLAPPEDWINDOW, CRect(40, 40, 340, 240), nullptr, 0));
  CTreeCtrl tree;
  ASSERT_TRUE(tree.Create(WS_VISIBLE, CRect(0, 0, 300, 200), &frame, 7));
  CImageList images;
  FillRed(images, 16);
  tree.SetImageList(&images, TVSIL_NORMAL);
  const HTREEITEM item = tree.InsertItem("Válvulas", 0, 0);
  frame.ShowWindow(SW_SHOW);
  ASSERT_TRUE(kv::WaitForIdle());

  // CreateDragImage hands over a new image list that the caller must delete, hence the unique_ptr.
  std::unique_ptr<CImageList> picture(tree.CreateDragImage(item));
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->GetImageCount(), 1);
  const CSize size = picture->GetImageSize();
  EXPECT_GT(size.cx, 16 + 20) << "the item's text beside its picture";
  // The middle row, two pixels from the left: inside the 16-pixel picture and clear of the text to
  // its right.
  EXPECT_EQ(picture->Image(0)[std::size_t(size.cy / 2) * std::size_t(size.cx) + 2], kRed);
  EXPECT_EQ(tree.CreateDragImage(nullptr), nullptr);

  CRect shown;
  EXPECT_FALSE(kv::GetDragImageRect(shown)) << "nothing before the drag enters a window";
  // The hot spot is (4, 4), so with the mouse at (50, 20) the picture's corner stands at (46, 16)
  // in the tree's client area.
  ASSERT_TRUE(picture->BeginDrag(0, CPoint(4, 4)));
  ASSERT_TRUE(CImageList::DragEnter(&tree, CPoint(50, 20)));
  for (const CPoint at : {CPoint(50, 20), CPoint(120, 90)}) {
    ASSERT_TRUE(CImageList::DragMove(at));
    ASSERT_TRUE(kv::WaitForIdle());
    // The shown rectangle is in screen coordinates, while DragMove took the tree's client
    // coordinates.
    CPoint expected(at);
    tree.ClientToScreen(&expected);
    ASSERT_TRUE(kv::GetDragImageRect(shown));
    EXPECT_EQ(shown.TopLeft(), CPoint(expected.x - 4, expected.y - 4)) << at.x << ", " << at.y;
    EXPECT_EQ(shown.Size(), size);
  }
  EXPECT_TRUE(kv::CaptureDragImage(kv::test::ScreenshotPath("drag-image.png")));
  ASSERT_TRUE(CImageList::DragLeave(&tree));
  EXPECT_FALSE(kv::GetDragImageRect(shown));
  CImageList::EndDrag();
  EXPECT_FALSE(CImageList::DragMove(CPoint(10, 10))) << "no drag after its end";
  frame.DestroyWindow();
}

TEST(GuiDragImageTest, AListItemsDragPictureIsItsOwn) {
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Símbolos", WS_OVERLAPPEDWINDOW, CRect(40, 40, 340, 240), nullptr, 0));
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_VISIBLE | LVS_ICON, CRect(0, 0, 300, 200), &frame, 8));
  CImageList images;
  FillRed(images, 48);
  list.SetImageList(&images, LVSIL_NORMAL);
  list.InsertItem(0, "Codo", 0);
  // Inserted without a picture, to give CreateDragImage an item it has to refuse below.
  list.InsertItem(1, "Sin imagen");
  frame.ShowWindow(SW_SHOW);
  ASSERT_TRUE(kv::WaitForIdle());

  std::unique_ptr<CImageList> picture(list.CreateDragImage(0, nullptr));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->GetImageSize(), CSize(48, 48));
  // The list's drag picture equals the item's image pixel for pixel, with no text beside it as the
  // tree's has.
  EXPECT_EQ(picture->Image(0), images.Image(0));
  EXPECT_EQ(list.CreateDragImage(1, nullptr), nullptr) << "an item without a picture";
  // Index 5 lies past the two items.
  EXPECT_EQ(list.CreateDragImage(5, nullptr), nullptr);
  frame.DestroyWindow();
}

}  // namespace
