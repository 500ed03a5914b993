#pragma once
// The grip images of the clipping box, one per axis, shared by every box of the process.
#include "Platform/Core/Types.h"

inline constexpr int kClippingBoxGripSize = 32;

// The BGRA pixels (bottom row first) of the grip of an axis (0 x, 1 y, 2 z), built at first use.
const BYTE* ClippingBoxGripPixels(int axis);
