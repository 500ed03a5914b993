#pragma once
// What the round entities share: their own coordinate system (Z along the normal, X and Y by the
// arbitrary-axis rule; the world system for a null or +Z normal), the plane test in it, and the
// display list compiled with the active pane's view options.
#include "OstrelaBIM/Geometry/Mat4x4.h"
#include "Platform/Core/Geometry.h"
#include "Platform/Core/Types.h"

class CEntity;
class CPlane;

namespace own_system {
CMat4x4 ToWorld(const CVector& normal);
CMat4x4 FromWorld(const CVector& normal);
CMat4x4 Translation(const CVector& from, const CVector& to);
// The plane has the normal and holds own-system level z, either way round (offset within 0.001).
int IsInPlane(const CVector& normal, double z, const CPlane& plane);
void CompileDisplayList(CEntity& entity);
// Whether the six points at the distance along +-X, +-Y and +-Z from the centre all project into
// the window rectangle with the current GL matrices.
bool AxisPointsInRect(const CVector& centre, double distance, const RECT& rect);
// The entity's display list drawn moved by target - point (in place for a null move).
void CallDisplayListMoved(CEntity& entity, const CVector& point, const CVector& target, DWORD viewOptions);
}  // namespace own_system
