/*
 * Gathers flat segments in two independent ways: as a list of unique lines and as point chains
 * that grow into polylines. The line functions depend on each line's ends being in line order,
 * because lines are compared start to start and grow at their end only. For polylines, AddSegment
 * must deliver the segments before JoinAll chains them, marks closed loops and thins out points.
 */
#include "OstrelaBIM/Geometry/Polylines2D.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "OstrelaBIM/Geometry/Tolerance.h"

namespace {
bool Same(double a, double b) { return IsWithin(a, b, k2DTolerance); }
bool SamePoint(double x1, double y1, double x2, double y2) { return Same(x1, x2) && Same(y1, y2); }
// (x2, y2) comes before (x1, y1) in line order: smaller x, or equal x and smaller y.
bool ComesBefore(double x1, double y1, double x2, double y2) { return Same(x1, x2) ? y2 < y1 : x2 < x1; }
}  // namespace

bool C2DPoint::Coincides(const C2DPoint& o) const { return SamePoint(x, y, o.x, o.y); }

bool C2DPoint::IsInteriorPointOf(const C2DPolyline& polyline) const {
  const auto& p = polyline.points;
  if (p.size() < 3) return false;
  for (std::size_t i = 1; i + 1 < p.size(); ++i)
    if (Coincides(*p[i])) return true;
  return false;
}

C2DLine::C2DLine(double x1, double y1, double x2, double y2, short lineTag)
    : startX(x1), startY(y1), endX(x2), endY(y2), tag(lineTag) {
  if (ComesBefore(x1, y1, x2, y2)) {
    std::swap(startX, endX);
    std::swap(startY, endY);
  }
}

// Compares start with start, so the caller must pass the ends in line order; the same segment
// reversed does not count as equal.
bool C2DLine::IsEqual(double x1, double y1, double x2, double y2) const {
  return SamePoint(startX, startY, x1, y1) && SamePoint(endX, endY, x2, y2);
}

bool C2DLine::ExtendWith(const std::shared_ptr<C2DLine>& other) {
  return Extend(other->startX, other->startY, other->endX, other->endY);
}

bool C2DLine::Extend(double x1, double y1, double x2, double y2) {
  if (!SamePoint(x1, y1, endX, endY)) return false;
  // cross is twice a triangle's area, so the tolerance bounds an area, not a distance. For (0,
  // 0)-(2, 0) and the segment (2, 0)-(5, 0), cross is 0 and dot is 3 * 2 = 6, so the end moves to
  // (5, 0).
  const double dx = endX - startX, dy = endY - startY;
  const double cross = dx * (y2 - startY) - dy * (x2 - startX);
  if (std::fabs(cross) > k2DTolerance) return false;
  const double dot = (x2 - x1) * dx + (y2 - y1) * dy;
  if (!(dot > 0.0 || Same(dot, 0.0))) return false;
  endX = x2;
  endY = y2;
  return true;
}

std::shared_ptr<C2DLine> AddUnique2DLine(double x1, double y1, double x2, double y2, short tag, C2DLineList& lines) {
  if (SamePoint(x1, y1, x2, y2)) return nullptr;
  if (ComesBefore(x1, y1, x2, y2)) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  // The whole list is searched for a duplicate before any line is extended. With (0, 0)-(1, 0) and
  // (1, 0)-(2, 0) present, adding the second again would otherwise lengthen the first over it.
  for (const auto& line : lines)
    if (line->IsEqual(x1, y1, x2, y2)) return nullptr;
  for (const auto& line : lines)
    if (line->Extend(x1, y1, x2, y2)) return line;
  auto added = std::make_shared<C2DLine>(x1, y1, x2, y2, tag);
  auto at = std::find_if(lines.begin(), lines.end(), [&](const std::shared_ptr<C2DLine>& line) {
    return (line->startX > x1 && !Same(line->startX, x1)) ||
           (Same(line->startX, x1) && (line->startY > y1 || Same(line->startY, y1)));
  });
  lines.insert(at, added);
  return added;
}

void RemoveDuplicate2DLines(C2DLineList& lines) {
  for (auto kept = lines.begin(); kept != lines.end(); ++kept) {
    const C2DLine& line = **kept;
    for (auto it = std::next(kept); it != lines.end();) {
      if ((*it)->IsEqual(line.startX, line.startY, line.endX, line.endY)) it = lines.erase(it);
      else ++it;
    }
  }
}

void MergeCollinear2DLines(C2DLineList& lines) {
  if (lines.size() < 2) return;
  C2DLineList kept;
  kept.push_back(lines.front());
  // Absorbing changes the shared line object itself, so other lists holding it see the longer
  // line. A line is offered only to those kept before it, so a continuation must follow the line
  // it prolongs.
  for (auto it = std::next(lines.begin()); it != lines.end(); ++it) {
    const bool absorbed = std::any_of(kept.begin(), kept.end(), [&](const auto& line) { return line->ExtendWith(*it); });
    if (!absorbed) kept.push_back(*it);
  }
  lines.swap(kept);
}

bool AreDirectionsOpposite(const C2DPointPtr& a, const C2DPointPtr& b, const C2DPointPtr& c, const C2DPointPtr& d,
                           double tolerance) {
  const double ux = b->x - a->x, uy = b->y - a->y, vx = d->x - c->x, vy = d->y - c->y;
  const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
  if (lu < k2DTolerance || lv < k2DTolerance) return false;
  return IsWithin(ux / lu, -vx / lv, tolerance) && IsWithin(uy / lu, -vy / lv, tolerance);
}

C2DPolyline::C2DPolyline(double x1, double y1, double x2, double y2)
    : points{std::make_shared<C2DPoint>(x1, y1), std::make_shared<C2DPoint>(x2, y2)},
      initialLengthSquared((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)) {}

bool C2DPolyline::Join(C2DPolyline& other) {
  auto& mine = points;
  auto& theirs = other.points;
  if (mine.size() < 2 || theirs.size() < 2) return false;
  const std::size_t last = mine.size() - 1, otherLast = theirs.size() - 1;
  const C2DPoint& first = *mine.front();
  const C2DPoint& end = *mine.back();
  // The far end may coincide with this polyline's opposite end, which closes a loop, but not with
  // a point in between.
  auto applies = [&](const C2DPoint& mineEnd, const C2DPoint& theirEnd, const C2DPoint& theirFarEnd) {
    return mineEnd.Coincides(theirEnd) && !theirFarEnd.IsInteriorPointOf(*this);
  };
  // With a common start the other chain is turned round: mine P, C and theirs P, A, B give B, A,
  // P, C. One copy of P is dropped so that it appears once.
  if (applies(first, *theirs.front(), *theirs.back())) {
    // Opposite directions mean the path would fold back on itself, as when both are the same
    // segment A-B; the join is refused without trying the other ends.
    if (AreDirectionsOpposite(mine[1], mine[0], theirs[0], theirs[1], kJoinDirectionTolerance)) return false;
    std::reverse(theirs.begin(), theirs.end());
    theirs.pop_back();
    mine.insert(mine.begin(), theirs.begin(), theirs.end());
    return true;
  }
  if (applies(first, *theirs.back(), *theirs.front())) {
    if (AreDirectionsOpposite(mine[1], mine[0], theirs[otherLast], theirs[otherLast - 1], kJoinDirectionTolerance))
      return false;
    theirs.pop_back();
    mine.insert(mine.begin(), theirs.begin(), theirs.end());
    return true;
  }
  if (applies(end, *theirs.front(), *theirs.back())) {
    if (AreDirectionsOpposite(mine[last - 1], mine[last], theirs[0], theirs[1], kJoinDirectionTolerance)) return false;
    mine.pop_back();
    mine.insert(mine.end(), theirs.begin(), theirs.end());
    return true;
  }
  if (applies(end, *theirs.back(), *theirs.front())) {
    if (AreDirectionsOpposite(mine[last - 1], mine[last], theirs[otherLast], theirs[otherLast - 1],
                              kJoinDirectionTolerance))
      return false;
    mine.pop_back();
    std::reverse(theirs.begin(), theirs.end());
    mine.insert(mine.end(), theirs.begin(), theirs.end());
    return true;
  }
  return false;
}

bool C2DPolyline::CheckClosed() {
  // A triangle plus its repeated first point makes four entries, the least accepted as a loop. The
  // repeat is removed, so closed = 1 implies an edge from last to first.
  if (points.size() >= 4 && points.back()->Coincides(*points.front())) {
    closed = 1;
    points.pop_back();
    return true;
  }
  closed = 0;
  return false;
}

void C2DPolyline::Simplify() {
  std::deque<C2DPointPtr> kept;
  for (const C2DPointPtr& p : points) {
    if (!kept.empty() && kept.back()->Coincides(*p)) continue;
    if (kept.size() >= 2) {
      const C2DPoint& a = *kept[kept.size() - 2];
      const C2DPoint& b = *kept.back();
      // Twice the area of a, b, p; near zero means b adds no corner. Of (0, 0), (1, 0), (3, 0) the
      // middle point is dropped.
      const double area2 = (b.x - a.x) * (p->y - a.y) - (b.y - a.y) * (p->x - a.x);
      if (Same(area2, 0.0)) kept.pop_back();
    }
    kept.push_back(p);
  }
  points.swap(kept);
}

bool C2DPolylinesSet::AddSegment(double x1, double y1, double x2, double y2) {
  const double lengthSquared = (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
  if (Same(lengthSquared, 0.0)) return false;
  auto at = std::find_if(polylines.begin(), polylines.end(), [&](const C2DPolylinePtr& p) {
    return p->initialLengthSquared > lengthSquared && !Same(p->initialLengthSquared, lengthSquared);
  });
  polylines.insert(at, std::make_shared<C2DPolyline>(x1, y1, x2, y2));
  return true;
}

int C2DPolylinesSet::JoinAll() {
  // These raw pointers stay valid because the list keeps owning absorbed polylines until remove_if
  // runs after the loops.
  std::vector<C2DPolyline*> order;
  for (const auto& p : polylines) order.push_back(p.get());
  std::unordered_set<const C2DPolyline*> absorbed;
  // A join gives order[i] a new end that may meet a polyline passed over earlier, so passes repeat
  // until one joins nothing. Each join uses up a polyline, which guarantees an end.
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < order.size(); ++i) {
      if (absorbed.count(order[i])) continue;
      for (std::size_t j = i + 1; j < order.size(); ++j) {
        if (absorbed.count(order[j])) continue;
        if (order[i]->Join(*order[j])) {
          absorbed.insert(order[j]);
          joined = true;
        }
      }
    }
  }
  if (!absorbed.empty())
    polylines.remove_if([&](const C2DPolylinePtr& p) { return absorbed.count(p.get()) != 0; });
  for (const auto& p : polylines) {
    p->CheckClosed();
    p->Simplify();
  }
  return 1;
}
