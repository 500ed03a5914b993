#include "Platform/Ui/HtmlHelp.h"

#include "Platform/Core/File.h"
#include "Platform/Core/Path.h"
#include "Platform/Core/Shell.h"
#include "Platform/Ui/UiState.h"

HWND HtmlHelp(HWND caller, LPCTSTR file, UINT command, DWORD_PTR data) {
  if (!file || !*file) return nullptr;
  if (const auto& hook = kv::State().htmlHelpHook) {
    hook(file, command, data);
    return caller;
  }
  // The viewer cannot be pointed at a context id: it opens the file at its first page.
  if (!CFile::Exists(file)) return nullptr;
  return kv::OpenWithDesktop(kv::FromNativePath(kv::NativePath(file))) ? caller : nullptr;
}

BOOL CWnd::OnHelpInfo(HELPINFO* info) {
  (void)info;
  return BOOL(Default());
}

namespace kv {

bool RequestHelp(HWND window) {
  if (!IsWindow(window)) return false;
  HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, GetDlgCtrlID(window), window, 0, {0, 0}};
  return ::SendMessage(window, WM_HELP, 0, reinterpret_cast<LPARAM>(&info)) != 0;
}

void SetHtmlHelpHook(std::function<void(const HelpRequest&)> hook) {
  if (!hook) {
    State().htmlHelpHook = nullptr;
    return;
  }
  State().htmlHelpHook = [hook = std::move(hook)](const CString& file, UINT command, DWORD_PTR data) {
    hook({file, command, data});
  };
}

}  // namespace kv
