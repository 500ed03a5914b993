// Moving, turning and scaling sets of entities with what must follow them: nodes whose elements
// all move, hosted items that move with their host, elements detached from the nodes that stay
// and connected again where they land, each change filed for undo and told to the host.
#include <algorithm>
#include <cmath>
#include <vector>

#include "OstrelaBIM/Document/DocumentWindows.h"
#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/HandleSet.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/NodeIndex.h"
#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Model/NodeLinks.h"
#include "OstrelaBIM/Render/IGView.h"
#include "OstrelaBIM/Render/TransformMatrixDialog.h"
#include "OstrelaBIM/Render/ViewLists.h"

namespace {

// Redraw flags a transform raises: the locked layers' list when an entity of one moved, and the
// model's lists.
constexpr DWORD kLockedLayersDirty = 0x4;
constexpr DWORD kTransformDirty = 0x3a;
constexpr DWORD kLayerTransformDirty = 0x2a;
// A moved node this close to another node lands on it.
constexpr double kNodeTolerance = 0.001;
// Tools the keyboard's and the dialog's transforms announce themselves as.
constexpr short kMoveTool = 20, kScaleTool = 22, kRotateTool = 23;

std::vector<LONG> HandlesOf(const std::vector<CEntity*>& entities) {
  std::vector<LONG> handles;
  handles.reserve(entities.size());
  for (const CEntity* entity : entities) handles.push_back(entity->GetHandle());
  return handles;
}

bool AllElementsIn(const CEntity& node, const CHandleSet& handles) {
  for (int i = 0; i < node.NodeQuery8(); ++i)
    if (!handles.Contains(node.NodeQuery9(i))) return false;
  return true;
}

// A bar with an end that holds no node.
bool HasFreeEnd(const CEntity& entity) { return entity.IsBar() && (!entity.LineQuery15(0) || !entity.LineQuery15(1)); }

void AddOnce(std::vector<int>& handles, int handle) {
  if (std::find(handles.begin(), handles.end(), handle) == handles.end()) handles.push_back(handle);
}

std::vector<double> MatrixValues(const CMat4x4& m) { return std::vector<double>(&m.m[0][0], &m.m[0][0] + 16); }

// A matrix from sixteen values in row order, the identity without them.
CMat4x4 MatrixFrom(const double* values) {
  CMat4x4 m;
  if (values) std::copy(values, values + 16, &m.m[0][0]);
  return m;
}

}  // namespace

// One walk of the set before anything moves: what moves with it (each once, in its first place),
// the moved elements letting go of the nodes that stay, the layers' states, and what the steps
// after the move have to do. The walk touches each entity while it is at hand, instead of once
// per step.
struct CIGDoc::TransformPlan {
  TransformPlan(CIGDoc& document, const std::vector<CEntity*>& set);

  CHandleSet setHandles, movedHandles;
  // What moves, its handles in the same order, and the nodes among it.
  std::vector<CEntity*> moved;
  std::vector<LONG> handles;
  std::vector<CEntity*> nodes;
  // Nodes the moved elements left.
  std::vector<int> touched;
  bool onLockedLayer = false, calculation = false, freeEnds = false;

 private:
  void Move(CEntity& entity, bool node);
  // A moved element leaves the nodes that stay.
  void DetachFromStillNodes(CEntity& element);

  CIGDoc& doc;
  // The owner met last and its layer: nodes and elements take turns, so two are kept.
  struct OwnerLayer {
    const CEntitySet* owner = nullptr;
    const CLayer* layer = nullptr;
  };
  OwnerLayer lastOwners[2];
};

CIGDoc::TransformPlan::TransformPlan(CIGDoc& document, const std::vector<CEntity*>& set)
    : setHandles(set.size()), movedHandles(set.size() * 2), doc(document) {
  for (const CEntity* entity : set) setHandles.Insert(entity->GetHandle());
  moved.reserve(set.size() * 2);
  handles.reserve(set.size() * 2);
  for (CEntity* entity : set) {
    if (entity->IsLoad()) continue;
    if (entity->IsNode()) {
      if (AllElementsIn(*entity, setHandles)) Move(*entity, true);
      continue;
    }
    // A hosted item moves with its host and stays when the host does.
    if (const CEntity* host = entity->GetContainerEntity();
        host && (entity->IsSurfaceLoad() || entity->IsSurfaceContained() || entity->IsWallOpening())) {
      if (setHandles.Contains(host->GetHandle())) {
        Move(*entity, false);
        DetachFromStillNodes(*entity);
      }
      continue;
    }
    Move(*entity, false);
    // A node moves when all its elements do; one shared with an element met before is decided.
    const int ends = std::min(entity->LineQuery14(), 2);
    for (int end = 0; end < ends; ++end) {
      const int nodeHandle = entity->LineQuery15(end);
      if (!nodeHandle || movedHandles.Contains(nodeHandle)) continue;
      CEntity* node = doc.m_layers.FindNode(nodeHandle);
      if (node && AllElementsIn(*node, setHandles)) Move(*node, true);
    }
    DetachFromStillNodes(*entity);
  }
}

void CIGDoc::TransformPlan::Move(CEntity& entity, bool node) {
  const int handle = entity.GetHandle();
  if (!movedHandles.Insert(handle)) return;
  moved.push_back(&entity);
  handles.push_back(handle);
  if (node) nodes.push_back(&entity);
  const CEntitySet* owner = entity.GetOwner();
  const CLayer* layer = nullptr;
  if (owner && owner == lastOwners[0].owner) {
    layer = lastOwners[0].layer;
  } else if (owner && owner == lastOwners[1].owner) {
    layer = lastOwners[1].layer;
  } else {
    layer = doc.LayerOf(entity);
    // An entity not filed in a layer finds its layer by itself.
    if (owner && owner->IsLayer()) lastOwners[1] = lastOwners[0], lastOwners[0] = {owner, layer};
  }
  if (!layer) return;
  onLockedLayer = onLockedLayer || layer->IsLocked(0);
  calculation = calculation || (layer->IsCalculationLayer() && entity.IsCalculationEntity());
}

void CIGDoc::TransformPlan::DetachFromStillNodes(CEntity& element) {
  if (!element.IsBar()) return;
  bool freeEnd = false;
  for (int end = 0; end < 2; ++end) {
    const int handle = element.LineQuery15(end);
    freeEnd = freeEnd || !handle;
    if (!handle || movedHandles.Contains(handle)) continue;
    CEntity* node = doc.m_layers.FindNode(handle);
    auto* ends = dynamic_cast<IElementEnds*>(&element);
    if (!node || !ends) continue;
    bim::RecordInCurrentAction(doc.m_actions, *node, bim::CItemAction::kChangedEntities);
    if (auto* links = dynamic_cast<INodeElements*>(node)) links->RemoveElement(element.GetHandle());
    ends->SetEndNode(end, 0);
    AddOnce(touched, node->GetHandle());
    freeEnd = true;
  }
  freeEnds = freeEnds || freeEnd;
}

void CIGDoc::ConnectToNodesAtEnds(CEntity& element, const CNodeIndex& nodes, std::vector<int>& touched) {
  if (!HasFreeEnd(element)) return;
  auto* ends = dynamic_cast<IElementEnds*>(&element);
  if (!ends) return;
  for (int end = 0; end < 2; ++end) {
    CVector point;
    if (element.LineQuery15(end) || !element.GetPoint(end, point)) continue;
    CEntity* node = nodes.FindAt(point, kNodeTolerance);
    auto* links = dynamic_cast<INodeElements*>(node);
    if (!links) continue;
    bim::RecordInCurrentAction(m_actions, *node, bim::CItemAction::kChangedEntities);
    links->AddElement(element.GetHandle());
    ends->SetEndNode(end, node->GetHandle());
    AddOnce(touched, node->GetHandle());
  }
}

int CIGDoc::TransformSelectedEntities(const CEntitySet& set, const CMat4x4& m) {
  CPtrArray entities;
  set.GetEntities(entities);
  std::vector<CEntity*> list;
  for (INT_PTR i = 0; i < entities.GetSize(); ++i) list.push_back(static_cast<CEntity*>(entities[i]));
  return TransformEntities(list, m);
}

int CIGDoc::TransformEntities(const std::vector<CEntity*>& set, const CMat4x4& m) {
  TransformPlan plan(*this, set);
  std::vector<CEntity*>& moved = plan.moved;
  if (moved.empty()) return 0;
  if (IsMainDocument() && plan.onLockedLayer) ViewListsDirty() |= kLockedLayersDirty;
  if (bim::CItemAction* item = bim::CurrentRecordingItem(m_actions))
    for (const CEntity* entity : moved) item->RecordEntity(*entity, bim::CItemAction::kChangedEntities);
  for (CEntity* entity : moved) entity->Transform(m);
  std::vector<LONG>& handles = plan.handles;
  const std::vector<CEntity*>& movedNodes = plan.nodes;

  // Moved nodes that landed on another node go: the host removes them, perhaps while it handles
  // the event, so only handles are kept across it. When every node moved, the moved ones are all
  // there is to look at.
  std::vector<LONG> landed;
  if (!movedNodes.empty()) {
    const CEntitySet* nodeLayer = m_layers.GetNodeLayer();
    const bool allNodesMoved = nodeLayer && nodeLayer->GetCount() == int(movedNodes.size()) &&
                               std::all_of(movedNodes.begin(), movedNodes.end(),
                                           [&](const CEntity* node) { return node->GetOwner() == nodeLayer; });
    const CNodeIndex nodes = allNodesMoved ? CNodeIndex(movedNodes) : CNodeIndex(nodeLayer);
    if (const std::vector<int> onOthers = nodes.FindNodesOnOthers(plan.movedHandles, kNodeTolerance);
        !onOthers.empty()) {
      const CHandleSet gone(onOthers);
      for (const LONG handle : handles)
        if (gone.Contains(handle)) landed.push_back(handle);
    }
  }
  bool freeEnds = plan.freeEnds;
  if (!landed.empty()) {
    const CHandleSet gone(std::vector<int>(landed.begin(), landed.end()));
    std::erase_if(handles, [&](LONG handle) { return gone.Contains(handle); });
    const CComVariant args[] = {landed.data(), LONG(landed.size())};
    FireEvent(host_event::kRemovalRequested, args);
    moved.clear();
    for (const LONG handle : handles)
      if (CEntity* entity = m_layers.FindEntity(handle)) moved.push_back(entity);
    if (handles.size() != moved.size()) handles = HandlesOf(moved);
    // The elements of the removed nodes lost those ends.
    freeEnds = true;
  }
  std::vector<int>& touched = plan.touched;
  if (freeEnds) {
    const CNodeIndex nodes(m_layers.GetNodeLayer());
    for (CEntity* entity : moved) ConnectToNodesAtEnds(*entity, nodes, touched);
  }

  std::vector<double> values = MatrixValues(m);
  const CComVariant moveArgs[] = {handles.data(), LONG(handles.size()), values.data()};
  FireEvent(host_event::kEntitiesTransformed, moveArgs);
  if (!touched.empty()) {
    std::vector<LONG> nodeHandles(touched.begin(), touched.end());
    const CComVariant nodeArgs[] = {nodeHandles.data(), LONG(nodeHandles.size()), LONG(0)};
    FireEvent(host_event::kEntitiesChanged, nodeArgs);
  }
  SetModifiedFlag();
  ViewListsDirty() |= kTransformDirty;
  if (plan.calculation) m_docFlags |= kDocResultsOutOfDate;
  UpdateAllViews(nullptr);
  return 1;
}

int CIGDoc::TransformEntity(int handle, const double* matrix) {
  CEntity* entity = m_layers.FindEntity(handle);
  if (!entity || entity->TestFlags(entity_flags::kReadOnly)) return 0;
  return TransformEntities({entity}, MatrixFrom(matrix));
}

int CIGDoc::TransformLayerEntities(int layerHandle, const double* matrix) {
  CLayer* layer = m_layers.FindLayer(layerHandle);
  if (!layer) return 0;
  CEntsGroup entities;
  layer->CollectAll(entities);
  if (entities.GetSize() == 0) return 1;
  for (const CEntity* entity : entities.Entities())
    bim::RecordInCurrentAction(m_actions, *entity, bim::CItemAction::kChangedEntities);
  const CMat4x4 m = MatrixFrom(matrix);
  for (CEntity* entity : entities.Entities()) entity->Transform(m);
  if (IsMainDocument() && layer->IsLocked(0)) ViewListsDirty() |= kLockedLayersDirty;
  std::vector<LONG> handles(std::size_t(entities.GetSize()));
  entities.GetHandles(handles.data(), entities.GetSize());
  // The host gets the matrix it passed, null included.
  const CComVariant args[] = {handles.data(), LONG(handles.size()), const_cast<double*>(matrix)};
  FireEvent(host_event::kEntitiesTransformed, args);
  SetModifiedFlag();
  ViewListsDirty() |= kLayerTransformDirty;
  if (layer->IsCalculationLayer()) m_docFlags |= kDocResultsOutOfDate;
  UpdateAllViews(nullptr);
  return 1;
}

void CIGDoc::AnnounceTool(short tool) {
  SHORT answer = 0;
  const CComVariant args[] = {SHORT(tool), &answer};
  FireEvent(host_event::kToolStarting, args);
}

void CIGDoc::ReportToolDone(short tool) {
  const CComVariant args[] = {SHORT(tool)};
  FireEvent(host_event::kOperationDone, args);
}

int CIGDoc::NudgeSelection(CIGView& view, UINT key) {
  const CIGPane* pane = view.Pane();
  if (!pane) return 0;
  const CVector step = pane->m_workPlane.GetArrowKeyStep(key);
  if (std::abs(step.x) <= kEpsilon && std::abs(step.y) <= kEpsilon && std::abs(step.z) <= kEpsilon) return 0;
  CMat4x4 translation;
  translation.m[3][0] = step.x;
  translation.m[3][1] = step.y;
  translation.m[3][2] = step.z;
  AnnounceTool(kMoveTool);
  TransformSelectedEntities(m_selection, translation);
  ReportToolDone(kMoveTool);
  return 0;
}

int CIGDoc::TransformSelectionInPlace(short tool, const CMat4x4& operation, int axis) {
  CPtrArray selected;
  m_selection.GetEntities(selected);
  std::vector<CEntity*> placed;
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
    auto* entity = static_cast<CEntity*>(selected[i]);
    if (entity->CanRotateInPlace() && !entity->TestFlags(entity_flags::kReadOnly) && !entity->IsSynchronised())
      placed.push_back(entity);
  }
  if (placed.empty()) return 1;
  AnnounceTool(tool);
  int calculation = 0;
  for (CEntity* entity : placed) {
    CVector insertion;
    if (!entity->GetReferencePoint(insertion)) continue;
    // Turning about X or Y does not apply to arcs and tori.
    if (tool == kRotateTool && axis != 2 && (entity->IsArc() || entity->IsTorus())) continue;
    // Its own axes; a kind without them (an arc) turns and scales about its insertion point.
    CMat4x4 placement;
    if (!entity->GetLocalAxes(placement)) {
      placement = CMat4x4();
      placement.m[3][0] = insertion.x;
      placement.m[3][1] = insertion.y;
      placement.m[3][2] = insertion.z;
    }
    const CMat4x4 m = placement.GetInverse() * operation * placement;
    bim::RecordInCurrentAction(m_actions, *entity, bim::CItemAction::kChangedEntities);
    entity->Transform(m);
    entity->BuildDisplayList();
    LONG handle = entity->GetHandle();
    std::vector<double> values = MatrixValues(m);
    const CComVariant args[] = {&handle, LONG(1), values.data()};
    FireEvent(host_event::kEntitiesTransformed, args);
    const CLayer* layer = LayerOf(*entity);
    if (entity->IsCalculationEntity() && layer && layer->IsCalculationLayer()) ++calculation;
  }
  if (calculation > 0) m_docFlags |= kDocResultsOutOfDate;
  SetModifiedFlag();
  if (m_windows && m_windows->HasToolsPanel()) m_windows->MarkPanelPages(panel_pages::kProperties);
  UpdateAllViews(nullptr);
  ReportToolDone(tool);
  return 1;
}

int CIGDoc::RotateSelectionInPlace(double angle, int axis) {
  CMat4x4 rotation;
  if (axis == 0) rotation.SetRotationX(angle);
  else if (axis == 1) rotation.SetRotationY(angle);
  else rotation.SetRotationZ(angle);
  return TransformSelectionInPlace(kRotateTool, rotation, axis);
}

int CIGDoc::ScaleSelectionInPlace(double factor) {
  CMat4x4 scale;
  for (int i = 0; i < 3; ++i) scale.m[i][i] = factor;
  return TransformSelectionInPlace(kScaleTool, scale, -1);
}

bool CIGDoc::TransformSelectionByDialog(CIGView& view) {
  CTransformMatrixDialog dialog(&view);
  dialog.SetMatrix(CMat4x4());
  if (dialog.DoModal() != IDOK) return false;
  AnnounceTool(kMoveTool);
  TransformSelectedEntities(m_selection, dialog.Matrix());
  ReportToolDone(kMoveTool);
  return true;
}
