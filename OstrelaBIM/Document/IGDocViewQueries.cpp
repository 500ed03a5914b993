// What the view asks of the document while it routes its input and fits its zooms: the entities its
// picking names, the host's word on a right click, the boxes of what it shows and of the selection,
// and the point its orbit turns about; and where its scenery's pictures are read.
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/UiKit/Helpers.h"

CEntity* CIGDoc::FindEntity(int handle) { return GetMainDocument()->m_layers.FindEntity(handle); }

bool CIGDoc::FireRightClick(int x, int y, short paneIndex, short toolNumber, BOOL& answer) {
  const CComVariant args[] = {LONG(x), LONG(y), paneIndex, toolNumber, &answer};
  return FireEvent(host_event::kViewRightClick, args);
}

bool CIGDoc::GetModelExtents(const CMat4x4& m, int paneIndex, double box[6]) {
  return CollectVisibleExtents(m, box, short(paneIndex)) > 0;
}

bool CIGDoc::GetSelectionExtents(const CMat4x4& m, int, double box[6]) { return m_selection.GetExtents(0, m, box); }

bool CIGDoc::TakeOrbitCentre(CVector& centre) {
  const int first = m_selection.GetHandleAt(0);
  if (!first) return false;
  ClearSelection(1);
  const CEntity* entity = FindEntity(first);
  if (!entity) return false;
  centre = entity->GetBox().GetCenter();
  return true;
}

CString CIGDoc::TexturesFolder() const {
  CString folder = GetCommonComponentsFolder();
  if (folder.IsEmpty()) return folder;
  if (folder[folder.GetLength() - 1] != '/') folder += '/';
  return folder + "Texturas/";
}
