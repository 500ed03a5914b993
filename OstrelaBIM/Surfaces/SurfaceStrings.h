#pragma once
// Texts of the surfaces, found in the current module's string table (so a language library can
// translate them) and otherwise in the surfaces' own Spanish table.
#include <span>

#include "Platform/Core/Module.h"

namespace surface_ids {
inline constexpr UINT kModel = 12104;
inline constexpr UINT kShafts = 12117;
inline constexpr UINT kSolidRendering = 12123;
inline constexpr UINT kLongitudinalLines = 12125;
inline constexpr UINT kTransversalLines = 12126;
inline constexpr UINT kContourLines = 12127;
inline constexpr UINT kAuxiliaryLines = 12128;
inline constexpr UINT kSpacing = 12129;
inline constexpr UINT kExternalLines = 12152;
inline constexpr UINT kContainedEntities = 12153;
inline constexpr UINT kPointInsideSurface = 13037;
inline constexpr UINT kDeleteWholeShaft = 13202;
}  // namespace surface_ids

std::span<const kv::StringEntry> SurfaceStringTable();
// The text of id: the current module's first, then the built-in one; empty when neither has it.
const char* SurfaceString(UINT id);
