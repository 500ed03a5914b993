/*
 * Builds orientations from angles, matrices or directions, combines them and interpolates between
 * them. The direction and axes setters first build a matrix and hand it to SetFromMatrix, so its
 * conventions govern them too. Only the Euler conversion forces w to be non-negative, and only
 * Slerp normalises its result.
 */
#include "OstrelaBIM/Geometry/Quaternion.h"

IMPLEMENT_SERIAL(CQuaternion, CObject, 1)

void CQuaternion::SetFromEulerAngles(double ax, double ay, double az) {
  const double cx = CosExact(ax / 2), sx = SinExact(ax / 2);
  const double cy = CosExact(ay / 2), sy = SinExact(ay / 2);
  const double cz = CosExact(az / 2), sz = SinExact(az / 2);
  x = sx * cy * cz - cx * sy * sz;
  y = sx * cy * sz + cx * sy * cz;
  z = cx * cy * sz - sx * sy * cz;
  w = cx * cy * cz + sx * sy * sz;
  // q and -q are the same rotation. For ax = 3 * pi / 2 alone, w is about -0.707 and x 0.707;
  // negating gives the equal turn of -pi / 2.
  if (w < 0.0) Negate();
}

void CQuaternion::SetFromMatrix(const CMat4x4& mat) {
  const auto& m = mat.m;
  const double trace = m[0][0] + m[1][1] + m[2][2];
  if (trace > 2.220446049250313e-16) {
    const double s = std::sqrt(trace + 1.0);
    const double f = 0.5 / s;
    w = s / 2;
    x = (m[1][2] - m[2][1]) * f;
    y = (m[2][0] - m[0][2]) * f;
    z = (m[0][1] - m[1][0]) * f;
    return;
  }
  // Starting from the largest diagonal entry keeps s well away from zero. A half turn about X has
  // diagonal 1, -1, -1, so i = 0, s = 2, x = 1 and w = 0.
  int i = m[0][0] < m[1][1] ? 1 : 0;
  if (m[2][2] > m[i][i]) i = 2;
  const int j = (i + 1) % 3, k = (j + 1) % 3;
  const double s = std::sqrt(m[i][i] - (m[j][j] + m[k][k]) + 1.0);
  const double f = s == 0.0 ? s : 0.5 / s;
  double v[3];
  v[i] = s / 2;
  w = (m[j][k] - m[k][j]) * f;
  v[j] = (m[j][i] + m[i][j]) * f;
  v[k] = (m[k][i] + m[i][k]) * f;
  x = v[0];
  y = v[1];
  z = v[2];
}

void CQuaternion::SetFromDirection(double dx, double dy, double dz) {
  CMat4x4 m;
  m.SetOCSRotation(CVector(dx, dy, dz));
  SetFromMatrix(m);
}

void CQuaternion::SetFromAxes(const CVector& direction, const CVector& up) {
  CMat4x4 m;
  m.SetFromAxes(CVector::Origin, direction.Negated(), up);
  SetFromMatrix(m);
}

// a * b turns by a first and then by b, the same order as a product of row-vector matrices.
CQuaternion CQuaternion::operator*(const CQuaternion& b) const {
  CQuaternion r;
  r.w = w * b.w - x * b.x - y * b.y - z * b.z;
  r.x = b.w * x + w * b.x + z * b.y - y * b.z;
  r.y = b.w * y + w * b.y + x * b.z - z * b.x;
  r.z = b.w * z + w * b.z + y * b.x - x * b.y;
  return r;
}

// Where the sine of the angle vanishes although the quaternions differ (opposite, or so close that
// acos rounds to 0) the spherical weights divide by zero; the normalised linear blend is used there,
// so no orientation turns into NaN.
void CQuaternion::Slerp(const CQuaternion& q1, const CQuaternion& q2, double t) {
  if (IsWithin(q1.x, q2.x, kEpsilon) && IsWithin(q1.y, q2.y, kEpsilon) && IsWithin(q1.z, q2.z, kEpsilon) &&
      IsWithin(q1.w, q2.w, kEpsilon)) {
    if (this != &q1) *this = q1;
    return;
  }
  const double c = q1.Dot(q2);
  // Rounding can push the dot product of unit quaternions just past 1 or -1, where acos would give
  // NaN.
  const double theta = c > 1.0 ? 0.0 : c < -1.0 ? kPi : std::acos(c);
  const double s = SinExact(theta);
  double w0 = 1.0 - t, w1 = t;
  if (s != 0.0) {
    w1 = SinExact(t * theta) / s;
    w0 = SinExact((1.0 - t) * theta) / s;
  }
  // Copies are needed because this object may itself be q1 or q2, and x is overwritten before y, z
  // and w are computed.
  const CQuaternion a = q1, b = q2;
  x = w0 * a.x + w1 * b.x;
  y = w0 * a.y + w1 * b.y;
  z = w0 * a.z + w1 * b.z;
  w = w0 * a.w + w1 * b.w;
  const double length = std::sqrt(x * x + y * y + z * z + w * w);
  if (length == 0.0) {
    *this = a;  // opposite quaternions halfway: both are the same rotation
  } else {
    x /= length;
    y /= length;
    z /= length;
    w /= length;
  }
}

void CQuaternion::Serialize(CArchive& ar) {
  if (ar.IsStoring()) ar << x << y << z << w;
  else ar >> x >> y >> z >> w;
}
