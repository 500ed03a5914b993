#pragma once
// A pane's work plane: the plane new points are placed on, with its grid's origin, rotation,
// steps and size and the matrices between the world, the plane and the grid. Its drawing,
// snapping and dialog come with the view's commands.
#include "OstrelaBIM/Geometry/Mat4x4.h"

class CWorkPlane : public CObject {
  DECLARE_SERIAL(CWorkPlane)

 public:
  static constexpr DWORD kGridShown = 0x1, kSnapToGrid = 0x2, kOrtho = 0x10, kStepIncrements = 0x20,
                         kLeaveVertically = 0x40, kProjectPoints = 0x80;

  CWorkPlane() { UpdateMatrices(); }
  CWorkPlane(const CWorkPlane& other) = default;
  CWorkPlane& operator=(const CWorkPlane& other) = default;

  // Record version 1 on storing; versions 0, 1 and later ones on loading.
  void Serialize(CArchive& ar) override;
  // world-to-grid = world-to-plane x grid translation x grid rotation, and its inverse.
  virtual void UpdateMatrices();

  short m_mode = 0;  // 0 XY, 1 XZ, 2 YZ, 3 follows the view, 4 selection, 5 orthogonal, 6 custom
  CVector m_normal{0, 0, 1};
  double m_offset = 0;
  double m_plane[4] = {0, 0, 1, 0};  // (normal, -offset)
  unsigned m_gridList = 0;
  DWORD m_flags = kStepIncrements;
  double m_originX = 0, m_originY = 0;
  double m_rotation = 0;
  double m_stepX = 0.2, m_stepY = 0.2, m_stepZ = 0.2;
  double m_sizeX = 25, m_sizeY = 25;
  CVector m_referencePoint;
  CMat4x4 m_worldToGrid, m_gridToWorld, m_worldToPlane, m_gridRotation, m_gridTranslation, m_scratch;
};
