/*
 * Keeps the shared normal, offset and tessellators in function-local statics, built on first use
 * and returned by reference, so a caller's write lasts.
 */
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"

CVector& WorkingNormal() {
  static CVector normal;
  return normal;
}

float& SolidPolygonOffset() {
  static float offset = 0.5f;
  return offset;
}

CVector FaceNormal(const CVector& a, const CVector& b, const CVector& c) {
  CVector n;
  n.SetPlaneNormal(a, b, c);
  return n;
}

CPrimitiveTessellators& PrimitiveTessellators() {
  static CPrimitiveTessellators tessellators;
  return tessellators;
}
