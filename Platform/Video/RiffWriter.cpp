/*
 * Appends little-endian RIFF data to a byte vector and lays out the AVI header list with it.
 * WriteHeaders closes each chunk it opens, so the lists come out nested with their sizes filled
 * in. When superIndexRoom is set, it adds the two OpenDML parts: the super index inside the stream
 * list and the total frame count in a list after it.
 */
#include "Platform/Video/RiffWriter.h"

namespace kv {

void RiffWriter::U16(std::uint16_t value) {
  m_bytes.push_back(static_cast<unsigned char>(value));
  m_bytes.push_back(static_cast<unsigned char>(value >> 8));
}

void RiffWriter::U32(std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) m_bytes.push_back(static_cast<unsigned char>(value >> shift));
}

void RiffWriter::U64(std::uint64_t value) {
  U32(std::uint32_t(value));
  U32(std::uint32_t(value >> 32));
}

std::size_t RiffWriter::Open(const char* tag, const char* kind) {
  Tag(tag);
  const std::size_t at = m_bytes.size();
  U32(0);
  if (kind) Tag(kind);
  return at;
}

// sizeAt is a position, not a pointer, since the vector may have moved as it grew. The contents
// must be complete by now: everything from sizeAt + 4 to the end is counted.
void RiffWriter::Close(std::size_t sizeAt) {
  const std::uint32_t size = std::uint32_t(m_bytes.size() - sizeAt - 4);
  for (int i = 0; i < 4; ++i) m_bytes[sizeAt + i] = static_cast<unsigned char>(size >> (8 * i));
  if (size & 1) m_bytes.push_back(0);
}

namespace {

constexpr std::uint32_t kHasIndex = 0x10;        // AVIF_HASINDEX
constexpr std::uint8_t kIndexOfIndexes = 0;      // AVI_INDEX_OF_INDEXES
constexpr std::size_t kExtendedHeaderBytes = 248;  // dmlh

void WriteSuperIndex(RiffWriter& out, const AviHeader& header) {
  const std::size_t indx = out.Open("indx");
  out.U16(4);  // longs per entry
  out.Data().push_back(0);
  out.Data().push_back(kIndexOfIndexes);
  out.U32(std::uint32_t(header.superIndex.size()));
  out.Tag(header.chunkId);
  out.Zeros(12);
  for (const AviIndexEntry& entry : header.superIndex) {
    out.U64(entry.offset);
    out.U32(entry.size);
    out.U32(entry.frames);
  }
  // Unused entries stay as zeros so that the chunk keeps its length: room for 256 with 2 written
  // leaves 254 * 16 = 4064 bytes. superIndex must not outgrow the room, or the unsigned
  // subtraction wraps.
  out.Zeros(16 * (header.superIndexRoom - header.superIndex.size()));
  out.Close(indx);
}

}  // namespace

void WriteHeaders(RiffWriter& out, const AviHeader& header) {
  // The division rounds down, scale 1 and rate 30 giving 33333, whereas the stream header below
  // carries both numbers exactly. A rate of 0 gives 0 instead of dividing by it.
  const std::uint32_t microsecondsPerFrame =
      header.rate ? std::uint32_t(1000000ull * header.scale / header.rate) : 0;
  const std::size_t hdrl = out.Open("LIST", "hdrl");
  const std::size_t avih = out.Open("avih");
  for (std::uint32_t value : {microsecondsPerFrame, 0u, 0u, kHasIndex, header.firstRiffFrames, 0u, 1u,
                              header.largestFrame, std::uint32_t(header.width), std::uint32_t(header.height), 0u, 0u,
                              0u, 0u})
    out.U32(value);
  out.Close(avih);
  const std::size_t strl = out.Open("LIST", "strl");
  const std::size_t strh = out.Open("strh");
  out.Tag("vids");
  out.Tag(header.handler);
  for (std::uint32_t value :
       {0u, 0u, 0u, header.scale, header.rate, 0u, header.totalFrames, header.largestFrame, ~0u, 0u})
    out.U32(value);
  for (int side : {0, 0, header.width, header.height}) out.U16(std::uint16_t(side));
  out.Close(strh);
  const std::size_t strf = out.Open("strf");
  for (std::uint32_t value : {40u, std::uint32_t(header.width), std::uint32_t(header.height)}) out.U32(value);
  out.U16(1);
  out.U16(std::uint16_t(header.bitCount));
  for (std::uint32_t value : {header.compression, header.sizeImage, 0u, 0u, std::uint32_t(header.palette.size()), 0u})
    out.U32(value);
  for (std::uint32_t colour : header.palette) out.U32(colour);
  out.Close(strf);
  if (header.superIndexRoom) WriteSuperIndex(out, header);
  out.Close(strl);
  if (header.superIndexRoom) {
    const std::size_t odml = out.Open("LIST", "odml");
    const std::size_t dmlh = out.Open("dmlh");
    out.U32(header.totalFrames);
    out.Zeros(kExtendedHeaderBytes - 4);
    out.Close(dmlh);
    out.Close(odml);
  }
  out.Close(hdrl);
}

}  // namespace kv
