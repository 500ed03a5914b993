// The wall as a sun-path obstacle: each face of its solid (or each panel of its sheet) seen from
// an observation point, for the obstacle XML and the sun-path charts.
#include "OstrelaBIM/Model/EntityQueries.h"
#include "OstrelaBIM/Walls/Wall.h"

int CWall::ProjectAsObstacle(const ObstacleView& view, int) {
  // The charts have no draw options of their own: a wall is drawn solid there unless always as
  // its sheet.
  const bool solid = IsDrawnSolid(kViewSolid);
  const int count = solid ? BuildSolid(nullptr) : BuildAxis(nullptr);
  if (count < 2 || !IsObstacleFrom(view.observer, view.direction, view.minimumDistance, m_baseOutline.get(), count))
    return 0;
  // Face by face: the rings of a closed wall are two, and no outline of both is a face of it.
  for (const OutputFace& face : CollectOutputFaces(solid)) ProjectFaceAsObstacle(view, this, face.corners.data(), 4);
  return 1;
}

int CWall::ProjectObstacles(const ObstacleView* const* views, int count) {
  ProjectObstaclesThroughOwnCallbacks(*this, views, count);
  return 1;
}

void CWall::DrawObstacles(const ObstacleView* const* views, int count) {
  ProjectObstaclesThrough(*this, views, count, DrawObstaclePolygon);
}
