/*
 * Keeps a camera route as an ordered list of points, each with a position and a target, and tells
 * where the camera stands and how it is turned at a distance along it. The distance selects a
 * segment, whose viewing direction runs from its midpoint to the target of its starting point. The
 * orientation blends the directions of neighbouring segments, so the camera turns gradually around
 * a vertex. The target of point i therefore steers segment i, and the last target of an open path
 * steers none. Grip edits change the points and then refresh the bounding box.
 */
#include "OstrelaBIM/Entities/CameraPath.h"

#include <algorithm>

#include "OstrelaBIM/Entities/DlgTabCameraPath.h"
#include "OstrelaBIM/Geometry/Geometry3D.h"
#include "OstrelaBIM/Model/EntitySheet.h"
#include "OstrelaBIM/Model/OwnedArchive.h"
#include "OstrelaBIM/Render/Primitives/FindRefPoint.h"
#include "Platform/Core/Archive.h"

IMPLEMENT_SERIAL(CCameraPathPoint, CObject, 0)
IMPLEMENT_SERIAL(CCameraPath, CEntity, 0)

namespace {

// Written ahead of the path's own fields and read back first, so it must keep its place in the
// record.
constexpr int kRecordVersion = 1;
constexpr int kPathImage = 39, kDirectionsImage = 40;

// Takes its argument by value, so normalizing leaves the caller's vector as it was.
CVector Unit(CVector v) {
  v.Normalize();
  return v;
}

// How far the foot of p on the line a-b lies from a, as a share of a-b; the fallback when none.
double ShareAlong(const CVector& p, const CVector& a, const CVector& b, double fallback) {
  // With a = (0,0,0), b = (10,0,0) and p = (3,4,0) the foot is (3,0,0) and the share 0.3.
  // Distances carry no sign, so a foot lying before a also gives a positive share. The span is
  // tested first to avoid dividing by zero.
  CVector foot;
  const double span = b.Distance(a);
  if (IsNearZero(span) || !GetPerpendicularFoot(p, a, b, foot, false)) return fallback;
  return foot.Distance(a) / span;
}

}  // namespace

// ---- Points

void CCameraPathPoint::Serialize(CArchive& ar) {
  // The order of these fields is the stored format, so both branches must list them alike.
  if (ar.IsStoring()) {
    ar << m_reserved << m_position.x << m_position.y << m_position.z << m_target.x << m_target.y << m_target.z;
    return;
  }
  ar >> m_reserved >> m_position.x >> m_position.y >> m_position.z >> m_target.x >> m_target.y >> m_target.z;
}

void CCameraPathPoint::Assign(const CCameraPathPoint& other) {
  m_position = other.m_position;
  m_target = other.m_target;
  m_reserved = other.m_reserved;
}

void CCameraPathPoint::Transform(const CMat4x4& m) {
  m_position.Transform(m);
  m_target.Transform(m);
}

// ---- The path

CCameraPath::CCameraPath() = default;

CCameraPath::CCameraPath(const std::vector<CVector>& positions, bool closed) {
  if (closed) AddFlags(kClosed);
  const size_t n = positions.size();
  for (size_t i = 0; i < n; ++i) {
    const CVector p = positions[i].CopyAsPoint(), q = positions[(i + 1) % n].CopyAsPoint();
    // The first target lies three quarters of the way to the next position, so the camera looks
    // along its travel: from 0 to 8 it is 4 + 2 = 6. The last point takes the first as its next
    // even on an open path.
    m_points.push_back(std::make_unique<CCameraPathPoint>(p, (p + q) * 0.5 + (q - p) * 0.25));
  }
  UpdateBoundingCube();
}

CCameraPath::~CCameraPath() = default;

void CCameraPath::RemoveAllPoints() { m_points.clear(); }

// Replaces the path by three points. From (0,0,0) to (90,0,0) along (1,0,0) they are at 0, 30 and
// 89: the second lies a third of the distance along the direction, which must have unit length for
// that, and the third stops one unit short of the end.
void CCameraPath::SetFlyTo(const CVector& from, const CVector& to, const CVector& direction) {
  RemoveAllPoints();
  const CVector start = from.CopyAsPoint(), end = to.CopyAsPoint(), along = direction.CopyAsPoint();
  const CVector second = start + along * (end.Distance(start) / 3);
  const CVector third = end - Unit(end - second);
  // Adding the direction to the midpoint makes the viewing direction of the first segment exactly
  // the one given.
  m_points.push_back(std::make_unique<CCameraPathPoint>(start, (start + second) * 0.5 + along));
  m_points.push_back(std::make_unique<CCameraPathPoint>(second, end));
  m_points.push_back(std::make_unique<CCameraPathPoint>(third, end));
  m_speed = ComputeLength();
  UpdateBoundingCube();
}

// An index out of range is ignored without notice.
void CCameraPath::SetPointPosition(int index, const CVector& point) {
  if (index < 0 || index >= GetPathPointCount()) return;
  m_points[size_t(index)]->SetPoint(point);
  UpdateBoundingCube();
}

void CCameraPath::SetPointTarget(int index, const CVector& point) {
  if (index < 0 || index >= GetPathPointCount()) return;
  m_points[size_t(index)]->SetTarget(point);
  UpdateBoundingCube();
}

// Four points give three segments, or four when the path is a loop and the last point joins the
// first. Fewer than two points give none.
int CCameraPath::SegmentCount() const {
  const int n = GetPathPointCount();
  if (n < 2) return 0;
  return IsLoop() ? n : n - 1;
}

double CCameraPath::ComputeLength() const {
  double length = 0;
  // On a loop the last segment asks for Position(n), so this counts on Position wrapping round to
  // the first point.
  for (int i = 0; i < SegmentCount(); ++i) length += Position(i + 1).Distance(Position(i));
  return length;
}

CVector CCameraPath::Midpoint(int segment) const { return (Position(segment) + Position(segment + 1)) * 0.5; }

// Not normalized, and zero when the target lies on the midpoint. InsertVertex keeps this same
// offset when it places new targets.
CVector CCameraPath::ViewingDirection(int segment) const {
  return m_points[size_t(segment)]->GetTarget() - Midpoint(segment);
}

// The result keeps its initial segment when no segment contains the distance, which GetCameraAt
// recognises by a negative number.
CCameraPath::Evaluation CCameraPath::EvaluateAt(double distance) const {
  Evaluation e;
  const int segments = SegmentCount();
  double reached = 0, length = 0;
  int d = -1;
  for (int i = 0; i < segments; ++i) {
    length = Position(i + 1).Distance(Position(i));
    // Segments without length are skipped, so the divisions by h and the unit travel vector below
    // are defined.
    if (IsNearZero(length)) continue;
    reached += length;
    // A distance on a joint belongs to the following segment. With lengths 10 and 6, distance 10
    // falls in segment 1, while 16, the end of the path, falls in none.
    if (distance < reached && !IsWithin(distance, reached, kEpsilon)) {
      d = i;
      break;
    }
  }
  if (d < 0) return e;
  // reached is the end of the chosen segment, so w is the way covered inside it. With lengths 10
  // and 6, distance 12 gives w = 12 - (16 - 6) = 2 and h = 3.
  const double w = distance - (reached - length), h = length / 2;
  const CVector travel = Position(d + 1) - Position(d);
  e.position = Position(d) + Unit(travel) * w;
  const bool last = d == segments - 1;
  // The first half of a segment blends from the previous direction to its own, the second half
  // from its own to the next. Both give the segment's own direction at the midpoint, so the view
  // does not jump there.
  if (w <= h + kEpsilon) {
    if (d > 0 || IsLoop()) {
      const int previous = d > 0 ? d - 1 : segments - 1;
      const double previousHalf = Position(previous + 1).Distance(Position(previous)) / 2;
      e.first = ViewingDirection(previous);
      e.second = ViewingDirection(d);
      // The share is measured on the straight line between the two midpoints. If that fails, the
      // way travelled is used: with a previous length of 10 and a present one of 6, the joint at w
      // = 0 gives 5 / 8.
      e.blend = ShareAlong(e.position, Midpoint(previous), Midpoint(d), (previousHalf + w) / (previousHalf + h));
    } else {
      // An open path has no earlier segment, so the camera starts looking along its travel and
      // reaches the segment's own direction at its midpoint.
      e.first = travel;
      e.second = ViewingDirection(0);
      e.blend = w / h;
    }
  } else if (!last || IsLoop()) {
    const int next = (d + 1) % segments;
    e.first = ViewingDirection(d);
    e.second = ViewingDirection(next);
    e.blend = ShareAlong(e.position, Midpoint(d), Midpoint(next), (w - h) / (2 * h));
  } else {
    // The end of an open path turns back to the travel direction, as its start did.
    e.first = ViewingDirection(d);
    e.second = travel;
    e.blend = (w - h) / h;
  }
  // The two directions have unrelated lengths, so they are normalized before use. The blend is
  // clamped because the foot can fall outside the two midpoints.
  e.first.Normalize();
  e.second.Normalize();
  e.blend = std::clamp(e.blend, 0.0, 1.0);
  e.segment = d;
  return e;
}

// Needs two points and a distance short of the path's end; otherwise it returns false and leaves
// both outputs untouched.
bool CCameraPath::GetCameraAt(double distance, CVector& position, CQuaternion& orientation) const {
  if (GetPathPointCount() < 2) return false;
  const Evaluation e = EvaluateAt(distance);
  if (e.segment < 0) return false;
  CQuaternion first, second;
  // The quaternions are built from the reversed viewing directions, so the camera looks against
  // the direction passed here. Both need the same sign or the blend would turn the camera round.
  first.SetFromDirection(-e.first.x, -e.first.y, -e.first.z);
  second.SetFromDirection(-e.second.x, -e.second.y, -e.second.z);
  // A quaternion and its negative are the same rotation; negating one when the dot product is
  // negative makes the blend take the shorter turn.
  if (first.Dot(second) < 0) first.Negate();
  orientation.Slerp(first, second, e.blend);
  position = e.position;
  return true;
}

// ---- Grips

int CCameraPath::MovePoint(const CVector& point, const CVector& target) {
  // The first point hit wins, and its position is tried before its target.
  for (const auto& p : m_points) {
    if (p->IsAtPosition(point)) {
      // A position may not land on that of another point, which could leave a segment without
      // length. Targets have no such limit. A refused move returns 0, the same as a miss.
      const bool taken = std::any_of(m_points.begin(), m_points.end(), [&](const auto& other) {
        return other != p && other->IsAtPosition(target);
      });
      if (taken) return 0;
      p->SetPoint(target);
    } else if (p->IsAtTarget(point)) {
      p->SetTarget(target);
    } else {
      continue;
    }
    UpdateBoundingCube();
    return 1;
  }
  return 0;
}

// Hitting either the position or the target removes the whole point. No minimum is kept: with
// fewer than two points left, GetCameraAt returns false.
int CCameraPath::RemoveVertex(const CVector& point) {
  const auto found = std::find_if(m_points.begin(), m_points.end(),
                                  [&](const auto& p) { return p->IsAtPosition(point) || p->IsAtTarget(point); });
  if (found == m_points.end()) return 0;
  m_points.erase(found);
  UpdateBoundingCube();
  return 1;
}

// The new point goes before the one hit, halfway along the segment that leads to it, and both
// halves keep the old viewing direction. With positions (0,0,0) and (8,0,0) and target (4,3,0),
// the new point is at (4,0,0) looking at (6,3,0), and the earlier target becomes (2,3,0).
int CCameraPath::InsertVertex(const CVector& point) {
  const auto found = std::find_if(m_points.begin(), m_points.end(),
                                  [&](const auto& p) { return p->IsAtPosition(point) || p->IsAtTarget(point); });
  if (found == m_points.end()) return 0;
  const size_t e = size_t(found - m_points.begin());
  if (e > 0) {
    CCameraPathPoint& before = *m_points[e - 1];
    const CVector p = before.GetPosition(), c = m_points[e]->GetPosition(), middle = (p + c) * 0.5;
    const CVector aim = before.GetTarget() - middle;
    // The insertion invalidates found, but before still holds, because it refers to the point
    // itself and not to its slot in the vector.
    m_points.insert(m_points.begin() + std::ptrdiff_t(e),
                    std::make_unique<CCameraPathPoint>(middle, (middle + c) * 0.5 + aim));
    before.SetTarget((p + middle) * 0.5 + aim);
  } else {
    // With no segment before the first point, the path is lengthened backwards by the length of
    // its first segment, which takes two points. Positions 2 and 5 give a new start at 2 * 2 - 5 =
    // -1.
    if (m_points.size() < 2) return 0;
    const CVector p0 = m_points[0]->GetPosition(), p1 = m_points[1]->GetPosition();
    const CVector aim = m_points[0]->GetTarget() - (p0 + p1) * 0.5;
    const CVector extended = p0 * 2 - p1;
    m_points.insert(m_points.begin(), std::make_unique<CCameraPathPoint>(extended, (extended + p0) * 0.5 + aim));
  }
  UpdateBoundingCube();
  return 1;
}

int CCameraPath::FindPointInRect(CVector& point, const RECT& rect) const {
  if (m_points.size() < 2) return 0;
  for (const auto& p : m_points)
    if (p->GetPosition().IsInScreenRect(point, rect) || p->GetTarget().IsInScreenRect(point, rect)) return 1;
  return 0;
}

int CCameraPath::CollectReferencePoints(void* context) const {
  auto& finder = *static_cast<CFindRefPoint*>(context);
  const WORD flags = finder.m_snapFlags;
  auto* self = const_cast<CCameraPath*>(this);
  // The closing segment counts from three points on; with two it would offer the same line twice.
  // An empty path gives no positive count, so the loop below is skipped.
  const int segments = GetPathPointCount() > 2 && IsLoop() ? GetPathPointCount() : GetPathPointCount() - 1;
  if (flags & 0x1)
    for (const auto& p : m_points) {
      finder.TestPoint(p->GetPosition(), kRefEnd, self);
      finder.TestPoint(p->GetTarget(), kRefEnd, self);
    }
  for (int i = 0; i < segments; ++i) {
    const CVector middle = Midpoint(i), target = m_points[size_t(i)]->GetTarget();
    if (flags & 0x2) {
      finder.TestPoint(middle, kRefMid, self);
      finder.TestPoint((middle + target) * 0.5, kRefMid, self);
    }
    if (flags & 0x80) {
      finder.TestSegment(Position(i), Position(i + 1));
      // The line of sight from the midpoint to the target is offered like a segment of the path.
      finder.TestSegment(middle, target);
    }
  }
  return 1;
}

// ---- Archive, copies, box

void CCameraPath::Serialize(CArchive& ar) {
  CEntity::Serialize(ar);
  if (ar.IsStoring()) {
    ar << kRecordVersion << m_reserved << m_speed;
    kv::archive::StoreOwned(ar, m_points);
    return;
  }
  int version = 0, reserved = 0;
  double speed = 0;
  ar >> version >> reserved >> speed;
  // Everything is read into locals first, so an exception while loading leaves the path's own
  // points and speed as they were. The box is computed afresh from the loaded positions.
  std::vector<std::unique_ptr<CCameraPathPoint>> points = kv::archive::LoadOwned<CCameraPathPoint>(ar);
  m_reserved = reserved;
  m_speed = speed;
  m_points = std::move(points);
  UpdateBoundingCube();
}

// Makes its own copy of each point, so the paths share none. The old points are dropped first,
// which would empty the source if it were this path; both callers exclude that.
void CCameraPath::AssignPath(const CCameraPath& other) {
  m_reserved = other.m_reserved;
  m_speed = other.m_speed;
  RemoveAllPoints();
  for (const auto& p : other.m_points) {
    m_points.push_back(std::make_unique<CCameraPathPoint>());
    m_points.back()->Assign(*p);
  }
}

CEntity& CCameraPath::operator=(const CEntity& source) {
  CEntity::operator=(source);
  // A source of another entity type passes on only its CEntity part.
  if (const auto* path = dynamic_cast<const CCameraPath*>(&source); path && path != this) AssignPath(*path);
  return *this;
}

void CCameraPath::Copy(const CEntity& source) {
  CEntity::Copy(source);
  if (const auto* path = dynamic_cast<const CCameraPath*>(&source); path && path != this) AssignPath(*path);
}

bool CCameraPath::GetPoint(int index, CVector& out) const {
  if (index < 0 || index >= GetPathPointCount()) return false;
  out = Position(index);
  return true;
}

// Only positions enter the box; the targets are left out here but included by GetExtents.
void CCameraPath::UpdateBoundingCube() {
  std::vector<CVector> positions;
  for (const auto& p : m_points) positions.push_back(p->GetPosition());
  m_box.SetFromPoints(positions.data(), nullptr, int(positions.size()));
}

// Transforms the points before boxing them, which fits closer under a rotation than transforming a
// finished box. The values come as minimum and maximum for x, then y, then z, and an empty path
// leaves them untouched.
bool CCameraPath::GetExtents(int, const CMat4x4& m, double extents[6]) const {
  if (m_points.empty()) return false;
  std::vector<CVector> points;
  for (const auto& p : m_points) {
    points.push_back(p->GetPosition() * m);
    points.push_back(p->GetTarget() * m);
  }
  CBoundingCube box;
  box.SetFromPoints(points.data(), nullptr, int(points.size()));
  const double values[6] = {box.m_min.x, box.m_max.x, box.m_min.y, box.m_max.y, box.m_min.z, box.m_max.z};
  std::copy(values, values + 6, extents);
  return true;
}

int CCameraPath::Transform(const CMat4x4& m) {
  for (const auto& p : m_points) p->Transform(m);
  UpdateBoundingCube();
  return 1;
}

InfoTreeItem CCameraPath::GetInfoText(IInfoTreeSink& tree, InfoTreeItem parent) const {
  const InfoTreeItem item = CEntity::GetInfoText(tree, parent);
  // The member function passed in chooses positions or targets, so both branches share one format,
  // numbered from 1.
  const auto list = [&](const char* caption, int image, const CVector& (CCameraPathPoint::*point)() const) {
    const InfoTreeItem branch = tree.InsertItem(caption, image, item);
    for (size_t i = 0; i < m_points.size(); ++i) {
      CString text;
      text.Format("%d: ( %s )", int(i + 1), static_cast<const char*>(((*m_points[i]).*point)().Format()));
      tree.InsertItem(text, image, branch);
    }
  };
  list("Recorrido", kPathImage, &CCameraPathPoint::GetPosition);
  list("Direcciones", kDirectionsImage, &CCameraPathPoint::GetTarget);
  return item;
}

// The page edits a copy of the speed, which is taken back only for the two accepted codes. Any
// other code becomes IDCANCEL, the one value EditProperties reports as false.
INT_PTR CCameraPath::EditSpeed() {
  CDlgTabCameraPath page;
  page.m_speed = m_speed;
  EntitySheet sheet;
  sheet.pages = {&page};
  sheet.texturePage = false;
  const int code = RunEntitySheet(*this, sheet);
  if (code != IDOK && code != kSheetRunCode) return IDCANCEL;
  m_speed = page.m_speed;
  return code;
}

bool CCameraPath::EditProperties(int) { return EditSpeed() != IDCANCEL; }
