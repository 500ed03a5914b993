#pragma once
// What the analyses of spaces share: sample points taken from an entity as values (the entity's
// own cached points are never moved or freed), which of them lie inside a space or a wall, boxes
// grown for the first filter, and the checks a spacing and a sample count pass before sampling.
#include <vector>

#include "OstrelaBIM/Geometry/BoundingCube.h"
#include "OstrelaBIM/Geometry/Plane.h"
#include "OstrelaBIM/Geometry/Vector.h"

class CEntity;

namespace bim {

// More sample points than this are refused before any is made.
inline constexpr double kMaxSamplePoints = 1e6;

// A finite number above 0.
bool IsUsableLength(double value);
// The points a grid of the step over the two largest sizes of the box would make stay below the cap.
bool IsWithinSampleCap(const CBoundingCube& box, double step);
// The same for a face of the two sizes.
bool IsWithinSampleCap(double first, double second, double step);
CBoundingCube Enlarged(const CBoundingCube& box, double by);
// Copies of the sample points; the pointers are deleted unless the entity keeps them.
std::vector<CVector> TakeSamples(std::vector<CVector*>& pointers, bool borrowed);
// The entity's face (or part) sampled at the spacing, as values; its normal.
std::vector<CVector> SampleEntityFace(CEntity& entity, int face, double spacing, int option, CVector& normal);
void Shift(std::vector<CVector>& points, const CVector& by);
// The points inside a prism's or a wall's body to inside, the others to rest (either may be
// null); the number inside. Other entities answer through their own point test. The flags reach
// the wall's test (0x20: nothing inside).
int SplitPointsInside(const CEntity& entity, const std::vector<CVector>& points, std::vector<CVector>* inside,
                      std::vector<CVector>* rest, int flags);

// A panel of a wall, on the wall's axis layout, or a surface: the plane through its first bottom
// vertex, its unit normal, and whether a point lies on it.
struct ElementPanel {
  CEntity* entity = nullptr;
  int panel = 0;  // 0 for a surface
  CPlane plane;
  CVector normal;
  bool isWall = false;
  double low = 0, high = 0;  // a wall panel's levels: the higher bottom and the lower top of both ends
  bool IsOnFace(const CVector& point) const;
};
// The wall's panels (every one of a closed wall, one fewer on an open one) or the surface; none
// for another kind. The wall's drawing is left as it was.
std::vector<ElementPanel> GetElementPanels(CEntity& element);
// The direction runs along the panel: at right angles to its normal (within 1e-8), or at an angle
// to it between the bounds in degrees, both included.
bool RunsAlong(const CVector& direction, const CVector& normal, double lowDegrees, double highDegrees);
// The unit vector, or the vector itself when it is null.
CVector UnitOrSelf(CVector v);

}  // namespace bim
