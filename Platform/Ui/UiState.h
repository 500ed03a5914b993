#pragma once
// The process-wide state of the window layer: the window table, the posted-message queue, the
// message-box hook and the registered names. Every library links the layer statically, so the
// state is the platform's shared state (Platform/Core/SharedState.h) and a handle made by the
// program is a window in each library too. Internal to Platform/Ui.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Core/Geometry.h"
#include "Platform/Core/String.h"
#include "Platform/Ui/ControlLook.h"
#include "Platform/Ui/Messages.h"
#include "Platform/Ui/Peer.h"
#include "Platform/Ui/Window.h"

class CDialog;
class CFileDialog;
class CFolderPickerDialog;

namespace kv {

struct MessageBoxRequest;

struct TimerRecord {
  UINT elapse = 0;
  void (*proc)(HWND, UINT, UINT_PTR, DWORD) = nullptr;
  long long nextDueMs = 0;  // on the headless clock
};

// A window's own scroll bar (WS_HSCROLL, WS_VSCROLL): range, page and position.
struct ScrollBarState {
  int min = 0;
  int max = 100;
  UINT page = 0;
  int pos = 0;
  int trackPos = 0;
};

struct WindowRecord {
  HWND handle = nullptr;
  CWnd* object = nullptr;              // receives the messages
  std::unique_ptr<CWnd> ownedObject;   // the object made for a window created without one
  HWND parent = nullptr;
  HWND owner = nullptr;
  std::vector<HWND> children;          // in creation (tab) order
  int id = 0;
  CString className;
  LRESULT (*classProc)(HWND, UINT, WPARAM, LPARAM) = nullptr;  // the class's procedure, found at creation
  CString text;
  DWORD style = 0;
  DWORD exStyle = 0;
  CRect rect;                          // in the parent's client coordinates
  bool destroying = false;
  bool redraw = true;
  std::unique_ptr<WindowPeer> peer;
  CRect invalid;                       // without a peer: the bounds of what was invalidated, unpainted
  CSize sentClientSize{-1, -1};        // the last WM_SIZE, so toolkit and layer send it once
  std::map<UINT_PTR, TimerRecord> timers;
  ScrollBarState scrollBars[2];        // SB_HORZ, SB_VERT
  std::unique_ptr<struct ControlData> control;  // what a control keeps (check state, items...)
  ControlLook look;                             // font and picture
};

struct PostedMessage {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

struct UiState {
  std::recursive_mutex mutex;  // guards the queue, and changes to the table (workers post messages)
  std::unordered_map<HWND, std::unique_ptr<WindowRecord>> windows;
  UINT_PTR nextHandle = 0x10000;
  std::deque<PostedMessage> posted;
  void (*wakeup)() = nullptr;
  bool quit = false;
  int quitCode = 0;
  HWND focus = nullptr;
  HWND capture = nullptr;
  std::map<std::string, UINT> registeredMessages;
  std::map<std::string, UINT> registeredClipboardFormats;
  void* clipboard = nullptr;  // the clipboard's store (Clipboard.cpp)
  void* menus = nullptr;      // menus and accelerator tables (Menu.cpp)
  std::function<INT_PTR(CFileDialog&)> fileDialogHook;
  std::function<INT_PTR(CFolderPickerDialog&)> folderDialogHook;
  std::function<int(const MessageBoxRequest&)> messageBoxHook;
  std::function<int(const MessageBoxRequest&)> messageBoxPresenter;
  CString messageBoxTitle;
  // Timers: the toolkit runtime starts real ones; without it a test advances a clock of its own.
  void (*startTimer)(HWND, UINT_PTR, UINT) = nullptr;
  void (*stopTimer)(HWND, UINT_PTR) = nullptr;
  long long timerClockMs = 0;
  std::unique_ptr<WindowPeer> (*peerFactory)(CWnd&, WindowPeer*) = nullptr;
  // Modal dialogs: the test hook, and the toolkit's nested loop.
  std::function<void(CWnd&)> modalHook;
  void (*runModalLoop)(const std::function<bool()>& done) = nullptr;
  void (*wakeModalLoop)() = nullptr;
  // A rectangle tracker holding a window's mouse: it sees that window's messages first (true: taken),
  // and draws its preview over each repaint of the window.
  HWND trackedWindow = nullptr;
  std::function<bool(UINT, WPARAM, LPARAM)> trackFilter;
  std::function<void(void* cairo)> trackPaint;
  // Stands in for the help viewer (tests): file, command, data.
  std::function<void(const CString&, UINT, DWORD_PTR)> htmlHelpHook;
  // Set while the toolkit runs: the runtime that started it is in one library, its callers in all.
  bool toolkitRunning = false;
  // The modifiers (wxMOD_ bits) of the key event being handled, which GetKeyState answers by: the
  // display's own key state may lag behind keys another program sends. -1 outside a key event.
  int keyModifiers = -1;
  // Base units measured per font, by the toolkit runtime.
  void (*measureBaseUnits)(const char* face, int pointSize, int& x, int& y) = nullptr;
};

UiState& State();
WindowRecord* FindRecord(HWND hwnd);

}  // namespace kv
