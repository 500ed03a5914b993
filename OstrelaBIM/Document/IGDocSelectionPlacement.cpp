// Changes of the selected entities' placement and look that present themselves to the host as
// the move tool: the angle of block references, the representation of scanner point clouds, and
// one block reference taking another's orientation.
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Render/ViewLists.h"

namespace {

constexpr DWORD kBlockReferences = 0x800;
constexpr DWORD kPlacementRedraw = 0x2 | 0x8 | 0x10;
constexpr char kAngleLabel[] = "Cambiar ángulo";
constexpr char kRepresentationLabel[] = "Cambiar representación";

}  // namespace

// Lends the move tool the operation's label before announcing it, so the tool carries that name
// when it is announced. The caller must put previousName back, normally through EndOperation. On
// nullptr nothing was renamed, and EndOperation must not be called, since it uses the tool
// unchecked.
CTool* CIGDoc::AnnounceOperation(const char* label, CString& previousName) {
  CTool* moveTool = GetTool(tool_ids::kMove);
  if (!moveTool) return nullptr;
  previousName = moveTool->GetName();
  moveTool->SetName(label);
  AnnounceTool(tool_ids::kMove);
  return moveTool;
}

// The tool's own name returns before the outcome is reported.
void CIGDoc::EndOperation(CTool* moveTool, const CString& previousName, bool changed) {
  moveTool->SetName(previousName);
  if (changed) ReportToolDone(tool_ids::kMove);
  else NotifyOperationFailed(tool_ids::kMove);
}

bool CIGDoc::ChangeSelectionAngle(const double* angle, const int* axis) {
  CEntsGroup references;
  m_selection.CollectOfKinds(references, kBlockReferences);
  if (references.GetSize() == 0) return false;
  CString name;
  CTool* moveTool = AnnounceOperation(kAngleLabel, name);
  if (!moveTool) return true;
  for (CEntity* reference : references.Entities()) {
    // Filed for undo before the angle changes, so the earlier placement can be restored.
    AddObjectToUndoAction(reference);
    reference->SetRotationAngle(*angle, *axis);
  }
  EndOperation(moveTool, name, true);
  ViewListsDirty() |= kPlacementRedraw;
  SetModifiedFlag();
  UpdateAllViews(nullptr);
  return true;
}

bool CIGDoc::ChangeSelectionRepresentation(const int* value) {
  const std::vector<CEntity*> clouds = SelectedScannerClouds();
  if (clouds.empty()) return false;
  CString name;
  CTool* moveTool = AnnounceOperation(kRepresentationLabel, name);
  if (!moveTool) return true;
  int changed = 0;
  for (CEntity* cloud : clouds) {
    // Clouds that already have the value are neither filed for undo nor counted. With three
    // clouds, one of them already at the value, changed ends at 2; if it ends at 0, the run is
    // reported as failed.
    if (cloud->GetRepresentation() == *value) continue;
    AddObjectToUndoAction(cloud);
    cloud->SetRepresentation(*value);
    cloud->UpdateDisplayList();
    ++changed;
  }
  EndOperation(moveTool, name, changed > 0);
  ViewListsDirty() |= kPlacementRedraw;
  SetModifiedFlag();
  UpdateAllViews(nullptr);
  return true;
}

// Works on two handles rather than the selection and does not announce the move tool. Returns 0 if
// either entity is missing or the target cannot take the orientation; the change is noted and the
// document marked modified only on success.
int CIGDoc::CopyEntityOrientation(const int* target, const int* source) {
  CEntity* to = m_layers.FindEntity(*target);
  const CEntity* from = m_layers.FindEntity(*source);
  if (!to || !from) return 0;
  AddObjectToUndoAction(to);
  if (!to->TakeOrientationOf(*from)) return 0;
  to->UpdateDisplayList();
  NoteEntityChange(to);
  SetModifiedFlag();
  return 1;
}
