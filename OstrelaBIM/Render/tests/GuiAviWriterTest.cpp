// Recording the view into an AVI file on a real screen: the capture rectangle of a window, the
// compressor dialog (bin/screenshots/avi-compressor.png for a person to look at), and the files
// of full frames and of Motion JPEG as a player reads them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "OstrelaBIM/Render/AviWriter.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/Styles.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/Window.h"
#include "Platform/Ui/tests/UiTestSupport.h"
#include "Platform/Video/AviClip.h"
#include "Platform/Video/tests/ProbeVideo.h"

namespace {

namespace fs = std::filesystem;
using kv::test::ModalHookScope;

class GuiAviWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder = fs::temp_directory_path() / ("kvaviwriter" + std::to_string(::getpid()));
    fs::create_directories(m_folder);
    ASSERT_TRUE(m_host.CreateEx(0, "Host", "OstrelaBIM", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 900, 700, nullptr,
                                nullptr));
  }
  void TearDown() override {
    if (m_host.GetSafeHwnd()) m_host.DestroyWindow();
    fs::remove_all(m_folder);
  }
  // A writer set up from a view of 803 x 601 pixels, to write at 10 frames a second.
  void SetUpFromView(CAviWriter& writer, const fs::path& file, bool stereo = false) {
    CWnd view;
    ASSERT_TRUE(view.CreateEx(0, "Static", "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 803, 601}, &m_host, 1));
    writer.SetupFromWindow(&view, stereo);
    writer.m_fileName = file.c_str();
    writer.m_frameRate = 10;
    view.DestroyWindow();
  }
  // Opens the writer answering the compressor dialog with the choice, or cancelling it.
  int OpenChoosing(CAviWriter& writer, int compressor, bool cancel = false, const char* screenshot = nullptr) {
    ModalHookScope hook([&](CWnd& dialog) {
      kv::WaitForIdle();
      dialog.SendDlgItemMessage(1001, CB_SETCURSEL, WPARAM(compressor), 0);
      dialog.SetDlgItemText(1002, "80");
      kv::WaitForIdle();
      if (screenshot) {
        EXPECT_TRUE(kv::CaptureWindow(dialog.m_hWnd, kv::test::ScreenshotPath(screenshot)));
      }
      const int button = cancel ? IDCANCEL : IDOK;
      dialog.SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), LPARAM(dialog.GetDlgItem(button)->m_hWnd));
    });
    return writer.Open(&m_host);
  }

  fs::path m_folder;
  CWnd m_host;
};

// A frame whose colours move from one frame to the next.
std::vector<BYTE> Frame(const CAviWriter& writer, int number) {
  std::vector<BYTE> bytes(writer.ImageSize());
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = BYTE(i / 2400 + 7 * number);
  return bytes;
}

TEST_F(GuiAviWriter, TheCaptureRectangleIsTheClientAreaInsetAndCutToFours) {
  CAviWriter writer;
  SetUpFromView(writer, m_folder / "a.avi");
  EXPECT_EQ(writer.Width(), 792);
  EXPECT_EQ(writer.Height(), 592);
  EXPECT_EQ(writer.ImageSize(), 792u * 3 * 592);
  const RECT r = writer.CaptureRect();
  EXPECT_EQ(r.left, 4);
  EXPECT_EQ(r.top, 4);
  EXPECT_EQ(r.right, 4 + 792);
  EXPECT_EQ(r.bottom, 4 + 592);
  CAviWriter stereo;
  SetUpFromView(stereo, m_folder / "b.avi", true);
  EXPECT_EQ(stereo.Width(), 792);
  EXPECT_EQ(stereo.Height(), 1184);
  // A window with a client edge is recorded whole.
  CWnd edged;
  ASSERT_TRUE(edged.CreateEx(WS_EX_CLIENTEDGE, "Static", "", WS_CHILD | WS_VISIBLE, RECT{0, 0, 803, 601}, &m_host, 2));
  CRect client;
  edged.GetClientRect(&client);
  CAviWriter whole;
  whole.SetupFromWindow(&edged, false);
  EXPECT_EQ(whole.Width(), client.Width() / 4 * 4);
  EXPECT_EQ(whole.CaptureRect().left, 0);
}

TEST_F(GuiAviWriter, ANameGainsTheExtensionUnlessItEndsWithIt) {
  struct Case {
    const char* name;
    const char* expected;
  };
  for (const Case& c : {Case{"clip", "clip.avi"}, Case{"navidad.mpg", "navidad.mpg.avi"}, Case{"viaje.AVI", "viaje.AVI"},
                        Case{"viaje.avi", "viaje.avi"}, Case{"avi", "avi.avi"}}) {
    CAviWriter writer;
    EXPECT_EQ(writer.m_fileName, "Untitled.avi");
    writer.m_fileName = c.name;
    writer.EnsureAviExtension();
    EXPECT_EQ(writer.m_fileName, c.expected) << c.name;
  }
}

// Cancelling the compressor dialog starts nothing and leaves the file there was.
TEST_F(GuiAviWriter, CancellingTheCompressorKeepsTheOldFile) {
  const fs::path path = m_folder / "anterior.avi";
  std::ofstream(path) << "old";
  CAviWriter writer;
  SetUpFromView(writer, path);
  EXPECT_EQ(OpenChoosing(writer, 1, true), 1);
  EXPECT_EQ(writer.m_lastError, "Ok");
  EXPECT_FALSE(writer.Close());
  EXPECT_EQ(fs::file_size(path), 3u);
  EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
}

// Ten frames at ten a second, uncompressed and in Motion JPEG: a player reads ten frames of
// 792 x 592 lasting one second. The old file is replaced only when the recording ends.
TEST_F(GuiAviWriter, RecordsFullFramesAndMotionJpeg) {
  if (!HaveFfprobe()) GTEST_SKIP() << "ffprobe is not installed";
  struct Case {
    int compressor;
    const char* codec;
    const char* screenshot;
  };
  for (const Case& c : {Case{0, "rawvideo", nullptr}, Case{1, "mjpeg", "avi-compressor.png"}}) {
    SCOPED_TRACE(c.codec);
    const fs::path path = m_folder / (std::string(c.codec) + ".avi");
    std::ofstream(path) << "old";
    CAviWriter writer;
    SetUpFromView(writer, path);
    ASSERT_EQ(OpenChoosing(writer, c.compressor, false, c.screenshot), 0) << writer.m_lastError;
    for (int i = 0; i < 10; ++i) writer.AddFrame(Frame(writer, i));
    writer.AddFrame(std::vector<BYTE>(10));  // not a frame of this size: left out
    EXPECT_EQ(writer.m_frameNumber, 10);
    EXPECT_EQ(fs::file_size(path), 3u);
    ASSERT_TRUE(writer.Close());
    auto probe = ProbeVideo(path);
    EXPECT_EQ(probe["codec_name"], c.codec);
    EXPECT_EQ(probe["width"], "792");
    EXPECT_EQ(probe["height"], "592");
    EXPECT_EQ(probe["nb_read_frames"], "10");
    EXPECT_EQ(probe["duration"], "1.000000");
  }
  // The full frames read back byte for byte.
  kv::AviClip clip;
  std::string error;
  ASSERT_TRUE(kv::ReadAviFile((m_folder / "rawvideo.avi").c_str(), clip, error)) << error;
  ASSERT_EQ(clip.frames.size(), 10u);
  CAviWriter shape;
  SetUpFromView(shape, m_folder / "x.avi");
  const std::vector<BYTE> third = Frame(shape, 3);
  const std::size_t row = 792 * 3;
  for (int y : {0, 300, 591})
    for (int x : {0, 400, 791}) {
      const BYTE* p = &third[std::size_t(591 - y) * row + std::size_t(x) * 3];
      EXPECT_EQ(clip.frames[3][std::size_t(y) * 792 + std::size_t(x)],
                0xFF000000u | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0]);
    }
}

TEST_F(GuiAviWriter, AFileThatCannotBeMadeSaysWhy) {
  std::ofstream(m_folder / "fichero") << "x";
  CAviWriter writer;
  SetUpFromView(writer, m_folder / "fichero" / "video.avi");
  EXPECT_LT(OpenChoosing(writer, 0), 0);
  EXPECT_EQ(writer.m_lastError, "AVI Engine failed to initialize. Check filename " + CString((m_folder / "fichero" / "video.avi").c_str()) +
                                    ".A disk error occurred while opening the file.");
}

}  // namespace
