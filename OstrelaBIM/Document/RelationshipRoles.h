#pragma once
// What walls and surfaces do when the entities around them change: each kind's own operations
// behind one set of calls, so the document's relationship update runs them in its order without
// knowing which kind it holds. Any other entity takes no part (false, nothing done).
#include <vector>

class CEntity;
class CSurface;

namespace bim {

// Whether the change of another entity affects this wall or surface (it is then marked for a
// rebuild).
bool NoteRelatedChange(CEntity& target, const CEntity& changed);
bool HasPendingRebuild(const CEntity& entity);
// Whether the entity was rebuilt.
bool RebuildRelated(CEntity& entity, int flag);
// The surfaces that keep intersection records: a surface with border lines itself, a wall its
// surface models; each once.
void AddIntersectionSurfaces(CEntity& entity, std::vector<CSurface*>& out);
void ClearIntersections(CSurface& surface);
void ComputeIntersections(CSurface& surface, CSurface& other);

}  // namespace bim
