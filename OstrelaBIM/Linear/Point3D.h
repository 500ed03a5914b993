#pragma once
// CPoint3D: "Punto 3D", one point of the model drawn as a marker (a shared symbol list chosen by
// a shape code, turned about Z), or standing in for a block reference placed at it, which then
// draws, picks and reports for the point. Extra points (flag 0x40) show only to requests that
// carry 0x10000.
#include <memory>

#include "OstrelaBIM/Model/Entity.h"

class CBlock;

class CPoint3D : public CEntity {
  DECLARE_SERIAL(CPoint3D)

 public:
  static constexpr short kDefaultShape = 403;
  // Entity flag of the extra points and nodes, and the request flag that shows them.
  static constexpr DWORD kExtraPoint = 0x40;
  static constexpr DWORD kShowExtraPoints = 0x10000;
  // Entity flag that prefers the marker to the symbol in drawings that are not solid.
  static constexpr DWORD kMarkerOverSymbol = 0x4000;

  CPoint3D();
  CPoint3D(const CVector& point, short shape);
  ~CPoint3D() override;

  // ---- The point's own operations
  const CVector& GetPositionRef() const { return m_position; }
  CVector& GetPositionRef() { return m_position; }
  int SetShape(short shape);
  short GetShape() const { return m_shape; }
  int SetRotation(double angle);
  double GetRotation() const { return m_rotation; }
  CEntity* GetBlockRef() const { return m_symbol.get(); }
  const CString& GetBlockName() const { return m_blockName; }
  bool HasAttachedSymbol() const { return m_symbol != nullptr; }
  void RemoveSymbol();
  // The symbol placed with its Z along the normal, turned about it by the angle; or with the given
  // Z and Y axes. A name that the document's block table does not hold removes the symbol. 1.
  int SetSymbolByNormal(IModelDocument* document, const CString& name, const CVector& normal, double angle);
  int SetSymbolByAxes(IModelDocument* document, const CString& name, const CVector& axisZ, const CVector& axisY);
  bool IsAtPoint(const CVector& point, double tolerance) const;
  bool UsesBlock(const CString& name) const;
  // Hidden by the extra-point flag from a request without 0x10000.
  bool IsHiddenFrom(DWORD requestFlags) const;
  // The symbol draws (solid drawing, or the marker not preferred).
  bool IsSymbolShown(DWORD viewOptions) const;
  // The pick square of half-size tolerance around the projected point (right and bottom edges out).
  bool HitTest(DWORD requestFlags, POINT point, int tolerance) const;
  // The grip bitmap at the point, for grip states 0 and 1.
  int DrawGrips(int width, int height, float originX, float originY, const BYTE* bitmap, int state) const;
  // The window point is within 0.001 of the old point on every axis and the new one differs.
  int MoveGrip(const CVector& oldPoint, const CVector& newPoint);

  // ---- Entity interface
  void Serialize(CArchive& ar) override;
  int ResolveReferences(const CBlockTable* blocks, int options) override;
  CEntity& operator=(const CEntity& source) override;
  void Copy(const CEntity& source) override;
  int GetMemorySize() const override;
  DWORD GetEntityType() const override { return 0x2; }
  CString GetTypeName() const override;
  bool IsPoint3D() const override { return true; }
  // Only its symbol gives a point anything to export; a hidden one stays out as any entity.
  bool IsExportable() const override { return HasAttachedSymbol() && CEntity::IsExportable(); }
  int GetPointCount() const override { return 1; }
  bool GetPoint(int index, CVector& out) const override { return GetVertex(index, out); }
  bool GetVertex(int index, CVector& out) const override;
  int IsInPlane(const CPlane& plane) const override;
  void UpdateBoundingCube() override;
  bool GetExtents(int argument, const CMat4x4& m, double extents[6]) const override;
  bool HitTestScreen(int argument, POINT point) const override;
  bool IsInsideRect(int argument, const RECT& rect) const override;
  void SetColor(short color) override;
  short GetColor() const override;
  void SetDocument(IModelDocument* document) override;
  void SetOwner(CEntitySet* owner) override;
  void SetHandle(int handle) override;
  void SetAllFlags(DWORD flags) override;
  void AddFlags(DWORD mask) override;
  void RemoveFlags(DWORD mask) override;
  void Draw(DWORD viewOptions, const CMat4x4* m) override;
  void DrawShaded(DWORD viewOptions) override;
  void DrawWireframe(DWORD viewOptions) override;
  void DrawEdges(DWORD viewOptions) const override;
  void CallDisplayList(DWORD viewOptions, const int* context) override;
  void DrawNamed(DWORD viewOptions) override;
  void DrawToDC(CDC* dc, int mode, const CMat4x4* m) const override;
  void DeleteDisplayList() override;
  int DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const override;
  int HasMarker() const override { return 1; }
  int Transform(const CMat4x4& m) override;
  // The marker drawn moved by target - point (the symbol draws its own preview when it shows).
  void DrawWithPointMoved(const CVector& point, const CVector& target, int argument, int options) const override;
  // With a symbol its sheet, whose flags and colour the point then takes; else the entity sheet.
  bool EditProperties(int colourArgument) override;
  int FindPointInRect(CVector& point, const RECT& rect) const override;
  int MovePoint(const CVector& point, const CVector& target) override { return MoveGrip(point, target); }
  bool KindQuery49(const CVector& point, double tolerance) const override { return IsAtPoint(point, tolerance); }
  short GetPointShape() const override { return m_shape; }
  bool SetPointShape(short shape) override { return SetShape(shape) != 0; }
  double GetOZAngle() const override { return m_rotation; }
  bool SetOZAngle(double angle) override { return SetRotation(angle) != 0; }
  bool SetPointBlock(IModelDocument* document, const CString& name, const CVector& point, double angle,
                     const CVector* second) override;
  bool GetDistanceTo(const CEntity& other, double& distance) const override;
  // The symbol's answer; else a surface's or prism's ContainsPoint of the position.
  int ClassifyInside(const CEntity& other) const override;
  using CEntity::IsInsideEntity;
  // The other entity counts the position, alone, as inside.
  bool IsInsideEntity(const CEntity& other) const override;
  bool PlacedQuery8(const char* blockName) const override { return UsesBlock(blockName); }
  // What only the symbol has: its block, parameters and exports (a marker writes nothing).
  int PlacedQuery9(CMapStringToPtr& blocks) const override;
  CEntitySet* GetBlockDefinition() const override;
  void SetBlockName(const CString& name) override;
  int GetParamValue(const char* name, double& value) const override;
  bool HasParamValue(const char* name, double value) const override;
  bool SetParamValue(const char* name, double value) override;
  int WriteSKP(CSKP& skp, const CMat4x4* m) const override;
  // The symbol recomputed from its parameters; one left without extent is dropped for the marker.
  bool ComputeFromParams(IModelDocument* document) override;
  int WriteKML(CKmlWriter& file, const CMat4x4* m) const override;
  // The symbol's styles, which its placemarks name.
  void CollectKMLStyles(CKmlStyles& styles) const override;
  int AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD viewOptions) const override;
  // The position as a snap point of kind 1, or 1 and 4, for the modes 0x1 and 0x10.
  int CollectReferencePoints(void* context) const override;
  InfoTreeItem GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const override;

 protected:
  // The symbol takes the point's handle, flags, colour, document and owner.
  void ShareWithSymbol();
  void AdoptSymbol(CEntity* symbol);
  void DrawMarkerAt(const CVector& point) const;
  // The symbol of the block (none: removed) under the placement; RecalcBox.
  int PlaceSymbol(IModelDocument* document, const CBlock* block, const CString& name, const CMat4x4& placement);

  CVector m_position;
  short m_shape = kDefaultShape;
  double m_rotation = 0;
  std::unique_ptr<CEntity> m_symbol;
  CString m_blockName;
};
