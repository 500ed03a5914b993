#pragma once
// Texts of the projection and the SketchUp exchange, found in the current module's string table
// (so a language library can translate them) and otherwise in the exchange's own Spanish table.
#include <span>

#include "Platform/Core/Module.h"
#include "Platform/Core/String.h"

namespace exchange_ids {
inline constexpr UINT kProjectionTitle = 10206;
inline constexpr UINT kDateLine = 15015;
inline constexpr UINT kTimeLine = 15016;
// The SketchUp import options.
inline constexpr UINT kMaterialsLine = 12166;
inline constexpr UINT kNorthLine = 12167;
// The SketchUp export.
inline constexpr UINT kCentreQuestion = 13225;
inline constexpr UINT kExportingEntities = 15044;
inline constexpr UINT kSavingFile = 15045;
// The SketchUp import.
inline constexpr UINT kCancelQuestion = 13231;
inline constexpr UINT kDownloading = 15036;
inline constexpr UINT kDownloadBytes = 15037, kDownloadKilobytes = 15038, kDownloadMegabytes = 15039,
                      kDownloadGigabytes = 15040;
inline constexpr UINT kLoadingEntities = 15041, kLoadingFaces = 15042, kLoadingEdges = 15043;
inline constexpr UINT kProcessing = 15048;
// No SketchUp library on this platform.
inline constexpr UINT kSketchUpImportUnavailable = 15060;
inline constexpr UINT kSketchUpExportUnavailable = 15061;
inline constexpr UINT kDownloadFailed = 15062;
}  // namespace exchange_ids

// The exchange's built-in table, for the string table of the module that links it.
std::span<const kv::StringEntry> ExchangeStringTable();
// The text of id: the current module's first, then the built-in one; empty when neither has it.
CString ExchangeString(UINT id);
