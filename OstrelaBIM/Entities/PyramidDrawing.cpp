// The pyramid in the GL view: the lit solid with its caps (textured when shown), or only its
// sides for an open base, its wires, its shadow volume and its vector, SketchUp and KML output.
#include <GL/gl.h>

#include <vector>

#include "OstrelaBIM/Entities/FacetWalk.h"
#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Entities/RingSolid.h"
#include "OstrelaBIM/Entities/Pyramid.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/SKP.h"
#include "OstrelaBIM/Render/Primitives/GLTransformGuard.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Render/Primitives/ShadowVolumes.h"
#include "Platform/Gdi/DC.h"

namespace {
constexpr int kSolidAlpha = 200;  // the entity's transparency, when it is transparent
}  // namespace

// BuildRenderPoints refills the shared base and top arrays with the rings under m, so it has to
// run before either pointer is taken. A later call on the same entity, for an outline or a shadow,
// overwrites them.
void CPyramid::Draw(DWORD viewOptions, const CMat4x4* m) {
  const int n = BuildRenderPoints(m);
  const CVector* base = m_baseOutline.get();
  const CVector* top = m_topOutline.get();
  const bool closed = IsClosed();
  if (HasThickness() && IsDrawnSolid(viewOptions)) {
    // Nothing is drawn here while the highlight is shown. The return comes before glPushAttrib,
    // which keeps the attribute stack balanced.
    if (IsHighlightShown(viewOptions)) return;
    const bool textured = IsTextured(viewOptions);
    // Saves the colour, the lighting switch and the blend state, so the solid's settings end at
    // glPopAttrib and the highlighted edges below are drawn in the caller's state.
    glPushAttrib(GL_CURRENT_BIT | GL_LIGHTING_BIT | GL_COLOR_BUFFER_BIT);
    glEnable(GL_LIGHTING);
    if (textured) SetGLColor(-1, kSolidAlpha);
    else ApplyColor(-1, kSolidAlpha);
    // Texture id 0 selects the untextured branch of ring_solid::DrawFaces, where the colour set
    // above shows.
    ring_solid::DrawFaces(base, top, n, closed, 1, textured ? unsigned(m_texture) : 0, GetTextureScaleS(),
                          GetTextureScaleT());
    glPopAttrib();
    if (AreEdgesHighlighted()) DrawEntityOutlined(closed, base, top, n);
    return;
  }
  glPushAttrib(GL_CURRENT_BIT);
  // An entity without an owner has nobody to resolve its colour, so it keeps the current GL
  // colour.
  if (m_owner) m_owner->SetGLColor(m_color);
  // Flat: the lines from each corner to the top points, which meet at an apex in the base plane
  // (the tool's preview) and have no length otherwise.
  DrawSegmentsBetween(base, top, n);
  if (HasThickness()) {
    DrawPolylineVA(base, n, closed);
    DrawPolylineVA(top, n, closed);
  }
  glPopAttrib();
}

// The flat case draws the stored 2D points at m_elevation inside the system of m_normal, so it
// needs no render arrays. The guard ends that system on return.
void CPyramid::DrawWireframe(DWORD viewOptions) {
  if (!HasThickness()) {
    const CGLTransformGuard scope = CGLTransformGuard::InitFromNormal(m_normal);
    Draw2DPolylineAtZ(m_points.data(), GetVertexCount(), m_elevation, IsClosed());
    return;
  }
  // A solid pyramid inside a block gets no wires from here; a flat one has already been drawn
  // above.
  if (IsDrawnSolid(viewOptions) && IsInBlock()) return;
  const int n = BuildRenderPoints(nullptr);
  DrawExtrudedPolylineVA(m_baseOutline.get(), m_topOutline.get(), n, IsClosed(), 1);
}

void CPyramid::DrawShaded(DWORD viewOptions) {
  if (IsDrawnSolid(viewOptions)) DrawFaces(viewOptions);
}

void CPyramid::DrawOutline(DWORD, const CMat4x4* m) {
  const int n = BuildRenderPoints(m);
  DrawExtrudedPolylineVA(m_baseOutline.get(), m_topOutline.get(), n, IsClosed(), 1);
}

// Being const, this works on rings of its own from ComputeRings and leaves the shared render
// arrays as the last drawing filled them.
void CPyramid::DrawEdges(DWORD) const {
  const int n = GetVertexCount();
  const auto [base, top] = ComputeRings(nullptr);
  DrawExtrudedPolylineVA(base.data(), top.data(), n, IsClosed(), 1);
}

void CPyramid::DrawFaces(DWORD) const {
  const int n = GetVertexCount();
  // Fewer than three points span no face.
  if (n < 3) return;
  const auto [base, top] = ComputeRings(nullptr);
  ring_solid::DrawFaces(base.data(), top.data(), n, IsClosed(), 1);
}

void CPyramid::BuildDisplayList() { own_system::CompileDisplayList(*this); }

// Returns 0 without emitting anything unless the view draws the pyramid solid, and 1 once its
// volume is emitted.
int CPyramid::DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4* m) {
  if (!IsDrawnSolid(viewOptions)) return 0;
  const int n = BuildRenderPoints(m);
  EmitPrismShadowVolume(light, m_baseOutline.get(), m_topOutline.get(), n);
  return 1;
}

void CPyramid::DrawToDC(CDC* dc, int, const CMat4x4* m) const {
  const int n = GetVertexCount();
  const auto [base, top] = ComputeRings(m);
  ring_solid::DrawToDC(*dc, base.data(), top.data(), n, IsClosed(), HasThickness());
}

int CPyramid::WriteSKP(CSKP& skp, const CMat4x4* m) const {
  const int n = GetVertexCount();
  // A flat or degenerate pyramid writes nothing yet still returns 1, so the result does not tell
  // whether a solid was written.
  if (!HasThickness() || n < 3) return 1;
  const auto [base, top] = ComputeRings(m);
  skp.WritePolygonSolid(base.data(), top.data(), n, GetRGBA(m_color), 1, 0);
  return 1;
}

int CPyramid::WriteKML(CKmlWriter& file, const CMat4x4* m) const {
  const int n = GetVertexCount();
  if (n < 3) return 1;
  const auto [base, top] = ComputeRings(m);
  const bool solid = HasThickness();
  // A null top ring goes with solid being false: a flat pyramid hands over its base ring alone.
  return WriteKMLOutline(file, base.data(), solid ? top.data() : nullptr, n, facets::ResolvedColour(*this), IsClosed(),
                         true, solid);
}

void CPyramid::CollectKMLStyles(CKmlStyles& styles) const { facets::CollectSolidStyle(*this, styles); }
