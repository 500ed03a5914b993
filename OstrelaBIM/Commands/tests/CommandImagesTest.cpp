// The commands page's pictures: the filter combo box in bit order with its labels and pictures, and
// the command pictures written side by side into one PNG.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "OstrelaBIM/Commands/CommandImages.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/ComboBoxEx.h"

namespace {

// Each row of the filter combo has to carry its own position in three places: the label, the
// picture index and the item data, which is the filter bit itself.
TEST(CommandImagesTest, TheFilterComboListsTheNineFiltersInBitOrder) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, "Parent", "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
  CComboBoxEx combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 200, 200), &parent, 801));
  CImageList images;
  ASSERT_TRUE(FillCommandFilterCombo(combo, images));
  EXPECT_EQ(images.GetImageCount(), 9);
  EXPECT_EQ(images.GetImageSize(), CSize(16, 16));
  ASSERT_EQ(combo.GetCount(), 9);
  const char* const labels[] = {"Todos los comandos",          "Comandos de intercambio de archivos",
                                "Comandos de edición",         "Comandos de visualización",
                                "Comandos de dibujo",          "Comandos de ayuda al dibujo",
                                "Comandos de utilidad y trucos", "Comandos avanzados",
                                "Comandos más usados"};
  for (int k = 0; k < 9; ++k) {
    CString text;
    combo.GetLBText(k, text);
    EXPECT_EQ(text, labels[k]) << k;
    COMBOBOXEXITEM item;
    // GetItem fills just the fields named in the mask, so the three checked below have to be asked
    // for here.
    item.mask = CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
    item.iItem = k;
    ASSERT_TRUE(combo.GetItem(&item));
    EXPECT_EQ(item.iImage, k);
    EXPECT_EQ(item.iSelectedImage, k);
    // The item data is a bit and not an index: row 0 holds 0x1, row 3 holds 0x8 and row 8 holds
    // 0x100.
    EXPECT_EQ(item.lParam, LPARAM(1) << k);
  }
  // Destroying the parent takes the child combo's window with it while both C++ objects are still
  // alive.
  parent.DestroyWindow();
}

TEST(CommandImagesTest, CommandPicturesGoSideBySideIntoOnePngTransparentAroundThem) {
  CImageList images;
  images.Create(32, 32, ILC_COLOR32 | ILC_MASK, 3, 0);
  // The colours are 0xAARRGGBB: an opaque red, then a green at alpha 0x80. Each fills a 4 by 4
  // square at x 2 to 5 and y 4 to 7 of an otherwise zero picture.
  for (DWORD color : {0xFFFF0000u, 0x8000FF00u}) {
    std::vector<DWORD> pixels(32 * 32, 0);
    for (int y = 4; y < 8; ++y)
      for (int x = 2; x < 6; ++x) pixels[std::size_t(y * 32 + x)] = color;
    images.Add(pixels);
  }
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "3Dcnx-commands.png";
  ASSERT_TRUE(ExportCommandImages(images, file.string().c_str()));
  BTCImageObject picture;
  ASSERT_TRUE(picture.Load(file.string().c_str()));
  const BTCImageData& data = *picture.GetObjectDataPtr();
  // Two pictures of 32 pixels each make a strip 64 wide and one picture high.
  EXPECT_EQ(data.GetWidth(), 64);
  EXPECT_EQ(data.GetHeight(), 32);
  COLORREF color = 0;
  BYTE alpha = 0;
  ASSERT_TRUE(data.GetColorFromPixel(3, 5, color, &alpha));
  EXPECT_EQ(color, RGB(255, 0, 0));
  EXPECT_EQ(alpha, 255);
  // The second picture starts at x = 32, so its square is sampled at x = 35. The green is expected
  // at its full 255 beside alpha 0x80, which means the file keeps colours that are not multiplied
  // by alpha.
  ASSERT_TRUE(data.GetColorFromPixel(32 + 3, 5, color, &alpha));
  EXPECT_EQ(color, RGB(0, 255, 0));
  EXPECT_EQ(alpha, 0x80);
  // The point (20, 20) lies outside the first picture's square, so it must come back fully
  // transparent.
  ASSERT_TRUE(data.GetColorFromPixel(20, 20, color, &alpha));
  EXPECT_EQ(alpha, 0);
  std::filesystem::remove(file);

  CImageList empty;
  // A list without pictures is refused instead of giving an empty file.
  EXPECT_FALSE(ExportCommandImages(empty, file.string().c_str()));
}

}  // namespace
