// The surface's main draw in the 3D view: a convex plain face straight as one polygon, a slab as its
// extrusion with its cells, a flat face through the tessellator with its line lists; the storeys
// it belongs to and its highest point.
#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cfloat>

#include "OstrelaBIM/Geometry/Helpers2D.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Render/Primitives/GLTransformGuard.h"
#include "OstrelaBIM/Render/Primitives/GradientPrimitives.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Render/Primitives/SweptPrimitives.h"
#include "OstrelaBIM/Render/ViewFonts.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

// The alpha codes of SetGLColor: the entity's own transparency, and a see-through fill under lines.
constexpr int kOwnAlpha = 200, kUnderLinesAlpha = 50;
// Storeys: a floor within this of a level is on it; a sloping surface may start this far below.
constexpr double kOnLevel = 0.01, kBelowFloor = 0.1;
// A positive offset pushes filled faces away from the viewer, and this one exceeds the ordinary
// default of 0.1.
constexpr float kRadiantPolygonOffset = 2.0f;
// A slab's coffers are lighter than its faces by this much a channel.
constexpr int kCellsLighter = 20;
// The back-face texture: see-through white over the face, at half the texture's own scale.
constexpr int kBackTextureAlpha = 175;
constexpr double kBackTextureFactor = 0.5;

}  // namespace

// One value serves every surface. It is handed out by reference, so a caller that assigns to it
// changes the offset for all later draws.
float& CSurface::PolygonOffset() {
  static float offset = 0.1f;
  return offset;
}

void CSurface::ApplyPolygonOffset() const {
  // A radiant floor keeps well behind its pipes.
  const float offset = m_pSpiral ? kRadiantPolygonOffset : PolygonOffset();
  // Nothing is undone here. Callers push GL_POLYGON_BIT beforehand, which saves both the enable
  // flag and the offset values.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(offset, offset);
}

bool CSurface::IsTextured(DWORD viewOptions) const {
  return ShowsTexture(viewOptions, m_texture) || ShowsTexture(viewOptions, m_nLineTexture);
}

// The short path sends the contour as a single GL_POLYGON, which OpenGL defines for convex
// outlines only. Holes, cells, lines, textures, highlighting or a solid body therefore rule it
// out, and so do fewer than three points.
bool CSurface::IsSimplyDrawn(DWORD viewOptions) const {
  return !IsHighlightShown(viewOptions) && !IsTextured(viewOptions) && !(HasCells() && m_cells.GetCellCount() > 0) &&
         m_aShafts.empty() && !IsRenderable() && !HasLines() && m_nPoints >= 3 &&
         !IsConcavePolygon(m_pPoints.get(), m_nPoints);
}

// Pipes come first, then one of three ways to draw the body: straight polygon, solid or flat face.
// Local axes and the back-face texture follow whichever was taken.
void CSurface::Draw(DWORD viewOptions, const CMat4x4* m) {
  if (m_pSpiral) {
    DrawPipeLayout(viewOptions, m);
    // An associated document shows the circuit alone.
    if (GetDocument() && !GetDocument()->IsMainDocument()) return;
  }
  const bool edges = AreEdgesHighlighted();
  if (IsSimplyDrawn(viewOptions)) {
    // Within this branch the frame lies in the surface's plane, so the contour's own x and y are
    // used with z = 0 and the normal is simply (0, 0, 1).
    const CGLTransformGuard frame = CGLTransformGuard::InitFromNormalAt(m_vNormal, m_dPlaneD);
    glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_COLOR_BUFFER_BIT);
    glEnable(GL_LIGHTING);
    glShadeModel(GL_FLAT);
    ApplyPolygonOffset();
    ApplyColor(m_color, kOwnAlpha);
    glNormal3d(0, 0, 1);
    glBegin(GL_POLYGON);
    for (int i = 0; i < m_nPoints; ++i) glVertex3d(m_pPoints[2 * i], m_pPoints[2 * i + 1], 0);
    glEnd();
    glPopAttrib();
    if (edges) {
      const CEdgeStyle& style = EdgeStyle();
      // This call pushes the attributes that the pop after the polyline restores.
      PushHighlightAttributes(style.colour, style.width);
      Draw2DPolylineAtZ(m_pPoints.get(), m_nPoints, 0, 1);
      glPopAttrib();
    }
  } else if (IsDrawnSolid(viewOptions)) {
    DrawSolid(viewOptions, m, edges);
  } else {
    DrawFlat(viewOptions, m, edges);
  }
  if (AreLocalAxesShown(viewOptions)) DrawLocalAxes();
  DrawBackFaceTexture(viewOptions, m);
}

void CSurface::DrawPipeLayout(DWORD viewOptions, const CMat4x4* m) {
  // An associated document may draw its circuits in one colour of its own.
  const IModelDocument* document = GetDocument();
  DrawPipes(IsDrawnSolid(viewOptions), m, document && !document->IsMainDocument() ? document->GetDrawColor() : -1);
}

// The colours live in the spiral, so a single colour is set there for the duration of the draw and
// the original pair is written back afterwards. A value of -1 means the spiral keeps its own.
void CSurface::DrawPipes(bool solid, const CMat4x4* m, int singleColour) const {
  const unsigned supply = m_pSpiral->GetSupplyColour(), back = m_pSpiral->GetReturnColour();
  if (singleColour != -1) m_pSpiral->SetColours(unsigned(singleColour), unsigned(singleColour));
  const int drawnSolid = solid ? 1 : 0;
  m_pSpiral->Draw(m_vNormal, m_dPlaneD, &drawnSolid, m, BitmapFontListBase());
  m_pSpiral->SetColours(supply, back);
}

void CSurface::DrawSolid(DWORD viewOptions, const CMat4x4* m, bool edges) {
  // The base and top outlines are refreshed before the bands, the faces and the edges are drawn
  // from them; the return value is the number of outline points.
  const int n = UpdateSolidArrays(m);
  const bool highlighted = IsHighlightShown(viewOptions);
  const bool textured = IsTextured(viewOptions);
  DrawLineBands(highlighted, textured, edges, m);
  const bool cells = HasCells() && m_cells.GetCellCount() > 0;
  // Without shafts and cells the two outlines describe the body completely and can be swept
  // directly. Otherwise caps and sides are tessellated separately.
  const bool plainExtrusion = m_aShafts.empty() && !cells;
  const CPrimitiveTessellators& tessellators = PrimitiveTessellators();
  glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT |
               GL_ENABLE_BIT);
  if (highlighted) {
    const COLORREF first = GetColorRGBOf(m_highlightColor1), second = GetColorRGBOf(m_highlightColor2);
    if (plainExtrusion) {
      ApplyPolygonOffset();
      DrawColouredExtrusion(tessellators.gradient, m_baseOutline.get(), m_topOutline.get(), n, char(edges), first,
                            second);
    } else {
      if (cells) m_cells.DrawColoured(first, second);
      glEnable(GL_LIGHTING);
      glShadeModel(GL_SMOOTH);
      ApplyPolygonOffset();
      TessellateCaps(tessellators.gradient);
      TessellateSides(tessellators.gradient);
    }
    // The highlighted branch leaves early, so it has to balance the push itself.
    glPopAttrib();
    return;
  }
  glEnable(GL_LIGHTING);
  glShadeModel(GL_FLAT);
  if (textured) {
    SetGLColor(m_color, kOwnAlpha);
    if (plainExtrusion) {
      ApplyPolygonOffset();
      DrawSweptSectionTextured(tessellators.textured, m_baseOutline.get(), m_topOutline.get(), n, unsigned(m_texture),
                               0, GetTextureScaleS(), GetTextureScaleT());
    } else {
      // The coffers take the texture from their object coordinates; the faces from their planes.
      SetupTexture();
      ApplyPolygonOffset();
      if (cells) m_cells.Draw(edges, kViewSolid);
      // Generated coordinates override those given per vertex, so generation is switched off once
      // the coffers are drawn and before the faces bring their own. The final pop restores the
      // state.
      glDisable(GL_TEXTURE_GEN_S);
      glDisable(GL_TEXTURE_GEN_T);
      TessellateCaps(tessellators.textureMatrix);
      TessellateSides(tessellators.textureMatrix);
    }
  } else {
    const short slabColour = OwnerColour(m_nRenderColors[0]);
    if (cells) {
      ApplyBrightColor(kCellsLighter, slabColour, kOwnAlpha);
      m_cells.Draw(edges, kViewSolid);
    }
    // The coffers have left their lighter colour current, so the slab's colour is set after them.
    ApplyColor(slabColour, kOwnAlpha);
    ApplyPolygonOffset();
    if (plainExtrusion) {
      DrawSweptSectionFaces(tessellators.cap3D, m_baseOutline.get(), m_topOutline.get(), n, m_vNormal, 0);
    } else {
      TessellateCaps(tessellators.cap3D);
      TessellateSides(tessellators.cap3D);
    }
  }
  glPopAttrib();
  if (!edges) return;
  // The edges are drawn after the pop, so the faces' offset and shading no longer apply to them.
  DrawEntityOutlined(true, m_baseOutline.get(), m_topOutline.get(), n);
  for (const auto& shaft : m_aShafts) DrawEntityOutlined(true, shaft->GetBottomPoints(), shaft->GetTopPoints(), shaft->GetCount());
}

void CSurface::DrawFlat(DWORD viewOptions, const CMat4x4* m, bool edges) {
  // Both the face and the outline below read m_contour, so it is brought up to date before
  // anything is drawn.
  UpdateVerticesWithHoles(m);
  DrawLines(m);
  const bool highlighted = IsHighlightShown(viewOptions);
  glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_TEXTURE_BIT);
  GLUtesselator* tessellator = PrimitiveTessellators().cap3D;
  if (highlighted) {
    tessellator = PrimitiveTessellators().gradient;
    glEnable(GL_LIGHTING);
    glShadeModel(GL_SMOOTH);
  } else if (IsTextured(viewOptions)) {
    tessellator = PrimitiveTessellators().textureMatrix;
    glEnable(GL_LIGHTING);
    glShadeModel(GL_FLAT);
    SetGLColor(m_color, kOwnAlpha);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, GLuint(m_texture));
  } else {
    if (HasCells() && m_cells.GetCellCount() > 0) {
      // The cells are drawn unlit; lighting comes back on just after them for the face.
      glDisable(GL_LIGHTING);
      ApplyColor(OwnerColour(m_nRenderColors[3]), kOwnAlpha);
      m_cells.Draw(false, 0);
    }
    glEnable(GL_LIGHTING);
    glShadeModel(GL_FLAT);
    ApplyPolygonOffset();
    const bool underLines =
        !m_aLines[kRibLines1].empty() || !m_aLines[kRibLines2].empty() || !m_aLines[kContourLines].empty();
    // Rib and contour lines make the fill see-through even if their list is not shown; auxiliary
    // and external lines have no say in it.
    ApplyColor(m_color, underLines ? kUnderLinesAlpha : kOwnAlpha);
  }
  // The same contour is filled twice with opposite normals, so that the face is lit from either
  // side.
  TessellateFace(tessellator, m_vNormal.Negated(), m_contour.get(), 0);
  TessellateFace(tessellator, m_vNormal, m_contour.get(), 0);
  glPopAttrib();
  // Contour lines in the list take the place of the edge outline.
  if (!edges || !m_aLines[kContourLines].empty()) return;
  const CEdgeStyle& style = EdgeStyle();
  PushHighlightAttributes(style.colour, style.width);
  DrawOutlineArrays(m_contour.get(), nullptr, m_nPoints, true);
  for (const auto& shaft : m_aShafts) DrawOutlineArrays(shaft->GetPlanePoints(), nullptr, shaft->GetCount(), true);
  glPopAttrib();
}

void CSurface::DrawBackFaceTexture(DWORD viewOptions, const CMat4x4* m) {
  const bool front = TestFlags(kBackTextureFront), back = TestFlags(kBackTextureBack);
  IModelDocument* document = GetDocument();
  if ((!front && !back) || !document) return;
  glPushAttrib(GL_TEXTURE_BIT | GL_COLOR_BUFFER_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT |
               GL_ENABLE_BIT);
  // Just in front of the faces it covers.
  const float offset = PolygonOffset() - 1.0f;
  // With the default of 0.1 the offset comes to -0.9, and a negative value pulls the fill towards
  // the viewer, so the overlay wins the depth test against the face beneath.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(offset, offset);
  glColor4ub(255, 255, 255, kBackTextureAlpha);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const int texture = document->GetBackFaceTexture();
  // Zero is accepted as a handle; a negative one binds nothing.
  if (texture >= 0) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, GLuint(texture));
  }
  const double factor = m_textureFactor;
  // The member is replaced for the tessellation below and put back before the pop. A return added
  // in between would leave the surface with the wrong scale.
  m_textureFactor = kBackTextureFactor;
  GLUtesselator* tessellator = PrimitiveTessellators().textureMatrix;
  if (IsDrawnSolid(viewOptions)) {
    // The arrays are built again because the straight polygon path in Draw does not fill them.
    UpdateSolidArrays(m);
    // The last argument tells the outlines apart: 2 goes with the top, 1 with the base and 0 with
    // the flat contour.
    if (front) TessellateFace(tessellator, m_vNormal, m_topOutline.get(), 2);
    if (back) TessellateFace(tessellator, m_vNormal.Negated(), m_baseOutline.get(), 1);
  } else {
    UpdateVerticesWithHoles(m);
    if (front) TessellateFace(tessellator, m_vNormal, m_contour.get(), 0);
    if (back) TessellateFace(tessellator, m_vNormal.Negated(), m_contour.get(), 0);
  }
  m_textureFactor = factor;
  glPopAttrib();
}

// ---- Storeys and height

int CSurface::FindBuildingStoreys(const double* floors, const double* tops, int count, double floorOffset,
                                  double ceilingOffset, int flags) const {
  const bool horizontal = IsHorizontal();
  // With bit 0x1 set, a horizontal surface has to lie on a floor level itself, within 0.01, and
  // the tops play no part. Either way the result is 1 or 0, not the number of a storey.
  if ((flags & 0x1) && horizontal) {
    for (int i = 0; i < count; ++i)
      if (IsWithin(m_dPlaneD, floors[i], kOnLevel)) return 1;
    return 0;
  }
  // Half the floor offset shifts the range of a horizontal surface upwards. For a floor at 3, a
  // top at 6 and an offset of 0.4 it runs from 3.2 up to but not including 6.2, so a slab at 6
  // belongs to this storey and one at 3 does not. Other surfaces are judged by their box, which
  // must fit between floor and top: for the same floor it may start as low as 2.9.
  const double h = floorOffset * 0.5;
  for (int i = 0; i < count; ++i) {
    if (horizontal) {
      if (m_dPlaneD >= floors[i] + h - kEpsilon && m_dPlaneD < tops[i] + h - kEpsilon) return 1;
    } else if (m_box.m_min.z >= floors[i] - kBelowFloor - kEpsilon && m_box.m_max.z <= tops[i] + ceilingOffset + kEpsilon) {
      return 1;
    }
  }
  return 0;
}

double CSurface::ComputeSortDepth(const CMat4x4* m) {
  // The depth is kept in the member as well as returned, so it reflects the matrix of the latest
  // call.
  m_sortDepth = GetTopZ(m);
  return m_sortDepth;
}

double CSurface::GetTopZ(const CMat4x4* m) const {
  double top = m_dPlaneD;
  if (m && m_nPoints > 0) {
    // The search starts from the lowest double because transformed heights may all be negative.
    // Each contour point takes the plane's level as its z and goes through the matrix's third
    // column: level 3 with a pure lift of 10 gives 13. Without a matrix or points, the plane's
    // level is the answer.
    top = -DBL_MAX;
    for (int i = 0; i < m_nPoints; ++i)
      top = std::max(top, m_pPoints[2 * i] * m->m[0][2] + m_pPoints[2 * i + 1] * m->m[1][2] + m_dPlaneD * m->m[2][2] +
                              m->m[3][2]);
  }
  return top;
}
