/*
 * Supplies the sampling and geometry helpers for analysing spaces: limits checked before sampling,
 * points copied out of entities, and tests of those points against bodies and panels. Samples
 * become plain values at once, so callers can shift or sort them without touching an entity's
 * cache. Walls and prisms get their own branches where they have a faster or different test than
 * the general one.
 */
#include "OstrelaBIM/Document/SpaceProbes.h"

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/Wall.h"

namespace bim {

bool IsUsableLength(double value) { return std::isfinite(value) && value > 0; }

bool IsWithinSampleCap(const CBoundingCube& box, double step) {
  // Sorted ascending, so the last two are the largest. A box of 10 x 4 x 3 with step 1 counts (10
  // + 1) * (4 + 1) = 55 points.
  double sizes[3] = {box.m_max.x - box.m_min.x, box.m_max.y - box.m_min.y, box.m_max.z - box.m_min.z};
  std::sort(sizes, sizes + 3);
  return IsWithinSampleCap(sizes[2], sizes[1], step);
}

bool IsWithinSampleCap(double first, double second, double step) {
  // Counting in double avoids integer overflow. A negative size, as of an inverted box, counts as
  // 0, and a zero step gives infinity or NaN, which the finite check refuses.
  const double count = (std::max(first, 0.0) / step + 1) * (std::max(second, 0.0) / step + 1);
  return std::isfinite(count) && count <= kMaxSamplePoints;
}

CBoundingCube Enlarged(const CBoundingCube& box, double by) {
  CBoundingCube out(box);
  out.m_min = out.m_min - CVector(by, by, by);
  out.m_max = out.m_max + CVector(by, by, by);
  return out;
}

std::vector<CVector> TakeSamples(std::vector<CVector*>& pointers, bool borrowed) {
  std::vector<CVector> values;
  values.reserve(pointers.size());
  for (CVector* p : pointers) {
    if (!p) continue;
    values.push_back(*p);
    // Borrowed points still belong to the entity; others are owned here and freed once copied. The
    // list is emptied either way, so no caller can reach a freed point.
    if (!borrowed) delete p;
  }
  pointers.clear();
  return values;
}

std::vector<CVector> SampleEntityFace(CEntity& entity, int face, double spacing, int option, CVector& normal) {
  std::vector<CVector*> pointers;
  bool borrowed = false;
  entity.Discretize(face, spacing, pointers, normal, borrowed, option);
  return TakeSamples(pointers, borrowed);
}

void Shift(std::vector<CVector>& points, const CVector& by) {
  for (CVector& p : points) {
    const double w = p.w;
    // w is put back afterwards, so a shift changes the position only, whatever the vector sum does
    // to w.
    p = p + by;
    p.w = w;
  }
}

int SplitPointsInside(const CEntity& entity, const std::vector<CVector>& points, std::vector<CVector>* inside,
                      std::vector<CVector>* rest, int flags) {
  if (const auto* wall = dynamic_cast<const CWall*>(&entity)) {
    // The wall needs a real vector to fill, even when the caller passed null for inside. Found
    // points are appended, so what inside already held stays.
    std::vector<CVector> in;
    const int count = wall->SplitPointsInside(points, in, rest, flags);
    if (inside) inside->insert(inside->end(), in.begin(), in.end());
    return count;
  }
  if (const auto* prism = dynamic_cast<const CPrism*>(&entity)) {
    std::vector<const CVector*> in, out;
    const int count = prism->ClassifyPoints(points, inside ? &in : nullptr, rest ? &out : nullptr);
    if (inside)
      for (const CVector* p : in) inside->push_back(*p);
    if (rest)
      for (const CVector* p : out) rest->push_back(*p);
    return count;
  }
  int count = 0;
  for (const CVector& p : points) {
    const bool in = entity.ContainsPoint(p);
    count += in;
    if (std::vector<CVector>* target = in ? inside : rest) target->push_back(p);
  }
  return count;
}

CVector UnitOrSelf(CVector v) {
  v.w = 1;
  if (!IsNearZero(v.Length())) v.Normalize();
  return v;
}

bool ElementPanel::IsOnFace(const CVector& point) const {
  // The casts are unchecked: isWall must match the entity's real kind, as GetElementPanels sets
  // it.
  if (isWall) return static_cast<const CWall*>(entity)->IsPointOnPanelFace(point, panel) != 0;
  return static_cast<const CSurface*>(entity)->IsPointOnSurface(point) != 0;
}

std::vector<ElementPanel> GetElementPanels(CEntity& element) {
  std::vector<ElementPanel> panels;
  if (auto* wall = dynamic_cast<CWall*>(&element)) {
    const int n = wall->BuildAxis(nullptr);
    // The outlines are copied while they hold the axis layout, because BuildRenderArrays then
    // restores the wall's drawing.
    std::vector<CVector> bottom(wall->GetBaseOutline(), wall->GetBaseOutline() + n);
    std::vector<CVector> top(wall->GetTopOutline(), wall->GetTopOutline() + n);
    wall->BuildRenderArrays();
    // Five vertices make four panels on an open wall and five on a closed one, the last running
    // from vertex 4 back to 0.
    const int count = wall->IsClosed() ? n : n - 1;
    for (int l = 0; l < count; ++l) {
      const int next = l + 1 < n ? l + 1 : 0;
      ElementPanel panel;
      panel.entity = wall;
      panel.panel = l;
      panel.isWall = true;
      panel.normal = UnitOrSelf((bottom[next] - bottom[l]).CrossProduct(top[next] - bottom[next]));
      panel.plane.SetFromPointNormal(bottom[l], panel.normal);
      // Only the band that exists at both ends counts: bottoms 0 and 0.5 with tops 3 and 2.8 give
      // 0.5 to 2.8.
      panel.low = std::max(bottom[l].z, bottom[next].z);
      panel.high = std::min(top[l].z, top[next].z);
      panels.push_back(panel);
    }
  } else if (auto* surface = dynamic_cast<CSurface*>(&element)) {
    ElementPanel panel;
    panel.entity = surface;
    surface->GetPlane(panel.plane, 0);
    panel.normal = UnitOrSelf(panel.plane.Normal());
    panels.push_back(panel);
  }
  return panels;
}

bool RunsAlong(const CVector& direction, const CVector& normal, double lowDegrees, double highDegrees) {
  // A null direction or normal also ends here with true, so no angle is taken of a vector without
  // length.
  if (IsNearZero(direction.Dot(normal))) return true;
  const double degrees = direction.GetAngle(normal) * 180.0 / kPi;
  return degrees >= lowDegrees && degrees <= highDegrees;
}

}  // namespace bim
