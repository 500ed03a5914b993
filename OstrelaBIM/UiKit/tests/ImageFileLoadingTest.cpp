// Picture files: icons through the kit's own decoder, a PDF (its extension in any case) sent to
// Ghostscript only when the program is there, the dialog and nothing left behind when it is not;
// Windows metafiles and enhanced ones drawn through their converters.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "OstrelaBIM/UiKit/DlgNeedGhostscript.h"
#include "OstrelaBIM/UiKit/ImageFileLoading.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Gdi/MetaFileDC.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/UserTempFolder.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/tests/UiTestSupport.h"

namespace fs = std::filesystem;

namespace {

int TempFiles(const char* prefix) {
  int n = 0;
  for (const auto& f : fs::directory_iterator(kv::NativePath(kv::UserTempFolder())))
    n += f.path().filename().string().rfind(prefix, 0) == 0;
  return n;
}

int PageFiles() { return TempFiles("igpdf"); }

TEST(ImageFileLoading, WithoutGhostscriptTheDialogComesAndNothingIsRead) {
  const fs::path pdf = fs::temp_directory_path() / "ImageFileLoadingTest.PDF";
  std::ofstream(pdf) << "%PDF-1.4\n";
  const int before = PageFiles();
  int shown = 0;
  kv::test::ModalHookScope hook([&](CWnd& window) {
    shown += dynamic_cast<CDlgNeedGhostscript*>(&window) != nullptr;
    static_cast<CDialog&>(window).EndDialog(IDCANCEL);
  });
  BTCImageObject image;
  std::vector<BYTE> encoded{1, 2};
  EXPECT_FALSE(LoadImageFromFile(image, kv::FromNativePath(pdf.string()), "/no/such/gs", &encoded));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(image.GetObjectDataPtr(), nullptr);
  EXPECT_TRUE(encoded.empty());
  EXPECT_EQ(PageFiles(), before);
  fs::remove(pdf);
}

TEST(ImageFileLoading, IconsLoadThroughTheKitsDecoder) {
  // One 2 x 1 picture of 24 bits; the right pixel masked.
  const std::vector<BYTE> icon = {0, 0, 1, 0, 1, 0,                                     // header
                                  2, 1, 0, 0, 1, 0, 24, 0, 52, 0, 0, 0, 22, 0, 0, 0,  // entry
                                  40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // header of the picture
                                  0, 0, 255, 0, 255, 0, 0, 0,                      // red, green, padding
                                  0x40, 0, 0, 0};                                   // mask
  const fs::path file = fs::temp_directory_path() / "ImageFileLoadingTest.ico";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(icon.data()), std::streamsize(icon.size()));
  BTCImageObject image;
  ASSERT_TRUE(LoadImageFromFile(image, kv::FromNativePath(file.string()), "/no/such/gs"));
  COLORREF colour = 0;
  BYTE alpha = 0;
  ASSERT_TRUE(image.GetObjectDataPtr()->GetColorFromPixel(0, 0, colour, &alpha));
  EXPECT_EQ(colour, RGB(255, 0, 0));
  EXPECT_EQ(alpha, 255);
  ASSERT_TRUE(image.GetObjectDataPtr()->GetColorFromPixel(1, 0, colour, &alpha));
  EXPECT_EQ(alpha, 0);
  fs::remove(file);
}

// A red square on white, recorded as either kind of metafile, comes back as a picture with red in
// its middle; the converters' files are gone afterwards.
TEST(ImageFileLoading, MetafilesAreDrawnThroughTheirConverters) {
  for (const bool enhanced : {false, true}) {
    const fs::path file = fs::temp_directory_path() / (enhanced ? "ImageFileLoadingTest.EMF" : "ImageFileLoadingTest.wmf");
    {
      CMetaFileDC dc;
      ASSERT_TRUE(enhanced ? dc.CreateEnhanced(nullptr, file.string().c_str(), nullptr, nullptr) : dc.Create(file.string().c_str()));
      CBrush red(RGB(255, 0, 0));
      CBrush* previous = dc.SelectObject(&red);
      dc.Rectangle(0, 0, 200, 200);
      dc.SelectObject(previous);
      ASSERT_TRUE(enhanced ? dc.CloseEnhanced() != nullptr : dc.Close() != nullptr);
    }
    const int before = TempFiles("igwmf");
    BTCImageObject image;
    ASSERT_TRUE(LoadImageFromFile(image, kv::FromNativePath(file.string()), "/no/such/gs")) << enhanced;
    const BTCImageData* data = image.GetObjectDataPtr();
    ASSERT_NE(data, nullptr);
    COLORREF colour = 0;
    ASSERT_TRUE(data->GetColorFromPixel(data->GetWidth() / 2, data->GetHeight() / 2, colour, nullptr));
    EXPECT_EQ(colour, RGB(255, 0, 0)) << enhanced;
    EXPECT_EQ(TempFiles("igwmf"), before);
    fs::remove(file);
  }
}

TEST(ImageFileLoading, ADamagedMetafileReadsNothing) {
  const fs::path file = fs::temp_directory_path() / "ImageFileLoadingTest-damaged.wmf";
  std::ofstream(file) << "not a metafile";
  BTCImageObject image;
  EXPECT_FALSE(LoadImageFromFile(image, kv::FromNativePath(file.string()), "/no/such/gs"));
  EXPECT_EQ(image.GetObjectDataPtr(), nullptr);
  fs::remove(file);
}

}  // namespace
