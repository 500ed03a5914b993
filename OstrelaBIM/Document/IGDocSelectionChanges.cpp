// One property of every selected entity changed at once, and entities moved between layers with
// what that means for the calculation model: the host may refuse each change the user asks for
// (requests 33 and 34) and hears of every change of layer and of calculation state (5 and 6).
#include <algorithm>
#include <vector>

#include "OstrelaBIM/Document/DocumentWindows.h"
#include "OstrelaBIM/Document/HostEventCatalogue.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/EditedColourTable.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/NodeIndex.h"
#include "OstrelaBIM/Model/NodeLinks.h"
#include "OstrelaBIM/Render/ViewLists.h"

namespace {

// What a change request asks the host about.
enum ChangeKind : SHORT { kSelectionColour = 1, kSelectionLayer = 2, kNewEntityColour = 3, kCurrentLayer = 4 };
constexpr DWORD kLockedLayersDirty = 0x4;

// Copies the selection into a list of its own, so a caller can loop over it while the selection
// itself changes, as ChangeEntityLayer does when it deselects an entity.
std::vector<CEntity*> SelectedEntities(const CSelection& selection) {
  CPtrArray entities;
  selection.GetEntities(entities);
  std::vector<CEntity*> list;
  for (INT_PTR i = 0; i < entities.GetSize(); ++i) list.push_back(static_cast<CEntity*>(entities[i]));
  return list;
}

}  // namespace

// The answer starts at the catalogue's preset and goes out by address, so a handler can overwrite
// it while the event runs. Only an answer of exactly 1 lets the change go ahead.
bool CIGDoc::RequestChange(SHORT kind) {
  SHORT answer = SHORT(host_event::Preset(host_event::kChangeRequested));
  const CComVariant args[] = {kind, &answer};
  FireEvent(host_event::kChangeRequested, args);
  return answer == 1;
}

void CIGDoc::ReportChangeMade(SHORT kind) {
  const CComVariant args[] = {kind};
  FireEvent(host_event::kChangeMade, args);
}

// Asks the host nothing; ChangeColor does that before calling here. Each entity is recorded in the
// current action before its colour is set, so the record is made while the entity still has its
// old colour.
bool CIGDoc::ChangeSelectedEntitiesColor(short colour) {
  const std::vector<CEntity*> selected = SelectedEntities(m_selection);
  if (selected.empty()) return false;
  for (CEntity* entity : selected) {
    bim::RecordInCurrentAction(m_actions, *entity, bim::CItemAction::kChangedEntities);
    entity->SetColor(colour);
    entity->UpdateDisplayList();
  }
  // A change of colour is a change of the model, to be saved like any other.
  SetModifiedFlag();
  UpdateAllViews(nullptr);
  return true;
}

// With a selection, the colour goes to the selected entities; without one, it becomes the colour
// of new entities. A refusal for the selection does not fall through to the second case. The
// edited colour table is taken and 1 returned whether or not the host agreed.
int CIGDoc::ChangeColor(short colour) {
  if (!m_selection.IsEmpty()) {
    if (RequestChange(kSelectionColour)) {
      ChangeSelectedEntitiesColor(colour);
      ReportChangeMade(kSelectionColour);
    }
  } else if (RequestChange(kNewEntityColour)) {
    m_newEntityColour = colour;
    ReportChangeMade(kNewEntityColour);
  }
  TakeEditedColourTable(*this);
  return 1;
}

// For a bar, each end node drops its link to the bar and the bar's end is then reset to 0. The
// steps below the bar block, which remove the references to the entity and renew its display, run
// for every kind of entity.
void CIGDoc::DetachFromCalculationModel(CEntity& entity) {
  if (entity.IsBar()) {
    CEntsGroup orphans;
    auto* ends = dynamic_cast<IElementEnds*>(&entity);
    for (int end = 0; end < 2; ++end) {
      CEntity* node = m_layers.FindNode(entity.LineQuery15(end));
      if (!node) continue;
      if (auto* links = dynamic_cast<INodeElements*>(node)) links->RemoveElement(entity.GetHandle());
      // Tested after the link is removed, so a node that only this bar was holding is caught here.
      if (node->NodeQuery8() == 0) orphans.Add(node);
      if (ends) ends->SetEndNode(end, 0);
    }
    // Requested once for both ends, after the loop has finished with the nodes.
    if (orphans.GetSize() > 0) RequestRemoval(orphans);
  }
  const int handle = entity.GetHandle();
  m_layers.RemoveEntityReferences(&handle, 1);
  entity.UpdateDisplayList();
}

// Does nothing for entities that are not bars, whereas detaching also clears references for the
// others. The node index is built afresh on each call from the node layer as it stands.
void CIGDoc::AttachToCalculationModel(CEntity& entity) {
  if (!entity.IsBar()) return;
  std::vector<int> touched;
  ConnectToNodesAtEnds(entity, CNodeIndex(m_layers.GetNodeLayer()), touched);
}

// The former layer is read first, because the entity's layer is another one after the move. If the
// move is refused, the function returns before it touches connections or selection or fires an
// event.
bool CIGDoc::ChangeEntityLayer(CEntity& entity, CLayer& layer, bool checkProtected) {
  CLayer* old = LayerOf(entity);
  if (old) entity.SetOwner(old);
  if (!m_layers.MoveEntityToLayer(&entity, &layer, checkProtected)) return false;
  const bool wasCalculation = old && old->IsCalculationLayer();
  const bool isCalculation = layer.IsCalculationLayer();
  // Connections change only when the move crosses between calculation and other layers. From one
  // calculation layer to another, the bar keeps its nodes.
  if (wasCalculation && !isCalculation) DetachFromCalculationModel(entity);
  else if (!wasCalculation && isCalculation) AttachToCalculationModel(entity);
  // An entity that arrives on a locked layer leaves the selection. One that came from a locked
  // layer is not handled again, and an entity with no former layer counts as coming from an
  // unlocked one.
  if ((!old || !old->IsLocked(0)) && layer.IsLocked(0)) {
    m_selection.RemoveFromSelection(&entity);
    ViewListsDirty() |= kLockedLayersDirty;
  }
  NoteEntityChange(&entity);
  LONG handle = entity.GetHandle();
  // The host hears of the calculation state first, and only when it changed; the change of layer
  // follows in every case, with 0 as the old handle if there was no former layer.
  if (wasCalculation != isCalculation) {
    const CComVariant args[] = {&handle, LONG(1), SHORT(isCalculation ? 1 : 0)};
    FireEvent(host_event::kCalculationStateChanged, args);
  }
  const CComVariant args[] = {&handle, LONG(1), LONG(old ? old->GetHandle() : 0), LONG(layer.GetHandle())};
  FireEvent(host_event::kLayerChanged, args);
  return true;
}

// Nodes and entities on layers that hold their entities fixed are left out. With five selected,
// one a node and one on such a layer, three are tried. The result is false only if none remains to
// try, not if the moves are refused.
bool CIGDoc::ChangeSelectionLayerTo(CLayer& layer) {
  const std::vector<CEntity*> selected = SelectedEntities(m_selection);
  std::vector<CEntity*> kept;
  for (CEntity* entity : selected) {
    const CLayer* current = LayerOf(*entity);
    if (!entity->IsNode() && !(current && current->AreEntitiesFixed())) kept.push_back(entity);
  }
  if (kept.empty()) return false;
  // Asked of the whole selection, and before the moves, since these can take entities out of the
  // calculation model.
  const bool calculationSelected =
      std::any_of(selected.begin(), selected.end(), [](const CEntity* entity) { return entity->IsCalculationEntity(); });
  int moved = 0;
  for (CEntity* entity : kept) moved += ChangeEntityLayer(*entity, layer, true) ? 1 : 0;
  UpdateAllViews(nullptr);
  SetModifiedFlag();
  // Results go out of date only if something really moved and a calculation entity was among those
  // selected.
  if (moved > 0) {
    if (calculationSelected) m_docFlags |= kDocResultsOutOfDate;
    if (m_windows && m_windows->HasToolsPanel()) m_windows->MarkPanelPages(panel_pages::kProperties);
  }
  return true;
}

// A selection is moved to the layer; without one, the layer becomes the current one. An unknown
// handle returns 0 before the host is asked. Once the host has agreed to a selection change, it is
// also told that the change was made, whatever the result.
int CIGDoc::ChangeLayer(int layerHandle) {
  CLayer* layer = m_layers.FindLayer(layerHandle);
  if (!layer) return 0;
  if (!m_selection.IsEmpty()) {
    if (!RequestChange(kSelectionLayer)) return 0;
    const bool result = ChangeSelectionLayerTo(*layer);
    ReportChangeMade(kSelectionLayer);
    return result;
  }
  if (layer->CannotBeCurrent()) {
    // The pages show the current layer again.
    RefreshLayersPage(0);
    RefreshPropertiesPage();
    return 0;
  }
  if (!RequestChange(kCurrentLayer)) return 0;
  m_layers.SetCurrentLayer(layerHandle);
  ReportChangeMade(kCurrentLayer);
  return 1;
}

// With nothing selected this is the current layer. Entities on different layers give nullptr, so a
// caller must be ready for no layer.
CLayer* CIGDoc::GetPropertiesLayer() const {
  const std::vector<CEntity*> selected = SelectedEntities(m_selection);
  if (selected.empty()) return m_layers.GetCurrentLayer();
  CLayer* common = LayerOf(*selected.front());
  for (const CEntity* entity : selected)
    if (LayerOf(*entity) != common) return nullptr;
  return common;
}

// Returns -1 when the selected entities differ in colour, and the colour for new entities when
// nothing is selected.
short CIGDoc::GetPropertiesColor() const {
  const std::vector<CEntity*> selected = SelectedEntities(m_selection);
  if (selected.empty()) return m_newEntityColour;
  const short common = selected.front()->GetColor();
  for (const CEntity* entity : selected)
    if (entity->GetColor() != common) return -1;
  return common;
}

// Connects or disconnects the layer's entities and reports them in one event: three entities give
// an array of three handles and a count of 3. An empty layer returns 1 with no event. The layer's
// own state is not set here.
int CIGDoc::SetLayerCalculationState(CLayer& layer, int state) {
  CEntsGroup entities;
  layer.CollectAll(entities);
  if (entities.GetSize() == 0) return 1;
  std::vector<LONG> handles;
  for (CEntity* entity : entities.Entities()) {
    handles.push_back(entity->GetHandle());
    if (state == 0) DetachFromCalculationModel(*entity);
    else AttachToCalculationModel(*entity);
  }
  // The array belongs to this call, so a handler can use the pointer only while the event runs.
  const CComVariant args[] = {handles.data(), LONG(handles.size()), SHORT(state ? 1 : 0)};
  FireEvent(host_event::kCalculationStateChanged, args);
  return 1;
}
