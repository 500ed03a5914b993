#pragma once
// What the trim command cuts entities with: a path projected along a direction onto each entity's
// plane. The entities hand it to the polygon clipper as it stands.
#include "OstrelaBIM/Geometry/Vector.h"

struct CTrimCut {
  CVector direction;
  CVectorPtrArray path;
  bool pathClosed = false;
  // Whether the entity's own outline is cut as a closed polygon.
  bool contourClosed = true;
};
