#pragma once
// One reference-point search: the cursor, its pick ray, the snap kinds allowed and the best
// candidate so far. Each candidate entity tests its own vertices, polylines and extrusions against
// it; inside a block reference a second finder works in the block's coordinates and its winner is
// carried back. In a perspective view candidates are compared by their pixel distance to the
// cursor through the projection captured when the search began (ReadProjectionState), otherwise by
// their distance to the pick ray.
#include "OstrelaBIM/Geometry/Mat4x4.h"

// The snap kinds; kind k is allowed by snap flag 1 << (k - 1).
enum RefPointKind : WORD {
  kRefNone = 0,
  kRefEnd = 1,
  kRefMid = 2,
  kRefCentre = 3,
  kRefInsertion = 4,
  kRefConnection = 5,
  kRefIntersection = 6,
  kRefNearest = 7,
  kRefPerpendicular = 8,
  kRefTangent = 9,
};
// Mode bit: perpendicular feet may fall on an edge's extension.
inline constexpr int kRefFeetBeyondEdges = 0x10;

class CFindRefPoint {
 public:
  // The ray goes through the cursor with the current GL matrices.
  CFindRefPoint(WORD snapFlags, POINT cursor, int tolerance, const CVector& reference, int modeBits, DWORD paneFlags);
  // A finder inside a block placed by m, from the outer one: no insertion or connection points,
  // the ray, plane and reference point in the block's coordinates.
  CFindRefPoint(const CFindRefPoint& outer, const CMat4x4& m);
  CFindRefPoint(const CFindRefPoint&) = default;
  virtual CFindRefPoint& operator=(const CFindRefPoint&) = default;
  virtual ~CFindRefPoint() = default;

  // The winner of a block's finder, placed by m, when it beats this finder's best.
  void TakeResultFrom(const CFindRefPoint& inner, const CMat4x4& m);
  // Keeps the point, and the value offered with it (a connection point's id), when it beats the best.
  void TestPoint(const CVector& p, WORD kind, void* object, int extra = 0);
  // Each point as an end point.
  void TestPoints(const CVector* points, int count);
  // The perpendicular foot from the reference point, when the segment passes near the cursor.
  void TestSegment(const CVector& a, const CVector& b);
  // The point of the line through a and b nearest to the pick ray.
  void TestSegmentClosestToRay(const CVector& a, const CVector& b);
  void TestPolylineMidPoints(const CVector* points, int count, bool closed);
  void TestPolylineSegments(const CVector* points, int count, bool closed);
  void TestPolyline(const CVector* points, int count, bool closed);
  // Extrusions: a base ring and a top ring of the same count; the top may be null.
  void TestPolylineEndPoints(const CVector* base, const CVector* top, int count);
  void TestExtrusionMidPoints(const CVector* base, const CVector* top, int count, bool closed);
  void TestExtrusionEdges(const CVector* base, const CVector* top, int count, bool closed);
  void TestExtrusion(const CVector* base, const CVector* top, int count, bool closed);
  void TestSegmentIntersections(const CVector& a, const CVector& b, const CVector* base, const CVector* top, int count,
                                bool closed);
  void TestPolylinePairSegments(const CVector* base1, const CVector* top1, int count1, bool closed1,
                                const CVector* base2, const CVector* top2, int count2, bool closed2);
  // Whether a candidate of kind k wins a complete tie against the best kind.
  bool IsPreferredKind(WORD k) const;

  WORD m_snapFlags = 0;
  double m_plane[4] = {0, 0, 0, 0};
  POINT m_cursor{0, 0};
  CVector m_rayStart, m_rayEnd;
  CVector m_reference;
  double m_bestDistance;
  int m_modeBits = 0;
  DWORD m_paneFlags = 0;
  CMat4x4 m_blockMatrix;
  bool m_hasBlockMatrix = false;
  int m_tolerance = 0;
  CVector m_bestPoint;
  WORD m_bestKind = kRefNone;
  void* m_bestObject = nullptr;
  // The value offered with the best point.
  int m_extra = 0;
  // The entity under the cursor, 0 when none: its own points may answer otherwise.
  int m_entityHandle = 0;

 private:
  bool IsScreenMode() const;
  // The candidate's distance as this finder compares it; false when it cannot be measured (it
  // projects behind the far plane, or not at all).
  bool Measure(const CVector& p, double& distance) const;
  double PlaneDistance(const CVector& p) const;
  void Keep(const CVector& p, double distance, WORD kind, void* object, int extra);
};
