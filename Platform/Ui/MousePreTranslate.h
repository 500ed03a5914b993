#pragma once
// Mouse input passes the windows' PreTranslateMessage before the widget under it handles it, as
// keys already do in dialogs: from the window hit up to its top-level window, the first window
// that takes the message ends it. Before each mouse message, moves too, the window under the
// pointer is sent WM_SETCURSOR. Internal to Platform/Ui: the runtime installs it.
namespace kv {

void InstallMousePreTranslation();
void RemoveMousePreTranslation();

}  // namespace kv
