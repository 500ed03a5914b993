// The host events the model's tables fire through their document, and the pane it works in.
#include "OstrelaBIM/Document/HostEventCatalogue.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Render/IGView.h"

namespace {

short AskHostAboutBar(CIGDoc& document, DISPID id, int handle) {
  SHORT answer = SHORT(host_event::Preset(id));
  const CComVariant args[] = {CComVariant(LONG(handle)), CComVariant(&answer)};
  document.FireEvent(id, args);
  return answer;
}

}  // namespace

int CIGDoc::GetActivePane() const {
  // Finding the active view walks the frame's views, which the framework gives only to a
  // changeable document.
  return const_cast<CIGDoc*>(this)->ResolvePane(kActivePane);
}

void CIGDoc::FireLayerCalculationChanged(const int* handles, int count, int state) {
  const CComVariant state16[] = {CComVariant(SHORT(state))};
  FireHandles(host_event::kCalculationStateChanged, std::vector<int>(handles, handles + count), state16);
}

short CIGDoc::FireClaimBar(int handle) { return AskHostAboutBar(*this, host_event::kClaimBar, handle); }

short CIGDoc::FireAcceptBar(int handle) { return AskHostAboutBar(*this, host_event::kAcceptBar, handle); }

short CIGDoc::FireRenumberingProgress(short percent) {
  SHORT answer = SHORT(host_event::Preset(host_event::kRenumberProgress));
  const CComVariant args[] = {CComVariant(SHORT(percent)), CComVariant(&answer)};
  FireEvent(host_event::kRenumberProgress, args);
  return answer;
}

void CIGDoc::CollectModelEntities(CEntsGroup& group, DWORD kindMask) const {
  if (kindMask) {
    m_layers.CollectEntitiesOfKind(group, kindMask);
    return;
  }
  CPtrArray entities;
  m_layers.CollectAllEntities(entities);
  for (INT_PTR i = 0; i < entities.GetSize(); ++i) group.Add(static_cast<CEntity*>(entities[i]));
}
