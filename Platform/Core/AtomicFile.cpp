#include "Platform/Core/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

#include "Platform/Core/BackgroundClose.h"
#include "Platform/Core/Path.h"

namespace kv {

namespace {

// A large file goes to its writing thread in pieces of this size: few system calls, and the disk
// gets the first bytes while the last are still being produced.
constexpr std::size_t kPiece = std::size_t(1) << 20;
// Pieces that may wait for the writing thread before the producer waits too: a slow disk does not
// fill the memory with a whole file.
constexpr std::size_t kMostWaiting = 32;

// 0, or the error number of the failure.
int WriteAll(int fd, const BYTE* data, std::size_t count) {
  while (count) {
    const ssize_t put = ::write(fd, data, count);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    if (put == 0) return ENOSPC;
    data += put;
    count -= std::size_t(put);
  }
  return 0;
}

// The same at an offset, leaving the file's position where it is.
int WriteAllAt(int fd, const BYTE* data, std::size_t count, off_t offset) {
  while (count) {
    const ssize_t put = ::pwrite(fd, data, count, offset);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    if (put == 0) return ENOSPC;
    data += put;
    count -= std::size_t(put);
    offset += put;
  }
  return 0;
}

constexpr char kTemporarySuffix[] = ".tmpXXXXXX";
constexpr std::size_t kUniqueLetters = 6;  // the X's mkostemp replaces with letters and digits
// Tries at a new temporary file when other processes' cleanings keep taking the one made.
constexpr int kMostAttempts = 8;

// Whether name (relative to the folder descriptor at) is still the file open as fd.
bool NamesTheFile(int at, const char* name, int fd) {
  struct stat named {}, open {};
  return ::fstatat(at, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(fd, &open) == 0 &&
         named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// A temporary file's name: the prefix, then exactly the letters or digits mkostemp puts.
bool IsTemporaryName(const char* name, const std::string& prefix) {
  if (std::strncmp(name, prefix.c_str(), prefix.size()) != 0) return false;
  const char* unique = name + prefix.size();
  if (std::strlen(unique) != kUniqueLetters) return false;
  return std::all_of(unique, unique + kUniqueLetters, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
}

// The name a temporary file of the file name starts with: the name and ".tmp", the name cut so
// that the whole fits the longest name a folder holds (a name of 254 bytes saves too).
std::string TemporaryPrefix(const std::string& fileName) {
  constexpr std::size_t kLongestName = NAME_MAX, kSuffix = sizeof kTemporarySuffix - 1;
  return fileName.substr(0, kLongestName - kSuffix) + ".tmp";
}

}  // namespace

// The thread that writes the pieces handed over, in order, and has the disk take them as it goes.
// A disk's flush takes a fixed time plus as long as the bytes written since the last one (a virtual
// disk's host writes them only then), and writing back alone does not shorten it: so the thread
// writes every piece waiting and, once it has caught up with the producer, flushes them together.
// While a flush runs the next pieces gather: a slow flush makes the next one larger, not later,
// and the one before the rename finds only what came during the last.
struct AtomicFileWriter::Writer {
  explicit Writer(int file) : fd(file), thread([this] { Run(); }) {}
  ~Writer() { Finish(ECANCELED); }

  // Waits for the pieces handed over (dropped when abandoning: a failure to report instead) and
  // ends the thread; 0 or the first failure.
  int Finish(int abandoning = 0) {
    {
      std::lock_guard lock(mutex);
      ending = true;
      if (!error) error = abandoning;
    }
    wake.notify_one();
    if (thread.joinable()) thread.join();
    return error;
  }

  void Run() {
    std::deque<std::vector<BYTE>> pieces;
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return !waiting.empty() || ending; });
      if (waiting.empty()) return;
      pieces.swap(waiting);
      // The producer fills the room again while these are written.
      taken.notify_one();
      int failure = error;
      lock.unlock();
      for (const std::vector<BYTE>& piece : pieces)
        if (!failure) failure = WriteAll(fd, piece.data(), piece.size());
      lock.lock();
      for (std::vector<BYTE>& piece : pieces) {
        piece.clear();
        spare.push_back(std::move(piece));
      }
      pieces.clear();
      // Only a thread that has caught up with its producer flushes: a slower producer has the disk
      // take its bytes as they come, a faster one is never held up by flushes, and the last bytes
      // are flushed by Commit before the rename.
      if (!failure && waiting.empty() && !ending) {
        lock.unlock();
        if (::fdatasync(fd) != 0) failure = errno;
        lock.lock();
      }
      if (failure && !error) error = failure;
      taken.notify_one();
    }
  }

  const int fd;
  std::mutex mutex;
  std::condition_variable wake;   // to the thread: a piece, or the end
  std::condition_variable taken;  // to the producer: a piece written
  std::deque<std::vector<BYTE>> waiting;
  std::vector<std::vector<BYTE>> spare;  // written pieces, whose room the producer fills again
  int error = 0;
  bool ending = false;
  std::thread thread;  // last: it starts once the rest is made
};

AtomicFileWriter::AtomicFileWriter(const CString& path) : m_target(NativePath(path)) {
  std::error_code error;
  const std::filesystem::path parent = std::filesystem::path(m_target).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, error);
  // Between its making and its lock the file looks abandoned: one that another process's cleaning
  // took (its lock held, or the name gone) is left to it, and another is made. On a file system
  // without locks nothing is ever cleaned, so the file is written unlocked.
  for (int attempt = 0; attempt < kMostAttempts && m_fd < 0 && !m_error; ++attempt) {
    m_temp = (parent / TemporaryPrefix(std::filesystem::path(m_target).filename().string())).string() + "XXXXXX";
    const int fd = ::mkostemp(m_temp.data(), O_CLOEXEC);
    const int lockError = fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
    if (fd < 0) {
      Fail(errno);
    } else if (lockError && lockError != EWOULDBLOCK) {
      m_fd = fd;
    } else if (lockError || !NamesTheFile(AT_FDCWD, m_temp.c_str(), fd)) {
      ::close(fd);
    } else if ((m_lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0)) < 0) {
      Fail(errno);
      ::unlink(m_temp.c_str());
      ::close(fd);
    } else {
      m_fd = fd;
    }
  }
  if (m_fd < 0) Fail(EBUSY);
}

AtomicFileWriter::~AtomicFileWriter() {
  m_writer.reset();
  if (m_fd >= 0) {
    ::close(m_fd);
    ::unlink(m_temp.c_str());
  }
  ReleaseLock();
}

void AtomicFileWriter::ReleaseLock() {
  if (m_lock >= 0) ::close(m_lock);
  m_lock = -1;
}

void AtomicFileWriter::Fail(int error) {
  if (!m_error) m_error = error;
}

bool AtomicFileWriter::Write(const void* bytes, std::size_t count) {
  if (m_fd < 0) Fail(EBADF);
  const auto* data = static_cast<const BYTE*>(bytes);
  while (!m_error && count) {
    if (m_piece.capacity() < kPiece) m_piece.reserve(kPiece);
    const std::size_t n = std::min(count, kPiece - m_piece.size());
    m_piece.insert(m_piece.end(), data, data + n);
    data += n;
    count -= n;
    if (m_piece.size() == kPiece) HandOver();
  }
  return !m_error;
}

void AtomicFileWriter::HandOver() {
  if (!m_writer) {
    try {
      m_writer = std::make_unique<Writer>(m_fd);
    } catch (const std::system_error&) {  // no thread to be had: written here
      Fail(WriteAll(m_fd, m_piece.data(), m_piece.size()));
      m_piece.clear();
      return;
    }
  }
  Writer& writer = *m_writer;
  {
    std::unique_lock lock(writer.mutex);
    writer.taken.wait(lock, [&] { return writer.waiting.size() < kMostWaiting; });
    if (writer.error) {
      Fail(writer.error);
      return;
    }
    writer.waiting.push_back(std::move(m_piece));
    m_piece.clear();
    if (!writer.spare.empty()) {
      m_piece = std::move(writer.spare.back());
      writer.spare.pop_back();
    }
  }
  writer.wake.notify_one();
}

void AtomicFileWriter::RewriteAt(std::uint64_t offset, std::vector<BYTE> bytes) {
  m_rewrites.emplace_back(offset, std::move(bytes));
}

bool AtomicFileWriter::Commit() {
  if (m_fd < 0) {
    Fail(EBADF);
    return false;
  }
  if (m_writer) {
    if (!m_error && !m_piece.empty()) HandOver();
    Fail(m_writer->Finish());
    m_writer.reset();
  } else if (!m_error) {
    Fail(WriteAll(m_fd, m_piece.data(), m_piece.size()));
  }
  m_piece = {};
  for (const auto& [offset, bytes] : m_rewrites)
    if (!m_error) Fail(WriteAllAt(m_fd, bytes.data(), bytes.size(), off_t(offset)));
  m_rewrites.clear();
  // The data and the size that reaches it are all the rename needs on the disk.
  if (!m_error && ::fdatasync(m_fd) != 0) Fail(errno);
  // The lock stays with m_lock: another save's cleaning never takes the file before its rename.
  if (::close(m_fd) != 0) Fail(errno);
  m_fd = -1;
  if (!m_error && ::chmod(m_temp.c_str(), 0644) != 0) Fail(errno);
  // The old file stays held past the rename and is let go by a thread of its own: freeing a large
  // file's blocks takes as long as writing a good part of them, and the rename would wait for it.
  const int old = m_error ? -1 : ::open(m_target.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
  if (!m_error && ::rename(m_temp.c_str(), m_target.c_str()) != 0) Fail(errno);
  if (old >= 0) CloseInBackground(old);
  if (m_error) ::unlink(m_temp.c_str());
  ReleaseLock();
  return !m_error;
}

bool WriteFileAtomically(const CString& path, const std::vector<BYTE>& bytes) {
  AtomicFileWriter file(path);
  return file.Write(bytes.data(), bytes.size()) && file.Commit();
}

void RemoveAbandonedTemporaries(const CString& path) {
  const std::filesystem::path target(NativePath(path));
  const std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
  const std::string prefix = TemporaryPrefix(target.filename().string());
  DIR* listing = ::opendir(folder.c_str());
  if (!listing) return;
  const int at = ::dirfd(listing);
  while (const dirent* entry = ::readdir(listing)) {
    if (!IsTemporaryName(entry->d_name, prefix)) continue;
    // Never waits: neither for a writer's lock nor for the other end of a pipe.
    const int fd = ::openat(at, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat file {};
    // Removed while locked, and only while the name is still this file's: a writer that meets
    // the lock or the name gone makes another file.
    if (::fstat(fd, &file) == 0 && S_ISREG(file.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        NamesTheFile(at, entry->d_name, fd))
      ::unlinkat(at, entry->d_name, 0);
    ::close(fd);
  }
  ::closedir(listing);
}

}  // namespace kv

CAtomicFile::CAtomicFile(const char* path) : m_writer(path) {
  m_strFileName = path;
  if (!m_writer.IsOpen()) Throw();
}

void CAtomicFile::Write(const void* buffer, UINT count) {
  if (!m_writer.Write(buffer, count)) Throw();
}

void CAtomicFile::Commit() {
  if (!m_writer.Commit()) Throw();
}

void CAtomicFile::Throw() const {
  AfxThrowFileException(CFileException::OsErrorToCause(m_writer.Error()), m_writer.Error(), m_strFileName);
}
