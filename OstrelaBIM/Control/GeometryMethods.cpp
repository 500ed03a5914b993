// The free geometric computations of the automation interface: distances, angles, areas, point
// and polygon tests, rotations, perpendiculars, intersections and the conversion of local axes
// between the calculation frame and the graphic frame. None of them uses a document.
#include <cmath>
#include <numbers>

#include "OstrelaBIM/Control/HostValues.h"
#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/OstrelaBIMCtrl.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Geometry/PolygonRoutines.h"

namespace {

constexpr double kTolerance = 1e-8;

CVector PointOf(const double* p) { return CVector(p[0], p[1], p[2]); }

void Store(const CVector& v, double* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}

double GetSegmentDistance(COstrelaBIMCtrl&, double* fP1, double* fP2) {
  if (!fP1 || !fP2) return 0;
  return (PointOf(fP2) - PointOf(fP1)).Length();
}

double Compute2DPointsArraySignedArea(COstrelaBIMCtrl&, double* pPts, LONG nPts) {
  return pPts ? SignedArea2D(pPts, int(nPts)) : 0;
}

double ComputePointsArrayArea(COstrelaBIMCtrl& control, double* pPts, LONG nPts) {
  return std::fabs(Compute2DPointsArraySignedArea(control, pPts, nPts));
}

double Compute3DPointsArraySignedArea(COstrelaBIMCtrl&, double* pPts, LONG nPts) {
  return pPts && nPts >= 3 ? Compute3DPointsSignedArea(pPts, int(nPts)) : 0;
}

// The count is a double: points are turned while their running count is below it, so a fractional
// count turns its whole part and one point more. A count no array can hold (not a number, infinite,
// beyond a long) is refused with every point as it was, as it would run past the caller's array.
BOOL RotateOZ(COstrelaBIMCtrl&, double* pPts, double nPts, double fAng) {
  if (!bim::IsHostCount(nPts)) return FALSE;
  if (!pPts) return TRUE;
  CMat4x4 rotation;
  rotation.SetRotationZ(fAng);
  for (std::size_t i = 0; double(i) < nPts; ++i) {
    const CVector turned = CVector(pPts[2 * i], pPts[2 * i + 1], 0) * rotation;
    pPts[2 * i] = turned.x;
    pPts[2 * i + 1] = turned.y;
  }
  return TRUE;
}

double GetAngle(COstrelaBIMCtrl&, double* fP1, double* fP2) {
  if (!fP1 || !fP2) return 0;
  const CVector a = PointOf(fP1), b = PointOf(fP2);
  const double lengths = a.Length() * b.Length();
  if (std::fabs(lengths) <= kTolerance) return 0;
  const double c = a.Dot(b) / lengths;
  if (c > 1) return 0;
  if (c < -1) return std::numbers::pi;
  return std::acos(c);
}

BOOL IsPt2DInsidePolygon(COstrelaBIMCtrl&, double* fP, double* pPts, LONG nPts) {
  if (!fP || !pPts || nPts <= 0) return FALSE;
  return IsPointInPolygon2D(fP[0], fP[1], pPts, int(nPts)) != 0;
}

BOOL FindPerpendicularToLine(COstrelaBIMCtrl&, double* fPoint, double* fP1Line, double* fP2Line, double* fResult) {
  if (!fPoint || !fP1Line || !fP2Line || !fResult) return FALSE;
  CVector foot;
  if (!GetPerpendicularFoot(PointOf(fPoint), PointOf(fP1Line), PointOf(fP2Line), foot, false)) return FALSE;
  Store(foot, fResult);
  return TRUE;
}

// TRUE when the point was written: a line parallel to the plane leaves it as it was.
BOOL GetLineToPlaneIntersection(COstrelaBIMCtrl&, double* fP1Line, double* fP2Line, double* fPlane, double* fResult) {
  if (!fP1Line || !fP2Line || !fPlane || !fResult) return FALSE;
  CVector point;
  if (!point.SetLinePlaneIntersection(PointOf(fP1Line), PointOf(fP2Line), fPlane)) return FALSE;
  Store(point, fResult);
  return TRUE;
}

BOOL IsPointIntoSegment(COstrelaBIMCtrl&, double* fPt, double* fP1Line, double* fP2Line, SHORT bIncludeExtremePoints) {
  if (!fPt || !fP1Line || !fP2Line) return FALSE;
  return IsPointOnSegment(PointOf(fPt), PointOf(fP1Line), PointOf(fP2Line), bIncludeExtremePoints != 0);
}

BOOL IsPointIntoSegmentEx(COstrelaBIMCtrl&, double* fPt, double* fP1Line, double* fP2Line, double dPrec,
                          SHORT bIncludeExtremePoints) {
  if (!fPt || !fP1Line || !fP2Line) return FALSE;
  return IsPointOnSegmentEx(PointOf(fPt), PointOf(fP1Line), PointOf(fP2Line), bIncludeExtremePoints != 0, dPrec);
}

// The local axes in the graphic frame, in place; FALSE without them or for an angle that is no number.
BOOL ConvertCalcToGraphic(double* fAxes, double fThetaGraphic, SHORT bSameDirection) {
  if (!fAxes) return FALSE;
  CVector axes = PointOf(fAxes);
  if (!CIGDoc::TransformCalcToGraphic(axes, fThetaGraphic, bSameDirection != 0)) return FALSE;
  Store(axes, fAxes);
  return TRUE;
}

BOOL LocalAxesCalcToGraphic(COstrelaBIMCtrl&, double* fAxes, double fThetaGraphic, SHORT bSameDirection) {
  return ConvertCalcToGraphic(fAxes, fThetaGraphic, bSameDirection);
}

BOOL LocalEffortsCalcToGraphic(COstrelaBIMCtrl&, double* fAxes, double fThetaGraphic, SHORT bSameDirection) {
  if (!ConvertCalcToGraphic(fAxes, fThetaGraphic, bSameDirection)) return FALSE;
  if (bSameDirection == 0) {
    for (int i = 0; i < 3; ++i) fAxes[i] = -fAxes[i];
  }
  return TRUE;
}

// A structural member's axes: only the graphic angle decides, with the direction and whether it stands.
BOOL LocalAxesCalcToGraphicElmCons(COstrelaBIMCtrl&, double* fAxes, double fRadTGra, double, SHORT bSameDir,
                                   SHORT bIsVertical) {
  if (!fAxes) return FALSE;
  CVector axes = PointOf(fAxes);
  if (!CIGDoc::LocalAxesCalcToGraphicElmCons(axes, fRadTGra, bSameDir != 0, bIsVertical != 0)) return FALSE;
  Store(axes, fAxes);
  return TRUE;
}

double GetThetaCalcFromThetaGraphic(COstrelaBIMCtrl&, double* vNGraphic, double fThetaGraphic, SHORT bSameDirection) {
  return vNGraphic ? CIGDoc::GetThetaCalcFromThetaGraphic(PointOf(vNGraphic), fThetaGraphic, bSameDirection != 0) : 0;
}

// Three methods with fixed answers: the section offset and the extra nodes of an entity.
BOOL ComputeDespSecc(COstrelaBIMCtrl&, LONG, double*, double*) { return FALSE; }
LONG GetEntityExtraNodesCount(COstrelaBIMCtrl&, LONG) { return -1; }
BOOL GetEntityNodeExtra(COstrelaBIMCtrl&, LONG, LONG, double*, LONG*) { return FALSE; }

const bim::MethodBinding kMethods[] = {
    BIM_METHOD(77, GetSegmentDistance),
    BIM_METHOD(143, GetThetaCalcFromThetaGraphic),
    BIM_METHOD(144, LocalAxesCalcToGraphic),
    BIM_METHOD(172, ComputeDespSecc),
    BIM_METHOD(173, LocalEffortsCalcToGraphic),
    BIM_METHOD(182, ComputePointsArrayArea),
    BIM_METHOD(247, LocalAxesCalcToGraphicElmCons),
    BIM_METHOD(262, RotateOZ),
    BIM_METHOD(264, GetAngle),
    BIM_METHOD(270, GetEntityExtraNodesCount),
    BIM_METHOD(271, GetEntityNodeExtra),
    BIM_METHOD(283, IsPt2DInsidePolygon),
    BIM_METHOD(316, FindPerpendicularToLine),
    BIM_METHOD(317, GetLineToPlaneIntersection),
    BIM_METHOD(320, IsPointIntoSegment),
    BIM_METHOD(461, Compute2DPointsArraySignedArea),
    BIM_METHOD(462, Compute3DPointsArraySignedArea),
    BIM_METHOD(476, IsPointIntoSegmentEx),
};

}  // namespace

std::span<const bim::MethodBinding> bim::GeometryMethods() { return kMethods; }
