#pragma once
// What the automation families share: points across the interface, the host's windows by handle,
// entities by handle and kind in the active document.
#include <cmath>
#include <cstdint>
#include <memory>

#include "OstrelaBIM/Control/HostValues.h"
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Geometry/Vector.h"
#include "OstrelaBIM/Model/Entity.h"

namespace bim {

inline constexpr double kMethodTolerance = 1e-8;

inline CVector PointOf(const double* p) { return CVector(p[0], p[1], p[2]); }

inline void StorePoint(const CVector& v, double* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}

// A vector whose every component is within the tolerance of zero gives no direction.
inline bool IsNullVector(const double* v) {
  return std::fabs(v[0]) <= kMethodTolerance && std::fabs(v[1]) <= kMethodTolerance &&
         std::fabs(v[2]) <= kMethodTolerance;
}

// A matrix of 16 doubles row by row; the identity for none.
inline CMat4x4 MatrixOrIdentity(const double* values) {
  CMat4x4 m;
  if (values)
    for (int i = 0; i < 16; ++i) m.m[i / 4][i % 4] = values[i];
  return m;
}

// The rotation of the quaternion (x, y, z, w) for row vectors, the quaternion normalised; one of
// no length turns nothing.
inline CMat4x4 RotationOfQuaternion(double x, double y, double z, double w) {
  CMat4x4 m;
  const double norm = x * x + y * y + z * z + w * w;
  if (std::sqrt(norm) <= kMethodTolerance) return m;
  const double s = 2 / norm;
  m.m[0][0] = 1 - s * (y * y + z * z), m.m[0][1] = s * (x * y + w * z), m.m[0][2] = s * (x * z - w * y);
  m.m[1][0] = s * (x * y - w * z), m.m[1][1] = 1 - s * (x * x + z * z), m.m[1][2] = s * (y * z + w * x);
  m.m[2][0] = s * (x * z + w * y), m.m[2][1] = s * (y * z - w * x), m.m[2][2] = 1 - s * (x * x + y * y);
  return m;
}

// The host's window of the handle; the control itself when the handle names no window.
inline CWnd* HostWindow(COstrelaBIMCtrl& control, LONG hWnd) {
  CWnd* window = hWnd ? CWnd::FromHandle(reinterpret_cast<HWND>(std::intptr_t(hWnd))) : nullptr;
  return window ? window : &control;
}

// The entity of the handle in the active document; null without a document or entity.
inline CEntity* FindEntity(COstrelaBIMCtrl& control, LONG hEnt) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->FindEntity(hEnt) : nullptr;
}

// The entity when it is of the kind the class names, else null.
template <typename Kind>
Kind* FindEntityOf(COstrelaBIMCtrl& control, LONG hEnt) {
  return dynamic_cast<Kind*>(FindEntity(control, hEnt));
}

// A point of the entity: of its contour or, for linear elements, a vertex.
inline bool PointOfEntity(const CEntity& entity, int index, CVector& out) {
  return entity.GetPoint(index, out) || entity.GetVertex(index, out);
}

// Adds the new entity to the active layer with the creation defaults (reported to the host at
// once when notify is set); its handle, 0 when the model refused it, which then frees it.
template <typename Kind>
LONG AddToModel(CIGDoc& document, std::unique_ptr<Kind> entity, bool notify) {
  if (!entity) return 0;
  const int handle = document.AddEntity(entity.get(), notify, nullptr, 0);
  if (handle) entity.release();
  return handle;
}

}  // namespace bim
