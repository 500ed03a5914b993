#pragma once
// CPlane: the plane a*x + b*y + c*z + d = 0. The normal is unit length when built from points.
#include "OstrelaBIM/Geometry/Mat4x4.h"

class CPlane : public CObject {
  DECLARE_SERIAL(CPlane)

 public:
  constexpr CPlane() = default;
  CPlane(const CVector& p1, const CVector& p2, const CVector& p3) { SetFromPoints(p1, p2, p3); }
  constexpr CPlane(const CPlane& other) = default;
  constexpr CPlane& operator=(const CPlane& other) = default;

  void Serialize(CArchive& ar) override;
  virtual void SetFromPointNormal(const CVector& p, const CVector& n);
  virtual int SetFromPolygon(const CVectorPtrArray& points);
  virtual void SetFromPoints(const CVector& p1, const CVector& p2, const CVector& p3);
  virtual void SetFromPlaneAndDistance(const CPlane& other, double e);
  virtual void SetFromArray(const double coefficients[4]);
  virtual void Set(double na, double nb, double nc, double nd);
  virtual void SetD(double nd) { d = nd; }
  virtual void OffsetD(double e) { d += e; }
  virtual void Reset() { a = b = c = d = 0.0; }
  virtual void Transform(const CMat4x4& m);
  virtual bool IsPointInTol(const CVector& p, double t) const;
  virtual bool IsPointIn(const CVector& p) const { return IsPointInTol(p, kEpsilon); }
  // a, b, c and d each within 1e-8.
  bool IsEqual(const CPlane& o) const {
    return IsWithin(a, o.a, kEpsilon) && IsWithin(b, o.b, kEpsilon) && IsWithin(c, o.c, kEpsilon) &&
           IsWithin(d, o.d, kEpsilon);
  }
  virtual int GetCoefficients(double out[4]) const;
  virtual double GetDistance(const CVector& p) const;
  virtual int GetLineIntersection(const CVector& p1, const CVector& p2, CVector& out) const;
  virtual int GetSegmentIntersection(const CVector& p1, const CVector& p2, CVector& out) const;
  virtual int GetPlaneIntersection(const CPlane& other, CVector& point, CVector& direction) const;
  virtual CVector ProjectPoint(const CVector& p) const;
  virtual CVector ProjectVector(const CVector& v) const;
  virtual InfoTreeItem GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const;
  // Needs the current GL context.
  virtual void ApplyClipPlane(unsigned int clipPlane, bool enable) const;

  // A point on the plane from the raw coefficients (the origin for a null plane).
  CVector PointOnPlane() const;
  CVector Normal() const { return CVector(a, b, c); }

  double a = 0.0;
  double b = 0.0;
  double c = 1.0;
  double d = 0.0;
};
