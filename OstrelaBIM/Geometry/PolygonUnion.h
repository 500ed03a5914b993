#pragma once
// C2DPolygonUnion: the outlines of the union of closed polygons given in the 2D coordinates of
// their common plane. Feed the polygons with AddContour, run Compute once, read the outlines back
// with GetContour. Points live in one pool; segments join pool indices; every polygon added is cut
// where it crosses the earlier ones, segments inside the union are dropped and the rest chained.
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
  using Outline = std::vector<unsigned>;

  int FindPoint(double x, double y) const;
  int AppendPoint(double x, double y);
  void SplitAtPoint(int k);
  void SplitByEdge(std::vector<C2DPolygonSegment>& list, int a, int b);
  Classification ClassifyPoint(double x, double y) const;
  void RemoveInsideSegments();
  void RemoveSharedInteriorSegments();
  int FindNextSegment(int prev, int cur, std::vector<bool>& used) const;
  void AppendOutlinePoint(Outline& outline, unsigned k) const;
  void CloseOutline(Outline& outline) const;
  double Cross(unsigned p, unsigned a, unsigned b) const;

  std::vector<C2DPolygonPt> m_points;
  std::vector<C2DPolygonSegment> m_segments;
  std::vector<Outline> m_outlines;
  std::vector<C2DPolygonContour> m_contours;
  bool m_computed = false;
};
