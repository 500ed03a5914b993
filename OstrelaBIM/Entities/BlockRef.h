#pragma once
// CBlockRef: "Referencia a bloque", a block definition placed in the model under an insertion
// matrix (row vectors, translation in the last row) with its own copy of the block's parameters.
// A block marked as instanced (it holds parametric entities) gets the reference's own transformed
// copies of its entities, evaluated with the reference's values; any other block draws and
// answers for the reference straight from its definition under the matrix.
#include <memory>
#include <vector>

#include "OstrelaBIM/Linear/PointSymbol.h"
#include "OstrelaBIM/Model/BlockRefNodes.h"
#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/ParamTable.h"

class CBlock;
class CPrism;

// A connector part of a placed block, as a reference lists it for the document's connector logic.
struct ConnectorRecord {
  int handle = 0;
  int occurrence = 0;  // records of the same handle before this one in the list
  CVector collected;   // the part's point 0 when the record was made
  CVector current;     // its point 0 as of the last UpdateConnectors
};

class CBlockRef : public CEntity, public IPointSymbol, public IBlockRefNodes {
  DECLARE_SERIAL(CBlockRef)

 public:
  static constexpr DWORD kEntityType = 0x800;
  // The flags the instance entities follow, in the order they are handed on.
  static constexpr DWORD kFollowedFlags[] = {entity_flags::kHighlightEdges, entity_flags::kHighlighted,
                                             entity_flags::kAlwaysSolid};
  // The reference marker of the document: this block name with this description.
  static constexpr const char* kMarkerBlockName = "R1";
  static constexpr const char* kMarkerDescription = "BRAKMORE_REFERENCIA";
  // The label that names the solar-collector panel among the instances.
  static constexpr const char* kCollectorLabel = "Captador";

  CBlockRef();
  // Takes the block's name and a copy of its parameters, then builds the instances and the box.
  CBlockRef(CBlock& block, const CMat4x4& insertion);
  ~CBlockRef() override;

  // ---- The reference's own operations
  CBlock* GetBlock() const { return m_block; }
  const CMat4x4& GetInsertion() const { return m_insertion; }
  const CParamTable& GetParams() const { return m_params; }
  CParamTable& GetParams() { return m_params; }
  const std::vector<std::unique_ptr<CEntity>>& GetInstances() const { return m_instances; }
  const std::vector<CEntity*>& GetConnectorEntities() const { return m_connectors; }
  bool AreParamsChanged() const { return m_paramsChanged != 0; }
  void DeleteInstances();
  void BuildInstances();
  // The opaque instances first, then the transparent ones, each in their former order.
  void SortInstancesByTransparency();
  bool HasParameters() const;
  bool IsInstanced() const;
  bool IsReferenceMarker() const;
  // The given table's values into the same-named public parameters; 1 when one changed.
  int SetParameterValues(const CParamTable& table);
  // The new placement, the instances moved by the change (nothing when it differs by 1e-8 or less).
  void SetMatrix(const CMat4x4& insertion) override;
  // The other's placement, the instances rebuilt; 1.
  int CopyPlacementFrom(const CBlockRef& other);
  // Another block: its parameters replace the reference's unless they have the same formulas;
  // 0 for none or the current block.
  int ChangeBlock(CBlock* block);
  // The parameters' non-zero values as "#name=value" texts with the decimals; empty without a block.
  CString GetParamsText(int decimals) const;
  // The name (the block's when empty) with the orientation code and the values' suffix, so that
  // references turned or sized differently get different names.
  CString GetUniqueBlockName(const CString& name) const;
  // When a value changed: the parameters recalculated and the instances rebuilt. Always 1.
  int Regenerate();
  // The connection point of the number, placed, and its connection key.
  bool GetConnectionPoint(int index, CVector& point, int& key) const override;
  // The first of its connection points that equals a point of the other within 0.001.
  int FindCommonPoint(const CEntity& other, CVector& out) const;
  // One of its connection points lies at the point or node within 0.001.
  bool HasPointAt(const CEntity& point) const;
  // A record per connector instance, numbered after the records of its handle the list holds.
  int CollectConnectors(std::vector<ConnectorRecord>& records) const;
  // The current position of each connector instance into its record (same handle, same occurrence).
  int UpdateConnectors(std::vector<ConnectorRecord>& records) const;
  // The prism among the instances that stands for a solar collector: the one labelled "Captador",
  // else the largest; null when there is none.
  CPrism* GetCollector() const;
  // The collector's face in place: its base and top vertices and its area.
  struct CPanelFace {
    std::vector<CVector> bottom, top;
    double area = 0;
  };
  // False without a collector.
  bool GetPanelFace(CPanelFace& face) const;
  // A vertex of one of the instances labelled so (case-sensitive): the one numbered which / 2 among
  // them in instance order, at its base (which even) or its top; false when there is none.
  bool GetLabelledVertexAtLevel(const CString& label, int vertex, int which, CVector& point) const;
  // Under m (the sun turned to +Z): the collector's shaded points or, without one, the points
  // handed through the instances, each taking what the ones before left unshaded. The answer of
  // the last instance asked; 0 without a block or points.
  int ClassifyShadedPoints(const CMat4x4& m, const std::vector<CVector>& points, std::vector<const CVector*>* shaded,
                           std::vector<const CVector*>* other) const;

  // ---- Point symbol and node walk
  CString GetRefBlockName() const override { return m_blockName; }
  void ClearConnectedNodes() override;
  int FindConnectedNodes(const CNodeLayer& nodes) override;
  int GetNextConnectedNode(int* key) override;

  // ---- Entity interface
  void Serialize(CArchive& ar) override;
  int ResolveReferences(const CBlockTable* blocks, int options) override;
  // Snap points: with the insertion kind its first connection point, with the connection kind all
  // of them, and when the search looks inside blocks the instances' or the placed block's own.
  int CollectReferencePoints(void* context) const override;
  // The General page and the parameter page on a copy of its public parameters; on OK the values
  // typed (calculated by the page) are taken and the instances rebuilt.
  bool EditProperties(int colourArgument) override;
  CEntity& operator=(const CEntity& source) override;
  void Copy(const CEntity& source) override;
  // Same colour, block name, matrix bit for bit and parameter expressions.
  int IsSameAs(const CEntity& other) const override;
  int GetMemorySize() const override;
  DWORD GetEntityType() const override { return kEntityType; }
  int GetImageIndex() const override { return 98; }
  CString GetTypeName() const override { return "Referencia a bloque"; }
  bool IsBlockRef() const override { return true; }
  bool IsGroupable() const override { return true; }
  bool IsBlockRefOf(const char* blockName) const override { return m_blockName == blockName; }
  bool PlacedQuery8(const char* blockName) const override { return IsBlockRefOf(blockName); }
  int PlacedQuery9(CMapStringToPtr& blocks) const override;
  CEntitySet* GetBlockDefinition() const override;
  void SetBlockName(const CString& name) override { m_blockName = name; }
  const CString& GetBlockName() const override { return m_blockName; }
  bool IsCalculationEntity() const override { return true; }
  bool IsDegenerate() const override { return m_block == nullptr; }
  bool IsTransparent() const override;
  int GetPointCount() const override;
  bool GetPoint(int index, CVector& out) const override;
  // The insertion point.
  int GetReferencePoint(CVector& out) const override;
  int IsInPlane(const CPlane& plane) const override;
  // (0, 0, 1) turned by the matrix, not normalised.
  int GetNormal(int index, CVector& out) const override;
  int GetPlane(CPlane& out, int index = 0) const override;
  int GetLocalAxes(CMat4x4& out) const override;
  // The sum of the instances' areas; 0 without instances.
  double GetBaseArea() const override;
  // With instances, every one of them inside; else the box's corners.
  bool IsInsideRect(int argument, const RECT& rect) const override;
  // The collector's top face, its normal turned upwards; 0 without a collector.
  int Discretize(int face, double spacing, std::vector<CVector*>& points, CVector& normal, bool& borrowed,
                 int option) override;
  void UpdateBoundingCube() override;
  void SetOwner(CEntitySet* owner) override;

  void SetAllFlags(DWORD flags) override;
  void AddFlags(DWORD mask) override;
  void RemoveFlags(DWORD mask) override;

  bool HasParamValue(const char* name, double value) const override;
  bool SetParamValue(const char* name, double value) override;
  int GetParamValue(const char* name, double& value) const override;
  bool ComputeFromParams(IModelDocument*) override { return Regenerate() != 0; }

  void Draw(DWORD viewOptions, const CMat4x4* m) override;
  // A grip drag's preview: the whole reference moved from the point to the target.
  void DrawWithPointMoved(const CVector& point, const CVector& target, int argument, int options) const override;
  void DrawWireframe(DWORD viewOptions) override;
  void DrawShaded(DWORD viewOptions) override;
  void DrawEdges(DWORD viewOptions) const override;
  void BuildDisplayList() override;
  void CallDisplayList(DWORD viewOptions, const int* context) override;
  // The selection's grips are the connection points (kind as the block's bitmaps take it).
  int HasMarker() const override { return 1; }
  int DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const override;
  void DrawConnectionMarkers() const override;
  void DrawConnectionLabels(int highlight) const override;
  void DrawConnectionSpheres(GLUquadric* quadric) const override;
  int CanRotateInPlace() const override { return 1; }

  // The first connection point whose window position lies in the rectangle.
  int FindPointInRect(CVector& point, const RECT& rect) const override;
  int Transform(const CMat4x4& m) override;
  bool TakeOrientationOf(const CEntity& other) override;
  bool SetRotationAngle(double angle, int axis) override;
  // Moves the whole reference so that the connection point at point goes to target.
  int MovePoint(const CVector& point, const CVector& target) override;
  // The block's entities under the matrix, in the reference's colour and owner.
  int Explode(CObArray& out) const override;
  // 1 when no point of the reference lies inside the prism, 2 when all do, 3 when some do; 0 for
  // a container that holds no points.
  int IsInsideEntity(const CEntity& container, int mode) const override;
  // Only a block of parametric parts goes into a drawing: its instances (or the block when it has
  // none yet), each in the reference's colour where its own is the owner's.
  int ExportGeometry(bim::COpenDWG* target, int options, int argument) const override;
  // A group in the reference's colour holding its parts (the block's placed for the call when it
  // has no instances).
  int WriteSKP(CSKP& skp, const CMat4x4* m) const override;
  void DrawToDC(CDC* dc, int mode, const CMat4x4* m) const override;
  // The parts' shadow volumes, solid when the reference is always drawn solid.
  int DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4* m) override;
  void DrawObstacles(const ObstacleView* const* views, int count) override;
  int ProjectObstacles(const ObstacleView* const* views, int count) override;
  int WriteKML(CKmlWriter& file, const CMat4x4* m) const override;
  void CollectKMLStyles(CKmlStyles& styles) const override;
  // Its parts' polygons under its own handle and colour; those left out of projections skipped.
  int AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD viewOptions) const override;
  InfoTreeItem GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const override;

 private:
  void AssignReference(const CBlockRef& other, bool copy);
  // The insertion matrix times the caller's matrix when there is one.
  CMat4x4 Combined(const CMat4x4* m) const;
  // The colour index as the owner resolves it.
  short ResolvedColour() const;
  // Each instance (or, for a block that answers for the reference, a placed copy of each of its
  // entities made for the call), with the reference's colour in place of a by-owner colour.
  template <typename Op>
  void ForEachPlacedInColour(Op&& op) const;
  void ApplyToInstances(DWORD mask, void (CEntity::*apply)(DWORD));
  // Every instance moved by the matrix, then the box.
  void TransformInstances(const CMat4x4& m);

  CBlock* m_block = nullptr;
  CString m_blockName;
  CMat4x4 m_insertion;
  CParamTable m_params;
  std::vector<std::unique_ptr<CEntity>> m_instances;
  std::vector<CEntity*> m_connectors;
  std::vector<int> m_connectedNodes;
  std::vector<int> m_connectedKeys;
  int m_nodeCursor = 0;
  BYTE m_boxState = 0;
  BYTE m_flag20State = 0;
  BYTE m_paramsChanged = 0;
  mutable CPrism* m_collector = nullptr;
};

// A block reference of the block under the placement: the symbol a point stands for. Points get it
// wherever this kind is linked; the model document sets it too, as its programs may use the kind
// nowhere else.
CEntity* MakePointSymbol(const CBlock& block, const CMat4x4& placement);
