// The sun at every hour of the year and the share of a face that the model shades from it: the
// face is sampled once, the obstacles whose boxes lie between it and the sun are asked in turn
// which of the still lit points they hide, and the asking stops when none is left lit.
#include <algorithm>
#include <array>
#include <cmath>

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

// The obstacle may hide part of the points: its nearest point lies nearer the sun than the points'
// farthest, and the two overlap across the sun's view.
bool IsCandidate(const CBoundingCube& points, const CBoundingCube& obstacle) {
  const CVector &p0 = points.m_min, &p1 = points.m_max, &o0 = obstacle.m_min, &o1 = obstacle.m_max;
  if (!(p1.z > o0.z) || IsSame(p1.z, o0.z)) return false;
  return p0.x <= o1.x + kTolerance && o0.x <= p1.x + kTolerance && p0.y <= o1.y + kTolerance &&
         o0.y <= p1.y + kTolerance;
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
                                         const CVector& normal, const std::vector<CEntity*>& obstacles, CVector sun) {
  if (sun.z <= kTolerance) return kNoSun;
  if (points.empty()) return 0;
  if (!IsSame(sun.Length(), 0)) sun.Normalize();
  const double lengths = normal.Length();
  const double cosine = IsSame(lengths, 0) ? 1.0 : sun.Dot(normal) / lengths;
  const double angle = std::acos(std::clamp(cosine, -1.0, 1.0)) / kDegree;
  if (angle >= 89.99999999) return kNoSun;
  m_sunSpace.SetWorldToOCS(sun * kSunDistance, sun * -1.0);
  const CBoundingCube pointsBox = box.Transformed(m_sunSpace);
  std::vector<CVector> lit = points, shaded;
  for (CEntity* obstacle : obstacles) {
    if (lit.empty()) break;
    if (!IsCandidate(pointsBox, obstacle->GetBox().Transformed(m_sunSpace))) continue;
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
  int written = 0;
  const auto day = [&](int number) {
    for (int hour = 0; hour < kHoursInDay && written < n; ++hour) {
      double altitude = 0, azimuth = 0;
      SunPositionAt(number, hour, latitude, altitude, azimuth);
      double value = kNoSun;
      if (altitude > kTolerance) {
        CVector sun;
        ComputeSunDirection(altitude, azimuth, north, sun);
        value = ComputePointsShadowFactor(samples.points, samples.box, samples.normal, obstacles, sun);
      }
      values[written++] = value;
    }
  };
  if (flags & kObstacleRepresentativeDays)
    for (int number : kRepresentativeDays) day(number);
  else
    for (int number = 1; number <= kDaysInYear; ++number) day(number);
  return 1;
}

int CIGDoc::Compute24HoursDay365DaysYearSunPositions(double latitude, double* altitudes, double* azimuths, int n) {
  if (!altitudes || !azimuths) return 0;
  int written = 0;
  for (int day = 1; day <= kDaysInYear && written < n; ++day)
    for (int hour = 0; hour < kHoursInDay && written < n; ++hour, ++written)
      SunPositionAt(day, hour, latitude, altitudes[written], azimuths[written]);
  return written;
}
