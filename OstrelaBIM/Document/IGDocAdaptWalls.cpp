// Command "Adaptar cerramientos a espacios": the vertices of the enclosures (walls and surfaces of
// the calculation layers) that lie close to a corner of a space (a prism of the calculation
// layers) move onto that corner.
#include <map>

#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// Snaps wall and surface vertices to nearby prism corners. The command gathers candidates from the
// layers and the selection, asks for the settings in a dialog and hands two lists to
// AdaptWallsToSpaces. That method builds one list of corners and, for each enclosure, a map from
// vertex index to corner index. The indices have a meaning only with that same list, so both go
// together to the move.
constexpr DWORD kSpaces = 0x1200, kEnclosures = 0x100100;
constexpr DWORD kCalculationResultsStale = 0x8000;
constexpr double kTolerance = 1e-8;
constexpr char kLabel[] = "adaptar cerramientos a espacios";

// Kept while the program runs.
struct CAdaptOptions {
  double distance = 0.15;
  bool selectModified = true;
};
CAdaptOptions& Options() {
  static CAdaptOptions options;
  return options;
}

// The owner has to be a layer itself: an entity with no owner, or owned by something else, is
// refused.
bool OnCalculationLayer(const CEntity& entity) {
  const auto* layer = dynamic_cast<const CLayer*>(entity.GetOwner());
  return layer && layer->IsCalculationLayer();
}

std::vector<CVector> VerticesOf(const CEntity& entity) {
  std::vector<CVector> vertices;
  for (int i = 0; i < entity.GetPointCount(); ++i) {
    CVector vertex;
    if (entity.GetPoint(i, vertex)) vertices.push_back(vertex);
  }
  return vertices;
}

// The corners of every space, base and top of each vertex in turn.
std::vector<CVector> CornersOf(const std::vector<CEntity*>& spaces) {
  std::vector<CVector> corners;
  for (const CEntity* space : spaces)
    if (const auto* prism = dynamic_cast<const CPrism*>(space))
      for (int i = 0; i < prism->GetVertexCount(); ++i)
        for (const bool top : {false, true}) {
          CVector corner;
          if (prism->GetVertexAtLevel(i, top, corner)) corners.push_back(corner);
        }
  return corners;
}

// Vertex index to the nearest corner nearer than the distance; a vertex already on a corner stays.
std::map<int, int> CouplingsOf(const std::vector<CVector>& vertices, const std::vector<CVector>& corners,
                               double distance) {
  std::map<int, int> couplings;
  for (int v = 0; v < int(vertices.size()); ++v) {
    double best = distance;
    int target = -1;
    for (int c = 0; c < int(corners.size()); ++c) {
      const double gap = vertices[std::size_t(v)].Distance(corners[std::size_t(c)]);
      // A corner at the vertex itself cancels a target found earlier and ends the search, so the
      // vertex is not pulled away to a neighbouring corner.
      if (gap <= kTolerance) {
        target = -1;
        break;
      }
      // With a distance of 0.15 and gaps of 0.12, 0.10 and 0.10 the second corner wins: a tie
      // keeps the earlier one, which also settles corners that several spaces share. A gap of
      // exactly 0.15 is too far.
      if (gap < distance - kTolerance && gap < best - kTolerance) best = gap, target = c;
    }
    if (target >= 0) couplings[v] = target;
  }
  return couplings;
}

}  // namespace

bool CIGDoc::AdaptWallsToSpacesCommand(CWnd* parent) {
  const auto collect = [](const std::vector<CEntity*>& from, DWORD kinds) {
    std::vector<CEntity*> kept;
    for (CEntity* entity : from)
      if (entity->IsKindInMask(&kinds) && OnCalculationLayer(*entity)) kept.push_back(entity);
    return kept;
  };
  std::vector<CEntity*> all, selected;
  for (CLayer* layer : m_layers.GetLayersInOrder())
    layer->VisitEntities([&](CEntity* entity) {
      all.push_back(entity);
      return true;
    });
  for (int handle : m_selection.GetSelectionOrder())
    if (CEntity* entity = m_layers.FindEntity(handle)) selected.push_back(entity);
  const std::vector<CEntity*> spaces = collect(all, kSpaces), enclosures = collect(all, kEnclosures);
  const std::vector<CEntity*> selectedSpaces = collect(selected, kSpaces);
  const std::vector<CEntity*> selectedEnclosures = collect(selected, kEnclosures);

  CAdaptWallsFields fields;
  fields.distance = Options().distance;
  fields.selectModified = Options().selectModified;
  // Working on the selection alone is offered, and preset, only if it holds at least one space and
  // one enclosure; otherwise one of the lists would be empty.
  fields.selectedOnlyOffered = fields.selectedOnly = !selectedSpaces.empty() && !selectedEnclosures.empty();
  IDocumentDialogs* dialogs = DocumentDialogs();
  // Leaving here on a cancelled dialog keeps the remembered settings as they were.
  if (!dialogs || !dialogs->AdaptWallsToSpaces(parent, fields)) return false;
  // Has to be stored before the call below, since AdaptWallsToSpaces takes no distance of its own
  // and reads it from Options().
  Options().distance = fields.distance;
  Options().selectModified = fields.selectModified;
  if (fields.selectedOnlyOffered && fields.selectedOnly) return AdaptWallsToSpaces(selectedSpaces, selectedEnclosures);
  return AdaptWallsToSpaces(spaces, enclosures);
}

bool CIGDoc::AdaptWallsToSpaces(const std::vector<CEntity*>& spaces, const std::vector<CEntity*>& enclosures) {
  if (spaces.empty() || enclosures.empty()) return false;
  const std::vector<CVector> corners = CornersOf(spaces);
  CString previousName;
  if (CTool* moveTool = AnnounceOperation(kLabel, previousName)) moveTool->SetName(previousName);

  int movedVertices = 0;
  CEntsGroup changed;
  for (CEntity* enclosure : enclosures) {
    const std::map<int, int> couplings = CouplingsOf(VerticesOf(*enclosure), corners, Options().distance);
    if (couplings.empty()) continue;
    // Recorded before the move so that undo holds the old position. Enclosures without couplings
    // have already been passed over and stay out of the undo action.
    AddObjectToUndoAction(enclosure);
    // The openings follow their wall, so they are recorded too, provided the layers find that very
    // object under its handle.
    if (const auto* wall = dynamic_cast<const CWall*>(enclosure))
      for (const CEntity* opening : wall->GetOpenings())
        if (m_layers.FindEntity(opening->GetHandle()) == opening) AddObjectToUndoAction(opening);
    // Each enclosure moves its own vertices: a wall its base points (its openings follow), a
    // surface its contour.
    if (auto* wall = dynamic_cast<CWall*>(enclosure)) {
      // A wall that refuses the move is left out of the count, the report and the new selection.
      if (!wall->MoveBasePoints(couplings, corners)) continue;
    } else {
      auto* surface = dynamic_cast<CSurface*>(enclosure);
      if (!surface || !surface->MoveVertices({couplings.begin(), couplings.end()}, corners)) continue;
      surface->UpdateDisplayList();
    }
    // Counts vertices, not enclosures: a wall with 2 couplings and a surface with 3 are reported
    // as 5 vertices of 2 enclosures.
    movedVertices += int(couplings.size());
    changed.Add(enclosure);
  }
  // Reached when no vertex was near enough or the moves were refused. The document is not marked
  // as modified and the selection stays.
  if (changed.GetSize() == 0) {
    NotifyOperationFailed(tool_ids::kMove);
    AfxMessageBox("Ningún cerramiento cumple las condiciones para modificar sus vértices", MB_OK);
    return false;
  }
  ReportToolDone(tool_ids::kMove);
  UpdateAllViews(nullptr);
  // Added with OR so that the other document flags survive.
  m_docFlags |= kCalculationResultsStale;
  SetModifiedFlag();
  // The modified enclosures replace the earlier selection, including one that the command worked
  // from.
  if (Options().selectModified) {
    ClearSelection(1);
    const int redraw = 1;
    SelectEntities(changed, &redraw);
  }
  CString report;
  report.Format("Se han movido %d vértice%s de %d cerramiento%s a los vértices más proximos de los espacios colindantes",
                movedVertices, movedVertices == 1 ? "" : "s", changed.GetSize(), changed.GetSize() == 1 ? "" : "s");
  AfxMessageBox(report, MB_OK);
  return true;
}
