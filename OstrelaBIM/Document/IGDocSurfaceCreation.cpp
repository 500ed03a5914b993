// What the surface tools and the host put into slabs: a surface from the space round an entity,
// shafts, surface loads, drop panels and the span direction, each on the surface found by its
// polygon or segment, the selected one first.
#include <algorithm>
#include <memory>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/RedrawBits.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Linear/SLoad.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Surfaces/SurfaceContained.h"

namespace {

constexpr DWORD kSpaces = entity_kinds::kPrism | entity_kinds::kParamPrism;
constexpr double kSpaceTolerance = 0.3;
constexpr DWORD kUserPanelFlags = 0x10000000 | entity_flags::kTransparent;
constexpr int kLeastPolygon = 3;
// A load of more than two points is an area load when the host asks for it.
constexpr DWORD kAreaLoadFlag = 0x10000000;

// Decides whether a change to the surface makes the calculation results out of date; both the
// entity and its layer must belong to the calculation.
bool TakesPartInCalculation(const CEntity& entity) {
  return entity.IsCalculationEntity() && entity.IsInCalculationLayer(0);
}

// The order of the list matters: the first selected surface wins, and without a selection the
// first one found. An empty list gives null.
CSurface* FirstSelectedOrFirst(const std::vector<CSurface*>& found) {
  if (found.empty()) return nullptr;
  const auto selected = std::find_if(found.begin(), found.end(), [](const CSurface* s) { return s->IsSelected(); });
  return selected != found.end() ? *selected : found.front();
}

std::vector<CVector> WorldBase(const CPrism& space) {
  std::vector<CVector> points(std::size_t(space.GetVertexCount()));
  for (int i = 0; i < space.GetVertexCount(); ++i) space.GetVertexAtLevel(i, false, points[std::size_t(i)]);
  return points;
}

// True when a surface has the same plane distance, the same normal and the same contour as the
// base of the space. All three are needed: an equal outline at another level does not count.
bool SurfaceAlreadyThere(const std::vector<CEntity*>& surfaces, const CPrism& space) {
  const std::vector<CVector> base = WorldBase(space);
  return std::any_of(surfaces.begin(), surfaces.end(), [&](const CEntity* entity) {
    const auto* surface = dynamic_cast<const CSurface*>(entity);
    return surface && IsWithin(surface->GetPlaneD(), space.GetElevation(), kEpsilon) &&
           surface->GetNormalVector() == space.GetNormalRef() && surface->IsSameContour(base);
  });
}

// The doubled plan rectangle of the entity's box at the level given.
std::unique_ptr<CSurface> BoxSurface(const CEntity& entity, const CPrism* space) {
  // Works on a copy of the box. With a space, both levels are set to the bottom of that space's
  // box; without one the entity's own lowest level is used.
  CBoundingCube box = entity.GetBox();
  if (space) box.m_min.z = box.m_max.z = space->GetBox().m_min.z;
  const CVector centre = box.GetCenter();
  const double halfX = box.m_max.x - centre.x, halfY = box.m_max.y - centre.y;
  // Going twice the half size each way from the centre doubles the side. A box from x = 2 to 4 has
  // centre 3 and half size 1, which gives 1 to 5.
  const double x0 = centre.x - 2 * halfX, x1 = centre.x + 2 * halfX;
  const double y0 = centre.y - 2 * halfY, y1 = centre.y + 2 * halfY;
  const double z = box.m_min.z;
  const std::vector<CVector> corners = {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
  return std::make_unique<CSurface>(corners);
}

}  // namespace

// Results follow the layer order, on which the callers rely when they take the first. With shown
// set, invisible layers and hidden entities are passed over; without it they count too.
std::vector<CSurface*> CIGDoc::FindSurfacesContaining(const std::vector<CVector>& polygon, bool shown) const {
  std::vector<CSurface*> found;
  for (const CLayer* layer : m_layers.GetLayersInOrder()) {
    if (shown && !layer->IsVisible(0)) continue;
    layer->VisitEntities([&](CEntity* entity) {
      auto* surface = dynamic_cast<CSurface*>(entity);
      // Both the class and the kind bit are required, so a CSurface object registered as another
      // kind is left out.
      if (surface && (entity->GetEntityType() & entity_kinds::kSurface) && !(shown && entity->IsHidden()) &&
          surface->ContainsPoints(polygon))
        found.push_back(surface);
      return true;
    });
  }
  return found;
}

// Both ends of the segment must lie in the surface, and only shown surfaces qualify.
std::vector<CSurface*> CIGDoc::CollectDirectionTargets(const CVector& p1, const CVector& p2) const {
  return FindSurfacesContaining({p1, p2}, true);
}

int CIGDoc::CreateSurfaceFromPrismContainingEntity(int docId, int handle, int toolData, bool report,
                                                   int* prismHandle) {
  const CEntity* entity = m_layers.FindEntity(handle);
  if (!entity) return 0;
  int space = 0;
  std::unique_ptr<CSurface> surface = MakeSurfaceFromSpaceAround(docId, *entity, space);
  if (!surface) return 0;
  // The space is reported before the surface is added, so the caller may get it even when the
  // result is 0. It can itself be 0 when the surface came from the entity's box.
  if (prismHandle) *prismHandle = space;
  surface->SetToolData(toolData);
  const int made = AddEntity(surface.get(), report, nullptr, 0);
  // A handle other than 0 means the document has taken the surface over, so the pointer is let go;
  // on 0 it is still owned here and deleted.
  if (made) surface.release();
  return made;
}

// Takes the first space round the entity's centre that has no surface yet, and falls back to a
// rectangle round the entity. Spaces come from the associated document, while existing surfaces
// are looked up in this one.
std::unique_ptr<CSurface> CIGDoc::MakeSurfaceFromSpaceAround(int docId, const CEntity& entity, int& spaceHandle) {
  spaceHandle = 0;
  CIGDoc* associated = FindAssociatedDoc(docId);
  if (!associated) return nullptr;
  CEntsGroup spaces, surfaces;
  associated->m_layers.CollectEntitiesOfKindInFlaggedLayers(spaces, kSpaces, layer_flags::kCalculation);
  m_layers.CollectEntitiesOfKind(surfaces, entity_kinds::kSurface);
  const std::vector<CEntity*> existing = surfaces.Entities();
  for (const CEntity* candidate : spaces.Entities()) {
    const auto* prism = dynamic_cast<const CPrism*>(candidate);
    if (!prism || prism->GetVertexCount() <= 2 || !prism->ContainsEntityCentre(entity, kSpaceTolerance)) continue;
    // Noted before the duplicate test on purpose of the fallback: if spaces 12 and 15 both contain
    // the centre and both have their surface, 15 remains here and gives the rectangle its level.
    spaceHandle = prism->GetHandle();
    if (SurfaceAlreadyThere(existing, *prism)) continue;
    return std::make_unique<CSurface>(prism->GetBase(), prism->GetVertexCount(), prism->GetNormalRef(),
                                      prism->GetElevation());
  }
  return BoxSurface(entity, dynamic_cast<const CPrism*>(associated->m_layers.FindEntity(spaceHandle)));
}

// A surface passed in is used as it is, without testing the polygon against it. Otherwise the
// search prefers a selected one, and the search argument limits it to what is shown.
CSurface* CIGDoc::CreateShaft(const std::vector<CVector>& polygon, CSurface* surface, bool search) {
  if (int(polygon.size()) < kLeastPolygon) return nullptr;
  if (!surface) surface = FirstSelectedOrFirst(FindSurfacesContaining(polygon, search));
  if (!surface) return nullptr;
  // The surface is registered for undo before the shaft changes it; the other edits here keep the
  // same order.
  AddObjectToUndoAction(surface);
  surface->AddShaft(polygon);
  if (surface->IsSelected()) ViewListsDirty() |= redraw::kSelection;
  RebuildMarkedEntities(1);
  if (TakesPartInCalculation(*surface)) m_docFlags |= kDocResultsOutOfDate;
  SetModifiedFlag();
  return surface;
}

// Ties the load to the surface's normal, plane and pointer but adds it neither to the document nor
// to the surface. The caller owns the result and has to do both.
std::unique_ptr<CSLoad> CIGDoc::CreateSLoadOnSurface(CSurface& surface, const std::vector<CVector>& polygon,
                                                     bool areaLoad) {
  AddObjectToUndoAction(&surface);
  auto load = std::make_unique<CSLoad>(surface.GetNormalVector(), polygon, areaLoad, surface.GetPlaneD());
  load->SetSurface(&surface);
  return load;
}

std::unique_ptr<CSLoad> CIGDoc::AddSurfaceLoad(const std::vector<CVector>& polygon, bool areaLoad) {
  CSurface* surface = FirstSelectedOrFirst(FindSurfacesContaining(polygon, true));
  return surface ? CreateSLoadOnSurface(*surface, polygon, areaLoad) : nullptr;
}

// Points holds three values for each point, so count = 3 needs nine doubles and the last point is
// read from 6, 7 and 8.
int CIGDoc::CreateSLoad(int surfaceHandle, int count, const double* points, const CVector& load, DWORD flags,
                        int toolData, bool report) {
  if (count < 1 || !points) return 0;
  std::vector<CVector> polygon;
  for (int i = 0; i < count; ++i) polygon.emplace_back(points[3 * i], points[3 * i + 1], points[3 * i + 2]);
  // Hidden surfaces are searched as well, since the host addresses them by handle and not by what
  // is on screen.
  const std::vector<CSurface*> found = FindSurfacesContaining(polygon, false);
  CSurface* surface = nullptr;
  // Handle 0 accepts the first surface that contains the polygon. Any other handle must be among
  // those found, so a named surface that does not contain the polygon gives 0.
  for (CSurface* candidate : found)
    if (!surfaceHandle || candidate->GetHandle() == surfaceHandle) {
      surface = candidate;
      break;
    }
  if (!surface) return 0;
  std::unique_ptr<CSLoad> made = CreateSLoadOnSurface(*surface, polygon, count > 2 && (flags & kAreaLoadFlag));
  // The vector's length serves as all three values: a load of (0, 0, -5) is set with 5, 5 and 5.
  const double modulus = load.Length();
  made->SetLoad(load, modulus, modulus, modulus);
  made->SetToolData(toolData);
  const int handle = AddEntity(made.get(), report, nullptr, 0);
  if (!handle) return 0;
  // Ownership passes on only after AddEntity has given a handle; before that, a return deletes the
  // load.
  surface->AddSurfaceLoad(made.release());
  return handle;
}

// The load keeps one kind of values: the host's kind changes nothing.
bool CIGDoc::SetSLoadModules(int handle, const CVector& direction, double m1, double m2, double m3, int) {
  auto* load = dynamic_cast<CSLoad*>(m_layers.FindEntity(handle));
  if (!load) return false;
  // An unchanged load counts as success but leaves no undo step and does not mark the document
  // modified.
  if (load->IsSameLoad(direction, m1, m2, m3)) return true;
  AddObjectToUndoAction(load);
  load->SetLoad(direction, m1, m2, m3);
  SetModifiedFlag();
  return true;
}

// Returns how many surfaces accepted the segment as their axis. Those that refuse are skipped and
// the rest still change.
int CIGDoc::SetSurfaceDirections(const std::vector<CSurface*>& surfaces, const CVector& p1, const CVector& p2) {
  int count = 0;
  for (CSurface* surface : surfaces) {
    AddObjectToUndoAction(surface);
    if (!surface->SetAxisFromSegment(p1, p2)) continue;
    if (TakesPartInCalculation(*surface)) m_docFlags |= kDocResultsOutOfDate;
    ++count;
  }
  // Redrawing and the modified flag wait until the loop is over, so they happen once, and not at
  // all when no surface changed.
  if (count > 0) {
    SetModifiedFlag();
    ViewListsDirty() |= redraw::kSelection;
    RebuildMarkedEntities(1);
  }
  return count;
}

// A selection narrows the targets: of three surfaces under the segment with one selected, only
// that one turns. With none selected, all three do.
int CIGDoc::CreateDirection(const CVector& p1, const CVector& p2) {
  std::vector<CSurface*> targets = CollectDirectionTargets(p1, p2);
  std::vector<CSurface*> selected;
  std::copy_if(targets.begin(), targets.end(), std::back_inserter(selected),
               [](const CSurface* s) { return s->IsSelected(); });
  return SetSurfaceDirections(selected.empty() ? targets : selected, p1, p2);
}

// The surface must be shown and contain both points as well as carry the handle; otherwise, or if
// it refuses the axis, the answer is 0.
int CIGDoc::CreateDirectionEx(int handle, const CVector& p1, const CVector& p2) {
  for (CSurface* surface : CollectDirectionTargets(p1, p2))
    if (surface->GetHandle() == handle) return SetSurfaceDirections({surface}, p1, p2) ? handle : 0;
  return 0;
}

// The panel knows its surface through AttachToSurface, but it is not yet in the document: the
// caller receives it and owns it.
std::unique_ptr<CSurfaceContainedAbacus> CIGDoc::CreateUserAbacus(CSurface& surface,
                                                                  const std::vector<CVector>& polygon) {
  AddObjectToUndoAction(&surface);
  auto panel = std::make_unique<CSurfaceContainedAbacus>(surface.GetNormalVector(), surface.GetPlaneD(), polygon);
  panel->SetFlags(kUserPanelFlags, true);
  panel->AttachToSurface(&surface);
  return panel;
}

std::unique_ptr<CSurfaceContainedAbacus> CIGDoc::AddSurfaceAbacus(const std::vector<CVector>& polygon) {
  const std::vector<CSurface*> found = FindSurfacesContaining(polygon, true);
  if (found.empty()) return nullptr;
  // The order of preference is a selected surface with cells, then a selected one without, then
  // the first found.
  CSurface* chosen = nullptr;
  for (CSurface* surface : found)
    if (surface->IsSelected() && surface->HasCells()) {
      chosen = surface;
      break;
    }
  if (!chosen)
    for (CSurface* surface : found)
      if (surface->IsSelected()) chosen = surface;
  return CreateUserAbacus(chosen ? *chosen : *found.front(), polygon);
}

// Generates the automatic panels of each surface that has cells, replaces the old ones and selects
// the new. Other entities in the list are skipped. The count returned is of panels, not surfaces.
int CIGDoc::CreateAbacus(const std::vector<CEntity*>& surfaces, int toolData) {
  CEntsGroup replaced;
  std::vector<CObject*> made;
  for (CEntity* entity : surfaces) {
    auto* surface = dynamic_cast<CSurface*>(entity);
    if (!surface || !surface->HasCells()) continue;
    CEntsGroup removed, created;
    surface->GenerateAutomaticAbaci(removed, created);
    for (CEntity* old : removed.Entities()) replaced.Add(old);
    for (CEntity* panel : created.Entities()) {
      panel->SetToolData(toolData);
      if (auto* contained = dynamic_cast<CSurfaceContained*>(panel)) contained->AttachToSurface(surface);
      made.push_back(panel);
    }
  }
  // Handles are read out first, while the old panels still exist; the removal then works from
  // numbers alone.
  std::vector<int> handles;
  for (const CEntity* old : replaced.Entities()) handles.push_back(old->GetHandle());
  if (!handles.empty()) RemoveEntityList(handles.data(), int(handles.size()));
  // The selection is replaced only when panels were made; otherwise the user's selection stays.
  if (!made.empty()) {
    AddContainedEntities(made);
    ClearSelection(0);
    RefreshPanels();
    for (CObject* panel : made) m_selection.AddEntity(static_cast<CEntity*>(panel));
  }
  RebuildMarkedEntities(1);
  UpdateAllViews(nullptr);
  return int(made.size());
}

// An unknown handle and an entity that is no surface both end here with 0, before anything is
// redrawn.
int CIGDoc::CreateSurfaceContainedAbacus(int handle, int toolData) {
  CEntity* surface = m_layers.FindEntity(handle);
  if (!dynamic_cast<CSurface*>(surface)) return 0;
  return CreateAbacus({surface}, toolData);
}
