#pragma once
// The geometry verification's test: a node whose vertical projection lands on a surface less than
// a millimetre from it, but not on it, is a near miss the user should see; and the report's line.
#include <functional>
#include <vector>

#include "Platform/Core/String.h"

class CEntity;
class CVector;

namespace bim {

// The vertical distance in metres from the point to the surface when it is a near miss (more
// than 1e-8 and less than 0.001, not within 1e-8 of 0.001, and the projection on the surface
// within 0.001); a negative value otherwise. A vertical surface gives none.
double NearMissDistance(const CVector& point, const CEntity& surface);
// "Punto %d muy próximo a superficie %d (%s mm)\n", the millimetres with two decimals in the
// user's number format.
CString NearMissLine(int node, int surface, double distance);
// Each near miss of a node over a surface, nodes in order and each over the surfaces in order,
// until found answers false (the user cancelled).
void FindNearMisses(const std::vector<CEntity*>& nodes, const std::vector<CEntity*>& surfaces,
                    const std::function<bool(const CEntity& node, const CEntity& surface, double distance)>& found);

}  // namespace bim
