// The block reference's snap points: its insertion and connection points, each offered with its
// connection id, and inside it the points of its instances or of the block's entities placed by it.
// Under the cursor a reference offers only the connection points whose ids its document accepts.
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/BlockDocument.h"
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
  if (finder.m_entityHandle != 0 && finder.m_entityHandle == GetHandle() && (finder.m_snapFlags & kConnectionBit)) {
    IBlockDocument* document = m_block->GetBlockDocument();
    for (int i = 0; GetConnectionPoint(i, point, key); ++i)
      if (document && document->IsValidChapterItem(key)) finder.TestPoint(point, kRefConnection, self, key);
    return 1;
  }
  if ((finder.m_snapFlags & kInsertionBit) && GetConnectionPoint(0, point, key))
    finder.TestPoint(point, kRefInsertion, self);
  if (finder.m_snapFlags & kConnectionBit)
    for (int i = 0; GetConnectionPoint(i, point, key); ++i) finder.TestPoint(point, kRefConnection, self, key);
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
