// An opening in the GL view: the hole it makes in the wall's faces, the reveals where wall
// remains beside, above and below it, its filling, or in the axis display a translucent rectangle.
#include <GL/gl.h>
#include <GL/glu.h>

#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Render/Primitives/FacePrimitives.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/SolidPrimitives.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

constexpr int kSolidAlpha = 200;
constexpr double kInFace = 0.001;
constexpr GLfloat kRevealOffset = 0.3f;
// The axis display's rectangle of an opening without a filling.
constexpr GLubyte kAxisColour[4] = {168, 189, 212, 192};

// The opening's corners of each face kind: bottom ring 0-3, top ring 4-7.
constexpr int kFaceCorners[7][4] = {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7},
                                    {0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 2, 3}};

}  // namespace

int CWallOpening::AddFaceContour(GLUtesselator* tessellator, const CVector* faceCorners, int faceKind) const {
  if (faceKind < 0 || faceKind > 6 || !m_baseOutline) return 0;
  if (faceKind != 6 && !m_topOutline) return 0;
  const CVector* corners[4];
  for (int k = 0; k < 4; ++k) {
    const int index = kFaceCorners[faceKind][k];
    corners[k] = index < 4 ? &m_baseOutline[index] : &m_topOutline[index - 4];
  }
  CMat4x4 frame;
  frame.SetWorldToOCS(faceCorners[0], faceCorners[0].GetNormal(faceCorners[1], faceCorners[2]));
  double face[8];
  for (int k = 0; k < 4; ++k) {
    const CVector p = faceCorners[k].CopyAsPoint() * frame;
    face[2 * k] = p.x;
    face[2 * k + 1] = p.y;
  }
  for (const CVector* corner : corners) {
    const CVector p = corner->CopyAsPoint() * frame;
    if (std::fabs(p.z) > kInFace) return 0;
    if (!IsPointInPolygon2D(p.x, p.y, face, 4) && !IsPointNearPolyline2D(p.x, p.y, face, 4, true, kInFace)) return 0;
  }
  gluTessBeginContour(tessellator);
  for (const CVector* corner : corners)
    gluTessVertex(tessellator, const_cast<double*>(Coords(*corner)), const_cast<double*>(Coords(*corner)));
  gluTessEndContour(tessellator);
  return 1;
}

void CWallOpening::Draw(DWORD viewOptions, const CMat4x4* m) {
  const DWORD fillerOptions = viewOptions & ~DWORD(0x4);
  if (IsDrawnSolid(viewOptions)) {
    BuildSolid(m);
    glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_COLOR_BUFFER_BIT);
    glEnable(GL_LIGHTING);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kRevealOffset, kRevealOffset);
    ApplyColor(-1, kSolidAlpha);
    DrawHexahedronFaces(m_baseOutline.get(), m_topOutline.get(), char(m_revealSides));
    if (AreEdgesHighlighted()) {
      PushHighlightAttributes(EdgeStyle().colour, EdgeStyle().width);
      DrawHexahedronFaceOutlines(m_baseOutline.get(), m_topOutline.get(), char(m_revealSides));
      glPopAttrib();
    }
    glPopAttrib();
    if (m_blockRef) m_blockRef->Draw(fillerOptions, m);
    return;
  }
  if (m_blockRef) {
    CMat4x4 offset;
    m_blockRef->Draw(fillerOptions, GetBlockOffsetMatrix(offset, m) ? &offset : m);
    return;
  }
  BuildAxis(m);
  glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_COLOR_BUFFER_BIT);
  // The rectangle shows its own colour, unlit.
  glDisable(GL_LIGHTING);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kRevealOffset, kRevealOffset);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4ubv(kAxisColour);
  const CVector* rect = m_baseOutline.get();
  DrawTriangleOrQuadBothSides(rect[0], rect[1], rect[2], rect[3], 1);
  if (AreEdgesHighlighted()) {
    PushHighlightAttributes(EdgeStyle().colour, EdgeStyle().width);
    DrawPolylineVA(rect, 4, 1);
    glPopAttrib();
  }
  glPopAttrib();
}

void CWallOpening::DrawOutline(DWORD, const CMat4x4*) {
  const double low = m_elevation, high = m_elevation + m_height;
  glBegin(GL_LINE_LOOP);
  glVertex3d(m_start.x, m_start.y, m_start.z + low);
  glVertex3d(m_start.x, m_start.y, m_start.z + high);
  glVertex3d(m_end.x, m_end.y, m_end.z + high);
  glVertex3d(m_end.x, m_end.y, m_end.z + low);
  glEnd();
}

// The render arrays are a cache every drawing builds again, so the selection outline may fill them.
void CWallOpening::DrawEdges(DWORD viewOptions) const {
  auto* self = const_cast<CWallOpening*>(this);
  if (IsDrawnSolid(viewOptions)) {
    self->BuildSolid(nullptr);
    DrawHexahedronFaceOutlines(m_baseOutline.get(), m_topOutline.get(), char(m_revealSides));
  } else {
    self->BuildAxis(nullptr);
    DrawPolylineVA(m_baseOutline.get(), 4, 1);
  }
  if (!m_blockRef) return;
  // In the axis display the filling is drawn moved back onto the base line: its edges go with it.
  CMat4x4 offset;
  if (IsDrawnSolid(viewOptions) || !GetBlockOffsetMatrix(offset, nullptr)) return m_blockRef->DrawEdges(viewOptions);
  glPushMatrix();
  glMultMatrixd(&offset.m[0][0]);
  m_blockRef->DrawEdges(viewOptions);
  glPopMatrix();
}

void CWallOpening::BuildDisplayList() { own_system::CompileDisplayList(*this); }
