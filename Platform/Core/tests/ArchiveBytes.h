#pragma once
// Archives over memory for tests of any module: what a store writes, and a load over given bytes.
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "Platform/Core/Archive.h"
#include "Platform/Core/Exception.h"
#include "Platform/Core/File.h"

namespace kv::test {

// Bytes in memory that a file hands out only through Read, as a file on disk does: a load over it
// goes through the archive's buffer, where a memory file is read in place.
class StreamedMemFile : public CMemFile {
 public:
  using CMemFile::CMemFile;
  const BYTE* BytesAhead(ULONGLONG& /*count*/) const override { return nullptr; }
};

inline std::vector<BYTE> StoreBytes(const std::function<void(CArchive&)>& write) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
  }
  return file.Detach();
}

inline void LoadBytes(const std::vector<BYTE>& bytes, const std::function<void(CArchive&)>& read) {
  CMemFile file(bytes.data(), UINT(bytes.size()));
  CArchive ar(&file, CArchive::load);
  read(ar);
}

// A load of outside bytes (fuzz targets): false when the reader ends in the archive's error.
inline bool TryLoadBytes(const BYTE* data, std::size_t size, const std::function<void(CArchive&)>& read) {
  CMemFile file(data, UINT(size));
  CArchive ar(&file, CArchive::load);
  try {
    read(ar);
  } catch (CArchiveException&) {
    return false;
  }
  return true;
}

// A fuzz target's own check: a broken promise is a crash the fuzzer keeps, with what broke.
inline void CheckOrAbort(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// A load over the bytes after `skip` bytes already read, through a buffer of bufferSize bytes: by
// skip a test moves where the buffer's end falls in what it reads.
inline void LoadBytesAfter(std::size_t skip, const std::vector<BYTE>& bytes, UINT bufferSize,
                           const std::function<void(CArchive&)>& read) {
  std::vector<BYTE> shifted(skip, 0);
  shifted.insert(shifted.end(), bytes.begin(), bytes.end());
  StreamedMemFile file(shifted.data(), UINT(shifted.size()));
  CArchive ar(&file, CArchive::load, bufferSize);
  std::vector<BYTE> skipped(skip);
  if (skip) ar.EnsureRead(skipped.data(), UINT(skip));
  read(ar);
}

}  // namespace kv::test
