#pragma once
// A top-level window's placement record (44 bytes): its show state and its normal rectangle, in
// screen coordinates. The layer has no minimised or maximised windows, so a placement read is always
// "shown normal" and the show state of one applied changes nothing.
#include "Platform/Ui/Window.h"

struct WINDOWPLACEMENT {
  UINT length;  // sizeof(WINDOWPLACEMENT); a record of any other length is refused
  UINT flags;
  UINT showCmd;
  POINT ptMinPosition;
  POINT ptMaxPosition;
  RECT rcNormalPosition;
};
static_assert(sizeof(WINDOWPLACEMENT) == 44);

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement);
BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement);
