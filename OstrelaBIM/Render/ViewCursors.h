#pragma once
// The 3D view's cursors: the tools' (500 + the tool's number), the snap modes' (610 to 618), the
// view-point icon's (603) and the clipping box handle's (604), made from the pictures of
// res/cursors, every hot spot at (15, 15).
#include "Platform/Ui/Cursor.h"

inline constexpr POINT kViewCursorHotSpot{15, 15};

// Null for an id the view has no picture of.
HCURSOR LoadViewCursor(int id);
