// The colour legend at the right edge of a view: the colour bar, its frame and 26 ticks, the
// values caption below and above, and the value of every tick.
#include <GL/gl.h>

#include <cmath>

#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Geometry/NumberText.h"
#include "OstrelaBIM/Render/ViewFonts.h"

namespace {

constexpr int kLegendPixels = 100;
constexpr int kTicks = 25;
constexpr double kBarBottom = -1.87;
// Ticks and colour steps must span the same bar: 25 × 0.1496 and 5 × 0.748 both give 3.74, from
// -1.87 up to 1.87. Every fifth tick therefore falls on a colour step.
constexpr double kTickStep = 0.1496;
constexpr double kBarStep = 0.748;
constexpr double kTextScaleX = 0.28;
constexpr double kTextScaleY = 0.1;
constexpr int kValueFormat = 3;

// The glyphs come from display lists, so the caller sets the list base first. The horizontal scale
// is fixed in pixels while the vertical one follows the view: at a height of 560 both come to 14
// pixels per text unit.
void DrawTextAt(const char* text, double x, double y) {
  glPushMatrix();
  glTranslated(x, y, -0.5);
  glScaled(kTextScaleX, kTextScaleY, kTextScaleY);
  DrawStringWithOutlineFontLists(text);
  glPopMatrix();
}

}  // namespace

std::vector<CString> CPointsCloud::LegendTexts() const {
  // The larger magnitude decides the decimals for all the values: a range from -3 to 42 gets two
  // throughout.
  const int decimals = CPointsCloudLevel::LabelDecimals(std::max(std::fabs(m_valuesMinimum), std::fabs(m_valuesMaximum)));
  std::vector<CString> texts;
  for (int n = 0; n <= kTicks; ++n)
    texts.push_back(
        geo::FormatNumber(m_valuesMinimum + n * (m_valuesMaximum - m_valuesMinimum) / kTicks, decimals, kValueFormat));
  return texts;
}

void CPointsCloud::DrawColourLegend(int width, int height) const {
  if (width < kLegendPixels || height == 0) return;
  // The matrices are not covered by the attribute stack, hence their own pushes and pops.
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_LINE_BIT | GL_VIEWPORT_BIT | GL_LIST_BIT |
               GL_TRANSFORM_BIT | GL_COLOR_BUFFER_BIT);
  // Without the depth test the drawing order decides what covers what: panel, bar, frame, ticks,
  // then text.
  glDisable(GL_DEPTH_TEST);
  glShadeModel(GL_SMOOTH);
  const double noPlane[4] = {0, 0, 0, 0};
  // Clip planes left enabled by the view would cut into the legend.
  for (int i = 0; i < 6; ++i) {
    glClipPlane(GL_CLIP_PLANE0 + i, noPlane);
    glDisable(GL_CLIP_PLANE0 + i);
  }
  glListBase(OutlineFontListBase());
  glViewport(width - kLegendPixels, 0, kLegendPixels, height);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  glOrtho(-1, 1, -2, 2, -2, 2);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glLoadIdentity();

  glEnable(GL_LIGHTING);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4ub(230, 231, 232, 220);
  glBegin(GL_POLYGON);
  glNormal3d(0, 0, 1);
  glVertex3d(-0.95, -1.97, -0.2);
  glVertex3d(0.95, -1.97, -0.2);
  glVertex3d(0.95, 1.97, -0.2);
  glVertex3d(-0.95, 1.97, -0.2);
  glEnd();
  glDisable(GL_BLEND);
  glDisable(GL_LIGHTING);

  glBegin(GL_QUAD_STRIP);
  glNormal3d(0, 0, 1);
  // Six pairs of vertices make five quads, and smooth shading blends the colours between the
  // values 0, 0.2 and so on up to 1.
  for (int k = 0; k <= 5; ++k) {
    SetColourForValue(0.2 * k);
    const double y = kBarStep * k + kBarBottom;
    glVertex3d(0.1, y, 0);
    glVertex3d(0.9, y, 0);
  }
  glEnd();

  glColor4ub(77, 96, 130, 255);
  glShadeModel(GL_FLAT);
  glLineWidth(2);
  glEnable(GL_LINE_SMOOTH);
  glBegin(GL_LINE_LOOP);
  glVertex3d(-0.95, -1.97, -0.5);
  glVertex3d(0.95, -1.97, -0.5);
  glVertex3d(0.95, 1.97, -0.5);
  glVertex3d(-0.95, 1.97, -0.5);
  glEnd();
  glLineWidth(1);
  glBegin(GL_LINES);
  for (int n = 0; n <= kTicks; ++n) {
    const double y = kTickStep * n + kBarBottom;
    glVertex3d(0.05, y, -0.5);
    glVertex3d(0.9, y, -0.5);
  }
  glEnd();

  const CTextExtent caption = GetGLTextExtent(m_caption.GetString(), 1);
  const double captionX = (0.95 - kTextScaleX * caption.width) / 2;
  DrawTextAt(m_caption.GetString(), captionX, kBarBottom - 0.12 * caption.height);
  DrawTextAt(m_caption.GetString(), captionX, -kBarBottom + 0.02 * caption.height);

  const std::vector<CString> values = LegendTexts();
  for (int n = 0; n <= kTicks; ++n) {
    const CString text = " " + values[std::size_t(n)];
    const CTextExtent extent = GetGLTextExtent(text.GetString(), 1);
    // The text ends at x = 0, just left of the ticks, and is lowered by half its scaled height to
    // centre it on its tick.
    DrawTextAt(text.GetString(), -kTextScaleX * extent.width, kTickStep * n + kBarBottom - 0.05 * extent.height);
  }

  // Each stack is popped in its own matrix mode; the attributes come last and restore the caller's
  // mode.
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
  glPopAttrib();
}
