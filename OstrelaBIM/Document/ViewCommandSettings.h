#pragma once
// The process-wide settings the view commands keep in "Settings\Configuration": how the tools
// draw lines through the cursor and the size of the selection tool's cursor.
#include "Platform/Core/Profile.h"

inline constexpr const char* kConfigurationSection = "Settings\\Configuration";

struct CViewCommandSettings {
  // 0 none, 1 along the model axes, 2 along the screen axes.
  int cursorLines = 0;
  // 0, 1 or 2: an 8, 12 or 16 pixel cursor.
  int selectionCursor = 0;
};

CViewCommandSettings& ViewCommandSettings();
// Reads both from the profile; a value out of range falls back on 0.
void LoadViewCommandSettings(const kv::Profile& profile);
