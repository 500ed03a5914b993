#pragma once
// Archives over memory for tests of any module: what a store writes, and a load over given bytes.
#include <functional>
#include <vector>

#include "Platform/Core/Archive.h"

namespace kv::test {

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

}  // namespace kv::test
