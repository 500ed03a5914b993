// The document's operations on external links: collecting them into the work buffer, reloading
// one, reading its path and site, turning a linked model's content into model entities,
// coordinating two links through their sites, and the links manager.
#include <algorithm>
#include <map>

#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Entities/ExternalLink.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"
#include "Platform/Ui/App.h"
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

namespace {

// The text a new entity is counted under: its block's category for a block reference, its type
// name for a line, none otherwise.
CString ExtractedTypeText(CEntity& entity, const CBlockTable& blocks) {
  if (auto* reference = dynamic_cast<CBlockRef*>(&entity)) {
    reference->ResolveReferences(&blocks, 0);
    const CBlock* block = reference->GetBlock();
    return block ? blocks.Categories().GetName(block->GetCategory()) : CString();
  }
  if (dynamic_cast<const CLine*>(&entity)) return entity.GetTypeName();
  return CString();
}

void DeleteAll(const CObArray& objects) {
  for (INT_PTR i = 0; i < objects.GetSize(); ++i) delete objects[i];
}

}  // namespace

int CIGDoc::ExtractEntitiesFromExternalLink(const int* selector, const int* chapterId, const int* handle) {
  CIGDoc* source = FindAssociatedDoc(*chapterId);
  if (!source) source = this;
  CExternalLink* link = AsLink(source->FindEntity(*handle));
  if (!link || link->GetKind() != CExternalLink::kModel) return 0;
  CWaitCursor wait;
  CObArray blocks, entities;
  if (!link->ExtractEntities(*selector, blocks, entities)) return 0;
  std::vector<int> added;
  for (INT_PTR i = 0; i < blocks.GetSize(); ++i) {
    auto* block = static_cast<CBlock*>(blocks[i]);
    const int blockHandle = m_blocks.FindBlockByName(block->GetName()) ? 0 : m_blocks.AddBlock(block);
    if (blockHandle) added.push_back(blockHandle);
    else delete block;
  }
  if (!added.empty()) {
    m_blocks.UpdateBlocks(this);
    if (!m_blocks.ShowBlocksDialog(AfxGetMainWnd(), this)) {
      DeleteAll(entities);
      for (const int blockHandle : added) m_blocks.RemoveBlock(blockHandle);
      AfxMessageBox("Herramienta cancelada. No se han añadido elementos al modelo.");
      return 0;
    }
  }
  std::map<CString, int> counts;
  std::vector<CEntity*> kept;
  CLayer* layer = m_layers.GetCurrentLayer();
  for (INT_PTR i = 0; i < entities.GetSize(); ++i) {
    auto* entity = static_cast<CEntity*>(entities[i]);
    const CString type = ExtractedTypeText(*entity, m_blocks);
    if (entity->IsDegenerate()) {
      delete entity;
      continue;
    }
    ++counts[type];
    entity->SetOwner(layer);
    kept.push_back(entity);
  }
  if (kept.empty()) return 0;
  std::vector<CEntity*> taken;
  AddEntities(kept, true, taken);
  ClearSelection(1);
  CEntsGroup group;
  for (CEntity* entity : taken) group.Add(entity);
  const int redraw = 1;
  SelectEntities(group, &redraw);
  CString report;
  report.Format("Se han creado %d elementos nuevos:", int(kept.size()));
  for (const auto& [type, count] : counts) {
    CString line;
    line.Format("\n - %d de tipo %s", count, type.IsEmpty() ? "No catalogado" : type.GetString());
    report += line;
  }
  AfxMessageBox(report, MB_OK | MB_ICONINFORMATION);
  return int(kept.size());
}

namespace {

// Doors and windows are fitted into the walls: the conversion kinds that make them.
constexpr int kDoorKind = 0x400000, kWindowKind = 0x800000;
constexpr DWORD kWallKind = 0x100000;
// How far an opening may pass its wall's height, and lie from the wall's panel.
constexpr double kOpeningHeightTolerance = 0.3, kOpeningWallTolerance = 0.5;

}  // namespace

bool CIGDoc::PlaceCreatedOpening(CWallOpening& opening, const std::vector<CWall*>& walls, int toolData, bool notify) {
  CVector start, end;
  opening.GetEndPoints(start, end);
  const CVector centre = (start + end) * 0.5;
  CWall* nearest = nullptr;
  int nearestPanel = -1;
  double nearestDistance = kOpeningWallTolerance;
  for (CWall* wall : walls) {
    if (!wall->AcceptsOpenings() || !wall->IsOpeningWithinHeight(opening, kOpeningHeightTolerance)) continue;
    int panel = -1;
    CVector foot;
    double height = 0;
    const double distance = wall->FindNearestPanel(centre, &panel, &foot, &height);
    if (panel < 0 || distance > nearestDistance) continue;
    nearest = wall, nearestPanel = panel, nearestDistance = distance;
  }
  if (!nearest || !opening.PlaceOnWall(nearest, nearestPanel, centre)) return false;
  CVector base;
  nearest->GetPoint(0, base);
  opening.SetElevation(std::max(0.0, centre.z - base.z));
  opening.SetToolData(toolData);
  if (const CBlock* block = m_blocks.FindBlockByName(opening.GetBlockName())) opening.AttachBlock(block, this);
  opening.UpdateBoundingCube();
  return AddEntity(&opening, notify, nullptr, 0) != 0;
}

int CIGDoc::CreateEntitiesFromExternalLink(const int* handle, const CString& guid, const int* lookingFor,
                                           const int* convertTo, const int* toolData, const int* notify) {
  CExternalLink* link = AsLink(FindEntity(*handle));
  if (!link) return 0;
  CObArray created, others;
  const int answer = link->CreateEntities(*lookingFor, *convertTo, guid, created, others);
  // The second array is the caller's too, and nothing here uses it.
  DeleteAll(others);
  if (!answer) {
    DeleteAll(created);
    return 0;
  }
  std::vector<CWall*> walls;
  if (*convertTo & (kDoorKind | kWindowKind)) {
    CEntsGroup found;
    m_layers.CollectEntitiesOfKind(found, kWallKind);
    for (CEntity* entity : found.Entities())
      if (auto* wall = dynamic_cast<CWall*>(entity)) walls.push_back(wall);
  }
  CEntsGroup result;
  for (INT_PTR i = 0; i < created.GetSize(); ++i) {
    auto* entity = dynamic_cast<CEntity*>(created[i]);
    if (!entity) {
      delete created[i];
      continue;
    }
    bool added = false;
    if (auto* opening = dynamic_cast<CWallOpening*>(entity)) {
      added = PlaceCreatedOpening(*opening, walls, *toolData, *notify != 0);
    } else if (dynamic_cast<CLine*>(entity)) {
      entity->SetToolData(*toolData);
      std::vector<int> pieces;
      added = AddLine(entity, pieces, false, *notify != 0, m_layers.GetCurrentLayer(), 0);
      for (const int piece : pieces)
        if (CEntity* found = FindEntity(piece)) result.Add(found);
      if (added) continue;
    } else {
      entity->SetToolData(*toolData);
      added = AddEntity(entity, *notify != 0, nullptr, 0) != 0;
    }
    if (added) result.Add(entity);
    else delete entity;
  }
  ClearSelection(1);
  const int redraw = 1;
  SelectEntities(result, &redraw);
  return result.GetSize();
}
