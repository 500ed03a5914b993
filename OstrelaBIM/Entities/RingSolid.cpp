/*
 * Walks a base ring and a top ring in step, point i of one belonging to point i of the other, to
 * produce hidden-line polygons, a 2D drawing and rectangle picks. AddToProjection adds the caps
 * and leaves the sides to AddSidesToProjection, which can also be called alone. Nothing is kept
 * between calls, and both rings must hold n points wherever the top one is read.
 */
#include "OstrelaBIM/Entities/RingSolid.h"

#include "OstrelaBIM/Entities/FacetWalk.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Geometry/ScreenProjection.h"
#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Render/Primitives/ProjectedOutput.h"

namespace ring_solid {

int AddToProjection(const CEntity& solid, const CVector* base, const CVector* top, int n, bool closed,
                    bool withHeight, IHiddenLineProjector& projector) {
  if (n < 3) return 0;
  const int handle = solid.GetHandle();
  const short colour = facets::ResolvedColour(solid);
  // The direction comes from the base ring alone and serves both caps: negated for the base, as it
  // is for the top. A base ring running the other way would turn both round.
  const CVector up = GetPointsNormal(base, n);
  projector.AddPolygon(handle, base, n, up.Negated(), colour, 0);
  if (!withHeight) return 1;
  projector.AddPolygon(handle, top, n, up, colour, 0);
  AddSidesToProjection(solid, base, top, n, closed, projector);
  return 1;
}

void AddSidesToProjection(const CEntity& solid, const CVector* base, const CVector* top, int n, bool closed,
                          IHiddenLineProjector& projector) {
  const int handle = solid.GetHandle();
  const short colour = facets::ResolvedColour(solid);
  // Four points give 4 sides when closed, the last joining point 3 to point 0, and 3 when open,
  // where j never wraps.
  const int sides = closed ? n : n - 1;
  for (int i = 0; i < sides; ++i) {
    const int j = (i + 1) % n;
    const CVector side[4] = {base[i], base[j], top[j], top[i]};
    // The base edge crossed with the diagonal points outwards for a counter-clockwise base: (1, 0,
    // 0) x (1, 0, 1) = (0, -1, 0). It also works when both top points meet in an apex.
    CVector normal = (side[1] - side[0]).CrossProduct(side[2] - side[0]);
    normal.Normalize();
    projector.AddPolygon(handle, side, 4, normal, colour, 0);
  }
}

void DrawToDC(CDC& dc, const CVector* base, const CVector* top, int n, bool closed, bool withHeight) {
  if (withHeight) DrawProjectedPolylineOnDCEx(dc, base, top, n, char(closed));
  else DrawProjectedPolylineOnDC(dc, base, n, 1);
}

// Stops at the first vertex that fails to project or falls outside; with n at 0 the result is
// true.
bool RingsInRect(const CVector* base, const CVector* top, int n, const RECT& rect) {
  ReadProjectionState();
  const auto inside = [&](const CVector& p) {
    POINT window{};
    return ProjectToWindow(p.x, p.y, p.z, window) && CRect(rect).PtInRect(window);
  };
  for (int i = 0; i < n; ++i)
    if (!inside(base[i]) || (top && !inside(top[i]))) return false;
  return true;
}

// Reads the top ring at each step without a test, so here it must not be null, unlike in
// RingsInRect.
int FindVertexInRect(const CVector* base, const CVector* top, int n, CVector& point, const RECT& rect) {
  for (int i = 0; i < n; ++i)
    if (base[i].IsInScreenRect(point, rect) || top[i].IsInScreenRect(point, rect)) return 1;
  return 0;
}

}  // namespace ring_solid
