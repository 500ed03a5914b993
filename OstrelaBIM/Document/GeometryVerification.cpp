/*
 * Finds nodes that lie almost, but not quite, on a surface and words the report line for a pair.
 * FindNearMisses reads a node's point and hands it with one surface after another to
 * NearMissDistance, which follows the vertical to the surface's plane. Only a distance of zero or
 * more reaches the callback, whose false ends the whole search.
 */
#include "OstrelaBIM/Document/GeometryVerification.h"

#include <cmath>

#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaNum/OstrelaNum.h"

namespace bim {

namespace {

constexpr double kNearMiss = 0.001;
constexpr LONG kUserDecimal = 2;

}  // namespace

double NearMissDistance(const CVector& point, const CEntity& surface) {
  CPlane plane;
  if (!surface.GetPlane(plane, 0)) return -1;
  // The vertical line through the point meets the plane at t along (0, 0, 1).
  if (std::abs(plane.c) <= kEpsilon) return -1;
  const double t = -(plane.a * point.x + plane.b * point.y + plane.c * point.z + plane.d) / plane.c;
  const CVector foot(point.x, point.y, point.z + t);
  const double distance = std::abs(t);
  // For the plane z = 0 (c = 1, d = 0) and a point at z = 0.0004, t is -0.0004 and the distance
  // 0.0004 passes; at z = 0.002 it is too far.
  if (distance <= kEpsilon || distance >= kNearMiss || IsWithin(distance, kNearMiss, kEpsilon)) return -1;
  return surface.ContainsPoint(foot) ? distance : -1;
}

CString NearMissLine(int node, int surface, double distance) {
  CString line;
  line.Format("Punto %d muy próximo a superficie %d (%s mm)\n", node, surface,
              nuConvertFltToIntlStr(distance * 1000, 2, kUserDecimal).GetString());
  return line;
}

void FindNearMisses(const std::vector<CEntity*>& nodes, const std::vector<CEntity*>& surfaces,
                    const std::function<bool(const CEntity& node, const CEntity& surface, double distance)>& found) {
  for (const CEntity* node : nodes) {
    CVector point;
    if (!node->GetPoint(0, point)) continue;
    for (const CEntity* surface : surfaces) {
      const double distance = NearMissDistance(point, *surface);
      if (distance >= 0 && !found(*node, *surface, distance)) return;
    }
  }
}

}  // namespace bim
