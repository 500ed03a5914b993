/*
 * Runs a program's application object from start to exit and keeps the cursor the mouse shows.
 * Constructing a CWinApp registers it in g_app, which must happen before AfxWinMain starts the
 * toolkit, calls InitInstance and enters Run. The profile methods build a kv::Profile from the
 * current registry key and profile name at each call. Cursor handles are addresses of CursorEntry
 * records, and wait cursors nest through one depth counter that CWinApp and CWaitCursor share.
 */
#include "Platform/Ui/App.h"
#include "Platform/Ui/Cursor.h"

#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/Embedded.h"
#include "Platform/Core/Module.h"
#include "Platform/Ui/ModalOwner.h"
#include "Platform/Core/Profile.h"
#include "Platform/Core/SharedState.h"
#include "Platform/Ui/Runtime.h"
#include "Platform/Ui/UiState.h"
#include "Platform/Ui/WxPch.h"

namespace {

// This library's application object (each library has its own copy of this variable).
CWinApp* g_app = nullptr;

// A cursor handle is the address of one of these, so an entry must not move or be destroyed while
// a handle to it may be in use.
struct CursorEntry {
  UINT_PTR id;
  wxStockCursor stock;
  const wxImage* picture = nullptr;  // a cursor made from a picture, with its hot spot
  POINT hotSpot{};
};

const CursorEntry kCursors[] = {
    {32512, wxCURSOR_ARROW},   {32513, wxCURSOR_IBEAM},      {32514, wxCURSOR_WAIT},
    {32515, wxCURSOR_CROSS},   {32646, wxCURSOR_SIZING},     {32642, wxCURSOR_SIZENWSE},
    {32643, wxCURSOR_SIZENESW}, {32644, wxCURSOR_SIZEWE},    {32645, wxCURSOR_SIZENS},
    {32648, wxCURSOR_NO_ENTRY}, {32649, wxCURSOR_HAND},      {32650, wxCURSOR_ARROWWAIT},
};

HCURSOR CursorHandle(const CursorEntry& entry) {
  return reinterpret_cast<HCURSOR>(const_cast<CursorEntry*>(&entry));
}

// Cursors made from pictures: never freed, as loaded cursor resources are not.
std::deque<wxImage>& Pictures() {
  // A deque keeps the addresses of its elements when it grows at the end, and the cursor entries
  // point to these pictures. A vector would move them.
  static std::deque<wxImage> pictures;
  return pictures;
}
std::deque<CursorEntry>& PictureCursors() {
  static std::deque<CursorEntry> cursors;
  return cursors;
}

HCURSOR g_cursor = nullptr;
int g_waitDepth = 0;

bool IdleFromLoop(long count) { return g_app && g_app->OnIdle(LONG(count)); }

}  // namespace

int CWinThread::Run() {
  // The loop's result is stored first because ExitInstance returns m_exitCode unless a derived
  // class answers otherwise.
  m_exitCode = kv::RunMessageLoop(&IdleFromLoop);
  return ExitInstance();
}

BOOL CWinThread::OnIdle(LONG count) {
  // The first idle call after input refreshes the command states of the main window's bars.
  if (count <= 0 && m_pMainWnd && IsWindow(m_pMainWnd->m_hWnd) && m_pMainWnd->IsWindowVisible()) {
    m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    m_pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
  }
  // Only a negative count asks for another call: with a visible main window, -1 refreshes the bars
  // and answers true, 0 refreshes them and answers false, and 1 skips the refresh and answers
  // false.
  return count < 0;
}

BOOL CWinThread::PreTranslateMessage(MSG* msg) {
  (void)msg;
  return FALSE;
}

CWinApp::CWinApp(LPCTSTR appName) {
  if (appName) m_appName = appName;
  else if (kv::Module* module = kv::CurrentModule()) m_appName = module->Name();
  // These public pointers refer to the text held by the CString members, so each is taken after
  // its member has its value and must be taken again if the member changes.
  m_pszAppName = m_appName;
  m_profileName = m_appName;
  m_pszProfileName = m_profileName;
  g_app = this;
}

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return m_exitCode; }

BOOL CWinApp::OnIdle(LONG count) { return CWinThread::OnIdle(count); }

void CWinApp::SetRegistryKey(LPCTSTR key) {
  m_registryKey = key ? key : "";
  m_pszRegistryKey = m_registryKey;
}

void CWinApp::SetRegistryKey(UINT keyStringId) { SetRegistryKey(kv::LoadModuleString(keyStringId)); }

CString CWinApp::GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue) {
  return kv::Profile(m_registryKey, m_profileName).GetProfileString(section, entry, defaultValue ? defaultValue : "");
}

UINT CWinApp::GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue) {
  return kv::Profile(m_registryKey, m_profileName).GetProfileInt(section, entry, defaultValue);
}

BOOL CWinApp::GetProfileBinary(LPCTSTR section, LPCTSTR entry, BYTE** data, UINT* bytes) {
  if (!data || !bytes) return FALSE;
  *data = nullptr;
  *bytes = 0;
  std::vector<BYTE> value;
  if (!kv::Profile(m_registryKey, m_profileName).GetProfileBinary(section, entry, value)) return FALSE;
  // The caller frees the block with delete[], as on the original platform.
  *data = new BYTE[value.size()];
  std::memcpy(*data, value.data(), value.size());
  *bytes = UINT(value.size());
  return TRUE;
}

BOOL CWinApp::WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value) {
  return kv::Profile(m_registryKey, m_profileName).WriteProfileString(section, entry, value ? value : "");
}

BOOL CWinApp::WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value) {
  return kv::Profile(m_registryKey, m_profileName).WriteProfileInt(section, entry, value);
}

BOOL CWinApp::WriteProfileBinary(LPCTSTR section, LPCTSTR entry, const BYTE* data, UINT bytes) {
  // A null pointer gives an empty range whatever the count: null with 16 bytes writes an empty
  // value instead of reading through the pointer.
  std::vector<BYTE> value(data, data + (data ? bytes : 0));
  return kv::Profile(m_registryKey, m_profileName).WriteProfileBinary(section, entry, value);
}

// The name is a number cast to a pointer and is compared, never read as text. IDC_HAND is 32649
// and finds wxCURSOR_HAND, while an unlisted 5 gives the first entry, the arrow, so the result is
// never null.
HCURSOR StandardCursor(LPCTSTR name) {
  const auto id = reinterpret_cast<UINT_PTR>(name);
  for (const CursorEntry& entry : kCursors)
    if (entry.id == id) return CursorHandle(entry);
  return CursorHandle(kCursors[0]);
}

HCURSOR CWinApp::LoadStandardCursor(LPCTSTR name) const { return StandardCursor(name); }

HCURSOR CWinApp::LoadCursor(UINT id) const { return LoadStandardCursor(reinterpret_cast<LPCTSTR>(UINT_PTR(id))); }

// Calls nest, and only the outermost pair reaches the toolkit: two Begins raise the depth to 2
// with one wxBeginBusyCursor, and the second End, from 1 to 0, ends it.
void CWinApp::BeginWaitCursor() {
  if (g_waitDepth++ == 0 && kv::ToolkitRunning()) wxBeginBusyCursor();
}

void CWinApp::EndWaitCursor() {
  if (g_waitDepth == 0) return;
  if (--g_waitDepth == 0 && kv::ToolkitRunning()) wxEndBusyCursor();
}

void CWinApp::RestoreWaitCursor() {
  if (g_waitDepth > 0 && kv::ToolkitRunning()) wxSetCursor(wxCursor(wxCURSOR_WAIT));
}

CWinApp* AfxGetApp() { return g_app; }
LPCTSTR AfxGetAppName() { return g_app ? g_app->m_pszAppName : ""; }
CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }
void AfxEnableControlContainer() {}

int AfxWinMain(int argc, char** argv) {
  CWinApp* app = AfxGetApp();
  if (!app) return 1;
  kv::StartToolkit(argc, argv);
  int code = 0;
  if (!app->InitInstance()) {
    // A window made before InitInstance failed is destroyed while the toolkit still runs.
    // ExitInstance is called here because Run, which calls it otherwise, is skipped.
    if (app->m_pMainWnd && IsWindow(app->m_pMainWnd->m_hWnd)) app->m_pMainWnd->DestroyWindow();
    code = app->ExitInstance();
  } else {
    code = app->Run();
  }
  kv::StopToolkit();
  return code;
}

namespace {

// The cursor the toolkit shows over every window, shared by the libraries: windows are told to set
// theirs before each mouse message, so the toolkit is asked only when it changes. Unknown while a
// wait cursor is up, which the toolkit shows by itself.
struct ShownCursor {
  bool known = false;
  wxStockCursor stock = wxCURSOR_NONE;  // with no picture: wxCURSOR_NONE for each widget's own
  const wxImage* picture = nullptr;
};

ShownCursor& Shown() { return kv::SharedState<ShownCursor>("shownCursor"); }

// Whether the toolkit already shows this cursor; otherwise it is noted as shown.
bool AlreadyShown(wxStockCursor stock, const wxImage* picture) {
  // False obliges the caller to set the cursor at once, because the request is already noted as
  // shown. While the toolkit is busy the note is dropped instead, so the first request after the
  // wait reaches the toolkit.
  ShownCursor& shown = Shown();
  if (wxIsBusy()) {
    shown.known = false;
    return false;
  }
  if (shown.known && shown.stock == stock && shown.picture == picture) return true;
  shown = ShownCursor{true, stock, picture};
  return false;
}

}  // namespace

namespace kv {
void ShowClassCursor() {
  g_cursor = nullptr;
  // AlreadyShown comes last because it notes the request. Asked while the toolkit was not running,
  // it would record a cursor that was never set and suppress a later one.
  if (!kv::ToolkitRunning() || wxIsBusy() || AlreadyShown(wxCURSOR_NONE, nullptr)) return;
  wxSetCursor(wxNullCursor);
}
}  // namespace kv

HCURSOR SetCursor(HCURSOR cursor) {
  const HCURSOR previous = g_cursor;
  g_cursor = cursor;
  if (cursor && kv::ToolkitRunning()) {
    const auto* entry = reinterpret_cast<const CursorEntry*>(cursor);
    if (AlreadyShown(entry->stock, entry->picture)) return previous;
    if (!entry->picture) {
      wxSetCursor(wxCursor(entry->stock));
    } else {
      // The hot spot goes on a copy, as the entry's picture is const, and must be set before the
      // wxCursor is built from the image.
      wxImage picture = *entry->picture;
      picture.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, int(entry->hotSpot.x));
      picture.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, int(entry->hotSpot.y));
      wxSetCursor(wxCursor(picture));
    }
  }
  return previous;
}

HCURSOR GetCursor() { return g_cursor; }

HCURSOR CreateCursorFromPng(std::span<const unsigned char> png, POINT hotSpot) {
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxMemoryInputStream stream(png.data(), png.size());
  wxImage picture;
  {
    wxLogNull quiet;  // a bad picture answers null, it is not the user's business
    if (png.empty() || !picture.LoadFile(stream, wxBITMAP_TYPE_PNG)) return nullptr;
  }
  // The picture is stored first because the entry keeps its address. That address is also what
  // tells one picture cursor from another in AlreadyShown, as they all carry wxCURSOR_NONE.
  Pictures().push_back(std::move(picture));
  PictureCursors().push_back(CursorEntry{0, wxCURSOR_NONE, &Pictures().back(), hotSpot});
  return CursorHandle(PictureCursors().back());
}

HCURSOR LoadEmbeddedCursor(std::string_view module, int id, POINT hotSpot) {
  static std::map<std::pair<std::string, int>, HCURSOR> loaded;
  auto key = std::make_pair(std::string(module), id);
  // The hot spot is not part of the key: a repeated module and id gives the first handle with its
  // first hot spot.
  if (const auto it = loaded.find(key); it != loaded.end()) return it->second;
  HCURSOR cursor = CreateCursorFromPng(kv::FindEmbedded(module, "res/cursors/" + std::to_string(id) + ".png"), hotSpot);
  if (cursor) loaded.emplace(std::move(key), cursor);
  return cursor;
}

BOOL GetIconInfo(HCURSOR cursor, ICONINFO* info) {
  if (!cursor || !info) return FALSE;
  const auto* entry = reinterpret_cast<const CursorEntry*>(cursor);
  *info = ICONINFO{FALSE, DWORD(entry->hotSpot.x), DWORD(entry->hotSpot.y)};
  return TRUE;
}

BOOL GetCursorPos(LPPOINT point) {
  if (!point || !kv::ToolkitRunning()) return FALSE;
  const wxPoint at = wxGetMousePosition();
  *point = POINT{at.x, at.y};
  return TRUE;
}

CWaitCursor::CWaitCursor() {
  if (CWinApp* app = AfxGetApp()) app->BeginWaitCursor();
  else if (g_waitDepth++ == 0 && kv::ToolkitRunning()) wxBeginBusyCursor();
}

CWaitCursor::~CWaitCursor() {
  if (CWinApp* app = AfxGetApp()) app->EndWaitCursor();
  else if (g_waitDepth > 0 && --g_waitDepth == 0 && kv::ToolkitRunning()) wxEndBusyCursor();
}

void CWaitCursor::Restore() {
  if (CWinApp* app = AfxGetApp()) app->RestoreWaitCursor();
}

namespace kv {
int WaitCursorDepth() { return g_waitDepth; }
}  // namespace kv

CWnd* kv::DefaultModalOwner(const CWnd* modal) {
  CWnd* main = AfxGetMainWnd();
  // A main window that is missing, destroyed or hidden, or is the modal window itself, is not
  // offered as owner.
  if (!main || main == modal || !IsWindow(main->m_hWnd) || !main->IsWindowVisible()) return nullptr;
  return main;
}
