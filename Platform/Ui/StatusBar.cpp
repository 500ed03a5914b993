/*
 * Keeps a row of text panes in m_panes, paints them into the current cairo context and refreshes
 * them from the owner's command handlers on idle. SetIndicators rebuilds the row, while
 * SetPaneInfo and SetPaneText change one pane and invalidate, so a change is shown by a later
 * paint. Positions are not stored: GetItemRect works them out from the client width, both for
 * painting and for invalidating a single pane. On idle, OnUpdateCmdUI offers the panes that have
 * an id to the owner through PaneCmdUI, which writes the answers back with the same setters.
 */
#include "Platform/Ui/StatusBar.h"

#include <algorithm>

#include "Platform/Core/Module.h"
#include "Platform/Gdi/DC.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Ui/Peer.h"
#include "Platform/Ui/SysColors.h"

namespace {

constexpr int kBarHeight = 22;
constexpr int kGap = 2;      // between panes
constexpr int kMargin = 4;   // text inside its pane

// A pane's text before its first command update: its string's label (after a line break, if any).
CString IndicatorText(UINT id) {
  const char* text = id ? kv::LoadModuleString(id) : nullptr;
  if (!text) return CString();
  const CString whole(text);
  // "Caps lock on\nCAP" breaks at index 12, so the pane shows "CAP"; a string without a break is
  // shown whole.
  const int lineBreak = whole.Find('\n');
  return lineBreak < 0 ? whole : whole.Mid(lineBreak + 1);
}

}  // namespace

BEGIN_MESSAGE_MAP(CStatusBar, CWnd)
  ON_WM_PAINT()
  ON_WM_SIZE()
  ON_MESSAGE(WM_IDLEUPDATECMDUI, &CStatusBar::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

BOOL CStatusBar::Create(CWnd* parent, DWORD style, UINT id) {
  if (!parent) return FALSE;
  CRect rect;
  parent->GetClientRect(&rect);
  rect.top = rect.bottom - kBarHeight;
  return CWnd::CreateEx(0, "msctls_statusbar32", "", (style | WS_CHILD) & ~CBRS_BOTTOM, rect, parent, id);
}

BOOL CStatusBar::SetIndicators(const UINT* ids, int count) {
  m_panes.clear();
  // A null list leaves the bar with no panes, since the old ones are already cleared.
  for (int i = 0; ids && i < count; ++i) {
    Pane pane;
    pane.id = ids[i];
    // The 80 pixels set below do not count for pane 0 while it stretches; the others keep them
    // until SetPaneInfo.
    pane.style = i == 0 ? SBPS_STRETCH | SBPS_NOBORDERS : SBPS_NORMAL;
    pane.text = IndicatorText(ids[i]);
    pane.width = 80;
    m_panes.push_back(pane);
  }
  Invalidate();
  return TRUE;
}

UINT CStatusBar::GetItemID(int index) const {
  return index >= 0 && index < GetCount() ? m_panes[std::size_t(index)].id : 0;
}

// With duplicate ids the first pane wins, and 0 finds the first pane that has no command.
int CStatusBar::CommandToIndex(UINT id) const {
  for (int i = 0; i < GetCount(); ++i)
    if (m_panes[std::size_t(i)].id == id) return i;
  return -1;
}

void CStatusBar::SetPaneInfo(int index, UINT id, UINT style, int width) {
  if (index < 0 || index >= GetCount()) return;
  Pane& pane = m_panes[std::size_t(index)];
  pane.id = id;
  pane.style = style;
  pane.width = width;
  Invalidate();
}

void CStatusBar::GetPaneInfo(int index, UINT& id, UINT& style, int& width) const {
  // A default pane stands in for a bad index, so the three results are written in either case: id
  // 0, SBPS_NORMAL, width 0.
  const Pane none;
  const Pane& pane = index >= 0 && index < GetCount() ? m_panes[std::size_t(index)] : none;
  id = pane.id;
  style = pane.style;
  width = pane.width;
}

BOOL CStatusBar::SetPaneText(int index, LPCTSTR text, BOOL update) {
  if (index < 0 || index >= GetCount()) return FALSE;
  CString& shown = m_panes[std::size_t(index)].text;
  // Idle updates may send the same text again and again; leaving here spares a repaint each time.
  if (shown == text) return TRUE;
  shown = text;
  CRect rect;
  GetItemRect(index, &rect);
  InvalidateRect(&rect);
  if (update) UpdateWindow();
  return TRUE;
}

CString CStatusBar::GetPaneText(int index) const {
  return index >= 0 && index < GetCount() ? m_panes[std::size_t(index)].text : CString();
}

// In a client 300 wide with a stretching pane and two fixed ones of 80, fixed is 2 * (80 + 2) =
// 164 and the stretching pane gets 300 - 164 - 2 = 134. The panes then span 2-136, 138-218 and
// 220-300. An index out of range gives an empty rectangle.
void CStatusBar::GetItemRect(int index, LPRECT rect) const {
  CRect client;
  GetClientRect(&client);
  // Fixed panes from the right; the stretching ones share what is left.
  int fixed = 0, stretching = 0;
  for (const Pane& pane : m_panes) {
    if (pane.style & SBPS_STRETCH) ++stretching;
    else fixed += pane.width + kGap;
  }
  // The lower limit of 0 keeps a window narrower than its fixed panes from giving a negative
  // width.
  const int stretchWidth = stretching ? std::max(0, (client.Width() - fixed - kGap) / stretching) : 0;
  int left = client.left + kGap;
  for (int i = 0; i < GetCount(); ++i) {
    const Pane& pane = m_panes[std::size_t(i)];
    const int width = (pane.style & SBPS_STRETCH) ? stretchWidth : pane.width;
    if (i == index) {
      *rect = CRect(left, client.top + kGap, left + width, client.bottom - kGap);
      return;
    }
    left += width + kGap;
  }
  *rect = CRect();
}

CSize CStatusBar::CalcFixedLayout(BOOL, BOOL) const { return CSize(32767, kBarHeight); }

void CStatusBar::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // A new width moves the fixed panes and resizes the stretching ones, so the whole bar is
  // repainted.
  Invalidate();
}

void CStatusBar::OnPaint() {
  CRect update;
  auto* cairo = static_cast<cairo_t*>(kv::CurrentPaintCairo(m_hWnd, &update));
  if (!cairo) return;
  CRect client;
  GetClientRect(&client);
  CDC dc(cairo, client.Width(), client.Height());
  dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
  CFont* oldFont = dc.SelectObject(static_cast<CFont*>(GetStockObject(DEFAULT_GUI_FONT)));
  dc.SetBkMode(TRANSPARENT);
  for (int i = 0; i < GetCount(); ++i) {
    const Pane& pane = m_panes[std::size_t(i)];
    CRect rect;
    GetItemRect(i, &rect);
    if (!(pane.style & SBPS_NOBORDERS)) dc.Draw3dRect(&rect, GetSysColor(COLOR_BTNSHADOW), RGB(255, 255, 255));
    dc.SetTextColor(GetSysColor((pane.style & SBPS_DISABLED) ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    CRect text = rect;
    text.DeflateRect(kMargin, 0);
    dc.DrawText(pane.text, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  // The old font goes back before the context is detached; the context belongs to the paint in
  // progress, not to this local DC.
  dc.SelectObject(oldFont);
  dc.Detach();
}

namespace {

class PaneCmdUI : public CCmdUI {
 public:
  void Enable(BOOL on) override {
    UINT id = 0, style = 0;
    int width = 0;
    bar->GetPaneInfo(int(m_nIndex), id, style, width);
    const UINT wanted = on ? style & ~SBPS_DISABLED : style | SBPS_DISABLED;
    // SetPaneInfo invalidates the whole bar, so it is called only when the disabled bit really
    // changes.
    if (wanted != style) bar->SetPaneInfo(int(m_nIndex), id, wanted, width);
    m_bEnableChanged = TRUE;
  }
  void SetCheck(int) override {}
  void SetText(LPCTSTR text) override { bar->SetPaneText(int(m_nIndex), text, FALSE); }
  CStatusBar* bar = nullptr;
};

}  // namespace

void CStatusBar::OnUpdateCmdUI(CCmdTarget* target, BOOL disableIfNoHandler) {
  if (!target) return;
  PaneCmdUI state;
  state.bar = this;
  state.m_pOther = this;
  state.m_nIndexMax = UINT(GetCount());
  for (int i = 0; i < GetCount(); ++i) {
    // A pane with id 0 has no command to ask about, so the text given through SetPaneText stays.
    if (!GetItemID(i)) continue;
    state.m_nIndex = UINT(i);
    state.m_nID = GetItemID(i);
    state.DoUpdate(target, disableIfNoHandler);
  }
}

LRESULT CStatusBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
  // A hidden bar is not updated; wParam says whether commands without a handler are disabled.
  if (IsWindowVisible()) OnUpdateCmdUI(GetOwner(), BOOL(wParam));
  return 0;
}
