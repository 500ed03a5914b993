// Walls and openings handed to the outputs: the wall's section solid (the body minus its openings'
// boxes), the opening's reveals as KML polygons, and the KML style both share.
#include <cmath>
#include <vector>

#include "OstrelaBIM/Geometry/BoundingCube.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/KmlWriter.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

// A clip box's faces count as touched within this.
constexpr double kClipTouch = 0.01;
constexpr int kTransparentStyle = 6, kOpaqueStyle = 2;

double SignedArea(const std::vector<CVector>& ring) {
  double twice = 0;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const CVector &a = ring[i], &b = ring[(i + 1) % ring.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

// The solid between a ring at the bottom and the same ring at the top, the ring turned
// counter-clockwise so that the loft faces outwards.
CCSGPtr Loft(std::vector<CVector> bottom, std::vector<CVector> top) {
  if (SignedArea(bottom) < 0) {
    std::reverse(bottom.begin(), bottom.end());
    std::reverse(top.begin(), top.end());
  }
  return MakeCSGLoft(bottom.data(), top.data(), int(bottom.size()));
}

}  // namespace

// Walls and openings register their colour under the style code 6 when transparent, else 2.
void AddWallKMLStyle(const CEntity& entity, CKmlStyles& styles);

int CWall::GetSectionSolid(CCSGPtr& result, const CBoundingCube* clip) {
  if (clip && !m_box.TouchesFaces(*clip, kClipTouch)) return 0;
  const int count = BuildSolidWithOpenings(nullptr);
  if (count < 4) return 1;
  const CVector* bottom = m_baseOutline.get();
  const CVector* top = m_topOutline.get();
  const int n = count / 2;
  CCSGPtr solid;
  if (IsClosed() && n > 2) {
    // Two rings: the outer face line's solid minus the inner one's.
    std::vector<CVector> b1(bottom, bottom + n), t1(top, top + n), b2(bottom + n, bottom + count),
        t2(top + n, top + count);
    const bool firstOuter = std::fabs(SignedArea(b1)) > std::fabs(SignedArea(b2));
    const CCSGPtr outer = firstOuter ? Loft(b1, t1) : Loft(b2, t2);
    const CCSGPtr inner = firstOuter ? Loft(b2, t2) : Loft(b1, t1);
    solid = outer && inner ? outer->Subtract(*inner) : outer;
  } else {
    solid = Loft(std::vector<CVector>(bottom, bottom + count), std::vector<CVector>(top, top + count));
  }
  for (const CWallOpening* opening : m_openings) {
    if (!solid || !opening || !opening->GetBaseOutline() || !opening->GetTopOutline()) continue;
    const CVector* b = opening->GetBaseOutline();
    const CVector* t = opening->GetTopOutline();
    if (const CCSGPtr hole = Loft(std::vector<CVector>(b, b + 4), std::vector<CVector>(t, t + 4)))
      solid = solid->Subtract(*hole);
  }
  if (solid && !solid->m_polygons.empty()) result = solid;
  return 1;
}

void AddWallKMLStyle(const CEntity& entity, CKmlStyles& styles) {
  const CEntitySet* owner = entity.GetOwner();
  const short colour = owner ? owner->ResolveColor(entity.GetColor()) : entity.GetColor();
  CEntity::AddStyleKey(colour, entity.IsTransparent() ? kTransparentStyle : kOpaqueStyle, styles);
}

void CWall::CollectKMLStyles(CKmlStyles& styles) const { AddWallKMLStyle(*this, styles); }

// ---- The opening's placemark: drawn solid, the reveals where wall remains, then its filling; on
// a wall drawn as its sheet, only the filling, moved back onto the base line.

int CWallOpening::WriteKML(CKmlWriter& file, const CMat4x4* m) const {
  if (!IsDrawnSolid(file.ViewOptions())) {
    CMat4x4 offset;
    if (m_blockRef) m_blockRef->WriteKML(file, GetBlockOffsetMatrix(offset, m) ? &offset : m);
    return 1;
  }
  auto* self = const_cast<CWallOpening*>(this);
  self->BuildSolid(m);
  const CEntitySet* owner = GetOwner();
  WriteKMLPlacemarkBegin(file, true, owner ? owner->ResolveColor(m_color) : m_color);
  for (const auto& quad : GetRevealQuads()) WriteKMLPolygonArray(file, quad);
  WriteKMLPlacemarkEnd(file);
  if (m_blockRef) m_blockRef->WriteKML(file, m);
  return 1;
}

void CWallOpening::CollectKMLStyles(CKmlStyles& styles) const {
  AddWallKMLStyle(*this, styles);
  if (m_blockRef) m_blockRef->CollectKMLStyles(styles);
}
