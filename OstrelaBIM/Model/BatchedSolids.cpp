#include "OstrelaBIM/Model/BatchedSolids.h"

#include <GL/gl.h>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/EntityDrawing.h"
#include "OstrelaBIM/Model/EntitySet.h"

namespace {

// Client arrays draw only in the render mode; a selection or feedback pass and the exploded view
// (each entity moved on its own) take the entities' own drawing.
bool ArraysDrawHere() {
  GLint mode = GL_RENDER;
  glGetIntegerv(GL_RENDER_MODE, &mode);
  return mode == GL_RENDER && EntitiesDisplacementScale() <= kEpsilon;
}

}  // namespace

void CBatchedSolids::Add(CEntity* entity) {
  m_groups[entity->GetPlainLook()].entities.push_back(entity);
  m_written = false;
}

void CBatchedSolids::Clear() {
  m_groups.clear();
  m_written = false;
}

std::vector<CEntity*> CBatchedSolids::GetEntities() const {
  std::vector<CEntity*> entities;
  for (const auto& [look, group] : m_groups)
    entities.insert(entities.end(), group.entities.begin(), group.entities.end());
  return entities;
}

int CBatchedSolids::GetArrayVertexCount() const {
  int count = 0;
  for (const auto& [look, group] : m_groups) count += group.arrays.GetVertexCount() + group.arrays.GetStripVertexCount();
  return count;
}

CBatchedSolids::Written CBatchedSolids::StateOf(const CEntity& entity) {
  return {entity.GetFlags(), entity.GetPlainLook().colour};
}

bool CBatchedSolids::IsStale(DWORD viewOptions) const {
  if (!m_written || m_generation != EntityDrawingGeneration() || m_viewOptions != viewOptions) return true;
  for (const auto& [look, group] : m_groups)
    for (size_t i = 0; i < group.entities.size(); ++i) {
      const Written now = StateOf(*group.entities[i]);
      if (now.flags != group.written[i].flags || now.colour != group.written[i].colour) return true;
    }
  return false;
}

void CBatchedSolids::Write(DWORD viewOptions) {
  for (auto& [look, group] : m_groups) {
    group.arrays.Clear();
    group.written.clear();
    group.drawnAlone.clear();
    for (CEntity* entity : group.entities) {
      group.written.push_back(StateOf(*entity));
      // Hidden since the batch was filled: not drawn, as the next fill would leave it out.
      if (!entity->IsVisible()) continue;
      // Recoloured away from its group, or no longer plain: drawn as it draws itself.
      if (group.written.back().colour != look.colour || !entity->AppendPlainTriangles(viewOptions, group.arrays))
        group.drawnAlone.push_back(entity);
    }
  }
  m_generation = EntityDrawingGeneration();
  m_viewOptions = viewOptions;
  m_written = true;
}

void CBatchedSolids::CallEachList(DWORD viewOptions) const {
  const int noRebuild = 0;
  for (const auto& [look, group] : m_groups)
    for (CEntity* entity : group.entities)
      if (entity->IsVisible()) entity->CallDisplayList(viewOptions, &noRebuild);
}

void CBatchedSolids::Draw(DWORD viewOptions) {
  if (m_groups.empty()) return;
  if (!ArraysDrawHere()) {
    CallEachList(viewOptions);
    return;
  }
  if (IsStale(viewOptions)) Write(viewOptions);
  // The looks in order of their shading: its state pushed once for all its colours.
  bool pushed = false;
  CPlainLook::Shading shading = CPlainLook::kFlatSolid;
  for (const auto& [look, group] : m_groups) {
    if (group.arrays.IsEmpty()) continue;
    if (pushed && shading != look.shading) PopSolidAttributes(), pushed = false;
    if (!pushed) PushPlainAttributes(look.shading), pushed = true, shading = look.shading;
    if (CEntitySet* owner = group.entities.front()->GetOwner()) owner->SetGLColor(look.colour);
    group.arrays.Draw();
  }
  if (pushed) PopSolidAttributes();
  const int noRebuild = 0;
  for (const auto& [look, group] : m_groups)
    for (CEntity* entity : group.drawnAlone) entity->CallDisplayList(viewOptions, &noRebuild);
}
