/*
 * Turns mouse drags and wheel turns into camera motion, and zooms to a rectangle given by two
 * clicks. In the dynamic view a button press seeds the pan state, and each move then picks orbit,
 * pan or zoom from the buttons and keys held, with separate handling for globe, perspective and
 * parallel panes. Orbit and zoom use the movement since the last event, while the parallel pan
 * measures from the press. The wheel takes its steps from a quadratic table. The zoom window runs
 * on the input state: 0 waits for the first corner, 1 for the second.
 */
#include "OstrelaBIM/Tools/ToolNavigation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/Zoom.h"
#include "OstrelaBIM/Tools/ToolMenus.h"
#include "Platform/Ui/Menu.h"
#include "Platform/Ui/SystemMetrics.h"

namespace {

// A standard wheel notch of 120 counts as 120 / 20 = 6 units; deltas under 20 are cut to 0.
constexpr int kWheelUnit = 20;
constexpr DWORD kPaneGlobe = 0x1000000;
constexpr COLORREF kZoomFill = RGB(255, 255, 0);
constexpr BYTE kZoomFillAlpha = 45;

bool Has(UINT flags, UINT bit) { return (flags & bit) != 0; }
// Gives the step the sign of `of`, and 0 when there was no movement.
double Signed(double step, int of) { return of > 0 ? step : of < 0 ? -step : 0; }
// GetKeyState sets the top bit of its short while the key is down, which makes the value negative.
bool Down(int key) { return GetKeyState(key) < 0; }

}  // namespace

// Quadratic, so slow movements are fine and fast ones coarse: 6 gives 36 / 200 = 0.18, 10 gives
// 0.5, and 20 or more stays at 2. The sign of count is lost; callers put it back.
double NavigationStepTable(int count) {
  const int n = std::min(std::abs(count), 20);
  return double(n * n) / 200;
}

// ---- Dynamic view

CToolDynamicView::CToolDynamicView(const ToolIdentity& identity)
    : CTool(identity), m_buttonsSwapped(GetSystemMetrics(SM_SWAPBUTTON)) {}

int CToolDynamicView::GetCursorId() const {
  const bool left = Down(VK_LBUTTON), right = Down(VK_RBUTTON);
  // The chord is tested first, since either single-button test would also match it.
  if (left && right) return 600;
  if (left) return m_buttonsSwapped ? 602 : 601;
  if (right) return m_buttonsSwapped ? 601 : 602;
  if (Down(VK_MBUTTON)) return 601;
  return 501;
}

// Freezes the zoom that the parallel pan measures from. With a height of 10 over 500 pixels, a
// drag 50 pixels down moves the centre's y by 50 x 10 / 500 = +1 from the stored one. Setting all
// three window points to the press makes the next movement start from zero.
void CToolDynamicView::PreparePan(CIGView& view, POINT point) {
  if (const CZoom* zoom = view.Pane() ? view.Pane()->CurrentZoom() : nullptr) {
    m_panCentre = zoom->m_centre;
    m_panSize = zoom->m_height;
  }
  const int width = view.ViewportWidth(), height = view.ViewportHeight();
  // An empty viewport gives 0 instead of a division by zero, and the pan then leaves the centre at
  // its stored value.
  m_inverseWidth = width ? 1.0 / width : 0;
  m_inverseHeight = height ? 1.0 / height : 0;
  m_baseWindow = m_anchorWindow = m_cursorWindow = point;
}

void CToolDynamicView::OnRButtonUp(CIGView& view, UINT flags, POINT point) {
  // Releasing one button of a chord seeds the pan again where the mouse is.
  if (Has(flags, MK_LBUTTON) || Has(flags, MK_MBUTTON)) PreparePan(view, point);
}

void CToolDynamicView::OnMButtonDblClk(CIGView& view, UINT, POINT) { view.ZoomExtents(); }

void CToolDynamicView::OnMouseMove(CIGView& view, UINT flags, POINT point) {
  CTool::OnMouseMove(view, flags, point);
  CIGPane* pane = view.Pane();
  if (!pane) return;
  // Movement since the previous event, as the anchor is moved up to the cursor at the end of this
  // method. The base call above has to come first because it brings the cursor up to date.
  const int dx = m_cursorWindow.x - m_anchorWindow.x, dy = m_cursorWindow.y - m_anchorWindow.y;
  const bool moved = dx != 0 || dy != 0;
  const bool left = Has(flags, MK_LBUTTON), right = Has(flags, MK_RBUTTON), middle = Has(flags, MK_MBUTTON);
  const bool shift = Has(flags, MK_SHIFT), ctrl = Has(flags, MK_CONTROL);
  const bool perspective = pane->HasFlags(kPanePerspective);
  // Combinations go before single buttons: left with right would otherwise pan, and so would
  // middle with Shift.
  if ((left && right) || (middle && shift)) {
    // A running animation stops only once the mouse has moved, so a mere press leaves it running.
    if (moved && view.AnimationTimer()) view.StopAnimation();
    view.RotateView(Signed(NavigationStep(dy, flags, 0.15), dy), Signed(NavigationStep(dx, flags, 0.15), dx), false);
  } else if (left || (middle && !ctrl)) {
    if (moved && view.AnimationTimer()) view.StopAnimation();
    if (pane->HasFlags(kPaneGlobe)) {
      if (CIGDoc* document = Document()) document->PanGlobeExtent(view.ClientRectangle(), m_anchorWindow, m_cursorWindow);
      Invalidate(view);
    } else if (perspective) {
      // The sideways step is negated for a drag to the right, the vertical one for a drag upwards.
      const double h = dx > 0 ? -NavigationStep(dx, flags, 2.0) : dx < 0 ? NavigationStep(dx, flags, 2.0) : 0;
      const double v = dy < 0 ? -NavigationStep(dy, flags, 0.15) : dy > 0 ? NavigationStep(dy, flags, 0.15) : 0;
      view.MoveSideways(h, v);
    } else if (CZoom* zoom = pane->CurrentZoom()) {
      // Measured from the press, so that coming back to it gives the centre back.
      zoom->m_centre = CVector(m_panCentre.x + (m_baseWindow.x - point.x) * m_panSize * view.AspectRatio() * m_inverseWidth,
                               m_panCentre.y - (m_baseWindow.y - point.y) * m_panSize * m_inverseHeight, 0);
      view.UpdateProjection();
      Invalidate(view);
    }
  } else if ((right || (middle && ctrl)) && dy != 0) {
    if (view.AnimationTimer()) view.StopAnimation();
    double z = NavigationStep(dy, flags, 2.0);
    if (perspective) {
      view.MoveForward(dy >= 0 ? 2 * z : -2 * z);
    } else {
      // One event zooms by at most 0.3, the same limit the wheel has in ZoomAboutCursor.
      z = std::min(z, 0.3);
      dy > 0 ? view.ZoomIn(z) : view.ZoomOut(z);
    }
  }
  // The anchor advances but m_baseWindow stays at the press, which the parallel pan relies on.
  m_anchorWindow = m_cursorWindow;
  m_anchorPoint = m_cursorPoint;
}

void CToolDynamicView::OnMouseWheel(CIGView& view, UINT flags, short delta, POINT point) {
  CIGPane* pane = view.Pane();
  if (!pane) return;
  int n = delta / kWheelUnit;
  const bool invert = ToolShared().invertWheel != 0;
  // The globe is served before the keys are looked at, so Shift and Ctrl make no difference there.
  if (pane->HasFlags(kPaneGlobe)) {
    if (CIGDoc* document = Document()) document->ZoomGlobeExtent(view.ClientRectangle(), point, invert ? -n : n);
    Invalidate(view);
    return;
  }
  const bool shift = Has(flags, MK_SHIFT), ctrl = Has(flags, MK_CONTROL);
  if (shift && ctrl) return;
  if (!shift && !ctrl) {
    // Inversion applies to zooming and walking; the rotations below keep the wheel's own
    // direction.
    if (invert) n = -n;
    if (n == 0) return;
    const double k = NavigationStepTable(n);
    if (pane->HasFlags(kPanePerspective))
      view.MoveForward(n > 0 ? -2 * k : 2 * k);
    else
      ZoomAboutCursor(view, n, point);
    return;
  }
  if (n == 0) return;
  // Rotation is capped at 0.15: a full notch of 6 units would give 0.18 and is cut, while 5 units
  // pass as 0.125.
  const double k = n > 0 ? -std::min(NavigationStepTable(n), 0.15) : std::min(NavigationStepTable(n), 0.15);
  if (ctrl)
    view.RotateView(0, k, false);
  else
    view.RotateView(k, 0, false);
}

// Needs a pane and a nonzero n, both checked by OnMouseWheel. It works out the model point under
// the cursor, changes the zoom, works the point out again and shifts the centre by the difference.
void CToolDynamicView::ZoomAboutCursor(CIGView& view, int n, POINT point) {
  CIGPane& pane = *view.Pane();
  const CZoom* zoom = pane.CurrentZoom();
  if (!zoom) return;
  const int w = view.ViewportWidth(), h = view.ViewportHeight();
  if (w <= 0 || h <= 0) return;
  const double aspect = view.AspectRatio();
  // The cursor's offset from the middle as a fraction of the viewport: the right edge of 800
  // pixels gives 400 / 800 = 0.5. The y term is subtracted below because window y grows downwards.
  const double rx = double(point.x - w / 2) / w, ry = double(point.y - h / 2) / h;
  const double x1 = zoom->m_centre.x + aspect * zoom->m_height * rx, y1 = zoom->m_centre.y - zoom->m_height * ry;
  double z = std::min(NavigationStepTable(n), 0.3);
  if (n > 0) z = -z;
  // The factor is 1.18 for n = 6 and 0.82 for n = -6.
  pane.PushZoom(0, 0, 1 - z);
  CZoom* pushed = pane.CurrentZoom();
  const double x2 = pushed->m_centre.x + aspect * pushed->m_height * rx, y2 = pushed->m_centre.y - pushed->m_height * ry;
  // The point under the cursor stays where it was.
  pushed->m_centre.x -= x2 - x1;
  pushed->m_centre.y -= y2 - y1;
  view.UpdateProjection();
  Invalidate(view);
}

// ---- Zoom window

void CToolZoom::OnLButtonDown(CIGView& view, UINT, POINT point) {
  // The first click sets one corner. The second counts only if the cursor has left that corner, so
  // a double click on one spot does not zoom to an empty rectangle.
  if (GetInputState() == 0) {
    m_baseWindow = m_anchorWindow = m_cursorWindow = point;
    SetInputState(1);
    return;
  }
  if (m_cursorWindow.x != m_baseWindow.x || m_cursorWindow.y != m_baseWindow.y) FinishInput(view);
}

void CToolZoom::OnMouseMove(CIGView& view, UINT flags, POINT point) {
  CTool::OnMouseMove(view, flags, point);
  if (GetInputState() != 1 || (m_cursorWindow.x == m_anchorWindow.x && m_cursorWindow.y == m_anchorWindow.y)) return;
  Invalidate(view);
  m_anchorWindow = m_cursorWindow;
  m_anchorPoint = m_cursorPoint;
}

void CToolZoom::DrawRubberBand(CIGView& view) {
  if (GetInputState() != 1) return;
  DrawWindowRectangle(view, m_baseWindow, m_cursorWindow, true, kZoomFill, kZoomFill, kZoomFillAlpha, kToolColour,
                      kToolColour, nullptr);
}

bool CToolZoom::FinishInput(CIGView& view) {
  view.ZoomWindow(m_baseWindow, m_cursorWindow);
  // The state returns to 0 before the event and the restart, so a redraw caused by either finds no
  // rectangle to draw.
  SetInputState(0);
  FireToolEvent(host_event::kOperationDone);
  return RestartTool(&view);
}

void CToolZoom::OnRButtonDown(CIGView& view, UINT, POINT point) {
  CMenu menu;
  if (!LoadToolMenu(menu, tool_menus::kPointsMenu)) return;
  // The popup belongs to menu, which must therefore live until TrackPopupMenu returns.
  CMenu* popup = menu.GetSubMenu(tool_menus::kZoomPopup);
  if (!popup) return;
  CPoint screen(point);
  if (view.GetSafeHwnd()) view.ClientToScreen(&screen);
  popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x + 1, screen.y + 1, &view);
}
