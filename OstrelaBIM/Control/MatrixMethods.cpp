// The small matrix calculator of the interface: 16 doubles row-major for row vectors (p' = p M,
// the translation in the fourth row). It needs no document.
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"

namespace {

void Store(const CMat4x4& matrix, double* out) {
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) out[row * 4 + column] = matrix.m[row][column];
}

}  // namespace

BOOL COstrelaBIMCtrl::SetScaleMatrix(double* dM, double* ptRef, double* dFctScale) {
  if (!dM || !ptRef || !dFctScale) return TRUE;
  CMat4x4 scale;
  for (int i = 0; i < 3; ++i) {
    scale.m[i][i] = dFctScale[i];
    scale.m[3][i] = ptRef[i] - ptRef[i] * dFctScale[i];
  }
  Store(scale, dM);
  return TRUE;
}

BOOL COstrelaBIMCtrl::SetOZRotationMatrix(double* dM, double dRadAngle) {
  if (!dM) return TRUE;
  CMat4x4 rotation;
  rotation.SetRotationZ(dRadAngle);
  Store(rotation, dM);
  return TRUE;
}

// All of the point is read before the result is written: both may be one array.
BOOL COstrelaBIMCtrl::ApplyMatrixTransformation(double* ptW, double* M, double* ptR) {
  if (!ptW || !M || !ptR) return TRUE;
  const double x = ptW[0], y = ptW[1], z = ptW[2];
  for (int j = 0; j < 3; ++j) ptR[j] = x * M[j] + y * M[4 + j] + z * M[8 + j] + M[12 + j];
  return TRUE;
}
