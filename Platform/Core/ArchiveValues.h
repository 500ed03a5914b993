#pragma once
// Runs of plain values that records keep one after another, read with one look at the archive's
// buffer for the whole run instead of one per value: a project's elements are mostly such runs,
// read by the hundred thousand when it opens.
#include <concepts>
#include <cstring>
#include <type_traits>

#include "Platform/Core/Archive.h"

namespace kv::archive {

// What operator>> reads bitwise (a bool takes a byte of its own there).
template <typename T>
concept PlainValue = std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, long> &&
                     !std::same_as<T, unsigned long>;

// The bytes a run of the values takes in a record: what a record checks its layout against.
template <PlainValue... T>
inline constexpr std::size_t kSizeOfValues = (sizeof(T) + ...);

// Reads the values as `ar >> values...` does; an archive too short throws before any is set.
template <PlainValue... T>
void LoadValues(CArchive& ar, T&... values) {
  // Taken from where the archive holds them, as a record mostly is; copied first only when the run
  // crosses the end of what is held.
  BYTE bytes[kSizeOfValues<T...>];
  const BYTE* next = ar.TakeHeld(sizeof bytes);
  if (!next) {
    ar.EnsureRead(bytes, sizeof bytes);
    next = bytes;
  }
  ((std::memcpy(&values, next, sizeof values), next += sizeof values), ...);
}

// Writes the bytes `ar << values...` writes, handed to the archive's buffer at once.
template <PlainValue... T>
void StoreValues(CArchive& ar, const T&... values) {
  BYTE bytes[kSizeOfValues<T...>];
  BYTE* next = bytes;
  ((std::memcpy(next, &values, sizeof values), next += sizeof values), ...);
  ar.Write(bytes, sizeof bytes);
}

}  // namespace kv::archive
