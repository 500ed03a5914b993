#pragma once
// The tool-tip control: the popup that shows the tips of its owner's tools, after its delays, in
// its colours, margins and width. The control keeps its settings and tools; the toolkit shows the
// tips of the windows the tools cover (kv::SetToolTip), so the control has no widget of its own.
#include <memory>
#include <vector>

#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Window.h"

inline constexpr const char* TOOLTIPS_CLASS = "tooltips_class32";

constexpr DWORD TTS_ALWAYSTIP = 0x01, TTS_NOPREFIX = 0x02, TTS_NOANIMATE = 0x10, TTS_NOFADE = 0x20, TTS_BALLOON = 0x40;

// Durations of TTM_SETDELAYTIME and TTM_GETDELAYTIME.
constexpr DWORD TTDT_AUTOMATIC = 0, TTDT_RESHOW = 1, TTDT_AUTOPOP = 2, TTDT_INITIAL = 3;

constexpr UINT TTM_ACTIVATE = WM_USER + 1;  // wParam: FALSE hides the tips until activated again
constexpr UINT TTM_SETDELAYTIME = WM_USER + 3;  // wParam: duration; lParam: milliseconds (-1: the default)
constexpr UINT TTM_RELAYEVENT = WM_USER + 7;  // lParam: the MSG of a mouse message over a tool
constexpr UINT TTM_SETTIPBKCOLOR = WM_USER + 19;
constexpr UINT TTM_SETTIPTEXTCOLOR = WM_USER + 20;
constexpr UINT TTM_GETDELAYTIME = WM_USER + 21;
constexpr UINT TTM_GETTIPBKCOLOR = WM_USER + 22;
constexpr UINT TTM_GETTIPTEXTCOLOR = WM_USER + 23;
constexpr UINT TTM_SETMAXTIPWIDTH = WM_USER + 24;  // lParam: pixels (-1: no limit); the old width back
constexpr UINT TTM_GETMAXTIPWIDTH = WM_USER + 25;
constexpr UINT TTM_SETMARGIN = WM_USER + 26;  // lParam: RECT of the four margins
constexpr UINT TTM_GETMARGIN = WM_USER + 27;

class CToolTipCtrl : public CWnd {
  DECLARE_DYNAMIC(CToolTipCtrl)

 public:
  BOOL Create(CWnd* parent, DWORD style = 0);
  void SetDelayTime(DWORD duration, int milliseconds) { SendMessage(TTM_SETDELAYTIME, duration, milliseconds); }
  int GetDelayTime(DWORD duration) const { return int(::SendMessage(m_hWnd, TTM_GETDELAYTIME, duration, 0)); }
  void SetTipBkColor(COLORREF colour) { SendMessage(TTM_SETTIPBKCOLOR, colour); }
  COLORREF GetTipBkColor() const { return COLORREF(::SendMessage(m_hWnd, TTM_GETTIPBKCOLOR, 0, 0)); }
  void SetTipTextColor(COLORREF colour) { SendMessage(TTM_SETTIPTEXTCOLOR, colour); }
  COLORREF GetTipTextColor() const { return COLORREF(::SendMessage(m_hWnd, TTM_GETTIPTEXTCOLOR, 0, 0)); }
  int SetMaxTipWidth(int width) { return int(SendMessage(TTM_SETMAXTIPWIDTH, 0, width)); }
  int GetMaxTipWidth() const { return int(::SendMessage(m_hWnd, TTM_GETMAXTIPWIDTH, 0, 0)); }
  void SetMargin(const RECT& margins) { SendMessage(TTM_SETMARGIN, 0, reinterpret_cast<LPARAM>(&margins)); }
  void GetMargin(RECT& margins) const { ::SendMessage(m_hWnd, TTM_GETMARGIN, 0, reinterpret_cast<LPARAM>(&margins)); }

  // One tool per window and id: its text shows while the pointer rests on the window.
  BOOL AddTool(CWnd* window, const CString& text, const RECT& rect, UINT_PTR id);
  void UpdateTipText(const CString& text, CWnd* window, UINT_PTR id);
  void SetToolRect(CWnd* window, UINT_PTR id, const RECT& rect);
  CString GetToolText(CWnd* window, UINT_PTR id) const;
  void Activate(BOOL active) { SendMessage(TTM_ACTIVATE, active); }
  BOOL IsActive() const { return m_active; }

  std::unique_ptr<kv::WindowPeer> CreatePeer(kv::WindowPeer* parent) override;

 protected:
  LRESULT OnActivate(WPARAM active, LPARAM);
  LRESULT OnRelayEvent(WPARAM, LPARAM) { return 0; }  // the toolkit follows the pointer itself
  LRESULT OnSetDelayTime(WPARAM duration, LPARAM milliseconds);
  LRESULT OnGetDelayTime(WPARAM duration, LPARAM);
  LRESULT OnSetTipBkColor(WPARAM colour, LPARAM);
  LRESULT OnSetTipTextColor(WPARAM colour, LPARAM);
  LRESULT OnGetTipBkColor(WPARAM, LPARAM);
  LRESULT OnGetTipTextColor(WPARAM, LPARAM);
  LRESULT OnSetMaxTipWidth(WPARAM, LPARAM width);
  LRESULT OnGetMaxTipWidth(WPARAM, LPARAM);
  LRESULT OnSetMargin(WPARAM, LPARAM margins);
  LRESULT OnGetMargin(WPARAM, LPARAM margins);
  DECLARE_MESSAGE_MAP()

 private:
  struct Tool {
    HWND window;
    UINT_PTR id;
    CString text;
    RECT rect;
  };
  Tool* FindTool(HWND window, UINT_PTR id);
  const Tool* FindTool(HWND window, UINT_PTR id) const;
  // The toolkit shows a tool's text while the control is active, nothing while it is not.
  void ShowTool(const Tool& tool) const;

  std::vector<Tool> m_tools;
  BOOL m_active = TRUE;
  // The platform's delays follow the double-click time: shown after it, gone after ten times it,
  // the next tip after a fifth of it.
  static constexpr int kDoubleClickTime = 500;
  int m_initial = kDoubleClickTime, m_autoPop = 10 * kDoubleClickTime, m_reshow = kDoubleClickTime / 5;
  COLORREF m_background = CLR_INVALID, m_text = CLR_INVALID;  // invalid: the system's tip colours
  int m_maxWidth = -1;
  RECT m_margins{0, 0, 0, 0};
};
