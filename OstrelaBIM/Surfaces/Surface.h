#pragma once
// CSurface: "Superficie", a planar polygon of the model (a floor, a slab, a wall's face) with holes
// (CShaft). The outer contour is kept as (x, y) points in the plane's own frame (the rotation that
// takes the normal to +Z) and the plane as a unit normal and a constant d (n . p = d for every
// point of the plane, which is also the local z of every vertex). Render levels, line lists,
// supports and grids are derived data the host sets or the surface rebuilds; the record holds the
// contour, the plane, the axis, the line texture, the shafts and the surface load handles.
#include <array>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "OstrelaBIM/Geometry/CSG.h"
#include "OstrelaBIM/Linear/LineSurface.h"
#include "OstrelaBIM/Linear/LoadSurface.h"
#include "OstrelaBIM/Model/Entity.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Model/EntsGroup.h"
#include "OstrelaBIM/Model/ModelChecks.h"
#include "OstrelaBIM/Model/SegmentOnSurface.h"
#include "OstrelaBIM/Surfaces/Shaft.h"
#include "OstrelaBIM/Surfaces/Spiral.h"
#include "OstrelaBIM/Surfaces/SurfaceApplicationPoint.h"
#include "OstrelaBIM/Surfaces/SurfaceCells.h"
#include "OstrelaBIM/Surfaces/SurfacePillarPoints.h"

class CLine;
class CSLoad;
class CSurfaceContainedAbacus;
class GLUtesselator;
class ITriangleSink;
struct CGradientRecord;
class CLayerTable;

// The render settings of a slab as the host hands them (SetSurfaceRenderInfo): three levels, a
// spacing and an offset; two auxiliary polylines of local (x, y) points; three colours; flags
// (bit 0: the fifth value is the offset of the line families).
struct SurfaceRenderInfo {
  double fh[5] = {0, 0, 0, 0, 0};
  int nL1Pts = 0;
  const double* pL1Pts = nullptr;
  int nL2Pts = 0;
  const double* pL2Pts = nullptr;
  short nRC[3] = {7, 7, 7};
  int nRFlags = 0;
};

// The waffle-slab parameters of SetSurfaceReticularParams.
struct SurfaceReticularParams {
  double dVal = 0.025;
  int bUsrArmPunz = 0;
  int bSimAbaco = 0;
  double dLadoMedD = 1.0;
  double dLadoMedP = 1.0;
};

// The radiant-floor parameters of SetSurfaceRadiantSurfaceParams (defaults: the default layout).
struct SurfaceRadiantParams {
  CVector pt3D;
  double dOffset = 0.1;
  double dBorderOffset = 0.05;
  double dDiam = 0.02;
  double dFctAmp = 1.0;
  short nC1 = 1;
  short nC2 = 5;
  short nRadCur = 10;
  int nFlags = 0x0C01;
  short nMaxBranchs = 2;
};

class CSurface : public CEntity, public ILoadSurface, public ISegmentOnSurface, public ISurfaceLoads {
  DECLARE_SERIAL(CSurface)

 public:
  // Kinds of surface, in the entity flag word.
  static constexpr DWORD kWaffleCells = 0x2000;
  static constexpr DWORD kBackTextureFront = 0x20000, kBackTextureBack = 0x40000;
  static constexpr DWORD kCarriedByElements = 0x2000000;
  static constexpr DWORD kTwoWayLines = 0x8000000;
  // The record version written; documents before 9 store none, before 10 make the surface
  // transparent.
  static constexpr int kRecordVersion = 3;
  static constexpr int kFirstVersionedDocument = 9;
  static constexpr int kFirstOpaqueDocument = 10;
  // The six line lists.
  enum LineList { kRibLines1, kRibLines2, kContourLines, kAuxiliaryLines, kExternalLines, kTempLines, kLineListCount };

  CSurface();
  // From world points (the document's creation record, the tools, the importers, the wall model).
  explicit CSurface(const std::vector<CVector>& points);
  // From count world points given as x, y, z triples; never more than the array holds.
  CSurface(std::span<const double> xyz, int count);
  // From local (x, y) points taken verbatim, with the plane given; below 2 points it stays empty.
  CSurface(const double* xy, int count, const CVector& normal, double d);
  CSurface(const CSurface&) = delete;
  CSurface& operator=(const CSurface&) = delete;
  ~CSurface() override;

  // ---- Persistence and copies
  void Serialize(CArchive& ar) override;
  CEntity& operator=(const CEntity& source) override;
  void Copy(const CEntity& source) override;
  // The base's (flags Synchronised, Read-only and Hidden cleared), then the three levels and the
  // first render colour of a surface.
  int CopyAttributesDetached(const CEntity& source) override;
  int GetMemorySize() const override;
  // Geometry and settings back to their defaults; the lines become dirty, the outline closed.
  virtual void Reset();

  // ---- Identity
  DWORD GetEntityType() const override { return entity_kinds::kSurface; }
  CString GetTypeName() const override { return "Superficie"; }
  int GetDrawRank(DWORD viewOptions) const { return IsDrawnSolid(viewOptions) ? 200 : 500; }
  bool IsSurface() const override { return true; }
  bool IsCalculationEntity() const override { return true; }
  bool IsGroupable() const override { return true; }
  // Level and facing up: a floor or slab the spaces measure and the transparent batch splits off.
  bool IsSurfaceKind() const override;
  bool IsClosed() const override { return true; }
  bool CanInvert() const override { return true; }
  int GetPlaneCount() const override { return 1; }

  // ---- Kinds
  bool IsPlainSurface() const { return !(m_flags & (kCarriedByElements | kTwoWayLines)); }
  bool IsTwoWayOnly() const override { return (m_flags & (kCarriedByElements | kTwoWayLines)) == kTwoWayLines; }
  bool IsSupportedTwoWay() const { return TestFlags(kCarriedByElements | kTwoWayLines); }
  bool ShowsAllLineLists() const { return TestFlags(kCarriedByElements); }
  bool HasTwoWayLines() const override { return TestFlags(kTwoWayLines); }
  bool HasCells() const { return TestFlags(kWaffleCells); }
  // A change of the two line kinds makes the lines dirty.
  void SetFlags(DWORD mask, bool on) override;

  // ---- Data
  int GetVertexCount() const;
  int GetContourCount() const { return m_nPoints; }
  const double* GetContour() const { return m_pPoints.get(); }
  const CVector& GetNormalVector() const { return m_vNormal; }
  double GetPlaneD() const { return m_dPlaneD; }
  const CVector& GetAxisOrigin() const { return m_ptAxisOrigin; }
  CVector GetAxisDirection() const override { return m_vAxisDir; }
  // The axis direction turned by pi/2 about Z: (x, y) becomes (-y, x).
  CVector GetAxisNormal() const override { return CVector(-m_vAxisDir.y, m_vAxisDir.x, 0); }
  int GetShaftsCount() const { return int(m_aShafts.size()); }
  CShaft* GetShaft(int index) const;
  int GetLineTexture() const { return m_nLineTexture; }
  double GetLineTextureFactor() const { return m_dLineTextureFactor; }
  double GetLevel(int index) const { return index == 0 ? m_dLevel1 : index == 1 ? m_dLevel2 : m_dLevel3; }
  short GetRenderColor(int index = 0) const { return m_nRenderColors[std::size_t(index & 3)]; }
  int GetRenderFlags() const { return m_nRenderFlags; }
  double GetSpacing(int family) const { return family == 0 ? m_dSpacing1 : m_dSpacing2; }
  double GetOffset(int family) const { return family == 0 ? m_dOffset1 : m_dOffset2; }
  const std::vector<CLineSurface*>& GetLineList(LineList list) const { return m_aLines[std::size_t(list)]; }
  const SurfaceReticularParams& GetReticularParams() const { return m_reticular; }
  int GetWallFace() const { return m_nWallFace; }
  CEntity* GetOwnerWall() const { return m_pOwnerWall; }
  void SetOwnerWall(CEntity* wall) { m_pOwnerWall = wall; }
  void SetWallFace(int face) { m_nWallFace = face; }

  // ---- Plane and measures
  bool GetVertex(int index, CVector& out) const override;
  int GetPointCount() const override { return GetVertexCount(); }
  bool GetPoint(int index, CVector& out) const override { return GetVertex(index, out); }
  int GetNormal(int index, CVector& out) const override;
  int GetPlane(CPlane& out, int index = 0) const override;
  int IsInPlane(const CPlane& plane) const override;
  double GetElevation() const override { return m_dPlaneD; }
  double GetPerimeter() const;
  double GetLength() const override { return GetPerimeter(); }
  double GetArea() const;
  double GetBaseArea() const override { return GetArea(); }
  double GetThickness() const override;
  double GetEccentricity() const override { return -(m_dLevel1 + m_dLevel2) / 2; }
  double GetSlope() const override;
  double GetRotationAngle() const;
  double GetOZAngle() const override { return GetRotationAngle(); }
  bool IsHorizontal() const;
  using CEntity::HasThickness;
  bool HasThickness() const { return !IsWithin(m_dLevel1, m_dLevel2, kEpsilon); }
  bool HasSteppedLevels() const { return m_dLevel1 < m_dLevel2 - kEpsilon && m_dLevel1 > m_dLevel3 + kEpsilon; }
  double GetShaftsArea() const override;
  int GetShaftCount() const override { return GetShaftsCount(); }
  bool GetShaftArea(int index, double& out) const;
  int GetShaftPointCount(int shaft) const override;
  // Never more points than `capacity`.
  int GetShaftPointsArray(int shaft, CVector* out, int capacity) const;
  int GetShaftPoints(int shaft, CVector* out) const override;
  int GetShaftPoint(int shaft, int index, CVector& out) const override;

  // ---- Plane frame
  // World to local: the rotation that takes the normal to +Z (no translation).
  CMat4x4 WorldToPlane() const;
  // Local (x, y, d) to world: the identity for a null or +Z normal.
  CMat4x4 PlaneToWorld() const;
  CVector ToLocal(const CVector& world) const;
  CVector ToWorld(double x, double y, double z) const;
  bool IsOnPlane(const CVector& world) const;

  // ---- Contour
  bool UpdateContour(const CVector* points, int count);
  void SetLocalContour(const double* xy, int count);
  // Entries (vertex i, point j) move vertex i to the local (x, y) of point j.
  bool MoveVertices(const std::vector<std::pair<int, int>>& map, const std::vector<CVector>& points);
  void DeleteContour();
  bool IsSameLocalContour(const double* xy, int count) const;
  bool IsSameContour(const std::vector<CVector>& points) const;

  // ---- Shafts
  bool AddShaft(const std::vector<CVector>& points);
  bool AddShaftFromLocalPoints(const double* xy, int count);
  void DeleteShafts();
  void RemoveInvalidShafts();

  // ---- Containment (local points inside or on the border within 0.001)
  bool ContainsPoints(const std::vector<CVector>& points) const;
  bool ContainsSegment(const CVector& p1, const CVector& p2) const;
  bool ContainsEntity(const CEntity& entity) const;
  bool SetAxisFromSegment(const CVector& p1, const CVector& p2);
  void SetAxis(const CVector& origin, const CVector& direction);

  // ---- Where a point or a segment lies (tolerance 0.001 unless given)
  // Codes of ClassifyPoint and ClassifySegment.
  enum Where : short { kOutside = 1, kInside = 2, kOnContour = 3, kOnShaft = 4 };
  // Inside the contour (even-odd) and inside no shaft.
  int IsInside2D(double x, double y) const;
  int IsOnBorder2D(double x, double y, double tolerance) const;
  int IsOnContour2D(double x, double y, double tolerance) const;
  int IsOnHoleBorder2D(double x, double y, double tolerance) const;
  int IsOnAttachedElement2D(double x, double y) const;
  int IsPointOnBorder(const CVector& p) const;
  int IsPointOnSurface(const CVector& p) const;
  int IsPointInContour(const CVector& p) const;
  bool IsDegenerate() const override;
  int ClassifyPoint(const CVector& p) const override;
  int ClassifySegment(const CVector& p1, const CVector& p2) const override;
  int IsPointInVolume(const CVector& p) const;
  // Within 1e-8 of the plane, then inside or on the border within the tolerance.
  bool ContainsPoint(const CVector& p, double tolerance) const;
  bool ContainsPoint(const CVector& p) const override { return ContainsPoint(p, 0.001); }
  // 0 off the border, 1 at a contour vertex, 2 on a contour edge, 3 at a shaft vertex, 4 on a
  // shaft edge; the unit vector into the material in `out`.
  short ComputeVectorFromBorderToInside(const CVector& p, CVector& out) const;
  short ComputeInwardVectorOnOutline(const CVector& local, const double* points, int count, CVector& out,
                                     const CMat4x4& planeToWorld) const;
  bool SegmentTouchesSurface(const CVector& p1, const CVector& p2, double tolerance) const;
  int IsSegmentOnBorder(const CVector& p1, const CVector& p2, double tolerance) const;
  int IsSlopeWithin(double limit) const;
  int SegmentCrossesSurface(const CVector& p1, const CVector& p2) const;
  bool SegmentRisesFromSurface(const CVector& p1, const CVector& p2) const;
  // What a linear element asks of its segment.
  bool TouchesSegment(const CVector& a, const CVector& b, double tolerance) const override {
    return SegmentTouchesSurface(a, b, tolerance);
  }
  bool IsSegmentOnEdge(const CVector& a, const CVector& b, double tolerance) const override {
    return IsSegmentOnBorder(a, b, tolerance) != 0;
  }
  bool IsSegmentEndOnSurface(const CVector& a, const CVector& b) const override {
    return SegmentCrossesSurface(a, b) != 0;
  }
  bool IsSegmentRisingFrom(const CVector& a, const CVector& b) const override { return SegmentRisesFromSurface(a, b); }

  // ---- Frame, edges and relations to other entities
  // Edges are numbered contour first, then each shaft's, run backwards from its closing edge.
  int GetEdge(int index, CVector& p1, CVector& p2) const;
  // Exactly `count` x, y, z triples of the contour's flat render points under the matrix.
  bool GetWorldPoints(const CMat4x4* m, double* xyz, int count);
  int GetDirection(double a[3], double b[3]) const;
  // Any of the outputs may be null.
  int GetModelInfo(double origin[3], double xAxis[3], double yAxis[3], double* spacing1, double* spacing2) const;
  int GetInteriorPoint(CVector& out) const;
  int OverlapsCoplanarSurface(const CEntity& other, CVector* point);
  int KindQuery57(const CEntity& other, CVector& point) const override;
  int Overlaps(const CEntity& other) const;
  // The axis frame placed in the world (turned by the angle above 0.001), row by row.
  int GetLocalToGlobalMatrix(double angle, double out[16]) const;
  int GetPosition(double p1[3], double p2[3], double& value) const override;
  int IsCoplanarWith(const CEntity& other) const override;
  int IsClosedBy(const CEntity& other);
  void CollectElementEndsOnSurface(CLineSurface& list, const std::vector<CEntity*>& elements) const;
  void CollectElementsEndingOnSurface(const std::vector<CEntity*>& elements, std::vector<CEntity*>& out) const;
  double GetHolesPerimeter() const;
  // An edge of one (contour or shaft) runs along an edge of the other for more than 0.001, within
  // 0.001 of it, whatever the planes of the two.
  bool IsConnectedTo(const CSurface& other) const;
  // The other surfaces among the entities connected to this one, appended; how many.
  int CollectConnectedSurfaces(const std::vector<CEntity*>& entities, std::vector<CEntity*>& out);
  int ProjectElementAxis(const CEntity& element, double p1[3], double p2[3]) const;

  // ---- Tessellation through one of the shared GLU tessellators (gradient and texture ones get
  // their polygon data; every other one the face normal)
  // The outline (order 1: last point first) with the shafts' matching outlines as holes. Nothing
  // while another shared polygon is open.
  void TessellateFace(GLUtesselator* tessellator, const CVector& normal, const CVector* points, int order);
  // The bottom face (A, facing down) and the top face (B).
  int TessellateCaps(GLUtesselator* tessellator);
  // One wall over the contour edge i-j, with the openings of shafts along that edge cut away
  // when `subtract`.
  void TessellateSideQuad(GLUtesselator* tessellator, CGradientRecord& face, int i, int j, const CVector& c0,
                          const CVector& c1, const CVector& c2, const CVector& c3, bool subtract);
  // The contour's walls and the shafts' walls facing into the shafts.
  int TessellateSides(GLUtesselator* tessellator);

  // ---- Picking: the slab's two faces when drawn solid, else the plane's outline
  bool GetExtents(int viewOptions, const CMat4x4& m, double extents[6]) const override;
  bool HitTestScreen(int viewOptions, POINT point) const override;
  // Every contour vertex projects into the rectangle.
  bool IsInsideRect(int argument, const RECT& rect) const override;
  // The first contour vertex, then shaft vertex, that projects into the rectangle.
  int FindPointInRect(CVector& point, const RECT& rect) const override;
  // The lower and upper offset of the slab's faces from the plane.
  std::pair<double, double> SolidLevels() const;
  // Snap candidates for the finder (a CFindRefPoint): end and mid points and edges.
  int CollectReferencePoints(void* context) const override;
  // Intersection snaps with another surface (along the planes' meeting line, or edge by edge in one
  // plane), with a prism's edges, or, for a bar, as the bar finds them.
  int CollectPairReferencePoints(void* context, const CEntity& other) const override;
  // The outline of the plan points at the plane, in world coordinates.
  std::vector<CVector> WorldContour() const;

  // ---- The main draw (convex plain faces as one polygon; slabs solid with their cells; flat
  // faces through the tessellator under their line lists) and the surface's place in storeys
  void Draw(DWORD viewOptions, const CMat4x4* m) override;
  // The process-wide polygon offset of surfaces (0.1 at start; a tool may change it meanwhile).
  static float& PolygonOffset();
  void ApplyPolygonOffset() const;
  // The texture or the line texture is shown.
  bool IsTextured(DWORD viewOptions) const override;
  // The first line list numbered, and with ShowsAllLineLists the second numbered and the third;
  // their points marked while the view showed markers when the display list was built.
  void DrawLines(const CMat4x4* m);
  // A stipple pattern 0 or a line width 0 keeps the current one.
  void DrawLineList(const std::vector<CLineSurface*>& list, const CMat4x4* m, short colour, WORD stipplePattern,
                    int stippleFactor, float lineWidth, bool withPoints, bool withNumbers);
  // With a first render polyline, the two line families as bands swept along the render polylines.
  void DrawLineBands(bool highlighted, bool textured, bool edges, const CMat4x4* m);
  // Flag 0x20000 lays the document's back-face texture over the face the normal points to, flag
  // 0x40000 over the other one.
  void DrawBackFaceTexture(DWORD viewOptions, const CMat4x4* m);
  // The highest point under the matrix, as GetTopZ.
  double ComputeSortDepth(const CMat4x4* m) override;
  // The display list, rebuilt when the view's markers are switched on or off too.
  void BuildDisplayList() override;
  void CacheRenderState(DWORD viewOptions) override;
  void CallDisplayList(DWORD viewOptions, const int* context) override;
  // Horizontal with flag 0x1: within 0.01 of a floor level; otherwise in a storey's band.
  int FindBuildingStoreys(const double* floors, const double* tops, int count, double floorOffset,
                          double ceilingOffset, int flags) const override;
  // The highest z under the matrix of the plan points at the plane's level; the level without one.
  double GetTopZ(const CMat4x4* m) const;

  // ---- Drawing passes other than the main draw (solid form: the slab between its levels; flat
  // form: the outline at the plane)
  // The outline pass: the outlines of the contour and the shafts, the lines in the flat form.
  void DrawOutline(DWORD viewOptions, const CMat4x4* m) override;
  // The selection outline: the contour and the shafts on the plane, the ribs' chords when flat,
  // the cells' outlines; nothing for a block's slab drawn solid.
  void DrawEdges(DWORD viewOptions) const override;
  // The selection fill: the faces in the current colour.
  void DrawFaces(DWORD viewOptions) const override;
  // Picking and hidden-line edges: the outlines in the current colour.
  void DrawEdgesPlain(DWORD viewOptions);
  void DrawForPicking(DWORD viewOptions) override { DrawEdgesPlain(viewOptions | kViewSolid); }
  // The depth pass of hidden-line drawing: the faces in the current colour.
  void DrawFacesPlain(DWORD viewOptions);
  // Mode 0 all vertices, 1 the first, 2 the second, 3 the third to the last, of the contour and
  // of every shaft of more than two.
  int DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const override;
  int DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4* m) override;
  void UpdateDisplayList() override;
  // A tool dragging the vertex at the point (1e-8, contour first, then each shaft) to the target:
  // the surface drawn half transparent with the vertex where the target lands on the plane (a
  // triangle's plane follows it), and a dotted line from there to an off-plane target. The
  // landing point to `out`; false, with nothing drawn, when no vertex is there.
  bool DrawVertexDragPreview(const CVector& vertex, const CVector& target, CVector& out, DWORD viewOptions);
  void DrawWithPointMoved(const CVector& point, const CVector& target, int argument, int options) const override;
  // A convex plate without holes, thickness, lines or special styles joins the batched triangles.
  bool IsFaceLike() const override;
  void EmitTriangles() const override;

  // ---- Outputs
  void DrawToDC(CDC* dc, int mode, const CMat4x4* m) const override;
  int WriteSKP(CSKP& skp, const CMat4x4* m) const override;
  int WriteKML(CKmlWriter& file, const CMat4x4* m) const override;
  void CollectKMLStyles(CKmlStyles& styles) const override;
  // The faces as triangles to the drawing writer behind the output tessellator; a radiant floor
  // drawn solid sends its pipes' faces instead.
  int ExportToDrawing(ITriangleSink& writer, DWORD viewOptions, const CMat4x4* m);
  // Which footprint a drawing should get of a surface is not settled: it writes none. 1.
  int WriteFootprint(bim::COpenDWG& /*writer*/, const CString& /*storey*/, int /*options*/,
                     const CMat4x4* /*m*/) const override {
    return 1;
  }
  int AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD viewOptions) const override;
  // As an obstacle of the sun-path chart: the slab's bottom, top and side faces when it is drawn
  // solid, else its face on the plane; holes leave no gap in an obstacle.
  int ProjectAsObstacle(const ObstacleView& view, int argument) override;
  void DrawObstacles(const ObstacleView* const* views, int count) override;
  int ProjectObstacles(const ObstacleView* const* views, int count) override;

  // ---- Transforms, clean-up and vertex editing (each change refreshes the lines, the temporary
  // points and the box)
  // 0 below three vertices.
  int Transform(const CMat4x4& m) override;
  // The other side up: the vertices run backwards from the first, the normal turns round.
  bool Invert() override;
  // The entity sheet, with the radiant floor's page when there is a pipe layout; on OK the layout
  // takes the page's values and is generated again.
  bool EditProperties(int colourArgument) override;
  // The new contour count; an outline that would keep fewer than three points stays as it was.
  int RemoveClosePoints(double precision) override;
  // Flag 0x1 removes close points, 0x2 the vertices where the outline runs straight on; 1 when an
  // outline changed.
  int EnhanceGeometry(int flags, double precision);
  int Explode(CObArray& out) const override { return ExplodeToFaces(out); }
  int ExplodeToFaces(CObArray& out) const;
  // Faces of the surface with its attributes: one for a plain triangle or quadrilateral.
  int AddFaces(CObArray& out) const;
  // One two-point line per segment of each line of the list; the number of lines in the list.
  int AddLineListLines(const std::vector<CLineSurface*>& list, CObArray& out) const;
  int CollectEdgeLines(CObArray& out) const override { return CollectEdges(out); }
  int CollectEdges(CObArray& out) const;
  // A horizontal surface within the tolerance of the floor level moves onto it.
  int FixBuildingElement(double level, double height, double tolerance);
  bool AlignToLevels(double elevation, double height, double tolerance) override {
    return FixBuildingElement(elevation, height, tolerance) != 0;
  }
  int TrimByPolyline(const CTrimCut& cut, CObArray& pieces) const override;
  // The outer contour into a union of coplanar polygons, in the surface's own plane.
  int AddToCoplanarUnion(C2DPolygonUnion& polygonUnion) const override;
  // A new outer contour of (x, y) pairs in the surface's plane; 0 below three points.
  int SetFrom2DPoints(const double* points, int count) override;
  // The point on the plane: straight down or up, or along the normal, as the projection mode and
  // Shift say.
  CVector& ProjectToPlane(CVector& out, const CVector& p) const;
  int MovePoint(const CVector& from, const CVector& to) override { return MoveGrip(from, to); }
  int MoveGrip(const CVector& from, const CVector& to);
  int CanDeleteGrip(const CVector& p) const;
  // 0 when the vertex stays (none there, the shaft kept by the user's No, too few vertices left).
  int DeleteGrip(const CVector& p);
  int CanInsertGrip(const CVector&) const { return 1; }
  int InsertGrip(const CVector& p, CVector* inserted = nullptr, int* index = nullptr);

  // ---- Information, projection, shading and slab queries
  InfoTreeItem GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const override;
  // The five groups of lines under the parent.
  void AddModelLinesInfo(IInfoTreeSink& tree, InfoTreeItem parent) const;
  // The normal 60 to 120 degrees off the vertical.
  bool IsVertical() const;
  // The slab between its levels with the shafts' prisms taken away, appended to the list; false
  // without thickness, when the box given is not touched, or when nothing is left.
  bool AddCSGSolid(std::vector<CCSGPtr>& solids, const CBoundingCube* box, const CMat4x4* m);
  // Into the plane, then the line axis onto X; row by row.
  bool GetXAxesAlignMatrix(double out[16]) const;
  // The points in the surface's shadow (m takes the world to a frame whose Z points away from
  // the sun) to `shaded`, the others to `lit`; the number shaded.
  int SplitPointsByShadow(const CMat4x4& m, const std::vector<CVector>& points, std::vector<CVector>& shaded,
                          std::vector<CVector>& lit);
  // Nearer than the distance to an edge of the contour whose foot lies on it within the tolerance.
  bool IsPointNearContour(double x, double y, double distance, double tolerance) const;
  double GetNetArea() const { return GetArea() - GetShaftsArea(); }

  // ---- Render points (the entity's render arrays)
  // The contour at the plane in the flat array; the vertex count.
  int UpdateVertices(const CMat4x4* m);
  // The contour at d + the lower and d + the upper level in the base and top arrays, the stored
  // contour first turned counter-clockwise; the vertex count.
  int BuildRenderPoints(const CMat4x4* m);
  int BuildRenderArrays() override { return BuildRenderPoints(nullptr); }
  int BuildContour() override { return UpdateVertices(nullptr); }
  // A slab with thickness has its top ring apart from the bottom one.
  bool HasTopOutline() const override { return HasThickness(); }
  int UpdateVerticesWithHoles(const CMat4x4* m);
  int UpdateSolidArrays(const CMat4x4* m);
  const CVector* GetFlatOutline() const { return m_contour.get(); }
  void UpdateBoundingCube() override;

  // ---- Render settings
  int SetRenderInfo(const SurfaceRenderInfo& info);
  bool IsSameRenderInfo(const SurfaceRenderInfo& info) const;
  bool IsRenderable() const;
  int ClearRenderInfo();
  bool CleanRenderInfo() override { return ClearRenderInfo() != 0; }
  void DeleteRenderPolylines();
  void SetRenderLevels(double l1, double l2, double l3);
  void SetRenderColors(short c1, short c2, short c3);
  void SetColor(short color) override;
  void SetLineTexture(int texture) { m_nLineTexture = texture; }
  void SetLineTextureFactor(double factor) { m_dLineTextureFactor = factor; }
  int GetRenderPolylineCount(int index) const { return index == 0 ? m_nRenderPts1 : m_nRenderPts2; }
  const double* GetRenderPolyline(int index) const { return (index == 0 ? m_pRenderPts1 : m_pRenderPts2).get(); }

  // ---- Radiant floor (the layout covers the outer contour and is generated again after every
  // change of it)
  int SetRadiantParams(const SurfaceRadiantParams& params);
  bool IsSameRadiantParams(const SurfaceRadiantParams& params) const;
  int RegenerateRadiantLayout();
  int GenerateDefaultPipeLayout(const CVector& point);
  int GetRadiantPointsCount() const;
  // Nothing is written unless max is the number of points; false without a layout.
  bool GetRadiantPoints(double* points, int max, int* colourChangeIndex, double* normal, double* d) const;
  const CSpiral* GetRadiantLayout() const { return m_pSpiral.get(); }
  // The layout's colours in the document's colour table; 1 and 150 without one.
  void GetRadiantColourIndexes(short& supply, short& back) const;

  // ---- Waffle slab
  bool IsSameReticularParams(const SurfaceReticularParams& params) const;
  void SetReticularParams(const SurfaceReticularParams& params);
  // The coffer parameters of the cells; whether they changed (the lines become dirty then).
  bool SetCellInfo(double auxiliary, double zone, double depth, int countA, int countB, int hollow);
  const CSurfaceCellsTable& GetCellsTable() const { return m_cells; }
  int GetCellsCount() const { return m_cells.GetCellCount(); }
  // 0 for a cell past the end.
  // 0 past the last cell; else the cell's geometry answer (1).
  int GetCellGeometry(int cell, double* points, int* counts, int capacity) const;
  int GetCoffersCount(int cell) const;
  int GetCoffer3D(int cell, int coffer, double* out, int capacity) const;
  // Inside, off the border by the tolerance, and 0.15 or more from every support axis of the cells.
  virtual bool IsPointInCellZone(double x, double y, double tolerance) const;
  // Every point of the zone passes IsPointInCellZone at the tolerance (a conservative test).
  bool IsCellZoneClear(const std::array<CVector, 4>& zone, double tolerance) const;
  // The plan rectangle whose sides lie on grid lines through the axis origin and that holds the
  // contour: its lengths along and across the axis and, when asked, its corners (8 doubles).
  void GetPlanRectangle(double& l1, double& l2, double* corners) const;
  // The coffers' crossings (flag 0x20000) added to the lines.
  static void AddCofferCrossings(const CSurfaceCellsTable& cells, const std::vector<CLineSurface*>& list);

  // ---- Surface loads and contained entities (handles, with the objects cached)
  bool AddSurfaceLoad(CEntity* load);
  // A load that names this surface lists its handle; its object is bound by the next relinking.
  void AddSurfaceLoad(int loadHandle) override;
  const std::vector<CLineSurface*>& GetLongitudinalLines() const override { return m_aLines[kRibLines1]; }
  bool ContainsLocalPoint(double x, double y) const override { return IsInsideOrOnBorder(x, y); }
  // The axis frame (origin at the axis origin, X along the axis, Z along the normal) placed in the
  // world, turned first about Z by the angle when it is above 0.001.
  bool GetPlacementMatrix(double angle, CMat4x4& out) const override;
  bool RemoveSurfaceLoad(int handle);
  int FindSurfaceLoad(int handle) const;
  int GetSurfaceLoadsCount() const { return int(m_aLoadHandles.size()); }
  int GetSurfaceLoadHandle(int index) const { return m_aLoadHandles.at(std::size_t(index)); }
  // The model check's view of the loads it lists: it takes as its own a surface load naming it.
  int GetLoadCount() const override { return GetSurfaceLoadsCount(); }
  int GetLoadHandle(int index) const override { return GetSurfaceLoadHandle(index); }
  bool AcceptsLoad(const CEntity* load) const override;
  void ClearSurfaceLoads();
  void RelinkSurfaceLoads(const IEntityFinder& layers);
  bool AddContained(CEntity* entity);
  bool RemoveContained(int handle);
  // A contained entity going away: its pointer is dropped, its handle kept.
  void RemoveContainedPointer(const CEntity* entity);
  // 1 when the plan point lies within the tolerance of a drop panel's outline, inside one, or
  // either.
  int IsPointOnAbacusBorder(double x, double y, double tolerance) const;
  int IsPointInAbacus(double x, double y) const;
  int IsPointInOrOnAbacus(double x, double y, double tolerance) const;
  // The support lines' crossings with drop panels on the slab's border where no rib or border
  // line has a point; their number. Then their world points, up to maximum triples; 1.
  int ComputeAbacusLinesIntersections();
  int GetAbacusLinesIntersections(double* out, int maximum);
  // The drop panels' outline crossings (flag 0x10000) added to the lines.
  void AddDropPanelCrossings(const std::vector<CLineSurface*>& list) const;
  const CSurfacePillarPointsTable& GetPillarPoints() const { return m_pillarPoints; }
  // The automation's pillar points: 0 past the end; the plan position, or the node id with up to
  // `count` element handles (`count` then the number copied), and 1.
  int GetPillarPointsCount() const { return m_pillarPoints.GetCount(); }
  int GetPillarPointPosition(int index, double& x, double& y) const;
  int GetPillarPointAt(int index, int& nodeId, int* handles, int* count) const;
  // New automatic drop panels around the pillar points into `created` (not yet in the model), the
  // old automatic ones into `removed`; 0 (groups untouched) without cells or pillars.
  int GenerateAutomaticAbaci(CEntsGroup& removed, CEntsGroup& created);
  // On a slab of 0.2 or more and with the flag, the half-widths grow to cover the sections of the
  // pillar's elements with a margin of twice the thickness less the cover.
  int EnlargeAbacusForPillar(const CSurfacePillarPoint& pillar, const CVector& axis1, const CVector& axis2,
                             double cover, double h, bool bySection, double& m1, double& m2) const;
  // A panel edge along one axis at d: on a rib axis or a coffer line beyond max(m, |a|), or at the
  // slab's edge (dist) when that line falls within half a spacing of it.
  static double SnapAbacusEdge(double d, double dist, double m, double a, double s, double n, double w);
  // The application lines through a world point of the slab; their point counts.
  int ComputeApplicationPoint(const CVector& point, int& count1, int& count2, int flags);
  int GetApplicationPoint(double* buffer1, int* ids1, int max1, double* buffer2, int* ids2, int max2);
  int FindContained(int handle) const;
  int GetContainedCount() const { return int(m_aContainedHandles.size()); }
  int GetContainedHandle(int index) const { return m_aContainedHandles.at(std::size_t(index)); }
  void ClearContained();
  void RelinkContained(const IEntityFinder& layers);
  int UpdateRelationships(const IEntityFinder& layers);
  int GetLinkedHandles(std::vector<int>& out) const;
  int RemapHandles(const std::map<int, int>& handles) override;
  void GetContainedHandles(std::vector<int>& handles) const override { handles = m_aContainedHandles; }
  bool TakeContained(CEntity& entity) override { return AddContained(&entity); }
  bool DropContained(int handle) override { return RemoveContained(handle); }
  const std::vector<CSLoad*>& GetSurfaceLoads() const { return m_aLoads; }
  const std::vector<CEntity*>& GetContained() const { return m_aContained; }

  // ---- Lines
  bool IsLinesDirty() const { return m_bLinesDirty != 0; }
  void SetLinesDirty(bool dirty = true) { m_bLinesDirty = dirty ? 1 : 0; }
  void DeleteLineList(std::vector<CLineSurface*>& list);
  void DeleteAllLines();
  int GetLinesMemorySize(const std::vector<CLineSurface*>& list) const;
  double GetLinesThetaAngle() const { return m_dLinesTheta; }

  // The family of lines along dir through origin + offset * step and its steps of spacing both
  // ways, each clipped to the surface; false below three vertices or without a spacing.
  bool BuildLineFamily(std::vector<CLineSurface*>& list, const CVector& origin, const CVector& dir,
                       const CVector& step, double spacing, double offset, double minLength, bool oneWay);
  // The line through p along dir with its crossings of the outlines, appended when long enough;
  // whether it was appended (which ends the stepping of its family).
  bool AddClippedLine(const CVector& p, const CVector& dir, std::vector<CLineSurface*>& list, double minLength,
                      bool oneWay);
  // The crossings of the line from p - 2000 dir to q + 2000 dir with the contour and the shafts.
  void ComputeLineCrossings(const CVector& p, const CVector& q, CLineSurface& line, const CVector& dir) const;
  void AddContourCrossings(const CVector& p, const CVector& q, CLineSurface& line, const CVector& dir, bool oneWay);
  void AddSupportCrossings(CLineSurface& line, const CVector& start, const CVector& end, const CVector& dir,
                           DWORD flags, bool oneWay) override;
  // Keeps the runs of each line whose pieces lie inside or on the border.
  bool ClipLinesToSurface(std::vector<CLineSurface*>& list);
  static void AddListCrossings(const std::vector<CLineSurface*>& a, const std::vector<CLineSurface*>& b);
  // The straight runs of the outer contour and of the shafts, crossed with each other and with the
  // supports, kept where they lie on the surface.
  bool BuildBorderLines(std::vector<CLineSurface*>& list);
  // One line per maximal straight run of the polygon, its world-smaller end first.
  static void AddStraightRuns(const double* points, int count, const CMat4x4& toWorld,
                              std::vector<CLineSurface*>& list);
  // A line (flags 0x40000) along each support, or along its displaced axis for the cells.
  void BuildSupportLines(std::vector<CLineSurface*>& list, bool forCells);
  static void SnapLinesToBorder(const std::vector<CLineSurface*>& border, const std::vector<CLineSurface*>& lines,
                                double tolerance);
  static void InsertPointsOnLines(const CLineSurface& points, const std::vector<CLineSurface*>& list);
  static void RemoveLongGapLines(std::vector<CLineSurface*>& list, double maxGap);
  static void SplitOverlapsAll(std::vector<CLineSurface*>& a, const std::vector<CLineSurface*>& b);
  static bool SplitFirstOverlap(std::vector<CLineSurface*>& a, std::size_t& position,
                                const std::vector<CLineSurface*>& b);
  static void RemoveLinesAtAngle(std::vector<CLineSurface*>& a, const std::vector<CLineSurface*>& b, double angle);
  static bool RemoveFirstLineAtAngle(std::vector<CLineSurface*>& a, std::size_t& position,
                                     const std::vector<CLineSurface*>& b, double angle);
  // Whether the angle between qEnd - q and pEnd - p is larger than the limit.
  static bool IsAngleBeyond(const CVector& q, const CVector& qEnd, const CVector& p, const CVector& pEnd,
                            double angle);
  static void CompactLines(const std::vector<CLineSurface*>& list);
  void RemoveMarkedBorderPoints();
  // Lines from each point to its nearest (at most 15, within a grid cell's diagonal) points of the
  // first three lists that it can reach without crossing a line or a support.
  bool LinkPointsToLines(const CLineSurface& points, std::vector<CLineSurface*>& out);
  bool IsLinkClear(const CVector& p, const CVector& q, const std::vector<const CLineSurface*>& lines) const;
  static bool IsPointInArray(const std::vector<CVector>& points, const CVector& p);
  // The point loads' points on the first three lists.
  void InsertLoadPoints();
  static bool AddBuiltLine(const CLineSurface& a, const CLineSurfacePt& p, std::vector<CLineSurface*>& list);
  static bool AddBuiltLineEx(const CLineSurface& a, const CLineSurfacePt& p, std::vector<CLineSurface*>& list);
  // Every list from the contour, the shafts, the axis, the spacings, the supports and the point
  // loads when the lines are dirty; whether the families could be built.
  bool RebuildLines(bool updateDisplay);
  // Each makes the lines dirty when a value moves by more than 1e-8.
  void SetSpacings(double s1, double s2);
  void SetOffsets(double o1, double o2);
  // Any of the first five lists has a line.
  bool HasLines() const;
  // Whether the changed or new entity makes the lines dirty (they are marked when it does).
  bool OnEntityChanged(const CEntity& entity);
  int AddToGroup(CEntsGroup& group);
  int AddToGroupIfBordered(CEntsGroup& group);
  // The temporary family in the sixth list, cut by dCut at both ends; its line count (0 when the
  // family cannot be built).
  int ComputeTempLines(const CVector& vDir, double dSep, double dOffset, double dCut, int nFlags);
  // The links of a point on the surface into the sixth list.
  bool BuildPointLoadLines(const CVector& p);
  // The border lines of both surfaces take the points of the other's that lie on them (marked).
  void JoinBorderLines(int options, CSurface& other);

  // ---- Supports (the two-point elements lying on the surface) and support points
  void CollectSupports();
  bool RemoveSupport(int handle);
  bool HasSupport(int handle) const;
  bool IsInSupports(int handle) const;
  void GetSupports(CEntsGroup& out) const;
  const CLineSurface& GetSupportPoints() const { return m_supportPoints; }
  // The ends of the entities that lie on the surface, each with its entity's handle.
  int ComputeSupportPoints(CLineSurface& out, const std::vector<CEntity*>& entities) const;
  // A two-point element with distinct ends whose segment touches the surface (0.001).
  bool LiesOnSurface(const CEntity& element) const;
  // The supporting two-point elements the lines meet (filled when the lines are rebuilt).
  const CEntsGroup& GetSupports() const { return m_supports; }
  bool IsPointOnSupport(double x, double y) const;
  // The angle, about the segment, of the in-plane perpendicular: 0 on a horizontal surface.
  int ComputeSegmentThetaAngle(const CVector& p1, const CVector& p2, double& theta) const;
  double ComputeLinesThetaAngle() const;

  // ---- The analysis's view of the lines (types 0 to 4: ribs along, ribs across, border, links,
  // temporary; any other type the first)
  const std::vector<CLineSurface*>& GetLinesOfType(int type) const;
  // The world position of every point of the list.
  void RefreshLinePoints(const std::vector<CLineSurface*>& list) const;
  // Starts handing out the lines of the type; their number and the most points of one.
  int BeginExtractLines(int type, int& maximum);
  // The next line's points (x, y, z), ids and node indexes; 0 after the last.
  int GetNextLine(int type, double* points, int* ids, int* secondIds, int maximum);
  // One node per place on the rib lines (0.001), linked to its neighbours along them, numbered for a
  // small bandwidth into each node's first points (nAux); the bandwidth, -1 without nodes or links.
  int SortLinesNodes();
  // The points before and after the plan point on every line of the list that holds it.
  int CollectAdjacentLinePoints(const std::vector<CLineSurface*>& list, const CVector& p,
                                std::vector<CLineSurfacePt*>& out) const;
  int CollectLinkedLinePoints(const CVector& world, std::vector<CLineSurfacePt*>& out) const;
  // In the ribs along, the ribs across, then the border lines.
  CLineSurfacePt* FindLinePointAt(double x, double y, double tolerance) const;
  // Rib line index of the first family when it starts or ends at the element: its world ends from
  // the element's end, and the distances from there to where the element's footprint crosses it
  // (left alone when it does not).
  bool GetExtremeLineInfo(const CLine& element, int index, CVector& start, CVector& end, double& d1,
                          double& d2) const;

  // ---- Grids of sample points (the two temporary point sets)
  // The grid at the spacing, cached, appended to `out` (the surface keeps owning the points;
  // status 1 says so); the size of `out`, 0 below three vertices.
  int ComputeGridPoints(double spacing, std::vector<CVector*>& out, CVector& normal, int& status);
  int Discretize(int mode, double spacing, std::vector<CVector*>& points, CVector& normal, bool& borrowed,
                 int option) override;
  int ComputeHoleGridPoints(double spacing, std::vector<CVector*>& out, int& status);
  int ComputeHoleGridPointsAt(int hole, double spacing, std::vector<CVector*>& out, int& status);
  // Hands the cached grid to the caller, who then owns the points.
  void TakeGridPoints(std::vector<CVector*>& out);
  void ResetGridCaches();
  void ClearGridCaches();
  void ClearGridPoints() { m_aTempPoints1.clear(); }
  void ClearHoleGridPoints() { m_aTempPoints2.clear(); }
  void DeleteTempPoints();
  void InvalidateTempPoints();
  std::vector<CVector> ExtentPoints(DWORD viewOptions, const CMat4x4& m) const;
  // Plan points at the plane's level plus the offset, in world coordinates.
  std::vector<CVector> WorldOutline(const double* xy, int count, double level) const;

 private:
  void InitFromWorldPoints(const CVector* points, int count);
  // The members operator= and Copy share.
  void CopySurface(const CSurface& source);
  // Both render arrays of count points, kept when they already hold as many.
  void EnsureRenderArrays(int count, bool solid);
  bool IsInsideOrOnBorder(double x, double y) const;
  // The local plan ends of a two-point linear element.
  bool GetSupportSegment(const CEntity* support, CVector& a, CVector& b) const;
  bool IsSimplyDrawn(DWORD viewOptions) const;
  // The outlines of the slab and its shafts at both levels, or of the face and its shafts at the
  // plane, through the matrix.
  void DrawSolidOutlines(const CMat4x4* m);
  void DrawFlatOutlines(const CMat4x4* m);
  // The segments of a line list at the plane, through the matrix, in the current colour.
  void DrawRibAxes(LineList list, const CMat4x4* m);
  // The ribs of both families swept with the first profile through the tessellator, no colour set.
  void DrawRibSolids(GLUtesselator* tessellator);
  bool HasRibProfile() const { return m_nRenderPts1 > 0 && m_pRenderPts1; }
  // The ribs on the device context: solid, each swept with the first profile as its two projected
  // outlines; flat, their segments.
  void DrawRibsToDC(CDC& dc, bool solid, const CMat4x4* m) const;
  // The pipe layout's cylinders and bends as temporary entities in the layer's colours.
  std::vector<std::unique_ptr<CEntity>> MakePipeEntities() const;
  // The slab's faces (with the coffers of its cells) or the plane's face to the projection.
  void AddFacesToProjection(IHiddenLineProjector& projector, const CMat4x4* m) const;
  // The pipe layout, in one colour (an RGB word) instead of its own two unless that is -1.
  void DrawPipes(bool solid, const CMat4x4* m, int singleColour) const;
  // In the associated document's single colour when it has one.
  void DrawPipeLayout(DWORD viewOptions, const CMat4x4* m);
  void DrawSolid(DWORD viewOptions, const CMat4x4* m, bool edges);
  void DrawFlat(DWORD viewOptions, const CMat4x4* m, bool edges);
  // Panels that share a pillar or overlap become their union.
  std::vector<CSurfaceContainedAbacus*> MergeAbaci(const std::vector<CSurfaceContainedAbacus*>& made) const;
  // Each panel the outline splits gives way to its pieces that matter; whether any was split.
  bool ClipAbaciToOutline(std::vector<CSurfaceContainedAbacus*>& panels, const double* points, int count) const;
  // The lines, the temporary points and the box after an edit.
  void RefreshAfterEdit();
  // The grid node nearest the first contour point that lies inside, for a piece cut off.
  void PlaceAxisOriginInside();
  // Consecutive pieces whose midpoints are kept make one line each; the old lines are deleted.
  static void KeepPieces(std::vector<CLineSurface*>& list, const std::function<bool(const CVector&)>& keeps);
  // The lines cut where they run through a coffer of the cells spread over each whole cell.
  void CutLinesAtCoffers(std::vector<CLineSurface*>& list) const;
  // The cells over the support axes, their coffers at the slab's lower level (at the plane for a
  // flat slab).
  void BuildCells();
  // Steps 5 to 14 of the rebuild, on a two-way surface whose first family was built.
  void ConnectLineLists();
  void LoadVersionGates(int documentVersion);
  // The colour index as the owner resolves it (by layer, by block).
  short OwnerColour(short index) const;

  // 1 to 5: the outer contour and the plane.
  int m_nPoints = 0;
  std::unique_ptr<double[]> m_pPoints;
  CVector m_vNormal{0, 0, 1};
  double m_dPlaneD = 0;
  std::vector<std::unique_ptr<CShaft>> m_aShafts;
  // 6 to 9: the line axes and the line texture.
  CVector m_ptAxisOrigin{0, 0, 0};
  CVector m_vAxisDir{1, 0, 0};
  int m_nLineTexture = 0;
  double m_dLineTextureFactor = 1.0;
  // 10 to 13: loads and contained entities, by handle; the objects are not owned.
  std::vector<int> m_aLoadHandles;
  std::vector<CSLoad*> m_aLoads;
  std::vector<int> m_aContainedHandles;
  std::vector<CEntity*> m_aContained;
  // 15 to 23: render settings.
  double m_dLevel1 = 0, m_dLevel2 = 0, m_dLevel3 = 0;
  int m_nRenderPts1 = 0, m_nRenderPts2 = 0;
  std::unique_ptr<double[]> m_pRenderPts1, m_pRenderPts2;
  std::array<short, 4> m_nRenderColors{7, 7, 7, 7};
  int m_nRenderFlags = 0;
  // 24 to 34: line families.
  double m_dLinesTheta = 0;
  int m_bLinesDirty = 0;
  double m_dSpacing1 = 0, m_dSpacing2 = 0;
  double m_dOffset1 = 0, m_dOffset2 = 0;
  std::array<std::vector<CLineSurface*>, kLineListCount> m_aLines;
  CEntsGroup m_supports;
  CLineSurface m_supportPoints;
  std::vector<CLineSurface*> m_aCellLines;
  // 35 to 39: waffle slab.
  SurfaceReticularParams m_reticular;
  CSurfaceCellsTable m_cells;
  CSurfacePillarPointsTable m_pillarPoints;
  CSurfaceApplicationPoint m_applicationPoint;
  // 41 to 45: drawing state, extraction cursor, the wall it models.
  BYTE m_bDrawToggle = 0;
  int m_nExtractIndex = 0;
  CEntity* m_pOwnerWall = nullptr;
  int m_nWallFace = -1;
  // 46 to 50: the grids of sample points over the surface and over its holes, with their spacings.
  std::vector<std::unique_ptr<CVector>> m_aTempPoints1;
  std::vector<std::unique_ptr<CVector>> m_aTempPoints2;
  double m_dTempPoints1Key = -1.0;
  double m_dTempPoints2Key = -1.0;
  CLineSurface m_dropPanelPoints;
  std::unique_ptr<CSpiral> m_pSpiral;  // the radiant floor's pipe layout
  CLineSurface m_abacusLineCrossings;

};
