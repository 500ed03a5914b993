#pragma once
// CQuaternion: an orientation, converted from the row-vector matrices of CMat4x4.
#include "OstrelaBIM/Geometry/Mat4x4.h"

class CQuaternion : public CObject {
  DECLARE_SERIAL(CQuaternion)

 public:
  constexpr CQuaternion() = default;
  constexpr CQuaternion(double ax, double ay, double az, double aw) : x(ax), y(ay), z(az), w(aw) {}
  constexpr CQuaternion(const CQuaternion& other) = default;
  constexpr CQuaternion& operator=(const CQuaternion& other) = default;

  void SetFromEulerAngles(double ax, double ay, double az);
  // Reads the upper 3x3 only; not normalised, so a scaled matrix gives a longer quaternion.
  void SetFromMatrix(const CMat4x4& m);
  // The rotation that takes the direction to +Z.
  void SetFromDirection(double dx, double dy, double dz);
  void SetFromNormal(const CVector& n) { SetFromDirection(n.x, n.y, n.z); }
  // A viewer looking along the direction with up towards u.
  void SetFromAxes(const CVector& direction, const CVector& up);
  // Equals the Hamilton product b * this.
  CQuaternion operator*(const CQuaternion& b) const;

  void Serialize(CArchive& ar) override;
  virtual void Slerp(const CQuaternion& q1, const CQuaternion& q2, double t);
  virtual double Dot(const CQuaternion& o) const { return x * o.x + y * o.y + z * o.z + w * o.w; }
  virtual void Negate() {
    x = -x;
    y = -y;
    z = -z;
    w = -w;
  }

  double x = 0.0;
  double y = 0.0;
  double z = 0.0;
  double w = 1.0;
};
