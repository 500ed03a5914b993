// The selection through the interface: emptied, saved and restored, walked, grown, moved, scaled,
// turned and recoloured, handed to the host to edit, and flag bits set or tested over sets.
#include "OstrelaBIM/Control/MethodFamilies.h"
#include "OstrelaBIM/Control/MethodHelpers.h"

namespace {

// "Selecciona todas las entidades".
constexpr UINT kSelectAllCommand = 33120;

// Can be null, so every caller tests the result before using it. The flag-bit methods and
// IsSelectedOnlyOneEntity ask for the main document instead, which need not be the active one.
CIGDoc* Document(COstrelaBIMCtrl& control) { return control.ActiveDocument(); }

// The selected handles in the selection's walking order.
std::vector<int> SelectedHandles(const CIGDoc& document) {
  // The array holds untyped pointers, so the cast below relies on GetEntities storing only
  // non-null CEntity pointers.
  CPtrArray selected;
  document.m_selection.GetEntities(selected);
  std::vector<int> handles;
  // Handles are kept rather than pointers, so a caller that needs the entity looks it up again and
  // can test for null.
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) handles.push_back(static_cast<CEntity*>(selected[i])->GetHandle());
  return handles;
}

BOOL ResetSelection(COstrelaBIMCtrl& control) {
  CIGDoc* document = Document(control);
  return document && document->ClearSelection(1);
}

// The saved list belongs to the document, so each document keeps its own. With nothing selected
// the list ends up empty and the answer is FALSE, although the older save is gone too.
BOOL SaveSelection(COstrelaBIMCtrl& control) {
  CIGDoc* document = Document(control);
  if (!document) return FALSE;
  CDWordArray& saved = document->m_selection.GetSavedSelection();
  // Emptied first so that a save replaces the last one: saving {5, 9} after {3} leaves {5, 9}, not
  // {3, 5, 9}.
  saved.RemoveAll();
  for (int handle : SelectedHandles(*document)) saved.Add(DWORD(handle));
  return saved.GetSize() > 0;
}

BOOL RestoreSelection(COstrelaBIMCtrl& control) {
  CIGDoc* document = Document(control);
  return document && document->RestoreSelection();
}

// Runs the command through the document's command handler instead of walking the entities here;
// the result is the handler's.
BOOL SelectAllEntities(COstrelaBIMCtrl& control) {
  CIGDoc* document = Document(control);
  return document && document->ExecuteCommand(kSelectAllCommand);
}

// TRUE means that this call selected the entity. An unknown handle and an entity that is already
// selected both give FALSE.
BOOL SelectEntity(COstrelaBIMCtrl& control, LONG nEnt) {
  CIGDoc* document = Document(control);
  // A local int is needed because the document takes the handle by address as an int, and LONG is
  // a different type.
  const int handle = nEnt;
  return document && document->FindEntity(handle) && !document->FindEntity(handle)->IsSelected() &&
         document->SelectEntityByHandle(&handle);
}

BOOL UnselectEntity(COstrelaBIMCtrl& control, LONG nEnt) {
  CIGDoc* document = Document(control);
  return document && document->UnselectEntity(nEnt);
}

// Without a document the count is 0, the same answer as for an empty selection.
LONG GetSelectionCount(COstrelaBIMCtrl& control) {
  CIGDoc* document = Document(control);
  return document ? document->m_selection.GetCount() : 0;
}

BOOL AreThereSelectedEntities(COstrelaBIMCtrl& control) { return GetSelectionCount(control) > 0; }

// Stops at the first calculation entity. A handle that no longer resolves to an entity is passed
// over.
BOOL AreThereSelectedCalcEntities(COstrelaBIMCtrl& control) {
  CIGDoc* document = Document(control);
  if (!document) return FALSE;
  for (int handle : SelectedHandles(*document))
    if (const CEntity* entity = document->FindEntity(handle); entity && entity->IsCalculationEntity()) return TRUE;
  return FALSE;
}

BOOL IsEntitySelected(COstrelaBIMCtrl& control, LONG nEnt) {
  CIGDoc* document = Document(control);
  const CEntity* entity = document ? document->FindEntity(nEnt) : nullptr;
  return entity && entity->IsSelected();
}

// Starts the host's walk, which GetNextSelectedEntity continues; 0 means that there is nothing to
// walk.
LONG GetFirstSelectedEntity(COstrelaBIMCtrl& control) {
  CIGDoc* document = Document(control);
  if (!document) return 0;
  const std::vector<int> handles = SelectedHandles(*document);
  return handles.empty() ? 0 : handles.front();
}

// No cursor is kept: the list is rebuilt on each call and the place is found from nEnt. With 12, 7
// and 30 selected, 12 gives 7, while 30 and an unselected 99 both give 0. A host that unselects
// entities during the walk must fetch the next handle first, or the walk ends early.
LONG GetNextSelectedEntity(COstrelaBIMCtrl& control, LONG nEnt) {
  CIGDoc* document = Document(control);
  if (!document) return 0;
  const std::vector<int> handles = SelectedHandles(*document);
  auto found = std::find(handles.begin(), handles.end(), int(nEnt));
  // The test for not found has to come first, because stepping past end() is undefined.
  return found == handles.end() || found + 1 == handles.end() ? 0 : *(found + 1);
}

BOOL EditSelectedEntities(COstrelaBIMCtrl& control) {
  CIGDoc* document = Document(control);
  return document && document->EditSelectedEntities(&control);
}

// The common last step of move, scale and rotate. It does not check the matrix, so callers must
// test the host's numbers before building it.
BOOL TransformSelection(COstrelaBIMCtrl& control, const CMat4x4& m) {
  CIGDoc* document = Document(control);
  return document && document->TransformSelectedEntities(document->m_selection, m);
}

BOOL MoveSelectedEntities(COstrelaBIMCtrl& control, double fDx, double fDy, double fDz) {
  if (!bim::AreModelValues({fDx, fDy, fDz})) return FALSE;
  CMat4x4 m;
  // The translation sits in the fourth row, as for row vectors multiplied from the left. The other
  // cells stay as the default constructor leaves them, so a pure move relies on that being the
  // identity.
  m.m[3][0] = fDx, m.m[3][1] = fDy, m.m[3][2] = fDz;
  return TransformSelection(control, m);
}

BOOL ScaleSelectedEntities(COstrelaBIMCtrl& control, double fRx, double fRy, double fRz, double fSx, double fSy,
                           double fSz) {
  if (!bim::AreModelValues({fRx, fRy, fRz, fSx, fSy, fSz})) return FALSE;
  // The matrix values are not initialised here; SetScaleMatrix has to fill all sixteen before they
  // are read.
  double values[16], reference[3] = {fRx, fRy, fRz}, factors[3] = {fSx, fSy, fSz};
  control.SetScaleMatrix(values, reference, factors);
  return TransformSelection(control, bim::MatrixOrIdentity(values));
}

BOOL RotateSelectedEntities(COstrelaBIMCtrl& control, double fP1ex, double fP1ey, double fP1ez, double fP2ex,
                            double fP2ey, double fP2ez, double fAng) {
  if (!bim::AreModelValues({fP1ex, fP1ey, fP1ez, fP2ex, fP2ey, fP2ez, fAng})) return FALSE;
  CMat4x4 m;
  m.SetRotationAboutLine(CVector(fP1ex, fP1ey, fP1ez), CVector(fP2ex, fP2ey, fP2ez), fAng);
  return TransformSelection(control, m);
}

// Colours outside the table are refused, as for a single entity.
BOOL ChangeSelectedEntitiesColor(COstrelaBIMCtrl& control, SHORT nColor) {
  CIGDoc* document = Document(control);
  // Both ends are included: 0 and 256 go through, -1 and 257 give FALSE.
  return document && nColor >= 0 && nColor <= 256 && document->ChangeSelectedEntitiesColor(nColor);
}

// The casts to DWORD keep the bit pattern, so a host passing -1 sets all 32 bits of the flag or
// the filter.
LONG GetCheckEntitiesState(COstrelaBIMCtrl& control, LONG dwFlag, LONG dwLayFilter, BOOL bCheckSelection) {
  CIGDoc* document = control.MainDocument();
  return document ? document->GetCheckEntitiesState(DWORD(dwFlag), DWORD(dwLayFilter), bCheckSelection != 0) : 0;
}

// The && reduces the document's answer to 0 or 1, although the return type is LONG.
LONG SetCheckEntitiesState(COstrelaBIMCtrl& control, LONG dwFlag, BOOL bState, LONG dwLayFilter,
                           BOOL bCheckSelection) {
  CIGDoc* document = control.MainDocument();
  return document &&
         document->SetCheckEntitiesState(DWORD(dwFlag), bState != 0, DWORD(dwLayFilter), bCheckSelection != 0);
}

BOOL SelectEntities(COstrelaBIMCtrl& control, LONG* pEnts, LONG nEnts, BOOL bUpdateView) {
  CIGDoc* document = Document(control);
  if (!document || nEnts <= 0 || !pEnts) return FALSE;
  // Copied element by element because the document reads int handles and a LONG array cannot be
  // passed as one.
  const std::vector<int> handles(pEnts, pEnts + nEnts);
  const int count = nEnts, redraw = bUpdateView != 0;
  return document->SelectEntities(handles.data(), &count, &redraw);
}

// Exactly one entity must be selected before the document compares its type. The unnamed argument
// is ignored, and pEnt may be null; it is written only on success.
BOOL IsSelectedOnlyOneEntity(COstrelaBIMCtrl& control, LONGLONG nEntityType, LONG nType, LONG, LONG* pEnt) {
  CIGDoc* document = control.MainDocument();
  if (!document || document->m_selection.GetCount() != 1) return FALSE;
  int handle = 0;
  if (!document->IsSelectedOnlyOneEntity(std::uint64_t(nEntityType), int(nType), &handle)) return FALSE;
  if (pEnt) *pEnt = handle;
  return TRUE;
}

// Pairs each identifier with its function. TransformSelection and the document helpers are
// internal and so have no entry.
constexpr bim::MethodBinding kMethods[] = {
    BIM_METHOD(1301, ResetSelection),
    BIM_METHOD(1302, SaveSelection),
    BIM_METHOD(1303, RestoreSelection),
    BIM_METHOD(1304, SelectAllEntities),
    BIM_METHOD(1305, SelectEntity),
    BIM_METHOD(1306, UnselectEntity),
    BIM_METHOD(1307, GetSelectionCount),
    BIM_METHOD(1308, AreThereSelectedEntities),
    BIM_METHOD(1309, AreThereSelectedCalcEntities),
    BIM_METHOD(1310, IsEntitySelected),
    BIM_METHOD(1311, GetFirstSelectedEntity),
    BIM_METHOD(1312, GetNextSelectedEntity),
    BIM_METHOD(1313, EditSelectedEntities),
    BIM_METHOD(1314, MoveSelectedEntities),
    BIM_METHOD(1315, ScaleSelectedEntities),
    BIM_METHOD(1316, RotateSelectedEntities),
    BIM_METHOD(1317, ChangeSelectedEntitiesColor),
    BIM_METHOD(1318, GetCheckEntitiesState),
    BIM_METHOD(1319, SetCheckEntitiesState),
    BIM_METHOD(1320, SelectEntities),
    BIM_METHOD(1321, IsSelectedOnlyOneEntity),
};

}  // namespace

// The span refers to the table without copying it; this holds because the table has static
// storage.
std::span<const bim::MethodBinding> bim::SelectionMethods() { return kMethods; }
