// The circle in the GL view: a closed polygon, or a cylinder drawn solid (smooth or faceted,
// caps unless open, textured with both caps), highlighted in two colours, or as two polygons and
// their verticals; the outline and grips in the circle's own system.
#include <GL/gl.h>

#include <vector>

#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/SKP.h"
#include "OstrelaBIM/Render/Primitives/GLTransformGuard.h"
#include "OstrelaBIM/Render/Primitives/GradientPrimitives.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/SolidPrimitives.h"
#include "OstrelaBIM/Render/Primitives/SweptPrimitives.h"

namespace {
constexpr int kSolidAlpha = 200;  // the entity's transparency, when it is transparent
}  // namespace

// A flat circle is never solid, whatever the view options say. Code that has passed this test can
// therefore count on a top polygon apart from the base.
bool CCircle::IsDrawnSolid(DWORD viewOptions) const { return HasAnyHeight() && CEntity::IsDrawnSolid(viewOptions); }

// The cases are tried in a fixed order: flat, solid with highlight, solid, highlighted lines,
// plain lines. Each one returns, so a later case relies on the earlier ones having been ruled out.
// The two outlines are read only after BuildRenderPoints has filled them under m.
void CCircle::Draw(DWORD viewOptions, const CMat4x4* m) {
  const int n = BuildRenderPoints(m);
  const CVector* base = m_baseOutline.get();
  const CVector* top = m_topOutline.get();
  if (!HasAnyHeight()) {
    if (m_owner) m_owner->SetGLColor(m_color);
    DrawPolylineVA(base, n, 1);
    return;
  }
  const bool solid = IsDrawnSolid(viewOptions);
  const bool highlighted = IsHighlightShown(viewOptions);
  const uint32_t first = GetColorRGBOf(m_highlightColor1);
  const uint32_t second = GetColorRGBOf(m_highlightColor2);
  if (solid && highlighted) {
    // GL_POLYGON_BIT covers both the culling switch and the polygon mode, so the single pop
    // restores all that is changed here. With culling off, faces show from either side.
    glPushAttrib(GL_POLYGON_BIT);
    glDisable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    DrawColouredExtrusion(PrimitiveTessellators().gradient, base, top, n, char(AreEdgesHighlighted()), first, second);
    glPopAttrib();
    return;
  }
  if (solid) {
    const bool textured = IsTextured(viewOptions);
    // These groups also hold the lighting switch, the shade model and the current colour. The pop
    // below thus undoes glShadeModel in the smooth branch as well, and the highlighted edges that
    // follow it are drawn with the caller's state again.
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_LIGHTING_BIT | GL_CURRENT_BIT);
    glEnable(GL_LIGHTING);
    if (textured) SetGLColor(-1, kSolidAlpha);
    else ApplyColor(-1, kSolidAlpha);
    // Without caps one can look into the tube, so the untextured side drawing is told so by a 1
    // here.
    const int inner = IsOpen() ? 1 : 0;
    if (textured) {
      // Textured sides and both caps, open or not.
      DrawSweptSectionTextured(PrimitiveTessellators().textured, base, top, n, unsigned(m_texture), 0,
                               GetTextureScaleS(), GetTextureScaleT());
    } else if (IsSmooth()) {
      glShadeModel(GL_SMOOTH);
      DrawSmoothTubeSides(m_baseWorldCentre, base, top, n, inner);
    } else {
      DrawTubeSides(base, top, n, inner);
    }
    if (!textured && !IsOpen()) DrawTubeCaps(m_baseWorldCentre, m_topWorldCentre, base, top, n);
    glPopAttrib();
    if (AreEdgesHighlighted()) DrawExtrudedPolylineVA(base, top, n, 1, 0);
    return;
  }
  if (highlighted) {
    DrawColouredPolyline(base, top, n, 1, first, second);
    return;
  }
  // Only the current colour changes in this branch, so only that group is saved.
  glPushAttrib(GL_CURRENT_BIT);
  if (m_owner) m_owner->SetGLColor(m_color);
  DrawPolylineVA(base, n, 1);
  DrawPolylineVA(top, n, 1);
  DrawSegmentsBetween(base, top, n);
  glPopAttrib();
}

// Unlike Draw, this uses the stored centre, radius and height directly. The guard puts the
// circle's own system in force until the method ends, so it must stay a named local that outlives
// the drawing calls.
void CCircle::DrawWireframe(DWORD viewOptions) {
  const CGLTransformGuard scope = CGLTransformGuard::InitFromNormal(m_normal);
  if (!HasAnyHeight()) {
    DrawCircleOutline(m_centre, m_radius, m_divisions);
    return;
  }
  const bool solid = IsDrawnSolid(viewOptions);
  if (solid && IsInBlock()) return;
  // The last argument is false only for a smooth solid cylinder. Drawn solid, 24 divisions give
  // true and 25 give false; 25 divisions not drawn solid give true again.
  DrawCylinderOutline(m_centre, m_radius, m_height, m_divisions, !(IsSmooth() && solid));
}

// A flat circle leaves at the first test, since IsDrawnSolid refuses it. Shading follows the
// divisions: 24 are drawn flat, 25 smooth.
void CCircle::DrawFaces(DWORD viewOptions) const {
  if (!IsDrawnSolid(viewOptions)) return;
  const CGLTransformGuard scope = CGLTransformGuard::InitFromNormal(m_normal);
  DrawCylinderSolid(m_centre, m_radius, m_height, m_divisions, !IsOpen(), IsSmooth() ? GL_SMOOTH : GL_FLAT);
}

// The view options are ignored: the full outline is drawn even where DrawWireframe would leave it
// out or reduce it.
void CCircle::DrawEdges(DWORD) const {
  const CGLTransformGuard scope = CGLTransformGuard::InitFromNormal(m_normal);
  if (HasAnyHeight()) DrawCylinderOutline(m_centre, m_radius, m_height, m_divisions, 1);
  else DrawCircleOutline(m_centre, m_radius, m_divisions);
}

void CCircle::BuildDisplayList() { own_system::CompileDisplayList(*this); }

int CCircle::DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const {
  if (kind != 0 && kind != 1) return 0;
  const CGLTransformGuard scope = CGLTransformGuard::InitFromNormal(m_normal);
  m_centre.DrawBitmap(width, height, originX, originY, bitmap);
  // The normal is the z axis of the own system, so the height is simply added to z. With centre
  // (2, 3, 1) and height -4 the second marker lies at (2, 3, -3); with height 0 both fall on the
  // same point.
  CVector(m_centre.x, m_centre.y, m_centre.z + m_height).DrawBitmap(width, height, originX, originY, bitmap);
  return 1;
}

int CCircle::WriteSKP(CSKP& skp, const CMat4x4* m) const {
  // ComputePoints writes m_divisions points through each bare pointer, so both arrays need that
  // size beforehand, even for a flat circle whose top is not passed on.
  std::vector<CVector> base(static_cast<size_t>(m_divisions)), top(static_cast<size_t>(m_divisions));
  CVector baseCentre, topCentre;
  ComputePoints(m, base.data(), top.data(), baseCentre, topCentre);
  const bool solid = HasAnyHeight();
  skp.WritePolygonSolid(base.data(), solid ? top.data() : nullptr, m_divisions, GetRGBA(m_color), solid, IsSmooth());
  return 1;
}

int CCircle::WriteKML(CKmlWriter& file, const CMat4x4* m) const {
  std::vector<CVector> base(static_cast<size_t>(m_divisions)), top(static_cast<size_t>(m_divisions));
  CVector baseCentre, topCentre;
  ComputePoints(m, base.data(), top.data(), baseCentre, topCentre);
  // CollectKMLStyles resolves the colour in the same way. Keep the two alike, or the outline and
  // the collected style would disagree on the colour. Without an owner the stored colour is used
  // as it is.
  const short colour = m_owner ? m_owner->ResolveColor(m_color) : m_color;
  return WriteKMLOutline(file, base.data(), HasAnyHeight() ? top.data() : nullptr, m_divisions, colour, true, false,
                         HasAnyHeight());
}

void CCircle::CollectKMLStyles(CKmlStyles& styles) const {
  const short colour = m_owner ? m_owner->ResolveColor(m_color) : m_color;
  // The key joins the shape, 1 for flat or 2 for a cylinder, with 4 for transparency: an opaque
  // circle gives 1, a transparent cylinder 2 | 4 = 6.
  AddStyleKey(colour, (HasAnyHeight() ? 2 : 1) | (IsTransparent() ? 4 : 0), styles);
}
