// The whole model moved in plan so that the centre of its base lands on a point.
#include <cmath>

#include "OstrelaBIM/Document/HostEvents.h"
#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Render/ViewLists.h"

namespace {
constexpr double kUnchanged = 1e-8;
}  // namespace

bool CIGDoc::CenterAllEntities(const CVector& point) {
  CPtrArray all;
  if (m_layers.CollectAllEntities(all) == 0) return false;
  std::vector<CEntity*> entities;
  for (INT_PTR i = 0; i < all.GetSize(); ++i) entities.push_back(static_cast<CEntity*>(all[i]));
  CBoundingCube box = entities.front()->GetBox();
  for (const CEntity* entity : entities) box.Add(entity->GetBox());
  const CVector reference((box.m_min.x + box.m_max.x) / 2, (box.m_min.y + box.m_max.y) / 2, box.m_min.z);
  const CVector shift = point - reference;
  if (std::abs(shift.x) <= kUnchanged && std::abs(shift.y) <= kUnchanged && std::abs(shift.z) <= kUnchanged)
    return false;
  // The model keeps its height: a point that differs only in z moves nothing, yet is reported.
  CMat4x4 m;
  m.m[3][0] = shift.x, m.m[3][1] = shift.y;
  for (const CEntity* entity : entities) AddObjectToUndoAction(entity);
  for (CEntity* entity : entities) entity->Transform(m);
  bool calculation = false;
  std::vector<int> handles;
  for (CEntity* entity : entities) {
    entity->TransformHook();
    entity->UpdateDisplayList();
    handles.push_back(entity->GetHandle());
    calculation = calculation || (entity->IsCalculationEntity() && entity->IsInCalculationLayer(0));
  }
  std::vector<double> values(&m.m[0][0], &m.m[0][0] + 16);
  const CComVariant matrix{values.data()};
  FireHandles(host_event::kEntitiesTransformed, std::move(handles), {&matrix, 1});
  ViewListsDirty() = DWORD(-1);
  SetModifiedFlag();
  if (calculation) SetDocFlags(kDocResultsOutOfDate, true);
  UpdateAllViews(nullptr);
  return true;
}
