#pragma once
// Texts of the 3D interface's shared kit, found in the current module's string table (so a language
// library can translate them) and otherwise in the kit's own Spanish table.
#include <span>

#include "Platform/Core/Module.h"

namespace bimui {

inline constexpr UINT IDS_YES_NO = 10257;  // "Si", a line feed, "No"
// 17500 + index: the names of the first nine colours of the table; then "Elegir otro...".
inline constexpr UINT IDS_FIRST_COLOR_NAME = 17501, IDS_CHOOSE_OTHER_COLOR = 17510;

// The kit's built-in table, for the string table of the module that links the kit.
std::span<const kv::StringEntry> UiStringTable();
// The text of id: the current module's first, then the built-in one; null when neither has it.
const char* UiString(UINT id);

}  // namespace bimui
