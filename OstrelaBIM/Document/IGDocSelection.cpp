// The document's selection: what puts entities into it and takes them out, and the bookkeeping
// every change is followed by (panels, the cached flag answers, redraw).
#include <vector>

#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/Document/DocumentWindows.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"

namespace {

// The command of the select-all dialog.
constexpr UINT kSelectAllDialogCommand = 33120;

}  // namespace

// The owner answers at once when it is a layer. Otherwise the layers are searched, and the address
// is compared as well as the handle, so a different entity with the same handle does not match.
// Null when no layer holds it, which callers must allow for.
CLayer* CIGDoc::LayerOf(const CEntity& entity) const {
  if (CEntitySet* owner = entity.GetOwner(); owner && owner->IsLayer()) return static_cast<CLayer*>(owner);
  for (CLayer* layer : m_layers.GetLayersInOrder())
    if (layer->Find(entity.GetHandle()) == &entity) return layer;
  return nullptr;
}

void CIGDoc::MarkSelectionPages() {
  if (m_windows && m_windows->HasToolsPanel()) m_windows->MarkPanelPages(panel_pages::kSelectionPages);
}

void CIGDoc::RefreshGraphicsTools() {
  if (m_windows && m_windows->HasToolsPanel()) m_windows->RefreshPanel();
}

// Answers 0 without a frame, otherwise what the properties update returned. It does not mark the
// tools panel's pages; callers do that with MarkSelectionPages.
int CIGDoc::RefreshLayersPage(int argument) {
  if (!m_windows || !m_windows->HasFrame()) return 0;
  const int result = m_windows->UpdatePropertiesFromSelection(argument);
  ShowSelectedEntityLayer();
  return result;
}

// Follows the first selected entity only, whatever the others' layers. The result is 1 even when
// nothing could be shown.
int CIGDoc::ShowSelectedEntityLayer() {
  if (m_selection.IsEmpty() || !m_windows || !m_windows->HasToolsPanel()) return 1;
  const int handle = m_selection.GetFirstHandle();
  const CEntity* entity = handle > 0 ? m_layers.FindEntity(handle) : nullptr;
  if (const CLayer* layer = entity ? LayerOf(*entity) : nullptr) m_windows->ShowLayerSelected(layer->GetHandle());
  return 1;
}

// Also run after removals, by UnselectEntities and RestoreSelection. The properties need a frame
// and the pages need the tools panel, so each is tested separately.
void CIGDoc::AfterSelectionAdded() {
  if (m_windows && m_windows->HasFrame()) {
    m_windows->UpdatePropertiesFromSelection(0);
    ShowSelectedEntityLayer();
  }
  MarkSelectionPages();
}

int CIGDoc::SelectEntityByHandle(const int* handle) {
  CEntity* entity = m_layers.FindEntity(*handle);
  if (!entity || !m_selection.AddEntity(entity)) return 0;
  // Drops the cached answer about the selection. Any new path that changes m_selection has to do
  // the same, or the old answer survives the change.
  m_selectionCheckState = -1;
  UpdateAllViews(nullptr);
  RefreshLayersPage(0);
  MarkSelectionPages();
  return 1;
}

int CIGDoc::SelectEntities(const int* handles, const int* count, const int* redraw) {
  if (*count <= 0) return 0;
  CEntsGroup group;
  // Handles that are not found are skipped, so the call succeeds if at least one of the rest is
  // added.
  for (int i = 0; i < *count; ++i)
    if (CEntity* entity = m_layers.FindEntity(handles[i])) group.Add(entity);
  return SelectEntities(group, redraw);
}

// The whole group costs one round of bookkeeping: with 2 of 5 entities already selected, 3 are
// offered to the selection and the panels refresh once. A null redraw means no redraw, but the
// panels are still refreshed.
int CIGDoc::SelectEntities(const CEntsGroup& group, const int* redraw) {
  int added = 0;
  for (CEntity* entity : group.Entities())
    if (entity && !entity->IsSelected()) added += m_selection.AddEntity(entity);
  if (added == 0) return 0;
  m_selectionCheckState = -1;
  if (redraw && *redraw) UpdateAllViews(nullptr);
  AfterSelectionAdded();
  return 1;
}

int CIGDoc::UnselectEntity(int handle) {
  CEntity* entity = m_layers.FindEntity(handle);
  if (!entity || !m_selection.RemoveFromSelection(entity)) return 0;
  m_selectionCheckState = -1;
  UpdateAllViews(nullptr);
  RefreshLayersPage(0);
  MarkSelectionPages();
  return 1;
}

int CIGDoc::UnselectEntities(const CEntsGroup& group) {
  int removed = 0;
  for (CEntity* entity : group.Entities())
    if (entity && entity->IsSelected()) removed += m_selection.RemoveFromSelection(entity);
  if (removed == 0) return 0;
  m_selectionCheckState = -1;
  UpdateAllViews(nullptr);
  AfterSelectionAdded();
  return 1;
}

int CIGDoc::ClearSelection(int redraw) {
  // Taken before clearing, because the result tells whether this document had anything selected.
  const int count = m_selection.GetCount();
  if (count > 0) {
    m_selection.Clear();
    RefreshLayersPage(0);
    MarkSelectionPages();
    m_selectionCheckState = -1;
  }
  // Runs even when this document's selection was empty. Associated documents hidden in the active
  // pane keep theirs, and none of them affects the result.
  for (const auto& associated : m_associatedDocs)
    if (associated && !associated->IsHiddenInPane(kActivePane)) associated->m_selection.Clear();
  if (redraw) UpdateAllViews(nullptr);
  return count > 0;
}

int CIGDoc::SelectAllEntities(const int* dialog) {
  // A non-zero value hands the work to the command on the current view; 1 then means the command
  // was issued, not that anything was selected.
  if (*dialog) {
    CIGView* view = GetView();
    if (!view) return 0;
    ExecuteCommand(kSelectAllDialogCommand, *view);
    return 1;
  }
  // The selection's add refuses the locked entities.
  for (CLayer* layer : m_layers.GetLayersInOrder())
    if (layer->IsVisible(0) && !layer->IsLocked(0)) layer->CollectEntities(m_selection);
  m_selectionCheckState = -1;
  RefreshLayersPage(0);
  MarkSelectionPages();
  UpdateAllViews(nullptr);
  return 1;
}

bool CIGDoc::SelectAllDialog(CWnd* parent) {
  IDocumentDialogs* dialogs = DocumentDialogs();
  if (!dialogs) return false;
  // The dialog starts from the first selected entity's colour, provided its handle is found in
  // this document's layers; otherwise from by-layer.
  short colour = kColorByLayer;
  CPtrArray selected;
  m_selection.GetEntities(selected);
  if (!selected.IsEmpty())
    if (const auto* first = static_cast<const CEntity*>(selected[0]); m_layers.FindEntity(first->GetHandle()))
      colour = first->GetColor();
  return dialogs->SelectAll(parent, *this, colour);
}

// Brings the saved entities into line with what is visible now: hidden or locked ones leave the
// selection, the others return to it. Selected entities outside the saved list are not touched. 0
// means nothing was saved; 1 does not promise a change.
int CIGDoc::RestoreSelection() {
  const CDWordArray& saved = m_selection.GetSavedSelection();
  if (saved.GetSize() == 0) return 0;
  bool changed = false;
  for (INT_PTR i = 0; i < saved.GetSize(); ++i) {
    CEntity* entity = m_layers.FindEntity(int(saved[i]));
    if (!entity) continue;
    const CLayer* layer = LayerOf(*entity);
    // An entity without a layer is judged by its own visibility alone.
    const bool hidden = !entity->IsVisible() || (layer && (!layer->IsVisible(0) || layer->IsLocked(0)));
    if (hidden && entity->IsSelected()) changed |= m_selection.RemoveFromSelection(entity) != 0;
    else if (!hidden && !entity->IsSelected()) changed |= m_selection.AddEntity(entity) != 0;
  }
  if (!changed) return 1;
  m_selectionCheckState = -1;
  UpdateAllViews(nullptr);
  AfterSelectionAdded();
  return 1;
}

void CIGDoc::SelectCollectedEntities() {
  for (CEntity* entity : m_collected.Entities()) {
    if (!entity) continue;
    const int handle = entity->GetHandle();
    // Goes one entity at a time, so each one added redraws the views and refreshes the panels,
    // unlike SelectEntities with a group.
    SelectEntityByHandle(&handle);
  }
}

int CIGDoc::ShowResultsOfSelection() {
  std::vector<LONG> handles;
  m_selection.VisitEntities([&](CEntity* entity) {
    handles.push_back(entity->GetHandle());
    return true;
  });
  if (handles.empty()) return 0;
  // The event receives the vector's own storage and its length, so the vector must outlive
  // FireEvent.
  const CComVariant args[] = {handles.data(), LONG(handles.size())};
  FireEvent(host_event::kShowResults, args);
  return 1;
}

// Prefers a group: entities 11 and 12, both in group 40, give 40 with isEntity 0, while members of
// two groups give 0. Without a group, a single calculation entity gives its own handle with
// isEntity 1. Read isEntity only when the result is not 0, since it may be unset or already
// written by then.
int CIGDoc::GetSelectionGroupOrEntity(int* isEntity) const {
  std::vector<CEntity*> selected;
  m_selection.VisitEntities([&](CEntity* entity) {
    selected.push_back(entity);
    return true;
  });
  if (!HasDocFlags(kDocSelectOneByOne)) {
    const CGroup* noted = nullptr;
    for (const CEntity* entity : selected) {
      if (!entity->IsCalculationEntity()) continue;
      const CGroup* group = m_groups.FindGroupOf(entity->GetHandle());
      // Ungrouped entities do not spoil the answer: one member of group 40 selected with a loose
      // entity still gives 40.
      if (!group || group == noted) continue;
      if (noted) return 0;
      noted = group;
    }
    if (noted) {
      if (isEntity) *isEntity = 0;
      return noted->GetHandle();
    }
  }
  // Reached when entities are picked one by one or none of them has a group. A second calculation
  // entity makes the answer ambiguous, hence 0.
  int remembered = 0;
  for (const CEntity* entity : selected) {
    if (!entity->IsCalculationEntity()) continue;
    if (remembered) return 0;
    remembered = entity->GetHandle();
    if (isEntity) *isEntity = 1;
  }
  return remembered;
}

int CIGDoc::IsPointerInArray(const void* pointer, const CPtrArray& array) {
  for (INT_PTR i = 0; i < array.GetSize(); ++i)
    if (array[i] == pointer) return 1;
  return 0;
}
