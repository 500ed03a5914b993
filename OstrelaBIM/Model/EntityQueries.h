#pragma once
// What the entities' geometric queries hand to others: the sky faces to the solar analyses, the
// obstacle outlines to the sky chart and the obstacle XML. Also the helpers that list, sort and
// clone entities.
#include <vector>

#include "OstrelaBIM/Model/Entity.h"

// The face record of the solar analyses: the entity's colour and transparency, the rest zero.
struct SkyFaceRecord {
  int handle = 0;  // the entity a quadrilateral cut from its surface belongs to; 0 otherwise
  short colour = 0;
  bool transparent = false;
  double area = 0;
  double irradiation = 0;
};

// The face collector of the solar analyses.
class ISkyFaceSink {
 public:
  virtual ~ISkyFaceSink() = default;
  virtual void AddQuad(const SkyFaceRecord& record, const CVector quad[4], short colour) = 0;
  virtual void AddPolygon(const SkyFaceRecord& record, const CVector* ring, int count, const CVector& normal,
                          short colour, int extra) = 0;
};

// Receives an outline in azimuth (x, degrees) and elevation (y, degrees); its result is ignored.
using ObstacleCallback = int (*)(void* context, CEntity* entity, CVector* points, int* count);

// Where an entity is seen from as an obstacle, and who receives its outlines.
struct ObstacleView {
  ObstacleCallback callback = nullptr;
  void* context = nullptr;
  CVector observer;
  CVector direction;
  double maximumLength = 0;  // segments are divided to this length; 0 leaves them
  double minimumDistance = 0;
  double latitude = 0;
  double northAngle = 0;  // degrees
  int options = 0;        // the caller's option value, handed on to the face writers
};

// Widens the extents (x min, x max, y min, y max, z min, z max) by the entity's render rings
// through the matrix; the first point starts them. Returns true.
bool ExtendExtentsByRenderPoints(CEntity& entity, const CMat4x4* m, double extents[6]);
// The outline in azimuth and elevation to the callback, twice (once each side of the seam behind
// the observer) when it straddles the seam. 0 for a negative count.
int ProjectOutlineAsObstacle(ObstacleCallback callback, void* context, CEntity* entity, const CVector& observer,
                             double latitude, double northAngle, const CVector* points, int count);
// out x = offset * factor + in x, clamped to -180 .. 180; y and z copied. Returns 1.
int OffsetAzimuths(int count, const double* offsets, double factor, CVector* out, const CVector* in);
// One face's outline, closed and divided to the view's length, to the view's callback.
int ProjectFaceAsObstacle(const ObstacleView& view, CEntity* entity, const CVector* corners, int count);
// An obstacle callback that fills the outline on the sky chart: GL triangles inside the caller's
// triangle list, or a closed outline while the chart is written to a drawing.
int DrawObstaclePolygon(void* context, CEntity* entity, CVector* points, int* count);
// An obstacle callback that does nothing with the outline.
int IgnoreObstacle(void* context, CEntity* entity, CVector* points, int* count);
// The entity's projection from each view of the list (null ones skipped) through the callback
// instead of the view's own.
void ProjectObstaclesThrough(CEntity& entity, const ObstacleView* const* views, int count, ObstacleCallback callback);
// The same through each view's own callback.
void ProjectObstaclesThroughOwnCallbacks(CEntity& entity, const ObstacleView* const* views, int count);
// An obstacle callback that appends "Obstacle" (its "Id" the entity's handle) with the entity's
// pattern to the XML node the context points to (a DWORD). Answers 0.
int WriteObstacleXML(void* context, CEntity* entity, CVector* points, int* count);
bool IsMirrorMatrix(const CMat4x4& m);
double GetTextureAspect(const IModelDocument* document, int textureId);
// Before the first entity of a greater handle; equal handles keep their arrival order.
void InsertSortedByHandle(CEntity* entity, std::vector<CEntity*>& entities);
// The handles of the map's entities, in map order (other objects skipped); count is how many were
// written. 0 when there are none.
int CollectHandlesFromMap(int& count, const CMap<int, int, CObject*, CObject*>& map, std::vector<int>& handles);
// Appends a clone of every entity of the source to the target.
void CloneEntities(const CObArray& source, CObArray& target);
