// Spaces against each other: a face, a bounding element or an edge of a space sampled into points,
// pushed off it and tested against the other spaces and walls of the calculation layers. Counts
// of points become areas or lengths through the share each point stands for. Every sample is a
// copy, so an element's own cached points are never moved.
#include <algorithm>
#include <cmath>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/SpaceProbes.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Model/Layer.h"
#include "OstrelaBIM/Surfaces/Surface.h"
#include "OstrelaBIM/Walls/Wall.h"
#include "OstrelaBIM/Walls/WallOpening.h"

namespace {

constexpr DWORD kSpaceKinds = entity_kinds::kPrism | entity_kinds::kParamPrism;
// Bits of the caller's flags. The first two choose how the probed element is sampled; the last
// lets the reference space stand among the candidates too, which is otherwise skipped.
constexpr DWORD kWallSampledWithOpenings = 0x10, kSurfaceHoles = 0x40, kReferenceIsCandidate = 0x10000;
// Degrees between a surface's normal and the vertical. A 30 degree roof falls between the limits
// and is tested where it lies; a flat slab at 0 or a pitch of 60 is pushed off along its own
// normal.
constexpr double kSlopeLow = 1.001, kSlopeHigh = 59.999;
constexpr double kMinimumPanelStep = 0.002;
constexpr double kShortestEdge = 0.001;

// Doubles written one at a time while they fit; the pairs that do not are still counted.
class CResultWriter {
 public:
  CResultWriter(double* buffer, int capacity) : m_buffer(buffer), m_capacity(capacity) {}
  // The index advances even when the buffer is null or full, so nothing is written past the
  // capacity and the caller's own count of pairs stays complete. With a capacity of 8 and a start
  // at 4, two pairs are stored and a third is dropped.
  void Put(double value) {
    if (m_buffer && m_index < m_capacity) m_buffer[m_index] = value;
    ++m_index;
  }
  void SetIndex(int index) { m_index = index; }

 private:
  double* m_buffer;
  int m_capacity;
  int m_index = 0;
};

}  // namespace

// Returns -1 when the face can't be sampled, 1 when no probe reaches another space, 2 when the
// wanted percentage of probes does and 3 when fewer do. The probes are counted one by one against
// all the other calculation spaces together, so the answer doesn't tell which space was met.
int CIGDoc::CheckForContiguousPrisms(int space, int face, double spacing, double distance, double percentage, int) {
  const auto* prism = dynamic_cast<CPrism*>(m_layers.FindEntity(space));
  if (!prism) return -1;
  CEntsGroup spaces;
  m_layers.CollectEntitiesOfKindInFlaggedLayers(spaces, kSpaceKinds, layer_flags::kCalculation);
  // The space itself may be in this group, so a single entry can't be a neighbour of anything.
  if (spaces.GetSize() <= 1) return 1;
  double length = 0;
  prism->GetEdgeLength(face, length);
  if (length <= kEpsilon) return -1;
  if (!bim::IsUsableLength(spacing) || !bim::IsUsableLength(distance) || !std::isfinite(percentage)) return -1;
  // At least four steps along the face: a length of 1.2 with a spacing of 0.5 gives a step of 0.3,
  // while a length of 4 keeps 0.5.
  const double step = std::min(spacing, length * 0.25);
  if (!bim::IsWithinSampleCap(length, std::fabs(prism->GetHeight()), step)) return -1;
  std::vector<CVector*> pointers;
  CVector normal;
  bool borrowed = false;
  const int sampled = const_cast<CPrism*>(prism)->Discretize(face, step, pointers, normal, borrowed, 1);
  std::vector<CVector> points = bim::TakeSamples(pointers, borrowed);
  if (!sampled) return -1;
  bim::Shift(points, prism->GetSideNormal(face) * distance);
  // Rounded down: 50 percent of 45 points asks for 22. A target of 0 skips the loop, and the
  // answer is then 1.
  const int target = int(percentage / 100.0 * double(points.size()));
  int found = 0;
  for (std::size_t i = 0; i < points.size() && found < target; ++i) {
    // One point at a time, so that a point lying inside two overlapping spaces still counts once;
    // the break below keeps to that.
    const std::vector<CVector> one{points[i]};
    for (CEntity* candidate : spaces.Entities())
      if (candidate != prism && candidate->CountPointsInside(one) > 0) {
        ++found;
        break;
      }
  }
  if (found == 0) return 1;
  return found >= target ? 2 : 3;
}

// Gathers the candidates from the calculation layers and asks for no cloud; the results and the
// negative codes are those of FindContiguousPrismsOfElement.
int CIGDoc::FindContiguousPrisms(int space, int element, int index, double spacing, double distance, DWORD flags,
                                 double* buffer, int capacity) {
  CEntsGroup spaces, walls;
  m_layers.CollectEntitiesOfKindInFlaggedLayers(spaces, kSpaceKinds, layer_flags::kCalculation);
  m_layers.CollectEntitiesOfKindInFlaggedLayers(walls, entity_kinds::kWall, layer_flags::kCalculation);
  return FindContiguousPrismsOfElement(space, element, index, spaces, walls, flags, buffer, capacity, nullptr, 0,
                                       spacing, distance);
}

int CIGDoc::FindEdgeContiguousPrisms(int space, int first, int second, double spacing, double distance, int,
                                     double* buffer, int capacity) {
  CEntsGroup spaces;
  m_layers.CollectEntitiesOfKindInFlaggedLayers(spaces, kSpaceKinds, layer_flags::kCalculation);
  return FindContiguousPrismsOfEdge(space, first, second, spaces, true, buffer, capacity, nullptr, spacing, distance);
}

// Fills the buffer with the area facing the space, the direction away from the space, and then a
// handle and an area for each neighbour found. The return value is the number of neighbours, which
// may exceed the pairs that fit, or a negative code: -1 for unusable arguments or samples, -2 for
// the space, -3 for the element, -4 for the panel index and -5 for too fine a step.
int CIGDoc::FindContiguousPrismsOfElement(int space, int element, int index, const CEntsGroup& spaces,
                                          const CEntsGroup& walls, DWORD flags, double* buffer, int capacity,
                                          CPointsCloud* cloud, int cloudMode, double spacing, double distance) {
  if (!buffer || capacity < 4) return -1;
  auto* reference = dynamic_cast<CPrism*>(m_layers.FindEntity(space));
  if (!reference) return -2;
  CEntity* probed = m_layers.FindEntity(element);
  if (!probed || !(probed->IsSurface() || probed->IsWall() || probed->IsWallOpening())) return -3;
  if (!bim::IsUsableLength(spacing) || !bim::IsUsableLength(distance)) return -1;
  const double d = distance;
  // The probes move by d, so boxes that stay apart with a little more than that around them can't
  // touch. This is an answer, not an error: the four leading values are zeroed and no neighbours
  // are reported. The cloud is left as it was.
  if (!bim::Enlarged(reference->GetBox(), 1.1 * d).Intersects(bim::Enlarged(probed->GetBox(), 1.1 * d))) {
    std::fill(buffer, buffer + 4, 0.0);
    return 0;
  }

  // The samples and the area they stand for.
  std::vector<CVector> points;
  CVector normal;
  double area = 0;
  bool sloped = false;
  int hostWall = 0;
  double step = spacing;
  if (auto* wall = dynamic_cast<CWall*>(probed)) {
    if (!wall->IsValidPanel(index)) return -4;
    wall->GetPanelNormal(normal, index);
    const double length = wall->GetPanelLength(index);
    // A panel of length 1 with a spacing of 0.5 is sampled at 0.25. A panel no longer than 0.008
    // therefore ends at or below the minimum step and is refused.
    if (spacing > length * 0.25) step = length * 0.25;
    if (step <= kMinimumPanelStep) return -5;
    if (!bim::IsWithinSampleCap(probed->GetBox(), step)) return -1;
    CVector ignored;
    points = bim::SampleEntityFace(*wall, index, step, (flags & kWallSampledWithOpenings) ? 0 : 1, ignored);
    area = wall->GetPanelArea(index);
  } else if (auto* surface = dynamic_cast<CSurface*>(probed)) {
    if (!bim::IsWithinSampleCap(probed->GetBox(), step)) return -1;
    surface->GetNormal(0, normal);
    const double slope = normal.GetAngle(CVector(0, 0, 1)) * 180.0 / kPi;
    // A sloped surface takes the vertical as its direction, and its samples are tested in place,
    // without the push to either side used further down.
    if (slope > kSlopeLow && slope < kSlopeHigh) {
      normal = CVector(0, 0, 1);
      sloped = true;
    }
    std::vector<CVector*> pointers;
    int status = 0;
    // The points and the area must describe the same region, since their quotient becomes the
    // share of one point: all shafts together, one shaft, or the surface without them.
    if (flags & kSurfaceHoles) {
      surface->ComputeHoleGridPoints(step, pointers, status);
      area = surface->GetShaftsArea();
      points = bim::TakeSamples(pointers, status == 1);
    } else if (index >= 1 && index <= surface->GetShaftCount()) {
      // The caller counts shafts from 1, the surface from 0. An index of 0 or beyond the last
      // shaft means the surface itself.
      surface->ComputeHoleGridPointsAt(index - 1, step, pointers, status);
      surface->GetShaftArea(index - 1, area);
      points = bim::TakeSamples(pointers, status == 1);
    } else {
      CVector ignored;
      points = bim::SampleEntityFace(*surface, 0, step, 0, ignored);
      area = surface->GetNetArea();
    }
    if (sloped)
      for (CVector& p : points) p.w = p.z;
  } else {
    if (!bim::IsWithinSampleCap(probed->GetBox(), step)) return -1;
    // Kept so that the wall around the opening is not reported as its neighbour.
    hostWall = static_cast<CWallOpening*>(probed)->GetHostWallHandle();
    probed->GetNormal(0, normal);
    CVector ignored;
    points = bim::SampleEntityFace(*probed, 0, step, 0, ignored);
    area = static_cast<CWallOpening*>(probed)->GetArea();
  }
  if (points.empty()) return -1;
  // An area of 12 sampled by 48 points gives 0.25 a point, so 20 points found in a neighbour are
  // reported as an area of 5. The division relies on the empty case having returned above.
  const double perPoint = area / double(points.size());

  // The side of the reference space: the samples end up off the element on the other side.
  CVector direction(0, 0, 1);
  std::vector<CVector> selected;
  if (sloped) {
    bim::SplitPointsInside(*reference, points, &selected, nullptr, int(flags));
  } else {
    normal = bim::UnitOrSelf(normal);
    // The element's normal may point into the space or out of it, so both sides are tried and the
    // one with more points inside the reference is taken as the space's side. A tie, including no
    // hits at all, goes to the minus side.
    std::vector<CVector> plus = points, minus = points, insidePlus, insideMinus;
    bim::Shift(plus, normal * d);
    bim::Shift(minus, normal * -d);
    const int above = bim::SplitPointsInside(*reference, plus, &insidePlus, nullptr, int(flags));
    const int below = bim::SplitPointsInside(*reference, minus, &insideMinus, nullptr, int(flags));
    if (above > below) {
      direction = normal.Negated();
      selected = std::move(insidePlus);
      // Twice the distance, because these points are already d off on the space's side. With d at
      // 0.05 a point at +0.05 moves by -0.10 and ends at -0.05, just across the element.
      bim::Shift(selected, normal * (-2 * d));
    } else {
      direction = normal;
      selected = std::move(insideMinus);
      bim::Shift(selected, normal * (2 * d));
    }
  }
  // Measured before any neighbour is tried, so it covers the whole part facing the space,
  // including what no candidate will claim.
  buffer[0] = double(selected.size()) * perPoint;
  buffer[1] = direction.x, buffer[2] = direction.y, buffer[3] = direction.z;

  // Each point goes to the first candidate that holds it.
  const CBoundingCube around = bim::Enlarged(probed->GetBox(), d);
  std::vector<CVector> remaining = std::move(selected), attributed;
  CResultWriter writer(buffer, capacity);
  writer.SetIndex(4);
  int found = 0;
  // Takes the points it wins out of the remaining ones, so no area is counted twice and the order
  // of the calls decides who gets a point that two candidates contain.
  const auto tryCandidate = [&](CEntity& candidate) {
    if (remaining.empty() || !candidate.GetBox().Intersects(around)) return;
    std::vector<CVector> rest;
    const int k = bim::SplitPointsInside(candidate, remaining, &attributed, &rest, int(flags));
    if (k < 1) return;
    writer.Put(candidate.GetHandle());
    writer.Put(k * perPoint);
    ++found;
    remaining = std::move(rest);
  };
  // Spaces come before walls: a point inside both is credited to the space.
  for (CEntity* candidate : spaces.Entities())
    if (candidate != reference || (flags & kReferenceIsCandidate)) tryCandidate(*candidate);
  for (CEntity* candidate : walls.Entities())
    if (candidate != probed && (!hostWall || candidate->GetHandle() != hostWall)) tryCandidate(*candidate);

  if (cloud) {
    // A nonzero mode hands over the points that met a neighbour, zero those that met none. Either
    // way the points go back by d onto the element, except for a sloped surface, whose points
    // never left it.
    std::vector<CVector>& given = cloudMode ? attributed : remaining;
    if (!sloped) bim::Shift(given, direction * -d);
    cloud->SetPoints(given, direction);
  }
  return found;
}

// Tries five directions around the edge and reports each neighbour with the length of edge it
// touches. Unlike the element search, points are not used up: one sample may count for several
// neighbours, so their lengths can add up to more than the edge. The buffer may be null when the
// count or the cloud is all that is wanted.
int CIGDoc::FindContiguousPrismsOfEdge(int space, int first, int second, const CEntsGroup& spaces, bool centred,
                                       double* buffer, int capacity, CPointsCloud* cloud, double spacing,
                                       double distance) {
  if (buffer && capacity < 4) return -1;
  const auto* prism = dynamic_cast<CPrism*>(m_layers.FindEntity(space));
  if (!prism) return -2;
  CVector p0, p1;
  if (!prism->GetEdgeEnds(first, second, p0, p1)) return -3;
  CVector d = p1 - p0;
  const double length = d.Length();
  if (length <= kShortestEdge) return -4;
  if (!bim::IsUsableLength(spacing) || !bim::IsUsableLength(distance) || length / spacing > bim::kMaxSamplePoints)
    return -1;
  d = bim::UnitOrSelf(d);
  const std::vector<CVector> samples = prism->DiscretizeEdge(first, second, spacing, centred);
  if (samples.empty()) return -1;
  // An edge of length 3 with 12 samples gives 0.25 a point, so 8 points inside a neighbour report
  // a length of 2.
  const double perPoint = length / double(samples.size());
  CVector probes[5];
  prism->GetEdgeFaceNormals(first, second, probes);

  const CBoundingCube around = bim::Enlarged(prism->GetBox(), distance);
  std::vector<CEntity*> candidates;
  for (CEntity* candidate : spaces.Entities())
    if (candidate != prism && candidate->GetBox().Intersects(around)) candidates.push_back(candidate);

  CResultWriter writer(buffer, capacity);
  std::vector<CVector> kept;
  int found = 0;
  for (int pass = 0; pass < 5; ++pass) {
    const CVector offset = bim::UnitOrSelf(probes[pass]) * distance;
    // The leading values come from the first direction alone. The offset is stored already scaled
    // by the distance, not as a unit vector.
    if (pass == 0 && buffer) {
      buffer[0] = length;
      buffer[1] = offset.x, buffer[2] = offset.y, buffer[3] = offset.z;
      writer.SetIndex(4);
    }
    std::vector<CVector> moved = samples;
    bim::Shift(moved, offset);
    // A candidate reached in this direction is left out of the later ones, so it is reported once,
    // with the length found in the first direction that met it.
    std::vector<CEntity*> unreached;
    for (CEntity* candidate : candidates) {
      std::vector<CVector> inside;
      const int k = bim::SplitPointsInside(*candidate, moved, &inside, nullptr, 0);
      if (k < 1) {
        unreached.push_back(candidate);
        continue;
      }
      writer.Put(candidate->GetHandle());
      writer.Put(k * perPoint);
      ++found;
      // The cloud receives the samples of the first neighbour met and no others.
      if (kept.empty()) {
        // The samples themselves, on the edge, not their probes.
        kept = inside;
        bim::Shift(kept, offset.Negated());
      }
    }
    candidates = std::move(unreached);
  }
  if (cloud) {
    cloud->SetPoints(kept, CVector(0, 0, 1));
    // The edge's unit direction and its identifying numbers go with the points; the cloud is set
    // even when no neighbour left any points.
    cloud->SetReferenceAxis(d);
    cloud->SetIntegers(space, first, second);
  }
  return found;
}
