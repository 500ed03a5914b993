#pragma once
// Pairs as dxflib takes them, for the checks that run ahead of its reading and must see the file
// as it will.
#include <string_view>

namespace kv::drawing {

// A group 0, and a group 9 too: a header variable's name anywhere else is taken for an object of
// that name.
inline bool StartsLibraryObject(int code) { return code == 0 || code == 9; }

// A value as dxflib keeps it: up to a NUL (it copies the line as a C string), without the line
// ends after it.
inline std::string_view AsLibraryKeepsIt(std::string_view value) {
  value = value.substr(0, value.find('\0'));
  while (!value.empty() && (value.back() == '\r' || value.back() == '\n')) value.remove_suffix(1);
  return value;
}

}  // namespace kv::drawing
