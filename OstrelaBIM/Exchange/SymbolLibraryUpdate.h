#pragma once
// The update of a 3D symbol library: an update file (same layout as the library) whose blocks win
// over the library's, merged into a model's blocks and folded into the library file.
#include "Platform/Core/String.h"

class CBlockTable;

// Loads the file into the fresh table; false, the table as it was, when the file cannot be read
// as a block table.
bool LoadSymbolLibrary(const CString& path, CBlockTable& table);

// With an update file that exists and loads: its blocks are merged into `blocks` (those of names
// `blocks` holds stay out), and the library file is rewritten to hold every block of the update
// plus the library's blocks whose names the update lacks. The rewrite is complete on disk before
// the old library and the update go to the trash, and only then takes the library's place. A
// missing or unreadable update changes nothing. A failed write throws the file exception.
void ApplySymbolLibraryUpdate(CBlockTable& blocks, const CString& libraryPath, const CString& updatePath);
