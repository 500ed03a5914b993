#pragma once
// The characters of a drawing-exchange file's texts as the system holds them: Windows-1252, with
// every character it has no byte for kept as the format's own escape \U+XXXX, so our writer,
// which passes texts on as they are, writes back the character the file had.
#include <string>
#include <string_view>

namespace kv::drawing {

// A text of the file (UTF-8 from R2007 on, else Windows-1252 bytes) in Windows-1252: escapes of
// characters it has become theirs, other characters become escapes (beyond the basic plane its
// two UTF-16 halves), malformed UTF-8 becomes '?'.
std::string FileTextToCp1252(std::string_view raw, bool utf8);

}  // namespace kv::drawing
