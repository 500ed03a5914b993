#pragma once
// IDrawBatch: what an entity's sorting slots put into the draw batch of one pass. The view's
// batch (CDrawBatch) implements it; the model only files entities into it and never draws it.
class CEntity;
class CMat4x4;

class IDrawBatch {
 public:
  // The two colour-grouped maps: bare line vertices, bare triangle vertices.
  enum class Group { kLines, kTriangles };

  virtual ~IDrawBatch() = default;
  // Files the entity under its effective colour (key -1: its own colour) in the named map.
  virtual void AddToColourGroup(CEntity* entity, Group group, short key) = 0;
  // A transparent entity: into the transparent list, or by kind (prisms, level surfaces) when
  // splitByKind; ordered by depth under the matrix when one is given, else appended.
  virtual void AddEntity(CEntity* entity, const CMat4x4* m, bool splitByKind) = 0;
  // Into the plain transparent list, ordered by depth under the matrix (appended without one).
  virtual void InsertTransparentByDepth(CEntity* entity, const CMat4x4* m) = 0;
  // An opaque entity that draws itself.
  virtual void AddSelfDrawn(CEntity* entity) = 0;
};
