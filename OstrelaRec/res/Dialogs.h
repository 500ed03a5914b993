#pragma once
// Shapes shared by the dialog templates of every language: the window styles and the animation
// control's style.
#include "Platform/Ui/AnimateCtrl.h"
#include "Platform/Ui/DialogTemplate.h"
#include "Platform/Ui/ListCtrl.h"
#include "Platform/Ui/Messages.h"

namespace rec {

inline constexpr DWORD kModalDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
inline constexpr DWORD kAnimationStyle = ACS_CENTER | ACS_TRANSPARENT;

// A control made hidden (templates' items are visible unless they say otherwise).
constexpr kv::DialogItem Hidden(kv::DialogItem item) {
  item.style &= ~WS_VISIBLE;
  return item;
}

}  // namespace rec
