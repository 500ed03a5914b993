// The document's side of a room's distribution: the space, and the doors and windows that open
// into it (from this document or an associated one), handed to the room-distribution builder.
#include <memory>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Walls/RoomDistribution.h"

namespace {

constexpr DWORD kOpeningKinds = entity_kinds::kDoor | entity_kinds::kWindow;
constexpr double kPlanMargin = 0.1;
// Openings count when they reach into the room's height without its bottom and top tenths.
constexpr double kHeightMargin = 0.1;

}  // namespace

int CIGDoc::ComputeRoomDistribution(int openingsDocId, int, int spaceDocId, int space, int option, double value, int) {
  CIGDoc* openingsDoc = FindAssociatedDoc(openingsDocId);
  if (!openingsDoc) openingsDoc = this;
  CIGDoc* spaceDoc = FindAssociatedDoc(spaceDocId);
  if (!spaceDoc) spaceDoc = this;
  auto* room = dynamic_cast<CPrism*>(spaceDoc->m_layers.FindEntity(space));
  if (!room) return 0;
  CBoundingCube around = room->GetBox();
  const double height = around.m_max.z - around.m_min.z;
  around.m_min = around.m_min - CVector(kPlanMargin, kPlanMargin, -height * kHeightMargin);
  around.m_max = around.m_max + CVector(kPlanMargin, kPlanMargin, -height * kHeightMargin);
  CEntsGroup candidates;
  openingsDoc->m_layers.CollectEntitiesOfKindInFlaggedLayers(candidates, kOpeningKinds, layer_flags::kCalculation);
  std::vector<CEntity*> openings;
  for (CEntity* opening : candidates.Entities())
    if (opening->GetBox().Intersects(around)) openings.push_back(opening);
  if (!m_roomDistribution) m_roomDistribution = std::make_shared<CRoomDistribution>();
  return m_roomDistribution->BuildRoomDistribution(*room, option, openings, value);
}
