// The block reference's snap points: its insertion and connection points, and inside it the points
// of its instances or of the block's entities placed by it.
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"

namespace {
constexpr WORD kInsertionBit = 1 << (kRefInsertion - 1), kConnectionBit = 1 << (kRefConnection - 1);
constexpr int kInsideBlocks = 4;  // of the search's mode word
}  // namespace

int CBlockRef::CollectReferencePoints(void* context) const {
  if (!m_block) return 0;
  auto& finder = *static_cast<CFindRefPoint*>(context);
  auto* self = const_cast<CBlockRef*>(this);
  CVector point;
  int key = 0;
  if ((finder.m_snapFlags & kInsertionBit) && GetConnectionPoint(0, point, key))
    finder.TestPoint(point, kRefInsertion, self);
  if (finder.m_snapFlags & kConnectionBit)
    for (int i = 0; GetConnectionPoint(i, point, key); ++i) finder.TestPoint(point, kRefConnection, self);
  if (!(finder.m_modeBits & kInsideBlocks)) return 1;
  if (!m_instances.empty()) {
    for (const auto& instance : m_instances) instance->CollectReferencePoints(&finder);
    return 1;
  }
  // The block's entities answer in its own coordinates; the winner is carried back into place.
  const CMat4x4 placement = Combined(nullptr);
  CFindRefPoint inner(finder, placement);
  m_block->VisitEntities([&](CEntity* entity) {
    entity->ApplyParamTable(&m_params);
    entity->CollectReferencePoints(&inner);
    return true;
  });
  finder.TakeResultFrom(inner, placement);
  return 1;
}
