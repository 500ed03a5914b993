#pragma once
// IDrawBatch: what an entity's sorting slots put into the draw batch of one pass; CDrawBatch, below,
// implements it for the view and for a block's own passes.
#include <map>
#include <vector>

#include "OstrelaBIM/Model/BatchedSolids.h"
#include "Platform/Core/Types.h"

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
  // An opaque solid that may write plain triangles (CEntity::AppendPlainTriangles): into its
  // colour's arrays where the batch keeps them, else drawing itself.
  virtual void AddSolid(CEntity* entity) { AddSelfDrawn(entity); }
};

// CDrawBatch: the entities of one drawing pass, collected before anything is drawn. Entities that
// emit bare vertices are grouped by colour, so each colour costs one glBegin/glEnd; opaque
// entities that draw themselves go to one list; transparent ones to lists by kind, optionally in
// depth order, drawn last. With solid arrays on, plain solids go to per-colour arrays kept while
// the batch is (CBatchedSolids). The batch holds pointers for one pass only and owns nothing.
class CDrawBatch : public IDrawBatch {
 public:
  using EntityList = std::vector<CEntity*>;
  using ColourGroups = std::map<short, EntityList>;
  using EntityFunction = void (CEntity::*)() const;

  // Empties everything, keeping the lists' storage for the next pass; solid arrays stay as set.
  void Clear();
  // Plain solids into per-colour arrays (the view's cached batch) rather than the self-drawn list.
  void SetSolidArrays(bool on) { m_solidArrays = on; }

  void AddToColourGroup(CEntity* entity, Group group, short key) override;
  void AddEntity(CEntity* entity, const CMat4x4* m, bool splitByKind) override;
  void InsertTransparentByDepth(CEntity* entity, const CMat4x4* m) override;
  void AddSelfDrawn(CEntity* entity) override { m_selfDrawn.push_back(entity); }
  void AddSolid(CEntity* entity) override;
  // Appends the transparent surfaces, the other transparent entities and the transparent prisms to
  // the self-drawn list, in that order, emptying their lists.
  void MoveTransparentToSelfDrawn();
  // The other batch's transparent lists, each entity re-added by kind under the matrix.
  void MergeEntityLists(const CDrawBatch& other, const CMat4x4* m);

  // One glBegin(mode)/glEnd per non-empty colour group, in ascending colour order, the colour set
  // by the owner of the group's first entity.
  void ForEachGroupInColour(const ColourGroups& groups, unsigned mode, EntityFunction function) const;
  // The function for every entity of every group, with no glBegin and no colour change.
  static void ForEachEntity(const ColourGroups& groups, EntityFunction function);

  // Everything through the entities' display lists, transparent lists last.
  void Draw(DWORD viewOptions) const;
  // The same without the transparent lists.
  void DrawOpaque(DWORD viewOptions) const;
  // Colour groups and the self-drawn list, each entity drawing itself.
  void DrawDirect(DWORD viewOptions) const;
  void DrawLineGroups() const;
  void DrawTrianglesLit() const;
  // The solids' arrays, then the self-drawn entities through their display lists, which they may
  // rebuild first: never while another list is being compiled, as lists do not nest.
  void CallSelfDrawnLists(DWORD viewOptions) const;
  // Every grouped entity in one colour, for highlighting; the entity lists are left alone.
  void DrawLinesInColour(const BYTE rgb[3]) const;
  void DrawTrianglesInColour(const BYTE rgb[3]) const;
  // The transparent surface list, the transparent list and the transparent prism list.
  void DrawEntityLists(DWORD viewOptions) const;

  int GetLineCount() const { return m_lineCount; }
  int GetTriangleCount() const { return m_triangleCount; }
  const ColourGroups& GetLineGroups() const { return m_lineGroups; }
  const ColourGroups& GetTriangleGroups() const { return m_triangleGroups; }
  const EntityList& GetTransparent() const { return m_transparent; }
  const EntityList& GetTransparentPrisms() const { return m_transparentPrisms; }
  const EntityList& GetTransparentSurfaces() const { return m_transparentSurfaces; }
  const EntityList& GetSelfDrawn() const { return m_selfDrawn; }
  const CBatchedSolids& GetSolids() const { return m_solids; }
  // Anything for the opaque pass: grouped, self-drawn or solid.
  bool HasOpaque() const;

 private:
  static void InsertByDepth(EntityList& list, CEntity* entity, const CMat4x4* m);
  static void CallLists(const EntityList& list, DWORD viewOptions);
  static void DrawEach(const EntityList& list, DWORD viewOptions);
  void DrawTriangleGroups(const BYTE* rgb) const;

  int m_lineCount = 0;
  ColourGroups m_lineGroups;
  int m_triangleCount = 0;
  ColourGroups m_triangleGroups;
  EntityList m_transparent;
  EntityList m_transparentPrisms;
  EntityList m_transparentSurfaces;
  EntityList m_selfDrawn;
  bool m_solidArrays = false;
  // Its arrays are written at the first draw after a change, from a const draw.
  mutable CBatchedSolids m_solids;
};
