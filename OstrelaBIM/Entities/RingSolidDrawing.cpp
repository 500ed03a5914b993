/*
 * Chooses the primitive that fills the faces between two rings by whether there is a texture and
 * whether the ring is closed.
 */
#include "OstrelaBIM/Entities/RingSolid.h"
#include "OstrelaBIM/Render/Primitives/PrimitiveState.h"
#include "OstrelaBIM/Render/Primitives/SweptPrimitives.h"

namespace ring_solid {

void DrawFaces(const CVector* base, const CVector* top, int n, bool closed, int innerBand, unsigned texture,
               double sScale, double tScale) {
  if (!texture) {
    // An innerBand of 0 selects the triangle routine, which needs no tessellator; the textured
    // branch passes the value on instead, and open rings ignore it.
    if (closed && !innerBand) DrawSweptSectionTriangles(base, top, n);
    else if (closed) DrawSweptSection(PrimitiveTessellators().cap3D, base, top, n, innerBand);
    else DrawSideStrip(base, top, n);
  } else if (closed) {
    DrawSweptSectionTextured(PrimitiveTessellators().textured, base, top, n, texture, innerBand, sScale, tScale);
  } else {
    DrawSideStripTextured(n, texture, sScale, tScale, base, top);
  }
}

}  // namespace ring_solid
