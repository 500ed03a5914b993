#include "Platform/Ui/Runtime.h"

#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <vector>

#include <wx/uilocale.h>

#include "Platform/Core/Locale.h"
#include "Platform/Gdi/ScreenSize.h"
#include "Platform/Ui/Beep.h"
#include "Platform/Ui/Dialog.h"
#include "Platform/Ui/MessageBox.h"
#include "Platform/Ui/MousePreTranslate.h"
#include "Platform/Ui/Peer.h"
#include "Platform/Ui/StockLabels.h"
#include "Platform/Ui/SystemMetrics.h"
#include "Platform/Ui/TaskDialog.h"
#include "Platform/Ui/UiState.h"
#include "Platform/Ui/WaitFor.h"
#include "Platform/Ui/WxPeer.h"
#include "Platform/Ui/WxPch.h"
#include "Platform/Ui/WxText.h"

namespace kv {

std::unique_ptr<WindowPeer> MakeWxPeer(CWnd& window, WindowPeer* parent);

namespace {

// The toolkit's application: its assertions go to stderr, never to a modal box.
class UiApp : public wxApp {
 public:
  bool OnInit() override { return true; }
  void OnAssertFailure(const wxChar* file, int line, const wxChar* func, const wxChar* cond,
                       const wxChar* msg) override {
    std::fprintf(stderr, "Toolkit assertion failed: %s:%d %s: %s %s\n", wxString(file).utf8_str().data(), line,
                 wxString(func).utf8_str().data(), wxString(cond).utf8_str().data(), wxString(msg).utf8_str().data());
    if (const char* strict = std::getenv("KV_STRICT_ASSERTS"); strict && *strict == '1') std::abort();
  }
  // An exception no handler caught gets the framework's error report, and the loop goes on.
  bool OnExceptionInMainLoop() override {
    Guarded([] { throw; });
    return true;
  }
};

bool g_ownApp = false;

struct TimerKey {
  HWND hwnd;
  UINT_PTR id;
  bool operator<(const TimerKey& o) const { return hwnd != o.hwnd ? hwnd < o.hwnd : id < o.id; }
};

class WindowTimer : public wxTimer {
 public:
  WindowTimer(HWND hwnd, UINT_PTR id) : m_hwnd(hwnd), m_id(id) {}
  void Notify() override { FireTimer(m_hwnd, m_id); }

 private:
  HWND m_hwnd;
  UINT_PTR m_id;
};

std::map<TimerKey, std::unique_ptr<WindowTimer>>& Timers() {
  static std::map<TimerKey, std::unique_ptr<WindowTimer>> timers;
  return timers;
}

void StartTimer(HWND hwnd, UINT_PTR id, UINT elapse) {
  auto& timer = Timers()[TimerKey{hwnd, id}];
  if (!timer) timer = std::make_unique<WindowTimer>(hwnd, id);
  timer->Start(int(elapse));
}

void StopTimer(HWND hwnd, UINT_PTR id) { Timers().erase(TimerKey{hwnd, id}); }

void WakeUp() {
  if (wxTheApp) wxTheApp->CallAfter([] { PumpPostedMessages(); });
}

// Runs the toolkit's loop one round: posted messages, then the toolkit's events.
void RunOnce(wxGUIEventLoop& loop) {
  PumpPostedMessages();
  if (wxTheApp) wxTheApp->ProcessPendingEvents();
  if (loop.Pending()) {
    loop.Dispatch();
    return;
  }
  if (wxTheApp) wxTheApp->ProcessIdle();
  loop.DispatchTimeout(10);
}

// GTK's own functions, reached in the library the toolkit loaded.
template <typename Function>
Function Gtk(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_DEFAULT, name));
}

// Waits until the display has handled every request sent to it, so its answers are in the queue.
void SyncDisplay() {
  static const auto defaultDisplay = Gtk<void* (*)()>("gdk_display_get_default");
  static const auto sync = Gtk<void (*)(void*)>("gdk_display_sync");
  if (!defaultDisplay || !sync) return;
  if (void* display = defaultDisplay()) sync(display);
}

// The frame clocks of the shown top-level windows, each asked for a frame, with the frame each was
// at; held so that a window closed meanwhile leaves a clock that is still there to read.
class RequestedFrames {
 public:
  RequestedFrames() {
    static const auto frameClock = Gtk<void* (*)(void*)>("gtk_widget_get_frame_clock");
    static const auto request = Gtk<void (*)(void*, int)>("gdk_frame_clock_request_phase");
    constexpr int kPaintPhase = 1 << 4;  // GDK_FRAME_CLOCK_PHASE_PAINT
    if (!frameClock || !request || !Counter() || !Ref() || !Unref()) return;
    for (wxWindow* window : wxTopLevelWindows) {
      if (!window->IsShownOnScreen()) continue;
      void* clock = frameClock(window->GetHandle());
      if (!clock) continue;
      m_frames.push_back({Ref()(clock), Counter()(clock)});
      request(clock, kPaintPhase);
    }
  }
  ~RequestedFrames() {
    for (const Frame& frame : m_frames) Unref()(frame.clock);
  }
  RequestedFrames(const RequestedFrames&) = delete;
  RequestedFrames& operator=(const RequestedFrames&) = delete;

  bool Drawn() const {
    for (const Frame& frame : m_frames)
      if (Counter()(frame.clock) <= frame.number) return false;
    return true;
  }

 private:
  struct Frame {
    void* clock;
    long long number;
  };
  using CounterFunction = long long (*)(void*);
  using RefFunction = void* (*)(void*);
  using UnrefFunction = void (*)(void*);
  static CounterFunction Counter() {
    static const auto counter = Gtk<CounterFunction>("gdk_frame_clock_get_frame_counter");
    return counter;
  }
  static RefFunction Ref() {
    static const auto ref = Gtk<RefFunction>("g_object_ref");
    return ref;
  }
  static UnrefFunction Unref() {
    static const auto unref = Gtk<UnrefFunction>("g_object_unref");
    return unref;
  }
  std::vector<Frame> m_frames;
};

void RunModal(const std::function<bool()>& done) {
  wxGUIEventLoop loop;
  wxEventLoopActivator active(&loop);
  while (!done()) RunOnce(loop);
}

void WakeModal() { wxWakeUpIdle(); }

}  // namespace

int ShowMessageBoxOnScreen(const MessageBoxRequest& box) {
  long style = wxCENTRE;
  switch (box.type & MB_TYPEMASK) {
    case MB_OKCANCEL: style |= wxOK | wxCANCEL; break;
    case MB_YESNO: style |= wxYES_NO; break;
    case MB_YESNOCANCEL: style |= wxYES_NO | wxCANCEL; break;
    case MB_RETRYCANCEL: style |= wxOK | wxCANCEL; break;
    case MB_ABORTRETRYIGNORE: style |= wxYES_NO | wxCANCEL; break;
    default: style |= wxOK;
  }
  switch (box.type & MB_ICONMASK) {
    case MB_ICONHAND: style |= wxICON_ERROR; break;
    case MB_ICONQUESTION: style |= wxICON_QUESTION; break;
    case MB_ICONEXCLAMATION: style |= wxICON_WARNING; break;
    case MB_ICONASTERISK: style |= wxICON_INFORMATION; break;
    default: break;
  }
  if ((box.type & MB_DEFMASK) == MB_DEFBUTTON2) style |= wxNO_DEFAULT | wxCANCEL_DEFAULT;
  CWnd* owner = CWnd::FromHandle(box.owner);
  wxMessageDialog dialog(owner ? owner->GetWidget() : nullptr, ToWx(box.text), ToWx(box.caption), style);
  const UINT kind = box.type & MB_TYPEMASK;
  const auto label = [](StockButton button) { return ToWx(StockLabel(button)); };
  if (kind == MB_RETRYCANCEL) dialog.SetOKCancelLabels(label(StockButton::Retry), label(StockButton::Cancel));
  if (kind == MB_ABORTRETRYIGNORE)
    dialog.SetYesNoCancelLabels(label(StockButton::Abort), label(StockButton::Retry), label(StockButton::Ignore));
  if (kind == MB_YESNO || kind == MB_YESNOCANCEL)
    dialog.SetYesNoCancelLabels(label(StockButton::Yes), label(StockButton::No), label(StockButton::Cancel));
  if (kind == MB_OK || kind == MB_OKCANCEL) dialog.SetOKCancelLabels(label(StockButton::Ok), label(StockButton::Cancel));
  const int answer = dialog.ShowModal();
  switch (kind) {
    case MB_RETRYCANCEL: return answer == wxID_OK ? IDRETRY : IDCANCEL;
    case MB_ABORTRETRYIGNORE: return answer == wxID_YES ? IDABORT : answer == wxID_NO ? IDRETRY : IDIGNORE;
    default:
      return answer == wxID_YES ? IDYES : answer == wxID_NO ? IDNO : answer == wxID_CANCEL ? IDCANCEL : IDOK;
  }
}

namespace {

void MeasureBaseUnits(const char* face, int pointSize, int& x, int& y) {
  static std::map<std::pair<std::string, int>, std::pair<int, int>> cache;
  auto key = std::make_pair(std::string(face), pointSize);
  auto found = cache.find(key);
  if (found == cache.end()) {
    // The original platform's rule: the average width of the 52 letters, rounded, and the height.
    wxScreenDC dc;
    dc.SetFont(wxFont(wxFontInfo(pointSize > 0 ? pointSize : 8).FaceName(MapFontFace(face))));
    wxCoord width = 0, height = 0;
    dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", &width, &height);
    found = cache.emplace(key, std::make_pair(int((width / 26 + 1) / 2), int(height))).first;
  }
  x = found->second.first;
  y = found->second.second;
}

// The original platform's dialogs are dense: controls a template makes 13 dialog units high
// (about 21 pixels) must show whole, and a check box is 13 pixels with its border, its text right
// after it (a box without text fits 10 dialog units, 15 pixels). The default GTK theme pads
// entries, buttons, combo boxes and check boxes well beyond that, so the theme's padding is
// reduced for the whole program. GTK is reached through the library the toolkit already loaded.
void MakeWidgetsCompact() {
  using NewProvider = void* (*)();
  using LoadData = int (*)(void*, const char*, long, void**);
  using DefaultScreen = void* (*)();
  using AddProvider = void (*)(void*, void*, unsigned);
  auto newProvider = Gtk<NewProvider>("gtk_css_provider_new");
  auto loadData = Gtk<LoadData>("gtk_css_provider_load_from_data");
  auto defaultScreen = Gtk<DefaultScreen>("gdk_screen_get_default");
  auto addProvider = Gtk<AddProvider>("gtk_style_context_add_provider_for_screen");
  if (!newProvider || !loadData || !defaultScreen || !addProvider) return;
  static const char kCss[] =
      "entry { min-height: 0; padding-top: 0; padding-bottom: 0; }\n"
      "button { min-height: 0; min-width: 0; padding: 0 4px; }\n"
      "toolbar { padding: 0; }\n"
      "toolbar button { padding: 1px; margin: 0; }\n"
      "combobox button, combobox box, combobox entry { min-height: 0; padding-top: 0; padding-bottom: 0; }\n"
      "checkbutton check, radiobutton radio { min-height: 11px; min-width: 11px; margin: 0 2px 0 0; }\n"
      "checkbutton label, radiobutton label { margin: 0; }\n"
      "checkbutton, radiobutton { min-height: 0; padding-top: 0; padding-bottom: 0; }\n";
  void* provider = newProvider();
  if (!loadData(provider, kCss, -1, nullptr)) return;
  constexpr unsigned kApplicationPriority = 600;  // GTK_STYLE_PROVIDER_PRIORITY_APPLICATION
  addProvider(defaultScreen(), provider, kApplicationPriority);
}

class StderrLog : public wxLog {
 protected:
  void DoLogTextAtLevel(wxLogLevel level, const wxString& text) override {
    if (level > wxLOG_Message) return;  // debug and trace chatter stays out of test output
    std::fprintf(stderr, "%s\n", text.utf8_str().data());
  }
};

}  // namespace

bool Unattended() {
  const char* ci = std::getenv("CI");
  return (ci && *ci && std::string(ci) != "0") || !ToolkitRunning();
}

bool StartToolkit(int argc, char** argv) {
  if (ToolkitRunning()) return true;
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if ((!display || !*display) && (!wayland || !*wayland)) return false;
  if (!wxTheApp) {
    wxApp::SetInstance(new UiApp);
    g_ownApp = true;
  }
  static char name[] = "kelvora";
  static char* defaultArgv[] = {name, nullptr};
  int count = argv ? argc : 1;
  // Set first, so the toolkit's own reason for not starting is said too.
  delete wxLog::SetActiveTarget(new StderrLog);
  if (!wxEntryStart(count, argv ? argv : defaultArgv)) {
    std::fprintf(stderr, "The toolkit could not start (no display?)\n");
    return false;
  }
  // Widgets that show dates and times (the date picker) take the user's forms, as the layer's own
  // date texts do; GTK takes every locale category from the environment on start, so numbers are
  // put back in the C format after both.
  wxUILocale::UseDefault();
  kv::InitProcessLocale();
  wxTheApp->CallOnInit();
  MakeWidgetsCompact();
  State().toolkitRunning = true;
  SetDefaultPeerFactory(&MakeWxPeer);
  SetPostedMessageWakeup(&WakeUp);
  SetTimerRuntime(&StartTimer, &StopTimer);
  SetModalLoopRuntime({&RunModal, &WakeModal});
  InstallMousePreTranslation();
  State().measureBaseUnits = &MeasureBaseUnits;
  kv::gdi::SetScreenSizeSource([] { return SIZE{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)}; });
  const char* ci = std::getenv("CI");
  if (!(ci && *ci && std::string(ci) != "0")) {
    SetMessageBoxPresenter(&ShowMessageBoxOnScreen);
    SetTaskDialogPresenter(&PresentTaskDialog);
  }
  return true;
}

bool ToolkitRunning() { return State().toolkitRunning; }

void StopToolkit() {
  if (!ToolkitRunning()) return;
  // Windows still open go first, so no widget outlives the toolkit.
  std::vector<HWND> open;
  for (const auto& [hwnd, record] : State().windows)
    if (!FindRecord(record->parent)) open.push_back(hwnd);
  for (HWND hwnd : open) ::DestroyWindow(hwnd);
  Timers().clear();
  SetDefaultPeerFactory(nullptr);
  SetPostedMessageWakeup(nullptr);
  SetTimerRuntime(nullptr, nullptr);
  SetModalLoopRuntime({});
  RemoveMousePreTranslation();
  SetMessageBoxPresenter(nullptr);
  SetTaskDialogPresenter(nullptr);
  State().measureBaseUnits = nullptr;
  kv::gdi::SetScreenSizeSource(nullptr);
  if (wxTheApp) wxTheApp->ProcessPendingEvents();
  wxEntryCleanup();
  State().toolkitRunning = false;
}

void RunLoopUntil(const std::function<bool()>& done) {
  if (!ToolkitRunning()) {
    PumpPostedMessages();
    return;
  }
  RunModal(done);
}

int RunMessageLoop(bool (*onIdle)(long count)) {
  if (!ToolkitRunning()) {
    PumpPostedMessages();
    int code = 0;
    QuitRequested(&code);
    return code;
  }
  wxGUIEventLoop loop;
  wxEventLoopActivator active(&loop);
  long idleCount = 0;
  while (!QuitRequested()) {
    PumpPostedMessages();
    wxTheApp->ProcessPendingEvents();
    if (loop.Pending()) {
      loop.Dispatch();
      idleCount = 0;
      continue;
    }
    if (onIdle && onIdle(idleCount)) {
      ++idleCount;
      continue;
    }
    idleCount = 0;
    wxTheApp->ProcessIdle();
    loop.DispatchTimeout(20);
  }
  int code = 0;
  QuitRequested(&code);
  ClearQuitRequest();
  return code;
}

void ProcessEvents(int milliseconds) {
  if (!ToolkitRunning()) {
    PumpPostedMessages();
    return;
  }
  wxGUIEventLoop loop;
  wxEventLoopActivator active(&loop);
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  do {
    RunOnce(loop);
    while (loop.Pending()) loop.Dispatch();
  } while (std::chrono::steady_clock::now() < until);
}

bool WaitUntil(const std::function<bool()>& done, int limitMilliseconds) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMilliseconds);
  if (!ToolkitRunning()) {
    PumpPostedMessages();
    return done();
  }
  wxGUIEventLoop loop;
  wxEventLoopActivator active(&loop);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= limit) return done();
    RunOnce(loop);
  }
  return true;
}

bool WaitForIdle(int limitMilliseconds) {
  if (!ToolkitRunning()) {
    PumpPostedMessages();
    return true;
  }
  const auto limit = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMilliseconds);
  const auto inTime = [&] { return std::chrono::steady_clock::now() < limit; };
  wxGUIEventLoop loop;
  wxEventLoopActivator active(&loop);
  // Handles what is there until a round trip to the display brings nothing more.
  const auto drain = [&] {
    while (inTime()) {
      bool busy = PumpPostedMessages() > 0;
      if (wxTheApp && wxTheApp->HasPendingEvents()) {
        wxTheApp->ProcessPendingEvents();
        busy = true;
      }
      while (loop.Pending()) {
        loop.Dispatch();
        busy = true;
      }
      // Idle handlers run once a round: some ask for more idle time for as long as they live.
      if (wxTheApp) wxTheApp->ProcessIdle();
      if (busy) continue;
      SyncDisplay();
      if (!loop.Pending()) return;
    }
  };
  drain();
  // Then one frame of every shown window, which lays out and paints what the events changed.
  const RequestedFrames frames;
  while (inTime() && !frames.Drawn()) loop.DispatchTimeout(10);
  drain();
  return inTime();
}

bool CaptureWindow(HWND hwnd, const std::string& pngPath) {
  CWnd* window = CWnd::FromHandle(hwnd);
  return window && CaptureWidget(window->GetWidget(), pngPath);
}

bool CaptureWidget(wxWindow* widget, const std::string& pngPath) {
  if (!widget) return false;
  widget->Update();
  WaitForIdle();
  // The toolkit's screen device context copies a stale screen under GTK 3, so the pixels are
  // read from the window itself through GDK (reached in the library the toolkit loaded).
  using GetWindow = void* (*)(void*);
  using FromWindow = void* (*)(void*, int, int, int, int);
  using Save = int (*)(void*, const char*, const char*, void**, ...);
  using Unref = void (*)(void*);
  auto getWindow = Gtk<GetWindow>("gtk_widget_get_window");
  auto fromWindow = Gtk<FromWindow>("gdk_pixbuf_get_from_window");
  auto save = Gtk<Save>("gdk_pixbuf_save");
  auto unref = Gtk<Unref>("g_object_unref");
  if (!getWindow || !fromWindow || !save || !unref) return false;
  void* gdkWindow = getWindow(widget->GetHandle());
  if (!gdkWindow) return false;
  const wxSize size = widget->GetSize();
  void* pixbuf = fromWindow(gdkWindow, 0, 0, size.x, size.y);
  if (!pixbuf) return false;
  const bool saved = save(pixbuf, pngPath.c_str(), "png", nullptr, nullptr) != 0;
  unref(pixbuf);
  return saved;
}

}  // namespace kv

namespace {
int beeps = 0;
}  // namespace

void MessageBeep(UINT) {
  ++beeps;
  if (kv::ToolkitRunning()) wxBell();
}

int kv::BeepCount() { return beeps; }
