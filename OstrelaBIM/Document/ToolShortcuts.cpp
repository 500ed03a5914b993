// The keyboard shortcuts of the 3D view, which every tool passes the keys it does not take to:
// one table of keys, the modifiers they need and what they do to the view, the document or the
// selection. The first row that matches a key takes it; the view takes the focus after every key.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "OstrelaBIM/Document/BlockSheetKinds.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Model/FaceEdgeSmoothing.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Render/IGFrame.h"
#include "OstrelaBIM/Render/IGPane.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/UiKit/SmallInputDialogs.h"
#include "Platform/Ui/Menu.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr DWORD kPaneEdges = 0x400000, kPaneVisibleEdges = 0x8000000, kPaneClipOutline = 0x80000,
                kPaneGlobe = 0x1000000, kPanePlanets = 0x4000000;
constexpr UINT kRepaintTimer = 1006, kPlanetTimer = 1007, kAnimationTick = 10;
constexpr UINT kKeyF10 = VK_F1 + 9, kKeyF11 = VK_F1 + 10;
// How far a bar may turn off a run of bars and still continue it.
constexpr double kRunDeviation = 30 * kDegree;

// GetKeyState sets the high bit of its signed 16-bit result while the key is down, which makes the
// value negative.
bool Held(int key) { return GetKeyState(key) < 0; }
// The digits of the numeric pad follow its 0.
constexpr UINT Pad(int digit) { return VK_NUMPAD0 + UINT(digit); }

// Just Shift and Ctrl are told apart. kShift and kCtrl each require the other key to be up, so
// Ctrl+Shift needs kCtrlShift or kAny.
enum class Mods { kAny, kAlone, kShift, kCtrl, kCtrlShift, kNotCtrlShift };

// What one key press hands to its action. The references are borrowed for the length of the call.
// Shift and Ctrl are the values the row was matched with, so an action sees the same modifiers as
// the table did.
struct Key {
  CTool& tool;
  CIGView& view;
  CIGDoc& doc;
  UINT key;
  UINT command;
  bool shift, ctrl;
};

bool Matches(Mods mods, bool shift, bool ctrl) {
  switch (mods) {
    case Mods::kAny: return true;
    case Mods::kAlone: return !shift && !ctrl;
    case Mods::kShift: return shift && !ctrl;
    case Mods::kCtrl: return ctrl && !shift;
    case Mods::kCtrlShift: return shift && ctrl;
    // Takes the key alone, with Shift or with Ctrl, and refuses just the two together.
    case Mods::kNotCtrlShift: return !(shift && ctrl);
  }
  return false;
}

CIGPane* Pane(const Key& k) { return k.view.Pane(); }
void TogglePaneFlag(const Key& k, DWORD flag) {
  // Exclusive or flips the given bit and leaves the pane's other flags as they are.
  if (CIGPane* pane = Pane(k)) pane->SetFlags(pane->GetFlags() ^ flag);
  k.doc.UpdateAllViews(nullptr);
}
// Decides what the arrow and page keys move: the selection when the tool allows it and there is
// one, otherwise the view.
bool Nudges(const Key& k) { return k.tool.NudgesSelection() && k.doc.HasSelection(); }
double Step(const Key& k, double small, double large) { return k.shift ? large : small; }

// ---- The actions
void RunCommand(const Key& k) { k.doc.ExecuteCommand(k.command, &k.view); }
void RunCommandWhenEnabled(const Key& k) {
  // Asks the document first, whereas RunCommand executes without asking.
  if (k.doc.CanExecuteCommand(k.command, &k.view)) RunCommand(k);
}

// The predefined view of each key of the pad (Tab and pad 5 the first one).
int PredefinedViewOfKey(UINT key) {
  switch (key) {
    case Pad(1): return 9;
    case Pad(2): return 1;
    case Pad(3): return 6;
    case Pad(4): return 3;
    case Pad(6): return 2;
    case Pad(7): return 8;
    case Pad(8): return 5;
    case Pad(9): return 7;
    default: return 0;
  }
}
void ShowPadView(const Key& k) {
  if (k.view.IsPerspectiveMode()) k.view.SetPerspectiveMode(false);
  // Shift matters just for Tab and pad 5, where it picks view 26 instead of 0; with the other pad
  // digits it changes nothing.
  const bool square = k.shift && (k.key == VK_TAB || k.key == Pad(5));
  k.doc.SetPredefinedView(square ? 26u : UINT(PredefinedViewOfKey(k.key)), k.view.PaneIndex(), false);
}
// The row's command field holds a view number here, not a command: N passes 22.
void ShowViewOfCommand(const Key& k) { k.doc.SetPredefinedView(k.command, k.view.PaneIndex(), false); }

// Each running thing is tested and stopped by itself, so one press ends them all: animation,
// orbit, planets and pending entities. The tool is ended last and in every case.
void Escape(const Key& k) {
  k.view.StopAnimation();
  if (k.view.IsOrbiting()) k.view.ToggleOrbitAnimation();
  if (CIGPane* pane = Pane(k); pane && pane->HasFlags(kPanePlanets)) {
    // Flag and timer go together, as in TogglePlanets; clearing the flag alone would leave the
    // timer ticking.
    pane->SetFlags(pane->GetFlags() & ~kPanePlanets);
    if (k.view.GetSafeHwnd()) k.view.KillTimer(kPlanetTimer);
  }
  if (k.doc.HasPendingEntities()) {
    k.doc.ClearPendingEntities();
    if (k.view.GetSafeHwnd()) k.view.Invalidate(FALSE);
  }
  k.tool.EndTool(&k.view, true);
}

void Properties(const Key& k) {
  // Works while the selection tool is idle; during another tool or a selection in progress the key
  // does nothing.
  if (!k.tool.IsToolNumber(tool_ids::kSelection) || k.tool.IsInProgress()) return;
  k.doc.ExecuteCommand(k.doc.HasSelection() ? 33101u : 33802u, &k.view);
}

void PageKeys(const Key& k) {
  if (Nudges(k)) {
    k.doc.NudgeSelection(k.view, k.key);
    return;
  }
  // Page Up moves by 0.25, or 2.0 with Shift; Page Down by the same amount negated.
  const double step = Step(k, 0.25, 2.0);
  k.view.MoveSideways(0, k.key == VK_PRIOR ? step : -step);
}

void EndHome(const Key& k) {
  // Tested before the rotation, so Ctrl+Home resets the observer. Ctrl does not change what End
  // does.
  if (k.key == VK_HOME && k.ctrl) {
    k.view.ResetObserver();
    return;
  }
  // The steps are in degrees and RotateView gets radians: End passes 5 degrees, about 0.087, and
  // Shift+Home minus 15 degrees, about -0.262.
  const double angle = Step(k, 5, 15) * kDegree;
  k.view.RotateView(k.key == VK_END ? angle : -angle, 0, false);
}

void LeftRight(const Key& k) {
  if (Nudges(k)) {
    k.doc.NudgeSelection(k.view, k.key);
    return;
  }
  const double sign = k.key == VK_LEFT ? -1 : 1;
  // Ctrl slides the view sideways and its absence rotates it. Shift enlarges either step:
  // Ctrl+Shift+Left slides by -2.0, and Right alone turns by 5 degrees.
  if (k.ctrl)
    k.view.MoveSideways(sign * Step(k, 0.25, 2.0), 0);
  else
    k.view.RotateView(0, sign * Step(k, 5, 15) * kDegree, false);
}

void UpDown(const Key& k) {
  if (Nudges(k)) {
    k.doc.NudgeSelection(k.view, k.key);
    return;
  }
  const double step = (k.key == VK_UP ? 1 : -1) * Step(k, 0.25, 2.0);
  // The same step goes to the vertical slide with Ctrl and to the forward movement without it, so
  // Shift+Down moves forward by -2.0.
  if (k.ctrl)
    k.view.MoveSideways(0, step);
  else
    k.view.MoveForward(step);
}

// The handle of the one selected entity, 0 for none or several.
int SelectedHandle(const Key& k) {
  // The size is tested before the first element is read: a selection of 17 gives 17, while an
  // empty one or 17 and 23 together give 0. Some callers pass that 0 on to the document's search.
  const std::vector<int> order = k.doc.m_selection.GetSelectionOrder();
  return order.size() == 1 ? order.front() : 0;
}

// The 3D faces of the selection, then those of the blocks its references use, show an edge they
// share only where they meet at more than the angle; the references of those blocks are built
// again with the faces.
void SetFaceEdgesByAngle(const Key& k) {
  // Shift is tested first, so Ctrl+Shift+0 also uses 85 degrees; Ctrl alone gives -5 and no
  // modifier 5.
  const double angle = (k.shift ? 85 : k.ctrl ? -5 : 5) * kDegree, tolerance = 0.001;
  const int rebuildLists = 1;
  CPtrArray selected;
  k.doc.m_selection.GetEntities(selected);
  CEntsGroup faces;
  std::vector<CEntitySet*> blocks;
  // Sorts the selection into faces and block definitions. Several references may use one block, so
  // a block is listed once and its faces are treated once. Entities of other kinds are passed
  // over.
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
    auto* entity = static_cast<CEntity*>(selected[i]);
    CEntitySet* block = entity->IsBlockRef() ? entity->GetBlockDefinition() : nullptr;
    if (entity->IsFace3D())
      faces.Add(entity);
    else if (block && std::find(blocks.begin(), blocks.end(), block) == blocks.end())
      blocks.push_back(block);
  }
  SmoothFaceEdges(&rebuildLists, faces, &angle, &tolerance);
  for (CEntitySet* block : blocks) SmoothFaceEdges(&rebuildLists, *block, &angle, &tolerance);
  // A changed definition concerns every reference to it, selected or not, so the entities of all
  // layers are visited. This comes after the blocks' own faces are done, so that the references
  // are rebuilt from the new edges.
  if (!blocks.empty())
    for (CLayer* layer : k.doc.m_layers.GetLayersInOrder())
      layer->VisitEntities([&](CEntity* entity) {
        if (std::any_of(blocks.begin(), blocks.end(),
                        [&](const CEntitySet* block) { return entity->IsBlockRefOf(block->GetName()); })) {
          // The reference is resolved against the document's blocks before its display list is
          // updated, so the list is made from the resolved content.
          entity->ResolveReferences(&k.doc.m_blocks, 1);
          entity->UpdateDisplayList();
        }
        return true;
      });
  k.doc.SetModifiedFlag();
  k.doc.UpdateAllViews(nullptr);
}

void SplitSelectedLine(const Key& k) {
  // Character codes of digits are consecutive, so Ctrl+Shift+4 passes 4. The rows admit 1 to 9,
  // and without exactly one selected entity nothing happens.
  if (const int handle = SelectedHandle(k)) k.doc.SplitLine(handle, 0, 0, int(k.key - '0'));
}

// The table sends just the keys 2 and 3 here, so the argument is 2 or 3.
void TraceRuns(const Key& k) { k.doc.TraceSuperBars(int(k.key - '0')); }
// Counts from 0: Shift+1 passes 0 and Shift+9 passes 8.
void SelectComponent(const Key& k) { k.doc.SelectComponentOfSelection(int(k.key - '1')); }

// The document's own check asks for exactly two selected entities.
void RunSolidOperation(const Key& k) { k.doc.SolidOperationOnSelection(); }
// The surfaces that can join the first two selected entities, to choose among.
void SurfaceBetweenFirstTwo(const Key& k) {
  const std::vector<int>& order = k.doc.m_selection.GetSelectionOrder();
  // The two reads below need at least two handles. Further selected entities are ignored, and a
  // handle that is not found in the layers ends the action without a dialog.
  if (order.size() < 2) return;
  const CEntity* first = k.doc.m_layers.FindEntity(order[0]);
  const CEntity* second = k.doc.m_layers.FindEntity(order[1]);
  if (first && second) k.doc.ChooseSurfaceBetweenEntities(*first, *second);
}

// The bars a run search collected become the selection; nothing found leaves it.
void SelectFound(const Key& k, int found) {
  // The callers run the search while building the argument, so it still sees the old selection;
  // that is cleared just afterwards, when there is something to replace it.
  if (found <= 0) return;
  k.doc.ClearSelection(1);
  k.doc.SelectCollectedEntities();
}
void FindSpan(const Key& k) {
  // The search needs somewhere to write the two ends, but the selection is made from the entities
  // it collected and its count.
  int first = 0, second = 0;
  SelectFound(k, k.doc.FindSuperBarSpan(SelectedHandle(k), kRunDeviation, first, second));
}
void FindExtremes(const Key& k) {
  int first = 0, second = 0;
  // F10 searches along axis 1 and X along axis 0; the rest of the search is the same.
  const int axis = k.key == kKeyF10 ? 1 : 0;
  SelectFound(k, k.doc.FindSuperBarExtremes(SelectedHandle(k), axis, kRunDeviation, first, second));
}
void FindSupportBelow(const Key& k) {
  int support = 0;
  SelectFound(k, k.doc.FindSupport(SelectedHandle(k), kRunDeviation, support));
}

void CycleDisplayStyle(const Key& k) {
  CIGPane* pane = Pane(k);
  if (!pane) return;
  DWORD flags = pane->GetFlags();
  // Three states in a ring: edges, visible edges, neither, and back to edges. If both flags were
  // set, the first branch clears one and leaves just visible edges.
  if (flags & kPaneEdges)
    flags = (flags & ~kPaneEdges) | kPaneVisibleEdges;
  else if (flags & kPaneVisibleEdges)
    flags &= ~kPaneVisibleEdges;
  else
    flags |= kPaneEdges;
  pane->SetFlags(flags);
  k.doc.UpdateAllViews(nullptr);
}
void ConfigureAutoSnap(const Key& k) { k.doc.ConfigAutRefPointsDialog(&k.view); }
void ToggleClipOutline(const Key& k) { TogglePaneFlag(k, kPaneClipOutline); }
void ToggleGlobe(const Key& k) { TogglePaneFlag(k, kPaneGlobe); }
void ToggleShading(const Key& k) { k.view.ToggleSmoothShading(); }

void TurnSelection(const Key& k) {
  if (!Nudges(k)) return;
  // The last argument is 0 with Ctrl, 1 with Shift and 2 with neither. Ctrl+Shift+G does not
  // arrive here, because an earlier row takes it. Eight presses make a full turn.
  k.doc.RotateSelectionInPlace(45 * kDegree, k.ctrl ? 0 : k.shift ? 1 : 2);
}

void OfferBlockSheet(const Key& k) {
  CBlockSheetKinds kinds;
  k.doc.m_blocks.OfferBlockSheet(k.doc, kinds);
}

void TogglePanes(const Key& k) {
  if (k.doc.m_frame) k.doc.m_frame->TogglePanes();
}

void Isolate(const Key& k) { k.doc.IsolateSelection(); }
void ToggleLabels(const Key& k) { k.doc.ToggleSelectionLabels(); }

// The view repainting by itself every tick: started, or stopped when it ran.
void ToggleRepaint(const Key& k) {
  // KillTimer reports whether there was a timer to stop, so one call both tests and stops. A new
  // timer is set, every 10 milliseconds, just when none was running.
  if (k.view.GetSafeHwnd() && !k.view.KillTimer(kRepaintTimer)) k.view.SetTimer(kRepaintTimer, kAnimationTick, nullptr);
}

// The planets turning round the sun, their textures loaded before the first turn.
void TogglePlanets(const Key& k) {
  CIGPane* pane = Pane(k);
  if (!pane) return;
  // The pane's flag is the state that decides the direction of the toggle; Escape and the pad's
  // plus and minus keys read the same flag.
  if (pane->HasFlags(kPanePlanets)) {
    pane->SetFlags(pane->GetFlags() & ~kPanePlanets);
    if (k.view.GetSafeHwnd()) k.view.KillTimer(kPlanetTimer);
    return;
  }
  k.doc.LoadPlanetTextures();
  pane->SetFlags(pane->GetFlags() | kPanePlanets);
  if (k.view.GetSafeHwnd()) k.view.SetTimer(kPlanetTimer, kAnimationTick, nullptr);
}
void VerifyGeometry(const Key& k) { k.doc.VerifyGeometry(); }
// The lines lying in the selected surface become the selection.
void SelectSurfaceLines(const Key& k) { SelectFound(k, k.doc.CollectSurfaceLines(SelectedHandle(k))); }
void Coordinates(const Key& k) { k.tool.EnterCoordinates(k.view); }

void RotateAboutSelection(const Key& k) {
  // Outside perspective mode the key is still taken by this row but does nothing.
  if (k.view.IsPerspectiveMode()) RunCommand(k);
}
void ToggleProjectPoints(const Key& k) {
  if (CIGPane* pane = Pane(k)) pane->m_workPlane.m_flags ^= CWorkPlane::kProjectPoints;
}
void CameraPathOrSimilar(const Key& k) {
  // Command 33221 goes first when the document can execute it; otherwise 33124 is executed without
  // being checked.
  k.doc.ExecuteCommand(k.doc.CanExecuteCommand(33221, &k.view) ? 33221u : 33124u, &k.view);
}
void TransformByDialog(const Key& k) {
  if (k.doc.HasSelection()) k.doc.TransformSelectionByDialog(k.view);
}
void ToggleFrameTimes(const Key& k) {
  if (CIGPane* pane = Pane(k)) pane->ShowFrameTime(!pane->IsFrameTimeShown());
  k.doc.UpdateAllViews(nullptr);
}
void ToggleMultisample(const Key& k) {
  k.view.ToggleMultisample();
  k.view.Invalidate(FALSE);
}
void GridDialog(const Key& k) { k.doc.GridDialog(&k.view, k.view.PaneIndex(), false); }

void ZoomPadZero(const Key& k) {
  // Perspective is tested before the selection, so in that mode a selection does not change what
  // the key does.
  if (k.view.IsPerspectiveMode())
    k.doc.ZoomAllFirstQuadView(k.view);
  else if (k.doc.HasSelection())
    k.view.ZoomToSelection();
  else
    k.view.ZoomExtents();
}

void ScaleSelection(const Key& k) {
  // The factors of the two keys are inverses: 2.0 and 0.5, or 1.1 and 1/1.1 with Shift, so
  // multiply followed by divide restores the size up to rounding.
  double factor = k.key == VK_MULTIPLY ? (k.shift ? 1.1 : 2.0) : (k.shift ? 1 / 1.1 : 0.5);
  // With Ctrl+Shift the typed factor replaces the key's own, so both keys behave alike.
  // Cancelling, or a factor within 1e-8 of 1, leaves the selection untouched.
  if (k.shift && k.ctrl) {
    CScaleDialog dialog(&k.view);
    dialog.m_dScale = 1;
    if (dialog.DoModal() != IDOK || std::abs(dialog.m_dScale - 1) <= 1e-8) return;
    factor = dialog.m_dScale;
  }
  k.doc.ScaleSelectionInPlace(factor);
}

void ZoomPadPlusMinus(const Key& k) {
  const bool plus = k.key == VK_ADD;
  // While the planets are shown, both keys change the animation's speed whatever the modifiers,
  // and return before the perspective test and the zoom.
  if (CIGPane* pane = Pane(k); pane && pane->HasFlags(kPanePlanets)) {
    plus ? k.doc.SpeedUpAnimation() : k.doc.SlowDownAnimation();
    return;
  }
  if (k.view.IsPerspectiveMode()) return;
  if (k.shift && k.ctrl) {
    // Minus lowers the scale by 0.1 and stops at zero: 0.25 becomes 0.15, and 0.05 becomes 0
    // rather than negative.
    if (plus)
      k.doc.IncreaseViewEntitiesDisplacementScale();
    else
      k.doc.SetViewEntitiesDisplacementScale(std::max(0.0, EntitiesDisplacementScale() - 0.1));
    return;
  }
  k.view.DoZoom(plus ? 3 : 4);
}

using Action = void (*)(const Key&);
// One line of the table: an inclusive range of key codes, the modifiers it accepts, a number
// handed on as Key::command, and the action. Rows with 0 have actions that do not use that number.
struct Row {
  UINT first, last;
  Mods mods;
  UINT command;
  Action action;
};

// The order carries meaning: a key's kCtrlShift row must stand before its kAny row, as for G, I, W
// and X, or the kAny row would take the press first. Some combinations have no row, such as
// Shift+L, and then just the focus is set.
constexpr Row kRows[] = {
    {VK_BACK, VK_BACK, Mods::kAny, 33203, RunCommand},
    {VK_TAB, VK_TAB, Mods::kAny, 0, ShowPadView},
    {Pad(1), Pad(9), Mods::kAny, 0, ShowPadView},
    {VK_ESCAPE, VK_ESCAPE, Mods::kAny, 0, Escape},
    {VK_SPACE, VK_SPACE, Mods::kAny, 0, Properties},
    {'E', 'E', Mods::kAny, 0, Properties},
    {VK_PRIOR, VK_NEXT, Mods::kAny, 0, PageKeys},
    {VK_END, VK_HOME, Mods::kAny, 0, EndHome},
    {VK_LEFT, VK_LEFT, Mods::kAny, 0, LeftRight},
    {VK_RIGHT, VK_RIGHT, Mods::kAny, 0, LeftRight},
    {VK_UP, VK_UP, Mods::kAny, 0, UpDown},
    {VK_DOWN, VK_DOWN, Mods::kAny, 0, UpDown},
    {'0', '0', Mods::kAny, 0, SetFaceEdgesByAngle},
    {'1', '9', Mods::kCtrlShift, 0, SplitSelectedLine},
    {'1', '9', Mods::kShift, 0, SelectComponent},
    {'2', '3', Mods::kAlone, 0, TraceRuns},
    {'A', 'A', Mods::kShift, 0, CycleDisplayStyle},
    {'A', 'A', Mods::kAlone, 0, ConfigureAutoSnap},
    {'B', 'B', Mods::kCtrlShift, 0, ToggleClipOutline},
    {'B', 'B', Mods::kShift, 33724, RunCommand},
    {'B', 'B', Mods::kAlone, 33725, RunCommand},
    {'C', 'C', Mods::kAny, 33208, RunCommand},
    {'D', 'D', Mods::kAny, 33220, RunCommand},
    {'F', 'F', Mods::kCtrlShift, 0, SelectSurfaceLines},
    {'F', 'F', Mods::kShift, 33228, RunCommand},
    {'F', 'F', Mods::kAlone, 0, ToggleShading},
    {'G', 'G', Mods::kCtrlShift, 33903, RunCommand},
    {'G', 'G', Mods::kAny, 0, TurnSelection},
    {'H', 'H', Mods::kCtrlShift, 33116, RunCommandWhenEnabled},
    {'H', 'H', Mods::kShift, 0, OfferBlockSheet},
    {'H', 'H', Mods::kCtrl, 0, TogglePanes},
    {'I', 'I', Mods::kCtrlShift, 0, Isolate},
    {'I', 'I', Mods::kAny, 0, ToggleLabels},
    {'J', 'J', Mods::kCtrl, 33806, RunCommand},
    {'K', 'K', Mods::kAny, 0, RunSolidOperation},
    {'L', 'L', Mods::kCtrlShift, 33225, RunCommand},
    {'L', 'L', Mods::kCtrl, 33119, RunCommand},
    {'L', 'L', Mods::kAlone, 0, FindSpan},
    {'M', 'M', Mods::kNotCtrlShift, 0, Coordinates},
    {'N', 'N', Mods::kAny, 22, ShowViewOfCommand},
    {'O', 'O', Mods::kCtrlShift, 0, SurfaceBetweenFirstTwo},
    {'O', 'O', Mods::kNotCtrlShift, 33801, RunCommand},
    {'Q', 'Q', Mods::kCtrlShift, 33901, RunCommand},
    {'Q', 'Q', Mods::kCtrl, 33902, RunCommand},
    {'R', 'R', Mods::kCtrlShift, 0, ToggleRepaint},
    {'R', 'R', Mods::kAlone, 33211, RotateAboutSelection},
    {'S', 'S', Mods::kCtrlShift, 0, FindSupportBelow},
    {'S', 'S', Mods::kShift, 0, CameraPathOrSimilar},
    {'S', 'S', Mods::kAlone, 0, ToggleProjectPoints},
    {'T', 'T', Mods::kCtrlShift, 0, TransformByDialog},
    {'T', 'T', Mods::kCtrl, 0, ToggleFrameTimes},
    {'T', 'T', Mods::kAlone, 0, ToggleMultisample},
    {'U', 'U', Mods::kCtrlShift, 0, TogglePlanets},
    {'U', 'U', Mods::kShift, 33122, RunCommand},
    {'U', 'U', Mods::kAlone, 33115, RunCommand},
    {'W', 'W', Mods::kCtrlShift, 0, ToggleGlobe},
    {'W', 'W', Mods::kAny, 0, GridDialog},
    {'X', 'X', Mods::kCtrlShift, 33226, RunCommand},
    {'X', 'X', Mods::kAny, 0, FindExtremes},
    {kKeyF10, kKeyF10, Mods::kAny, 0, FindExtremes},
    {kKeyF11, kKeyF11, Mods::kAny, 0, VerifyGeometry},
    {VK_NUMPAD0, VK_NUMPAD0, Mods::kAny, 0, ZoomPadZero},
    {VK_MULTIPLY, VK_MULTIPLY, Mods::kAny, 0, ScaleSelection},
    {VK_DIVIDE, VK_DIVIDE, Mods::kAny, 0, ScaleSelection},
    {VK_ADD, VK_ADD, Mods::kAny, 0, ZoomPadPlusMinus},
    {VK_SUBTRACT, VK_SUBTRACT, Mods::kAny, 0, ZoomPadPlusMinus},
};

}  // namespace

void CTool::OnKeyDown(CIGView& view, UINT key, UINT, UINT) {
  if (m_document) {
    // Read once before the search, so all rows are compared with the same modifiers.
    const bool shift = Held(VK_SHIFT), ctrl = Held(VK_CONTROL);
    for (const Row& row : kRows) {
      // Both ends of the range belong to it. The search stops at the first match, even if the
      // action then finds nothing to do.
      if (key < row.first || key > row.last || !Matches(row.mods, shift, ctrl)) continue;
      if (row.action) row.action(Key{*this, view, *m_document, key, row.command, shift, ctrl});
      break;
    }
  }
  // Comes after the action, so the view regains the focus even when the action opened a modal
  // dialog. It also happens without a document or a matching row, but needs a window.
  if (view.GetSafeHwnd()) view.SetFocus();
}

// Releasing a key runs no shortcut and just returns the focus to the view.
void CTool::OnKeyUp(CIGView& view, UINT, UINT, UINT) {
  if (view.GetSafeHwnd()) view.SetFocus();
}
