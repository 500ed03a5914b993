// The model checks of the layer table: faults that would make the calculation of the calculation
// layers meaningless.
#include <vector>

#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Model/LayerTable.h"
#include "OstrelaBIM/Model/ModelChecks.h"
#include "OstrelaBIM/Model/ModelStrings.h"
#include "OstrelaBIM/Model/NodeEntity.h"

namespace {

// Kind masks of the calculation entities the checks gather.
constexpr DWORD kLinearElements = 0x8;
constexpr DWORD kSurfaces = 0x100;
constexpr DWORD kPrisms = 0x200;
constexpr DWORD kBlockReferences = 0x800;
// The surface bit 0x100 joined with 0x100000, so one gather returns both kinds and CheckGeometry
// tells them apart with IsWall.
constexpr DWORD kWallsAndSurfaces = 0x100100;
// The node flag of extra nodes, which the checks leave out.
constexpr DWORD kExtraNode = 0x40;
// How near a node or a connection point must lie.
constexpr double kPointTolerance = 0.001;

// Copies the pointers of the gathered array into a vector. The vector owns nothing, and its fixed
// order lets the pair loops below visit each pair once with j > i.
std::vector<CEntity*> CalculationEntities(const CLayerTable& layers) {
  CPtrArray array;
  layers.CollectEntitiesOfFlaggedLayers(array, layer_flags::kCalculation);
  std::vector<CEntity*> entities;
  entities.reserve(std::size_t(array.GetSize()));
  for (void* entity : array) entities.push_back(static_cast<CEntity*>(entity));
  return entities;
}

// The group is local, so its entities are returned by value and outlive it.
std::vector<CEntity*> CalculationEntitiesOfKind(const CLayerTable& layers, DWORD mask) {
  CEntsGroup group;
  layers.CollectEntitiesOfKindInFlaggedLayers(group, mask, layer_flags::kCalculation);
  return group.Entities();
}

// The structural nodes the checks look at: those of the node layer that are no extra nodes.
std::vector<CEntity*> CheckedNodes(const CLayerTable& layers) {
  // Stays empty when the table has no node layer, and the loops over nodes then find nothing.
  std::vector<CEntity*> nodes;
  if (const CNodeLayer* layer = layers.GetNodeLayer())
    layer->VisitEntities([&](CEntity* entity) {
      if (dynamic_cast<INodeEntity*>(entity) && !entity->TestFlags(kExtraNode)) nodes.push_back(entity);
      return true;
    });
  return nodes;
}

// Linear elements name their ends as vertices, the other kinds as points.
CVector PointOf(const CEntity& entity, int index) {
  CVector point;
  // GetVertex is asked only when GetPoint answers false. Its own answer is not read, so callers
  // must pass an index the entity has.
  if (!entity.GetPoint(index, point)) entity.GetVertex(index, point);
  return point;
}

// Gives a report its location only; no check decides anything by this point.
CVector ReferencePointOf(const CEntity& element) {
  CVector point;
  element.LineQuery26(point);
  return point;
}

}  // namespace

bool CLayerTable::FindDegenerateEntities(CEntsGroup& group) const {
  // The group may arrive already filled, so the answer rests on whether its size changed during
  // this call, not on whether it is empty.
  const int before = group.GetSize();
  for (CEntity* entity : CalculationEntities(*this))
    if (entity->IsDegenerate()) group.Add(entity);
  return group.GetSize() == before;
}

// Tests each unordered pair once, so 4 entities take 6 tests and the cost grows with the square of
// the entity count.
bool CLayerTable::CheckOverlappingEntities(IModelCheckReport& report, CEntsGroup& group) const {
  const std::vector<CEntity*> entities = CalculationEntities(*this);
  const int before = group.GetSize();
  for (std::size_t i = 0; i < entities.size(); ++i)
    for (std::size_t j = i + 1; j < entities.size(); ++j) {
      CEntity& first = *entities[i];
      CEntity& second = *entities[j];
      CVector point;
      if (!first.KindQuery57(second, point)) continue;
      // The shorter bar or wall, the smaller surface or prism; of other kinds the first.
      CEntity* marked = &first;
      // The kind of the first entity alone picks the measure. The first is marked only when
      // smaller by more than kEpsilon: lengths 3 and 5 mark the first, 5 and 3 or two equal
      // lengths the second.
      if (first.IsBar() || first.IsWall())
        marked = first.GetLength() < second.GetLength() - kEpsilon ? &first : &second;
      else if (first.IsSurface() || first.IsPrism())
        marked = first.GetBaseArea() < second.GetBaseArea() - kEpsilon ? &first : &second;
      group.Add(marked);
      // Both handles go into the report, although only one of the two entities is marked in the
      // group.
      report.ReportCheckIssue(model_ids::kOverlappingEntities, first.GetHandle(), second.GetHandle(), 0, point);
    }
  return group.GetSize() == before;
}

// Checks the references from both sides: first from each node to its elements, then from each
// element to its nodes. Bars without length are reported in between.
bool CLayerTable::CheckNodeLineReferences(IModelCheckReport& report, CEntsGroup& group) const {
  const int before = group.GetSize();
  for (CEntity* node : CheckedNodes(*this)) {
    const int count = node->NodeQuery8();
    // A node that names no element at all counts as lost. Otherwise the loop stops at the first
    // bad reference, so a node is reported once however many are bad.
    bool lost = count == 0;
    for (int k = 0; k < count && !lost; ++k) {
      const CEntity* element = FindEntity(node->NodeQuery9(k));
      lost = !element || !element->LineQuery20(*node, kPointTolerance);
    }
    if (!lost) continue;
    group.Add(node);
    report.ReportCheckIssue(model_ids::kNodeWithoutElement, node->GetHandle(), 0, 0, PointOf(*node, 0));
  }

  std::vector<CEntity*> elements = CalculationEntities(*this);
  // Nodes were handled above, so whatever the node layer owns is taken out before the element
  // loops.
  std::erase_if(elements, [&](const CEntity* entity) { return m_nodeLayer && entity->GetOwner() == m_nodeLayer; });
  for (CEntity* element : elements)
    if (element->IsBar() && element->GetLength() <= kEpsilon) {
      group.Add(element);
      report.ReportCheckIssue(model_ids::kElementWithoutNode, element->GetHandle(), 0, 0, ReferencePointOf(*element));
    }
  for (CEntity* element : elements) {
    if (!element->LineQuery18()) continue;
    const int count = element->LineQuery14();
    bool added = false;
    for (int k = 0; k < count; ++k) {
      const int handle = element->LineQuery15(k);
      // Handle 0, an absent node layer and a handle the layer cannot find all give null, which
      // counts as a lost end below.
      const CEntity* node = handle && m_nodeLayer ? m_nodeLayer->Find(handle) : nullptr;
      if (node && dynamic_cast<const INodeEntity*>(node) && node->NodeQuery13(*element)) continue;
      // The flag makes this loop add an element once while reporting each lost end: two lost ends
      // give one addition and two reports.
      if (!added) group.Add(element);
      added = true;
      report.ReportCheckIssue(model_ids::kElementWithoutNode, element->GetHandle(), 0, 0, ReferencePointOf(*element));
    }
  }
  return group.GetSize() == before;
}

bool CLayerTable::CheckLinesJoiningSameSymbol(IModelCheckReport& report, CEntsGroup& group) const {
  const std::vector<CEntity*> elements = CalculationEntitiesOfKind(*this, kLinearElements);
  const std::vector<CEntity*> blockRefs = CalculationEntitiesOfKind(*this, kBlockReferences);
  const int before = group.GetSize();
  for (CEntity* element : elements) {
    const CVector start = PointOf(*element, 0), end = PointOf(*element, 1);
    for (const CEntity* blockRef : blockRefs) {
      // The flags start afresh for each block reference, so an element running between two
      // different ones is not reported. Both ends must match points of the same one.
      bool atStart = false, atEnd = false;
      for (int k = 0; k < blockRef->GetPointCount() && !(atStart && atEnd); ++k) {
        const CVector point = PointOf(*blockRef, k);
        atStart = atStart || point.IsEqual(start, kPointTolerance);
        atEnd = atEnd || point.IsEqual(end, kPointTolerance);
      }
      if (!atStart || !atEnd) continue;
      group.Add(element);
      report.ReportCheckIssue(model_ids::kElementJoiningOneSymbol, element->GetHandle(), element->GetHandle(), 0,
                              ReferencePointOf(*element));
    }
  }
  return group.GetSize() == before;
}

bool CLayerTable::CheckNodesInsideLines(IModelCheckReport& report, CEntsGroup& group) const {
  // Gathered once, ahead of the element loop, because every element is compared with the same
  // nodes.
  const std::vector<CEntity*> nodes = CheckedNodes(*this);
  bool found = false;
  for (CEntity* element : CalculationEntitiesOfKind(*this, kLinearElements)) {
    const CVector start = PointOf(*element, 0), end = PointOf(*element, 1);
    for (CEntity* node : nodes) {
      const CVector point = PointOf(*node, 0);
      // A node at either end is the normal connection and is passed over. On an element from
      // (0,0,0) to (10,0,0), a node at (4,0,0) is reported and one at (10,0,0) is not.
      if (point == start || point == end || !IsPointOnSegment(point, start, end, true)) continue;
      group.Add(element);
      group.Add(node);
      report.ReportCheckIssue(model_ids::kNodeInsideElement, node->GetHandle(), element->GetHandle(), 0, point);
      found = true;
    }
  }
  return !found;
}

bool CLayerTable::CheckSurfaceLoads(CEntsGroup& group) const {
  const int before = group.GetSize();
  for (CEntity* surface : CalculationEntitiesOfKind(*this, kSurfaces)) {
    const auto* loads = dynamic_cast<const ISurfaceLoads*>(surface);
    if (!loads) continue;
    for (int k = 0; k < loads->GetLoadCount(); ++k) {
      CEntity* load = FindEntity(loads->GetLoadHandle(k));
      // A handle that finds nothing and one that finds another kind of entity are treated alike:
      // the surface is marked and the load becomes null.
      if (!load || !load->IsSLoad()) {
        load = nullptr;
        group.Add(surface);
      }
      // Here the refused load is marked, not its surface. The test of load keeps a null pointer
      // out of the group.
      if (!loads->AcceptsLoad(load) && load) group.Add(load);
    }
  }
  return group.GetSize() == before;
}

// The result is true whatever turns up, so callers must read the findings. Single entities and
// overlaps come first, then prism against prism, then prisms against walls and surfaces.
bool CLayerTable::CheckGeometry(const CVector& tolerances, CGeometryFindings& findings) const {
  const std::vector<CEntity*> entities = CalculationEntities(*this);
  for (std::size_t i = 0; i < entities.size(); ++i) {
    CVector point;
    UINT message = 0;
    if (!entities[i]->CheckSelf(kPointTolerance, point, message))
      findings.Add(entities[i], nullptr, point, ModelString(message));
    for (std::size_t j = i + 1; j < entities.size(); ++j)
      if (entities[i]->KindQuery57(*entities[j], point))
        findings.Add(entities[i], entities[j], point, ModelString(model_ids::kOverlappingElements));
  }

  const std::vector<CEntity*> prisms = CalculationEntitiesOfKind(*this, kPrisms);
  // All prisms are prepared before the first comparison, since each one is compared with prisms
  // further on in the list.
  for (CEntity* prism : prisms) prism->BuildRenderArrays();
  for (std::size_t j = 0; j < prisms.size(); ++j)
    if (auto* checks = dynamic_cast<IPrismChecks*>(prisms[j]))
      for (std::size_t k = j + 1; k < prisms.size(); ++k) checks->CheckAgainstPrism(*prisms[k], tolerances, findings);

  const std::vector<CEntity*> outlines = CalculationEntitiesOfKind(*this, kWallsAndSurfaces);
  for (CEntity* owner : outlines) owner->BuildContour();
  // Only the z tolerance is doubled for the outline comparison: (0.01, 0.01, 0.02) becomes (0.01,
  // 0.01, 0.04).
  const CVector doubledZ(tolerances.x, tolerances.y, 2 * tolerances.z);
  for (CEntity* owner : outlines)
    for (CEntity* prism : prisms)
      if (auto* checks = dynamic_cast<IPrismChecks*>(prism))
        checks->CheckAgainstOutline(owner->IsWall() ? 0 : 1, *owner, doubledZ, findings);
  return true;
}

bool CLayerTable::LinkLinesToNodes() const {
  for (CEntity* element : CalculationEntitiesOfKind(*this, kLinearElements)) {
    const int first = element->LineQuery15(0), last = element->LineQuery15(1);
    // An element lacking the handle of either end is skipped whole; it is never linked at one end
    // only.
    if (!first || !last) continue;
    CEntity* start = FindNode(first);
    CEntity* end = FindNode(last);
    auto* linked = dynamic_cast<INodeLinkedElement*>(element);
    if (start && end && linked) linked->LinkToNodes(*start, *end);
  }
  // True means the walk is finished, not that every element was linked.
  return true;
}
