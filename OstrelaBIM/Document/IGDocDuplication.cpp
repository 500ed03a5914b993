// Copies of entities under a transform. What lives inside a host follows it: a surface brings its
// loads, a wall its openings; a load or an opening copied alone finds a host at the target or is
// not copied. New bars get nodes that remember the nodes they were copied from.
#include <algorithm>
#include <unordered_set>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Linear/SLoad.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceContained.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

// An opening looks this far for a wall to stand in.
constexpr double kWallSearchDistance = 0.5;

// Gathers an entity's points, moved by the matrix when one is given. Each point is read into a
// local and transformed there, so the entity keeps its own. Reading ends at the first index
// GetPoint refuses, even if the count promised more.
std::vector<CVector> PointsOf(const CEntity& entity, const CMat4x4* m = nullptr) {
  std::vector<CVector> points;
  CVector point;
  for (int i = 0; i < entity.GetPointCount() && entity.GetPoint(i, point); ++i) {
    if (m) point.TransformPoint(*m);
    points.push_back(point);
  }
  return points;
}

// Keeps the order of first arrival and drops repeats.
class UniqueList {
 public:
  void Add(CEntity* entity) {
    // A null is dropped here, so callers can pass the result of a handle lookup straight in.
    if (entity && m_seen.insert(entity).second) m_entities.push_back(entity);
  }
  const std::vector<CEntity*>& Entities() const { return m_entities; }

 private:
  std::vector<CEntity*> m_entities;
  std::unordered_set<const CEntity*> m_seen;
};

}  // namespace

// The first surface, in the order the layers give them, that contains the points and that passOver
// does not reject; null when there is none. Callers use passOver to keep the surfaces being copied
// from being taken as targets.
CSurface* CIGDoc::FindSurfaceContaining(const std::vector<CVector>& points,
                                        const std::function<bool(const CEntity&)>& passOver) const {
  CEntsGroup surfaces;
  m_layers.CollectEntitiesOfKind(surfaces, entity_kinds::kSurface);
  for (CEntity* entity : surfaces.Entities()) {
    auto* surface = dynamic_cast<CSurface*>(entity);
    if (surface && surface->ContainsPoints(points) && !passOver(*surface)) return surface;
  }
  return nullptr;
}

// Measures from the middle of a and b. The best distance starts at the maximum and only shrinks,
// so walls at 0.4, 0.2 and 0.3 give the second one, and a wall at exactly the maximum still
// counts. On equal distances the later wall wins. The caller's panel is written only when a wall
// is accepted.
CWall* CIGDoc::FindNearestWallPoint(const CVector& a, const CVector& b, double maximum, int& panel) const {
  const CVector middle = (a + b) * 0.5;
  CEntsGroup walls;
  m_layers.CollectEntitiesOfKind(walls, entity_kinds::kWall);
  CWall* nearest = nullptr;
  double best = maximum;
  for (CEntity* entity : walls.Entities()) {
    auto* wall = dynamic_cast<CWall*>(entity);
    int at = -1;
    // An entity that is not a wall leaves the panel index at -1, which the next test rejects.
    const double distance = wall ? wall->FindNearestPanel(middle, &at, nullptr, nullptr) : best;
    if (at >= 0 && distance <= best) nearest = wall, best = distance, panel = at;
  }
  return nearest;
}

// Repeated handles and handles that find nothing are dropped first: 5, 5 and an unknown 9 give one
// entity to copy.
int CIGDoc::DuplicateEntities(const int* handles, int count, const CMat4x4& m) {
  std::vector<CEntity*> entities;
  std::unordered_set<const CEntity*> seen;
  for (int i = 0; i < count; ++i)
    if (CEntity* entity = m_layers.FindEntity(handles[i]); entity && seen.insert(entity).second)
      entities.push_back(entity);
  return DuplicateEntityList(entities, m, false);
}

int CIGDoc::DuplicateEntityArray(const CEntitySet& set, const CMat4x4& m) {
  std::vector<CEntity*> entities;
  set.VisitEntities([&](CEntity* entity) { return entities.push_back(entity), true; });
  // The set is compared by address: only the document's own selection is cleared after copying.
  return DuplicateEntityList(entities, m, &set == &m_selection);
}

// Turns the requested set into the group that is really copied, and is false when nothing is left.
// Hosts pull in what they carry, while loads and openings are tested at their transformed
// position. An entity reached twice, as a load through its surface, enters the group once.
bool CIGDoc::CollectEntitiesToDuplicate(const std::vector<CEntity*>& set, std::vector<CEntity*>& group,
                                        const CMat4x4& m) const {
  const std::unordered_set<const CEntity*> inSet(set.begin(), set.end());
  const auto outsideSet = [&](const CEntity* entity) { return entity && !inSet.count(entity); };
  UniqueList collected;
  for (CEntity* entity : set) {
    if (const auto* surface = dynamic_cast<const CSurface*>(entity)) {
      for (int i = 0; i < surface->GetSurfaceLoadsCount(); ++i)
        collected.Add(m_layers.FindEntity(surface->GetSurfaceLoadHandle(i)));
      collected.Add(entity);
    } else if (const auto* load = dynamic_cast<const CSLoad*>(entity)) {
      // The surface brings the load when it is copied too; alone, it needs a surface at the target.
      if (!outsideSet(m_layers.FindEntity(load->GetSurfaceHandle()))) continue;
      // True for a surface of the set, so a load copied alone is not matched to a surface that is
      // itself being copied.
      const auto inSetOrNot = [&](const CEntity& surface) { return !outsideSet(&surface); };
      if (FindSurfaceContaining(PointsOf(*entity, &m), inSetOrNot)) collected.Add(entity);
    } else if (const auto* wall = dynamic_cast<const CWall*>(entity)) {
      for (int i = 0; i < wall->GetOpeningCount(); ++i) collected.Add(m_layers.FindEntity(wall->GetOpeningHandle(i)));
      collected.Add(entity);
    } else if (const auto* opening = dynamic_cast<const CWallOpening*>(entity)) {
      // An opening whose wall is in the set is left to the wall's own branch. One whose host
      // handle finds no wall is skipped too.
      if (!outsideSet(m_layers.FindEntity(opening->GetHostWallHandle()))) continue;
      CVector a = opening->GetStartPoint(), b = opening->GetEndPoint();
      a.TransformPoint(m), b.TransformPoint(m);
      int panel = -1;
      if (FindNearestWallPoint(a, b, kWallSearchDistance, panel)) collected.Add(entity);
    } else {
      collected.Add(entity);
    }
  }
  group = collected.Entities();
  return !group.empty();
}

// Copies the group in two passes: every copy is first registered and joined to its nodes, then
// loads, contained entities and openings are given hosts. Returns how many entities were created,
// counted before the flush, or 0 when there was nothing to copy.
int CIGDoc::DuplicateEntityList(const std::vector<CEntity*>& set, const CMat4x4& m, bool fromSelection) {
  std::vector<CEntity*> group;
  if (!CollectEntitiesToDuplicate(set, group, m)) return 0;
  // The list may already hold entities from earlier work; only those from this index on belong to
  // this copy.
  const std::size_t pending = m_createdEntities.size();
  std::vector<CEntity*> loads, contained, openings;
  for (CEntity* source : group) {
    std::unique_ptr<CEntity> copy(source->Duplicate());
    if (!copy) continue;
    copy->SetLinkHandle(source->GetHandle());
    copy->RemoveFlags(entity_flags::kSynchronised | entity_flags::kReadOnly);
    // The unique_ptr still owns the copy here, so one that cannot be transformed or registered is
    // deleted. Ownership is released only after both succeed.
    if (!copy->Transform(m) || !RegisterNewEntity(copy.get(), LayerOf(*source), true)) continue;
    CEntity* made = copy.release();
    ConnectEntityToNodes(*made, true, nullptr);
    if (made->IsSurfaceLoad())
      loads.push_back(made);
    else if (made->IsWallOpening())
      openings.push_back(made);
    else if (made->IsSurfaceContained())
      contained.push_back(made);
    if (made->IsParametricKind()) made->ComputeFromParams(this);
    // Needs the copy's nodes, so it comes after ConnectEntityToNodes.
    CopyNodeTemplateHandles(*source, *made);
  }
  std::vector<int> created;
  for (std::size_t i = pending; i < m_createdEntities.size(); ++i) created.push_back(m_createdEntities[i]->GetHandle());
  if (!loads.empty()) RehostSurfaceLoads(loads);
  if (!contained.empty()) RehostContainedEntities(contained);
  if (!openings.empty()) RehostWallOpenings(openings);
  FlushCreatedEntities(false);
  UpdateEntitiesRelationships(true);
  // Clearing has to wait until the rehosting is done, because that recognises the source surfaces
  // by their being selected.
  if (fromSelection) ClearSelection(0);
  // By handle: the host may have removed some while it heard of them.
  CEntsGroup made;
  bool calculation = false;
  for (int handle : created)
    if (CEntity* entity = m_layers.FindEntity(handle)) {
      made.Add(entity);
      calculation = calculation || entity->IsCalculationEntity();
    }
  const int redraw = 1;
  SelectEntities(made, &redraw);
  SetModifiedFlag();
  if (calculation) SetDocFlags(kDocResultsOutOfDate, true);
  return int(created.size());
}

// Joins each load to a surface from both sides, the surface's list and the load's own reference.
// Each is recorded for undo before it changes. A load that finds no surface stays without a new
// one.
bool CIGDoc::RehostSurfaceLoads(const std::vector<CEntity*>& loads) {
  for (CEntity* entity : loads) {
    auto* load = dynamic_cast<CSLoad*>(entity);
    if (!load) continue;
    const auto selected = [](const CEntity& surface) { return surface.IsSelected(); };
    CSurface* surface = FindSurfaceContaining(PointsOf(*load), selected);
    if (!surface) continue;
    AddObjectToUndoAction(surface);
    surface->AddSurfaceLoad(load);
    AddObjectToUndoAction(load);
    load->SetSurface(surface);
  }
  return true;
}

bool CIGDoc::RehostContainedEntities(const std::vector<CEntity*>& entities) {
  for (CEntity* entity : entities) {
    auto* item = dynamic_cast<CSurfaceContained*>(entity);
    if (!item) continue;
    const auto selected = [](const CEntity& surface) { return surface.IsSelected(); };
    CSurface* surface = FindSurfaceContaining(PointsOf(*item), selected);
    if (!surface) continue;
    AddObjectToUndoAction(surface);
    surface->AddContained(item);
    AddObjectToUndoAction(item);
    item->AttachToSurface(surface);
  }
  return true;
}

// Searches again with the copy's own points, already transformed, because the earlier search only
// decided whether to copy. The panel found there places the opening and attaches it.
bool CIGDoc::RehostWallOpenings(const std::vector<CEntity*>& openings) {
  for (CEntity* entity : openings) {
    auto* opening = dynamic_cast<CWallOpening*>(entity);
    if (!opening) continue;
    const CVector a = opening->GetStartPoint(), b = opening->GetEndPoint();
    int panel = -1;
    CWall* wall = FindNearestWallPoint(a, b, kWallSearchDistance, panel);
    if (!wall) continue;
    opening->PlaceOnWall(wall, panel, (a + b) * 0.5);
    opening->AttachToWall(wall, panel);
    AddObjectToUndoAction(wall);
    wall->AddOpening(opening);
    wall->UpdateDisplayList();
  }
  return true;
}

// Pairs the nodes of source and copy by index. With source nodes 12 and 15 and copy nodes 40 and
// 15, node 40 is linked to 12 and the shared 15 is left alone.
int CIGDoc::CopyNodeTemplateHandles(const CEntity& source, const CEntity& copy) {
  for (int i = 0; i < source.LineQuery14(); ++i) {
    const int from = source.LineQuery15(i), to = copy.LineQuery15(i);
    // A copy that stays in place shares the source's nodes: those are no copies.
    if (from <= 0 || to <= 0 || to == from) continue;
    if (CEntity* node = m_layers.FindNode(to)) node->SetLinkHandle(from);
  }
  return 1;
}
