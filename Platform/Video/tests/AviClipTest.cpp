/*
 * Checks the AVI clip reader against files that WriteAvi makes from small 5x3 pictures. Stream8
 * and StreamTrueColour build the streams, Read parses the written bytes, and Expected turns
 * palette indices into the pixels the reader must return. The tests of damaged files start from a
 * good one and alter it in memory, with Find locating a chunk and Put32 overwriting a field. The
 * tests share constants only, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "Platform/Video/AviClip.h"

namespace {

using kv::AviClip;
using kv::AviStream;

constexpr int kWidth = 5;  // odd: rows are padded
constexpr int kHeight = 3;
const std::vector<std::uint32_t> kPalette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};

// Two pictures of indices, rows top-down.
const std::vector<unsigned char> kFirst = {0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 3, 0, 3, 0, 3};
const std::vector<unsigned char> kSecond = {3, 3, 3, 3, 3, 1, 2, 1, 2, 1, 0, 0, 0, 0, 0};
// The second with one pixel of the middle row changed: other rows and the row's ends stay.
const std::vector<unsigned char> kThird = {3, 3, 3, 3, 3, 1, 2, 1, 0, 1, 0, 0, 0, 0, 0};

// Palette entries are 0x00RRGGBB; the top byte is set to make the pixel opaque, so index 1 becomes
// 0xFFFF0000.
std::vector<std::uint32_t> Expected(const std::vector<unsigned char>& indices) {
  std::vector<std::uint32_t> pixels;
  for (unsigned char index : indices) pixels.push_back(0xFF000000u | kPalette[index]);
  return pixels;
}

// delta makes sense only together with rle, since its later frames are RLE8 coded whatever rle
// says. It gives three frames, the last two coded against their predecessors, instead of two
// independent ones.
AviStream Stream8(bool rle, bool delta = false) {
  AviStream stream;
  stream.width = kWidth;
  stream.height = kHeight;
  stream.compression = rle ? kv::kAviRle8 : kv::kAviRgb;
  stream.microsecondsPerFrame = 125000;
  stream.palette = kPalette;
  stream.frames.push_back(rle ? kv::EncodeRle8(kFirst, kWidth, kHeight) : kv::PackRows8(kFirst, kWidth, kHeight));
  if (delta) {
    stream.frames.push_back(kv::EncodeRle8(kSecond, kWidth, kHeight, kFirst));
    stream.frames.push_back(kv::EncodeRle8(kThird, kWidth, kHeight, kSecond));
  } else {
    stream.frames.push_back(rle ? kv::EncodeRle8(kSecond, kWidth, kHeight) : kv::PackRows8(kSecond, kWidth, kHeight));
  }
  return stream;
}

// 24 and 32 bits: blue, green, red (and a fourth byte), rows bottom-up and padded to 4 bytes.
AviStream StreamTrueColour(int bitCount) {
  AviStream stream;
  stream.width = kWidth;
  stream.height = kHeight;
  stream.bitCount = bitCount;
  // Five pixels take 15 bytes at 24 bits, padded to 16, and 20 bytes at 32 bits, which need no
  // padding.
  const std::size_t stride = (std::size_t(kWidth) * bitCount / 8 + 3) / 4 * 4;
  std::vector<unsigned char> rows(stride * kHeight, 0);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const std::uint32_t colour = kPalette[kFirst[std::size_t(y * kWidth + x)]];
      unsigned char* p = &rows[std::size_t(kHeight - 1 - y) * stride + std::size_t(x * bitCount / 8)];
      // At 32 bits the fourth byte stays 0 while Expected asks for 0xFF on top, so the reader must
      // not pass it on as alpha.
      p[0] = colour & 0xFF;
      p[1] = (colour >> 8) & 0xFF;
      p[2] = (colour >> 16) & 0xFF;
    }
  stream.frames.push_back(rows);
  return stream;
}

bool Read(const std::vector<unsigned char>& bytes, AviClip& clip, std::string& error) {
  // An exact copy: a read past the end is a read past the allocation (the sanitizers' builds).
  const std::vector<unsigned char> copy(bytes);
  return kv::ReadAvi(copy, clip, error);
}

// Gives the first match anywhere in the bytes, frame data included. A missing tag is recorded as a
// failure, but the test goes on with offset 0.
std::size_t Find(const std::vector<unsigned char>& bytes, const char* tag) {
  for (std::size_t at = 0; at + 4 <= bytes.size(); ++at)
    if (std::memcmp(&bytes[at], tag, 4) == 0) return at;
  ADD_FAILURE() << tag;
  return 0;
}

void Put32(std::vector<unsigned char>& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + std::size_t(i)] = static_cast<unsigned char>(value >> (8 * i));
}

TEST(AviClip, WrittenClipsReadBackPixelForPixel) {
  const struct {
    const char* name;
    AviStream stream;
    std::vector<std::vector<std::uint32_t>> frames;
  } cases[] = {
      {"uncompressed 8 bits", Stream8(false), {Expected(kFirst), Expected(kSecond)}},
      {"RLE8", Stream8(true), {Expected(kFirst), Expected(kSecond)}},
      {"RLE8, frames coded as their changes", Stream8(true, true), {Expected(kFirst), Expected(kSecond), Expected(kThird)}},
      {"24 bits", StreamTrueColour(24), {Expected(kFirst)}},
      {"32 bits", StreamTrueColour(32), {Expected(kFirst)}},
  };
  for (const auto& c : cases) {
    AviClip clip;
    std::string error;
    // ASSERT ends the test at the first clip that cannot be read, as the comparisons below would
    // mean nothing then.
    ASSERT_TRUE(Read(kv::WriteAvi(c.stream), clip, error)) << c.name << ": " << error;
    EXPECT_EQ(clip.width, kWidth) << c.name;
    EXPECT_EQ(clip.height, kHeight) << c.name;
    EXPECT_EQ(clip.microsecondsPerFrame, c.stream.microsecondsPerFrame) << c.name;
    EXPECT_EQ(clip.frames, c.frames) << c.name;
  }
}

TEST(AviClip, AnRle8FrameChangesOnlyWhatItCodesAndAnEmptyFrameRepeats) {
  AviStream stream = Stream8(true);
  // Skip to the middle row's second pixel (rows bottom-up), paint two pixels, end the picture.
  stream.frames[1] = {0, 2, 1, 1, 2, 3, 0, 1};
  stream.frames.push_back({});
  AviClip clip;
  std::string error;
  ASSERT_TRUE(Read(kv::WriteAvi(stream), clip, error)) << error;
  std::vector<unsigned char> changed = kFirst;
  // The delta of 1, 1 from the bottom left leads to column 1 of the middle row, index 1 * 5 + 1 =
  // 6, and the run of two covers 6 and 7.
  changed[6] = changed[7] = 3;
  ASSERT_EQ(clip.frames.size(), 3u);
  EXPECT_EQ(clip.frames[1], Expected(changed));
  EXPECT_EQ(clip.frames[2], Expected(changed));
}

TEST(AviClip, EveryCutOfAClipIsRefusedOrReadWhole) {
  for (bool rle : {false, true}) {
    const std::vector<unsigned char> whole = kv::WriteAvi(Stream8(rle));
    for (std::size_t size = 0; size < whole.size(); ++size) {
      // As cut, and with the file's size mended so that the cut reaches the chunks inside.
      for (bool mended : {false, true}) {
        std::vector<unsigned char> cut(whole.begin(), whole.begin() + std::ptrdiff_t(size));
        // The RIFF size counts what follows the first 8 bytes, so shorter cuts have no whole size
        // field to mend.
        if (mended && size >= 8) Put32(cut, 4, std::uint32_t(size - 8));
        AviClip clip;
        std::string error;
        if (Read(cut, clip, error)) {
          EXPECT_EQ(clip.frames.size(), 2u) << size;  // only a cut between whole chunks reads
        } else {
          EXPECT_FALSE(error.empty()) << size;
          EXPECT_TRUE(clip.frames.empty()) << size;
        }
        // Unmended, the RIFF size is either cut off itself or names more bytes than are left, so
        // each such cut must fail.
        if (!mended) {
          EXPECT_FALSE(error.empty()) << size;
        }
      }
    }
  }
}

// The case without frames renames 00db twice because Find returns the first one left and the clip
// has two frames. The RLE8 run case turns the frame's first pair into 0, 200, an escape announcing
// 200 literal indices, far more than the frame's 22 bytes can hold.
TEST(AviClip, DamagedOrForeignClipsAreRefusedWithTheReason) {
  using Patch = void (*)(std::vector<unsigned char>&);
  // Fields are addressed from the tag plus 8, past tag and size. In strf the offsets from there
  // are 4 for the width, 8 for the height, 16 for the compression and 32 for the palette count.
  const struct {
    const char* name;
    bool rle;
    Patch patch;
    const char* error;
  } cases[] = {
      {"no RIFF", false, [](auto& b) { b[0] = 'X'; }, "the file is no AVI file"},
      {"RIFF longer than the file", false, [](auto& b) { Put32(b, 4, 0xFFFFFFF0u); }, "truncated or its size is wrong"},
      {"chunk longer than its list", false, [](auto& b) { Put32(b, Find(b, "strf") + 4, 0x7FFFFFFFu); }, "chunk's size is wrong"},
      {"frame shorter than its size", false, [](auto& b) { Put32(b, Find(b, "strf") + 8 + 8, 40); }, "shorter than its size"},
      {"absurd width", false, [](auto& b) { Put32(b, Find(b, "strf") + 8 + 4, 100000); }, "frame size is out of range"},
      {"negative width", false, [](auto& b) { Put32(b, Find(b, "strf") + 8 + 4, 0x80000000u); }, "frame size is out of range"},
      {"absurd palette", false, [](auto& b) { Put32(b, Find(b, "strf") + 8 + 32, 0x40000000u); }, "palette is damaged"},
      {"header size past the format", false, [](auto& b) { Put32(b, Find(b, "strf") + 8, 4000); }, "video format is damaged"},
      {"another codec", false, [](auto& b) { std::memcpy(&b[Find(b, "strf") + 8 + 16], "MJPG", 4); }, "neither uncompressed nor RLE8"},
      {"RLE8 upside down", true, [](auto& b) { Put32(b, Find(b, "strf") + 8 + 8, std::uint32_t(-kHeight)); }, "neither uncompressed nor RLE8"},
      {"no video stream", false, [](auto& b) { std::memcpy(&b[Find(b, "vids")], "auds", 4); }, "no video stream"},
      {"no frames", false, [](auto& b) { std::memcpy(&b[Find(b, "00db")], "01wb", 4); std::memcpy(&b[Find(b, "00db")], "01wb", 4); }, "no frames"},
      {"RLE8 run past the frame", true, [](auto& b) { b[Find(b, "00dc") + 8] = 0; b[Find(b, "00dc") + 9] = 200; }, "RLE8 frame of the AVI file is truncated"},
  };
  for (const auto& c : cases) {
    std::vector<unsigned char> bytes = kv::WriteAvi(Stream8(c.rle));
    c.patch(bytes);
    AviClip clip;
    std::string error;
    EXPECT_FALSE(Read(bytes, clip, error)) << c.name;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
  }
}

TEST(AviClip, CountsInTheHeadersAreNotTrustedButTheFramesThereAre) {
  std::vector<unsigned char> bytes = kv::WriteAvi(Stream8(false));
  // Offset 16 in avih and offset 32 in strh are the places where WriteHeaders puts the number of
  // frames.
  Put32(bytes, Find(bytes, "avih") + 8 + 16, 0xFFFFFFFFu);  // total frames
  Put32(bytes, Find(bytes, "strh") + 8 + 32, 0xFFFFFFFFu);  // stream length
  AviClip clip;
  std::string error;
  ASSERT_TRUE(Read(bytes, clip, error)) << error;
  EXPECT_EQ(clip.frames.size(), 2u);

  AviStream many = Stream8(false);
  // Empty frames keep the file small, 10001 * 24 bytes of chunk headers and index entries, so that
  // the count alone is what gets it refused.
  many.frames.assign(10001, {});
  EXPECT_FALSE(Read(kv::WriteAvi(many), clip, error));
  EXPECT_NE(error.find("more frames than a clip may"), std::string::npos) << error;
}

TEST(AviClip, AMissingFileIsRefused) {
  AviClip clip;
  std::string error;
  EXPECT_FALSE(kv::ReadAviFile("/nonexistent/Video01.avi", clip, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
