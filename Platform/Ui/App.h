#pragma once
// The application object: start-up (InitInstance), the UI loop with idle processing, shut-down
// (ExitInstance), the main window, and the profile kept in the registry store. Each library links
// the layer statically, so each has its own application object, as each has its own module state.
#include "Platform/Core/String.h"
#include "Platform/Ui/Window.h"

struct HCURSOR__;

class CWinThread : public CCmdTarget {
 public:
  CWnd* m_pMainWnd = nullptr;
  virtual BOOL InitInstance() { return TRUE; }
  virtual int ExitInstance() { return m_exitCode; }
  virtual int Run();
  // Idle work of the UI loop; true while more idle calls are wanted.
  virtual BOOL OnIdle(LONG count);
  virtual BOOL PreTranslateMessage(MSG* msg);
  CWnd* GetMainWnd() const { return m_pMainWnd; }

 protected:
  int m_exitCode = 0;
};

class CWinApp : public CWinThread {
 public:
  explicit CWinApp(LPCTSTR appName = nullptr);
  ~CWinApp() override;

  LPCTSTR m_pszAppName = nullptr;
  LPCTSTR m_pszRegistryKey = nullptr;
  LPCTSTR m_pszProfileName = nullptr;
  LPCTSTR m_pszHelpFilePath = nullptr;
  LPCTSTR m_pszExeName = nullptr;
  HINSTANCE m_hInstance = nullptr;
  HINSTANCE m_hLangResourceDLL = nullptr;

  BOOL InitInstance() override;
  int ExitInstance() override;
  BOOL OnIdle(LONG count) override;

  // Per-user settings under "Software\<registry key>\<profile name>\<section>".
  void SetRegistryKey(LPCTSTR key);
  void SetRegistryKey(UINT keyStringId);
  CString GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue = nullptr);
  UINT GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue);
  BOOL GetProfileBinary(LPCTSTR section, LPCTSTR entry, BYTE** data, UINT* bytes);
  BOOL WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);
  BOOL WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value);
  BOOL WriteProfileBinary(LPCTSTR section, LPCTSTR entry, const BYTE* data, UINT bytes);

  HCURSOR LoadStandardCursor(LPCTSTR name) const;
  HCURSOR LoadCursor(UINT id) const;
  void BeginWaitCursor();
  void EndWaitCursor();
  void RestoreWaitCursor();

 private:
  CString m_appName;
  CString m_registryKey;
  CString m_profileName;
  CString m_helpPath;
};

// The newer framework's application extras that the programs use.
class CWinAppEx : public CWinApp {
 public:
  using CWinApp::CWinApp;
  BOOL InitContextMenuManager() { return TRUE; }
  BOOL InitKeyboardManager() { return TRUE; }
  BOOL InitTooltipManager() { return TRUE; }
  BOOL InitShellManager() { return TRUE; }
  void EnableTaskbarInteraction(BOOL = TRUE) {}
  void SetRegistryBase(LPCTSTR base) { m_registryBase = base ? base : ""; }
  CString GetRegistryBase() const { return m_registryBase; }

 private:
  CString m_registryBase = "Workspace";
};

// The application object of the calling library (or program); null before it is constructed.
CWinApp* AfxGetApp();
LPCTSTR AfxGetAppName();
CWnd* AfxGetMainWnd();
void AfxEnableControlContainer();
// Starts the program: the toolkit, InitInstance, the UI loop, ExitInstance. The exit code.
int AfxWinMain(int argc, char** argv);

// Standard cursors (names as the platform passes them to LoadStandardCursor).
#define IDC_ARROW reinterpret_cast<LPCTSTR>(32512)
#define IDC_IBEAM reinterpret_cast<LPCTSTR>(32513)
#define IDC_WAIT reinterpret_cast<LPCTSTR>(32514)
#define IDC_CROSS reinterpret_cast<LPCTSTR>(32515)
#define IDC_SIZEALL reinterpret_cast<LPCTSTR>(32646)
#define IDC_SIZENWSE reinterpret_cast<LPCTSTR>(32642)
#define IDC_SIZENESW reinterpret_cast<LPCTSTR>(32643)
#define IDC_SIZEWE reinterpret_cast<LPCTSTR>(32644)
#define IDC_SIZENS reinterpret_cast<LPCTSTR>(32645)
#define IDC_NO reinterpret_cast<LPCTSTR>(32648)
#define IDC_HAND reinterpret_cast<LPCTSTR>(32649)
#define IDC_APPSTARTING reinterpret_cast<LPCTSTR>(32650)

// Sets the cursor of the window under the mouse; answers the previous one.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();

// The hourglass for the scope of a long operation.
class CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;
  void Restore();
};

namespace kv {
// How many wait cursors are in effect (tests check long operations show one).
int WaitCursorDepth();
}  // namespace kv
