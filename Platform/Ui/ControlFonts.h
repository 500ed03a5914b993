#pragma once
// Fonts of windows: WM_SETFONT gives a window a font by handle (CWnd::SetFont), WM_GETFONT answers
// it (CWnd::GetFont). A window given none answers the default GUI font. The widget shows the
// font's face, size, weight, slant and underline.
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/Window.h"

namespace kv {

// The window procedure's part for WM_SETFONT and WM_GETFONT.
LRESULT FontMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The point size a font description shows at on the screen (96 pixels per inch).
int FontPointSize(const LOGFONT& font);

}  // namespace kv
