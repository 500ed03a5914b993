// The frames of a linear element: its axis frame, the placement of its section (local Z from the
// start to the end, turned by the section angle and moved by the section offsets), the section's
// axes in the world, and the axis through the section's origin, lengthened at both ends.
#include <cmath>

#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/LineDirections.h"
#include "OstrelaBIM/Linear/LineRenderInfo.h"
#include "OstrelaBIM/Render/Primitives/RingPoints.h"

namespace {

void CopyMatrix(const CMat4x4& matrix, double out[16]) {
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) out[4 * row + column] = matrix.m[row][column];
}

}  // namespace

void CLine::PlaceSectionPoint(double x, double y, double u, double v, CVector& start, CVector& end) const {
  const double point[2] = {x, y};
  ComputeSectionRings(V(0), V(1), point, GetSectionAngle(), u, v, &start, &end, 1, nullptr);
}

CVector CLine::GetSectionAxis(double x, double y, const CVector& without) const {
  if (m_vertices.size() < 2) return without;
  // The axis frame only turns, so its columns are the section plane's axes in the world; the
  // section's own axes are those turned by its angle.
  CMat4x4 toFrame;
  toFrame.SetWorldToOCS(V(0), V(1) - V(0));
  const CVector frameX(toFrame.m[0][0], toFrame.m[1][0], toFrame.m[2][0]);
  const CVector frameY(toFrame.m[0][1], toFrame.m[1][1], toFrame.m[2][1]);
  const double angle = GetSectionAngle();
  double c = 1, s = 0;
  if (!IsNearZero(angle)) c = CosExact(angle), s = SinExact(angle);
  return frameX * (c * x - s * y) + frameY * (s * x + c * y);
}

int CLine::GetOffsetAxisPoints(CVector& start, CVector& end) const {
  if (!IsLine()) return 0;
  PlaceSectionPoint(0, 0, GetSectionOffsetX(), GetSectionOffsetY(), start, end);
  return 1;
}

bool CLine::GetExtendedAxisVectors(double length, CVector& first, CVector& second) const {
  CVector start, end;
  if (!GetOffsetAxisPoints(start, end)) return false;
  const CVector direction = UnitOrAsIs(end - start);
  first = start - direction * length;
  second = end + direction * length;
  return true;
}

int CLine::GetLocalSystem(CMat4x4& out) const {
  CheckVertexIndex(1);
  out.SetPlaneSystem(V(0), V(1), 0, 0, 0);
  return 1;
}

int CLine::GetPlacementMatrix(double angle, double out[16]) const {
  CheckVertexIndex(1);
  CMat4x4 placement;
  placement.SetPlaneSystem(V(0), V(1), angle, GetSectionOffsetX(), GetSectionOffsetY());
  CopyMatrix(placement, out);
  return 1;
}

bool CLine::GetLocalAxesProjectMatrix(int axis, double distance, double out[16]) const {
  if (!IsLine()) return false;
  CVector z;
  switch (axis) {
    case 1: z = GetSectionXAxis(); break;
    case 2: z = GetSectionYAxis(); break;
    case -1: z = GetSectionXAxis().Negated(); break;
    case -2: z = GetSectionYAxis().Negated(); break;
    default: z = V(1) - V(0);
  }
  const CVector origin = V(0) + UnitOrAsIs(V(1) - V(0)) * distance;
  CMat4x4 projection;
  projection.SetWorldToOCS(origin, UnitOrAsIs(z));
  CopyMatrix(projection, out);
  return true;
}

double CLine::GetTransformedRotation(const CMat4x4& m) const {
  if (!IsLine()) return 0;
  // A default-oriented element that the matrix takes onto this one: its section's X through the
  // matrix, measured in this element's frame.
  CMat4x4 inverse = m;
  inverse.Invert();
  CLine before(V(0), V(1));
  before.Transform(inverse);
  const CVector reference = (before.V(0) + before.GetSectionXAxis()) * m;
  CMat4x4 frame;
  frame.SetWorldToOCS(V(0), V(1) - V(0));
  const CVector local = reference * frame;
  return std::atan2(local.y, local.x);
}

int CLine::GetRenderInfoMatrix(CMat4x4& out) const {
  if (m_vertices.size() < 2) return 0;
  if (m_renderInfo)
    m_renderInfo->GetLocalToWorldMatrix(V(0), V(1), out);
  else
    out.SetPlaneSystem(V(0), V(1), 0, 0, 0);
  return 1;
}

int CLine::GetRenderMatrix(double out[16]) const {
  if (!m_renderInfo || m_vertices.size() < 2) return GetPlacementMatrix(0, out);
  CMat4x4 frame;
  GetRenderInfoMatrix(frame);
  CopyMatrix(frame, out);
  return 1;
}

int CLine::GetSectionExtentVectors(int node, CVector& x, CVector& y) const {
  if (!IsRenderable() || m_vertices.size() < 2) return 0;
  return m_renderInfo->GetExtentVectors(node == m_startNode, V(0), V(1), x, y) ? 1 : 0;
}

int CLine::GetSectionLocalExtents(int node, double& minX, double& maxY, double& maxX, double& minY) const {
  if (!IsRenderable()) return 0;
  return m_renderInfo->GetLocalExtents(node == m_startNode, minX, maxY, maxX, minY) ? 1 : 0;
}

bool CLine::GetSectionOffsetVectors(CVector& x, CVector& y) const {
  x = CVector(GetSectionOffsetX(), 0, 0);
  y = CVector(0, GetSectionOffsetY(), 0);
  CheckVertexIndex(1);
  CMat4x4 frame;
  frame.SetPlaneSystem(V(0), V(1), GetSectionAngle(), 0, 0);
  const CVector origin = CVector(0, 0, 0) * frame;
  x = x * frame - origin;
  y = y * frame - origin;
  return true;
}

CVector CLine::GetAnchorPoint() const {
  if (m_vertices.size() >= 2) return (V(0) + V(1)) * 0.5;
  if (m_vertices.size() == 1) return V(0);
  const CVector centre = m_box.GetCenter();
  return CVector(centre.x, centre.y, m_box.m_max.z);
}
