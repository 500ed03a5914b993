/*
 * Holds the longer vector work: matrix products, angles and normals, text and archive records, and
 * conversions that reuse x, y and z for other quantities. Lengths near zero are caught with
 * kEpsilon and give a fixed result instead of a division by zero. Methods that change the vector
 * finish reading the old components before overwriting them. Angles are in radians, except in
 * SetHeadingAndSlope, which gives degrees.
 */
#include "OstrelaBIM/Geometry/Vector.h"

#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Geometry/NumberText.h"

// Files name vectors stored with their class under schema 0 (hatch points, chart series).
IMPLEMENT_SERIAL(CVector, CObject, 0)

const CVector CVector::Origin(0, 0, 0);
const CVector CVector::AxisX(1, 0, 0);
const CVector CVector::AxisY(0, 1, 0);
const CVector CVector::AxisZ(0, 0, 1);

CVector CVector::operator*(const CMat4x4& mat) const {
  const auto& m = mat.m;
  // Row 3 of the matrix is the translation, scaled by w: a point with w = 1 moves by it in full,
  // one with w = 0 not at all.
  CVector r(x * m[0][0] + y * m[1][0] + z * m[2][0] + w * m[3][0],
            x * m[0][1] + y * m[1][1] + z * m[2][1] + w * m[3][1],
            x * m[0][2] + y * m[1][2] + z * m[2][2] + w * m[3][2]);
  r.w = x * m[0][3] + y * m[1][3] + z * m[2][3] + w * m[3][3];
  return r;
}

// Distance to the endless line through p1 and p2, not to the segment: the cross product's length
// is base times height. For (0,3,0) and the line (0,0,0) to (2,0,0) that is 6 / 2 = 3.
double CVector::DistanceToLine(const CVector& p1, const CVector& p2) const {
  const CVector d = p2 - p1;
  const double length = d.Length();
  // Coinciding points give 0, not the distance to p1. The first test also catches a NaN length.
  if (!(length > 0.0) || IsNearZero(length)) return 0.0;
  return (*this - p1).CrossProduct(d).Length() / length;
}

double CVector::GetAngle(const CVector& other) const {
  const double lengths = Length() * other.Length();
  if (IsNearZero(lengths)) return 0.0;
  const double c = Dot(other) / lengths;
  // Rounding can push the quotient of parallel vectors just past 1 or -1, where acos would return
  // NaN.
  if (c > 1.0) return 0.0;
  if (c < -1.0) return kPi;
  return std::acos(c);
}

// Angle between the vector's line and the z axis, from 0 to pi/2. A downward vector is turned up
// first, so (1,0,1) and (1,0,-1) both give pi/4. A null vector gives pi/2.
double CVector::GetInclination() const {
  CVector v(x, y, z);
  if (!IsNearZero(v.Length())) v.Normalize();
  if (!IsNearZero(v.z) && v.z < 0.0) v = v.Negated();
  if (IsNearZero(v.x) && IsNearZero(v.y) && IsWithin(v.z, 1.0, kEpsilon)) return 0.0;
  const double q = v.x * v.x + v.y * v.y;
  const double l = std::sqrt(q + v.z * v.z) * std::sqrt(q);
  if (IsNearZero(l)) return kHalfPi;
  const double c = q / l;
  if (c > 1.0) return kHalfPi;
  if (c < -1.0) return -kHalfPi;
  return kHalfPi - std::acos(c);
}

CVector CVector::GetNormal(const CVector& p2, const CVector& p3) const {
  // Points counter-clockwise as seen from the normal's tip. For collinear points the product is
  // near null and Normalize leaves it so, hence the result need not have length 1.
  CVector n = (p2 - *this).CrossProduct(p3 - p2);
  n.Normalize();
  return n;
}

void CVector::Normalize() {
  const double length = Length();
  if (IsNearZero(length)) return;
  x /= length;
  y /= length;
  z /= length;
}

// Afterwards x is the radius, y the azimuth and z the elevation above the xy plane: (0,0,2)
// becomes (2, 0, pi/2). FromSpherical brings that back without a stray x, because CosExact gives 0
// at pi/2.
void CVector::ToSpherical() {
  const double r = Length();
  const double azimuth = std::atan2(y, x);
  const double elevation = std::atan2(z, std::sqrt(x * x + y * y));
  x = r;
  y = azimuth;
  z = elevation;
}

void CVector::FromSpherical() {
  const double r = x, azimuth = y, elevation = z;
  const double cosElevation = CosExact(elevation);
  x = r * cosElevation * CosExact(azimuth);
  y = r * cosElevation * SinExact(azimuth);
  z = r * SinExact(elevation);
}

// Overwrites this point with heading, slope and 0. From (1,0,1) to the origin, with a positive
// reference and no offset, the result is (-90, 45, 0); a negative reference turns the heading half
// round, to 90. The slope stays 0 unless this point is higher than the target.
bool CVector::SetHeadingAndSlope(const CVector& target, double signReference, double headingOffset) {
  const double dx = x - target.x, dy = y - target.y, dz = z - target.z;
  double heading = headingOffset - std::atan2(dx, -dy) * 180.0 / kPi;
  if (!IsNearZero(signReference) && signReference < 0.0) heading += heading >= 0.0 ? -180.0 : 180.0;
  double slope = 0.0;
  if (!IsWithin(z, target.z, kEpsilon) && z > target.z) {
    const double horizontal = dx * dx + dy * dy;
    const double l = std::sqrt(horizontal + dz * dz) * std::sqrt(horizontal);
    if (!IsNearZero(l)) {
      const double c = horizontal / l;
      slope = c > 1.0 ? 0.0 : c < -1.0 ? 180.0 : std::acos(c) * 180.0 / kPi;
    }
  }
  x = heading;
  y = slope;
  z = 0.0;
  return true;
}

// Replaces each component by a class mark: (5, 250, 2e10) becomes (1, 250, 0). Values from 100 up
// to 1e10 stay as they are.
void CVector::ClassifyComponents() {
  for (double* c : {&x, &y, &z}) {
    const double magnitude = std::fabs(*c);
    if (magnitude < 100.0 && !IsWithin(magnitude, 100.0, kEpsilon)) *c = 1.0;
    else if (magnitude > 1e10) *c = 0.0;
  }
}

CString CVector::Format() const {
  CString text;
  text.Format("%s | %s | %s", geo::FormatNumber(x, 15, 3).GetString(), geo::FormatNumber(y, 15, 3).GetString(),
              geo::FormatNumber(z, 15, 3).GetString());
  return text;
}

InfoTreeItem CVector::FormatLabeled(const CString& label, int image, IInfoTreeSink& tree, InfoTreeItem parent) const {
  CString text;
  text.Format("%s: ( %s )", label.GetString(), Format().GetString());
  return tree.InsertItem(text, image, parent);
}

// The record is x, y, z as 24 bytes; w is not stored and keeps its value on loading. Changing the
// order or size would make existing files unreadable.
void CVector::Serialize(CArchive& ar) {
  double block[3] = {x, y, z};
  if (ar.IsStoring()) {
    ar.Write(block, sizeof block);
    return;
  }
  ar.EnsureRead(block, sizeof block);
  x = block[0];
  y = block[1];
  z = block[2];
}

void CVector::Transform(const CMat4x4& m) { *this = *this * m; }

void CVector::Rotate(const CMat4x4& mat) {
  const auto& m = mat.m;
  // Held in locals because all three sums need the old x, y and z. Leaving out row 3 is what keeps
  // a direction free of the translation.
  const double nx = x * m[0][0] + y * m[1][0] + z * m[2][0];
  const double ny = x * m[0][1] + y * m[1][1] + z * m[2][1];
  const double nz = x * m[0][2] + y * m[1][2] + z * m[2][2];
  x = nx;
  y = ny;
  z = nz;
}

void CVector::TransformPoint(const CMat4x4& mat) {
  const auto& m = mat.m;
  const double nx = x * m[0][0] + y * m[1][0] + z * m[2][0] + w * m[3][0];
  const double ny = x * m[0][1] + y * m[1][1] + z * m[2][1] + w * m[3][1];
  const double nz = x * m[0][2] + y * m[1][2] + z * m[2][2] + w * m[3][2];
  x = nx;
  y = ny;
  z = nz;
}

void CVector::Transform2D(const CMat4x4& mat, double out[2]) const {
  const auto& m = mat.m;
  out[0] = x * m[0][0] + y * m[1][0] + z * m[2][0] + w * m[3][0];
  out[1] = x * m[0][1] + y * m[1][1] + z * m[2][1] + w * m[3][1];
}
