// The command dispatcher: every command of the 3D control's menus, tool bars, panels and
// automation interface, as one table of rows (id, tool, group, sets, action, enable and check
// rules). The table's order gives the commands table its items and each command its picture.
#include <cstdint>
#include <unordered_map>

#include "OstrelaBIM/Commands/CommandImages.h"
#include "OstrelaBIM/Document/DocumentWindows.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Document/ViewCommandSettings.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/UiKit/Helpers.h"
#include "OstrelaBIM/UiKit/OwnerMenus.h"
#include "Platform/Ui/MessageBox.h"

namespace {

using Rule = bool (*)(CIGDoc& document, CIGView& view);
using Action = void (*)(CIGDoc& document, CIGView& view, UINT id);

// A command: its id, the tool it selects (0 none), its group string, its command sets, what it
// does (none: its operation has not landed in the document yet), when it is enabled and when it
// shows checked.
struct CommandRow {
  UINT id;
  // SelectCommandTool and StartCommandTool do not read this field. They ask m_commands for the
  // tool by command id, so the value takes effect only after RegisterCommands has handed it over.
  int tool;
  UINT group;
  // None of the rules here test the sets. RegisterCommands passes them on to AddCommand, so
  // changing them does not change when a command is enabled or checked.
  DWORD sets;
  // ExecuteCommand skips a null action and still returns TRUE, so a row may go without one.
  Action action;
  // Called without a null test by CanExecuteCommand, as checked is by IsCommandChecked, so each
  // row must name both rules; Always and Never fill the places that need no test.
  Rule enabled;
  Rule checked;
};

// Groups (their names are strings of the commands page).
enum : UINT {
  kFile = 12250,
  kEdit = 12251,
  kEditSelect = 12252,
  kEditClipboard = 12253,
  kEditBlocks = 12254,
  kView = 12255,
  kViewStyle = 12256,
  kViewBackground = 12257,
  kViewHide = 12258,
  kViewPoint = 12259,
  kZoom = 12260,
  kDrawParametric = 12261,
  kDrawFromSelection = 12262,
  kDrawEnclosures = 12263,
  kDrawSolids = 12264,
  kDraw = 12265,
  kDrawingAids = 12266,
  kFixedSnaps = 12267,
  kAutoSnaps = 12268,
  kIsolation = 12269,
  kClippingBox = 12270,
  kCursorLines = 12271,
  kTools = 12272,
  kAdvanced = 12273,
};

// ---- Enable and check rules

bool Always(CIGDoc&, CIGView&) { return true; }
// As a check rule it suits commands with no on or off state to show. As an enable rule it makes
// CanExecuteCommand answer FALSE, but ExecuteCommand does not ask that rule and would still run
// the action.
bool Never(CIGDoc&, CIGView&) { return false; }
bool HasEntities(CIGDoc& d, CIGView&) { return d.AreThereEntities(); }
bool HasSelection(CIGDoc& d, CIGView&) { return d.HasSelection(); }
// Shares its name with the action that takes a further UINT. The row of 33209 names Perspective
// twice, and the type of the field, Action or Rule, picks the overload, so neither signature can
// change alone.
bool Perspective(CIGDoc&, CIGView& v) { return v.IsPerspectiveMode(); }
bool NotPerspective(CIGDoc&, CIGView& v) { return !v.IsPerspectiveMode(); }
bool NotPerspectiveWithSelection(CIGDoc& d, CIGView& v) { return !v.IsPerspectiveMode() && d.HasSelection(); }

// At least one selected entity of a kind inside the mask.
template <std::uint64_t Mask>
bool Some(CIGDoc& d, CIGView&) {
  // HasKinds64 takes the mask by address and a template argument has none, so the value is given
  // an object of its own.
  static constexpr std::uint64_t mask = Mask;
  return d.m_selection.HasKinds64(&mask);
}
// At least two selected entities of kinds inside the mask.
template <std::uint64_t Mask>
bool Two(CIGDoc& d, CIGView&) {
  // The two entities need not be of the same kind: for Two<0x100108>, one of kind 0x8 and one of
  // kind 0x100000 are enough.
  static constexpr std::uint64_t mask = Mask;
  return d.m_selection.HasSeveralKinds64(&mask);
}
// The selected entities inside the mask cover every kind of it.
template <DWORD Mask>
bool AllKinds(CIGDoc& d, CIGView&) {
  // The rows that use this rule pass a single bit, where covering every kind comes down to having
  // one entity of that kind. The mask is a DWORD, so a kind above bit 31, such as kExternalLink,
  // cannot be asked for here.
  return d.m_selection.HasAllKinds(Mask);
}
// Two separate tests, because one mask joining them (0x10090C) would already be satisfied by an
// entity from either side alone.
bool NodesAndSurface(CIGDoc& d, CIGView& v) { return Some<0x80C>(d, v) && Some<0x100100>(d, v); }
bool OneSelectedInModel(CIGDoc& d, CIGView&) { return d.CanSelectSimilar(); }
bool CanCreateSimilar(CIGDoc& d, CIGView&) { return d.CanCreateSimilar(); }
// The clipboard test also accepts plain text and a bitmap, not just the model's own format. After
// EditCopy has placed only the view's picture, paste is therefore still offered as long as the
// selection tool is idle.
bool CanPaste(CIGDoc& d, CIGView&) { return d.SelectionToolIsIdle() && d.IsModelClipboardDataAvailable(); }
bool HasCalculationEntities(CIGDoc& d, CIGView&) { return d.m_layers.HasCalculationEntities(); }

template <int Tool>
bool ToolIsCurrent(CIGDoc& d, CIGView&) {
  // Compares the document's current tool, not anything held by the view, so the check mark is the
  // same whichever view asks.
  return d.m_currentToolId == Tool;
}

template <DWORD Flag>
bool PaneFlag(CIGDoc&, CIGView& v) {
  // A view without a pane gives false instead of a null access. The rule serves both columns:
  // 33225 is enabled by PaneFlag<0x4>, the same flag that shows 33224 as checked.
  return v.Pane() && v.Pane()->HasFlags(Flag);
}
template <DWORD Flags>
bool NoPaneFlags(CIGDoc&, CIGView& v) {
  // The masks join the flags of the neighbouring rows: 0x8400000 is 0x400000 of 33231 plus
  // 0x8000000 of 33232, and 0x30000000 joins those of 33228 and 33229. A further choice in either
  // group needs its flag added to the mask of the group's first row.
  return v.Pane() && v.Pane()->LacksFlags(Flags);
}
bool HasStoreys(CIGDoc& d, CIGView&) { return d.HasStoreys(); }
bool ZeroLevelGridShown(CIGDoc&, CIGView& v) { return v.CanShowZeroLevelGrid(); }
bool ViewPointIconShown(CIGDoc& d, CIGView&) { return d.m_sceneSettings.showViewPointIcon; }
template <int Mode>
bool CursorLinesAre(CIGDoc&, CIGView&) {
  // The mode comes from the shared view command settings; neither the document nor the view takes
  // part in the answer.
  return ViewCommandSettings().cursorLines == Mode;
}
bool ClippingBoxActive(CIGDoc&, CIGView& v) { return v.Pane() && v.Pane()->m_clippingBox.IsEnabled(); }
template <DWORD Flag>
bool WorkPlaneFlag(CIGDoc& d, CIGView& v) {
  // Work plane flags are looked up by pane index, so two panes of one document can show different
  // check marks for the same command.
  return d.IsWorkPlaneFlagSet(Flag, v.PaneIndex());
}
bool Isolating(CIGDoc& d, CIGView&) { return !d.m_isolated.IsEmpty(); }
// Isolate and Hide stay enabled with an empty selection while m_isolated holds something, so the
// user can still reach them in that state.
bool SelectionOrIsolating(CIGDoc& d, CIGView& v) { return d.HasSelection() || Isolating(d, v); }
template <int Bit>
bool AutoSnapBit(CIGDoc& d, CIGView&) {
  // Bit must equal the row's id minus 33741, since the AutoSnap action derives its bit from the id
  // and not from this argument. For 33744 both give bit 3, mask 8.
  return d.HasSnapTypes(WORD(1 << Bit));
}
template <int Mode>
bool SnapModeIs(CIGDoc& d, CIGView&) {
  return d.GetSnapMode() == Mode;
}

// ---- Actions

void FireCut(CIGDoc& d, CIGView&, UINT) { d.FireEvent(host_event::kCutAsked); }
// The cut, copy and paste commands only raise an event for the host. EditCopy and EditCut are
// separate methods that these actions do not call.
void FireCopy(CIGDoc& d, CIGView&, UINT) { d.FireEvent(host_event::kCopyAsked); }
void FirePaste(CIGDoc& d, CIGView&, UINT) { d.FireEvent(host_event::kPasteAsked); }
// One function serves many rows because the id is looked up in m_commands to find the tool. A row
// that uses this action or the next one needs its tool filled in.
void SelectCommandTool(CIGDoc& d, CIGView&, UINT id) { d.SetCurrentTool(d.m_commands.GetCommandTool(id), 1); }
void StartCommandTool(CIGDoc& d, CIGView&, UINT id) { d.StartDrawingTool(d.m_commands.GetCommandTool(id)); }
void SelectSimilar(CIGDoc& d, CIGView&, UINT) { d.SelectSimilar(); }
void SelectAllDialog(CIGDoc& d, CIGView& v, UINT) { d.SelectAllDialog(&v); }
// 33115 goes through block references, 33122 through nodes and lines alone.
void SelectConnected(CIGDoc& d, CIGView&, UINT id) { d.SelectConnected(id == 33115 ? 0x80C : 0xC); }
void SelectShortestPath(CIGDoc& d, CIGView&, UINT) { d.SelectShortestPath(); }

void ZoomAll(CIGDoc&, CIGView& v, UINT) { v.ZoomExtents(); }
// Names the tool directly instead of looking it up by id, and the row's check rule compares
// against the same constant, so the command shows checked while this tool is current.
void ZoomWindow(CIGDoc& d, CIGView&, UINT) { d.SetCurrentTool(tool_ids::kZoom, 1); }
template <int Kind>
void Zoom(CIGDoc&, CIGView& v, UINT) {
  v.DoZoom(Kind);
}
void DynamicView(CIGDoc& d, CIGView&, UINT) { d.ToggleDynamicView(); }
void Perspective(CIGDoc& d, CIGView& v, UINT) { d.TogglePerspective(v); }
void ResetObserver(CIGDoc& d, CIGView& v, UINT) { d.ZoomAllFirstQuadView(v); }
// The id alone tells ApplyPaneFlagCommand what to change. The flag in the row's PaneFlag rule only
// drives the check mark, so a new row needs both sides kept in step by hand.
void PaneFlagCommand(CIGDoc& d, CIGView& v, UINT id) { d.ApplyPaneFlagCommand(v, id); }
// Asks the view for the present state and sets the opposite one, while the check mark of the same
// row is read from pane flag 0x1000.
void Shadows(CIGDoc& d, CIGView& v, UINT) { d.SetShadows(v, !v.IsShadowsOn()); }
void Orbit(CIGDoc& d, CIGView&, UINT) { d.ToggleOrbit(); }
void FromSun(CIGDoc& d, CIGView& v, UINT) { d.ViewFromSun(v); }
void CameraPath(CIGDoc& d, CIGView&, UINT) { d.PlaySelectedCameraPath(); }
// Turns the id into a view number: 33272 gives 22 and 33277 gives 27. The subtraction is unsigned,
// so an id below 33250 would wrap to a huge number; FindRow hands out this action only for 33250
// to 33277. The view passed in is ignored in favour of the active pane.
void PredefinedView(CIGDoc& d, CIGView&, UINT id) { d.SetPredefinedView(id - 33250, CIGDoc::kActivePane, false); }
void CenterView(CIGDoc& d, CIGView&, UINT) { d.CenterViewOnSelection(); }
void Isolate(CIGDoc& d, CIGView&, UINT) { d.IsolateSelection(); }
void Hide(CIGDoc& d, CIGView&, UINT) { d.HideSelection(); }
void ViewPointIcon(CIGDoc& d, CIGView&, UINT) { d.ToggleViewPointIcon(); }
template <int Mode>
void CursorLines(CIGDoc& d, CIGView& v, UINT) {
  d.SetCursorLines(&v, Mode);
}
void ClippingBox(CIGDoc& d, CIGView& v, UINT) { d.ToggleClippingBox(v); }
void ClippingBoxFromSelection(CIGDoc& d, CIGView& v, UINT) { d.ClippingBoxFromSelection(v); }
void ClippingBoxProperties(CIGDoc& d, CIGView& v, UINT) { d.ClippingBoxDialog(v); }
void FixedSnap(CIGDoc& d, CIGView&, UINT id) {
  // The mode is the distance from 33750, so 33753 is mode 3. Choosing the mode that is already set
  // goes back to 0, which makes each command its own off switch; 33750 gives 0 in either case.
  const short mode = short(id - 33750);
  d.SetSnapMode(d.GetSnapMode() == mode ? 0 : mode);
}
void AutoSnap(CIGDoc& d, CIGView&, UINT id) {
  // Each id owns one bit: 33746 gives 1 << 5, which is 32. Unlike the fixed snap modes, where one
  // replaces another, these bits are switched one at a time and can be on together. The rows end
  // at 33748, bit 7, well inside a WORD.
  const WORD bit = WORD(1 << (id - 33741));
  d.SetSnapModeBit(bit, !d.HasSnapTypes(bit));
}
void AutoSnapDialog(CIGDoc& d, CIGView& v, UINT) { d.ConfigAutRefPointsDialog(&v); }
template <DWORD Flag>
void SwitchWorkPlaneFlag(CIGDoc& d, CIGView& v, UINT) {
  // The flag is read and written with the same pane index, so the switch acts on the pane the
  // command came from and agrees with the check mark of WorkPlaneFlag.
  d.SetWorkPlaneFlag(Flag, !d.IsWorkPlaneFlagSet(Flag, v.PaneIndex()), v.PaneIndex());
}
void WorkPlaneDialog(CIGDoc& d, CIGView& v, UINT) { d.GridDialog(&v, v.PaneIndex(), false); }
void Options(CIGDoc& d, CIGView& v, UINT) { d.PixelFormatDialog(&v, -1); }
template <int Mode>
void ProjectNodes(CIGDoc& d, CIGView&, UINT) {
  // ProjectNodesOnSurface takes the mode by address, so the template argument is first copied into
  // a local, which lives only until this call returns.
  const int mode = Mode;
  d.ProjectNodesOnSurface(&mode);
}
void LayerManager(CIGDoc& d, CIGView& v, UINT) { d.LayerManagerDialog(&v); }
void ManageLinks(CIGDoc& d, CIGView& v, UINT) { d.ManageExternalLinks(&v); }
// The first selected link moves onto the second.
void CoordinateLinks(CIGDoc& d, CIGView&, UINT) {
  CPtrArray selected;
  d.m_selection.GetEntities(selected);
  // The row's rule asks for two links, but ExecuteCommand does not test enable rules, so this can
  // be reached with fewer entities selected. Without the return the indexes 0 and 1 below would
  // run past the array.
  if (selected.GetSize() < 2) return;
  const int reference = static_cast<CEntity*>(selected[1])->GetHandle();
  d.CoordinateExternalLinks(static_cast<CEntity*>(selected[0])->GetHandle(), &reference);
}
void TriangulatedSurface(CIGDoc& d, CIGView&, UINT) { d.CreateTriangulatedSurface(); }
// Shown to the user in Spanish: it asks whether to convert the selected elements into parametric
// ones.
constexpr char kConvertQuestion[] = "¿ Desea convertir los elementos seleccionados a elementos paramétricos ?";
void ConvertSelectionToParametric(CIGDoc& d, CIGView&, UINT) {
  // Only an explicit Yes converts; with any other answer the selection is left as it was.
  if (AfxMessageBox(kConvertQuestion, MB_YESNO | MB_ICONQUESTION) == IDYES) d.ConvertToParametric(d.m_selection);
}
void ChangeBlock(CIGDoc& d, CIGView& v, UINT) { d.ChangeAssociatedBlock(&v); }
void UpdateLinks(CIGDoc& d, CIGView&, UINT) { d.UpdateExternalLinks(); }
void InvertPointOrder(CIGDoc& d, CIGView&, UINT) { d.InvertSelection(); }
void ContourLines(CIGDoc& d, CIGView&, UINT) { d.CreateContourLines(); }
void CreateSimilarEntity(CIGDoc& d, CIGView&, UINT) { d.CreateSimilar(); }
void RandomColours(CIGDoc& d, CIGView&, UINT) { d.RandomColors(); }
// 33322 makes surfaces, 33323 prisms.
void EntitiesFromSelection(CIGDoc& d, CIGView&, UINT id) { d.CreateEntitiesFromSelection(id == 33322 ? 256 : 512); }
void LidarProfile(CIGDoc& d, CIGView&, UINT) { d.CreateLidarProfile(); }
void ModelWarehouse(CIGDoc& d, CIGView&, UINT) { d.OpenModelWarehouseSite(); }
void ImportModel(CIGDoc& d, CIGView& v, UINT) { d.Import(CString(), 2, &v); }
void ImportSketchUp(CIGDoc& d, CIGView& v, UINT) { d.Import(CString(), 5, &v); }
void ExportModel(CIGDoc& d, CIGView&, UINT) { d.Export(CString(), nullptr); }
void ExportSketchUp(CIGDoc& d, CIGView& v, UINT) { d.ExportCommand(CString(), &v); }
void ViewInKMLViewer(CIGDoc& d, CIGView&, UINT) { d.ViewInKMLViewer(); }
void Simplify(CIGDoc& d, CIGView&, UINT) { d.SimplifyPrisms(d.m_selection); }
void CleanDrawing(CIGDoc& d, CIGView& v, UINT) { d.CleanDrawing(&v); }
void ConvertToBlocks(CIGDoc& d, CIGView&, UINT) { d.ConvertToBlockReferences(d.m_selection); }
void AutoCreateBlocks(CIGDoc& d, CIGView& v, UINT) { d.AutoCreateBlockDefinitions(&v); }
void AdaptWalls(CIGDoc& d, CIGView& v, UINT) { d.AdaptWallsToSpacesCommand(&v); }
void GeometricProperties(CIGDoc& d, CIGView& v, UINT) { d.EditSelectionProperties(&v); }
void SiteLocation(CIGDoc& d, CIGView& v, UINT) { d.LocationDialog(&v); }
void DrawingInformation(CIGDoc& d, CIGView& v, UINT) { d.StatisticsDialog(&v); }
void ManageTextures(CIGDoc& d, CIGView& v, UINT) {
  // A false result from the dialog leaves the views as they are and does not mark the document as
  // modified.
  if (!d.m_textures.RunManagerDialog(d.m_layers, &v)) return;
  d.UpdateAllViews(nullptr);
  d.SetModifiedFlag();
}

// The upper half is 9, bits 32 and 35, so the mask needs the 64-bit rules Some or Two. Bit 35 is
// the kExternalLink kind, which means that a selected link also enables 33113.
constexpr std::uint64_t kExplodable = 0x000000098A13BD70;
constexpr std::uint64_t kExternalLink = 0x0000000800000000;

// In registration order: the index of a row is its command's picture.
constexpr CommandRow kCommands[] = {
    {33001, 0, kFile, 3, ImportModel, Always, Never},
    {33004, 0, kFile, 3, ImportSketchUp, Always, Never},
    {33003, 0, kFile, 3, ModelWarehouse, Always, Never},
    {33002, 0, kFile, 3, ExportModel, HasEntities, Never},
    {33005, 0, kFile, 3, ExportSketchUp, HasEntities, Never},
    {33006, 0, kFile, 11, ViewInKMLViewer, HasEntities, Never},
    {57635, 0, kEditClipboard, 5, FireCut, HasSelection, Never},
    {57634, 0, kEditClipboard, 5, FireCopy, Always, Never},
    {57637, 0, kEditClipboard, 5, FirePaste, CanPaste, Never},
    {33101, 0, kEdit, 5, GeometricProperties, HasSelection, Never},
    {33102, 20, kEdit, 5, SelectCommandTool, HasSelection, Never},
    {33103, 23, kEdit, 5, SelectCommandTool, HasSelection, Never},
    {33104, 24, kEdit, 5, SelectCommandTool, HasSelection, Never},
    {33105, 22, kEdit, 5, SelectCommandTool, HasSelection, Never},
    {33106, 21, kEdit, 5, SelectCommandTool, HasSelection, Never},
    {33107, 26, kEdit, 5, SelectCommandTool, HasSelection, Never},
    {33108, 27, kEdit, 5, SelectCommandTool, Some<0x18>, Never},
    {33109, 29, kEdit, 5, SelectCommandTool, Two<0x8>, Never},
    {33110, 28, kEdit, 5, SelectCommandTool, Two<0x100108>, Never},
    {33111, 30, kEdit, 5, SelectCommandTool, AllKinds<0x8>, Never},
    {33112, 32, kEdit, 5, SelectCommandTool, Some<0x708>, Never},
    {33113, 31, kEdit, 5, SelectCommandTool, Some<kExplodable>, Never},
    {33114, 33, kEdit, 5, SelectCommandTool, Two<0x8718>, Never},
    {33120, 0, kEditSelect, 5, SelectAllDialog, HasEntities, Never},
    {33115, 0, kEditSelect, 5, SelectConnected, Some<0x80C>, Never},
    {33122, 0, kEditSelect, 5, SelectConnected, Some<0xC>, Never},
    {33126, 0, kEditSelect, 5, SelectShortestPath, Two<0x80C>, Never},
    {33127, 0, kEditSelect, 5, SelectSimilar, OneSelectedInModel, Never},
    {33116, 0, kEdit, 133, ConvertSelectionToParametric, Some<0x80010620>, Never},
    {33117, 0, kEdit, 133, ChangeBlock, Some<0xC00800>, Never},
    {33123, 0, kEdit, 5, UpdateLinks, HasSelection, Never},
    {33125, 0, kEdit, 5, CoordinateLinks, Two<kExternalLink>, Never},
    {33118, 0, kEdit, 133, InvertPointOrder, Some<0x100128>, Never},
    {33119, 0, kDrawFromSelection, 145, ContourLines, Some<0x88033720>, Never},
    {33124, 0, kDrawFromSelection, 21, CreateSimilarEntity, CanCreateSimilar, Never},
    {33806, 0, kEdit, 5, RandomColours, HasSelection, Never},
    {33809, 13, kEditBlocks, 133, StartCommandTool, HasSelection, Never},
    {33810, 0, kEditBlocks, 133, AutoCreateBlocks, HasEntities, Never},
    {33807, 0, kEditBlocks, 133, ConvertToBlocks, Some<0x78>, Never},
    {33121, 0, kEdit, 133, Simplify, Some<0x300>, Never},
    {33201, 0, kZoom, 9, ZoomAll, NotPerspective, Never},
    {33202, 2, kZoom, 9, ZoomWindow, NotPerspective, ToolIsCurrent<tool_ids::kZoom>},
    {33203, 0, kZoom, 9, Zoom<0>, NotPerspective, Never},
    {33204, 0, kZoom, 9, Zoom<5>, NotPerspectiveWithSelection, Never},
    {33206, 0, kZoom, 9, Zoom<3>, NotPerspective, Never},
    {33205, 0, kZoom, 9, Zoom<4>, NotPerspective, Never},
    {33207, 1, kView, 9, DynamicView, Always, ToolIsCurrent<tool_ids::kDynamicView>},
    {33208, 0, kView, 9, CenterView, HasSelection, Never},
    {33209, 0, kView, 9, Perspective, Always, Perspective},
    {33210, 0, kView, 9, ResetObserver, Perspective, Never},
    {33212, 0, kViewHide, 9, PaneFlagCommand, Perspective, PaneFlag<0x200>},
    {33213, 0, kViewHide, 9, PaneFlagCommand, Perspective, PaneFlag<0x20000>},
    {33214, 0, kViewHide, 9, Shadows, Always, PaneFlag<0x1000>},
    {33233, 0, kViewHide, 9, PaneFlagCommand, HasStoreys, PaneFlag<0x40000000>},
    {33215, 0, kViewHide, 9, PaneFlagCommand, Always, PaneFlag<0x40000>},
    {33216, 0, kViewHide, 9, PaneFlagCommand, Always, PaneFlag<0x800000>},
    {33217, 0, kViewHide, 9, PaneFlagCommand, Always, PaneFlag<0x2000000>},
    {33219, 0, kView, 9, SiteLocation, Always, Never},
    {33211, 0, kView, 9, Orbit, Perspective, Never},
    {33220, 0, kView, 9, FromSun, Always, Never},
    {33221, 0, kView, 73, CameraPath, AllKinds<0x4000000>, Never},
    {33230, 0, kViewStyle, 9, PaneFlagCommand, Always, NoPaneFlags<0x8400000>},
    {33231, 0, kViewStyle, 9, PaneFlagCommand, Always, PaneFlag<0x400000>},
    {33232, 0, kViewStyle, 9, PaneFlagCommand, Always, PaneFlag<0x8000000>},
    {33272, 0, kViewPoint, 9, PredefinedView, Always, Never},
    {33276, 0, kViewPoint, 41, PredefinedView, Always, Never},
    {33277, 0, kViewPoint, 9, PredefinedView, HasSelection, Never},
    {33222, 0, kViewHide, 9, ViewPointIcon, Always, ViewPointIconShown},
    {33223, 0, kViewHide, 9, PaneFlagCommand, ZeroLevelGridShown, PaneFlag<0x10>},
    {33224, 0, kViewHide, 9, PaneFlagCommand, Always, PaneFlag<0x4>},
    {33225, 0, kViewHide, 73, PaneFlagCommand, PaneFlag<0x4>, PaneFlag<0x2000>},
    {33226, 0, kViewHide, 73, PaneFlagCommand, Always, PaneFlag<0x100000>},
    {33227, 0, kViewBackground, 9, PaneFlagCommand, Always, NoPaneFlags<0x30000000>},
    {33228, 0, kViewBackground, 9, PaneFlagCommand, Always, PaneFlag<0x10000000>},
    {33229, 0, kViewBackground, 9, PaneFlagCommand, Always, PaneFlag<0x20000000>},
    {33301, 3, kDraw, 17, StartCommandTool, Always, Never},
    {33302, 4, kDraw, 17, StartCommandTool, Always, Never},
    {33303, 5, kDraw, 17, StartCommandTool, Always, Never},
    {33305, 15, kDraw, 17, StartCommandTool, Always, Never},
    {33306, 93, kDraw, 17, StartCommandTool, Always, Never},
    {33307, 14, kDraw, 17, StartCommandTool, Always, Never},
    {33327, 96, kDraw, 19, StartCommandTool, Always, Never},
    {33328, 97, kDraw, 19, StartCommandTool, Never, Never},
    {33308, 6, kDrawSolids, 17, StartCommandTool, Always, Never},
    {33309, 7, kDrawEnclosures, 17, StartCommandTool, Always, Never},
    {33324, 8, kDrawEnclosures, 17, StartCommandTool, Always, Never},
    {33310, 80, kDrawEnclosures, 17, StartCommandTool, Always, Never},
    {33311, 85, kDrawEnclosures, 17, StartCommandTool, Always, Never},
    {33312, 84, kDrawEnclosures, 17, StartCommandTool, Always, Never},
    {33314, 11, kDrawSolids, 17, StartCommandTool, Always, Never},
    {33315, 87, kDrawSolids, 17, StartCommandTool, Always, Never},
    {33316, 18, kDrawSolids, 17, StartCommandTool, Always, Never},
    {33325, 94, kDrawSolids, 17, StartCommandTool, Always, Never},
    {33313, 82, kDrawSolids, 17, StartCommandTool, Always, Never},
    {33321, 86, kDraw, 89, StartCommandTool, Always, Never},
    {33317, 91, kDrawParametric, 17, StartCommandTool, Always, Never},
    {33318, 12, kDrawParametric, 17, StartCommandTool, Always, Never},
    {33319, 16, kDrawParametric, 17, StartCommandTool, Always, Never},
    {33326, 95, kDrawParametric, 17, StartCommandTool, Always, Never},
    {33320, 83, kDrawParametric, 17, StartCommandTool, Always, Never},
    {33304, 10, kDrawFromSelection, 21, StartCommandTool, Two<0x8>, Never},
    {33322, 0, kDrawFromSelection, 21, EntitiesFromSelection, Some<0x510>, Never},
    {33323, 0, kDrawFromSelection, 21, EntitiesFromSelection, Some<0x510>, Never},
    {33329, 0, kDrawFromSelection, 145, LidarProfile, Some<0x18>, Never},
    {33721, 0, kCursorLines, 41, CursorLines<0>, Always, CursorLinesAre<0>},
    {33722, 0, kCursorLines, 41, CursorLines<1>, Always, CursorLinesAre<1>},
    {33723, 0, kCursorLines, 41, CursorLines<2>, Always, CursorLinesAre<2>},
    {33724, 0, kClippingBox, 41, ClippingBox, Always, ClippingBoxActive},
    {33725, 0, kClippingBox, 33, ClippingBoxFromSelection, Always, Never},
    {33726, 0, kClippingBox, 33, ClippingBoxProperties, Always, Never},
    {33727, 0, kDrawingAids, 41, SwitchWorkPlaneFlag<1>, Always, WorkPlaneFlag<1>},
    {33728, 0, kDrawingAids, 33, SwitchWorkPlaneFlag<2>, Always, WorkPlaneFlag<2>},
    {33729, 0, kDrawingAids, 33, SwitchWorkPlaneFlag<16>, Always, WorkPlaneFlag<16>},
    {33730, 0, kDrawingAids, 33, SwitchWorkPlaneFlag<32>, Always, WorkPlaneFlag<32>},
    {33731, 0, kDrawingAids, 33, WorkPlaneDialog, Always, Never},
    {33732, 0, kIsolation, 33, Isolate, SelectionOrIsolating, Isolating},
    {33733, 0, kIsolation, 33, Hide, SelectionOrIsolating, Never},
    {33740, 0, kAutoSnaps, 33, AutoSnapDialog, Always, Never},
    {33741, 0, kAutoSnaps, 33, AutoSnap, Always, AutoSnapBit<0>},
    {33742, 0, kAutoSnaps, 33, AutoSnap, Always, AutoSnapBit<1>},
    {33743, 0, kAutoSnaps, 33, AutoSnap, Always, AutoSnapBit<2>},
    {33744, 0, kAutoSnaps, 33, AutoSnap, Always, AutoSnapBit<3>},
    {33745, 0, kAutoSnaps, 33, AutoSnap, Always, AutoSnapBit<4>},
    {33746, 0, kAutoSnaps, 33, AutoSnap, Always, AutoSnapBit<5>},
    {33747, 0, kAutoSnaps, 33, AutoSnap, Always, AutoSnapBit<6>},
    {33748, 0, kAutoSnaps, 33, AutoSnap, Always, AutoSnapBit<7>},
    {33750, 0, kFixedSnaps, 33, FixedSnap, Always, SnapModeIs<0>},
    {33751, 0, kFixedSnaps, 33, FixedSnap, Always, SnapModeIs<1>},
    {33752, 0, kFixedSnaps, 33, FixedSnap, Always, SnapModeIs<2>},
    {33753, 0, kFixedSnaps, 33, FixedSnap, Always, SnapModeIs<3>},
    {33754, 0, kFixedSnaps, 33, FixedSnap, Always, SnapModeIs<4>},
    {33755, 0, kFixedSnaps, 33, FixedSnap, Always, SnapModeIs<5>},
    {33756, 0, kFixedSnaps, 33, FixedSnap, Always, SnapModeIs<6>},
    {33757, 0, kFixedSnaps, 33, FixedSnap, Always, SnapModeIs<7>},
    {33758, 0, kFixedSnaps, 33, FixedSnap, Always, SnapModeIs<8>},
    {33801, 0, kTools, 65, Options, Always, Never},
    {33802, 0, kTools, 65, DrawingInformation, Always, Never},
    {33803, 0, kTools, 65, LayerManager, Always, Never},
    {33804, 0, kTools, 65, ManageTextures, Always, Never},
    {33808, 0, kTools, 65, ManageLinks, Always, Never},
    {33805, 0, kTools, 65, CleanDrawing, Always, Never},
    {33901, 0, kAdvanced, 128, ProjectNodes<0>, NodesAndSurface, Never},
    {33902, 0, kAdvanced, 128, ProjectNodes<1>, NodesAndSurface, Never},
    {33903, 0, kDrawFromSelection, 145, TriangulatedSurface, Always, Never},
    {33904, 0, kAdvanced, 128, AdaptWalls, HasCalculationEntities, Never},
};

// The predefined views 0 to 27 run from these ids; all but the three registered ones are never
// enabled, yet run when the automation interface asks.
constexpr UINT kFirstPredefinedView = 33250, kLastPredefinedView = 33277;
// One row stands for 25 ids: the 28 predefined views less the three in the table. Its own id of 0
// is not used, because ExecuteCommand passes the requested id to the action. It lies outside
// kCommands, so RegisterCommands neither lists it nor gives it a picture.
constexpr CommandRow kUnregisteredPredefinedView{0, 0, 0, 0, PredefinedView, Never, Never};

// Finds the row for an id, or null for an id that is neither in the table nor a predefined view.
// The map is built on the first call and kept; its pointers stay valid because kCommands lives as
// long as the program.
const CommandRow* FindRow(UINT id) {
  static const std::unordered_map<UINT, const CommandRow*> rows = [] {
    std::unordered_map<UINT, const CommandRow*> map;
    // emplace keeps the first row when an id occurs twice: a second row would still be registered
    // and take a picture index, but its action and rules could not be reached.
    for (const CommandRow& row : kCommands) map.emplace(row.id, &row);
    return map;
  }();
  // The table is asked before the id range, so that 33272, 33276 and 33277 get their own rows. The
  // other way round they would fall into the range below and be reported as disabled.
  if (const auto found = rows.find(id); found != rows.end()) return found->second;
  if (id >= kFirstPredefinedView && id <= kLastPredefinedView) return &kUnregisteredPredefinedView;
  return nullptr;
}

}  // namespace

// Fills m_commands from the table. Emptying it first lets the method run again without listing
// commands twice.
bool CIGDoc::RegisterCommands() {
  m_commands.RemoveAll();
  int image = 0;
  // The picture index counts rows from 0: 33001 gets 0, 33004 gets 1, 33003 gets 2. Inserting or
  // moving a row shifts the index of the rows after it, so the image strip has to be changed in
  // the same way.
  for (const CommandRow& row : kCommands) m_commands.AddCommand(row.id, row.tool, row.group, row.sets, image++);
  return true;
}

// A caller may pass no view and gets the document's own from GetView. That can be null as well,
// which is why the methods below test the result before they use it.
CIGView* CIGDoc::CommandView(CIGView* view) { return view ? view : GetView(); }

// FALSE means only that there was no view to work on. An id without a row still returns TRUE, and
// the enable rule is not consulted, so a caller that cares must ask CanExecuteCommand first.
BOOL CIGDoc::ExecuteCommand(UINT id, CIGView* view) {
  view = CommandView(view);
  if (!view) return FALSE;
  const CommandRow* row = FindRow(id);
  if (row && row->action) row->action(*this, *view, id);
  // Only commands without a tool are counted here; for one that selects or starts a tool this
  // method leaves the count alone. The test comes after the action, so the use is counted whatever
  // the action did.
  if (m_commands.GetCommandTool(id) == 0) CountCommandUse(id);
  return TRUE;
}

// The commands page is marked only if m_commands reports true for the count and a tools panel
// exists. m_windows may be null, so it is tested before it is asked about the panel.
void CIGDoc::CountCommandUse(UINT id) {
  // The commands page shows the new count when it next refills.
  if (m_commands.CountCommandUse(id) && m_windows && m_windows->HasToolsPanel()) m_windows->MarkPanelPages(panel_pages::kCommands);
}

// Gives FALSE for an id without a row and when there is no view. Both are tested before the rule
// is called, because the rule takes the view by reference.
BOOL CIGDoc::CanExecuteCommand(UINT id, CIGView* view) {
  view = CommandView(view);
  const CommandRow* row = FindRow(id);
  return view && row && row->enabled(*this, *view) ? TRUE : FALSE;
}

// Does not look at the enable rule, so a command can be checked and disabled at once: 33212 keeps
// its check mark while pane flag 0x200 is set, even when the view has left perspective and the
// command cannot be used.
BOOL CIGDoc::IsCommandChecked(UINT id, CIGView* view) {
  view = CommandView(view);
  const CommandRow* row = FindRow(id);
  return view && row && row->checked(*this, *view) ? TRUE : FALSE;
}

// Looks up the strip registered for the first command and lets it stand for the whole table. This
// works because BuildMenuImageMap registers each command with the same image list. The result is
// null when no commands are registered or when the first one has no picture yet.
const CImageList* CIGDoc::CommandImageStrip() const {
  if (m_commands.GetCount() == 0) return nullptr;
  const auto found = MenuItemImages().find(m_commands.GetAt(0)->id);
  return found == MenuItemImages().end() ? nullptr : found->second.first;
}

// Needs RegisterCommands to have run, since it walks m_commands. The image list travels through
// EnumCommands as a void pointer because the callback captures nothing, and it is cast back
// inside.
bool CIGDoc::BuildMenuImageMap(CImageList* imageList) {
  m_commands.EnumCommands(
      [](CCommandItem*, UINT id, int image, void* images) {
        RegisterMenuCommandImage(id, image, static_cast<CImageList*>(images));
        return TRUE;
      },
      imageList);
  return true;
}

bool CIGDoc::ExportCommandImagesFor3DMouse(CIGView* view) {
  // The view passed in only decides whether anything is done at all; the loading below then goes
  // through the views of this document and serves those with a connection.
  if (!view || !view->Mouse3DConnection()) return false;
  // The file name is made before it is known whether there is a strip, and Load receives it in
  // both cases.
  const CString file = MakeTempFileName("3Dcnx", 1, "png");
  // The command pictures are the strip the view's menus were given; without one the driver gets
  // the commands alone.
  if (const CImageList* strip = CommandImageStrip()) ExportCommandImages(*strip, file);
  for (CIGView* each : DocumentViews(this))
    if (each->Mouse3DConnection()) m_commands.Load(each->Mouse3DConnection(), file);
  // True means that the view had a connection and the loading was attempted; the results of the
  // picture export and of Load are not looked at.
  return true;
}
