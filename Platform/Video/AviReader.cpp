/*
 * Turns the bytes of an AVI file into opaque pictures with rows top-down. ReadAvi finds the header
 * list and the movie list, ReadHeaders takes the format from the first video stream, and
 * ReadFrames passes that stream's chunks to a FrameReader, which decodes them into the clip. The
 * format has to be complete before the FrameReader is made, because its index picture is sized
 * from it. Chunks are views into the caller's bytes, not copies. A step that fails sets the reason
 * and returns false, which ends the walks around it.
 */
#include "Platform/Video/AviClip.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <optional>

#include "Platform/Core/Path.h"

namespace kv {
namespace {

// A clip in a dialog, never a film: larger sizes are refused rather than read.
constexpr int kMaxSide = 4096;
constexpr std::size_t kMaxFrames = 10000;
// Counted over all frames together: 33554432 pixels, or 128 MiB at four bytes each. A clip of 640
// by 480 reaches it after 109 frames.
constexpr std::size_t kMaxDecodedPixels = std::size_t(32) << 20;
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t(64) << 20;
// The least size each header must have before its fields are read by fixed offset.
constexpr std::size_t kMainHeaderBytes = 56;
constexpr std::size_t kStreamHeaderBytes = 48;
constexpr std::size_t kBitmapHeaderBytes = 40;
constexpr std::size_t kMaxPalette = 256;

using Bytes = std::span<const unsigned char>;

// Little-endian, with no bounds check: the caller must know that four bytes follow `at`. Each byte
// is widened before its shift, so a high byte does not reach the sign bit of an int.
std::uint32_t U32(Bytes b, std::size_t at) {
  return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
         std::uint32_t(b[at + 3]) << 24;
}
std::uint16_t U16(Bytes b, std::size_t at) { return std::uint16_t(b[at] | b[at + 1] << 8); }
bool IsTag(Bytes b, std::size_t at, const char* tag) { return std::memcmp(b.data() + at, tag, 4) == 0; }

// A view into the file's bytes, valid only as long as they are. The tag lies outside the body,
// eight bytes before it.
struct Chunk {
  const unsigned char* tag;  // four characters
  Bytes body;
  bool Is(const char* name) const { return std::memcmp(tag, name, 4) == 0; }
  // A list's own kind ("hdrl", "movi"...), with its chunks after it.
  bool IsList(const char* kind) const { return Is("LIST") && body.size() >= 4 && IsTag(body, 0, kind); }
};

// Walks the chunks of a body; false, with the reason, when a chunk runs past the body.
template <typename Visit>
bool ForEachChunk(Bytes body, std::string& error, Visit&& visit) {
  std::size_t at = 0;
  // `at` does not exceed the size here, so the unsigned difference cannot wrap. A tail of fewer
  // than eight bytes cannot hold a chunk header and is ignored.
  while (body.size() - at >= 8) {
    const std::uint32_t size = U32(body, at + 4);
    // Compared with what is left instead of adding to `at`, so a huge size cannot overflow the
    // test.
    if (size > body.size() - at - 8) {
      error = "the AVI file is truncated or a chunk's size is wrong";
      return false;
    }
    // A visitor that returns false ends the walk and makes it fail, so it has to have set the
    // reason itself.
    if (!visit(Chunk{body.data() + at, body.subspan(at + 8, size)})) return false;
    // Chunks start at even offsets: a body of 5 bytes advances by 8 + 5 + 1 = 14.
    at += 8 + std::size_t(size) + (size & 1);
    if (at > body.size()) break;  // the last chunk's pad byte may be missing
  }
  return true;
}

struct VideoFormat {
  int width = 0;
  int height = 0;
  bool bottomUp = true;
  int bitCount = 0;
  std::uint32_t compression = 0;
  std::vector<std::uint32_t> palette;
  std::uint32_t microsecondsPerFrame = 0;
  // The stream's position among all streams, which is also the number in its chunks' tags; -1
  // until a video stream has been accepted.
  int stream = -1;
};

bool ReadBitmapFormat(Bytes strf, VideoFormat& format, std::string& error) {
  // The header states its own length, which may exceed 40 but not the chunk; the palette starts
  // after that length.
  if (strf.size() < kBitmapHeaderBytes || U32(strf, 0) < kBitmapHeaderBytes || U32(strf, 0) > strf.size()) {
    error = "the AVI file's video format is damaged";
    return false;
  }
  const std::int32_t width = std::int32_t(U32(strf, 4));
  // Signed: a negative height marks rows stored top-down, which is accepted for uncompressed
  // frames only.
  const std::int32_t height = std::int32_t(U32(strf, 8));
  format.bitCount = U16(strf, 14);
  format.compression = U32(strf, 16);
  const bool rgb = format.compression == kAviRgb && (format.bitCount == 8 || format.bitCount == 24 || format.bitCount == 32);
  const bool rle = format.compression == kAviRle8 && format.bitCount == 8 && height > 0;
  if (!rgb && !rle) {
    error = "the AVI file's frames are neither uncompressed nor RLE8";
    return false;
  }
  // Checked before the height is negated below, so the most negative 32-bit value does not get
  // that far.
  if (width < 1 || width > kMaxSide || height == 0 || height < -kMaxSide || height > kMaxSide) {
    error = "the AVI file's frame size is out of range";
    return false;
  }
  format.width = width;
  format.height = height < 0 ? -height : height;
  format.bottomUp = height > 0;
  if (format.bitCount != 8) return true;
  // A count of zero stands for the full 256 colours.
  const std::size_t colours = U32(strf, 32) ? U32(strf, 32) : kMaxPalette;
  const std::size_t paletteAt = U32(strf, 0);
  // The first test keeps the product in the second small. 16 colours, for example, need 64 bytes
  // after the header.
  if (colours > kMaxPalette || colours * 4 > strf.size() - paletteAt) {
    error = "the AVI file's palette is damaged";
    return false;
  }
  for (std::size_t i = 0; i < colours; ++i) format.palette.push_back(U32(strf, paletteAt + 4 * i) & 0xFFFFFF);
  return true;
}

// The first video stream of the header list, and the clip's frame time.
bool ReadHeaders(Bytes hdrl, VideoFormat& format, std::string& error) {
  int stream = 0;
  std::uint32_t scale = 0, rate = 0;
  const bool walked = ForEachChunk(hdrl.subspan(4), error, [&](const Chunk& chunk) {
    if (chunk.Is("avih") && chunk.body.size() >= kMainHeaderBytes) format.microsecondsPerFrame = U32(chunk.body, 0);
    if (!chunk.IsList("strl")) return true;
    // Streams of every kind are counted, since frame chunks are tagged by position: a video stream
    // after one audio stream is number 1.
    const int index = stream++;
    if (format.stream >= 0) return true;
    std::optional<Bytes> strh, strf;
    if (!ForEachChunk(chunk.body.subspan(4), error, [&](const Chunk& part) {
          if (part.Is("strh")) strh = part.body;
          if (part.Is("strf")) strf = part.body;
          return true;
        }))
      return false;
    // A stream that is not video, or whose header is missing or short, is passed over and the
    // search goes on. Damage in the format of a video stream refuses the whole file.
    if (!strh || strh->size() < kStreamHeaderBytes || !IsTag(*strh, 0, "vids")) return true;
    if (!strf) {
      error = "the AVI file's video stream has no format";
      return false;
    }
    if (!ReadBitmapFormat(*strf, format, error)) return false;
    scale = U32(*strh, 20);
    rate = U32(*strh, 24);
    // Set last, so that a stream counts as found only when its format has been read.
    format.stream = index;
    return true;
  });
  if (!walked) return false;
  // Chunk tags have two digits for the stream, so a number above 99 could not be matched.
  if (format.stream < 0 || format.stream > 99) {
    error = "the AVI file holds no video stream";
    return false;
  }
  // Used only when the main header gave no frame time: scale 1 and rate 25 give 40000
  // microseconds. The product is formed in 64 bits and capped. With scale or rate zero the time
  // stays 0.
  if (format.microsecondsPerFrame == 0 && scale && rate)
    format.microsecondsPerFrame = std::uint32_t(std::min<std::uint64_t>(1000000ull * scale / rate, UINT32_MAX));
  return true;
}

// Bytes of a stored row, rounded up to 32 bits: 5 pixels of 24 bits are 120 bits and take 16
// bytes.
std::size_t Stride(const VideoFormat& format) { return (std::size_t(format.width) * format.bitCount + 31) / 32 * 4; }

std::uint32_t Opaque(std::uint32_t rgb) { return 0xFF000000u | rgb; }

std::uint32_t PaletteColour(const VideoFormat& format, unsigned char index) {
  // An index past the end of a short palette becomes black instead of failing the frame.
  return Opaque(index < format.palette.size() ? format.palette[index] : 0);
}

// Returns false so that a caller can set the reason and leave in one statement.
bool Truncated(std::string& error) {
  error = "an RLE8 frame of the AVI file is truncated";
  return false;
}

// RLE8 into the running index picture (rows bottom-up): a frame changes only what it codes.
bool DecodeRle8(Bytes data, const VideoFormat& format, std::vector<unsigned char>& indices, std::string& error) {
  std::size_t at = 0;
  std::size_t x = 0, y = 0;
  const std::size_t width = std::size_t(format.width), height = std::size_t(format.height);
  // Pixels outside the picture are dropped, but x still advances. A run past the right edge
  // therefore neither spills into the next row nor disturbs later moves.
  auto put = [&](unsigned char index) {
    if (x < width && y < height) indices[y * width + x] = index;
    ++x;
  };
  // A frame may end without its end-of-picture mark; a run cut short is damage.
  while (data.size() - at >= 2 && y < height) {
    const unsigned char count = data[at], value = data[at + 1];
    at += 2;
    if (count > 0) {
      for (int i = 0; i < count; ++i) put(value);
    } else if (value == 0) {
      x = 0;
      ++y;
    } else if (value == 1) {
      return true;
    } else if (value == 2) {
      if (data.size() - at < 2) return Truncated(error);
      // A delta moves without drawing, so the pixels passed over keep the previous frame's
      // indices.
      x += data[at];
      y += data[at + 1];
      at += 2;
    } else {
      if (data.size() - at < value) return Truncated(error);
      for (std::size_t i = 0; i < value; ++i) put(data[at + i]);
      // Literal runs are padded to an even length: 3 indices take 4 bytes. The pad may be missing
      // at the end of the data, and the minimum keeps `at` from passing it, which would wrap the
      // subtractions above.
      at += std::min<std::size_t>(value + (value & 1), data.size() - at);
    }
  }
  return true;
}

std::vector<std::uint32_t> Colours(const std::vector<unsigned char>& indices, const VideoFormat& format) {
  std::vector<std::uint32_t> pixels(indices.size());
  const std::size_t width = std::size_t(format.width);
  for (std::size_t row = 0; row < std::size_t(format.height); ++row)
    for (std::size_t x = 0; x < width; ++x)
      pixels[(std::size_t(format.height) - 1 - row) * width + x] = PaletteColour(format, indices[row * width + x]);
  return pixels;
}

bool DecodeRgb(Bytes data, const VideoFormat& format, std::vector<std::uint32_t>& pixels, std::string& error) {
  const std::size_t stride = Stride(format), width = std::size_t(format.width), height = std::size_t(format.height);
  // Longer data is accepted and the excess ignored; the loops below rely on a full set of rows.
  if (data.size() < stride * height) {
    error = "a frame of the AVI file is shorter than its size";
    return false;
  }
  pixels.resize(width * height);
  for (std::size_t row = 0; row < height; ++row) {
    const unsigned char* source = data.data() + row * stride;
    std::uint32_t* target = &pixels[(format.bottomUp ? height - 1 - row : row) * width];
    for (std::size_t x = 0; x < width; ++x) {
      if (format.bitCount == 8) {
        target[x] = PaletteColour(format, source[x]);
      } else {
        const unsigned char* p = source + x * std::size_t(format.bitCount / 8);
        // Stored as blue, green, red. The fourth byte of a 32-bit pixel is not read.
        target[x] = Opaque(std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0]);
      }
    }
  }
  return true;
}

// Keeps references, so the format and the clip must outlive it. The index picture persists between
// calls because an RLE8 frame codes only its changes; frames must therefore be added in file
// order.
class FrameReader {
 public:
  FrameReader(const VideoFormat& format, AviClip& clip)
      : m_format(format), m_clip(clip), m_indices(std::size_t(format.width) * std::size_t(format.height), 0) {}

  bool Add(Bytes data, std::string& error) {
    const std::size_t pixels = std::size_t(m_format.width) * std::size_t(m_format.height);
    // Tested before decoding, with the new frame included, so that memory is not spent on a frame
    // that will be refused.
    if (m_clip.frames.size() >= kMaxFrames || (m_clip.frames.size() + 1) * pixels > kMaxDecodedPixels) {
      error = "the AVI file holds more frames than a clip may";
      return false;
    }
    if (data.empty()) {  // a dropped frame repeats the one before
      // With no frame before it, the picture has index 0 everywhere: the palette's first colour,
      // or black without a palette.
      m_clip.frames.push_back(m_clip.frames.empty() ? Colours(m_indices, m_format) : m_clip.frames.back());
      return true;
    }
    std::vector<std::uint32_t> frame;
    if (m_format.compression == kAviRle8) {
      if (!DecodeRle8(data, m_format, m_indices, error)) return false;
      frame = Colours(m_indices, m_format);
    } else if (!DecodeRgb(data, m_format, frame, error)) {
      return false;
    }
    m_clip.frames.push_back(std::move(frame));
    return true;
  }

 private:
  const VideoFormat& m_format;
  AviClip& m_clip;
  std::vector<unsigned char> m_indices;
};

bool IsFrameChunk(const Chunk& chunk, int stream) {
  // Stream 3 becomes "03"; ReadHeaders has limited the number to 0 to 99.
  const char number[2] = {char('0' + stream / 10), char('0' + stream % 10)};
  return std::memcmp(chunk.tag, number, 2) == 0 &&
         (std::memcmp(chunk.tag + 2, "db", 2) == 0 || std::memcmp(chunk.tag + 2, "dc", 2) == 0);
}

// The frames of the movie list, in the groups ("rec " lists) some writers use.
bool ReadFrames(Bytes list, int stream, FrameReader& frames, std::string& error) {
  return ForEachChunk(list, error, [&](const Chunk& chunk) {
    if (chunk.IsList("rec ")) return ReadFrames(chunk.body.subspan(4), stream, frames, error);
    // Chunks of other streams or kinds answer true, as false would end the walk as a failure.
    return !IsFrameChunk(chunk, stream) || frames.Add(chunk.body, error);
  });
}

}  // namespace

bool ReadAvi(Bytes bytes, AviClip& clip, std::string& error) {
  clip = AviClip();
  error.clear();
  if (bytes.size() < 12 || !IsTag(bytes, 0, "RIFF") || !IsTag(bytes, 8, "AVI ")) {
    error = "the file is no AVI file";
    return false;
  }
  // The stated size includes the four bytes of "AVI ", hence the minimum of 4 and the subtraction
  // below. Bytes after the stated size are ignored.
  if (U32(bytes, 4) < 4 || U32(bytes, 4) > bytes.size() - 8) {
    error = "the AVI file is truncated or its size is wrong";
    return false;
  }
  const Bytes body = bytes.subspan(12, U32(bytes, 4) - 4);
  std::optional<Bytes> hdrl, movi;
  if (!ForEachChunk(body, error, [&](const Chunk& chunk) {
        // The first list of each kind counts. Both are gathered before either is read, so their
        // order in the file does not matter.
        if (chunk.IsList("hdrl") && !hdrl) hdrl = chunk.body;
        if (chunk.IsList("movi") && !movi) movi = chunk.body;
        return true;
      }))
    return false;
  VideoFormat format;
  if (!hdrl || !movi) {
    error = "the AVI file has no header or no frames list";
    return false;
  }
  if (!ReadHeaders(*hdrl, format, error)) return false;
  clip.width = format.width;
  clip.height = format.height;
  clip.microsecondsPerFrame = format.microsecondsPerFrame;
  FrameReader frames(format, clip);
  if (!ReadFrames(movi->subspan(4), format.stream, frames, error)) {
    // Drops the frames decoded before the failure, so the caller gets an empty clip and not a
    // partial one.
    clip = AviClip();
    return false;
  }
  if (clip.frames.empty()) {
    clip = AviClip();
    error = "the AVI file holds no frames";
    return false;
  }
  return true;
}

bool ReadAviFile(const CString& path, AviClip& clip, std::string& error) {
  clip = AviClip();
  // Opened at its end, so that the position gives the size; it is rewound before reading.
  std::ifstream file(NativePath(path), std::ios::binary | std::ios::ate);
  if (!file) {
    error = "the clip cannot be opened";
    return false;
  }
  const std::streamoff size = file.tellg();
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (size < 0 || std::uintmax_t(size) > kMaxFileBytes) {
    error = "the clip is larger than an AVI clip may be";
    return false;
  }
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
  file.seekg(0);
  if (!file.read(reinterpret_cast<char*>(bytes.data()), size)) {
    error = "the clip cannot be read";
    return false;
  }
  return ReadAvi(bytes, clip, error);
}

}  // namespace kv
