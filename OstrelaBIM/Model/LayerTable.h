#pragma once
// CLayerTable: the model's layers. It issues layer handles (from 1000), keeps the current layer,
// the default layer "0" and the node layer, stores and loads the layers, and is the road by which
// the document reaches the whole model: finding, counting, collecting, boxing, drawing and
// transforming entities all walk the layers here, in table order (the order of the layer map).
#include <functional>
#include <vector>

#include "OstrelaBIM/Model/Layer.h"

class CColorTable;
class CPlane;
class IBlockRefNodes;
class ILayerManagerHost;
class CWnd;
class IModelCheckReport;
struct CGeometryFindings;

// The progress display of a long export, when one is shown.
class IProgressDisplay {
 public:
  virtual ~IProgressDisplay() = default;
  virtual void SetProgress(int percent) = 0;
};

class CLayerTable : public CObject, public IEntityFinder {
  DECLARE_SERIAL(CLayerTable)

 public:
  static constexpr int kFirstHandle = 1000;
  // The pane index that stands for the document's active pane.
  static constexpr short kActivePane = 3;

  CLayerTable();
  CLayerTable(const CLayerTable&) = delete;
  CLayerTable& operator=(const CLayerTable&) = delete;
  ~CLayerTable() override;

  // The layers with their class, the handle counter, the current and the node layer's handles.
  // A failed load repairs the table (a current and a node layer again, failed layers dropped) and
  // passes the error on.
  void Serialize(CArchive& ar) override;

  // ---- Lifecycle, handles and document
  // The layers of the source without their entities, for a working copy.
  virtual void CopyFrom(const CLayerTable& source);
  virtual int AddEntityCopiesByLayerName(const CEntsGroup& entities);
  // Default layer "0" (1000, current) and node layer (1001).
  virtual void Reset();
  virtual int NextLayerHandle();
  virtual void AttachDocument(IModelDocument* document);
  virtual void UpdateAllEntityRelationships();
  virtual void DeleteAll();
  virtual IModelDocument* GetDocument() const { return m_document; }
  virtual void SetDocument(IModelDocument* document) { m_document = document; }
  // The table's record restricted to the given entities, which must lie in layers of this table.
  virtual void StoreLayersOfEntities(CArchive& ar, const CPtrArray& entities) const;
  virtual int GetMemorySize() const;
  virtual InfoTreeItem FillInfoTree(IInfoTreeSink& tree, InfoTreeItem parent) const;
  virtual int GetHandleCounter() const { return m_nextHandle; }
  virtual void SetColorTable(CColorTable* table) { m_colorTable = table; }

  // ---- Draw batches and display lists
  virtual void FillDrawBatchForPane(DWORD viewOptions, IDrawBatch& batch, const CMat4x4* m, short pane);
  virtual void FillEditableDrawBatch(DWORD viewOptions, IDrawBatch& batch, const CMat4x4* m);
  // The layers shown in the pane and not locked in pane 0, whose opaque entities keep lists of their own.
  virtual void FillUnlockedDrawBatchForPane(DWORD viewOptions, IDrawBatch& batch, short pane);
  // The caller gives the locked-layers batch, emptied.
  virtual void FillLockedDrawBatch(DWORD viewOptions, IDrawBatch& batch);
  virtual void DeleteAllDisplayLists();
  virtual void BuildAllDisplayLists();
  virtual void UpdateAllDisplayLists();
  virtual void DrawToDC(CDC* dc, short pane, int mode) const;
  virtual void DrawCalculationToDC(CDC* dc, short pane, int mode) const;
  virtual void DrawUnselectedCalculationToDC(CDC* dc, short pane, int mode) const;
  virtual void DrawSelectedCalculationToDC(CDC* dc, short pane, int mode) const;

  // ---- Queries over the entities of the layers
  virtual int GetLayerCount() const { return int(m_layers.GetCount()); }
  virtual bool HasEntities() const;
  virtual int GetEntityCount() const;
  virtual int CountVisibleEntitiesOfKind(DWORD mask) const;
  virtual bool AnyEntityReferencesName(const char* name) const;
  virtual bool AnyEntityUsesTexture(int id) const;
  virtual bool HasCalculationEntities() const;
  virtual int CountEditableEntities(short pane) const;
  virtual int CountVisibleLayerEntities(short pane) const;
  virtual int ForEachEntityOfFlaggedLayers(EntityCallback callback, void* user, void* context, void* extra, DWORD flags);
  virtual int ForEachEditableEntity(EntityCallback callback, void* user, void* context, void* extra);
  virtual int ForEachVisibleCalcEntity(EntityCallback callback, void* user, void* context, void* extra);
  virtual int ForEachEditableCalcEntity(EntityCallback callback, void* user, void* context, void* extra);
  virtual int CollectEntitiesOfKind(CEntsGroup& group, DWORD mask) const;
  virtual int CollectEntitiesOfKindInFlaggedLayers(CEntsGroup& group, DWORD mask, DWORD flags) const;
  virtual bool CollectEntitiesOfFlaggedLayers(CPtrArray& out, DWORD flags) const;
  virtual int CollectAllEntities(CPtrArray& out) const;
  virtual int GetEntityHandles(int* out, int count) const;
  virtual int CollectEntitiesOfClass(CEntsGroup& group, const CRuntimeClass* runtimeClass) const;
  virtual int CollectSelectableEntities(CEntsGroup& group) const;
  virtual int CollectUnsyncedEntitiesOfKind(CEntsGroup& group, DWORD mask, DWORD flags) const;
  virtual int CollectShadowCasters(CEntsGroup& group) const;
  virtual int CollectHostApprovedLines(CEntsGroup& group, IModelDocument& document) const;
  virtual int CollectHostApprovedLinesClearing(CEntsGroup& group, IModelDocument& document) const;
  virtual int CollectParametricEntities(CEntsGroup& group) const;
  // Walls of the calculation layers adjacent to the wall; 0 when it is no wall.
  virtual int CountAdjacentWalls(const CEntity& wall, int first, int second) const;
  // The open walls of the layers visible in the first view that start or end at the wall's first
  // (atStart) or last (atEnd) base point.
  virtual void FindWallConnections(const CEntity& wall, CEntsGroup& atStart, CEntsGroup& atEnd) const;
  // The walls and surfaces of the layers visible in the first view.
  virtual int CollectVisibleWallsAndSurfaces(CEntsGroup& group) const;
  virtual void ListLayers(CObArray& out) const;
  // Ascending by name (exact comparison); one entry per name.
  virtual void ListLayersByName(CObArray& out) const;
  virtual int ForEachEntityRelation(CMapStringToPtr& argument) const;
  virtual bool GetBoundingCube(CBoundingCube& box, DWORD flags) const;
  // Six doubles: x min, x max, y min, y max, z min, z max; count is the number of boxes in it.
  virtual bool GetViewBox(int argument, const CMat4x4& m, double box[6], short pane, int& count) const;
  virtual int ComputeEntitiesInPlane(const CPlane& plane, bool calculationOnly);
  virtual int ComputeEntitiesInPoint(const CVector& point, bool calculationOnly);
  virtual bool GetComputedHandles(int* out, int size) const;
  virtual int CollectColors(CColorMap& colors) const;
  virtual int CountFlaggedLayerQuery(const CBoundingCube& box, DWORD mask, int argument, DWORD flags) const;
  virtual int CollectKindMatches(CEntsGroup& group, DWORD mask, int argument, bool visibleOnly) const;
  virtual int CollectVisibleMatches(int first, int second, CEntsGroup& group) const;
  virtual int CollectApprovedLinesPassingTest(int argument, CEntsGroup& group, IModelDocument& document) const;
  virtual int CollectLinesPassingTest(int argument, CEntsGroup& group) const;
  virtual int CollectEditableEntities(CEntitySet& target) const;
  // The drawable entities hit at the window point under the render mode of the pane (3: the
  // document's active pane), of the layers visible there (calculation layers when asked).
  virtual bool CollectEntitiesInRegion(short pane, POINT point, CEntsGroup& group, bool calculationOnly) const;
  virtual bool CollectEntitiesInsideRect(int argument, const RECT& rect, CEntsGroup& group) const;
  virtual int RemoveEntityReferences(const int* handles, int count);

  // ---- Layers by handle and name, current layer
  // An existing layer of that name is returned unchanged.
  virtual CLayer* CreateLayer(const CString& name, short color, DWORD flags);
  virtual CLayer* CreateDefaultLayer();
  virtual CNodeLayer* CreateNodeLayer();
  // Files the layer under its handle; refused (0) when another layer holds the handle.
  virtual int AddLayer(CLayer* layer);
  // Removes and deletes the layer; the node layer is refused (0). Removing the current layer makes
  // "0" current again, re-created when needed.
  virtual int RemoveLayer(CLayer* layer);
  virtual int FindCurrentLayerByFlag();
  virtual bool SetCurrentLayer(int handle);
  virtual int SetLayerName(int handle, const CString& name);
  virtual CLayer* GetCurrentLayer() const { return m_currentLayer; }
  virtual CLayer* FindLayer(int handle) const;
  virtual CLayer* FindLayerByName(const char* name) const;
  virtual CLayer* GetFirstLayer() const;
  virtual CLayer* GetNextLayer(int handle) const;
  virtual CLayer* FindFlaggedCurrentLayer() const;

  // ---- Node layer
  virtual CEntity* FindNodeAtPoint(const CVector& point, double tolerance) const;
  virtual CEntity* FindNode(int handle) const;
  virtual CEntity* FindOtherNodeAt(const CEntity* node, const CVector& point) const;
  // The node library renumbers the nodes; the number of separate groups of linked nodes.
  virtual short SortNodes(int options);
  // When the node layer's numbering changed: its nodes are numbered 1, 2, 3 in map order.
  virtual void AssignNodeIndexes();
  virtual int GetNodeCount() const { return m_nodeLayer ? m_nodeLayer->GetCount() : 0; }
  virtual int GetNodeLayerHandle() const { return m_nodeLayer ? m_nodeLayer->GetHandle() : 0; }
  virtual CNodeLayer* GetNodeLayer() const { return m_nodeLayer; }
  virtual void RegenerateNodeLabels();

  // ---- Model checks over the calculation layers: each adds what it finds faulty to the group and
  // answers true when it found nothing; the document reports the findings to the host.
  virtual bool FindDegenerateEntities(CEntsGroup& group) const;
  // G03: of two overlapping entities the shorter or smaller one.
  virtual bool CheckOverlappingEntities(IModelCheckReport& report, CEntsGroup& group) const;
  // G01 and G02: nodes and linear elements whose references to each other are lost.
  virtual bool CheckNodeLineReferences(IModelCheckReport& report, CEntsGroup& group) const;
  // G05: elements whose two ends lie on connection points of one block reference.
  virtual bool CheckLinesJoiningSameSymbol(IModelCheckReport& report, CEntsGroup& group) const;
  // G04: nodes lying inside an element, the element and the node.
  virtual bool CheckNodesInsideLines(IModelCheckReport& report, CEntsGroup& group) const;
  // Surfaces whose loads are missing and loads their surface does not take.
  virtual bool CheckSurfaceLoads(CEntsGroup& group) const;
  // EG01 to EG05 into the lists; true.
  virtual bool CheckGeometry(const CVector& tolerances, CGeometryFindings& findings) const;
  virtual bool LinkLinesToNodes() const;

  // ---- Block references and nodes: the walks live in the block reference and the node. Each
  // answers a handle (0 when the entity is not of the kind or the walk has ended) and writes the
  // connector kind into key when it is given.
  virtual int FindFirstNodeOfBlockRef(int blockRefHandle, int* key);
  virtual int FindNextNodeOfBlockRef(int blockRefHandle, int* key);
  // The walk offers the node the block references of the calculation layers.
  virtual int FindFirstBlockRefByNode(int nodeHandle, int* key);
  virtual int FindNextBlockRefByNode(int nodeHandle, int* key);

  // ---- Presentation
  // "Gestión de capas" on a copy of this table, with visible and locked read in the pane. On OK the
  // copy is carried into this table through the host (deleted layers removed with their entities,
  // calculation changes reported, newly locked layers' entities unselected, new layers created with
  // their three pane words as edited) and the current layer found again; false when cancelled.
  virtual bool RunLayerManager(ILayerManagerHost& host, CWnd* parent, CColorTable& colours, short pane);
  virtual void FillListCtrl(CListCtrl& list, bool onlyNonEmpty) const;
  virtual void FillComboBox(CComboBoxEx* combo) const;

  // ---- Entity edits
  // The first layer in table order holding the handle gives the entity.
  CEntity* FindEntity(int handle) const override;
  // The layers in table order, for many look-ups at the price of one walk of the table.
  std::vector<CLayer*> GetLayersInOrder() const;
  // The first of the layers holding the handle gives the entity.
  static CEntity* FindEntityIn(const std::vector<CLayer*>& layers, int handle);
  virtual int DeleteEntity(CEntity* entity);
  virtual bool MoveEntityToLayer(CEntity* entity, CLayer* target, bool respectFixedLayers);
  virtual bool SetEntitiesOfCalcLayerState(DWORD mask, bool on);
  virtual int SetEntitiesInLayerState(int layerHandle, DWORD mask, bool on);
  virtual void TransformAll(const CMat4x4& m);
  virtual void RefreshEntity(CEntity* entity);

  // ---- Drawing export, in two passes, with progress when a display is given
  virtual int ExportFirstPass(bim::COpenDWG* target, IProgressDisplay* progress) const;
  virtual int ExportSecondPass(bim::COpenDWG* target, int options, bool onlyVisible,
                               IProgressDisplay* progress) const;

 private:
  using LayerMap = CMap<int, int, CLayer*, CLayer*>;
  using LayerFilter = std::function<bool(CLayer&)>;

  // Calls visit for the layers the filter passes, in table order, until visit answers false.
  template <typename Visit>
  void VisitLayers(const LayerFilter& filter, Visit&& visit) const;
  // Sum over the layers the filter passes.
  int SumOver(const LayerFilter& filter, const std::function<int(CLayer&)>& value) const;
  bool AnyOf(const LayerFilter& filter, const std::function<bool(CLayer&)>& test) const;
  int ForEachIn(const LayerFilter& filter, EntityCallback callback, void* user, void* context, void* extra);
  void Repair();
  // The block reference, resp. node, of a handle, or null; a block reference only while there is a
  // node layer to search in.
  IBlockRefNodes* FindBlockRef(int handle) const;
  INodeEntity* FindNodeEntity(int handle) const;
  void StoreRecord(CArchive& ar, const LayerMap& layers) const;
  CLayer* NewLayer(CLayer* layer, short color, DWORD flags);

  IModelDocument* m_document = nullptr;
  LayerMap m_layers;
  CLayer* m_currentLayer = nullptr;
  CNodeLayer* m_nodeLayer = nullptr;
  CColorTable* m_colorTable = nullptr;
  int m_nextHandle = kFirstHandle;
  CEntsGroup m_workingGroup;
};
