/*
 * Builds a whole AVI file in memory from a finished stream. WriteAvi nests chunks through
 * RiffWriter: Open leaves a zero size and returns its position, Close fills it in once the
 * contents are appended, so inner chunks are closed before outer ones. Frames are copied as they
 * are, so pictures must be packed or coded beforehand; PackRows8 and EncodeRle8 do that for 8-bit
 * indices, taking rows top-down and storing them bottom-up.
 */
#include "Platform/Video/AviClip.h"

#include <algorithm>
#include <cstring>

namespace kv {
namespace {

constexpr std::uint32_t kKeyFrame = 0x10;  // AVIIF_KEYFRAME
constexpr std::uint32_t kHasIndex = 0x10;  // AVIF_HASINDEX

class RiffWriter {
 public:
  void Tag(const char* tag) { m_bytes.insert(m_bytes.end(), tag, tag + 4); }
  void U32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) m_bytes.push_back(static_cast<unsigned char>(value >> shift));
  }
  void U16(std::uint16_t value) {
    m_bytes.push_back(static_cast<unsigned char>(value));
    m_bytes.push_back(static_cast<unsigned char>(value >> 8));
  }
  void Bytes(std::span<const unsigned char> bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
  // Opens a chunk (or a list with its kind) and answers where its size goes.
  std::size_t Open(const char* tag, const char* kind = nullptr) {
    Tag(tag);
    const std::size_t at = m_bytes.size();
    U32(0);
    if (kind) Tag(kind);
    return at;
  }
  // The size leaves out the tag, the size field and the pad byte: 5 bytes of data give size 5 and
  // occupy 14. The pad does count towards the enclosing chunk, which is closed later.
  void Close(std::size_t sizeAt) {
    const std::uint32_t size = std::uint32_t(m_bytes.size() - sizeAt - 4);
    for (int i = 0; i < 4; ++i) m_bytes[sizeAt + i] = static_cast<unsigned char>(size >> (8 * i));
    if (size & 1) m_bytes.push_back(0);
  }
  std::size_t Size() const { return m_bytes.size(); }
  std::vector<unsigned char> Take() { return std::move(m_bytes); }

 private:
  std::vector<unsigned char> m_bytes;
};

std::uint32_t LargestFrame(const AviStream& stream) {
  std::size_t largest = 0;
  for (const auto& frame : stream.frames) largest = std::max(largest, frame.size());
  return std::uint32_t(largest);
}

void WriteHeaders(RiffWriter& out, const AviStream& stream) {
  const std::size_t hdrl = out.Open("LIST", "hdrl");
  const std::size_t avih = out.Open("avih");
  for (std::uint32_t value : {stream.microsecondsPerFrame, 0u, 0u, kHasIndex, std::uint32_t(stream.frames.size()), 0u, 1u,
                              LargestFrame(stream), std::uint32_t(stream.width), std::uint32_t(stream.height), 0u, 0u, 0u, 0u})
    out.U32(value);
  out.Close(avih);
  const std::size_t strl = out.Open("LIST", "strl");
  const std::size_t strh = out.Open("strh");
  out.Tag("vids");
  out.Tag(stream.compression == kAviRle8 ? "mrle" : "DIB ");
  // Scale over rate is the frame time in seconds: 125000 / 1000000 is 1/8, or 8 frames a second.
  for (std::uint32_t value : {0u, 0u, 0u, stream.microsecondsPerFrame, 1000000u, 0u, std::uint32_t(stream.frames.size()),
                              LargestFrame(stream), ~0u, 0u})
    out.U32(value);
  for (int side : {0, 0, stream.width, stream.height}) out.U16(std::uint16_t(side));
  out.Close(strh);
  const std::size_t strf = out.Open("strf");
  for (std::uint32_t value : {40u, std::uint32_t(stream.width), std::uint32_t(stream.height)}) out.U32(value);
  out.U16(1);
  out.U16(std::uint16_t(stream.bitCount));
  for (std::uint32_t value : {stream.compression, 0u, 0u, 0u, std::uint32_t(stream.palette.size()), 0u}) out.U32(value);
  for (std::uint32_t colour : stream.palette) out.U32(colour);
  out.Close(strf);
  out.Close(strl);
  out.Close(hdrl);
}

}  // namespace

std::vector<unsigned char> WriteAvi(const AviStream& stream) {
  RiffWriter out;
  const std::size_t riff = out.Open("RIFF", "AVI ");
  WriteHeaders(out, stream);
  const char* tag = stream.compression == kAviRle8 ? "00dc" : "00db";
  const std::size_t movi = out.Open("LIST", "movi");
  std::vector<std::uint32_t> offsets;
  for (const auto& frame : stream.frames) {
    // Taken before the chunk is opened and counted from the list's kind, so the first frame gets
    // 4.
    offsets.push_back(std::uint32_t(out.Size() - movi - 4));
    const std::size_t chunk = out.Open(tag);
    out.Bytes(frame);
    out.Close(chunk);
  }
  out.Close(movi);
  const std::size_t idx1 = out.Open("idx1");
  for (std::size_t i = 0; i < stream.frames.size(); ++i) {
    out.Tag(tag);
    out.U32(kKeyFrame);
    out.U32(offsets[i]);
    out.U32(std::uint32_t(stream.frames[i].size()));
  }
  out.Close(idx1);
  out.Close(riff);
  return out.Take();
}

// Rows are padded with zeros to a multiple of 4: width 5 gives a stride of 8, and with height 3
// the top row lands at byte 16. indices must hold width * height values.
std::vector<unsigned char> PackRows8(std::span<const unsigned char> indices, int width, int height) {
  const std::size_t stride = (std::size_t(width) + 3) / 4 * 4;
  std::vector<unsigned char> rows(stride * std::size_t(height), 0);
  for (int y = 0; y < height; ++y)
    std::memcpy(&rows[std::size_t(height - 1 - y) * stride], &indices[std::size_t(y) * std::size_t(width)], std::size_t(width));
  return rows;
}

namespace {

// Runs of one index become (count, index).
void EncodeRuns(const unsigned char* from, int count, std::vector<unsigned char>& out) {
  // A count of 0 would be read as an escape code, so runs are 1 to 255 long: 300 equal indices
  // become (255, i), (45, i).
  for (int x = 0; x < count;) {
    int run = 1;
    while (x + run < count && run < 255 && from[x + run] == from[x]) ++run;
    out.push_back(static_cast<unsigned char>(run));
    out.push_back(from[x]);
    x += run;
  }
}

// Moves the decoder's position forward by a delta, in steps of at most 255.
void EncodeDelta(int dx, int dy, std::vector<unsigned char>& out) {
  // Both distances shrink together: dx 300 with dy 2 gives the steps (255, 2) and (45, 0). Two
  // zeros write nothing.
  while (dx > 0 || dy > 0) {
    const int stepX = std::min(dx, 255), stepY = std::min(dy, 255);
    out.insert(out.end(), {0, 2, static_cast<unsigned char>(stepX), static_cast<unsigned char>(stepY)});
    dx -= stepX;
    dy -= stepY;
  }
}

}  // namespace

// Without a previous picture every row is coded; with one, only the span of each row that
// changed, the decoder moved there by end-of-line and delta codes.
std::vector<unsigned char> EncodeRle8(std::span<const unsigned char> indices, int width, int height,
                                      std::span<const unsigned char> previous) {
  std::vector<unsigned char> out;
  int x = 0, row = 0;  // the decoder's position, rows bottom-up
  for (int r = 0; r < height; ++r) {
    const std::size_t at = std::size_t(height - 1 - r) * std::size_t(width);
    int first = 0, last = width - 1;
    // previous must have the size of indices. The search for last needs no bound, as it stops at
    // first at the latest.
    if (!previous.empty()) {
      while (first < width && indices[at + std::size_t(first)] == previous[at + std::size_t(first)]) ++first;
      // An unchanged row writes nothing and leaves the position behind; the next changed row makes
      // up the gap.
      if (first == width) continue;
      while (indices[at + std::size_t(last)] == previous[at + std::size_t(last)]) --last;
    }
    // End-of-line already moves one row up and to column 0, hence the - 1 and the reset of x.
    if (r > row) {  // rows are coded upwards, each once: the position only moves forward
      out.insert(out.end(), {0, 0});
      x = 0;
      EncodeDelta(0, r - row - 1, out);
      row = r;
    }
    // In a 5x3 picture where only column 3 of the middle row changes, to index 0, the output is 0
    // 0, then 0 2 3 0, then 1 0, and 0 1 at the end.
    EncodeDelta(first - x, 0, out);
    EncodeRuns(&indices[at + std::size_t(first)], last - first + 1, out);
    x = last + 1;
  }
  out.insert(out.end(), {0, 1});
  return out;
}

}  // namespace kv
