// The label in the GL view: its pin or ball marker lit in the entity's colour, then the panel's
// pixels at the anchor, moved inside the viewport when the label is kept in view.
#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

#include "OstrelaBIM/Entities/Label.h"
#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Render/Primitives/GLTransformGuard.h"

namespace {

// Alpha out of 255, handed to ApplyColor for the pin and the ball alike.
constexpr int kMarkerAlpha = 200;  // the entity's transparency, when it is transparent
constexpr short kBandColour = 2;
constexpr int kViewportMargin = 2;

}  // namespace

// Draws the marker with its foot or centre at p, then raises p to the marker's top, so the panel
// that Draw adds next starts above it. The pin adds 0.07 + 0.04 + 0.07 = 0.18 and the ball its
// radius of 0.05.
void CQ4Label::DrawMarkerSolid(CVector& p) const {
  GLUquadric* quadric = gluNewQuadric();
  gluQuadricDrawStyle(quadric, GLU_FILL);
  gluQuadricNormals(quadric, GLU_SMOOTH);
  glPushAttrib(GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT);
  glEnable(GL_LIGHTING);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glTranslated(p.x, p.y, p.z);
  if (m_marker == kPin) {
    // Each radius is t times the distance left to the tip, so the three pieces join into one
    // smooth cone: t is about 0.268, giving 0.048 at the foot, 0.029 and 0.019 at the band, and 0
    // at 0.18.
    const double t = std::tan(15 * kPi / 180);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The negative offset pulls the faces towards the viewer, so a disc lying on a surface at the
    // same height is not lost in depth fighting. GL_POLYGON_BIT above restores it.
    glPolygonOffset(-1.5f, -1.5f);
    ApplyColor(-1, kMarkerAlpha);
    gluQuadricOrientation(quadric, GLU_INSIDE);
    gluDisk(quadric, 0, 0.09, 20, 5);
    gluQuadricOrientation(quadric, GLU_OUTSIDE);
    gluDisk(quadric, 0, 0.09, 20, 5);
    const struct {
      double bottom, top, height;
      short colour;
    } pieces[] = {{0.18, 0.11, 0.07, -1}, {0.11, 0.07, 0.04, kBandColour}, {0.07, 0, 0.07, -1}};
    for (const auto& piece : pieces) {
      ApplyColor(piece.colour, kMarkerAlpha);
      gluCylinder(quadric, t * piece.bottom, t * piece.top, piece.height, 20, 1);
      glTranslated(0, 0, piece.height);
    }
    p.z += 0.18;
  } else {
    ApplyColor(-1, kMarkerAlpha);
    gluSphere(quadric, 0.05, 18, 9);
    glTranslated(0, 0, -0.01);
    ApplyColor(kBandColour, kMarkerAlpha);
    gluCylinder(quadric, 0.051, 0.051, 0.02, 18, 1);
    p.z += 0.05;
  }
  glPopMatrix();
  glPopAttrib();
  gluDeleteQuadric(quadric);
}

// GL draws the pixels rightwards and upwards from the raster position, so p is the panel's lower
// left corner and the overflow tests look at the right and top edges.
void CQ4Label::DrawPanel(const CVector& p) const {
  CVector at = p;
  if (IsKeptInView()) {
    double model[16], projection[16], wx = 0, wy = 0, wz = 0;
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (gluProject(p.x, p.y, p.z, model, projection, viewport, &wx, &wy, &wz)) {
      const double right = viewport[0] + viewport[2], top = viewport[1] + viewport[3];
      bool moved = false;
      // With a viewport from 0 to 800, a panel 120 wide at 750 would end at 870, so it moves to
      // 800 - 120 - 2 = 678.
      if (wx + m_bitmap.width > right) {
        wx = right - m_bitmap.width - kViewportMargin;
        moved = true;
      }
      if (wy + m_bitmap.height > top) {
        wy = top - m_bitmap.height - kViewportMargin;
        moved = true;
      }
      // The window depth wz is kept, so the moved panel is depth-tested as if it still stood at
      // the anchor. A panel that fits keeps the exact anchor and skips the round trip.
      if (moved) gluUnProject(wx, wy, wz, model, projection, viewport, &at.x, &at.y, &at.z);
    }
  }
  // The colour buffer group holds the blend switch and function, and the current group the raster
  // position, so all the changes below end with the pop.
  glPushAttrib(GL_LIGHTING_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
  glDisable(GL_LIGHTING);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glRasterPos3d(at.x, at.y, at.z);
  glDrawPixels(m_bitmap.width, m_bitmap.height, GL_BGRA, GL_UNSIGNED_BYTE, m_bitmap.pixels.data());
  glPopAttrib();
}

// The matrix moves the anchor alone, so marker and panel keep their size and direction under m.
// The marker has to come first: it raises p for the panel, and the translucent panel blends over
// what is already drawn.
void CQ4Label::Draw(DWORD, const CMat4x4* m) {
  if (m_marker < 0 && !HasBitmap()) return;
  glPushAttrib(GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT);
  if (IsOnTop()) glDisable(GL_DEPTH_TEST);
  CVector p = m ? m_anchor.CopyAsPoint() * *m : m_anchor.CopyAsPoint();
  if (m_marker == kPin || m_marker == kBall) DrawMarkerSolid(p);
  if (HasBitmap()) DrawPanel(p);
  glPopAttrib();
}

void CQ4Label::DrawFaces(DWORD) const { const_cast<CQ4Label*>(this)->Draw(0, nullptr); }

void CQ4Label::DrawEdges(DWORD) const { const_cast<CQ4Label*>(this)->Draw(0, nullptr); }

void CQ4Label::DrawOutline(DWORD, const CMat4x4* m) {
  // The guard applies m through GL, so Draw gets no matrix; passing m on as well would apply it
  // twice.
  const CGLTransformGuard scope = CGLTransformGuard::InitFromMatrix(m);
  Draw(0, nullptr);
}

void CQ4Label::BuildDisplayList() { own_system::CompileDisplayList(*this); }

int CQ4Label::DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const {
  if (kind != 0 && kind != 1) return 0;
  m_anchor.DrawBitmap(width, height, originX, originY, bitmap);
  return 1;
}

void CQ4Label::DrawWithPointMoved(const CVector& point, const CVector& target, int, int options) const {
  own_system::CallDisplayListMoved(*const_cast<CQ4Label*>(this), point, target, DWORD(options));
}
