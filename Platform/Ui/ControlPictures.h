#pragma once
// Pictures on controls: a static of style SS_ICON or SS_BITMAP shows the icon or bitmap it was
// given (STM_SETICON, STM_SETIMAGE) at its top left, at the picture's own size; a push button
// shows its picture (BM_SETIMAGE) beside its text. The caller keeps the pictures alive, except the
// icon an SS_ICON static of a template names in its text ("#1"): it loads that one from the current
// module when it is created, at 32 x 32, and owns it.
#include "Platform/Ui/Icon.h"
#include "Platform/Ui/Window.h"

constexpr UINT STM_SETICON = 0x0170;
constexpr UINT STM_GETICON = 0x0171;
constexpr UINT STM_SETIMAGE = 0x0172;
constexpr UINT STM_GETIMAGE = 0x0173;
constexpr UINT BM_GETIMAGE = 0x00F6;
constexpr UINT BM_SETIMAGE = 0x00F7;

namespace kv {

// The picture messages of statics and buttons; false for other messages.
bool PictureMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

}  // namespace kv
