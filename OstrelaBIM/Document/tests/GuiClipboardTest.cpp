// The model clipboard and another program on the display: xclip reads the copied view as the PNG
// the view renders off screen, and the text xclip offers pastes as texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "OstrelaBIM/Document/tests/DocumentTestSupport.h"
#include "OstrelaBIM/Entities/Text.h"
#include "Platform/Core/Shell.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/Clipboard.h"
#include "Platform/Ui/WaitFor.h"

namespace {

std::vector<char> FileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A PNG is whole once its last chunk, IEND, has come.
bool IsWholePng(const std::vector<char>& bytes) {
  static const char kEnd[] = {'I', 'E', 'N', 'D', char(0xAE), 0x42, 0x60, char(0x82)};
  return bytes.size() > sizeof kEnd && std::equal(std::end(kEnd) - sizeof kEnd, std::end(kEnd), bytes.end() - sizeof kEnd);
}

class GuiClipboardTest : public OffScreenViewTest {
 protected:
  GuiClipboardTest() : OffScreenViewTest(401, 300) {}
  void SetUp() override {
    if (!std::filesystem::exists("/usr/bin/xclip")) GTEST_SKIP() << "xclip is not installed";
    OffScreenViewTest::SetUp();
    folder = std::filesystem::temp_directory_path() / "kv-gui-clipboard";
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    OffScreenViewTest::TearDown();
    std::filesystem::remove_all(folder);
  }
  std::filesystem::path folder;
};

// The text comes first, while this program owns no clipboard: its own requests then never meet
// its ownership passing to xclip.
TEST_F(GuiClipboardTest, ItsTextPastesAsTextsAndAnotherProgramReadsTheView) {
  // xclip takes the clipboard before it leaves its copy in the background to offer the text.
  const std::filesystem::path text = folder / "text.txt";
  std::ofstream(text) << "A\tB\nC";
  ASSERT_TRUE(kv::RunProcess({"xclip", "-selection", "clipboard", "-i", text.c_str()}, true).started);
  ASSERT_TRUE(kv::WaitUntil([] { return IsClipboardFormatAvailable(CF_TEXT) != FALSE; }, 30000));
  std::vector<CEntity*> pasted;
  ASSERT_TRUE(doc.PasteFromClipboard(pasted));
  std::vector<CString> texts;
  for (CEntity* entity : pasted) {
    if (const auto* pastedText = dynamic_cast<const CText*>(entity)) texts.push_back(pastedText->GetText());
    delete entity;
  }
  EXPECT_EQ(texts, (std::vector<CString>{"A", "B", "C"}));

  doc.m_background = RGB(10, 120, 230);
  ASSERT_TRUE(OpenClipboard(nullptr));
  ASSERT_TRUE(doc.CopyViewImageToClipboard());
  CloseClipboard();
  const std::filesystem::path png = folder / "view.png";
  // xclip waits on this program's answer, which the UI loop gives while the wait runs it.
  ASSERT_TRUE(kv::RunProcess({"xclip", "-selection", "clipboard", "-t", "image/png", "-o"}, false, png.c_str()).started);
  ASSERT_TRUE(kv::WaitUntil([&] { return IsWholePng(FileBytes(png)); }, 30000));

  BTCImageObject read, render;
  ASSERT_TRUE(read.Load(png.c_str()));
  ASSERT_TRUE(view.RenderImage(render, 401, doc.m_background));
  const BTCImageData& got = *read.GetObjectDataPtr();
  const BTCImageData& drawn = *render.GetObjectDataPtr();
  // The view inside its two-pixel edge, to whole words of pixels.
  EXPECT_EQ(got.GetWidth(), 396);
  EXPECT_EQ(got.GetHeight(), 296);
  int differing = 0;
  for (int y = 0; y < got.GetHeight(); ++y)
    for (int x = 0; x < got.GetWidth(); ++x) {
      COLORREF a = 0, b = 0;
      got.GetColorFromPixel(x, y, a);
      drawn.GetColorFromPixel(x + 2, y + 2, b);
      differing += a != b;
    }
  EXPECT_EQ(differing, 0);
  COLORREF corner = 0;
  got.GetColorFromPixel(0, 0, corner);
  EXPECT_EQ(corner, RGB(10, 120, 230));
  OpenClipboard(nullptr);
  EmptyClipboard();
  CloseClipboard();
}

}  // namespace
