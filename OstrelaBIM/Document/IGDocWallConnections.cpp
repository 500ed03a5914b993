// Where the outline of a wall, prism or surface rests on the walls and surfaces of the
// calculation layers, for the host: each segment of the outline is sampled, and every wall face or
// surface that holds samples gives a record of the segment, the entity, the face and the length it
// holds. The host's array is never written past its capacity.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/Wall.h"

namespace {

// Used below for three things: slack in the sampling loop and in the height test of wall faces,
// the floor under which a normal counts as having no length, and a small addition to the host's
// own tolerance.
constexpr double kTolerance = 1e-8;
constexpr double kShortestSegment = 0.001;
constexpr int kRecordSize = 4;
constexpr DWORD kLowerOutline = 1, kUpperOutline = 2;

// Each refusal is negative, so the host can tell it from a count of records. An answer of 0 is no
// refusal: the outline was examined and nothing was found to hold it.
enum ConnectionRefusal {
  kNoCapacity = -1,
  kNothingAround = -2,
  kNoEntity = -3,
  kFalseSurface = -4,
  kFalseWall = -5,
  kFalsePrism = -6,
  kOtherKind = -7,
  kArrayFull = -10,
  kShortSegment = -11,
};

struct CSegment {
  CVector a, b;
};

// The segments of a ring: each point to the next, and back to the first when closed.
void AddRing(const CVector* points, int count, bool closed, std::vector<CSegment>& out) {
  // Three points give the segments 0-1 and 1-2, and closing the ring adds 2-0. With one point or
  // none neither line adds anything, so an empty ring is harmless.
  for (int i = 0; i + 1 < count; ++i) out.push_back({points[i], points[i + 1]});
  if (closed && count > 1) out.push_back({points[count - 1], points[0]});
}

// The lower ring, the upper ring, or the vertical edges between them.
void AddOutline(const CVector* lower, const CVector* upper, int count, bool closed, DWORD choice,
                std::vector<CSegment>& out) {
  // With either outline absent no segment is added, so the whole search answers 0 and not a
  // refusal code.
  if (!lower || !upper) return;
  // The lower bit wins when both are set: a choice of 3 gives the lower ring, 2 the upper one, and
  // a choice with neither bit, such as 0 or 4, the vertical edges.
  if (choice & kLowerOutline) AddRing(lower, count, closed, out);
  else if (choice & kUpperOutline) AddRing(upper, count, closed, out);
  else
    for (int i = 0; i < count; ++i) out.push_back({lower[i], upper[i]});
}

// The segments of the entity's outline, or a refusal code.
int ChooseSegments(CEntity& entity, DWORD choice, std::vector<CSegment>& out) {
  // The kind the entity reports and its real class are checked apart, and a mismatch has its own
  // code for each kind. A surface has a single ring, so the choice of outline has no effect on it.
  if (entity.IsSurface()) {
    auto* surface = dynamic_cast<CSurface*>(&entity);
    if (!surface) return kFalseSurface;
    std::vector<CVector> points(std::size_t(surface->GetPointCount()));
    for (int i = 0; i < surface->GetPointCount(); ++i) surface->GetPoint(i, points[std::size_t(i)]);
    AddRing(points.data(), int(points.size()), true, out);
    return 0;
  }
  if (entity.IsWall()) {
    auto* wall = dynamic_cast<CWall*>(&entity);
    if (!wall) return kFalseWall;
    const int count = wall->BuildAxis(nullptr);
    AddOutline(wall->GetBaseOutline(), wall->GetTopOutline(), count, wall->IsClosed(), choice, out);
    return 0;
  }
  if (entity.IsPrism()) {
    auto* prism = dynamic_cast<CPrism*>(&entity);
    if (!prism) return kFalsePrism;
    const int count = prism->BuildRenderPoints(nullptr);
    AddOutline(prism->GetBaseOutline(), prism->GetTopOutline(), count, true, choice, out);
    return 0;
  }
  return kOtherKind;
}

// Walks the segments in order and writes the records straight into the host's array. It keeps a
// reference to the list of entities, which must outlive it. When a walk ends in a refusal, the
// records already written stay in the array, but their count is not returned.
class CConnectionWalk {
 public:
  // A step that is not positive makes one piece of each segment.
  CConnectionWalk(const std::vector<CEntity*>& around, const CBoundingCube& search, double step, double tolerance,
                  double* out, int capacity)
      : m_around(around), m_search(search), m_step(step), m_tolerance(tolerance), m_out(out), m_capacity(capacity) {}

  int Walk(const std::vector<CSegment>& segments) {
    for (std::size_t i = 0; i < segments.size(); ++i) {
      if (m_written >= m_capacity - kRecordSize) return kArrayFull;
      if (const int answer = Examine(segments[i], int(i)); answer < 0) return answer;
    }
    return m_records;
  }

 private:
  int Examine(const CSegment& segment, int index) {
    const double length = segment.a.Distance(segment.b);
    // One segment this short ends the whole walk, not just its own turn.
    if (length <= kShortestSegment) return kShortSegment;
    // The step is an upper limit on the size of a piece. A length of 5 with a step of 2 gives 3
    // pieces of 1.667. An infinite step gives a quotient of 0, which the maximum raises to one
    // piece.
    const int pieces = std::max(1, int(std::ceil(length / m_step)));
    const double piece = length / pieces;
    const CVector direction = (segment.b - segment.a) * (1.0 / length);
    std::vector<CVector> samples;
    // Samples sit in the middle of the pieces, here at 0.833, 2.5 and 4.167, so the segment's ends
    // are never tested. The tolerance keeps the last sample when rounding in the repeated sum
    // carries it slightly past the limit.
    for (double d = piece / 2; d <= length - piece / 2 + kTolerance; d += piece) samples.push_back(segment.a + direction * d);
    if (samples.empty()) return 0;
    // Each sample stands for an equal part of the segment. In the example above, two samples held
    // out of three are recorded as a length of 3.333, so the length is an estimate that grows in
    // steps of the share.
    const double share = length / double(samples.size());
    for (CEntity* entity : m_around) {
      if (!entity->GetBox().Intersects(m_search)) continue;
      if (auto* wall = dynamic_cast<CWall*>(entity)) {
        if (const int answer = ExamineWall(*wall, samples, share, index); answer < 0) return answer;
      } else if (auto* surface = dynamic_cast<CSurface*>(entity)) {
        CPlane plane;
        surface->GetPlane(plane);
        const CVector normal(plane.a, plane.b, plane.c);
        int count = 0;
        for (const CVector& p : samples) {
          CVector onPlane;
          if (NearPlane(normal, plane.d, p, onPlane) && surface->IsPointOnSurface(onPlane)) ++count;
        }
        // A surface is recorded with face 0, the same number as a wall's first face; only the
        // handle tells the two apart.
        if (count && !Write(index, surface->GetHandle(), 0, count * share)) return kArrayFull;
      }
    }
    return 0;
  }

  int ExamineWall(CWall& wall, const std::vector<CVector>& samples, double share, int index) {
    const int n = wall.BuildAxis(nullptr);
    const CVector *lower = wall.GetBaseOutline(), *upper = wall.GetTopOutline();
    if (!lower || !upper || n < 2) return 0;
    // An open wall of n points has n - 1 faces. A closed one has one more, from the last point to
    // the first, which the remainder in the loop brings about.
    const int faces = wall.IsClosed() ? n : n - 1;
    for (int k = 0; k < faces; ++k) {
      const int next = (k + 1) % n;
      const CVector normal = (lower[next] - lower[k]).CrossProduct(upper[next] - lower[k]);
      // Only the heights that both ends of the face share are accepted. With lower points at 0 and
      // 0.5 and upper ones at 3 and 2.8, samples from 0.5 to 2.8 go on to the plane test.
      const double low = std::max(lower[k].z, lower[next].z), high = std::min(upper[k].z, upper[next].z);
      int count = 0;
      for (const CVector& p : samples) {
        CVector onPlane;
        if (p.z < low - kTolerance || p.z > high + kTolerance) continue;
        // The normal comes from three corners of the face and is not of unit length. The constant
        // term makes the plane pass through the corner at k.
        if (NearPlane(normal, -normal.Dot(lower[k]), p, onPlane) && wall.IsPointOnPanelFace(onPlane, k)) ++count;
      }
      if (count && !Write(index, wall.GetHandle(), k, count * share)) return kArrayFull;
    }
    return 0;
  }

  // Whether p lies within the tolerance of the plane n.x + d = 0, with its projection on it.
  bool NearPlane(const CVector& normal, double d, const CVector& p, CVector& onPlane) const {
    const double length = normal.Length();
    // Dividing by the length once gives the true distance, and a second time in the projection
    // makes the normal a unit vector. For the normal (0, 0, 2), d = -6 and a point at z = 3.5, the
    // distance is 0.5 and the projection lands on z = 3. A normal of almost no length is left
    // undivided.
    const double scale = length > kTolerance ? length : 1.0;
    const double signedDistance = (normal.Dot(p) + d) / scale;
    onPlane = p - normal * (signedDistance / scale);
    return std::fabs(signedDistance) <= m_tolerance + kTolerance;
  }

  // A record that does not fit is not written.
  bool Write(int segment, int handle, int face, double length) {
    if (m_written + kRecordSize > m_capacity) return false;
    const double record[kRecordSize] = {double(segment), double(handle), double(face), length};
    std::copy(record, record + kRecordSize, m_out + m_written);
    m_written += kRecordSize;
    ++m_records;
    return true;
  }

  const std::vector<CEntity*>& m_around;
  CBoundingCube m_search;
  double m_step, m_tolerance;
  double* m_out;
  int m_capacity;
  // The first counts doubles and the second records, so after three records they hold 12 and 3.
  int m_written = 0, m_records = 0;
};

}  // namespace

int CIGDoc::FindWallConnections(int handle, DWORD choice, double* out, int capacity, double step, double tolerance) {
  // The checks run in a fixed order, and the first to fail gives the answer: an unknown handle is
  // reported as kNothingAround when the calculation layers hold no wall or surface.
  if (capacity < 1 || !out) return kNoCapacity;
  CEntsGroup group;
  m_layers.CollectEntitiesOfKindInFlaggedLayers(group, entity_kinds::kWall | entity_kinds::kSurface,
                                                layer_flags::kCalculation);
  if (!group.GetSize()) return kNothingAround;
  for (CEntity* entity : group.Entities()) entity->BuildRenderArrays();
  CEntity* entity = m_layers.FindEntity(handle);
  if (!entity) return kNoEntity;
  CBoundingCube search = entity->GetBox();
  // The box grows by the tolerance on every side, so that an entity lying just within that
  // distance still passes the box filter in Examine and reaches the plane test.
  search.m_min = search.m_min - CVector(tolerance, tolerance, tolerance);
  search.m_max = search.m_max + CVector(tolerance, tolerance, tolerance);
  std::vector<CSegment> segments;
  if (const int refused = ChooseSegments(*entity, choice, segments); refused < 0) return refused;
  return CConnectionWalk(group.Entities(), search, step > 0 ? step : std::numeric_limits<double>::infinity(), tolerance, out, capacity)
      .Walk(segments);
}
