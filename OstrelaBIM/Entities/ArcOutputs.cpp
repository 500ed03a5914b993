// The arc handed to the other outputs: its segments in the views' shared line run, the 2D
// drawing, the hidden-line projection, SketchUp's edges and the sun's shadow volumes.
#include <array>

#include "OstrelaBIM/Entities/Arc.h"
#include "OstrelaBIM/Entities/FacetWalk.h"
#include "OstrelaBIM/Entities/RingSolid.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Model/SKP.h"
#include "OstrelaBIM/Render/Primitives/ProjectedOutput.h"
#include "OstrelaBIM/Render/Primitives/ShadowVolumes.h"

namespace {
using Ring = std::array<CVector, CArc::kRenderCapacity>;
}

// Fewer than two points make no segment, so nothing is emitted.
void CArc::EmitEdgeLines() const {
  Ring base, top;
  const int n = ComputePoints(nullptr, base.data(), top.data());
  if (n >= 2) EmitRingEdges(base.data(), HasAnyThickness() ? top.data() : nullptr, n, false);
}

void CArc::DrawToDC(CDC* dc, int, const CMat4x4* m) const {
  Ring base, top;
  const int n = ComputePoints(m, base.data(), top.data());
  if (n < 2) return;
  if (HasAnyThickness()) DrawProjectedPolylineOnDCEx(*dc, base.data(), top.data(), n, 0);
  else DrawProjectedPolylineOnDC(*dc, base.data(), n, 0);
}

// With a thickness the arc goes out as side faces, otherwise as lines in the owner's resolved
// colour. The result is 1 even when there were no points to hand over.
int CArc::AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD) const {
  Ring base, top;
  const int n = ComputePoints(m, base.data(), top.data());
  if (HasAnyThickness()) {
    ring_solid::AddSidesToProjection(*this, base.data(), top.data(), n, false, projector);
    return 1;
  }
  const short colour = facets::ResolvedColour(*this);
  for (int i = 0; i + 1 < n; ++i) projector.AddLine(m_handle, base[size_t(i)], base[size_t(i) + 1], colour);
  return 1;
}

int CArc::WriteSKP(CSKP& skp, const CMat4x4* m) const {
  Ring base, top;
  const int n = ComputePoints(m, base.data(), top.data());
  if (n == 0) return 0;
  if (HasAnyThickness()) skp.WritePolylineEdges(base.data(), n, false, GetRGBA(m_color));
  return 1;
}

int CArc::DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4* m) {
  // Only a solid arc casts a shadow. As this class's IsDrawnSolid also demands a thickness, the
  // test guarantees that the volume below has a second ring to work with.
  if (!IsDrawnSolid(viewOptions)) return 0;
  Ring base, top;
  const int n = ComputePoints(m, base.data(), top.data());
  EmitOpenTubeShadowVolume(light, base.data(), top.data(), n, 0);
  return 1;
}
