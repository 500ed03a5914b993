#pragma once
// The bytes of RIFF chunks and the header list of an AVI file of one video stream, shared by the
// writer of whole clips and the streaming one.
#include <cstdint>
#include <span>
#include <vector>

namespace kv {

inline constexpr std::uint32_t kAviKeyFrame = 0x10;  // AVIIF_KEYFRAME

class RiffWriter {
 public:
  void Tag(const char* tag) { m_bytes.insert(m_bytes.end(), tag, tag + 4); }
  void U16(std::uint16_t value);
  void U32(std::uint32_t value);
  void U64(std::uint64_t value);
  void Bytes(std::span<const unsigned char> bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
  void Zeros(std::size_t count) { m_bytes.resize(m_bytes.size() + count, 0); }
  // Opens a chunk (or a list with its kind) and answers where its size goes.
  std::size_t Open(const char* tag, const char* kind = nullptr);
  // Writes the chunk's size and pads it to an even length.
  void Close(std::size_t sizeAt);
  std::size_t Size() const { return m_bytes.size(); }
  std::vector<unsigned char>& Data() { return m_bytes; }
  std::vector<unsigned char> Take() { return std::move(m_bytes); }

 private:
  std::vector<unsigned char> m_bytes;
};

// One entry of an OpenDML super index: where a segment's own index is, and its frames.
struct AviIndexEntry {
  std::uint64_t offset = 0;
  std::uint32_t size = 0;
  std::uint32_t frames = 0;
};

struct AviHeader {
  int width = 0;
  int height = 0;
  int bitCount = 8;
  std::uint32_t compression = 0;  // biCompression
  const char* handler = "DIB ";
  const char* chunkId = "00db";
  std::uint32_t scale = 1;  // seconds per frame = scale / rate
  std::uint32_t rate = 10;
  std::uint32_t sizeImage = 0;
  std::uint32_t firstRiffFrames = 0;  // the main header's count: the frames its index covers
  std::uint32_t totalFrames = 0;
  std::uint32_t largestFrame = 0;
  std::span<const std::uint32_t> palette;  // 0x00RRGGBB, for 8 bits
  // OpenDML: room for this many segments (0: none), and those written so far.
  std::size_t superIndexRoom = 0;
  std::span<const AviIndexEntry> superIndex;
};

// The "hdrl" list. Its size depends only on the palette and the super index's room, so a header
// written at the start can be written again with the final counts over the same bytes.
void WriteHeaders(RiffWriter& out, const AviHeader& header);

}  // namespace kv
