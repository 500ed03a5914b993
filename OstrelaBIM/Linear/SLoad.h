#pragma once
// CSLoad: "Carga superficial", a load on a surface (a slab): a contour in the surface's plane (one
// point, an open polyline or a closed polygon), a direction and the values M1, M2 and M3 at its
// first three points, between which the load varies linearly. It draws as arrows ending on the
// contour and hands the host its points over the surface's lines and its strips.
#include <map>
#include <memory>
#include <vector>

#include "OstrelaBIM/Linear/LineSurface.h"
#include "OstrelaBIM/Model/Entity.h"

class ILoadSurface;

class CSLoad : public CEntity {
  DECLARE_SERIAL(CSLoad)

 public:
  // BuildRenderPoints: the values as arrow lengths between 0.25 and 1.5.
  static constexpr DWORD kDisplayScale = 0x2;
  // ClassifyPoint's answers.
  enum PointPlace { kOutside = 1, kInsideArea = 2, kOnEdge = 3, kOnContourPoint = 4 };
  // No decomposition makes more strips than this.
  static constexpr int kMaxStrips = 100000;

  CSLoad() = default;
  // World points taken to the plane of the normal; the direction is the normal, every value 1.
  CSLoad(const CVector& normal, const std::vector<CVector>& points, bool closed, double elevation);
  // The contour, plane, direction, values and surface; not the results of the distribution.
  CSLoad(const CSLoad& other);
  ~CSLoad() override;

  // ---- Load settings and kinds
  int SetLoad(const CVector& direction, double m1, double m2, double m3);
  bool IsSameLoad(const CVector& direction, double m1, double m2, double m3) const;
  int SetSurface(CEntity* surface);
  int GetSurfaceHandle() const { return m_surfaceHandle; }
  bool IsPointLoad() const { return PointCount() == 1; }
  bool IsLineLoad() const { return PointCount() >= 2 && !IsClosed(); }
  bool IsAreaLoad() const { return PointCount() > 2 && IsClosed(); }
  bool IsClosedPolygon() const { return IsAreaLoad(); }
  bool IsUniform() const;
  double GetModulus(int i) const { return m_modulus[i]; }
  const CVector& GetDirection() const { return m_direction; }
  double GetLoadElevation() const { return m_elevation; }

  // ---- Contour
  int PointCount() const { return int(m_contour.size() / 2); }
  double GetContourX(int i) const;
  double GetContourY(int i) const;
  bool ContainsPoint2D(double x, double y) const;
  bool ContainsPoint2DTol(double x, double y, double tolerance) const;
  int GetPerimeter(double& length) const;
  int GetArea(double& area) const;
  // Re-points the load when its surface got a new handle.
  int RemapHandles(const std::map<int, int>& handles) override;
  // Base and top points (world), the values as they are or display-scaled; the point count.
  int BuildRenderPoints(const CMat4x4* m, DWORD flags);
  bool CanMoveGripTo(const CVector& point) const;
  // The surface's placement when the load has one, else its own plane turned about its Z by the angle.
  int GetPlacementMatrix(double angle, CMat4x4& out) const;
  int MoveGrip(const CVector& oldPoint, const CVector& newPoint);
  void DrawHighlight(DWORD viewOptions);
  void DrawLoadOnDC(CDC& dc, DWORD flags) const;

  // ---- Distribution (what the host's structural calculation reads)
  int ClassifyPoint(const CVector& point) const override;
  int GetLoadVectorAtPoint(const CVector& point, CVector& out) const;
  int ComputeOverSurfacePoints(ILoadSurface* surface, int flags, int& count);
  int GetOverSurfacePoints(double* points, double* loads, int* references, int* kinds, int maximum);
  const CLineSurface& GetOverSurfaceList() const { return m_overSurfacePoints; }
  int ComputeDecomposition(double spacing);
  int BuildStrips(std::vector<std::unique_ptr<CLineSurface>>& strips, const CVector& d, double spacing,
                  double offset) const;
  int AddStrip(const CVector& a, const CVector& b, std::vector<std::unique_ptr<CLineSurface>>& strips,
               const CVector& d) const;
  bool ClipLineByContour(const CVector& a, const CVector& b, CLineSurface& list, const CVector& d) const;
  int SplitStripsByContour(std::vector<std::unique_ptr<CLineSurface>>& strips) const;
  int BeginExtractSurfaceLines(int listIndex, int& maxPoints);
  int GetSurfaceLine(int listIndex, double* points, int* references, int* indexWords, int maximum);
  const std::vector<std::unique_ptr<CLineSurface>>& GetStrips() const { return m_strips; }

  // ---- Entity interface
  void Serialize(CArchive& ar) override;
  CEntity& operator=(const CEntity& source) override;
  void Copy(const CEntity& source) override;
  DWORD GetEntityType() const override { return 0x4000; }
  CString GetTypeName() const override;
  int GetPointCount() const override { return PointCount(); }
  bool GetPoint(int index, CVector& out) const override { return GetVertex(index, out); }
  bool GetVertex(int index, CVector& out) const override;
  int GetNormal(int index, CVector& out) const override;
  CEntity* GetContainerEntity() const override { return m_surface; }
  bool IsSurfaceLoad() const override { return true; }
  bool IsSLoad() const override { return true; }
  bool IsExportable() const override { return false; }
  bool IsCalculationEntity() const override { return true; }
  void UpdateBoundingCube() override;
  bool GetExtents(int argument, const CMat4x4& m, double extents[6]) const override;
  int BuildRenderArrays() override { return BuildRenderPoints(nullptr, kDisplayScale); }
  void Draw(DWORD viewOptions, const CMat4x4* m) override;
  void DrawEdges(DWORD viewOptions) const override;
  void DrawShaded(DWORD viewOptions) override;
  void DrawWireframe(DWORD viewOptions) override { DrawWireframeThrough(viewOptions, nullptr); }
  void DrawWireframeThrough(DWORD viewOptions, const CMat4x4* m);
  int DrawMarker(int width, int height, float originX, float originY, const BYTE* bitmap, int kind) const override;
  void DrawToDC(CDC* dc, int mode, const CMat4x4* m) const override;
  void BuildDisplayList() override;
  int Transform(const CMat4x4& m) override;
  int FindPointInRect(CVector& point, const RECT& rect) const override;
  int MovePoint(const CVector& point, const CVector& target) override { return MoveGrip(point, target); }
  int RemoveClosePoints(double tolerance) override;
  int KindQuery45(const IEntityFinder& finder) override;
  int CollectReferencePoints(void* context) const override;
  InfoTreeItem GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const override;

 private:
  CMat4x4 WorldToPlane() const;
  CMat4x4 PlaneToWorld() const;
  CVector PlanePoint(int i) const { return CVector(m_contour[2 * i], m_contour[2 * i + 1], 0); }
  // The value of each contour point as an arrow length or as it is.
  void EffectiveValues(DWORD flags, double values[3]) const;
  // Render points as they are, in a scratch copy (the const queries).
  int BuildRenderPointsInto(const CMat4x4* m, DWORD flags, std::vector<CVector>& base, std::vector<CVector>& top) const;
  void DrawArrows(const CVector* base, const CVector* top, int mode) const;
  void DrawPointsOnDC(CDC& dc, DWORD flags, const std::vector<CVector>& base, const std::vector<CVector>& top) const;
  void CopyLoadValues(const CSLoad& other);
  void DeleteStrips();
  ILoadSurface* Surface() const;

  int m_surfaceHandle = 0;
  CEntity* m_surface = nullptr;
  std::vector<double> m_contour;  // (x, y) pairs in the plane's own coordinates
  CVector m_normal{0, 0, 0};
  double m_elevation = 0;
  CVector m_direction{0, 0, 0};
  double m_modulus[3] = {1.0, 1.0, 1.0};
  CLineSurface m_overSurfacePoints;
  std::vector<std::unique_ptr<CLineSurface>> m_strips;
  int m_stripCursor = 0;
};
