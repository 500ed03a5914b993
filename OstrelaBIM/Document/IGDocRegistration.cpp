// Entering entities into the model: registration under the next handle, the batched reports of
// new entities to the host, the adding operations and the replacement of entities by their pieces.
#include <algorithm>
#include <climits>
#include <unordered_map>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/RedrawBits.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Render/ViewLists.h"

namespace {

// The drawings a new entity makes stale.
constexpr DWORD kNewEntityRedraw = redraw::kShadowCasters | redraw::kModel | redraw::kPaneObject;
// A piece replaces the entity only when it is longer than the best so far by more than this.
constexpr double kLengthTolerance = 1e-8;
// The last value of the changed-nodes report.
const CComVariant kNoValue{LONG(0)};

bool TakesPartInCalculation(const CEntity& entity, const CLayer& layer) {
  return layer.IsCalculationLayer() && entity.IsCalculationEntity();
}

// The pieces' entries of the removed entities that are in the model, by handle, and those that
// never were: handles stay valid across host events, pointers of the model's entities may not.
struct RegisteredSplit {
  std::vector<int> handles;
  std::vector<CEntity*> strays;
};

}  // namespace

// ---- Registration

void CIGDoc::FireHandles(DISPID id, std::vector<int> handles, std::span<const CComVariant> extra) {
  std::vector<CComVariant> args{CComVariant(handles.data()), CComVariant(LONG(handles.size()))};
  args.insert(args.end(), extra.begin(), extra.end());
  FireEvent(id, args);
}

CLayer* CIGDoc::OwnLayerOf(const CEntity& entity) const {
  const CEntitySet* owner = entity.GetOwner();
  if (!owner) return nullptr;
  // Compared by address first: a copy may name a layer that no longer exists.
  const std::vector<CLayer*> layers = m_layers.GetLayersInOrder();
  const auto found = std::find(layers.begin(), layers.end(), owner);
  return found == layers.end() ? nullptr : *found;
}

bool CIGDoc::ApplyCurrentProperties(CEntity* entity) {
  entity->AddFlags(m_newEntityFlagsOn);
  entity->RemoveFlags(m_newEntityFlagsOff);
  entity->SetColor(m_newEntityColour);
  entity->SetOwner(m_layers.GetCurrentLayer());
  entity->SetDocument(m_layers.GetDocument());
  return true;
}

bool CIGDoc::RegisterNewEntity(CEntity* entity, CLayer* layer, bool queue) {
  // Handles are never reused: at the end of the range the model takes no more entities.
  if (!entity || !layer || m_nextEntityHandle <= 0 || m_nextEntityHandle == INT_MAX) return false;
  const bool hadEntities = m_layers.HasEntities();
  entity->SetHandle(m_nextEntityHandle++);
  entity->SetOwner(layer);
  entity->SetDocument(m_layers.GetDocument());
  if (!layer->AddEntity(entity)) return false;
  if (!m_isolated.IsEmpty()) m_isolated.AddEntity(entity);
  entity->OnRegistered(m_layers.GetDocument(), *layer, entity->GetHandle());
  if (hadEntities)
    m_modelExtents.Add(entity->GetBox());
  else
    m_modelExtents.SetFromCorners(entity->GetBox());
  ViewListsDirty() |= kNewEntityRedraw;
  if (IsMainDocument() && layer->IsLocked(0)) ViewListsDirty() |= redraw::kLockedLayers;
  bim::RecordInCurrentAction(m_actions, *entity, bim::CItemAction::kAddedEntities);
  if (queue && !m_reporting) m_createdEntities.push_back(entity);
  return true;
}

void CIGDoc::FlushCreatedEntities(bool pasted) {
  m_reporting = 1;
  m_layers.AssignNodeIndexes();
  std::stable_partition(m_createdEntities.begin(), m_createdEntities.end(),
                        [](const CEntity* entity) { return !entity->IsNode(); });
  // Every report is built before the first event: the host may add or remove entities in one.
  struct Report {
    int templateHandle;
    std::vector<int> handles;
  };
  std::vector<Report> reports;
  std::unordered_map<int, std::size_t> reportOf;
  for (const CEntity* entity : m_createdEntities) {
    const auto [slot, isNew] = reportOf.try_emplace(entity->GetLinkHandle(), reports.size());
    if (isNew) reports.push_back({entity->GetLinkHandle(), {}});
    reports[slot->second].handles.push_back(entity->GetHandle());
  }
  m_createdEntities.clear();
  for (Report& report : reports) {
    // The host may have removed some while it handled an earlier report.
    if (&report != &reports.front()) {
      std::erase_if(report.handles, [&](int handle) { return !m_layers.FindEntity(handle); });
      if (report.handles.empty()) continue;
    }
    if (report.templateHandle == 0) {
      FireHandles(host_event::kEntitiesCreated, std::move(report.handles));
      continue;
    }
    const CComVariant templateHandle{LONG(report.templateHandle)};
    FireHandles(pasted ? host_event::kEntitiesPasted : host_event::kEntitiesCreatedFromTemplate,
                std::move(report.handles), {&templateHandle, 1});
  }
  m_reporting = 0;
}

// ---- Adding

namespace {

// The model entity of the handle when it is of exactly the entity's class.
const CEntity* FindTemplate(const CLayerTable& layers, int handle, const CEntity& entity) {
  if (handle == 0) return nullptr;
  const CEntity* found = layers.FindEntity(handle);
  return found && found->GetRuntimeClass() == entity.GetRuntimeClass() ? found : nullptr;
}

}  // namespace

int CIGDoc::AddEntity(CEntity* entity, bool notify, CLayer* layer, int templateHandle) {
  if (!entity) return 0;
  ApplyCurrentProperties(entity);
  CLayer* target = m_layers.GetCurrentLayer();
  if (layer) {
    entity->SetOwner(layer);
    target = layer;
  }
  if (const CEntity* model = FindTemplate(m_layers, templateHandle, *entity)) {
    entity->CopyAttributesDetached(*model);
    if (!layer)
      if (CLayer* own = OwnLayerOf(*model)) target = own;
  }
  if (!RegisterNewEntity(entity, target, notify)) return 0;
  const int handle = entity->GetHandle();
  // A new entity links itself to its neighbours (surfaces, loads, walls and openings) and the walls
  // and surfaces it meets are rebuilt; before the report, as the host may remove it then.
  LinkAndUpdateEntity(*entity, true);
  if (TakesPartInCalculation(*entity, *target)) m_docFlags |= kDocResultsOutOfDate;
  if (notify) FlushCreatedEntities(false);
  SetModifiedFlag();
  return handle;
}

void CIGDoc::AddEntityAndSelect(CEntity* entity, int toolData, int templateHandle) {
  if (!entity) return;
  entity->SetToolData(toolData);
  // The host may remove the entity while it is reported: it is selected by handle.
  const int handle = AddEntity(entity, true, nullptr, templateHandle);
  if (!handle) {
    delete entity;
    return;
  }
  ClearSelection(0);
  SelectEntityByHandle(&handle);
  UpdateAllViews(nullptr);
}

bool CIGDoc::AddLine(CEntity* entity, std::vector<int>& added, bool cut, bool notify, CLayer* layer,
                     int templateHandle) {
  if (!entity) return false;
  CLayer* target = layer ? layer : m_layers.GetCurrentLayer();
  const CEntity* model = templateHandle > 0 ? FindTemplate(m_layers, templateHandle, *entity) : nullptr;
  if (model && !layer)
    if (CLayer* own = OwnLayerOf(*model)) target = own;
  if (!target) return false;
  if (!target->IsCalculationLayer()) {
    const int handle = AddEntity(entity, notify, layer, templateHandle);
    if (handle) added.push_back(handle);
    return handle != 0;
  }
  ApplyCurrentProperties(entity);
  if (model) entity->CopyAttributesDetached(*model);
  // Its pieces go where it would have gone.
  entity->SetOwner(target);
  std::vector<CEntity*> pieces;
  if (cut && SplitNewLine(*entity, pieces, notify)) {
    for (const CEntity* piece : pieces) added.push_back(piece->GetHandle());
  } else {
    if (!RegisterNewEntity(entity, target, notify)) return false;
    added.push_back(entity->GetHandle());
    std::vector<int> touched;
    ConnectEntityToNodes(*entity, notify, &touched);
    LinkAndUpdateEntity(*entity, true);
    if (notify) {
      FlushCreatedEntities(false);
      if (!touched.empty()) FireHandles(host_event::kEntitiesChanged, std::move(touched), {&kNoValue, 1});
    }
  }
  SetModifiedFlag();
  m_docFlags |= kDocResultsOutOfDate;
  return !added.empty();
}

bool CIGDoc::AddEntities(const std::vector<CEntity*>& entities, bool queue) {
  std::vector<CEntity*> registered;
  AddEntities(entities, queue, registered);
  return true;
}

void CIGDoc::AddEntities(const std::vector<CEntity*>& entities, bool queue, std::vector<CEntity*>& kept) {
  std::vector<CEntity*> registered;
  bool selectionChanged = false;
  std::vector<int> touched;
  for (CEntity* entity : entities) {
    if (!entity) continue;
    CLayer* layer = OwnLayerOf(*entity);
    if (!layer) layer = m_layers.GetCurrentLayer();
    if (!RegisterNewEntity(entity, layer, queue)) {
      delete entity;
      continue;
    }
    registered.push_back(entity);
    ConnectEntityToNodes(*entity, queue, &touched);
    if (entity->IsSelected()) {
      m_selection.AddEntity(entity);
      selectionChanged = true;
    }
    if (TakesPartInCalculation(*entity, *layer)) m_docFlags |= kDocResultsOutOfDate;
  }
  if (selectionChanged) m_selectionCheckState = -1;
  // Once all are in, so that links among them resolve; the walls and surfaces they meet are
  // rebuilt once for all of them.
  for (CEntity* entity : registered) LinkAndUpdateEntity(*entity, false);
  RebuildMarkedEntities(1);
  std::vector<int> handles;
  for (const CEntity* entity : registered) handles.push_back(entity->GetHandle());
  FlushCreatedEntities(false);
  if (!touched.empty()) FireHandles(host_event::kEntitiesChanged, std::move(touched), {&kNoValue, 1});
  // The host may remove some while it hears of them: only those still in the model are kept.
  for (std::size_t i = 0; i < handles.size(); ++i)
    if (m_layers.FindEntity(handles[i]) == registered[i]) kept.push_back(registered[i]);
  if (selectionChanged) {
    UpdateAllViews(nullptr);
    AfterSelectionAdded();
  }
}

int CIGDoc::AddContainedEntities(const std::vector<CObject*>& objects) {
  std::vector<int> handles;
  for (CObject* object : objects) {
    auto* entity = dynamic_cast<CEntity*>(object);
    if (!entity) continue;
    ApplyCurrentProperties(entity);
    CLayer* layer = m_layers.GetCurrentLayer();
    if (!RegisterNewEntity(entity, layer, true)) continue;
    handles.push_back(entity->GetHandle());
    // A contained item joins the surface or wall it names, when that is in the model.
    if (const int hostHandle = entity->GetContainerHandle())
      if (CEntity* host = m_layers.FindEntity(hostHandle)) host->TakeContained(*entity);
    if (TakesPartInCalculation(*entity, *layer)) m_docFlags |= kDocResultsOutOfDate;
  }
  if (handles.empty()) return 0;
  FlushCreatedEntities(false);
  // The host may have removed some while it heard of them.
  std::vector<CEntity*> kept;
  for (const int handle : handles)
    if (CEntity* entity = m_layers.FindEntity(handle)) kept.push_back(entity);
  UpdateRelationshipsWith(kept, true);
  SetModifiedFlag();
  return int(handles.size());
}

// ---- Replacement

namespace {

// The longest piece cut from the entity: same template and kind, longer than the best so far by
// more than the tolerance (the first longer than 0).
std::vector<CEntity*>::iterator FindLongestPiece(std::vector<CEntity*>& pieces, const CEntity& entity) {
  auto best = pieces.end();
  double bestLength = 0.0;
  for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
    if (!*piece || (*piece)->GetLinkHandle() != entity.GetHandle()) continue;
    if ((*piece)->GetEntityType() != entity.GetEntityType()) continue;
    const double length = (*piece)->GetLength();
    if (best == pieces.end() ? length > 0.0 : length > bestLength + kLengthTolerance) {
      best = piece;
      bestLength = length;
    }
  }
  return best;
}

RegisteredSplit SplitRegistered(const CLayerTable& layers, const std::vector<CEntity*>& entities) {
  RegisteredSplit split;
  for (CEntity* entity : entities) {
    if (!entity) continue;
    if (entity->GetHandle() > 0 && layers.FindEntity(entity->GetHandle()) == entity)
      split.handles.push_back(entity->GetHandle());
    else
      split.strays.push_back(entity);
  }
  return split;
}

}  // namespace

bool CIGDoc::ReplaceEntities(std::vector<CEntity*>& pieces, std::vector<CEntity*>& removed, bool notify) {
  std::vector<CEntity*> remainingPieces = pieces, remainingRemoved;
  std::vector<int> kept;
  for (CEntity* entity : removed) {
    // Nodes and two-vertex lines are never replaced in place: their pieces are new entities.
    const bool replaceable = entity && entity->GetHandle() > 0 && !entity->IsNode() && !entity->IsBar() &&
                             entity->GetEntityType() != entity_kinds::kBar;
    const auto piece = replaceable ? FindLongestPiece(remainingPieces, *entity) : remainingPieces.end();
    if (piece == remainingPieces.end()) {
      remainingRemoved.push_back(entity);
      continue;
    }
    AddObjectToUndoAction(entity);
    // The entity takes the piece's geometry and keeps what ties it to the model.
    const int handle = entity->GetHandle();
    const DWORD flags = entity->GetFlags();
    CEntitySet* owner = entity->GetOwner();
    entity->Copy(**piece);
    entity->SetHandle(handle);
    entity->SetAllFlags(flags);
    entity->SetOwner(owner);
    entity->SetDocument(m_layers.GetDocument());
    entity->SetLinkHandle(0);
    entity->UpdateBoundingCube();
    entity->UpdateDisplayList();
    delete *piece;
    remainingPieces.erase(piece);
    kept.push_back(handle);
  }
  removed = remainingRemoved;
  // Split before the first event, which may remove entities of the list.
  const RegisteredSplit toRemove = SplitRegistered(m_layers, removed);
  for (CEntity* stray : toRemove.strays) delete stray;
  if (notify) {
    for (int handle : kept) {
      const CComVariant noMatrix{static_cast<double*>(nullptr)};
      FireHandles(host_event::kEntitiesTransformed, {handle}, {&noMatrix, 1});
    }
  }
  pieces.clear();
  AddEntities(remainingPieces, notify, pieces);
  RemoveEntityList(toRemove.handles.data(), int(toRemove.handles.size()));
  return true;
}

bool CIGDoc::RemoveOrDiscardEntities(const std::vector<CEntity*>& entities) {
  const RegisteredSplit split = SplitRegistered(m_layers, entities);
  for (CEntity* stray : split.strays) delete stray;
  RemoveEntityList(split.handles.data(), int(split.handles.size()));
  return true;
}
