#pragma once
// The styles the small input dialogs' templates share, and the format of their numbers.
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/DialogTemplate.h"

namespace small_dialogs {
inline constexpr DWORD kNumber = ES_AUTOHSCROLL | WS_TABSTOP, kReadOnly = ES_AUTOHSCROLL | ES_READONLY;
inline constexpr DWORD kStyle = DS_SETFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU;
inline constexpr DWORD kSpin = UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
// Numbers in the user's decimal separator.
inline constexpr LONG kUserDecimal = 2;
}  // namespace small_dialogs
