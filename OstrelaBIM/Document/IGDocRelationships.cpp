// Keeping walls and surfaces consistent with the entities around them: each change of a
// calculation entity is noted by the walls and surfaces of the calculation layers, the marked ones
// are rebuilt, and then the surfaces share their border points with each other again.
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/RelationshipRoles.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Model/Layer.h"

namespace {

constexpr DWORD kWallsAndSurfaces = entity_kinds::kWall | entity_kinds::kSurface;
constexpr DWORD kEveryKind = 0xFFFFFFFF;

// Both conditions must hold: a calculation entity on any other layer is ignored by the walls and
// surfaces.
bool TakesPart(const CEntity& entity) { return entity.IsCalculationEntity() && entity.IsInCalculationLayer(0); }

std::vector<CEntity*> CollectCalculation(const CLayerTable& layers, DWORD kinds) {
  CEntsGroup group;
  layers.CollectEntitiesOfKindInFlaggedLayers(group, kinds, layer_flags::kCalculation);
  return group.Entities();
}

}  // namespace

// True means only that the handle was found, since the calls below return 1 whether or not
// anything was rebuilt.
bool CIGDoc::UpdateEntityRelationships(int handle) {
  CEntity* entity = m_layers.FindEntity(handle);
  if (!entity) return false;
  return LinkAndUpdateEntity(*entity, true) != 0;
}

int CIGDoc::UpdateEntityRelationships(CEntity& entity, bool rebuild) {
  if (!TakesPart(entity)) return 1;
  return UpdateRelationshipsWith({&entity}, rebuild);
}

// The linking step runs for every entity; the calculation filter applies only to the update after
// it.
int CIGDoc::LinkAndUpdateEntity(CEntity& entity, bool rebuild) {
  entity.KindQuery45(m_layers);
  return UpdateEntityRelationships(entity, rebuild);
}

int CIGDoc::UpdateEntitiesRelationships(bool rebuild) {
  m_layers.UpdateAllEntityRelationships();
  const std::vector<CEntity*> entities = CollectCalculation(m_layers, kEveryKind);
  if (entities.empty()) return 0;
  return UpdateRelationshipsWith(entities, rebuild);
}

// Entries must not be null. With rebuild false the noted changes stay pending, so a caller adding
// many entities can call RebuildMarkedEntities once at the end, as AddEntities does.
int CIGDoc::UpdateRelationshipsWith(const std::vector<CEntity*>& entities, bool rebuild) {
  bool affected = false;
  for (CEntity* related : CollectCalculation(m_layers, kWallsAndSurfaces))
    for (CEntity* entity : entities)
      if (TakesPart(*entity) && bim::NoteRelatedChange(*related, *entity)) affected = true;
  if (affected && rebuild) RebuildMarkedEntities(1);
  return 1;
}

bool CIGDoc::RebuildMarkedEntities(int flag) {
  const std::vector<CEntity*> related = CollectCalculation(m_layers, kWallsAndSurfaces);
  bool rebuilt = false;
  for (CEntity* entity : related)
    if (bim::HasPendingRebuild(*entity) && bim::RebuildRelated(*entity, flag)) rebuilt = true;
  // One rebuilt entity is enough to redo the intersections of the whole list, unmarked walls and
  // surfaces included, because RecomputeIntersections clears every surface it gathers.
  if (rebuilt) RecomputeIntersections(related);
  return rebuilt;
}

int CIGDoc::RecomputeIntersections(const std::vector<CEntity*>& entities) {
  std::vector<CSurface*> surfaces;
  for (CEntity* entity : entities) bim::AddIntersectionSurfaces(*entity, surfaces);
  // All are cleared before the first pair is computed; clearing inside the pair loop could wipe
  // points just found with an earlier surface.
  for (CSurface* surface : surfaces) bim::ClearIntersections(*surface);
  // Each unordered pair is met once: three surfaces give 0-1, 0-2 and 1-2.
  for (std::size_t i = 0; i < surfaces.size(); ++i)
    for (std::size_t j = i + 1; j < surfaces.size(); ++j) bim::ComputeIntersections(*surfaces[i], *surfaces[j]);
  return 1;
}
