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

constexpr DWORD kViewHighlight = 0x40, kViewMarkers = 0x800;
// The alpha codes of SetGLColor: the entity's own transparency, and a see-through fill under lines.
constexpr int kOwnAlpha = 200, kUnderLinesAlpha = 50;
// Storeys: a floor within this of a level is on it; a sloping surface may start this far below.
constexpr double kOnLevel = 0.01, kBelowFloor = 0.1;
constexpr float kRadiantPolygonOffset = 2.0f;

}  // namespace

float& CSurface::PolygonOffset() {
  static float offset = 0.1f;
  return offset;
}

void CSurface::ApplyPolygonOffset() const {
  // A radiant floor keeps well behind its pipes.
  const float offset = m_pSpiral ? kRadiantPolygonOffset : PolygonOffset();
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(offset, offset);
}

bool CSurface::IsSimplyDrawn(DWORD viewOptions) const {
  return !IsHighlightShown(viewOptions) && !(HasCells() && m_cells.GetCellCount() > 0) && m_aShafts.empty() &&
         !IsRenderable() && !HasLines() && m_nPoints >= 3 && !IsConcavePolygon(m_pPoints.get(), m_nPoints);
}

void CSurface::Draw(DWORD viewOptions, const CMat4x4* m) {
  if (m_pSpiral) {
    const int solid = IsDrawnSolid(viewOptions) ? 1 : 0;
    m_pSpiral->Draw(m_vNormal, m_dPlaneD, &solid, m, BitmapFontListBase());
    // An associated document shows the circuit alone.
    if (GetDocument() && !GetDocument()->IsMainDocument()) return;
  }
  const bool edges = AreEdgesHighlighted();
  if (IsSimplyDrawn(viewOptions)) {
    const CGLTransformGuard frame = CGLTransformGuard::InitFromNormalAt(m_vNormal, m_dPlaneD);
    glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_COLOR_BUFFER_BIT);
    glEnable(GL_LIGHTING);
    glShadeModel(GL_FLAT);
    ApplyPolygonOffset();
    SetGLColor(m_color, kOwnAlpha);
    glNormal3d(0, 0, 1);
    glBegin(GL_POLYGON);
    for (int i = 0; i < m_nPoints; ++i) glVertex3d(m_pPoints[2 * i], m_pPoints[2 * i + 1], 0);
    glEnd();
    glPopAttrib();
    if (edges) {
      const CEdgeStyle& style = EdgeStyle();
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
}

void CSurface::DrawSolid(DWORD viewOptions, const CMat4x4* m, bool edges) {
  const int n = UpdateSolidArrays(m);
  const bool highlighted = IsHighlightShown(viewOptions);
  const bool cells = HasCells() && m_cells.GetCellCount() > 0;
  const COLORREF first = GetColorRGBOf(m_highlightColor1), second = GetColorRGBOf(m_highlightColor2);
  glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_COLOR_BUFFER_BIT);
  if (highlighted && m_aShafts.empty() && !cells) {
    ApplyPolygonOffset();
    DrawColouredExtrusion(PrimitiveTessellators().gradient, m_baseOutline.get(), m_topOutline.get(), n, char(edges),
                          first, second);
    glPopAttrib();
    return;
  }
  if (cells) {
    if (highlighted) {
      m_cells.DrawColoured(first, second);
    } else {
      glEnable(GL_LIGHTING);
      SetGLColor(OwnerColour(m_nRenderColors[0]), kOwnAlpha);
      m_cells.Draw(edges, kViewSolid);
    }
  }
  glEnable(GL_LIGHTING);
  glShadeModel(highlighted ? GL_SMOOTH : GL_FLAT);
  SetGLColor(OwnerColour(m_nRenderColors[0]), kOwnAlpha);
  ApplyPolygonOffset();
  GLUtesselator* tessellator = highlighted ? PrimitiveTessellators().gradient : PrimitiveTessellators().cap3D;
  if (m_aShafts.empty() && !cells && !highlighted) {
    DrawSweptSectionFaces(tessellator, m_baseOutline.get(), m_topOutline.get(), n, m_vNormal, 0);
  } else {
    TessellateCaps(tessellator);
    TessellateSides(tessellator);
  }
  glPopAttrib();
  if (!edges || highlighted) return;
  DrawEntityOutlined(true, m_baseOutline.get(), m_topOutline.get(), n);
  for (const auto& shaft : m_aShafts) DrawEntityOutlined(true, shaft->GetBottomPoints(), shaft->GetTopPoints(), shaft->GetCount());
}

void CSurface::DrawFlat(DWORD viewOptions, const CMat4x4* m, bool edges) {
  UpdateVerticesWithHoles(m);
  DrawLines(viewOptions, m);
  const bool highlighted = IsHighlightShown(viewOptions);
  glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT);
  GLUtesselator* tessellator = PrimitiveTessellators().cap3D;
  if (highlighted) {
    tessellator = PrimitiveTessellators().gradient;
    glEnable(GL_LIGHTING);
    glShadeModel(GL_SMOOTH);
  } else {
    if (HasCells() && m_cells.GetCellCount() > 0) {
      glDisable(GL_LIGHTING);
      SetGLColor(OwnerColour(m_nRenderColors[3]), kOwnAlpha);
      m_cells.Draw(false, 0);
    }
    glEnable(GL_LIGHTING);
    glShadeModel(GL_FLAT);
    ApplyPolygonOffset();
    const bool underLines =
        !m_aLines[kRibLines1].empty() || !m_aLines[kRibLines2].empty() || !m_aLines[kContourLines].empty();
    SetGLColor(m_color, underLines ? kUnderLinesAlpha : kOwnAlpha);
  }
  TessellateFace(tessellator, m_vNormal.Negated(), m_contour.get(), 0);
  TessellateFace(tessellator, m_vNormal, m_contour.get(), 0);
  glPopAttrib();
  if (!edges || !m_aLines[kContourLines].empty()) return;
  const CEdgeStyle& style = EdgeStyle();
  PushHighlightAttributes(style.colour, style.width);
  DrawOutlineArrays(m_contour.get(), nullptr, m_nPoints, true);
  for (const auto& shaft : m_aShafts) DrawOutlineArrays(shaft->GetPlanePoints(), nullptr, shaft->GetCount(), true);
  glPopAttrib();
}

void CSurface::DrawLines(DWORD viewOptions, const CMat4x4* m) {
  const bool markers = (viewOptions & kViewMarkers) != 0;
  DrawLineList(m_aLines[kRibLines1], m, 1, markers);
  if (!ShowsAllLineLists()) return;
  DrawLineList(m_aLines[kRibLines2], m, 74, markers);
  DrawLineList(m_aLines[kContourLines], m, 5, markers);
}

void CSurface::DrawLineList(const std::vector<CLineSurface*>& list, const CMat4x4* m, short colour, bool markers) {
  if (list.empty()) return;
  glPushAttrib(GL_LINE_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT);
  glDisable(GL_LIGHTING);
  glLineWidth(1.0f);
  SetGLColor(OwnerColour(colour), 255);
  for (CLineSurface* line : list) {
    line->UpdateWorldPoints(m_vNormal, m, m_dPlaneD);
    line->DrawLines();
    if (markers) {
      glPointSize(4.0f);
      glBegin(GL_POINTS);
      for (int i = 0; i < line->GetCount(); ++i) {
        const CVector& p = line->GetPoint(i)->vPoint;
        glVertex3d(p.x, p.y, p.z);
      }
      glEnd();
    }
  }
  glPopAttrib();
}

// ---- Storeys and height

int CSurface::FindBuildingStoreys(const double* floors, const double* tops, int count, double floorOffset,
                                  double ceilingOffset, int flags) const {
  const bool horizontal = IsHorizontal();
  if ((flags & 0x1) && horizontal) {
    for (int i = 0; i < count; ++i)
      if (IsWithin(m_dPlaneD, floors[i], kOnLevel)) return 1;
    return 0;
  }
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

double CSurface::GetTopZ(const CMat4x4* m) const {
  double top = m_dPlaneD;
  if (m && m_nPoints > 0) {
    top = -DBL_MAX;
    for (int i = 0; i < m_nPoints; ++i)
      top = std::max(top, m_pPoints[2 * i] * m->m[0][2] + m_pPoints[2 * i + 1] * m->m[1][2] + m_dPlaneD * m->m[2][2] +
                              m->m[3][2]);
  }
  return top;
}
