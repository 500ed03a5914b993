#pragma once
// The model's record in a host's file, loaded and stored through a descriptor as the host hands
// one over (a file in memory here).
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "Platform/Core/tests/ArchiveBytes.h"

namespace bim::test {

inline int FileWith(const std::uint8_t* data, std::size_t size) {
  const int fd = ::memfd_create("record", 0);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n <= 0) break;
    done += std::size_t(n);
  }
  ::lseek(fd, 0, SEEK_SET);
  return fd;
}

inline std::vector<BYTE> StoreHostRecord(CIGDoc& doc) {
  const int fd = ::memfd_create("stored", 0);
  kv::test::CheckOrAbort(doc.SerializeHostFile(fd, 0), "a loaded model stores");
  std::vector<BYTE> bytes(std::size_t(::lseek(fd, 0, SEEK_END)));
  ::lseek(fd, 0, SEEK_SET);
  kv::test::CheckOrAbort(::read(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size()), "the record reads back");
  ::close(fd);
  return bytes;
}

inline bool LoadHostRecord(CIGDoc& doc, const std::uint8_t* data, std::size_t size) {
  const int fd = FileWith(data, size);
  const bool loaded = doc.SerializeHostFile(fd, 1);
  ::close(fd);
  return loaded;
}

}  // namespace bim::test
