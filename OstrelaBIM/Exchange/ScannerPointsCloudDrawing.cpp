// The scanner cloud as GL points in its colour mode (the colour changed only when it differs from
// the previous point's), plain for the other passes, and its box.
#include <GL/gl.h>

#include <cmath>

#include "OstrelaBIM/Exchange/ScannerPointsCloud.h"

namespace {

constexpr float kRamp[7][3] = {{0.3f, 0, 0.5f}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0.3f, 0.15f, 0}};
constexpr double kRampStep = 0.2;

struct ClassColour {
  unsigned classification;
  COLORREF colour;
};
constexpr ClassColour kClassColours[] = {{0, 0xC0C0C0}, {1, 0xE3E3E3}, {2, 0x0074D2}, {3, 0x00BE00}, {4, 0x006100},
                                         {5, 0x001B00}, {6, 0x00FFFF}, {7, 0x006100}, {8, 0x616100}, {9, 0xFFC55A}};
constexpr COLORREF kOtherClass = 0x616161;

COLORREF FromFractions(const float rgb[3]) {
  return COLORREF(int(rgb[0] * 255) | int(rgb[1] * 255) << 8 | int(rgb[2] * 255) << 16);
}

}  // namespace

COLORREF CScannerPointsCloud::IntensityColor(double v, float rgb[3]) {
  for (int i = 0; i < 6; ++i) {
    // The start in single precision, as the ramp was tabled; the end a double step above it.
    const double c = 0.2f * float(i), end = c + kRampStep;
    if ((IsWithin(v, c, kEpsilon) || v > c) && !IsWithin(v, end, kEpsilon) && !(v > end)) {
      for (int k = 0; k < 3; ++k) rgb[k] = float(kRamp[i][k] + (v - c) / kRampStep * (kRamp[i + 1][k] - kRamp[i][k]));
      break;
    }
  }
  return FromFractions(rgb);
}

COLORREF CScannerPointsCloud::ClassificationColor(float colourWord) {
  const unsigned classification = unsigned(std::uint32_t(colourWord) >> 24);
  for (const ClassColour& c : kClassColours)
    if (c.classification == classification) return c.colour;
  return kOtherClass;
}

void CScannerPointsCloud::Draw(DWORD, const CMat4x4*) {
  if (IsEmpty()) return;
  glPushAttrib(GL_CURRENT_BIT | GL_POINT_BIT | GL_LIGHTING_BIT | GL_COLOR_BUFFER_BIT);
  glDisable(GL_LIGHTING);
  GLubyte alpha = 255;
  if (IsTransparent() && m_transparency != 0) {
    alpha = GLubyte(255 - int(m_transparency * 2.55));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  if (m_colourMode == kColourWord) glColor4ub(0, 0, 0, alpha);
  // The height scale of the cloud's own box (the model's box is not reachable from an entity).
  const double zmin = m_box.m_min.z, zmax = m_box.m_max.z;
  float rgb[3] = {0.5f, 0.5f, 0.5f};
  COLORREF previous = 0;
  glPointSize(m_pointSize);
  glBegin(GL_POINTS);
  ForEachPoint([&](const Point& p) {
    COLORREF colour = previous;
    switch (m_colourMode) {
      case kColourWord: colour = COLORREF(std::uint32_t(p.colour) & 0xFFFFFF); break;
      case kColourIntensity: colour = IntensityColor(p.intensity, rgb); break;
      case kColourHeight:
        if (zmax - zmin > kEpsilon) colour = IntensityColor((p.z - zmin) / (zmax - zmin), rgb);
        break;
      default: colour = ClassificationColor(p.colour); break;
    }
    if (colour != previous) {
      glColor4ub(GetRValue(colour), GetGValue(colour), GetBValue(colour), alpha);
      previous = colour;
    }
    glVertex3f(p.x, p.y, p.z);
  });
  glEnd();
  glPopAttrib();
}

void CScannerPointsCloud::DrawEdges(DWORD) const {
  glPushAttrib(GL_POINT_BIT);
  glPointSize(m_pointSize);
  glBegin(GL_POINTS);
  ForEachPoint([](const Point& p) { glVertex3f(p.x, p.y, p.z); });
  glEnd();
  glPopAttrib();
}

void CScannerPointsCloud::DrawOutline(DWORD, const CMat4x4*) {
  m_box.Draw(CBoundingCube::kCurrentColor, 0);
}
