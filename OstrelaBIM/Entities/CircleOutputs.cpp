// The circle and cylinder handed to the other outputs: the views' shared line run, the 2D
// drawing, the drawing export's caps, the hidden-line projection and the sun's shadow volumes.
#include <vector>

#include "OstrelaBIM/Entities/Circle.h"
#include "OstrelaBIM/Entities/FacetWalk.h"
#include "OstrelaBIM/Entities/RingSolid.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Render/Primitives/ShadowVolumes.h"

// The vectors get their full size first because ComputePoints fills them through pointers and
// cannot grow them. The two world centres it also yields are dropped; a caller that needs them
// must call ComputePoints itself.
CCircle::Rings CCircle::ComputeRings(const CMat4x4* m) const {
  Rings rings{std::vector<CVector>(size_t(m_divisions)), std::vector<CVector>(size_t(m_divisions))};
  CVector baseCentre, topCentre;
  ComputePoints(m, rings.base.data(), rings.top.data(), baseCentre, topCentre);
  return rings;
}

void CCircle::EmitEdgeLines() const {
  const auto [base, top] = ComputeRings(nullptr);
  // A null top marks the flat circle here, while DrawToDC passes the top in both cases and tells
  // them apart by its last flag.
  EmitRingEdges(base.data(), HasAnyHeight() ? top.data() : nullptr, m_divisions, true);
}

void CCircle::DrawToDC(CDC* dc, int, const CMat4x4* m) const {
  const auto [base, top] = ComputeRings(m);
  ring_solid::DrawToDC(*dc, base.data(), top.data(), m_divisions, true, HasAnyHeight());
}

int CCircle::ExportGeometry(bim::COpenDWG*, int options, int) const {
  // A smooth flat circle is a curve for the drawing, not a face.
  if ((!HasAnyHeight() && IsSmooth()) || IsOpen() || !CEntity::IsDrawnSolid(DWORD(options))) return 1;
  auto [base, top] = ComputeRings(nullptr);
  TessellateContours(base.data(), false, HasAnyHeight() ? top.data() : nullptr, m_divisions);
  return 1;
}

int CCircle::AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD) const {
  const int n = m_divisions;
  const auto [base, top] = ComputeRings(m);
  if (!HasAnyHeight()) {
    const short colour = facets::ResolvedColour(*this);
    // The remainder closes the polygon: with n = 4 the sides run 0-1, 1-2, 2-3 and 3-0.
    for (int i = 0; i < n; ++i) projector.AddLine(m_handle, base[size_t(i)], base[size_t((i + 1) % n)], colour);
    return 1;
  }
  if (IsOpen()) ring_solid::AddSidesToProjection(*this, base.data(), top.data(), n, true, projector);
  else ring_solid::AddToProjection(*this, base.data(), top.data(), n, true, true, projector);
  return 1;
}

int CCircle::DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4* m) {
  // The overridden test also keeps out flat circles, so both rings are apart when a volume is
  // built from them. 0 tells that nothing was cast.
  if (!IsDrawnSolid(viewOptions)) return 0;
  const auto [base, top] = ComputeRings(m);
  if (IsOpen()) EmitOpenTubeShadowVolume(light, base.data(), top.data(), m_divisions, 1);
  else EmitPrismShadowVolume(light, base.data(), top.data(), m_divisions);
  return 1;
}
