#pragma once
// Hexadecimal digits, as the formats that write a byte as two of them (escaped file names,
// addresses, colours, digests) write and read them.
#include <string>

namespace kv {

// The byte as two upper-case hexadecimal digits at the end of out.
inline void AppendHexByte(std::string& out, unsigned char byte) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 15];
}

// The value of a hexadecimal digit of either case; -1 for any other character.
constexpr int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace kv
