// The prism's faces as sample points and what other entities' samples tell about it: the mean
// level of a surface inside it, a face's or each part's contact with it and the slabs' share of
// its floor.
#include <algorithm>
#include <cmath>
#include <memory>

#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Geometry/Planar2D.h"

namespace {

// The sample spacing GetFloorAreaWithSlabs uses; a smaller one follows the prism's outline more
// closely at the cost of more points.
constexpr double kSlabSpacing = 0.25;
constexpr double kSlabInclination = 30 * kPi / 180;

// The entity's sample points of a face, released when the entity does not keep them.
struct Samples {
  Samples(CEntity& entity, double spacing, int face = 0, int option = 0) {
    bool borrowed = false;
    entity.Discretize(face, spacing, pointers, normal, borrowed, option);
    // Points that are not borrowed were allocated for this call and pass to owned, which deletes
    // them with the struct; borrowed ones stay the entity's. The copies in points let the
    // classifying methods take plain values in both cases.
    if (!borrowed)
      for (CVector* p : pointers) owned.emplace_back(p);
    for (const CVector* p : pointers) points.push_back(*p);
  }
  std::vector<CVector*> pointers;
  std::vector<std::unique_ptr<CVector>> owned;
  std::vector<CVector> points;
  CVector normal;
};

CVector Direction(CVector v) {
  // With w at 0 the vector goes on as a direction, not as a position.
  v.w = 0;
  v.Normalize();
  return v;
}

}  // namespace

int CPrism::Discretize(int face, double spacing, std::vector<CVector*>& points, CVector& normal, bool& borrowed,
                       int) {
  borrowed = false;
  const int n = GetVertexCount();
  // Faces 0 to n-1 are the sides, n the base and n+1 the top, so a four-corner prism has its base
  // at 4 and its top at 5; GetFaces orders them differently. An open prism has no side n-1, the
  // closing one.
  if (n < 2 || face < 0 || face > n + 1 || (face == n - 1 && !IsClosed())) return 0;
  std::vector<CVector> samples;
  const CVector up = Direction(m_normal);
  if (face < n) {
    CVector a, b;
    GetEdgeEnds(face, (face + 1) % n, a, b);
    normal = GetSideNormal(face);
    DiscretizeStrip(a, b, m_height < 0 ? up.Negated() : up, 0, m_height, spacing, samples);
  } else {
    const bool top = face == n + 1;
    normal = top ? up : up.Negated();
    const auto [base, upper] = ComputeRings(nullptr);
    const std::vector<CVector>& ring = top ? upper : base;
    if (IsRectangular()) {
      DiscretizeStrip(ring[0], ring[1], Direction(ring[2] - ring[1]), 0, ring[1].Distance(ring[2]), spacing, samples);
    } else {
      // Cells over the base's own box, those whose centre lies in the polygon kept.
      const int count = GetVertexCount();
      double minX = m_points[0], maxX = minX, minY = m_points[1], maxY = minY;
      for (int i = 1; i < count; ++i) {
        minX = std::min(minX, m_points[2 * size_t(i)]), maxX = std::max(maxX, m_points[2 * size_t(i)]);
        minY = std::min(minY, m_points[2 * size_t(i) + 1]), maxY = std::max(maxY, m_points[2 * size_t(i) + 1]);
      }
      const double level = top ? m_elevation + m_height : m_elevation;
      // The box is measured in the prism's own system and its corners are then taken to the world,
      // so the cells follow the cap's plane even when the prism is tilted.
      const CVector origin = OwnToWorld(minX, minY, level);
      DiscretizeStrip(origin, OwnToWorld(maxX, minY, level), Direction(OwnToWorld(minX, maxY, level) - origin), 0,
                      maxY - minY, spacing, samples);
      // The samples are world points and must go back to the own system before the test against
      // the stored polygon. An L made of a 4 by 4 box less a 2 by 2 notch loses the cells centred
      // in the notch.
      samples.erase(std::remove_if(samples.begin(), samples.end(),
                                   [&](const CVector& p) {
                                     const CVector own = ToOwn(p);
                                     return !IsPointInPolygon2D(own.x, own.y, m_points.data(), count);
                                   }),
                    samples.end());
    }
  }
  for (CVector& p : samples) {
    p.w = 1;
    // Each point is a new allocation that the caller must delete, as borrowed = false tells it;
    // Samples does so through owned.
    points.push_back(new CVector(p));
  }
  return int(samples.size());
}

double CPrism::GetMeanLevelInside(CEntity& entity, double spacing, int face, int option) const {
  // Comparing the boxes first saves sampling an entity that cannot reach the prism. The 0 returned
  // here, or when no sample is inside, reads the same as a true mean level of 0.
  if (!m_box.Intersects(entity.GetBox())) return 0;
  const Samples samples(entity, spacing, face, option);
  std::vector<const CVector*> inside;
  // The list points into samples.points, so samples has to live until the sum is done. Levels 2.0
  // and 2.4 inside and 5 outside give 2.2.
  ClassifyPoints(samples.points, &inside, nullptr);
  if (inside.empty()) return 0;
  double sum = 0;
  for (const CVector* p : inside) sum += p->z;
  return sum / double(inside.size());
}

CPrism::Contact CPrism::ComputeSurfaceContact(CEntity& entity, double spacing, double offset) const {
  // The box test is widened by the offset, and by kEpsilon at least, so that surfaces merely
  // touching the prism are still sampled.
  if (!m_box.IntersectsTol(entity.GetBox(), std::max(offset, kEpsilon))) return Contact{};
  Samples samples(entity, spacing);
  if (samples.points.empty()) return Contact{samples.normal, 0};
  // Each sample stands for an equal share of the base area: an area of 10 over 160 samples gives
  // 0.0625 apiece. The empty case has to return before this division.
  return ComputeContact(samples.normal, entity.GetBaseArea() / double(samples.points.size()), samples.points, offset);
}

int CPrism::ComputePartsContact(CEntity& entity, double spacing, double offset, std::vector<Contact>& contacts) const {
  if (!m_box.IntersectsTol(entity.GetBox(), std::max(offset, kEpsilon))) return 0;
  const int parts = entity.GetPartCount();
  for (int i = 0; i < parts; ++i) {
    // Without the points in the part's openings, as its area leaves them out.
    Samples samples(entity, spacing, i, 1);
    CVector normal;
    entity.GetNormal(i, normal);
    if (samples.points.empty()) {
      // A part without samples still adds an entry of zero area, which keeps the new contacts in
      // step with the part numbers. When the boxes lie apart nothing is added and the result is 0.
      contacts.push_back(Contact{normal, 0});
      continue;
    }
    const double perPoint = entity.GetPartArea(i) / double(samples.points.size());
    contacts.push_back(ComputeContact(normal, perPoint, samples.points, offset));
  }
  return parts;
}

double CPrism::GetFloorAreaWithSlabs(const std::vector<CEntity*>& entities) const {
  double area = GetFloorArea();
  for (CEntity* entity : entities) {
    CVector normal;
    if (!entity->IsSurfaceKind() || !entity->GetNormal(0, normal) || IsNearZero(normal.Length())) continue;
    // The absolute z makes a slab facing down count like one facing up: (0, 0, -1) has tilt 0. The
    // zero-length check above protects the division.
    const double tilt = std::acos(std::clamp(std::fabs(normal.z) / normal.Length(), 0.0, 1.0));
    // Slabs steeper than 30 degrees are left out, and so are those in the plane of the prism's own
    // floor or ceiling faces; the floor's area is already in the starting value.
    if (tilt > kSlabInclination + kEpsilon || HasFaceOnPlaneOf(*entity, kFloorFace) ||
        HasFaceOnPlaneOf(*entity, kCeilingFace))
      continue;
    const Samples samples(*entity, kSlabSpacing);
    if (samples.points.empty()) continue;
    const double perPoint = entity->GetBaseArea() / double(samples.points.size());
    // Just the part of the slab inside the prism is added: an area of 12 over 192 samples is
    // 0.0625 each, so 96 samples inside add 6.
    area += ClassifyPoints(samples.points, nullptr, nullptr) * perPoint;
  }
  return area;
}
