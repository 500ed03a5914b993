// Pictures: codecs round-trip, conversions, resizing, turning and drawing, all without a display.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Platform/Gdi/DC.h"
#include "Platform/Imaging/ImageData.h"

namespace {

// A 7 x 5 picture with a distinct colour in each corner and a half-transparent middle.
BTCImageData Sample(int bitsPerPixel) {
  BTCImageData data;
  EXPECT_TRUE(data.Create(7, 5, bitsPerPixel));
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) data.SetPixel(x, y, RGB(BYTE(x * 30), BYTE(y * 50), 200));
  data.SetPixel(0, 0, RGB(255, 0, 0));
  data.SetPixel(6, 0, RGB(0, 255, 0));
  data.SetPixel(0, 4, RGB(0, 0, 255));
  data.SetPixel(6, 4, RGB(255, 255, 0));
  data.SetPixel(3, 2, RGB(10, 20, 30), 128);
  return data;
}

COLORREF ColorAt(const BTCImageData& data, int x, int y, BYTE* alpha = nullptr) {
  COLORREF c = 0;
  EXPECT_TRUE(data.GetColorFromPixel(x, y, c, alpha));
  return c;
}

TEST(Codecs, EveryCodecRoundTripsThroughFilesAndMemory) {
  struct Case {
    int codec;
    const char* extension;
    bool lossless;
    bool keepsAlpha;
  } cases[] = {{BTCODEC_PNG, "png", true, true},
               {BTCODEC_BMP, "bmp", true, false},
               {BTCODEC_TIFF, "tif", true, true},
               {BTCODEC_GIF, "gif", true, false},
               {BTCODEC_JPEG, "jpg", false, false}};
  for (const Case& c : cases) {
    BTCImageObject image;
    image.Attach(std::make_unique<BTCImageData>(Sample(32)));
    const std::string path = ::testing::TempDir() + "sample." + c.extension;
    ASSERT_TRUE(image.Save(path.c_str(), c.codec)) << c.extension;
    EXPECT_EQ(BTCImageObject::GetCodecIdFromExtension(c.extension), c.codec);

    BTCImageObject loaded;
    ASSERT_TRUE(loaded.Load(path.c_str())) << c.extension;
    const BTCImageData* data = loaded.GetObjectDataPtr();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetWidth(), 7);
    EXPECT_EQ(data->GetHeight(), 5);
    EXPECT_EQ(data->GetBitsPerPixel() == 32, c.keepsAlpha) << c.extension;
    if (c.lossless) {
      for (const auto& [x, y] : {std::pair{0, 0}, {6, 0}, {0, 4}, {6, 4}})
        EXPECT_EQ(ColorAt(*data, x, y), ColorAt(Sample(32), x, y)) << c.extension << " " << x << "," << y;
    } else {
      // A lossy codec smears single pixels: the picture's mean colour stays.
      const BTCImageData original = Sample(32);
      double mean[2][3] = {};
      for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
          for (int i = 0; i < 2; ++i) {
            const COLORREF p = ColorAt(i ? *data : original, x, y);
            mean[i][0] += GetRValue(p) / 35.0;
            mean[i][1] += GetGValue(p) / 35.0;
            mean[i][2] += GetBValue(p) / 35.0;
          }
      for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(mean[1][channel], mean[0][channel], 12) << c.extension;
    }
    if (c.keepsAlpha) {
      BYTE alpha = 0;
      ColorAt(*data, 3, 2, &alpha);
      EXPECT_EQ(alpha, 128) << c.extension;
      EXPECT_TRUE(data->HasTransparency());
    }

    std::vector<BYTE> bytes;
    ASSERT_TRUE(image.SaveToMemory(bytes, c.codec));
    EXPECT_EQ(BTCImageObject::GetCodecIdFromContents(bytes.data(), bytes.size()), c.codec) << c.extension;
    BTCImageObject fromMemory;
    ASSERT_TRUE(fromMemory.LoadFromMemory(bytes.data(), bytes.size())) << c.extension;
    EXPECT_EQ(fromMemory.GetObjectDataPtr()->GetWidth(), 7);
  }
}

// The 4 x 2 picture of the read-only formats' tests: top row red, green, blue, white; bottom row
// black, grey, yellow, cyan.
const COLORREF kSample[2][4] = {{RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 255)},
                                {RGB(0, 0, 0), RGB(128, 128, 128), RGB(255, 255, 0), RGB(0, 255, 255)}};

// The sample's pixels, its grey read as the given level (colours of five bits a channel read it 123).
void ExpectSample(const BTCImageData& data, const std::string& name, BYTE grey = 128) {
  ASSERT_EQ(data.GetWidth(), 4) << name;
  ASSERT_EQ(data.GetHeight(), 2) << name;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      const COLORREF expected = kSample[y][x] == RGB(128, 128, 128) ? RGB(grey, grey, grey) : kSample[y][x];
      EXPECT_EQ(ColorAt(data, x, y), expected) << name << " " << x << "," << y;
    }
}

// A colour as a Targa file holds it at the given bits: blue, green, red (and alpha, 0 on black only)
// at 24 and 32 bits, five bits a channel at 15 and 16.
void AppendColour(std::vector<BYTE>& bytes, COLORREF c, int bits) {
  if (bits >= 24) {
    bytes.insert(bytes.end(), {GetBValue(c), GetGValue(c), GetRValue(c)});
    if (bits == 32) bytes.push_back(c == RGB(0, 0, 0) ? 0 : 255);
    return;
  }
  const unsigned five =
      unsigned(GetBValue(c) * 31 / 255) | unsigned(GetGValue(c) * 31 / 255) << 5 | unsigned(GetRValue(c) * 31 / 255) << 10;
  bytes.insert(bytes.end(), {BYTE(five), BYTE(five >> 8)});
}

// Icons, PC Paintbrush and Targa pictures are read only: the sample in each (the icon's last pixel
// transparent).
TEST(Codecs, IconsPaintbrushAndTargaPicturesLoad) {
  for (const char* name : {"Sample.ico", "Sample.pcx", "Sample.tga"}) {
    const std::string path = std::string(KV_TEST_DATA_DIR) + "/" + name;
    BTCImageObject fromFile, fromMemory;
    ASSERT_TRUE(fromFile.Load(path.c_str())) << name;
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(fromMemory.LoadFromMemory(bytes.data(), bytes.size())) << name;
    for (const BTCImageObject* image : {&fromFile, &fromMemory}) ExpectSample(*image->GetObjectDataPtr(), name);
  }
  BTCImageObject icon;
  ASSERT_TRUE(icon.Load(KV_TEST_DATA_DIR "/Sample.ico"));
  BYTE alpha = 255;
  ColorAt(*icon.GetObjectDataPtr(), 3, 1, &alpha);
  EXPECT_EQ(alpha, 0);
}

// A JPEG frame header naming 20,000 x 20,000 pixels over a file of a few hundred bytes: refused
// before the toolkit makes a 1.2 GB picture for it. A large picture of one colour packs tightly and
// still loads.
TEST(Codecs, AJpegNamingMorePixelsThanItsFileHoldsIsRefused) {
  BTCImageObject small;
  small.Attach(std::make_unique<BTCImageData>(Sample(24)));
  std::vector<BYTE> bytes;
  ASSERT_TRUE(small.SaveToMemory(bytes, BTCODEC_JPEG));
  std::size_t frame = 2;
  while (frame + 9 < bytes.size() && bytes[frame + 1] != 0xC0) frame += 2 + (bytes[frame + 2] << 8 | bytes[frame + 3]);
  ASSERT_EQ(bytes[frame + 1], 0xC0);
  for (const std::size_t at : {frame + 5, frame + 7}) bytes[at] = 20000 >> 8, bytes[at + 1] = 20000 & 0xFF;
  BTCImageObject huge;
  EXPECT_FALSE(huge.LoadFromMemory(bytes.data(), bytes.size()));

  auto plain = std::make_unique<BTCImageData>();
  ASSERT_TRUE(plain->Create(3000, 2000, 24));
  std::memset(plain->GetBits(), 0x80, plain->GetSize());
  BTCImageObject large;
  large.Attach(std::move(plain));
  ASSERT_TRUE(large.SaveToMemory(bytes, BTCODEC_JPEG));
  BTCImageObject loaded;
  ASSERT_TRUE(loaded.LoadFromMemory(bytes.data(), bytes.size())) << bytes.size();
  EXPECT_EQ(loaded.GetObjectDataPtr()->GetWidth(), 3000);
}

// An icon's bitmap header naming 20,000 x 20,000 pixels of 24 bits, followed by 100 bytes: refused
// before the toolkit makes a 1.2 GB picture for it; so is a directory pointing past the file.
TEST(Codecs, AnIconNamingMorePixelsThanItsFileHoldsIsRefused) {
  std::vector<BYTE> bytes = {0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 24, 0, 140, 0, 0, 0, 22, 0, 0, 0};
  const std::int32_t header[] = {40, 20000, 40000, 24 << 16 | 1, 0, 0, 0, 0, 0, 0};
  for (const std::int32_t field : header)
    for (int i = 0; i < 4; ++i) bytes.push_back(BYTE(std::uint32_t(field) >> (8 * i)));
  bytes.resize(bytes.size() + 100, 0x22);
  BTCImageObject image;
  EXPECT_FALSE(image.LoadFromMemory(bytes.data(), bytes.size()));
  bytes[18] = 0xFF, bytes[19] = 0xFF;  // the bitmap at byte 65,535
  EXPECT_FALSE(image.LoadFromMemory(bytes.data(), bytes.size()));
}

// A Targa header names its size and nothing checks it against the file: one naming more pixels
// than its bytes can hold, raw or at the longest runs, is refused before any is made.
TEST(Codecs, ATargaHeaderNamingMorePixelsThanItsFileHoldsIsRefused) {
  const std::string path = std::string(KV_TEST_DATA_DIR) + "/Sample.tga";
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> sample((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  struct Case {
    const char* name;
    int type, width, height;
  } cases[] = {{"raw, one more row", 2, 4, 3}, {"raw, 10509 x 23808", 2, 10509, 23808}, {"runs, 65535 x 65535", 10, 65535, 65535}};
  for (const Case& c : cases) {
    std::vector<char> bytes = sample;
    bytes[2] = char(c.type);
    bytes[12] = char(c.width & 0xFF), bytes[13] = char(c.width >> 8);
    bytes[14] = char(c.height & 0xFF), bytes[15] = char(c.height >> 8);
    BTCImageObject image;
    EXPECT_FALSE(image.LoadFromMemory(bytes.data(), bytes.size())) << c.name;
  }
  BTCImageObject image;
  EXPECT_TRUE(image.LoadFromMemory(sample.data(), sample.size()));
}

// A colour-mapped Targa picture of the 4 x 2 sample's colours: the map lists them from the first
// entry on (15 and 16-bit entries at five bits a channel, so the grey reads 123), the pixels name
// them in order, rows top-down or bottom-up, raw or in runs.
std::vector<BYTE> ColourMappedTarga(bool runLength, int entryBits, int indexBits, bool topDown, int firstEntry) {
  std::vector<BYTE> bytes = {0, 1, BYTE(runLength ? 9 : 1), BYTE(firstEntry), BYTE(firstEntry >> 8), 8, 0,
                             BYTE(entryBits), 0, 0, 0, 0, 4, 0, 2, 0, BYTE(indexBits), BYTE(topDown ? 0x20 : 0)};
  for (const auto& row : kSample)
    for (COLORREF c : row) AppendColour(bytes, c, entryBits);
  for (int row = 0; row < 2; ++row) {
    const int first = topDown ? row * 4 : (1 - row) * 4;  // the top row's colours are entries 0 to 3
    if (runLength) bytes.push_back(3);  // a raw packet of four pixels
    for (int i = first; i < first + 4; ++i) {
      bytes.push_back(BYTE(i + firstEntry));
      if (indexBits == 16) bytes.push_back(BYTE((i + firstEntry) >> 8));
    }
  }
  return bytes;
}

// Targa pictures are read by our own decoder, which checks every colour-mapped pixel against the map.
TEST(Codecs, ColourMappedTargaPicturesLoad) {
  const struct {
    bool runLength;
    int entryBits, indexBits;
    bool topDown;
    int firstEntry;
  } cases[] = {{false, 24, 8, true, 0}, {false, 24, 8, false, 0}, {true, 24, 8, false, 0}, {false, 32, 8, true, 0},
               {true, 16, 16, true, 300}, {false, 15, 8, false, 5}};
  for (const auto& c : cases) {
    const std::vector<BYTE> bytes = ColourMappedTarga(c.runLength, c.entryBits, c.indexBits, c.topDown, c.firstEntry);
    const std::string name = std::to_string(c.entryBits) + "-bit map, " + std::to_string(c.indexBits) + "-bit pixels" +
                             (c.runLength ? ", runs" : "") + (c.topDown ? ", top-down" : "");
    BTCImageObject image;
    ASSERT_TRUE(image.LoadFromMemory(bytes.data(), bytes.size())) << name;
    const BTCImageData& data = *image.GetObjectDataPtr();
    ASSERT_EQ(data.GetBitsPerPixel(), c.entryBits == 32 ? 32 : 24) << name;
    ExpectSample(data, name, c.entryBits < 24 ? 123 : 128);
    if (c.entryBits == 32) {
      BYTE alpha = 255;
      ColorAt(data, 0, 1, &alpha);
      EXPECT_EQ(alpha, 0) << name;
    }
  }
}

// A true-colour (or grey) Targa picture of the 4 x 2 sample's colours, rows top-down or bottom-up,
// raw or in runs (the top row one packet of four, the bottom row a run of black and three raw
// pixels), with or without a colour map to pass over.
std::vector<BYTE> TrueColourTarga(bool runLength, int bits, bool topDown, bool withMap) {
  std::vector<BYTE> bytes = {0, BYTE(withMap), BYTE(runLength ? 10 : 2), 0, 0, BYTE(withMap ? 2 : 0), 0,
                             BYTE(withMap ? 24 : 0), 0, 0, 0, 0, 4, 0, 2, 0, BYTE(bits), BYTE(topDown ? 0x20 : 0)};
  if (withMap) bytes.insert(bytes.end(), 6, 0x55);
  auto pixel = [&](COLORREF c) { AppendColour(bytes, c, bits); };
  for (int fileRow = 0; fileRow < 2; ++fileRow) {
    const COLORREF* row = kSample[topDown ? fileRow : 1 - fileRow];
    if (!runLength) {
      for (int x = 0; x < 4; ++x) pixel(row[x]);
    } else if (row == kSample[0]) {
      bytes.push_back(3);
      for (int x = 0; x < 4; ++x) pixel(row[x]);
    } else {
      bytes.push_back(0x80);
      pixel(row[0]);
      bytes.push_back(2);
      for (int x = 1; x < 4; ++x) pixel(row[x]);
    }
  }
  return bytes;
}

TEST(Codecs, TrueColourAndGreyTargaPicturesLoad) {
  const struct {
    bool runLength;
    int bits;
    bool topDown, withMap;
  } cases[] = {{false, 24, false, false}, {true, 24, true, false}, {false, 32, true, true}, {true, 16, false, true},
               {false, 15, true, false}};
  for (const auto& c : cases) {
    const std::vector<BYTE> bytes = TrueColourTarga(c.runLength, c.bits, c.topDown, c.withMap);
    const std::string name = std::to_string(c.bits) + "-bit" + (c.runLength ? ", runs" : "") +
                             (c.topDown ? ", top-down" : "") + (c.withMap ? ", a map passed over" : "");
    BTCImageObject image;
    ASSERT_TRUE(image.LoadFromMemory(bytes.data(), bytes.size())) << name;
    ASSERT_EQ(image.GetObjectDataPtr()->GetBitsPerPixel(), c.bits == 32 ? 32 : 24) << name;
    ExpectSample(*image.GetObjectDataPtr(), name, c.bits < 24 ? 123 : 128);
  }
  // Grey: 8 bits a pixel, raw, bottom-up.
  std::vector<BYTE> grey = {0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 8, 0, 40, 200};
  BTCImageObject image;
  ASSERT_TRUE(image.LoadFromMemory(grey.data(), grey.size()));
  EXPECT_EQ(ColorAt(*image.GetObjectDataPtr(), 0, 0), RGB(40, 40, 40));
  EXPECT_EQ(ColorAt(*image.GetObjectDataPtr(), 1, 0), RGB(200, 200, 200));
}

// A colour-mapped picture whose pixel names no entry of its map, that has no map, or whose pixels
// or run packets end before the picture does, is refused, as is a Targa of a kind or depth not read.
// Writers that keep no alpha often leave the fourth byte of 32-bit pixels 0: with no alpha bits in
// the descriptor such a picture is opaque, while one whose descriptor names 8 alpha bits keeps them.
TEST(Codecs, ThirtyTwoBitTargaPicturesWithAlphaZeroEverywhere) {
  for (const BYTE descriptor : {BYTE(0x20), BYTE(0x28)}) {
    std::vector<BYTE> bytes = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, 32, descriptor};
    bytes.insert(bytes.end(), {10, 20, 30, 0, 40, 50, 60, 0});
    BTCImageObject image;
    ASSERT_TRUE(image.LoadFromMemory(bytes.data(), bytes.size()));
    BYTE alpha = 0;
    EXPECT_EQ(ColorAt(*image.GetObjectDataPtr(), 1, 0, &alpha), RGB(60, 50, 40));
    EXPECT_EQ(alpha, descriptor == 0x20 ? 255 : 0) << int(descriptor);
  }
}

TEST(Codecs, DamagedTargaPicturesAreRefused) {
  std::vector<BYTE> beyondMap = ColourMappedTarga(false, 24, 8, true, 0);
  beyondMap.back() = 8;
  std::vector<BYTE> belowFirst = ColourMappedTarga(false, 24, 8, true, 5);
  belowFirst.back() = 4;
  std::vector<BYTE> withoutMap = ColourMappedTarga(false, 24, 8, true, 0);
  withoutMap[1] = 0;
  std::vector<BYTE> rawShort = ColourMappedTarga(false, 24, 8, true, 0);
  rawShort.pop_back();
  std::vector<BYTE> runsShort = ColourMappedTarga(true, 24, 8, true, 0);
  runsShort.resize(runsShort.size() - 5);  // the second row's packet gone
  std::vector<BYTE> unknownType = ColourMappedTarga(true, 24, 8, true, 0);
  unknownType[2] = 0xF8;  // the toolkit's reader wrote outside its picture on such a header
  std::vector<BYTE> greyOf16Bits = TrueColourTarga(false, 16, true, false);
  greyOf16Bits[2] = 3;
  std::vector<BYTE> longRun = ColourMappedTarga(true, 24, 8, true, 0);
  longRun[18 + 8 * 3] = 0x80 | 7;  // a run of eight pixels of entry 0, then bytes left over: fine
  for (const auto& [name, bytes, loads] :
       {std::tuple<const char*, std::vector<BYTE>, bool>{"beyond the map", beyondMap, false},
        {"below its first entry", belowFirst, false},
        {"no map", withoutMap, false},
        {"raw pixels cut short", rawShort, false},
        {"runs cut short", runsShort, false},
        {"an unknown kind", unknownType, false},
        {"grey of 16 bits", greyOf16Bits, false},
        {"one run over both rows", longRun, true}}) {
    BTCImageObject image;
    EXPECT_EQ(image.LoadFromMemory(bytes.data(), bytes.size()), loads) << name;
  }
}

// A 256-colour PC Paintbrush picture of the 4 x 2 sample's colours: entry i of the palette is the
// i-th colour of the rows, the first pixel packed as a run of one and the others as plain bytes
// (entries below 0xC0 need no run).
std::vector<BYTE> PaintbrushOf256Colours() {
  std::vector<BYTE> bytes(128, 0);
  bytes[0] = 0x0A, bytes[1] = 5, bytes[2] = 1, bytes[3] = 8;
  bytes[8] = 3, bytes[10] = 1;     // x 0 to 3, y 0 to 1
  bytes[65] = 1, bytes[66] = 4;    // one plane of four bytes a line
  bytes.insert(bytes.end(), {0xC1, 0, 1, 2, 3, 4, 5, 6, 7});
  bytes.push_back(0x0C);
  for (int i = 0; i < 256; ++i) {
    const COLORREF c = i < 8 ? kSample[i / 4][i % 4] : RGB(9, 9, 9);
    bytes.insert(bytes.end(), {GetRValue(c), GetGValue(c), GetBValue(c)});
  }
  return bytes;
}

// PC Paintbrush pictures are read by our own decoder: 256 colours from the palette at the end of
// the file (three planes, as in the sample file, in IconsPaintbrushAndTargaPicturesLoad).
TEST(Codecs, PaintbrushPicturesOf256ColoursLoad) {
  const std::vector<BYTE> bytes = PaintbrushOf256Colours();
  BTCImageObject image;
  ASSERT_TRUE(image.LoadFromMemory(bytes.data(), bytes.size()));
  ExpectSample(*image.GetObjectDataPtr(), "256 colours");
}

// A header naming more lines than the file can unpack to is refused before any picture is made,
// as are kinds not read (4 bits, two planes), a missing palette, reversed bounds, lines shorter
// than the picture and pixels cut short.
TEST(Codecs, DamagedPaintbrushPicturesAreRefused) {
  const std::vector<BYTE> good = PaintbrushOf256Colours();
  auto with = [&](std::size_t at, BYTE value) {
    std::vector<BYTE> bytes = good;
    bytes[at] = value;
    return bytes;
  };
  std::vector<BYTE> huge = with(10, 0xFF);
  huge[11] = 0xFF, huge[8] = 0xFF, huge[9] = 0xFF, huge[66] = 0xFF, huge[67] = 0xFF;  // 65,536 x 65,536
  std::vector<BYTE> reversed = with(4, 2);  // x from 2 to 1
  reversed[8] = 1;
  std::vector<BYTE> cutShort = good;
  cutShort.erase(cutShort.begin() + 130, cutShort.begin() + 137);
  const std::pair<const char*, std::vector<BYTE>> cases[] = {
      {"65,536 x 65,536", huge},          {"4 bits", with(3, 4)},           {"two planes", with(65, 2)},
      {"no palette", with(137, 0x0B)},    {"reversed bounds", reversed},    {"short lines", with(66, 3)},
      {"pixels cut short", cutShort}};
  for (const auto& [name, bytes] : cases) {
    BTCImageObject image;
    EXPECT_FALSE(image.LoadFromMemory(bytes.data(), bytes.size())) << name;
  }
}

// A GIF written by giflib: pixel (x, y) has colour (x + y) % 4 of red, green, blue and white; the
// picture may be interlaced and have a transparent colour, and a second, black picture follows.
std::vector<BYTE> GifWrittenByGiflib(int width, int height, bool interlaced, int transparent) {
  std::vector<BYTE> bytes;
  int error = 0;
  auto write = [](GifFileType* gif, const GifByteType* data, int count) {
    auto& out = *static_cast<std::vector<BYTE>*>(gif->UserData);
    out.insert(out.end(), data, data + count);
    return count;
  };
  GifFileType* gif = EGifOpen(&bytes, write, &error);
  EGifSetGifVersion(gif, true);
  GifColorType colours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
  ColorMapObject* map = GifMakeMapObject(4, colours);
  EGifPutScreenDesc(gif, width, height, 2, 0, map);
  if (transparent >= 0) {
    GraphicsControlBlock control{};
    control.TransparentColor = transparent;
    GifByteType extension[4];
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(EGifGCBToExtension(&control, extension)), extension);
  }
  EGifPutImageDesc(gif, 0, 0, width, height, interlaced, nullptr);
  std::vector<int> rows;  // in the order the file holds them
  if (interlaced) {
    for (const auto& [first, step] : {std::pair{0, 8}, {4, 8}, {2, 4}, {1, 2}})
      for (int y = first; y < height; y += step) rows.push_back(y);
  } else {
    for (int y = 0; y < height; ++y) rows.push_back(y);
  }
  std::vector<GifPixelType> line(static_cast<std::size_t>(width));
  for (int y : rows) {
    for (int x = 0; x < width; ++x) line[std::size_t(x)] = GifPixelType((x + y) % 4);
    EGifPutLine(gif, line.data(), width);
  }
  EGifPutImageDesc(gif, 0, 0, 1, 1, false, nullptr);
  GifPixelType black = 0;
  EGifPutLine(gif, &black, 1);
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return bytes;
}

TEST(Codecs, GifPicturesGiveTheirFirstPictureWithItsTransparentColour) {
  const COLORREF colours[4] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 255)};
  for (const bool interlaced : {false, true})
    for (const int transparent : {-1, 2}) {
      SCOPED_TRACE(testing::Message() << "interlaced " << interlaced << ", transparent " << transparent);
      const std::vector<BYTE> bytes = GifWrittenByGiflib(5, 11, interlaced, transparent);
      BTCImageObject picture;
      ASSERT_TRUE(picture.LoadFromMemory(bytes.data(), bytes.size()));
      EXPECT_EQ(BTCImageObject::GetCodecIdFromContents(bytes.data(), bytes.size()), BTCODEC_GIF);
      const BTCImageData& data = *picture.GetObjectDataPtr();
      ASSERT_EQ(data.GetWidth(), 5);
      ASSERT_EQ(data.GetHeight(), 11);
      EXPECT_EQ(data.GetBitsPerPixel(), transparent < 0 ? 24 : 32);
      for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 5; ++x) {
          BYTE alpha = 255;
          EXPECT_EQ(ColorAt(data, x, y, &alpha), colours[(x + y) % 4]) << x << "," << y;
          EXPECT_EQ(alpha, (x + y) % 4 == transparent ? 0 : 255) << x << "," << y;
        }
    }
}

// A damaged GIF the toolkit's own decoder wrote outside its buffers on.
TEST(Codecs, DamagedGifPicturesAreRefused) {
  const std::string path = std::string(KV_TEST_DATA_DIR) + "/GifDanado.gif";
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(bytes.empty());
  for (std::size_t size : {bytes.size(), std::size_t(20), std::size_t(6), std::size_t(3)}) {
    BTCImageObject picture;
    EXPECT_FALSE(picture.LoadFromMemory(bytes.data(), size)) << size;
  }
  const std::vector<BYTE> whole = GifWrittenByGiflib(4, 4, false, -1);
  BTCImageObject truncated;
  EXPECT_FALSE(truncated.LoadFromMemory(whole.data(), whole.size() / 2));
  // A descriptor of 16192 x 16192 pixels followed by four bytes of data: refused before the
  // 750 MB picture is made.
  const std::vector<BYTE> huge = {'G', 'I', 'F', '8', '9', 'a', 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0, 0, 0, 0, 0, 255,
                                  255, 255, 0x2C, 0, 0, 0, 0, 0x40, 0x3F, 0x40, 0x3F, 0, 2, 2, 0x44, 0x01, 0, 0x3B};
  BTCImageObject tooLarge;
  EXPECT_FALSE(tooLarge.LoadFromMemory(huge.data(), huge.size()));
  // A large picture of few colours packs tightly and still loads.
  const std::vector<BYTE> large = GifWrittenByGiflib(3000, 2000, false, -1);
  BTCImageObject packed;
  ASSERT_TRUE(packed.LoadFromMemory(large.data(), large.size()));
  EXPECT_EQ(packed.GetObjectDataPtr()->GetWidth(), 3000);
  BTCImageObject fromFile;
  EXPECT_FALSE(fromFile.Load(path.c_str()));
}

TEST(Codecs, BadInputFailsQuietly) {
  BTCImageObject image;
  const char garbage[] = "\x89PNG\r\n\x1a\n not really a picture";
  EXPECT_FALSE(image.LoadFromMemory(garbage, sizeof garbage));
  EXPECT_FALSE(image.Load((::testing::TempDir() + "missing.png").c_str()));
  EXPECT_EQ(image.GetObjectDataPtr(), nullptr);
  EXPECT_FALSE(image.Save((::testing::TempDir() + "nothing.png").c_str(), BTCODEC_PNG));
  image.Attach(std::make_unique<BTCImageData>(Sample(24)));
  EXPECT_FALSE(image.Save((::testing::TempDir() + "x.xyz").c_str(), BTCODEC_UNKNOWN));
  EXPECT_EQ(BTCImageObject::GetCodecIdFromExtension("JPEG"), BTCODEC_JPEG);
  EXPECT_EQ(BTCImageObject::GetCodecIdFromExtension("pdf"), BTCODEC_UNKNOWN);
  EXPECT_EQ(BTCImageObject::GetCodecIdFromContents("%PDF-1.4", 8), BTCODEC_UNKNOWN);
  EXPECT_EQ(BTCImageObject::GetCodecIdFromContents(nullptr, 0), BTCODEC_UNKNOWN);
}

TEST(Pixels, BitDepthConversionsKeepColours) {
  BTCImageData data = Sample(32);
  EXPECT_EQ(data.GetBytesPerLine(), 28);
  ASSERT_TRUE(data.ConvertTo24BPP());
  EXPECT_EQ(data.GetBitsPerPixel(), 24);
  EXPECT_EQ(data.GetBytesPerLine(), 24);  // 21 bytes padded to 4
  EXPECT_EQ(ColorAt(data, 6, 0), RGB(0, 255, 0));
  EXPECT_FALSE(data.HasTransparency());
  ASSERT_TRUE(data.ConvertTo32BPP());
  BYTE alpha = 0;
  EXPECT_EQ(ColorAt(data, 6, 4, &alpha), RGB(255, 255, 0));
  EXPECT_EQ(alpha, 255);
  ASSERT_TRUE(data.ConvertTo(8));
  EXPECT_EQ(ColorAt(data, 6, 0), RGB(150, 150, 150));  // green's luminance
  EXPECT_FALSE(data.ConvertTo(16));
  BTCImageData huge;
  EXPECT_FALSE(huge.Create(60000, 60000, 32));  // refused, not allocated
  EXPECT_FALSE(huge.Create(0, 10, 24));
  EXPECT_FALSE(huge.IsLoaded());
}

TEST(Pixels, QuarterTurnsMoveCorners) {
  BTCImageData data = Sample(24);
  ASSERT_TRUE(data.Rotate90(1));  // counter-clockwise: the top right corner goes to the top left
  EXPECT_EQ(data.GetWidth(), 5);
  EXPECT_EQ(data.GetHeight(), 7);
  EXPECT_EQ(ColorAt(data, 0, 0), RGB(0, 255, 0));
  EXPECT_EQ(ColorAt(data, 0, 6), RGB(255, 0, 0));
  ASSERT_TRUE(data.Rotate(-90.0, 0));
  EXPECT_EQ(ColorAt(data, 0, 0), RGB(255, 0, 0));
  ASSERT_TRUE(data.Rotate90(2));
  EXPECT_EQ(ColorAt(data, 0, 0), RGB(255, 255, 0));
}

TEST(Pixels, FlipFillAndCompare) {
  BTCImageData data = Sample(24);
  const BTCImageData original = Sample(24);
  EXPECT_EQ(data.Compare(original), 0);
  data.Flip();
  EXPECT_EQ(ColorAt(data, 0, 0), ColorAt(original, 0, original.GetHeight() - 1));
  EXPECT_EQ(data.Compare(original), 1);
  data.Flip();
  EXPECT_EQ(data.Compare(original), 0);

  BTCImageData halves;
  ASSERT_TRUE(halves.Create(8, 8, 24));
  halves.Fill(0, 0, 8, 3, RGB(255, 0, 0));
  halves.Fill(-5, 4, 50, 50, RGB(255, 255, 0));  // clipped to the picture
  EXPECT_EQ(ColorAt(halves, 7, 2), RGB(255, 0, 0));
  EXPECT_EQ(ColorAt(halves, 7, 3), RGB(0, 0, 0));  // the right and bottom edges are left out
  EXPECT_EQ(ColorAt(halves, 0, 7), RGB(255, 255, 0));
  BTCImageData smaller;
  ASSERT_TRUE(smaller.Create(8, 7, 24));
  EXPECT_EQ(halves.Compare(smaller), 1);
}

TEST(Pixels, AnyAngleGrowsThePictureAndFillsCorners) {
  BTCImageData data;
  ASSERT_TRUE(data.Create(40, 20, 24));
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 40; ++x) data.SetPixel(x, y, RGB(0, 0, 200));
  ASSERT_TRUE(data.Rotate(30.0, RGB(255, 255, 255)));
  EXPECT_EQ(data.GetWidth(), 45);   // ceil(40 cos 30 + 20 sin 30) = ceil(44.64)
  EXPECT_EQ(data.GetHeight(), 38);  // ceil(40 sin 30 + 20 cos 30) = ceil(37.32)
  EXPECT_EQ(ColorAt(data, 0, 0), RGB(255, 255, 255));
  EXPECT_EQ(ColorAt(data, 22, 19), RGB(0, 0, 200));
}

TEST(Pixels, ResizeStretchesAndBrightnessAndGammaChangeLevels) {
  BTCImageData data = Sample(24);
  ASSERT_TRUE(data.Resize(14, 10, false));
  EXPECT_EQ(ColorAt(data, 1, 1), RGB(255, 0, 0));
  EXPECT_EQ(ColorAt(data, 13, 9), RGB(255, 255, 0));
  ASSERT_TRUE(data.Resize(3, 3));
  EXPECT_EQ(data.GetWidth(), 3);
  EXPECT_FALSE(data.Resize(0, 3));

  BTCImageData levels;
  levels.Create(1, 1, 24);
  levels.SetPixel(0, 0, RGB(100, 250, 5));
  levels.AdjustBrightness(10);
  EXPECT_EQ(ColorAt(levels, 0, 0), RGB(110, 255, 15));
  // Each channel through its own curve: red squared root, green unchanged, blue squared.
  ASSERT_TRUE(levels.AdjustGamma(2.0, 1.0, 0.5));
  EXPECT_EQ(ColorAt(levels, 0, 0), RGB(167, 255, 1));  // 255 * (110/255)^0.5, 255, 255 * (15/255)^2
  EXPECT_FALSE(levels.AdjustGamma(1.0, 0, 1.0));
  EXPECT_EQ(ColorAt(levels, 0, 0), RGB(167, 255, 1));
}

TEST(Pixels, DrawsIntoADeviceContextAndComesBackFromABitmap) {
  BTCImageData data = Sample(32);
  data.SetPixel(0, 0, RGB(255, 0, 0), 0);  // a transparent corner
  CImageDC dc(70, 50);
  ASSERT_TRUE(data.StretchToDC(dc, RECT{0, 0, 70, 50}, true));
  EXPECT_EQ(dc.GetPixel(5, 5), RGB(255, 255, 255));  // the transparent corner shows the paper
  EXPECT_EQ(dc.GetPixel(65, 5), RGB(0, 255, 0));
  ASSERT_TRUE(data.StretchToDC(dc, RECT{0, 0, 70, 50}, false));
  EXPECT_EQ(dc.GetPixel(5, 5), RGB(255, 0, 0));

  data.PremultiplyAlpha();
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateBitmap(7, 5, 1, 32, nullptr));
  std::vector<BYTE> bgra(7 * 5 * 4);
  for (int y = 0; y < 5; ++y)
    std::memcpy(&bgra[std::size_t(y) * 28], data.GetBits() + y * data.GetBytesPerLine(), 28);
  bitmap.SetBitmapBits(DWORD(bgra.size()), bgra.data());
  const auto back = BTCImageData::FromHandle(bitmap.GetSafeHandle());
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetBitsPerPixel(), 32);
  EXPECT_EQ(ColorAt(*back, 6, 4), RGB(255, 255, 0));
  BYTE alpha = 0;
  const COLORREF middle = ColorAt(*back, 3, 2, &alpha);
  EXPECT_EQ(alpha, 128);
  EXPECT_NEAR(GetBValue(middle), 30, 2);  // un-premultiplied again
}

}  // namespace

