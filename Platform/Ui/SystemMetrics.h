#pragma once
// What the system measures of the screen and the mouse: the primary display's size in pixels
// (without a display, the stand-in of Platform/Gdi/ScreenSize.h) and whether the mouse buttons are
// swapped (never here: X swaps them itself, so the toolkit already reports the logical button), and
// the width of a vertical scroll bar, the height of a menu bar (the toolkit's, else the classic
// 20 pixels) and the width of a sunken window edge (the classic 2 pixels).
constexpr int SM_CXSCREEN = 0, SM_CYSCREEN = 1, SM_CXVSCROLL = 2, SM_CYMENU = 15, SM_SWAPBUTTON = 23, SM_CXEDGE = 45;

// 0 for an index not listed above.
int GetSystemMetrics(int index);
