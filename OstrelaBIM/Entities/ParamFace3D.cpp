/*
 * Keeps the corners of a face in two forms, as numbers in the face and as expression texts in the
 * point table, and carries values between them. EvaluateInto runs the texts through a calculator
 * into a target face; the constructor and SetExpressionsFromGeometry go the other way. A drag
 * changes both forms and then has the face evaluated again, so the two must agree by then.
 */
#include "OstrelaBIM/Entities/ParamFace3D.h"

#include <cmath>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Model/ParamCalculator.h"

IMPLEMENT_SERIAL(CParamFace3D, CFace3D, 0)

namespace {

bool SamePoint(const CVector& a, const CVector& b) {
  return IsWithin(a.x, b.x, kEpsilon) && IsWithin(a.y, b.y, kEpsilon) && IsWithin(a.z, b.z, kEpsilon);
}

}  // namespace

CParamFace3D::CParamFace3D(const CVector corners[kCorners], int tableKey) {
  SetCorners(corners[0], corners[1], corners[2], corners[3]);
  UpdateNormals();
  CFace3D::UpdateBoundingCube();
  m_tableKey = tableKey;
  SetExpressionsFromGeometry();
}

int CParamFace3D::EvaluateInto(CFace3D& target, const CParamTable* table) const {
  CParamCalculator calculator;
  CVector corners[kCorners];
  // The calculator is given the corners as places for its results, so they hold evaluated values
  // only after Evaluate.
  m_pointTable.AddToCalculatorXYZ(calculator, corners, kCorners);
  calculator.Evaluate(table, m_handle);
  target.SetCorners(corners[0], corners[1], corners[2], corners[3]);
  target.UpdateNormals();
  FinishEvaluation(target);
  return 1;
}

void CParamFace3D::SetExpressionsFromGeometry() {
  repetitions = parametric::kSingleRepetition;
  CVector corners[kCorners];
  for (int i = 0; i < kCorners; ++i) corners[i] = GetCorner(i);
  m_pointTable.SetFromVertices(corners, kCorners);
}

int CParamFace3D::ApplyParamRenames(const CParamTable& table) {
  return TParametric::ApplyParamRenames(table) + parametric::ApplyPointRenames(table, m_pointTable);
}

int CParamFace3D::MovePoint(const CVector& point, const CVector& target) {
  bool moved = false;
  CVector corners[kCorners];
  for (int i = 0; i < kCorners; ++i) {
    corners[i] = GetCorner(i);
    if (!SamePoint(corners[i], point)) continue;
    // The displacement runs from the corner's own number, so it must be taken before the corner is
    // overwritten: x from 2 to 5 appends a term of 3. The loop goes on after a match because
    // corners may coincide.
    m_pointTable.AddOffset(i, target.x - corners[i].x, target.y - corners[i].y, target.z - corners[i].z);
    corners[i] = target;
    moved = true;
  }
  if (!moved) return 0;
  SetCorners(corners[0], corners[1], corners[2], corners[3]);
  UpdateNormals();
  ComputeFromParams(m_document);
  UpdateBoundingCube();
  return 1;
}

void CParamFace3D::Serialize(CArchive& ar) {
  CFace3D::Serialize(ar);
  if (ar.IsStoring()) {
    ar << repetitions << m_tableKey;
  } else {
    ar >> repetitions >> m_tableKey;
  }
  m_pointTable.Serialize(ar);
  SerializeCopiesAndEditMatrix(ar);
}

int CParamFace3D::GetMemorySize() const { return TParametric::GetMemorySize() + m_pointTable.GetMemorySize(); }
