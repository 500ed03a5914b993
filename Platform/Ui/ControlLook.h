#pragma once
// What a window shows beyond its text and state: the font given with WM_SETFONT, the picture of
// a static or a button and the tool tip. It lives with the handle in the window table, so the copy
// of the layer that sets it and the one that draws the widget see the same. Internal to Platform/Ui.
#include "Platform/Gdi/GdiTypes.h"
#include "Platform/Ui/Icon.h"
#include "Platform/Ui/Messages.h"

namespace kv {

struct ControlLook {
  HFONT font = nullptr;  // the caller keeps the font alive, as on the original platform
  LOGFONT logFont{};     // its description, taken when it was given
  HICON icon = nullptr;  // the caller keeps pictures alive too
  IconPtr templateIcon;  // the icon a template's ICON static loaded for itself
  HBITMAP bitmap = nullptr;
  CString toolTip;
};

}  // namespace kv
