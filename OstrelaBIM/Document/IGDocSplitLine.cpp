// The split of a two-vertex element into pieces of one length, measured from one of its ends, and
// the pairs of calculation entities within a distance range.
#include "OstrelaBIM/Document/IGDoc.h"

#include <cmath>
#include <vector>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Model/Group.h"
#include "OstrelaBIM/Model/GroupTable.h"
#include "OstrelaBIM/Model/LinearElement.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Model/NodeLinks.h"
#include "OstrelaBIM/Render/Action.h"

namespace {

// Splits a linear element into pieces and finds the calculation entities that lie within a
// distance range of each other. SplitLine shortens the existing element to the first piece and
// adds the others as new elements, linking nodes through SetEndNode. Both methods refill
// m_collected and return its size, so each result replaces the one before; a refused split returns
// 0 and leaves the list alone.
constexpr double kTolerance = 1e-8;
// Shorter pieces would be points on screen and degenerate elements in the calculation.
constexpr double kShortestPiece = 0.001;

// The element's end leaves its node, or joins one: both keep the other's handle.
void SetEndNode(CIGDoc& document, CEntity& element, int end, CEntity* node, bool link) {
  // An end without a node has nothing to unlink or join.
  if (!node) return;
  document.AddObjectToUndoAction(node);
  if (auto* elements = dynamic_cast<INodeElements*>(node))
    link ? elements->AddElement(element.GetHandle()) : elements->RemoveElement(element.GetHandle());
  if (auto* ends = dynamic_cast<IElementEnds*>(&element)) ends->SetEndNode(end, link ? node->GetHandle() : 0);
}

}  // namespace

int CIGDoc::SplitLine(int handle, int end, double length, int count) {
  CEntity* entity = m_layers.FindEntity(handle);
  ILinearElement* element = entity && entity->IsLine() ? AsLinearElement(*entity) : nullptr;
  if (!element || count <= 0 || length < kShortestPiece) return 0;
  // With a total of 10, a length of 3 and a count of 2, the element keeps 0 to 3 and new pieces
  // cover 3 to 6 and 6 to 10; the result is 3, the element included.
  const double total = entity->GetLength();
  int pieces = count;
  if (pieces * length > total + kTolerance) return 0;
  if (pieces == 1 && std::abs(length - total) <= kTolerance) return 0;

  // Distances run from the chosen end, so p0 is the vertex that stays and p1 the one that moves.
  const int startIndex = end == 0 ? 0 : 1;
  const int farIndex = 1 - startIndex;
  CVector p0, p1;
  entity->GetVertex(startIndex, p0);
  entity->GetVertex(farIndex, p1);
  CVector step = p1 - p0;
  step.Normalize();
  step = step * length;

  // The element lets go of the node at its far end, which the last piece takes.
  SetEndNode(*this, *entity, farIndex, m_layers.FindNode(entity->LineQuery15(farIndex)), false);
  AddObjectToUndoAction(entity);
  element->SetVertex(farIndex, p0 + step);
  LONG changedHandle = handle;
  const CComVariant geometryArgs[] = {&changedHandle, LONG(1), static_cast<double*>(nullptr)};
  FireEvent(host_event::kEntitiesTransformed, geometryArgs);

  m_collected.RemoveAll();
  m_collected.Add(entity);
  // A count that fills the element exactly would leave a last piece of no length.
  if (std::abs(total / length - pieces) <= kTolerance) --pieces;

  CLayer* layer = dynamic_cast<CLayer*>(entity->GetOwner());
  std::vector<CEntity*> created;
  int sharedNode = 0;
  const auto addPiece = [&](const CVector& near, const CVector& far) {
    // Corners are swapped when measuring from the second vertex, so each piece runs in the same
    // direction as the element.
    std::unique_ptr<CEntity> piece = end == 0 ? element->MakePiece(near, far) : element->MakePiece(far, near);
    piece->SetLinkHandle(handle);
    piece->SetToolData(entity->GetToolData());
    std::vector<int> added;
    // A piece that cannot be added is destroyed here by its unique_ptr; one that is added must be
    // released first, or it would be deleted while in the document.
    if (!AddLine(piece.get(), added, false, true, layer, 0)) return;
    CEntity* registered = piece.release();
    m_collected.Add(registered);
    created.push_back(registered);
    if (created.size() == 1) sharedNode = registered->LineQuery15(startIndex);
  };
  // With a total of 10, a length of 2.5 and a count of 4, pieces has dropped to 3: the loop adds
  // 2.5 to 5 and 5 to 7.5, and the call after it 7.5 to 10.
  for (int i = 1; i < pieces; ++i) addPiece(p0 + step * i, p0 + step * (i + 1));
  addPiece(p0 + step * pieces, p1);

  // The shortened element joins the node its neighbour has at the cut, so the two stay connected.
  SetEndNode(*this, *entity, farIndex, m_layers.FindNode(sharedNode), true);
  FlushCreatedEntities(false);

  if (CGroup* group = m_groups.FindGroupOf(handle)) {
    // The group is recorded before its members change, and only while an action is being recorded.
    if (bim::CItemAction* item = bim::CurrentRecordingItem(m_actions))
      item->RecordGroup(*group, bim::CItemAction::kChangedGroups);
    group->DetachEntity(entity);
    group->AddEntity(entity);
    for (CEntity* piece : created) group->AddEntity(piece);
  }
  SetModifiedFlag(TRUE);
  if (entity->IsInCalculationLayer(0)) SetDocFlags(kDocResultsOutOfDate, true);
  for (CEntity* piece : created) SelectEntity(piece);
  return m_collected.GetSize();
}

int CIGDoc::ComputeNearestEntities(double minimum, double maximum) {
  m_collected.RemoveAll();
  CEntsGroup candidates;
  m_layers.CollectEntitiesOfKindInFlaggedLayers(candidates, entity_kinds::kNode | entity_kinds::kBar,
                                                       layer_flags::kCalculation);
  std::vector<CEntity*> entities;
  for (CEntity* candidate : candidates.Entities())
    if (candidate && (candidate->IsNode() || candidate->IsLine())) entities.push_back(candidate);
  // An entity may belong to several pairs; this marks it so that it is collected once.
  std::vector<bool> collected(entities.size(), false);
  const auto collect = [&](std::size_t i) {
    if (collected[i]) return;
    collected[i] = true;
    m_collected.Add(entities[i]);
  };
  // Each pair is measured once, so the work grows with the square of the count: 100 entities take
  // 4950 distances.
  for (std::size_t i = 0; i < entities.size(); ++i) {
    for (std::size_t j = i + 1; j < entities.size(); ++j) {
      double distance = 0;
      if (!entities[i]->GetDistanceTo(*entities[j], distance)) continue;
      // Both limits are inclusive within the tolerance, so a minimum of 0 also accepts entities
      // that touch.
      if (distance < minimum - kTolerance || distance > maximum + kTolerance) continue;
      collect(i);
      collect(j);
    }
  }
  return m_collected.GetSize();
}
