/*
 * Draws a rectangle with its frame and handles, finds which part lies under a point, and lets the
 * mouse drag that part. A drag goes from HitTest to TrackHandle, which puts a message filter and a
 * paint callback into the shared kv::State() for as long as its loop runs. The filter turns mouse
 * messages into a new m_rect and repaints the window, and the callback draws the preview through
 * DrawTrackerRect. Handle numbers 0 to 7 serve as bit positions in GetHandleMask and as indexes
 * into kBordes, kColumna and kFila, so these must keep the order of TrackerHit.
 */
#include "Platform/Ui/RectTracker.h"

#include <wx/utils.h>

#include <algorithm>
#include <utility>

#include "Platform/Gdi/DC.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/Cursor.h"
#include "Platform/Ui/UiState.h"
#include "Platform/Ui/Window.h"

namespace {

constexpr UINT kHitClient = 1;  // WM_SETCURSOR's hit code of the client area

// Which edges a handle moves: left, top, right, bottom (1 moves it, 0 keeps it).
struct BordesDeParte {
  int left, top, right, bottom;
};
// Indexed directly by a TrackerHit value from 0 to 8. hitNothing is -1 and must be turned away
// before the lookup, as TrackHandle does.
constexpr BordesDeParte kBordes[] = {
    {1, 1, 0, 0},  // hitTopLeft
    {0, 1, 1, 0},  // hitTopRight
    {0, 0, 1, 1},  // hitBottomRight
    {1, 0, 0, 1},  // hitBottomLeft
    {0, 1, 0, 0},  // hitTop
    {0, 0, 1, 0},  // hitRight
    {0, 0, 0, 1},  // hitBottom
    {1, 0, 0, 0},  // hitLeft
    {1, 1, 1, 1},  // hitMiddle
};

// Holds the window's mouse for a tracking loop and gives it back however the loop ends.
class Captura {
 public:
  // Each exchange keeps the earlier value while setting the new one, so a tracking loop started
  // inside another puts the outer one's window, filter and painter back when it ends.
  Captura(CWnd* wnd, std::function<bool(UINT, WPARAM, LPARAM)> filtro, std::function<void(void*)> pinta) {
    auto& state = kv::State();
    m_previa = std::exchange(state.trackedWindow, wnd->m_hWnd);
    m_filtro = std::exchange(state.trackFilter, std::move(filtro));
    m_pinta = std::exchange(state.trackPaint, std::move(pinta));
    wnd->SetCapture();
  }
  ~Captura() {
    ReleaseCapture();
    auto& state = kv::State();
    state.trackedWindow = m_previa;
    state.trackFilter = std::move(m_filtro);
    state.trackPaint = std::move(m_pinta);
  }
  // A copy would release the mouse and restore the saved state a second time.
  Captura(const Captura&) = delete;
  Captura& operator=(const Captura&) = delete;

 private:
  HWND m_previa;
  std::function<bool(UINT, WPARAM, LPARAM)> m_filtro;
  std::function<void(void*)> m_pinta;
};

// The coordinates are read as signed 16-bit values. A captured mouse can be left of or above the
// window, where x or y is negative.
CPoint PuntoDe(LPARAM lParam) { return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); }

// Marks the whole client area without erasing it and has it painted at once, so the preview keeps
// up with each mouse message.
void Repinta(CWnd* wnd) {
  ::InvalidateRect(wnd->m_hWnd, nullptr, FALSE);
  ::UpdateWindow(wnd->m_hWnd);
}

}  // namespace

LPCTSTR TrackerHitCursor(int hit) {
  switch (hit) {
    case CRectTracker::hitTopLeft:
    case CRectTracker::hitBottomRight: return IDC_SIZENWSE;
    case CRectTracker::hitTopRight:
    case CRectTracker::hitBottomLeft: return IDC_SIZENESW;
    case CRectTracker::hitTop:
    case CRectTracker::hitBottom: return IDC_SIZENS;
    case CRectTracker::hitLeft:
    case CRectTracker::hitRight: return IDC_SIZEWE;
    case CRectTracker::hitMiddle: return IDC_SIZEALL;
    default: return IDC_ARROW;
  }
}

// Bit n stands for handle n. The four corners (0x0F) are there at any size; 0x50 adds top and
// bottom, 0xA0 adds right and left. With 8-pixel handles a side must be longer than 24: a 25 by 24
// rectangle gets top and bottom handles but no left or right ones.
UINT CRectTracker::GetHandleMask() const {
  // Side handles only where the side is long enough to hold them apart from the corners.
  UINT mask = 0x0F;
  CRect r = m_rect;
  r.NormalizeRect();
  const int size = 3 * m_nHandleSize;
  if (r.Width() > size) mask |= 0x50;
  if (r.Height() > size) mask |= 0xA0;
  return mask;
}

// Picks one of three columns and one of three rows for the handle, which must be 0 to 7. For a
// rectangle from 0 to 100 and size 8, the columns start at 0, 46 and 92 inside, or at -8, 46 and
// 100 outside.
CRect CRectTracker::HandleRect(int handle) const {
  CRect r = m_rect;
  r.NormalizeRect();
  const int size = m_nHandleSize;
  // Outside handles sit against the rectangle; inside ones within it.
  const int fuera = (m_nStyle & resizeOutside) ? size : 0;
  const int x[3] = {r.left - fuera, (r.left + r.right - size) / 2, r.right + fuera - size};
  const int y[3] = {r.top - fuera, (r.top + r.bottom - size) / 2, r.bottom + fuera - size};
  static constexpr int kColumna[8] = {0, 2, 2, 0, 1, 2, 1, 0};
  static constexpr int kFila[8] = {0, 0, 2, 2, 0, 1, 2, 1};
  const int cx = x[kColumna[handle]], cy = y[kFila[handle]];
  return CRect(cx, cy, cx + size, cy + size);
}

// Outside handles and the hatched border share the same band of one handle size, so having both
// styles still grows the rectangle only once.
void CRectTracker::GetTrueRect(LPRECT rect) const {
  CRect r = m_rect;
  r.NormalizeRect();
  int grow = (m_nStyle & (resizeOutside | hatchedBorder)) ? m_nHandleSize : 0;
  r.InflateRect(grow, grow);
  *rect = r;
}

// Handles are tried before the body because inside handles overlap it, and corners come before
// sides. A point on the hatched border counts as hitMiddle, so the border moves the rectangle.
int CRectTracker::HitTest(CPoint point) const {
  if (m_nStyle & (resizeInside | resizeOutside)) {
    const UINT mask = GetHandleMask();
    for (int handle = 0; handle < 8; ++handle)
      if ((mask & (1u << handle)) && HandleRect(handle).PtInRect(point)) return handle;
  }
  CRect fuera;
  GetTrueRect(&fuera);
  if (!fuera.PtInRect(point)) return hitNothing;
  return hitMiddle;
}

// The mouse position comes in screen coordinates, while HitTest works in those of the client area.
// FALSE means that no cursor was set.
BOOL CRectTracker::SetCursor(CWnd* wnd, UINT hitTest) const {
  if (hitTest != kHitClient || !wnd || !wxTheApp) return FALSE;
  const wxPoint raton = wxGetMousePosition();
  CPoint punto(raton.x, raton.y);
  wnd->ScreenToClient(&punto);
  const int hit = HitTest(punto);
  if (hit == hitNothing) return FALSE;
  ::SetCursor(StandardCursor(TrackerHitCursor(hit)));
  return TRUE;
}

void CRectTracker::Draw(CDC* dc) const {
  if (!dc) return;
  CRect r = m_rect;
  r.NormalizeRect();
  // Declared before the saved state, so they outlive their selection into the context.
  CPen pen(m_nStyle & dottedLine ? PS_DOT : PS_SOLID, 1, m_color);
  CBrush hatch(HS_BDIAGONAL, m_color);
  const int saved = dc->SaveDC();
  // With MM_TEXT and both origins at zero, m_rect is taken as device pixels. RestoreDC gives the
  // caller its own mapping back.
  dc->SetMapMode(MM_TEXT);
  dc->SetWindowOrg(0, 0);
  dc->SetViewportOrg(0, 0);
  dc->SetBkMode(TRANSPARENT);
  if (m_nStyle & (solidLine | dottedLine)) {
    dc->SelectObject(&pen);
    dc->SelectStockObject(NULL_BRUSH);
    dc->Rectangle(&r);
  }
  if (m_nStyle & hatchInside) dc->FillRect(&r, &hatch);
  if (m_nStyle & hatchedBorder) {
    const int s = m_nHandleSize;
    // The top and bottom bands include the corners and the side bands stop between them, so no
    // area is hatched twice.
    const CRect bands[4] = {CRect(r.left - s, r.top - s, r.right + s, r.top), CRect(r.left - s, r.bottom, r.right + s, r.bottom + s),
                            CRect(r.left - s, r.top, r.left, r.bottom), CRect(r.right, r.top, r.right + s, r.bottom)};
    for (const CRect& band : bands) dc->FillRect(&band, &hatch);
  }
  if (m_nStyle & (resizeInside | resizeOutside)) {
    const UINT mask = GetHandleMask();
    for (int handle = 0; handle < 8; ++handle)
      if (mask & (1u << handle)) dc->FillSolidRect(HandleRect(handle), m_color);
  }
  dc->RestoreDC(saved);
}

// Draws with the mapping the context already has, and works on an ordered copy because the
// rectangle may be inverted in the middle of a drag.
void CRectTracker::DrawTrackerRect(LPCRECT rect, CWnd* /*clipTo*/, CDC* dc, CWnd* /*wnd*/) {
  CRect r = *rect;
  r.NormalizeRect();
  // Declared before the saved state, so they outlive their selection into the context.
  CPen pen(PS_DOT, 1, RGB(0, 0, 0));
  CBrush hatch(HS_BDIAGONAL, RGB(0, 0, 0));
  const int saved = dc->SaveDC();
  dc->SetBkMode(TRANSPARENT);
  if (m_nStyle & hatchInside) dc->FillRect(&r, &hatch);
  // The band is limited to half of each side so that opposite bands don't cross: a preview 10 wide
  // with 8-pixel handles gets bands of at most 5.
  if (m_nStyle & hatchedBorder) {
    // A band as wide as a handle inside the outline.
    const int s = std::min({m_nHandleSize, r.Width() / 2, r.Height() / 2});
    const CRect bands[4] = {CRect(r.left, r.top, r.right, r.top + s), CRect(r.left, r.bottom - s, r.right, r.bottom),
                            CRect(r.left, r.top, r.left + s, r.bottom), CRect(r.right - s, r.top, r.right, r.bottom)};
    for (const CRect& band : bands) dc->FillRect(&band, &hatch);
  }
  // The frame comes after the hatching so that its dots stay on top, and the null brush keeps
  // Rectangle from filling the inside.
  dc->SelectObject(&pen);
  dc->SelectStockObject(NULL_BRUSH);
  dc->Rectangle(&r);
  dc->RestoreDC(saved);
}

BOOL CRectTracker::Track(CWnd* wnd, CPoint point, BOOL allowInvert, CWnd* clipTo) {
  const int hit = HitTest(point);
  if (hit == hitNothing) return FALSE;
  return TrackHandle(hit, wnd, point, allowInvert, clipTo);
}

// Starts from an empty rectangle at the point and drags its bottom right corner. m_rect is
// overwritten before TrackHandle saves it, so a cancelled drag leaves this empty rectangle and not
// the earlier one.
BOOL CRectTracker::TrackRubberBand(CWnd* wnd, CPoint point, BOOL allowInvert) {
  m_rect.SetRect(point.x, point.y, point.x, point.y);
  return TrackHandle(hitBottomRight, wnd, point, allowInvert, nullptr);
}

// Runs the whole drag before returning. m_rect holds the preview meanwhile and goes back to its
// first value on cancel.
BOOL CRectTracker::TrackHandle(int handle, CWnd* wnd, CPoint point, BOOL allowInvert, CWnd* clipTo) {
  if (!wnd || !IsWindow(wnd->m_hWnd) || handle < 0 || handle > hitMiddle) return FALSE;
  const CRect inicial = m_rect;
  const BordesDeParte bordes = kBordes[handle];
  bool terminado = false, cancelado = false, movido = false;
  // Each position is worked out from the rectangle and point at the start, not from the previous
  // step, so a stop at the minimum size adds no drift. Dragging the left edge of 10..50 by 100
  // gives 110, which is held at 50 - 4 = 46. The middle moves all four edges and so skips these
  // limits.
  auto sigue = [&](CPoint raton) {
    const CSize d = raton - point;
    CRect r = inicial;
    if (bordes.left) r.left += d.cx;
    if (bordes.top) r.top += d.cy;
    if (bordes.right) r.right += d.cx;
    if (bordes.bottom) r.bottom += d.cy;
    if (!allowInvert) {
      // A dragged edge stops at the opposite one, less the minimum size.
      if (bordes.left && !bordes.right) r.left = std::min(r.left, r.right - m_sizeMin.cx);
      if (bordes.right && !bordes.left) r.right = std::max(r.right, r.left + m_sizeMin.cx);
      if (bordes.top && !bordes.bottom) r.top = std::min(r.top, r.bottom - m_sizeMin.cy);
      if (bordes.bottom && !bordes.top) r.bottom = std::max(r.bottom, r.top + m_sizeMin.cy);
    }
    // Mouse messages that leave the rectangle as it is cause no repaint.
    if (r == m_rect) return;
    m_rect = r;
    movido = true;
    Repinta(wnd);
  };
  // Answers true for the messages the drag takes for itself. The button's release also carries a
  // position, which is applied before the drag ends. Keys other than Esc are taken too but do
  // nothing.
  auto filtro = [&](UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
      case WM_MOUSEMOVE: sigue(PuntoDe(lParam)); return true;
      case WM_LBUTTONUP:
        sigue(PuntoDe(lParam));
        terminado = true;
        return true;
      case WM_KEYDOWN:
        if (wParam != VK_ESCAPE) return true;
        [[fallthrough]];
      case WM_RBUTTONDOWN:
        cancelado = terminado = true;
        return true;
      default: return false;
    }
  };
  // Reads m_rect when it is called, so every repaint shows the latest position.
  auto pinta = [&](void* cairo) {
    CDC dc(static_cast<cairo_t*>(cairo));
    DrawTrackerRect(&m_rect, clipTo, &dc, wnd);
  };
  {
    // The filter and painter refer to local variables here, so they must leave the shared state
    // before this function returns. The inner block sees to that, and also makes the final repaint
    // run without the preview.
    Captura captura(wnd, filtro, pinta);
    auto& state = kv::State();
    // The destruction of the window ends the loop as well, since no button release would reach it
    // then.
    if (state.runModalLoop) state.runModalLoop([&] { return terminado || !IsWindow(wnd->m_hWnd); });
    else kv::PumpPostedMessages();  // without a toolkit only what was posted moves the mouse
  }
  // A loop that ended without a button release or a cancel key counts as cancelled, so the first
  // rectangle comes back.
  if (!terminado) cancelado = true;
  if (cancelado) m_rect = inicial;
  if (movido) Repinta(wnd);  // the last preview goes
  // An inverted rectangle tells the caller which way the user dragged.
  if (!cancelado && !allowInvert) m_rect.NormalizeRect();
  return !cancelado && movido ? TRUE : FALSE;
}
