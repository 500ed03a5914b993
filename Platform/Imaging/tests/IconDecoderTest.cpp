// The icon decoder: the picture chosen among several, palettes and masks (each with its own row
// length) turned into colours and transparency, bottom-up rows turned over, and damaged files
// refused before any pixel is read.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Platform/Imaging/IconDecoder.h"

namespace {

// Builds small icon files byte by byte in memory and checks what the decoder makes of them. A test
// fills an entry, usually through Plain, alters single bytes of its colours or mask, has IconFile
// lay out directory and images, and decodes the result. Pixels are then read back through ColourAt
// as colour and alpha. The lengths written to the directory come from the vectors themselves, so
// they must be final before IconFile is called.
struct Entry {
  int width, height, bits;
  std::vector<BYTE> palette;  // blue, green, red, 0 per colour
  std::vector<BYTE> colours;  // rows bottom-up, padded to 4 bytes
  std::vector<BYTE> mask;  // rows bottom-up, 1 bit per pixel, padded to 4 bytes
};

// Low byte first, whatever the machine's own order: 0x1234 is appended as 0x34, 0x12. Put32 relies
// on this by writing its low word first.
void Put16(std::vector<BYTE>& bytes, unsigned value) { bytes.insert(bytes.end(), {BYTE(value), BYTE(value >> 8)}); }
void Put32(std::vector<BYTE>& bytes, unsigned value) {
  Put16(bytes, value & 0xFFFF);
  Put16(bytes, value >> 16);
}

// Rounds a row up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
// units, so 16 bytes rather than 15.
int Stride(int width, int bits) { return (width * bits + 31) / 32 * 4; }

// An entry whose pixels are all palette index `fill` (bits <= 8) and whose mask is clear.
Entry Plain(int width, int height, int bits, int fill = 1) {
  Entry e{width, height, bits, {}, {}, {}};
  // The three channels differ so that a swapped order shows: index 1 reads back as RGB(3, 2, 1),
  // index 2 as RGB(6, 4, 2).
  if (bits <= 8)
    for (int i = 0; i < (1 << bits); ++i) e.palette.insert(e.palette.end(), {BYTE(i), BYTE(2 * i), BYTE(3 * i), 0});
  e.colours.assign(std::size_t(Stride(width, bits) * height), 0);
  // Two pixels share each byte, so index 1 becomes 0x11.
  if (bits == 4)
    for (BYTE& b : e.colours) b = BYTE(fill << 4 | fill);
  e.mask.assign(std::size_t(Stride(width, 1) * height), 0);
  return e;
}

std::vector<BYTE> IconFile(const std::vector<Entry>& entries) {
  std::vector<BYTE> file;
  Put16(file, 0);
  Put16(file, 1);
  Put16(file, unsigned(entries.size()));
  // The images start after the 6-byte header and one 16-byte directory record per entry: at byte
  // 22 for one entry, 54 for three.
  std::size_t offset = 6 + 16 * entries.size();
  std::vector<BYTE> images;
  for (const Entry& e : entries) {
    file.insert(file.end(), {BYTE(e.width), BYTE(e.height), 0, 0});
    Put16(file, 1);
    Put16(file, unsigned(e.bits));
    const std::size_t length = 40 + e.palette.size() + e.colours.size() + e.mask.size();
    Put32(file, unsigned(length));
    // Taken before this entry's bytes are appended, so the size of the images so far is where this
    // one begins.
    Put32(file, unsigned(offset + images.size()));
    Put32(images, 40);
    Put32(images, unsigned(e.width));
    // The bitmap header counts the colour rows and the mask rows together, hence twice the height,
    // even for an entry whose mask is empty.
    Put32(images, unsigned(2 * e.height));
    Put16(images, 1);
    Put16(images, unsigned(e.bits));
    // Six zero fields bring the header to the 40 bytes it declares: 12 + 4 + 24.
    for (int i = 0; i < 6; ++i) Put32(images, 0);
    images.insert(images.end(), e.palette.begin(), e.palette.end());
    images.insert(images.end(), e.colours.begin(), e.colours.end());
    images.insert(images.end(), e.mask.begin(), e.mask.end());
  }
  file.insert(file.end(), images.begin(), images.end());
  return file;
}

// EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function that
// returns a value.
COLORREF ColourAt(const BTCImageData& image, int x, int y, BYTE& alpha) {
  COLORREF colour = 0;
  EXPECT_TRUE(image.GetColorFromPixel(x, y, colour, &alpha));
  return colour;
}

TEST(IconDecoder, RecognisesIconHeadersOnly) {
  const std::vector<BYTE> icon = IconFile({Plain(2, 2, 4)});
  // Recognize answers 0 for an icon and 1 for anything else, the reverse of a truth value.
  EXPECT_EQ(BTCDecoderICO::Recognize(icon.data(), icon.size()), 0);
  std::vector<BYTE> cursor = icon;
  cursor[2] = 2;
  EXPECT_EQ(BTCDecoderICO::Recognize(cursor.data(), cursor.size()), 1);
  EXPECT_EQ(BTCDecoderICO::Recognize(icon.data(), 5), 1);
  EXPECT_EQ(BTCDecoderICO::Recognize(nullptr, 0), 1);
  EXPECT_STREQ(BTCDecoderICO::GetFormatName(), "ICO");
}

TEST(IconDecoder, TheFirstOfSeveralPicturesUnlessAnotherIsAsked) {
  const std::vector<BYTE> file = IconFile({Plain(2, 2, 4), Plain(3, 3, 8), Plain(5, 4, 24)});
  BTCImageData image;
  ASSERT_TRUE(BTCDecoderICO::Decode(file.data(), file.size(), image));
  EXPECT_EQ(image.GetWidth(), 2);
  EXPECT_EQ(image.GetHeight(), 2);
  EXPECT_EQ(image.GetBitsPerPixel(), 32);

  // Pictures are counted from 0, so 2 asks for the third; Decode fills in the count, even when it
  // refuses the index as below.
  BTCDecodeOptions options{2, 0};
  ASSERT_TRUE(BTCDecoderICO::Decode(file.data(), file.size(), image, &options));
  EXPECT_EQ(options.imageCount, 3);
  EXPECT_EQ(image.GetWidth(), 5);
  EXPECT_EQ(image.GetHeight(), 4);

  BTCDecodeOptions beyond{3, 0};
  EXPECT_FALSE(BTCDecoderICO::Decode(file.data(), file.size(), image, &beyond));
  EXPECT_EQ(beyond.imageCount, 3);
  EXPECT_EQ(image.GetWidth(), 5);  // untouched
}

TEST(IconDecoder, FourBitPicturesAreTransparentUnderTheirMask) {
  Entry e = Plain(4, 2, 4, 1);
  e.colours[0] = 0x22;  // bottom row, first two pixels: index 2
  e.mask[4] = 0x80;  // top row, first pixel masked
  const std::vector<BYTE> file = IconFile({e});
  BTCImageData image;
  std::vector<int> progress;
  ASSERT_TRUE(BTCDecoderICO::Decode(file.data(), file.size(), image, nullptr, [&](int p) { progress.push_back(p); }));
  BYTE alpha = 0;
  // A masked pixel keeps its palette colour; only its alpha drops to 0.
  EXPECT_EQ(ColourAt(image, 0, 0, alpha), RGB(3, 2, 1));
  EXPECT_EQ(alpha, 0);
  EXPECT_EQ(ColourAt(image, 1, 0, alpha), RGB(3, 2, 1));
  EXPECT_EQ(alpha, 255);
  EXPECT_EQ(ColourAt(image, 0, 1, alpha), RGB(6, 4, 2));  // the file's first row is the bottom one
  EXPECT_EQ(alpha, 255);
  EXPECT_EQ(progress, (std::vector<int>{1, 51}));
}

// A 40-pixel row of 4 bits takes 20 bytes, its mask row 8: the mask is read with its own length.
TEST(IconDecoder, MaskRowsHaveTheirOwnLength) {
  Entry e = Plain(40, 3, 4);
  // Rows are 8 bytes and the top one is the third in the file; its byte 4 holds pixels 32 to 39,
  // the last in the lowest bit.
  e.mask[2 * 8 + 4] = 0x01;  // top row, pixel 39
  e.mask[0] = 0x80;  // bottom row, pixel 0
  const std::vector<BYTE> file = IconFile({e});
  BTCImageData image;
  ASSERT_TRUE(BTCDecoderICO::Decode(file.data(), file.size(), image));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 40; ++x) {
      BYTE alpha = 0;
      ColourAt(image, x, y, alpha);
      EXPECT_EQ(alpha, (x == 39 && y == 0) || (x == 0 && y == 2) ? 0 : 255) << x << "," << y;
    }
}

TEST(IconDecoder, ThirtyTwoBitPicturesKeepTheirAlphaAndNeedNoMask) {
  Entry e = Plain(2, 1, 32);
  e.colours = {10, 20, 30, 128, 40, 50, 60, 255};
  e.mask.clear();
  const std::vector<BYTE> file = IconFile({e});
  BTCImageData image;
  ASSERT_TRUE(BTCDecoderICO::Decode(file.data(), file.size(), image));
  BYTE alpha = 0;
  EXPECT_EQ(ColourAt(image, 0, 0, alpha), RGB(30, 20, 10));
  EXPECT_EQ(alpha, 128);
}

TEST(IconDecoder, DamagedFilesAreRefused) {
  const std::vector<BYTE> good = IconFile({Plain(4, 4, 4)});
  // Where the only entry's bitmap header begins; within it the width is at 4, the height at 8 and
  // the bits per pixel at 14.
  const std::size_t info = 6 + 16;
  struct Damage {
    const char* what;
    std::size_t at;
    BYTE value;
  };
  // Each case changes one byte of a valid 158-byte file. Several hit the top byte of a 32-bit
  // field: 0x10 at info + 7 turns a width of 4 into 268,435,460.
  const Damage damages[] = {
      {"more entries than bytes", 4, 200},
      {"offset past the end", 6 + 15, 0x7F},
      {"width of zero", info + 4, 0},
      {"negative height", info + 11, 0x80},
      {"three bits per pixel", info + 14, 3},
      {"huge width", info + 7, 0x10},
      {"header size past the end", info + 3, 0x10},
  };
  for (const Damage& d : damages) {
    std::vector<BYTE> bad = good;
    bad[d.at] = d.value;
    BTCImageData image;
    EXPECT_FALSE(BTCDecoderICO::Decode(bad.data(), bad.size(), image)) << d.what;
  }
  // The file has no spare bytes at its end, so even the longest cut, 157 bytes, loses part of the
  // mask and must fail.
  for (std::size_t cut = 0; cut < good.size(); ++cut) {
    BTCImageData image;
    EXPECT_FALSE(BTCDecoderICO::Decode(good.data(), cut, image)) << cut;
  }
  std::vector<BYTE> empty = good;
  empty[4] = 0;
  BTCImageData image;
  EXPECT_FALSE(BTCDecoderICO::Decode(empty.data(), empty.size(), image));
}

}  // namespace
