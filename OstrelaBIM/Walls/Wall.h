#pragma once
// CWall: "Cerramiento", a band of a height and thickness that rises along its normal over a base
// polyline kept in the plane coordinates of that normal (x, y of each point; z of the first one is
// the base elevation). The straight stretch between two base points is a panel; a closed wall also
// has the panel back to the first point. Doors and windows are entities of their own that the wall
// only lists (handles stored, pointers rebuilt by KindQuery45).
#include <array>
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/CSG.h"
#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/WallAdjacency.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "Platform/Core/Array.h"

class CLineSurface;
class ITriangleSink;
class CPlane;
class CWallOpening;

// The layout a wall gives one of its surface models: the row module and column width, the
// vertical offset of the rows and the edge strip.
struct SurfaceModelLayout {
  double rowModule = 0, columnWidth = 0;
  double verticalOffset = 0, edgeWidth = 0;
};

class CWall : public CEntity, public IWallAdjacency {
  DECLARE_SERIAL(CWall)

 public:
  static constexpr int kTypeCode = 118;
  static constexpr int kRecordVersion = 2;
  // The right and left faces are back faces, drawn with the back-face marking.
  static constexpr DWORD kRightBackFace = 0x20000, kLeftBackFace = 0x40000;
  // Bits of the surface-model flags (the upper half of the flags word).
  static constexpr int kCutOpenings = 0x1, kSquareCells = 0x2;

  CWall();
  // World points (at least two, else the wall is empty); only closed == 1 closes it.
  CWall(const std::vector<CVector>& points, int closed, const CVector& normal, double height, double thickness,
        double eccentricity);
  ~CWall() override;

  // ---- Data
  int GetBasePointCount() const { return int(m_points.size() / 2); }
  const double* GetBasePoints() const { return m_points.data(); }
  const CVector& GetPlaneNormal() const { return m_normal; }
  double GetHeight() const override { return m_height; }
  double GetThickness() const override { return m_thickness; }
  double GetEccentricity() const override { return m_eccentricity; }
  double GetElevation() const override { return m_elevation; }
  int GetTopFaceTexture() const { return m_topFaceTexture; }
  bool IsSinglePanel() const { return GetBasePointCount() == 2; }
  bool HasHeight() const { return !IsNearZero(m_height); }
  // n for any closed wall, n - 1 for an open one.
  int GetPanelCount() const;
  // The panels the geometry walks: n on a closed wall of more than two points, else n - 1.
  int GetDrawnPanelCount() const;
  // The opening may not reach the new height: 0 (refused) unless it clears every opening's top by
  // more than 1e-8; else stores and rebuilds.
  int SetHeight(double height) override;
  void StoreHeight(double height);
  bool SetThickness(double thickness) override;
  bool SetEccentricity(double eccentricity) override;
  double GetHolesArea() const;
  bool AcceptsTextureType(int type) const override { return type == 1; }
  // Type 1 is the top face.
  void SetTextureOfType(int type, int texture, double factor) override;
  bool IsDegenerate() const override;
  // The entity sheet with the wall's page of height, thickness and eccentricity (WallSheets.cpp).
  bool EditProperties(int colourArgument) override;

  // ---- Openings
  // 0 for a null entity or one that is no opening; 1 when added or already listed.
  int AddOpening(CEntity* entity);
  int RemoveOpening(int handle);
  int FindOpeningHandle(int handle) const;
  int FindOpening(const CEntity* opening) const;
  bool HasOpeningHandle(int handle) const { return FindOpeningHandle(handle) >= 0; }
  bool HasOpenings() const { return m_openingHandles.GetSize() > 0; }
  int GetOpeningCount() const { return int(m_openingHandles.GetSize()); }
  // Throws CInvalidArgException for an index out of range.
  int GetOpeningHandle(int index) const;
  const CDWordArray& GetOpeningHandleArray() const { return m_openingHandles; }
  const std::vector<CWallOpening*>& GetOpenings() const { return m_openings; }
  // The listed openings on the panel, appended; the number added.
  int GetPanelOpenings(int panel, std::vector<CWallOpening*>& out) const;
  // Rebuilds the opening list from the handles; handles that name no opening are dropped.
  int KindQuery45(const IEntityFinder& finder) override;
  int RemapHandles(const std::map<int, int>& handles) override;
  // A removed entity: an opening leaves the lists.
  int SurfaceWallQuery25(int handle) override;
  void GetContainedHandles(std::vector<int>& handles) const override;
  // The openings go when the wall goes.
  void GetDependentHandles(std::vector<int>& handles) const override { GetContainedHandles(handles); }
  bool TakeContained(CEntity& entity) override { return AddOpening(&entity) != 0; }
  bool DropContained(int handle) override { return RemoveOpening(handle) != 0; }

  // ---- Base polyline editing
  int AppendBasePoint(const CVector& point);
  int RemoveBasePoint(int index);
  int MoveLastBasePoint(const CVector& point);
  int DropLastBasePoint();
  void ClearBasePoints();
  // Base point index -> index into points; whether anything moved.
  int MoveBasePoints(const std::map<int, int>& indices, const std::vector<CVector>& points);
  int UpdateOpeningsAtPoint(int index, const CVector& point);
  // The panels that meet at a base point.
  std::vector<int> GetPanelsAtPoint(int index) const;

  // ---- Surface-model settings
  // The upper 16 bits of the value are the new flags.
  void SetSurfaceModelFlags(const DWORD* value);
  int GetSurfaceModelFlags() const { return int(m_surfaceModelFlags >> 16); }
  DWORD GetSurfaceModelFlagsWord() const { return m_surfaceModelFlags; }
  bool CutsOpeningsFromModels() const { return (GetSurfaceModelFlags() & kCutOpenings) != 0; }
  bool UsesSquareModelCells() const { return (GetSurfaceModelFlags() & kSquareCells) != 0; }
  void SetSurfaceModelModule(double rowHeight, double maximumWidth);
  void GetSurfaceModelModule(double& rowHeight, double& maximumWidth) const;
  void SetSurfaceModelEdgeWidth(double width);
  double GetSurfaceModelEdgeWidth() const { return m_edgeWidth; }
  int GetSurfaceModelCount() const { return int(m_surfaceModels.size()); }
  CSurface* GetSurfaceModel(int index) const;
  // The surface model of that index when the wall has one, else the wall itself.
  CEntity* GetModelEntity(int index) override;
  const SurfaceModelLayout* GetSurfaceModelLayout(int index) const;
  void SetCurrentSurfaceModel(int index) { m_currentSurfaceModel = index; }
  int GetCurrentSurfaceModel() const { return m_currentSurfaceModel; }
  int IsSurfaceModelsStale() const { return m_surfaceModelsStale; }
  void SetSurfaceModelsStale(const int* stale) { m_surfaceModelsStale = *stale; }
  void DeleteSurfaceModels() { m_surfaceModels.clear(); }
  // By its flag, and while its surface models stand for it (last built not solid): they are drawn
  // see-through, so the wall goes with the transparent entities.
  bool IsTransparent() const override {
    return CEntity::IsTransparent() || (!m_solidState && !m_surfaceModels.empty());
  }

  // ---- Surface models (WallSurfaceModels.cpp)
  // Built again from the layout values when stale: one model per stretch of each panel between
  // the walls that meet it, and around its openings unless they are cut out as holes.
  int RebuildSurfaceModels(int redraw);
  void BuildPanelSurfaceModels(int panel);
  int AddSurfaceModel(const std::vector<CVector>& corners, const SurfaceModelLayout& layout, int panel, bool cut);
  // Whether the centre of the cell (points of the face frame) lies inside one of the openings.
  int IsCellInOpening(const CVector* cell, const CMat4x4& frame, const std::vector<CWallOpening*>& openings) const;
  int GetSurfaceModelDimensions(int index, double& width, double& height) const;
  // The current surface model, or null.
  CSurface* GetCurrentModel() const;
  // With a current model: its code for the point, refined on the panel's face and openings
  // (5 panel edge, 6 opening edge, 7 panel corner, 8 opening corner); else 0.
  int ClassifyPoint(const CVector& point) const override;
  int ClassifySegment(const CVector& p1, const CVector& p2) const override;
  // The line where another wall meets the panel: its bottom and top points; 0 when it does not.
  int IntersectPanel(int panel, const CEntity& other, CVector& bottom, CVector& top);

  // ---- Copies, record and identity
  CEntity& operator=(const CEntity& source) override;
  void Copy(const CEntity& source) override;
  void CopyGeometry(const CWall& source);
  void CopySurfaceModels(const CWall& source);
  void Serialize(CArchive& ar) override;
  int GetMemorySize() const override;
  DWORD GetEntityType() const override;
  int GetTypeCode() const { return kTypeCode; }
  CString GetTypeName() const override { return "Cerramiento"; }
  bool IsWall() const override { return true; }
  bool IsCalculationEntity() const override { return true; }
  bool CanInvert() const override { return true; }
  InfoTreeItem GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const override;

  // ---- Geometry (WallGeometry.cpp)
  // The solid layout (2n points: the right face line forward, the left one backward) under the
  // extra matrix, joined with the neighbouring walls; its count, 0 for an empty wall.
  int BuildSolid(const CMat4x4* extra);
  // The axis layout (n points).
  int BuildAxis(const CMat4x4* extra);
  int BuildSolidWithOpenings(const CMat4x4* extra);
  int BuildAxisWithOpenings(const CMat4x4* extra);
  int BuildRenderArrays() override { return BuildSolid(nullptr); }
  // The render indices of a panel's face corners; 0 when they lie beyond the render count.
  int GetFaceCorners(int panel, bool solid, int& a, int& b, int& c, int& d) const;
  int GetPointCount() const override { return GetBasePointCount(); }
  bool GetPoint(int index, CVector& out) const override;
  double GetLength() const override;
  int GetNormal(int panel, CVector& out) const override;
  void UpdateBoundingCube() override;
  // The base plane is the plane a x + b y + c z + d = 0 (either orientation).
  int IsBaseInPlane(double a, double b, double c, double d) const;
  // The panel's axis face in its own frame (x, y of the four corners) and that frame; 0 for a
  // panel outside 0 … n - 1 or a face without a normal.
  int GetPanelFaceOutline(int panel, double outline[8], CMat4x4& frame) const;
  int IsPointOnPanelFace(const CVector& point, int panel) const;
  int GetPanelPlane(CPlane& out, int panel) const;
  // The base elevation without a matrix; the highest point of the wall through one.
  double GetTopValue(const CMat4x4* m) const;
  // With bit 0 of the flags: whether the base elevation lies within 0.01 of one of the levels.
  int FindBuildingStoreys(const double* floors, const double* ceilings, int count, double floorOffset,
                          double ceilingOffset, int flags) const override;
  bool GetExtents(int argument, const CMat4x4& m, double extents[6]) const override;
  // The point's plan position on a bottom edge of the axis within the tolerance.
  bool HitTest(const CVector& point, double tolerance);
  double GetInclination() const;
  // 1 when the other wall starts or ends at this wall's base point, on the same base elevation.
  int SharesEndPoint(const CWall& other, int index) const;
  bool TouchesAtVertex(const CEntity& otherWall, const int* vertex) const override;
  int CountAdjacentWalls(const CEntitySet& walls, int first, int second) const override;
  // A plane point of the wall at (x, y, z) in model coordinates.
  CVector PlaneToModel(double x, double y, double z) const;
  CVector ModelToPlane(const CVector& point) const;
  bool IsUpright() const;

  // ---- Position and window tests (WallPosition.cpp)
  // The first panel's ends through the matrix and the turn of its side in the frame along it (a
  // current surface model answers for the wall); untouched with fewer than two points.
  int GetPosition(const CMat4x4* m, CVector& a, CVector& b, double& angle);
  int GetPosition(double a[3], double b[3], double& angle) const override;
  // A block placed on the first panel's face; 0 when the panel has no corners.
  int GetBlockMatrix(CMat4x4& out);
  // From the wall's plane to the model, turned about the plane's Z by the angle first.
  int GetRotatedInsertionMatrix(double angle, CMat4x4& out) const;
  // Every bottom and top point of the displayed layout projects into the rectangle.
  bool IsInsideRect(int viewOptions, const RECT& rect) const override;
  // The first axis base point, else top point, that projects into the rectangle.
  int FindPointInRect(CVector& point, const RECT& rect) const override;

  // ---- Drawing (WallDrawing.cpp)
  // Which shared tessellator a face goes through: lit faces, the two face colours, the texture
  // or the triangles handed to an export sink.
  enum class FaceFill { kPlain, kShaded, kTextured, kCapture };
  void Draw(DWORD viewOptions, const CMat4x4* m) override;
  void DrawWall(DWORD viewOptions, const CMat4x4* m);
  // With textures shown, the entity's texture or, without one, the top face's is in the document's
  // table.
  bool IsTextured(DWORD viewOptions) const override;
  // The faces of a panel of the solid, the openings of the panel cut out as holes.
  void TessellateSolidSegment(FaceFill fill, int panel);
  void TessellateAxisSegment(FaceFill fill, int panel, bool front, bool back);
  // Both sides of the axis sheet; a straight upright wall without openings as one strip.
  void DrawAxisSheet();
  // The back-face marking of the faces flagged as back faces.
  void DrawSideHighlights(DWORD viewOptions);
  // The wall as lines: outline edges and the openings' outlines.
  void DrawHighlight(DWORD viewOptions);
  void DrawEdges(DWORD viewOptions) const override;
  void DrawOutline(DWORD viewOptions, const CMat4x4* m) override;
  void DrawTriangles(DWORD viewOptions) override;
  // A gizmo just in front of the middle of the panel's face, of the layout just built.
  void DrawFaceMarker(int panel, bool solid) const;
  void DrawFaceMarkers(bool solid) const;
  // The length of every panel, then the face markers unless the wall shows them itself.
  void DrawPanelLabels(DWORD viewOptions, const CMat4x4* m);
  // Bitmaps at base points: 0 all, at the base and the top; 1 the first; 2 the second; 3 from the
  // third on, and all at the top.
  int DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const override;
  void BuildDisplayList() override;

  // ---- Exports (WallExports.cpp)
  // The wall's solid minus its openings' boxes; 0 when a clip box is given and the wall's box does
  // not touch its faces.
  int GetSectionSolid(CCSGPtr& result, const CBoundingCube* clip);
  // The colour under its style code: 6 when transparent, else 2.
  void CollectKMLStyles(CKmlStyles& styles) const override;

  // ---- Outputs (WallOutputs.cpp)
  // A face for the file outputs: its corners and the rings of the openings cut from it.
  struct OutputFace {
    std::array<CVector, 4> corners;
    std::vector<std::array<CVector, 4>> holes;
  };
  // The faces of the layout just built with the openings: per panel both sides with the openings'
  // sides as holes, bottom, top and the end caps; or one sheet per panel with the openings'
  // rectangles.
  std::vector<OutputFace> CollectOutputFaces(bool solid) const;
  int WriteKML(CKmlWriter& file, const CMat4x4* m) const override;
  // Its faces in one group of its colour, and the reveals about each opening.
  int WriteSKP(CSKP& skp, const CMat4x4* m) const override;
  // Every face, the openings cut, as triangles into the sink.
  int Tessellate(ITriangleSink& sink, DWORD viewOptions, const CMat4x4* m) override;
  // The faces through the collecting tessellator into the drawing writer's sink.
  int ExportGeometry(bim::COpenDWG* target, int options, int argument) const override;
  // A wall writes no footprint: 1.
  int WriteFootprint(bim::COpenDWG& writer, const CString& storey, int options, const CMat4x4* m) const override;
  int AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD viewOptions) const override;
  // The outline through the current GL matrices: a closed wall's two rings at the base and the top.
  void DrawToDC(CDC* dc, int mode, const CMat4x4* m) const override;

  // ---- Sun-path obstacles (WallObstacles.cpp)
  // Every face of the solid (or panel of the sheet) to the view's callback; 0 when the wall is no
  // obstacle from there.
  int ProjectAsObstacle(const ObstacleView& view, int buildArgument) override;
  // The faces from each view through that view's callback (the obstacle XML).
  int ProjectObstacles(const ObstacleView* const* views, int count) override;
  void DrawObstacles(const ObstacleView* const* views, int count) override;

  // ---- Panels (WallPanels.cpp)
  // (x, y, base elevation) of the panel's two base points, plane coordinates; writes nothing for
  // an index outside 0 … n - 1 (negative indices included) and answers 1.
  int GetPanelEndPoints(int panel, CVector& a, CVector& b) const;
  bool IsValidPanel(int panel) const;
  double GetPanelLength(int panel) const;
  double GetPanelGrossArea(int panel) const;
  double GetPanelOpeningsArea(int panel) const;
  double GetPanelArea(int panel) const;
  double GetTotalArea() const;
  double GetBaseArea() const override { return GetTotalArea(); }
  // Its parts are its panels.
  int GetPartCount() const override { return GetPanelCount(); }
  double GetPartArea(int panel) const override { return GetPanelArea(panel); }
  CVector& GetPanelNormal(CVector& out, int panel) const;
  // 1 when an opening of the width, sill elevation and height fits the panel; else 0 and the
  // message the placing tools show.
  int CheckOpeningFits(int panel, double width, double elevation, double height, CString& message) const;
  int IsOpeningWithinHeight(const CWallOpening& opening, double tolerance) const;
  // The distance to the nearest panel's axis face (DBL_MAX when none qualifies).
  double FindNearestPanel(const CVector& point, int* panel, CVector* foot, double* height);
  double ProjectSegmentOntoPanel(const CVector& a, const CVector& b, CVector& footA, CVector& footB, int& panel,
                                 double& distance);

  // ---- Relations with other walls and with points (WallRelations.cpp)
  // This wall's first or last base point is the other's first or last (x, y within 1e-8).
  bool SharesEndPointWith(const CWall& other) const;
  // Whether p and q both lie on one bottom edge of the axis within 0.001.
  bool HasBaseEdgeThrough(const CVector& p, const CVector& q);
  // Another wall overlapping this one along a shared line, over a common height: 1 with the middle
  // of the two overlapping edges.
  int KindQuery57(const CEntity& other, CVector& point) const override;
  // The points inside the body (footprint and height) to inside, the others to outside when given;
  // the number inside. Flag 0x20: none is inside.
  int SplitPointsInside(const std::vector<CVector>& points, std::vector<CVector>& inside,
                        std::vector<CVector>* outside, int flags) const;
  int CountPointsInside(const std::vector<CVector>& points) const override;
  // The points (through the matrix) above a face of the axis sheet to above, the others to
  // others; the number above.
  int SplitPointsAbove(const CMat4x4* m, const std::vector<CVector>& points, std::vector<CVector>& above,
                       std::vector<CVector>& others);
  // The panel (mode) sampled at the spacing from the base to the top, without the points inside
  // its openings when option is set; the new points are the caller's.
  int Discretize(int panel, double spacing, std::vector<CVector*>& points, CVector& normal, bool& borrowed,
                 int option) override;
  // End points, mid points and edges of the axis (not solid, or asked for) or of the solid.
  int CollectReferencePoints(void* context) const override;

  // ---- Editing (WallEditing.cpp)
  // Refused (0) when the matrix would tilt the wall; thickness and eccentricity stay.
  int Transform(const CMat4x4& m) override;
  bool Invert() override { return Reverse() != 0; }
  int Reverse();
  // Walls of one panel each; a wall of one panel gives copies of its surface models or, without
  // models, a surface over its sheet with the openings as holes. The caller owns the pieces.
  int Explode(CObArray& out) const override;
  int FixToStorey(double elevation, double height, double tolerance);
  bool AlignToLevels(double elevation, double height, double tolerance) override {
    return FixToStorey(elevation, height, tolerance) != 0;
  }
  int RemoveClosePoints(double tolerance) override;
  // A base or top vertex of the axis geometry dragged to the target.
  int MovePoint(const CVector& point, const CVector& target) override;
  // The index of the bottom or top render point equal to the point; 0 when none is.
  int FindRenderVertex(const CVector& point, int& bottom, int& top) const;
  // The wall drawn with the vertex dragged to the target, and a stippled line to it; the wall is
  // left as it was on every path.
  void DrawWithPointMoved(const CVector& point, const CVector& target, int argument, int options) const override;

 private:
  // Thickness or eccentricity: stored, handed to every opening, the geometry rebuilt when it changed.
  void AddPanelShadowInfo(IInfoTreeSink& tree, InfoTreeItem item) const;
  void TakeOnSurface(CSurface& surface) const;
  int ExplodeIntoSurfaces(CObArray& out) const;
  // Every panel through the collecting tessellator (the sheet's front only); the openings' boxes
  // freed after.
  void CaptureFaces(bool solid, const CMat4x4* m);
  bool SetCrossDimension(double& field, double value, bool (CWallOpening::*passOn)(double));
  void BuildJoins(const CMat4x4* extra);
  void TessellateFace(FaceFill fill, const CVector& c0, const CVector& c1, const CVector& c2, const CVector& c3,
                      int faceKind, const std::vector<CWallOpening*>& openings);
  void DrawSolidOutlineEdges() const;
  void FitEndToWall(const CWall& other, int p, int q, int r, int s, double s1, double s2, int u, int v,
                    const CMat4x4& m);
  void RebuildGeometry() { UpdateBoundingCube(); }
  void MarkStale() { m_surfaceModelsStale = 1; }
  void MarkStaleWhen(bool changed) {
    if (!m_surfaceModelsStale) m_surfaceModelsStale = changed ? 1 : 0;
  }
  void ReadRecord(CArchive& ar);
  void AssignBasePoints(const CWall& source) { m_points = source.m_points; }
  CMat4x4 ToPlaneMatrix() const;
  CMat4x4 FromPlaneMatrix() const;
  void SetBasePoint(int index, const CVector& model);
  void AllocateRenderArrays(int count);

  DWORD m_surfaceModelFlags = 0;
  std::vector<double> m_points;  // x, y pairs in plane coordinates
  double m_elevation = 0.0;
  CVector m_normal{0, 0, 1};
  double m_height = 3.0;
  double m_thickness = 0.1;
  double m_eccentricity = 0.0;
  CDWordArray m_openingHandles;
  std::vector<CWallOpening*> m_openings;  // borrowed: the openings are the document's
  int m_surfaceModelsStale = 1;
  double m_edgeWidth = 0.1;
  double m_rowHeight = 0.0;
  double m_maximumWidth = 0.0;
  struct SurfaceModel {
    std::unique_ptr<CSurface> surface;
    SurfaceModelLayout layout;
  };
  std::vector<SurfaceModel> m_surfaceModels;
  int m_currentSurfaceModel = -1;
  int m_topFaceTexture = 0;
};
