#pragma once
// Start-up and shut-down of the GDI+ role. Nothing needs starting on Cairo, but callers keep the
// token and pair the calls as they did; a count tells whether anybody still holds one.
#include "Platform/Gdi/Graphics.h"

namespace Gdiplus {

struct GdiplusStartupInput {
  UINT GdiplusVersion = 1;
  void* DebugEventCallback = nullptr;
  BOOL SuppressBackgroundThread = FALSE;
  BOOL SuppressExternalCodecs = FALSE;
};
struct GdiplusStartupOutput {
  void* NotificationHook = nullptr;
  void* NotificationUnhook = nullptr;
};

// Ok with a fresh token; InvalidParameter without a token or for a version other than 1.
Status GdiplusStartup(UINT_PTR* token, const GdiplusStartupInput* input, GdiplusStartupOutput* output);
// Gives the token back; an unknown or zero token is ignored.
void GdiplusShutdown(UINT_PTR token);
// Tokens handed out and not given back.
int GdiplusOpenTokens();

}  // namespace Gdiplus
