/*
 * Keeps the view command settings in one object shared by the process and fills it from the
 * profile, where a stored 2 stays and a 3 becomes 0.
 */
#include "OstrelaBIM/Document/ViewCommandSettings.h"

namespace {
int InRange(UINT value, int last) { return int(value) <= last ? int(value) : 0; }
}  // namespace

CViewCommandSettings& ViewCommandSettings() {
  static CViewCommandSettings settings;
  return settings;
}

void LoadViewCommandSettings(const kv::Profile& profile) {
  CViewCommandSettings& settings = ViewCommandSettings();
  settings.cursorLines = InRange(profile.GetProfileInt(kConfigurationSection, "CursorLines", 0), 2);
  settings.selectionCursor = InRange(profile.GetProfileInt(kConfigurationSection, "SelectionCursor", 0), 2);
}
