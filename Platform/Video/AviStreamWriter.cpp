/*
 * Streams video frames into an AVI file and goes back to fill in what was unknown when the bytes
 * were written. The constructor opens the first RIFF segment with provisional headers; WriteFrame
 * appends chunks, notes them in the index vectors and rolls over to a new segment when the size
 * would pass m_segmentBytes. Commit closes the last segment and rewrites the headers over their
 * old bytes. m_written is the file offset of the next byte, and chunk positions and sizes are
 * derived from it.
 */
#include "Platform/Video/AviStreamWriter.h"

#include <algorithm>
#include <cerrno>


namespace kv {
namespace {

constexpr std::uint8_t kIndexOfChunks = 1;  // AVI_INDEX_OF_CHUNKS
constexpr std::uint32_t kChunkHeaderBytes = 8;

// Rows of 24 bits are rounded up to 4 bytes: width 5 is 120 bits, 151 / 32 = 4 words, so 16 bytes
// a row. The 64-bit factors keep the product from overflowing before it is narrowed.
std::uint32_t ImageSize(const AviVideoFormat& format) {
  return std::uint32_t((24 * std::uint64_t(format.width) + 31) / 32 * 4 * std::uint64_t(format.height));
}

}  // namespace

AviStreamWriter::AviStreamWriter(const CString& path, const AviVideoFormat& format, std::uint64_t segmentBytes)
    : m_file(path), m_format(format), m_segmentBytes(std::min(segmentBytes, kSegmentBytes)) {
  StartSegment();
}

AviHeader AviStreamWriter::Header() const {
  AviHeader header;
  header.width = m_format.width;
  header.height = m_format.height;
  header.bitCount = 24;
  header.compression = m_format.compression;
  const bool mjpg = m_format.compression == kAviMjpg;
  header.handler = mjpg ? "MJPG" : "DIB ";
  header.chunkId = mjpg ? "00dc" : "00db";
  header.rate = m_format.framesPerSecond;
  header.sizeImage = ImageSize(m_format);
  header.firstRiffFrames = m_firstRiffFrames;
  header.totalFrames = m_totalFrames;
  header.largestFrame = std::max(m_largestFrame, header.sizeImage);
  header.superIndexRoom = kMostSegments;
  // A view of m_superIndex, which a later push_back may invalidate, so the entries of a Header()
  // result must not be used after EndSegment has added one.
  header.superIndex = m_superIndex;
  return header;
}

void AviStreamWriter::Put(const void* bytes, std::size_t count) {
  if (m_file.Write(bytes, count)) m_written += count;
}

void AviStreamWriter::RewriteSize(std::uint64_t sizeAt) {
  RiffWriter size;
  size.U32(std::uint32_t(m_written - sizeAt - 4));
  m_file.RewriteAt(sizeAt, size.Take());
}

void AviStreamWriter::StartSegment() {
  RiffWriter out;
  const bool first = m_superIndex.empty();
  m_riffSizeAt = m_written + out.Open("RIFF", first ? "AVI " : "AVIX");
  if (first) {
    m_headerAt = m_written + out.Size();
    WriteHeaders(out, Header());
  }
  m_moviSizeAt = m_written + out.Open("LIST", "movi");
  Put(out.Data().data(), out.Size());
  m_segmentIndex.clear();
}

// The segment's own index closes its movi list; the first segment also has the index every
// player reads.
void AviStreamWriter::EndSegment() {
  const AviHeader header = Header();
  RiffWriter out;
  const std::uint64_t indexAt = m_written;
  const std::size_t ix = out.Open("ix00");
  out.U16(2);  // longs per entry
  out.Data().push_back(0);
  out.Data().push_back(kIndexOfChunks);
  out.U32(std::uint32_t(m_segmentIndex.size() / 2));
  out.Tag(header.chunkId);
  out.U64(m_moviSizeAt + 4);  // the entries' offsets start at the movi list's kind
  out.U32(0);
  for (std::uint32_t value : m_segmentIndex) out.U32(value);
  out.Close(ix);
  m_superIndex.push_back({indexAt, std::uint32_t(out.Size()), std::uint32_t(m_segmentIndex.size() / 2)});
  Put(out.Data().data(), out.Size());
  // The movi size is taken after ix00, which belongs to the list, and before idx1, which follows
  // the list inside the RIFF.
  RewriteSize(m_moviSizeAt);
  if (m_superIndex.size() == 1) {
    RiffWriter legacy;
    const std::size_t idx1 = legacy.Open("idx1");
    legacy.Bytes(m_legacyIndex.Data());
    legacy.Close(idx1);
    Put(legacy.Data().data(), legacy.Size());
    m_legacyIndex = {};
  }
  RewriteSize(m_riffSizeAt);
}

bool AviStreamWriter::WriteFrame(std::span<const unsigned char> frame) {
  if (Error() || !IsOpen()) return false;
  const std::uint64_t frameBytes = kChunkHeaderBytes + frame.size() + (frame.size() & 1);
  if (frameBytes > m_segmentBytes / 2) {
    m_error = EFBIG;
    return false;
  }
  if (!m_segmentIndex.empty() && m_written - m_riffSizeAt + frameBytes > m_segmentBytes) {
    // m_superIndex lacks the open segment: with 255 closed and the 256th open, another would
    // outgrow the room reserved in the header. The error set here also makes Commit refuse.
    if (m_superIndex.size() + 1 >= kMostSegments) {
      m_error = EFBIG;
      return false;
    }
    EndSegment();
    StartSegment();
  }
  const char* chunkId = m_format.compression == kAviMjpg ? "00dc" : "00db";
  const std::uint64_t chunkAt = m_written;
  const std::uint32_t size = std::uint32_t(frame.size());
  const unsigned char header[8] = {static_cast<unsigned char>(chunkId[0]), static_cast<unsigned char>(chunkId[1]),
                                   static_cast<unsigned char>(chunkId[2]), static_cast<unsigned char>(chunkId[3]),
                                   static_cast<unsigned char>(size),       static_cast<unsigned char>(size >> 8),
                                   static_cast<unsigned char>(size >> 16), static_cast<unsigned char>(size >> 24)};
  Put(header, sizeof header);
  Put(frame.data(), frame.size());
  if (frame.size() & 1) Put("", 1);
  // For the first frame chunkAt is m_moviSizeAt + 8, so this entry is 12 and points at the data,
  // while the idx1 entry below is 4 and points at the chunk's header.
  m_segmentIndex.push_back(std::uint32_t(chunkAt + kChunkHeaderBytes - (m_moviSizeAt + 4)));
  m_segmentIndex.push_back(std::uint32_t(frame.size()));
  if (m_superIndex.empty()) {
    m_legacyIndex.Tag(chunkId);
    m_legacyIndex.U32(kAviKeyFrame);
    m_legacyIndex.U32(std::uint32_t(chunkAt - (m_moviSizeAt + 4)));
    m_legacyIndex.U32(std::uint32_t(frame.size()));
    ++m_firstRiffFrames;
  }
  ++m_totalFrames;
  m_largestFrame = std::max(m_largestFrame, std::uint32_t(frame.size()));
  return !Error();
}

bool AviStreamWriter::Commit() {
  if (Error() || !IsOpen()) return false;
  // EndSegment must come first: it adds the last super index entry, which Header() then hands to
  // the rewrite.
  EndSegment();
  RiffWriter header;
  WriteHeaders(header, Header());
  m_file.RewriteAt(m_headerAt, header.Take());
  return !m_error && m_file.Commit();
}

}  // namespace kv
