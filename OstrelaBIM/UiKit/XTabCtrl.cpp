/*
 * Keeps one child page per tab and shows the page of the current one. Each page's pointer is
 * stored in its tab's item data, which PageOf reads back. A user's change arrives as two reflected
 * notifications: the first records the old tab, the second validates its page and then swaps the
 * pages.
 */
#include "OstrelaBIM/UiKit/XTabCtrl.h"

#include "Platform/Ui/Reflect.h"

BEGIN_MESSAGE_MAP(CXTabCtrl, CTabCtrl)
  ON_MESSAGE(WM_REFLECT_BASE + WM_NOTIFY, &CXTabCtrl::OnReflectedNotify)
END_MESSAGE_MAP()

void CXTabCtrl::AddTab(CWnd* page, LPCTSTR caption, int image) {
  const int index = m_tabCount;
  InsertItem(index, caption);
  // The tab keeps only the pointer, so the page must outlive its tab.
  TCITEM item{TCIF_IMAGE | TCIF_PARAM, 0, 0, nullptr, 0, image, reinterpret_cast<LPARAM>(page)};
  SetItem(index, &item);
  page->SetWindowPos(nullptr, kPageX, kPageY, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  page->ShowWindow(index == 0 ? SW_SHOW : SW_HIDE);
  ++m_tabCount;
}

CWnd* CXTabCtrl::PageOf(int index) const {
  TCITEM item{TCIF_PARAM, 0, 0, nullptr, 0, 0, 0};
  return GetItem(index, &item) ? reinterpret_cast<CWnd*>(item.lParam) : nullptr;
}

int CXTabCtrl::SelectTab(int index) {
  if (index < 0 || index >= m_tabCount) return 0;
  const int current = GetCurSel();
  if (index == current) return 1;
  if (CWnd* page = PageOf(current)) page->ShowWindow(SW_HIDE);
  SetCurSel(index);
  if (CWnd* page = PageOf(index)) page->ShowWindow(SW_SHOW);
  return 1;
}

LRESULT CXTabCtrl::OnReflectedNotify(WPARAM, LPARAM header) {
  switch (reinterpret_cast<const NMHDR*>(header)->code) {
    case TCN_SELCHANGING:
      // Must be noted now: by the time TCN_SELCHANGE arrives, GetCurSel already gives the new tab.
      m_previous = GetCurSel();
      return 1;
    case TCN_SELCHANGE:
      OnSelectionChanged();
      return 1;
    default:
      return 0;
  }
}

void CXTabCtrl::OnSelectionChanged() {
  const int current = GetCurSel();
  CWnd* previous = PageOf(m_previous);
  CWnd* page = PageOf(current);
  if (previous && !previous->UpdateData(TRUE)) {
    // The pages have not been touched yet, so moving the selection back is enough. SetCurSel sends
    // no change notifications, so this does not come back here.
    SetCurSel(m_previous);
    return;
  }
  if (previous) {
    previous->ShowWindow(SW_HIDE);
    // The focus does not stay on a hidden page.
    const CWnd* focus = GetFocus();
    if (focus && (focus == previous || previous->IsChild(focus))) ::SetFocus(nullptr);
  }
  if (!page) return;
  page->ShowWindow(SW_SHOW);
  if (CWnd* parent = GetParent()) parent->PostMessage(kMsgTabChanged, WPARAM(current), reinterpret_cast<LPARAM>(page->m_hWnd));
  page->SetFocus();
}
