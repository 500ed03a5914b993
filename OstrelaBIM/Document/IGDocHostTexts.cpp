// The host's texts for its entities (asked through event 42, answered through SetStringBuffer) and
// the small queries about one entity that answer through the collected entities.
#include "OstrelaBIM/Document/IGDoc.h"

#include <algorithm>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Model/AttributesTable.h"
#include "OstrelaBIM/Model/EntityMap.h"

namespace {

enum HostTextKind : LONG { kHostName = 1, kHostDescription = 2, kHostInfoText = 4 };

}  // namespace

// The host's half of GetHostText: it has to be called while the event is being fired, because the
// text is read as soon as FireEvent returns.
void CIGDoc::SetStringBuffer(const CString& text) { m_hostText = text; }

// The separator goes in only between texts, so several answers to one hover build up in the same
// label and the first stands without a rule above it.
void CIGDoc::AppendToolTipText(const CString& text) {
  if (!m_infoLabelTexts[0].IsEmpty()) m_infoLabelTexts[0] += "\r\n---------------------\r\n";
  m_infoLabelTexts[0] += text;
}

CString CIGDoc::GetHostText(int handle, int kind) {
  // Emptied first, so that a host that does not answer gives no earlier answer.
  m_hostText.Empty();
  const CComVariant args[] = {LONG(handle), LONG(kind)};
  FireEvent(host_event::kHostText, args);
  return m_hostText;
}

CString CIGDoc::GetHostName(int handle) { return GetHostText(handle, kHostName); }
CString CIGDoc::GetHostDescription(int handle) { return GetHostText(handle, kHostDescription); }
CString CIGDoc::GetHostInfoText(int handle) { return GetHostText(handle, kHostInfoText); }

// An unknown entity, or one that contains nothing, returns 0 before the collected list is touched,
// so the previous result stays there. Contained handles that no longer resolve are skipped, so the
// count can be lower than the number of handles.
int CIGDoc::ComputeEntityContainedEntities(int handle) {
  const CEntity* entity = m_layers.FindEntity(handle);
  if (!entity) return 0;
  std::vector<int> contained;
  entity->GetContainedHandles(contained);
  if (contained.empty()) return 0;
  m_collected.RemoveAll();
  for (int containedHandle : contained)
    if (CEntity* found = m_layers.FindEntity(containedHandle)) m_collected.Add(found);
  return m_collected.GetSize();
}

// Works as ComputeEntityContainedEntities does, but for an abacus, and its handles are looked up
// among the nodes. Other entities give 0 and leave the collected list as it was.
int CIGDoc::ComputeAbacusPillarPointsNodes(int handle) {
  const CEntity* entity = m_layers.FindEntity(handle);
  std::vector<int> nodes;
  if (entity && entity->IsAbacus()) entity->GetPillarNodeHandles(nodes);
  if (nodes.empty()) return 0;
  m_collected.RemoveAll();
  for (int node : nodes)
    if (CEntity* found = m_layers.FindNode(node)) m_collected.Add(found);
  return m_collected.GetSize();
}

// The pointer is borrowed: m_associatedDocs keeps ownership. Empty slots in that list are passed
// over.
CIGDoc* CIGDoc::FindAssociatedDoc(int id) const {
  for (const auto& associated : m_associatedDocs)
    if (associated && associated->GetAssociatedDocId() == id) return associated.get();
  return nullptr;
}

int CIGDoc::ComputeEntityInsideOtherEntityAD(int firstDocument, int firstHandle, int secondDocument,
                                             int secondHandle, int mode) {
  // An id that matches no associated document means this document, so either entity may come from
  // here or from an associated one.
  const auto documentOf = [this](int id) -> CIGDoc& {
    CIGDoc* associated = FindAssociatedDoc(id);
    return associated ? *associated : *this;
  };
  const CEntity* first = documentOf(firstDocument).m_layers.FindEntity(firstHandle);
  const CEntity* second = documentOf(secondDocument).m_layers.FindEntity(secondHandle);
  // -1 marks an entity that was not found, apart from whatever the inside test itself returns.
  if (!first || !second) return -1;
  return first->IsInsideEntity(*second, mode);
}

CString CIGDoc::GetEntityAttributeString(int handle, int attribute) const {
  const CEntity* entity = m_layers.FindEntity(handle);
  const CAttributesTable* attributes = entity ? entity->FindAttributes() : nullptr;
  CString text;
  if (attributes) attributes->GetString(attribute, text);
  return text;
}

// Adds to the caller's list without repeats, yet counts each contained entity found, listed
// already or not. If 4 and 5 are contained and 4 is already listed, one is appended and 2 is
// returned.
int CIGDoc::CollectContainedEntities(const CEntity& entity, std::vector<CEntity*>& entities) const {
  std::vector<int> contained;
  entity.GetContainedHandles(contained);
  int found = 0;
  for (int handle : contained) {
    CEntity* containedEntity = m_layers.FindEntity(handle);
    if (!containedEntity) continue;
    ++found;
    if (std::find(entities.begin(), entities.end(), containedEntity) == entities.end())
      entities.push_back(containedEntity);
  }
  return found;
}

// Unlike CollectContainedEntities, counts just the entities that were new to the map: with 4
// already there and 4 and 5 contained, it returns 1.
int CIGDoc::AddContainedEntitiesToSet(const CEntity& entity, CEntityMap& entities) const {
  std::vector<int> contained;
  entity.GetContainedHandles(contained);
  int added = 0;
  for (int handle : contained) {
    CEntity* containedEntity = m_layers.FindEntity(handle);
    if (containedEntity && entities.TryAdd(handle, containedEntity)) ++added;
  }
  return added;
}
