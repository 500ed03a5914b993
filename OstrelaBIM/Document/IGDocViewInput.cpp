// What the view asks of the document while it routes its input: the entities its picking names and
// the host's word on a right click.
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"

CEntity* CIGDoc::FindEntity(int handle) { return GetMainDocument()->m_layers.FindEntity(handle); }

bool CIGDoc::FireRightClick(int x, int y, short paneIndex, short toolNumber, BOOL& answer) {
  const CComVariant args[] = {LONG(x), LONG(y), paneIndex, toolNumber, &answer};
  return FireEvent(host_event::kViewRightClick, args);
}
