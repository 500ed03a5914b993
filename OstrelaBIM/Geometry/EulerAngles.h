#pragma once
// The angles about X, Y and Z (radians) of a rotation as CMat4x4::SetEulerAngle composes them.
#include "OstrelaBIM/Geometry/Mat4x4.h"

void GetEulerAngles(const CMat4x4& m, double angles[3]);
