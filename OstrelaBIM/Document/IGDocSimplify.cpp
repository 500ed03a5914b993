// Command "Simplificar": the selected prisms drop the superfluous vertices of their outlines, as a
// run of the move tool; each is filed for undo before it is asked.
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Document/res/OperationStrings.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "Platform/Ui/App.h"
#include "Platform/Ui/MessageBox.h"

namespace {

constexpr DWORD kPrisms = 0x200;
// Both clean-up steps of the prism: repeated vertices within the tolerance, and vertices where
// the outline does not turn.
constexpr BYTE kBothSteps = 3;
constexpr double kVertexTolerance = 0.001;
constexpr UINT kSimplifyCommand = 33121;

}  // namespace

bool CIGDoc::SimplifyPrisms(const CSelection& selection) {
  CWaitCursor wait;
  std::vector<CPrism*> prisms;
  for (int handle : selection.GetSelectionOrder()) {
    CEntity* entity = m_layers.FindEntity(handle);
    if (entity && entity->IsKindInMask(&kPrisms))
      if (auto* prism = dynamic_cast<CPrism*>(entity)) prisms.push_back(prism);
  }
  if (prisms.empty()) return false;

  CString previousName;
  if (CTool* moveTool = AnnounceOperation(SecondLineOf(kSimplifyCommand).GetString(), previousName))
    moveTool->SetName(previousName);
  CEntsGroup changed;
  for (CPrism* prism : prisms) {
    AddObjectToUndoAction(prism);
    if (prism->SimplifyBase(kBothSteps, kVertexTolerance)) {
      prism->UpdateDisplayList();
      changed.Add(prism);
    }
  }
  if (changed.GetSize() == 0) {
    NotifyOperationFailed(tool_ids::kMove);
  } else {
    ReportToolDone(tool_ids::kMove);
    UpdateAllViews(nullptr);
    SetModifiedFlag();
    ClearSelection(1);
    const int redraw = 1;
    SelectEntities(changed, &redraw);
  }
  CString report;
  report.Format("%d entidades simplificadas", changed.GetSize());
  AfxMessageBox(report, MB_OK);
  return true;
}
