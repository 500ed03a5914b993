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
  // The same with a flag per edge (edge i from point i to the next): 1 for an edge to draw, 0 for
  // one inside a smooth surface. Projectors that draw every edge take the plain polygon.
  virtual void AddPolygonEdges(int handle, const CVector* points, const int* edges, int count, const CVector& normal,
                               short colour, int flag) {
    (void)edges;
    AddPolygon(handle, points, count, normal, colour, flag);
  }
  // A line of the entity (its points within 1e-8 of each other add nothing). Projectors that
  // only hide polygons take no lines.
  virtual void AddLine(int handle, const CVector& a, const CVector& b, short colour) {
    (void)handle, (void)a, (void)b, (void)colour;
  }
};
