#pragma once
// The OpenGL and edge settings the options sheet shows: filled from a view's device context, the
// driver's formats and the profile, and applied back to the process-wide edge style and the profile.
#include "OstrelaBIM/Document/DocumentDialogs.h"

namespace kv {
class Profile;
}

struct ViewOptionsChanges {
  // "Accelerated" or "Multisample" changed: they take effect at the next start.
  bool needsRestart = false;
  // The edges' width, colour, antialiasing or lighting changed: the cached drawings are stale.
  bool edgesRedrawn = false;
};

void FillViewOptions(HDC dc, const kv::Profile& profile, CViewOptionsFields& fields);
// Writes "Settings\OpenGL" and "Settings\Edges"; the edge style takes the fields, clamped.
ViewOptionsChanges ApplyViewOptions(const kv::Profile& profile, const CViewOptionsFields& fields);
