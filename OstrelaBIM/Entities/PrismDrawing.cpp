// The prism in the GL view: a lit extrusion with caps (textured when shown) or in its highlight
// colours, its strata stacked from the base in their own colours, or its two polygons and
// verticals; its markers, grip preview and shadow volume.
#include <GL/gl.h>

#include <vector>

#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Entities/RingSolid.h"
#include "OstrelaBIM/Model/DrawBatch.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/ModelDocument.h"
#include "OstrelaBIM/Model/SKP.h"
#include "OstrelaBIM/Render/Primitives/GLTransformGuard.h"
#include "OstrelaBIM/Render/Primitives/GradientPrimitives.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/RingPoints.h"
#include "OstrelaBIM/Render/Primitives/ShadowVolumes.h"
#include "OstrelaBIM/Render/Primitives/TriangleArrays.h"

namespace {
// Draws the prism from two rings of points, base and top, and writes the same rings to SKP and
// KML. Draw rebuilds the member outlines with BuildRenderPoints, then DrawRenderPoints picks
// highlight colours, plain lines or filled faces. DrawEdges, DrawFaces and the two writers are
// const and compute rings of their own instead of touching the outlines. IsDrawnPlain singles out
// the prisms that can go into a batch as bare triangles, so its conditions have to follow the
// branches of DrawRenderPoints.
constexpr int kSolidAlpha = 200;  // the entity's transparency, when it is transparent
constexpr DWORD kViewTextures = 0x100;
}

// The outlines must be built before DrawRenderPoints, which reads them unchecked. With fewer than
// 2 vertices nothing is drawn, not even the local axes.
void CPrism::Draw(DWORD viewOptions, const CMat4x4* m) {
  const int n = BuildRenderPoints(m);
  if (n < 2) return;
  DrawRenderPoints(viewOptions, m, n);
  if (AreLocalAxesShown(viewOptions)) DrawLocalAxes();
}

// With strata the prism's own texture plays no part: the first stratum, which is the lowest,
// answers for the whole prism.
bool CPrism::IsTextured(DWORD viewOptions) const {
  if (m_strata.empty()) return CEntity::IsTextured(viewOptions);
  return ShowsTexture(viewOptions, m_strata.front().texture);
}

// The branch order matters: a highlight comes before everything else, then lines for a prism that
// is not solid or has no thickness, and the filled faces last. The count n must be the one the
// outlines were just built with.
void CPrism::DrawRenderPoints(DWORD viewOptions, const CMat4x4* m, int n) {
  const bool closed = IsClosed();
  const bool solid = IsDrawnSolid(viewOptions);
  if (HasThickness() && IsHighlightShown(viewOptions)) {
    const uint32_t first = GetColorRGBOf(m_highlightColor1), second = GetColorRGBOf(m_highlightColor2);
    if (!solid) {
      DrawColouredPolyline(m_baseOutline.get(), m_topOutline.get(), n, closed ? 1 : 0, first, second);
      return;
    }
    // The highlight colours must show on both sides of a face whatever the view's polygon mode, so
    // culling goes off and filling is forced; the pop gives the caller's polygon state back.
    glPushAttrib(GL_POLYGON_BIT);
    glDisable(GL_CULL_FACE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    DrawColouredExtrusion(PrimitiveTessellators().gradient, m_baseOutline.get(), m_topOutline.get(), n,
                          char(AreEdgesHighlighted()), first, second);
    glPopAttrib();
    return;
  }
  if (!solid || !HasThickness()) {
    glPushAttrib(GL_CURRENT_BIT);
    // Without an owner the colour current in GL is used.
    if (m_owner) m_owner->SetGLColor(m_color);
    if (HasThickness()) DrawExtrudedPolylineVA(m_baseOutline.get(), m_topOutline.get(), n, closed ? 1 : 0, 1);
    else DrawPolylineVA(m_baseOutline.get(), n, closed);
    glPopAttrib();
    return;
  }
  PushSolidAttributes();
  if (!m_strata.empty()) {
    // Each stratum its own slice, from the lower end upwards, whatever the height.
    const bool textures = (viewOptions & kViewTextures) != 0;
    std::vector<CVector> lower(static_cast<size_t>(n)), upper(static_cast<size_t>(n));
    // Starting from the lower end keeps the stacking upwards for a negative height. Elevation 5
    // and height -2 start at 3, so strata of 0.5 and 1.5 fill 3 to 3.5 and 3.5 to 5. The slices
    // follow the thicknesses, not m_height.
    double level = std::min(m_elevation, m_elevation + m_height);
    for (const Stratum& stratum : m_strata) {
      // The slices go into their own buffers because the member outlines must still hold the whole
      // prism for the highlighted edges drawn at the end.
      ComputePrismPoints(m_points.data(), n, m_normal, level, stratum.thickness, 1, lower.data(), upper.data(), m);
      ApplyColor(stratum.colour, kSolidAlpha);
      const unsigned texture = textures && stratum.texture >= 1 ? unsigned(stratum.texture) : 0;
      ring_solid::DrawFaces(lower.data(), upper.data(), n, closed, 0, texture, stratum.textureFactor,
                            stratum.textureFactor);
      level += stratum.thickness;
    }
  } else if (IsTextured(viewOptions)) {
    SetGLColor(-1, kSolidAlpha);
    ring_solid::DrawFaces(m_baseOutline.get(), m_topOutline.get(), n, closed, 0, unsigned(m_texture),
                          GetTextureScaleS(), GetTextureScaleT());
  } else {
    ApplyColor(-1, kSolidAlpha);
    ring_solid::DrawFaces(m_baseOutline.get(), m_topOutline.get(), n, closed, 0);
  }
  // The attributes are restored before the edges, so the outline is not drawn with the state set
  // for solid faces.
  PopSolidAttributes();
  if (AreEdgesHighlighted()) DrawEntityOutlined(closed, m_baseOutline.get(), m_topOutline.get(), n);
}

void CPrism::DrawWireframe(DWORD viewOptions) {
  // The guard puts GL into the prism's own system, so the 2D vertices can be sent as stored, with
  // the elevation as z.
  const CGLTransformGuard scope = CGLTransformGuard::InitFromNormal(m_normal);
  if (!HasThickness()) {
    Draw2DPolylineAtZ(m_points.data(), GetVertexCount(), m_elevation, IsClosed());
    return;
  }
  // A solid prism inside a block gets no wires here; a flat one has already been drawn above.
  if (IsDrawnSolid(viewOptions) && IsInBlock()) return;
  DrawExtruded2DPolyline(m_points.data(), GetVertexCount(), m_elevation, m_height, IsClosed());
}

void CPrism::DrawShaded(DWORD viewOptions) {
  if (IsDrawnSolid(viewOptions)) DrawFaces(viewOptions);
}

void CPrism::DrawOutline(DWORD, const CMat4x4* m) {
  const int n = BuildRenderPoints(m);
  if (n >= 2) DrawExtrudedPolylineVA(m_baseOutline.get(), m_topOutline.get(), n, IsClosed() ? 1 : 0, 1);
}

// Being const, it cannot refill the member outlines as DrawOutline does, and takes temporary rings
// in world coordinates.
void CPrism::DrawEdges(DWORD) const {
  const int n = GetVertexCount();
  if (n < 2) return;
  auto [base, top] = ComputeRings(nullptr);
  DrawExtrudedPolylineVA(base.data(), top.data(), n, IsClosed() ? 1 : 0, 1);
}

void CPrism::DrawFaces(DWORD) const {
  const int n = GetVertexCount();
  if (n < 3) return;
  const auto [base, top] = ComputeRings(nullptr);
  ring_solid::DrawFaces(base.data(), top.data(), n, IsClosed(), 0);
}

void CPrism::BuildDisplayList() { own_system::CompileDisplayList(*this); }

// True just when DrawRenderPoints would reach its last branch, with neither edges nor axes added.
// A new effect in that method needs a condition here too, or batched prisms would lose it.
bool CPrism::IsDrawnPlain(DWORD viewOptions) const {
  return IsVisible() && !IsTransparent() && IsDrawnSolid(viewOptions) && HasThickness() && IsClosed() &&
         GetVertexCount() >= 3 && m_strata.empty() && !IsTextured(viewOptions) && !IsHighlightShown(viewOptions) &&
         !AreEdgesHighlighted() && !AreLocalAxesShown(viewOptions);
}

void CPrism::SortForDrawing(DWORD viewOptions, IDrawBatch& batch, const CMat4x4* m) {
  if (IsDrawnPlain(viewOptions))
    batch.AddSolid(this);
  else
    CEntity::SortForDrawing(viewOptions, batch, m);
}

// The triangles DrawRenderPoints draws for a plain prism, from the same rings.
bool CPrism::AppendPlainTriangles(DWORD viewOptions, CTriangleArrays& arrays) {
  if (!IsDrawnPlain(viewOptions)) return false;
  // No matrix is passed, so the triangles are in world coordinates.
  const int n = BuildRenderPoints(nullptr);
  return n >= 3 && arrays.AddSweptSection(m_baseOutline.get(), m_topOutline.get(), n);
}

int CPrism::DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const {
  const int n = GetVertexCount();
  if (n <= 2 || kind < 0 || kind > 3) return 0;
  // Kind 0 marks all the base vertices, 1 the first, 2 the second and 3 the rest. With 5 vertices,
  // kind 2 gives first 1 and count 1, and kind 3 gives first 2 and count 3.
  const int first = kind == 3 ? 2 : std::max(kind - 1, 0);
  const int count = kind == 0 ? n : kind == 3 ? n - 2 : 1;
  const CGLTransformGuard scope = CGLTransformGuard::InitFromNormal(m_normal);
  DrawBitmapAtPoints(m_points.data() + 2 * first, count, m_elevation, width, height, originX, originY, bitmap);
  // For kinds 0 and 3 the whole top ring is marked, even where kind 3 skips two base vertices.
  if (HasThickness() && (kind == 0 || kind == 3))
    DrawBitmapAtPoints(m_points.data(), n, m_elevation + m_height, width, height, originX, originY, bitmap);
  return 1;
}

// Previews a grip drag by moving the vertex in the prism itself, drawing, and putting the saved
// values back. The vertices, elevation and height are what MoveOwnVertex can change, so anything
// more it came to change would have to be saved here as well.
void CPrism::DrawWithPointMoved(const CVector& point, const CVector& target, int, int options) const {
  auto* self = const_cast<CPrism*>(this);
  const std::vector<double> points = m_points;
  const double elevation = m_elevation, height = m_height;
  self->MoveOwnVertex(ToOwn(point), ToOwn(target), true);
  self->Draw(DWORD(options), nullptr);
  self->m_points = points;
  self->m_elevation = elevation;
  self->m_height = height;
}

int CPrism::DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4* m) {
  if (!IsDrawnSolid(viewOptions)) return 0;
  const int n = BuildRenderPoints(m);
  EmitPrismShadowVolume(light, m_baseOutline.get(), m_topOutline.get(), n);
  return 1;
}

int CPrism::WriteSKP(CSKP& skp, const CMat4x4* m) const {
  const int n = GetVertexCount();
  if (n < 3) return 0;
  auto [base, top] = ComputeRings(m);
  // A flat prism passes no top ring, so it is written as a single polygon.
  const bool solid = !IsNearZero(m_height);
  skp.WritePolygonSolid(base.data(), solid ? top.data() : nullptr, n, GetRGBA(m_color), solid, 0);
  return 1;
}

int CPrism::WriteKML(CKmlWriter& file, const CMat4x4* m) const {
  const int n = GetVertexCount();
  if (n < 3) return 0;
  auto [base, top] = ComputeRings(m);
  // The owner resolves the colour index; a prism without an owner uses its own as it stands.
  const short colour = m_owner ? m_owner->ResolveColor(m_color) : m_color;
  const bool solid = !IsNearZero(m_height);
  return WriteKMLOutline(file, base.data(), solid ? top.data() : nullptr, n, colour, IsClosed(), true, solid);
}
