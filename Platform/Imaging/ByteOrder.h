#pragma once
// Reading the little-endian (and JPEG's big-endian) fields of picture file headers.
#include "Platform/Core/Types.h"

namespace kv {

inline unsigned LittleEndianWord(const BYTE* at) { return unsigned(at[0]) | unsigned(at[1]) << 8; }
inline unsigned BigEndianWord(const BYTE* at) { return unsigned(at[0]) << 8 | unsigned(at[1]); }
inline unsigned LittleEndianDword(const BYTE* at) { return LittleEndianWord(at) | LittleEndianWord(at + 2) << 16; }

}  // namespace kv
