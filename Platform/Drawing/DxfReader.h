#pragma once
// Reads an ASCII drawing-exchange file (versions R12 to 2018) through dxflib into a Drawing: its
// layers with their colours, line types and states, its blocks and the entities of its model
// space, the curves already as polylines. A file that is damaged or cut short is refused whole.
#include <string>
#include <string_view>

#include "Platform/Drawing/Drawing.h"

namespace kv::drawing {

struct ReadResult {
  bool ok = false;
  std::string message;  // why the file was refused (Windows-1252)
};

// The bytes of a file; a path that cannot be read is refused with a message.
ReadResult ReadDxf(std::string_view bytes, Drawing& drawing);
ReadResult ReadDxfFile(const std::string& path, Drawing& drawing);

// Whether a path names the DWG format (by its extension, in any case), which no library on this
// system reads or writes.
bool IsDwgPath(std::string_view path);

// The drawing's unit in metres for a value of the units variable; 1 for none or an unknown one.
double MetresPerUnit(int units);

}  // namespace kv::drawing
