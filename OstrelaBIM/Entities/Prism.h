#pragma once
// CPrism: "Prisma", the model's extruded polygon. A base polygon of 2D points in its own system
// (Z along the normal, X by the arbitrary-axis rule) at the elevation, extruded by the height
// (negative: against the normal), with an optional stack of strata drawn from the base upwards.
// Strata live only in memory: the record, shared with other readers, holds none.
#include <vector>

#include "OstrelaBIM/Geometry/CSG.h"
#include "OstrelaBIM/Model/Entity.h"

struct CTrimCut;

class CPrism : public CEntity {
  DECLARE_SERIAL(CPrism)

 public:
  static constexpr DWORD kClosed = 0x10000000;
  // Files before this document version hold the base as an array of vector objects.
  static constexpr int kRawPointsVersion = 3;
  // Check messages: coincident vertices, crossing edges.
  static constexpr UINT kCoincidentVertices = 13039, kCrossingEdges = 13040;

  struct Stratum {
    double thickness = 0;
    short colour = 0;
    int texture = 0;
    double textureFactor = 0;
  };

  CPrism();
  // 2D points relative to the origin in the frame of the normal (the bars' constructor).
  CPrism(const CVector& origin, const double* points, int count, const CVector& normal, double height);
  // World points of a planar base; its normal faces upwards (flat within 0.001: +Z).
  CPrism(const std::vector<CVector>& points, bool closed, double height);
  // Base in the world plane z = elevation.
  CPrism(const double* points, int count, double elevation, double height);
  // Without the strata; moved by m unless it is the identity.
  CPrism(const CPrism& source, const CMat4x4& m);
  ~CPrism() override;

  // ---- Data
  int GetVertexCount() const { return int(m_points.size() / 2); }
  const double* GetBase() const { return m_points.data(); }
  const CVector& GetNormalRef() const { return m_normal; }
  double GetElevation() const override { return m_elevation; }
  double GetHeight() const override { return m_height; }
  using CEntity::HasThickness;
  bool HasThickness() const { return !IsNearZero(m_height); }
  const std::vector<Stratum>& GetStrata() const { return m_strata; }
  void SetStrata(std::vector<Stratum> strata) { m_strata = std::move(strata); }
  void FreeStrata() { m_strata.clear(); }
  // Same colour, vertex count, levels and normal within 1e-8, vertices within 0.001.
  bool IsEqual(const CEntity& other) const;

  // ---- Geometry
  // The base and top polygons under m, in world coordinates, the base the lower end along the
  // normal; counter-clockwise unless keepOrder. The vertex count.
  int BuildRenderPoints(const CMat4x4* m, bool keepOrder = false);
  void SetBasePoints(const double* points, int count);
  // The caller's count of points; the buffer takes that size.
  void SetParams(const CVector& normal, double elevation, double height, const double* points, int count,
                 std::vector<Stratum> strata);
  void SetFromWorldPoints(const CVector* points, int count);
  // The geometry alone: neither the box nor the display list is touched (an evaluation inside a
  // block's drawing may not compile lists).
  void SetShape(const CVector& normal, double elevation, double height, std::vector<double> points);
  double GetArea() const;
  // The normal, its azimuth atan2(ny, nx) (pi/2 for an upward normal) and its tilt from the
  // vertical (negative for a downward normal), in radians. Returns 1.
  int GetOrientation(CVector& normal, double& azimuth, double& tilt) const;
  double GetAbsVolume() const { return GetBaseArea() * std::abs(m_height); }
  double GetSurfaceArea() const { return GetFacesAreaByInclination(0, kPi); }
  // Faces whose outward normal makes an angle with +Z within [low, high].
  double GetFacesAreaByInclination(double low, double high) const;
  bool CanRemoveVertex(const CVector& point) const;
  // The vertex within 0.001 of the point, removed; its index, -1 when none.
  virtual int RemoveVertex(const CVector& point);
  // Before the vertex within 0.001, the midpoint of the edge that ends there: its index, -1 (and
  // nothing added) when no vertex matched.
  virtual int InsertVertex(const CVector& point);
  bool IsPointInside(const CVector& point) const;
  bool ContainsPoint(const CVector& point) const override { return IsPointInside(point); }
  int CountPointsInside(const std::vector<CVector>& points) const override {
    return ClassifyPoints(points, nullptr, nullptr);
  }
  // Each point to the inside or the outside list (either may be null); the count inside. An
  // upright prism takes points up to 0.01 beyond its levels.
  int ClassifyPoints(const std::vector<CVector>& points, std::vector<const CVector*>* inside,
                     std::vector<const CVector*>* outside) const;
  // 1 when valid; else the world point of the last failing check and its message.
  int CheckGeometry(double tolerance, CVector& point, UINT& message) const;
  // A vertex closer to another element's vertex or edge than a project allows.
  struct DistanceFinding {
    const CEntity* other;
    CVector point;
    CString text;  // "EG04..." or "EG05...", the distance in millimetres
  };
  // 0 (and a finding) when |p - q| lies in [low, high] (1e-8 included); else 1.
  int CheckVertexDistance(const CVector& p, const CVector& q, const CEntity& other, double low, double high,
                          std::vector<DistanceFinding>& findings) const;
  // The same for the foot of p on the edge a-b, taken within the edge widened by low / 2.
  int CheckEdgeDistance(const CVector& p, const CVector& a, const CVector& b, const CEntity& other, double low,
                        double high, std::vector<DistanceFinding>& findings) const;

  // ---- Base edits
  // Drops each vertex within the tolerance of the one kept before it: the new count.
  int RemoveRepeatedPoints(double tolerance);
  // Options: bit 0 drops repeated vertices within the tolerance, bit 1 those where the base does
  // not turn. 1 when the base changed; nothing for 3 vertices or fewer.
  int SimplifyBase(BYTE options, double tolerance);
  // A copy of the base; simplified: repeated vertices (0.001) and those that do not turn dropped.
  std::vector<double> GetSimplifiedBase(bool simplify) const;
  // Upright, and the elevation and height taken when they differ from the given ones by more
  // than 1e-8 and at most the tolerance (none for a height of 0 or less). True when anything changed.
  bool AlignToLevels(double elevation, double height, double tolerance) override;
  // Each vertex closer than the distance to a vertex of the other prism's base, then to the foot
  // on one of its edges, moves there (plan coordinates of both); the number of moves.
  int SnapVerticesTo(const CEntity& other, double distance);
  // The base cut by the path: a prism for each piece of more than 2 points, a copy of this one
  // with handle 0 linked to this one. The number of pieces, those skipped included.
  int ClipBase(const CTrimCut& cut, CObArray& pieces) const;
  int TrimByPolyline(const CTrimCut& cut, CObArray& pieces) const override { return ClipBase(cut, pieces); }
  // Another closed prism of height, of the same tool data and normal, sharing interior with this
  // one (levels overlapping by more than 0.001); the point where they do, when asked.
  bool Overlaps(const CPrism& other, CVector* point) const;

  // Its base polygon to a union of polygons in its plane, as the faces add theirs. 1, 0 below 3
  // vertices.
  int AddToCoplanarUnion(C2DPolygonUnion& polygonUnion) const override;
  // A new base of (x, y) pairs in its own system; 0 below three points.
  int SetFrom2DPoints(const double* points, int count) override;

  // ---- Edges, faces and frames (vertex i < n at the base, n + i at the top)
  bool GetEdgeEnds(int a, int b, CVector& first, CVector& second) const;
  // The outward unit normal of side face i (edge i to i + 1).
  CVector GetSideNormal(int i) const;
  // The probe directions about edge a-b: N1 + N2, N1, N2, N1 - N2, N2 - N1 of its two faces.
  int GetEdgeFaceNormals(int a, int b, CVector out[5]) const;
  // Local to world: origin at base vertex 0, X towards base vertex 1, Z along the normal; turned
  // about its Z by the angle (beyond 0.001).
  CMat4x4 GetLocalAxesMatrixRotated(double angle) const;
  int GetLocalAxes(CMat4x4& out) const override;
  // A point inside the base polygon halfway up; 0 below 3 vertices.
  int GetInteriorPoint(CVector& out) const;
  // Points along edge a-b every spacing or less (the pieces fitting whole), from its first end
  // or, centred, from the middle of the first piece; none for a spacing <= 0 or an edge of
  // 0.001 or less.
  std::vector<CVector> DiscretizeEdge(int a, int b, double spacing, bool centred) const;
  // The contact of a face's points (area per point) with the prism: the points moved by offset
  // along the normal and back by twice it, the side with more of them inside wins. The points
  // stay moved back by offset.
  struct Contact {
    CVector normal;
    double area = 0;
  };
  Contact ComputeContact(const CVector& normal, double areaPerPoint, std::vector<CVector>& points, double offset) const;
  // A two-point line for each base edge and, with height, each top and vertical edge, unless a
  // two-point line of the array joins the same ends: the number added.
  int CollectEdgeLines(CObArray& lines) const override;

  // ---- Sampling (faces 0 to n - 1 the sides, n the base, n + 1 the top)
  // Points at the centres of cells of at most the spacing on face k, each a new vector the caller
  // owns; the face's outward normal. 0 for no such face.
  int Discretize(int face, double spacing, std::vector<CVector*>& points, CVector& normal, bool& borrowed,
                 int option) override;
  // The mean z of the entity's sample points (of the face, at the spacing, with the sampling
  // option) inside the prism; 0 when the boxes miss or no point falls inside.
  double GetMeanLevelInside(CEntity& entity, double spacing, int face = 0, int option = 0) const;
  // The contact of the entity's face 0 (sampled at the spacing) with the prism, the points moved
  // by the offset either way; a zero area when the boxes, the prism's grown by the offset, miss.
  Contact ComputeSurfaceContact(CEntity& entity, double spacing, double offset) const;
  // The same for each part of an entity made of parts (a wall's panels), one contact a part, in
  // order: the number of parts, 0 (and none) when the boxes miss.
  int ComputePartsContact(CEntity& entity, double spacing, double offset, std::vector<Contact>& contacts) const;
  // The floor area with the parts of the slabs among the entities (surfaces within 30 degrees of
  // level on which it has no floor or ceiling face) that lie inside it, sampled at 0.25.
  double GetFloorAreaWithSlabs(const std::vector<CEntity*>& entities) const;

  // ---- Queries
  bool GetVertexAtLevel(int i, bool top, CVector& out) const;
  // The length of base edge i (to i + 1, the closing one for the last): false when not positive.
  bool GetEdgeLength(int i, double& length) const;
  // Faces whose outward normal lies 60 to 120, 0 to 30 and 150 to 180 degrees from +Z.
  double GetWallsArea() const;
  double GetCeilingArea() const;
  double GetFloorArea() const;
  // Highest less lowest world z of its vertices.
  double GetVerticalExtent() const;
  // Another prism of the same height (1e-8) whose base lies in the same plane.
  bool HasSameBaseAndHeight(const CEntity& other) const;
  // Four vertices with right angles at the second and the fourth.
  bool IsRectangular() const;
  // The centre of the other entity's box lies in the base polygon in plan and strictly between
  // the levels, both lowered by the tolerance.
  bool ContainsEntityCentre(const CEntity& other, double tolerance) const;
  // Under m (the sun turned to +Z), the points below the top face: the number shaded; each point
  // to the shaded or the other list (either may be null).
  int ClassifyShadedPoints(const CMat4x4& m, const std::vector<CVector>& points, std::vector<const CVector*>* shaded,
                           std::vector<const CVector*>* other) const;
  // Face kinds against +Z: 1 floor (150 to 180 degrees), 2 ceiling (0 to 30), 4 wall (60 to 120);
  // any other, floor.
  static constexpr int kFloorFace = 1, kCeilingFace = 2, kWallFace = 4;
  // A face of the kind lies on the entity's plane (every corner within 1e-8).
  bool HasFaceOnPlaneOf(const CEntity& entity, int kind) const;
  // A face of the kind holds both ends (vertices 0 and 1) of the entity within 0.001.
  bool HasFaceContainingSegment(const CEntity& entity, int kind) const;
  // Every vertex of this prism against every vertex (range [vertexLow, vertexHigh]) and every edge
  // (range [edgeLow, edgeHigh]) of the other; every finding reported. 1.
  int CheckDistancesTo(const CPrism& other, const double ranges[4], std::vector<DistanceFinding>& findings) const;
  // Each point against this prism's base vertices and edges (and, with the top, its top ones) in
  // that order, reported for the other entity; a point's first finding ends its checks. 1.
  int CheckPointsDistances(bool withTop, const CEntity& other, const std::vector<CVector>& points,
                           const double ranges[4], std::vector<DistanceFinding>& findings) const;

  // ---- Entity interface
  int IsInPlane(const CPlane& plane) const override;
  // With option bit 0, an upright prism whose elevation lies within 0.01 of a floor level; else
  // the entity's storey test.
  int FindBuildingStoreys(const double* floors, const double* ceilings, int count, double floorOffset,
                          double ceilingOffset, int flags) const override;
  void Serialize(CArchive& ar) override;
  CEntity& operator=(const CEntity& source) override;
  // As the entity's: the strata stay.
  CPrism& operator=(const CPrism& source) {
    operator=(static_cast<const CEntity&>(source));
    return *this;
  }
  void Copy(const CEntity& source) override;
  int CloneTransformed(CObArray& out, const CMat4x4& m) const override;
  int GetMemorySize() const override;
  DWORD GetEntityType() const override { return 0x200; }
  int GetImageIndex() const override { return 104; }
  CString GetTypeName() const override { return "Prisma"; }
  bool IsPrism() const override { return true; }
  bool IsCalculationEntity() const override { return true; }
  int GetPointCount() const override { return GetVertexCount(); }
  bool GetPoint(int index, CVector& out) const override;
  double GetLength() const override;
  double GetBaseArea() const override;
  double GetVolume() const override;
  int GetNormal(int index, CVector& out) const override;
  int SetHeight(double height) override;
  bool IsDegenerate() const override;
  bool CheckSelf(double tolerance, CVector& point, UINT& message) const override {
    return CheckGeometry(tolerance, point, message) != 0;
  }
  void UpdateBoundingCube() override;
  bool GetExtents(int argument, const CMat4x4& m, double extents[6]) const override;
  int BuildRenderArrays() override { return BuildRenderPoints(nullptr); }
  void Draw(DWORD viewOptions, const CMat4x4* m) override;
  // With textures on, the first stratum's texture (the entity's without strata) is in the
  // document's table.
  bool IsTextured(DWORD viewOptions) const override;
  // Its plan outline when flat, else in its own frame both polygons and the verticals (nothing
  // for a shaded prism of a block definition).
  void DrawWireframe(DWORD viewOptions) override;
  void DrawShaded(DWORD viewOptions) override;
  void DrawOutline(DWORD viewOptions, const CMat4x4* m) override;
  void DrawEdges(DWORD viewOptions) const override;
  void DrawFaces(DWORD viewOptions) const override;
  // Selection 0: every vertex, 1: the first, 2: the second, 3: the third on; with height 0 and 3
  // also mark the top. Nothing below 3 vertices.
  int DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const override;
  int HasMarker() const override { return 1; }
  // The prism drawn with the vertex at point moved to target, left as it was.
  void DrawWithPointMoved(const CVector& point, const CVector& target, int argument, int options) const override;
  void BuildDisplayList() override;
  // A plain prism goes to the batch's solids; any other as every entity does.
  void SortForDrawing(DWORD viewOptions, IDrawBatch& batch, const CMat4x4* m) override;
  // Shaded, closed, of height, opaque, in its one colour: no strata, texture, highlight, outlined
  // edges or local axes.
  bool IsDrawnPlain(DWORD viewOptions) const;
  bool AppendPlainTriangles(DWORD viewOptions, CTriangleArrays& arrays) override;
  // The closed solid between both polygons (a flat prism: its base polygon).
  int WriteSKP(CSKP& skp, const CMat4x4* m) const override;
  // The base and top polygons and the sides, filled.
  int WriteKML(CKmlWriter& file, const CMat4x4* m) const override;
  // The swept solid under m, added to the list when it has faces; 0 (and nothing added) when the
  // prism's box under m misses the clip box by more than 0.01.
  int AddToCSG(std::vector<CCSGPtr>& solids, const CBoundingCube* clip, const CMat4x4* m) const;
  // With height its top ring stands apart from the base.
  bool HasTopOutline() const override { return HasThickness(); }
  // On the sun-path chart, unless always drawn as wires: its faces filled, seen from each view.
  void DrawObstacles(const ObstacleView* const* views, int count) override;
  // Its faces seen from each view, to each view's own callback. 1.
  int ProjectObstacles(const ObstacleView* const* views, int count) override;
  // A shaded closed prism of height: both caps through the collecting tessellator. 1.
  int ExportGeometry(bim::COpenDWG* target, int options, int argument) const override;
  // A prism writes no footprint: 1.
  int WriteFootprint(bim::COpenDWG& /*writer*/, const CString& /*storey*/, int /*options*/,
                     const CMat4x4* /*m*/) const override {
    return 1;
  }
  // Its edges join the views' shared line runs: both rings and, with height, the verticals.
  bool EmitsLineSegments() const override { return true; }
  void EmitEdgeLines() const override;
  // Its usage bits 3 (lines and polygons), 7 when transparent.
  void CollectKMLStyles(CKmlStyles& styles) const override;
  // The faces under m: base, top and sides (a flat prism: its base polygon).
  int AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD viewOptions) const override;
  // Every base and top vertex projects into the window rectangle.
  bool IsInsideRect(int argument, const RECT& rect) const override;
  // The first vertex in the rectangle, its base point before its top point.
  int FindPointInRect(CVector& point, const RECT& rect) const override;
  // Both polygons and the verticals; a flat prism its base polygon, closed.
  void DrawToDC(CDC* dc, int mode, const CMat4x4* m) const override;
  // The silhouette of the shaded prism under m; 0 when not shaded.
  int DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4* m) override;
  int Transform(const CMat4x4& m) override;
  int MovePoint(const CVector& point, const CVector& target) override;
  int CollectReferencePoints(void* context) const override;
  // The crossings of its edges with another prism's; a bar looks for them itself.
  int CollectPairReferencePoints(void* context, const CEntity& other) const override;
  InfoTreeItem GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const override;

 private:
  void AssignGeometry(const CPrism& other);
  // Base (outward -normal), top (+normal) and the side faces, their corners in the stored order.
  struct Face {
    CVector normal;
    std::vector<CVector> corners;
  };
  std::vector<Face> GetFaces() const;
  // Draw's modes over the n render points just built.
  void DrawRenderPoints(DWORD viewOptions, const CMat4x4* m, int n);
  // The world point into the prism's own system.
  CVector ToOwn(const CVector& world) const;
  CVector OwnToWorld(double x, double y, double z) const;
  // In its own frame: the first vertex within 0.001 of from in plan takes to's plan position; a
  // base or top it lies on follows to's level (other levels only with anyLevel). Its index, or -1.
  int MoveOwnVertex(const CVector& from, const CVector& to, bool anyLevel);
  void ComputePoints(const CMat4x4* m, bool keepOrder, CVector* base, CVector* top) const;
  struct Rings {
    std::vector<CVector> base, top;
  };
  // The render points into arrays of their own, for the const passes.
  Rings ComputeRings(const CMat4x4* m, bool keepOrder = false) const;

  std::vector<double> m_points;  // x, y pairs
  CVector m_normal{0, 0, 1};
  double m_elevation = 0;
  double m_height = 0;
  std::vector<Stratum> m_strata;
};
