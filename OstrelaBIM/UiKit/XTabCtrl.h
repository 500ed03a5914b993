#pragma once
// The tab control of the floating tool bar: each tab carries a child page laid over the control;
// changing tabs first has the old page validate its data (a page that refuses keeps its tab), then
// shows the new page and tells the parent which tab and page are current.
#include "Platform/Ui/PropertySheet.h"

class CXTabCtrl : public CTabCtrl {
 public:
  // Posted to the parent after a change: wParam the new tab, lParam its page's window.
  static constexpr UINT kMsgTabChanged = WM_USER + 100;
  // Where the pages lie inside the control.
  static constexpr int kPageX = 2, kPageY = 16;

  // Appends a tab for the page, which moves to its place; the first page is shown, the others hidden.
  void AddTab(CWnd* page, LPCTSTR caption, int image);
  // Shows the page of a tab without validating the current one; 0 for a tab that does not exist.
  int SelectTab(int index);
  int TabCount() const { return m_tabCount; }
  CWnd* PageOf(int index) const;

 protected:
  LRESULT OnReflectedNotify(WPARAM, LPARAM header);
  DECLARE_MESSAGE_MAP()

 private:
  void OnSelectionChanged();

  int m_tabCount = 0;
  int m_previous = 0;
};
