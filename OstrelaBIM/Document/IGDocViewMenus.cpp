// The commands of the view's menus, as the view's message map lists them: each row a range of
// ids, what runs and how the item shows its state (none: as the framework finds it). The first
// row that holds an id takes it, so the range of view commands listed twice reaches the
// document once.
#include <cmath>
#include <numbers>

#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Render/IGView.h"

namespace {

constexpr int kBlockInsertionTool = 14;
// The update functions of these two ranges show the state of their last item but keep it disabled.
constexpr UINT kLastSnapMode = 33759, kLastAutoSnapKind = 33749;

// Everything a row's functions work on. RouteViewCommand builds one for each call, and it holds
// references, so it must not be kept beyond that call.
struct Command {
  CIGDoc& document;
  CIGView& view;
  UINT id;
  // The current tool; rows that need one are skipped without it.
  CTool* tool;
};

using Run = void (*)(const Command&);
using Update = void (*)(const Command&, CCmdUI&);

// Both ends of the range belong to it. The functions of a row marked needsTool use the tool
// without a check, so a new row whose functions touch c.tool must set the mark. A null update is
// allowed, a null run is not.
struct Row {
  UINT first, last;
  bool needsTool;
  Run run;
  Update update;
};

void Enable(CCmdUI& ui, bool on) { ui.Enable(on ? TRUE : FALSE); }

// ---- The model's commands, run by the document.
void RunDocumentCommand(const Command& c) { c.document.ExecuteCommand(c.id, &c.view); }
// The same id and view go to the document for both questions, so enabling and checking follow the
// rules the document keeps for running the command.
void UpdateDocumentCommand(const Command& c, CCmdUI& ui) {
  ui.Enable(c.document.CanExecuteCommand(c.id, &c.view));
  ui.SetCheck(c.document.IsCommandChecked(c.id, &c.view) ? 1 : 0);
}

void RunEditSelection(const Command& c) { c.document.EditSelectedEntities(&c.view); }
void UpdateEditSelection(const Command& c, CCmdUI& ui) { Enable(ui, c.document.HasSelection()); }

void RunShowResults(const Command& c) { c.document.ShowResultsOfSelection(); }
void UpdateShowResults(const Command& c, CCmdUI& ui) {
  // Results that are out of date can't be shown, even with a selection.
  Enable(ui, c.document.HasSelection() && !c.document.HasDocFlags(kDocResultsOutOfDate));
}

// ---- Snapping: the mode, the kinds of the automatic search and the search options.
void RunSnapMode(const Command& c) { c.document.SetSnapMode(short(c.id - 33750)); }
void UpdateSnapMode(const Command& c, CCmdUI& ui) {
  // The mode is the id's offset from 33750, so id 33753 stands for mode 3; RunSnapMode uses the
  // same offset.
  ui.SetRadio(c.document.GetSnapMode() == short(c.id - 33750));
  if (c.id == kLastSnapMode) ui.Enable(FALSE);
}
// One bit for each id of the range: 33741 gives 0x1, 33744 gives 0x8 and 33749 gives 0x100, which
// still fits in a WORD. An id below 33741 would make the shift invalid.
WORD AutoSnapBit(UINT id) { return WORD(1u << (id - 33741)); }
void RunAutoSnapKind(const Command& c) {
  // Sets the bit to the opposite of its present state, so the kinds can be combined freely, unlike
  // the snap modes.
  c.document.SetSnapModeBit(AutoSnapBit(c.id), !c.document.HasSnapTypes(AutoSnapBit(c.id)));
}
void UpdateAutoSnapKind(const Command& c, CCmdUI& ui) {
  ui.SetRadio(c.document.HasSnapTypes(AutoSnapBit(c.id)));
  if (c.id == kLastAutoSnapKind) ui.Enable(FALSE);
}
void RunConfigureAutoSnap(const Command& c) { c.document.ConfigAutRefPointsDialog(&c.view); }

// Any id but the first two maps to 0x4; the rows send only 32325 here besides them.
DWORD SearchOptionBit(UINT id) { return id == 32324 ? 0x1 : id == 32322 ? 0x2 : 0x4; }
void RunSearchOption(const Command& c) {
  const DWORD bit = SearchOptionBit(c.id);
  // The new state is worked out once, and the option's bit then decides which setter receives it.
  const bool on = !c.document.HasRefPointOptions(bit);
  if (bit == 0x1) c.document.SetRefPointOption1(on, true);
  else if (bit == 0x2) c.document.SetRefPointOption2(on, true);
  else c.document.SetRefPointOption4(on, true);
}
void UpdateSearchOption(const Command& c, CCmdUI& ui) {
  ui.SetCheck(c.document.HasRefPointOptions(SearchOptionBit(c.id)) ? 1 : 0);
}

// ---- The host's command records start their tools; block categories start the insertion.
// The host's menu items: each starts its tool with the item's data and text.
void RunCommandRecord(const Command& c) {
  const CItemMenuDef* item = c.document.FindPopupMenuItem(c.id);
  // An id without a menu item and an item whose tool doesn't exist both end in null, and the
  // command does nothing.
  CTool* tool = item ? c.document.GetTool(item->m_nData1) : nullptr;
  if (!tool) return;
  // Data and name must be in place before SetCurrentTool, so that the tool starts with the item's
  // values.
  tool->SetToolData(item->m_nData2);
  tool->SetName(item->m_strText);
  // For block insertion the item's text also names the block category. An unknown name leaves the
  // current category as it was, and the tool starts all the same.
  if (item->m_nData1 == kBlockInsertionTool) c.document.SetDefaultBlockCategoryByName(tool->GetName());
  c.document.SetCurrentTool(item->m_nData1, 1);
}
void UpdateCommandRecord(const Command& c, CCmdUI& ui) {
  const CItemMenuDef* item = c.document.FindPopupMenuItem(c.id);
  if (!item) return ui.Enable(FALSE);
  // The user tool shares one number among several items, so the item's data decides whether it can
  // be selected; for other tools the number is enough.
  if (item->m_nData1 == tool_ids::kUser) return Enable(ui, c.document.CanSelectUserTool(item->m_nData2));
  Enable(ui, c.document.CanSelectTool(item->m_nData1));
}

void RunBlockCategory(const Command& c) {
  // Checked first, so the current category doesn't change when there is no tool to use it.
  if (!c.document.GetTool(kBlockInsertionTool)) return;
  // The command id itself, from 1000 to 1500, is what the document looks the category's name up
  // by.
  c.document.SetDefaultBlockCategoryByName(c.document.BlockCategoryName(int(c.id)));
  c.document.SetCurrentTool(kBlockInsertionTool, 1);
}
void UpdateAlwaysEnabled(const Command&, CCmdUI& ui) { ui.Enable(TRUE); }

// ---- The current tool's commands.
void RunContinue(const Command& c) { c.tool->OnContinue(c.view); }
void RunCancel(const Command& c) { c.tool->EndTool(&c.view, true); }
void RunCoordinates(const Command& c) { c.tool->EnterCoordinates(c.view); }
// ContinuousTool gives a reference to a state outside the current tool, so the switch works
// without one and outlasts a change of tool.
void RunContinuousTool(const Command&) { ContinuousTool() = !ContinuousTool(); }
void UpdateContinuousTool(const Command&, CCmdUI& ui) { ui.SetCheck(ContinuousTool() ? 1 : 0); }

void RunAngle(const Command& c) {
  // The ids go up in steps of 45 degrees: 40013 is 0, 40015 is 90 and 40020 is 315. The tool takes
  // radians.
  c.tool->SetAngleArgument(double(c.id - 40013) * 45 * std::numbers::pi / 180);
  c.tool->FinishInput(c.view);
}
void RunAngleDialog(const Command& c) {
  // The tool is told before its angle is read, so a value it prepares in that call is the one the
  // dialog starts from.
  c.tool->BeforeAngleDialog(c.view);
  double degrees = c.tool->GetAngleArgument() * 180 / std::numbers::pi;
  IDocumentDialogs* dialogs = DocumentDialogs();
  // The dialog works in degrees and the tool in radians. If the dialog is missing or cancelled,
  // the tool keeps its angle and the input goes on.
  if (dialogs && dialogs->EditAngle(&c.view, degrees)) {
    c.tool->SetAngleArgument(degrees * std::numbers::pi / 180);
    c.tool->FinishInput(c.view);
  }
  // The focus returns to the view on cancel as well. The window is checked because finishing the
  // input or closing the dialog might have left the view without one.
  if (c.view.GetSafeHwnd()) c.view.SetFocus();
}
// Indexed by the id's offset from 32401, so 32401 is 4 and 32404 is 0.25. The order here and the
// row's range of four ids must change together.
constexpr double kScales[] = {4, 2, 0.5, 0.25};
void RunScale(const Command& c) {
  c.tool->SetScaleArgument(kScales[c.id - 32401]);
  c.tool->FinishInput(c.view);
}
void RunScaleDialog(const Command& c) {
  c.tool->BeforeScaleDialog(c.view);
  double scale = c.tool->GetScaleArgument();
  IDocumentDialogs* dialogs = DocumentDialogs();
  // Works as the angle dialog does, but the factor passes through without conversion.
  if (dialogs && dialogs->EditScale(&c.view, scale)) {
    c.tool->SetScaleArgument(scale);
    c.tool->FinishInput(c.view);
  }
  if (c.view.GetSafeHwnd()) c.view.SetFocus();
}

// The command id itself is stored as the outline mode, which is why the update function can
// compare the two directly.
void RunPointMode(const Command& c) { c.tool->SetOutlineMode(c.id); }
void UpdatePointMode(const Command& c, CCmdUI& ui) {
  ui.SetRadio(c.tool->GetOutlineMode() == c.id);
  // Only these two items depend on the tool having outline modes; the enabled state of the others
  // is not touched here.
  if (c.id == 32313 || c.id == 32314) Enable(ui, c.tool->HasOutlineModes());
}
// Here too the id is the stored value, but in a mode shared outside the tool, so these rows need
// no current tool.
void RunProjection(const Command& c) { PointProjectionMode() = c.id; }
void UpdateProjection(const Command& c, CCmdUI& ui) { ui.SetRadio(PointProjectionMode() == c.id); }

void RunConnectionPoints(const Command& c) { c.tool->ToggleConnectionPoints(); }
void UpdateConnectionPoints(const Command& c, CCmdUI& ui) {
  ui.SetCheck(c.tool->AreConnectionPointsShown() ? 1 : 0);
  Enable(ui, c.tool->CanShowConnectionPoints());
}
void RunNextSnapHandle(const Command& c) { c.tool->NextGrip(c.view); }
void UpdateNextSnapHandle(const Command& c, CCmdUI& ui) { Enable(ui, c.tool->CanNextGrip()); }
void RunToolCommand(const Command& c) { c.tool->OnToolCommand(c.view, c.id); }
// The tool gets the whole menu item and decides for itself, from the item's id, how to show it.
void UpdateToolCommand(const Command& c, CCmdUI& ui) { c.tool->OnUpdateToolCommand(c.view, ui); }

void RunRepeat(const Command& c) {
  CIGDoc& d = c.document;
  const int last = d.LastRepeatableTool();
  if (last != kBlockInsertionTool) {
    d.SetCurrentTool(last, 1);
    return;
  }
  // The insertion tool's name is handed over in a document member for the length of the
  // SetCurrentTool call. It is emptied straight afterwards so that a later, ordinary start doesn't
  // pick it up.
  if (CTool* insertion = d.GetTool(kBlockInsertionTool)) d.m_blockInsertionParameter = insertion->GetName();
  d.SetCurrentTool(kBlockInsertionTool, 1);
  d.m_blockInsertionParameter.Empty();
}
void UpdateRepeat(const Command& c, CCmdUI& ui) { Enable(ui, c.document.CanSelectTool(c.document.LastRepeatableTool())); }

void RunClose(const Command& c) { c.tool->CloseInput(c.view); }
void RunFinish(const Command& c) { c.tool->FinishInput(c.view); }
void RunFixHeight(const Command& c) { c.tool->EnterHeight(c.view); }
void RunUndoLastPoint(const Command& c) { c.tool->UndoLastPoint(c.view); }
void RunDeleteVertex(const Command& c) { c.tool->DeleteVertex(c.view); }
void UpdateDeleteVertex(const Command& c, CCmdUI& ui) { Enable(ui, c.tool->CanDeleteVertex(c.view)); }
void RunInsertVertex(const Command& c) { c.tool->InsertVertex(c.view); }
void UpdateInsertVertex(const Command& c, CCmdUI& ui) { Enable(ui, c.tool->CanInsertVertex(c.view)); }
// Reads the tool's present mode and sets the opposite, so the item works as a switch; RunSplit
// does the same.
void RunCreateCopy(const Command& c) { c.tool->SetCopyMode(!c.tool->GetCopyMode()); }
void UpdateCreateCopy(const Command& c, CCmdUI& ui) { ui.SetCheck(c.tool->GetCopyMode() ? 1 : 0); }
void RunSplit(const Command& c) { c.tool->SetSplitMode(!c.tool->GetSplitMode()); }
void UpdateSplit(const Command& c, CCmdUI& ui) { ui.SetCheck(c.tool->GetSplitMode() ? 1 : 0); }
void RunVisibleEdge(const Command& c) { c.tool->ToggleVisibleEdge(c.view); }
void UpdateVisibleEdge(const Command& c, CCmdUI& ui) {
  // Whether the edge can be toggled and whether it is visible are asked separately, so a disabled
  // item still shows its check.
  Enable(ui, c.tool->CanToggleVisibleEdge(c.view));
  ui.SetCheck(c.tool->IsVisibleEdge(c.view) ? 1 : 0);
}
void RunPasteInPlace(const Command& c) { c.tool->PasteAtOriginalPlace(c.view); }
// The id is passed on unchanged, so the tool itself tells the hundred commands of the range apart.
void RunMenuRangeA(const Command& c) { c.tool->OnCommandRange34800(c.view, c.id); }
void RunMenuRangeB(const Command& c) { c.tool->OnCommandRange34900(c.view, c.id); }

// Tool rows come before the model's ranges that hold their ids (33226).
constexpr Row kRows[] = {
    {33226, 33226, true, RunConnectionPoints, UpdateConnectionPoints},
    {33001, 33006, false, RunDocumentCommand, UpdateDocumentCommand},
    {57634, 57637, false, RunDocumentCommand, UpdateDocumentCommand},
    {33101, 33113, false, RunDocumentCommand, UpdateDocumentCommand},
    {33201, 33233, false, RunDocumentCommand, UpdateDocumentCommand},
    {33301, 33328, false, RunDocumentCommand, UpdateDocumentCommand},
    {33721, 33733, false, RunDocumentCommand, UpdateDocumentCommand},
    {33801, 33807, false, RunDocumentCommand, UpdateDocumentCommand},
    {33901, 33902, false, RunDocumentCommand, UpdateDocumentCommand},
    {33214, 33220, false, RunDocumentCommand, UpdateDocumentCommand},
    {33124, 33124, false, RunDocumentCommand, nullptr},
    {33127, 33127, false, RunDocumentCommand, nullptr},
    {40008, 40008, false, RunEditSelection, UpdateEditSelection},
    {32206, 32206, false, RunShowResults, UpdateShowResults},
    {33750, 33759, false, RunSnapMode, UpdateSnapMode},
    {33741, 33749, false, RunAutoSnapKind, UpdateAutoSnapKind},
    {33740, 33740, false, RunConfigureAutoSnap, nullptr},
    {32324, 32324, false, RunSearchOption, UpdateSearchOption},
    {32322, 32322, false, RunSearchOption, UpdateSearchOption},
    {32325, 32325, false, RunSearchOption, UpdateSearchOption},
    {35000, 35200, false, RunCommandRecord, UpdateCommandRecord},
    {1000, 1500, false, RunBlockCategory, UpdateAlwaysEnabled},
    {32031, 32031, true, RunContinue, nullptr},
    {40007, 40007, true, RunCancel, nullptr},
    {40010, 40010, true, RunCoordinates, nullptr},
    {32300, 32300, false, RunContinuousTool, UpdateContinuousTool},
    {40013, 40020, true, RunAngle, nullptr},
    {40021, 40021, true, RunAngleDialog, nullptr},
    {32401, 32404, true, RunScale, nullptr},
    {32400, 32400, true, RunScaleDialog, nullptr},
    {32310, 32314, true, RunPointMode, UpdatePointMode},
    {32315, 32316, false, RunProjection, UpdateProjection},
    {32410, 32410, true, RunNextSnapHandle, UpdateNextSnapHandle},
    {17020, 17020, true, RunToolCommand, UpdateToolCommand},
    {17021, 17021, false, RunRepeat, UpdateRepeat},
    {17022, 17022, true, RunClose, nullptr},
    {17023, 17023, true, RunFinish, nullptr},
    {17024, 17024, true, RunFixHeight, nullptr},
    {17026, 17026, true, RunUndoLastPoint, UpdateAlwaysEnabled},
    {17027, 17027, true, RunDeleteVertex, UpdateDeleteVertex},
    {17028, 17028, true, RunInsertVertex, UpdateInsertVertex},
    {17029, 17029, true, RunCreateCopy, UpdateCreateCopy},
    {17030, 17030, true, RunSplit, UpdateSplit},
    {17031, 17031, true, RunVisibleEdge, UpdateVisibleEdge},
    {17032, 17032, true, RunPasteInPlace, nullptr},
    {17033, 17034, true, RunToolCommand, UpdateToolCommand},
    {34800, 34899, true, RunMenuRangeA, nullptr},
    {34900, 34999, true, RunMenuRangeB, nullptr},
};

// Goes through the table in order, so where ranges overlap, position decides: 33226 meets its
// single row before 33201 to 33233. The pointer refers to the constant table and stays valid; null
// means that no row holds the id.
const Row* FindRow(UINT id) {
  for (const Row& row : kRows)
    if (id >= row.first && id <= row.last) return &row;
  return nullptr;
}

}  // namespace

// One entry point for three questions. With probe set it only tells whether the id is known;
// without a state it runs the command; with a state it updates the menu item. False tells the
// caller that nothing was done here.
bool CIGDoc::RouteViewCommand(CIGView& view, UINT id, CCmdUI* state, bool probe) {
  const Row* row = FindRow(id);
  if (!row) return false;
  // Answered before the tool is looked at, so a tool's id counts as known even while no tool is
  // current.
  if (probe) return true;
  CTool* tool = m_currentTool;
  // The row found is final: an id on a tool's row isn't tried on later rows when there is no tool.
  // Without a state the command is swallowed here.
  if (row->needsTool && !tool) {
    // A tool's command does nothing without a tool; its item is shown disabled.
    if (state && row->update) state->Enable(FALSE);
    return true;
  }
  const Command command{*this, view, id, tool};
  if (!state) {
    row->run(command);
    return true;
  }
  // False leaves the item's state to the framework, though the same row would run the command.
  if (!row->update) return false;
  row->update(command, *state);
  return true;
}

bool CIGDoc::SetDefaultBlockCategoryByName(const CString& name) {
  // An empty name is a valid request for category 0 and so succeeds.
  if (name.IsEmpty()) {
    m_blocks.SetCurrentCategory(0);
    return true;
  }
  const int id = m_blocks.Categories().FindIdByName(name);
  // Zero or a negative id means the name wasn't found; the current category is then kept and the
  // caller is told.
  if (id <= 0) return false;
  m_blocks.SetCurrentCategory(id);
  return true;
}
