/*
 * Scrolls contents larger than the window by moving the device context's origin, so OnDraw can
 * draw in unscrolled coordinates. SetScrollSizes stores the map mode and sizes, UpdateBars turns
 * them and the client size into bar ranges, and the bars themselves hold the scroll position.
 * Scroll messages end in ScrollBar, which moves a bar and invalidates; OnPaint then shifts the
 * context by that position. Until sizes are set, the map mode of 0 turns off both the shift and
 * the updates on resize.
 */
#include "Platform/Ui/ScrollView.h"

#include <algorithm>

#include "Platform/Gdi/DC.h"
#include "Platform/Ui/Peer.h"

IMPLEMENT_DYNAMIC(CScrollView, CWnd)

const SIZE CScrollView::sizeDefault = {0, 0};

BEGIN_MESSAGE_MAP(CScrollView, CWnd)
  ON_WM_PAINT()
  ON_WM_SIZE()
  ON_WM_HSCROLL()
  ON_WM_VSCROLL()
END_MESSAGE_MAP()

void CScrollView::SetScrollSizes(int mapMode, SIZE total, const SIZE& page, const SIZE& line) {
  m_nMapMode = mapMode;
  m_totalLog = total;
  m_pageDev = page.cx || page.cy ? CSize(page) : CSize(total.cx / 10, total.cy / 10);
  m_lineDev = line.cx || line.cy ? CSize(line) : CSize(m_pageDev.cx / 10, m_pageDev.cy / 10);
  UpdateBars();
}

CPoint CScrollView::GetScrollPosition() const { return CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT)); }

void CScrollView::ScrollToPosition(POINT point) {
  SetScrollPos(SB_HORZ, point.x);
  SetScrollPos(SB_VERT, point.y);
  Invalidate(FALSE);
}

void CScrollView::OnInitialUpdate() { Invalidate(); }

void CScrollView::OnPrepareDC(CDC* dc, CPrintInfo*) {
  if (!dc || !m_nMapMode) return;
  dc->SetMapMode(m_nMapMode);
  const CPoint position = GetScrollPosition();
  dc->SetViewportOrg(-position.x, -position.y);
}

void CScrollView::OnPaint() {
  CRect update;
  auto* cairo = static_cast<cairo_t*>(kv::CurrentPaintCairo(m_hWnd, &update));
  if (!cairo) return;
  CRect client;
  GetClientRect(&client);
  CDC dc(cairo, client.Width(), client.Height());
  OnPrepareDC(&dc);
  OnDraw(&dc);
  dc.Detach();
}

void CScrollView::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  if (m_nMapMode) UpdateBars();
}

void CScrollView::UpdateBars() {
  CRect client;
  GetClientRect(&client);
  const CSize view = client.Size();
  for (const int bar : {SB_HORZ, SB_VERT}) {
    const int total = bar == SB_HORZ ? m_totalLog.cx : m_totalLog.cy;
    const int page = bar == SB_HORZ ? view.cx : view.cy;
    const bool needed = total > page && page > 0;
    // The range is inclusive, hence total - 1: a total of 500 in a client of 200 gives 0 to 499
    // with page 200, so the furthest position is 300.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, std::max(total - 1, 0), UINT(std::max(page, 0)), 0, 0};
    SetScrollInfo(bar, &info);
    ShowScrollBar(UINT(bar), needed);
    if (!needed) SetScrollPos(bar, 0);
  }
}

void CScrollView::OnHScroll(UINT code, UINT position, CScrollBar*) { ScrollBar(SB_HORZ, code, position); }
void CScrollView::OnVScroll(UINT code, UINT position, CScrollBar*) { ScrollBar(SB_VERT, code, position); }

void CScrollView::ScrollBar(int bar, UINT code, UINT position) {
  SCROLLINFO info{sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
  GetScrollInfo(bar, &info);
  const int line = bar == SB_HORZ ? m_lineDev.cx : m_lineDev.cy;
  int target = info.nPos;
  switch (code) {
    case SB_LINEUP: target -= line; break;
    case SB_LINEDOWN: target += line; break;
    case SB_PAGEUP: target -= int(info.nPage); break;
    case SB_PAGEDOWN: target += int(info.nPage); break;
    case SB_TOP: target = info.nMin; break;
    case SB_BOTTOM: target = info.nMax; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: target = int(position); break;
    default: return;
  }
  SetScrollPos(bar, target);
  // The position is read back because the bar limits the target to its range; at either end
  // nothing moves and no repaint is asked for.
  if (GetScrollPos(bar) != info.nPos) Invalidate(FALSE);
}
