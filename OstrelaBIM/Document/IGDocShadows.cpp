// The sun at every hour of the year and the share of a face that the model shades from it: the
// face is sampled once, the obstacles whose boxes lie between it and the sun are asked in turn
// which of the still lit points they hide, and the asking stops when none is left lit.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/ObstacleShading.h"
#include "OstrelaBIM/Entities/BlockRef.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Model/Layer.h"

namespace {

constexpr double kTolerance = 1e-8;
constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
constexpr double kSunDistance = 10000.0;
constexpr double kNoSun = 100.0;
constexpr int kDaysInYear = 365, kHoursInDay = 24;
constexpr DWORD kObstacleKinds = entity_kinds::kSurface | entity_kinds::kPrism | entity_kinds::kFace3D |
                                 entity_kinds::kBlockRef | entity_kinds::kParamPrism | entity_kinds::kWall |
                                 entity_kinds::kParamFace3D;
// One day a month, January first.
constexpr std::array<int, 12> kRepresentativeDays = {17, 47, 75, 105, 135, 162, 198, 228, 258, 288, 318, 344};

bool IsSame(double a, double b) { return std::fabs(a - b) <= kTolerance; }

// Altitude and azimuth (radians) in the middle of the hour of solar time; the azimuth is 0 towards
// the equator at noon and positive in the afternoon.
void SunPositionAt(int day, int hour, double latitude, double& altitude, double& azimuth) {
  const double phi = latitude * kDegree;
  const double delta = 23.45 * kDegree * std::sin(2 * kPi * (day + 284) / 365.25);
  const double omega = 15.0 * kDegree * (hour + 0.5 - 12);
  altitude = std::asin(std::cos(delta) * std::cos(phi) * std::cos(omega) + std::sin(delta) * std::sin(phi));
  const double c = std::cos(altitude);
  if (std::fabs(c) <= kTolerance) {
    azimuth = 0;
    return;
  }
  const double x = (std::sin(phi) * std::cos(delta) * std::cos(omega) - std::sin(delta) * std::cos(phi)) / c;
  azimuth = x > 1 ? 0 : x < -1 ? kPi : std::acos(x);
  if (std::fabs(omega) > kTolerance && omega < 0) azimuth = -azimuth;
}

bool IsDisplayed(const CEntity& entity) {
  if (entity.TestFlags(entity_flags::kHidden) || entity.TestFlags(entity_flags::kCastsNoShadow)) return false;
  const CEntitySet* layer = entity.GetOwner();
  return !layer || layer->TestFlags(layer_flags::kVisible, 0);
}

CBoundingCube BoxOf(const std::vector<CVector>& points) {
  CBoundingCube box;
  box.SetFromPoints(points.data(), nullptr, int(points.size()));
  return box;
}

// A box taken to the sun's view, as the box round its eight corners there: the centre moved and
// the half sizes spread over the new axes, without building the corners (each obstacle, each hour).
struct SunSpaceBox {
  double low[3], high[3];
};

SunSpaceBox ToSunSpace(const CBoundingCube& box, const CMat4x4& m) {
  const double centre[3] = {(box.m_min.x + box.m_max.x) / 2, (box.m_min.y + box.m_max.y) / 2,
                            (box.m_min.z + box.m_max.z) / 2};
  const double half[3] = {(box.m_max.x - box.m_min.x) / 2, (box.m_max.y - box.m_min.y) / 2,
                          (box.m_max.z - box.m_min.z) / 2};
  SunSpaceBox out{};
  for (int k = 0; k < 3; ++k) {
    double c = m.m[3][k], e = 0;
    for (int j = 0; j < 3; ++j) {
      c += centre[j] * m.m[j][k];
      e += half[j] * std::fabs(m.m[j][k]);
    }
    out.low[k] = c - e;
    out.high[k] = c + e;
  }
  return out;
}

// The obstacle may hide part of the points: its nearest point lies nearer the sun than the points'
// farthest, and the two overlap across the sun's view.
bool IsCandidate(const SunSpaceBox& points, const SunSpaceBox& obstacle) {
  if (!(points.high[2] > obstacle.low[2]) || IsSame(points.high[2], obstacle.low[2])) return false;
  return points.low[0] <= obstacle.high[0] + kTolerance && obstacle.low[0] <= points.high[0] + kTolerance &&
         points.low[1] <= obstacle.high[1] + kTolerance && obstacle.low[1] <= points.high[1] + kTolerance;
}

// The highest the sun can stand and still put the obstacle between it and the points: a ray from
// a point towards the sun rises by the tangent of the altitude over each unit of the plan gap
// between the boxes, so above the elevation of the obstacle's top seen from the points' bottom
// across that gap it passes over. Below every point, no sun above the horizon is hidden by it.
double HighestShadingAltitude(const CBoundingCube& points, const CBoundingCube& obstacle) {
  const double rise = obstacle.m_max.z - points.m_min.z;
  if (rise <= kTolerance) return -kPi / 2;
  const double dx = std::max({0.0, obstacle.m_min.x - points.m_max.x, points.m_min.x - obstacle.m_max.x});
  const double dy = std::max({0.0, obstacle.m_min.y - points.m_max.y, points.m_min.y - obstacle.m_max.y});
  const double gap = std::hypot(dx, dy);
  return gap <= kTolerance ? kPi / 2 : std::atan2(rise, gap);
}

// The sample points of a face with the normal, or none when the entity cannot sample it.
struct CFaceSamples {
  std::vector<CVector> points;
  CVector normal;
  CBoundingCube box;
};

bool SampleFace(CEntity& entity, int face, double spacing, CFaceSamples& out) {
  std::vector<CVector*> points;
  bool borrowed = false;
  const int answer = entity.Discretize(face, spacing, points, out.normal, borrowed, 1);
  for (CVector* point : points) {
    if (point) out.points.push_back(*point);
    if (!borrowed) delete point;
  }
  if (!answer) return false;
  out.box = BoxOf(out.points);
  return true;
}

void DropOwnReference(CEntity& entity, std::vector<CEntity*>& obstacles) {
  if (dynamic_cast<CBlockRef*>(&entity)) obstacles.erase(std::remove(obstacles.begin(), obstacles.end(), &entity), obstacles.end());
}

}  // namespace

int CIGDoc::CollectObstacleEntities(DWORD flags, std::vector<CEntity*>& out) {
  std::vector<CIGDoc*> documents{this};
  if (flags & kObstacleAssociatedDocs)
    for (const auto& associated : m_associatedDocs)
      if (!(flags & kObstacleDisplayedOnly) || !associated->IsHiddenInPane(kActivePane))
        documents.push_back(associated.get());
  CEntsGroup collected;
  for (CIGDoc* document : documents) {
    if (flags & kObstacleWorkEntities) document->GetWorkEntities(collected);
    else
      document->m_layers.CollectEntitiesOfKindInFlaggedLayers(
          collected, kObstacleKinds, (flags & kObstacleAllLayers) ? 0 : layer_flags::kCalculation);
  }
  if (!(flags & kObstacleDisplayedOnly)) {
    out.insert(out.end(), collected.Entities().begin(), collected.Entities().end());
    return collected.GetSize();
  }
  for (CEntity* entity : collected.Entities())
    if (IsDisplayed(*entity)) out.push_back(entity);
  return 0;
}

double CIGDoc::ComputePointsShadowFactor(const std::vector<CVector>& points, const CBoundingCube& box,
                                         const CVector& normal, std::span<CEntity* const> obstacles, CVector sun) {
  if (sun.z <= kTolerance) return kNoSun;
  if (points.empty()) return 0;
  if (!IsSame(sun.Length(), 0)) sun.Normalize();
  const double lengths = normal.Length();
  const double cosine = IsSame(lengths, 0) ? 1.0 : sun.Dot(normal) / lengths;
  const double angle = std::acos(std::clamp(cosine, -1.0, 1.0)) / kDegree;
  if (angle >= 89.99999999) return kNoSun;
  m_sunSpace.SetWorldToOCS(sun * kSunDistance, sun * -1.0);
  const SunSpaceBox pointsBox = ToSunSpace(box, m_sunSpace);
  std::vector<CVector> lit = points, shaded;
  for (CEntity* obstacle : obstacles) {
    if (lit.empty()) break;
    if (!IsCandidate(pointsBox, ToSunSpace(obstacle->GetBox(), m_sunSpace))) continue;
    std::vector<CVector> hidden, left;
    if (bim::SplitShadedPoints(*obstacle, m_sunSpace, lit, hidden, left) <= 0) continue;
    lit = std::move(left);
    shaded.insert(shaded.end(), hidden.begin(), hidden.end());
  }
  return 100.0 * double(shaded.size()) / double(points.size());
}

int CIGDoc::ComputeEntityShadowFactor(int handle, int face, double& percentage, double spacing) {
  CEntity* entity = m_layers.FindEntity(handle);
  if (!entity) return 0;
  CWorldLocation& site = GetWorldLocation();
  double altitude = 0, azimuth = 0;
  site.GetSunAltitudeAzimuth(altitude, azimuth);
  if (altitude <= kTolerance) {
    percentage = kNoSun;
    return 1;
  }
  CFaceSamples samples;
  if (!SampleFace(*entity, face, spacing, samples)) return 0;
  std::vector<CEntity*> obstacles;
  CollectObstacleEntities(kObstacleAssociatedDocs | kObstacleDisplayedOnly | kObstacleAllLayers, obstacles);
  DropOwnReference(*entity, obstacles);
  percentage = ComputePointsShadowFactor(samples.points, samples.box, samples.normal, obstacles, site.SunDirection());
  return 1;
}

int CIGDoc::ComputeEntityShadowFcts(int handle, int face, double spacing, DWORD flags, double latitude, double north,
                                    double* values, int n) {
  if (!values || n <= 0) return 0;
  std::fill(values, values + n, 0.0);
  CEntity* entity = m_layers.FindEntity(handle);
  if (!entity) return 0;
  std::vector<CEntity*> obstacles;
  CollectObstacleEntities(flags, obstacles);
  DropOwnReference(*entity, obstacles);
  CFaceSamples samples;
  if (!SampleFace(*entity, face, spacing, samples)) return 0;
  ComputeYearShadowFactors(samples.points, samples.box, samples.normal, obstacles, latitude, north,
                           (flags & kObstacleRepresentativeDays) != 0, values, n);
  return 1;
}

void CIGDoc::ComputeYearShadowFactors(const std::vector<CVector>& points, const CBoundingCube& box,
                                      const CVector& normal, std::vector<CEntity*> obstacles, double latitude,
                                      double north, bool representativeDays, double* values, int n) {
  // Each hour looks only at the obstacles that a sun as high as that hour's can put in the way:
  // those first, the highest reach at the front.
  std::vector<std::pair<double, CEntity*>> reach;
  for (CEntity* obstacle : obstacles) reach.emplace_back(HighestShadingAltitude(box, obstacle->GetBox()), obstacle);
  std::stable_sort(reach.begin(), reach.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (std::size_t i = 0; i < reach.size(); ++i) obstacles[i] = reach[i].second;
  int written = 0;
  const auto day = [&](int number) {
    for (int hour = 0; hour < kHoursInDay && written < n; ++hour) {
      double altitude = 0, azimuth = 0;
      SunPositionAt(number, hour, latitude, altitude, azimuth);
      double value = kNoSun;
      if (altitude > kTolerance) {
        CVector sun;
        ComputeSunDirection(altitude, azimuth, north, sun);
        const auto beyond = std::partition_point(reach.begin(), reach.end(),
                                                 [&](const auto& r) { return r.first >= altitude - kTolerance; });
        const std::span<CEntity* const> inTheWay(obstacles.data(), std::size_t(beyond - reach.begin()));
        value = ComputePointsShadowFactor(points, box, normal, inTheWay, sun);
      }
      values[written++] = value;
    }
  };
  if (representativeDays)
    for (int number : kRepresentativeDays) day(number);
  else
    for (int number = 1; number <= kDaysInYear; ++number) day(number);
}

int CIGDoc::Compute24HoursDay365DaysYearSunPositions(double latitude, double* altitudes, double* azimuths, int n) {
  if (!altitudes || !azimuths) return 0;
  int written = 0;
  for (int day = 1; day <= kDaysInYear && written < n; ++day)
    for (int hour = 0; hour < kHoursInDay && written < n; ++hour, ++written)
      SunPositionAt(day, hour, latitude, altitudes[written], azimuths[written]);
  return written;
}
