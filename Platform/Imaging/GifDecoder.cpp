#include "Platform/Imaging/GifDecoder.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace kv {
namespace {

// An LZW code takes at least one bit and stands for at most 4096 pixels: a descriptor naming more
// pixels than the bytes left can hold is refused before its picture is made.
constexpr std::size_t kMostPixelsPerByte = 8 * 4096;

struct Source {
  const GifByteType* bytes;
  std::size_t size;
  std::size_t at = 0;
};

int ReadSource(GifFileType* gif, GifByteType* out, int count) {
  Source& source = *static_cast<Source*>(gif->UserData);
  const std::size_t taken = std::min(std::size_t(std::max(count, 0)), source.size - source.at);
  std::memcpy(out, source.bytes + source.at, taken);
  source.at += taken;
  return int(taken);
}

struct GifCloser {
  void operator()(GifFileType* gif) const {
    int error = 0;
    DGifCloseFile(gif, &error);
  }
};
using GifFile = std::unique_ptr<GifFileType, GifCloser>;

// Reads past an extension; the transparent colour of a graphics control block is kept.
bool ReadExtension(GifFileType& gif, int& transparent) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(&gif, &code, &block) == GIF_ERROR) return false;
  GraphicsControlBlock control;
  if (code == GRAPHICS_EXT_FUNC_CODE && block && DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
    transparent = control.TransparentColor;
  while (block)
    if (DGifGetExtensionNext(&gif, &block) == GIF_ERROR) return false;
  return true;
}

// The picture whose descriptor was just read, its rows in file order (interlaced ones in four
// passes). Indexes beyond the colour map are black.
std::unique_ptr<BTCImageData> ReadPicture(GifFileType& gif, int transparent) {
  const int width = gif.Image.Width, height = gif.Image.Height;
  const ColorMapObject* colours = gif.Image.ColorMap ? gif.Image.ColorMap : gif.SColorMap;
  auto data = std::make_unique<BTCImageData>();
  const bool alpha = transparent >= 0;
  if (!colours || !data->Create(width, height, alpha ? 32 : 24)) return nullptr;
  const int step = alpha ? 4 : 3;
  std::vector<GifPixelType> line(static_cast<std::size_t>(width));
  auto readRow = [&](int y) {
    if (DGifGetLine(&gif, line.data(), width) == GIF_ERROR) return false;
    BYTE* p = data->GetBits() + std::size_t(y) * std::size_t(data->GetBytesPerLine());
    for (const GifPixelType index : line) {
      const GifColorType c = index < colours->ColorCount ? colours->Colors[index] : GifColorType{0, 0, 0};
      p[0] = c.Blue;
      p[1] = c.Green;
      p[2] = c.Red;
      if (alpha) p[3] = index == transparent ? 0 : 255;
      p += step;
    }
    return true;
  };
  static constexpr int kFirstRow[] = {0, 4, 2, 1}, kRowStep[] = {8, 8, 4, 2};
  const int passes = gif.Image.Interlace ? 4 : 1;
  for (int pass = 0; pass < passes; ++pass)
    for (int y = passes == 1 ? 0 : kFirstRow[pass]; y < height; y += passes == 1 ? 1 : kRowStep[pass])
      if (!readRow(y)) return nullptr;
  return data;
}

}  // namespace

bool IsGif(const void* bytes, std::size_t size) {
  // As loose as the toolkit's test, so no file it would take for a GIF reaches its decoder.
  return bytes && size >= 3 && std::memcmp(bytes, "GIF", 3) == 0;
}

std::unique_ptr<BTCImageData> DecodeGif(const void* bytes, std::size_t size) {
  if (!IsGif(bytes, size)) return nullptr;
  Source source{static_cast<const GifByteType*>(bytes), size};
  int error = 0;
  const GifFile gif(DGifOpen(&source, ReadSource, &error));
  if (!gif) return nullptr;
  int transparent = -1;
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) return nullptr;
    switch (type) {
      case EXTENSION_RECORD_TYPE:
        if (!ReadExtension(*gif, transparent)) return nullptr;
        break;
      case IMAGE_DESC_RECORD_TYPE:
        if (DGifGetImageDesc(gif.get()) == GIF_ERROR) return nullptr;
        if (std::size_t(std::max(gif->Image.Width, 0)) * std::size_t(std::max(gif->Image.Height, 0)) / kMostPixelsPerByte >
            source.size - source.at)
          return nullptr;
        return ReadPicture(*gif, transparent);
      default: return nullptr;  // the end, before any picture
    }
  }
}

}  // namespace kv
