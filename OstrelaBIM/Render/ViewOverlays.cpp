/*
 * Draws small 2D overlays on top of a finished view with immediate-mode OpenGL. Each drawing
 * function first reads what it needs of the caller's viewport or matrix, then opens an
 * OverlayScope, which replaces both, and draws in the units of the box it passed. Leaving the
 * function ends the scope and restores the caller's state, on early returns too. With the depth
 * test off, later shapes cover earlier ones, so the order of drawing matters.
 */
#include "OstrelaBIM/Render/ViewOverlays.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Render/Primitives/SolidPrimitives.h"
#include "OstrelaBIM/Render/Selection.h"
#include "OstrelaBIM/Render/ViewFonts.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "Platform/Gdi/Hls.h"

namespace {

// A viewport of its own with an orthographic projection, no depth test, no lighting and no clip
// plane; everything put back when it ends.
class OverlayScope {
 public:
  // The box is left, right, bottom, top, near and far, as glOrtho takes them. Attributes are saved
  // before the matrix mode changes. OpenGL guarantees a projection stack only two deep, so scopes
  // should not be nested.
  OverlayScope(int x, int y, int width, int height, const double box[6]) {
    glPushAttrib(GL_VIEWPORT_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_LIGHTING_BIT |
                 GL_LINE_BIT | GL_TRANSFORM_BIT | GL_DEPTH_BUFFER_BIT | GL_LIST_BIT);
    glViewport(x, y, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    for (int i = 0; i < 6; ++i) glDisable(GL_CLIP_PLANE0 + GLenum(i));
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(box[0], box[1], box[2], box[3], box[4], box[5]);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
  }
  // The attributes are popped last, which also brings back the caller's matrix mode after the two
  // switches here.
  ~OverlayScope() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
  }
  OverlayScope(const OverlayScope&) = delete;
  OverlayScope& operator=(const OverlayScope&) = delete;
};

// glRasterPos captures the current colour, so the colour must be set before this call. A position
// outside the box draws no text.
void BitmapTextAt(const char* text, double x, double y, double z) {
  glRasterPos3d(x, y, z);
  DrawBitmapString(text);
}

void Colour(COLORREF c, BYTE alpha) { glColor4ub(GetRValue(c), GetGValue(c), GetBValue(c), alpha); }

}  // namespace

// The first offset goes to saturation, the second to lightness. Both stop at the ends of 0 to 255:
// a lightness of 60 shifted by -75 becomes 0.
COLORREF ShiftColourComponents(int third, int second, COLORREF colour) {
  HlsColor hls = RgbToHls(colour);
  hls.saturation = std::clamp(hls.saturation + third, 0, 255);
  hls.lightness = std::clamp(hls.lightness + second, 0, 255);
  return HlsToRgb(hls);
}

void DrawAxesTripod() {
  GLdouble modelView[16];
  glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
  // Dropping the translation keeps the tripod in the middle of its box however far the view is
  // panned; the rotation stays. The matrix has to be read before the scope loads the identity.
  modelView[12] = modelView[13] = modelView[14] = 0;
  static const double kBox[6] = {-0.6, 0.6, -0.6, 0.6, -2.2, 4.4};
  const OverlayScope scope(0, 0, 100, 100, kBox);
  glLoadMatrixd(modelView);
  CallFixedViewList(kAxesList);
  glColor3ub(255, 0, 0);
  BitmapTextAt("X", 0.6, 0, 0);
  glColor3ub(0, 127, 0);
  BitmapTextAt("Y", 0, 0.6, 0);
  glColor3ub(0, 0, 187);
  BitmapTextAt("Z", 0, 0, 0.6);
}

void DrawCornerFrameIcon(const CRect& client) {
  static const double kBox[6] = {-0.7, 0.7, -0.7, 0.7, -0.7, 0.7};
  // OpenGL counts y from the bottom, so the top 25 pixels start at the height less 25.
  const OverlayScope scope(0, client.Height() - 25, 25, 25, kBox);
  CallFixedViewList(kCornerBracketList);
  glColor3ub(255, 0, 0);
  BitmapTextAt("EC", -0.35, -0.15, 0);
}

void DrawInfoPanel(const char* first, const char* second, int corner, COLORREF colour) {
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  // A seventh of the view but at least 50 pixels: a view 1400 wide gives a panel of 200 x 100 at x
  // = 0, 600 or 1200. The box is 2 x 1 like the panel, so shapes keep their proportions.
  const int width = std::max(50, (viewport[2] - viewport[0]) / 7);
  const int x = corner == 0 ? 0 : corner == 6 ? (viewport[2] - width) / 2 : viewport[2] - width;
  static const double kBox[6] = {-1, 1, -0.5, 0.5, -1, 1};
  const OverlayScope scope(x, 0, width, width / 2, kBox);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glShadeModel(GL_SMOOTH);
  // The shadow, a duller and darker tab shifted up and right, goes first so that the tab itself
  // covers all but its edge.
  glPushMatrix();
  glTranslated(0.025, 0.025, 0);
  Colour(ShiftColourComponents(-30, -10, colour), 255);
  DrawTabPolygon(0.9f);
  glPopMatrix();
  Colour(colour, 255);
  DrawTabPolygon(0.9f);
  Colour(ShiftColourComponents(0, -75, colour), 255);
  const struct {
    const char* text;
    double y;
  } lines[] = {{first, -0.2}, {second, -0.4}};
  for (const auto& line : lines) {
    glPushMatrix();
    glTranslated(-0.65, line.y, 0);
    glScaled(0.2, 0.2, 0.2);
    DrawOutlineString(line.text);
    glPopMatrix();
  }
}

void DrawBanner(double aspect, const char* text) {
  if (std::fabs(aspect) <= kEpsilon) return;
  // The view's width is the unit: aspect 2 gives a box 1 wide and 0.5 high, and the band is 2% of
  // the width on all four sides.
  const double h = 1 / aspect, band = 0.02;
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  const double box[6] = {-0.5, 0.5, -h / 2, h / 2, -5, 5};
  const OverlayScope scope(viewport[0], viewport[1], viewport[2], viewport[3], box);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_LINE_STIPPLE);
  glEnable(GL_LINE_SMOOTH);
  const BYTE* isolation = SelectionPalette().outline;
  const COLORREF colour = RGB(isolation[0], isolation[1], isolation[2]);
  Colour(colour, 25);
  const double top = h / 2, bottom = -h / 2;
  // The side bands stop short of the top and bottom ones; overlapping translucent quads would show
  // darker corners.
  const double bands[4][4] = {{-0.5, bottom, 0.5, bottom + band},
                              {-0.5, top - band, 0.5, top},
                              {-0.5, bottom + band, -0.5 + band, top - band},
                              {0.5 - band, bottom + band, 0.5, top - band}};
  glBegin(GL_QUADS);
  for (const auto& quad : bands) {
    glVertex2d(quad[0], quad[1]);
    glVertex2d(quad[2], quad[1]);
    glVertex2d(quad[2], quad[3]);
    glVertex2d(quad[0], quad[3]);
  }
  glEnd();
  if (!text) return;
  Colour(colour, 150);
  // Centres the text by an estimate of 0.7 em a character (0.0112 / 0.016), not by measured
  // advances: ten characters start at x = -0.056.
  glTranslated(-0.0112 * (double(std::strlen(text)) / 2), top - 0.016, 0);
  glScaled(0.016, 0.016, 0.016);
  DrawOutlineString(text);
}
