// The model through the host's own file, the view settings kept aside, the undo actions the host
// opens around its operations, and the associated documents loaded beside the main one.
#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"
#include "OstrelaBIM/Document/DocumentUndo.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/ViewLists.h"

namespace {

// The model warehouse's page.
constexpr UINT kImportFromWarehouseCommand = 33003;

// Asked anew on each call because the active document can change between two host calls. It may be
// null, so each caller tests it.
CIGDoc* Document(COstrelaBIMCtrl& control) { return control.ActiveDocument(); }

BOOL ImportFrom3DWarehouse(COstrelaBIMCtrl& control, LONG) {
  CIGDoc* document = Document(control);
  return document && document->ExecuteCommand(kImportFromWarehouseCommand);
}

// Written to the main document even while another is active. The answer is TRUE with or without a
// document, so it does not tell the host whether the path was kept.
BOOL SetCurrentFilePath(COstrelaBIMCtrl& control, const CString& strPathName) {
  if (CIGDoc* document = control.MainDocument()) document->m_currentFilePath = strPathName;
  return TRUE;
}

// The host's descriptor, left open where the record ends; the reason of a failure is what
// GetLastError answers next.
BOOL Serialize(COstrelaBIMCtrl& control, LONG hFile, LONG nMode) {
  CIGDoc* document = Document(control);
  if (!document) return FALSE;
  const bool done = document->SerializeHostFile(int(hFile), int(nMode));
  // Copied after a success as well as a failure, and straight after the run: LastFileError belongs
  // to the class, not to this document, so another file operation in between could replace the
  // reason.
  document->m_lastError = CIGDoc::LastFileError();
  return done;
}

BOOL SaveSettings(COstrelaBIMCtrl& control, LONG nOpts) {
  if (CIGDoc* document = Document(control)) document->SaveSettings(int(nOpts));
  return TRUE;
}

// With no document there is nothing to restore, and that counts as success.
BOOL RestoreSettings(COstrelaBIMCtrl& control, LONG) {
  CIGDoc* document = Document(control);
  if (!document) return TRUE;
  // The order matters: the settings come back first, then each CIGView works out its projection
  // from them, and only then are the views redrawn. Views of another class fail the cast and are
  // skipped.
  document->RestoreSettings();
  for (CView* view : document->Views())
    if (auto* igView = dynamic_cast<CIGView*>(view)) igView->UpdateProjection();
  document->UpdateAllViews(nullptr);
  return TRUE;
}

// The host chooses the id and uses the same one later to remove, undo or redo the action.
BOOL CreateAction(COstrelaBIMCtrl& control, LONG hAct) {
  CIGDoc* document = Document(control);
  return document && bim::CreateAction(document->m_actions, int(hAct));
}

// The id is ignored: bim::EndAction gets only the action list, so the host cannot pick which
// action to end. TRUE comes back even without a document.
BOOL EndAction(COstrelaBIMCtrl& control, LONG) {
  if (CIGDoc* document = Document(control)) bim::EndAction(document->m_actions);
  return TRUE;
}

BOOL RemoveAction(COstrelaBIMCtrl& control, LONG hAct) {
  CIGDoc* document = Document(control);
  return document && bim::RemoveAction(document->m_actions, int(hAct));
}

// Undo and redo replay the action's items on the document, the whole scene redrawn.
template <auto Replay>
BOOL ReplayAction(COstrelaBIMCtrl& control, LONG hAct) {
  CIGDoc* document = Document(control);
  // An unknown id leaves here, before any list is marked or any view redrawn.
  if (!document || !bim::FindActionById(document->m_actions, int(hAct))) return FALSE;
  // The marks are added with |= so that those already waiting from other changes survive. They are
  // set before the replay and stay set even if it fails.
  ViewListsDirty() |= kSceneryDirty | kModelListDirty | kSelectionHighlightDirty;
  CDocumentUndo replay(*document);
  const bool done = Replay(document->m_actions, int(hAct), replay, document->m_layers, document->m_groups,
                           document->m_docFlags);
  // Runs whatever Replay answered, which is why the result is held in done until the views have
  // been told.
  document->UpdateAllViews(nullptr);
  return done;
}

// The replaying function is a template argument, so undo and redo share the same lookup, marking
// and redraw and differ in that one call.
BOOL UndoAction(COstrelaBIMCtrl& control, LONG hAct) { return ReplayAction<&bim::UndoAction>(control, hAct); }
BOOL RedoAction(COstrelaBIMCtrl& control, LONG hAct) { return ReplayAction<&bim::RedoAction>(control, hAct); }

BOOL AssignChapter(COstrelaBIMCtrl& control, LONG nID, LONG nType) {
  if (CIGDoc* document = Document(control)) document->m_chapterId = int(nID), document->m_chapterKind = int(nType);
  return TRUE;
}

// The document takes the values in another order than the host gives them: type first, id last. A
// host call with nID 7 and nType 1 becomes LoadMainDoc(1, hFile, nColor, 7). All four are ints, so
// the compiler would not notice a swap. The two unnamed longs and the name are dropped.
BOOL LoadMainDoc(COstrelaBIMCtrl& control, LONG nID, LONG hFile, LONG, LONG, LONG nColor, LONG nType, const CString&) {
  CIGDoc* document = control.MainDocument();
  return document && document->LoadMainDoc(int(nType), int(hFile), int(nColor), int(nID));
}

// The real outcome of the load, which the host may read.
BOOL LoadAssociatedDoc(COstrelaBIMCtrl& control, LONG nID, LONG hFile, LONG nAddFlags, LONG nQuitFlags, LONG nColor,
                       LONG nType, const CString& bstrName) {
  // The associated documents are reached through the main document, even while one of them is
  // active. The flags become DWORDs with their bits unchanged, so a host's -1 arrives with all 32
  // bits set.
  CIGDoc* document = control.MainDocument();
  return document && document->LoadAssociatedDoc(int(nID), int(hFile), DWORD(nAddFlags), DWORD(nQuitFlags),
                                                 int(nColor), int(nType), bstrName);
}

// 0 stands for no main document.
LONG ActivateAssociatedDoc(COstrelaBIMCtrl& control, LONG nID) {
  CIGDoc* document = control.MainDocument();
  return document ? document->ActivateAssociatedDoc(int(nID)) : 0;
}

BOOL RemoveAssociatedDoc(COstrelaBIMCtrl& control, LONG nID) {
  CIGDoc* document = control.MainDocument();
  return document && document->RemoveAssociatedDoc(int(nID));
}

// A missing main document answers -1 here and in SetAssociatedDocColor, not the 0 that
// ActivateAssociatedDoc gives.
LONG GetAssociatedDocColor(COstrelaBIMCtrl& control, LONG nID) {
  CIGDoc* document = control.MainDocument();
  return document ? document->GetAssociatedDocColor(int(nID)) : -1;
}

LONG SetAssociatedDocColor(COstrelaBIMCtrl& control, LONG nID, LONG nColor) {
  CIGDoc* document = control.MainDocument();
  return document ? document->SetAssociatedDocColor(int(nID), int(nColor)) : -1;
}

BOOL IsThereAssociatedDocBackup(COstrelaBIMCtrl& control, LONG nID) {
  CIGDoc* document = control.MainDocument();
  return document && document->IsThereAssociatedDocBackup(int(nID));
}

BOOL RegenAssociatedDoc(COstrelaBIMCtrl& control, LONG nID) {
  CIGDoc* document = control.MainDocument();
  return document && document->RegenAssociatedDoc(int(nID));
}

// Pairs each method number with its function. A new method needs a line here, or FileMethods will
// not list it.
constexpr bim::MethodBinding kMethods[] = {
    BIM_METHOD(1010, ImportFrom3DWarehouse),
    BIM_METHOD(1020, SetCurrentFilePath),
    BIM_METHOD(1022, Serialize),
    BIM_METHOD(1023, SaveSettings),
    BIM_METHOD(1024, RestoreSettings),
    BIM_METHOD(1025, CreateAction),
    BIM_METHOD(1026, EndAction),
    BIM_METHOD(1027, RemoveAction),
    BIM_METHOD(1028, UndoAction),
    BIM_METHOD(1029, RedoAction),
    BIM_METHOD(1048, AssignChapter),
    BIM_METHOD(1049, LoadMainDoc),
    BIM_METHOD(1050, LoadAssociatedDoc),
    BIM_METHOD(1051, ActivateAssociatedDoc),
    BIM_METHOD(1052, RemoveAssociatedDoc),
    BIM_METHOD(1053, GetAssociatedDocColor),
    BIM_METHOD(1054, SetAssociatedDocColor),
    BIM_METHOD(1055, IsThereAssociatedDocBackup),
    BIM_METHOD(1056, RegenAssociatedDoc),
};

}  // namespace

// The span points into the static table and copies nothing, so it stays valid for the whole run.
std::span<const bim::MethodBinding> bim::FileMethods() { return kMethods; }
