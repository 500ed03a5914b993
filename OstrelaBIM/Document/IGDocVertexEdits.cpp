// The selection tool's vertex edits: a vertex of the selected entities moved with the nodes, the
// linked elements and the connected block references that follow it, a node dragged onto another
// merged with it, vertices deleted and inserted, and the previews drawn while a vertex is dragged.
#include <algorithm>
#include <vector>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/NetworkGraph.h"
#include "OstrelaBIM/Document/RedrawBits.h"
#include "OstrelaBIM/Document/Tool.h"
#include "OstrelaBIM/Document/VertexEdits.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Model/Face3D.h"
#include "OstrelaBIM/Model/NodeLinks.h"
#include "OstrelaBIM/Render/ViewLists.h"
#include "OstrelaBIM/Walls/Wall.h"

namespace {

// A vertex move goes from MoveVertex, which announces and reports it, to MoveSelectionVertex,
// which does the work on a selection. There a selected node dropped on another node is merged
// first; then the remaining entities with a vertex at the point are gathered, recorded for undo
// and moved with what hangs from them. Links are kept on two sides, the element's end handles and
// the node's element list, and an edit has to keep both in step. The previews choose elements by
// the same selection rule as the move, so what is drawn matches what will follow.
constexpr char kMoveVertexLabel[] = "mover vértice";
constexpr double kEmptyMove = 1e-8;
constexpr DWORD kVertexEditRedraw = redraw::kShadowCasters | redraw::kModel | redraw::kSelection | redraw::kPaneObject;

bool IsEmptyMove(const CVector& from, const CVector& to) { return from.IsEqual(to, kEmptyMove); }

// Null is ignored, so lookups by handle can be passed straight in; the order of first arrival is
// kept.
void AddOnce(std::vector<CEntity*>& list, CEntity* entity) {
  if (entity && std::find(list.begin(), list.end(), entity) == list.end()) list.push_back(entity);
}

bool Holds(const std::vector<CEntity*>& list, const CEntity* entity) {
  return std::find(list.begin(), list.end(), entity) != list.end();
}

bool IsSelectedIn(const CSelection& selection, const CEntity& entity) {
  return selection.Find(entity.GetHandle()) != nullptr;
}

// The elements a node moves: only the selected ones when some but not all of them are selected.
std::vector<CEntity*> FollowingElements(const CSelection& selection, const std::vector<CEntity*>& linked) {
  // With three linked elements and one selected, only that one follows; with none or all three
  // selected, all three do.
  if (!selection.ContainsSomeButNotAll(linked)) return linked;
  std::vector<CEntity*> selected;
  for (CEntity* element : linked)
    if (IsSelectedIn(selection, *element)) selected.push_back(element);
  return selected;
}

bool RefersTo(const CEntity& element, int node) {
  for (int end = 0; end < element.LineQuery14(); ++end)
    if (element.LineQuery15(end) == node) return true;
  return false;
}

// Changes the element's side of the link only, and both ends if both name the former node. Link
// and Unlink look after the node's side.
void ExchangeNode(CEntity& element, int former, int node) {
  auto* ends = dynamic_cast<IElementEnds*>(&element);
  if (!ends) return;
  for (int end = 0; end < element.LineQuery14(); ++end)
    if (element.LineQuery15(end) == former) ends->SetEndNode(end, node);
}

void Unlink(CEntity& node, const CEntity& element) {
  if (auto* links = dynamic_cast<INodeElements*>(&node)) links->RemoveElement(element.GetHandle());
}

void Link(CEntity& node, const CEntity& element) {
  if (auto* links = dynamic_cast<INodeElements*>(&node)) links->AddElement(element.GetHandle());
}

bool TakesPartInCalculation(const CEntity& entity) {
  return entity.IsCalculationEntity() && entity.IsInCalculationLayer(0);
}

// Whether a selected entity with a vertex at the point can take the edit.
template <class Can>
bool AnySelectedCan(const CSelection& selection, const CVector& point, Can can) {
  // GetEntities copies the pointers into an array, which is then walked by index.
  CPtrArray selected;
  selection.GetEntities(selected);
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
    const auto* entity = static_cast<const CEntity*>(selected[i]);
    if (bim::HasVertexAt(*entity, point) && can(*entity, point)) return true;
  }
  return false;
}

}  // namespace

// Anything other than a CNode gives an empty list, so callers need not check the kind first.
std::vector<CEntity*> CIGDoc::LinkedElements(const CEntity& node) const {
  std::vector<CEntity*> linked;
  if (const auto* own = dynamic_cast<const CNode*>(&node)) own->GetConnections(m_layers, linked);
  return linked;
}

CEntity* CIGDoc::FindSelectedNodeAt(const CSelection& selection, const CVector& point) const {
  CEntity* node = m_layers.FindNodeAtPoint(point, bim::kVertexEditTolerance);
  return node && IsSelectedIn(selection, *node) ? node : nullptr;
}

bool CIGDoc::MoveVertex(const CVector& from, const CVector& to) {
  // Returns before the tool is announced, so an empty move counts as success without any notice.
  if (IsEmptyMove(from, to)) return true;
  CTool* moveTool = GetTool(tool_ids::kMove);
  if (moveTool) moveTool->SetName(kMoveVertexLabel);
  AnnounceTool(tool_ids::kMove);
  const bool changed = MoveSelectionVertex(m_selection, from, to);
  if (changed)
    ReportToolDone(tool_ids::kMove);
  else
    NotifyOperationFailed(tool_ids::kMove);
  // The label is temporary and is taken off after success and failure alike.
  if (moveTool) moveTool->ResetName();
  return changed;
}

// The order matters: merge, gather, record for undo, move, then notify. It calls itself for the
// other connection points of a moved block reference. False means that nothing was moved or
// removed.
bool CIGDoc::MoveSelectionVertex(CSelection& selection, const CVector& from, const CVector& to) {
  if (IsEmptyMove(from, to)) return true;
  std::vector<CEntity*> done, moved, removed;
  CEntity* atFrom = m_layers.FindNodeAtPoint(from, bim::kVertexEditTolerance);
  CEntity* atTo = m_layers.FindNodeAtPoint(to, bim::kVertexEditTolerance);
  // A merge needs two different nodes, the dragged one being selected. Whatever it handles lands
  // in done, which keeps it out of the gathering below.
  if (atFrom && atTo && atFrom != atTo && IsSelectedIn(selection, *atFrom))
    MergeNodes(selection, *atFrom, *atTo, from, done, moved, removed);

  std::vector<CEntity*> list;
  CPtrArray selected;
  selection.GetEntities(selected);
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
    auto* entity = static_cast<CEntity*>(selected[i]);
    if (bim::HasVertexAt(*entity, from) && !Holds(done, entity)) AddOnce(list, entity);
  }
  // Followers go to a list of their own because adding to the list being walked would invalidate
  // its iterators.
  std::vector<CEntity*> following;
  for (CEntity* entity : list) {
    if (entity->IsNode()) {
      for (CEntity* element : FollowingElements(selection, LinkedElements(*entity))) AddOnce(following, element);
    } else if (const auto* wall = dynamic_cast<const CWall*>(entity)) {
      for (int i = 0; i < wall->GetOpeningCount(); ++i) AddOnce(following, m_layers.FindEntity(wall->GetOpeningHandle(i)));
    }
  }
  for (CEntity* element : following) AddOnce(list, element);
  // The followers are in the list by now, so their state is recorded before any vertex changes.
  for (const CEntity* entity : list) AddObjectToUndoAction(entity);

  const CVector shift = to - from;
  for (CEntity* entity : list) {
    // Read before the move, since the block reference carries its connection points along and the
    // old positions are needed to find the nodes there.
    const std::vector<CVector> connections = entity->IsBlockRef() ? network::ConnectionPoints(*entity) : std::vector<CVector>{};
    if (!bim::MoveVertex(*entity, from, to)) continue;
    if (entity->IsNode()) {
      MoveNodeElements(selection, *entity, from, to, moved);
    } else if (entity->IsBlockRef()) {
      for (const CVector& point : connections) {
        if (point.IsEqual(from, bim::kVertexEditTolerance) || !FindSelectedNodeAt(selection, point)) continue;
        // Taken out of the selection so that the inner call does not find this reference and come
        // back to it. Moving from (0,0,0) to (1,0,0), a selected node at the connection (5,0,0)
        // goes to (6,0,0); the reference is then selected again.
        selection.RemoveFromSelection(entity);
        MoveSelectionVertex(selection, point, point + shift);
        selection.AddEntity(entity);
      }
    }
    entity->UpdateDisplayList();
    AddOnce(moved, entity);
  }

  if (moved.empty() && removed.empty()) return false;
  ViewListsDirty() |= kVertexEditRedraw;
  SetModifiedFlag();
  // When entities were only removed, neither the relationships nor the vertex event are touched
  // here.
  if (!moved.empty()) {
    UpdateRelationshipsWith(moved, true);
    if (std::any_of(moved.begin(), moved.end(), [](const CEntity* e) { return TakesPartInCalculation(*e); }))
      m_docFlags |= kDocResultsOutOfDate;
    std::vector<int> handles;
    for (const CEntity* entity : moved) handles.push_back(entity->GetHandle());
    double oldPoint[3] = {from.x, from.y, from.z}, newPoint[3] = {to.x, to.y, to.z};
    const CComVariant points[] = {CComVariant(oldPoint), CComVariant(newPoint)};
    FireHandles(host_event::kVertexMoved, std::move(handles), points);
    ReportTouchedNodes(moved);
  }
  return true;
}

void CIGDoc::MoveNodeElements(const CSelection& selection, CEntity& node, const CVector& from, const CVector& to,
                              std::vector<CEntity*>& moved) {
  // The node itself has already moved when this runs; from is its former position, where its
  // elements still end.
  const std::vector<CEntity*> linked = LinkedElements(node);
  const bool partial = selection.ContainsSomeButNotAll(linked);
  std::vector<CEntity*> cutLoose;
  for (CEntity* element : linked) {
    if (partial && !IsSelectedIn(selection, *element)) {
      // An unselected line stays where it was, on a node of its own; other kinds stay as they are.
      if (element->LineQuery14() == 0) continue;
      cutLoose.push_back(element);
      // The end is set to 0 first, so the element no longer names the node that went away. A line
      // between nodes 7 and 9, with 7 moved, is 0 and 9 when ConnectEntityToNodes gets it.
      ExchangeNode(*element, node.GetHandle(), 0);
      ConnectEntityToNodes(*element, true, nullptr);
      FlushCreatedEntities(false);
      continue;
    }
    if (!bim::MoveVertex(*element, from, to)) continue;
    element->UpdateDisplayList();
    AddOnce(moved, element);
  }
  // The other half of the cut: the lines' ends were changed in the loop, and here the node drops
  // them from its own list.
  for (const CEntity* element : cutLoose) Unlink(node, *element);
}

// The dragged node survives and takes over the elements of the node it was dropped on, which is
// removed. Both nodes and their elements are recorded for undo before they change.
void CIGDoc::MergeNodes(CSelection& selection, CEntity& movedNode, CEntity& hitNode, const CVector& from,
                        std::vector<CEntity*>& done, std::vector<CEntity*>& moved, std::vector<CEntity*>& removed) {
  AddOnce(done, &movedNode);
  AddOnce(done, &hitNode);
  AddObjectToUndoAction(&movedNode);
  AddObjectToUndoAction(&hitNode);
  CVector target;
  // The hit node's own position is the target, as the drop point may differ from it by up to the
  // tolerance.
  hitNode.GetPoint(0, target);
  bim::MoveVertex(movedNode, from, target);
  AddOnce(removed, &hitNode);
  const int movedHandle = movedNode.GetHandle(), hitHandle = hitNode.GetHandle();

  const std::vector<CEntity*> linked = LinkedElements(movedNode);
  const bool partial = selection.ContainsSomeButNotAll(linked);
  for (CEntity* element : linked) {
    AddObjectToUndoAction(element);
    AddOnce(done, element);
    // An element between the two nodes would shrink to nothing. It is removed, unless it is
    // unselected in a partly selected group and some other linked element is unselected too; then
    // it is cut loose instead.
    const bool joinsBoth = RefersTo(*element, movedHandle) && RefersTo(*element, hitHandle);
    if (partial && !IsSelectedIn(selection, *element) &&
        !(joinsBoth && selection.ContainsAllExcept(linked, element))) {
      Unlink(movedNode, *element);
      ExchangeNode(*element, movedHandle, 0);
      ConnectEntityToNodes(*element, true, nullptr);
      FlushCreatedEntities(false);
      // If the other end was on the hit node, it passes to the surviving one. With 7 dragged onto
      // 9, an element 7-9 becomes 0-9, then say 12-9 with its new node, and finally 12-7.
      ExchangeNode(*element, hitHandle, movedHandle);
    } else if (joinsBoth) {
      // Both its ends come together: the element has no length left.
      Unlink(movedNode, *element);
      // Both nodes drop the element, so neither lists it once it is removed.
      Unlink(hitNode, *element);
      AddOnce(removed, element);
    } else {
      bim::MoveVertex(*element, from, target);
      element->UpdateDisplayList();
      AddOnce(moved, element);
      ExchangeNode(*element, hitHandle, movedHandle);
    }
  }

  // These elements already end at the target, so only their links change: the handle at the end,
  // and the entry in the surviving node's list.
  for (CEntity* element : LinkedElements(hitNode)) {
    if (Holds(removed, element)) continue;
    // Elements of the dragged node were recorded above; recording here is only for those met for
    // the first time.
    if (!Holds(done, element)) {
      AddObjectToUndoAction(element);
      AddOnce(done, element);
    }
    ExchangeNode(*element, hitHandle, movedHandle);
    Link(movedNode, *element);
  }
  // The hit node must not go on listing elements that now end at the surviving node when it is
  // removed below.
  if (auto* hit = dynamic_cast<CNode*>(&hitNode)) hit->ClearConnections();

  // If this gives zero, the dragged node goes too, and both nodes leave the model.
  if (movedNode.NodeQuery8() > 0) {
    movedNode.UpdateDisplayList();
    AddOnce(moved, &movedNode);
  } else {
    AddOnce(removed, &movedNode);
  }
  std::vector<int> handles;
  for (const CEntity* entity : removed) handles.push_back(entity->GetHandle());
  // Removal comes last because the pointers are used up to here. Afterwards the caller only asks
  // whether removed is empty and compares pointers in done, without following them.
  RemoveEntityList(handles.data(), int(handles.size()));
}

// Moves a node with all its linked elements, whatever is selected. It never merges: 0 comes back
// when the node has no point, is already there, or another node occupies the place.
int CIGDoc::MoveNodeToPoint(CEntity& node, const CVector& to) {
  CVector at;
  if (!node.GetPoint(0, at) || at.IsEqual(to, bim::kVertexEditTolerance)) return 0;
  if (m_layers.FindNodeAtPoint(to, bim::kVertexEditTolerance)) return 0;
  std::vector<CEntity*> list{&node};
  for (CEntity* element : LinkedElements(node)) list.push_back(element);
  for (const CEntity* entity : list) AddObjectToUndoAction(entity);
  for (CEntity* entity : list)
    if (bim::MoveVertex(*entity, at, to)) entity->UpdateDisplayList();
  return 1;
}

// Deleting and inserting differ only in the check and the operation chosen by insert. Each
// selected entity is tried on its own, so one refusal does not stop the others, and one success is
// enough for true.
bool CIGDoc::EditSelectedVertices(const CVector& point, bool insert) {
  AnnounceTool(tool_ids::kMove);
  CPtrArray selected;
  m_selection.GetEntities(selected);
  bool changed = false;
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
    auto* entity = static_cast<CEntity*>(selected[i]);
    if (!bim::HasVertexAt(*entity, point)) continue;
    if (insert ? !bim::CanInsertVertex(*entity, point) : !bim::CanDeleteVertex(*entity, point)) continue;
    // Recorded after the check and before the edit, so refused entities stay out of the undo step.
    AddObjectToUndoAction(entity);
    if (!(insert ? bim::InsertVertex(*entity, point) : bim::DeleteVertex(*entity, point))) continue;
    changed = true;
    entity->KindQuery45(m_layers);
    if (TakesPartInCalculation(*entity)) UpdateEntityRelationships(*entity, false);
    entity->UpdateDisplayList();
  }
  // Runs whether or not a vertex changed.
  RebuildMarkedEntities(1);
  if (changed) {
    ViewListsDirty() |= kVertexEditRedraw;
    SetModifiedFlag();
    ReportToolDone(tool_ids::kMove);
  } else {
    NotifyOperationFailed(tool_ids::kMove);
  }
  return changed;
}

bool CIGDoc::DeleteVertex(const CVector& point) { return EditSelectedVertices(point, false); }
bool CIGDoc::InsertVertex(const CVector& point) { return EditSelectedVertices(point, true); }

bool CIGDoc::CanDeleteVertex(const CVector& point) const {
  return AnySelectedCan(m_selection, point, bim::CanDeleteVertex);
}

bool CIGDoc::CanInsertVertex(const CVector& point) const {
  return AnySelectedCan(m_selection, point, bim::CanInsertVertex);
}

void CIGDoc::PreviewNodeElements(const CEntity& node, const CVector& from, const CVector& to, int argument,
                                 int options) const {
  // FollowingElements applies the same partial selection rule as MoveNodeElements, so elements
  // that would be cut loose are not drawn as moving.
  for (const CEntity* element : FollowingElements(m_selection, LinkedElements(node)))
    element->DrawWithPointMoved(from, to, argument, options);
}

void CIGDoc::PreviewLinkedElements(const CVector& from, const CVector& to, int argument, int options) const {
  CPtrArray selected;
  m_selection.GetEntities(selected);
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
    const auto* entity = static_cast<const CEntity*>(selected[i]);
    if (entity->IsNode()) PreviewNodeElements(*entity, from, to, argument, options);
  }
}

void CIGDoc::PreviewConnectedElements(const CVector& from, const CVector& to, int argument, int options) const {
  CPtrArray selected;
  m_selection.GetEntities(selected);
  const CVector shift = to - from;
  for (INT_PTR i = 0; i < selected.GetSize(); ++i) {
    const auto* entity = static_cast<const CEntity*>(selected[i]);
    if (!entity->IsBlockRef()) continue;
    const std::vector<CVector> points = network::ConnectionPoints(*entity);
    const bool grabbed = std::any_of(points.begin(), points.end(),
                                     [&](const CVector& p) { return p.IsEqual(from, bim::kVertexEditTolerance); });
    // A block reference matters only when one of its own connection points is the vertex being
    // dragged.
    if (!grabbed) continue;
    for (const CVector& point : points) {
      // The dragged point is skipped, as in the move; the others are previewed under the same
      // shift, and only where a selected node stands.
      if (point.IsEqual(from, bim::kVertexEditTolerance)) continue;
      if (const CEntity* node = FindSelectedNodeAt(m_selection, point))
        PreviewNodeElements(*node, point, point + shift, argument, options);
    }
  }
}

bool CIGDoc::AnyFaceAccepts(const CEntsGroup& group, const CVector& point) const {
  const std::vector<CEntity*> entities = group.Entities();
  return std::any_of(entities.begin(), entities.end(), [&](const CEntity* entity) {
    const auto* face = dynamic_cast<const CFace3D*>(entity);
    // FindCorner gives an index, so 0 is a valid corner and only a negative result means none.
    return face && face->FindCorner(point) >= 0;
  });
}

// Entities that are not faces are passed over, and the result is 1 even when the group holds no
// face.
int CIGDoc::ApplyToFaces(const CEntsGroup& group, const CVector& point, int visible) {
  for (CEntity* entity : group.Entities())
    if (auto* face = dynamic_cast<CFace3D*>(entity)) face->SetEdgeVisibleAt(point, visible);
  return 1;
}
