// Slabs made from the host's points and their settings changed by the host: each change finds the
// surface, leaves it alone when the values are its own, and otherwise files its state for undo
// before the surface takes them.
#include <algorithm>
#include <span>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Model/EntityMap.h"
#include "OstrelaBIM/Surfaces/Surface.h"

namespace {

// Creates surfaces and changes their settings, and gathers the loads that hang on a surface. Every
// setter goes through ChangeSurface, handing it two callables: one that compares the wanted values
// with the surface's own and one that writes them. The helper resolves the handle and files the
// undo record between the two, so a setter needs no lookup or undo code of its own. The load
// methods take any entity and do nothing when it is not a surface.
constexpr int kLeastPoints = 3;

// The surface of the handle: whenSame when same() holds, else apply()'s answer after the undo
// record; 0 for a handle of no surface.
template <class Same, class Apply>
int ChangeSurface(CIGDoc& document, int handle, int whenSame, Same same, Apply apply) {
  // dynamic_cast of a null pointer gives null, so an unknown handle and an entity of another type
  // both end in the 0 of the next line.
  auto* surface = dynamic_cast<CSurface*>(document.m_layers.FindEntity(handle));
  if (!surface) return 0;
  // Leaving here keeps unchanged values from filing an undo record.
  if (same(*surface)) return whenSame;
  // Must precede apply(): filed afterwards, the record would hold the new values.
  document.AddObjectToUndoAction(surface);
  return apply(*surface);
}

}  // namespace

int CIGDoc::CreateSurface(int count, const double* points, int toolData, bool report) {
  // Each point takes three doubles, so a count of 4 reads 12 numbers from points.
  if (count < kLeastPoints || !points) return 0;
  auto* surface = new CSurface(std::span<const double>(points, std::size_t(count) * 3), count);
  // The surface may keep fewer points than it was given, so the least count is checked again on
  // what it holds.
  if (surface->GetPointCount() < kLeastPoints) {
    delete surface;
    return 0;
  }
  surface->SetToolData(toolData);
  // A handle of 0 means the document did not take the surface, which is then still owned here and
  // deleted.
  const int handle = AddEntity(surface, report, nullptr, 0);
  if (!handle) delete surface;
  return handle;
}

// Answers true for unchanged values too; false means that the handle names no surface.
bool CIGDoc::SetSurfaceRenderInfo(int handle, const SurfaceRenderInfo& info) {
  return ChangeSurface(
             *this, handle, 1, [&](const CSurface& s) { return s.IsSameRenderInfo(info); },
             [&](CSurface& s) {
               s.SetRenderInfo(info);
               UpdateEntityDraw(handle);
               NoteEntityChange(&s);
               SetModifiedFlag();
               RebuildMarkedEntities(1);
               return 1;
             }) != 0;
}

bool CIGDoc::SetSurfaceReticularParams(int handle, const SurfaceReticularParams& params) {
  // The comma expression drops whatever the setter gives back and answers 1. Unchanged values
  // answer 0, so the host gets false for them.
  return ChangeSurface(
             *this, handle, 0, [&](const CSurface& s) { return s.IsSameReticularParams(params); },
             [&](CSurface& s) { return s.SetReticularParams(params), 1; }) != 0;
}

bool CIGDoc::SetSurfaceRadiantSurfaceParams(int handle, const SurfaceRadiantParams& params) {
  // The surface's own answer is passed on, so false can also come after the undo record was filed.
  return ChangeSurface(
             *this, handle, 0, [&](const CSurface& s) { return s.IsSameRadiantParams(params); },
             [&](CSurface& s) { return s.SetRadiantParams(params); }) != 0;
}

bool CIGDoc::SetSurfaceCellInfo(int handle, double auxiliary, double zone, double depth, int countA, int countB,
                                int hollow) {
  const auto same = [&](const CSurface& s) {
    const CSurfaceCellsTable& cells = s.GetCellsTable();
    // Any non-zero hollow is compared as 1, so 5 matches a stored 1. The first count is compared
    // apart from the other values.
    return cells.cofferCountA == countA && cells.HasSameCellInfo(auxiliary, zone, depth, countB, hollow ? 1 : 0);
  };
  return ChangeSurface(*this, handle, 0, same, [&](CSurface& s) {
           return s.SetCellInfo(auxiliary, zone, depth, countA, countB, hollow) ? 1 : 0;
         }) != 0;
}

// The comparison is constantly false, so each call on a surface files an undo record and sets the
// modified flag, even for the same texture.
bool CIGDoc::SetLineSurfaceTexture(int handle, int texture, double factor) {
  return ChangeSurface(
             *this, handle, 1, [](const CSurface&) { return false; },
             [&](CSurface& s) {
               s.SetLineTexture(texture);
               s.SetLineTextureFactor(factor);
               SetModifiedFlag();
               return 1;
             }) != 0;
}

void CIGDoc::CollectSurfaceLoads(const CEntity& entity, CEntsGroup& group) const {
  const auto* surface = dynamic_cast<const CSurface*>(&entity);
  if (!surface) return;
  for (int i = 0; i < surface->GetSurfaceLoadsCount(); ++i) {
    CEntity* load = m_layers.FindEntity(surface->GetSurfaceLoadHandle(i));
    // The group may already hold loads from an earlier call, so each one is looked for before it
    // is added. Handles that no longer resolve are passed over.
    if (load && std::find(group.Entities().begin(), group.Entities().end(), load) == group.Entities().end())
      group.Add(load);
  }
}

void CIGDoc::MarkSurfaceLoads(const CEntity& entity, CEntityMap& map) const {
  const auto* surface = dynamic_cast<const CSurface*>(&entity);
  if (!surface) return;
  for (int i = 0; i < surface->GetSurfaceLoadsCount(); ++i) {
    const int handle = surface->GetSurfaceLoadHandle(i);
    // The handle is the whole message: the map gets a null value for it.
    if (m_layers.FindEntity(handle)) map.Set(handle, nullptr);
  }
}
