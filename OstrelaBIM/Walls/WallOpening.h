#pragma once
// CWallOpening ("hueco") and its two kinds, the door ("Puerta") and the window ("Ventana"): a box
// cut through one panel of a host wall over the base segment P1-P2, from the sill (elevation along
// the growth vector) up by the height, as deep as the wall. A block reference whose block holds
// "Ha" (width) and "Hh" (height) may fill it; the opening owns that reference.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "OstrelaBIM/Model/Entity.h"

class CBlock;
class GLUtesselator;
class CWall;

// Makes the block reference of a block definition placed by the matrix (the document installs the
// block-reference kind's constructor); null when none is installed. The opening places its filling
// through the reference's IPointSymbol.
using OpeningFillerMaker = std::function<std::unique_ptr<CEntity>(const CBlock& block, const CMat4x4& m)>;
void SetOpeningFillerMaker(OpeningFillerMaker maker);

class CWallOpening : public CEntity {
  DECLARE_SERIAL(CWallOpening)

 public:
  static constexpr int kRecordVersion = 1;
  // Reveal sides: wall remains beside P1, above the head, beside P2, below the sill.
  static constexpr BYTE kRevealStart = 1, kRevealHead = 2, kRevealEnd = 4, kRevealSill = 8;

  CWallOpening();
  ~CWallOpening() override;

  // ---- Fields
  const CVector& GetStartPoint() const { return m_start; }
  const CVector& GetEndPoint() const { return m_end; }
  const CVector& GetGrowthVector() const { return m_growth; }
  int GetEndPoints(CVector& p1, CVector& p2) const;
  // Its two ends, P1 and P2, as points 0 and 1.
  bool GetVertex(int index, CVector& out) const override;
  const CVector& SetEndPoints(const CVector& p1, const CVector& p2);
  double GetWidth() const override { return m_width; }
  double GetLength() const override { return m_width; }
  double GetHeight() const override { return m_height; }
  double GetThickness() const override { return m_thickness; }
  double GetElevation() const override { return m_elevation; }
  double GetEccentricity() const override { return m_eccentricity; }
  double ComputeArea() const { return m_width * m_height; }
  double GetArea() const { return ComputeArea(); }
  double GetBaseArea() const override { return ComputeArea(); }
  BYTE GetRevealSides() const { return m_revealSides; }
  int GetPanelIndex() const { return m_panel; }
  int GetHostWallHandle() const { return m_hostHandle; }
  int GetContainerHandle() const override { return m_hostHandle; }
  CWall* GetHostWall() const { return m_host; }
  const CString& GetBlockName() const override;
  void SetBlockName(const CString& name) override { m_blockName = name; }
  const CEntity* GetBlockRef() const { return m_blockRef.get(); }

  // ---- Host wall
  // Sets the host (when given) and the panel (when 0 or more), then clamps to the panel.
  int AttachToWall(CWall* wall, int panel);
  void DetachFromWall();
  // Adds itself to the wall of its handle; 0 (keeping handle, panel and pointer) when none.
  int KindQuery45(const IEntityFinder& finder) override;
  bool OnRegistered(IModelDocument* document, CEntitySet& layer, int handle) override;
  int RemapHandles(const std::map<int, int>& handles) override;

  // ---- Filling block
  // Null: no filling. Otherwise the block's reference sized by "Ha" and "Hh".
  int AttachBlock(const CBlock* block, IModelDocument* document);
  int ReplaceBlock(const CBlock* block, IModelDocument* document);
  // The entity sheet with the opening's page of height, width, elevation and symbol
  // (WallSheets.cpp).
  bool EditProperties(int colourArgument) override;
  void DetachBlock();
  bool UsesBlock(const CString& name) const;
  // The filling finds its block again after a load; a missing block leaves the opening unfilled
  // by it, never removed.
  int ResolveReferences(const CBlockTable* blocks, int options) override;

  // ---- Placement (WallOpeningPlacement.cpp)
  int PlaceOnWall(CWall* wall, int panel, const CVector& point);
  int PlaceBetweenPoints(CWall* wall, int panel, const CVector& a, const CVector& b);
  int UpdatePlacement();
  int ClampToPanel(CWall* wall, int panel);
  int FollowWallPoint(int index, const CVector& point);
  int FitUnderWallTop(const CWall& wall);
  // After the host's base points changed order or count: the panel under P1-P2, then placed there.
  void FindPanelAgain();
  CMat4x4& GetInsertionMatrix(CMat4x4& out) const;
  // The move from the right face back to the base line (then the extra matrix); false when the
  // right offset is 0.
  bool GetBlockOffsetMatrix(CMat4x4& out, const CMat4x4* extra) const;
  int SetHeight(double height) override;
  bool SetElevation(double elevation) override;
  bool SetWidth(double width) override;
  bool SetThickness(double thickness) override;
  bool SetEccentricity(double eccentricity) override;
  void StoreHeight(double height) { m_height = height; }
  void StoreElevation(double elevation) { m_elevation = elevation; }
  int Transform(const CMat4x4& m) override;
  int Reverse();
  int MovePoint(const CVector& point, const CVector& target) override;
  // The opening drawn with a lower corner dragged to the target's foot on its base line, and
  // stippled lines to it; the opening is left as it was on every path.
  void DrawWithPointMoved(const CVector& point, const CVector& target, int argument, int options) const override;
  // Drops the points inside the opening's rectangle on its plane; the number left.
  int RemovePointsInside(std::vector<CVector>& points) const;
  // The overlap with another opening on the same panel: non-zero, with a point between them.
  int KindQuery57(const CEntity& other, CVector& point) const override;

  // ---- Drawing (WallOpeningDrawing.cpp)
  // Adds the opening's face of the kind as a hole contour of the wall face being tessellated,
  // when it lies in that face; whether it was added.
  int AddFaceContour(GLUtesselator* tessellator, const CVector* faceCorners, int faceKind) const;
  // The reveals where wall remains and the filling (solid), or the filling or a translucent
  // rectangle (axis display).
  void Draw(DWORD viewOptions, const CMat4x4* m) override;
  void DrawOutline(DWORD viewOptions, const CMat4x4* m) override;
  void DrawEdges(DWORD viewOptions) const override;
  void BuildDisplayList() override;
  // One placemark of the reveal quads where wall remains, then the filling's (WallExports.cpp).
  int WriteKML(CKmlWriter& file, const CMat4x4* m) const override;
  void CollectKMLStyles(CKmlStyles& styles) const override;

  // The reveal quads of the box just built, for each reveal side set: the jamb at P1, the jamb at
  // P2, the head, the sill.
  std::vector<std::array<CVector, 4>> GetRevealQuads() const;
  // ---- Outputs (WallOpeningOutputs.cpp): the reveals where wall remains, then the filling's own
  // output (moved back onto the base line in the axis display); without a filling the axis
  // display gives the rectangle to the picture and the sink, nothing to the files.
  void DrawToDC(CDC* dc, int mode, const CMat4x4* m) const override;
  int Tessellate(ITriangleSink& sink, DWORD viewOptions, const CMat4x4* m) override;
  int AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD viewOptions) const override;
  int ExportGeometry(bim::COpenDWG* target, int options, int argument) const override;
  int WriteSKP(CSKP& skp, const CMat4x4* m) const override;
  // A door or a window writes no footprint and answers 1; a plain opening answers as any entity.
  int WriteFootprint(bim::COpenDWG& writer, const CString& storey, int options, const CMat4x4* m) const override;
  // The rectangle's corners, mid points and sides (not solid, or asked for), else the box's.
  int CollectReferencePoints(void* context) const override;
  // Bitmaps at the lower corners: 0 both, 1 at P1, 2 at P2.
  int DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const override;
  void DrawFaces(DWORD viewOptions) const override;
  // Solid display: two triangles a reveal quad, in one block, then the filling's triangles.
  void DrawTriangles(DWORD viewOptions) override;

  // ---- Geometry
  // The box (4 points per ring), trimmed at the host's cross-sections; reveal sides recomputed.
  int BuildSolid(const CMat4x4* m);
  // The rectangle P1 + g e, P2 + g e and the two above them (bottom ring only).
  int BuildAxis(const CMat4x4* m);
  int BuildRenderArrays() override { return BuildSolid(nullptr); }
  void UpdateBoundingCube() override;
  int GetPointCount() const override { return 2; }
  bool GetPoint(int index, CVector& out) const override;
  int GetCenterPoint(CVector& out) const override;
  int GetNormal(int panel, CVector& out) const override;
  // Face 0, its rectangle on the wall's axis sheet, at the centres of cells of at most the
  // spacing; new points the caller owns, the right-side normal. 0 for another face.
  int Discretize(int face, double spacing, std::vector<CVector*>& points, CVector& normal, bool& borrowed,
                 int option) override;
  bool IsDegenerate() const override { return IsNearZero(m_height) || IsNearZero(m_width); }
  bool HasHeight() const { return !IsNearZero(m_height); }

  // ---- Copies, record and identity
  CEntity& operator=(const CEntity& source) override;
  void Copy(const CEntity& source) override;
  // Copy, and the block name as stored, which a copy without a filling drops.
  void AssignState(const CEntity& source) override;
  void Serialize(CArchive& ar) override;
  int GetMemorySize() const override;
  bool IsWallOpening() const override { return true; }
  bool IsCalculationEntity() const override { return true; }
  bool CanInvert() const override { return false; }
  InfoTreeItem GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const override;

 protected:
  // d: P1 -> P2 (unit unless null), n: d × g (the wall's right side).
  CVector Direction() const;
  CVector RightNormal() const { return Direction().CrossProduct(m_growth); }
  void SetDefaults(double width, double height, double thickness, double elevation, const char* blockName);
  // Every field of the template but its block reference.
  void CopyFields(const CWallOpening& source);
  void CopyDimensions(const CWallOpening& source);
  // A kind's template constructor: fields from the template, host, panel, clamped and built.
  void InitFromTemplate(const CWallOpening& source, CWall* wall, int panel, double elevationOffset);
  // The door's and window's own record and copy: the reserved kind word.
  void SerializeKindRecord(CArchive& ar);
  void CopyKindWord(const CEntity& source);

  int m_kindWord = 0;

 private:
  void MarkHostStale() const;
  // A dimension that moves the filling: unchanged within 1e-8, else stored, filling and box after.
  bool SetPlacedDimension(double& field, double value);
  void SetRenderPoints(int count, bool withTop);
  void TrimAtCrossSections(const CMat4x4* m);
  void ComputeRevealSides();
  void RefreshFiller(IModelDocument* document);
  void MakeFiller(const CBlock& block);
  void PlaceFiller();

  int m_reserved = 0;
  CVector m_growth{0, 0, 1};
  CVector m_start;
  CVector m_end;
  double m_width = 0;
  double m_height = 0;
  double m_thickness = 0;
  double m_elevation = 0;
  double m_eccentricity = 0;
  std::unique_ptr<CEntity> m_blockRef;
  CString m_blockName;
  int m_hostHandle = 0;
  int m_panel = 0;
  CWall* m_host = nullptr;
  BYTE m_revealSides = 255;
};

class CWallOpeningDoor : public CWallOpening {
  DECLARE_SERIAL(CWallOpeningDoor)

 public:
  CWallOpeningDoor();
  CWallOpeningDoor(const CWallOpening& source, CWall* wall, int panel, double elevationOffset);
  DWORD GetEntityType() const override;
  CString GetTypeName() const override { return "Puerta"; }
  bool IsDoor() const override { return true; }
  CEntity& operator=(const CEntity& source) override;
  void Copy(const CEntity& source) override;
  void Serialize(CArchive& ar) override;
  int GetMemorySize() const override { return CWallOpening::GetMemorySize() + 4; }
};

class CWallOpeningWindow : public CWallOpening {
  DECLARE_SERIAL(CWallOpeningWindow)

 public:
  CWallOpeningWindow();
  CWallOpeningWindow(const CWallOpening& source, CWall* wall, int panel, double elevationOffset);
  DWORD GetEntityType() const override;
  CString GetTypeName() const override { return "Ventana"; }
  bool IsWindow() const override { return true; }
  CEntity& operator=(const CEntity& source) override;
  void Copy(const CEntity& source) override;
  void Serialize(CArchive& ar) override;
  int GetMemorySize() const override { return CWallOpening::GetMemorySize() + 4; }
};
