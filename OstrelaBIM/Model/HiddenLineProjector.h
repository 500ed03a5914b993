#pragma once
// IHiddenLineProjector: the document's hidden-line projection, as the entities hand it their
// polygons. The document's projector implements it.
#include "OstrelaBIM/Geometry/Vector.h"

class IHiddenLineProjector {
 public:
  virtual ~IHiddenLineProjector() = default;
  // A flat polygon of the entity of the handle, with its normal and resolved colour index.
  virtual void AddPolygon(int handle, const CVector* points, int count, const CVector& normal, short colour,
                          int flag) = 0;
};
