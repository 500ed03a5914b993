#pragma once
// The library's built-in (Spanish) resources.
#include "Platform/Core/Module.h"

namespace cad {
kv::ResourceSet BuiltinResources();

// Pictures embedded from res/images: the object-snap markers (15 x 15 each, green as mask), the
// mouse of the options sheet and the two icons of its mark buttons.
inline constexpr const char* kBitmapMarcadores = "res/images/100.png";
inline constexpr const char* kBitmapRaton = "res/images/167.png";
inline constexpr const char* kBitmapMarcarTodo = "res/images/45.png";
inline constexpr COLORREF kMascaraMarcadores = 0x00FF00;
inline constexpr int kAnchoMarcador = 15, kCrecimientoMarcadores = 9;
}  // namespace cad
