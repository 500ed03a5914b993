// The small matrix calculator of the interface: 16 doubles row-major for row vectors (p' = p M,
// the translation in the fourth row), and vectors and quaternions (x, y, z, w). It needs no document.
#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Geometry/Quaternion.h"

namespace {

// Row r, column c goes to out[r * 4 + c], so the x translation m[3][0] lands in out[12]. The
// host's array must have room for 16 doubles; callers check it for null first.
void Store(const CMat4x4& matrix, double* out) {
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) out[row * 4 + column] = matrix.m[row][column];
}

// The rotation about one of the axes, the matrix's setter of that axis, written to the host's matrix.
BOOL StoreAxisRotation(double* dM, void (CMat4x4::*setRotation)(double), double angle) {
  // Across these methods a null array is not an error: nothing is written and the answer is still
  // TRUE.
  if (!dM) return TRUE;
  CMat4x4 rotation;
  (rotation.*setRotation)(angle);
  Store(rotation, dM);
  return TRUE;
}

}  // namespace

BOOL COstrelaBIMCtrl::SetScaleMatrix(double* dM, double* ptRef, double* dFctScale) {
  if (!dM || !ptRef || !dFctScale) return TRUE;
  CMat4x4 scale;
  for (int i = 0; i < 3; ++i) {
    scale.m[i][i] = dFctScale[i];
    // Keeps ptRef in place under the scaling. For x with ptRef 10 and factor 2 the translation is
    // 10 - 20 = -10, so 10 maps to 10 * 2 - 10 = 10, and 11 maps to 12. The factors may differ per
    // axis.
    scale.m[3][i] = ptRef[i] - ptRef[i] * dFctScale[i];
  }
  Store(scale, dM);
  return TRUE;
}

BOOL COstrelaBIMCtrl::SetOZRotationMatrix(double* dM, double dRadAngle) {
  return StoreAxisRotation(dM, &CMat4x4::SetRotationZ, dRadAngle);
}

// All of the point is read before the result is written: both may be one array.
BOOL COstrelaBIMCtrl::ApplyMatrixTransformation(double* ptW, double* M, double* ptR) {
  if (!ptW || !M || !ptR) return TRUE;
  const double x = ptW[0], y = ptW[1], z = ptW[2];
  // Row vector times matrix, with the translation taken from M[12] to M[14]. A point (1, 0, 0)
  // under a pure translation by 5 along x gives 1 * 1 + 5 = 6. The fourth column is not read, so
  // there is no division by w.
  for (int j = 0; j < 3; ++j) ptR[j] = x * M[j] + y * M[4 + j] + z * M[8 + j] + M[12 + j];
  return TRUE;
}

namespace {

BOOL SetTranslationMatrix(COstrelaBIMCtrl&, double* dM, double* vOffset) {
  if (!dM || !vOffset) return TRUE;
  CMat4x4 translation;
  // Only the three translation cells are set; the rest is what a new CMat4x4 holds, which this
  // method and SetScaleMatrix count on being the identity.
  for (int i = 0; i < 3; ++i) translation.m[3][i] = vOffset[i];
  Store(translation, dM);
  return TRUE;
}

BOOL SetOXRotationMatrix(COstrelaBIMCtrl&, double* dM, double dRadAngle) {
  return StoreAxisRotation(dM, &CMat4x4::SetRotationX, dRadAngle);
}

BOOL SetOYRotationMatrix(COstrelaBIMCtrl&, double* dM, double dRadAngle) {
  return StoreAxisRotation(dM, &CMat4x4::SetRotationY, dRadAngle);
}

BOOL SetArbitraryAxisRotationMatrix(COstrelaBIMCtrl&, double* dM, double* fE1, double* fE2, double dRadAngle) {
  if (!dM || !fE1 || !fE2) return TRUE;
  CMat4x4 rotation;
  const CVector from = bim::PointOf(fE1), to = bim::PointOf(fE2);
  // Two points closer than the tolerance define no axis. The rotation is then skipped and the
  // matrix is stored as constructed, with the answer still TRUE.
  if ((to - from).Length() > bim::kMethodTolerance) rotation.SetRotationAboutLine(from, to, dRadAngle);
  Store(rotation, dM);
  return TRUE;
}

BOOL BuildProjMatrixFromVector(COstrelaBIMCtrl&, double* fV, double* dM) {
  if (!fV || !dM) return TRUE;
  CMat4x4 rotation;
  rotation.SetOCSRotation(bim::PointOf(fV));
  Store(rotation, dM);
  return TRUE;
}

// A singular matrix is left as it was: the caller learns of it from the answer.
BOOL InvertMatrix(COstrelaBIMCtrl&, double* dM) {
  if (!dM) return TRUE;
  // The inversion works on a copy, and dM is overwritten only after it has succeeded. This is the
  // one method here whose FALSE reports a failed computation.
  CMat4x4 inverse = bim::MatrixOrIdentity(dM);
  if (!inverse.Invert()) return FALSE;
  Store(inverse, dM);
  return TRUE;
}

// Both factors are read before the product is written: the result may be one of them.
BOOL MultMatrix(COstrelaBIMCtrl&, double* fM1, double* fM2, double* fMR) {
  if (!fMR) return TRUE;
  // The product is complete in a temporary before Store writes its first cell, which is what
  // allows fMR to be fM1 or fM2.
  Store(bim::MatrixOrIdentity(fM1) * bim::MatrixOrIdentity(fM2), fMR);
  return TRUE;
}

BOOL SetSCUtoSCOMatrix(COstrelaBIMCtrl&, double* dM, double* dO, double* vN) {
  if (!dM || !dO || !vN) return TRUE;
  CMat4x4 system;
  system.SetWorldToOCS(bim::PointOf(dO), bim::PointOf(vN));
  Store(system, dM);
  return TRUE;
}

// Takes the Z and Y directions from the caller, where SetSCUtoSCOMatrix has only the normal to
// work from. Both vectors and the origin are required.
BOOL SetSCUtoSCOMatrixZY(COstrelaBIMCtrl&, double* dM, double* dO, double* vZ, double* vY) {
  if (!dM || !dO || !vZ || !vY) return TRUE;
  CMat4x4 system;
  system.SetFromAxes(bim::PointOf(dO), bim::PointOf(vZ), bim::PointOf(vY));
  Store(system, dM);
  return TRUE;
}

BOOL TransformPoint(COstrelaBIMCtrl& control, double* dPoint, double* dMatrix) {
  // Passes dPoint as source and result alike, which works because ApplyMatrixTransformation copies
  // the three coordinates first.
  return control.ApplyMatrixTransformation(dPoint, dMatrix, dPoint);
}

BOOL TransformVector(COstrelaBIMCtrl&, double* dVector, double* dMatrix) {
  if (!dVector || !dMatrix) return TRUE;
  const double x = dVector[0], y = dVector[1], z = dVector[2];
  // The translation row is left out, so a direction is turned and scaled but not moved. The
  // components were copied above because the result replaces its own input.
  for (int j = 0; j < 3; ++j) dVector[j] = x * dMatrix[j] + y * dMatrix[4 + j] + z * dMatrix[8 + j];
  return TRUE;
}

BOOL CrossProduct(COstrelaBIMCtrl&, double* dVA, double* dVB, double* dVR) {
  if (!dVA || !dVB || !dVR) return TRUE;
  // The operands are read into vectors before the result is stored, so dVR may be the same array
  // as dVA or dVB.
  bim::StorePoint(bim::PointOf(dVA).CrossProduct(bim::PointOf(dVB)), dVR);
  return TRUE;
}

double DotProduct(COstrelaBIMCtrl&, double* dVA, double* dVB) {
  // A null vector gives 0, which a host cannot tell from two perpendicular vectors.
  return dVA && dVB ? bim::PointOf(dVA).Dot(bim::PointOf(dVB)) : 0;
}

double GetMatrixDeterminant(COstrelaBIMCtrl&, double* M) { return bim::MatrixOrIdentity(M).Determinant(); }

BOOL QuaternionToMatrix(COstrelaBIMCtrl&, double* fQuat, double* fMat) {
  if (!fQuat || !fMat) return TRUE;
  Store(bim::RotationOfQuaternion(fQuat[0], fQuat[1], fQuat[2], fQuat[3]), fMat);
  return TRUE;
}

BOOL MatrixToQuaternion(COstrelaBIMCtrl&, double* fMat, double* fQuat) {
  if (!fMat || !fQuat) return TRUE;
  CQuaternion q;
  q.SetFromMatrix(bim::MatrixOrIdentity(fMat));
  // The scalar part w goes last, the same order QuaternionToMatrix reads, so the four values can
  // be passed straight back.
  fQuat[0] = q.x, fQuat[1] = q.y, fQuat[2] = q.z, fQuat[3] = q.w;
  return TRUE;
}

// SetScaleMatrix, SetOZRotationMatrix and ApplyMatrixTransformation are members of the control and
// have no entry in this table.
constexpr bim::MethodBinding kMethods[] = {
    BIM_METHOD(1211, QuaternionToMatrix),
    BIM_METHOD(1212, MatrixToQuaternion),
    BIM_METHOD(1251, SetTranslationMatrix),
    BIM_METHOD(1253, SetOXRotationMatrix),
    BIM_METHOD(1254, SetOYRotationMatrix),
    BIM_METHOD(1256, SetArbitraryAxisRotationMatrix),
    BIM_METHOD(1258, BuildProjMatrixFromVector),
    BIM_METHOD(1259, InvertMatrix),
    BIM_METHOD(1260, MultMatrix),
    BIM_METHOD(1262, SetSCUtoSCOMatrix),
    BIM_METHOD(1263, SetSCUtoSCOMatrixZY),
    BIM_METHOD(1264, TransformPoint),
    BIM_METHOD(1265, TransformVector),
    BIM_METHOD(1266, CrossProduct),
    BIM_METHOD(1267, DotProduct),
    BIM_METHOD(1268, GetMatrixDeterminant),
};

}  // namespace

std::span<const bim::MethodBinding> bim::MatrixMethods() { return kMethods; }
