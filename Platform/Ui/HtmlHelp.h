#pragma once
// Help: F1 sends WM_HELP to the window with the focus, which climbs to the parents until one
// handles it (ON_WM_HELPINFO); HtmlHelp shows a topic of a help file with the system's viewer.
#include <functional>

#include "Platform/Ui/Window.h"

constexpr UINT WM_HELP = 0x0053;
constexpr int HELPINFO_WINDOW = 1;

struct HELPINFO {
  UINT cbSize;
  int iContextType;
  int iCtrlId;
  HWND hItemHandle;
  DWORD_PTR dwContextId;
  POINT MousePos;
};
using LPHELPINFO = HELPINFO*;

#define ON_WM_HELPINFO() \
  KV_ON_WM(WM_HELP, call.result = self->OnHelpInfo(reinterpret_cast<HELPINFO*>(call.lParam)))

// HtmlHelp commands.
constexpr UINT HH_DISPLAY_TOPIC = 0x0000;
constexpr UINT HH_HELP_CONTEXT = 0x000F;
// Context ids of dialogs: this base plus the dialog's help id (its template id).
constexpr DWORD HID_BASE_RESOURCE = 0x20000;

// Shows a help file at a topic (HH_HELP_CONTEXT: data is the context id). The system viewer opens
// the file; a missing file shows nothing. Answers the caller's window, or null when nothing opened.
HWND HtmlHelp(HWND caller, LPCTSTR file, UINT command, DWORD_PTR data);

namespace kv {

// Sends WM_HELP for the window (the focus, when F1 is pressed); false when nobody handled it.
bool RequestHelp(HWND window);

struct HelpRequest {
  CString file;
  UINT command;
  DWORD_PTR data;
};
// Replaces the system viewer (tests); an empty function restores it.
void SetHtmlHelpHook(std::function<void(const HelpRequest&)> hook);

}  // namespace kv
