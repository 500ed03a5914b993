#pragma once
// The cross-section a linear element sweeps along its axis: an outer contour and its holes, each
// a closed polygon of (x, y) pairs in the section plane, or a circle given by one point (radius,
// 0). A contour may carry end points of the same count (a tapered section). Outer contours are
// kept counter-clockwise and holes clockwise; the section turns them into rings of world points.
#include <memory>
#include <vector>

#include "OstrelaBIM/Geometry/InfoTree.h"
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "Platform/Core/Object.h"

class GLUtesselator;
struct CTriangleArrays;

// The start ring and the end ring as line loops and, unless told not to, one line per vertex
// from one to the other.
void DrawRingWireframe(const CVector* start, const CVector* end, int n, bool noLongitudinal);

class CLineSectionContour : public CObject {
 public:
  enum : WORD { kHole = 1, kNoStartCap = 2, kNoEndCap = 4 };

  explicit CLineSectionContour(WORD flags = 0) : m_flags(flags) {}
  CLineSectionContour(const CLineSectionContour&) = delete;
  // Points and flags; rings and centres are not copied.
  CLineSectionContour& operator=(const CLineSectionContour& other);

  void Clear();
  void FreeRenderRings();
  void FreeStartPoints() { m_startPoints.clear(); }
  void FreeEndPoints() { m_endPoints.clear(); }
  // A count that differs from the present one drops the other end's points; no points free this
  // end's and answer false.
  bool SetStartPoints(const double* points, int count) { return SetPoints(m_startPoints, m_endPoints, points, count); }
  bool SetEndPoints(const double* points, int count) { return SetPoints(m_endPoints, m_startPoints, points, count); }
  // Reverses the points when they run the wrong way for this contour (holes clockwise).
  void NormalizeOrientation(double* points, int count) const;
  int GetMemorySize() const;

  bool IsEmpty() const { return m_pointCount == 0; }
  bool IsQuadrilateral() const { return m_pointCount == 4; }
  bool IsCircle() const { return m_pointCount == 1; }
  bool HasRadius(double radius) const;
  bool IsTapered() const { return !m_endPoints.empty(); }
  int GetPointCount() const { return m_pointCount; }
  const double* GetStartPoints() const { return m_startPoints.empty() ? nullptr : m_startPoints.data(); }
  const double* GetEndPoints() const { return m_endPoints.empty() ? nullptr : m_endPoints.data(); }
  int GetVertexCount(int circleDivisions) const { return IsCircle() ? circleDivisions : m_pointCount; }
  double GetRadius() const { return IsCircle() && !m_startPoints.empty() ? m_startPoints[0] : 0; }
  bool IsRectangle(double width, double height) const;
  bool IsHole() const { return (m_flags & kHole) != 0; }
  bool HasStartCap() const { return (m_flags & kNoStartCap) == 0; }
  bool HasEndCap() const { return (m_flags & kNoEndCap) == 0; }
  WORD GetFlags() const { return m_flags; }
  void SetFlags(WORD flags) { m_flags = flags; }

  // ---- Rings: holes keep their own, the outer contour fills the element's.
  int AllocateRenderRings(int circleDivisions);
  // The two rings of this contour's shape in the section frame of start and end; the vertex
  // count, or 0 without points or when the count is not this contour's.
  int BuildRenderRings(double offsetX, double offsetY, double angle, const CVector& start, const CVector& end,
                       CVector* startRing, CVector* endRing, int count, int circleDivisions, const CMat4x4* m);
  int GetRingVertexCount() const { return m_ringVertexCount; }
  CVector* GetStartRing() const { return m_startRing.get(); }
  CVector* GetEndRing() const { return m_endRing.get(); }
  const CVector& GetStartCenter() const { return m_startCenter; }
  const CVector& GetEndCenter() const { return m_endCenter; }

  // ---- Extents in the section plane
  // Corners (x max, y min), (x max, y max), (x min, y max), (x min, y min) at the position along
  // an element of the length; false without points.
  bool GetBoundingRectangle(double length, CVector corners[4], double position) const;
  // World vectors along the section's X and Y to its largest positive x and y.
  bool GetExtentVectors(double angle, bool useStart, const CVector& first, const CVector& second, CVector& x,
                        CVector& y) const;
  bool GetLocalExtents(bool useStart, double& minX, double& maxY, double& maxX, double& minY) const;

  // ---- Drawing (LineSectionDrawing.cpp), into the current GL context
  // Smooth radial normals for a circle (inward for a hole), flat faces for a polygon.
  void DrawSides(const CVector* start, const CVector* end, int n) const;
  void DrawOwnSides() const { DrawSides(m_startRing.get(), m_endRing.get(), m_ringVertexCount); }
  void DrawOwnWireframe() const;
  // Strips between the outer rings and this hole's own; false for another vertex count.
  bool DrawAnnulusCaps(const CVector* outerStart, const CVector* outerEnd, int n) const;
  // This hole's ring reversed, as one more contour of the cap being tessellated.
  void AddStartRingToTessellator(GLUtesselator* tessellator) const;
  void AddEndRingToTessellator(GLUtesselator* tessellator) const;

  // ---- Information tree (LineSectionInfo.cpp)
  // "name: n puntos", each point, and the area, sense and perimeter of a polygon.
  static InfoTreeItem AddPointsInfo(const CString& name, const double* points, int count, IInfoTreeSink& tree,
                                    InfoTreeItem parent);
  // The points under the name; a tapered contour's start and end points under it.
  void AddInfo(const CString& name, IInfoTreeSink& tree, InfoTreeItem parent) const;

  // Half the sum of (x[i+1] - x[i]) (y[i] + y[i+1]) round the polygon: negative counter-clockwise.
  static double SignedArea(const double* points, int count);

 private:
  bool SetPoints(std::vector<double>& own, std::vector<double>& other, const double* points, int count);
  // The points extents and the vector functions read: the end points only when asked and present.
  const std::vector<double>& ExtentPoints(bool useStart) const;

  int m_ringVertexCount = 0;
  std::unique_ptr<CVector[]> m_startRing;
  std::unique_ptr<CVector[]> m_endRing;
  CVector m_startCenter;
  CVector m_endCenter;
  int m_pointCount = 0;
  std::vector<double> m_startPoints;
  std::vector<double> m_endPoints;
  WORD m_flags = 0;
};

class CLineSection : public CObject {
 public:
  CLineSection() = default;
  CLineSection(const CLineSection&) = delete;
  CLineSection& operator=(const CLineSection& other);

  void Clear();
  void DeleteHoles() { m_holes.clear(); }
  bool AddHole(int count, const double* points, const double* endPoints);
  // The section's only hole from now on, as DeleteHoles then AddHole without end points give it;
  // a present only hole is set in place, so that resetting a tube keeps its rings' storage.
  bool SetOnlyHole(int count, const double* points);
  // New outer points and, with inner points, one more hole (the holes there stay).
  bool SetContours(int outerCount, const double* outer, int innerCount, const double* inner);
  // End points of the outer contour and, with inner points, of the first hole.
  bool SetEndContours(int outerCount, const double* outer, int innerCount, const double* inner);

  bool IsEmpty() const { return m_outer.IsEmpty(); }
  bool IsTapered() const { return m_outer.IsTapered(); }
  bool IsQuadrilateral() const { return m_outer.IsQuadrilateral(); }
  bool IsCircle() const { return m_outer.IsCircle(); }
  bool HasRadius(double radius) const { return m_outer.HasRadius(radius); }
  int GetPointCount() const { return m_outer.GetPointCount(); }
  const double* GetStartPoints() const { return m_outer.GetStartPoints(); }
  int GetVertexCount(int circleDivisions) const { return m_outer.GetVertexCount(circleDivisions); }
  double GetRadius() const { return m_outer.GetRadius(); }
  bool HasHoles() const { return !m_holes.empty(); }
  int GetHoleCount() const { return int(m_holes.size()); }
  CLineSectionContour& GetHole(int index) const { return *m_holes[std::size_t(index)]; }
  const CLineSectionContour& GetOuter() const { return m_outer; }
  double GetWallThickness() const;
  bool IsSameCircularSection(double outerRadius, double innerRadius) const;
  bool IsCircularTube() const;
  bool IsSameRectangularSection(double width, double height, double thickness) const;
  bool IsRectangularDuct() const;
  int GetMemorySize() const;

  // The outer contour into the given rings, every hole into its own; the outer contour's count.
  int BuildRenderRings(double offsetX, double offsetY, double angle, const CVector& start, const CVector& end,
                       CVector* startRing, CVector* endRing, int count, int circleDivisions, const CMat4x4* m);
  bool GetBoundingRectangle(double length, CVector corners[4], double position) const {
    return m_outer.GetBoundingRectangle(length, corners, position);
  }
  bool GetExtentVectors(double angle, bool useStart, const CVector& first, const CVector& second, CVector& x,
                        CVector& y) const {
    return m_outer.GetExtentVectors(angle, useStart, first, second, x, y);
  }
  bool GetLocalExtents(bool useStart, double& minX, double& maxY, double& maxX, double& minY) const {
    return m_outer.GetLocalExtents(useStart, minX, maxY, maxX, minY);
  }

  // "Sección" with the outer contour and the holes under it; the "Sección" item.
  InfoTreeItem AddInfo(IInfoTreeSink& tree, InfoTreeItem parent) const;

  // ---- Drawing (LineSectionDrawing.cpp), given the element's rings
  // Both ends tessellated with the holes cut out, flat shaded.
  void DrawCaps(GLUtesselator* tessellator, const CVector* start, const CVector* end, int n) const;
  // The two caps through the tessellator alone, touching no GL state (for a collecting one).
  void TessellateCaps(GLUtesselator* tessellator, const CVector* start, const CVector* end, int n) const;
  // A round section with one round hole: the annulus and side strips DrawSolid draws, appended to
  // the arrays in its order, each a strip of its own or, joined, to the arrays' last strip
  // (CTriangleArrays::JoinStrip); false, with nothing appended, for any other section.
  bool AppendTubeStrips(CTriangleArrays& arrays, const CVector* start, const CVector* end, int n,
                        bool joined = false) const;
  // The annulus strips of the one hole; false with another number of holes.
  bool DrawHoleAnnulus(const CVector* start, const CVector* end, int n) const;
  void DrawOuterSides(const CVector* start, const CVector* end, int n) const { m_outer.DrawSides(start, end, n); }
  void DrawHoleSides() const;
  void DrawHoleWireframes() const;
  void DrawHoleSidesGradient(const uint8_t first[3], const uint8_t second[3]) const;

 private:
  void DrawCap(GLUtesselator* tessellator, const CVector* ring, int n, const CVector& normal, bool atEnd) const;
  WORD HoleFlags(int count, const double* points) const;

  CLineSectionContour m_outer;
  std::vector<std::unique_ptr<CLineSectionContour>> m_holes;
};
