#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Platform/Video/AviClip.h"
#include "Platform/Video/AviStreamWriter.h"
#include "Platform/Video/tests/ProbeVideo.h"

namespace {

namespace fs = std::filesystem;

class AviStreamWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder = fs::temp_directory_path() / ("kvavistream" + std::to_string(::getpid()));
    fs::create_directories(m_folder);
  }
  void TearDown() override { fs::remove_all(m_folder); }

  fs::path m_folder;
};

constexpr int kWidth = 6;  // 18 bytes a row: padded to 20
constexpr int kHeight = 4;

// A frame of 24-bit rows, bottom-up, each pixel a colour of its own that depends on the frame.
std::vector<unsigned char> Frame(int number) {
  const int stride = (kWidth * 3 + 3) / 4 * 4;
  std::vector<unsigned char> bytes(std::size_t(stride * kHeight), 0);
  for (int row = 0; row < kHeight; ++row)
    for (int x = 0; x < kWidth; ++x) {
      unsigned char* pixel = &bytes[std::size_t(row * stride + 3 * x)];
      pixel[0] = static_cast<unsigned char>(10 * number + x);     // blue
      pixel[1] = static_cast<unsigned char>(40 * row);            // green
      pixel[2] = static_cast<unsigned char>(200 - 10 * number);  // red
    }
  return bytes;
}

// The pixel as the reader gives it (rows top-down, 0xAARRGGBB).
std::uint32_t Expected(int number, int x, int topRow) {
  const int row = kHeight - 1 - topRow;
  return 0xFF000000u | std::uint32_t(200 - 10 * number) << 16 | std::uint32_t(40 * row) << 8 | std::uint32_t(10 * number + x);
}

bool Record(const fs::path& path, int frames, std::uint64_t segmentBytes = kv::AviStreamWriter::kSegmentBytes) {
  kv::AviStreamWriter writer(path.c_str(), {kWidth, kHeight, kv::kAviRgb, 10}, segmentBytes);
  for (int i = 0; i < frames; ++i)
    if (!writer.WriteFrame(Frame(i))) return false;
  return writer.Commit();
}

TEST_F(AviStreamWriterTest, ReadsBackFrameForFrame) {
  const fs::path path = m_folder / "corto.avi";
  ASSERT_TRUE(Record(path, 3));
  kv::AviClip clip;
  std::string error;
  ASSERT_TRUE(kv::ReadAviFile(path.c_str(), clip, error)) << error;
  EXPECT_EQ(clip.width, kWidth);
  EXPECT_EQ(clip.height, kHeight);
  EXPECT_EQ(clip.microsecondsPerFrame, 100000u);
  ASSERT_EQ(clip.frames.size(), 3u);
  for (int n = 0; n < 3; ++n)
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        ASSERT_EQ(clip.frames[std::size_t(n)][std::size_t(y * kWidth + x)], Expected(n, x, y)) << n << " " << x << "," << y;
}

// Ten frames at ten a second last one second; with small segments the file goes on in further
// RIFF segments, and a player of large files finds every frame through their indexes.
TEST_F(AviStreamWriterTest, PlayersReadEveryFrameAcrossSegments) {
  if (!HaveFfprobe()) GTEST_SKIP() << "ffprobe is not installed";
  struct Case {
    const char* name;
    int frames;
    std::uint64_t segmentBytes;
  };
  for (const Case& c : {Case{"diez.avi", 10, kv::AviStreamWriter::kSegmentBytes}, Case{"segmentos.avi", 25, 1000}}) {
    SCOPED_TRACE(c.name);
    const fs::path path = m_folder / c.name;
    ASSERT_TRUE(Record(path, c.frames, c.segmentBytes));
    auto probe = ProbeVideo(path);
    EXPECT_EQ(probe["codec_name"], "rawvideo");
    EXPECT_EQ(probe["width"], std::to_string(kWidth));
    EXPECT_EQ(probe["height"], std::to_string(kHeight));
    EXPECT_EQ(probe["nb_read_frames"], std::to_string(c.frames));
    EXPECT_EQ(probe["r_frame_rate"], "10/1");
    if (c.frames == 10) {
      EXPECT_EQ(probe["duration"], "1.000000");
    }
  }
}

// A recording stopped before its first frame is still a file players open.
TEST_F(AviStreamWriterTest, AnEmptyRecordingIsAValidFile) {
  if (!HaveFfprobe()) GTEST_SKIP() << "ffprobe is not installed";
  const fs::path path = m_folder / "vacio.avi";
  ASSERT_TRUE(Record(path, 0));
  auto probe = ProbeVideo(path);
  EXPECT_EQ(probe["width"], std::to_string(kWidth));
  EXPECT_EQ(probe["codec_name"], "rawvideo");
}

// Until the recording ends the old file stays; one never committed leaves it whole.
TEST_F(AviStreamWriterTest, AnAbandonedRecordingKeepsTheOldFile) {
  const fs::path path = m_folder / "anterior.avi";
  std::ofstream(path) << "old";
  {
    kv::AviStreamWriter writer(path.c_str(), {kWidth, kHeight, kv::kAviRgb, 10});
    ASSERT_TRUE(writer.WriteFrame(Frame(0)));
  }
  std::ifstream in(path);
  std::string text;
  in >> text;
  EXPECT_EQ(text, "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 1);
}

TEST_F(AviStreamWriterTest, AFolderThatCannotBeMadeFails) {
  std::ofstream(m_folder / "fichero") << "x";
  kv::AviStreamWriter writer((m_folder / "fichero" / "video.avi").c_str(), {kWidth, kHeight, kv::kAviRgb, 10});
  EXPECT_FALSE(writer.IsOpen());
  EXPECT_FALSE(writer.WriteFrame(Frame(0)));
  EXPECT_FALSE(writer.Commit());
  EXPECT_NE(writer.Error(), 0);
}

}  // namespace
