/*
 * Builds a one-stream AVI file in memory as nested chunks: headers, the list of frames, then an
 * index over them. Open returns a mark that Close takes back, and inner chunks are closed before
 * outer ones. PackRows8 and EncodeRle8 produce the stored forms of a frame; WriteAvi copies frames
 * as given, so the caller must set a compression that matches them.
 */
#include "Platform/Video/AviClip.h"

#include <algorithm>
#include <cstring>

#include "Platform/Video/RiffWriter.h"

namespace kv {
namespace {

// In bytes as stored; a stream without frames gives 0.
std::uint32_t LargestFrame(const AviStream& stream) {
  std::size_t largest = 0;
  for (const auto& frame : stream.frames) largest = std::max(largest, frame.size());
  return std::uint32_t(largest);
}

AviHeader ClipHeader(const AviStream& stream) {
  AviHeader header;
  header.width = stream.width;
  header.height = stream.height;
  header.bitCount = stream.bitCount;
  header.compression = stream.compression;
  header.handler = stream.compression == kAviRle8 ? "mrle" : "DIB ";
  // Scale over rate is the seconds per frame: 100000 over 1000000 is a tenth of a second.
  header.scale = stream.microsecondsPerFrame;
  header.rate = 1000000;
  header.firstRiffFrames = header.totalFrames = std::uint32_t(stream.frames.size());
  header.largestFrame = LargestFrame(stream);
  header.palette = stream.palette;
  return header;
}

}  // namespace

std::vector<unsigned char> WriteAvi(const AviStream& stream) {
  RiffWriter out;
  const std::size_t riff = out.Open("RIFF", "AVI ");
  WriteHeaders(out, ClipHeader(stream));
  const char* tag = stream.compression == kAviRle8 ? "00dc" : "00db";
  const std::size_t movi = out.Open("LIST", "movi");
  std::vector<std::uint32_t> offsets;
  for (const auto& frame : stream.frames) {
    // Taken before the chunk is opened, so the index points at the chunk's header rather than at
    // its data.
    offsets.push_back(std::uint32_t(out.Size() - movi - 4));
    const std::size_t chunk = out.Open(tag);
    out.Bytes(frame);
    out.Close(chunk);
  }
  out.Close(movi);
  const std::size_t idx1 = out.Open("idx1");
  for (std::size_t i = 0; i < stream.frames.size(); ++i) {
    out.Tag(tag);
    out.U32(kAviKeyFrame);
    out.U32(offsets[i]);
    out.U32(std::uint32_t(stream.frames[i].size()));
  }
  out.Close(idx1);
  out.Close(riff);
  return out.Take();
}

std::vector<unsigned char> PackRows8(std::span<const unsigned char> indices, int width, int height) {
  // Rows are padded to a multiple of four bytes: a width of 5 takes 8, the last 3 staying zero.
  const std::size_t stride = (std::size_t(width) + 3) / 4 * 4;
  std::vector<unsigned char> rows(stride * std::size_t(height), 0);
  for (int y = 0; y < height; ++y)
    std::memcpy(&rows[std::size_t(height - 1 - y) * stride], &indices[std::size_t(y) * std::size_t(width)], std::size_t(width));
  return rows;
}

namespace {

// Runs of one index become (count, index).
void EncodeRuns(const unsigned char* from, int count, std::vector<unsigned char>& out) {
  // The count is a single byte, so 300 equal pixels become (255, index) and (45, index). It is at
  // least 1, since 0 introduces an escape code.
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
  // A move of 300 across and 2 up becomes (255, 2) and (45, 0); no move writes nothing.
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
    // The previous picture must have the same size. An unchanged row writes nothing and leaves
    // `row` behind. In a changed row the backward search needs no bound, as it stops at `first` at
    // the latest.
    if (!previous.empty()) {
      while (first < width && indices[at + std::size_t(first)] == previous[at + std::size_t(first)]) ++first;
      if (first == width) continue;
      while (indices[at + std::size_t(last)] == previous[at + std::size_t(last)]) --last;
    }
    if (r > row) {  // rows are coded upwards, each once: the position only moves forward
      out.insert(out.end(), {0, 0});
      x = 0;
      // The end-of-line code already climbs one row: going from row 2 to row 5 leaves a delta of
      // 2.
      EncodeDelta(0, r - row - 1, out);
      row = r;
    }
    EncodeDelta(first - x, 0, out);
    EncodeRuns(&indices[at + std::size_t(first)], last - first + 1, out);
    x = last + 1;
  }
  // Written even when nothing changed, so the frame is not empty.
  out.insert(out.end(), {0, 1});
  return out;
}

}  // namespace kv
