// The room distribution's outline: corners and opening ends in counter-clockwise order, the wall
// segments between them, the two orderings of the walls and the wall beside which each door's
// switches go.
#include "OstrelaBIM/Walls/RoomDistribution.h"

#include <algorithm>
#include <cmath>

#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Geometry/Planar2D.h"
#include "OstrelaBIM/Geometry/Tolerance.h"

namespace {

// Tolerance of an opening's ends beyond the ends of its wall.
constexpr double kOpeningReach = 0.2;
// A wall beside a door must be this long to carry its switches.
constexpr double kShortestDoorSideWall = 0.6;
// A door this close to a corner puts its switches past its far end.
constexpr double kShortestLeadIn = 0.2;
// List B orders walls by how near their length is to a door's width.
constexpr double kDoorWidth = 0.8;

// Inserts before the first element for which goesBefore(value, element) holds: a stable order.
template <class T, class Before>
void InsertOrdered(std::vector<T>& list, const T& value, Before goesBefore) {
  // A value equal to some elements goes behind them; if the test holds for none, it goes at the
  // end.
  const auto at = std::find_if(list.begin(), list.end(), [&](const T& e) { return goesBefore(value, e); });
  list.insert(at, value);
}

// An opening projected onto its wall. Near and far are seen from the edge's start, distance runs
// from there to the near end, and kind is 1 for a door, 2 for a window, otherwise 0.
struct KeptOpening {
  double nearX, nearY, farX, farY, distance;
  int kind;
};

}  // namespace

CRoomDistributionSegment::CRoomDistributionSegment(double sx, double sy, double ex, double ey, int segmentFlags)
    : startX(sx), startY(sy), endX(ex), endY(ey), flags(segmentFlags) {
  const double dx = ex - sx, dy = ey - sy;
  length = std::hypot(dx, dy);
  // A segment of almost no length keeps its raw differences, which avoids a division by zero.
  directionX = IsNearZero(length) ? dx : dx / length;
  directionY = IsNearZero(length) ? dy : dy / length;
  midX = (sx + ex) / 2;
  midY = (sy + ey) / 2;
  // Degrees from the x axis, counter-clockwise: a segment from (0, 0) to (0, 2) has 90.
  angle = std::atan2(dy, dx) * 180 / 3.141592653589793;
}

// Compares unit directions, so a parallel wall running the opposite way does not match. The walls
// need not lie on one line.
bool CRoomDistributionSegment::RunsAlong(const CRoomDistributionSegment& other) const {
  return IsWithin(directionX, other.directionX, kEpsilon) && IsWithin(directionY, other.directionY, kEpsilon);
}

// Segments point to each other with plain pointers, so the segments and both orderings are dropped
// together. BuildSegments inserts into these lists and counts on finding them empty.
void CRoomDistribution::ClearRoomDistribution() {
  m_wallsByLength.clear();
  m_wallsByDoorWidth.clear();
  m_segments.clear();
  m_items.clear();
  m_wallsByLength.shrink_to_fit();
  m_wallsByDoorWidth.shrink_to_fit();
  m_segments.shrink_to_fit();
  m_items.shrink_to_fit();
}

// Walks the outline edge by edge, adding the corner and then the openings on that edge, so the
// items come out in outline order. Orientation, centre and segments follow in that sequence, as
// each works on the finished items. Returns the number of segments, 0 when there is no outline.
int CRoomDistribution::BuildRoomDistribution(CPrism& room, int roomType, const std::vector<CEntity*>& openings,
                                             double precision) {
  ClearRoomDistribution();
  m_document = room.GetDocument();
  m_roomType = roomType;
  m_area = room.GetArea();
  const int count = room.BuildRenderPoints(nullptr);
  const CVector* base = room.GetBaseOutline();
  std::vector<int> placed;  // handles of the openings already set into a wall
  for (int i = 0; base && i < count; ++i) {
    const CVector& a = base[i];
    const CVector& b = base[(i + 1) % count];
    AddItem(a.x, a.y, 0);
    AddOpeningsOfEdge(a.x, a.y, b.x, b.y, openings, precision, placed);
  }
  double twiceArea = 0;
  for (size_t i = 0; i < m_items.size(); ++i) {
    const CRoomDistributionItem& p = *m_items[i];
    const CRoomDistributionItem& q = *m_items[(i + 1) % m_items.size()];
    // Trapezoid sum of twice the signed area, positive when counter-clockwise: the unit square (0,
    // 0), (1, 0), (1, 1), (0, 1) gives 2. A negative sum turns the list round.
    twiceArea += (p.y + q.y) * (p.x - q.x);
  }
  if (twiceArea < -kEpsilon) std::reverse(m_items.begin(), m_items.end());
  ComputeCentre();
  BuildSegments();
  return int(m_segments.size());
}

// Adds the openings that lie on the edge from a to b, in order of distance from a. For a door from
// 1 to 1.8 on an edge from 0 to 4, items go in at 1 with the door's flag and at 1.8 with none.
void CRoomDistribution::AddOpeningsOfEdge(double ax, double ay, double bx, double by,
                                          const std::vector<CEntity*>& openings, double precision,
                                          std::vector<int>& placed) {
  const double dx = bx - ax, dy = by - ay;
  const double squaredLength = dx * dx + dy * dy;
  // The projection below divides by the squared length, so an edge without length is left out.
  if (std::sqrt(squaredLength) < kEpsilon) return;
  std::vector<KeptOpening> kept;
  for (CEntity* opening : openings) {
    if (!opening || !opening->IsWallOpening()) continue;
    // An opening near a corner may fit two edges; the first one keeps it.
    if (std::find(placed.begin(), placed.end(), opening->GetHandle()) != placed.end()) continue;
    CVector ends[2];
    if (!opening->GetVertex(0, ends[0]) || !opening->GetVertex(1, ends[1])) continue;
    double onWall[2][2];
    bool fits = true;
    for (int k = 0; k < 2 && fits; ++k) {
      // Position along the edge, 0 at a and 1 at b. On the edge (0, 0) to (4, 0) the end (1, 0.05)
      // gives t = 4 / 16 = 0.25 and the foot (1, 0), 0.05 away from the wall.
      const double t = ((ends[k].x - ax) * dx + (ends[k].y - ay) * dy) / squaredLength;
      onWall[k][0] = ax + t * dx;
      onWall[k][1] = ay + t * dy;
      const double ox = ends[k].x - onWall[k][0], oy = ends[k].y - onWall[k][1];
      // Both ends must pass two tests: the foot lies on the edge, give or take kOpeningReach, and
      // the end is no further from the wall than the precision.
      fits = IsPointOnSegment2D(onWall[k][0], onWall[k][1], ax, ay, bx, by, kOpeningReach) &&
             ox * ox + oy * oy <= precision * precision + kEpsilon;
    }
    if (!fits) continue;
    const double d0 = std::hypot(onWall[0][0] - ax, onWall[0][1] - ay);
    const double d1 = std::hypot(onWall[1][0] - ax, onWall[1][1] - ay);
    const int nearEnd = d1 < d0 ? 1 : 0;
    const KeptOpening record{onWall[nearEnd][0], onWall[nearEnd][1],         onWall[1 - nearEnd][0],
                             onWall[1 - nearEnd][1], std::min(d0, d1),
                             opening->IsDoor() ? 1 : opening->IsWindow() ? 2 : 0};
    InsertOrdered(kept, record,
                  [](const KeptOpening& v, const KeptOpening& e) { return e.distance > v.distance + kEpsilon; });
    placed.push_back(opening->GetHandle());
  }
  for (const KeptOpening& o : kept) {
    // The kind goes on the near item because a segment takes the flags of the item it starts from.
    // The far item starts the wall that follows.
    AddItem(o.nearX, o.nearY, o.kind);
    AddItem(o.farX, o.farY, 0);
  }
}

// A point within 0.001 of the last one in both x and y is merged into it and its flags are added.
// A door starting right at a corner thus marks the corner item itself, with no tiny segment
// between them.
void CRoomDistribution::AddItem(double x, double y, int flags) {
  if (!m_items.empty() && IsWithin(m_items.back()->x, x, 0.001) && IsWithin(m_items.back()->y, y, 0.001)) {
    m_items.back()->flags |= flags;
    return;
  }
  m_items.push_back(std::make_shared<CRoomDistributionItem>(CRoomDistributionItem{x, y, flags}));
}

// Takes the centre of the bounding box if it lies inside the outline. For an L with arms 1 wide
// and 4 long the box centre (2, 2) is outside, so the mean of the items is used, opening ends
// included. Fewer than three items enclose nothing, and the centre is left alone.
void CRoomDistribution::ComputeCentre() {
  if (m_items.size() < 3) return;
  std::vector<double> outline;
  double minX = m_items[0]->x, maxX = minX, minY = m_items[0]->y, maxY = minY;
  for (const auto& item : m_items) {
    outline.insert(outline.end(), {item->x, item->y});
    minX = std::min(minX, item->x), maxX = std::max(maxX, item->x);
    minY = std::min(minY, item->y), maxY = std::max(maxY, item->y);
  }
  m_centreX = (minX + maxX) / 2;
  m_centreY = (minY + maxY) / 2;
  if (IsPointInPolygon2D(m_centreX, m_centreY, outline.data(), int(m_items.size()))) return;
  m_centreX = m_centreY = 0;
  for (const auto& item : m_items) m_centreX += item->x, m_centreY += item->y;
  m_centreX /= double(m_items.size());
  m_centreY /= double(m_items.size());
}

void CRoomDistribution::BuildSegments() {
  // Differences within kEpsilon count as equal, so such walls keep their outline order.
  const auto longerFirst = [](const Segment& v, const Segment& e) { return e->length < v->length - kEpsilon; };
  // Nearest to 0.8 first: lengths 3, 0.9 and 0.5 differ by 2.2, 0.1 and 0.3, and come out as 0.9,
  // 0.5, 3.
  const auto nearerDoorWidth = [](const Segment& v, const Segment& e) {
    return std::abs(kDoorWidth - e->length) > std::abs(kDoorWidth - v->length) + kEpsilon;
  };
  std::vector<Segment> openingWalls, windows, others;
  const size_t n = m_items.size();
  for (size_t i = 0; i < n; ++i) {
    const CRoomDistributionItem& a = *m_items[i];
    const CRoomDistributionItem& b = *m_items[(i + 1) % n];
    auto segment = std::make_shared<CRoomDistributionSegment>(a.x, a.y, b.x, b.y, a.flags);
    m_segments.push_back(segment);
    // Plain walls go straight into the list by length; openings are held back and appended later,
    // so even a long opening comes after the shortest wall. The lists share the segment objects,
    // so a flag set through one is seen in all.
    InsertOrdered(segment->IsOpening() ? openingWalls : m_wallsByLength, segment, longerFirst);
    InsertOrdered(segment->IsDoor() ? m_wallsByDoorWidth : segment->IsWindow() ? windows : others, segment,
                  nearerDoorWidth);
  }
  for (size_t i = 0; i < n; ++i) {
    // The segments form a ring: the last one's next is the first. The plain pointers hold as long
    // as m_segments keeps the objects.
    m_segments[i]->index = int(i);
    m_segments[i]->previous = m_segments[(i + n - 1) % n].get();
    m_segments[i]->next = m_segments[(i + 1) % n].get();
  }
  // Needs the whole ring linked, as the search for a wall may go all the way round.
  for (const Segment& segment : m_segments) ChooseDoorSide(*segment);
  m_wallsByLength.insert(m_wallsByLength.end(), openingWalls.begin(), openingWalls.end());
  const bool reserved = std::any_of(m_segments.begin(), m_segments.end(), [](const Segment& s) {
    return (s->flags & CRoomDistributionSegment::kReserved) != 0;
  });
  // The front is the longest plain wall, or the longest opening if there are no plain walls. It is
  // reserved only when no segment carries the flag yet.
  if (m_roomType == kRoomWithReservedWall && !m_wallsByLength.empty() && !reserved)
    m_wallsByLength.front()->flags |= CRoomDistributionSegment::kReserved;
  // The second ordering ends up as doors, then windows, then the rest, each group sorted by
  // nearness to the door width.
  m_wallsByDoorWidth.insert(m_wallsByDoorWidth.end(), windows.begin(), windows.end());
  m_wallsByDoorWidth.insert(m_wallsByDoorWidth.end(), others.begin(), others.end());
}

namespace {

// The first plain wall long enough to carry switches, walking away from the door one way; the
// number of segments visited (the wall included) and their summed length.
struct DoorSideWall {
  CRoomDistributionSegment* wall = nullptr;
  int visited = 0;
  double summedLength = 0;
};

template <class Step>
DoorSideWall FindDoorSideWall(const CRoomDistributionSegment& door, Step step) {
  DoorSideWall found;
  // Stops on coming back to the door, so a room without a long enough wall ends the walk with a
  // null wall.
  for (CRoomDistributionSegment* s = step(door); s && s != &door; s = step(*s)) {
    ++found.visited;
    found.summedLength += s->length;
    // Shorter pieces are passed over but still counted: after 0.4, a wall of 3 gives two visited
    // and a summed length of 3.4.
    if (!s->IsOpening() && s->length >= kShortestDoorSideWall - kEpsilon) {
      found.wall = s;
      return found;
    }
  }
  return found;
}

}  // namespace

void CRoomDistribution::ChooseDoorSide(CRoomDistributionSegment& door) {
  if (!door.IsDoor()) return;
  const DoorSideWall back = FindDoorSideWall(door, [](const CRoomDistributionSegment& s) { return s.previous; });
  const DoorSideWall forth = FindDoorSideWall(door, [](const CRoomDistributionSegment& s) { return s.next; });
  CRoomDistributionSegment* const r = back.wall;
  CRoomDistributionSegment* const f = forth.wall;
  // Each rule gives 20 points to at most one side: with equal counts, a wall shorter than the
  // door; the shorter walk; the longer wall; the wall in line with the door, the one behind being
  // asked first. With 1.0 behind and 2.2 ahead, both in line with a door of 0.8, the wall behind
  // gets 40 and the one ahead 20.
  if (r && f) {
    int scoreR = 0, scoreF = 0;
    if (back.visited == forth.visited) {
      if (door.length > r->length + kEpsilon) scoreR = 20;
      else if (door.length > f->length + kEpsilon) scoreF = 20;
    }
    if (forth.summedLength > back.summedLength + kEpsilon) scoreR += 20;
    else if (back.summedLength > forth.summedLength + kEpsilon) scoreF += 20;
    if (r->length > f->length + kEpsilon) scoreR += 20;
    else if (f->length > r->length + kEpsilon) scoreF += 20;
    if (r->RunsAlong(door)) scoreR += 20;
    else if (f->RunsAlong(door)) scoreF += 20;
    // A tie goes to the wall behind the door.
    door.pair = scoreF > scoreR ? f : r;
  } else if (r) {
    door.pair = r;
  }
  // The wall behind has its end towards the door, while one ahead has its start there; hence the
  // flag on the first only.
  if (door.pair && door.pair == r) r->flags |= CRoomDistributionSegment::kFromEnd;
  const CRoomDistributionSegment* previous = door.previous;
  const CRoomDistributionSegment* next = door.next;
  if (!previous || !next) return;
  // The door's own flag depends on its direct neighbours, not on the chosen wall. It is set when
  // the wall before turns a corner, when the one after is in line and longer, or when the one
  // before is under 0.2. With 2.2 before and 1.0 after, both in line, it stays unset.
  const bool fromEnd = !previous->RunsAlong(door) ||
                       (next->RunsAlong(door) && next->length > previous->length + kEpsilon) ||
                       previous->length < kShortestLeadIn - kEpsilon;
  if (fromEnd) door.flags |= CRoomDistributionSegment::kFromEnd;
}
