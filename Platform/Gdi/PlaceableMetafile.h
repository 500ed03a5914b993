#pragma once
// The placeable header other programs read a Windows metafile's size from: 22 bytes in front of
// the metafile, with its bounds in logical units at 1440 units per inch.
#include <vector>

#include "Platform/Core/Geometry.h"
#include "Platform/Core/String.h"
#include "Platform/Core/Types.h"

namespace kv::gdi {

// The metafile with the header in front; false (metafile untouched) when its own header is short
// or its size field disagrees with its bytes.
bool AddPlaceableHeader(std::vector<BYTE>& metafile, const CRect& bounds, WORD handle = 0);
// The metafile file rewritten with the header (through a temporary file renamed over it); 1, or
// 0 when the file cannot be read, is no metafile of its stated size or cannot be written.
int WritePlaceableMetafile(const CString& path, const CRect& bounds, WORD handle = 0);

}  // namespace kv::gdi
