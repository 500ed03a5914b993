#include "OstrelaBIM/Render/FloatingBarPlacement.h"

#include <cstdio>

#include "Platform/Core/Profile.h"

namespace {

constexpr const char* kSection = "Settings";
constexpr const char* kEntry = "FloatingBarPos";
constexpr const char* kFormat = "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d";

}  // namespace

bool ReadFloatingBarPlacement(const kv::Profile& profile, WINDOWPLACEMENT& placement) {
  const CString text = profile.GetProfileString(kSection, kEntry, "");
  if (text.IsEmpty()) return false;
  WINDOWPLACEMENT read{};
  if (std::sscanf(text, kFormat, &read.flags, &read.showCmd, &read.ptMinPosition.x, &read.ptMinPosition.y,
                  &read.ptMaxPosition.x, &read.ptMaxPosition.y, &read.rcNormalPosition.left,
                  &read.rcNormalPosition.top, &read.rcNormalPosition.right, &read.rcNormalPosition.bottom) != 10)
    return false;
  read.length = sizeof(WINDOWPLACEMENT);
  placement = read;
  return true;
}

bool WriteFloatingBarPlacement(const kv::Profile& profile, const WINDOWPLACEMENT& placement) {
  CString text;
  text.Format(kFormat, placement.flags, placement.showCmd, int(placement.ptMinPosition.x),
              int(placement.ptMinPosition.y), int(placement.ptMaxPosition.x), int(placement.ptMaxPosition.y),
              int(placement.rcNormalPosition.left), int(placement.rcNormalPosition.top),
              int(placement.rcNormalPosition.right), int(placement.rcNormalPosition.bottom));
  return profile.WriteProfileString(kSection, kEntry, text);
}
