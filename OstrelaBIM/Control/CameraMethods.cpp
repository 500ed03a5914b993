// The background and the cameras of the panes through the interface: orientations cross as
// quaternions (x, y, z, w), matrices as 16 doubles row-major for row vectors.
#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Geometry/Quaternion.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"

namespace {

constexpr LONG kLastFixedView = 17;

CQuaternion QuaternionOf(const double* q) { return CQuaternion(q[0], q[1], q[2], q[3]); }

void StoreQuaternion(const CQuaternion& q, double* out) {
  out[0] = q.x, out[1] = q.y, out[2] = q.z, out[3] = q.w;
}

// The pane's view when it shows a camera.
CIGPane* PaneOf(COstrelaBIMCtrl& control, LONG nPane, CIGView** view = nullptr) {
  CIGView* paneView = control.PaneView(nPane);
  if (view) *view = paneView;
  return paneView ? paneView->Pane() : nullptr;
}

LONG GetBkColor(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.MainDocument();
  return document ? LONG(document->GetBackgroundColour()) : 0;
}

void SetBkColor(COstrelaBIMCtrl& control, LONG crColor) {
  CIGDoc* document = control.MainDocument();
  // The present colour too: the document then recomputes its contrast colours without a redraw.
  if (document) document->SetBkColor(COLORREF(crColor));
}

BOOL GetPredefinedViewQuaternion(COstrelaBIMCtrl&, LONG nView, double* fQuat) {
  if (!fQuat) return TRUE;
  CQuaternion q;
  if (nView >= 0 && nView <= kLastFixedView) PredefinedViewQuaternion(q, int(nView));
  StoreQuaternion(q, fQuat);
  return TRUE;
}

// The camera turns to look square at the plane (a, b, c, d) from the side its normal points to.
BOOL SetViewPointByPlane(COstrelaBIMCtrl& control, double* fPlane, LONG nPane) {
  CIGView* view = nullptr;
  if (!PaneOf(control, nPane, &view)) return FALSE;
  if (!fPlane) return TRUE;
  view->LookAtPoint(bim::PointOf(fPlane));
  view->Invalidate(FALSE);
  control.MainDocument()->SetModifiedFlag();
  return TRUE;
}

BOOL GetCurrentViewQuaternion(COstrelaBIMCtrl& control, double* fQuat, LONG nPane) {
  CIGPane* pane = PaneOf(control, nPane);
  if (!pane) return FALSE;
  if (fQuat) StoreQuaternion(pane->m_orientation, fQuat);
  return TRUE;
}

// The camera turns in steps on the view's timer; no zoom follows.
BOOL SetCurrentViewQuaternion(COstrelaBIMCtrl& control, double* fQuat, LONG nPane) {
  CIGView* view = nullptr;
  if (!PaneOf(control, nPane, &view)) return FALSE;
  if (!fQuat) return TRUE;
  view->RotateCameraTo(QuaternionOf(fQuat), 0, nullptr, 1.0);
  view->Invalidate(FALSE);
  control.MainDocument()->SetModifiedFlag();
  return TRUE;
}

BOOL SetViewEntitiesDisplacementScale(COstrelaBIMCtrl& control, double dScale) {
  if (CIGDoc* document = control.MainDocument()) document->SetViewEntitiesDisplacementScale(dScale);
  return TRUE;
}

// A camera without a line of sight, or with the up vector along it, is refused and kept.
BOOL SetViewPoint(COstrelaBIMCtrl& control, double* dViewPoint, double* dDirection, double* dUpVector,
                  double dFieldOfView, LONG nType, LONG nPane) {
  CIGView* view = nullptr;
  CIGDoc* document = control.MainDocument();
  if (!PaneOf(control, nPane, &view) || !document || !dViewPoint || !dDirection || !dUpVector) return FALSE;
  return document->SetViewPoint(bim::PointOf(dViewPoint), bim::PointOf(dDirection), bim::PointOf(dUpVector),
                                dFieldOfView, int(nType), view);
}

BOOL GetViewPoint(COstrelaBIMCtrl& control, double* dViewPoint, double* dDirection, double* dUpVector,
                  double* dFieldOfView, LONG* nType, LONG nPane) {
  CIGView* view = nullptr;
  CIGDoc* document = control.MainDocument();
  if (!PaneOf(control, nPane, &view) || !document || !dViewPoint || !dDirection || !dUpVector || !dFieldOfView ||
      !nType)
    return FALSE;
  CVector position, direction, up;
  int parallel = 0;
  if (!document->GetViewPoint(position, direction, up, *dFieldOfView, parallel, *view)) return FALSE;
  bim::StorePoint(position, dViewPoint);
  bim::StorePoint(direction, dDirection);
  bim::StorePoint(up, dUpVector);
  *nType = parallel;
  return TRUE;
}

// The pane's rotation about the point: there to the origin, turned, and back.
BOOL BuildProjMatrixFromPlane(COstrelaBIMCtrl& control, double* fPlane, LONG nPane, double* dM) {
  CIGPane* pane = PaneOf(control, nPane);
  if (!pane) return FALSE;
  if (!fPlane || !dM) return TRUE;
  CMat4x4 to, back;
  for (int i = 0; i < 3; ++i) to.m[3][i] = -fPlane[i], back.m[3][i] = fPlane[i];
  const CQuaternion& q = pane->m_orientation;
  const CMat4x4 about = to * bim::RotationOfQuaternion(q.x, q.y, q.z, q.w) * back;
  for (int i = 0; i < 16; ++i) dM[i] = about.m[i / 4][i % 4];
  return TRUE;
}

constexpr bim::MethodBinding kMethods[] = {
    BIM_METHOD(1201, GetBkColor),
    BIM_METHOD(1202, SetBkColor),
    BIM_METHOD(1206, GetPredefinedViewQuaternion),
    BIM_METHOD(1208, SetViewPointByPlane),
    BIM_METHOD(1209, GetCurrentViewQuaternion),
    BIM_METHOD(1210, SetCurrentViewQuaternion),
    BIM_METHOD(1213, SetViewEntitiesDisplacementScale),
    BIM_METHOD(1214, SetViewPoint),
    BIM_METHOD(1215, GetViewPoint),
    BIM_METHOD(1257, BuildProjMatrixFromPlane),
};

}  // namespace

std::span<const bim::MethodBinding> bim::CameraMethods() { return kMethods; }
