// The raster image in the GL view: its texture, the textured quadrilateral, outline, grips,
// shadow volume and snaps.
#include <GL/gl.h>
#include <GL/glext.h>

#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Entities/RasterImage.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Render/Primitives/ShadowVolumes.h"
#include "OstrelaBIM/Render/Texture.h"

// glGenTextures only reserves a name, and glIsTexture stays false until the name is first bound.
// That makes it the test for whether the pixels were uploaded: later calls skip the upload, and
// after DeleteTexture the kept name tests false and the picture is uploaded again.
int CRasterImage::PrepareTexture() {
  // GL's own names, so an image never binds a name another texture holds.
  if (m_textureName == 0) glGenTextures(1, &m_textureName);
  // The picture's rows go as they are: its first row lies along the top edge.
  if (!glIsTexture(m_textureName) && HasPixels()) UploadPictureTexture(*m_image.GetObjectDataPtr(), m_textureName, false);
  return 1;
}

void CRasterImage::DeleteTexture() {
  if (m_textureName != 0 && glIsTexture(m_textureName)) glDeleteTextures(1, &m_textureName);
}

void CRasterImage::Draw(DWORD viewOptions, const CMat4x4* m) {
  BuildRenderPoints(m);
  PrepareTexture();
  const CVector* c = m_baseOutline.get();
  // Covers each state changed below, from the culling and blending switches to the texture binding
  // and polygon offset, so one glPopAttrib puts them all back.
  glPushAttrib(GL_CURRENT_BIT | GL_POLYGON_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT | GL_LIGHTING_BIT);
  glDisable(GL_LIGHTING);
  // With culling off the picture is visible from behind as well.
  glDisable(GL_CULL_FACE);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, m_textureName);
  // The qualified call asks only about the entity's own mark, not about 32-bit pixels, which bring
  // their own alpha. A transparency of 50 gives 50 * 2.55, cut to 127, and so an alpha of 128.
  const int alpha = CEntity::IsTransparent() ? 255 - int(m_transparency * 2.55) : 255;
  glColor4ub(255, 255, 255, GLubyte(alpha));
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Negative offsets pull the picture slightly towards the viewer, so it wins the depth test
  // against a face lying in the same plane.
  glPolygonOffset(-1, -0.1f);
  // The picture's first row (t = 0) lies along the top edge, from the fourth corner to the third.
  glBegin(GL_QUADS);
  glTexCoord2d(0, 1);
  glVertex3d(c[0].x, c[0].y, c[0].z);
  glTexCoord2d(1, 1);
  glVertex3d(c[1].x, c[1].y, c[1].z);
  glTexCoord2d(1, 0);
  glVertex3d(c[2].x, c[2].y, c[2].z);
  glTexCoord2d(0, 0);
  glVertex3d(c[3].x, c[3].y, c[3].z);
  glEnd();
  glPopAttrib();
  // Runs after glPopAttrib, so the outline is not affected by the picture's texture, blending or
  // offset. The pointer c is still valid because the render array has not been rebuilt since.
  if (AreEdgesHighlighted()) DrawClosedOutlined(c, nullptr, 4);
  if (AreLocalAxesShown(viewOptions)) DrawLocalAxes();
}

void CRasterImage::DrawOutline(DWORD, const CMat4x4* m) {
  BuildRenderPoints(m);
  DrawPolylineVA(m_baseOutline.get(), 4, 1);
}

void CRasterImage::DrawWireframe(DWORD viewOptions) { DrawOutline(viewOptions, nullptr); }

void CRasterImage::DrawEdges(DWORD) const {
  // A const method cannot refill the shared render array, so the corners go into a local one.
  CVector corners[4];
  ComputeCorners(nullptr, corners);
  DrawPolylineVA(corners, 4, 1);
}

void CRasterImage::BuildDisplayList() { own_system::CompileDisplayList(*this); }

void CRasterImage::DeleteDisplayList() {
  CEntity::DeleteDisplayList();
  // The texture goes together with the list; the next Draw uploads it again through
  // PrepareTexture.
  DeleteTexture();
}

int CRasterImage::DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const {
  // The corners each kind marks.
  static constexpr bool kMarked[4][4] = {
      {true, true, true, true}, {true, false, false, false}, {false, true, false, false}, {false, false, true, true}};
  // kind is used as a row index into the table, so it has to be checked before the loop.
  if (kind < 0 || kind > 3) return 0;
  CVector corners[4];
  ComputeCorners(nullptr, corners);
  for (int i = 0; i < 4; ++i)
    if (kMarked[kind][i]) corners[i].DrawBitmap(width, height, originX, originY, bitmap);
  return 1;
}

// Unlike the pyramid, an image casts a shadow whatever the view options say. The four pointers
// follow the corner order round the rectangle, which gives the face its outline.
int CRasterImage::DrawAsShadowCaster(const CVector& light, DWORD, const CMat4x4* m) {
  BuildRenderPoints(m);
  const CVector* face[4] = {&m_baseOutline[0], &m_baseOutline[1], &m_baseOutline[2], &m_baseOutline[3]};
  EmitFaceShadowVolume(light, face, 4);
  return 1;
}

void CRasterImage::DrawWithPointMoved(const CVector& point, const CVector& target, int, int options) const {
  own_system::CallDisplayListMoved(*const_cast<CRasterImage*>(this), point, target, DWORD(options));
}

int CRasterImage::FindPointInRect(CVector& point, const RECT& rect) const {
  CVector corners[4];
  ComputeCorners(nullptr, corners);
  // Reads the projection once for the four ProjectToWindow calls that follow, so it has to precede
  // the loop.
  ReadProjectionState();
  for (const CVector& corner : corners) {
    POINT window{};
    // A corner that cannot be projected is passed over. The first match in corner order wins, even
    // when several lie in the rectangle, and point is left unchanged when none does.
    if (ProjectToWindow(corner.x, corner.y, corner.z, window) && CRect(rect).PtInRect(window)) {
      point = corner;
      return 1;
    }
  }
  return 0;
}

int CRasterImage::CollectReferencePoints(void* context) const {
  // The cast is unchecked: the caller has to pass a CFindRefPoint.
  auto& finder = *static_cast<CFindRefPoint*>(context);
  const WORD flags = finder.m_snapFlags;
  // Returns 0 only when no kind of snap handled here is asked for; otherwise 1, whether or not a
  // point is found. The flags combine, so 0x03 tests the corners and then the edge midpoints.
  if (!(flags & (0x01 | 0x02 | 0x80))) return 0;
  CVector corners[4];
  ComputeCorners(nullptr, corners);
  if (flags & 0x01) finder.TestPoints(corners, 4);
  // The final true closes the outline, so the edge from the fourth corner back to the first counts
  // too.
  if (flags & 0x02) finder.TestPolylineMidPoints(corners, 4, true);
  if (flags & 0x80) finder.TestPolylineSegments(corners, 4, true);
  return 1;
}
