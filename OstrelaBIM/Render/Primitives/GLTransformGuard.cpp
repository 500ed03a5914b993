/*
 * Pushes a local frame on the GL matrix stack and pops it when the guard goes out of scope. Each
 * factory records in the guard what it pushed, and the destructor undoes just that. The caller
 * therefore has to hold the result in a named variable and keep the same matrix mode current until
 * it dies.
 */
#include "OstrelaBIM/Render/Primitives/GLTransformGuard.h"

#include <GL/gl.h>

#include "OstrelaBIM/Geometry/Tolerance.h"

namespace {

// Accepts only an upward unit normal: (0, 0, -1) fails the z range and is rotated like a tilted
// plane.
bool IsZAxis(const CVector& n) {
  return IsNearZero(n.x) && IsNearZero(n.y) && n.z >= 1.0 - kEpsilon && n.z <= 1.0 + kEpsilon;
}

bool IsNullVector(const CVector& n) { return IsNearZero(n.x) && IsNearZero(n.y) && IsNearZero(n.z); }

// Local coordinates of the plane of the normal to world coordinates; the identity for a null one.
CMat4x4 PlaneToWorld(const CVector& normal) {
  CMat4x4 rotation;
  if (IsNullVector(normal)) return rotation;
  rotation.SetRotationToOCS(normal);
  rotation.Invert();
  return rotation;
}

}  // namespace

CGLTransformGuard CGLTransformGuard::InitFromMatrix(const CMat4x4* matrix) {
  if (!matrix || matrix->IsIdentity()) return CGLTransformGuard(0, 0);
  glPushMatrix();
  glMultMatrixd(&matrix->m[0][0]);
  if (!matrix->IsMirroring()) return CGLTransformGuard(1, 0);
  glPushAttrib(GL_POLYGON_BIT);
  glFrontFace(GL_CW);
  return CGLTransformGuard(1, 1);
}

CGLTransformGuard CGLTransformGuard::InitFromNormal(const CVector& normal) {
  if (IsZAxis(normal)) return CGLTransformGuard(0, 0);
  glPushMatrix();
  const CMat4x4 rotation = PlaneToWorld(normal);
  glMultMatrixd(&rotation.m[0][0]);
  return CGLTransformGuard(1, 0);
}

CGLTransformGuard CGLTransformGuard::InitFromNormalAt(const CVector& normal, double elevation) {
  const bool horizontal = IsZAxis(normal);
  if (horizontal && IsNearZero(elevation)) return CGLTransformGuard(0, 0);
  glPushMatrix();
  if (!horizontal) {
    const CMat4x4 rotation = PlaneToWorld(normal);
    glMultMatrixd(&rotation.m[0][0]);
  }
  // Multiplied after the rotation, so GL applies the shift to vertices first, along the plane's
  // own Z rather than the world's.
  if (!IsNearZero(elevation)) glTranslated(0, 0, elevation);
  return CGLTransformGuard(1, 0);
}

CGLTransformGuard::~CGLTransformGuard() {
  if (!m_active) return;
  glPopMatrix();
  if (m_mirrored) glPopAttrib();
}
