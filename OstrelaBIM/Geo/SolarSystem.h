#pragma once
// The solar-system view's state a model document keeps: the planets' textures and the animation
// clock the view advances.
#include <array>

struct CSolarSystem {
  // Earth, moon, sun, Venus, Mercury, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto, Saturn's ring.
  std::array<int, 12> textures{};
  float animationTime = 1000.0f;
  float accumulatedStep = 1000.0f;
  float animationSpeed = 0.01f;
};
