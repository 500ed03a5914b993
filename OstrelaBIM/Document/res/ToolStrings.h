#pragma once
// The tools' display names (string 17100 + tool number), found in the current module's string
// table (so a language library can translate them) and otherwise in the document's Spanish table.
#include <span>

#include "Platform/Core/Module.h"

inline constexpr UINT kIdsFirstToolName = 17100;

// The built-in table, for the string table of the module that links the document.
std::span<const kv::StringEntry> ToolStringTable();
// The text of id: the current module's first, then the built-in one; empty when neither has it.
const char* ToolString(UINT id);
