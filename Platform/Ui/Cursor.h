#pragma once
// Cursors made from pictures, as a program's cursor resources are: a PNG and its hot spot. The
// handles live as long as the process, like loaded cursor resources.
#include <span>
#include <string_view>

#include "Platform/Core/Geometry.h"
#include "Platform/Ui/Messages.h"

// A standard cursor by its name (IDC_CROSS...), which needs no application object; the arrow for
// an unknown name.
HCURSOR StandardCursor(LPCTSTR name);

// Null when the bytes are not a picture.
HCURSOR CreateCursorFromPng(std::span<const unsigned char> png, POINT hotSpot);
// The cursor of the picture "res/cursors/<id>.png" that a module embeds, made at its first use;
// null when the module holds no such picture.
HCURSOR LoadEmbeddedCursor(std::string_view module, int id, POINT hotSpot);

struct ICONINFO {
  BOOL fIcon;
  DWORD xHotspot;
  DWORD yHotspot;
};
// The hot spot of a cursor (a standard one: its top-left corner); FALSE for a null handle.
BOOL GetIconInfo(HCURSOR cursor, ICONINFO* info);

// The pointer's position on the screen; FALSE without a display.
BOOL GetCursorPos(LPPOINT point);
// The window under a point of the screen (the innermost one); null for none or without a display.
HWND WindowFromPoint(POINT point);

namespace kv {
// What a window whose handlers set no cursor shows over its client area (its class cursor): each
// widget's own, as the toolkit draws it (the arrow, the text cursor over an edit).
void ShowClassCursor();
}  // namespace kv
