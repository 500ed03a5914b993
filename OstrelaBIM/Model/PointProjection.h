#pragma once
// How a picked point goes onto the plane of the entity it edits, for every tool and grip: the
// view's tool menus set it (command 32315, vertical, or 32316, orthogonal); holding Shift while a
// point is projected takes the other one.
#include "Platform/Core/Types.h"

inline constexpr UINT kProjectVertically = 32315, kProjectOrthogonally = 32316;
UINT& PointProjectionMode();
// The mode in effect for the point being projected now: vertical, with Shift taken into account.
bool ProjectsVertically();
