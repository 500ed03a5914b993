/*
 * Links a cylinder's geometry to expression texts in both directions: EvaluateInto computes
 * geometry from the texts, and SetExpressionsFromGeometry writes texts that give the present
 * geometry. The origin texts are in world coordinates while the circle holds its centre in the
 * system of its normal, so each direction converts the centre, and the two conversions must stay
 * inverse to each other.
 */
#include "OstrelaBIM/Entities/ParamCircle.h"

#include <algorithm>

#include "OstrelaBIM/Entities/ParamPointTable.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Model/ModelDocument.h"
#include "OstrelaBIM/Model/ParamCalculator.h"

IMPLEMENT_SERIAL(CParamCircle, CCircle, 0)

namespace {
bool IsWorldUp(const CVector& normal) { return normal.IsEqual(CVector(0, 0, 1), kEpsilon); }
}  // namespace

// The centre is given in the normal's own system, not in world coordinates. The geometry must be
// complete before the last call, which derives the texts from it.
CParamCircle::CParamCircle(const CVector& centre, const CVector& normal, int tableKey, double radius_, double height_) {
  SetCentre(centre);
  SetNormal(normal);
  SetRadius(radius_);
  CCircle::SetHeight(height_);
  m_tableKey = tableKey;
  SetExpressionsFromGeometry();
}

// The pointers lead into this object, so they are valid only while it lives.
std::vector<CString*> CParamCircle::GetExpressionTexts() {
  return {&directionX, &directionY, &directionZ, &originX, &originY, &originZ, &height, &radius, &repetitions, &divisions};
}

int CParamCircle::EvaluateInto(CCircle& target, const CParamTable* table) const {
  CParamCalculator calculator;
  CVector origin, normal;
  double newHeight = 0, newRadius = 0, newDivisions = 0;
  calculator.AddPointExpressions(normal, directionX, directionY, directionZ);
  calculator.AddPointExpressions(origin, originX, originY, originZ);
  calculator.Add(height, newHeight);
  calculator.Add(radius, newRadius);
  calculator.Add(divisions, newDivisions);
  // The variables above are bound to their expressions first and hold results only after this
  // call.
  calculator.Evaluate(table, m_handle);
  // The circle keeps its centre in its own system.
  if (!IsWorldUp(normal)) {
    // For normal (1, 0, 0) the own axes are world Y, Z and X, so the world origin (5, 2, 3)
    // becomes the centre (2, 3, 5).
    CMat4x4 toOwn;
    toOwn.SetRotationToOCS(normal);
    origin = origin * toOwn;
  }
  target.SetCentre(origin);
  target.SetNormal(normal);
  target.CCircle::SetHeight(newHeight);
  target.SetRadius(newRadius);
  // Converting NaN or an oversized double to int is undefined, so the value is made finite and
  // clamped first: 7.9 gives 7, -3 gives 0 and an infinite result gives 1.
  const double wanted = std::isfinite(newDivisions) ? newDivisions : 1;
  target.SetDrawDivisions(int(std::trunc(std::clamp(wanted, 0.0, double(CCircle::kMaxDivisions)))));
  FinishEvaluation(target);
  return 1;
}

void CParamCircle::SetExpressionsFromGeometry() {
  const CVector& normal = GetNormalRef();
  directionX = NumberToExpressionText(normal.x);
  directionY = NumberToExpressionText(normal.y);
  directionZ = NumberToExpressionText(normal.z);
  CVector centre = GetCentre();
  // Undoes the conversion in EvaluateInto by inverting the same matrix. A null or +Z normal needs
  // none, because its own system is the world.
  if (!normal.IsNull() && !IsWorldUp(normal)) {
    CMat4x4 toWorld;
    toWorld.SetRotationToOCS(normal);
    toWorld.Invert();
    centre = centre * toWorld;
  }
  originX = NumberToExpressionText(centre.x);
  originY = NumberToExpressionText(centre.y);
  originZ = NumberToExpressionText(centre.z);
  height = NumberToExpressionText(GetHeight());
  radius = NumberToExpressionText(Radius());
  divisions.Format("%d", GetDrawDivisions());
  // Any repetition expression held before is replaced by a single one.
  repetitions = parametric::kSingleRepetition;
}

bool CParamCircle::ComputeFromParams(IModelDocument* document) {
  // A null document counts as a missing table; both leave the geometry as it was.
  const CParamTableSet* tables = document ? document->GetParamTables() : nullptr;
  if (!tables || !tables->FindTable(m_tableKey)) return false;
  return TParametric::ComputeFromParams(document);
}

void CParamCircle::Serialize(CArchive& ar) {
  CCircle::Serialize(ar);
  if (ar.IsStoring()) {
    // This order differs from GetExpressionTexts, with the repetitions ahead of radius and height.
    // Both branches must keep the same sequence, or stored models load with texts in the wrong
    // members.
    ar << directionX << directionY << directionZ << originX << originY << originZ << repetitions << radius << height
       << divisions << m_tableKey;
  } else {
    ar >> directionX >> directionY >> directionZ >> originX >> originY >> originZ >> repetitions >> radius >> height >>
        divisions >> m_tableKey;
  }
  SerializeCopiesAndEditMatrix(ar);
}

