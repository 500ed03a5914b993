// A window's own scroll bars: their state lives with the handle (so a library reads the bars of
// a window the program made), and the window's peer shows them.
#include <algorithm>

#include "Platform/Ui/UiState.h"
#include "Platform/Ui/Window.h"

namespace {

kv::ScrollBarState* BarOf(HWND hwnd, int bar) {
  kv::WindowRecord* record = kv::FindRecord(hwnd);
  return record && (bar == SB_HORZ || bar == SB_VERT) ? &record->scrollBars[bar] : nullptr;
}

// The largest position: the range less the page, as the original platform keeps the thumb inside.
int Limit(const kv::ScrollBarState& state) {
  return std::max(state.min, state.max - std::max(int(state.page), 1) + 1);
}

void Show(HWND hwnd, int bar) {
  if (kv::WindowRecord* record = kv::FindRecord(hwnd); record && record->peer) record->peer->ShowScrollBar(bar);
}

}  // namespace

BOOL CWnd::SetScrollInfo(int bar, LPSCROLLINFO info, BOOL) {
  kv::ScrollBarState* state = BarOf(m_hWnd, bar);
  if (!state || !info) return FALSE;
  if (info->fMask & SIF_RANGE) {
    state->min = info->nMin;
    state->max = std::max(info->nMin, info->nMax);
  }
  if (info->fMask & SIF_PAGE) state->page = std::min(info->nPage, UINT(state->max - state->min + 1));
  if (info->fMask & SIF_POS) state->pos = info->nPos;
  state->pos = std::clamp(state->pos, state->min, Limit(*state));
  state->trackPos = state->pos;
  Show(m_hWnd, bar);
  return state->pos;
}

BOOL CWnd::GetScrollInfo(int bar, LPSCROLLINFO info, UINT mask) const {
  const kv::ScrollBarState* state = BarOf(m_hWnd, bar);
  if (!state || !info) return FALSE;
  info->fMask = mask;
  if (mask & SIF_RANGE) {
    info->nMin = state->min;
    info->nMax = state->max;
  }
  if (mask & SIF_PAGE) info->nPage = state->page;
  if (mask & SIF_POS) info->nPos = state->pos;
  if (mask & SIF_TRACKPOS) info->nTrackPos = state->trackPos;
  return TRUE;
}

int CWnd::SetScrollPos(int bar, int pos, BOOL redraw) {
  const int previous = GetScrollPos(bar);
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, pos, 0};
  SetScrollInfo(bar, &info, redraw);
  return previous;
}

int CWnd::GetScrollPos(int bar) const {
  const kv::ScrollBarState* state = BarOf(m_hWnd, bar);
  return state ? state->pos : 0;
}

void CWnd::SetScrollRange(int bar, int min, int max, BOOL redraw) {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE, min, max, 0, 0, 0};
  SetScrollInfo(bar, &info, redraw);
}

void CWnd::GetScrollRange(int bar, LPINT min, LPINT max) const {
  const kv::ScrollBarState* state = BarOf(m_hWnd, bar);
  if (min) *min = state ? state->min : 0;
  if (max) *max = state ? state->max : 0;
}

int CWnd::GetScrollLimit(int bar) const {
  const kv::ScrollBarState* state = BarOf(m_hWnd, bar);
  return state ? Limit(*state) : 0;
}

BOOL CWnd::GetScrollBarInfo(LONG object, PSCROLLBARINFO info) const {
  const int bar = object == OBJID_HSCROLL ? SB_HORZ : object == OBJID_VSCROLL ? SB_VERT : -1;
  const kv::ScrollBarState* state = BarOf(m_hWnd, bar);
  if (!state || !info) return FALSE;
  std::fill(std::begin(info->rgstate), std::end(info->rgstate), 0);
  // The bar shows only on a window with its style and a range larger than a page; at either end
  // of the range the page region on that side is gone.
  const bool shown = (GetStyle() & (bar == SB_HORZ ? WS_HSCROLL : WS_VSCROLL)) &&
                     state->max - state->min + 1 > int(state->page);
  if (!shown) info->rgstate[0] = STATE_SYSTEM_INVISIBLE;
  if (!shown || state->pos <= state->min) info->rgstate[2] = STATE_SYSTEM_INVISIBLE;
  if (!shown || state->pos >= Limit(*state)) info->rgstate[4] = STATE_SYSTEM_INVISIBLE;
  return TRUE;
}

void CWnd::ShowScrollBar(UINT bar, BOOL show) {
  for (const int one : {SB_HORZ, SB_VERT}) {
    if (int(bar) != one && bar != SB_BOTH) continue;
    const DWORD style = one == SB_HORZ ? WS_HSCROLL : WS_VSCROLL;
    ModifyStyle(show ? 0 : style, show ? style : 0);
    Show(m_hWnd, one);
  }
}

void CWnd::ScrollWindow(int, int, LPCRECT rect, LPCRECT clip) {
  if (!rect) {
    Invalidate(FALSE);
    return;
  }
  CRect area(rect);
  if (clip) area.IntersectRect(area, CRect(clip));
  if (!area.IsRectEmpty()) InvalidateRect(area, FALSE);
}
