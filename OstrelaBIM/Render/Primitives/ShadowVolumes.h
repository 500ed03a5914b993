#pragma once
// The quadrilaterals of sun shadow volumes, emitted as bare glVertex3d calls inside the caller's
// glBegin(GL_QUADS): each extrudes one edge away from the sun (light vector L, towards the sun,
// 10000 model units long), wound so the stencil pass knows its lit side. A face is lit when
// L . n > 1e-8.
#include "OstrelaBIM/Geometry/Vector.h"

// A closed prism with caps: only its silhouette edges.
void EmitPrismShadowVolume(const CVector& light, const CVector* ring0, const CVector* ring1, int n);
// A band without caps: every edge of every side face, each face its own closed volume.
void EmitOpenTubeShadowVolume(const CVector& light, const CVector* ring0, const CVector* ring1, int n, int closed);
// Three or four points of one planar face; repeated points are dropped.
void EmitFaceShadowVolume(const CVector& light, const CVector* const* face, int count);
