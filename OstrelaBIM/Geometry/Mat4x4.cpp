/*
 * Builds, combines and inverts 4x4 transforms for row vectors: a point multiplies from the left,
 * row 3 holds the translation, and in a * b the matrix a acts first. The systems derived from a
 * normal go through GetArbitraryAxis for a Y axis and BuildFromUnitAxes for the matrix, which
 * leads from world to local coordinates; Invert gives the way back. A singular matrix inverts to
 * the identity. SharedPlacement and ArcPlacement are static, so a change to either is seen by all
 * of their users.
 */
#include "OstrelaBIM/Geometry/Mat4x4.h"

#include <algorithm>

#include "OstrelaBIM/Geometry/EulerAngles.h"
#include "OstrelaBIM/Geometry/GeometryStrings.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Geometry/Quaternion.h"

IMPLEMENT_SERIAL(CMat4x4, CObject, 1)

const CMat4x4 CMat4x4::Identity;
CMat4x4 CMat4x4::SharedPlacement;
CMat4x4 CMat4x4::ArcPlacement;

namespace {

// A null vector is left alone rather than divided by zero, and one that is already unit keeps its
// exact components.
void NormalizeUnlessUnit(CVector& v) {
  const double length = v.Length();
  if (IsNearZero(length) || IsWithin(length, 1.0, kEpsilon)) return;
  v.x /= length;
  v.y /= length;
  v.z /= length;
}

// Rx and Ry of the rotation that turns the unit direction (a, b, c) onto +Z.
struct AlignToZ {
  double l, cx, sx;
  explicit AlignToZ(const CVector& d, double tolerance = kEpsilon) {
    l = std::sqrt(d.y * d.y + d.z * d.z);
    // A direction along X has no part in the YZ plane to turn, so the X rotation stays at zero and
    // the division by l is avoided.
    if (IsWithin(l, 0.0, tolerance)) {
      cx = 1.0;
      sx = 0.0;
    } else {
      cx = d.z / l;
      sx = d.y / l;
    }
  }
};

}  // namespace

// A null vector passes as well, which keeps it away from the divisions in GetArbitraryAxis. A
// downward normal (0,0,-1) does not pass.
bool IsWorldNormal(const CVector& n) {
  return IsNearZero(n.x) && IsNearZero(n.y) && (IsNearZero(n.z) || IsWithin(n.z, 1.0, kEpsilon));
}

// A positive angle turns +Y towards +Z: at pi/2 row 1, the image of (0,1,0), becomes (0,0,1).
void CMat4x4::SetRotationX(double a) {
  SetIdentity();
  const double c = CosExact(a), s = SinExact(a);
  m[1][1] = c;
  m[1][2] = s;
  m[2][1] = -s;
  m[2][2] = c;
}

// A positive angle turns +Z towards +X, which is why the signs are placed opposite to those of the
// X and Z rotations.
void CMat4x4::SetRotationY(double a) {
  SetIdentity();
  const double c = CosExact(a), s = SinExact(a);
  m[0][0] = c;
  m[0][2] = -s;
  m[2][0] = s;
  m[2][2] = c;
}

void CMat4x4::SetRotationZ(double a) {
  SetIdentity();
  const double c = CosExact(a), s = SinExact(a);
  m[0][0] = c;
  m[0][1] = s;
  m[1][0] = -s;
  m[1][1] = c;
}

// Returns the Y axis, not the X axis, of the DXF arbitrary axis algorithm: N x (Wy x N) when N is
// close to the world Z axis, otherwise N x (Wz x N). For (1,0,0) the result is (0,0,1). The normal
// must be unit, because the threshold is compared with its raw components, and not null, because d
// would be zero.
void CMat4x4::GetArbitraryAxis(double nx, double ny, double nz, double& ax, double& ay, double& az) {
  constexpr double kThreshold = 1.0 / 64.0;
  CVector r;
  if (std::fabs(nx) < kThreshold && std::fabs(ny) < kThreshold) {
    const double d = std::sqrt(nx * nx + nz * nz);
    r = CVector(-nx * ny / d, (nx * nx + nz * nz) / d, -ny * nz / d);
  } else {
    const double d = std::sqrt(nx * nx + ny * ny);
    r = CVector(-nx * nz / d, -ny * nz / d, (nx * nx + ny * ny) / d);
  }
  NormalizeUnlessUnit(r);
  ax = r.x;
  ay = r.y;
  az = r.z;
}

// Turns z onto +Z with AlignToZ, then turns about Z until the hint y points to +Y. The hint need
// not be perpendicular to z, as its part along z has no effect; if it is null or parallel to z,
// the turn about Z is left out. Both vectors must be unit or null.
void CMat4x4::BuildFromUnitAxes(const CVector& origin, const CVector& z, const CVector& y, double tolerance) {
  const double a = z.x;
  const AlignToZ align(z, tolerance);
  const double l = align.l, cx = align.cx, sx = align.sx;
  const double ry = y.y * cx - y.z * sx;
  const double rx = l * y.x - a * (y.y * sx + y.z * cx);
  const double k = std::sqrt(rx * rx + ry * ry);
  double cz = 1.0, sz = 0.0;
  if (!IsWithin(k, 0.0, tolerance)) {
    cz = ry / k;
    sz = rx / k;
  }
  // The columns of the 3x3 part are the local axes in world coordinates. For z = (1,0,0) and y =
  // (0,0,1) they are (0,1,0), (0,0,1) and (1,0,0), so with a zero origin the point (5,2,3) becomes
  // (2,3,5).
  m[0][0] = cz * l;
  m[0][1] = sz * l;
  m[0][2] = a;
  m[0][3] = 0.0;
  m[1][0] = -a * sx * cz - sz * cx;
  m[1][1] = -a * sx * sz + cz * cx;
  m[1][2] = sx * l;
  m[1][3] = 0.0;
  m[2][0] = sx * sz - a * cx * cz;
  m[2][1] = -a * cx * sz - sx * cz;
  m[2][2] = cx * l;
  m[2][3] = 0.0;
  // Minus the rotated origin, so that origin itself maps to (0,0,0).
  for (int c = 0; c < 3; ++c) m[3][c] = -(origin.x * m[0][c] + origin.y * m[1][c] + origin.z * m[2][c]);
  m[3][3] = 1.0;
}

void CMat4x4::SetFromAxes(const CVector& origin, const CVector& axisZ, const CVector& hintY) {
  if (axisZ.IsNull()) {
    SetIdentity();
    return;
  }
  CVector z = axisZ, y = hintY;
  NormalizeUnlessUnit(z);
  NormalizeUnlessUnit(y);
  BuildFromUnitAxes(origin, z, y);
}

void CMat4x4::SetWorldToOCS(const CVector& origin, const CVector& normal) {
  // Here the local axes equal the world axes and a translation is enough. A null normal takes this
  // path too.
  if (IsWorldNormal(normal)) {
    SetIdentity();
    m[3][0] = -origin.x;
    m[3][1] = -origin.y;
    m[3][2] = -origin.z;
    return;
  }
  CVector n = normal;
  NormalizeUnlessUnit(n);
  CVector ay;
  GetArbitraryAxis(n.x, n.y, n.z, ay.x, ay.y, ay.z);
  BuildFromUnitAxes(origin, n, ay);
}

// Returns false when the result is the identity, so that SetRotationFromOCS can skip the
// inversion.
bool CMat4x4::BuildOCSRotation(CVector n, bool alwaysNormalize) {
  if (IsWorldNormal(n)) {
    SetIdentity();
    return false;
  }
  if (alwaysNormalize) n.Normalize();
  else NormalizeUnlessUnit(n);
  CVector ay;
  GetArbitraryAxis(n.x, n.y, n.z, ay.x, ay.y, ay.z);
  if (alwaysNormalize) ay.Normalize();
  BuildFromUnitAxes(CVector::Origin, n, ay);
  // The zero origin comes out of the negation as -0.0; this stores plain zeros.
  m[3][0] = m[3][1] = m[3][2] = 0.0;
  return true;
}

void CMat4x4::SetRotationToOCS(const CVector& normal) { BuildOCSRotation(normal, false); }

void CMat4x4::SetOCSRotation(const CVector& normal) { BuildOCSRotation(normal, true); }

void CMat4x4::SetRotationFromOCS(const CVector& normal) {
  if (BuildOCSRotation(normal, false)) Invert();
}

void CMat4x4::SetOCSRotationAligned(const CVector& direction, const CQuaternion& q) {
  // Dividing by the squared length lets q be of any length except zero.
  const double e = 2.0 / (q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  const CVector v(q.x * q.z * e - q.w * q.y * e, q.w * q.x * e + q.y * q.z * e, 1.0 - q.x * q.x * e - q.y * q.y * e);
  CVector d = direction;
  const double lengths = d.Length() * v.Length();
  if (!IsNearZero(lengths)) {
    const double c = d.Dot(v) / lengths;
    // Reverses d when it points away from v. The margin of 0.001 keeps a nearly perpendicular
    // direction from being flipped by rounding. With q = (0,0,0,1), v is (0,0,1) and a direction
    // (0,0,-1) is turned into +Z.
    if (c < -1.0 || (c <= 1.0 && std::acos(c) > kHalfPi + 0.001)) d = d.Negated();
  }
  SetOCSRotation(d);
}

void CMat4x4::SetRotationAboutLine(const CVector& p1, const CVector& p2, double a) {
  if (p1 == p2) {
    SetIdentity();
    return;
  }
  CVector d = p2 - p1;
  d.Normalize();
  const AlignToZ align(d);
  // The product below runs left to right: p1 to the origin, the line onto +Z, the turn about Z,
  // then the same steps undone in reverse order. Changing the order would turn about another line.
  CMat4x4 t, rx, ry, rz, tBack;
  t.m[3][0] = -p1.x;
  t.m[3][1] = -p1.y;
  t.m[3][2] = -p1.z;
  rx.m[1][1] = align.cx;
  rx.m[1][2] = align.sx;
  rx.m[2][1] = -align.sx;
  rx.m[2][2] = align.cx;
  ry.m[0][0] = align.l;
  ry.m[0][2] = d.x;
  ry.m[2][0] = -d.x;
  ry.m[2][2] = align.l;
  rz.SetRotationZ(a);
  CMat4x4 rxInverse = rx, ryInverse = ry;
  rxInverse.Invert();
  ryInverse.Invert();
  tBack.m[3][0] = p1.x;
  tBack.m[3][1] = p1.y;
  tBack.m[3][2] = p1.z;
  *this = t * rx * ry * rz * ryInverse * rxInverse * tBack;
}

void CMat4x4::SetPlaneSystem(const CVector& origin, const CVector& point, double a, double u, double v,
                             const CMat4x4* extra) {
  SetWorldToOCS(origin, point - origin);
  // From here on the matrix leads from local to world, so rows 0 and 1 are the plane's X and Y
  // axes and row 3 is its origin.
  Invert();
  if (!IsNearZero(a)) {
    const double c = CosExact(a), s = SinExact(a);
    for (int k = 0; k < 4; ++k) {
      const double r0 = m[0][k], r1 = m[1][k];
      m[0][k] = c * r0 + s * r1;
      m[1][k] = -s * r0 + c * r1;
    }
  }
  // Comes after the turn, so u and v shift along the turned axes: with a = pi/2, u moves along the
  // former Y axis.
  if (!IsNearZero(u))
    for (int k = 0; k < 4; ++k) m[3][k] += u * m[0][k];
  if (!IsNearZero(v))
    for (int k = 0; k < 4; ++k) m[3][k] += v * m[1][k];
  if (extra) *this *= *extra;
}

void CMat4x4::SetScaleAlongAxis(const CVector& origin, const CVector& axisA, const CVector& axisB, double s,
                                double t) {
  CVector a = axisA, b = axisB;
  a.Normalize();
  b.Normalize();
  const CVector c = a.CrossProduct(b);
  SetIdentity();
  // As rows these form the local-to-world matrix, whose inverse gives coordinates along b, a x b
  // and a.
  const CVector* rows[4] = {&b, &c, &a, &origin};
  for (int r = 0; r < 4; ++r) {
    m[r][0] = rows[r]->x;
    m[r][1] = rows[r]->y;
    m[r][2] = rows[r]->z;
  }
  // For parallel axes c is null and Invert leaves the identity, so the result is then a plain
  // scale by s and t.
  Invert();
  // Scaling the columns acts on the local coordinates, translation included, so origin still maps
  // to zero. The result stays in the local system.
  for (int r = 0; r < 4; ++r) {
    m[r][0] *= s;
    m[r][1] *= t;
  }
}

// Replaces the current matrix instead of adding to it. In local coordinates the mirror only
// negates z: for the plane z = 5, a point at z = 8 has a height of 3 and ends at z = 2.
void CMat4x4::MirrorAboutPlane(const CVector& p1, const CVector& p2, const CVector& p3) {
  CMat4x4 w;
  w.SetWorldToOCS(p1, p1.GetNormal(p2, p3));
  CMat4x4 mirror;
  mirror.m[2][2] = -1.0;
  *this = w * mirror * w.GetInverse();
}

void CMat4x4::SetEulerAngle(double value, int index) {
  double angles[3];
  GetEulerAngles(*this, angles);
  if (index >= 0 && index < 3) angles[index] = value;
  const double cx = std::cos(angles[0]), sx = std::sin(angles[0]);
  const double cy = std::cos(angles[1]), sy = std::sin(angles[1]);
  const double cz = std::cos(angles[2]), sz = std::sin(angles[2]);
  // Rebuilds the 3x3 part as Rz * Ry * Rx from sines and cosines, so any scale in it is lost while
  // the translation is kept. An index outside 0..2 rebuilds it with the angles unchanged.
  m[0][0] = cz * cy;
  m[0][1] = sz * cx + sy * sx * cz;
  m[0][2] = sz * sx - sy * cx * cz;
  m[1][0] = -sz * cy;
  m[1][1] = cz * cx - sy * sx * sz;
  m[1][2] = cz * sx + sy * cx * sz;
  m[2][0] = sy;
  m[2][1] = -cy * sx;
  m[2][2] = cy * cx;
}

void CMat4x4::SetSharedPlacement(double a, double x, double y, double z) {
  CMat4x4& p = SharedPlacement;
  p.SetIdentity();
  if (!IsNearZero(a)) {
    const double c = CosExact(a), s = SinExact(a);
    p.m[0][0] = c;
    p.m[0][1] = s;
    p.m[1][0] = -s;
    p.m[1][1] = c;
  }
  // The shift acts after the turn and is not turned itself: with a = pi/2 and x = 10, the point
  // (1,0,0) goes to (10,1,0).
  p.m[3][0] = x;
  p.m[3][1] = y;
  p.m[3][2] = z;
  p.m[3][3] = 1.0;
}

CMat4x4 CMat4x4::operator*(const CMat4x4& b) const {
  CMat4x4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      r.m[i][j] = m[i][0] * b.m[0][j] + m[i][1] * b.m[1][j] + m[i][2] * b.m[2][j] + m[i][3] * b.m[3][j];
  return r;
}

CMat4x4& CMat4x4::operator*=(const CMat4x4& b) {
  *this = *this * b;
  return *this;
}

double CMat4x4::Determinant() const {
  const double* a = &m[0][0];
  // Expands by 2x2 minors: s0 to s5 come from the upper two rows, c0 to c5 from the lower two, and
  // each is paired with its complement.
  const double s0 = a[0] * a[5] - a[4] * a[1], s1 = a[0] * a[6] - a[4] * a[2], s2 = a[0] * a[7] - a[4] * a[3];
  const double s3 = a[1] * a[6] - a[5] * a[2], s4 = a[1] * a[7] - a[5] * a[3], s5 = a[2] * a[7] - a[6] * a[3];
  const double c5 = a[10] * a[15] - a[14] * a[11], c4 = a[9] * a[15] - a[13] * a[11], c3 = a[9] * a[14] - a[13] * a[10];
  const double c2 = a[8] * a[15] - a[12] * a[11], c1 = a[8] * a[14] - a[12] * a[10], c0 = a[8] * a[13] - a[12] * a[9];
  return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
}

// Singular means a zero determinant, or one that is negligible against the product of the row
// lengths (its largest possible value for those rows); a fixed absolute threshold would turn a
// millimetre-to-metre scale into the identity.
int CMat4x4::Invert() {
  const double* a = &m[0][0];
  const double s0 = a[0] * a[5] - a[4] * a[1], s1 = a[0] * a[6] - a[4] * a[2], s2 = a[0] * a[7] - a[4] * a[3];
  const double s3 = a[1] * a[6] - a[5] * a[2], s4 = a[1] * a[7] - a[5] * a[3], s5 = a[2] * a[7] - a[6] * a[3];
  const double c5 = a[10] * a[15] - a[14] * a[11], c4 = a[9] * a[15] - a[13] * a[11], c3 = a[9] * a[14] - a[13] * a[10];
  const double c2 = a[8] * a[15] - a[12] * a[11], c1 = a[8] * a[14] - a[12] * a[10], c0 = a[8] * a[13] - a[12] * a[9];
  const double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
  double rowProduct = 1.0;
  for (int r = 0; r < 4; ++r)
    rowProduct *= std::sqrt(m[r][0] * m[r][0] + m[r][1] * m[r][1] + m[r][2] * m[r][2] + m[r][3] * m[r][3]);
  // The negated comparison also catches a NaN determinant. A caller that ignores the 0 carries on
  // with the identity.
  if (!(std::fabs(det) > kEpsilon * rowProduct)) {
    SetIdentity();
    return 0;
  }
  const double f = 1.0 / det;
  // The terms are collected apart because a points into m, and each one still needs the old
  // values.
  double b[16];
  b[0] = (a[5] * c5 - a[6] * c4 + a[7] * c3) * f;
  b[1] = (-a[1] * c5 + a[2] * c4 - a[3] * c3) * f;
  b[2] = (a[13] * s5 - a[14] * s4 + a[15] * s3) * f;
  b[3] = (-a[9] * s5 + a[10] * s4 - a[11] * s3) * f;
  b[4] = (-a[4] * c5 + a[6] * c2 - a[7] * c1) * f;
  b[5] = (a[0] * c5 - a[2] * c2 + a[3] * c1) * f;
  b[6] = (-a[12] * s5 + a[14] * s2 - a[15] * s1) * f;
  b[7] = (a[8] * s5 - a[10] * s2 + a[11] * s1) * f;
  b[8] = (a[4] * c4 - a[5] * c2 + a[7] * c0) * f;
  b[9] = (-a[0] * c4 + a[1] * c2 - a[3] * c0) * f;
  b[10] = (a[12] * s4 - a[13] * s2 + a[15] * s0) * f;
  b[11] = (-a[8] * s4 + a[9] * s2 - a[11] * s0) * f;
  b[12] = (-a[4] * c3 + a[5] * c1 - a[6] * c0) * f;
  b[13] = (a[0] * c3 - a[1] * c1 + a[2] * c0) * f;
  b[14] = (-a[12] * s3 + a[13] * s1 - a[14] * s0) * f;
  b[15] = (a[8] * s3 - a[9] * s1 + a[10] * s0) * f;
  for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = b[i];
  return 1;
}

CMat4x4 CMat4x4::GetInverse() const {
  CMat4x4 r = *this;
  // A matrix within the tolerance of the identity is returned as it is, tiny deviations included.
  if (!IsIdentity()) r.Invert();
  return r;
}

bool CMat4x4::IsMirroring() const {
  // A negative determinant means that the transform swaps left- and right-handed axes.
  const double d = Determinant();
  return d < 0 && !IsNearZero(d);
}

bool CMat4x4::IsIdentity() const {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (!IsWithin(m[i][j], i == j ? 1.0 : 0.0, kEpsilon)) return false;
  return true;
}

bool CMat4x4::operator!=(const CMat4x4& b) const { return !IsEqualTol(b, kEpsilon); }

bool CMat4x4::IsEqualTol(const CMat4x4& b, double t) const {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (!IsWithin(m[i][j], b.m[i][j], i == 3 ? t : kEpsilon)) return false;
  return true;
}

void CMat4x4::TransformPoint3(double p[3]) const {
  // Copied first because p is overwritten while the loop still needs the old coordinates. Column 3
  // is not used, so there is no perspective division.
  const double x = p[0], y = p[1], z = p[2];
  for (int c = 0; c < 3; ++c) p[c] = x * m[0][c] + y * m[1][c] + z * m[2][c] + m[3][c];
}

CVector CMat4x4::GetScaleSquared() const {
  double s[3];
  // Row r is the image of a unit step along axis r, so its length is the scale there. Signs are
  // lost: a row (0,-3,0) gives 9, and 3 from GetScale.
  for (int r = 0; r < 3; ++r) s[r] = m[r][0] * m[r][0] + m[r][1] * m[r][1] + m[r][2] * m[r][2];
  return CVector(s[0], s[1], s[2]);
}

CVector CMat4x4::GetScale() const {
  const CVector s = GetScaleSquared();
  return CVector(std::sqrt(s.x), std::sqrt(s.y), std::sqrt(s.z));
}

InfoTreeItem CMat4x4::GetInfoText(const CString& label, IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem item = tree.InsertItem(label, 58, parent);
  CString text;
  for (const auto& row : m) {
    // The temporary strings live until the end of the whole call, so their GetString pointers
    // remain valid while Format reads them.
    text.Format("| %s | %s | %s | %s |", geo::FormatNumber(row[0], 15, 3).GetString(),
                geo::FormatNumber(row[1], 15, 3).GetString(), geo::FormatNumber(row[2], 15, 3).GetString(),
                geo::FormatNumber(row[3], 15, 3).GetString());
    tree.InsertItem(text, 59, item);
  }
  text.Format("%s: ( %s )", geo::GeometryString(geo::kIdsScale), GetScale().Format().GetString());
  tree.InsertItem(text, 91, item);
  text.Format("Determinante: %s", geo::FormatNumber(Determinant(), 15, 3).GetString());
  tree.InsertItem(text, 58, item);
  return item;
}

void CMat4x4::Serialize(CArchive& ar) {
  // Stores the sixteen doubles as raw memory, row by row and without a version, so changing the
  // layout of m would make existing archives unreadable.
  if (ar.IsStoring()) ar.Write(&m[0][0], sizeof m);
  else ar.EnsureRead(&m[0][0], sizeof m);
}
