#pragma once
// The solar-system view a model document keeps: the bodies' GL texture names (0 for none) and the
// animation clock the view advances, in days; drawn as textured spheres around the sun.
struct SolarSystemModel {
  int earthTexture = 0, moonTexture = 0, sunTexture = 0, mercuryTexture = 0, venusTexture = 0, marsTexture = 0,
      jupiterTexture = 0, saturnTexture = 0, uranusTexture = 0, neptuneTexture = 0, plutoTexture = 0,
      saturnRingTexture = 0;
  float spinTime = 1000.0f;
  float orbitTime = 1000.0f;
  float timeStep = 0.01f;
};

void InitSolarSystemModel(SolarSystemModel& model);
// The sun, the planets on their orbits, the earth with its moon and Saturn's ring, in the current
// GL context.
void DrawSolarSystemModel(const SolarSystemModel& model);
void DrawEarthAndMoon(const SolarSystemModel& model);
void DrawSun(const SolarSystemModel& model);
void DrawPlanets(const SolarSystemModel& model);
void DrawSaturnRing(const SolarSystemModel& model);
