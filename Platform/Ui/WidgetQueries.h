#pragma once
// What only the toolkit knows about a window: where the mouse is over it and which font it draws
// its text with. Headless windows answer from their defaults.
#include <functional>

#include "Platform/Core/Geometry.h"
#include "Platform/Core/String.h"
#include "Platform/Ui/Messages.h"

namespace kv {

// The mouse position in the window's client coordinates; false without a widget.
bool MousePositionIn(HWND window, CPoint& point);

// The face and point size of the window's text ("MS Shell Dlg", 8 without a widget).
void WindowFont(HWND window, CString& face, int& points);

// While set, the keypad's decimal key types the given text into every editable text box instead of
// its own character; an empty function gives the key back its own character.
void SetKeypadDecimalText(std::function<CString()> text);
bool KeypadDecimalTextSet();

}  // namespace kv
