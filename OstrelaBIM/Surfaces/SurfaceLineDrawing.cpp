// The surface's line lists in the 3D view: as lines with their numbers and point markers on a
// flat face, and the two line families as bands swept along their render polylines on a slab.
#include <GL/gl.h>

#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Render/ViewText.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "Platform/Core/String.h"

namespace {

constexpr short kFirstListColour = 1, kSecondListColour = 74, kThirdListColour = 5;
constexpr float kListLineWidth = 1.0f;
constexpr double kNumberHeight = 0.06;
// A colour with this bit is not the owning layer's to set.
constexpr short kOwnColourBit = short(0x8000);

}  // namespace

void CSurface::DrawLines(const CMat4x4* m) {
  const bool markers = m_bDrawToggle != 0;
  // The first family is drawn in any case; the other two lists depend on the check that follows.
  // Contour lines go without numbers.
  DrawLineList(m_aLines[kRibLines1], m, kFirstListColour, 0, 0, kListLineWidth, markers, true);
  if (!ShowsAllLineLists()) return;
  DrawLineList(m_aLines[kRibLines2], m, kSecondListColour, 0, 0, kListLineWidth, markers, true);
  DrawLineList(m_aLines[kContourLines], m, kThirdListColour, 0, 0, kListLineWidth, markers, false);
}

// Draws one list under a single saved GL state. A zero stipple pattern means solid lines, and a
// zero width keeps the current one, since OpenGL rejects a width of zero.
void CSurface::DrawLineList(const std::vector<CLineSurface*>& list, const CMat4x4* m, short colour,
                            WORD stipplePattern, int stippleFactor, float lineWidth, bool withPoints,
                            bool withNumbers) {
  if (list.empty()) return;
  // The empty list has returned already, so this push meets its pop at the end. It covers the
  // line, colour and lighting changes made below.
  glPushAttrib(GL_LINE_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_TRANSFORM_BIT | GL_LIST_BIT);
  glDisable(GL_LIGHTING);
  if (stipplePattern != 0) {
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(stippleFactor, stipplePattern);
  }
  if (!IsNearZero(lineWidth)) glLineWidth(lineWidth);
  // Without an owner, or with the own-colour bit set, the lines take whatever colour is current at
  // the call.
  if (m_owner && !(colour & kOwnColourBit)) m_owner->SetGLColor(colour);
  for (std::size_t index = 0; index < list.size(); ++index) {
    CLineSurface* line = list[index];
    // Both the drawing and the number placement read world points, so the refresh has to come
    // first.
    line->UpdateWorldPoints(m_vNormal, m, m_dPlaneD);
    line->DrawLines();
    if (withPoints) line->DrawPointMarkers();
    // A number needs a direction, which takes two points.
    if (!withNumbers || line->GetCount() < 2) continue;
    // The number sits half a spacing along the line from its start.
    const CVector& p0 = line->GetPoint(0)->vPoint;
    CVector along = line->GetPoint(1)->vPoint - p0;
    along.Normalize();
    along = along * m_dSpacing1;
    CString number;
    number.Format("%d", int(index));
    DrawText3D(p0, p0 + along, m_vNormal, kNumberHeight, number);
  }
  glPopAttrib();
}

// Sweeps the sections prepared for the two families along their lines. The count of the first
// section decides for both: when it is zero, the second family is not drawn either.
void CSurface::DrawLineBands(bool highlighted, bool textured, bool edges, const CMat4x4* m) {
  if (m_nRenderPts1 <= 0) return;
  CLineSurface::SectionLook look;
  look.gradient = highlighted;
  look.colourA = GetColorRGBOf(m_highlightColor1);
  look.colourB = GetColorRGBOf(m_highlightColor2);
  look.textured = textured;
  look.texture = unsigned(m_nLineTexture);
  look.textureFactor = m_dLineTextureFactor;
  look.outline = edges;
  CLineSurface::SectionFrame frame;
  frame.dTheta = m_dLinesTheta;
  frame.dYo = m_dLevel3;
  const auto sweep = [&](const std::vector<CLineSurface*>& list, int sectionCount, const double* section,
                         short colour) {
    // Look and frame are shared by both sweeps; the colour is what changes from one family to the
    // next.
    look.colour = GetColorRGBOf(OwnerColour(colour));
    for (CLineSurface* line : list) {
      // A line without points offers no path to sweep along.
      if (line->GetCount() < 1) continue;
      line->UpdateWorldPoints(m_vNormal, m, m_dPlaneD);
      line->Draw(sectionCount, section, look, frame);
    }
  };
  sweep(m_aLines[kRibLines1], m_nRenderPts1, m_pRenderPts1.get(), m_nRenderColors[1]);
  sweep(m_aLines[kRibLines2], m_nRenderPts2, m_pRenderPts2.get(), m_nRenderColors[2]);
}
