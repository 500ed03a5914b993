#pragma once
// C2DPolygonUnion: the outlines of the union of closed polygons given in the 2D coordinates of
// their common plane. Feed the polygons with AddContour, run Compute once, read the outlines back
// with GetContour. Points live in one pool; segments join pool indices; every polygon added is cut
// where it crosses the earlier ones, segments inside the union are dropped and the rest chained.
#include <unordered_map>
#include <vector>

#include "OstrelaBIM/Geometry/Plane.h"

struct C2DPolygonPt {
  double x = 0, y = 0;
  int flags = 0;   // for the splitter; the union leaves it 0
  int index = -1;  // for the splitter; the union leaves it -1
};

struct C2DPolygonSegment {
  int start = 0, end = 0;  // pool indices
};

// A polygon as the caller gave it (after snapping), for the inside tests.
struct C2DPolygonContour {
  std::vector<double> points;  // x, y pairs
  int Count() const { return int(points.size() / 2); }
};

class C2DPolygonUnion {
 public:
  // Point identity, crossing determinants and on-segment tests.
  static constexpr double kDefaultTolerance = 1e-10;

  // Adds one closed polygon of count (x, y) pairs (the first point is not repeated). 1.
  int AddContour(const double* points, int count, const CPlane& plane);
  // The number of outlines of the union. It consumes the segments, so a second call answers the
  // first one's count and changes nothing.
  int Compute();
  // Outline i into points, at most count pairs; 0 when there is no outline i.
  int GetContour(int i, double* points, int count) const;
  // The number of points of outline i (0 when there is none), to size GetContour's array.
  int GetContourSize(int i) const;

  CPlane m_plane;  // the owner's; the union never reads it
  double m_tolerance = kDefaultTolerance;

 private:
  struct Classification {
    int onEdge = 0;
    int inside = 0;
  };
  struct Bounds {
    double minX, minY, maxX, maxY;
  };
  using Outline = std::vector<unsigned>;

  static Bounds BoundsOf(const C2DPolygonContour& contour);
  int FindPoint(double x, double y) const;
  int AppendPoint(double x, double y);
  void SplitAtPoint(int k);
  // Cuts the segments of the list (those at the given indices, in order, or all) where a-b crosses.
  void SplitByEdge(std::vector<C2DPolygonSegment>& list, int a, int b, const std::vector<int>* only = nullptr);
  // Files segment i of the list by the cells its box covers.
  void RegisterSegment(std::size_t i);
  // The segments, in list order, whose cells meet the box widened by the margin.
  std::vector<int> SegmentsNear(double x0, double y0, double x1, double y1, double margin) const;
  Classification ClassifyPoint(double x, double y) const;
  void CountContour(std::size_t i, double x, double y, Classification& c) const;
  void RemoveInsideSegments();
  void RemoveSharedInteriorSegments();
  int FindNextSegment(int prev, int cur, const std::vector<std::vector<int>>& incident,
                      std::vector<bool>& used) const;
  void AppendOutlinePoint(Outline& outline, unsigned k) const;
  void CloseOutline(Outline& outline) const;
  double Cross(unsigned p, unsigned a, unsigned b) const;

  std::vector<C2DPolygonPt> m_points;
  std::vector<C2DPolygonSegment> m_segments;
  std::vector<Outline> m_outlines;
  std::vector<C2DPolygonContour> m_contours;
  std::vector<Bounds> m_contourBounds;
  // The pool points by cell of a grid finer than any tolerance in use, so that finding a point
  // looks at a few neighbours instead of the whole pool.
  std::unordered_map<unsigned long long, std::vector<int>> m_pointCells;
  // The segments by cell of a coarser grid sized from the first polygon, so that a new edge is cut
  // against the segments around it only; segments over too many cells are always looked at.
  std::unordered_map<unsigned long long, std::vector<int>> m_segmentCells;
  std::vector<int> m_wideSegments;
  // The contours likewise, each filed under every cell its widened box covers.
  std::unordered_map<unsigned long long, std::vector<int>> m_contourCells;
  std::vector<int> m_wideContours;
  double m_segmentCell = 0.0;
  double m_longestSegment = 0.0;
  bool m_computed = false;
};
