#pragma once
// Texts copied into a caller's buffer of a given size: zero-filled after the text, and without a
// terminator when the text fills the buffer; nothing for a null buffer or a size of 0 or less.
namespace cad {

void CopiaTextoBuffer(char* buffer, int size, const char* text);

}  // namespace cad
