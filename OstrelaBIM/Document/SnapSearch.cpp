/*
 * Holds the steps of a reference-point search as free functions: narrowing the wanted kinds,
 * setting up the finder's mode and tolerance, gathering nearby entities, feeding them to the
 * finder and checking the result against the cursor. They keep no state between calls.
 */
#include "OstrelaBIM/Document/SnapSearch.h"

#include <cfloat>

#include "OstrelaBIM/Model/EntitySet.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "OstrelaBIM/Render/ViewTool.h"
#include "OstrelaBIM/Render/WorkPlane.h"

namespace {

constexpr double kExplicitPerspectivePixels = 2048;

}  // namespace

WORD FilterSnapKindsByTool(WORD kinds, const IViewTool& tool) {
  // The bit climbs from 1 to 128 and the loop ends at 256, which is outside the mask; kinds from
  // there up stay as they came.
  for (WORD bit = 1; bit & kToolFilteredSnapKinds; bit <<= 1)
    if ((kinds & bit) && !tool.AcceptsSnapKind(bit)) kinds &= WORD(~bit);
  return kinds;
}

int SnapModeWord(DWORD options, bool explicitSearch) {
  int word = 8;
  if (options & kRefWireModel) word += 2;
  if (options & kRefInsideBlocks) word += 4;
  if (explicitSearch) word += kRefFeetBeyondEdges;
  return word;
}

// The result is a squared distance: 10 snap pixels in perspective give 100. DBL_MAX is returned as
// it is, since squaring it would overflow.
double SnapSquaredTolerance(DWORD paneFlags, bool explicitSearch, int snapPixels, double modelLength) {
  if (paneFlags & kPanePerspective) {
    const double pixels = explicitSearch ? kExplicitPerspectivePixels : double(snapPixels);
    return pixels * pixels;
  }
  return explicitSearch ? DBL_MAX : modelLength * modelLength;
}

bool IsSnapCandidate(const CEntity& entity, POINT point, int pixels) {
  return entity.IsDrawable() && entity.GetBox().HitTestScreen(point, pixels);
}

void CollectSnapCandidates(const CEntitySet& set, POINT point, int pixels, CEntsGroup& group) {
  set.VisitEntities([&](CEntity* entity) {
    if (IsSnapCandidate(*entity, point, pixels)) group.Add(entity);
    return true;
  });
}

void AddSnapCandidates(CFindRefPoint& finder, const std::vector<CEntity*>& candidates) {
  for (const CEntity* entity : candidates)
    if (entity) entity->CollectReferencePoints(&finder);
  if (!(finder.m_snapFlags & kSnapIntersectionBit)) return;
  // Starting j at i includes the pair of an entity with itself: three candidates make six pairs,
  // so the work grows with the square of their number.
  for (size_t i = 0; i < candidates.size(); ++i)
    for (size_t j = i; j < candidates.size(); ++j)
      if (candidates[i] && candidates[j]) candidates[i]->CollectPairReferencePoints(&finder, *candidates[j]);
}

bool IsSnapOnCursor(const CVector& found, const CVector& cursor, const CWorkPlane* projected) {
  CVector point = found;
  if (projected) {
    const CVector& n = projected->m_normal;
    const double* plane = projected->m_plane;
    const double across = plane[0] * n.x + plane[1] * n.y + plane[2] * n.z;
    if (!IsNearZero(across)) {
      // Solves for the step t along the normal that meets the plane. For the plane z = 0 with
      // normal (0, 0, 1), a point at z = 5 gives t = -5 and lands on z = 0.
      const double t = -(plane[0] * point.x + plane[1] * point.y + plane[2] * point.z + plane[3]) / across;
      point = point + n * t;
    }
  }
  return point.IsEqual(cursor, kEpsilon);
}
