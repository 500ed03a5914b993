#pragma once
// The owner that a modeless window of a long job keeps disabled while it is up, so that nothing
// else can be started meanwhile: the top-level window above the window's parent.
#include "Platform/Ui/Window.h"

namespace kv {

// Disables the top-level window above parent and answers it; null, changing nothing, when there is
// none or it is disabled already.
HWND DisableTopLevelOwner(CWnd* parent);
// Enables a window that DisableTopLevelOwner answered, when it still is one.
void EnableOwnerAgain(HWND owner);

}  // namespace kv
