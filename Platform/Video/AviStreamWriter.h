#pragma once
// An AVI file of one video stream written frame by frame while a recording goes on: frames go to
// the disk as they come, the indexes and the final counts at the end. Past a gigabyte the file
// goes on in further RIFF segments with their own indexes (OpenDML), which players of large
// files read; older ones play the first segment. The file appears at its path only when Commit
// succeeds: a failed or abandoned recording leaves the old file.
#include <cstdint>
#include <span>
#include <vector>

#include "Platform/Core/AtomicFile.h"
#include "Platform/Video/RiffWriter.h"

namespace kv {

inline constexpr std::uint32_t kAviMjpg = 'M' | 'J' << 8 | 'P' << 16 | 'G' << 24;

struct AviVideoFormat {
  int width = 0;
  int height = 0;
  std::uint32_t compression = 0;  // kAviRgb (24-bit rows, bottom-up, padded to 4 bytes) or kAviMjpg
  std::uint32_t framesPerSecond = 10;
};

class AviStreamWriter {
 public:
  static constexpr std::uint64_t kSegmentBytes = std::uint64_t(1) << 30;
  // Segments beyond this many are refused (a quarter of a terabyte of video).
  static constexpr std::size_t kMostSegments = 256;

  // `segmentBytes` is the size at which a segment closes; smaller only for tests.
  AviStreamWriter(const CString& path, const AviVideoFormat& format, std::uint64_t segmentBytes = kSegmentBytes);
  AviStreamWriter(const AviStreamWriter&) = delete;
  AviStreamWriter& operator=(const AviStreamWriter&) = delete;

  bool IsOpen() const { return m_file.IsOpen(); }
  // Appends a key frame, coded as the format says; false once anything failed.
  bool WriteFrame(std::span<const unsigned char> frame);
  // Writes the indexes and the final headers and puts the file at the path; false, the old file
  // kept, on any failure.
  bool Commit();
  // The system's error number of the first failure; 0 while there is none.
  int Error() const { return m_error ? m_error : m_file.Error(); }
  std::uint32_t FrameCount() const { return m_totalFrames; }

 private:
  void StartSegment();
  void EndSegment();
  void Put(const void* bytes, std::size_t count);
  void RewriteSize(std::uint64_t sizeAt);
  AviHeader Header() const;

  AtomicFileWriter m_file;
  AviVideoFormat m_format;
  std::uint64_t m_segmentBytes;
  std::uint64_t m_written = 0;  // bytes handed to the file
  std::uint64_t m_headerAt = 0;
  std::uint64_t m_riffSizeAt = 0;
  std::uint64_t m_moviSizeAt = 0;
  std::vector<std::uint32_t> m_segmentIndex;  // offset from the segment's movi list, size; per frame
  std::vector<AviIndexEntry> m_superIndex;
  RiffWriter m_legacyIndex;  // idx1 of the first segment
  std::uint32_t m_firstRiffFrames = 0;
  std::uint32_t m_totalFrames = 0;
  std::uint32_t m_largestFrame = 0;
  int m_error = 0;
};

}  // namespace kv
