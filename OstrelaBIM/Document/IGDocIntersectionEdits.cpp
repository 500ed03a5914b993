// The geometry behind the extend, corner and shortest-line tools and the join of straight bars:
// where selected elements meet, an element extended or trimmed up to another with its end node
// kept consistent, the straight continuation of a bar through a node, and what hangs on a node.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/NetworkGraph.h"
#include "OstrelaBIM/Linear/Line.h"
#include "OstrelaBIM/Linear/Node.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Model/NodeLinks.h"
#include "Platform/Core/Module.h"

namespace {

// Works out where selected elements meet and moves their ends there, keeping the nodes of
// calculation bars in step. ExtendLine is the core: it records undo state, moves one end, then
// moves, merges or splits the node that stood at it. MakeCorner runs it once for each element and
// then hands those it extended to ReportTouchedNodes, which tells the host which nodes to reread.
// The searches for an intersection, a shortest segment or a collinear bar change no entity and
// leave their point outputs untouched when they find nothing.
constexpr double kNodeTolerance = CNodeLayer::kNodeTolerance;
constexpr double kCoincidence = 1e-8;
// Bars that bend by more than this at a node do not continue each other.
constexpr double kCollinearAngle = 0.001;

constexpr UINT kIdsNoSelectionForShortest = 13214;
constexpr UINT kIdsNoShortestSegment = 13215;

const char* EditText(UINT id) {
  if (const char* text = kv::LoadModuleString(id)) return text;
  switch (id) {
    case kIdsNoSelectionForShortest:
      return "No hay entidades seleccionadas sobre las que buscar la distancia más corta. Seleccione al menos dos "
             "líneas del dibujo y vuelva a iniciar esta herramienta.";
    case kIdsNoShortestSegment:
      return "No se ha encontrado un segmento válido con la distancia más corta entre las entidades seleccionadas.";
    default:
      return "";
  }
}

// Compares axis by axis, not by distance, with a far tighter limit than a node search: here it
// decides whether an end moved at all, or whether two ends already meet.
bool Coincide(const CVector& a, const CVector& b) {
  return std::abs(a.x - b.x) <= kCoincidence && std::abs(a.y - b.y) <= kCoincidence &&
         std::abs(a.z - b.z) <= kCoincidence;
}

// Both tests are needed: the kind alone does not prove the object is a CLine. Null gives false, so
// callers can pass a lookup result directly.
bool IsStraightBar(const CEntity* entity) {
  return entity && entity->GetEntityType() == entity_kinds::kBar && dynamic_cast<const CLine*>(entity);
}

// A node that does not implement INodeElements is skipped silently. The link is held by handle,
// not by pointer.
void Connect(CEntity& node, const CEntity& element) {
  if (auto* links = dynamic_cast<INodeElements*>(&node)) links->AddElement(element.GetHandle());
}

void Disconnect(CEntity& node, const CEntity& element) {
  if (auto* links = dynamic_cast<INodeElements*>(&node)) links->RemoveElement(element.GetHandle());
}

}  // namespace

// The first selected entity must be a line; the others compete on how near their meeting point
// lies to the pick. The outputs are written only when 1 is returned.
int CIGDoc::FindNearestSelectedIntersection(const CVector& pick, CEntity*& first, CEntity*& second, CVector& a,
                                            CVector& b) {
  const std::vector<int>& order = m_selection.GetSelectionOrder();
  const auto* line = order.empty() ? nullptr : dynamic_cast<CLine*>(m_layers.FindEntity(order.front()));
  if (!line) return 0;
  CEntity* candidate = nullptr;
  double best = DBL_MAX;
  const int count = std::min(int(order.size()), m_selection.GetCount());
  for (int i = 1; i < count; ++i) {
    // Handles of zero or below are passed over without a lookup.
    CEntity* other = order[std::size_t(i)] > 0 ? m_layers.FindEntity(order[std::size_t(i)]) : nullptr;
    CVector end, meeting;
    if (!other || !line->IntersectWithEntity(*other, pick, end, meeting)) continue;
    const double distance = (meeting - pick).Length();
    // Ties keep the earlier entity.
    if (std::abs(distance - best) <= kCoincidence || distance >= best) continue;
    candidate = other, a = end, b = meeting, best = distance;
  }
  if (!candidate) return 0;
  // Looked up again because the line above is held as const, while the caller gets an entity it
  // may change.
  first = m_layers.FindEntity(order.front());
  second = candidate;
  return 1;
}

// Returns 0 if the entity is no line or cannot reach the target. A node is touched only for a line
// in the calculation layer that has node handles and whose end really moved.
int CIGDoc::ExtendLine(CEntity& entity, const CEntity& target, const CVector& pick, CVector& oldEnd, CVector& newEnd) {
  auto* line = dynamic_cast<CLine*>(&entity);
  if (!line) return 0;
  // Must come before the extension, so that undo holds the old geometry.
  AddObjectToUndoAction(&entity);
  if (!line->ExtendToEntity(target, pick, oldEnd, newEnd)) return 0;
  CEntity* former = entity.IsInCalculationLayer(0) && line->HasNodeHandles() && !Coincide(oldEnd, newEnd)
                        ? m_layers.FindNodeAtPoint(oldEnd, kNodeTolerance)
                        : nullptr;
  if (former) {
    CEntity* there = m_layers.FindNodeAtPoint(newEnd, kNodeTolerance);
    // With one element on it, the node can follow the end. With more, it has to stay for the
    // others: if two bars share a node at x=0 and one is extended to x=3, the node at 0 loses that
    // bar and one at 3 takes it.
    if (former->NodeQuery8() == 1) {
      if (there && there != former) {
        // The end lands on a node: the two ends merge and the old node goes.
        AddObjectToUndoAction(there);
        Connect(*there, entity);
        line->ReplaceNode(former->GetHandle(), there->GetHandle());
        // Filed as changed: the removal files it once the host really removes it, and a host that
        // leaves it gets its connections back on undo.
        AddObjectToUndoAction(former);
        if (auto* node = dynamic_cast<CNode*>(former)) node->ClearConnections();
        const int handle = former->GetHandle();
        RemoveEntityList(&handle, 1);
      } else if (auto* node = dynamic_cast<CNode*>(former)) {
        AddObjectToUndoAction(former);
        // Reached also when the node found at the new end is the old one, as after a move shorter
        // than the node tolerance.
        node->GetPositionRef() = newEnd;
        node->UpdateBoundingCube();
      }
    } else {
      AddObjectToUndoAction(former);
      Disconnect(*former, entity);
      if (!there) {
        std::unique_ptr<CNode> made(CreateNode(newEnd));
        made->SetLinkHandle(former->GetHandle());
        // Ownership is given up only once registration succeeds; otherwise the unique_ptr deletes
        // the node and the line keeps its old node handle.
        if (RegisterNewEntity(made.get(), m_layers.GetNodeLayer(), true)) there = made.release();
        if (there) AddObjectToUndoAction(there);
      } else {
        AddObjectToUndoAction(there);
      }
      if (there) {
        Connect(*there, entity);
        line->ReplaceNode(former->GetHandle(), there->GetHandle());
        FlushCreatedEntities(false);
      }
    }
  }
  entity.UpdateDisplayList();
  NoteEntityChange(&entity);
  SetModifiedFlag();
  UpdateAllViews(nullptr);
  return 1;
}

// Succeeds as soon as the first element is extended, even if the second cannot be; only the
// elements that were extended are reported.
int CIGDoc::MakeCorner(CEntity& first, CEntity& second, const CVector& pick, bool closing) {
  CVector firstOld, firstNew, secondOld, secondNew;
  if (!ExtendLine(first, second, pick, firstOld, firstNew)) return 0;
  std::vector<CEntity*> touched{&first};
  // Runs second, so it meets the first element in its already extended position.
  const bool both = ExtendLine(second, first, pick, secondOld, secondNew) != 0;
  if (both) touched.push_back(&second);
  // The two ends can differ although both extensions worked, for instance when the lines pass each
  // other in space; the closing segment bridges that gap.
  if (both && closing && !Coincide(firstNew, secondNew)) {
    std::unique_ptr<CLine> segment = CreateLineFromPoints(firstNew, secondNew);
    segment->SetToolData(first.GetToolData());
    std::vector<int> added;
    if (AddLine(segment.get(), added, true, true, LayerOf(first), first.GetHandle())) segment.release();
    for (int handle : added)
      if (CEntity* piece = m_layers.FindEntity(handle)) SelectEntity(piece);
    UpdateAllViews(nullptr);
  }
  ReportTouchedNodes(touched);
  return 1;
}

// Gathers each node handle once, in the order met: bars on nodes 10-11 and 11-12 report 10, 11,
// 12. Returns 1 for a non-empty list even if no event was fired.
int CIGDoc::ReportTouchedNodes(const std::vector<CEntity*>& entities) {
  if (entities.empty()) return 0;
  std::vector<int> nodes;
  const auto report = [&](int handle) {
    if (std::find(nodes.begin(), nodes.end(), handle) == nodes.end()) nodes.push_back(handle);
  };
  for (const CEntity* entity : entities) {
    // Straight bars are the calculation model's elements whatever their kind answers.
    if (!(entity->IsCalculationEntity() || IsStraightBar(entity)) || !entity->IsInCalculationLayer(0)) continue;
    if (entity->IsNode()) {
      report(entity->GetHandle());
    } else if (IsStraightBar(entity)) {
      const CEntity* start = m_layers.FindNode(entity->LineQuery15(0));
      const CEntity* end = m_layers.FindNode(entity->LineQuery15(1));
      // A bar lacking either end node reports neither.
      if (start && end) report(start->GetHandle()), report(end->GetHandle());
    }
  }
  if (!nodes.empty()) {
    const CComVariant last{LONG(0)};
    FireHandles(host_event::kEntitiesChanged, std::move(nodes), {&last, 1});
  }
  return 1;
}

// endIndex goes in as the end to leave by, anything but 1 counting as 0, and comes out as the far
// end of the bar found. A caller can thus pass both on to walk a chain of bars. On failure it is
// unchanged.
CEntity* CIGDoc::FindCollinearContinuation(const CEntity& element, int* endIndex, CVector& outPoint) {
  const int index = *endIndex == 1 ? 1 : 0;
  CVector far, near;
  if (!element.GetVertex(1 - index, far) || !element.GetVertex(index, near)) return nullptr;
  const CEntity* node = m_layers.FindNode(element.LineQuery15(index));
  // With exactly two elements at the node the continuation is unambiguous; a third would make it a
  // branch.
  if (!node || node->NodeQuery8() != 2) return nullptr;
  const int otherHandle = node->NodeQuery9(0) != element.GetHandle() ? node->NodeQuery9(0) : node->NodeQuery9(1);
  CEntity* other = m_layers.FindEntity(otherHandle);
  if (!IsStraightBar(&element) || !IsStraightBar(other) || other == &element) return nullptr;
  // If the other bar starts at the shared node, its far end is 1, otherwise 0.
  const int farEnd = other->LineQuery15(0) == node->GetHandle() ? 1 : 0;
  CVector beyond;
  if (!other->GetVertex(farEnd, beyond)) return nullptr;
  // Both vectors run in the walking direction, so a straight run gives an angle of 0. From (0,0)
  // through (5,0) to (10,0) passes; ending at (10,0.01) bends by about 0.002 and is refused.
  if ((near - far).GetAngle(beyond - near) > kCollinearAngle) return nullptr;
  outPoint = beyond;
  *endIndex = farEnd;
  return other;
}

bool CIGDoc::FindShortestSegment(CVector& first, CVector& second, CString& message) {
  std::vector<CEntity*> selected;
  m_selection.VisitEntities([&](CEntity* entity) { return selected.push_back(entity), true; });
  if (selected.empty()) {
    message = EditText(kIdsNoSelectionForShortest);
    return false;
  }
  double best = DBL_MAX;
  bool found = false;
  for (std::size_t i = 0; i < selected.size(); ++i) {
    const auto* line = dynamic_cast<const CLine*>(selected[i]);
    if (!line) continue;
    // Starting at i + 1 keeps an entity from being paired with itself. One selected entity forms
    // no pair and ends with the second message.
    for (std::size_t j = i + 1; j < selected.size(); ++j) {
      CVector p, q;
      if (!line->GetShortestLink(*selected[j], p, q)) continue;
      const double distance = (q - p).Length();
      if (distance >= best) continue;
      first = p, second = q, best = distance, found = true;
    }
  }
  if (!found) message = EditText(kIdsNoShortestSegment);
  return found;
}

// Adds to the node's own elements the block references with a connection point on it. An unknown
// node, or one without a point, gives 0.
int CIGDoc::CountNodeConnections(int nodeHandle) const {
  const CEntity* node = m_layers.FindNode(nodeHandle);
  CVector at;
  if (!node || !node->GetPoint(0, at)) return 0;
  CEntsGroup references;
  m_layers.CollectEntitiesOfKindInFlaggedLayers(references, entity_kinds::kBlockRef, layer_flags::kCalculation);
  int count = node->NodeQuery8();
  for (const CEntity* reference : references.Entities())
    for (const CVector& point : network::ConnectionPoints(*reference))
      if (network::Touch(point, at)) {
        // A reference counts once however many of its points touch: two elements and one reference
        // with two points there give 3.
        ++count;
        break;
      }
  return count;
}
