// The tools of the 3D view by their ids: whether one may start, their names, data, flags and
// default heights, the pointer's offset from the current tool's base point, and any command of
// the control run, tested and checked by its id.
#include <cmath>

#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Document/Tool.h"

namespace {

// Serves the tool and command calls of the control by looking up a document for each call and
// passing the request on. The lookups start from the active document, except in
// GetToolCurrentModArg, which reads the current tool of the main document. Some calls go to the
// document with the tool's id, others fetch the CTool first and act on it. A missing document or
// tool answers FALSE, an empty string, 0 or -1 instead of raising an error. The table at the end
// ties each function to its method number.
CIGDoc* Document(COstrelaBIMCtrl& control) { return control.ActiveDocument(); }

CTool* ToolOf(COstrelaBIMCtrl& control, LONG nTool) {
  CIGDoc* document = Document(control);
  return document ? document->GetTool(int(nTool)) : nullptr;
}

// Ids above 96 are refused before the document is asked, while 96 itself still reaches it. Lower
// ids, negative ones included, are left to the document to judge.
BOOL CanSelectTool(COstrelaBIMCtrl& control, LONG nTool) {
  CIGDoc* document = Document(control);
  return document && nTool <= 96 && document->CanSelectTool(int(nTool));
}

BOOL SetToolName(COstrelaBIMCtrl& control, LONG nTool, const CString& strName) {
  CIGDoc* document = Document(control);
  return document && document->SetToolName(int(nTool), strName);
}

CString GetToolName(COstrelaBIMCtrl& control, LONG nTool) {
  CIGDoc* document = Document(control);
  return document ? document->GetToolName(int(nTool)) : CString();
}

BOOL SetToolData(COstrelaBIMCtrl& control, LONG nTool, LONG dwData) {
  CIGDoc* document = Document(control);
  return document && document->SetToolData(int(nTool), dwData);
}

// Zero is also the answer when there is no document or no such tool.
LONG GetToolData(COstrelaBIMCtrl& control, LONG nTool) {
  CTool* tool = ToolOf(control, nTool);
  return tool ? tool->GetToolData() : 0;
}

// TRUE tells that the tool was found, not that the flag had a different state before.
BOOL SetToolFlagState(COstrelaBIMCtrl& control, LONG nTool, LONG nFlags, BOOL bState) {
  CTool* tool = ToolOf(control, nTool);
  if (!tool) return FALSE;
  tool->SetFlagState(DWORD(nFlags), bState != 0);
  return TRUE;
}

BOOL GetToolFlagState(COstrelaBIMCtrl& control, LONG nTool, LONG nFlags) {
  CTool* tool = ToolOf(control, nTool);
  return tool && tool->GetFlagState(DWORD(nFlags));
}

// No document answers -1 here, not the 0 that GetToolData and GetToolCopyHandle give.
LONG GetToolCategory(COstrelaBIMCtrl& control, LONG nTool) {
  CIGDoc* document = Document(control);
  return document ? document->GetToolCategory(int(nTool)) : -1;
}

LONG GetToolCopyHandle(COstrelaBIMCtrl& control) {
  CIGDoc* document = Document(control);
  return document ? document->GetToolCopyHandle() : 0;
}

// A value that fails IsModelValue is refused before the tool is touched, so the earlier default
// stays.
BOOL SetToolDefaultHeight(COstrelaBIMCtrl& control, LONG nTool, double dHeight) {
  CTool* tool = ToolOf(control, nTool);
  if (!tool || !bim::IsModelValue(dHeight)) return FALSE;
  tool->SetDefaultHeight(dHeight);
  return TRUE;
}

BOOL SetToolDefaultElevation(COstrelaBIMCtrl& control, LONG nTool, double dElevation) {
  CTool* tool = ToolOf(control, nTool);
  if (!tool || !bim::IsModelValue(dElevation)) return FALSE;
  tool->SetDefaultElevation(dElevation);
  return TRUE;
}

// Length, plan angle and elevation angle of the pointer's offset from the base point.
BOOL GetToolCurrentModArg(COstrelaBIMCtrl& control, double* pModArgsXYZ, double*, double*, double*) {
  CIGDoc* document = control.MainDocument();
  const CTool* tool = document ? document->GetTool(document->CurrentToolId()) : nullptr;
  // The two points are read only while the tool is in progress.
  if (!tool || !tool->IsInProgress()) return FALSE;
  const CVector d = tool->GetCursorPoint() - tool->GetBasePoint();
  const double offset[3] = {d.x, d.y, d.z};
  // A null offset has no direction to measure, so the call fails before anything is written and
  // the host's array keeps its contents.
  if (bim::IsNullVector(offset)) return FALSE;
  // A null array is accepted: the answer then tells only whether there is an offset to measure.
  if (pModArgsXYZ) {
    // Needs room for three doubles; the angles are in radians. An offset of (3, 4, 12) gives the
    // length 13, the plan angle atan2(4, 3), about 0.927, and the elevation atan2(12, 5), about
    // 1.176.
    pModArgsXYZ[0] = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    pModArgsXYZ[1] = std::atan2(d.y, d.x);
    pModArgsXYZ[2] = std::atan2(d.z, std::sqrt(d.x * d.x + d.y * d.y));
  }
  return TRUE;
}

// Without a 3D view in the pane the document takes its active view.
BOOL ExecuteCommand(COstrelaBIMCtrl& control, LONG nIDCommand, LONG nPane) {
  CIGDoc* document = Document(control);
  return document && document->ExecuteCommand(UINT(nIDCommand), control.PaneView(nPane));
}

// Resolves the pane as ExecuteCommand does, so the test concerns the view the command would get.
BOOL CanExecuteCommand(COstrelaBIMCtrl& control, LONG nIDCommand, LONG nPane) {
  CIGDoc* document = Document(control);
  return document && document->CanExecuteCommand(UINT(nIDCommand), control.PaneView(nPane));
}

BOOL IsCommandChecked(COstrelaBIMCtrl& control, LONG nIDCommand, LONG nPane) {
  CIGDoc* document = Document(control);
  return document && document->IsCommandChecked(UINT(nIDCommand), control.PaneView(nPane));
}

constexpr bim::MethodBinding kMethods[] = {
    BIM_METHOD(1101, CanSelectTool),
    BIM_METHOD(1103, SetToolName),
    BIM_METHOD(1104, GetToolName),
    BIM_METHOD(1105, SetToolData),
    BIM_METHOD(1106, GetToolData),
    BIM_METHOD(1107, SetToolFlagState),
    BIM_METHOD(1108, GetToolFlagState),
    BIM_METHOD(1109, GetToolCategory),
    BIM_METHOD(1110, GetToolCopyHandle),
    BIM_METHOD(1111, SetToolDefaultHeight),
    BIM_METHOD(1112, SetToolDefaultElevation),
    BIM_METHOD(1120, GetToolCurrentModArg),
    BIM_METHOD(1161, ExecuteCommand),
    BIM_METHOD(1162, CanExecuteCommand),
    BIM_METHOD(1163, IsCommandChecked),
};

}  // namespace

// The span points into the constant table, which lives as long as the module, so it can be kept
// without a copy.
std::span<const bim::MethodBinding> bim::ToolMethods() { return kMethods; }
