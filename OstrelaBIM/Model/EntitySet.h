#pragma once
// CEntitySet: the base of every container of 3D entities (layers, blocks, groups, the selection).
// It files entities under their handle, owns them unless a subclass says otherwise, carries the
// set's handle, name, colour and three pane flag words, writes itself and its entities into the
// model archive, and runs the bulk operations that walk its entities.
//
// Pane flag words: bits 0 to 15 belong to one pane each, bits 16 to 31 are shared, so every
// change of a high bit is made in all three words.
#include <cstdint>
#include <map>
#include <vector>

#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/EntityMap.h"
#include "OstrelaBIM/Model/EntsGroup.h"

class CColorTable;
class CScreenNeighbourhood;

using CEntityVector = std::vector<CEntity*>;
using CKindMap = std::map<std::uint64_t, std::vector<CEntity*>>;
using EntityCallback = int (*)(void* user, CEntity* entity, void* first, void* second);

inline constexpr int kPaneCount = 3;

class CEntitySet : public CObject {
  DECLARE_SERIAL(CEntitySet)

 public:
  CEntitySet();
  explicit CEntitySet(const CString& name);
  CEntitySet(const CEntitySet&) = delete;
  // Deletes every filed entity.
  ~CEntitySet() override;

  // Handle, name, colour, flag words, then the entities each under its key. A transient set stores
  // no entities. Loading files each entity under the key before it and makes the set its owner,
  // also when the load fails part-way (the load-failed flag is then set).
  void Serialize(CArchive& ar) override;
  virtual bool IsSelection() const { return false; }
  virtual bool IsVisible(short) const { return true; }
  // Once per load: the entities that cannot bind their references are removed (and deleted).
  virtual void ResolveReferences(const CBlockTable* blocks, int options);
  virtual void LinkEntities(const IEntityFinder& finder);
  virtual void SetDocument(IModelDocument* document);
  virtual void CacheRenderState(DWORD viewOptions);
  // SetDocument, ResolveReferences and CacheRenderState after a load in one walk of the entities.
  void AttachLoaded(IModelDocument* document, const CBlockTable* blocks, DWORD viewOptions);
  // Deep copy: the properties, then duplicates of the source's entities (same handles, not
  // selected, not isolated).
  virtual CEntitySet& operator=(const CEntitySet& source);
  virtual void CopyAttributes(const CEntitySet& source);
  virtual CEntitySet* Duplicate() const;
  virtual CEntitySet* DuplicateEmpty() const;
  // The properties of the source and no entity (none is deleted).
  virtual void AssignEmpty(const CEntitySet& source);
  virtual int GetMemorySize() const;
  virtual CString GetFlagText(DWORD mask, short pane, UINT idIfSet, UINT idIfClear) const;
  virtual void SetFlags(DWORD mask, bool on, short pane);
  virtual void SetAllFlags(DWORD value, short pane);
  virtual bool TestFlags(DWORD mask, short pane) const;
  virtual bool IsTransient() const { return false; }
  virtual DWORD GetFlags(short pane) const { return m_flags[Pane(pane)]; }
  virtual short GetColor() const { return m_color; }
  // 0 and 256 (by layer) give the set's colour.
  virtual short ResolveColor(short index) const;
  virtual void SetColor(short index) { m_color = index; }
  // The GL colour of the index as the set resolves it (a layer's or a block's colour for 0 and 256).
  virtual void SetGLColor(short index);
  virtual COLORREF GetRGB(short index) const;
  virtual void SetHandle(int handle) { m_handle = handle; }
  virtual const int& GetHandle() const { return m_handle; }
  virtual bool HasName(const char* text) const { return m_name == text; }
  virtual bool IsLayer() const { return false; }
  virtual bool IsBlock() const { return false; }
  virtual bool StartsWithCalcEntity() const;
  virtual bool AreAllVisible() const;
  virtual bool AreAllSelected() const;
  virtual void CollectUsedColors(CColorMap& colors) const;
  virtual int GetTreeImage() const { return 5; }
  virtual void AddToDrawBatch(DWORD viewOptions, IDrawBatch& batch, const CMat4x4* m);
  virtual void AddUnselectedToDrawBatch(DWORD viewOptions, IDrawBatch& batch, const CMat4x4* m);
  virtual int ForEach(EntityCallback callback, void* user, void* first, void* second);
  virtual int CollectIntersecting(CEntsGroup& group, const CBoundingCube& box, const DWORD* mask) const;
  virtual int GetHandles(CDWordArray& handles) const;
  virtual int CollectOfClass(CEntsGroup& group, const CRuntimeClass* runtimeClass) const;
  virtual int CollectOfKinds(CEntsGroup& group, DWORD mask) const;
  // Writes keys from buffer[index] on, up to the capacity; the caller can fill one buffer from
  // several sets.
  virtual int CopyHandles(int* buffer, int capacity, int* index) const;
  virtual int CollectIntoVector(CEntityVector& out) const;
  virtual int CollectAll(CEntsGroup& group) const;
  virtual bool CollectIntoArray(CPtrArray& out) const;
  // Always 0.
  virtual int CollectVisibleUnlocked(CEntsGroup& group) const;
  virtual int GetEntities(CPtrArray& out) const;
  virtual int CollectShadowCasters(CEntsGroup& group) const;
  // Bars the host accepts (event 36).
  virtual int CollectBarsAccepted(CEntsGroup& group, IModelDocument& document) const;
  // Bars the host claims (event 26); each loses its claim flag.
  virtual int CollectBarsClaimed(CEntsGroup& group, IModelDocument& document) const;
  virtual int CollectCalcOfKinds(CEntsGroup& group, DWORD mask) const;
  virtual int CollectCalcEntities(CEntsGroup& group) const;
  virtual int CollectUnsynchronisedOfKinds(CEntsGroup& group, DWORD mask) const;
  virtual int CollectParametric(CEntsGroup& group) const;
  // The walls touching the wall at its first vertex go into atStart, at its last into atEnd; the
  // number of walls found (one that touches at both counts once).
  virtual int FindWallsTouching(const CEntity& wall, CEntsGroup& atStart, CEntsGroup& atEnd) const;
  virtual int GroupByKind(CKindMap& kinds) const;
  virtual int CollectUsedBlocks(CMapStringToPtr& blocks) const;
  virtual int CollectParameterTables(CDWordArray& tables) const;
  virtual int CollectBarsAcceptedMatching(int argument, CEntsGroup& group, IModelDocument& document) const;
  virtual int CollectBarsMatching(int argument, CEntsGroup& group) const;
  virtual CEntitySet* GetCommonOwner() const;
  virtual short GetCommonColor() const;
  virtual bool GetBoundingCube(CBoundingCube& box) const;
  virtual bool UpdateBoundingCube(CBoundingCube& box);
  virtual bool GetExtents(int argument, const CMat4x4& m, double extents[6]) const;
  // Files the entity under its handle, in place of another filed there (left alive), except one this
  // set owns: then the new entity is refused (0) and the caller keeps it.
  virtual int AddEntity(CEntity* entity);
  virtual int AddEntitiesOf(const CEntitySet& other);
  virtual int AddEntitiesFromArray(const CPtrArray& entities);
  virtual int AddEntitiesFromGroup(const CEntsGroup& group);
  virtual int InsertEntity(CEntity* entity);
  virtual bool AddEntityCompiled(CEntity* entity);
  // Unfiles and deletes the entity when it is the one filed under its handle; else 0.
  virtual int RemoveEntity(CEntity* entity);
  virtual void DeleteAll();
  virtual int DetachEntity(CEntity* entity);
  virtual int DetachAll();
  virtual int DetachDegenerate();
  virtual int DetachEntitiesOf(const CEntitySet& other);
  virtual int SetEntityFlags(DWORD mask, bool on);
  virtual int CollectFiltered(CEntsGroup& group, const DWORD* mask, int argument, bool visibleOnly) const;
  virtual int CollectVisibleMatching(int first, int second, CEntsGroup& group) const;
  virtual bool ContainsHandle(const int* handle) const;
  virtual CEntity* LookupHandle(const int* handle) const;
  virtual CEntity* FindByLabel(const char* text) const;
  virtual bool CollectHitOnScreen(int argument, POINT point, CEntsGroup& group) const;
  virtual bool CollectInsideRect(int argument, const RECT& rect, CEntsGroup& group) const;
  virtual CEntity* FindCentralBar() const;
  virtual bool IsAnyMarkerNear(const CVector& point, const int* size) const;
  virtual bool CollectMarkersNear(CEntsGroup& group, const CVector& point) const;
  virtual bool ContainsSomeButNotAll(const CEntityVector& entities) const;
  virtual bool ContainsAllExcept(const CEntityVector& entities, const CEntity* exempt) const;
  virtual int GetFirstHandle() const;
  // The key after handle in iteration order; 0 after the last or for a handle not filed.
  virtual int GetNextHandle(int handle) const;
  virtual void DrawToDC(CDC* dc, int mode) const;
  virtual void DrawToDCTransformed(CDC* dc, int mode, const CMat4x4& m) const;
  virtual int DrawMarkers(const BYTE color[3]) const;
  // 0 (nothing drawn) when no entity shows markers.
  virtual int DrawMarkersStyled(const BYTE color[3]) const;
  // Under each entity's handle, the markers a pick of the window may hit: those of the entities
  // whose box it may meet, and of every kind drawn beyond its box; false for an empty set.
  virtual bool DrawMarkersForPicking(const CScreenNeighbourhood& pickWindow) const;
  virtual int DragMarkerAt(const CVector& point, const CVector& target, int argument, const int* options) const;
  // The labels of the visible nodes, with the view's bitmap font; extra nodes only when the
  // options' bit 0x10000 asks for all. Nothing when the set is hidden in the pane.
  virtual void DrawNodeLabels(DWORD labelOptions, short pane) const;
  // The same on discs facing the viewer, with the outline font.
  virtual void DrawNodeLabels3D(DWORD labelOptions, short pane) const;
  virtual void DrawOverlays(int argument);
  virtual void SetColorTable(CColorTable* table) { m_colorTable = table; }
  virtual int Transform(const CMat4x4& m);
  virtual bool IsEmpty() const { return m_entities.empty(); }
  virtual int GetCount() const { return int(m_entities.size()); }
  virtual int CountVisibleOfKinds(const DWORD* mask) const;
  virtual bool UsesBlock(const char* blockName) const;
  virtual bool UsesTexture(int id) const;
  virtual bool HasAllKinds(DWORD mask) const;
  virtual bool HasKinds64(const std::uint64_t* mask) const;
  virtual bool HasSeveralKinds64(const std::uint64_t* mask) const;
  virtual bool HasCalcKinds64(const std::uint64_t* mask) const;
  virtual bool HasEntityInLockedOwner() const;
  virtual int CollectInPlane(CEntsGroup& group, const CPlane& plane, bool calculationOnly) const;
  virtual int CollectNearPoint(CEntsGroup& group, const CVector& point, int calculationOnly) const;
  virtual double GetTotalLength() const;
  virtual const CString& GetName() const { return m_name; }
  virtual void SetName(const CString& name) { m_name = name; }
  // The plane (a, b, c, d) through the entities: an entity's own plane, else three distinct
  // non-collinear points, else a bar and its local axis.
  virtual bool GetPlane(double plane[4]) const;
  // The plane through the first point perpendicular to the first two distinct points.
  virtual bool GetNormalPlane(double plane[4]) const;
  virtual InfoTreeItem FillInfoTree(IInfoTreeSink& tree, InfoTreeItem parent, bool perEntity) const;
  virtual int AppendInfoText(CString& text) const;

  bool HasLoadFailed() const { return m_loadFailed != 0; }
  CColorTable* GetColorTable() const { return m_colorTable; }
  // The filed entity of a handle, or null: the look-up every query by handle makes.
  CEntity* Find(int handle) const { return m_entities.Find(handle); }
  // The handles in walking order; arranging walks them in that order again, the entities not named
  // after them in their own order (an undo step puts back the order its removals changed).
  std::vector<int> GetHandleOrder() const;
  virtual void ArrangeEntities(const std::vector<int>& order) { m_entities.Arrange(order); }
  // Calls visit(entity) for every entity, stopping when it answers false.
  template <typename Visit>
  void VisitEntities(Visit&& visit) const {
    for (const auto& [handle, entity] : m_entities)
      if (!visit(entity)) return;
  }

  // The pixel size below which entities draw no vertex markers (0: all do).
  static int s_minPixelsToDrawVertices;

 protected:
  // A pane index 0 to 2; others fold into that range.
  static int Pane(short pane) { return pane >= 0 && pane < kPaneCount ? pane : 0; }
  void SetFlagWord(short pane, DWORD value) { m_flags[Pane(pane)] = value; }
  // Files without any check; the subclasses' adds end here.
  void File(int handle, CEntity* entity);

 private:
  // Appends every entity for which keep answers true; returns how many.
  template <typename Keep>
  int CollectIf(CEntsGroup& group, Keep&& keep) const;
  int CollectBarsAsked(CEntsGroup& group, IModelDocument& document, bool claim, const int* argument) const;
  void LoadEntities(CArchive& ar);
  void AfterLoad();
  // The first two (or three, for a plane) distinct points of the entities.
  int GatherPoints(CVector points[3], int wanted, double plane[4]) const;
  std::vector<const CEntity*> LabelledNodes(DWORD labelOptions) const;
  template <typename Select>
  bool DrawMarkerPasses(const BYTE color[3], Select&& select) const;

  CColorTable* m_colorTable = nullptr;
  IModelDocument* m_document = nullptr;
  int m_loadFailed = 0;
  bool m_referencesResolved = false;
  CEntityMap m_entities;
  int m_handle = 0;
  CString m_name;
  DWORD m_flags[kPaneCount] = {0, 0, 0};
  short m_color = 7;
};
