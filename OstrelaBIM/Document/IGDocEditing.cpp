// Editing the entities' properties: the host edits the entities of its calculation model, one
// entity its own sheet, several entities the interface's common sheet; and what the properties
// page of the panel shows.
#include "OstrelaBIM/Document/DocumentDialogs.h"
#include "OstrelaBIM/Document/DocumentWindows.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/SelectionProperties.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Render/IGView.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/MessageBox.h"

namespace {

// The kinds the host edits itself when they stand on a calculation layer: nodes, bars, circles,
// loads, surfaces, prisms, block references, parametric prisms and cylinders, surface loads,
// walls, doors, windows and drop panels.
constexpr DWORD kHostEditedKinds = 0x10D07BAC;
constexpr char kEditLabel[] = "propiedades gráficas";
constexpr char kRenamesReport[] =
    "Han sido reemplazados %d parámetros y expresiones en las entidades paramétricas del dibujo.";

// The renames a parametric sheet made in its table reach every entity of that table, the edited
// one included, each recorded for undo and evaluated again; the renames are spent then. How many
// texts changed.
int SpreadTableRenames(CIGDoc& doc, int key) {
  int replaced = 0;
  CPtrArray entities;
  doc.m_layers.CollectAllEntities(entities);
  const CParamTable* table = doc.m_paramTables.FindTable(key);
  for (INT_PTR i = 0; i < entities.GetSize(); ++i) {
    auto* entity = static_cast<CEntity*>(entities[i]);
    if (!entity->IsParametricKind() || entity->ParametricQuery1() != key) continue;
    doc.AddObjectToUndoAction(entity);
    if (table) replaced += entity->ApplyParamRenames(*table);
    entity->ComputeFromParams(&doc);
  }
  doc.m_paramTables.ClearPreviousNames();
  return replaced;
}

void ReportTableRenames(int replaced) {
  if (replaced <= 0) return;
  CString text;
  text.Format(kRenamesReport, replaced);
  AfxMessageBox(text, MB_OK);
}

}  // namespace

bool CIGDoc::EditSelectedEntities(CWnd* parent) {
  std::vector<int> handles;
  CPtrArray selected;
  m_selection.GetEntities(selected);
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
    const auto* entity = static_cast<const CEntity*>(selected[i]);
    if ((entity->GetEntityType() & kHostEditedKinds) && entity->IsInCalculationLayer(0))
      handles.push_back(entity->GetHandle());
  }
  if (handles.empty()) {
    EditSelectionProperties(parent);
    return false;
  }
  CPtrArray groups;
  m_groups.CollectGroupsOf(handles.data(), int(handles.size()), groups);
  if (HasDocFlags(kDocSelectOneByOne) || groups.IsEmpty()) {
    FireHandles(host_event::kEditEntities, std::move(handles));
    return true;
  }
  std::vector<int> groupHandles;
  for (INT_PTR i = 0; i < groups.GetSize(); ++i) groupHandles.push_back(static_cast<CGroup*>(groups[i])->GetHandle());
  FireHandles(host_event::kEditGroups, std::move(groupHandles));
  return true;
}

int CIGDoc::EditSelectionProperties(CWnd* parent) {
  if (m_selection.GetCount() == 0) return 0;
  CPtrArray selected;
  m_selection.GetEntities(selected);
  if (m_selection.GetCount() == 1) return EditEntity(static_cast<CEntity*>(selected[0]));
  std::vector<CEntity*> entities;
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) entities.push_back(static_cast<CEntity*>(selected[i]));
  CSelectionProperties fields = CollectSelectionProperties(entities);
  fields.colours = &m_colours;
  fields.textures = &m_textures;
  fields.paramTables = &m_paramTables;
  const bool localAxesBefore = fields.options[CSelectionProperties::kLocalAxes] == 1;
  IDocumentDialogs* dialogs = DocumentDialogs();
  if (!dialogs || !dialogs->EditEntities(parent, fields)) return 0;
  CString name;
  if (CTool* moveTool = AnnounceOperation(kEditLabel, name)) moveTool->SetName(name);
  std::vector<int> changed;
  for (CEntity* entity : entities) {
    AddObjectToUndoAction(entity);
    if (!ApplySelectionProperties(fields, *entity)) continue;
    NoteEntityChange(entity);
    UpdateEntityDraw(entity->GetHandle());
    changed.push_back(entity->GetHandle());
  }
  if (!changed.empty()) {
    m_selectionCheckState = -1;
    if (!localAxesBefore && fields.options[CSelectionProperties::kLocalAxes] == 1)
      if (CIGView* view = GetView()) view->Invalidate(FALSE);
    MarkSelectionPages();
    SetModifiedFlag();
    UpdateAllViews(nullptr);
    const CComVariant none{LONG(0)};
    FireHandles(host_event::kEntitiesEdited, std::move(changed), {&none, 1});
  }
  ReportToolDone(tool_ids::kMove);
  return 1;
}

int CIGDoc::EditEntity(CEntity* entity) {
  if (!entity) return 0;
  const DWORD flags = entity->GetFlags();
  CString name;
  if (CTool* moveTool = AnnounceOperation(kEditLabel, name)) moveTool->SetName(name);
  AddObjectToUndoAction(entity);
  if (!entity->EditProperties(0)) {
    NotifyOperationFailed(tool_ids::kMove);
    return 0;
  }
  if (!(flags & entity_flags::kDrawLocalAxes) && entity->TestFlags(entity_flags::kDrawLocalAxes))
    if (CIGView* view = GetView()) view->Invalidate(FALSE);
  if (entity->GetFlags() != flags) m_selectionCheckState = -1;
  // A parametric entity's sheet gives texts: its geometry follows from them now.
  if (entity->IsParametricKind()) ReportTableRenames(SpreadTableRenames(*this, entity->ParametricQuery1()));
  entity->UpdateBoundingCube();
  UpdateEntityDraw(entity->GetHandle());
  NoteEntityChange(entity);
  SetModifiedFlag();
  UpdateAllViews(nullptr);
  const CComVariant none{LONG(0)};
  FireHandles(host_event::kEntitiesEdited, {entity->GetHandle()}, {&none, 1});
  ReportToolDone(tool_ids::kMove);
  return 1;
}

CString CIGDoc::PropertiesCaption() const {
  const int count = m_selection.GetCount();
  CString text = "Propiedades por defecto";
  if (count > 0) text.Format("Propiedades de %d entidad%s", count, count == 1 ? "" : "es");
  return text;
}

int CIGDoc::RefreshPropertiesPage() { return m_windows ? m_windows->RefreshPropertiesPage() : 0; }

void CIGDoc::GetPropertiesCaption(CComboBox& combo) const {
  combo.ResetContent();
  combo.InsertString(0, PropertiesCaption());
  combo.SetCurSel(0);
}
