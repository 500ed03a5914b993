#pragma once
// What the round solids (the sphere and the torus) make of their facets: each solid walks its
// surface as four-cornered facets in world coordinates with the colour its owner resolves, and
// every consumer (faces, edge lines, KML polygons, the hidden-line projection) takes them from
// that one walk.
#include <functional>

#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "Platform/Core/Array.h"

class CEntity;
class CKmlWriter;
struct CKmlStyles;
class IHiddenLineProjector;

// The four corners of one facet (w = 1) and its colour index.
using FacetVisitor = std::function<void(const CVector* corners, short colour)>;
// Walks every facet of the solid under the matrix (none: in place).
using FacetWalk = std::function<void(const FacetVisitor& visit, const CMat4x4* m)>;

namespace facets {
// The entity's colour index as its owner set resolves it.
short ResolvedColour(const CEntity& entity);
// Whether the facet's first three corners give a normal.
bool HasNormal(const CVector* corners);
// The solid's KML style: its resolved colour, bits 6 when transparent, else 2.
void CollectSolidStyle(const CEntity& solid, CKmlStyles& styles);
// A 3D face per facet whose first three corners give a normal, with the solid's presentation, no
// label object and the facet's colour. Returns 1.
int ExplodeToFaces(const CEntity& solid, const FacetWalk& walk, CObArray& out);
// Each facet's four edges (1-0, 2-1, 3-2, 0-3) as two-point lines the array does not hold yet.
int CollectEdges(const FacetWalk& walk, CObArray& out);
// One placemark of the solid style whose polygons are the facets under the matrix. Returns 1.
int WriteKML(const CEntity& solid, const FacetWalk& walk, CKmlWriter& file, const CMat4x4* m);
// Every facet as a quadrilateral of the entity's handle with the facet's colour. Returns 1.
int AddToProjection(const CEntity& solid, const FacetWalk& walk, IHiddenLineProjector& projector, const CMat4x4* m);
}  // namespace facets
