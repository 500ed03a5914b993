// The arc in the GL view: a polyline, a band of vertical edges, or with a thickness drawn solid
// a lit (optionally textured) strip; the outline and grips in the arc's own system.
#include <GL/gl.h>

#include <array>

#include "OstrelaBIM/Entities/Arc.h"
#include "OstrelaBIM/Entities/OwnSystem.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Render/Primitives/GLTransformGuard.h"
#include "OstrelaBIM/Render/Primitives/LinePrimitives.h"
#include "OstrelaBIM/Render/Primitives/SweptPrimitives.h"

namespace {
constexpr int kSolidAlpha = 200;  // the entity's transparency, when it is transparent
}

// Without a thickness there is no surface to light, so a flat arc is never solid whatever the view
// options ask; with one, the base entity's rule decides.
bool CArc::IsDrawnSolid(DWORD viewOptions) const { return HasAnyThickness() && CEntity::IsDrawnSolid(viewOptions); }

// BuildRenderPoints has to run before the two outline pointers are taken, and they are used only
// until FreeRenderArrays at the end. In the unlit branch a null top selects the plain polyline
// instead of the band of vertical edges.
void CArc::Draw(DWORD viewOptions, const CMat4x4* m) {
  const bool solid = IsDrawnSolid(viewOptions);
  const bool textured = solid && IsTextured(viewOptions);
  const int count = BuildRenderPoints(m);
  const CVector* base = m_baseOutline.get();
  const CVector* top = m_topOutline.get();
  if (solid) {
    // Saves the blending, lighting and current colour that this branch changes. Each branch pushes
    // once and the single glPopAttrib below serves both, so an exit between them would leave a
    // level on GL's attribute stack.
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_LIGHTING_BIT | GL_CURRENT_BIT);
    glEnable(GL_LIGHTING);
    if (textured) {
      SetGLColor(-1, kSolidAlpha);
      DrawSideStripTextured(count, unsigned(m_texture), GetTextureScaleS(), GetTextureScaleT(), base, top);
    } else {
      ApplyColor(-1, kSolidAlpha);
      DrawSideStrip(base, top, count);
    }
  } else {
    glPushAttrib(GL_CURRENT_BIT);
    if (m_owner) m_owner->SetGLColor(m_color);
    if (top) DrawExtrudedPolylineVA(base, top, count, 0, 1);
    else DrawPolylineVA(base, count, 0);
  }
  glPopAttrib();
  FreeRenderArrays();
}

void CArc::DrawWireframe(DWORD viewOptions) {
  const CGLTransformGuard scope = CGLTransformGuard::InitFromNormal(m_normal);
  // An arc drawn solid inside a block gets no outline here. DrawEdges has no such test and
  // outlines it regardless.
  if (HasAnyThickness() && IsDrawnSolid(viewOptions) && IsInBlock()) return;
  DrawArcOutline(m_centre, m_radius, m_startAngle, m_endAngle, m_thickness);
}

// Nothing to add: the arc's surface, when it has one, is drawn by Draw.
void CArc::DrawFaces(DWORD) const {}

void CArc::DrawEdges(DWORD) const {
  const CGLTransformGuard scope = CGLTransformGuard::InitFromNormal(m_normal);
  DrawArcOutline(m_centre, m_radius, m_startAngle, m_endAngle, m_thickness);
}

void CArc::BuildDisplayList() { own_system::CompileDisplayList(*this); }

// Grips are computed in the arc's own system, so the transform set up from the normal has to stay
// in force while they are drawn. With centre (10, 5, 0), radius 2 and start angle 0 the start grip
// falls on (12, 5, 0). The result is 0 for a kind outside 0 to 3, when nothing is drawn.
int CArc::DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const {
  const CGLTransformGuard scope = CGLTransformGuard::InitFromNormal(m_normal);
  const auto at = [&](double angle) {
    return CVector(m_centre.x + m_radius * CosExact(angle), m_centre.y + m_radius * SinExact(angle), m_centre.z);
  };
  const auto draw = [&](const CVector& p) { p.DrawBitmap(width, height, originX, originY, bitmap); };
  switch (kind) {
    case 0:
      draw(m_centre);
      draw(at(m_startAngle));
      draw(at(m_endAngle));
      return 1;
    case 1:
      draw(m_centre);
      return 1;
    case 2:
      draw(at(m_startAngle));
      return 1;
    case 3:
      draw(at(m_endAngle));
      return 1;
    default:
      return 0;
  }
}

// An arc without an owner has nothing to resolve its index against, so the raw index is returned.
short CArc::ResolvedColour() const { return m_owner ? m_owner->ResolveColor(m_color) : m_color; }

int CArc::WriteKML(CKmlWriter& file, const CMat4x4* m) const {
  // Fixed stack arrays keep this const method off the member outlines that Draw builds and frees;
  // ComputePoints must stay within kRenderCapacity points.
  std::array<CVector, kRenderCapacity> base, top;
  const int count = ComputePoints(m, base.data(), top.data());
  if (count == 0) return 0;
  return WriteKMLOutline(file, base.data(), HasAnyThickness() ? top.data() : nullptr, count, ResolvedColour(), false,
                         false, HasAnyThickness());
}

void CArc::CollectKMLStyles(CKmlStyles& styles) const {
  // The low part of the key tells flat (1) from thick (2) and 4 is added for transparency: a flat
  // opaque arc gives 1, a thick transparent one 6.
  AddStyleKey(ResolvedColour(), (HasAnyThickness() ? 2 : 1) | (IsTransparent() ? 4 : 0), styles);
}
