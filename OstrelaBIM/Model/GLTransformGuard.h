#pragma once
// CGLTransformGuard: a drawing pass under a placement matrix. Pushes and multiplies the matrix
// unless it is null or the identity; a mirroring matrix also turns the front faces clockwise, so
// that lit faces keep their side. Undone on leaving.
#include <GL/gl.h>

#include "OstrelaBIM/Geometry/Mat4x4.h"

class CGLTransformGuard {
 public:
  explicit CGLTransformGuard(const CMat4x4* matrix) {
    if (!matrix || matrix->IsIdentity()) return;
    glPushMatrix();
    glMultMatrixd(&matrix->m[0][0]);
    m_pushed = true;
    if (matrix->Determinant() < 0) {
      glPushAttrib(GL_POLYGON_BIT);
      glFrontFace(GL_CW);
      m_mirrored = true;
    }
  }
  ~CGLTransformGuard() {
    if (m_mirrored) glPopAttrib();
    if (m_pushed) glPopMatrix();
  }
  CGLTransformGuard(const CGLTransformGuard&) = delete;
  CGLTransformGuard& operator=(const CGLTransformGuard&) = delete;

 private:
  bool m_pushed = false;
  bool m_mirrored = false;
};
