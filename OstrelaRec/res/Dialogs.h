#pragma once
// Shapes shared by the dialog templates of every language: the window styles and the class name
// of the animation control.
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/Messages.h"

namespace rec {

inline constexpr DWORD kModalDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
inline constexpr const char* kAnimateClass = "SysAnimate32";

// A control made hidden (templates' items are visible unless they say otherwise).
constexpr kv::DialogItem Hidden(kv::DialogItem item) {
  item.style &= ~WS_VISIBLE;
  return item;
}

}  // namespace rec
