#pragma once
// The test scene: every kind of drawing call once, on a 640 x 480 page.
#include "Platform/Gdi/DC.h"

namespace kv::gdi::test {

constexpr int kWidth = 640, kHeight = 480;
void DrawScene(CDC& dc);

}  // namespace kv::gdi::test
