#pragma once
// The tools' own texts: menu items and messages, found in the current module's string table (a
// language library may translate them) and otherwise in the built-in Spanish table.
#include "Platform/Core/Types.h"

namespace tool_texts {
inline constexpr UINT kPointOffPlane = 13021, kNoShaftHost = 13022, kNoDropPanelHost = 13023,
                      kNoDirectionHost = 13025, kNoLoadHost = 13026, kNoSelection = 13214, kNoShortestSegment = 13215,
                      kExplodeComplex = 13238, kAddToBlockQuestion = 13244, kBlockRedefined = 13245,
                      kCoincidentConnectionPoints = 13246;
inline constexpr UINT kRefPointPopup = 10101, kOptionsPopup = 10102, kFixRotationPopup = 10103, kPointRulesPopup = 10104,
                      kFixScalePopup = 10105, kSelectListedPopup = 10106, kPropertiesOfListedPopup = 10107;
}  // namespace tool_texts

const char* ToolText(UINT id);
