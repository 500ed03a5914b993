#pragma once
// The polygons of a CSG solid cut into triangles, concave ones included, for the model's own faces
// to take them: each corner tells whether the edge it starts lies on the outline of a face of the
// solid. The booleans cut faces into pieces; the pieces of one plane are taken as one face, so
// the edges they share are no outline.
#include <vector>

#include "OstrelaBIM/Geometry/Vector.h"

class CCSG;

struct CCSGTriangle {
  CVector corners[3];
  bool outline[3] = {true, true, true};  // the edge from corner i to corner i + 1
};

// Every polygon in its order, wound as it is (the outside of the solid seen counter-clockwise).
std::vector<CCSGTriangle> TriangulateSolid(const CCSG& solid);
