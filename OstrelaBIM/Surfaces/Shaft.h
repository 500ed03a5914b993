#pragma once
// CShaft: one hole of a surface, a closed outline of (x, y) points in the surface's plane frame.
// It keeps only the plan points: every 3D operation is given the surface's normal and elevation,
// so a shaft follows its surface. The world outlines (at the elevation, and at the two levels of
// a slab) and the grid of sample points are caches rebuilt on request.
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/Mat4x4.h"

class CDC;
class GLUtesselator;

class CShaft : public CObject {
  DECLARE_SERIAL(CShaft)

 public:
  // The message shown when a vertex would land on another one.
  static constexpr UINT kVertexOnVertexMessage = 13036;

  CShaft() = default;
  CShaft(const CShaft& other);
  CShaft(const double* points, int count);
  // World points taken into the plane frame of the normal; none below three points.
  CShaft(const CVector& normal, const std::vector<CVector>& points);
  CShaft& operator=(const CShaft&) = delete;
  ~CShaft() override;

  void Serialize(CArchive& ar) override;
  // Copies the outline of another shaft (nothing for itself or another kind) and clears the grid.
  void CopyFrom(const CObject& other);
  int GetMemorySize() const;

  int GetCount() const { return int(m_points.size() / 2); }
  const double* GetPoints() const { return m_points.data(); }
  double GetArea() const;
  double GetPerimeter() const;
  int SetPoints(const double* points, int count);

  // The world outline at the elevation (planePoints), under the matrix when given; the count.
  int ComputePlanePoints(const CVector& normal, double elevation, const CMat4x4* m);
  // The outlines at elevation + the lower and the upper level; the plan outline is first turned
  // to a non-positive edge sum. The count.
  int ComputePrismPoints(const CVector& normal, const CMat4x4* m, double level1, double level2, double elevation);
  void FreePrismPoints();
  // Solid (view flag 8): the prism outlines; else the plane outline. The count.
  int UpdatePoints(const CVector& normal, double elevation, double level1, double level2, DWORD flags);
  const CVector* GetPlanePoints() const { return m_planePoints.get(); }
  const CVector* GetBottomPoints() const { return m_bottomPoints.get(); }
  const CVector* GetTopPoints() const { return m_topPoints.get(); }

  bool GetWorldPoint(const CVector& normal, double elevation, int index, CVector& out) const;
  bool GetWorldPointXYZ(const CVector& normal, double elevation, int index, double out[3]) const;
  // Exactly `count` x, y, z triples; false, writing nothing, when count is not the shaft's.
  bool GetWorldPoints(const CVector& normal, double elevation, double* xyz, int count);
  int FindVertexInRect(const CVector& normal, double elevation, CVector& out, const RECT& rect);

  int IsOnOutline(double x, double y, double tolerance) const;
  int IsPointInside(double x, double y) const;
  // Moves every vertex at the world point `from` to the plan point `to`; refuses, with message
  // 13036, to put one onto another vertex.
  bool MoveVertex(const CVector& normal, double elevation, const CVector& from, const CVector& to);
  // The outline for the reversed normal: the first point stays, the others run backwards.
  int Flip(const CVector& normal, double elevation);

  // One tessellator contour: 0 the plane outline, 1 the bottom outline backwards, 2 the top one.
  void AddToTessellation(GLUtesselator* tessellator, int which) const;
  // The outline (solid: both outlines and the verticals) projected to the window through GDI.
  void DrawToDC(const CVector& normal, double elevation, double level1, double level2, CDC& dc, DWORD flags);

  // Sample points inside the hole at the spacing, cached; appended to `out`, which the shaft keeps
  // owning. The size of `out`.
  int ComputeGridPoints(const CVector& normal, double elevation, double spacing, std::vector<CVector*>& out,
                        int& status);
  int ClearGridPoints();
  double GetGridSpacing() const { return m_gridSpacing; }

 private:
  static CMat4x4 PlaneToWorld(const CVector& normal, const CMat4x4* m);

  std::vector<double> m_points;  // x, y pairs
  int m_prismCount = 0;
  int m_planeCount = 0;
  std::unique_ptr<CVector[]> m_bottomPoints;
  std::unique_ptr<CVector[]> m_topPoints;
  std::unique_ptr<CVector[]> m_planePoints;
  std::vector<std::unique_ptr<CVector>> m_gridPoints;
  double m_gridSpacing = -1.0;
};
