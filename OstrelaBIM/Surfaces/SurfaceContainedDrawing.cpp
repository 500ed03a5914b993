// A drop panel in the 3D view: solid between its slab's two faces in the slab's colour darkened a
// little (in the highlight colours when selected, or textured), or flat and see-through with its
// outline, dashed while it is automatic.
#include <GL/gl.h>
#include <GL/glu.h>

#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Render/Primitives/GradientPrimitives.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/SharedTessellators.h"
#include "OstrelaBIM/Render/Primitives/SweptPrimitives.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceContained.h"
#include "OstrelaBIM/Surfaces/SurfaceGlHelpers.h"

namespace {

// Panels sit this far in front of the surfaces' polygon offset.
constexpr float kPanelOffset = 0.1f;
constexpr int kOwnAlpha = 200, kFlatAlpha = 75, kDarker = -20;
// OpenGL reads the pattern from its lowest bit, so each repeat starts with 4 pixels off followed
// by 12 on.
constexpr GLushort kAutomaticPattern = 0xFFF0;

// Leaves the offset enabled, so callers push GL_POLYGON_BIT first and pop it after the faces.
void ApplyPanelOffset() {
  glEnable(GL_POLYGON_OFFSET_FILL);
  const float offset = CSurface::PolygonOffset() + kPanelOffset;
  glPolygonOffset(offset, offset);
}

}  // namespace

// The caller must have begun the tessellator's polygon and ends it afterwards, so several contours
// can share one face.
void CSurfaceContained::AddContourToTessellation(GLUtesselator* tessellator, int which) const {
  const CVector* points = which == 1 ? m_baseOutline.get() : which == 2 ? m_topOutline.get() : m_contour.get();
  const int n = GetVertexCount();
  // The outlines date from the last build of render points. If the vertex count has changed since,
  // the loop could read past them, so the contour is left out.
  if (!points || m_renderPointCount != n || n < 3) return;
  gluTessBeginContour(tessellator);
  for (int k = 0; k < n; ++k) {
    // With four points, the base is visited 3, 2, 1, 0, giving it the opposite winding to the top.
    const CVector& p = points[which == 1 ? n - 1 - k : k];
    surface_gl::TessVertex(tessellator, p);
  }
  gluTessEndContour(tessellator);
}

void CSurfaceContainedAbacus::Draw(DWORD viewOptions, const CMat4x4* m) {
  const bool edges = AreEdgesHighlighted();
  if (IsDrawnSolid(viewOptions)) {
    // Fills the base and top outlines that every solid branch below reads, so it has to run first.
    const int n = BuildPrismRenderPoints(m);
    if (n < 3) return;
    if (IsHighlightShown(viewOptions)) {
      glPushAttrib(GL_POLYGON_BIT);
      ApplyPanelOffset();
      DrawColouredExtrusion(PrimitiveTessellators().gradient, m_baseOutline.get(), m_topOutline.get(), n, char(edges),
                            GetColorRGBOf(m_highlightColor1), GetColorRGBOf(m_highlightColor2));
      glPopAttrib();
      return;
    }
    glPushAttrib(GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT |
                 GL_TEXTURE_BIT);
    glEnable(GL_LIGHTING);
    glShadeModel(GL_FLAT);
    if (IsTextured(viewOptions)) {
      SetGLColor(m_color, kOwnAlpha);
      ApplyPanelOffset();
      DrawSweptSectionTextured(PrimitiveTessellators().textured, m_baseOutline.get(), m_topOutline.get(), n,
                               unsigned(m_texture), 0, GetTextureScaleS(), GetTextureScaleT());
    } else {
      // The slab's colour is darkened so the panel stands out from it; a panel without an owner
      // uses its own colour unchanged.
      if (m_owner) ApplyBrightColor(kDarker, m_owner->GetRenderColor(0), kOwnAlpha);
      else ApplyColor(m_color, kOwnAlpha);
      ApplyPanelOffset();
      TessellateSolid(PrimitiveTessellators().cap3D);
    }
    // Restored before the edges, so lighting and the fill offset set for the faces do not carry
    // over to the lines.
    glPopAttrib();
    if (edges) {
      const CEdgeStyle& style = EdgeStyle();
      PushHighlightAttributes(style.colour, style.width);
      DrawEntityOutlined(true, m_baseOutline.get(), m_topOutline.get(), n);
      glPopAttrib();
    }
    return;
  }
  const int n = BuildRenderPoints(m);
  if (n < 3) return;
  glPushAttrib(GL_LIGHTING_BIT | GL_POLYGON_BIT | GL_LINE_BIT | GL_CURRENT_BIT | GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT);
  glEnable(GL_LIGHTING);
  glShadeModel(GL_FLAT);
  SetGLColor(m_color, kFlatAlpha);
  ApplyPanelOffset();
  // The same contour is filled twice with opposite normals, so the see-through panel is lit from
  // either side.
  TessellateFace(PrimitiveTessellators().cap3D, m_normal.Negated(), m_contour.get(), false);
  TessellateFace(PrimitiveTessellators().cap3D, m_normal, m_contour.get(), false);
  glPopAttrib();
  const CEdgeStyle& style = EdgeStyle();
  PushHighlightAttributes(style.colour, edges ? style.width : 2.0);
  // Highlighted edges stay continuous; dashes appear only on an automatic panel drawn with the
  // plain 2.0 outline.
  if (!edges && IsAutomatic()) {
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(1, kAutomaticPattern);
  }
  glBegin(IsClosed() ? GL_LINE_LOOP : GL_LINE_STRIP);
  for (int i = 0; i < n; ++i) glVertex3d(m_contour[std::size_t(i)].x, m_contour[std::size_t(i)].y, m_contour[std::size_t(i)].z);
  glEnd();
  glPopAttrib();
}
