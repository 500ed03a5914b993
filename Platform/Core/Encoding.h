#pragma once
// Conversions at the edges: every string inside the system holds Windows-1252 bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace kv {

// Each byte maps to one code point; the five bytes Windows-1252 leaves undefined map to the C1
// code point of the same value, so every byte round-trips.
std::string Cp1252ToUtf8(std::string_view text);

// Characters without a Windows-1252 byte, and malformed sequences, become '?'.
std::string Utf8ToCp1252(std::string_view text);
// The same into out (text must not view it), whose storage is reused: a reader walking many
// nodes allocates once.
void Utf8ToCp1252(std::string_view text, std::string& out);

// File names: a Linux name is any bytes, most often UTF-8. A name held as Windows-1252 keeps each
// character that has a Windows-1252 byte as that byte, exactly as Utf8ToCp1252 gives it, and each
// other byte (of a character outside Windows-1252, of a sequence that is not UTF-8, and the bytes
// of U+0081 itself) as the byte 0x81, which Windows-1252 leaves undefined, and the byte's value in
// two hexadecimal digits: "\x81" "CE" "\x81" "A9" for the bytes of a Greek omega. Reading it back
// gives the name's own bytes; a 0x81 not followed by two digits of a value from 0x80 up stands for
// itself, as Cp1252ToUtf8 takes it. Case changes of the text leave it readable.
std::string FileNameToCp1252(std::string_view bytes);
std::string Cp1252ToFileName(std::string_view text);
// The text as UTF-8 to be shown, the file names in it with their own characters: what
// Cp1252ToFileName gives, with each byte that is not part of a UTF-8 sequence shown as U+FFFD.
std::string Cp1252ToShownUtf8(std::string_view text);

// The length of the text's leading run of ASCII bytes. ASCII reads the same in UTF-8 and in
// Windows-1252, so such text passes between them unconverted.
std::size_t AsciiPrefix(std::string_view text);

// The code point a Windows-1252 byte stands for, and the byte for a code point ('?' when none).
char32_t Cp1252ToCodePoint(unsigned char byte);
char CodePointToCp1252(char32_t codePoint);

// The code point of the UTF-8 sequence that starts at text[i] and its length in bytes; 0 when no
// well-formed sequence starts there (overlong forms and values past U+10FFFF included).
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp);

// Whether every byte sequence of the text is well-formed UTF-8 (plain ASCII is).
bool IsUtf8(std::string_view text);

// Windows-1252 text as wide characters, one per byte (the GDI+ text calls).
std::wstring Cp1252ToWide(std::string_view text);

// UTF-16 little-endian text (as wide archive strings store it) to Windows-1252.
std::string Utf16ToCp1252(std::u16string_view text);

}  // namespace kv
