#pragma once
// Silent AVI clips as the animation control plays them: one video stream of uncompressed
// (8, 24 or 32 bits) or RLE8 frames. The reader takes bytes from outside, so every size and count
// is checked against the bytes there are and against fixed limits; anything else is refused with
// the reason.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Platform/Core/String.h"

namespace kv {

inline constexpr std::uint32_t kAviRgb = 0;   // BI_RGB
inline constexpr std::uint32_t kAviRle8 = 1;  // BI_RLE8

struct AviClip {
  int width = 0;
  int height = 0;
  std::uint32_t microsecondsPerFrame = 0;
  std::vector<std::vector<std::uint32_t>> frames;  // 0xAARRGGBB, rows top-down, opaque
};

// The clip of an AVI file's bytes; false, with the reason in `error`, for anything else.
bool ReadAvi(std::span<const unsigned char> bytes, AviClip& clip, std::string& error);
// The same for a file, refused above the largest clip the reader takes.
bool ReadAviFile(const CString& path, AviClip& clip, std::string& error);

// What WriteAvi stores: frames already encoded as `compression` says (rows bottom-up).
struct AviStream {
  int width = 0;
  int height = 0;
  int bitCount = 8;
  std::uint32_t compression = kAviRgb;
  std::uint32_t microsecondsPerFrame = 100000;
  std::vector<std::uint32_t> palette;  // 0x00RRGGBB, for 8 bits
  std::vector<std::vector<unsigned char>> frames;
};

// An AVI file of one video stream (header list, the frames' list and the index).
std::vector<unsigned char> WriteAvi(const AviStream& stream);
// 8-bit indices, rows top-down, as the stored forms: padded rows bottom-up, or RLE8 (given the
// previous frame's indices, only what changed from it).
std::vector<unsigned char> PackRows8(std::span<const unsigned char> indices, int width, int height);
std::vector<unsigned char> EncodeRle8(std::span<const unsigned char> indices, int width, int height,
                                      std::span<const unsigned char> previous = {});

}  // namespace kv
