#pragma once
// A status bar: a row of panes along the bottom of its parent, each standing for an indicator
// command whose text and state the owner's update handlers give on idle (WM_IDLEUPDATECMDUI).
// Pane 0 stretches over the room the others leave.
#include <vector>

#include "Platform/Ui/ControlBarStyles.h"
#include "Platform/Ui/Window.h"

constexpr UINT SBPS_NORMAL = 0x0000;
constexpr UINT SBPS_NOBORDERS = 0x0100;
constexpr UINT SBPS_STRETCH = 0x0800;
constexpr UINT SBPS_DISABLED = 0x04000000;
constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;

class CStatusBar : public CWnd {
 public:
  BOOL Create(CWnd* parent, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT id = AFX_IDW_STATUS_BAR);
  // One pane per id (0, ID_SEPARATOR, for a pane of the bar's own texts), each with its string's text.
  BOOL SetIndicators(const UINT* ids, int count);
  int GetCount() const { return int(m_panes.size()); }
  UINT GetItemID(int index) const;
  int CommandToIndex(UINT id) const;
  void SetPaneInfo(int index, UINT id, UINT style, int width);
  void GetPaneInfo(int index, UINT& id, UINT& style, int& width) const;
  BOOL SetPaneText(int index, LPCTSTR text, BOOL update = TRUE);
  CString GetPaneText(int index) const;
  // The pane's rectangle in the bar's client area.
  void GetItemRect(int index, LPRECT rect) const;
  // The bar's height for its font.
  CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) const;
  virtual void OnUpdateCmdUI(CCmdTarget* target, BOOL disableIfNoHandler);

 protected:
  void OnPaint();
  void OnSize(UINT type, int cx, int cy);
  LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  struct Pane {
    UINT id = 0;
    UINT style = SBPS_NORMAL;
    int width = 0;
    CString text;
  };
  std::vector<Pane> m_panes;
};

// The newer framework's status bar.
class CMFCStatusBar : public CStatusBar {};
