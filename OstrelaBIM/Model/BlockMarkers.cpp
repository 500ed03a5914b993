// The markers that show a block's connection points and connectors in the view: images centred on
// the points, the connection-kind icons, small spheres and the caller's GL bitmaps.
#include <GL/gl.h>
#include <GL/glu.h>

#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/BlockDocument.h"
#include "OstrelaBIM/Model/ConnectionKinds.h"

namespace {

// The value chooses the marker that DrawConnectionMarker shows, so the block's first connection
// point can be told from its others and from the connectors.
constexpr int kFirstPointMarker = 0;
constexpr int kPointMarker = 1;
constexpr int kConnectorMarker = 2;
constexpr double kSphereRadius = 0.025;
constexpr int kSphereDivisions = 10;

// Works on a copy, so the block's stored connection point keeps its own coordinates. Without a
// matrix the copy comes back in block coordinates.
CVector Placed(const CVector& point, const CMat4x4* matrix) {
  CVector p(point.x, point.y, point.z);
  if (matrix) p.Transform(*matrix);
  return p;
}

// The push and pop bracket one sphere, so each call starts from the caller's matrix and the
// offsets of successive points do not add up.
void SphereAt(GLUquadric* quadric, const CVector& p) {
  glPushMatrix();
  glTranslated(p.x, p.y, p.z);
  gluSphere(quadric, kSphereRadius, kSphereDivisions, kSphereDivisions);
  glPopMatrix();
}

// glRasterPos3d also latches the current colour for the bitmap, so a caller has to set the colour
// before this call, not after it.
void BitmapAt(const CVector& p, int width, int height, float xOrigin, float yOrigin, const BYTE* bitmap) {
  glRasterPos3d(p.x, p.y, p.z);
  glBitmap(width, height, xOrigin, yOrigin, 0, 0, bitmap);
}

}  // namespace

void CBlock::DrawSnapMarkers(const CMat4x4* matrix, const std::vector<CEntity*>& given) const {
  for (std::size_t i = 0; i < m_connectionPoints.size(); ++i)
    DrawConnectionMarker(Placed(*m_connectionPoints[i], matrix), i == 0 ? kFirstPointMarker : kPointMarker);
  if (!HasConnectorEntities()) return;
  VisitConnectorPoints(matrix, given, [](const CVector& p, const CEntity&) { DrawConnectionMarker(p, kConnectorMarker); });
}

// An entity that fails one of the tests gets neither icon nor highlight. The key is checked for
// being positive before the document is asked about it.
void CBlock::DrawConnectorIcons(const CMat4x4* matrix, const std::vector<CEntity*>& given, const int& highlight) const {
  if (!HasConnectorEntities() || !m_blockDocument) return;
  VisitConnectorPoints(matrix, given, [&](const CVector& p, const CEntity& entity) {
    const int key = entity.GetConnectionKey();
    if (!entity.IsChapterConnector() || key <= 0 || !m_blockDocument->IsValidChapterItem(key)) return;
    DrawConnectionKindIcon(p, key, 0);
    if (highlight) DrawConnectionMarker(p, kConnectorMarker);
  });
}

// A block without connection points returns before the connectors are collected, whereas
// DrawSnapMarkers goes on to them.
void CBlock::DrawSnapSpheres(GLUquadric* quadric, const CMat4x4* matrix, const std::vector<CEntity*>& given) const {
  if (m_connectionPoints.empty()) return;
  for (std::size_t i = 0; i < m_connectionPoints.size(); ++i) {
    // The alpha of 150 shows only if the caller has blending enabled. The colour set last stays
    // current after the method.
    if (i == 0) glColor4ub(255, 0, 0, 150);
    else glColor4ub(0, 0, 127, 150);
    SphereAt(quadric, Placed(*m_connectionPoints[i], matrix));
  }
  CSharedVectors connectors;
  GetConnectorPoints(connectors, matrix, given);
  glColor4ub(0, 127, 0, 150);
  for (const CSharedVector& p : connectors) SphereAt(quadric, *p);
}

void CBlock::DrawSnapBitmaps(const int& width, const int& height, const float& xOrigin, const float& yOrigin,
                             const BYTE* bitmap, const int& mode, const CMat4x4* matrix,
                             const std::vector<CEntity*>& given) const {
  const auto bitmapAt = [&](const CVector& p) { BitmapAt(p, width, height, xOrigin, yOrigin, bitmap); };
  const auto point = [&](std::size_t i) { return Placed(*m_connectionPoints[i], matrix); };
  switch (mode) {
    case 0: {
      CSharedVectors all;
      GetAllSnapPoints(all, matrix, given);
      for (const CSharedVector& p : all) bitmapAt(*p);
      break;
    }
    case 1:
    case 2:
      // Modes count from 1 and the points from 0: mode 2 needs at least two points and draws index
      // 1.
      if (m_connectionPoints.size() >= std::size_t(mode)) bitmapAt(point(std::size_t(mode - 1)));
      break;
    case 3: {
      for (std::size_t i = 2; i < m_connectionPoints.size(); ++i) bitmapAt(point(i));
      std::vector<CEntity*> connectors;
      if (!CollectConnectors(connectors, given)) break;
      // Keeps the caller's colour across the per-connector colours below. A connector without a
      // point is skipped with continue, so glPopAttrib is still reached.
      glPushAttrib(GL_CURRENT_BIT);
      for (const CEntity* entity : connectors) {
        CVector p;
        if (!entity->GetPoint(0, p)) continue;
        // Connectors taken from the given list are drawn at the coordinates they report; the
        // matrix applies only when that list is empty.
        if (matrix && given.empty()) p.TransformPoint(*matrix);
        const COLORREF rgb = entity->GetColorRGB();
        glColor3ub(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
        bitmapAt(p);
      }
      glPopAttrib();
      break;
    }
    default:
      break;
  }
}
