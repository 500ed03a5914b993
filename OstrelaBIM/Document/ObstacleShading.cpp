// Surfaces and walls take the sun's view as it is; prisms and block references of prisms look at it
// with Z towards the sun, so theirs is turned over; a 3D face hides what lies behind its plane
// inside its outline.
#include "OstrelaBIM/Document/ObstacleShading.h"

#include <cmath>

#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/Wall.h"

namespace bim {

namespace {

constexpr double kTolerance = 1e-8;

// Points are multiplied from the left, so the flip on the right acts after m, on view coordinates:
// a depth of 12 becomes -12.
CMat4x4 TowardsSun(const CMat4x4& m) {
  CMat4x4 flip;
  flip.m[2][2] = -1;
  return m * flip;
}

// The answer of a kind that points into the caller's list.
int SplitByPointers(const std::vector<CVector>& points, const std::vector<const CVector*>& shadedOnes,
                    std::vector<CVector>& shaded, std::vector<CVector>& lit) {
  std::vector<bool> isShaded(points.size(), false);
  // The index comes from pointer distance, so each pointer must point into this very vector, not
  // into a copy of it.
  for (const CVector* point : shadedOnes) isShaded[std::size_t(point - points.data())] = true;
  for (std::size_t i = 0; i < points.size(); ++i) (isShaded[i] ? shaded : lit).push_back(points[i]);
  return int(shadedOnes.size());
}

int SplitBehindFace(const CFace3D& face, const CMat4x4& m, const std::vector<CVector>& points,
                    std::vector<CVector>& shaded, std::vector<CVector>& lit) {
  const int n = face.GetCornerCount();
  // Room for four corners, with an x and a y each in the plan.
  CVector corners[4];
  double plan[8];
  for (int i = 0; i < n; ++i) {
    corners[i] = face.GetCorner(i).CopyAsPoint() * m;
    plan[2 * i] = corners[i].x;
    plan[2 * i + 1] = corners[i].y;
  }
  // The plane runs through corners 0, 1 and the last; with four corners, corner 2 only shapes the
  // outline.
  const CVector normal = (corners[1] - corners[0]).CrossProduct(corners[n - 1] - corners[0]);
  int count = 0;
  for (const CVector& point : points) {
    const CVector p = point.CopyAsPoint() * m;
    bool behind = false;
    // A face seen edge-on has a normal without depth; it hides nothing, and skipping it avoids a
    // division by nearly zero.
    if (std::fabs(normal.z) > kTolerance && IsPointInPolygon2D(p.x, p.y, plan, n)) {
      // The plane's depth at the point's x and y. With corner 0 at (0, 0, 10) and normal (1, 0,
      // 2), x = 4 gives 10 - 4 / 2 = 8: a point at depth 9 is farther from the sun and shaded, one
      // at 8 lies on the face and stays lit. The corners' turning direction does not matter, since
      // the normal's sign cancels out.
      const double level = corners[0].z - (normal.x * (p.x - corners[0].x) + normal.y * (p.y - corners[0].y)) / normal.z;
      behind = p.z > level + kTolerance;
    }
    (behind ? shaded : lit).push_back(point);
    count += behind ? 1 : 0;
  }
  return count;
}

}  // namespace

// The first matching kind answers. The points must not be the same vector as shaded or lit,
// because those grow while the points are read.
int SplitShadedPoints(CEntity& obstacle, const CMat4x4& m, const std::vector<CVector>& points,
                      std::vector<CVector>& shaded, std::vector<CVector>& lit) {
  if (auto* surface = dynamic_cast<CSurface*>(&obstacle)) return surface->SplitPointsByShadow(m, points, shaded, lit);
  if (auto* wall = dynamic_cast<CWall*>(&obstacle)) return wall->SplitPointsAbove(&m, points, shaded, lit);
  std::vector<const CVector*> shadedOnes;
  if (const auto* prism = dynamic_cast<const CPrism*>(&obstacle)) {
    prism->ClassifyShadedPoints(TowardsSun(m), points, &shadedOnes, nullptr);
    return SplitByPointers(points, shadedOnes, shaded, lit);
  }
  if (const auto* reference = dynamic_cast<const CBlockRef*>(&obstacle)) {
    reference->ClassifyShadedPoints(TowardsSun(m), points, &shadedOnes, nullptr);
    return SplitByPointers(points, shadedOnes, shaded, lit);
  }
  if (const auto* face = dynamic_cast<const CFace3D*>(&obstacle)) return SplitBehindFace(*face, m, points, shaded, lit);
  lit.insert(lit.end(), points.begin(), points.end());
  return 0;
}

}  // namespace bim
