/*
 * Draws a block by itself with OpenGL and turns the result into a picture. CreateThumbnail asks
 * RenderThumbnail for the image and hands it to the block; RenderThumbnail picks the frame buffer
 * or the off-screen context, and both ways run RenderThumbnailScene. The scene puts back the
 * OpenGL state and the colour entry it changes, since it may run in a context that the view also
 * uses. The border is set in the finished pixels afterwards, not drawn by OpenGL.
 */
#include "OstrelaBIM/Render/BlockThumbnail.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/ColorTable.h"
#include "OstrelaBIM/Render/FrameBufferEntryPoints.h"
#include "OstrelaBIM/Render/FrameBufferObject.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "Platform/Gdi/GdiObject.h"
#include "Platform/Gl/OffscreenContext.h"
#include "Platform/Imaging/ImageData.h"

namespace {

constexpr int kFirstQuadrantView = 6;
constexpr short kFlatColour = 7;
constexpr short kSolidColour = 9;
constexpr COLORREF kFrameColour = RGB(220, 220, 220);

// a (x) b, the Hamilton product with a on the left.
CQuaternion Hamilton(const CQuaternion& a, const CQuaternion& b) { return b * a; }

// The axis must have unit length, or the result is not a unit quaternion. A quarter turn about X
// gives about (0.707, 0, 0, 0.707), with w last.
CQuaternion AboutAxis(double angle, double ax, double ay, double az) {
  const double s = std::sin(angle / 2);
  return CQuaternion(ax * s, ay * s, az * s, std::cos(angle / 2));
}

// The view of a block with height: the first-quadrant view turned by the block's angles.
CQuaternion ThumbnailOrientation(const CBlock& block) {
  CQuaternion view;
  PredefinedViewQuaternion(view, kFirstQuadrantView);
  // The unit vector the view gives the Z axis: the third column of its rotation.
  const double zx = 2 * (view.x * view.z + view.w * view.y);
  const double zy = 2 * (view.y * view.z - view.w * view.x);
  const double zz = 1 - 2 * (view.x * view.x + view.y * view.y);
  const CQuaternion spin = AboutAxis(block.GetThumbnailSpin(), zx, zy, zz);
  const CQuaternion tilt = AboutAxis(block.GetThumbnailTilt(), 1, 0, 0);
  // The rightmost factor acts first: the view, then the spin about the block's Z axis as the view
  // shows it, then the tilt about the horizontal axis of the screen. Swapping spin and tilt would
  // let the block's vertical lean sideways as it spins.
  return Hamilton(tilt, Hamilton(spin, view));
}

void Rotate(const CQuaternion& q) {
  // Rounding can push w slightly past 1 or -1, where acos gives NaN, so those cases are answered
  // directly. For w = 0.7071 the angle is 90 degrees.
  const double angle = q.w > 1 ? 0.0 : q.w < -1 ? 3.14159265358979323846 : 2 * std::acos(q.w);
  // Without a vector part there is no axis and nothing to turn. Otherwise its length does not
  // matter, as glRotated normalizes the axis.
  if (q.x * q.x + q.y * q.y + q.z * q.z <= kEpsilon) return;
  glRotated(angle * 180 / 3.14159265358979323846, q.x, q.y, q.z);
}

// Colour 7 drawn black for the picture; the table's entry and modified flag come back after.
class CBlackSeven {
 public:
  explicit CBlackSeven(CColorTable* table) : m_table(table) {
    if (!m_table) return;
    m_rgb = m_table->GetRGB(kFlatColour, false);
    m_modified = m_table->IsModified();
    m_table->SetColor(kFlatColour, RGB(0, 0, 0));
  }
  ~CBlackSeven() {
    if (!m_table) return;
    m_table->SetColor(kFlatColour, m_rgb);
    // Comes after SetColor so that the saved flag has the last word, and drawing a thumbnail does
    // not make the table count as changed.
    m_table->SetModified(m_modified);
  }
  // A copy would restore the entry a second time, possibly over a later change.
  CBlackSeven(const CBlackSeven&) = delete;
  CBlackSeven& operator=(const CBlackSeven&) = delete;

 private:
  CColorTable* m_table;
  COLORREF m_rgb = 0;
  bool m_modified = false;
};

void DrawFrame(BTCImageData& image) {
  const int w = image.GetWidth(), h = image.GetHeight();
  for (int x = 0; x < w; ++x) image.SetPixel(x, 0, kFrameColour), image.SetPixel(x, h - 1, kFrameColour);
  for (int y = 0; y < h; ++y) image.SetPixel(0, y, kFrameColour), image.SetPixel(w - 1, y, kFrameColour);
}

// The connection markers and kind icons over the drawn block, blended and without depth.
void DrawMarkers(const CBlock& block) {
  ReadProjectionState();
  // Covers the depth test, lighting, blending and current colour changed here, so the caller's
  // settings return with the pop.
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_LIGHTING_BIT | GL_CURRENT_BIT | GL_ENABLE_BIT);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const std::vector<CEntity*> none;
  block.DrawSnapMarkers(&CMat4x4::Identity, none);
  block.DrawConnectorIcons(&CMat4x4::Identity, none, 0);
  glPopAttrib();
}

}  // namespace

int RenderThumbnailScene(CBlock& block, const int size[2], const BYTE* backgroundRgb, const int& options) {
  // A side of 0 is raised to 1, which keeps the aspect ratio finite.
  const int width = std::max(size[0], 1), height = std::max(size[1], 1);
  const CBoundingCube& box = block.GetBoundingBox();
  const double aspect = double(width) / height;
  const CVector c = box.GetCenter();
  // An empty box still gets a view of some extent.
  const double d = std::max(box.m_min.Distance(box.m_max), 1e-3);
  // Half the box diagonal, so the block fits the height of the picture however it is turned. A
  // flat 3 x 4 box has the diagonal 5 and h = 2.5; in a picture of 200 x 100 the view spans 5 to
  // either side of the centre and 2.5 up and down.
  const double h = d / 2;
  const bool flat = std::fabs(box.m_max.z - box.m_min.z) <= kEpsilon;
  const short colour = flat ? kFlatColour : kSolidColour;

  // Saves the attributes but not the matrices, which is why both matrix stacks are pushed
  // separately below.
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_TRANSFORM_BIT | GL_VIEWPORT_BIT | GL_LIGHTING_BIT);
  glEnable(GL_LIGHTING);
  glEnable(GL_DEPTH_TEST);
  // Clip planes left enabled by the view would cut the block.
  for (int plane = 0; plane < 6; ++plane) glDisable(GLenum(GL_CLIP_PLANE0 + plane));
  glClearColor(backgroundRgb[0] / 255.0f, backgroundRgb[1] / 255.0f, backgroundRgb[2] / 255.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glViewport(0, 0, width, height);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(c.x - h * aspect, c.x + h * aspect, c.y - h, c.y + h, -100, 100);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();
  // Read from the last call up: the centre moves to the origin, the block turns there, and the
  // centre moves back to where the projection looks. A flat block skips the turn and stays in
  // plan.
  glTranslated(c.x, c.y, c.z);
  if (!flat) Rotate(ThumbnailOrientation(block));
  glTranslated(-c.x, -c.y, -c.z);
  {
    // Lives until the end of this scope, so colour 7 stays black through the drawing, the markers
    // and glFinish.
    const CBlackSeven black(block.GetColorTable());
    glPushMatrix();
    // OpenGL transforms a light position by the modelview matrix current at the call. With the
    // identity the light stays fixed to the viewer and does not turn with the block.
    glLoadIdentity();
    const GLfloat ambient[] = {0, 0, 0, 1}, diffuse[] = {0.8f, 0.8f, 0.8f, 1}, position[] = {125, 150, 500, 1};
    glEnable(GL_LIGHT0);
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, diffuse);
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glPopMatrix();
    block.Draw(0x8, nullptr, colour, &block.GetParamTable(), 1, 0, 0, 0);
    // Drawn before the matrices are popped, so the markers share the block's view.
    if (options & block_thumbnail::kWithMarkers) DrawMarkers(block);
    glFinish();
  }
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  // Last, as it also restores the matrix mode that the pops above had to switch.
  glPopAttrib();
  return 1;
}

std::unique_ptr<BTCImageData> RenderThumbnail(CBlock& block, CFrameBufferObject* frameBuffer, const int& width,
                                              const int& height, const BYTE* backgroundRgb, const int& options) {
  // Only a buffer that cannot be prepared leads to the off-screen way; a failed read-out further
  // down gives null instead.
  if (!frameBuffer || !FrameBufferEntryPoints().BindFramebuffer || !frameBuffer->Prepare(width, height, 1, 0))
    return RenderThumbnailToDib(block, width, height, backgroundRgb, options);
  FrameBufferEntryPoints().BindFramebuffer(GL_FRAMEBUFFER, frameBuffer->FrameBuffer());
  const int size[2] = {width, height};
  RenderThumbnailScene(block, size, backgroundRgb, options);
  CBitmap bitmap;
  std::unique_ptr<BTCImageData> image;
  // The pixels are read while the buffer is still bound; Unbind then runs whether or not that
  // worked.
  if (frameBuffer->GetBitmap(0, bitmap)) image = BTCImageData::FromHandle(HBITMAP(bitmap.GetSafeHandle()));
  frameBuffer->Unbind();
  if (image && (options & block_thumbnail::kFramed)) DrawFrame(*image);
  return image;
}

std::unique_ptr<BTCImageData> RenderThumbnailToDib(CBlock& block, const int& width, const int& height,
                                                   const BYTE* backgroundRgb, const int& options) {
  std::unique_ptr<BTCImageData> image = kv::gl::RenderOffscreenPicture(width, height, [&] {
    // These settings are made here because the off-screen context does not share the state of the
    // view.
    glShadeModel(GL_SMOOTH);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    const int size[2] = {width, height};
    RenderThumbnailScene(block, size, backgroundRgb, options);
  });
  if (!image) return nullptr;
  if (options & block_thumbnail::kFramed) DrawFrame(*image);
  return image;
}

int CreateThumbnail(CBlock& block, CFrameBufferObject* frameBuffer, const int& width, const int& height,
                    const BYTE* backgroundRgb) {
  // 0 stands both for a thumbnail that already exists and for a failed drawing, so it alone does
  // not tell a caller that the block has a picture.
  if (block.GetThumbnailBitmap()) return 0;
  std::unique_ptr<BTCImageData> image = RenderThumbnail(block, frameBuffer, width, height, backgroundRgb, 0);
  if (!image) return 0;
  block.SetThumbnail(std::move(image));
  return 1;
}

