#pragma once
// The user's preferences of the 3D control for navigating and showing the cursor and the
// selection: one process-wide set in "Settings\Configuration", read when a model document is
// made and written when the options sheet is accepted.
#include "Platform/Core/Profile.h"

struct CConfigurationOpts {
  int showViewPointIcon = 1;
  int cursorLines = 0;
  int mouseWheelZoomMode = 1;
  int dynamicViewRotationSpeed = 10;
  int navStepsCount = 12;
  int selectionStyle = 1;
  int selectionCursor = 0;
  int minPixelsToDrawVertices = 4;
  int maxSelectionCountToDrawVertices = 200;

  // Each value from the profile, the present one where the profile has none; the view-point
  // icon is then off whatever was stored, until the user turns it on in the options.
  bool Load(const kv::Profile& profile);
  bool Save(const kv::Profile& profile) const;
};

CConfigurationOpts& ConfigurationOpts();
