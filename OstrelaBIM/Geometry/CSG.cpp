/*
 * Computes differences and intersections of solids by clipping two BSP trees against each other.
 * The trees own cloned polygons, so inverting and clipping them leaves both operands unchanged.
 */
#include "OstrelaBIM/Geometry/CSG.h"

namespace {

CCSGNodePtr BuildTree(const CCSG& solid) {
  auto node = std::make_shared<CCSGNode>();
  node->Build(solid.ClonePolygons());
  return node;
}

}  // namespace

CCSGPolygonList CCSG::ClonePolygons() const {
  CCSGPolygonList clones;
  clones.reserve(m_polygons.size());
  for (const CCSGPolygonPtr& p : m_polygons) clones.push_back(p->Clone());
  return clones;
}

// Uses A - B = not(not A or B). Clipping b a second time while inverted removes its faces coplanar
// with a's, which would otherwise appear twice.
CCSGPtr CCSG::Subtract(const CCSG& other) const {
  const CCSGNodePtr a = BuildTree(*this), b = BuildTree(other);
  a->Invert();
  a->ClipTo(*b);
  b->ClipTo(*a);
  b->Invert();
  b->ClipTo(*a);
  b->Invert();
  a->Build(b->AllPolygons());
  a->Invert();
  return MakeCSGFromPolygons(a->AllPolygons());
}

CCSGPtr CCSG::Intersect(const CCSG& other) const {
  const CCSGNodePtr a = BuildTree(*this), b = BuildTree(other);
  a->Invert();
  b->ClipTo(*a);
  b->Invert();
  a->ClipTo(*b);
  b->ClipTo(*a);
  a->Build(b->AllPolygons());
  a->Invert();
  return MakeCSGFromPolygons(a->AllPolygons());
}

void CCSG::Invert() {
  for (const CCSGPolygonPtr& p : m_polygons) p->Flip();
}

// The direction must have unit length: one of length 2 gives 2 for a facing polygon, which the
// upper bound rejects.
void CCSG::KeepFacing(const CCSGVectorPtr& direction) {
  CCSGPolygonList kept;
  for (const CCSGPolygonPtr& p : m_polygons) {
    const double facing = p->m_plane->Normal().Dot(*direction);
    if (facing >= 1.0 - kFacing && facing <= 1.0 + kFacing) kept.push_back(p);
  }
  m_polygons = std::move(kept);
}

CCSGPtr MakeCSGFromPolygons(const CCSGPolygonList& polygons) {
  if (polygons.empty()) return nullptr;
  return std::make_shared<CCSG>(polygons);
}
