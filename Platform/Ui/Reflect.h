#pragma once
// Notifications reflected to the control that sent them: before a parent handles a control's
// WM_COMMAND or WM_NOTIFY, it sends the control WM_REFLECT_BASE plus that message with the same
// arguments. A control that answers non-zero has handled it, and the parent does nothing more.
#include "Platform/Ui/Messages.h"

constexpr UINT WM_REFLECT_BASE = 0xBC00;
