#include "OstrelaBIM/Render/EntityThumbnail.h"

#include <GL/gl.h>

#include <algorithm>

#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Render/IGView.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"
#include "Platform/Ui/SysColors.h"

namespace {

// The entity draws under it, as drawing may keep the matrix it was given until the picture is done.
CMat4x4 g_thumbnailMatrix;

// The box's centre to the origin, then the direction to +Z.
CMat4x4 ThumbnailMatrix(const CBoundingCube& box, const CVector& direction) {
  CMat4x4 centre;
  const CVector c = box.GetCenter();
  centre.m[3][0] = -c.x, centre.m[3][1] = -c.y, centre.m[3][2] = -c.z;
  CMat4x4 turn;
  turn.SetRotationToOCS(direction);
  return centre * turn;
}

// The orthographic volume around the turned box. A flat or point-like entity still gets an
// extent and a depth, so the projection is never singular.
void LoadProjection(const CBoundingCube& turned) {
  double e = std::max(turned.m_max.x - turned.m_min.x, turned.m_max.y - turned.m_min.y) / 1.95;
  if (e <= kEpsilon) e = 1;
  double zNear = -1.5 * turned.m_max.z, zFar = -1.5 * turned.m_min.z;
  if (zFar - zNear <= kEpsilon) zNear -= e, zFar += e;
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(-e, e, -e, e, zNear, zFar);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

}  // namespace

std::unique_ptr<BTCImageData> RenderEntityThumbnail(CEntity& entity, CIGView* view, int width, int height,
                                                    const CVector& direction) {
  if (width <= 0 || height <= 0) return nullptr;
  return kv::gl::RenderOffscreenPicture(width, height, [&] {
    CIGView::InitializeRenderState(GetSysColor(COLOR_WINDOW), GL_NICEST, GL_SMOOTH,
                                   view ? view->ViewDocument() : nullptr);
    glViewport(0, 0, width, height);
    g_thumbnailMatrix = ThumbnailMatrix(entity.GetBox(), direction);
    LoadProjection(entity.GetBox().Transformed(g_thumbnailMatrix));
    entity.Draw(kViewSolid, &g_thumbnailMatrix);
    glFinish();
  });
}
