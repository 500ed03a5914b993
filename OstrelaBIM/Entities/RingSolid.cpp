#include "OstrelaBIM/Entities/RingSolid.h"

#include "OstrelaBIM/Entities/FacetWalk.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Render/Primitives/ProjectedOutput.h"

namespace ring_solid {

int AddToProjection(const CEntity& solid, const CVector* base, const CVector* top, int n, bool closed,
                    bool withHeight, IHiddenLineProjector& projector) {
  if (n < 3) return 0;
  const int handle = solid.GetHandle();
  const short colour = facets::ResolvedColour(solid);
  const CVector up = GetPointsNormal(base, n);
  projector.AddPolygon(handle, base, n, up.Negated(), colour, 0);
  if (!withHeight) return 1;
  projector.AddPolygon(handle, top, n, up, colour, 0);
  const int sides = closed ? n : n - 1;
  for (int i = 0; i < sides; ++i) {
    const int j = (i + 1) % n;
    const CVector side[4] = {base[i], base[j], top[j], top[i]};
    CVector normal = (side[1] - side[0]).CrossProduct(side[2] - side[0]);
    normal.Normalize();
    projector.AddPolygon(handle, side, 4, normal, colour, 0);
  }
  return 1;
}

void DrawToDC(CDC& dc, const CVector* base, const CVector* top, int n, bool closed, bool withHeight) {
  if (withHeight) DrawProjectedPolylineOnDCEx(dc, base, top, n, char(closed));
  else DrawProjectedPolylineOnDC(dc, base, n, 1);
}

}  // namespace ring_solid
