/*
 * Sorts the entities of a drawing pass into colour groups, solids, self-drawn entities and three
 * transparent lists, then replays them to OpenGL. Filling comes first, and the draw methods only
 * read what was filed, so an entity has to outlive its last draw. Draw goes through display lists
 * and emits grouped entities as bare vertices, while DrawDirect and DrawEntityLists have each
 * entity draw itself. Transparent entities come after the opaque ones, in the order surfaces,
 * others, prisms.
 */
#include "OstrelaBIM/Model/DrawBatch.h"

#include <GL/gl.h>

#include "OstrelaBIM/Geometry/Tolerance.h"
#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/EntitySet.h"

void CDrawBatch::Clear() {
  // The counts have to be reset together with the groups, because the group drawing methods test
  // only the counts to decide whether there is anything to draw.
  m_lineCount = 0;
  m_triangleCount = 0;
  m_lineGroups.clear();
  m_triangleGroups.clear();
  m_transparent.clear();
  m_transparentPrisms.clear();
  m_transparentSurfaces.clear();
  m_selfDrawn.clear();
  m_solids.Clear();
}

void CDrawBatch::AddSolid(CEntity* entity) {
  if (m_solidArrays)
    m_solids.Add(entity);
  else
    AddSelfDrawn(entity);
}

bool CDrawBatch::HasOpaque() const {
  return !m_lineGroups.empty() || !m_triangleGroups.empty() || !m_selfDrawn.empty() || !m_solids.IsEmpty();
}

void CDrawBatch::AddToColourGroup(CEntity* entity, Group group, short key) {
  // The count runs over all colours of the map, so an empty pass is skipped without walking the
  // groups.
  const bool lines = group == Group::kLines;
  (lines ? m_lineGroups : m_triangleGroups)[entity->GetEffectiveColor(key)].push_back(entity);
  ++(lines ? m_lineCount : m_triangleCount);
}

void CDrawBatch::AddEntity(CEntity* entity, const CMat4x4* m, bool splitByKind) {
  EntityList* list = &m_transparent;
  // The prism test comes first, so an entity that answers yes to both questions is filed as a
  // prism.
  if (splitByKind && entity->IsPrism())
    list = &m_transparentPrisms;
  else if (splitByKind && entity->IsSurfaceKind())
    list = &m_transparentSurfaces;
  InsertByDepth(*list, entity, m);
}

void CDrawBatch::InsertTransparentByDepth(CEntity* entity, const CMat4x4* m) { InsertByDepth(m_transparent, entity, m); }

// Ascending depth; an entity goes before those of equal depth already there.
void CDrawBatch::InsertByDepth(EntityList& list, CEntity* entity, const CMat4x4* m) {
  // Without a matrix no depth is computed and the filing order is kept.
  if (!m) {
    list.push_back(entity);
    return;
  }
  // The scan stops at the first entry not clearly nearer the low end: with depths 1, 3, 5 a new 3
  // lands before the old 3. Depths within kEpsilon count as equal. The scan is linear, so filling
  // a long list costs quadratic time.
  const double depth = entity->ComputeSortDepth(m);
  auto at = list.begin();
  while (at != list.end() && (*at)->GetSortDepth() < depth - kEpsilon) ++at;
  list.insert(at, entity);
}

void CDrawBatch::MoveTransparentToSelfDrawn() {
  // The list order here is the one Draw uses, so the entities keep their relative order.
  // Afterwards they count as opaque for HasOpaque and DrawOpaque.
  for (EntityList* list : {&m_transparentSurfaces, &m_transparent, &m_transparentPrisms}) {
    m_selfDrawn.insert(m_selfDrawn.end(), list->begin(), list->end());
    list->clear();
  }
}

void CDrawBatch::MergeEntityLists(const CDrawBatch& other, const CMat4x4* m) {
  // The other batch keeps its lists. It must not be this batch, as adding to a list while walking
  // it would invalidate the loop.
  for (const EntityList* list : {&other.m_transparent, &other.m_transparentPrisms, &other.m_transparentSurfaces})
    for (CEntity* entity : *list) AddEntity(entity, m, true);
}

void CDrawBatch::ForEachGroupInColour(const ColourGroups& groups, unsigned mode, EntityFunction function) const {
  for (const auto& [colour, entities] : groups) {
    if (entities.empty()) continue;
    // The colour is set before glBegin for the whole group. When the first entity has no owner,
    // the group is drawn in the colour already current.
    if (CEntitySet* owner = entities.front()->GetOwner()) owner->SetGLColor(colour);
    glBegin(mode);
    // The function runs between glBegin and glEnd, so it may issue only vertex data such as
    // positions, normals and colours.
    for (const CEntity* entity : entities) (entity->*function)();
    glEnd();
  }
}

void CDrawBatch::ForEachEntity(const ColourGroups& groups, EntityFunction function) {
  for (const auto& [colour, entities] : groups)
    for (const CEntity* entity : entities) (entity->*function)();
}

void CDrawBatch::DrawLineGroups() const {
  if (!m_lineCount) return;
  // Saving the current colour keeps the group colours from leaking into what is drawn next.
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
  ForEachGroupInColour(m_lineGroups, GL_LINES, &CEntity::EmitEdgeLines);
  glPopAttrib();
}

// Lit triangles, each group in its colour, or all in rgb when given.
void CDrawBatch::DrawTriangleGroups(const BYTE* rgb) const {
  if (!m_triangleCount) return;
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_TRANSFORM_BIT | GL_LIGHTING_BIT | GL_ENABLE_BIT | GL_CURRENT_BIT);
  glEnable(GL_LIGHTING);
  // Lighting needs unit normals, and a scaling model matrix would change their length.
  glEnable(GL_NORMALIZE);
  if (rgb) {
    glColor3ub(rgb[0], rgb[1], rgb[2]);
    // With a single colour there is nothing to switch between groups, so one glBegin serves them
    // all.
    glBegin(GL_TRIANGLES);
    ForEachEntity(m_triangleGroups, &CEntity::EmitTriangles);
    glEnd();
  } else {
    ForEachGroupInColour(m_triangleGroups, GL_TRIANGLES, &CEntity::EmitTriangles);
  }
  glPopAttrib();
}

void CDrawBatch::DrawTrianglesLit() const { DrawTriangleGroups(nullptr); }
void CDrawBatch::DrawTrianglesInColour(const BYTE rgb[3]) const { DrawTriangleGroups(rgb); }

void CDrawBatch::DrawLinesInColour(const BYTE rgb[3]) const {
  if (!m_lineCount) return;
  glPushAttrib(GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT);
  glColor3ub(rgb[0], rgb[1], rgb[2]);
  glBegin(GL_LINES);
  ForEachEntity(m_lineGroups, &CEntity::EmitEdgeLines);
  glEnd();
  glPopAttrib();
}

void CDrawBatch::CallLists(const EntityList& list, DWORD viewOptions) {
  const int noRebuild = 0;
  for (CEntity* entity : list) entity->CallDisplayList(viewOptions, &noRebuild);
}

void CDrawBatch::DrawEach(const EntityList& list, DWORD viewOptions) {
  for (CEntity* entity : list) entity->Draw(viewOptions, nullptr);
}

void CDrawBatch::Draw(DWORD viewOptions) const {
  // Opaque entities go first so that the transparent ones can blend over them.
  DrawOpaque(viewOptions);
  CallLists(m_transparentSurfaces, viewOptions);
  CallLists(m_transparent, viewOptions);
  CallLists(m_transparentPrisms, viewOptions);
}

void CDrawBatch::DrawOpaque(DWORD viewOptions) const {
  DrawLineGroups();
  DrawTrianglesLit();
  CallSelfDrawnLists(viewOptions);
}

void CDrawBatch::CallSelfDrawnLists(DWORD viewOptions) const {
  m_solids.Draw(viewOptions);
  CallLists(m_selfDrawn, viewOptions);
}

void CDrawBatch::DrawDirect(DWORD viewOptions) const {
  // Entities filed for bare vertices are drawn here through their own Draw, one by one, with no
  // colour set by the batch. The transparent lists are left to DrawEntityLists.
  for (const ColourGroups* groups : {&m_lineGroups, &m_triangleGroups})
    for (const auto& [colour, entities] : *groups) DrawEach(entities, viewOptions);
  DrawEach(m_solids.GetEntities(), viewOptions);
  DrawEach(m_selfDrawn, viewOptions);
}

void CDrawBatch::DrawEntityLists(DWORD viewOptions) const {
  // Keeps the list order of Draw, so both ways of drawing layer transparent entities alike.
  DrawEach(m_transparentSurfaces, viewOptions);
  DrawEach(m_transparent, viewOptions);
  DrawEach(m_transparentPrisms, viewOptions);
}
