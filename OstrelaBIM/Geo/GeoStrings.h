#pragma once
// Texts of the site, found in the current module's string table (so a language library can
// translate them) and otherwise in the site's own Spanish table.
#include <span>

#include "Platform/Core/Module.h"

namespace geo_ids {
// Each hemisphere text holds the full word, a line break and the abbreviation.
inline constexpr UINT kNorth = 10260;
inline constexpr UINT kSouth = 10261;
inline constexpr UINT kEast = 10262;
inline constexpr UINT kWest = 10263;
// The information tree of the site.
inline constexpr UINT kLocation = 14008;
inline constexpr UINT kLatitudeLine = 14009;
inline constexpr UINT kLongitudeLine = 14010;
inline constexpr UINT kHourLine = 14022;
inline constexpr UINT kDateLine = 14023;
inline constexpr UINT kSun = 14024;
inline constexpr UINT kSunPositionLine = 14025;
// The log of the location import.
inline constexpr UINT kImportDateLine = 15015;
inline constexpr UINT kImportTimeLine = 15016;
// The location map dialog: the services' names are 11100 + service id; the tool bar's tips.
inline constexpr UINT kFirstServiceName = 11100;
inline constexpr UINT kFindReference = 11201, kGetReference = 11202;
}  // namespace geo_ids

// The site's built-in table, for the string table of the module that links it.
std::span<const kv::StringEntry> GeoStringTable();
// The text of id: the current module's first, then the built-in one; empty when neither has it.
const char* GeoString(UINT id);
