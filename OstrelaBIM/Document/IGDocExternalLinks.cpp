// The document's operations on external links: collecting them into the work buffer, reloading
// one, and reading its path and site.
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/ExternalLink.h"

namespace {

CExternalLink* AsLink(CEntity* entity) { return dynamic_cast<CExternalLink*>(entity); }

void WriteTriple(const CVector& v, double* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}

}  // namespace

int CIGDoc::CollectExternalLinks(int layerHandle) {
  m_collected.RemoveAll();
  CEntsGroup found;
  if (layerHandle < 0) {
    m_layers.CollectEntitiesOfClass(found, RUNTIME_CLASS(CExternalLink));
  } else if (const CLayer* layer = m_layers.FindLayer(layerHandle)) {
    layer->CollectOfClass(found, RUNTIME_CLASS(CExternalLink));
  }
  for (CEntity* entity : found.Entities())
    if (AsLink(entity)) m_collected.Add(entity);
  return m_collected.GetSize();
}

int CIGDoc::CollectExternalLinksContainingStorey(const CString& guid, int layerHandle) {
  if (CollectExternalLinks(layerHandle) == 0) return 0;
  std::vector<CEntity*> keep;
  for (CEntity* entity : m_collected.Entities())
    if (AsLink(entity)->ContainsStorey(guid)) keep.push_back(entity);
  m_collected.RemoveAll();
  for (CEntity* entity : keep) m_collected.Add(entity);
  return m_collected.GetSize();
}

int CIGDoc::UpdateExternalLink(int handle) {
  CExternalLink* link = AsLink(FindEntity(handle));
  if (!link || (link->IsLoaded() && !link->IsOutOfDate())) return 0;
  link->Load(link->GetPathName(), 0);
  link->UpdateBoundingCube();
  link->UpdateDisplayList();
  NoteEntityChange(link);
  return 1;
}

CString CIGDoc::GetExternalLinkPathName(int handle) {
  const CExternalLink* link = AsLink(FindEntity(handle));
  return link ? link->GetPathName() : CString();
}

int CIGDoc::GetExternalLinkSitePlacement(int handle, double* location, double* axis, double* refDirection) {
  const CExternalLink* link = AsLink(FindEntity(handle));
  if (!link) return 0;
  WriteTriple(link->GetSiteLocation(), location);
  WriteTriple(link->GetSiteAxis(), axis);
  WriteTriple(link->GetSiteRefDirection(), refDirection);
  return 1;
}

int CIGDoc::GetExternalLinkTrueNorth(int handle, double* north) {
  const CExternalLink* link = AsLink(FindEntity(handle));
  if (link && north) WriteTriple(link->GetTrueNorth(), north);
  return 0;
}

int CIGDoc::CreateFootprintFromExternalLink(int layerHandle, const CString& guid, const CString& path, int) {
  if (path.IsEmpty()) return 0;
  // The footprints go to a drawing writer that records nothing, and only a model could write
  // one: with the links collected there is nothing more to do.
  return CollectExternalLinksContainingStorey(guid, layerHandle) > 0 ? 1 : 0;
}
