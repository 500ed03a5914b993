#include "OstrelaBIM/Render/WorkPlane.h"

IMPLEMENT_SERIAL(CWorkPlane, CObject, 0)

namespace {

void SetFlag(DWORD& flags, DWORD bit, bool on) { flags = on ? flags | bit : flags & ~bit; }

}  // namespace

void CWorkPlane::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_mode << short(1);
    m_normal.Serialize(ar);
    ar << m_offset << BYTE(m_flags & kGridShown ? 1 : 0) << BYTE(m_flags & kSnapToGrid ? 1 : 0) << BYTE(0);
    ar << m_originX << m_originY << m_stepX << m_stepY << m_sizeX << m_sizeY << m_rotation << m_stepZ;
    ar << BYTE(m_flags & kOrtho ? 1 : 0) << BYTE(m_flags & kStepIncrements ? 1 : 0)
       << BYTE(m_flags & kLeaveVertically ? 1 : 0);
    return;
  }
  short version = 0;
  ar >> m_mode >> version;
  if (version > 1) {
    DWORD flags = 0;
    ar >> m_normal.x >> m_normal.y >> m_normal.z >> m_offset >> flags;
    m_flags = flags;
    ar >> m_originX >> m_originY >> m_rotation >> m_stepX >> m_stepY >> m_stepZ >> m_sizeX >> m_sizeY;
  } else {
    m_normal.Serialize(ar);
    BYTE shown = 0, snap = 0, ignored = 0;
    ar >> m_offset >> shown >> snap >> ignored;
    SetFlag(m_flags, kGridShown, shown == 1);
    SetFlag(m_flags, kSnapToGrid, snap != 0);
    ar >> m_originX >> m_originY >> m_stepX >> m_stepY >> m_sizeX >> m_sizeY;
    if (version == 1) {
      BYTE ortho = 0, increments = 0, vertical = 0;
      ar >> m_rotation >> m_stepZ >> ortho >> increments >> vertical;
      SetFlag(m_flags, kOrtho, ortho != 0);
      SetFlag(m_flags, kStepIncrements, increments != 0);
      SetFlag(m_flags, kLeaveVertically, vertical != 0);
    } else {
      m_rotation = 0;
      m_stepZ = m_stepX;
      m_flags = (m_flags & ~(kOrtho | kLeaveVertically)) | kStepIncrements;
    }
    m_flags &= ~kProjectPoints;
  }
  m_plane[0] = m_normal.x;
  m_plane[1] = m_normal.y;
  m_plane[2] = m_normal.z;
  m_plane[3] = -m_offset;
  UpdateMatrices();
}

void CWorkPlane::UpdateMatrices() {
  m_worldToPlane.SetWorldToOCS(m_referencePoint, m_normal);
  m_gridTranslation.SetIdentity();
  if (!IsNearZero(m_originX) || !IsNearZero(m_originY)) {
    m_gridTranslation.m[3][0] = -m_originX;
    m_gridTranslation.m[3][1] = -m_originY;
  }
  m_gridRotation.SetIdentity();
  if (!IsNearZero(m_rotation)) m_gridRotation.SetRotationZ(-m_rotation);
  m_worldToGrid = m_worldToPlane * m_gridTranslation * m_gridRotation;
  m_gridToWorld = m_worldToGrid.GetInverse();
}
