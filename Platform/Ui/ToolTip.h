#pragma once
// A window's tool tip: the text the toolkit shows while the pointer rests on the window. The window
// keeps it, so it can be read back whether or not a widget shows it.
#include "Platform/Core/String.h"
#include "Platform/Ui/Messages.h"

namespace kv {

// An empty text removes the tool tip.
void SetToolTip(HWND window, const CString& text);
CString GetToolTip(HWND window);

}  // namespace kv
