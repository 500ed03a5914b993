// Projecting the selected nodes and block references onto the first selected surface or wall,
// announced to the host as the move tool.
#include <cmath>

#include "OstrelaBIM/Document/HandleSet.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "Platform/Core/Module.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr DWORD kSurfacesAndWalls = 0x100 | 0x100000;
constexpr DWORD kNodesAndBlockReferences = 0x4 | 0x800;
constexpr DWORD kBars = 0x8;
constexpr DWORD kSynchronised = 0x400, kReadOnly = 0x100;
constexpr DWORD kProjectionRedraw = 0x2 | 0x8 | 0x10 | 0x20;
constexpr UINT kAskOrthogonal = 13233, kAskVertical = 13234, kNothingToProject = 13235;
constexpr char kOperationLabel[] = "proyectar sobre plano";
constexpr char kResultFormat[] = "Elementos desplazados:\n - %d nudos\n - %d referencias de bloque";

const char* ProjectionText(UINT id) {
  if (const char* text = kv::LoadModuleString(id)) return text;
  switch (id) {
    case kAskOrthogonal:
      return "¿Desea proyectar ortogonalmente los nudos seleccionados en la primera superficie seleccionada?";
    case kAskVertical:
      return "¿Desea proyectar verticalmente los nudos seleccionados en la primera superficie seleccionada?";
    default:
      return "No se han encontrado elementos para proyectar";
  }
}

// Where the point lands: its foot on the plane, or the plane straight above or below it; false
// when a vertical line never meets the plane.
bool ProjectedPoint(const CPlane& plane, const CVector& p, bool vertical, CVector& target) {
  if (!vertical) {
    target = plane.ProjectPoint(p);
    return true;
  }
  const CVector n = plane.Normal();
  const double w = n.z;
  if (std::abs(w) <= 1e-8) return false;
  const double t = -(n.x * p.x + n.y * p.y + n.z * p.z + plane.d) / w;
  target = CVector(p.x, p.y, p.z + t);
  return true;
}

}  // namespace

bool CIGDoc::ProjectNodesOnSurface(const int* mode) {
  const bool vertical = mode && *mode != 0;
  CEntsGroup hosts;
  m_selection.CollectOfKinds(hosts, kSurfacesAndWalls);
  if (hosts.GetSize() == 0) return false;
  CPlane plane;
  hosts.GetAt(0)->GetPlane(plane, 0);

  // The selected nodes and block references, then the nodes at both ends of the selected bars.
  CEntsGroup selected, bars;
  m_selection.CollectOfKinds(selected, kNodesAndBlockReferences);
  m_selection.CollectOfKinds(bars, kBars);
  std::vector<CEntity*> candidates;
  CHandleSet seen(std::size_t(selected.GetSize() + 2 * bars.GetSize()));
  const auto consider = [&](CEntity* entity) {
    if (!entity || !seen.Insert(entity->GetHandle())) return;
    if (entity->TestFlags(kSynchronised) || entity->TestFlags(kReadOnly) || entity->IsInPlane(plane)) return;
    candidates.push_back(entity);
  };
  for (CEntity* entity : selected.Entities()) consider(entity);
  for (const CEntity* bar : bars.Entities())
    if (bar->IsBar())
      for (int end = 0; end < 2; ++end) consider(m_layers.FindNode(bar->LineQuery15(end)));
  if (candidates.empty()) {
    AfxMessageBox(ProjectionText(kNothingToProject), MB_OK | MB_ICONINFORMATION);
    return false;
  }
  if (AfxMessageBox(ProjectionText(vertical ? kAskVertical : kAskOrthogonal), MB_YESNO | MB_ICONQUESTION) != IDYES)
    return false;

  CString previousName;
  CTool* moveTool = AnnounceOperation(kOperationLabel, previousName);
  if (!moveTool) return true;
  int nodes = 0, references = 0;
  for (CEntity* entity : candidates) {
    CVector p, target;
    if (!entity->GetPoint(0, p) || !ProjectedPoint(plane, p, vertical, target)) continue;
    if (entity->IsNode()) {
      // The node goes, and the ends of the elements on it with it.
      AddObjectToUndoAction(entity);
      if (!entity->MovePoint(p, target)) continue;
      entity->UpdateDisplayList();
      for (int i = 0; i < entity->NodeQuery8(); ++i)
        if (CEntity* element = m_layers.FindEntity(entity->NodeQuery9(i))) {
          AddObjectToUndoAction(element);
          element->MovePoint(p, target);
          element->UpdateDisplayList();
        }
      ++nodes;
      continue;
    }
    AddObjectToUndoAction(entity);
    CMat4x4 translation;
    translation.m[3][0] = target.x - p.x, translation.m[3][1] = target.y - p.y, translation.m[3][2] = target.z - p.z;
    entity->Transform(translation);
    entity->UpdateDisplayList();
    ++references;
  }
  m_layers.UpdateAllEntityRelationships();
  UpdateAllViews(nullptr);
  ViewListsDirty() |= kProjectionRedraw;
  // The tool takes its own name again, not the one it had.
  EndOperation(moveTool, CString(), nodes + references > 0);
  CString result;
  result.Format(kResultFormat, nodes, references);
  AfxMessageBox(result, MB_OK | MB_ICONINFORMATION);
  return true;
}
