// A block's entities drawn under a reference's matrix and parameters, and the picking of its
// connection points on screen.
#include <GL/gl.h>

#include "OstrelaBIM/Model/Block.h"
#include "OstrelaBIM/Model/ColourSubstitution.h"
#include "OstrelaBIM/Model/DrawBatch.h"
#include "OstrelaBIM/Render/Primitives/GLTransformGuard.h"

namespace {

constexpr DWORD kMarkBit30 = 0x40000000;
constexpr DWORD kMark2048 = 2048;
constexpr int kNoDisplayListFlag = 0x100;
constexpr int kSolidPass = 0x8;
constexpr int kWithTransparent = 0x8000000;
constexpr int kShowSelection = 0x40;

// The draw methods ask this after applying the parameters, so that a count which depends on them
// is current.
bool Counts(const CEntity& entity) { return entity.GetInstanceCount() > 0; }

// Calls visit for each entity of the subset when one is given, else of the block.
template <typename Visit>
void ForEachOf(const CBlock& block, const CObArray* subset, Visit&& visit) {
  if (!subset) {
    // The comma expression returns true to VisitEntities whatever visit returns, which keeps the
    // walk going to the end.
    block.VisitEntities([&](CEntity* entity) { return visit(*entity), true; });
    return;
  }
  for (INT_PTR i = 0; i < subset->GetSize(); ++i)
    if (auto* entity = dynamic_cast<CEntity*>(subset->GetAt(i))) visit(*entity);
}

}  // namespace

// Sorts the entities into a batch, draws the batched lines and triangles under the matrix, then
// draws one by one those the batch left to draw themselves.
void CBlock::Draw(int flags, const CMat4x4* matrix, const short& colour, const CParamTable* params,
                  const int& applyParams, const int& selected, const int& mark40000000, const int& mark2048,
                  const CObArray* subset) {
  // Flags 0x40 with mark2048 at 0 give a lines-only pass; 0x48, or a nonzero mark2048, does not.
  const bool linesOnly = mark2048 == 0 && (flags & kSolidPass) == 0;
  const bool isSelected = selected != 0 && (flags & kShowSelection) != 0;
  CDrawBatch batch;
  const bool batchParams = !subset && applyParams != 0;
  ForEachOf(*this, subset, [&](CEntity& entity) {
    entity.SortForPass(linesOnly, isSelected, false, mark40000000 != 0, batchParams, colour, batch);
  });
  // Must come before the drawing below, since it moves entities from the batched groups to the
  // self-drawn list.
  if (linesOnly || (flags & kWithTransparent) == 0) batch.MoveTransparentToSelfDrawn();
  // The guard needs a name: an unnamed temporary would be destroyed at the end of this statement,
  // before anything is drawn.
  const auto transform = CGLTransformGuard::InitFromMatrix(matrix);
  batch.DrawLineGroups();
  batch.DrawTrianglesLit();
  for (CEntity* entity : batch.GetSelfDrawn()) {
    // Lives to the end of the loop body, so the substituted colour covers this entity's draw and
    // no other.
    const CColourSubstitution substitution(*entity, colour, true);
    // The three flags are written whether on or off, because the entities belong to the block and
    // would otherwise carry over the state of the reference drawn before.
    entity->SetFlags(kMarkBit30, mark40000000 != 0);
    entity->SetFlags(entity_flags::kSelected, isSelected);
    entity->SetFlags(kMark2048, mark2048 != 0);
    if (applyParams) entity->ApplyParamTable(params);
    if (Counts(*entity)) entity->Draw(DWORD(flags & ~kNoDisplayListFlag), nullptr);
  }
}

void CBlock::DrawWireframe(int passFlags, const CMat4x4* matrix, const CParamTable* params) {
  const auto transform = CGLTransformGuard::InitFromMatrix(matrix);
  std::vector<const CEntity*> segments;
  VisitEntities([&](CEntity* entity) {
    // Entities that emit plain segments are set aside and take no parameters here. They share one
    // glBegin/glEnd pair after the walk, as few GL calls are allowed inside such a pair and the
    // other entities draw themselves freely.
    if (entity->EmitsLineSegments()) {
      segments.push_back(entity);
      return true;
    }
    entity->ApplyParamTable(params);
    if (Counts(*entity)) entity->DrawWireframe(DWORD(passFlags));
    return true;
  });
  if (segments.empty()) return;
  glBegin(GL_LINES);
  for (const CEntity* entity : segments) entity->EmitEdgeLines();
  glEnd();
}

void CBlock::DrawShaded(int passFlags, const CMat4x4* matrix, const CParamTable* params) {
  const auto transform = CGLTransformGuard::InitFromMatrix(matrix);
  VisitEntities([&](CEntity* entity) {
    // Applied right before the count and the draw, because the entity keeps the table of whichever
    // reference was drawn last.
    entity->ApplyParamTable(params);
    if (Counts(*entity)) entity->DrawShaded(DWORD(passFlags));
    return true;
  });
}

void CBlock::DrawHighlight(int flags, const CMat4x4* matrix, const CParamTable* params, const CObArray* subset) {
  CDrawBatch batch;
  // Sorted as an unselected lines-only pass without parameters, whatever the state of the
  // reference.
  ForEachOf(*this, subset, [&](CEntity& entity) { entity.SortForPass(true, false, false, false, false, -1, batch); });
  batch.MoveTransparentToSelfDrawn();
  const auto transform = CGLTransformGuard::InitFromMatrix(matrix);
  // Batched triangles give just their edges here, so they fit into the same GL_LINES run as the
  // lines.
  if (batch.GetLineCount() || batch.GetTriangleCount()) {
    glBegin(GL_LINES);
    CDrawBatch::ForEachEntity(batch.GetLineGroups(), &CEntity::EmitEdgeLines);
    CDrawBatch::ForEachEntity(batch.GetTriangleGroups(), &CEntity::EmitEdgeLines);
    glEnd();
  }
  for (CEntity* entity : batch.GetSelfDrawn()) {
    entity->ApplyParamTable(params);
    if (Counts(*entity)) entity->DrawEdges(DWORD(flags));
  }
}

// Tries the fixed points first, then the connectors, and returns 1 at the first one inside the
// rectangle, which need not be the nearest. Returns 0 when none is inside.
int CBlock::PickSnapPoint(CVector& out, const RECT& rect, const CMat4x4* matrix, const std::vector<CEntity*>& given) const {
  for (const auto& point : m_connectionPoints) {
    CVector p(point->x, point->y, point->z);
    if (matrix) p.TransformPoint(*matrix);
    if (p.IsInScreenRect(out, rect)) return 1;
  }
  std::vector<CEntity*> connectors;
  CollectConnectors(connectors, given);
  for (const CEntity* entity : connectors) {
    CVector p;
    if (!entity->GetPoint(0, p)) continue;
    // Points of given entities are used as they come; the matrix moves connector points only when
    // the given list is empty.
    if (matrix && given.empty()) p.TransformPoint(*matrix);
    if (p.IsInScreenRect(out, rect)) return 1;
  }
  return 0;
}
