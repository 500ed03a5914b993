#pragma once
// A file written piece by piece into a temporary file beside it and renamed over it at the end,
// so a reader sees the old file or the new one, never half of it.
#include <cstddef>
#include <string>

#include "Platform/Core/String.h"

namespace kv {

class AtomicFileWriter {
 public:
  // Creates the temporary file (and the folders on the way); IsOpen tells whether it could.
  explicit AtomicFileWriter(const CString& path);
  // Without a successful Commit the temporary file is removed and the old file stays.
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  bool IsOpen() const { return m_fd >= 0; }
  bool Write(const void* bytes, std::size_t count);
  // Flushes to the disk and renames the file over the path; false (old file kept) on any failure,
  // an earlier failed Write included.
  bool Commit();

 private:
  std::string m_target;
  std::string m_temp;
  int m_fd = -1;
  bool m_failed = false;
};

}  // namespace kv
