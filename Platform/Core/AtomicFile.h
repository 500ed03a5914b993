#pragma once
// A file written piece by piece into a temporary file beside it and renamed over it at the end,
// so a reader sees the old file or the new one, never half of it; its bytes are on the disk before
// the rename, so a crash leaves one of the two whole.
//
// The temporary file is the path followed by ".tmp" and six letters or digits (a name too long
// for that is cut first, so that the temporary name fits the folder's limit). Its writer holds an
// exclusive advisory lock (flock) on it from the moment it is made until it is renamed or removed;
// the system lets the lock go when the process ends, however it ends. A process killed before its
// rename leaves the file behind unlocked, which is how RemoveAbandonedTemporaries tells it from
// the file of a writer still at work, in this process or another.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/File.h"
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
  // Large files are written by a thread of their own while the caller produces the rest, and the
  // disk is made to take each part as it comes: the flush before the rename waits for little.
  bool Write(const void* bytes, std::size_t count);
  // Replaces bytes already written at an offset from the start (a header whose counts are known
  // only at the end); done by Commit once everything is written, before the flush.
  void RewriteAt(std::uint64_t offset, std::vector<BYTE> bytes);
  // Flushes to the disk and renames the file over the path; false (old file kept) on any failure,
  // an earlier failed Write included. The replaced file is let go by the closing thread
  // (BackgroundClose.h), which frees its blocks.
  bool Commit();
  // The system's error number of the first failure; 0 while there is none.
  int Error() const { return m_error; }

 private:
  struct Writer;
  void Fail(int error);
  void HandOver();
  void ReleaseLock();

  std::string m_target;
  std::string m_temp;
  int m_fd = -1;
  int m_lock = -1;  // the same open file as m_fd, holding its lock past m_fd's close to the rename
  int m_error = 0;
  std::vector<BYTE> m_piece;  // bytes not handed over yet
  std::unique_ptr<Writer> m_writer;  // from the first full piece on
  std::vector<std::pair<std::uint64_t, std::vector<BYTE>>> m_rewrites;
};

// Removes the temporary files that writers of path killed before their rename left beside it:
// files named as the writers name theirs whose lock can be taken, so that no writer holds them.
// Links, folders and any other name are left alone.
void RemoveAbandonedTemporaries(const CString& path);

}  // namespace kv

// A CFile over an AtomicFileWriter, for archives: what they store appears at the path on Commit.
// Failures throw the file exception of their cause; there is no reading nor seeking.
class CAtomicFile : public CFile {
 public:
  explicit CAtomicFile(const char* path);  // throws CFileException
  void Write(const void* buffer, UINT count) override;
  void Commit();

 private:
  [[noreturn]] void Throw() const;
  kv::AtomicFileWriter m_writer;
};
