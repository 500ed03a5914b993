// Changes of entities: the undo copy of the state before the first change, the redraw bits a
// change makes stale, and the entity state flags the host sets and asks about.
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/RedrawBits.h"
#include "OstrelaBIM/Render/ViewLists.h"

bool CIGDoc::AddObjectToUndoAction(const CEntity* entity) {
  return entity && bim::RecordInCurrentAction(m_actions, *entity, bim::CItemAction::kChangedEntities);
}

void CIGDoc::NoteEntityChange(const CEntity* entity) {
  m_snapIndex.Invalidate();
  DWORD& redraw = ViewListsDirty();
  redraw |= redraw::kModel;
  if (entity->CastsNoShadowClear()) redraw |= redraw::kShadowCasters;
  if (!entity->IsTransparent() && entity->IsOwnerLocked(0)) redraw |= redraw::kLockedLayers;
  if (entity->IsSelected()) redraw |= redraw::kSelection;
}

namespace {

// The entities whose drawing shows the entity's: a wall's openings, an opening's wall, a
// surface's contained items.
std::vector<int> DrawnWith(const CEntity& entity) {
  std::vector<int> handles;
  if (entity.IsWall() || entity.IsSurface())
    entity.GetContainedHandles(handles);
  else if (entity.IsWallOpening())
    handles.push_back(entity.GetContainerHandle());
  return handles;
}

}  // namespace

bool CIGDoc::UpdateEntityDraw(int handle) {
  CEntity* entity = m_layers.FindEntity(handle);
  if (!entity) return false;
  m_snapIndex.Invalidate();
  entity->KindQuery45(m_layers);
  entity->UpdateDisplayList();
  for (int dependant : DrawnWith(*entity))
    if (CEntity* other = m_layers.FindEntity(dependant)) other->UpdateDisplayList();
  ViewListsDirty() |= redraw::kShadowCasters | redraw::kModel | (entity->IsSelected() ? redraw::kSelection : 0);
  return true;
}

bool CIGDoc::SetEntityState(int handle, DWORD mask, bool on) {
  CEntity* entity = m_layers.FindEntity(handle);
  if (!entity) return false;
  if (entity->TestFlags(mask) == on) return true;
  AddObjectToUndoAction(entity);
  DWORD& redraw = ViewListsDirty();
  if (mask & entity_flags::kHidden) {
    MarkForRegen();
    redraw |= redraw::kModel | redraw::kPaneObject;
  }
  if (mask & (entity_flags::kHidden | entity_flags::kCastsNoShadow)) redraw |= redraw::kShadowCasters;
  if ((mask & (entity_flags::kHidden | entity_flags::kHighlighted)) && IsMainDocument() && entity->IsOwnerLocked(0))
    redraw |= redraw::kLockedLayers;
  if (mask & (entity_flags::kTransparent | entity_flags::kSynchronised | entity_flags::kDrawLocalAxes))
    redraw |= redraw::kSelection;
  m_selectionCheckState |= mask;
  entity->SetFlags(mask, on);
  SetModifiedFlag();
  return true;
}

namespace {

// Calls visit for the entities the flag summaries look at, until it answers false: the selection
// when asked and not empty, else every entity of the layers whose first-pane flags hold all of
// layerFlags.
template <typename Visit>
void VisitCheckSource(const CLayerTable& layers, const CSelection& selection, DWORD layerFlags, bool selectionOnly,
                      Visit&& visit) {
  if (selectionOnly && !selection.IsEmpty()) {
    CPtrArray selected;
    selection.GetEntities(selected);
    for (INT_PTR i = 0; i < selected.GetSize(); ++i)
      if (!visit(static_cast<CEntity*>(selected.GetAt(i)))) return;
    return;
  }
  bool going = true;
  for (CLayer* layer : layers.GetLayersInOrder()) {
    if ((layer->GetFlags(0) & layerFlags) != layerFlags) continue;
    layer->VisitEntities([&](CEntity* entity) { return going = visit(entity); });
    if (!going) return;
  }
}

}  // namespace

int CIGDoc::GetCheckEntitiesState(DWORD mask, DWORD layerFlags, bool selectionOnly) {
  const auto forget = [&] {
    m_selectionCheckState &= ~mask;
    m_selectionCheckMask &= ~mask;
    return 0;
  };
  // Bits outside the stale state are answered from the summary of the last walk.
  if ((m_selectionCheckState & mask) != mask) return (m_selectionCheckMask & mask) == mask ? 1 : forget();
  bool found = false;
  VisitCheckSource(m_layers, m_selection, layerFlags, selectionOnly, [&](const CEntity* entity) {
    found = entity->TestFlags(mask);
    return !found;
  });
  if (!found) return forget();
  m_selectionCheckMask |= mask;
  m_selectionCheckState &= ~mask;
  return 1;
}

bool CIGDoc::SetCheckEntitiesState(DWORD mask, bool on, DWORD layerFlags, bool selectionOnly) {
  int changed = 0;
  VisitCheckSource(m_layers, m_selection, layerFlags, selectionOnly, [&](CEntity* entity) {
    if (entity->TestFlags(mask) == on) return true;
    AddObjectToUndoAction(entity);
    entity->SetFlags(mask, on);
    entity->UpdateDisplayList();
    ++changed;
    return true;
  });
  if (!changed) return false;
  if (on)
    m_selectionCheckMask |= mask;
  else
    m_selectionCheckMask &= ~mask;
  m_selectionCheckState &= ~mask;
  if (mask & (entity_flags::kTransparent | entity_flags::kSynchronised | entity_flags::kDrawLocalAxes))
    ViewListsDirty() |= redraw::kSelection;
  UpdateAllViews(nullptr);
  SetModifiedFlag();
  return true;
}
