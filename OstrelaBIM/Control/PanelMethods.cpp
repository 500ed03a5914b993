// The automation methods that open the statistics, run the clipboard commands, renumber the nodes,
// show the floating tool bar's pages, lock the views' drawing and ask the model view for its print
// preview. The print preview and the bar work on the frame, the lock on the main document; the
// others on the active document.
#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Render/IGFrame.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Ui/FloatingBarDialog.h"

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

// The frame's floating tool bar with its window; null without a frame or bar.
CFloatingBarDialog* FloatingBarOf(COstrelaBIMCtrl& control) {
  CIGFrame* frame = control.Frame();
  CFloatingBar* bar = frame ? frame->FloatingBar() : nullptr;
  auto* dialog = bar ? dynamic_cast<CFloatingBarDialog*>(bar->Window()) : nullptr;
  return dialog && dialog->GetSafeHwnd() ? dialog : nullptr;
}

bool IsPageShown(CFloatingBarDialog& bar, int tab) {
  return bar.IsWindowVisible() && bar.Tabs().GetCurSel() == tab;
}

template <int Tab>
BOOL IsPageVisible(COstrelaBIMCtrl& control) {
  CFloatingBarDialog* bar = FloatingBarOf(control);
  return bar && IsPageShown(*bar, Tab);
}

// The page shown is hidden with its bar; any other is brought up on the bar, shown if it was hidden.
template <int Tab>
BOOL TogglePage(COstrelaBIMCtrl& control) {
  CFloatingBarDialog* bar = FloatingBarOf(control);
  if (!bar) return FALSE;
  if (IsPageShown(*bar, Tab)) {
    bar->ShowWindow(SW_HIDE);
    return TRUE;
  }
  bar->Tabs().SelectTab(Tab);
  bar->UpdateCaption();
  if (!bar->IsWindowVisible()) bar->ShowWindow(SW_SHOW);
  return TRUE;
}

// Locked views draw nothing; unlocked they draw again at once.
BOOL LockDrawing(COstrelaBIMCtrl& control, SHORT bLock) {
  CIGDoc* document = control.MainDocument();
  if (!document) return FALSE;
  const std::vector<CIGView*> views = DocumentViews(document);
  SetDocumentViewsFlag(views, bLock != 0);
  if (!bLock)
    for (CIGView* view : views) view->Invalidate(FALSE);
  return TRUE;
}

const bim::MethodBinding kMethods[] = {
    BIM_METHOD(6, StatisticsDialog),
    BIM_METHOD(42, PrintPreview),
    BIM_METHOD(52, IsPageVisible<CFloatingBarDialog::kProperties>),
    BIM_METHOD(53, TogglePage<CFloatingBarDialog::kProperties>),
    BIM_METHOD(58, SortNodes),
    BIM_METHOD(112, IsPageVisible<CFloatingBarDialog::kLighting>),
    BIM_METHOD(113, TogglePage<CFloatingBarDialog::kLighting>),
    BIM_METHOD(131, EditCut),
    BIM_METHOD(132, EditPaste),
    BIM_METHOD(220, SortNodesEx),
    BIM_METHOD(257, IsPageVisible<CFloatingBarDialog::kDynamicView>),
    BIM_METHOD(258, TogglePage<CFloatingBarDialog::kDynamicView>),
    BIM_METHOD(360, IsPageVisible<CFloatingBarDialog::kShadow>),
    BIM_METHOD(361, TogglePage<CFloatingBarDialog::kShadow>),
    BIM_METHOD(485, LockDrawing),
};

}  // namespace

std::span<const bim::MethodBinding> bim::PanelMethods() { return kMethods; }
