// The predefined orientations of a pane's camera, and the isolation of the selection, where only
// the isolated entities are drawn and picked.
#include <cmath>

#include "OstrelaBIM/Document/DocumentWindows.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Geometry/Quaternion.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/ViewAnimation.h"
#include "OstrelaBIM/Render/ViewLists.h"

namespace {

// Kinds of predefined views.
constexpr UINT kLastFixedView = 17;
constexpr UINT kLastSiteView = 25;
constexpr UINT kWorkPlaneView = 26, kSelectionPlaneView = 27;
// Redraw flags of a change of what is shown.
constexpr DWORD kIsolationDirty = 0x2a;

}  // namespace

void CIGDoc::TurnCameraTo(CIGView& view, const CQuaternion& q, bool animate) {
  // The host's animated turn ends framing the selection, or the model when nothing is selected.
  if (animate) {
    view.RotateCameraTo(q, kEndZoomToSelection, nullptr, 1.0);
    return;
  }
  if (CIGPane* pane = view.Pane()) pane->m_orientation = q;
  view.RotateView(0, 0, false);
}

int CIGDoc::SetPredefinedView(UINT kind, short pane, bool animate) {
  CIGView* view = GetPaneView(pane);
  if (!view || !view->Pane()) return 0;
  CQuaternion q;
  if (kind <= kLastFixedView) {
    PredefinedViewQuaternion(q, int(kind));
    TurnCameraTo(*view, q, animate);
    return 1;
  }
  if (kind <= kLastSiteView) {
    GetWorldLocation().GetPredefinedViewQuaternion(q, kind);
    TurnCameraTo(*view, q, false);
    return 1;
  }
  if (kind == kWorkPlaneView) {
    const CMat4x4& axes = view->Pane()->m_workPlane.m_gridToWorld;
    const CVector normal(axes.m[2][0], axes.m[2][1], axes.m[2][2]);
    q.SetFromAxes(normal.Negated(), CVector(axes.m[1][0], axes.m[1][1], axes.m[1][2]));
    TurnCameraTo(*view, q, false);
    return 1;
  }
  if (kind == kSelectionPlaneView) {
    // Answers 0 whether or not it turned. Without a plane of the selection (a zero normal gives no
    // orientation) the camera stays as it is.
    double plane[4] = {0, 0, 0, 0};
    const bool found = m_selection.GetPlane(plane);
    const CVector normal(plane[0], plane[1], plane[2]);
    if (found && normal.Length() > kEpsilon) view->ViewAlongNormal(normal);
    SetModifiedFlag();
    return 0;
  }
  return 0;
}

void CIGDoc::SetPredefinedView(int paneIndex, int view, int options) {
  SetPredefinedView(UINT(view), short(paneIndex), options != 0);
}

void CIGDoc::AfterIsolationChange() {
  ViewListsDirty() |= kIsolationDirty;
  MarkSelectionPages();
  UpdateAllViews(nullptr);
}

int CIGDoc::IsolateSelection() {
  if (m_isolated.IsEmpty()) {
    if (m_selection.IsEmpty()) return 1;
    m_selection.VisitEntities([&](CEntity* entity) { return m_isolated.AddEntity(entity), true; });
  } else {
    m_isolated.DetachAll();
  }
  AfterIsolationChange();
  return 1;
}

int CIGDoc::HideSelection() {
  if (!m_isolated.IsEmpty()) {
    if (m_selection.IsEmpty()) {
      m_isolated.DetachAll();
    } else {
      m_selection.VisitEntities([&](CEntity* entity) { return m_isolated.DetachEntity(entity), true; });
      ClearSelection(1);
    }
  } else if (!m_selection.IsEmpty()) {
    for (CLayer* layer : m_layers.GetLayersInOrder())
      layer->VisitEntities([&](CEntity* entity) { return m_isolated.AddEntity(entity), true; });
    m_selection.VisitEntities([&](CEntity* entity) { return m_isolated.DetachEntity(entity), true; });
    ClearSelection(1);
  } else {
    return 1;
  }
  AfterIsolationChange();
  return 1;
}
