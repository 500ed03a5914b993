#pragma once
// Entities contained in a surface: planar polygons in the slab's plane with a meaning of their own
// (drop panels, loaded zones, openings). Each lives in a layer, knows its surface by handle and
// keeps a pointer to it only while both exist: the surface and the entity clear the link on either
// side when one of them goes.
#include <vector>

#include "OstrelaBIM/Linear/LineSurface.h"
#include "OstrelaBIM/Model/Entity.h"

class CSurface;
class CSurfacePillarPointsTable;

class GLUtesselator;

class CSurfaceContained : public CEntity {
  DECLARE_SERIAL(CSurfaceContained)

 public:
  static constexpr int kRecordVersion = 1;

  CSurfaceContained() = default;
  // World points taken into the plane frame of the normal (their local z dropped); closed.
  CSurfaceContained(const CVector& normal, double elevation, const std::vector<CVector>& points);
  CSurfaceContained(const CSurfaceContained&) = delete;
  CSurfaceContained& operator=(const CSurfaceContained&) = delete;
  ~CSurfaceContained() override;

  void Serialize(CArchive& ar) override;
  CEntity& operator=(const CEntity& source) override;
  // Only from another contained entity; the owner is not kept.
  void Copy(const CEntity& source) override;

  bool IsSurfaceContained() const override { return true; }
  bool IsCalculationEntity() const override { return true; }
  bool IsGroupable() const override { return true; }
  int GetContainerHandle() const override { return m_ownerHandle; }
  int GetOwnerHandle() const override { return m_ownerHandle; }
  CSurface* GetOwnerSurface() const { return m_owner; }
  // 0 unless the entity is a surface; registers nothing (the document adds it to the surface).
  virtual int AttachToSurface(CEntity* surface);
  // The surface named by the owner handle, registering this entity with it; 0 when not found.
  int ResolveOwner(const IEntityFinder* finder);
  // The surface going away: the link is dropped.
  void DetachFromOwner(const CSurface* surface);
  int RemapHandles(const std::map<int, int>& handles) override;

  // ---- The polygon
  int GetVertexCount() const { return int(m_contour2D.size() / 2); }
  const std::vector<double>& GetContour2D() const { return m_contour2D; }
  const CVector& GetNormalVector() const { return m_normal; }
  double GetElevation() const override { return m_elevation; }
  bool GetVertex(int index, CVector& out) const override;
  int GetPointCount() const override { return GetVertexCount(); }
  bool GetPoint(int index, CVector& out) const override { return GetVertex(index, out); }
  int GetNormal(int index, CVector& out) const override;
  int IsInPlane(const CPlane& plane) const override;
  double GetBaseArea() const override;
  void SetContour(const double* xy, int count);
  // c + s A + t B for (s0, t0), (s1, t0), (s1, t1), (s0, t1); closed.
  void SetRectangle(double cx, double cy, double ax, double ay, double bx, double by, double s1, double s0, double t1,
                    double t0);
  virtual int IsPointInside(double x, double y) const;
  virtual int IsOnContour2D(double x, double y, double tolerance) const;
  // 3 on the outline (0.001), 2 inside, 1 outside.
  int ClassifyPlanePoint(const CVector& p) const;
  // Coplanar contained entities whose outlines share interior; any other entity whose box meets.
  bool Overlaps(const CEntity& other) const;
  // Another contained entity in this plane whose outline meets this one.
  int IsCoplanarWith(const CEntity& other) const override;
  // The union with the outlines of the contained entities among them, when it is one outline.
  bool MergeWith(const std::vector<CEntity*>& entities);
  // The first vertex whose projection lies in the window rectangle.
  int FindPointInRect(CVector& point, const RECT& rect) const override;
  // The pieces the polygon's outline cuts the contour into, each a clone with its own outline; the
  // number of pieces the clipper made.
  int ClipInto(const double* clip, int count, int mode, std::vector<CSurfaceContained*>& result) const;
  CMat4x4 PlaneToWorld() const;
  CVector ToPlane(const CVector& world) const;

  // ---- Render points
  int BuildRenderPoints(const CMat4x4* m);
  int BuildRenderArrays() override { return BuildPrismRenderPoints(nullptr); }
  // The contour turned clockwise, between the owner's two face levels.
  virtual int BuildPrismRenderPoints(const CMat4x4* m);
  void UpdateBoundingCube() override;
  // One contour of a slab's face: 1 the base points backwards, 2 the top points, 0 the flat ones.
  void AddContourToTessellation(GLUtesselator* tessellator, int which) const;
  void Draw(DWORD viewOptions, const CMat4x4* m) override;
  void BuildDisplayList() override;
  // Solid: both rings with their verticals; flat: the outline on the plane.
  void DrawOutline(DWORD viewOptions, const CMat4x4* m) override;
  // The selection outline and fill: the outline, and the draw, without a matrix.
  void DrawEdges(DWORD viewOptions) const override;
  void DrawFaces(DWORD viewOptions) const override;
  // Mode 0 every vertex, 1 the first, 2 the second, 3 the third to the last.
  int DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const override;
  // Drawn for the moment with the vertex at point moved to target.
  void DrawWithPointMoved(const CVector& point, const CVector& target, int argument, int options) const override;
  // Vertices, mid points and edges on the plane, or the solid's rings when drawn solid.
  int CollectReferencePoints(void* context) const override;
  // Through the plain or the collecting tessellator, the normal as polygon data: the outline of
  // the points given (backwards when reverse), one quad (its normal into normal), the walls
  // between the rings, and the whole solid.
  void TessellateFace(GLUtesselator* tessellator, const CVector& normal, const CVector* points, bool reverse) const;
  void TessellateQuad(GLUtesselator* tessellator, CVector& normal, const CVector& p1, const CVector& p2,
                      const CVector& p3, const CVector& p4) const;
  void TessellateSideFaces(GLUtesselator* tessellator) const;
  void TessellateSolid(GLUtesselator* tessellator) const;

  // ---- Editing
  int Transform(const CMat4x4& m) override;
  int MovePoint(const CVector& grip, const CVector& to) override;
  bool IsRemovableVertex(const CVector& p) const;
  // Refuses outlines below four vertices (an outline keeps three).
  int DeleteVertex(const CVector& p);
  int InsertVertexBefore(const CVector& p);

  InfoTreeItem GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const override;

 protected:
  std::vector<double> m_contour2D;  // x, y pairs in the plane frame
  CVector m_normal{0, 0, 1};
  double m_elevation = 0;
  int m_ownerHandle = 0;
  CSurface* m_owner = nullptr;
  double m_surfaceOffsets[3] = {0, 0, 0};

 private:
  bool IsInPlaneOf(const CSurfaceContained& other) const;
};

// "Ábaco": a solid zone of a slab around its pillars, where a waffle slab has no coffers.
class CSurfaceContainedAbacus : public CSurfaceContained {
  DECLARE_SERIAL(CSurfaceContainedAbacus)

 public:
  using CSurfaceContained::CSurfaceContained;

  void Serialize(CArchive& ar) override;
  CEntity& operator=(const CEntity& source) override;
  void Copy(const CEntity& source) override;
  DWORD GetEntityType() const override;
  CString GetTypeName() const override;
  bool IsAbacus() const override { return true; }
  // Solid between the slab's faces in its colour darkened by 20; flat see-through with its
  // outline, dashed while automatic.
  void Draw(DWORD viewOptions, const CMat4x4* m) override;
  // Solid with depth between the slab's faces: the prism's shadow volume; else the face's.
  int DrawAsShadowCaster(const CVector& light, DWORD viewOptions, const CMat4x4* m) override;
  void DrawToDC(CDC* dc, int mode, const CMat4x4* m) const override;
  // The faces as triangles to the drawing writer's collecting tessellator.
  int ExportGeometry(bim::COpenDWG* target, int options, int argument) const override;
  // In the slab's colour when attached.
  int WriteKML(CKmlWriter& file, const CMat4x4* m) const override;
  void CollectKMLStyles(CKmlStyles& styles) const override;
  int AddToProjection(IHiddenLineProjector& projector, const CMat4x4* m, DWORD viewOptions) const override;
  // A transform other than the identity, or a vertex moved, makes it a user panel.
  int Transform(const CMat4x4& m) override;
  int MovePoint(const CVector& grip, const CVector& to) override;
  InfoTreeItem GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const override;

  void ClearGeometry();
  void SetAutomatic(int value) { m_automatic = value; }
  int IsAutomatic() const { return m_automatic; }
  // The node ids of the pillar points inside or on the outline, each once.
  int ComputeInnerPillarNodes(const CSurfacePillarPointsTable& pillars);
  int GetInnerPillarNodeCount() const { return int(m_innerPillarNodes.size()); }
  int GetInnerPillarNode(int index) const;
  // Whether a piece cut from the panel still matters on the surface.
  bool IsRelevantInSurface(const CSurface& surface) const;
  void ClearPillarPoints() { m_pillarPoints.clear(); }
  void AddPillarPoint(int index) { m_pillarPoints.push_back(index); }
  int GetPillarPointCount() const { return int(m_pillarPoints.size()); }
  int GetPillarPoint(int index) const;
  bool HasPillarPoint(int index) const;

 private:
  bool HasSolidDepth() const;
  short OutputColour() const;

  int m_automatic = 0;
  std::vector<int> m_innerPillarNodes;
  std::vector<int> m_pillarPoints;
};

// A loaded zone of a surface; it draws nothing.
class CSurfaceContainedLoad : public CSurfaceContained {
  DECLARE_SERIAL(CSurfaceContainedLoad)

 public:
  using CSurfaceContained::CSurfaceContained;
  void Serialize(CArchive& ar) override;
  bool IsSurfaceContainedLoad() const { return true; }
  int BuildPrismRenderPoints(const CMat4x4*) override { return GetVertexCount(); }
  void Draw(DWORD, const CMat4x4*) override {}
};

// An opening zone of a surface; it draws nothing.
class CSurfaceContainedOpening : public CSurfaceContained {
  DECLARE_SERIAL(CSurfaceContainedOpening)

 public:
  using CSurfaceContained::CSurfaceContained;
  void Serialize(CArchive& ar) override;
  bool IsSurfaceOpening() const override { return true; }
  void Draw(DWORD, const CMat4x4*) override {}
};
