/*
 * Evaluates spheres and tori from expression texts and writes such texts from existing geometry.
 * Evaluation hands local numbers to a calculator together with the texts, runs it once, then
 * assembles the results in the target. A drag appends displacement terms to the texts, updates the
 * geometry and has it evaluated again. The torus keeps its angles in degrees in the texts and in
 * radians in the shape, so each crossing between the two converts them.
 */
#include "OstrelaBIM/Entities/ParamSphere.h"

#include <algorithm>

#include "OstrelaBIM/Entities/ParamPointTable.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Model/ParamCalculator.h"

IMPLEMENT_SERIAL(CParamSphere, CSphere, 0)
IMPLEMENT_SERIAL(CParamTorus, CTorus, 0)

namespace {

// Each component of the drag after its text, even when it is 0.
void AppendDrag(CString& x, CString& y, CString& z, const CVector& offset) {
  AppendDisplacement(x, offset.x);
  AppendDisplacement(y, offset.y);
  AppendDisplacement(z, offset.z);
}

void SetTexts(CString& x, CString& y, CString& z, const CVector& v) {
  x = NumberToExpressionText(v.x);
  y = NumberToExpressionText(v.y);
  z = NumberToExpressionText(v.z);
}

short RingCount(double value) {
  // Values that are not finite are caught first, since clamping would let a NaN through and its
  // conversion to short is undefined. Fractions are cut, not rounded, so 7.9 counts as 7 before
  // the limits apply.
  const double wanted = std::isfinite(value) ? std::trunc(value) : CParamTorus::kMinRings;
  return short(std::clamp(wanted, double(CParamTorus::kMinRings), double(CParamTorus::kMaxRings)));
}

}  // namespace

// ---- Sphere

CParamSphere::CParamSphere(const CVector& centre, const CVector& radiusPoint, int tableKey) {
  // Both points must be set before the texts are written, because SetExpressionsFromGeometry reads
  // them.
  SetCentre(centre);
  SetRadiusPoint(radiusPoint);
  m_tableKey = tableKey;
  SetExpressionsFromGeometry();
  CSphere::UpdateBoundingCube();
}

std::vector<CString*> CParamSphere::GetExpressionTexts() { return {&originX, &originY, &originZ, &radius, &repetitions}; }

int CParamSphere::EvaluateInto(CSphere& target, const CParamTable* table) const {
  CParamCalculator calculator;
  CVector origin;
  double r = 0;
  calculator.AddPointExpressions(origin, originX, originY, originZ);
  calculator.Add(radius, r);
  calculator.Evaluate(table, m_handle);
  // The texts give only the length of the radius, so the side on which the radius point lies comes
  // from the target, read before its centre changes. With centre (0, 0, 0), radius point (0, 2,
  // 0), a new origin (1, 1, 1) and radius 5, the point lands at (1, 6, 1). When both points
  // coincide the X axis serves as direction.
  CVector direction = target.GetRadiusPoint() - target.GetCentre();
  if (direction.IsNull()) direction = CVector(1, 0, 0);
  else direction.Normalize();
  target.SetCentre(origin);
  target.SetRadiusPoint(origin + direction * r);
  FinishEvaluation(target);
  return 1;
}

void CParamSphere::SetExpressionsFromGeometry() {
  SetTexts(originX, originY, originZ, GetCentre());
  radius = NumberToExpressionText(GetRadiusPoint().Distance(GetCentre()));
  repetitions = parametric::kSingleRepetition;
}

int CParamSphere::MovePoint(const CVector& point, const CVector& target) {
  const CVector centre = GetCentre(), radiusPoint = GetRadiusPoint();
  const double r = radiusPoint.Distance(centre);
  // The centre is tested before the radius point, so when the radius is 0 and they coincide the
  // whole sphere moves.
  if (point.IsEqual(centre, kEpsilon)) {
    CVector direction = radiusPoint - centre;
    if (!IsNearZero(direction.Length())) direction.Normalize();
    AppendDrag(originX, originY, originZ, target - centre);
    SetCentre(target);
    // The radius point travels with the centre, at the same distance and on the same side; the
    // radius text needs no change.
    SetRadiusPoint(target + direction * r);
  } else if (point.IsEqual(radiusPoint, kEpsilon)) {
    // Only the change in distance enters the text: with a radius of 2, a target 5 away from the
    // centre appends a term of 3. The new direction is kept by the radius point alone.
    AppendDisplacement(radius, target.Distance(centre) - r);
    SetRadiusPoint(target);
  } else {
    return 0;
  }
  UpdateBoundingCube();
  ComputeFromParams(m_document);
  UpdateBoundingCube();
  return 1;
}

void CParamSphere::Serialize(CArchive& ar) {
  CSphere::Serialize(ar);
  if (ar.IsStoring()) ar << originX << originY << originZ << radius << repetitions << m_tableKey;
  else ar >> originX >> originY >> originZ >> radius >> repetitions >> m_tableKey;
  SerializeCopiesAndEditMatrix(ar);
}

// ---- Torus

CParamTorus::CParamTorus(const CTorus& torus, int tableKey) {
  CTorus::Copy(torus);
  m_tableKey = tableKey;
  SetExpressionsFromGeometry();
}

// This is also the order of the texts in the file, as Serialize walks the list both ways.
// Reordering, adding or removing an entry changes the record.
std::vector<CString*> CParamTorus::GetExpressionTexts() {
  return {&originX,     &originY,     &originZ,    &directionX, &directionY, &directionZ,    &torusRadius,
          &outerRadius, &innerRadius, &startAngle, &endAngle,   &rings,      &ringDivisions, &repetitions};
}

int CParamTorus::EvaluateInto(CTorus& target, const CParamTable* table) const {
  CParamCalculator calculator;
  Shape shape{};
  // The calculator delivers doubles, so the counts are evaluated as such and become short only
  // through RingCount.
  double start = 0, end = 0, ringCount = 0, divisions = 0;
  calculator.AddPointExpressions(shape.centre, originX, originY, originZ);
  calculator.AddPointExpressions(shape.axis, directionX, directionY, directionZ);
  calculator.Add(torusRadius, shape.torusRadius);
  calculator.Add(outerRadius, shape.outerRadius);
  calculator.Add(innerRadius, shape.innerRadius);
  calculator.Add(startAngle, start);
  calculator.Add(endAngle, end);
  calculator.Add(rings, ringCount);
  calculator.Add(ringDivisions, divisions);
  calculator.Evaluate(table, m_handle);
  // An axis of length zero is passed on as it is, since it has no direction to normalise.
  if (!IsNearZero(shape.axis.Length())) shape.axis.Normalize();
  shape.startAngle = start * kPi / 180;
  shape.endAngle = end * kPi / 180;
  shape.rings = RingCount(ringCount);
  shape.divisions = RingCount(divisions);
  target.SetShape(shape);
  FinishEvaluation(target);
  return 1;
}

void CParamTorus::SetExpressionsFromGeometry() {
  SetTexts(originX, originY, originZ, GetCentre());
  SetTexts(directionX, directionY, directionZ, GetAxis());
  torusRadius = NumberToExpressionText(GetTorusRadius());
  outerRadius = NumberToExpressionText(GetRingOuterRadius());
  innerRadius = NumberToExpressionText(GetRingInnerRadius());
  // The inverse of the conversion in EvaluateInto: kPi / 2 is written as 90 and evaluates back to
  // kPi / 2.
  startAngle = NumberToExpressionText(GetStartAngle() * 180 / kPi);
  endAngle = NumberToExpressionText(GetEndAngle() * 180 / kPi);
  rings.Format("%d", GetRingCount());
  ringDivisions.Format("%d", GetRingDivisions());
  repetitions = parametric::kSingleRepetition;
}

int CParamTorus::MovePoint(const CVector& point, const CVector& target) {
  // The centre is the one point of the torus that can be dragged; for any other, texts and shape
  // stay untouched.
  if (!point.IsEqual(GetCentre(), kEpsilon)) return 0;
  AppendDrag(originX, originY, originZ, target - point);
  // The values are matched to the fields of Shape by position, so their order must follow its
  // declaration. All but the centre are carried over unchanged.
  Shape shape{GetCentre(),          GetAxis(),        GetTorusRadius(), GetRingOuterRadius(),
              GetRingInnerRadius(), GetStartAngle(),  GetEndAngle(),    short(GetRingCount()),
              short(GetRingDivisions())};
  shape.centre = target;
  SetShape(shape);
  ComputeFromParams(m_document);
  UpdateBoundingCube();
  return 1;
}

void CParamTorus::Serialize(CArchive& ar) {
  CTorus::Serialize(ar);
  if (ar.IsStoring()) {
    ar << int(1);
    for (const CString* text : GetExpressionTexts()) ar << *text;
    ar << m_tableKey;
  } else {
    int version = 0;
    ar >> version;
    for (CString* text : GetExpressionTexts()) ar >> *text;
    ar >> m_tableKey;
  }
  SerializeCopiesAndEditMatrix(ar);
}

