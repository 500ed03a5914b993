// The block reference's connection points on screen: the grip bitmaps of the selection, the
// markers, the icons of the connectors' kinds and the spheres, all drawn by its block at the
// reference's place and with its own connector parts.
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Model/Block.h"

int CBlockRef::DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const {
  if (!m_block) return 0;
  m_block->DrawSnapBitmaps(width, height, originX, originY, bitmap, kind, &m_insertion, m_connectors);
  return 1;
}

void CBlockRef::DrawConnectionMarkers() const {
  if (m_block) m_block->DrawSnapMarkers(&m_insertion, m_connectors);
}

void CBlockRef::DrawConnectionLabels(int highlight) const {
  if (m_block) m_block->DrawConnectorIcons(&m_insertion, m_connectors, highlight);
}

void CBlockRef::DrawConnectionSpheres(GLUquadric* quadric) const {
  if (m_block && quadric) m_block->DrawSnapSpheres(quadric, &m_insertion, m_connectors);
}
