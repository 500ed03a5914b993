// The automation methods over the state of the document and its panes: document flags and the
// modified state, the current colour and the colour table, the 3D cursor, the reference points,
// the panes' flags, work planes with their grids, and the cameras. Flags, colours, cursor and
// reference points are the active document's; work planes, grids and cameras the main one's.
#include <cstdlib>

#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/WorkPlane.h"

namespace {

// Answers a host's questions about document and pane state and applies its changes, mostly by one
// guarded call on the document. The document is fetched anew on each call and nothing is cached,
// so a call without one falls back to 0, FALSE or no effect. Work plane reads go through
// WorkPlaneOf, the grid and snap switches through the general work plane flag pair, and camera
// access through CameraPane. The colour lookup is the one method with a search of its own. The
// table at the end ties each function to its number.
constexpr short kFirstTableColour = 1, kLastTableColour = 255, kByLayerColour = 256, kBlackColour = 7;
constexpr LONG kNoColour = -1, kBlack = 0, kWhite = 0xFFFFFF;

BOOL GetFlagState(COstrelaBIMCtrl& control, LONG nFlag) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->HasDocFlags(DWORD(nFlag));
}

BOOL IsModified(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->IsModified();
}

void SetModifiedFlag(COstrelaBIMCtrl& control, SHORT bModified) {
  // Any nonzero value counts as true, including the -1 that automation hosts send.
  if (CIGDoc* document = control.ActiveDocument()) document->SetModifiedFlag(bModified != 0);
}

void SetCurrentColor(COstrelaBIMCtrl& control, SHORT nColor) {
  // The index is stored as given, so the by-layer value 256 gets through as well as table entries
  // 1 to 255.
  if (CIGDoc* document = control.ActiveDocument()) document->m_newEntityColour = nColor;
}

SHORT GetCurrentColor(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->m_newEntityColour : 0;
}

LONG GetRGBColorByIndex(COstrelaBIMCtrl& control, SHORT nColor) {
  CIGDoc* document = control.ActiveDocument();
  // The 0 returned here is also the value of black, so a caller cannot tell a refused index from a
  // black entry. The by-layer index 256 has no RGB value and gives 0 too.
  if (!document || nColor < kFirstTableColour || nColor > kLastTableColour) return 0;
  return LONG(document->m_colours.GetRGB(nColor));
}

// Ranges from 0 for equal colours to 765 for black against white. For example, (10, 20, 30) and
// (13, 18, 30) are 3 + 2 + 0 = 5 apart. The top byte of a COLORREF plays no part.
int ComponentDistance(COLORREF a, COLORREF b) {
  return std::abs(int(GetRValue(a)) - int(GetRValue(b))) + std::abs(int(GetGValue(a)) - int(GetGValue(b))) +
         std::abs(int(GetBValue(a)) - int(GetBValue(b)));
}

// The exact entry, else the nearest by the sum of the components' differences; the lowest index
// wins a tie.
SHORT GetIndexColorByRGB(COstrelaBIMCtrl& control, LONG crColor) {
  CIGDoc* document = control.ActiveDocument();
  if (!document) return 0;
  // Must come before the search: cast to a COLORREF, -1 has all three components at 255 and would
  // be matched as white.
  if (crColor == kNoColour) return kByLayerColour;
  // Black and white get fixed indices without a look at the table, so the answer stays the same
  // even if the table's entries have been changed.
  if (crColor == kBlack) return kBlackColour;
  if (crColor == kWhite) return kLastTableColour;
  SHORT nearest = kFirstTableColour;
  // Negative means no distance yet, which makes the first entry the starting candidate.
  int least = -1;
  for (short index = kFirstTableColour; index <= kLastTableColour; ++index) {
    const int distance = ComponentDistance(document->m_colours.GetRGB(index), COLORREF(crColor));
    if (distance == 0) return index;
    // The strict comparison keeps the earlier entry: distances 12, 5, 5 at indices 1, 2, 3 give
    // index 2.
    if (least < 0 || distance < least) {
      least = distance;
      nearest = index;
    }
  }
  return nearest;
}

BOOL ChooseColorDialog(COstrelaBIMCtrl& control, LONG hWnd, SHORT* nColor, SHORT bLogicColors, SHORT bCanModify) {
  CIGDoc* document = control.ActiveDocument();
  if (!document || !nColor) return FALSE;
  // The dialog works on a copy, so the host's value stays as it was when the dialog returns false.
  short colour = *nColor;
  if (!document->ChooseColorDialog(bim::HostWindow(control, hWnd), colour, bLogicColors != 0, bCanModify != 0))
    return FALSE;
  *nColor = colour;
  return TRUE;
}

// The pointer to member picks the coordinate, so the three getters share one test for the
// document. A 0 can be a real coordinate or mean that no document is open.
double CursorCoordinate(COstrelaBIMCtrl& control, double CVector::*coordinate) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->m_cursorPoint.*coordinate : 0;
}

double GetXMouseCoord(COstrelaBIMCtrl& control) { return CursorCoordinate(control, &CVector::x); }
double GetYMouseCoord(COstrelaBIMCtrl& control) { return CursorCoordinate(control, &CVector::y); }
double GetZMouseCoord(COstrelaBIMCtrl& control) { return CursorCoordinate(control, &CVector::z); }

SHORT SetRefentPoint(COstrelaBIMCtrl& control, SHORT nRefentPoint) {
  CIGDoc* document = control.ActiveDocument();
  // Hands back whatever SetSnapMode returns, or 0 without a document.
  return document ? document->SetSnapMode(nRefentPoint) : 0;
}

SHORT GetRefentPoint(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  return document ? document->GetSnapMode() : 0;
}

BOOL SetRefPointOptState(COstrelaBIMCtrl& control, LONG dwFlags, SHORT bState) {
  CIGDoc* document = control.ActiveDocument();
  if (!document) return FALSE;
  // Read before the change, because the result is the earlier state and not a sign of success.
  // FALSE means the options were not set before, or that there is no document.
  const bool before = document->HasRefPointOptions(DWORD(dwFlags));
  document->SetRefPointOptions(DWORD(dwFlags), bState != 0);
  return before;
}

BOOL GetRefPointOptState(COstrelaBIMCtrl& control, LONG dwFlags) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->HasRefPointOptions(DWORD(dwFlags));
}

BOOL ConfigAutRefPointsDialog(COstrelaBIMCtrl& control) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->ConfigAutRefPointsDialog(&control);
}

void SetAutRefPointsBit(COstrelaBIMCtrl& control, LONG nBit, SHORT bState) {
  // Only the low 16 bits of nBit count: 0x10001 acts like 1. GetAutRefPointsBit narrows the same
  // way, so the two stay in step.
  if (CIGDoc* document = control.ActiveDocument()) document->SetSnapModeBit(WORD(nBit), bState != 0);
}

BOOL GetAutRefPointsBit(COstrelaBIMCtrl& control, LONG nBit) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->HasSnapTypes(WORD(nBit));
}

BOOL GetPaneFlagState(COstrelaBIMCtrl& control, LONG nFlag, SHORT nPane) {
  CIGDoc* document = control.ActiveDocument();
  return document && document->TestPaneFlags(DWORD(nFlag), nPane);
}

// ---- Work planes and grids: the main document's panes

CWorkPlane* WorkPlaneOf(COstrelaBIMCtrl& control, SHORT nPane) {
  // The plane belongs to the document, so callers use it at once and do not keep or delete it.
  // Null stands for no document or no plane for that pane, and callers must test for it.
  CIGDoc* document = control.MainDocument();
  return document ? document->GetWorkPlane(nPane) : nullptr;
}

BOOL GetWorkPlane(COstrelaBIMCtrl& control, double* fPlane, SHORT nPane) {
  const CWorkPlane* plane = WorkPlaneOf(control, nPane);
  if (!plane || !fPlane) return FALSE;
  // Copies the four plane coefficients out, so fPlane needs room for four doubles.
  for (int i = 0; i < 4; ++i) fPlane[i] = plane->m_plane[i];
  return TRUE;
}

BOOL SetWorkPlane(COstrelaBIMCtrl& control, double* fPlane, SHORT nPane) {
  CIGDoc* document = control.MainDocument();
  return document && fPlane && document->SetWorkPlane(fPlane, nPane) != 0;
}

// The second argument is accepted but ignored. The pane must have a view, since the document needs
// it for the work; without one the result is FALSE.
BOOL SetWorkPlaneFromSelectedEnts(COstrelaBIMCtrl& control, LONG, SHORT nPane) {
  CIGDoc* document = control.MainDocument();
  CIGView* view = document ? document->GetPaneView(nPane) : nullptr;
  return view && document->SetWorkPlaneFromSelectedEnts(nPane, *view) != 0;
}

BOOL GetWorkPlaneFlagState(COstrelaBIMCtrl& control, LONG nFlag, SHORT nPane) {
  CIGDoc* document = control.MainDocument();
  return document && document->IsWorkPlaneFlagSet(DWORD(nFlag), nPane);
}

BOOL SetWorkPlaneFlagState(COstrelaBIMCtrl& control, LONG nFlag, SHORT bState, SHORT nPane) {
  CIGDoc* document = control.MainDocument();
  // FALSE covers both a missing document and a change the document reports as 0.
  return document && document->SetWorkPlaneFlag(DWORD(nFlag), bState != 0, nPane) != 0;
}

BOOL GetShowGridFlagState(COstrelaBIMCtrl& control, SHORT nPane) {
  // Grid and snap are two bits of the same work plane flags, so these four wrappers only choose
  // the bit and inherit the rules for a missing document.
  return GetWorkPlaneFlagState(control, CWorkPlane::kGridShown, nPane);
}

BOOL GetSnapToGridFlagState(COstrelaBIMCtrl& control, SHORT nPane) {
  return GetWorkPlaneFlagState(control, CWorkPlane::kSnapToGrid, nPane);
}

BOOL SetShowGridFlagState(COstrelaBIMCtrl& control, SHORT bShow, SHORT nPane) {
  return SetWorkPlaneFlagState(control, CWorkPlane::kGridShown, bShow, nPane);
}

BOOL SetSnapToGridFlagState(COstrelaBIMCtrl& control, SHORT bSnap, SHORT nPane) {
  return SetWorkPlaneFlagState(control, CWorkPlane::kSnapToGrid, bSnap, nPane);
}

BOOL SetWorkPlaneSteps(COstrelaBIMCtrl& control, double dStepX, double dStepY, double dStepZ, SHORT nPane) {
  CIGDoc* document = control.MainDocument();
  return document && document->SetWorkPlaneSteps(dStepX, dStepY, dStepZ, nPane) != 0;
}

BOOL GetWorkPlaneSteps(COstrelaBIMCtrl& control, double* dStepX, double* dStepY, double* dStepZ, SHORT nPane) {
  const CWorkPlane* plane = WorkPlaneOf(control, nPane);
  // All three pointers are required and tested together, so the host never gets a partly written
  // set of steps.
  if (!plane || !dStepX || !dStepY || !dStepZ) return FALSE;
  *dStepX = plane->m_stepX;
  *dStepY = plane->m_stepY;
  *dStepZ = plane->m_stepZ;
  return TRUE;
}

BOOL GridManagerDialog(COstrelaBIMCtrl& control, LONG hWnd, SHORT nPane) {
  CIGDoc* document = control.MainDocument();
  // The handle arrives as a LONG and is widened to pointer size before the cast, which keeps its
  // sign extension on 64-bit. 0 means a dialog without a given parent.
  CWnd* parent = hWnd ? CWnd::FromHandle(reinterpret_cast<HWND>(std::intptr_t(hWnd))) : nullptr;
  return document && document->GridDialog(parent, nPane, false) != 0;
}

// ---- Cameras: 3 is the frame's active view, the other panes the active document's

CIGPane* CameraPane(COstrelaBIMCtrl& control, SHORT nPane) {
  CIGDoc* document = control.ActiveDocument();
  // The active pane is asked of the control, so it can be found even without an active document;
  // any other number needs one. Null means no view, and both camera methods turn that into FALSE.
  CIGView* view = nPane == CIGDoc::kActivePane ? control.PaneView(nPane)
                  : document                   ? document->GetPaneView(nPane)
                                               : nullptr;
  return view ? view->Pane() : nullptr;
}

BOOL GetCameraPosition(COstrelaBIMCtrl& control, double* dPos, SHORT nPane) {
  const CIGPane* pane = CameraPane(control, nPane);
  if (!pane || !dPos) return FALSE;
  bim::StorePoint(pane->m_observer, dPos);
  return TRUE;
}

BOOL SetCameraPosition(COstrelaBIMCtrl& control, double* dPos, SHORT nPane) {
  CIGPane* pane = CameraPane(control, nPane);
  if (!pane || !dPos) return FALSE;
  // Only the observer's position is written. Nothing here redraws the view or sets the document's
  // modified flag.
  pane->m_observer = bim::PointOf(dPos);
  return TRUE;
}

const bim::MethodBinding kMethods[] = {
    BIM_METHOD(10, SetCurrentColor),
    BIM_METHOD(11, GetCurrentColor),
    BIM_METHOD(40, GetFlagState),
    BIM_METHOD(44, GridManagerDialog),
    BIM_METHOD(45, GetShowGridFlagState),
    BIM_METHOD(46, GetSnapToGridFlagState),
    BIM_METHOD(50, SetRefentPoint),
    BIM_METHOD(51, GetRefentPoint),
    BIM_METHOD(54, GetXMouseCoord),
    BIM_METHOD(55, GetYMouseCoord),
    BIM_METHOD(56, GetZMouseCoord),
    BIM_METHOD(72, GetRGBColorByIndex),
    BIM_METHOD(76, ChooseColorDialog),
    BIM_METHOD(81, GetWorkPlane),
    BIM_METHOD(89, SetWorkPlane),
    BIM_METHOD(90, SetWorkPlaneFromSelectedEnts),
    BIM_METHOD(105, GetPaneFlagState),
    BIM_METHOD(109, SetSnapToGridFlagState),
    BIM_METHOD(110, SetShowGridFlagState),
    BIM_METHOD(128, IsModified),
    BIM_METHOD(129, SetModifiedFlag),
    BIM_METHOD(358, GetCameraPosition),
    BIM_METHOD(359, SetCameraPosition),
    BIM_METHOD(428, GetWorkPlaneFlagState),
    BIM_METHOD(429, SetWorkPlaneFlagState),
    BIM_METHOD(438, SetWorkPlaneSteps),
    BIM_METHOD(439, GetWorkPlaneSteps),
    BIM_METHOD(447, GetIndexColorByRGB),
    BIM_METHOD(481, SetRefPointOptState),
    BIM_METHOD(482, GetRefPointOptState),
    BIM_METHOD(483, ConfigAutRefPointsDialog),
    BIM_METHOD(521, SetAutRefPointsBit),
    BIM_METHOD(522, GetAutRefPointsBit),
};

}  // namespace

// The table has static storage, so the span stays valid after the call.
std::span<const bim::MethodBinding> bim::DocumentStateMethods() { return kMethods; }
