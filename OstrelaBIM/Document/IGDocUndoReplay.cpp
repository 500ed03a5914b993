// Undo and redo of a recorded step's entities: copies put back, states swapped, created entities
// taken out again; and the small notices the document passes to the host.
#include <vector>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"

int CIGDoc::RestoreRecordedEntities(const bim::StoredEntities& copies) {
  std::vector<CEntity*> restored;
  for (const auto& [handle, copy] : copies) {
    // A live entity of the handle stays: putting the copy back would file the handle twice.
    if (m_layers.FindEntity(handle)) continue;
    CLayer* layer = OwnLayerOf(*copy);
    if (!layer) layer = m_layers.GetCurrentLayer();
    CEntity* entity = copy->Clone();
    entity->SetOwner(layer);
    entity->SetDocument(m_layers.GetDocument());
    entity->ResolveReferences(&m_blocks, 0);
    entity->KindQuery45(m_layers);
    if (!layer || !layer->AddEntity(entity)) {
      delete entity;
      continue;
    }
    // The node layer labels what it takes with its next number: a node put back keeps its own.
    entity->SetLabel(*copy->GetLabel());
    m_groups.ReplaceEntity(entity);
    entity->RemoveFlags(entity_flags::kSelected);
    if (entity->IsIsolated() && !m_isolated.IsEmpty()) m_isolated.AddEntity(entity);
    m_layers.AssignNodeIndexes();
    restored.push_back(entity);
  }
  // Links among the restored entities resolve once they are all back.
  for (CEntity* entity : restored) entity->KindQuery45(m_layers);
  return 1;
}

int CIGDoc::SwapRecordedEntities(bim::StoredEntities& copies) {
  bim::ExchangeEntityStates(copies, m_layers);
  std::vector<CEntity*> swapped;
  for (const auto& [handle, copy] : copies) {
    CEntity* entity = m_layers.FindEntity(handle);
    if (!entity) continue;
    entity->RemoveFlags(entity_flags::kSelected);
    if (m_selection.RemoveFromSelection(entity)) m_selectionCheckState = -1;
    swapped.push_back(entity);
  }
  for (CEntity* entity : swapped) {
    entity->KindQuery45(m_layers);
    entity->UpdateDisplayList();
  }
  return 1;
}

int CIGDoc::RemoveRecordedEntities(const bim::StoredEntities& copies) {
  for (const auto& [handle, copy] : copies) {
    CEntity* entity = m_layers.FindEntity(handle);
    if (!entity) continue;
    ForgetEntity(entity);
    m_layers.RemoveEntityReferences(&handle, 1);
    if (CEntitySet* owner = entity->GetOwner()) owner->RemoveEntity(entity);
    m_layers.AssignNodeIndexes();
  }
  return 1;
}

void CIGDoc::NotifyOperationDone(short code) {
  const CComVariant args[] = {CComVariant(SHORT(code))};
  FireEvent(host_event::kOperationDone, args);
}

void CIGDoc::NotifyOperationFailed(short code) {
  const CComVariant args[] = {CComVariant(SHORT(code))};
  FireEvent(host_event::kOperationFailed, args);
}

bool CIGDoc::RenumberProgress(short progress) { return FireRenumberingProgress(progress) > 0; }
