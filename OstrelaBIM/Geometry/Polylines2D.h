#pragma once
// Flat 2D lines and polylines gathered from the hidden-line projection: unique lines with
// collinear continuations merged, and segments chained into polylines, closed and cleaned.
// Objects are shared, so several lists can hold the same line or point.
#include <deque>
#include <list>
#include <memory>

#include "Platform/Core/Object.h"

inline constexpr double k2DTolerance = 1e-8;
inline constexpr double kJoinDirectionTolerance = 1e-4;

class C2DPolyline;

class C2DPoint {
 public:
  C2DPoint(double ax, double ay) : x(ax), y(ay) {}
  virtual ~C2DPoint() = default;
  bool Coincides(const C2DPoint& o) const;
  // Equals one of the polyline's points other than its first and last.
  bool IsInteriorPointOf(const C2DPolyline& polyline) const;

  double x;
  double y;
};

class C2DLine : public CObject {
 public:
  // The start is the point with the smaller x, or with equal x the smaller y.
  C2DLine(double x1, double y1, double x2, double y2, short tag = 0);

  virtual bool IsEqual(double x1, double y1, double x2, double y2) const;
  virtual bool ExtendWith(const std::shared_ptr<C2DLine>& other);
  // Prolongs the line by a segment that starts at its end, runs along it and does not turn back.
  virtual bool Extend(double x1, double y1, double x2, double y2);

  double startX, startY, endX, endY;
  short tag;
};

using C2DLineList = std::list<std::shared_ptr<C2DLine>>;

// Adds a segment unless the list holds it; extends a line it continues; otherwise inserts a new
// line keeping the list sorted by start. Empty when nothing new was made or extended.
std::shared_ptr<C2DLine> AddUnique2DLine(double x1, double y1, double x2, double y2, short tag, C2DLineList& lines);
void MergeCollinear2DLines(C2DLineList& lines);
// Drops every line equal to one before it; the first of each stays, in order.
void RemoveDuplicate2DLines(C2DLineList& lines);

using C2DPointPtr = std::shared_ptr<C2DPoint>;

// The unit direction of b - a equals minus that of d - c within the tolerance.
bool AreDirectionsOpposite(const C2DPointPtr& a, const C2DPointPtr& b, const C2DPointPtr& c, const C2DPointPtr& d,
                           double tolerance);

class C2DPolyline {
 public:
  C2DPolyline(double x1, double y1, double x2, double y2);
  virtual ~C2DPolyline() = default;

  // Appends or prepends another polyline meeting this one at an end; the other one is consumed.
  bool Join(C2DPolyline& other);
  bool CheckClosed();
  void Simplify();

  std::deque<C2DPointPtr> points;
  int closed = 0;
  double initialLengthSquared;
};

using C2DPolylinePtr = std::shared_ptr<C2DPolyline>;

// The set of polylines of one projection. It keeps them in ascending order of their initial
// squared length, and joins them once every segment is in.
class C2DPolylinesSet {
 public:
  bool AddSegment(double x1, double y1, double x2, double y2);
  int JoinAll();

  std::list<C2DPolylinePtr> polylines;
};
