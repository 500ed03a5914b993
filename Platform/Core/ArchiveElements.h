#pragma once
// How a collection stores one element: strings with their length prefix, object pointers with
// class tags, anything else bitwise, as the framework's collections do.
#include <type_traits>

#include "Platform/Core/Archive.h"

namespace kv::archive {

template <typename T>
constexpr ULONGLONG MinElementSize() {
  if constexpr (std::is_same_v<T, CString>) return 1;
  else if constexpr (std::is_pointer_v<T>) return 2;
  else return sizeof(T);
}

template <typename T>
void StoreElement(CArchive& ar, const T& element) {
  if constexpr (std::is_same_v<T, CString>) ar << element;
  else if constexpr (std::is_pointer_v<T>) ar << static_cast<const CObject*>(element);
  else ar.Write(&element, sizeof(T));
}

template <typename T>
void LoadElement(CArchive& ar, T& element) {
  if constexpr (std::is_same_v<T, CString>) ar >> element;
  else if constexpr (std::is_pointer_v<T>) element = static_cast<T>(ar.ReadObject(nullptr));
  else ar.EnsureRead(&element, sizeof(T));
}

}  // namespace kv::archive
