// The animation control playing an AVI file with real widgets: the file's frames at its own rate,
// and a damaged file refused with nothing shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "Platform/Ui/AnimateCtrl.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/tests/UiTestSupport.h"
#include "Platform/Video/AviClip.h"

namespace {

// Builds a two-frame AVI in memory, writes it to the temporary directory and plays it in a real
// animation control. The test polls the control's current frame and reads one pixel that differs
// between the two frames, which proves that both are shown. It then opens the first half of the
// same bytes to check that a damaged file is refused.
constexpr int kWidth = 48;
constexpr int kHeight = 32;
constexpr std::uint32_t kRed = 0xD02020;
constexpr std::uint32_t kBlue = 0x2040D0;

// Two frames, each a block of its colour on white, 40 ms apart.
std::vector<unsigned char> TwoFrameClip() {
  kv::AviStream stream;
  stream.width = kWidth;
  stream.height = kHeight;
  stream.compression = kv::kAviRle8;
  stream.microsecondsPerFrame = 40000;
  stream.palette = {0xFFFFFF, kRed, kBlue};
  // The colour is a palette index, 1 for red and 2 for blue, and it also shifts the block: red
  // covers columns 8 to 23, blue columns 24 to 39, both on rows 8 to 23. Index 0 leaves the rest
  // white.
  for (unsigned char colour : {1, 2}) {
    std::vector<unsigned char> indices(kWidth * kHeight, 0);
    for (int y = 8; y < 24; ++y)
      for (int x = 8 + (colour - 1) * 16; x < 24 + (colour - 1) * 16; ++x) indices[std::size_t(y * kWidth + x)] = colour;
    stream.frames.push_back(kv::EncodeRle8(indices, kWidth, kHeight));
  }
  return kv::WriteAvi(stream);
}

std::string WriteFile(const char* name, const std::vector<unsigned char>& bytes) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file is complete before its path is returned.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return path.string();
}

TEST(GuiAnimate, AnAviFilePlaysItsFramesInALoop) {
  CWnd frame;
  ASSERT_TRUE(frame.CreateEx(0, "Frame", "Vídeo", WS_OVERLAPPEDWINDOW, CRect(40, 40, 240, 160), nullptr, 0));
  CAnimateCtrl animation;
  ASSERT_TRUE(animation.Create(WS_CHILD | WS_VISIBLE | ACS_CENTER, CRect(10, 10, 180, 90), &frame, 1008));
  frame.ShowWindow(SW_SHOW);

  const std::vector<unsigned char> clip = TwoFrameClip();
  const std::string path = WriteFile("kv_animate_clip.avi", clip);
  ASSERT_TRUE(animation.Open(path.c_str()));
  // From frame 0 to the last one (0xFFFF), repeated without end (-1).
  ASSERT_TRUE(animation.Play(0, 0xFFFF, UINT(-1)));
  EXPECT_TRUE(animation.IsPlaying());
  std::set<std::uint32_t> seen;  // the block's colour of each frame shown
  bool framesWhole = true;
  // Stops as soon as both colours are seen, or at the first missing or wrongly sized frame, so
  // that such a failure need not run into the timeout.
  kv::WaitUntil([&] {
    const HICON__* shown = kv::CurrentAnimationFrame(animation.m_hWnd);
    framesWhole = framesWhole && shown && shown->width == kWidth && shown->height == kHeight;
    // Pixel (16, 16) lies inside the red block but left of the blue one, so the second frame gives
    // white here. The mask drops the top byte, which is not part of the colour.
    if (framesWhole) seen.insert(shown->pixels[16 * kWidth + 16] & 0xFFFFFF);
    return !framesWhole || seen.size() == 2;
  });
  EXPECT_TRUE(framesWhole);
  EXPECT_EQ(seen, (std::set<std::uint32_t>{kRed, 0xFFFFFF}));
  EXPECT_TRUE(animation.IsPlaying());
  EXPECT_TRUE(kv::CaptureWindow(frame.m_hWnd, kv::test::ScreenshotPath("animate_avi.png")));

  // Half a file: refused, the control shows nothing and plays nothing.
  const std::string cut = WriteFile("kv_animate_cut.avi", {clip.begin(), clip.begin() + std::ptrdiff_t(clip.size() / 2)});
  // The whole clip is still playing at this point, so the checks also show that a refused Open
  // takes the earlier clip away.
  EXPECT_FALSE(animation.Open(cut.c_str()));
  EXPECT_EQ(kv::CurrentAnimationFrame(animation.m_hWnd), nullptr);
  EXPECT_FALSE(animation.IsPlaying());
  EXPECT_FALSE(animation.Open("/nonexistent/Video01.avi"));
  std::filesystem::remove(path);
  std::filesystem::remove(cut);
  frame.DestroyWindow();
}

}  // namespace
