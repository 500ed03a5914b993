// The surface in the information tree, as a constructive solid, in the sun's shadow, and the
// plan tests of the slab queries.
#include <algorithm>
#include <cmath>
#include <limits>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Model/EntityInfo.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceStrings.h"

namespace {

constexpr int kGroupImage = 5, kValueImage = 27, kModelImage = 15;

// The string looked up for the id serves as the format itself, so it has to carry one integer
// conversion for the count.
CString Formatted(UINT id, int count) {
  CString text;
  text.Format(SurfaceString(id), count);
  return text;
}

// The number becomes text before it reaches the format, so the format takes it with %s and not
// with a floating-point conversion. The cast hands the variadic call a plain character pointer
// instead of a string object.
CString Valued(const char* format, double value, int decimals, int mode) {
  CString text;
  text.Format(format, static_cast<const char*>(geo::FormatNumber(value, decimals, mode)));
  return text;
}

}  // namespace

// The base class makes the entity's own item and the rest hangs below it. That item is returned,
// so a caller can add more under the same node. Shafts and contained entities get a group when
// there are some; the line groups appear even at a count of zero.
InfoTreeItem CSurface::GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem item = CEntity::GetInfoText(tree, parent);
  AddPolygonInfo(m_vNormal, tree, item, m_dPlaneD, m_pPoints.get(), m_nPoints);
  if (!m_aShafts.empty()) {
    const InfoTreeItem shafts = tree.InsertItem(Formatted(surface_ids::kShafts, GetShaftsCount()), kGroupImage, item);
    for (int i = 0; i < GetShaftsCount(); ++i) {
      CString text;
      text.Format("Hueco %d", i);
      const InfoTreeItem shaft = tree.InsertItem(text, kGroupImage, shafts);
      AddPolygonVerticesInfo(m_aShafts[std::size_t(i)]->GetCount(), m_aShafts[std::size_t(i)]->GetPoints(), true, tree,
                             shaft);
    }
  }
  if (!m_aLoads.empty() || !m_aContained.empty()) {
    const InfoTreeItem contained = tree.InsertItem(
        Formatted(surface_ids::kContainedEntities, int(m_aLoads.size() + m_aContained.size())), kGroupImage, item);
    for (const CSLoad* load : m_aLoads) reinterpret_cast<const CEntity*>(load)->GetInfoText(tree, contained);
    for (const CEntity* entity : m_aContained) entity->GetInfoText(tree, contained);
  }
  m_pillarPoints.GetInfoText(tree, item);
  const InfoTreeItem solid = tree.InsertItem(SurfaceString(surface_ids::kSolidRendering), kGroupImage, item);
  tree.InsertItem(Valued("h1 = %s", m_dLevel1, 15, 3), kValueImage, solid);
  tree.InsertItem(Valued("h2 = %s", m_dLevel2, 15, 3), kValueImage, solid);
  tree.InsertItem(Valued("h3 = %s", m_dLevel3, 15, 3), kValueImage, solid);
  AddModelLinesInfo(tree, tree.InsertItem(SurfaceString(surface_ids::kModel), kModelImage, item));
  AddShadowInfo(tree, item);
  if (m_pSpiral) m_pSpiral->AddInfoItems(tree, item);
  return item;
}

void CSurface::AddModelLinesInfo(IInfoTreeSink& tree, InfoTreeItem parent) const {
  struct Group {
    UINT text;
    LineList list;
    int image;
    const double* spacing;
    int spacingImage;
  } const groups[] = {
      {surface_ids::kLongitudinalLines, kRibLines1, 33, &m_dSpacing1, 27},
      {surface_ids::kTransversalLines, kRibLines2, 34, &m_dSpacing2, 26},
      {surface_ids::kContourLines, kContourLines, 35, nullptr, 0},
      {surface_ids::kAuxiliaryLines, kAuxiliaryLines, 36, nullptr, 0},
      {surface_ids::kExternalLines, kExternalLines, 37, nullptr, 0},
  };
  for (const Group& g : groups) {
    const std::vector<CLineSurface*>& lines = m_aLines[std::size_t(g.list)];
    const InfoTreeItem group = tree.InsertItem(Formatted(g.text, int(lines.size())), g.image, parent);
    if (g.spacing) tree.InsertItem(Valued(SurfaceString(surface_ids::kSpacing), *g.spacing, 4, 2), g.spacingImage, group);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // The two families with a spacing get their world points recomputed before they are listed,
      // with no matrix, where the drawing code passes the one of the view.
      if (g.spacing) lines[i]->UpdateWorldPoints(m_vNormal, nullptr, m_dPlaneD);
      lines[i]->AddInfo(tree, group, int(i) + 1);
    }
  }
}

bool CSurface::IsVertical() const {
  const double degrees = GetRotationAngle() * 180 / kPi;
  return IsWithinRange(degrees, 60, 120, kEpsilon);
}

bool CSurface::AddCSGSolid(std::vector<CCSGPtr>& solids, const CBoundingCube* box, const CMat4x4* m) {
  // The levels may come in either order. With the plane at 3, level 1 at 0.3 and level 2 at 0, the
  // prism starts at 3 and is 0.3 high; swapping the levels gives the same solid.
  const double bottom = m_dPlaneD + std::min(m_dLevel1, m_dLevel2);
  const double height = std::fabs(m_dLevel2 - m_dLevel1);
  if (height <= kEpsilon) return false;
  if (box) {
    // The outlines are rebuilt with the matrix first, because the surface's own box is taken from
    // them. A surface that does not touch the given box is dropped here, before the costlier solid
    // work.
    const int n = BuildRenderPoints(m);
    CBoundingCube own;
    own.SetFromPoints(m_baseOutline.get(), m_topOutline.get(), n);
    if (!own.TouchesFaces(*box, 0.01)) return false;
  }
  CCSGPtr solid = MakeCSGPrism(m_pPoints.get(), m_nPoints, m_vNormal, bottom, height, m);
  for (const auto& shaft : m_aShafts) {
    // Once the shafts have eaten the whole solid there is nothing left to subtract from. The test
    // after the loop then returns false, and the list stays as it was.
    if (!solid || solid->m_polygons.empty()) break;
    if (const CCSGPtr hole = MakeCSGPrism(shaft->GetPoints(), shaft->GetCount(), m_vNormal, bottom, height, m))
      solid = solid->Subtract(*hole);
  }
  if (!solid || solid->m_polygons.empty()) return false;
  solids.push_back(solid);
  return true;
}

bool CSurface::GetXAxesAlignMatrix(double out[16]) const {
  CMat4x4 turn;
  // Points multiply from the left, so the plane transform applies first and this turn second. For
  // an axis direction of (0, 1) the angle is 90 degrees, and turning by -90 brings the axis onto
  // X.
  turn.SetRotationZ(-std::atan2(m_vAxisDir.y, m_vAxisDir.x));
  const CMat4x4 align = WorldToPlane() * turn;
  std::copy(&align.m[0][0], &align.m[0][0] + 16, out);
  return true;
}

int CSurface::SplitPointsByShadow(const CMat4x4& m, const std::vector<CVector>& points, std::vector<CVector>& shaded,
                                  std::vector<CVector>& lit) {
  // The outline is put into the frame of the matrix before any test, and each point goes through
  // the same matrix below, so the shadow test reduces to x and y plus a depth comparison.
  const int count = UpdateVerticesWithHoles(&m);
  const CVector* outline = m_contour.get();
  const CVector n = GetPointsNormal(outline, count);
  const double d = count > 0 ? -n.Dot(outline[0]) : 0;
  for (const CVector& point : points) {
    const CVector q = (point.CopyAsPoint() * m).CopyAsPoint();
    bool inShadow = IsPointInPolygon2DVec(q.x, q.y, outline, count) != 0;
    // The plane's z under the point has to be smaller than the point's own. With a level outline
    // at z = 2, a point at z = 5 is shaded and one at z = 2, on the surface itself, stays lit. A
    // plane seen edge-on has no single z there, so the division is skipped.
    if (inShadow && !IsNearZero(n.z)) inShadow = (-(n.x * q.x + n.y * q.y + d) / n.z) < q.z - kEpsilon;
    for (const auto& shaft : m_aShafts)
      inShadow = inShadow && !IsPointInPolygon2DVec(q.x, q.y, shaft->GetPlanePoints(), shaft->GetCount());
    (inShadow ? shaded : lit).push_back(point);
  }
  // Points are appended without clearing the lists, so the result also counts whatever the caller
  // had already put in the shaded one.
  return int(shaded.size());
}

// Distances are measured in plan to the foot of the perpendicular on each edge, the closing edge
// included. A point whose foot misses every edge leaves the maximum in place and gives false. For
// an edge from (0, 0) to (10, 0), the point (5, 0.3) has a gap of 0.3 and is near for a distance
// of 0.5.
bool CSurface::IsPointNearContour(double x, double y, double distance, double tolerance) const {
  double nearest = std::numeric_limits<double>::max();
  for (int i = 0; i < m_nPoints; ++i) {
    const int j = (i + 1) % m_nPoints;
    const CVector a(m_pPoints[std::size_t(2 * i)], m_pPoints[std::size_t(2 * i + 1)], 0);
    const CVector b(m_pPoints[std::size_t(2 * j)], m_pPoints[std::size_t(2 * j + 1)], 0);
    // An edge between coincident points has no direction to drop a perpendicular on.
    if (IsNearZero((b - a).Dot(b - a))) continue;
    CVector foot;
    const CVector p(x, y, 0);
    GetPerpendicularFoot(p, a, b, foot, false);
    if (!IsPointOnSegment2D(foot.x, foot.y, a.x, a.y, b.x, b.y, tolerance)) continue;
    const double gap = p.Distance(foot);
    if (gap < nearest - kEpsilon) nearest = gap;
  }
  return nearest < distance - kEpsilon;
}
