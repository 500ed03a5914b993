// The builders of the model's solids: prisms from a 2D outline, lofts between two rings, boxes.
#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/CSG.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"

namespace {

// A face without area (repeated or collinear points) has no plane; in a BSP tree its null normal
// would put every other polygon on it and so clip them all away.
void AppendFace(CCSG& solid, const CCSGPolygonPtr& face) {
  const CCSGVector& n = face->m_plane->Normal();
  if (n.x == 0.0 && n.y == 0.0 && n.z == 0.0) return;
  solid.m_polygons.push_back(face);
}

// The caps of a solid: the first ring flipped to face away from the second.
CCSGPtr MakeCapped(const CCSGVectorList& lower, const CCSGVectorList& upper, bool testConcave, bool flipLower,
                   bool reversed) {
  auto solid = std::make_shared<CCSG>();
  const auto bottom = std::make_shared<CCSGPolygon>(lower, testConcave);
  const auto top = std::make_shared<CCSGPolygon>(upper, testConcave);
  (flipLower ? bottom : top)->Flip();
  AppendFace(*solid, bottom);
  AppendFace(*solid, top);
  AddCSGSideFaces(lower, upper, *solid, reversed);
  if (solid->m_polygons.empty()) return nullptr;
  return solid;
}

CCSGVectorPtr MakePosition(const CVector& v) { return MakeCSGVector(v.x, v.y, v.z); }

// An outline of collinear or repeated points has no side to sweep from: its solid would be flat.
bool IsFlat(const CCSGVectorList& outline) {
  const CCSGVector n = CSGNewellVector(outline);
  return std::sqrt(n.Dot(n)) < kEpsilon;
}

}  // namespace

void AddCSGSideFaces(const CCSGVectorList& lower, const CCSGVectorList& upper, CCSG& solid, bool reversed) {
  if (lower.size() != upper.size()) return;
  const std::size_t count = lower.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t j = (i + 1) % count;
    AppendFace(solid, reversed ? std::make_shared<CCSGPolygon>(lower[j], lower[i], upper[i], upper[j])
                               : std::make_shared<CCSGPolygon>(lower[i], lower[j], upper[j], upper[i]));
  }
}

CCSGPtr MakeCSGPrism(const double* points, int count, const CVector& direction, double base, double height,
                     const CMat4x4* transform) {
  if (count < 3) return nullptr;
  // Local Z becomes the direction; a null or +Z direction needs no rotation.
  CMat4x4 frame;
  if (!IsWorldNormal(direction)) {
    frame.SetRotationToOCS(direction);
    frame.Invert();
  }
  if (transform) frame = frame * *transform;

  const double low = std::min(base, base + height), high = std::max(base, base + height);
  CCSGVectorList bottom, top;
  for (int i = 0; i < count; ++i) {
    const double x = points[2 * i], y = points[2 * i + 1];
    bottom.push_back(MakePosition(CVector(x, y, low) * frame));
    top.push_back(MakePosition(CVector(x, y, high) * frame));
  }
  if (IsFlat(bottom)) return nullptr;

  // A null direction sweeps along local Z, so the winding is judged against +Z; judged against
  // the null vector every outline would count as clockwise and a counter-clockwise one would come
  // out inside out.
  const CVector sweep = direction.IsNull() ? CVector::AxisZ : direction;
  const CCSGVector n = CSGNewellNormal(bottom);
  const bool windsAround = n.x * sweep.x + n.y * sweep.y + n.z * sweep.z > kEpsilon;
  return MakeCapped(bottom, top, true, windsAround, !windsAround);
}

CCSGPtr MakeCSGLoft(const CVector* ringA, const CVector* ringB, int count) {
  if (count < 3) return nullptr;
  CCSGVectorList a, b;
  for (int i = 0; i < count; ++i) {
    a.push_back(MakePosition(ringA[i]));
    b.push_back(MakePosition(ringB[i]));
  }
  if (IsFlat(a)) return nullptr;
  return MakeCapped(a, b, true, true, false);
}

CCSGPtr MakeCSGBox(double x0, double y0, double z0, double x1, double y1, double z1) {
  const CCSGVectorList bottom = {MakeCSGVector(x0, y0, z0), MakeCSGVector(x1, y0, z0), MakeCSGVector(x1, y1, z0),
                                 MakeCSGVector(x0, y1, z0)};
  const CCSGVectorList top = {MakeCSGVector(x0, y0, z1), MakeCSGVector(x1, y0, z1), MakeCSGVector(x1, y1, z1),
                              MakeCSGVector(x0, y1, z1)};
  return MakeCapped(bottom, top, false, true, false);
}
