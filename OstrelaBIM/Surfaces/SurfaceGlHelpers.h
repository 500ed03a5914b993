#pragma once
// What the drawing and the outputs of surfaces, their shafts and their contained entities share: a
// point handed to a GLU tessellator, points as window positions, a plane normal through a matrix.
#include <GL/glu.h>

#include <vector>

#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"

namespace surface_gl {

// The point is the vertex's coordinates and its data.
inline void TessVertex(GLUtesselator* tessellator, const CVector& p) {
  gluTessVertex(tessellator, const_cast<double*>(Coords(p)), const_cast<double*>(Coords(p)));
}

// Under the current GL matrices (ReadProjectionState first).
inline void AppendWindowPoints(const CVector* points, int count, std::vector<POINT>& out) {
  for (int i = 0; i < count; ++i) {
    POINT p{};
    ProjectToWindow(points[i].x, points[i].y, points[i].z, p);
    out.push_back(p);
  }
}

// The direction the matrix gives the normal, of unit length unless it vanishes; the normal itself
// without a matrix.
inline CVector TransformedNormal(const CVector& normal, const CMat4x4* m) {
  if (!m) return normal;
  CVector n = (normal * *m).CopyAsPoint() - (CVector(0, 0, 0) * *m).CopyAsPoint();
  if (!IsNearZero(n.Length())) n.Normalize();
  return n;
}

}  // namespace surface_gl
