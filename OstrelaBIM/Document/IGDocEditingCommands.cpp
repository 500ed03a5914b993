// Editing commands that change the selection without an interactive tool, each presented to the
// host as a run of the move tool: point order inverted, edges drawn as lines, surfaces and prisms
// made from outlines, external links reloaded, and a drawing tool primed with a selected entity.
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/RedrawBits.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Entities/ExternalLink.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "Platform/Ui/App.h"

namespace {

using namespace entity_kinds;

constexpr char kInvertLabel[] = "Invertir";
constexpr char kContourLinesLabel[] = "Crear líneas en contorno";
constexpr char kFromSelectionLabel[] = "Crear entidades a partir de la selección";
// The kinds that draw their edges as lines: circles, surfaces, prisms, 3D faces, parametric
// prisms, cylinders, spheres, parametric 3D faces and tori.
constexpr DWORD kContourKinds = 0x88033720;
constexpr DWORD kOutlineKinds = kPolyline | kSurface | kFace3D;
constexpr int kSurfaceTool = 7, kPrismTool = 11;
// A default height within kNoHeight of zero counts as not set, and the fallback replaces it.
constexpr double kFallbackPrismHeight = 3, kNoHeight = 1e-8;

// The dynamic_cast also accepts classes derived from CLine.
bool InvertsPointOrder(const CEntity& entity) {
  return dynamic_cast<const CLine*>(&entity) || entity.IsCircle() || entity.IsSurface() || entity.IsWall();
}

// The outline of a polyline or surface is its vertices; a 3D face has corner points instead.
std::vector<CVector> OutlineOf(const CEntity& entity) {
  std::vector<CVector> points;
  // The number of points gathered so far is the next index to ask for, so the loop ends when the
  // entity refuses an index.
  for (CVector point; entity.GetVertex(int(points.size()), point);) points.push_back(point);
  if (points.empty())
    for (CVector point; entity.GetPoint(int(points.size()), point);) points.push_back(point);
  return points;
}

}  // namespace

// The visitor returns true for every entity so that the walk reaches the end of the selection.
// Callers get a separate list and can work on the entities after the walk is over.
std::vector<CEntity*> CIGDoc::SelectedEntitiesWhere(const std::function<bool(const CEntity&)>& keep) const {
  std::vector<CEntity*> kept;
  m_selection.VisitEntities([&](CEntity* entity) {
    if (keep(*entity)) kept.push_back(entity);
    return true;
  });
  return kept;
}

// Everything that may change is recorded for undo before the first entity is inverted, a wall
// together with its openings. Only entities whose Invert succeeds are redrawn and reported to the
// host. If none does, the operation is ended as failed and the result is false.
bool CIGDoc::InvertSelection() {
  const std::vector<CEntity*> kept = SelectedEntitiesWhere(InvertsPointOrder);
  if (kept.empty() || !GetTool(tool_ids::kMove)) return false;
  CString previousName;
  CTool* moveTool = AnnounceOperation(kInvertLabel, previousName);
  for (const CEntity* entity : kept) {
    AddObjectToUndoAction(entity);
    if (const auto* wall = dynamic_cast<const CWall*>(entity))
      for (const CEntity* opening : wall->GetOpenings()) AddObjectToUndoAction(opening);
  }
  std::vector<int> changed;
  for (CEntity* entity : kept)
    if (entity->Invert()) {
      entity->UpdateDisplayList();
      changed.push_back(entity->GetHandle());
    }
  if (changed.empty()) {
    EndOperation(moveTool, previousName, false);
    return false;
  }
  moveTool->SetName(previousName);
  SetModifiedFlag();
  const CComVariant none{LONG(0)};
  FireHandles(host_event::kEntitiesEdited, std::move(changed), {&none, 1});
  // The bits are set before the views are updated, so that this update already finds them.
  ViewListsDirty() |= redraw::kOutlineChange;
  UpdateAllViews(nullptr);
  ReportToolDone(tool_ids::kMove);
  return true;
}

// The edges are collected before the operation is announced, so a selection that yields no edges
// returns false with nothing announced to the host.
bool CIGDoc::CreateContourLines() {
  const std::vector<CEntity*> kept = SelectedEntitiesWhere([](const CEntity& entity) {
    // IsKindInMask takes the mask by address, hence the local copy of the constant.
    const DWORD kinds = kContourKinds;
    return entity.IsKindInMask(&kinds);
  });
  if (kept.empty() || !GetTool(tool_ids::kMove)) return false;
  CWaitCursor wait;
  CObArray edges;
  for (const CEntity* entity : kept) entity->CollectEdgeLines(edges);
  if (edges.GetSize() == 0) return false;
  std::vector<CEntity*> lines;
  for (INT_PTR i = 0; i < edges.GetSize(); ++i) lines.push_back(static_cast<CEntity*>(edges[i]));
  CString previousName;
  CTool* moveTool = AnnounceOperation(kContourLinesLabel, previousName);
  AddEntities(lines, true);
  SetModifiedFlag();
  UpdateAllViews(nullptr);
  EndOperation(moveTool, previousName, true);
  return true;
}

// Makes one surface or prism from each usable outline in the selection; the source entities stay
// as they are. Any other kind makes nothing and returns false, as does an empty selection.
bool CIGDoc::CreateEntitiesFromSelection(int kind) {
  const std::vector<CEntity*> kept = SelectedEntitiesWhere([](const CEntity& entity) {
    const DWORD kinds = kOutlineKinds;
    return entity.IsKindInMask(&kinds);
  });
  if (!GetTool(tool_ids::kMove)) return false;
  const CTool* surfaceTool = GetTool(kSurfaceTool);
  const CTool* prismTool = GetTool(kPrismTool);
  double height = prismTool ? prismTool->GetDefaultHeight() : 0;
  // The test is on the absolute value: a default of -2 is kept, while 0 or a missing prism tool
  // gives 3.
  if (std::abs(height) <= kNoHeight) height = kFallbackPrismHeight;
  std::vector<CEntity*> made;
  for (const CEntity* entity : kept) {
    const std::vector<CVector> points = OutlineOf(*entity);
    // An outline needs at least three points to enclose an area, so a polyline of a single segment
    // is passed over.
    if (points.size() <= 2) continue;
    if (kind == int(kSurface)) {
      auto* surface = new CSurface(points);
      surface->SetToolData(surfaceTool ? surfaceTool->GetToolData() : 0);
      made.push_back(surface);
    } else if (kind == int(kPrism)) {
      std::unique_ptr<CPrism> prism = CreatePrism(points, true, height);
      if (!prism) continue;
      prism->SetToolData(prismTool ? prismTool->GetToolData() : 0);
      // Released into a plain pointer because the list handed to AddEntities holds surfaces and
      // prisms alike.
      made.push_back(prism.release());
    }
  }
  // Tested before the operation is announced, so a run that made nothing leaves the move tool's
  // name untouched.
  if (made.empty()) return false;
  CString previousName;
  CTool* moveTool = AnnounceOperation(kFromSelectionLabel, previousName);
  AddEntities(made, true);
  moveTool->SetName(previousName);
  SetModifiedFlag();
  UpdateAllViews(nullptr);
  ReportToolDone(tool_ids::kMove);
  return true;
}

// Looks only at the first selected entity, once CanSelectSimilar has accepted the selection. Nodes
// are refused, and so are kinds that no tool draws.
bool CIGDoc::CanCreateSimilar() const {
  if (!CanSelectSimilar()) return false;
  const CEntity* entity = m_layers.FindEntity(m_selection.GetHandleAt(0));
  return !entity->IsNodeKind() && FindToolByEntityKind(entity->GetEntityType64());
}

// Creates no entity itself: it makes the matching tool current and fills it from the selected
// entity, so what is drawn next resembles it. False means that no tool was changed.
bool CIGDoc::CreateSimilar() {
  if (!CanSelectSimilar()) return false;
  const CEntity* entity = m_layers.FindEntity(m_selection.GetHandleAt(0));
  if (entity->IsSynchronised()) return false;
  CTool* tool = FindToolByEntityKind(entity->GetEntityType64());
  if (!tool) return false;
  // Selected first: ending the tool that was current lets go of its template.
  SetCurrentTool(tool->GetToolNumber(), true);
  // The tool draws like the entity: its measures, and its properties through the template handle
  // the tool's new entities name until the tool ends.
  tool->SetParameter(*entity);
  tool->SetAuxState(DWORD(entity->GetHandle()));
  // CreateEntitiesFromSelection reads this same value from the surface and prism tools, so
  // entities it makes later can take it as well.
  tool->SetToolData(entity->GetToolData());
  return true;
}

// With nothing selected, every external link in the layers is reloaded; otherwise only the
// selected ones, and a selection without links reloads none. The result is true in all these
// cases.
bool CIGDoc::UpdateExternalLinks() {
  CEntsGroup links;
  if (m_selection.IsEmpty()) {
    m_layers.CollectEntitiesOfClass(links, RUNTIME_CLASS(CExternalLink));
  } else {
    for (CEntity* entity : SelectedEntitiesWhere([](const CEntity& e) { return e.IsExternalLink(); }))
      links.Add(entity);
  }
  for (CEntity* entity : links.Entities()) {
    auto* link = dynamic_cast<CExternalLink*>(entity);
    // A link that fails to load is skipped: its bounds and display list are not rebuilt and no
    // change is noted for it.
    if (!link || !link->Load(link->GetPathName(), 0)) continue;
    link->UpdateBoundingCube();
    link->UpdateDisplayList();
    NoteEntityChange(link);
  }
  if (links.GetSize() > 0) UpdateAllViews(nullptr);
  return true;
}
