#pragma once
// CMat4x4: transforms of row vectors multiplied on the left (p' = p * M). The translation sits in
// row 3, and A * B applies A first, then B.
#include "OstrelaBIM/Geometry/Vector.h"

class CQuaternion;

class CMat4x4 : public CObject {
  DECLARE_SERIAL(CMat4x4)

 public:
  constexpr CMat4x4() : m{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}} {}
  constexpr CMat4x4(const CMat4x4& other) = default;
  constexpr CMat4x4& operator=(const CMat4x4& other) = default;

  static const CMat4x4 Identity;
  // Placement of the parametric solids, written by SetSharedPlacement.
  static CMat4x4 SharedPlacement;
  // Placement of divided arcs, written by the arc drawing code and read by GetArcDivisionPoint.
  static CMat4x4 ArcPlacement;

  void SetIdentity() { *this = CMat4x4(); }
  void SetRotationX(double a);
  void SetRotationY(double a);
  void SetRotationZ(double a);
  void SetRotationAboutLine(const CVector& p1, const CVector& p2, double a);
  void SetWorldToOCS(const CVector& origin, const CVector& normal);
  void SetRotationToOCS(const CVector& normal);
  void SetRotationFromOCS(const CVector& normal);
  void SetOCSRotation(const CVector& normal);
  void SetOCSRotationAligned(const CVector& direction, const CQuaternion& q);
  void SetFromAxes(const CVector& origin, const CVector& axisZ, const CVector& hintY);
  // Steps shared by SetFromAxes and SetWorldToOCS once the axes are unit vectors: two plane
  // rotations, each skipped when its radius lies within the tolerance of 0, then the translation.
  void BuildFromUnitAxes(const CVector& origin, const CVector& z, const CVector& y, double tolerance = kEpsilon);
  void SetPlaneSystem(const CVector& origin, const CVector& point, double a, double u, double v,
                      const CMat4x4* extra = nullptr);
  void SetScaleAlongAxis(const CVector& origin, const CVector& axisA, const CVector& axisB, double s, double t);
  void MirrorAboutPlane(const CVector& p1, const CVector& p2, const CVector& p3);
  void SetEulerAngle(double value, int index);
  static void SetSharedPlacement(double a, double x, double y, double z);
  // The Y axis of the object coordinate system of a normal by the arbitrary-axis rule.
  static void GetArbitraryAxis(double nx, double ny, double nz, double& ax, double& ay, double& az);

  CMat4x4 operator*(const CMat4x4& b) const;
  CMat4x4& operator*=(const CMat4x4& b);
  // In place; 0 and the identity when the matrix is singular.
  int Invert();
  CMat4x4 GetInverse() const;
  double Determinant() const;
  // A negative determinant not within 1e-8 of 0: the matrix turns space inside out.
  bool IsMirroring() const;

  bool IsIdentity() const;
  bool operator!=(const CMat4x4& b) const;
  bool IsEqualTol(const CMat4x4& b, double t) const;

  void TransformPoint3(double p[3]) const;
  CVector GetScale() const;
  CVector GetScaleSquared() const;
  InfoTreeItem GetInfoText(const CString& label, IInfoTreeSink& tree, InfoTreeItem parent) const;

  void Serialize(CArchive& ar) override;
  virtual int GetDataSize() const { return 128; }

  double m[4][4];

 private:
  // The rotation of an object coordinate system; false (and the identity) for null and +Z.
  bool BuildOCSRotation(CVector normal, bool alwaysNormalize);
};

// True for a normal that needs no object coordinate system: null or +Z.
bool IsWorldNormal(const CVector& n);
