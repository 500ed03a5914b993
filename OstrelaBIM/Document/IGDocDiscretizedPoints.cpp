// The part of an element bounding a space that faces a relation (another space or wall, or none of
// them) as sample points in a cloud with its outline, and the share of those points the model
// shades from the sun, at one position or at every hour of a year.
#include <memory>
#include <vector>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/SpaceProbes.h"
#include "OstrelaBIM/Entities/Prism.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Geo/WorldLocation.h"
#include "OstrelaBIM/Model/EntityKinds.h"
#include "OstrelaBIM/Model/Layer.h"

namespace {

constexpr DWORD kContactOutline = 1, kEntityOutline = 2, kCentroidOrigin = 4, kNoView = 8;
constexpr DWORD kSpaceKinds = entity_kinds::kPrism | entity_kinds::kParamPrism;
// The factor given when the sun is not above the horizon.
constexpr double kNoSun = 100.0;

// The element's points on a cloud of their own, with their box, their direction and the
// obstacles of the options; false without points.
struct ShadowSamples {
  std::vector<CVector> points;
  CBoundingCube box;
  CVector normal;
  std::vector<CEntity*> obstacles;
};

// Goes through the same sampling as the visible cloud, but on a local one with the hiding flag, so
// neither the document's cloud nor the view changes. The points are copied out before the local
// cloud goes; the obstacle pointers still refer to entities of the model.
bool SampleForShadows(CIGDoc& doc, int space, int element, int index, int other, double spacing, double distance,
                      DWORD options, ShadowSamples& out) {
  CPointsCloud cloud;
  doc.DiscretizePointsRelations(cloud, space, element, index, other, spacing, distance, kNoView);
  if (cloud.GetPointCount() == 0) return false;
  std::vector<CPointsCloudPoint*> owned;
  cloud.AppendPointsTo(owned);
  for (const CPointsCloudPoint* p : owned) out.points.push_back(p->CopyAsPoint());
  out.box.SetFromPoints(out.points.data(), nullptr, int(out.points.size()));
  out.normal = cloud.GetDirection();
  doc.CollectObstacleEntities(options, out.obstacles);
  return true;
}

}  // namespace

// The document keeps one cloud, made on first use and refilled by each later call, so earlier
// points are lost.
int CIGDoc::ComputeDiscretizedPointsRelations(int space, int element, int index, int other, double spacing,
                                              double distance, DWORD flags) {
  if (!m_pointsCloud) m_pointsCloud = std::make_shared<CPointsCloud>();
  return DiscretizePointsRelations(*m_pointsCloud, space, element, index, other, spacing, distance, flags);
}

// Returns the result of the outline step that was asked for, and 0 both when no outline was asked
// for and when there are no points. The point count of the cloud tells these two apart.
int CIGDoc::DiscretizePointsRelations(CPointsCloud& cloud, int space, int element, int index, int other,
                                      double spacing, double distance, DWORD flags) {
  // Emptied before the arguments are checked, so that a call that finds nothing can't leave the
  // points of an earlier one behind.
  cloud.DeleteAll();
  cloud.SetTag(int(flags));
  if (!space || !element) return 0;
  CEntsGroup spaces, walls;
  CEntity* relation = other ? m_layers.FindEntity(other) : nullptr;
  // With a relation, it is the sole candidate, and one that is neither a space nor a wall leaves
  // both groups empty. Without one, all spaces and walls of the calculation layers compete for the
  // points.
  if (relation) {
    if (relation->IsPrism()) spaces.Add(relation);
    else if (relation->IsWall()) walls.Add(relation);
  } else {
    m_layers.CollectEntitiesOfKindInFlaggedLayers(spaces, kSpaceKinds, layer_flags::kCalculation);
    m_layers.CollectEntitiesOfKindInFlaggedLayers(walls, entity_kinds::kWall, layer_flags::kCalculation);
  }
  // Room for the four leading values and two pairs; further pairs are dropped, which does no harm
  // because just the direction is read here. The relation's handle doubles as the cloud mode:
  // nonzero keeps the points that met it, zero keeps the points that met nobody.
  double probe[8] = {};
  FindContiguousPrismsOfElement(space, element, index, spaces, walls, flags, probe, 8, &cloud, other, spacing,
                                distance);
  CVector normal;
  const CVector found(probe[1], probe[2], probe[3]);
  // An angle above 90 degrees means the cloud's normal points back towards the space, so it is
  // turned round to agree with the direction the search found.
  if (cloud.GetNormal(0, normal) && normal.GetAngle(found) > kPi / 2 + kEpsilon) cloud.SetDirection(normal.Negated());
  if (cloud.GetPointCount() == 0) return 0;
  if (flags & kNoView) {
    cloud.AddFlags(entity_flags::kHidden);
  } else {
    // The cloud may still be hidden from an earlier call that asked for no view.
    cloud.RemoveFlags(entity_flags::kHidden);
    ZoomToEntity(cloud);
  }
  CEntity* probed = m_layers.FindEntity(element);
  // The outline flags exclude each other in this order: the contact outline wins over the
  // entity's, and that over the centroid origin.
  if (flags & kContactOutline) {
    std::vector<CEntity*> neighbours;
    if (CEntity* own = m_layers.FindEntity(space)) neighbours.push_back(own);
    if (relation) neighbours.push_back(relation);
    if (probed) {
      const CBoundingCube around = bim::Enlarged(probed->GetBox(), distance);
      // With a relation given, this group holds at most that relation, which is already in the
      // list, so the loop adds neighbours just in the search without one.
      for (CEntity* candidate : spaces.Entities())
        if (candidate->IsPrism() && candidate->GetHandle() != space && candidate != relation &&
            candidate->GetBox().Intersects(around))
          neighbours.push_back(candidate);
    }
    return cloud.ComputeContactOutline(spacing, probed, index, neighbours);
  }
  if (flags & kEntityOutline) return cloud.SetOutlineFromEntity(probed, index);
  if (flags & kCentroidOrigin) return cloud.SetOutlineOriginToCentroid();
  return 0;
}

// Returns the number of points behind the factor, or 0 with the factor left unset when there are
// none.
int CIGDoc::ComputeDiscretizedPointsRelationsShadowFct(int space, int element, int index, int other, double spacing,
                                                       double distance, DWORD options, double north,
                                                       double altitude, double azimuth, double* factor) {
  if (!factor) return 0;
  // No sampling is done for a sun at or below the horizon. The 1 returned marks the factor as
  // valid and is not a count of points.
  if (altitude <= kEpsilon) {
    *factor = kNoSun;
    return 1;
  }
  ShadowSamples samples;
  if (!SampleForShadows(*this, space, element, index, other, spacing, distance, options, samples)) return 0;
  CVector sun;
  ComputeSunDirection(altitude, azimuth, north, sun);
  *factor = ComputePointsShadowFactor(samples.points, samples.box, samples.normal, samples.obstacles, sun);
  return int(samples.points.size());
}

// Samples the element once and reuses the points, box and obstacles for the whole year, as they
// don't depend on the sun.
int CIGDoc::ComputeDiscretizedPointsRelationsShadowFcts(int space, int element, int index, int other,
                                                        double spacing, double distance, DWORD options,
                                                        double latitude, double north, double* factors, int n) {
  if (!factors || n <= 0) return 0;
  // Cleared before sampling, so a return of 0 for want of points leaves zeros and not old values.
  std::fill(factors, factors + n, 0.0);
  ShadowSamples samples;
  if (!SampleForShadows(*this, space, element, index, other, spacing, distance, options, samples)) return 0;
  ComputeYearShadowFactors(samples.points, samples.box, samples.normal, samples.obstacles, latitude, north, false,
                           factors, n);
  return int(samples.points.size());
}
