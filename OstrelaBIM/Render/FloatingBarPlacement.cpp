/*
 * Keeps the window placement of a floating bar as one line of text in the profile and judges
 * whether a placement is usable on the screen. Reading and writing share one format, so the ten
 * numbers must keep their order and count in both.
 */
#include "OstrelaBIM/Render/FloatingBarPlacement.h"

#include <algorithm>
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
  // Parsed into a local copy, so an absent or incomplete entry leaves the caller's placement
  // untouched.
  WINDOWPLACEMENT read{};
  if (std::sscanf(text, kFormat, &read.flags, &read.showCmd, &read.ptMinPosition.x, &read.ptMinPosition.y,
                  &read.ptMaxPosition.x, &read.ptMaxPosition.y, &read.rcNormalPosition.left,
                  &read.rcNormalPosition.top, &read.rcNormalPosition.right, &read.rcNormalPosition.bottom) != 10)
    return false;
  // The length is not part of the text and is filled in after parsing.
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

// Keeps the top left corner and sets the size to the bar's, even when the answer is false.
bool FitFloatingBarPlacement(WINDOWPLACEMENT& placement, CSize barSize, CSize screen) {
  RECT& normal = placement.rcNormalPosition;
  normal.right = normal.left + barSize.cx;
  normal.bottom = normal.top + barSize.cy;
  const LONG shownWidth = std::min<LONG>(normal.right, screen.cx) - std::max<LONG>(normal.left, 0);
  const LONG shownHeight = std::min<LONG>(normal.bottom, screen.cy) - std::max<LONG>(normal.top, 0);
  // For a bar of 200 x 40 on a screen 1920 wide, left = 1800 shows 120 pixels and passes, while
  // left = 1820 shows exactly half, 100, and fails. Half the height is enough, but a top of 0 is
  // refused.
  return normal.top > 0 && shownWidth > barSize.cx / 2 && shownHeight >= barSize.cy / 2;
}
