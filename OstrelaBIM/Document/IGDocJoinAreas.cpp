// Joins of what covers an area: touching coplanar surfaces, prisms or 3D faces become the outlines
// of their union, and point clouds pour their points into the largest of them.
#include <algorithm>

#include "OstrelaBIM/Document/IGDoc.h"
#include "OstrelaBIM/Document/RedrawBits.h"
#include "OstrelaBIM/Exchange/PointsCloud.h"
#include "OstrelaBIM/Geometry/PolygonUnion.h"
#include "OstrelaBIM/Render/ViewLists.h"

namespace {

// Replaces several touching or overlapping area entities by fewer. Planar ones are grouped into
// clusters, each cluster is united in a polygon union, and the resulting outlines become new
// entities modelled on the largest member. Point clouds are not grouped by contact: the one with
// the most points takes over the points of the rest. In both joins the absorbed entities are
// removed by handle only after the loop has finished with their pointers.
constexpr double kAreaTolerance = 1e-8;

// Entities that touch one another, directly or through other members, share a cluster.
std::vector<std::vector<CEntity*>> TouchingClusters(const std::vector<CEntity*>& entities) {
  // Built one entity at a time, fusing every cluster the newcomer touches. With A and B apart, the
  // list is {A}, {B}; a C that touches both turns it into {A, B, C}. An entity touching nothing
  // ends up alone.
  std::vector<std::vector<CEntity*>> clusters;
  for (CEntity* entity : entities) {
    std::vector<CEntity*> merged;
    std::vector<std::vector<CEntity*>> apart;
    for (auto& cluster : clusters) {
      const bool touches = std::any_of(cluster.begin(), cluster.end(),
                                       [&](const CEntity* member) { return entity->IntersectsEntity(*member); });
      if (touches)
        merged.insert(merged.end(), cluster.begin(), cluster.end());
      else
        apart.push_back(std::move(cluster));
    }
    merged.push_back(entity);
    apart.push_back(std::move(merged));
    clusters = std::move(apart);
  }
  return clusters;
}

// The member of the largest area, the first of equal ones.
const CEntity* Largest(const std::vector<CEntity*>& members) {
  // Needs at least one member. A later one must be larger by more than the tolerance to win, so
  // rounding noise does not change the choice.
  const CEntity* largest = members.front();
  for (const CEntity* member : members)
    if (member->GetBaseArea() > largest->GetBaseArea() + kAreaTolerance) largest = member;
  return largest;
}

}  // namespace

// Returns the number of clusters joined, not of entities removed: clusters of 3, 1 and 2 that
// yield outlines give 2 joins and 5 removals.
int CIGDoc::JoinPlanarEntities(const std::vector<CEntity*>& entities) {
  std::vector<int> removed;
  int joins = 0;
  for (const std::vector<CEntity*>& cluster : TouchingClusters(entities)) {
    if (cluster.size() < 2) continue;
    C2DPolygonUnion outlines;
    outlines.m_tolerance = C2DPolygonUnion::kDefaultTolerance;
    for (const CEntity* member : cluster) member->AddToCoplanarUnion(outlines);
    const CEntity* model = Largest(cluster);
    bool added = false;
    const int contours = outlines.Compute();
    for (int i = 0; i < contours; ++i) {
      const int count = outlines.GetContourSize(i);
      // Two doubles per vertex, x and y, so a contour of 4 vertices takes 8.
      std::vector<double> points(std::size_t(2 * count));
      if (!outlines.GetContour(i, points.data(), count)) continue;
      std::unique_ptr<CEntity> copy(model->Duplicate());
      // The duplicate must not carry the model's handle, since the model still exists at this
      // point.
      copy->SetHandle(0);
      if (!copy->SetFrom2DPoints(points.data(), count)) continue;
      copy->SetLinkHandle(model->GetHandle());
      copy->SetToolData(model->GetToolData());
      // The copy keeps its own colour: a new entity takes the document's.
      const short colour = m_newEntityColour;
      m_newEntityColour = copy->GetColor();
      std::vector<int> made;
      // The copy is released only if it was added; otherwise the unique_ptr deletes it.
      if (AddLine(copy.get(), made, false, true, LayerOf(*model), model->GetHandle())) copy.release(), added = true;
      // Restored whether or not the copy was added, so later entities get the document's colour
      // again.
      m_newEntityColour = colour;
    }
    // Without a new outline the members stay, so a failed union loses nothing.
    if (!added) continue;
    ++joins;
    for (const CEntity* member : cluster) removed.push_back(member->GetHandle());
  }
  if (!removed.empty()) RemoveEntityList(removed.data(), int(removed.size()));
  return joins;
}

// Entities that are not point clouds are ignored, and fewer than two clouds give 0. Clouds of 100,
// 400 and 50 points leave the second with 550 and return 2.
int CIGDoc::JoinPointClouds(const std::vector<CEntity*>& entities) {
  std::vector<CPointsCloud*> clouds;
  for (CEntity* entity : entities)
    if (auto* cloud = dynamic_cast<CPointsCloud*>(entity)) clouds.push_back(cloud);
  if (clouds.size() < 2) return 0;
  CPointsCloud* target = clouds.front();
  for (CPointsCloud* cloud : clouds)
    if (cloud->GetPointCount() > target->GetPointCount()) target = cloud;
  // Recorded before any point moves, as is each source cloud in the loop.
  AddObjectToUndoAction(target);
  std::vector<int> removed;
  for (CPointsCloud* cloud : clouds) {
    if (cloud == target) continue;
    AddObjectToUndoAction(cloud);
    // The points change owner: none is copied or deleted.
    std::vector<CPointsCloudPoint*> points;
    cloud->AppendPointsTo(points);
    // The source lets go of its points before the target takes them, so no point has two owners.
    cloud->RemoveAllPoints();
    for (CPointsCloudPoint* point : points) target->AddPoint(std::unique_ptr<CPointsCloudPoint>(point));
    cloud->DeleteAll();
    removed.push_back(cloud->GetHandle());
  }
  // Range, triangulation and bounds are rebuilt once, after the last cloud is in, rather than per
  // cloud.
  target->UpdateValuesRange();
  target->Triangulate(nullptr, 0, 0);
  target->UpdateBoundingCube();
  target->UpdateDisplayList();
  RemoveEntityList(removed.data(), int(removed.size()));
  const int handle = target->GetHandle();
  SelectEntityByHandle(&handle);
  UpdateAllViews(nullptr);
  ViewListsDirty() |= redraw::kShadowCasters | redraw::kModel;
  SetDocFlags(kDocResultsOutOfDate, true);
  return int(removed.size());
}
