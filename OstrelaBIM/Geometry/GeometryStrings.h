#pragma once
// Texts of the geometry kernel, found in the current module's string table (so a language library
// can translate them) and otherwise in the kernel's own Spanish table.
#include <span>

#include "Platform/Core/Module.h"

namespace geo {
inline constexpr UINT kIdsMinimumSpace = 12109;
inline constexpr UINT kIdsLowestCoordinate = 12110;
inline constexpr UINT kIdsHighestCoordinate = 12111;
inline constexpr UINT kIdsDistanceX = 12118;
inline constexpr UINT kIdsDistanceY = 12119;
inline constexpr UINT kIdsDistanceZ = 12120;
inline constexpr UINT kIdsScale = 12170;
inline constexpr UINT kIdsMissingChar = 13028;
inline constexpr UINT kIdsUnknownExpression = 13029;
inline constexpr UINT kIdsExpressionErrorCaption = 13030;
inline constexpr UINT kIdsExpressionError = 13031;
inline constexpr UINT kIdsExpressionErrorEntity = 13032;

// The kernel's built-in table, for the string table of the module that links the kernel.
std::span<const kv::StringEntry> GeometryStringTable();
// The text of id: the current module's first, then the built-in one; empty when neither has it.
const char* GeometryString(UINT id);
}  // namespace geo
