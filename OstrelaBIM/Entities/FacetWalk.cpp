/*
 * Turns the facets of a solid into faces, edge lines, KML polygons or hidden-line polygons. Each
 * consumer hands a visitor to the walk it is given, and the walk calls it with four corners and a
 * colour. Faces and edges are taken in place, the two outputs under the caller's matrix.
 */
#include "OstrelaBIM/Entities/FacetWalk.h"

#include <memory>

#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/HiddenLineProjector.h"
#include "OstrelaBIM/Model/KmlWriter.h"

namespace facets {

namespace {
// Not of unit length, and null when the three corners coincide or lie on one line. The fourth
// corner has no say.
CVector FacetNormal(const CVector* c) { return (c[1] - c[0]).CrossProduct(c[2] - c[0]); }
}  // namespace

short ResolvedColour(const CEntity& entity) {
  const CEntitySet* owner = entity.GetOwner();
  return owner ? owner->ResolveColor(entity.GetColor()) : entity.GetColor();
}

bool HasNormal(const CVector* corners) { return !FacetNormal(corners).IsNull(); }

void CollectSolidStyle(const CEntity& solid, CKmlStyles& styles) {
  CEntity::AddStyleKey(ResolvedColour(solid), solid.IsTransparent() ? 6 : 2, styles);
}

int ExplodeToFaces(const CEntity& solid, const FacetWalk& walk, CObArray& out) {
  walk(
      [&](const CVector* c, short colour) {
        if (!HasNormal(c)) return;
        auto face = std::make_unique<CFace3D>(c[0], c[1], c[2], c[3], 0);
        face->CopyAttributes(solid);
        // Set after CopyAttributes, so the facet's own colour stands whatever the copy brings.
        face->SetColor(colour);
        // The array holds a plain pointer, so the unique_ptr must give the face up here.
        out.Add(face.release());
      },
      nullptr);
  return 1;
}

int CollectEdges(const FacetWalk& walk, CObArray& out) {
  int added = 0;
  walk(
      [&](const CVector* c, short) {
        added += AddUniqueTwoPointLine(c[1], c[0], out);
        added += AddUniqueTwoPointLine(c[2], c[1], out);
        added += AddUniqueTwoPointLine(c[3], c[2], out);
        added += AddUniqueTwoPointLine(c[0], c[3], out);
      },
      nullptr);
  return added;
}

int WriteKML(const CEntity& solid, const FacetWalk& walk, CKmlWriter& file, const CMat4x4* m) {
  // The same resolved colour as in CollectSolidStyle; the facets' own colours are ignored.
  solid.WriteKMLPlacemarkBegin(file, true, ResolvedColour(solid));
  walk([&](const CVector* c, short) { WriteKMLPolygon(file, c[0], c[1], c[2], c[3]); }, m);
  solid.WriteKMLPlacemarkEnd(file);
  return 1;
}

int AddToProjection(const CEntity& solid, const FacetWalk& walk, IHiddenLineProjector& projector, const CMat4x4* m) {
  walk(
      [&](const CVector* c, short colour) {
        // The corners come with the matrix applied, so the normal needs no transformation of its
        // own.
        CVector normal = FacetNormal(c);
        normal.Normalize();
        projector.AddPolygon(solid.GetHandle(), c, 4, normal, colour, 0);
      },
      m);
  return 1;
}

}  // namespace facets
