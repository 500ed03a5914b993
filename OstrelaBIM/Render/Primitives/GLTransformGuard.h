#pragma once
// CGLTransformGuard: a local frame on the GL model-view matrix for one drawing call, undone on
// every way out of it. The common cases (no matrix, the identity, a horizontal plane at level 0)
// push nothing. A mirroring matrix also turns the front faces clockwise, so that lit faces keep
// their side.
#include "OstrelaBIM/Geometry/Mat4x4.h"

class CGLTransformGuard {
 public:
  static CGLTransformGuard InitFromMatrix(const CMat4x4* matrix);
  // The plane's local Z axis onto the normal (a null normal pushes the identity).
  static CGLTransformGuard InitFromNormal(const CVector& normal);
  // As InitFromNormal, then along the new Z by the elevation.
  static CGLTransformGuard InitFromNormalAt(const CVector& normal, double elevation);
  ~CGLTransformGuard();
  CGLTransformGuard(const CGLTransformGuard&) = delete;
  CGLTransformGuard& operator=(const CGLTransformGuard&) = delete;

 private:
  // What the start pushed: a model-view matrix, and the polygon attributes with it.
  CGLTransformGuard(int active, int mirrored) : m_active(active), m_mirrored(mirrored) {}
  int m_active;
  int m_mirrored;
};
