// The room distribution's queries: lighting points with their switches, outlets and connection
// boxes written into the host's records, each placement moving the cursor of the wall it used.
#include <algorithm>
#include <climits>
#include <cmath>

#include "OstrelaBIM/Walls/RoomDistribution.h"

namespace {

// Distance of the first points placed about the mid point of the first wall.
constexpr double kMidClearance = 0.75;
// Successive points on one wall lie this far apart.
constexpr double kCursorStep = 0.1;

using Slot = CRoomDistribution::RecordSlot;
constexpr Slot kPointSlot{1, 3};
constexpr int kFlagsField = 4, kSwitchesWantedField = 5;
// Switch k has its x at 6 + 2k with y after it, and its angle at 12 + k: switch 2 takes 10, 11 and
// 14, still inside a lighting record of 18.
constexpr Slot SwitchSlot(int k) { return {6 + 2 * k, 12 + k}; }

void Write(double* record, Slot slot, double x, double y, double angle) {
  record[slot.x] = x;
  record[slot.x + 1] = y;
  record[slot.angle] = angle;
}

// The flags live in a double. A held value that is not finite, negative or above UINT_MAX counts
// as no flags, because converting it to unsigned would be undefined.
void OrFlags(double* record, unsigned flags) {
  const double held = record[kFlagsField];
  const unsigned current = std::isfinite(held) && held >= 0 && held <= double(UINT_MAX) ? unsigned(held) : 0u;
  record[kFlagsField] = double(current | flags);
}

// The limit of 3 matches the three switch slots, and clamping comes before the conversion so that
// a huge number cannot overflow int: 2.7 gives 2, 50 gives 3, NaN gives 0.
int SwitchesWanted(const double* record) {
  const double wanted = record[kSwitchesWantedField];
  return std::isfinite(wanted) ? int(std::clamp(wanted, 0.0, 3.0)) : 0;
}

// Whole records only: 40 doubles hold two records of 18. A negative count becomes 0 before the
// unsigned conversion, which would turn it into a huge number.
int RecordsThatFit(int count, std::size_t capacity, int recordSize) {
  return int(std::min<std::size_t>(std::size_t(std::max(count, 0)), capacity / std::size_t(recordSize)));
}

// Before the segment's start or, measured from its end, past it.
void PointBesideSegment(CRoomDistributionSegment& s, double& x, double& y, double& angle) {
  // On a segment of length 0.9 with the cursor at 0.2 the point lies 1.1 from the start when
  // measured from the end, else 0.2 before the start.
  const double along = (s.flags & CRoomDistributionSegment::kFromEnd) ? s.length + s.switchCursor : -s.switchCursor;
  x = s.startX + s.directionX * along;
  y = s.startY + s.directionY * along;
  angle = s.angle;
  s.switchCursor += kCursorStep;
}

}  // namespace

void CRoomDistribution::NextDoorSidePoint(CRoomDistributionSegment& segment, double& x, double& y,
                                          double& angle) const {
  CRoomDistributionSegment* pair = segment.pair;
  if (!pair) {
    PointBesideSegment(segment, x, y, angle);
    return;
  }
  const bool fromEnd = (pair->flags & CRoomDistributionSegment::kFromEnd) != 0;
  const double fromX = fromEnd ? pair->endX : pair->startX, fromY = fromEnd ? pair->endY : pair->startY;
  // With kFromEnd the walk runs back from the end, into the pair rather than past it: at length 4
  // the first point lies 3.8 from the start, the next 3.7.
  const double sign = fromEnd ? -1 : 1;
  x = fromX + sign * pair->directionX * pair->switchCursor;
  y = fromY + sign * pair->directionY * pair->switchCursor;
  angle = pair->angle;
  pair->switchCursor += kCursorStep;
}

// Ignores any pair and moves the segment's own cursor, the one NextDoorSidePoint uses when there
// is no pair, so boxes and switches there take successive places.
bool CRoomDistribution::FindConnectionBoxPoint(double& x, double& y, double& angle) {
  if (m_wallsByDoorWidth.empty()) return false;
  PointBesideSegment(*m_wallsByDoorWidth.front(), x, y, angle);
  return true;
}

void CRoomDistribution::PlaceDoorSidePoint(double* record, RecordSlot slot, std::size_t wall) {
  if (wall >= m_wallsByDoorWidth.size()) return;
  double x = 0, y = 0, angle = 0;
  NextDoorSidePoint(*m_wallsByDoorWidth[wall], x, y, angle);
  Write(record, slot, x, y, angle);
}

bool CRoomDistribution::PlaceAboutMid(double* record, RecordSlot slot, unsigned flag, bool beforeMid) {
  if (m_wallsByLength.empty()) return false;
  CRoomDistributionSegment& s = *m_wallsByLength.front();
  double& cursor = beforeMid ? s.beforeMidCursor : s.afterMidCursor;
  // The two sides have cursors of their own: the first point on a side lies 0.05 + 0.75 = 0.8 from
  // the mid point, the next 0.9.
  const double along = (beforeMid ? -1 : 1) * (cursor + kMidClearance);
  Write(record, slot, s.midX + s.directionX * along, s.midY + s.directionY * along, s.angle);
  cursor += kCursorStep;
  if (flag) OrFlags(record, flag);
  return true;
}

bool CRoomDistribution::LightLinePoints(int count, std::vector<double>& points) const {
  if (m_wallsByLength.empty() || count <= 0) return false;
  const CRoomDistributionSegment& s = *m_wallsByLength.front();
  // The line runs through the room's centre parallel to the first wall, with a point in the middle
  // of each step: length 6 and count 3 give offsets of -2, 0 and 2 from the centre.
  const double step = s.length / count;
  double x = m_centreX - s.directionX * (s.length * 0.5) + s.directionX * (0.5 * step);
  double y = m_centreY - s.directionY * (s.length * 0.5) + s.directionY * (0.5 * step);
  points.clear();
  for (int k = 0; k < count; ++k, x += s.directionX * step, y += s.directionY * step) points.insert(points.end(), {x, y});
  return true;
}

void CRoomDistribution::WallLight(double* record, bool beforeMid) {
  PlaceAboutMid(record, kPointSlot, 0, beforeMid);
  const int wanted = SwitchesWanted(record);
  // This uses the cursor the light has just moved, so the switch lands 0.1 further out on the same
  // side.
  if (wanted >= 1) PlaceAboutMid(record, SwitchSlot(0), kSwitchOnSameWall, beforeMid);
  if (wanted >= 2) PlaceDoorSidePoint(record, SwitchSlot(1), 0);
  if (wanted >= 3) PlaceDoorSidePoint(record, SwitchSlot(2), 1);
}

void CRoomDistribution::CentreLight(double* record) {
  Write(record, kPointSlot, m_centreX, m_centreY, 0);
  OrFlags(record, kCeilingPoint);
  const int wanted = SwitchesWanted(record);
  if (wanted >= 1) PlaceDoorSidePoint(record, SwitchSlot(0), 0);
  if (wanted >= 2) PlaceAboutMid(record, SwitchSlot(1), kSwitchBeforeMid, true);
  if (wanted >= 3) PlaceAboutMid(record, SwitchSlot(2), kSwitchAfterMid, false);
}

void CRoomDistribution::LineLight(double* record, const double* point) {
  Write(record, kPointSlot, point[0], point[1], 0);
  OrFlags(record, kCeilingPoint);
  const int wanted = SwitchesWanted(record);
  for (int k = 0; k < wanted; ++k) PlaceDoorSidePoint(record, SwitchSlot(k), std::size_t(k));
}

int CRoomDistribution::FindLightingPoints(int count, double* records, std::size_t capacity) {
  const int n = records ? RecordsThatFit(count, capacity, kLightingRecord) : 0;
  const auto record = [&](int i) { return records + std::size_t(i) * kLightingRecord; };
  std::vector<double> line;
  if (m_roomType != kRoomWithReservedWall && m_roomType != kRoomWithWallLights) {
    if (!LightLinePoints(n, line)) return 1;
    for (int i = 0; i < n; ++i) LineLight(record(i), &line[2 * std::size_t(i)]);
    return 1;
  }
  // The wall lights go first because CentreLight may place switches with the same two cursors; in
  // another order the positions would change.
  if (n >= 3) {
    WallLight(record(2), true);
    WallLight(record(1), false);
  } else if (n == 2) {
    WallLight(record(1), true);
  }
  if (n >= 1) CentreLight(record(0));
  if (n < 4 || !LightLinePoints(n - 2, line)) return 1;
  // From four records on, the ceiling lights share a line of n - 2 points. For n = 5 record 0
  // moves to point 0 and records 3 and 4 take points 1 and 2; record 0 keeps the angle, flags and
  // switches from CentreLight.
  record(0)[kPointSlot.x] = line[0];
  record(0)[kPointSlot.x + 1] = line[1];
  for (int i = 3; i < n; ++i) LineLight(record(i), &line[2 * std::size_t(i - 2)]);
  return 1;
}

void CRoomDistribution::PlaceOutletOnWall(double* record, std::size_t& from) {
  const std::size_t walls = m_wallsByLength.size();
  // Past the end the walk starts again at the second wall, or the first when there is only one.
  const std::size_t restart = walls > 1 ? 1 : 0;
  for (std::size_t i = 0; i < walls; ++i) {
    const std::size_t at = from + i < walls ? from + i : restart;
    CRoomDistributionSegment& s = *m_wallsByLength[at];
    if (s.IsOpening() || (s.flags & CRoomDistributionSegment::kReserved)) continue;
    Write(record, kPointSlot, s.midX + s.directionX * s.outletCursor, s.midY + s.directionY * s.outletCursor, s.angle);
    s.outletCursor += kCursorStep;
    // The start carries over between outlets: three free walls are used in the order 0, 1, 2, 1,
    // 2, and a wall's second outlet lies 0.1 beyond its first.
    from = at + 1;
    return;
  }
}

int CRoomDistribution::FindOutletPoints(int count, double* records, std::size_t capacity, int outletType) {
  const int n = records ? RecordsThatFit(count, capacity, kOutletRecord) : 0;
  const auto record = [&](int i) { return records + std::size_t(i) * kOutletRecord; };
  int first = 0;
  // Two records give one outlet about the mid point and one on a wall; from three on, both sides
  // of the mid point are taken first.
  if (m_roomType == kRoomWithReservedWall && outletType == kOutletsAboutMid && n >= 2) {
    PlaceAboutMid(record(0), kPointSlot, kOutletAboutMid, true);
    first = 1;
    if (n >= 3) {
      PlaceAboutMid(record(1), kPointSlot, kOutletAboutMid, false);
      first = 2;
    }
  }
  std::size_t from = 0;
  for (int i = first; i < n; ++i) PlaceOutletOnWall(record(i), from);
  return 1;
}
