/*
 * Keeps a plane as four raw coefficients and derives everything else from them on demand. Setters
 * store what they are given; only building from three points and Transform normalise the stored
 * normal, while methods that need unit length normalise a copy or divide by the length.
 * PointOnPlane supplies the anchor for moving and projecting, and line intersections are delegated
 * to CVector.
 */
#include "OstrelaBIM/Geometry/Plane.h"

#include <GL/gl.h>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/NumberText.h"

IMPLEMENT_SERIAL(CPlane, CObject, 1)

void CPlane::Serialize(CArchive& ar) {
  if (ar.IsStoring()) ar << a << b << c << d;
  else ar >> a >> b >> c >> d;
}

void CPlane::SetFromPointNormal(const CVector& p, const CVector& n) {
  a = n.x;
  b = n.y;
  c = n.z;
  d = -n.Dot(p);
}

// The first two points stay the base and later ones are tried until one leaves their line; a
// return of 0 leaves the plane unchanged.
int CPlane::SetFromPolygon(const CVectorPtrArray& points) {
  if (points.GetSize() < 3) return 0;
  const CVector& p0 = *points[0];
  const CVector& p1 = *points[1];
  for (INT_PTR i = 2; i < points.GetSize(); ++i) {
    if (!AreCollinear(p0, p1, *points[i])) {
      SetFromPoints(p0, p1, *points[i]);
      return 1;
    }
  }
  return 0;
}

void CPlane::SetFromPoints(const CVector& p1, const CVector& p2, const CVector& p3) {
  CVector n = (p2 - p1).CrossProduct(p3 - p2);
  n.Normalize();
  SetFromPointNormal(p1, n);
}

void CPlane::SetFromPlaneAndDistance(const CPlane& other, double e) {
  a = other.a;
  b = other.b;
  c = other.c;
  // other.d is ignored: e counts from the origin along the normal, so the normal (0,0,1) with e =
  // 5 gives the plane z = 5.
  d = -e;
}

void CPlane::SetFromArray(const double k[4]) { Set(k[0], k[1], k[2], k[3]); }

void CPlane::Set(double na, double nb, double nc, double nd) {
  a = na;
  b = nb;
  c = nc;
  d = nd;
}

CVector CPlane::PointOnPlane() const {
  if (!IsNearZero(c)) return CVector(0, 0, -d / c);
  if (!IsNearZero(b)) return CVector(0, -d / b, 0);
  if (!IsNearZero(a)) return CVector(-d / a, 0, 0);
  return CVector(0, 0, 0);
}

// The normal moves as the difference of two moved points, so a non-uniform scale does not keep it
// perpendicular; stored models were transformed this way.
void CPlane::Transform(const CMat4x4& m) {
  const CVector p = PointOnPlane();
  const CVector q = p + Normal();
  const CVector pm = p * m, qm = q * m;
  CVector n = qm - pm;
  n.Normalize();
  a = n.x;
  b = n.y;
  c = n.z;
  d = -n.Dot(pm);
}

bool CPlane::IsPointInTol(const CVector& p, double t) const { return IsWithin(a * p.x + b * p.y + c * p.z + d, 0.0, t); }

int CPlane::GetCoefficients(double out[4]) const {
  out[0] = a;
  out[1] = b;
  out[2] = c;
  out[3] = d;
  return 1;
}

double CPlane::GetDistance(const CVector& p) const {
  // Dividing by the length gives a true signed distance for any normal length, whereas
  // IsPointInTol compares the raw sum.
  const double length = Normal().Length();
  if (IsNearZero(length)) return 0.0;
  return (a * p.x + b * p.y + c * p.z + d) / length;
}

int CPlane::GetLineIntersection(const CVector& p1, const CVector& p2, CVector& out) const {
  double k[4];
  GetCoefficients(k);
  return out.SetLinePlaneIntersection(p1, p2, k) ? 1 : 0;
}

int CPlane::GetSegmentIntersection(const CVector& p1, const CVector& p2, CVector& out) const {
  if (!GetLineIntersection(p1, p2, out)) return 0;
  return IsPointOnSegmentEx(out, p1, p2, true, 0.001) ? 1 : 0;
}

int CPlane::GetPlaneIntersection(const CPlane& other, CVector& point, CVector& direction) const {
  CVector n1 = Normal(), n2 = other.Normal();
  n1.Normalize();
  n2.Normalize();
  const CVector dir = n1.CrossProduct(n2);
  // Unit normals keep this test independent of coefficient size; parallel planes return 0 with
  // point and direction untouched.
  if (IsNearZero(dir.x) && IsNearZero(dir.y) && IsNearZero(dir.z)) return 0;
  direction = dir;
  const double a1 = a, b1 = b, c1 = c, d1 = d;
  const double a2 = other.a, b2 = other.b, c2 = other.c, d2 = other.d;
  const double u = a1 * b2 - b1 * a2;
  const double av = a1 * c2 - a2 * c1;
  const double cv = b1 * c2 - b2 * c1;
  // One coordinate is fixed at 0 and the other two are solved from both equations, using a
  // determinant that is not near 0. For the planes x = 2 and y = 3, u is 1 and the point is
  // (2,3,0).
  if (!IsNearZero(u)) {
    point.z = 0.0;
    point.x = (d2 * b1 - b2 * d1) / u;
    if (!IsNearZero(b2)) point.y = (-d2 - point.x * a2) / b2;
    else if (!IsNearZero(b1)) point.y = (-d1 - point.x * a1) / b1;
  } else if (!IsNearZero(av)) {
    point.y = 0.0;
    point.x = (d2 * c1 - c2 * d1) / av;
    if (!IsNearZero(c2)) point.z = (-d2 - point.x * a2) / c2;
    else if (!IsNearZero(c1)) point.z = (-d1 - point.x * a1) / c1;
  } else if (!IsNearZero(cv)) {
    point.x = 0.0;
    point.y = (d2 * c1 - c2 * d1) / cv;
    if (!IsNearZero(c2)) point.z = (-d2 - point.y * b2) / c2;
    else if (!IsNearZero(c1)) point.z = (-d1 - point.y * b1) / c1;
  }
  return 1;
}

CVector CPlane::ProjectPoint(const CVector& p) const {
  if (IsPointIn(p)) return p;
  CVector n = Normal();
  n.Normalize();
  CMat4x4 m;
  // In this system z is the height above the plane, so zeroing it and going back through the
  // inverse drops the point along the normal.
  m.SetWorldToOCS(PointOnPlane(), n);
  CVector q = p * m;
  q.z = 0.0;
  q.w = 1.0;
  m.Invert();
  return q * m;
}

CVector CPlane::ProjectVector(const CVector& v) const {
  // The plane's offset cancels in the difference: on z = 5, (1,2,3) gives (1,2,5) - (0,0,5) =
  // (1,2,0).
  CVector r = ProjectPoint(CVector(v.x, v.y, v.z)) - ProjectPoint(CVector::Origin);
  r.w = 1.0;
  return r;
}

InfoTreeItem CPlane::GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const {
  CString text;
  const double terms[3] = {a, b, c};
  const char letters[3] = {'x', 'y', 'z'};
  for (int i = 0; i < 3; ++i) {
    if (IsNearZero(terms[i])) continue;
    if (!text.IsEmpty()) text += " + ";
    text += geo::FormatNumber(terms[i], 4, 3);
    text += '\xB7';
    text += letters[i];
  }
  if (!IsNearZero(d)) {
    if (!text.IsEmpty()) text += " + ";
    text += geo::FormatNumber(d, 4, 3);
  }
  text += " = 0";
  return tree.InsertItem(text, 20, parent);
}

void CPlane::ApplyClipPlane(unsigned int clipPlane, bool enable) const {
  if (!enable) {
    glDisable(clipPlane);
    return;
  }
  const GLdouble equation[4] = {a, b, c, d};
  glEnable(clipPlane);
  // OpenGL transforms the equation by the inverse of the modelview matrix current at this call, so
  // that matrix must be set first; the side where the sum is at least 0 stays visible.
  glClipPlane(clipPlane, equation);
}
