#pragma once
// Object arrays of the framework's archive (count, then each object with its class tag) held as
// owning vectors. A load reads the whole array into a fresh vector: a count beyond the bytes left,
// a reference to an object read before, a null object or an object of another class is the archive's
// error, and nothing is kept.
#include <memory>
#include <vector>

#include "Platform/Core/Archive.h"
#include "Platform/Core/Exception.h"

namespace kv::archive {

template <typename T>
void StoreOwned(CArchive& ar, const std::vector<std::unique_ptr<T>>& objects) {
  ar.WriteCount(objects.size());
  for (const auto& object : objects) ar.WriteObject(object.get());
}

template <typename T>
std::vector<std::unique_ptr<T>> LoadOwned(CArchive& ar) {
  std::vector<std::unique_ptr<T>> objects;
  // Each object has one owner: a tag naming an object read before is malformed.
  ar.RefuseObjectReferences();
  const ULONGLONG count = ar.ReadCount();
  ar.CheckCount(count, sizeof(WORD));
  objects.reserve(count);
  for (ULONGLONG i = 0; i < count; ++i) {
    std::unique_ptr<T> object(static_cast<T*>(ar.ReadObject(T::GetThisClass())));
    if (!object) AfxThrowArchiveException(CArchiveException::badIndex);
    objects.push_back(std::move(object));
  }
  return objects;
}

}  // namespace kv::archive
