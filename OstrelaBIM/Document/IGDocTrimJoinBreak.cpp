// The trim, join and break edits: entities cut by a polyline, selected entities of one kind
// joined into fewer, and lines split at a point; the pieces replace what they came from.
#include <algorithm>
#include <unordered_set>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Model/TrimCut.h"
#include "Platform/Ui/App.h"

namespace {

using namespace entity_kinds;

// Trim and break both gather the new pieces in one list and the entities they come from in
// another, then hand the two lists to ReplaceEntities together, so an entity goes only when it has
// pieces to take its place. JoinSelectedBars sorts a set by kind and passes each group of two or
// more to a routine of its own. Bars between nodes are rebuilt as a new line and the old ones
// removed, while other lines absorb each other in place.
constexpr DWORD kTrimmedKinds = kBar | kSurface | kPrism | kFace3D;
constexpr double kLengthTolerance = 1e-8;
// A break point farther than this from every segment breaks nothing.
constexpr double kBreakTolerance = 0.001;

std::vector<CEntity*> EntitiesOf(const CEntitySet& set, DWORD kinds) {
  std::vector<CEntity*> entities;
  set.VisitEntities([&](CEntity* entity) {
    if (entity->IsKindInMask(&kinds)) entities.push_back(entity);
    return true;
  });
  return entities;
}

std::vector<int> HandlesOf(const std::vector<CEntity*>& entities) {
  std::vector<int> handles;
  for (const CEntity* entity : entities) handles.push_back(entity->GetHandle());
  return handles;
}

// The longest of the chain, the first of equal ones.
CEntity* Longest(const std::vector<CEntity*>& chain) {
  // The chain must not be empty. A bar takes over only when longer by more than the tolerance:
  // after one of 5, a bar of 5.000000005 changes nothing.
  CEntity* longest = chain.front();
  for (CEntity* bar : chain)
    if (bar->GetLength() > longest->GetLength() + kLengthTolerance) longest = bar;
  return longest;
}

}  // namespace

// Returns the number of pieces, not of entities cut: two entities cut into 2 and 3 pieces give 5.
int CIGDoc::TrimEntities(const CEntitySet& set, const CVector& direction, const CVectorPtrArray& polyline, int option) {
  const std::vector<CEntity*> entities = EntitiesOf(set, kTrimmedKinds);
  if (entities.empty()) return 0;
  CTrimCut cut;
  cut.direction = direction;
  cut.path.Copy(polyline);
  cut.pathClosed = option != 0;
  std::vector<CEntity*> pieces, removed;
  for (CEntity* entity : entities) {
    if (entity->IsSynchronised() || !entity->CanBeModified()) continue;
    CObArray out;
    entity->TrimByPolyline(cut, out);
    // No output means the cut left this entity alone, so it must stay out of the removed list.
    if (out.GetSize() == 0) continue;
    for (INT_PTR i = 0; i < out.GetSize(); ++i) pieces.push_back(static_cast<CEntity*>(out[i]));
    removed.push_back(entity);
  }
  const int count = int(pieces.size());
  ReplaceEntities(pieces, removed, true);
  return count;
}

int CIGDoc::JoinSelectedBars(const CEntitySet& set) {
  std::vector<CEntity*> bars, lines, clouds;
  std::vector<CEntity*> areas[3];
  constexpr DWORD kAreaKinds[3] = {kPrism, kSurface, kFace3D};
  set.VisitEntities([&](CEntity* entity) {
    if (entity->IsSynchronised()) return true;
    const DWORD kind = entity->GetEntityType();
    if (kind == kBar || kind == kPolyline) {
      // Only bars between two nodes join as bars; other lines join end to end.
      const bool bar = kind == kBar && entity->LineQuery15(0) > 0 && entity->LineQuery15(1) > 0;
      (bar ? bars : lines).push_back(entity);
    } else if (entity->IsPointsCloud()) {
      clouds.push_back(entity);
    }
    // One list per kind, so a prism is never offered for joining with a surface or a face.
    for (int i = 0; i < 3; ++i)
      if (kind == kAreaKinds[i]) areas[i].push_back(entity);
    return true;
  });
  int joins = 0;
  if (bars.size() >= 2) joins += JoinAlignedBars(bars);
  if (lines.size() > 1) joins += JoinPolylines(lines);
  for (const auto& kind : areas)
    if (kind.size() > 1) joins += JoinPlanarEntities(kind);
  if (clouds.size() > 1) joins += JoinPointClouds(clouds);
  return joins;
}

// Grows a chain from each unplaced bar, first past its end 0, then past its end 1. With bars 0-4,
// 4-7 and 7-12 on one axis, starting at the middle one, ends become 0 and 12, and the new line
// takes its tool data and layer from 7-12, the longest.
int CIGDoc::JoinAlignedBars(const std::vector<CEntity*>& lines) {
  CWaitCursor wait;
  const std::unordered_set<CEntity*> listed(lines.begin(), lines.end());
  std::unordered_set<CEntity*> placed;
  std::vector<CEntity*> joined;
  std::vector<int> made;
  for (CEntity* start : lines) {
    if (!placed.insert(start).second) continue;
    std::vector<CEntity*> chain{start};
    CVector ends[2];
    start->GetVertex(0, ends[0]);
    start->GetVertex(1, ends[1]);
    for (int side = 0; side < 2; ++side) {
      CEntity* at = start;
      int end = side;
      CVector beyond;
      while (CEntity* next = FindCollinearContinuation(*at, &end, beyond)) {
        // Stops at a bar the caller did not list or one already in a chain. The insert also claims
        // the bar, so it cannot be joined twice.
        if (!listed.count(next) || !placed.insert(next).second) break;
        chain.push_back(next);
        ends[side] = beyond;
        at = next;
      }
    }
    if (chain.size() < 2) continue;
    const CEntity* model = Longest(chain);
    std::unique_ptr<CLine> bar = CreateLineFromPoints(ends[0], ends[1]);
    bar->SetLinkHandle(model->GetHandle());
    bar->SetToolData(model->GetToolData());
    std::vector<int> added;
    // Once added, the line belongs to the document, so the unique_ptr has to let go of it.
    if (AddLine(bar.get(), added, false, true, LayerOf(*model), model->GetHandle())) bar.release();
    made.insert(made.end(), added.begin(), added.end());
    joined.insert(joined.end(), chain.begin(), chain.end());
  }
  if (joined.empty()) return 0;
  const int chains = int(made.size());
  ClearSelection(0);
  const std::vector<int> handles = HandlesOf(joined);
  RemoveEntityList(handles.data(), int(handles.size()));
  for (int handle : made) SelectEntityByHandle(&handle);
  UpdateAllViews(nullptr);
  SetDocFlags(kDocResultsOutOfDate, true);
  return chains;
}

// Passes repeat until one joins nothing, because a line that has grown may reach one refused
// earlier. With 0-1, 2-3 and 1-2, the first pass makes 0-2 and only the second makes 0-3, so the
// result is 2 joins.
int CIGDoc::JoinPolylines(const std::vector<CEntity*>& lines) {
  CWaitCursor wait;
  std::vector<CLine*> list;
  for (CEntity* entity : lines)
    if (auto* line = dynamic_cast<CLine*>(entity)) list.push_back(line);
  std::unordered_set<CLine*> consumed, changed;
  int joins = 0;
  for (bool joinedAny = true; joinedAny;) {
    joinedAny = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
      CLine* a = list[i];
      if (consumed.count(a)) continue;
      for (std::size_t j = i + 1; j < list.size(); ++j) {
        CLine* b = list[j];
        if (consumed.count(b) || !a->CanJoin(*b)) continue;
        // Both lines are recorded before Join, while they still have their former state.
        AddObjectToUndoAction(a);
        AddObjectToUndoAction(b);
        if (!a->Join(*b)) continue;
        consumed.insert(b);
        changed.insert(a);
        // In an earlier pass b may have absorbed lines itself; now that it is consumed it needs no
        // refresh.
        changed.erase(b);
        ++joins;
        joinedAny = true;
      }
    }
  }
  for (CLine* line : changed) {
    line->UpdateBoundingCube();
    line->UpdateDisplayList();
    NoteEntityChange(line);
  }
  std::vector<CEntity*> gone;
  for (CLine* line : list)
    if (consumed.count(line)) gone.push_back(line);
  RemoveOrDiscardEntities(gone);
  return joins;
}

bool CIGDoc::BreakEntity(const CEntitySet& set, const CVector& point) {
  std::vector<CEntity*> pieces, removed;
  for (CEntity* entity : EntitiesOf(set, kBar)) {
    const auto* line = dynamic_cast<const CLine*>(entity);
    if (!line) continue;
    CVector a, b, foot;
    for (int i = 0; line->GetSegment(i, a, b); ++i) {
      // The point itself must lie on the segment: the foot of a perpendicular always does.
      if (!IsPointOnSegmentEx(point, a, b, true, kBreakTolerance) || !GetPerpendicularFoot(point, a, b, foot, false))
        continue;
      // The split is made at the foot, not at the given point: on a line from (0,0,0) to (10,0,0),
      // the point (4,0.0005,0) splits at (4,0,0), while (4,0.01,0) is too far away.
      CEntity *first = nullptr, *second = nullptr;
      if (!SplitLineAt(*line, i, foot, first, second)) continue;
      pieces.push_back(first);
      pieces.push_back(second);
      removed.push_back(entity);
      // One split per line: a point on the vertex shared by two segments would otherwise add the
      // same line's pieces twice.
      break;
    }
  }
  ReplaceEntities(pieces, removed, true);
  return true;
}
