#pragma once
// Hexadecimal digits, as the formats that write a byte as two of them (escaped file names,
// addresses, colours, digests) read them back.

namespace kv {

// The value of a hexadecimal digit of either case; -1 for any other character.
constexpr int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace kv
