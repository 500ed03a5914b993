// Walls rebuild their surface models when an entity that meets them or one of their openings
// changes; surfaces rebuild their lines when a line or a contained entity does, and share their
// border lines' points with the surfaces beside them.
#include "OstrelaBIM/Document/RelationshipRoles.h"

#include <algorithm>

#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace bim {

namespace {

bool ShapesSurfaceModels(const CWall& wall, const CEntity& changed) {
  if (const auto* opening = dynamic_cast<const CWallOpening*>(&changed))
    return opening->GetHostWallHandle() == wall.GetHandle();
  return wall.IntersectsEntity(changed);
}

void AddOnce(CSurface* surface, std::vector<CSurface*>& out) {
  if (surface && std::find(out.begin(), out.end(), surface) == out.end()) out.push_back(surface);
}

}  // namespace

bool NoteRelatedChange(CEntity& target, const CEntity& changed) {
  if (&target == &changed) return false;
  if (auto* surface = dynamic_cast<CSurface*>(&target)) return surface->OnEntityChanged(changed);
  auto* wall = dynamic_cast<CWall*>(&target);
  if (!wall || !ShapesSurfaceModels(*wall, changed)) return false;
  const int stale = 1;
  wall->SetSurfaceModelsStale(&stale);
  return true;
}

bool HasPendingRebuild(const CEntity& entity) {
  if (const auto* surface = dynamic_cast<const CSurface*>(&entity)) return surface->IsLinesDirty();
  const auto* wall = dynamic_cast<const CWall*>(&entity);
  return wall && wall->IsSurfaceModelsStale();
}

bool RebuildRelated(CEntity& entity, int flag) {
  if (auto* surface = dynamic_cast<CSurface*>(&entity)) return surface->RebuildLines(flag != 0), true;
  auto* wall = dynamic_cast<CWall*>(&entity);
  if (!wall) return false;
  wall->RebuildSurfaceModels(flag);
  return true;
}

void AddIntersectionSurfaces(CEntity& entity, std::vector<CSurface*>& out) {
  if (auto* surface = dynamic_cast<CSurface*>(&entity)) {
    if (!surface->GetLineList(CSurface::kContourLines).empty()) AddOnce(surface, out);
    return;
  }
  if (auto* wall = dynamic_cast<CWall*>(&entity))
    for (int i = 0; i < wall->GetSurfaceModelCount(); ++i) AddOnce(wall->GetSurfaceModel(i), out);
}

void ClearIntersections(CSurface& surface) { surface.RemoveMarkedBorderPoints(); }

void ComputeIntersections(CSurface& surface, CSurface& other) { surface.JoinBorderLines(0, other); }

}  // namespace bim
