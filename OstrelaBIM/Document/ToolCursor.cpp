// The tool base's cursor: a mouse position turned into a model point on the work plane (on the
// plane through the base point during an input), then moved by the reference points, the height
// input, the grid and ortho; the explicit reference point of a click; the typed point.
#include <GL/gl.h>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/MakeCurrent.h"
#include "OstrelaBIM/Render/ViewPointIcon.h"
#include "OstrelaBIM/UiKit/CoordinatesDialog.h"

namespace {

constexpr UINT kBorrowedMove = 0x20000000;
constexpr UINT kHideHoverTip = WM_USER + 1;
constexpr DWORD kDocToolTips = 0x8;

void HideHoverTip(CIGDoc* document) {
  if (!document) return;
  if (HWND tips = document->GetToolTipWindow()) ::SendMessage(tips, kHideHoverTip, FALSE, 0);
  document->ClearHoverHighlightedEntity();
}

// Keeps the document's reference-point mode aside for a scope.
class SnapModeOff {
 public:
  explicit SnapModeOff(CIGDoc* document) : m_document(document), m_mode(document ? document->m_snapMode : 0) {
    if (m_document) m_document->m_snapMode = 0;
  }
  ~SnapModeOff() {
    if (m_document) m_document->m_snapMode = m_mode;
  }
  SnapModeOff(const SnapModeOff&) = delete;
  SnapModeOff& operator=(const SnapModeOff&) = delete;

 private:
  CIGDoc* m_document;
  short m_mode;
};

void PickOnPlaneInto(CVector& point, POINT window, const double plane[4]) {
  CVector picked;
  // A ray parallel to the plane keeps the previous point.
  if (picked.PickOnPlane(window.x, window.y, plane)) point = picked;
}

}  // namespace

POINT CTool::WindowPointOf(CIGView& view, const CVector& point) {
  CMakeCurrent current(view.DeviceContext(), view.RenderingContext());
  ReadProjectionState();
  POINT pixel{0, 0};
  ProjectToWindow(point.x, point.y, point.z, pixel);
  return pixel;
}

void CTool::UpdateCursorPosition(CIGView& view, POINT point) {
  CMakeCurrent current(view.DeviceContext(), view.RenderingContext());
  m_cursorWindow = point;
  if (CIGPane* pane = view.Pane()) PickOnPlaneInto(m_cursorPoint, point, pane->m_workPlane.m_plane);
  m_anchorWindow = m_cursorWindow;
  m_anchorPoint = m_cursorPoint;
  m_baseWindow = WindowPointOf(view, m_basePoint);
  m_secondWindow = WindowPointOf(view, m_secondPoint);
}

void CTool::OnMouseMove(CIGView& view, UINT flags, POINT point) {
  if (flags == kTypedPointFlags) return;
  m_cursorWindow = point;
  ToolSharedState& shared = ToolShared();
  shared.snappedThisMove = false;
  bool redraw = false;
  CMakeCurrent current(view.DeviceContext(), view.RenderingContext());
  CIGPane* pane = view.Pane();
  if (!pane) return;

  if (m_hoverEntity > 0) {
    m_hoverEntity = 0;
    redraw = true;
  }
  if (HighlightsEntityUnderCursor()) {
    int handle = 0;
    if (view.PickNearestEntity(point, handle)) {
      m_hoverEntity = handle;
      redraw = true;
    }
  }
  const CWorkPlane& workPlane = pane->m_workPlane;
  double plane[4] = {workPlane.m_plane[0], workPlane.m_plane[1], workPlane.m_plane[2], workPlane.m_plane[3]};
  if (IsInProgress()) plane[3] = -(plane[0] * m_basePoint.x + plane[1] * m_basePoint.y + plane[2] * m_basePoint.z);

  if (flags & kBorrowedMove) {
    // The dynamic view drives the mouse: the cursor only follows it on the plane.
    PickOnPlaneInto(m_cursorPoint, point, plane);
    HideHoverTip(m_document);
  } else {
    ApplyCursorRules(view, flags, plane, redraw);
    const bool hoverShown = m_document && m_document->HasDocFlags(kDocToolTips) && ShowsHoverInfo() &&
                            m_document->UpdateHoverTooltip(view, flags, m_cursorWindow);
    if (!hoverShown) HideHoverTip(m_document);
  }
  if (shared.previousSnapKind > 0 && !shared.snappedThisMove) {
    redraw = true;
    shared.previousSnapKind = shared.snapKind = 0;
  }
  // Over the view-point icon the next frame shows the part under the cursor.
  if (OverViewPointIcon(view, point)) redraw = true;
  if (redraw || shared.cursorLines > 0) Invalidate(view);
  if (workPlane.m_flags & CWorkPlane::kProjectPoints) {
    // Along the plane's normal onto the work plane itself.
    const double* p = workPlane.m_plane;
    const double length2 = p[0] * p[0] + p[1] * p[1] + p[2] * p[2];
    if (length2 > 1e-16) {
      const double t = (p[0] * m_cursorPoint.x + p[1] * m_cursorPoint.y + p[2] * m_cursorPoint.z + p[3]) / length2;
      m_cursorPoint = CVector(m_cursorPoint.x - t * p[0], m_cursorPoint.y - t * p[1], m_cursorPoint.z - t * p[2]);
    }
  }
  if (BasePointFollowsCursor()) m_basePoint = m_cursorPoint;
  // The host reads the pointer's model position from the document.
  if (m_document) m_document->m_cursorPoint = m_cursorPoint;
}

bool CTool::OverViewPointIcon(CIGView& view, POINT point) const {
  if (!m_document || !m_document->SceneSettings().showViewPointIcon || view.AnimationTimer() != 0 ||
      IsToolNumber(tool_ids::kDynamicView))
    return false;
  const int side = ViewPointIconSide(view.ViewportWidth());
  return point.x > view.ViewportWidth() - side && point.y < side;
}

void CTool::ApplyCursorRules(CIGView& view, UINT flags, const double plane[4], bool& redraw) {
  (void)flags;
  ToolSharedState& shared = ToolShared();
  CIGPane& pane = *view.Pane();
  CWorkPlane& workPlane = pane.m_workPlane;
  // A reference-point kind chosen in the menu (Shift lets the grid and ortho act again).
  const bool explicitMode = m_document && m_document->IsSnapActive();
  shared.snapKind = 0;
  shared.snapKey = 0;
  if (m_document && m_document->GetSnapTypes() != 0 && UsesReferencePoints() && !explicitMode) {
    POINT window = m_cursorWindow;
    CVector found = m_cursorPoint;
    // The entity under the cursor goes in; the id of the connection point found comes back.
    int handle = m_hoverEntity;
    const int kind = m_document->FindAutoRefPoint(view, m_basePoint, window, found, &handle, RejectsSnapAtBasePoint());
    if (kind > 0) {
      shared.snapKind = WORD(kind);
      shared.snapKey = handle;
      if (shared.previousSnapKind == 0 || shared.snapWindowPoint.x != m_cursorWindow.x ||
          shared.snapWindowPoint.y != m_cursorWindow.y) {
        shared.snapWindowPoint = m_cursorWindow;
        redraw = true;
      }
      shared.snappedThisMove = true;
      shared.previousSnapKind = WORD(kind);
      m_cursorPoint = found;
      m_cursorWindow = window;
      shared.snapPoint = found;
      return;
    }
  }
  if (UsesHeightInput())
    workPlane.MoveOffPlane(pane, m_basePoint, m_cursorPoint, m_cursorWindow);
  else
    PickOnPlaneInto(m_cursorPoint, m_cursorWindow, plane);
  if ((workPlane.m_flags & CWorkPlane::kSnapToGrid) && UsesGridSnap() && !explicitMode) workPlane.SnapPoint(m_cursorPoint);
  if ((workPlane.m_flags & CWorkPlane::kOrtho) && UsesOrthoMode() && !explicitMode)
    workPlane.ConstrainPoint(pane, m_basePoint, m_cursorPoint, m_cursorWindow, UsesHeightInput());
}

bool CTool::TakeClickReferencePoint(CIGView& view, UINT flags, POINT point) {
  CTool::OnMouseMove(view, flags, point);
  if (!m_document) return true;
  const int answer = m_document->FindRefPoint(view, m_basePoint, m_cursorWindow, m_cursorPoint, int(GetInputState()));
  if (answer == 1) OnMouseMove(view, kTypedPointFlags, m_cursorWindow);
  return answer != 2;
}

bool CTool::EnterCoordinates(CIGView& view) {
  ToolSharedState& shared = ToolShared();
  CCoordinatesDialog dialog(&view);
  dialog.m_vBase = m_basePoint;
  dialog.m_dX = m_cursorPoint.x;
  dialog.m_dY = m_cursorPoint.y;
  dialog.m_dZ = m_cursorPoint.z;
  dialog.m_nType = shared.coordinateType;
  dialog.m_bRelative = shared.coordinateRelative;
  if (dialog.DoModal() != IDOK) {
    if (view.GetSafeHwnd()) view.SetFocus();
    return false;
  }
  shared.coordinateType = dialog.m_nType;
  shared.coordinateRelative = dialog.m_bRelative;
  m_cursorPoint = dialog.GetPoint();
  m_cursorWindow = WindowPointOf(view, m_cursorPoint);
  OnMouseMove(view, kTypedPointFlags, m_cursorWindow);
  {
    // The typed point is a click that never snaps.
    SnapModeOff snapOff(m_document);
    OnLButtonDown(view, kTypedPointFlags, m_cursorWindow);
  }
  if (view.GetSafeHwnd()) view.SetFocus();
  return true;
}
