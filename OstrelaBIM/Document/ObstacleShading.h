#pragma once
// Which sample points an obstacle hides from the sun, asked of each obstacle kind in its own terms:
// m takes the world to the sun's view, its Z pointing away from the sun.
#include <vector>

#include "OstrelaBIM/Geometry/Vector.h"

class CEntity;
class CMat4x4;

namespace bim {

// The points the obstacle shades to shaded, the others to lit (in order); the number shaded. A
// kind that casts no shadow leaves every point lit.
int SplitShadedPoints(CEntity& obstacle, const CMat4x4& m, const std::vector<CVector>& points,
                      std::vector<CVector>& shaded, std::vector<CVector>& lit);

}  // namespace bim
