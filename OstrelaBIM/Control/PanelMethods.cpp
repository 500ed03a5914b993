// The automation methods that open the statistics, run the clipboard commands, renumber the nodes
// and ask the model view for its print preview. The print preview works on the frame and the main
// document; the others on the active document.
#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Render/IGFrame.h"
#include "OstrelaBIM/Render/IGView.h"

namespace {

constexpr UINT kPrintPreviewCommand = 57609;
constexpr int kPasteTool = 34;

BOOL StatisticsDialog(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  if (!document) return FALSE;
  document->StatisticsDialog(&control);
  return TRUE;
}

BOOL PrintPreview(COstrelaBIMCtrl& control) {
  CIGFrame* frame = control.Frame();
  auto* view = frame ? dynamic_cast<CIGView*>(frame->GetActiveView()) : nullptr;
  if (!view) return FALSE;
  view->SendMessage(WM_COMMAND, kPrintPreviewCommand, 0);
  return TRUE;
}

// FALSE when the clipboard could not take the selection: then nothing is removed either.
BOOL EditCut(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->EditCut();
}

// The paste tool places what the clipboard holds where the user clicks; TRUE whatever it holds.
BOOL EditPaste(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  if (!document) return FALSE;
  document->SetCurrentTool(kPasteTool, 1);
  return TRUE;
}

SHORT SortNodesEx(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->m_layers.SortNodes(0) : 0;
}

BOOL SortNodes(COstrelaBIMCtrl& control) { return SortNodesEx(control) != 0; }

const bim::MethodBinding kMethods[] = {
    BIM_METHOD(6, StatisticsDialog),
    BIM_METHOD(42, PrintPreview),
    BIM_METHOD(58, SortNodes),
    BIM_METHOD(131, EditCut),
    BIM_METHOD(132, EditPaste),
    BIM_METHOD(220, SortNodesEx),
};

}  // namespace

std::span<const bim::MethodBinding> bim::PanelMethods() { return kMethods; }
