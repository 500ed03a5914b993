/*
 * Builds a prism from expression texts and carries edits of the prism back into them. The shape is
 * a normal, an elevation along it and a base polygon in plane coordinates; it has no place for an
 * origin or a rotation, so EvaluateInto folds both into the base points and the elevation.
 * SetExpressionsFromGeometry writes texts that need no such folding. Drags and vertex edits change
 * the texts along with the shape, because an evaluation rebuilds the shape from the texts.
 */
#include "OstrelaBIM/Entities/ParamPrism.h"

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Model/ModelDocument.h"
#include "OstrelaBIM/Model/ParamCalculator.h"

IMPLEMENT_SERIAL(CParamPrism, CPrism, 0)

CParamPrism::CParamPrism(const CPrism& prism, int tableKey) {
  CPrism::Copy(prism);
  m_tableKey = tableKey;
  SetExpressionsFromGeometry();
}

std::vector<CString*> CParamPrism::GetExpressionTexts() {
  return {&directionX, &directionY, &directionZ, &originX, &originY, &originZ, &height, &repetitions, &rotation};
}

int CParamPrism::EvaluateInto(CPrism& target, const CParamTable* table) const {
  CParamCalculator calculator;
  CVector origin, normal;
  double newHeight = 0, degrees = 0;
  // Starting from the target's own base fixes the vertex count and gives vertices without a table
  // point a value to keep.
  std::vector<double> base(target.GetBase(), target.GetBase() + 2 * target.GetVertexCount());
  calculator.AddPointExpressions(origin, originX, originY, originZ);
  calculator.AddPointExpressions(normal, directionX, directionY, directionZ);
  calculator.Add(height, newHeight);
  calculator.Add(rotation, degrees);
  m_pointTable.AddToCalculatorXY(calculator, base.data(), target.GetVertexCount());
  calculator.Evaluate(table, m_handle);

  CMat4x4 toPlane;
  toPlane.SetWorldToOCS(origin, normal);
  // The world origin seen from the plane is the plane's offset with its sign reversed. If the
  // plane's axes run along the world's and the origin is (10, 5, 3), this is (-10, -5, -3):
  // without rotation the base point (1, 2) becomes (11, 7), and the elevation becomes 3.
  const CVector worldOrigin = CVector(0, 0, 0) * toPlane;
  if (!IsNearZero(worldOrigin.x) || !IsNearZero(worldOrigin.y) || !IsNearZero(degrees)) {
    CMat4x4 place;
    place.SetRotationZ(degrees * kPi / 180);
    // Vectors multiply from the left, so the last row is the translation: points turn about the
    // plane's origin first and are shifted afterwards.
    place.m[3][0] = -worldOrigin.x;
    place.m[3][1] = -worldOrigin.y;
    for (std::size_t i = 0; i + 1 < base.size(); i += 2) {
      const CVector moved = CVector(base[i], base[i + 1], 0) * place;
      base[i] = moved.x;
      base[i + 1] = moved.y;
    }
  }
  target.SetShape(normal, -worldOrigin.z, newHeight, std::move(base));
  FinishEvaluation(target);
  return 1;
}

void CParamPrism::SetExpressionsFromGeometry() {
  CVector normal = GetNormalRef();
  directionX = NumberToExpressionText(normal.x);
  directionY = NumberToExpressionText(normal.y);
  directionZ = NumberToExpressionText(normal.z);
  // The direction texts above keep the normal as stored, but the foot needs unit length so that
  // the elevation is a true distance. An origin on this line has no x or y part in the plane, so
  // evaluating the new texts leaves the table's points unshifted.
  if (!IsNearZero(normal.Length())) normal.Normalize();
  const CVector foot = normal * GetElevation();
  originX = NumberToExpressionText(foot.x);
  originY = NumberToExpressionText(foot.y);
  originZ = NumberToExpressionText(foot.z);
  height = NumberToExpressionText(GetHeight());
  repetitions = parametric::kSingleRepetition;
  rotation = CString('0');
  m_pointTable.SetFromPoints2D(GetBase(), GetVertexCount());
}

int CParamPrism::MovePoint(const CVector& point, const CVector& target) {
  CMat4x4 toOwn;
  // A rotation without translation, so z in this frame compares directly with the elevation.
  toOwn.SetRotationToOCS(GetNormalRef());
  const CVector from = point * toOwn, to = target * toOwn;
  std::vector<double> base(GetBase(), GetBase() + 2 * GetVertexCount());
  double elevation = GetElevation(), newHeight = GetHeight();
  bool moved = false;
  for (int i = 0; i < GetVertexCount() && !moved; ++i) {
    double& x = base[2 * std::size_t(i)];
    double& y = base[2 * std::size_t(i) + 1];
    if (!IsWithin(x, from.x, kEpsilon) || !IsWithin(y, from.y, kEpsilon)) continue;
    // The bottom is tested first, so with a height of 0, where both levels coincide, the drag
    // counts as one of the bottom.
    const bool bottom = IsWithin(from.z, elevation, kEpsilon);
    // A point between the levels is no grip: its texts stay as they are.
    if (!bottom && !IsWithin(from.z, elevation + newHeight, kEpsilon)) continue;
    m_pointTable.AddOffset(i, to.x - x, to.y - y, 0);
    x = to.x;
    y = to.y;
    // Dragging the bottom keeps the top where it is. With elevation 0 and height 10, a bottom
    // vertex raised to 2 leaves a height of 8 and moves the origin by 2 along the normal; a top
    // vertex raised from 10 to 12 gives 12.
    const double grown = bottom ? newHeight + (from.z - to.z) : newHeight + (to.z - from.z);
    if (bottom && !IsWithin(to.z, elevation, kEpsilon)) {
      // The change of level is spread over the world axes by the normal, and an axis it does not
      // touch gets no term: for (0, 0, 1) only originZ grows.
      const CVector& normal = GetNormalRef();
      CString* origin[3] = {&originX, &originY, &originZ};
      const double components[3] = {normal.x, normal.y, normal.z};
      for (int k = 0; k < 3; ++k)
        if (!IsNearZero(components[k])) AppendDisplacement(*origin[k], (to.z - elevation) * components[k]);
      elevation = to.z;
    }
    if (!IsWithin(grown, newHeight, kEpsilon)) {
      AppendDisplacement(height, grown - newHeight);
      newHeight = grown;
    }
    moved = true;
  }
  if (!moved) return 0;
  SetShape(GetNormalRef(), elevation, newHeight, std::move(base));
  ComputeFromParams(m_document);
  UpdateBoundingCube();
  return 1;
}

int CParamPrism::RemoveVertex(const CVector& point) {
  const int index = CPrism::RemoveVertex(point);
  // The row leaves with its vertex, so the later rows still match the later vertices.
  if (index >= 0) m_pointTable.RemovePoint(index);
  return index;
}

int CParamPrism::InsertVertex(const CVector& point) {
  const int index = CPrism::InsertVertex(point);
  if (index < 0) return index;
  // Read back from the base after the insertion, because the table wants plane coordinates and the
  // argument is a world point.
  const double* added = GetBase() + 2 * std::size_t(index);
  m_pointTable.InsertPoint(index, added[0], added[1]);
  return index;
}

int CParamPrism::ApplyParamRenames(const CParamTable& table) {
  return TParametric::ApplyParamRenames(table) + parametric::ApplyPointRenames(table, m_pointTable);
}

void CParamPrism::Serialize(CArchive& ar) {
  CPrism::Serialize(ar);
  if (ar.IsStoring()) {
    ar << directionX << directionY << directionZ << originX << originY << originZ << repetitions << rotation << height
       << m_tableKey;
    m_pointTable.Serialize(ar);
    SerializeCopiesAndEditMatrix(ar);
    return;
  }
  const bool placed = ModelVersionInForce() >= kPlacementVersion;
  ar >> directionX >> directionY >> directionZ;
  // An older record brings none of these texts, so they are emptied rather than left with what the
  // object held before.
  originX.Empty(), originY.Empty(), originZ.Empty(), repetitions.Empty(), rotation.Empty();
  if (placed) {
    ar >> originX >> originY >> originZ >> repetitions >> rotation;
  } else {
    // The single text of an older record must still be consumed, or the height would be read from
    // it.
    CString dropped;
    ar >> dropped;
  }
  ar >> height >> m_tableKey;
  m_pointTable.Serialize(ar);
  if (placed) {
    SerializeCopiesAndEditMatrix(ar);
  } else {
    m_copies.clear();
    m_editMatrix.SetIdentity();
  }
}

int CParamPrism::GetMemorySize() const { return TParametric::GetMemorySize() + m_pointTable.GetMemorySize(); }
