// The document's operations on external links: collecting them into the work buffer, reloading
// one, reading its path and site, coordinating two through their sites, and the links manager.
#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Entities/ExternalLink.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "Platform/Ui/MessageBox.h"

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

int CIGDoc::CoordinateExternalLinks(int handle, const int* referenceHandle) {
  CExternalLink* link = AsLink(FindEntity(handle));
  const CExternalLink* reference = referenceHandle ? AsLink(FindEntity(*referenceHandle)) : nullptr;
  if (!link || !reference) return 0;
  CString question;
  question.Format(ModelString(model_ids::kLinkCoordinateQuestion), link->GetPathName().GetString(),
                  reference->GetPathName().GetString());
  if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return 0;
  if (!GetTool(tool_ids::kMove)) return 0;
  AnnounceTool(tool_ids::kMove);
  AddObjectToUndoAction(link);
  if (!link->CoordinateWith(*reference)) {
    NotifyOperationFailed(tool_ids::kMove);
    return 0;
  }
  link->UpdateDisplayList();
  NoteEntityChange(link);
  SetModifiedFlag();
  UpdateAllViews(nullptr);
  ReportToolDone(tool_ids::kMove);
  return 1;
}

int CIGDoc::ManageExternalLinks(CWnd* parent) {
  CEntsGroup found;
  m_layers.CollectEntitiesOfClass(found, RUNTIME_CLASS(CExternalLink));
  std::vector<CLinksManagerRow> rows;
  for (CEntity* entity : found.Entities()) {
    CExternalLink* link = AsLink(entity);
    if (!link) continue;
    CLinksManagerRow row;
    row.link = link;
    row.visible = !link->TestFlags(entity_flags::kHidden);
    row.locked = link->TestFlags(entity_flags::kLocked);
    row.relative = link->IsPathRelative();
    row.folder = link->GetFolder();
    row.fileName = link->GetFileName();
    rows.push_back(row);
  }
  IDocumentDialogs* dialogs = DocumentDialogs();
  if (!dialogs || !dialogs->ManageExternalLinks(parent, GetMainDocument()->GetCurrentFilePath(), rows)) return 1;
  for (const CLinksManagerRow& row : rows) {
    row.link->SetFlags(entity_flags::kHidden, !row.visible);
    row.link->SetFlags(entity_flags::kLocked, row.locked);
    row.link->SetFolder(row.folder, row.relative);
    NoteEntityChange(row.link);
  }
  SetModifiedFlag();
  UpdateAllViews(nullptr);
  return 1;
}
